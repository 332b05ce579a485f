// The conditional branch of battle events: six kinds of condition on one page, some
// about the troop's members and the battle commands, and the else branch as an
// option.
#include "EvCmdBranch.h"
#include "EvCmdDecl.h"

#include "ZEV_RT/DataBaseObj.h"
#include "events/core/DataBaseRows.h"

namespace zev {

namespace {

using namespace bind;
using namespace branch;

// Indexes into kValues that continue after the common ones, so both lists must keep the same
// order; the static_assert catches a missing entry but not two swapped ones. Kinds 2 to 5 have
// values of their own, so choosing in one kind's combo does not overwrite another's.
enum { Actor = CommonCount, MemberActing, MemberTargeted, CommandActor, Command, Else, ValueCount };

// clang-format off
constexpr auto kValues = Concat(kCommonValues, std::to_array<TEvValue>({
    {.Start = 1}, // Actor (kind 2)
    {.Start = 0}, // MemberActing (kind 3)
    {.Start = 0}, // MemberTargeted (kind 4)
    {.Start = 1}, // CommandActor (kind 5)
    {.Start = 1}, // Command (kind 5)
    {.Start = 0}, // Else: off
}));
// clang-format on
static_assert(std::size(kValues) == ValueCount);

// clang-format off
constexpr std::array<TEvControl, 1> kFrame = {{{TKind::TabControl, "TabControl1", "", {8, 8, 392, 228}}}};

// The radio buttons here share the value Kind and differ by Tag, 2 to 5; the combos and labels of
// a row are enabled by the same number, so a Tag and its When must change together. Two buttons
// carry the caption 敌方角色: the label behind the combo tells them apart, "can act" for kind 3 and
// "is the target" for kind 4.
constexpr std::array<TEvControl, 15> kOwnRows = {{
    {TKind::RadioButton, "RadioButtonAC", "主角", {8, 118, 88, 18}, "TabControl1",
     {.Bind = Radio, .Value = Kind, .Tag = 2, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBoxAC1", "", {100, 117, 150, 20}, "TabControl1",
     {.Bind = TableCombo, .Value = Actor, .Enabled = When(Kind, 2), .Table = &TableOf<&DBPlayer>}},
    {TKind::Label, "LabelAC1", "可以行动", {256, 120, 60, 14}, "TabControl1", {.Enabled = When(Kind, 2)}},
    {TKind::RadioButton, "RadioButtonAD", "敌方角色", {8, 144, 88, 18}, "TabControl1",
     {.Bind = Radio, .Value = Kind, .Tag = 3, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBoxAD1", "", {100, 143, 150, 20}, "TabControl1",
     {.Bind = IdCombo, .Value = MemberActing, .Tag = 0, .Enabled = When(Kind, 3), .Rows = &MemberRows}},
    {TKind::Label, "LabelAD1", "可以行动", {256, 146, 60, 14}, "TabControl1", {.Enabled = When(Kind, 3)}},
    {TKind::RadioButton, "RadioButtonAE", "敌方角色", {8, 170, 88, 18}, "TabControl1",
     {.Bind = Radio, .Value = Kind, .Tag = 4, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBoxAE1", "", {100, 169, 150, 20}, "TabControl1",
     {.Bind = IdCombo, .Value = MemberTargeted, .Tag = 0, .Enabled = When(Kind, 4), .Rows = &MemberRows}},
    {TKind::Label, "LabelAE1", "是目标", {256, 172, 60, 14}, "TabControl1", {.Enabled = When(Kind, 4)}},
    {TKind::RadioButton, "RadioButtonAF", "战斗指令", {8, 196, 88, 18}, "TabControl1",
     {.Bind = Radio, .Value = Kind, .Tag = 5, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBoxAF1", "", {100, 195, 110, 20}, "TabControl1",
     {.Bind = TableCombo, .Value = CommandActor, .Enabled = When(Kind, 5), .Table = &TableOf<&DBPlayer>}},
    {TKind::Label, "LabelAF1", "选择", {214, 198, 30, 14}, "TabControl1", {.Enabled = When(Kind, 5)}},
    {TKind::ComboBox, "ComboBoxAF2", "", {246, 195, 100, 20}, "TabControl1",
     {.Bind = TableCombo, .Value = Command, .Enabled = When(Kind, 5), .Table = &BattleCommandTable}},
    {TKind::Label, "LabelAF2", "指令", {350, 198, 30, 14}, "TabControl1", {.Enabled = When(Kind, 5)}},
    // The else option, below the frame.
    ElseRow(Else, 244),
}};

// The comparison words of battle branches are their own, not the map branch's.
constexpr auto kControls =
    Concat(kFrame, SwitchVariableRows("TabControl1", kSwitchVariable, "相同=\n以上↑\n以下↓\n更大>\n更小<\n以外!"), kOwnRows);

// Parameter 1 serves four kinds; Kind holds one number at a time, so at most one of these entries
// claims it. Kind 5 with actor 3 and command 2 gives p1 = 3 and p2 = 2, while kind 3 with member 4
// gives p1 = 4 and uses no p2 entry here.
constexpr std::array<TEvParam, 5> kKindParams = {{
    {1, Actor, When(Kind, 2)},
    {1, MemberActing, When(Kind, 3)},
    {1, MemberTargeted, When(Kind, 4)},
    {1, CommandActor, When(Kind, 5)}, {2, Command, When(Kind, 5)},
}};
// clang-format on

constexpr auto kReading = BranchReading(Else, kKindParams);
// Takes the same kKindParams and Else as the reading table, so a changed kind parameter reaches
// loading and saving together.
constexpr auto kWriting = BranchWriting(Else, kKindParams);

// The width is the frame's 392 plus 8 on either side; the frame ends at 8 + 228 = 236, which
// leaves the else row at 244 clear of it.
constexpr TEvCmdDecl kDecl{13310, {"条件分岐", 408, 303, "确定(&O)"}, kValues, kControls, kReading, kWriting};

} // namespace

// Needs no hooks, as the tables describe the whole dialog. Q_OBJECT in a .cpp file depends on the
// .moc include at the end.
class TFormEvCmd13310 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd13310(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd13310(QWidget* owner) { return std::make_unique<TFormEvCmd13310>(owner); }

} // namespace zev

#include "EvCmd13310.moc"
