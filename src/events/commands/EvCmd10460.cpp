// Raise or lower the current HP of the party, an actor, or the actor a variable names;
// a loss may be allowed to leave actors unable to fight.
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

enum { Mode, Actor, ActorVariable, Operation, Kind, Amount, AmountVariable, KnockOut, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Mode, Actor, ActorVariable
    {.Start = 0},                             // Operation
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Kind, Amount, AmountVariable
    {.Start = 0},                             // KnockOut
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kTarget =
    ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable, .Label = "号的主角", .Caption = "操作内容"});
constexpr auto kOperation = OperationGroup({.Value = Operation, .First = "增加 HP 值", .Second = "减少 HP 值", .Flags = efRefresh});
constexpr auto kOperand = OperandGroup({.Kind = Kind, .Fixed = Amount, .Variable = AmountVariable, .Param = 3, .Limits = "1..9999"});
constexpr auto kOptions = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox5", "选项", {8, 230, 345, 46}, "TabControl1", {.Enabled = When(Operation, 1)}},
    {TKind::CheckBox, "CheckBox1", "允许战斗不能者", {16, 20, 220, 18}, "GroupBox5",
     {.Bind = Check, .Value = KnockOut, .Enabled = When(Operation, 1)}},
});

constexpr auto kControls = Concat(TabFrame(377, 329), kTarget.Controls, kOperation.Controls, kOperand.Controls, kOptions);
// The option is a byte in the line, written as 0 or 1 whatever the operation.
constexpr auto kParams = Concat(kTarget.Params, kOperation.Params, kOperand.Params,
                                std::to_array<TEvParam>({{5, KnockOut, {}, LowByte | Bool}}));

constexpr TEvCmdDecl kDecl{10460, {"操作现在 HP 值", 377, 329, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10460 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10460(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10460(QWidget* owner) { return std::make_unique<TFormEvCmd10460>(owner); }

} // namespace zev

#include "EvCmd10460.moc"
