// The four allow-or-forbid commands (teleport, escape, saving, the menu): one
// declaration function makes each from its code, caption and the captions of its two
// choices. The first choice writes 0 (forbid), the second 1 (allow); each dialog
// remembers its own choice. A stored value other than 0 or 1 checks neither and is
// written back unchanged.
#include "EvCmdDecl.h"

#include <array>

namespace zev {

namespace {

using namespace bind;

enum { Choice, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // Choice
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvParam kParams[] = {{0, Choice}};
// clang-format on

constexpr int kClientWidth = 289, kClientHeight = 109;

struct TPermission {
    int32_t Code;
    const char* Caption;
    const char* Forbid;
    const char* Allow;
};

// clang-format off
constexpr std::array<TEvControl, 4> PermissionControls(const TPermission& p) {
    return {{
        {TKind::TabControl, "TabControl1", "", {8, 8, kClientWidth - 16, kClientHeight - 47}},
        {TKind::GroupBox, "GroupBox1", "操作内容", {8, 6, kClientWidth - 32, 48}, "TabControl1"},
        {TKind::RadioButton, "RadioButton1", p.Forbid, {16, 20, 112, 18}, "GroupBox1",
         {.Bind = Radio, .Value = Choice, .Tag = 0}},
        {TKind::RadioButton, "RadioButton2", p.Allow, {132, 20, 112, 18}, "GroupBox1",
         {.Bind = Radio, .Value = Choice, .Tag = 1}},
    }};
}
// clang-format on

// The tables of one twin, in static storage.
template <const TPermission& P>
struct TPermissionDecl {
    static constexpr std::array<TEvControl, 4> Controls = PermissionControls(P);
    static constexpr TEvCmdDecl Decl{P.Code, {P.Caption, kClientWidth, kClientHeight}, kValues, Controls, kParams,
                                     kParams};
};

constexpr TPermission k11820{11820, "设定传送功能", "禁止传送", "允许传送"};
constexpr TPermission k11840{11840, "设定逃走功能", "禁止逃走", "允许逃走"};
constexpr TPermission k11930{11930, "设定储存功能", "禁止储存", "允许储存"};
constexpr TPermission k11960{11960, "设定选单功能", "禁止呼叫选单", "允许呼叫选单"};

} // namespace

class TFormEvCmd11820 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11820(QWidget* owner) : TFormEvCmdDecl(owner, TPermissionDecl<k11820>::Decl) {}
};

class TFormEvCmd11840 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11840(QWidget* owner) : TFormEvCmdDecl(owner, TPermissionDecl<k11840>::Decl) {}
};

class TFormEvCmd11930 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11930(QWidget* owner) : TFormEvCmdDecl(owner, TPermissionDecl<k11930>::Decl) {}
};

class TFormEvCmd11960 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11960(QWidget* owner) : TFormEvCmdDecl(owner, TPermissionDecl<k11960>::Decl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11820(QWidget* owner) { return std::make_unique<TFormEvCmd11820>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11840(QWidget* owner) { return std::make_unique<TFormEvCmd11840>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11930(QWidget* owner) { return std::make_unique<TFormEvCmd11930>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11960(QWidget* owner) { return std::make_unique<TFormEvCmd11960>(owner); }

} // namespace zev

#include "EvCmdPermissions.moc"
