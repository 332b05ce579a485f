// Operate on a timer: set its time (minutes and seconds, or a variable's value),
// start it with its options, or stop it.
#include "EvCmdDecl.h"

namespace zev {

namespace {

using namespace bind;

enum { Operation, Kind, Seconds, Variable, ShowOnScreen, InBattle, Timer, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // Operation
    {.Start = 0}, // Kind
    {.Start = 0}, // Seconds
    {.Start = 1}, // Variable
    {.Start = 0}, // ShowOnScreen
    {.Start = 0}, // InBattle
    {.Start = 0}, // Timer
};
static_assert(std::size(kValues) == ValueCount);

// The time's controls are on only while the time is set; its two edits show one
// value held in seconds.
constexpr TWhen kSetting = When(Operation, 0);
constexpr TWhen kNumber = When(Operation, 0).And(Kind, 0);
constexpr TWhen kFromVariable = When(Operation, 0).And(Kind, 1);

constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 361, 212}},
    {TKind::RadioButton, "RadioButton1", "计时器 1", {16, 8, 100, 18}, "TabControl1", {.Bind = Radio, .Value = Timer}},
    {TKind::RadioButton, "RadioButton2", "计时器 2", {126, 8, 100, 18}, "TabControl1",
     {.Bind = Radio, .Value = Timer, .Tag = 1}},
    {TKind::GroupBox, "GroupBoxA", "操作内容", {8, 32, 345, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "设定数值", {16, 20, 100, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA2", "开始计时", {126, 20, 100, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Tag = 1, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA3", "停止计时", {236, 20, 100, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Tag = 2, .Flags = efRefresh}},
    {TKind::GroupBox, "GroupBoxB", "设定数值", {8, 84, 345, 70}, "TabControl1", {.Enabled = kSetting}},
    {TKind::RadioButton, "RadioButtonB1", "数值", {16, 20, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Kind, .Flags = efRefresh}},
    {TKind::DialEdit, "DialEdit1", "0..99", {80, 18, 60, 20}, "GroupBoxB",
     {.Bind = Minutes, .Value = Seconds, .Enabled = kNumber}},
    {TKind::Label, "Label1", "分", {146, 21, 20, 14}, "GroupBoxB", {.Enabled = kNumber}},
    {TKind::DialEdit, "DialEdit2", "0..59", {170, 18, 60, 20}, "GroupBoxB",
     {.Bind = bind::Seconds, .Value = Seconds, .Enabled = kNumber}},
    {TKind::Label, "Label2", "秒", {236, 21, 20, 14}, "GroupBoxB", {.Enabled = kNumber}},
    {TKind::RadioButton, "RadioButtonB2", "变量", {16, 44, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Kind, .Tag = 1, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox1", "", {80, 42, 180, 20}, "GroupBoxB",
     {.Bind = VariableBox, .Value = Variable, .Enabled = kFromVariable}},
    {TKind::Label, "Label3", "", {266, 45, 70, 14}, "GroupBoxB", {.Enabled = kFromVariable}},
    {TKind::GroupBox, "GroupBoxC", "计时开始选项", {8, 160, 345, 46}, "TabControl1", {.Enabled = When(Operation, 1)}},
    {TKind::CheckBox, "CheckBox1", "画面上显示数值", {16, 20, 150, 18}, "GroupBoxC",
     {.Bind = Check, .Value = ShowOnScreen}},
    {TKind::CheckBox, "CheckBox2", "战斗中也有效", {180, 20, 150, 18}, "GroupBoxC", {.Bind = Check, .Value = InBattle}},
};

// Every parameter is written whatever the operation: a start or stop line keeps the
// time of the set operation.
constexpr TEvParam kParams[] = {
    {0, Operation},
    {1, Kind},
    {2, Seconds, When(Kind, 0)},
    {2, Variable, When(Kind, 1)},
    {3, ShowOnScreen},
    {4, InBattle},
    {5, Timer},
};

constexpr TEvCmdDecl kDecl{10230, {"操作计时器", 377, 261, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10230 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10230(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10230(QWidget* owner) { return std::make_unique<TFormEvCmd10230>(owner); }

} // namespace zev

#include "EvCmd10230.moc"
