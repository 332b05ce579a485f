// Raise or lower a parameter (maximum HP, maximum MP, attack, defence, spirit, agility)
// of the party, an actor, or the actor a variable names, by a number or a variable's
// value. Maximum HP takes numbers up to 9999, the others up to 999.
#include "EvCmdGroups.h"

#include "controls/DialEdits.h"

namespace zev {

namespace {

using namespace bind;

enum { Mode, Actor, ActorVariable, Operation, Parameter, Kind, Amount, AmountVariable, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Mode, Actor, ActorVariable
    {.Start = 0}, {.Start = 0},               // Operation, Parameter
    {.Start = 0}, {.Start = 1}, {.Start = 1}, // Kind, Amount, AmountVariable
};
static_assert(std::size(kValues) == ValueCount);

constexpr int kMaxHpLimit = 9999;
constexpr int kLimit = 999;

constexpr auto kTarget = ActorTargetGroup({.Mode = Mode, .Actor = Actor, .Variable = ActorVariable});
constexpr auto kOperation = OperationGroup(
    {.Value = Operation, .First = "增加能力值", .Second = "减少能力值", .Flags = efRefresh, .Box = {8, 102, 218, 46}});
constexpr auto kParameter = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBoxD", "能力值种类", {232, 102, 121, 46}, "TabControl1"},
    {TKind::ComboBox, "ComboBox2", "最大HP值\n最大MP值\n攻击力\n防御力\n精神力\n敏捷力", {8, 18, 105, 20}, "GroupBoxD",
     {.Bind = WordCombo, .Value = Parameter, .Flags = efRefresh}},
});
constexpr auto kOperand = OperandGroup({.Kind = Kind, .Fixed = Amount, .Variable = AmountVariable, .Param = 4, .Limits = "1..9999"});

constexpr auto kControls = Concat(TabFrame(377, 281), kTarget.Controls, kOperation.Controls, kParameter, kOperand.Controls);
constexpr auto kParams =
    Concat(kTarget.Params, kOperation.Params, std::to_array<TEvParam>({{3, Parameter}}), kOperand.Params);

constexpr TEvCmdDecl kDecl{10430, {"增减能力值", 377, 281, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10430 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10430(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
        StoreControl(RowNamed(kControls, "DialEdit1"), DialEdit1);
    }

protected:
    // The number edit takes 9999 for maximum HP and 999 for the other parameters.
    void AfterUpdate() override {
        DialEdit1->SetMaxValue(Values[Parameter] == 0 ? kMaxHpLimit : kLimit);
        if (DialEdit1->isEnabled()) DialEdit1->SetValue(Values[Amount]);
        else DialEdit1->clear();
    }
    // A number entered for maximum HP and carried to another parameter is limited;
    // a variable's id never is.
    void BeforeOk() override {
        if (Values[Parameter] != 0) Values[Amount] = std::min(Values[Amount], kLimit);
    }

private:
    TDialEdit* DialEdit1 = nullptr;
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10430(QWidget* owner) { return std::make_unique<TFormEvCmd10430>(owner); }

} // namespace zev

#include "EvCmd10430.moc"
