// Labels: set a label (12110) and jump to one (12120), one dial edit of the label
// number. Both start from the number confirmed last in either of them, or the line's.
#include "EvCmdDecl.h"
#include "LastUsed.h"

namespace zev {

namespace {

using namespace bind;

enum { Number, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 1, .Shared = &LastLabelNumber}, // Number
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 234, 48}},
    {TKind::Label, "Label1", "记号编号", {12, 17, 70, 14}, "TabControl1"},
    {TKind::DialEdit, "DialEdit1", "1..100", {90, 14, 80, 20}, "TabControl1", {.Bind = Dial, .Value = Number}},
};

constexpr TEvParam kParams[] = {{0, Number}};

constexpr TEvCmdDecl kSetLabel{12110, {"建立记号", 250, 97}, kValues, kControls, kParams, kParams};
constexpr TEvCmdDecl kJumpToLabel{12120, {"飞往指定记号", 250, 97}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd12110 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd12110(QWidget* owner) : TFormEvCmdDecl(owner, kSetLabel) {}
};

class TFormEvCmd12120 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd12120(QWidget* owner) : TFormEvCmdDecl(owner, kJumpToLabel) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd12110(QWidget* owner) { return std::make_unique<TFormEvCmd12110>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd12120(QWidget* owner) { return std::make_unique<TFormEvCmd12120>(owner); }

} // namespace zev

#include "EvCmd12110.moc"
