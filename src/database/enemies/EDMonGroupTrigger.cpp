/*
 * Edits the start conditions of a battle event: ten check boxes, each with the controls that hold
 * its operands. The table kRows ties each control to a field of Trigger, to a bit of its flags or
 * to one of the numbered values set in the constructor, and FStore builds the controls and carries
 * data both ways. On opening, the choice lists are filled first and the record is shown after
 * them, because an index can only be shown in a filled list. Later edits go straight into Trigger,
 * with RepairMembers run after each write. OK only checks the ranges and closes.
 */
#include "database/enemies/EDMonGroupTrigger.h"

#include "database/core/TroopEvents.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/EventRows.h"

#include "controls/EditorPaint.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Battle.h"

#include <QComboBox>
#include <QShowEvent>

#include <span>
#include <string>
#include <utility>

namespace zev {

namespace {

using T = TNoxBattleEventTrigger;
using F = TFormEDMonGroupBattleEventTrigger;
using namespace bind;

// These are functions so that the constexpr table can hold their addresses, and so that the
// catalog is looked up when a combo needs it, not while static data is being set up.
TCatalog& Actors() { return DBPlayer(); }
TCatalog& Commands() { return DBBattle().Commands; }

// The condition bits: each check box stands for one of them.
constexpr TMemberKey kFlags{
    .GetInt = [](const TCatalogBaseItem& r) -> int32_t { return static_cast<const T&>(r).GetFlags(); },
    .SetInt = [](TCatalogBaseItem& r, int32_t v) { static_cast<T&>(r).SetFlags(v & 0x3FF); }};

// The choices of actors and of the battle command, whose table combos fall back by
// their own rule rather than only showing (SetValues below).
enum TValue { vActorHp, vActorTurn, vCommandActor, vCommand, kValueCount };

// Each line: the condition's check box, then its controls and labels side by side,
// enabled while the condition is set.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::CheckBox, "CheckBoxA",   "开关",            { 12,  13, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btSwitchA}},
    {TKind::DashBox,  "DashBoxA",    "",                {128,  12, 220, 22}, nullptr, {.Bind = SwitchBox, .Value = Member<&T::SwitchA>(), .Enabled = WhenBit(&kFlags, btSwitchA)}},
    {TKind::Label,    "LabelA1",     "为 ON",           {352,  15,  48, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btSwitchA)}},
    {TKind::CheckBox, "CheckBoxB",   "开关",            { 12,  43, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btSwitchB}},
    {TKind::DashBox,  "DashBoxB",    "",                {128,  42, 220, 22}, nullptr, {.Bind = SwitchBox, .Value = Member<&T::SwitchB>(), .Enabled = WhenBit(&kFlags, btSwitchB)}},
    {TKind::Label,    "LabelB1",     "为 ON",           {352,  45,  48, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btSwitchB)}},
    {TKind::CheckBox, "CheckBoxC",   "变量",            { 12,  73, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btVariable}},
    {TKind::DashBox,  "DashBoxC",    "",                {128,  72, 220, 22}, nullptr, {.Bind = VariableBox, .Value = Member<&T::VariableId>(), .Enabled = WhenBit(&kFlags, btVariable)}},
    {TKind::Label,    "LabelC1",     "为",              {352,  75,  20, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btVariable)}},
    {TKind::DialEdit, "DialEditC",   "-999999..999999", {376,  72,  96, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::VariableValue>(), .Enabled = WhenBit(&kFlags, btVariable)}},
    {TKind::Label,    "LabelC2",     "以上",            {476,  75,  36, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btVariable)}},
    {TKind::CheckBox, "CheckBoxD",   "回合数(总计)",    { 12, 103, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btTurn}},
    {TKind::DialEdit, "DialEditD1",  "0..100",          {128, 102,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::TurnA>(), .Enabled = WhenBit(&kFlags, btTurn)}},
    {TKind::Label,    "LabelD1",     "×？＋",           {204, 105,  44, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btTurn)}},
    {TKind::DialEdit, "DialEditD2",  "0..100",          {252, 102,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::TurnB>(), .Enabled = WhenBit(&kFlags, btTurn)}},
    {TKind::Label,    "LabelD2",     "回合",            {328, 105,  36, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btTurn)}},
    {TKind::CheckBox, "CheckBoxE",   "消耗度",          { 12, 133, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btExhaustion}},
    {TKind::DialEdit, "DialEditE1",  "0..100",          {128, 132,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::ExhaustionMin>(), .Enabled = WhenBit(&kFlags, btExhaustion)}},
    {TKind::Label,    "LabelE1",     "％以上",          {204, 135,  48, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btExhaustion)}},
    {TKind::DialEdit, "DialEditE2",  "0..100",          {256, 132,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::ExhaustionMax>(), .Enabled = WhenBit(&kFlags, btExhaustion)}},
    {TKind::Label,    "LabelE2",     "％以下",          {332, 135,  48, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btExhaustion)}},
    {TKind::CheckBox, "CheckBoxF",   "敌方",            { 12, 163, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btEnemyHp}},
    {TKind::ComboBox, "ComboBoxF",   "",                {128, 162, 130, 22}, nullptr, {.Bind = WordCombo, .Value = Member<&T::EnemyIndex>(), .Enabled = WhenBit(&kFlags, btEnemyHp)}},
    {TKind::Label,    "LabelF1",     "的HP值",          {262, 165,  52, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btEnemyHp)}},
    {TKind::DialEdit, "DialEditF1",  "0..100",          {318, 162,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::EnemyHpMin>(), .Enabled = WhenBit(&kFlags, btEnemyHp)}},
    {TKind::Label,    "LabelF2",     "％以上",          {394, 165,  48, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btEnemyHp)}},
    {TKind::DialEdit, "DialEditF2",  "0..100",          {446, 162,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::EnemyHpMax>(), .Enabled = WhenBit(&kFlags, btEnemyHp)}},
    {TKind::Label,    "LabelF3",     "％以下",          {522, 165,  48, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btEnemyHp)}},
    {TKind::CheckBox, "CheckBoxG",   "主角",            { 12, 193, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btActorHp}},
    {TKind::ComboBox, "ComboBoxG",   "",                {128, 192, 130, 22}, nullptr, {.Bind = TableCombo, .Value = vActorHp, .Enabled = WhenBit(&kFlags, btActorHp), .Table = &Actors}},
    {TKind::Label,    "LabelG1",     "的HP值",          {262, 195,  52, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btActorHp)}},
    {TKind::DialEdit, "DialEditG1",  "0..100",          {318, 192,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::ActorHpMin>(), .Enabled = WhenBit(&kFlags, btActorHp)}},
    {TKind::Label,    "LabelG2",     "％以上",          {394, 195,  48, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btActorHp)}},
    {TKind::DialEdit, "DialEditG2",  "0..100",          {446, 192,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::ActorHpMax>(), .Enabled = WhenBit(&kFlags, btActorHp)}},
    {TKind::Label,    "LabelG3",     "％以下",          {522, 195,  48, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btActorHp)}},
    {TKind::CheckBox, "CheckBoxH",   "敌方",            { 12, 223, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btEnemyTurn}},
    {TKind::ComboBox, "ComboBoxH",   "",                {128, 222, 130, 22}, nullptr, {.Bind = WordCombo, .Value = Member<&T::EnemyTurnIndex>(), .Enabled = WhenBit(&kFlags, btEnemyTurn)}},
    {TKind::Label,    "LabelH1",     "回合数",          {262, 225,  52, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btEnemyTurn)}},
    {TKind::DialEdit, "DialEditH1",  "0..100",          {318, 222,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::EnemyTurnA>(), .Enabled = WhenBit(&kFlags, btEnemyTurn)}},
    {TKind::Label,    "LabelH2",     "×？＋",           {394, 225,  44, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btEnemyTurn)}},
    {TKind::DialEdit, "DialEditH2",  "0..100",          {442, 222,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::EnemyTurnB>(), .Enabled = WhenBit(&kFlags, btEnemyTurn)}},
    {TKind::Label,    "LabelH3",     "回合",            {518, 225,  36, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btEnemyTurn)}},
    {TKind::CheckBox, "CheckBoxI",   "主角",            { 12, 253, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btActorTurn}},
    {TKind::ComboBox, "ComboBoxI",   "",                {128, 252, 130, 22}, nullptr, {.Bind = TableCombo, .Value = vActorTurn, .Enabled = WhenBit(&kFlags, btActorTurn), .Table = &Actors}},
    {TKind::Label,    "LabelI1",     "回合数",          {262, 255,  52, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btActorTurn)}},
    {TKind::DialEdit, "DialEditI1",  "0..100",          {318, 252,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::ActorTurnA>(), .Enabled = WhenBit(&kFlags, btActorTurn)}},
    {TKind::Label,    "LabelI2",     "×？＋",           {394, 255,  44, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btActorTurn)}},
    {TKind::DialEdit, "DialEditI2",  "0..100",          {442, 252,  72, 22}, nullptr, {.Bind = Dial, .Value = Member<&T::ActorTurnB>(), .Enabled = WhenBit(&kFlags, btActorTurn)}},
    {TKind::Label,    "LabelI3",     "回合",            {518, 255,  36, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btActorTurn)}},
    {TKind::CheckBox, "CheckBoxJ",   "战斗指令",        { 12, 283, 112, 20}, nullptr, {.Bind = Check, .Value = &kFlags, .Tag = btCommand}},
    {TKind::ComboBox, "ComboBoxJ",   "",                {128, 282, 130, 22}, nullptr, {.Bind = TableCombo, .Value = vCommandActor, .Enabled = WhenBit(&kFlags, btCommand), .Table = &Actors}},
    {TKind::Label,    "LabelJ1",     "为",              {262, 285,  20, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btCommand)}},
    {TKind::ComboBox, "ComboBoxJ1",  "",                {286, 282, 130, 22}, nullptr, {.Bind = TableCombo, .Value = vCommand, .Enabled = WhenBit(&kFlags, btCommand), .Table = &Commands}},
    {TKind::Label,    "LabelJ2",     "选择",            {420, 285,  36, 16}, nullptr, {.Enabled = WhenBit(&kFlags, btCommand)}},
    {TKind::Button,   "ButtonOk",    "确定(&O)",        {468, 320,  80, 26}, nullptr, {.Flags = cfDefault, .Handler = &Call<&F::ButtonOkClick>}},
    {TKind::Button,   "ButtonCancel", "取消",            {552, 320,  80, 26}, nullptr, {.Flags = cfCancel | cfModalCancel}},
};
// clang-format on

} // namespace

// The order matters: the record, the numbered values and the write event are given to FStore
// before Build, which makes the controls from rows that refer to them. The member combos can be
// fetched only after Build, when they exist.
TFormEDMonGroupBattleEventTrigger::TFormEDMonGroupBattleEventTrigger(QWidget* owner) : TFormNoxBase(owner) {
    // Makes the reader and writer for one actor id of Trigger. The field pointer is captured by
    // value because the two functions live on in FStore after this helper is gone.
    const auto actor = [this](int32_t T::*member) {
        return TValueAccess{
            .Int = {[this, member] { return Trigger.*member; }, [this, member](int32_t v) { Trigger.*member = v; }}};
    };
    // Gives the rows bound to a field or to the flags the record to work on. It is asked for
    // through a function, so they reach Trigger as it is at that moment.
    FStore.SetRecord([this] { return &Trigger; });
    // The entries are found by position and must keep the order of TValue: 0 the actor of the HP
    // condition, 1 the actor of the turn condition, 2 the actor of the command condition, 3 the
    // command itself. A new value needs its place in both lists, or combos would edit each other's
    // fields.
    FStore.SetValues({
        actor(&T::ActorIdHp),
        actor(&T::ActorIdTurn),
        actor(&T::CommandActor),
        // A command the table lacks shows the first one and stays as it is until the
        // user chooses: the combo is given the first's id, and only a choice writes.
        {.Int = {[this] {
                     // Ids run from 1 to count. With seven commands, 7 reads as 7, while 0 or 9
                     // reads as 1 and Trigger still holds the old number. An empty table reads as
                     // 0, since there is no first command to show.
                     const long count = Commands().Count();
                     if (count == 0) return int32_t(0);
                     return Trigger.CommandId >= 1 && Trigger.CommandId <= count ? Trigger.CommandId : 1;
                 },
                 [this](int32_t v) { Trigger.CommandId = v; }}},
    });
    // A member index the lists cannot show is corrected before the rows show again.
    FStore.SetEvents({.Written = [this](int) { RepairMembers(); }});
    FStore.Build(*this, {"开始条件", 640, 358}, std::span<const TRow<F>>(kRows));
    // The two enemy combos list the troop's members, not a database table, so FormShow fills them
    // itself and needs their pointers. They are looked up by name: renaming either row in kRows
    // means changing the name here as well. Both are dereferenced later without a test.
    FStore.StoreControl(RowNamed(kRows, "ComboBoxF"), FMemberCombos[0]);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxH"), FMemberCombos[1]);
    // A picker that renamed switches or variables shows in every box, whatever its
    // result.
    FStore.Binder().SetDbChanged([this] {
        // Records that names in the database were changed. No handler here clears the mark, so it
        // also outlasts a cancelled dialog. The whole record is shown again because several boxes
        // can name the same switch, as the first two conditions may.
        DbChanged = true;
        ShowRecord();
    });
}

void TFormEDMonGroupBattleEventTrigger::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // Skips shows that come from the window system, such as a restore after minimizing. Refilling
    // is meant for the times when the program opens the dialog.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

// Fills the choices before the record is shown. ShowRecord relies on that order: RepairMembers
// counts the rows of the first member combo, and with a list still empty it would turn the index
// of each enemy condition in use into 0.
void TFormEDMonGroupBattleEventTrigger::FormShow() {
    FStore.FillTables();
    // Clearing and refilling a combo moves its current row. The guard keeps that from being taken
    // for a choice by the user and written into Trigger.
    const TUpdating updating(*this);
    QStringList members;
    // The troop's rows come as code page 936 text and are converted once for both combos. Giving
    // them the same list is what allows RepairMembers to ask only the first one for its size.
    for (const std::string& line : TroopMemberRows(Troop)) members << FromCp936(line);
    for (QComboBox* combo : FMemberCombos) {
        combo->clear();
        combo->addItems(members);
    }
    ShowRecord();
}

// Changes an index only while its condition is set; that of an unset condition stays as stored.
// When the user ticks the box later, the write event calls this again and the index is corrected
// then, before the rows are shown.
void TFormEDMonGroupBattleEventTrigger::RepairMembers() {
    // A member index the list cannot show becomes its first member (also a negative one).
    const int members = FMemberCombos.front()->count();
    // Pairs each enemy condition's bit with the field holding its member index. In a troop of
    // three, indices 0 to 2 are kept, while 3 or -1 becomes 0. With no members at all the result
    // is 0 as well.
    for (const auto& [bit, member] : {std::pair{btEnemyHp, &T::EnemyIndex}, std::pair{btEnemyTurn, &T::EnemyTurnIndex}})
        if (Trigger.HasCondition(bit) && (Trigger.*member < 0 || Trigger.*member >= members)) Trigger.*member = 0;
}

// The way to put Trigger on screen, both on opening and after names have changed. The repair comes
// first so that the combos are not asked to select a row they do not have.
void TFormEDMonGroupBattleEventTrigger::ShowRecord() {
    RepairMembers();
    FStore.ShowAll();
}

void TFormEDMonGroupBattleEventTrigger::ButtonOkClick() {
    // Nothing is collected from the controls here, as their bindings have already written to
    // Trigger. When the ranges are refused, ModalResult is left unset, so the dialog stays open
    // with the values as entered and the user can correct them.
    if (!TriggerRangesValid(Trigger)) {
        ShowErrorBox("开始条件值范围错误。", this);
        return;
    }
    ModalResult = mrOk;
}

} // namespace zev
