// The conditional branch of map and common events: eleven kinds of condition on two
// pages, an actor condition in a sub-dialog, and the else branch as an option.
#include "EvCmdBranch.h"
#include "EvCmdDecl.h"
#include "EvCmdIf2.h"

#include "ZEV_RT/DataBaseObj.h"
#include "controls/DashBox.h"
#include "events/core/DataBaseRows.h"
#include "platform/qt/QtText.h"

#include <QTabWidget>

namespace zev {

namespace {

using namespace bind;
using namespace branch;

// Indexes into Values. They go on from CommonCount because kValues starts with the rows of
// kCommonValues and the rows of this file follow. Keep both in the same order: the static_assert
// notices a missing row, but not two rows that changed places.
enum {
    // One number of seconds shown by two dial edits, minutes and seconds: 125 stands for 2 and 5.
    // Their ranges, 0..99 and 0..59, allow 99 * 60 + 59 = 5999 at most. Timer2 is split in the
    // same way.
    Timer1 = CommonCount,
    Timer1Comparison,
    Gold,
    GoldComparison,
    Item,
    ItemHeld,
    Actor,
    ActorMode,
    // Has a meaning only together with ActorMode, so the sub-dialog takes and returns the two as a
    // pair, and both are written for the actor kind alone.
    ModeValue,
    Target,
    Facing,
    Vehicle,
    // Belongs to no kind: it is handed to BranchReading and BranchWriting by itself and has no row
    // in kKindParams.
    Else,
    Timer2,
    Timer2Comparison,
    ValueCount
};

// These are numbers of kinds, as in the Tag of the radio buttons, not indexes into Values. The
// upper bound is needed because kind 10, the second timer, sits on page 1 again. Moving a radio
// button to the other page means changing these bounds too.
enum { kKindActor = 5, kFirstKindOfPage2 = 4, kLastKindOfPage2 = 9 };

// Both the start value of Target and the Tag of its combo box, ComboBoxAG1, so the two can't drift
// apart.
constexpr int32_t kHero = 10001;

// clang-format off
constexpr auto kValues = Concat(kCommonValues, std::to_array<TEvValue>({
    {.Start = 0},     // Timer1 (seconds)
    {.Start = 0},     // Timer1Comparison: at least
    {.Start = 0},     // Gold
    {.Start = 0},     // GoldComparison
    {.Start = 1},     // Item
    {.Start = 0},     // ItemHeld: held
    {.Start = 1},     // Actor
    {.Start = 0},     // ActorMode: in the party
    {.Start = 0},     // ModeValue
    {.Start = kHero}, // Target
    {.Start = 0},     // Facing: up
    {.Start = 0},     // Vehicle: small ship
    {.Start = 1},     // Else: on
    {.Start = 0},     // Timer2 (seconds)
    {.Start = 0},     // Timer2Comparison
}));
// clang-format on
static_assert(std::size(kValues) == ValueCount);

} // namespace

// Adds to the declared rows what they can't express: the first page shown, the sub-dialog and the
// text made from its result. The class stands before the control tables because a row of kPage2
// takes the address of DashBoxAF1Click.
class TFormEvCmd12010 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    // Only declared here, as its body needs kDecl and kControls, which stand further down.
    explicit TFormEvCmd12010(QWidget* owner);

    // Set in the constructor; AfterLoad uses it without a null check.
    QTabWidget* PageControl1 = nullptr;
    TDashBox* DashBoxAF1 = nullptr;

    // The actor condition in its sub-dialog, centred on this one; its OK takes the
    // mode, the value and the name back.
    void DashBoxAF1Click() {
        // The sub-dialog works on copies. Values and Text are assigned only once it has returned
        // true, so a cancel leaves all three as they were.
        int32_t mode = Values[ActorMode], value = Values[ModeValue];
        std::string name = Text;
        if (!RunActorCondition(*this, mode, value, name)) return;
        // Nothing is redrawn here: the dash box gets its text in AfterUpdate, and its row carries
        // efRefresh.
        Values[ActorMode] = mode;
        Values[ModeValue] = value;
        Text = name;
    }

protected:
    // The page that holds the kind's radio button; a kind of neither page shows page 1.
    void AfterLoad() override {
        const int32_t kind = Values[Kind];
        // The tab index counts from 0: kind 7 gives 1, the second page, while kind 2, kind 10 and
        // a damaged kind such as 42 give 0.
        PageControl1->setCurrentIndex(kind >= kFirstKindOfPage2 && kind <= kLastKindOfPage2 ? 1 : 0);
    }
    // The actor condition's text: no binding makes one text from three values.
    void AfterUpdate() override {
        // For another kind the box keeps the text it had, as its row is enabled for the actor kind
        // alone. The summary comes as CP936 bytes and must be converted before Qt shows it.
        if (Values[Kind] == kKindActor)
            DashBoxAF1->SetText(FromCp936(ActorConditionSummary(Values[ActorMode], Values[ModeValue], Text)));
    }
};

namespace {

// The place of a word is the number stored: 0 for at least, 1 for at most. Both timers and the
// gold share the list, so changing its order would turn round the meaning of existing lines.
constexpr const char* kAtLeastAtMost = "以上\n以下";

// clang-format off
constexpr std::array<TEvControl, 3> kPages = {{
    {TKind::PageControl, "PageControl1", "", {8, 8, 392, 232}},
    {TKind::TabSheet, "TabSheet1", "1", {}, "PageControl1"},
    {TKind::TabSheet, "TabSheet2", "2", {}, "PageControl1"},
}};

// Page 1 after the switch and the variable: the two timers and the gold.
constexpr std::array<TEvControl, 16> kPage1 = {{
    {TKind::RadioButton, "RadioButtonAC", "计时器1", {8, 118, 88, 18}, "TabSheet1",
     {.Bind = Radio, .Value = Kind, .Tag = 2, .Flags = efRefresh}},
    {TKind::DialEdit, "DialEditAC1", "0..99", {100, 117, 50, 20}, "TabSheet1",
     {.Bind = Minutes, .Value = Timer1, .Enabled = When(Kind, 2)}},
    {TKind::Label, "LabelAC1", "分", {152, 120, 16, 14}, "TabSheet1", {.Enabled = When(Kind, 2)}},
    {TKind::DialEdit, "DialEditAC2", "0..59", {170, 117, 50, 20}, "TabSheet1",
     {.Bind = Seconds, .Value = Timer1, .Enabled = When(Kind, 2)}},
    {TKind::Label, "LabelAC2", "秒", {222, 120, 16, 14}, "TabSheet1", {.Enabled = When(Kind, 2)}},
    {TKind::ComboBox, "ComboBoxAC1", kAtLeastAtMost, {276, 117, 80, 20}, "TabSheet1",
     {.Bind = WordCombo, .Value = Timer1Comparison, .Enabled = When(Kind, 2)}},
    {TKind::RadioButton, "RadioButtonAD", "持有金钱", {8, 144, 88, 18}, "TabSheet1",
     {.Bind = Radio, .Value = Kind, .Tag = 3, .Flags = efRefresh}},
    {TKind::DialEdit, "DialEditAD1", "0..999999", {100, 143, 120, 20}, "TabSheet1",
     {.Bind = Dial, .Value = Gold, .Enabled = When(Kind, 3)}},
    {TKind::ComboBox, "ComboBoxAD1", kAtLeastAtMost, {276, 143, 80, 20}, "TabSheet1",
     {.Bind = WordCombo, .Value = GoldComparison, .Enabled = When(Kind, 3)}},
    {TKind::RadioButton, "RadioButtonAK", "计时器２", {8, 170, 88, 18}, "TabSheet1",
     {.Bind = Radio, .Value = Kind, .Tag = 10, .Flags = efRefresh}},
    {TKind::DialEdit, "DialEditAK1", "0..99", {100, 169, 50, 20}, "TabSheet1",
     {.Bind = Minutes, .Value = Timer2, .Enabled = When(Kind, 10)}},
    {TKind::Label, "LabelAK1", "分", {152, 172, 16, 14}, "TabSheet1", {.Enabled = When(Kind, 10)}},
    {TKind::DialEdit, "DialEditAK2", "0..59", {170, 169, 50, 20}, "TabSheet1",
     {.Bind = Seconds, .Value = Timer2, .Enabled = When(Kind, 10)}},
    {TKind::Label, "LabelAK2", "秒", {222, 172, 16, 14}, "TabSheet1", {.Enabled = When(Kind, 10)}},
    {TKind::ComboBox, "ComboBoxAK1", kAtLeastAtMost, {276, 169, 80, 20}, "TabSheet1",
     {.Bind = WordCombo, .Value = Timer2Comparison, .Enabled = When(Kind, 10)}},
    // The else option, below the pages.
    ElseRow(Else, 246),
}};

// Page 2: the item, the actor, an event's facing, a vehicle, the decision key, the music.
constexpr std::array<TEvControl, 16> kPage2 = {{
    {TKind::RadioButton, "RadioButtonAE", "道具", {8, 10, 88, 18}, "TabSheet2",
     {.Bind = Radio, .Value = Kind, .Tag = 4, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBoxAE1", "", {100, 9, 150, 20}, "TabSheet2",
     {.Bind = TableCombo, .Value = Item, .Enabled = When(Kind, 4), .Table = &TableOf<&DBItem>}},
    {TKind::Label, "LabelAE1", "", {254, 12, 14, 14}, "TabSheet2", {.Enabled = When(Kind, 4)}},
    {TKind::ComboBox, "ComboBoxAE2", "手持有\n未持有", {276, 9, 80, 20}, "TabSheet2",
     {.Bind = WordCombo, .Value = ItemHeld, .Enabled = When(Kind, 4)}},
    {TKind::RadioButton, "RadioButtonAF", "主角", {8, 36, 88, 18}, "TabSheet2",
     {.Bind = Radio, .Value = Kind, .Tag = kKindActor, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBoxAF1", "", {100, 35, 150, 20}, "TabSheet2",
     {.Bind = TableCombo, .Value = Actor, .Enabled = When(Kind, kKindActor), .Table = &TableOf<&DBPlayer>}},
    {TKind::DashBox, "DashBoxAF1", "", {100, 61, 256, 20}, "TabSheet2",
     {.Enabled = When(Kind, kKindActor), .Flags = efRefresh, .Handler = &Call<&TFormEvCmd12010::DashBoxAF1Click>}},
    {TKind::RadioButton, "RadioButtonAG", "事件", {8, 92, 88, 18}, "TabSheet2",
     {.Bind = Radio, .Value = Kind, .Tag = 6, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBoxAG1", "", {100, 91, 150, 20}, "TabSheet2",
     {.Bind = IdCombo, .Value = Target, .Tag = kHero, .Enabled = When(Kind, 6), .Rows = &EventTargetRows}},
    {TKind::ComboBox, "ComboBoxAG2", "上\n右\n下\n左", {256, 91, 44, 20}, "TabSheet2",
     {.Bind = WordCombo, .Value = Facing, .Enabled = When(Kind, 6)}},
    {TKind::Label, "LabelAG1", "(面对方向)", {304, 94, 70, 14}, "TabSheet2", {.Enabled = When(Kind, 6)}},
    {TKind::RadioButton, "RadioButtonAH", "交通工具", {8, 118, 88, 18}, "TabSheet2",
     {.Bind = Radio, .Value = Kind, .Tag = 7, .Flags = efRefresh}},
    {TKind::ComboBox, "ComboBoxAH1", "小型船\n大型船\n飞行船", {100, 117, 90, 20}, "TabSheet2",
     {.Bind = WordCombo, .Value = Vehicle, .Enabled = When(Kind, 7)}},
    {TKind::Label, "LabelAH1", "乘搭中", {196, 120, 60, 14}, "TabSheet2", {.Enabled = When(Kind, 7)}},
    {TKind::RadioButton, "RadioButtonAI", "以决定键开始分歧", {8, 144, 250, 18}, "TabSheet2",
     {.Bind = Radio, .Value = Kind, .Tag = 8, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonAJ", "演中的背景音乐已播完一次", {8, 170, 250, 18}, "TabSheet2",
     {.Bind = Radio, .Value = Kind, .Tag = 9, .Flags = efRefresh}},
}};

// The pages come first because the rows after them name TabSheet1 or TabSheet2 as their parent.
// The words passed here are the six comparisons of the variable condition, and their order counts
// as in kAtLeastAtMost.
constexpr auto kControls =
    Concat(kPages, SwitchVariableRows("TabSheet1", kSwitchVariable, "相同==\n以上>=\n以下<=\n更大＞\n更小＜\n以外!="),
           kPage1, kPage2);

// p1..p4 of the kinds after the switch and the variable.
constexpr std::array<TEvParam, 14> kKindParams = {{
    {1, Timer1, When(Kind, 2)}, {2, Timer1Comparison, When(Kind, 2)},
    {1, Gold, When(Kind, 3)}, {2, GoldComparison, When(Kind, 3)},
    {1, Item, When(Kind, 4)}, {2, ItemHeld, When(Kind, 4)},
    {1, Actor, When(Kind, kKindActor)}, {2, ActorMode, When(Kind, kKindActor)}, {3, ModeValue, When(Kind, kKindActor)},
    {1, Target, When(Kind, 6)}, {2, Facing, When(Kind, 6)},
    {1, Vehicle, When(Kind, 7)},
    {1, Timer2, When(Kind, 10)}, {2, Timer2Comparison, When(Kind, 10)},
}};
// clang-format on

constexpr auto kReading = BranchReading(Else, kKindParams);
// Reading and writing use the same kKindParams, so a parameter added there takes part in both.
// Several rows share a parameter number and the kind picks among them: for kind 3 with 500 gold
// and "at most", p1 is 500 and p2 is 1. Kinds 8 and 9 have no rows, as they are complete without a
// value.
constexpr auto kWriting = BranchWriting(Else, kKindParams);

// The text belongs to the condition only for an actor in mode 1. Both tests are needed, since
// ActorMode can still hold 1 from an earlier choice while another kind is ticked.
constexpr TEvCmdDecl kDecl{12010,
                           {"条件分岐", 408, 305, "确定(&O)"},
                           kValues,
                           kControls,
                           kReading,
                           kWriting,
                           {.Name = "Text", .When = When(Kind, kKindActor).And(ActorMode, 1)}};

} // namespace

// The base class gets kDecl first and builds the controls from it; only then can their pointers be
// fetched in the body.
TFormEvCmd12010::TFormEvCmd12010(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    // RowNamed finds the row's index in kControls by name, so rows can be added or moved freely,
    // but a renamed row must be renamed here as well.
    StoreControl(RowNamed(kControls, "PageControl1"), PageControl1);
    StoreControl(RowNamed(kControls, "DashBoxAF1"), DashBoxAF1);
}

// Returns the dialog as its base type, so a caller needs no declaration of the class. The caller
// owns the result.
std::unique_ptr<TFormEvCmdBase> NewEvCmd12010(QWidget* owner) { return std::make_unique<TFormEvCmd12010>(owner); }

} // namespace zev

#include "EvCmd12010.moc"
