// The enemy commands of battle events: HP (13110) and MP (13120) restored or reduced
// by a fixed value, a variable's value or (HP only) a percentage, a condition
// inflicted or cured (13130), a hidden member entering the battle (13150). Each acts
// on one member of the troop, the member confirmed last in any of them or in 1006.
#include "EvCmdEnemyGroup.h"

#include <string_view>

namespace zev {

namespace {

using namespace bind;

// The operand group in a dialog 313 wide: the variable box made narrower so that its
// label stays inside the group.
template <class TGroup>
constexpr TGroup Narrow(TGroup group) {
    for (TEvControl& c : group.Controls) {
        if (std::string_view(c.Name) == "DashBox2") c.Box.Width = 150;
        if (std::string_view(c.Name) == "Label2") c.Box.Left = 236;
    }
    return group;
}

// 13110: enemy HP.
namespace hp {

enum { Enemy, Operation, Kind, Value, Variable, Percentage, KnockOut, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    kEnemyValue,                                             // Enemy
    {.Start = 0}, {.Start = 0},                              // Operation, Kind
    {.Start = 1}, {.Start = 1}, {.Start = 1}, {.Start = 0},  // Value, Variable, Percentage, KnockOut
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kOperation = OperationGroup({.Value = Operation, .First = "回复 HP值", .Second = "减少 HP值",
                                            .Flags = efRefresh, .Box = {8, 56, 281, 46}, .Param = 1});
constexpr auto kOperand = Narrow(OperandGroup({.Kind = Kind, .Fixed = Value, .Variable = Variable, .Param = 2,
                                               .Limits = "1..99999", .Box = {8, 106, 281, 94}}));
constexpr std::array<TEvControl, 4> kOwnRows = {{
    // kind, name, caption, geometry, parent, {binding}
    {TKind::RadioButton, "RadioButtonC3", "比率", {16, 68, 60, 18}, "GroupBoxC",
     {.Bind = Radio, .Value = Kind, .Tag = 2, .Flags = efRefresh}},
    {TKind::DialEdit, "DialEdit2", "1..100", {80, 66, 100, 20}, "GroupBoxC",
     {.Bind = Dial, .Value = Percentage, .Enabled = When(Kind, 2)}},
    {TKind::GroupBox, "GroupBox6", "选项", {8, 204, 281, 46}, "TabControl1", {.Enabled = When(Operation, 1)}},
    {TKind::CheckBox, "CheckBox1", "允许无法战斗使用", {16, 20, 200, 18}, "GroupBox6",
     {.Bind = Check, .Value = KnockOut, .Enabled = When(Operation, 1), .Flags = efPlainEnable}},
}};
constexpr auto kControls = Concat(TabFrame(313, 305), EnemyGroup(Enemy, {8, 6, 281, 46}),
                                  kOperation.Controls, kOperand.Controls, kOwnRows);

// The knock-out option is kept in a byte: its low 8 bits are read, 0 or 1 written.
constexpr std::array<TEvParam, 1> kEnemyParam = {{{0, Enemy}}};
constexpr std::array<TEvParam, 1> kPercentParam = {{{3, Percentage, When(Kind, 2)}}};
constexpr auto kReading = Concat(kEnemyParam, kOperation.Params, kOperand.Params, kPercentParam,
                                 std::array<TEvParam, 1>{{{4, KnockOut, {}, LowByte}}});
constexpr auto kWriting = Concat(kEnemyParam, kOperation.Params, kOperand.Params, kPercentParam,
                                 std::array<TEvParam, 1>{{{4, KnockOut, {}, Bool}}});

constexpr TEvCmdDecl kDecl{13110, {"操作敌方 HP值", 313, 305, "确定(&O)"}, kValues, kControls, kReading, kWriting};
// clang-format on

} // namespace hp

// 13120: enemy MP.
namespace mp {

enum { Enemy, Operation, Kind, Value, Variable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    kEnemyValue,                 // Enemy
    {.Start = 0}, {.Start = 0},  // Operation, Kind
    {.Start = 1}, {.Start = 1},  // Value, Variable
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kOperation = OperationGroup({.Value = Operation, .First = "回复 MP值", .Second = "减少 MP值",
                                            .Flags = efRefresh, .Box = {8, 56, 281, 46}, .Param = 1});
constexpr auto kOperand = Narrow(OperandGroup({.Kind = Kind, .Fixed = Value, .Variable = Variable, .Param = 2,
                                               .Limits = "1..9999", .Box = {8, 106, 281, 70}}));
constexpr auto kControls = Concat(TabFrame(313, 229), EnemyGroup(Enemy, {8, 6, 281, 46}),
                                  kOperation.Controls, kOperand.Controls);
constexpr auto kParams = Concat(std::array<TEvParam, 1>{{{0, Enemy}}}, kOperation.Params, kOperand.Params);

constexpr TEvCmdDecl kDecl{13120, {"操作敌方 MP值", 313, 229, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace mp

// 13130: an enemy's condition; the condition list is never disabled.
namespace condition {

enum { Enemy, Operation, Condition, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {kEnemyValue, {.Start = 0}, {.Start = 1}};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kOperation = OperationGroup({.Value = Operation, .First = "加入该状态", .Second = "治疗该状态",
                                            .Box = {8, 56, 345, 46}, .Param = 1});
constexpr std::array<TEvControl, 2> kConditionRows = {{
    {TKind::GroupBox, "GroupBox2", "状态种类", {184, 6, 169, 46}, "TabControl1"},
    {TKind::ComboBox, "ComboBox2", "", {12, 18, 145, 20}, "GroupBox2",
     {.Bind = TableCombo, .Value = Condition, .Table = &TableOf<&DBStatus>}},
}};
constexpr auto kControls = Concat(TabFrame(377, 153), EnemyGroup(Enemy, {8, 6, 170, 46}),
                                  kOperation.Controls, kConditionRows);
constexpr auto kParams = Concat(std::array<TEvParam, 1>{{{0, Enemy}}}, kOperation.Params,
                                std::array<TEvParam, 1>{{{2, Condition}}});

constexpr TEvCmdDecl kDecl{13130, {"变更敌方状态", 377, 153, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace condition

// 13150: a member appears.
namespace appear {

enum { Enemy, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {kEnemyValue};
static_assert(std::size(kValues) == ValueCount);
constexpr auto kControls = Concat(TabFrame(313, 105), EnemyGroup(Enemy, {8, 6, 281, 46}));
constexpr TEvParam kParams[] = {{0, Enemy}};

constexpr TEvCmdDecl kDecl{13150, {"敌方角色出现", 313, 105, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace appear

} // namespace

class TFormEvCmd13110 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd13110(QWidget* owner) : TFormEvCmdDecl(owner, hp::kDecl) { ShowEnemyRows<hp::kControls>(*this); }
};

class TFormEvCmd13120 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd13120(QWidget* owner) : TFormEvCmdDecl(owner, mp::kDecl) { ShowEnemyRows<mp::kControls>(*this); }
};

class TFormEvCmd13130 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd13130(QWidget* owner) : TFormEvCmdDecl(owner, condition::kDecl) {
        ShowEnemyRows<condition::kControls>(*this);
    }
};

class TFormEvCmd13150 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd13150(QWidget* owner) : TFormEvCmdDecl(owner, appear::kDecl) {
        ShowEnemyRows<appear::kControls>(*this);
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd13110(QWidget* owner) { return std::make_unique<TFormEvCmd13110>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd13120(QWidget* owner) { return std::make_unique<TFormEvCmd13120>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd13130(QWidget* owner) { return std::make_unique<TFormEvCmd13130>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd13150(QWidget* owner) { return std::make_unique<TFormEvCmd13150>(owner); }

} // namespace zev

#include "EvCmd13110.moc"
