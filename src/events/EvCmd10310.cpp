// Increase or decrease the party's gold, by a number or by a variable's value.
#include "events/EvCmdDecl.h"

namespace zev {

namespace {

using enum TEvBind;

// These number the rows of kValues, so both lists must keep the same order; the control rows and
// kParams pick their value by the same numbers.
enum { Operation, Kind, Amount, AmountVariable };

// clang-format off
constexpr TEvValue kValues[] = {{"Operation", 0}, {"Kind", 0}, {"Amount", 1}, {"AmountVariable", 1}};

// The two Kind radios carry efRefresh because the dial, the variable box and its label are enabled
// by Kind: a click has to re-test those conditions at once, or the wrong input would stay enabled.
constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent; binding, value, tag; enabled when; flags
    {TKind::TabControl, "TabControl1", "", {8, 8, 305, 134}},
    {TKind::GroupBox, "GroupBoxA", "操作内容", {8, 6, 289, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "增加金钱", {16, 20, 110, 18}, "GroupBoxA", Radio, Operation, 0, {}, efRefresh},
    {TKind::RadioButton, "RadioButtonA2", "减少金钱", {150, 20, 110, 18}, "GroupBoxA", Radio, Operation, 1, {}, efRefresh},
    {TKind::GroupBox, "GroupBoxB", "运算数值", {8, 58, 289, 70}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonB1", "整数", {16, 20, 60, 18}, "GroupBoxB", Radio, Kind, 0, {}, efRefresh},
    {TKind::DialEdit, "DialEdit1", "1..999999", {80, 18, 100, 20}, "GroupBoxB", Dial, Amount, 0, When(Kind, 0)},
    {TKind::RadioButton, "RadioButtonB2", "变量", {16, 44, 60, 18}, "GroupBoxB", Radio, Kind, 1, {}, efRefresh},
    {TKind::DashBox, "DashBox1", "", {80, 42, 150, 20}, "GroupBoxB", VariableBox, AmountVariable, 0, When(Kind, 1)},
    {TKind::Label, "Label1", "的值", {236, 45, 44, 14}, "GroupBoxB", None, -1, 0, When(Kind, 1)},
};

// Parameter 2 has two sources, and Kind picks one. Row order matters on reading: Kind must be
// loaded before the rows that test it. Parameters 1, 1, 7 read as decrease, by variable,
// AmountVariable = 7, while Amount keeps its earlier value.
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
