// Add or take experience from the party, an actor, or the actor a variable names, by a
// number or a variable's value; a level-up may show its message.
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

enum { Mode, Actor, ActorVariable, Operation, Kind, Amount, AmountVariable, Message, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Mode, Actor, ActorVariable
    {.Start = 0},                             // Operation
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Kind, Amount, AmountVariable
    {.Start = 0},                             // Message
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kTarget = ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable});
constexpr auto kOperation = OperationGroup({.Value = Operation, .First = "增加经验值", .Second = "减少经验值", .Flags = efRefresh});
constexpr auto kOperand = OperandGroup({.Kind = Kind, .Fixed = Amount, .Variable = AmountVariable, .Param = 3, .Limits = "1..9999999"});
constexpr auto kOptions = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBoxD", "选项", {8, 230, 345, 46}, "TabControl1"},
    {TKind::CheckBox, "CheckBox1", "等级提升时显示信息", {16, 20, 220, 18}, "GroupBoxD",
     {.Bind = Check, .Value = Message, .Enabled = When(Operation, 0)}},
});

constexpr auto kControls = Concat(TabFrame(377, 329), kTarget.Controls, kOperation.Controls, kOperand.Controls, kOptions);
// The message is written whatever the operation.
constexpr auto kParams =
    Concat(kTarget.Params, kOperation.Params, kOperand.Params, std::to_array<TEvParam>({{5, Message}}));

constexpr TEvCmdDecl kDecl{10410, {"增减经验值", 377, 329, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10410 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10410(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10410(QWidget* owner) { return std::make_unique<TFormEvCmd10410>(owner); }

} // namespace zev

#include "EvCmd10410.moc"
