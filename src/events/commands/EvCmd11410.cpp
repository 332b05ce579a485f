// Wait: a time in tenths of a second, or until a key is pressed. Waiting for a key
// greys the time, which keeps showing.
#include "EvCmdDecl.h"

namespace zev {

namespace {

using namespace bind;

enum { Time, Mode, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 10}, // Time
    {.Start = 0},  // Mode
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 297, 82}},
    {TKind::GroupBox, "GroupBox1", "", {8, 6, 281, 68}, "TabControl1"},
    {TKind::RadioButton, "RadioButton1", "等待时间", {16, 16, 100, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Mode, .Flags = efRefresh}},
    {TKind::DialEdit, "DialEdit1", "0..1000", {120, 14, 80, 20}, "GroupBox1",
     {.Bind = Dial, .Value = Time, .Enabled = When(Mode, 0), .Flags = efPlainEnable}},
    {TKind::Label, "Label1", "×0.1秒", {206, 17, 60, 14}, "GroupBox1",
     {.Enabled = When(Mode, 0), .Flags = efPlainEnable}},
    {TKind::RadioButton, "RadioButton2", "等待输入键", {16, 42, 120, 18}, "GroupBox1",
     {.Bind = Radio, .Value = Mode, .Tag = 1, .Flags = efRefresh}},
};

// A line of one parameter waits for its time (its p1 reads as 0).
constexpr TEvParam kParams[] = {{0, Time}, {1, Mode}};

constexpr TEvCmdDecl kDecl{11410, {"等待", 313, 129, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd11410 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11410(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11410(QWidget* owner) { return std::make_unique<TFormEvCmd11410>(owner); }

} // namespace zev

#include "EvCmd11410.moc"
