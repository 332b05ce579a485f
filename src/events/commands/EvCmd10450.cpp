// Equip an item, fixed or taken from a variable, or remove the equipment of one slot or
// of all, for the party, an actor, or the actor a variable names.
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

enum { Mode, Actor, ActorVariable, Operation, Kind, Item, ItemVariable, Slot, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Mode, Actor, ActorVariable
    {.Start = 0},                             // Operation
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Kind, Item, ItemVariable
    {.Start = 5},                             // Slot: all
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kTarget = ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable, .Label = "号的主角"});
constexpr auto kOperation = OperationGroup({.Value = Operation, .First = "增加装备", .Second = "减少装备", .Flags = efRefresh});
// Equipping names the item; removing names the slot in the same parameter.
constexpr auto kOperand = OperandGroup({.Kind = Kind, .Fixed = Item, .Variable = ItemVariable, .Param = 3,
                                        .Table = &TableOf<&DBItem>, .Label = "号的道具", .FixedCaption = "指定",
                                        .Name = "GroupBox4", .Outer = When(Operation, 0)});
// The slot radio shows the slot whatever the operation.
constexpr TWhen kRemoving = When(Operation, 1);
constexpr auto kSlots = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox5", "选项", {8, 230, 345, 46}, "TabControl1", {.Enabled = kRemoving}},
    {TKind::RadioButton, "RadioButtonD1", "全部", {12, 20, 52, 18}, "GroupBox5", {.Bind = Radio, .Value = Slot, .Tag = 5, .Enabled = kRemoving}},
    {TKind::RadioButton, "RadioButtonD2", "武器", {67, 20, 52, 18}, "GroupBox5", {.Bind = Radio, .Value = Slot, .Tag = 0, .Enabled = kRemoving}},
    {TKind::RadioButton, "RadioButtonD3", "盾牌", {122, 20, 52, 18}, "GroupBox5", {.Bind = Radio, .Value = Slot, .Tag = 1, .Enabled = kRemoving}},
    {TKind::RadioButton, "RadioButtonD4", "铠甲", {177, 20, 52, 18}, "GroupBox5", {.Bind = Radio, .Value = Slot, .Tag = 2, .Enabled = kRemoving}},
    {TKind::RadioButton, "RadioButtonD5", "头盔", {232, 20, 52, 18}, "GroupBox5", {.Bind = Radio, .Value = Slot, .Tag = 3, .Enabled = kRemoving}},
    {TKind::RadioButton, "RadioButtonD6", "装饰", {287, 20, 52, 18}, "GroupBox5", {.Bind = Radio, .Value = Slot, .Tag = 4, .Enabled = kRemoving}},
});

constexpr auto kControls = Concat(TabFrame(377, 329), kTarget.Controls, kOperation.Controls, kOperand.Controls, kSlots);
constexpr auto kParams =
    Concat(kTarget.Params, kOperation.Params, kOperand.Params, std::to_array<TEvParam>({{3, Slot, kRemoving}}));

constexpr TEvCmdDecl kDecl{10450, {"变更装备", 377, 329}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10450 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10450(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10450(QWidget* owner) { return std::make_unique<TFormEvCmd10450>(owner); }

} // namespace zev

#include "EvCmd10450.moc"
