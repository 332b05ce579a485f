// An actor joins or leaves the party: the actor fixed or taken from a variable.
#include "events/EvCmdDecl.h"

#include "ZEV_RT/DataBaseObj.h"

namespace zev {

namespace {

using enum TEvBind;

// Positions in kValues, shared by the control and parameter rows; a new value has to be added to
// both lists at the same place.
enum { Operation, Kind, Actor, ActorVariable };

// clang-format off
constexpr TEvValue kValues[] = {{"Operation", 0}, {"Kind", 0}, {"Actor", 1}, {"ActorVariable", 1}};

// No condition here tests Operation, so its radios need no efRefresh, while the Kind radios do.
// The actor combo takes its names from DBPlayer and holds a 1-based id: Actor 3 shows the third
// name, at combo index 2.
constexpr TEvControl kControls[] = {
    // kind, name, caption, geometry, parent; binding, value, tag; enabled when; flags; table
    {TKind::TabControl, "TabControl1", "", {8, 8, 361, 134}},
    {TKind::GroupBox, "GroupBoxA", "操作内容", {8, 6, 345, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "加入角色", {16, 20, 110, 18}, "GroupBoxA", Radio, Operation, 0},
    {TKind::RadioButton, "RadioButtonA2", "减少角色", {150, 20, 110, 18}, "GroupBoxA", Radio, Operation, 1},
    {TKind::GroupBox, "GroupBoxB", "替换的角色", {8, 58, 345, 70}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonB1", "指定", {16, 20, 60, 18}, "GroupBoxB", Radio, Kind, 0, {}, efRefresh},
    {TKind::ComboBox, "ComboBox1", "", {80, 18, 170, 20}, "GroupBoxB", TableCombo, Actor, 0, When(Kind, 0), 0,
     &TableOf<&DBPlayer>},
    {TKind::RadioButton, "RadioButtonB2", "变量", {16, 44, 60, 18}, "GroupBoxB", Radio, Kind, 1, {}, efRefresh},
    {TKind::DashBox, "DashBox1", "", {80, 42, 170, 20}, "GroupBoxB", VariableBox, ActorVariable, 0, When(Kind, 1)},
    {TKind::Label, "Label1", "号的角色", {256, 45, 80, 14}, "GroupBoxB", None, -1, 0, When(Kind, 1)},
};

// The third parameter is an actor id when Kind is 0 and a variable id when Kind is 1. Parameters
// 0, 0, 4 mean that actor 4 joins; 0, 1, 4 take the actor's number from variable 4. Kind stays
// ahead of the rows that depend on it.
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

std::unique_ptr<TFormEvCmdBase> NewEvCmd10330(QWidget* owner) { return std::make_unique<TFormEvCmd10330>(owner); }

} // namespace zev

#include "EvCmd10330.moc"
