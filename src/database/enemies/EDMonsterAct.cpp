/*
 * Edits one enemy action pattern in a modal dialog, on a working copy named Action that the caller
 * reads after OK. Bound rows write straight into Action, and each such write is followed by
 * RepairActionContent and ShowKind. The condition type is the exception: its combo has no binding,
 * so ComboBox4Change stores it, lays out the value controls again and takes over their new values.
 * The constructor starts Action from the one remembered in DataBaseMemory, and the destructor
 * stores it back there.
 */
#include "database/enemies/EDMonsterAct.h"

#include "database/DataBaseMemory.h"
#include "database/SwitchBox.h"
#include "database/core/MonsterRules.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/FakeGroupBox.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <array>
#include <iterator>
#include <span>
#include <string>

namespace zev {

namespace {

using A = TNoxMonsterActItem;
using F = TFormEDMonsterAct;
using namespace bind;

// The rows of kRows are compile-time constants, so they hold the address of a function that
// fetches the table when it is needed, not the table itself.
TCatalog& Skills() { return DBSkill(); }
TCatalog& Monsters() { return DBMonster(); }

// The words of a list as one caption, one line each, made while compiling.
template <const auto& Words>
struct TJoined {
    // Counts each word's bytes plus one for the line break after it. The words "ab" and "c" need 3
    // + 2 = 5 bytes, with no extra byte for the end of the string, because the last line break
    // gives up its place to it.
    static constexpr size_t Size = [] {
        size_t n = 0;
        for (const char* word : Words) n += std::char_traits<char>::length(word) + 1;
        return n;
    }();
    // Static storage matters: the rows keep the bare pointer from data(), which must stay valid as
    // long as they do.
    static constexpr std::array<char, Size> Text = [] {
        std::array<char, Size> out{};
        size_t at = 0;
        for (const char* word : Words) {
            for (size_t i = 0; word[i]; ++i) out[at++] = word[i];
            out[at++] = '\n';
        }
        // Overwrites the final line break, so "ab" and "c" become "ab\nc" and the combo gets no
        // empty last line.
        out[Size - 1] = '\0';
        return out;
    }();
};

// Condition kinds from 0 to kTypes - 1 have a line in ComboBox4. A stored kind at or above it has
// none, and FormShow treats it separately.
constexpr int kTypes = int(kConditionTypeNames.size());

// The content combos follow the kind; the switch boxes after the action follow their
// check boxes. The switch pickers open centred on the dialog.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::GroupBox,    "GroupBox1",    "行动内容",            {  8,   4, 404, 100}},
    {TKind::RadioButton, "RadioButton1", "基本行动",            { 12,  20,  96,  18}, "GroupBox1", {.Bind = Radio, .Value = Member<&A::ActionKind>(), .Tag = 0}},
    {TKind::ComboBox,    "ComboBox1",    TJoined<kBasicActionNames>::Text.data(), {112,  18, 280,  20}, "GroupBox1", {.Bind = WordCombo, .Value = Member<&A::BasicAction>(), .Enabled = When(Member<&A::ActionKind>(), 0)}},
    {TKind::RadioButton, "RadioButton2", "特殊技能",            { 12,  46,  96,  18}, "GroupBox1", {.Bind = Radio, .Value = Member<&A::ActionKind>(), .Tag = 1}},
    {TKind::ComboBox,    "ComboBox2",    "",                    {112,  44, 280,  20}, "GroupBox1", {.Bind = TableCombo, .Value = Member<&A::SkillId>(), .Enabled = When(Member<&A::ActionKind>(), 1), .Table = &Skills}},
    {TKind::RadioButton, "RadioButton3", "变身",                { 12,  72,  96,  18}, "GroupBox1", {.Bind = Radio, .Value = Member<&A::ActionKind>(), .Tag = 2}},
    {TKind::ComboBox,    "ComboBox3",    "",                    {112,  70, 280,  20}, "GroupBox1", {.Bind = TableCombo, .Value = Member<&A::TransformInto>(), .Enabled = When(Member<&A::ActionKind>(), 2), .Table = &Monsters}},
    {TKind::GroupBox,    "GroupBox2",    "行动条件",            {  8, 108, 404, 118}},
    {TKind::GroupBox,    "GroupBox3",    "种类",                {  8,  16, 130,  46}, "GroupBox2"},
    {TKind::ComboBox,    "ComboBox4",    TJoined<kConditionTypeNames>::Text.data(), {  8,  18, 114,  20}, "GroupBox3", {.Handler = &Call<&F::ComboBox4Change>}},
    {TKind::GroupBox,    "GroupBox5",    "优先度",              {  8,  64, 130,  46}, "GroupBox2"},
    {TKind::DialEdit,    "DialEdit3",    "1..100",              {  8,  18, 114,  20}, "GroupBox5", {.Bind = Dial, .Value = Member<&A::Priority>()}},
    {TKind::GroupBox,    "GroupBox4",    "",                    {144,  16, 252,  94}, "GroupBox2"},
    {TKind::DashBox,     "DashBox3",     "",                    {  8,  20, 172,  20}, "GroupBox4", {.Bind = RecordSwitchBox, .Value = Member<&A::ConditionSwitch>()}},
    {TKind::DialEdit,    "DialEdit1",    "0..100",              {  8,  20,  56,  20}, "GroupBox4", {.Bind = Dial, .Value = Member<&A::ConditionMin>()}},
    {TKind::Label,       "Label1",       "",                    { 68,  23,  52,  14}, "GroupBox4"},
    {TKind::DialEdit,    "DialEdit2",    "0..100",              {122,  20,  56,  20}, "GroupBox4", {.Bind = Dial, .Value = Member<&A::ConditionMax>()}},
    {TKind::Label,       "Label2",       "",                    {184,  23,  60,  14}, "GroupBox4"},
    {TKind::GroupBox,    "GroupBox6",    "行动后设定开关为ON",  {  8, 230, 200,  50}},
    {TKind::CheckBox,    "CheckBox1",    "开关",                {  8,  22,  52,  18}, "GroupBox6", {.Bind = Check, .Value = Member<&A::SwitchOnAfter>()}},
    {TKind::DashBox,     "DashBox1",     "",                    { 62,  20, 130,  20}, "GroupBox6", {.Bind = RecordSwitchBox, .Value = Member<&A::SwitchOnId>(), .Enabled = WhenNot(Member<&A::SwitchOnAfter>(), 0)}},
    {TKind::GroupBox,    "GroupBox7",    "行动后设定开关为OFF", {212, 230, 200,  50}},
    {TKind::CheckBox,    "CheckBox2",    "开关",                {  8,  22,  52,  18}, "GroupBox7", {.Bind = Check, .Value = Member<&A::SwitchOffAfter>()}},
    {TKind::DashBox,     "DashBox2",     "",                    { 62,  20, 130,  20}, "GroupBox7", {.Bind = RecordSwitchBox, .Value = Member<&A::SwitchOffId>(), .Enabled = WhenNot(Member<&A::SwitchOffAfter>(), 0)}},
    {TKind::Button,      "ButtonOk",     "确定(&O)",            {254, 290,  75,  25}, nullptr,     {.Flags = cfDefault, .Handler = &Call<&F::ButtonOkClick>}},
    {TKind::Button,      "ButtonCancel", "取消",                {337, 290,  75,  25}, nullptr,     {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

// The dial edits whose shown values FormShow writes back.
constexpr int kDialA = RowNamed(kRows, "DialEdit1"), kDialB = RowNamed(kRows, "DialEdit2"),
              kDialRating = RowNamed(kRows, "DialEdit3");

} // namespace

// Leaves the condition controls without a layout, because the caller may still replace Action
// before showing the dialog. FormShow does that part.
TFormEDMonsterAct::TFormEDMonsterAct(QWidget* owner) : TFormNoxBase(owner) {
    // The working action starts from the remembered one.
    Action.Assign(*DataBaseMemory().MonsterAct);

    // The rows read and write the Action member itself, so the caller's entry stays untouched
    // until it copies Action out.
    FStore.SetRecord([this] { return &Action; });
    // Every change repairs the content before the rows show again; a kind of none of
    // the radios still shows the first.
    FStore.SetEvents(
        {.Written = [this](int) { RepairActionContent(Action, int(DBSkill().Count()), int(DBMonster().Count())); },
         .Changed = [this] { ShowKind(); }});
    FStore.Build(*this, {"行动模式", 420, 324}, std::span<const TRow<F>>(kRows));
    // The pointers can be stored only after Build has created the controls. LayOut, FormShow and
    // ShowKind use them without checking.
    FStore.StoreControl(RowNamed(kRows, "RadioButton1"), RadioButton1);
    FStore.StoreControl(RowNamed(kRows, "RadioButton2"), RadioButton2);
    FStore.StoreControl(RowNamed(kRows, "RadioButton3"), RadioButton3);
    FStore.StoreControl(RowNamed(kRows, "ComboBox1"), ComboBox1);
    FStore.StoreControl(RowNamed(kRows, "ComboBox2"), ComboBox2);
    FStore.StoreControl(RowNamed(kRows, "ComboBox3"), ComboBox3);
    FStore.StoreControl(RowNamed(kRows, "ComboBox4"), ComboBox4);
    FStore.StoreControl(RowNamed(kRows, "GroupBox4"), GroupBox4);
    FStore.StoreControl(RowNamed(kRows, "DashBox1"), DashBox1);
    FStore.StoreControl(RowNamed(kRows, "DashBox2"), DashBox2);
    FStore.StoreControl(RowNamed(kRows, "DashBox3"), DashBox3);
    FStore.StoreControl(kDialA, DialEdit1);
    FStore.StoreControl(kDialB, DialEdit2);
    FStore.StoreControl(kDialRating, DialEdit3);
    FStore.StoreControl(RowNamed(kRows, "Label1"), Label1);
    FStore.StoreControl(RowNamed(kRows, "Label2"), Label2);
    FStore.StoreControl(RowNamed(kRows, "CheckBox1"), CheckBox1);
    FStore.StoreControl(RowNamed(kRows, "CheckBox2"), CheckBox2);
    FStore.StoreControl(RowNamed(kRows, "ButtonOk"), ButtonOk);
    // A switch picker that renamed switches shows in every box, whatever its result.
    FStore.Binder().SetDbChanged([this] {
        // Never reset here: EditRow on the enemy page reads it after the dialog closes, even after
        // Cancel, since the renamed switches are already in the database.
        DbChanged = true;
        ShowContent();
    });
    FStore.FillTables();
}

// This also covers an existing row, whose action EditRow copied into Action before showing the
// dialog. Opening a row and cancelling therefore makes the next new action start as a copy of that
// row.
TFormEDMonsterAct::~TFormEDMonsterAct() {
    // Remembered whatever the result: the next new action starts from it.
    DataBaseMemory().MonsterAct->Assign(Action);
}

void TFormEDMonsterAct::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow for them would lay out the values again and move the focus in the
    // middle of an edit.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

// Brings the controls in line with Action as the caller left it. The order counts: the type's
// layout sets the limits of the value edits, then their texts are noted, and only then are the
// stored values shown.
void TFormEDMonsterAct::FormShow() {
    const int type = Action.ConditionKind;
    {
        const TUpdating updating(*this);
        // A kind without a line leaves the combo unselected, and the stored kind is kept until the
        // user picks one.
        ComboBox4->setCurrentIndex(type < kTypes ? type : -1);
    }
    // Puts the type's starting values into the edits but not into Action, so the stored values are
    // still there for ShowContent to show.
    LayOut(type);
    // The stored values are shown clamped to the type's range. A value whose showing
    // changes its edit's text is written back as shown, as the edit's own change would
    // write it; one whose edit already showed that text (the layout's bound, the
    // rating's 1) keeps its value. A type of none of the lines keeps its values.
    const int dials[] = {kDialA, kDialB, kDialRating};
    const auto text = [this](int row) { return static_cast<TDialEdit*>(FStore.Control(row))->text(); };
    QString before[std::size(dials)];
    for (size_t i = 0; i < std::size(dials); ++i) before[i] = text(dials[i]);
    ShowContent();
    for (size_t i = 0; i < std::size(dials); ++i) {
        // Skips only the two condition values of an unlisted type; the priority edit is still
        // compared and read back.
        if (type >= kTypes && dials[i] != kDialRating) continue;
        // Say the range is 1..99 and the layout left 1 in the edit. A stored 150 shows as 99, the
        // text has changed, and 99 is written to Action. A stored 0 shows as 1, the text is the
        // same as before, and the 0 stays.
        if (text(dials[i]) != before[i]) FStore.Binder().Read(FStore.Field(dials[i]));
    }
    // The rows enable the one combo that matches ActionKind, so the focus goes to the content in
    // use. With a kind above 2 none is enabled and the focus stays where it was.
    for (QComboBox* combo : {ComboBox1, ComboBox2, ComboBox3})
        if (combo->isEnabled()) {
            combo->setFocus();
            break;
        }
}

// Repairs first, so the combos show the corrected ids, and calls ShowKind last, because ShowAll
// sets the radios from the record and would leave none checked for a kind above 2.
void TFormEDMonsterAct::ShowContent() {
    RepairActionContent(Action, int(DBSkill().Count()), int(DBMonster().Count()));
    FStore.ShowAll();
    ShowKind();
}

void TFormEDMonsterAct::ShowKind() {
    // A kind of none of the radios shows the first, every list disabled; the kind is
    // kept until a radio is clicked.
    if (Action.ActionKind > 2) {
        // Keeps the check made here from being taken for a click, which would write 0 over the
        // stored kind.
        const TUpdating updating(*this);
        RadioButton1->setChecked(true);
    }
}

// Changes controls only, never Action. FormShow depends on that to keep the stored values, while
// ComboBox4Change copies the new values into Action itself.
void TFormEDMonsterAct::LayOut(int type) {
    const TUpdating updating(*this);
    const TActionValueLayout layout = ActionValueLayout(type);
    GroupBox4->SetCaption(Utf8(layout.Caption));
    for (QWidget* w :
         {static_cast<QWidget*>(DialEdit1), static_cast<QWidget*>(DialEdit2), static_cast<QWidget*>(Label1)})
        w->setVisible(layout.Values);
    Label2->setVisible(layout.Label2);
    // DashBox3 starts at the same spot in GroupBox4 as DialEdit1, so a layout should show either
    // the switch box or the value edits.
    DashBox3->setVisible(layout.Switch);
    Label1->setText(Utf8(layout.Label1Text));
    Label2->setText(Utf8(layout.Label2Text));
    // A type without a range leaves the limits as they were: those of the type before, or the
    // 0..100 from the rows if none has been set yet.
    if (layout.Range) {
        const auto [lo, hi] = *layout.Range;
        for (TDialEdit* dial : {DialEdit1, DialEdit2}) {
            dial->SetMinValue(lo);
            dial->SetMaxValue(hi);
        }
    }
    // Must follow the new limits, which the starting values are worked out from. The limits of
    // DialEdit1 serve for both edits, as the two are always set alike.
    const TActionValues values = ActionTypeValues(type, DialEdit1->MinValue(), DialEdit1->MaxValue());
    DialEdit1->SetValue(values.A);
    DialEdit2->SetValue(values.B);
}

// Picking the line already in force does nothing, so the values typed for it survive, and an index
// of -1 is ignored. A real change replaces both values, since the old ones were entered for
// another type's range.
void TFormEDMonsterAct::ComboBox4Change() {
    const int type = ComboBox4->currentIndex();
    if (type < 0 || type == Action.ConditionKind) return;
    Action.ConditionKind = uint8_t(type);
    LayOut(type);
    // Reads the values LayOut has just set. This has to come before ShowContent, which would
    // otherwise put the previous type's values back into the edits.
    Action.ConditionMin = DialEdit1->GetValue();
    Action.ConditionMax = DialEdit2->GetValue();
    ShowContent();
}

// Has nothing to store, since the rows have already written into Action. It only checks the
// condition range, and mrNone after the message keeps the dialog open for a correction.
void TFormEDMonsterAct::ButtonOkClick() {
    if (!ActionRangeValid(Action)) {
        ShowErrorBox("行动条件值范围错误。", this);
        ModalResult = mrNone;
        return;
    }
    ModalResult = mrOk;
}

} // namespace zev
