// Damage the party, an actor, or the actor a variable names: attack, the defence and
// spirit effects in percent, the variance; the damage done may be put in a variable.
#include "EvCmdGroups.h"

namespace zev {

namespace {

using namespace bind;

enum { Mode, Actor, ActorVariable, Attack, Defence, Spirit, Variance, ToVariable, Variable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, {.Start = 1}, {.Start = 1},               // Mode, Actor, ActorVariable
    {.Start = 1}, {.Start = 100}, {.Start = 0}, {.Start = 5}, // Attack, Defence, Spirit, Variance
    {.Start = 0}, {.Start = 1},                             // ToVariable, Variable
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kTarget = ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable});
// The variable is on, read and written while the option is set (any non-zero value).
constexpr TWhen kToVariable = WhenNot(ToVariable, 0);
constexpr auto kOwn = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBoxB", "", {8, 102, 345, 70}, "TabControl1"},
    {TKind::Label, "Label3", "攻击力", {12, 21, 84, 14}, "GroupBoxB"},
    {TKind::DialEdit, "DialEdit1", "1..999", {96, 18, 70, 20}, "GroupBoxB", {.Bind = Dial, .Value = Attack}},
    {TKind::Label, "Label4", "防御力有效率", {180, 21, 84, 14}, "GroupBoxB"},
    {TKind::DialEdit, "DialEdit2", "0..100", {266, 18, 70, 20}, "GroupBoxB", {.Bind = Dial, .Value = Defence}},
    {TKind::Label, "Label5", "精神力有效率", {12, 45, 84, 14}, "GroupBoxB"},
    {TKind::DialEdit, "DialEdit3", "0..100", {96, 42, 70, 20}, "GroupBoxB", {.Bind = Dial, .Value = Spirit}},
    {TKind::Label, "Label6", "数值分散度", {180, 45, 84, 14}, "GroupBoxB"},
    {TKind::DialEdit, "DialEdit4", "0..10", {266, 42, 70, 20}, "GroupBoxB", {.Bind = Dial, .Value = Variance}},
    {TKind::GroupBox, "GroupBoxC", "从变量代入伤害值", {8, 178, 345, 46}, "TabControl1"},
    {TKind::CheckBox, "CheckBox1", "变量", {16, 20, 60, 18}, "GroupBoxC", {.Bind = Check, .Value = ToVariable, .Flags = efRefresh}},
    {TKind::DashBox, "DashBox2", "", {80, 18, 170, 20}, "GroupBoxC",
     {.Bind = VariableBox, .Value = Variable, .Enabled = kToVariable}},
});

constexpr auto kControls = Concat(TabFrame(377, 281), kTarget.Controls, kOwn);
constexpr auto kParams = Concat(kTarget.Params, std::to_array<TEvParam>({{2, Attack}, {3, Defence}, {4, Spirit}, {5, Variance},
                                                                          {6, ToVariable}, {7, Variable, kToVariable}}));

constexpr TEvCmdDecl kDecl{10500, {"伤害处理", 377, 281, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10500 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10500(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10500(QWidget* owner) { return std::make_unique<TFormEvCmd10500>(owner); }

} // namespace zev

#include "EvCmd10500.moc"
