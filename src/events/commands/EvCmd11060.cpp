// Scroll the screen: lock, unlock, move or return. The direction and distance
// work for a move only, the speed and the shared wait option for a move and a
// return; every value is written whatever the operation.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "LastUsed.h"

namespace zev {

namespace {

using namespace bind;

// Describes the dialog through tables handed to the base class, with no behaviour added by the
// form. Operation is the pivot: its four buttons set it to 0 to 3, and the conditions of the other
// groups test it. A group box and the controls inside it each state the condition, so a control
// added to a group needs it as well. Reading and writing map the five values to parameters 0 to 4
// in enumerator order.
enum { Operation, Direction, Distance, Speed, Wait, ValueCount };

// Speed starts at 4, the list entry captioned as the standard speed, and Distance at 1, the lowest
// its dial takes. The rows must keep the enumerators' order; the assertion below checks only their
// number.
constexpr TEvValue kValues[] = {
    {.Start = 0},
    {.Start = 0},
    {.Start = 1},
    {.Start = 4},                            // Operation, Direction, Distance, Speed
    {.Start = 1, .Shared = &LastWaitOption}, // Wait
};
static_assert(std::size(kValues) == ValueCount);

constexpr TWhen kMove = When(Operation, 2);
// With Operation 3 this holds and kMove does not, so speed and wait stay usable while direction
// and distance are greyed; with 0 or 1 both fail.
constexpr TWhen kMoveOrReturn = When(Operation, 2, 3);

// clang-format off
constexpr auto kControls = Concat(TabFrame(377, 249), std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBoxA", "操作内容", {8, 4, 345, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "固定位置", {12, 20, 80, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Tag = 0, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA2", "解除固定", {96, 20, 80, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Tag = 1, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA3", "移动位置", {180, 20, 80, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Tag = 2, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA4", "返回原位", {264, 20, 76, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Tag = 3, .Flags = efRefresh}},
    // The buttons stand "上", "左", "右", "下" on the form, for the directions 0, 3, 1, 2.
    {TKind::GroupBox, "GroupBoxB", "移动方向", {8, 56, 170, 70}, "TabControl1", {.Enabled = kMove, .Flags = efPlainEnable}},
    {TKind::RadioButton, "RadioButtonB1", "上", {12, 20, 70, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Direction, .Tag = 0, .Enabled = kMove}},
    {TKind::RadioButton, "RadioButtonB2", "左", {90, 20, 70, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Direction, .Tag = 3, .Enabled = kMove}},
    {TKind::RadioButton, "RadioButtonB3", "右", {12, 44, 70, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Direction, .Tag = 1, .Enabled = kMove}},
    {TKind::RadioButton, "RadioButtonB4", "下", {90, 44, 70, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Direction, .Tag = 2, .Enabled = kMove}},
    {TKind::GroupBox, "GroupBoxC", "移动格数", {184, 56, 169, 70}, "TabControl1", {.Enabled = kMove, .Flags = efPlainEnable}},
    {TKind::DialEdit, "DialEdit1", "1..100", {12, 26, 80, 20}, "GroupBoxC",
     {.Bind = Dial, .Value = Distance, .Enabled = kMove}},
    {TKind::GroupBox, "GroupBoxD", "卷动速度", {8, 132, 220, 46}, "TabControl1",
     {.Enabled = kMoveOrReturn, .Flags = efPlainEnable}},
    {TKind::ComboBox, "ComboBox1", "1: 1/8 倍速度\n2: 1/4 倍速度\n3: 1/2 倍速度\n4: 标准速度\n5: 1倍速度\n6: 2倍速度",
     {12, 18, 196, 20}, "GroupBoxD", {.Bind = WordCombo, .Value = Speed, .Tag = 1, .Enabled = kMoveOrReturn}},
    {TKind::GroupBox, "GroupBoxE", "选项", {234, 132, 119, 46}, "TabControl1",
     {.Enabled = kMoveOrReturn, .Flags = efPlainEnable}},
    {TKind::CheckBox, "CheckBox1", "卷动结束前等待", {10, 20, 104, 18}, "GroupBoxE",
     {.Bind = Check, .Value = Wait, .Enabled = kMoveOrReturn}},
}));
// clang-format on

constexpr TEvParam kReading[] = {{0, Operation}, {1, Direction}, {2, Distance}, {3, Speed}, {4, Wait, {}, LowByte}};
// Nothing here depends on Operation, so a return still carries the greyed values: with right (1)
// and a distance of 3 set, choosing return writes 3, 1, 3 as the first three parameters. Wait is
// read through LowByte but written through Bool.
constexpr TEvParam kWriting[] = {{0, Operation}, {1, Direction}, {2, Distance}, {3, Speed}, {4, Wait, {}, Bool}};

// The client size is given twice, here and in the TabFrame call, so a resize has to change both.
constexpr TEvCmdDecl kDecl{11060, {"设定画面卷动", 377, 249, "确定(&O)"}, kValues, kControls, kReading, kWriting};

} // namespace

class TFormEvCmd11060 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11060(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11060(QWidget* owner) { return std::make_unique<TFormEvCmd11060>(owner); }

} // namespace zev

#include "EvCmd11060.moc"
