/*
 * Edits the single battle-screen record and previews it with one actor, one troop, a backdrop and
 * the battle window. The row table binds most controls straight to members of DBBattle(); the
 * handlers cover what a plain binding can't, such as placing the actor, choosing the troop and
 * backdrop, and setting the defeat destination. UpdateView sets up the window, writes the
 * destination label and has Repaint compose everything into Board, which MainAreaPaint then only
 * copies to the screen. Mouse input reaches the drag handlers through eventFilter, and FCaptured
 * decides whether a press starts a drag or may cancel one. FActor and FTroop are row numbers that
 * index DBPlayer() and DBMonGroup() directly, so the lists must keep the order of those tables.
 */
#include "database/system/EDBattle.h"

#include "database/DataBaseMemory.h"
#include "database/actors/SelBattleCMD.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/TerrainGrid.h"
#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"

#include "controls/BoardImage.h"
#include "controls/DataBaseLists.h"
#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/Placement.h"
#include "controls/SmartListBox.h"
#include "editor/SelPicture.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/ND_System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>

namespace zev {

namespace {

// The actor's bounds on the preview, and the white of its frame.
constexpr int kActorLow = 24, kActorRight = 296, kActorBottom = 192;
// StepDrag moves down while the value is at least its low bound: one above the
// lowest place, so that the actor never steps below it.
constexpr int kStepLow = kActorLow + 1;
// Side of one battler cell in pixels. The offsets of 24 in the hit test, in ActorPlace and in
// Repaint are half of it and have to change with it.
constexpr int kCell = 48;

using F = TFormEDBattle;
using B = TNoxBattle;

// A function, so that the constant row table can hold its address and the catalog is fetched only
// when the function is called.
TCatalog& CommonEvents() { return DBCommonEvent(); }

// A member shown by a pair of radio buttons: 0 by the first, any other value by the
// second; a click stores 0 or 1.
template <int32_t B::*M>
constexpr TMemberKey kPair{
    .GetInt = [](const TCatalogBaseItem& r) -> int32_t { return static_cast<const B&>(r).*M != 0 ? 1 : 0; },
    .SetInt = [](TCatalogBaseItem& r, int32_t v) { static_cast<B&>(r).*M = v; }};
// The common event called on defeat as its combo shows it: an event the table lacks
// shows the first, and the member stays until one is chosen.
constexpr TMemberKey kDefeatEvent{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
                                      const int32_t event = static_cast<const B&>(r).DefeatEvent;
                                      // Ids run from 1 to Count(). With 10 events a stored 0 or 12
                                      // shows event 1, while 10 shows itself; an empty table also
                                      // gives 1.
                                      return event >= 1 && event <= DBCommonEvent().Count() ? event : 1;
                                  },
                                  .SetInt = [](TCatalogBaseItem& r, int32_t v) { static_cast<B&>(r).DefeatEvent = v; }};

// The window's size applies to layouts A and B, its translucency to B alone; the
// common event and the teleport apply when the defeat calls the event, the place when
// the teleport is on as well. Disabled controls still show their values.
constexpr TWhen kWindowed = When(Member<&B::WindowLayout>(), 0, 1);
// Tests for "not 0" rather than for 1, to agree with kPair, which shows any nonzero value by the
// second button.
constexpr TWhen kCalls = WhenNot(Member<&B::DefeatAction>(), 0);
// Both conditions have to hold: a teleport flag left on while the defeat action is 0 keeps the
// place label and its button disabled.
constexpr TWhen kTeleports = kCalls.AndNot(Member<&B::DefeatTeleport>(), 0);

// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::SmartListBox, "DataList",             "",                   {  8,   8, 180, 448}},
    {TKind::GroupBox,     "GroupBox1",            "战斗画面的交流画面", {196,   4, 140,  84}},
    {TKind::RadioButton,  "RadioButtonA1",        "模式A",              {  8,  18, 120,  18}, "GroupBox1", {.Bind = bind::Radio, .Value = Member<&B::WindowLayout>(), .Tag = 0}},
    {TKind::RadioButton,  "RadioButtonA2",        "模式B",              {  8,  38, 120,  18}, "GroupBox1", {.Bind = bind::Radio, .Value = Member<&B::WindowLayout>(), .Tag = 1}},
    {TKind::RadioButton,  "RadioButtonA3",        "脸谱模式",           {  8,  58, 120,  18}, "GroupBox1", {.Bind = bind::Radio, .Value = Member<&B::WindowLayout>(), .Tag = 2}},
    {TKind::GroupBox,     "GroupBox2",            "视窗设定",           {342,   4, 180,  84}, nullptr,     {.Enabled = kWindowed, .Flags = efPlainEnable}},
    {TKind::RadioButton,  "RadioButton5",         "大视窗",             {  8,  18,  80,  18}, "GroupBox2", {.Bind = bind::Radio, .Value = &kPair<&B::WindowSize>, .Tag = 0, .Enabled = kWindowed, .Flags = efPlainEnable}},
    {TKind::RadioButton,  "RadioButton6",         "小视窗",             { 92,  18,  80,  18}, "GroupBox2", {.Bind = bind::Radio, .Value = &kPair<&B::WindowSize>, .Tag = 1, .Enabled = kWindowed, .Flags = efPlainEnable}},
    {TKind::CheckBox,     "CheckBox2",            "半透明",             {  8,  52, 120,  18}, "GroupBox2", {.Bind = bind::Check, .Value = Member<&B::Translucent>(), .Enabled = When(Member<&B::WindowLayout>(), 1), .Flags = efPlainEnable}},
    {TKind::GroupBox,     "GroupBox3",            "配置",               {528,   4, 130,  84}},
    {TKind::RadioButton,  "RadioButton9",         "手动",               {  8,  18, 110,  18}, "GroupBox3", {.Bind = bind::Radio, .Value = &kPair<&B::AutoPlacement>, .Tag = 0}},
    {TKind::RadioButton,  "RadioButton10",        "自动",               {  8,  38, 110,  18}, "GroupBox3", {.Bind = bind::Radio, .Value = &kPair<&B::AutoPlacement>, .Tag = 1}},
    {TKind::GroupBox,     "GroupBox4",            "角色队伍位置",       {664,   4, 128,  84}},
    {TKind::RadioButton,  "RadioButton7",         "前排",               {  8,  18, 110,  18}, "GroupBox4", {.Bind = bind::Radio, .Value = &kPair<&B::PartyRow>, .Tag = 0, .Handler = &Call<&F::RadioButton7Click>}},
    {TKind::RadioButton,  "RadioButton8",         "后排",               {  8,  38, 110,  18}, "GroupBox4", {.Bind = bind::Radio, .Value = &kPair<&B::PartyRow>, .Tag = 1, .Handler = &Call<&F::RadioButton7Click>}},
    {TKind::Label,        "Label1",               "敌方群体",           {196,  96,  60,  16}},
    {TKind::ComboBox,     "ComboBoxM",            "",                   {258,  92, 188,  22}, nullptr,     {.Handler = &Call<&F::ComboBoxMChange>}},
    {TKind::Button,       "ButtonChangeBackdrop", "更换背景",           {452,  90,  68,  26}, nullptr,     {.Handler = &Call<&F::ButtonChangeBackdropClick>}},
    {TKind::PaintBox,     "MainArea",             "",                   {196, 120, 320, 240}, nullptr,     {.Handler = &Call<&F::MainAreaPaint>}},
    {TKind::PaintBox,     "DummyPaintBox1",       "",                   {196, 120,   0,   0}},
    {TKind::GroupBox,     "GroupBox5",            "战斗指令",           {528,  92, 264, 196}},
    {TKind::ComboBox,     "ComboBox1",            "",                   {  8,  18, 248,  22}, "GroupBox5"},
    {TKind::ComboBox,     "ComboBox2",            "",                   {  8,  44, 248,  22}, "GroupBox5"},
    {TKind::ComboBox,     "ComboBox3",            "",                   {  8,  70, 248,  22}, "GroupBox5"},
    {TKind::ComboBox,     "ComboBox4",            "",                   {  8,  96, 248,  22}, "GroupBox5"},
    {TKind::ComboBox,     "ComboBox5",            "",                   {  8, 122, 248,  22}, "GroupBox5"},
    {TKind::ComboBox,     "ComboBox6",            "",                   {  8, 148, 248,  22}, "GroupBox5"},
    {TKind::Button,       "Button1",              "设定",               {176, 172,  80,  20}, "GroupBox5", {.Handler = &Call<&F::Button1Click>}},
    {TKind::GroupBox,     "GroupBox6",            "队伍全灭时",         {196, 364, 596,  92}},
    {TKind::RadioButton,  "RadioButton1",         "游戏结束",           {  8,  18, 120,  18}, "GroupBox6", {.Bind = bind::Radio, .Value = &kPair<&B::DefeatAction>, .Tag = 0}},
    {TKind::RadioButton,  "RadioButton2",         "呼叫命令事件",       {  8,  40, 120,  18}, "GroupBox6", {.Bind = bind::Radio, .Value = &kPair<&B::DefeatAction>, .Tag = 1}},
    {TKind::ComboBox,     "ComboBox7",            "",                   {132,  38, 180,  22}, "GroupBox6", {.Bind = bind::TableCombo, .Value = &kDefeatEvent, .Enabled = kCalls, .Flags = efPlainEnable, .Table = &CommonEvents}},
    {TKind::GroupBox,     "GroupBox7",            "移动场所",           {320,  10, 268,  76}, "GroupBox6", {.Enabled = kCalls, .Flags = efPlainEnable}},
    {TKind::CheckBox,     "CheckBox1",            "画面消失前实行",     {  8,  18, 180,  18}, "GroupBox7", {.Bind = bind::Check, .Value = Member<&B::DefeatTeleport>(), .Enabled = kCalls, .Flags = efPlainEnable}},
    {TKind::Label,        "StaticText2",          "",                   {  8,  44, 180,  20}, "GroupBox7", {.Enabled = kTeleports, .Flags = efPlainEnable}},
    {TKind::Button,       "Button2",              "...",                {196,  42,  64,  24}, "GroupBox7", {.Enabled = kTeleports, .Flags = efPlainEnable, .Handler = &Call<&F::Button2Click>}},
    {TKind::CheckBox,     "CheckBox4",            "显示正常因素",       {528, 292, 180,  18}, nullptr,     {.Bind = bind::Check, .Value = Member<&B::ShowNormalState>(), .Flags = cfHidden}},
};
// clang-format on
constexpr int kSlotRows[6] = {RowNamed(kRows, "ComboBox1"), RowNamed(kRows, "ComboBox2"), RowNamed(kRows, "ComboBox3"),
                              RowNamed(kRows, "ComboBox4"), RowNamed(kRows, "ComboBox5"), RowNamed(kRows, "ComboBox6")};

} // namespace

// The order of the steps matters: Build creates the controls, StoreControl copies their pointers
// into the members, and only then can the command boxes, the connections and the fills use them.
// The first actor is loaded last, when the lists and the scene are ready.
TFormEDBattle::TFormEDBattle(QWidget* owner) : TFormDataBaseBase(owner) {
    // The record is handed over as a function instead of a fixed pointer, so the store can ask for
    // DBBattle() whenever it needs it.
    FStore.SetRecord([]() -> TCatalogBaseItem* { return &DBBattle(); });
    FStore.SetEvents({.Changed = [this] { DataChanged(); }});
    FStore.Build(*this, {"战斗画面", kPageWidth, kPageHeight}, std::span<const TRow<F>>(kRows));
    FStore.StoreControl(RowNamed(kRows, "DataList"), DataList);
    FStore.StoreControl(RowNamed(kRows, "RadioButtonA1"), RadioButtonA[0]);
    FStore.StoreControl(RowNamed(kRows, "RadioButtonA2"), RadioButtonA[1]);
    FStore.StoreControl(RowNamed(kRows, "RadioButtonA3"), RadioButtonA[2]);
    FStore.StoreControl(RowNamed(kRows, "GroupBox2"), GroupBoxWindow);
    FStore.StoreControl(RowNamed(kRows, "RadioButton5"), RadioButton5);
    FStore.StoreControl(RowNamed(kRows, "RadioButton6"), RadioButton6);
    FStore.StoreControl(RowNamed(kRows, "CheckBox2"), CheckBox2);
    FStore.StoreControl(RowNamed(kRows, "RadioButton9"), RadioButton9);
    FStore.StoreControl(RowNamed(kRows, "RadioButton10"), RadioButton10);
    FStore.StoreControl(RowNamed(kRows, "RadioButton7"), RadioButton7);
    FStore.StoreControl(RowNamed(kRows, "RadioButton8"), RadioButton8);
    FStore.StoreControl(RowNamed(kRows, "ComboBoxM"), ComboBoxM);
    FStore.StoreControl(RowNamed(kRows, "ButtonChangeBackdrop"), ButtonChangeBackdrop);
    FStore.StoreControl(RowNamed(kRows, "MainArea"), MainArea);
    FStore.StoreControl(RowNamed(kRows, "DummyPaintBox1"), DummyPaintBox1);
    // kSlotRows keeps the boxes in slot order, so ComboBoxSlot[0] is the control named ComboBox1
    // and ComboBoxSlot[5] is ComboBox6.
    for (size_t s = 0; s < ComboBoxSlot.size(); ++s) FStore.StoreControl(kSlotRows[s], ComboBoxSlot[s]);
    FStore.StoreControl(RowNamed(kRows, "Button1"), Button1);
    FStore.StoreControl(RowNamed(kRows, "RadioButton1"), RadioButton1);
    FStore.StoreControl(RowNamed(kRows, "RadioButton2"), RadioButton2);
    FStore.StoreControl(RowNamed(kRows, "ComboBox7"), ComboBox7);
    FStore.StoreControl(RowNamed(kRows, "GroupBox7"), GroupBoxTeleport);
    FStore.StoreControl(RowNamed(kRows, "CheckBox1"), CheckBox1);
    FStore.StoreControl(RowNamed(kRows, "StaticText2"), StaticText2);
    FStore.StoreControl(RowNamed(kRows, "Button2"), Button2);
    FStore.StoreControl(RowNamed(kRows, "CheckBox4"), CheckBox4);
    // Without an actor the boxes are emptied and disabled.
    CommandSlots = std::make_unique<TCommandSlotBoxes>(
        *this, ComboBoxSlot, [this]() -> TBattleCommandSlots* { return Actor() ? &Actor()->BattleCommands : nullptr; },
        TCommandSlotBoxes::TWithoutRecord::Emptied);
    // The list's row in the table carries no binding and no handler, so its click is connected
    // here.
    connect(DataList, &TListBoxBase::OnClick, this, [this] { Dispatch([this] { DataListClick(); }); });
    MainArea->setFocusPolicy(Qt::ClickFocus);
    // Presses, moves and releases all arrive at MainArea, including those passed to the handlers
    // named after DummyPaintBox1, whose own row is 0 by 0 pixels.
    MainArea->installEventFilter(this);
    Board.SetSize(kTroopSceneWidth, kTroopSceneHeight);
    // Room for 3 columns and 8 rows of 48-pixel cells; Repaint draws just the top left one.
    ActorSheet.SetSize(144, 384);
    ActorSheet.Transparent = true;

    TDataBaseMemory& memory = DataBaseMemory();
    {
        // Filling and checking the boxes shows the record and never writes it.
        TUpdating updating(*this);
        // Adds one entry per troop without skipping any, because the combo's index is later used
        // unchanged as the index into DBMonGroup(). The names are stored in code page 936 and need
        // converting for Qt.
        for (int i = 0; i < DBMonGroup().Count(); ++i) ComboBoxM->addItem(FromCp936(DBMonGroup().Items(i)->Name));
        // The remembered index may come from a time when the table was longer: with 5 troops a
        // remembered 7 falls back to 0. With no troops FTroop is 0 as well, which is why the
        // LoadTroop call below checks the count again.
        FTroop = memory.BattleTroop < ComboBoxM->count() ? memory.BattleTroop : 0;
        ComboBoxM->setCurrentIndex(FTroop);
        // Comes before ShowAll, so that the event combo has its entries when the record's value is
        // shown in it.
        FStore.FillTables();
        FillListFromCatalog(*DataList, DBPlayer());
        Scene.LoadBackdrop(DBSystem().TestBackdrop);
        Scene.LoadTroop(FTroop < DBMonGroup().Count() ? DBMonGroup().Items(FTroop) : nullptr);
        FStore.ShowAll();
        // Needs the filled list, since a row can't be selected before it exists.
        RestoreListPosition(*DataList, memory.BattleActors.TopIndex, memory.BattleActors.ItemIndex);
    }
    // Called outside the updating scope to load the selected actor's sheet and command slots.
    DataListClick();
    // DataListClick returns early when the row equals FActor, so this call makes sure that the
    // page is drawn in that case too.
    UpdateView();
}

// Keeps the list position and the troop for the next time the page is built. The controls are
// still alive here, as Qt deletes child widgets only in the base destructor.
TFormEDBattle::~TFormEDBattle() {
    TDataBaseMemory& memory = DataBaseMemory();
    memory.BattleActors = {ListTopIndex(*DataList), DataList->currentRow()};
    // The combo reports -1 when nothing is selected; 0 is stored instead, because the constructor
    // checks the remembered index only against its upper end.
    memory.BattleTroop = std::max(FTroop, 0);
}

// Checks the row against the current table on every call and returns null for no selection or a
// row past the end. Callers have to test the result.
TNoxPlayerItem* TFormEDBattle::Actor() const {
    return FActor >= 0 && FActor < DBPlayer().Count() ? DBPlayer().Items(FActor) : nullptr;
}

// Fills ActorSheet with the shown actor's battler picture. The sheet is cleared first, so an actor
// without a battler set doesn't keep the picture of the previous one.
void TFormEDBattle::LoadActorSheet() {
    ActorSheet.SetSize(144, 384);
    ActorSheet.Clear();
    const TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    const TNoxAnimation2Item* set = DBAnimation2().Find(actor->BattlerAnimation);
    if (!set) return;
    // The whole picture of pose 0: the page shows its row's first cell.
    TCindralSheet strip;
    LoadPoseStrip(strip, set, 0);
    ActorSheet.Draw(0, 0, strip.GetBounds(), strip);
    // Draw copies pixel indices only: the colours come with the strip's palette.
    ActorSheet.Palette = strip.Palette;
    ActorSheet.ColorTable = strip.ColorTable;
}

// Switches the page to the list's current row. FActor has to be set first, because both the sheet
// and the command slots find their actor through Actor(). Clicking the same row again does
// nothing.
void TFormEDBattle::DataListClick() {
    const int row = DataList->currentRow();
    if (row == FActor) return;
    FActor = row;
    LoadActorSheet();
    RebuildCommandSlots();
    UpdateView();
}

const TCommandSlotView& TFormEDBattle::Slots() const { return CommandSlots->View(); }

void TFormEDBattle::RebuildCommandSlots() { CommandSlots->Rebuild(); }

void TFormEDBattle::ComboBox1Change(int slot) { CommandSlots->Choose(slot); }

void TFormEDBattle::Button1Click() { CommandSlots->RunDialog(); }

// Ignores index changes made by code under TUpdating, as when the constructor selects the
// remembered troop. An index of -1 loads a null troop.
void TFormEDBattle::ComboBoxMChange() {
    if (Updating) return;
    const int index = ComboBoxM->currentIndex();
    if (index == FTroop) return;
    FTroop = index;
    Scene.LoadTroop(index >= 0 && index < DBMonGroup().Count() ? DBMonGroup().Items(index) : nullptr);
    Repaint();
}

void TFormEDBattle::ButtonChangeBackdropClick() {
    TFormSelBackdrop picker(window());
    PlaceDialogNearOwner(picker, *window(), 212, 44);
    picker.PictureName = DBSystem().TestBackdrop;
    // Any result but OK leaves the stored backdrop and the scene as they were.
    if (picker.ShowModal() != mrOk) return;
    DBSystem().TestBackdrop = picker.PictureName;
    // The terrain number is reset along with the choice of a picture. ActorPlace passes it to the
    // automatic placement, so this can also move the actor on the preview.
    DBSystem().TestBackdropTerrain = 0;
    // Loaded before DataChanged, so that a redraw from there on finds the new picture.
    Scene.LoadBackdrop(DBSystem().TestBackdrop);
    DataChanged();
}

void TFormEDBattle::SetupWindow() { Scene.Window.Setup(DBBattle()); }

// Brings everything derived from the record up to date. SetupWindow has to come before Repaint,
// which draws Scene.Window as it was last set up. While the guard lives, the troop combo's handler
// and the mouse filter do nothing.
void TFormEDBattle::UpdateView() {
    TUpdating updating(*this);
    SetupWindow();
    FormPaint();
    Repaint();
}

// Serves both row buttons. It takes the new row from the record, so PartyRow must already hold the
// clicked value when this runs.
void TFormEDBattle::RadioButton7Click() {
    // Only the shown actor moves with the row; the others keep their places.
    if (TNoxPlayerItem* actor = Actor()) actor->BattleX = RowMove(actor->BattleX, DBBattle().PartyRow != 0);
}

// Edits the defeat destination with the dialog of an event command: the four values are packed
// into a one-line script, the dialog edits that script, and the values are read back from it. The
// record is written only after the dialog was accepted.
void TFormEDBattle::Button2Click() {
    TNoxBattle& battle = DBBattle();
    TNoxEventScriptList script;
    auto line = std::make_unique<TNoxEventScriptLine>();
    // The same code selects the dialog below, so the two numbers have to stay equal.
    line->Code = 10810;
    line->SetParamCount(4);
    const int32_t values[4] = {battle.DefeatMapId, battle.DefeatX, battle.DefeatY, battle.DefeatFacing};
    // The order is map, x, y, facing, and the reads at the end rely on it: map 3 at (10, 7) goes
    // in as parameters 0 = 3, 1 = 10, 2 = 7 and comes back from the same places.
    for (int i = 0; i < 4; ++i) line->SetParam(i, values[i]);
    // The script owns the line from here on; the local pointer is empty after the move.
    script.Add(std::move(line));
    // The dialog is given plain pointers to this event and to the script. Both are declared before
    // it, so they are destroyed after it.
    TNoxEventItem event;
    event.Id = 0;
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(10810, window());
    if (!dialog) return;
    CenterOnOwnerWindow(*dialog, window());
    dialog->Script = &script;
    dialog->Context = {.EventId = 0, .Event = &event, .MapTree = MapTree, .Map = Map};
    if (!dialog->Execute() || script.Count() < 1) return;
    const TNoxEventScriptLine& result = script.Lines(0);
    battle.DefeatMapId = result.GetParam(0);
    battle.DefeatX = result.GetParam(1);
    battle.DefeatY = result.GetParam(2);
    battle.DefeatFacing = result.GetParam(3);
    DataChanged();
}

// Writes the destination label rather than painting. Map 3 named "Cave" at (5, 12) reads
// "0003:Cave (005,012)". An id of 0 or less, no map tree, or a map the tree lacks leaves the label
// empty.
void TFormEDBattle::FormPaint() {
    const TNoxBattle& battle = DBBattle();
    const TNoxMapTreeItem* map = battle.DefeatMapId > 0 && MapTree ? MapTree->Find(battle.DefeatMapId) : nullptr;
    if (!map) {
        StaticText2->clear();
        return;
    }
    char place[32];
    // The precision pads to three digits but doesn't cut longer numbers. Two 11-character integers
    // with the punctuation take 27 bytes including the terminator, so the buffer holds any pair.
    std::snprintf(place, sizeof place, " (%.3d,%.3d)", battle.DefeatX, battle.DefeatY);
    char id[16];
    std::snprintf(id, sizeof id, "%.4d:", battle.DefeatMapId);
    StaticText2->setText(QString::fromLatin1(id) + FromCp936(map->Name) + QString::fromLatin1(place));
}

// Gives the middle of the cell's bottom edge, from which Repaint works back to the top left
// corner. The two placement modes get there by different ways.
QPoint TFormEDBattle::ActorPlace() const {
    const TNoxBattle& battle = DBBattle();
    // Automatic placement ignores the actor's stored coordinates; the front row (0) adds an offset
    // of 24 to the horizontal calculation.
    if (battle.AutoPlacement != 0) {
        const int offset = battle.PartyRow == 0 ? 24 : 0;
        const int terrain = DBSystem().TestBackdropTerrain;
        return {TNoxBattle::PreviewPositionX(offset, 0, 1, terrain, DBGround()),
                TNoxBattle::PreviewPositionY(0, 1, terrain, DBGround())};
    }
    const TNoxPlayerItem* actor = Actor();
    // BattleY is the middle of the cell, so half a cell is added to reach its lower edge: a stored
    // (200, 100) gives (200, 124). Without an actor the point lies far outside the scene.
    return actor ? QPoint(actor->BattleX, actor->BattleY + 24) : QPoint(-1000, -1000);
}

// Composes the preview from back to front: backdrop, actor, grab frame, troop, window. Changing
// the order changes what covers what. Nothing reaches the screen until the update at the end leads
// to a paint.
void TFormEDBattle::Repaint() {
    Board.Clear();
    Scene.DrawBackdrop(Board);
    if (Actor()) {
        const QPoint at = ActorPlace();
        const TRect cell{0, 0, kCell, kCell};
        // For the point (200, 124) the cell covers x 176 to 223 and y 76 to 123, the same pixels
        // that the hit test in MainAreaMouseDown accepts.
        Board.DrawSheet(at.x() - 24, at.y() - kCell, cell, ActorSheet);
        if (FGrabbed) {
            const uint16_t white = Rgb565(31, 63, 31);
            // The frame lies one pixel outside the cell: around x 176 to 223 and y 76 to 123 it
            // runs from 175 to 224 and from 75 to 124.
            const int l = at.x() - 25, t = at.y() - kCell - 1, r = at.x() + 24, b = at.y();
            for (int x = l; x <= r; ++x)
                for (int y : {t, b})
                    if (x >= 0 && x < Board.Width() && y >= 0 && y < Board.Height()) Board.ScanLine(y)[x] = white;
            // The sides need the bounds test as much as the top and bottom do: an actor at BattleX
            // 24 puts the left side at x = -1, and writing through ScanLine there would touch
            // memory outside the row.
            for (int y = t; y <= b; ++y)
                for (int x : {l, r})
                    if (x >= 0 && x < Board.Width() && y >= 0 && y < Board.Height()) Board.ScanLine(y)[x] = white;
        }
    }
    const int troop = ComboBoxM->currentIndex();
    Scene.DrawMembers(Board, troop >= 0 && troop < DBMonGroup().Count() ? DBMonGroup().Items(troop) : nullptr,
                      TMemberSpan::EvenHalves);
    Scene.DrawWindow(Board);
    MainArea->update();
}

// Copies the finished board only, so uncovering the area doesn't compose the scene again. Whatever
// changes the scene has to call Repaint first.
void TFormEDBattle::MainAreaPaint() {
    QPainter* canvas = MainArea->Canvas();
    if (!canvas) return;
    canvas->drawImage(0, 0, BoardImage(Board));
}

// Starts a drag when the press hits the actor's cell, otherwise drops the frame. FGrabbed keeps
// the frame visible even after the release, while FCaptured lasts only as long as the drag.
void TFormEDBattle::MainAreaMouseDown(Qt::MouseButton button, QPoint at) {
    // With automatic placement the stored coordinates don't decide where the actor stands, so
    // there is nothing to drag.
    if (DBBattle().AutoPlacement != 0) return;
    QWidget* grabber = QWidget::mouseGrabber();
    if (grabber && grabber != MainArea) return;
    MainArea->setFocus();
    if (button == Qt::MiddleButton) return;
    FGrabbed = false;
    FCaptured = false;
    TNoxPlayerItem* actor = Actor();
    // The far edges are excluded, which makes the area exactly 48 by 48: an actor at x 200 is hit
    // from 176 to 223, not at 224.
    if (actor && at.x() >= actor->BattleX - 24 && at.x() < actor->BattleX + 24 && at.y() >= actor->BattleY - 24 &&
        at.y() < actor->BattleY + 24) {
        // Kept so that a right press during the drag can put the actor back.
        FStart = {actor->BattleX, actor->BattleY};
        FGrabbed = true;
        FCaptured = true;
        // A press with another button still selects and frames the actor, but the move handler
        // goes on only for a left drag.
        FLeftDrag = button == Qt::LeftButton;
        FKept = at;
    }
    Repaint();
    UpdateView();
}

// Moves the actor in steps of 4 pixels, or of 1 with Shift held. FKept carries the pointer
// position that StepDrag returns on to the next move, and it is updated even when the actor stays
// where it is.
void TFormEDBattle::DummyPaintBox1MouseMove(QPoint at, bool shift) {
    TNoxPlayerItem* actor = Actor();
    if (!FCaptured || !FLeftDrag || !actor) return;
    const int step = shift ? 1 : 4;
    const TStepped x = StepDrag(at.x(), FKept.x(), actor->BattleX, step, step, kStepLow, kActorRight);
    const TStepped y = StepDrag(at.y(), FKept.y(), actor->BattleY, step, step, kStepLow, kActorBottom);
    FKept = {x.Kept, y.Kept};
    // The stepped value is snapped to the current step within the actor's bounds, since a move
    // made with Shift can leave it between the coarser steps.
    const auto nx = int32_t(SnapToStep(x.Value, step, kActorLow, kActorRight));
    const auto ny = int32_t(SnapToStep(y.Value, step, kActorLow, kActorBottom));
    // Without a change of place there is no DataChanged, so small pointer movements cause no
    // needless updates.
    if (nx == actor->BattleX && ny == actor->BattleY) return;
    actor->BattleX = nx;
    actor->BattleY = ny;
    DataChanged();
}

// Cancels a left drag by a right press and restores the place saved at its start. Clearing
// FCaptured makes further moves have no effect although the left button is still down; the frame
// stays, as FGrabbed isn't touched.
void TFormEDBattle::DummyPaintBox1MouseDown(Qt::MouseButton button) {
    TNoxPlayerItem* actor = Actor();
    if (button != Qt::RightButton || !FCaptured || !FLeftDrag || !actor) return;
    actor->BattleX = FStart.x();
    actor->BattleY = FStart.y();
    FCaptured = false;
    Repaint();
}

void TFormEDBattle::DummyPaintBox1MouseUp() { FCaptured = false; }

// Routes the mouse events of MainArea to the handlers and returns true to keep them from the
// widget itself. Other events, and all of them during an update, go to the base class.
bool TFormEDBattle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MainArea && !Updating) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            // The lambdas hold Qt's raw event pointer, which is valid only during this call, so
            // Dispatch has to run them before it returns. A press while FCaptured is set can only
            // cancel the drag, never start a second one.
            if (FCaptured) Dispatch([this, e] { DummyPaintBox1MouseDown(e->button()); });
            else Dispatch([this, e, at] { MainAreaMouseDown(e->button(), at); });
            return true;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (FCaptured)
                Dispatch([this, e] {
                    // Shift is read anew with each move, so the step can change in the middle of a
                    // drag.
                    DummyPaintBox1MouseMove(e->position().toPoint(), e->modifiers().testFlag(Qt::ShiftModifier));
                });
            return true;
        }
        case QEvent::MouseButtonRelease: Dispatch([this] { DummyPaintBox1MouseUp(); }); return true;
        default: break;
        }
    }
    return TFormDataBaseBase::eventFilter(watched, event);
}

} // namespace zev
