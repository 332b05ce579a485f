// Teach or remove a skill, fixed or taken from a variable, for the party, an actor, or
// the actor a variable names.
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

enum { Mode, Actor, ActorVariable, Operation, Kind, Skill, SkillVariable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Mode, Actor, ActorVariable
    {.Start = 0},                             // Operation
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Kind, Skill, SkillVariable
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kTarget = ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable});
constexpr auto kOperation = OperationGroup({.Value = Operation, .First = "增加特殊技能", .Second = "减少特殊技能"});
constexpr auto kOperand = OperandGroup({.Kind = Kind, .Fixed = Skill, .Variable = SkillVariable, .Param = 3,
                                        .Table = &TableOf<&DBSkill>, .Label = "号的特殊技能",
                                        .Caption = "增减特殊技能", .FixedCaption = "指定"});

constexpr auto kControls = Concat(TabFrame(377, 281), kTarget.Controls, kOperation.Controls, kOperand.Controls);
constexpr auto kParams = Concat(kTarget.Params, kOperation.Params, kOperand.Params);

constexpr TEvCmdDecl kDecl{10440, {"增减特殊技能", 377, 281}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10440 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10440(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10440(QWidget* owner) { return std::make_unique<TFormEvCmd10440>(owner); }

} // namespace zev

#include "EvCmd10440.moc"
