// Raise or lower the current MP of the party, an actor, or the actor a variable names.
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

enum { Mode, Actor, ActorVariable, Operation, Kind, Amount, AmountVariable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Mode, Actor, ActorVariable
    {.Start = 0},                             // Operation
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Kind, Amount, AmountVariable
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kTarget = ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable, .Label = "号的主角"});
constexpr auto kOperation = OperationGroup({.Value = Operation, .First = "增加 MP 值", .Second = "减少 MP 值", .Flags = efRefresh});
constexpr auto kOperand = OperandGroup({.Kind = Kind, .Fixed = Amount, .Variable = AmountVariable, .Param = 3, .Limits = "1..999"});

constexpr auto kControls = Concat(TabFrame(377, 281), kTarget.Controls, kOperation.Controls, kOperand.Controls);
constexpr auto kParams = Concat(kTarget.Params, kOperation.Params, kOperand.Params);

constexpr TEvCmdDecl kDecl{10470, {"操作现在MP值", 377, 281, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10470 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10470(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10470(QWidget* owner) { return std::make_unique<TFormEvCmd10470>(owner); }

} // namespace zev

#include "EvCmd10470.moc"
