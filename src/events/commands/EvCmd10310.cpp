// Increase or decrease the party's gold, by a number or by a variable's value.
#include "EvCmdDecl.h"

namespace zev {

namespace {

using namespace bind;

// The names index kValues, and the control and parameter rows refer to a value by the same index,
// so a new value needs its name and its row at the same position. ValueCount stays last to hold
// their number.
enum { Operation, Kind, Amount, AmountVariable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // Operation
    {.Start = 0}, // Kind
    {.Start = 1}, // Amount
    {.Start = 1}, // AmountVariable
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kValues) == ValueCount);

// The Kind radios carry efRefresh because the number edit, the variable box and its label are
// enabled by Kind.
constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 305, 134}},
    {TKind::GroupBox, "GroupBoxA", "操作内容", {8, 6, 289, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "增加金钱", {16, 20, 110, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA2", "减少金钱", {150, 20, 110, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Tag = 1, .Flags = efRefresh}},
    {TKind::GroupBox, "GroupBoxB", "运算数值", {8, 58, 289, 70}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonB1", "整数", {16, 20, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Kind, .Flags = efRefresh}},
    {TKind::DialEdit, "DialEdit1", "1..999999", {80, 18, 100, 20}, "GroupBoxB",
     {.Bind = Dial, .Value = Amount, .Enabled = When(Kind, 0)}},
    {TKind::RadioButton, "RadioButtonB2", "变量", {16, 44, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Kind, .Tag = 1, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox1", "", {80, 42, 150, 20}, "GroupBoxB",
     {.Bind = VariableBox, .Value = AmountVariable, .Enabled = When(Kind, 1)}},
    {TKind::Label, "Label1", "的值", {236, 45, 44, 14}, "GroupBoxB", {.Enabled = When(Kind, 1)}},
};

// Amount and AmountVariable share parameter 2, and their opposite conditions on Kind leave just
// one in force. Adding 500 gives 0, 0, 500; taking away the value of variable 7 gives 1, 1, 7.
constexpr TEvParam kParams[] = {
    {0, Operation}, {1, Kind}, {2, Amount, When(Kind, 0)}, {2, AmountVariable, When(Kind, 1)}};

constexpr TEvCmdDecl kDecl{10310, {"增减金钱", 321, 181}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10310 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10310(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10310(QWidget* owner) { return std::make_unique<TFormEvCmd10310>(owner); }

} // namespace zev

#include "EvCmd10310.moc"
