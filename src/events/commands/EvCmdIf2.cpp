/*
 * Runs a modal sub-dialog that edits one actor condition: a mode and the one value or name that
 * mode needs. A static row table describes the controls, and the row store ties them to the form's
 * fields through accessors listed in TValue order. RunActorCondition puts the caller's values into
 * the form, the first show spreads them over the per-mode fields, and OK gathers the chosen mode's
 * field back into Value or Text. Between runs the per-mode fields are kept in the record that
 * LastIf2 returns, which each run of the dialog shares.
 */
#include "EvCmdIf2.h"

#include "EvCmdDecl.h"
#include "LastUsed.h"
#include "ZEV_RT/DataBaseObj.h"
#include "controls/DialEdits.h"
#include "controls/Placement.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

namespace {

// These numbers are both the mode the caller stores and the tags of the radio buttons, so their
// order is fixed. Mode 3, for example, checks RadioButton4 and enables DialEdit2 with Label2.
enum { kModeInParty, kModeName, kModeLevel, kModeHp, kModeSkill, kModeItem, kModeCondition };

// Counted in bytes: the name is held in code page 936, where a Chinese character takes two, so 12
// bytes are six such characters.
constexpr int kNameBytes = 12;

// The dialog's values: the mode and each mode's own value.
enum TValue { vMode, vName, vLevel, vHp, vSkill, vItem, vCondition };

using F = TFormEvCmdIf2;

// Each mode's radio button; the controls of a mode are on only while it is chosen.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::TabControl,  "TabControl1",  "",         {  8,   8, 289, 198}},
    {TKind::RadioButton, "RadioButton1", "在队伍中", { 12,  10,  90,  18}, "TabControl1", {.Bind = bind::Radio, .Value = vMode, .Tag = kModeInParty}},
    {TKind::RadioButton, "RadioButton2", "名称为",   { 12,  36,  90,  18}, "TabControl1", {.Bind = bind::Radio, .Value = vMode, .Tag = kModeName}},
    {TKind::Edit,        "OverEdit1",    "",         {106,  35, 120,  20}, "TabControl1", {.Bind = bind::TextEdit, .Value = vName, .Tag = kNameBytes, .Enabled = When(vMode, kModeName)}},
    {TKind::RadioButton, "RadioButton3", "等级为",   { 12,  62,  90,  18}, "TabControl1", {.Bind = bind::Radio, .Value = vMode, .Tag = kModeLevel}},
    {TKind::DialEdit,    "DialEdit1",    "1..99",    {106,  61,  70,  20}, "TabControl1", {.Bind = bind::Dial, .Value = vLevel, .Enabled = When(vMode, kModeLevel)}},
    {TKind::Label,       "Label1",       "以上",     {182,  64,  60,  14}, "TabControl1", {.Enabled = When(vMode, kModeLevel)}},
    {TKind::RadioButton, "RadioButton4", "HP为",     { 12,  88,  90,  18}, "TabControl1", {.Bind = bind::Radio, .Value = vMode, .Tag = kModeHp}},
    {TKind::DialEdit,    "DialEdit2",    "1..9999",  {106,  87,  70,  20}, "TabControl1", {.Bind = bind::Dial, .Value = vHp, .Enabled = When(vMode, kModeHp)}},
    {TKind::Label,       "Label2",       "以上",     {182,  90,  60,  14}, "TabControl1", {.Enabled = When(vMode, kModeHp)}},
    {TKind::RadioButton, "RadioButton5", "特殊技能", { 12, 114,  90,  18}, "TabControl1", {.Bind = bind::Radio, .Value = vMode, .Tag = kModeSkill}},
    {TKind::ComboBox,    "ComboBox1",    "",         {106, 113, 110,  20}, "TabControl1", {.Bind = bind::TableCombo, .Value = vSkill, .Enabled = When(vMode, kModeSkill), .Table = &TableOf<&DBSkill>}},
    {TKind::Label,       "Label3",       "能够使用", {222, 116,  62,  14}, "TabControl1", {.Enabled = When(vMode, kModeSkill)}},
    {TKind::RadioButton, "RadioButton6", "道具",     { 12, 140,  90,  18}, "TabControl1", {.Bind = bind::Radio, .Value = vMode, .Tag = kModeItem}},
    {TKind::ComboBox,    "ComboBox2",    "",         {106, 139, 110,  20}, "TabControl1", {.Bind = bind::TableCombo, .Value = vItem, .Enabled = When(vMode, kModeItem), .Table = &TableOf<&DBItem>}},
    {TKind::Label,       "Label4",       "能够装备", {222, 142,  62,  14}, "TabControl1", {.Enabled = When(vMode, kModeItem)}},
    {TKind::RadioButton, "RadioButton7", "目前状态", { 12, 166,  90,  18}, "TabControl1", {.Bind = bind::Radio, .Value = vMode, .Tag = kModeCondition}},
    {TKind::ComboBox,    "ComboBox3",    "",         {106, 165, 110,  20}, "TabControl1", {.Bind = bind::TableCombo, .Value = vCondition, .Enabled = When(vMode, kModeCondition), .Table = &TableOf<&DBStatus>}},
    {TKind::Label,       "Label5",       "状态",     {222, 168,  62,  14}, "TabControl1", {.Enabled = When(vMode, kModeCondition)}},
    {TKind::Button,      "ButtonOk",     "确定",     {141, 214,  75,  25}, nullptr,       {.Flags = cfDefault | cfModalOk, .Handler = &Call<&F::ButtonOkClick>}},
    {TKind::Button,      "ButtonCancel", "取消",     {222, 214,  75,  25}, nullptr,       {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

constexpr int kRadioRows[] = {RowNamed(kRows, "RadioButton1"), RowNamed(kRows, "RadioButton2"),
                              RowNamed(kRows, "RadioButton3"), RowNamed(kRows, "RadioButton4"),
                              RowNamed(kRows, "RadioButton5"), RowNamed(kRows, "RadioButton6"),
                              RowNamed(kRows, "RadioButton7")};
// The constructor uses one index for both arrays, so a different size would read past the row list
// or leave a button pointer null.
static_assert(std::size(kRadioRows) == std::tuple_size_v<decltype(F::RadioButtons)>);

// A working value of the dialog's own.
TValueAccess IntValue(int32_t& field) {
    // Both lambdas hold a reference to the field, so they see later direct changes such as
    // FormShow's. The form declares FStore after these fields, so the store is destroyed before
    // them.
    return {.Int = {[&field] { return field; }, [&field](int32_t v) { field = v; }}};
}

} // namespace

TFormEvCmdIf2::TFormEvCmdIf2(QWidget* owner) : TFormNoxBase(owner) {
    // The position in this list is the value's number, so the entries must follow TValue. With
    // Level and Hp swapped, the edit limited to 1..99 would change Hp. Value and Text are not
    // listed: the controls work on the per-mode fields, and FormShow and ButtonOkClick carry the
    // data across.
    FStore.SetValues({IntValue(Mode),
                      {.Text = {[this] { return Name; }, [this](const std::string& v) { Name = v; }}},
                      IntValue(Level),
                      IntValue(Hp),
                      IntValue(Skill),
                      IntValue(Item),
                      IntValue(Condition)});
    // The size leaves a margin of 8 on the right and below: the tab control ends at 8 + 289 = 297
    // and the buttons at 214 + 25 = 239.
    FStore.Build(*this, {"主角的条件", 305, 247}, std::span<const TRow<F>>(kRows));
    // The row list runs in mode order, so RadioButtons[i] is the button of mode i.
    for (size_t i = 0; i < RadioButtons.size(); ++i) FStore.StoreControl(kRadioRows[i], RadioButtons[i]);
    FStore.StoreControl(RowNamed(kRows, "OverEdit1"), OverEdit1);
    FStore.StoreControl(RowNamed(kRows, "DialEdit1"), DialEdit1);
    FStore.StoreControl(RowNamed(kRows, "DialEdit2"), DialEdit2);
    FStore.StoreControl(RowNamed(kRows, "ComboBox1"), ComboBox1);
    FStore.StoreControl(RowNamed(kRows, "ComboBox2"), ComboBox2);
    FStore.StoreControl(RowNamed(kRows, "ComboBox3"), ComboBox3);
    FStore.StoreControl(RowNamed(kRows, "ButtonOk"), ButtonOk);
}

// Qt sends a show event each time the window appears, so the flag limits FormShow to the first
// one; a second run would replace what the user has entered. It is set before the call, so a show
// event arriving during FormShow does not start it again.
void TFormEvCmdIf2::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (FShown) return;
    FShown = true;
    Dispatch([this] { FormShow(); });
}

void TFormEvCmdIf2::FormShow() {
    FStore.FillTables();
    const TLastIf2& last = LastIf2();
    Name = last.Name.Value;
    Level = last.Level.Value;
    Hp = last.Hp.Value;
    Skill = last.Skill.Value;
    Item = last.Item.Value;
    Condition = last.Condition.Value;
    // The incoming value replaces the remembered one of its own mode, so this must follow the
    // copies above. With Mode 3 and Value 250, Hp becomes 250 while the other five fields keep
    // their remembered values.
    switch (Mode) {
    case kModeName: Name = Text; break;
    case kModeLevel: Level = Value; break;
    case kModeHp: Hp = Value; break;
    case kModeSkill: Skill = Value; break;
    case kModeItem: Item = Value; break;
    case kModeCondition: Condition = Value; break;
    default: break; // in the party, or a mode of a damaged line: no value
    }
    // The fields were changed directly and not through the controls, so the controls have to be
    // brought up to date at the end.
    FStore.ShowAll();
}

// All six values are remembered, also those of modes not chosen. The mode is not, because the
// caller supplies it on each run.
void TFormEvCmdIf2::ButtonOkClick() {
    TLastIf2& last = LastIf2();
    last.Name.Value = Name;
    last.Level.Value = Level;
    last.Hp.Value = Hp;
    last.Skill.Value = Skill;
    last.Item.Value = Item;
    last.Condition.Value = Condition;
    // Clearing first keeps the incoming data from surviving a change of mode. Name mode returns
    // Value 0, the numeric modes return an empty Text, and mode 0 or an unknown one returns both
    // empty.
    Text.clear();
    Value = 0;
    switch (Mode) {
    case kModeName: Text = Name; break;
    case kModeLevel: Value = Level; break;
    case kModeHp: Value = Hp; break;
    case kModeSkill: Value = Skill; break;
    case kModeItem: Value = Item; break;
    case kModeCondition: Value = Condition; break;
    default: break;
    }
}

// The three fields must be set before ShowModal, because FormShow reads them during the first
// show. Without OK the caller's variables stay as they were, and so do the remembered values,
// which ButtonOkClick writes.
bool RunActorCondition(QWidget& owner, int32_t& mode, int32_t& value, std::string& name) {
    TFormEvCmdIf2 dialog(&owner);
    CenterOnOwnerWindow(dialog, &owner);
    dialog.Mode = mode;
    dialog.Value = value;
    dialog.Text = name;
    if (dialog.ShowModal() != mrOk) return false;
    mode = dialog.Mode;
    value = dialog.Value;
    name = dialog.Text;
    return true;
}

} // namespace zev
