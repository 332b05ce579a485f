// An actor joins or leaves the party: the actor fixed or taken from a variable.
#include "EvCmdDecl.h"

#include "ZEV_RT/DataBaseObj.h"

namespace zev {

namespace {

using namespace bind;

// Operation and Kind hold the Tag of the chosen radio, while Actor and ActorVariable hold ids,
// which is why the first two start at 0 and the others at 1.
enum { Operation, Kind, Actor, ActorVariable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, // Operation
    {.Start = 0}, // Kind
    {.Start = 1}, // Actor
    {.Start = 1}, // ActorVariable
};
static_assert(std::size(kValues) == ValueCount);

// The combo takes its entries from the DBPlayer table and is enabled while Kind is 0; the variable
// box and its label take over at 1. Both fields bind separate values, so switching Kind back and
// forth does not mix an actor's id with a variable's.
constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent, {binding}
    {TKind::TabControl, "TabControl1", "", {8, 8, 361, 134}},
    {TKind::GroupBox, "GroupBoxA", "操作内容", {8, 6, 345, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "加入角色", {16, 20, 110, 18}, "GroupBoxA", {.Bind = Radio, .Value = Operation}},
    {TKind::RadioButton, "RadioButtonA2", "减少角色", {150, 20, 110, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = Operation, .Tag = 1}},
    {TKind::GroupBox, "GroupBoxB", "替换的角色", {8, 58, 345, 70}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonB1", "指定", {16, 20, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Kind, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBox1", "", {80, 18, 170, 20}, "GroupBoxB",
     {.Bind = TableCombo, .Value = Actor, .Enabled = When(Kind, 0), .Table = &TableOf<&DBPlayer>}},
    {TKind::RadioButton, "RadioButtonB2", "变量", {16, 44, 60, 18}, "GroupBoxB",
     {.Bind = Radio, .Value = Kind, .Tag = 1, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox1", "", {80, 42, 170, 20}, "GroupBoxB",
     {.Bind = VariableBox, .Value = ActorVariable, .Enabled = When(Kind, 1)}},
    {TKind::Label, "Label1", "号的角色", {256, 45, 80, 14}, "GroupBoxB", {.Enabled = When(Kind, 1)}},
};

// Parameter 2 is an actor or a variable depending on parameter 1: actor 3 joining gives 0, 0, 3,
// and the actor named by variable 3 leaving gives 1, 1, 3.
constexpr TEvParam kParams[] = {
    {0, Operation}, {1, Kind}, {2, Actor, When(Kind, 0)}, {2, ActorVariable, When(Kind, 1)}};

constexpr TEvCmdDecl kDecl{10330, {"替换角色", 377, 181}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10330 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10330(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

// The caller owns the returned form and sees it only as the base type.
std::unique_ptr<TFormEvCmdBase> NewEvCmd10330(QWidget* owner) { return std::make_unique<TFormEvCmd10330>(owner); }

} // namespace zev

#include "EvCmd10330.moc"
