// Inflict or cure a condition on the party, an actor, or the actor a variable names.
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

enum { Mode, Actor, ActorVariable, Operation, Condition, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Mode, Actor, ActorVariable
    {.Start = 0},                             // Operation
    {.Start = 1},                             // Condition
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kTarget = ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable, .ActorCaption = "数值"});
constexpr auto kOperation =
    OperationGroup({.Value = Operation, .First = "加入更变状态", .Second = "治疗更变状态", .Box = {8, 102, 218, 46}});
// The condition list is never disabled.
constexpr auto kCondition = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBoxC", "状态种类", {232, 102, 121, 46}, "TabControl1"},
    {TKind::ComboBox, "ComboBox2", "", {8, 18, 105, 20}, "GroupBoxC",
     {.Bind = TableCombo, .Value = Condition, .Table = &TableOf<&DBStatus>}},
});

constexpr auto kControls = Concat(TabFrame(377, 205), kTarget.Controls, kOperation.Controls, kCondition);
constexpr auto kParams = Concat(kTarget.Params, kOperation.Params, std::to_array<TEvParam>({{3, Condition}}));

constexpr TEvCmdDecl kDecl{10480, {"变更状态", 377, 205, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10480 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10480(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10480(QWidget* owner) { return std::make_unique<TFormEvCmd10480>(owner); }

} // namespace zev

#include "EvCmd10480.moc"
