// Change the encounter steps: how many steps the party walks between two encounters.
#include "EvCmdDecl.h"

namespace zev {

namespace {

using namespace bind;

enum { Steps, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 25}, // Steps
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 241, 62}},
    {TKind::GroupBox, "GroupBox1", "敌人出现步数", {8, 6, 225, 48}, "TabControl1"},
    {TKind::DialEdit, "DialEdit1", "0..999", {16, 18, 90, 20}, "GroupBox1", {.Bind = Dial, .Value = Steps}},
};

constexpr TEvParam kParams[] = {{0, Steps}};

constexpr TEvCmdDecl kDecl{11740, {"更改敌人出现步数", 257, 109}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd11740 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11740(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11740(QWidget* owner) { return std::make_unique<TFormEvCmd11740>(owner); }

} // namespace zev

#include "EvCmd11740.moc"
