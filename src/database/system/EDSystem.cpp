/*
 * Edits the one system record of the database on a single page: vehicle, title, game over and
 * system pictures, the starting party, eight music slots, twelve sounds and six screen
 * transitions. The row table places the controls and routes their clicks, changes and paints. The
 * transition combos are bound to record fields there, while the other slots are read and written
 * by the page's own methods. A picture choice goes from a picker into the record, then through
 * LoadPictures into the previews' sheets, and from there the draw methods fill the boards. A timer
 * redraws only the vehicles, from a counter they share. The constructor must finish filling combos
 * and loading pictures before it starts that timer.
 */
#include "database/system/EDSystem.h"

#include "controls/DashBox.h"
#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"
#include "editor/SelMusic.h"
#include "editor/SelSound.h"
#include "events/core/AppearanceRules.h"
#include "events/core/PageSettingRules.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelGameOver.h"
#include "events/pickers/SelSystem.h"
#include "events/pickers/SelTitle.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

namespace zev {

namespace {

using F = TFormEDSystem;
using S = TNoxSystem;

// The right column: three columns of slot groups.
constexpr int kSlotLeft = 368, kSlotWidth = 138, kSlotHeight = 44, kSlotPitchX = 143, kSlotPitchY = 46;
// Taller than a normal slot, because a transition group stacks two labels and two combos; the
// lower combo ends at 78 + 22 = 100.
constexpr int kTransitionHeight = 106;

// Turns a running cell number into a place, filling three columns row by row. Cell 13 is column 1
// of row 4, so its left edge is 368 + 143 = 511 and its top is 4 + 4 * 46 = 188. Music takes cells
// 0 to 7 and sounds 9 to 20, so cell 8 stays empty and the sounds begin on a new row. The tall
// transition groups take 21 to 23, the last row, where the extra height covers no other slot.
constexpr TRowBox SlotGroup(int cell, int height = kSlotHeight) {
    return {kSlotLeft + (cell % 3) * kSlotPitchX, 4 + (cell / 3) * kSlotPitchY, kSlotWidth, height};
}
// Relative to the group, not the page. Taking 16 off the width leaves 8 pixels on either side: 8 +
// 122 + 8 = 138.
constexpr TRowBox kSlotBox{8, 16, kSlotWidth - 16, 22};
// The frame's size includes its border on both sides, so the border is added twice to keep a full
// 64 x 64 inside.
constexpr int kVehicleSide = 64 + 2 * kPreviewBorder;
// Half the 320 x 240 source in each direction; DrawPictures scales to the same 160 x 120, so the
// two must change together.
constexpr int kPictureWidth = 160 + 2 * kPreviewBorder, kPictureHeight = 120 + 2 * kPreviewBorder;
// The system picture is shown unscaled, 160 x 80, and shares the width of the other two pictures.
constexpr int kSystemHeight = 80 + 2 * kPreviewBorder;

// The vehicle number is a template argument, so each frame's row can name a plain function taking
// only the page.
template <int Vehicle>
void PaintVehicle(F& page) {
    page.Vehicles[Vehicle].Paint();
}
// Does the same for the single pictures, with the preview chosen by a member pointer instead of an
// index.
template <TSystemPreview F::*Preview>
void PaintPreview(F& page) {
    (page.*Preview).Paint();
}

// Each slot's group caption names the slot in its picker's caption. The party slots
// are filled and enabled by their slot lists (RebuildPartySlots); the transition
// combos list the record's transitions, filled once built.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::GroupBox,    "GroupBoxA",     "交通工具图片",   {  8,   4, 352, 138}},
    {TKind::GroupBox,    "GroupBoxA1",    "小型船",         {  8,  16, 108, 116}, "GroupBoxA"},
    {TKind::ScrollFrame, "ScrollFrameA1", "",               { 20,  16, kVehicleSide, kVehicleSide}, "GroupBoxA1", {.Handler = &PaintVehicle<0>}},
    {TKind::Button,      "ButtonA1",      "设定...",        { 14,  88,  80,  22}, "GroupBoxA1", {.Handler = &Call<&F::ButtonAClick, 0>}},
    {TKind::GroupBox,    "GroupBoxA2",    "大型船",         {122,  16, 108, 116}, "GroupBoxA"},
    {TKind::ScrollFrame, "ScrollFrameA2", "",               { 20,  16, kVehicleSide, kVehicleSide}, "GroupBoxA2", {.Handler = &PaintVehicle<1>}},
    {TKind::Button,      "ButtonA2",      "设定...",        { 14,  88,  80,  22}, "GroupBoxA2", {.Handler = &Call<&F::ButtonAClick, 1>}},
    {TKind::GroupBox,    "GroupBoxA3",    "飞行船",         {236,  16, 108, 116}, "GroupBoxA"},
    {TKind::ScrollFrame, "ScrollFrameA3", "",               { 20,  16, kVehicleSide, kVehicleSide}, "GroupBoxA3", {.Handler = &PaintVehicle<2>}},
    {TKind::Button,      "ButtonA3",      "设定...",        { 14,  88,  80,  22}, "GroupBoxA3", {.Handler = &Call<&F::ButtonAClick, 2>}},
    {TKind::GroupBox,    "GroupBoxB",     "游戏标题图",     {  8, 146, 174, 172}},
    {TKind::ScrollFrame, "ScrollFrameB",  "",               {  5,  16, kPictureWidth, kPictureHeight}, "GroupBoxB", {.Handler = &PaintPreview<&F::Title>}},
    {TKind::Button,      "ButtonB",       "设定...",        { 47, 144,  80,  22}, "GroupBoxB", {.Handler = &Call<&F::ButtonBClick>}},
    {TKind::GroupBox,    "GroupBoxC",     "游戏结束图片",   {186, 146, 174, 172}},
    {TKind::ScrollFrame, "ScrollFrameC",  "",               {  5,  16, kPictureWidth, kPictureHeight}, "GroupBoxC", {.Handler = &PaintPreview<&F::GameOver>}},
    {TKind::Button,      "ButtonC",       "设定...",        { 47, 144,  80,  22}, "GroupBoxC", {.Handler = &Call<&F::ButtonCClick>}},
    {TKind::GroupBox,    "GroupBoxG",     "设定系统图",     {  8, 322, 174, 132}},
    {TKind::ScrollFrame, "ScrollFrameG",  "",               {  5,  16, kPictureWidth, kSystemHeight}, "GroupBoxG", {.Handler = &PaintPreview<&F::System>}},
    {TKind::Button,      "ButtonG",       "设定...",        { 47, 104,  80,  22}, "GroupBoxG", {.Handler = &Call<&F::ButtonGClick>}},
    {TKind::GroupBox,    "GroupBoxD",     "初期队伍",       {186, 322, 174, 132}},
    {TKind::ComboBox,    "ComboBoxD1",    "",               {  8,  20, 158,  22}, "GroupBoxD", {.Handler = &Call<&F::ComboBoxDChange, 0>}},
    {TKind::ComboBox,    "ComboBoxD2",    "",               {  8,  47, 158,  22}, "GroupBoxD", {.Handler = &Call<&F::ComboBoxDChange, 1>}},
    {TKind::ComboBox,    "ComboBoxD3",    "",               {  8,  74, 158,  22}, "GroupBoxD", {.Handler = &Call<&F::ComboBoxDChange, 2>}},
    {TKind::ComboBox,    "ComboBoxD4",    "",               {  8, 101, 158,  22}, "GroupBoxD", {.Handler = &Call<&F::ComboBoxDChange, 3>}},
    {TKind::GroupBox,    "GroupBoxE1",    "标题音乐",       SlotGroup(0)},
    {TKind::DashBox,     "DashBoxE1",     "",               kSlotBox, "GroupBoxE1", {.Handler = &Call<&F::DashBoxEClick, 0>}},
    {TKind::GroupBox,    "GroupBoxE2",    "战斗音乐",       SlotGroup(1)},
    {TKind::DashBox,     "DashBoxE2",     "",               kSlotBox, "GroupBoxE2", {.Handler = &Call<&F::DashBoxEClick, 1>}},
    {TKind::GroupBox,    "GroupBoxE3",    "战斗结束",       SlotGroup(2)},
    {TKind::DashBox,     "DashBoxE3",     "",               kSlotBox, "GroupBoxE3", {.Handler = &Call<&F::DashBoxEClick, 2>}},
    {TKind::GroupBox,    "GroupBoxE4",    "旅馆",           SlotGroup(3)},
    {TKind::DashBox,     "DashBoxE4",     "",               kSlotBox, "GroupBoxE4", {.Handler = &Call<&F::DashBoxEClick, 3>}},
    {TKind::GroupBox,    "GroupBoxE5",    "小型船",         SlotGroup(4)},
    {TKind::DashBox,     "DashBoxE5",     "",               kSlotBox, "GroupBoxE5", {.Handler = &Call<&F::DashBoxEClick, 4>}},
    {TKind::GroupBox,    "GroupBoxE6",    "大型船",         SlotGroup(5)},
    {TKind::DashBox,     "DashBoxE6",     "",               kSlotBox, "GroupBoxE6", {.Handler = &Call<&F::DashBoxEClick, 5>}},
    {TKind::GroupBox,    "GroupBoxE7",    "飞行船",         SlotGroup(6)},
    {TKind::DashBox,     "DashBoxE7",     "",               kSlotBox, "GroupBoxE7", {.Handler = &Call<&F::DashBoxEClick, 6>}},
    {TKind::GroupBox,    "GroupBoxE8",    "战斗失败",       SlotGroup(7)},
    {TKind::DashBox,     "DashBoxE8",     "",               kSlotBox, "GroupBoxE8", {.Handler = &Call<&F::DashBoxEClick, 7>}},
    {TKind::GroupBox,    "GroupBoxF1",    "游标移动",       SlotGroup(9)},
    {TKind::DashBox,     "DashBoxF1",     "",               kSlotBox, "GroupBoxF1", {.Handler = &Call<&F::DashBoxFClick, 0>}},
    {TKind::GroupBox,    "GroupBoxF2",    "决定键",         SlotGroup(10)},
    {TKind::DashBox,     "DashBoxF2",     "",               kSlotBox, "GroupBoxF2", {.Handler = &Call<&F::DashBoxFClick, 1>}},
    {TKind::GroupBox,    "GroupBoxF3",    "取消键",         SlotGroup(11)},
    {TKind::DashBox,     "DashBoxF3",     "",               kSlotBox, "GroupBoxF3", {.Handler = &Call<&F::DashBoxFClick, 2>}},
    {TKind::GroupBox,    "GroupBoxF4",    "警告",           SlotGroup(12)},
    {TKind::DashBox,     "DashBoxF4",     "",               kSlotBox, "GroupBoxF4", {.Handler = &Call<&F::DashBoxFClick, 3>}},
    {TKind::GroupBox,    "GroupBoxF5",    "战斗开始",       SlotGroup(13)},
    {TKind::DashBox,     "DashBoxF5",     "",               kSlotBox, "GroupBoxF5", {.Handler = &Call<&F::DashBoxFClick, 4>}},
    {TKind::GroupBox,    "GroupBoxF6",    "战斗脱逃",       SlotGroup(14)},
    {TKind::DashBox,     "DashBoxF6",     "",               kSlotBox, "GroupBoxF6", {.Handler = &Call<&F::DashBoxFClick, 5>}},
    {TKind::GroupBox,    "GroupBoxF7",    "敌方一般攻击",   SlotGroup(15)},
    {TKind::DashBox,     "DashBoxF7",     "",               kSlotBox, "GroupBoxF7", {.Handler = &Call<&F::DashBoxFClick, 6>}},
    {TKind::GroupBox,    "GroupBoxF8",    "敌方受伤",       SlotGroup(16)},
    {TKind::DashBox,     "DashBoxF8",     "",               kSlotBox, "GroupBoxF8", {.Handler = &Call<&F::DashBoxFClick, 7>}},
    {TKind::GroupBox,    "GroupBoxF9",    "我方受伤",       SlotGroup(17)},
    {TKind::DashBox,     "DashBoxF9",     "",               kSlotBox, "GroupBoxF9", {.Handler = &Call<&F::DashBoxFClick, 8>}},
    {TKind::GroupBox,    "GroupBoxF10",   "闪避",           SlotGroup(18)},
    {TKind::DashBox,     "DashBoxF10",    "",               kSlotBox, "GroupBoxF10", {.Handler = &Call<&F::DashBoxFClick, 9>}},
    {TKind::GroupBox,    "GroupBoxF11",   "消灭敌方",       SlotGroup(19)},
    {TKind::DashBox,     "DashBoxF11",    "",               kSlotBox, "GroupBoxF11", {.Handler = &Call<&F::DashBoxFClick, 10>}},
    {TKind::GroupBox,    "GroupBoxF12",   "使用道具",       SlotGroup(20)},
    {TKind::DashBox,     "DashBoxF12",    "",               kSlotBox, "GroupBoxF12", {.Handler = &Call<&F::DashBoxFClick, 11>}},
    {TKind::GroupBox,    "GroupBoxH1",    "场所移动",       SlotGroup(21, kTransitionHeight)},
    {TKind::Label,       "LabelH1",       "画面消去方式",   {  8,  18, 120,  14}, "GroupBoxH1"},
    {TKind::ComboBox,    "ComboBoxH1",    "",               {  8,  34, 122,  22}, "GroupBoxH1", {.Bind = bind::WordCombo, .Value = Member<&S::TeleportErase>()}},
    {TKind::Label,       "LabelH2",       "画面显示方式",   {  8,  62, 120,  14}, "GroupBoxH1"},
    {TKind::ComboBox,    "ComboBoxH2",    "",               {  8,  78, 122,  22}, "GroupBoxH1", {.Bind = bind::WordCombo, .Value = Member<&S::TeleportShow>()}},
    {TKind::GroupBox,    "GroupBoxH2",    "战斗开始",       SlotGroup(22, kTransitionHeight)},
    {TKind::Label,       "LabelH3",       "画面消去方式",   {  8,  18, 120,  14}, "GroupBoxH2"},
    {TKind::ComboBox,    "ComboBoxH3",    "",               {  8,  34, 122,  22}, "GroupBoxH2", {.Bind = bind::WordCombo, .Value = Member<&S::BattleStartErase>()}},
    {TKind::Label,       "LabelH4",       "画面显示方式",   {  8,  62, 120,  14}, "GroupBoxH2"},
    {TKind::ComboBox,    "ComboBoxH4",    "",               {  8,  78, 122,  22}, "GroupBoxH2", {.Bind = bind::WordCombo, .Value = Member<&S::BattleStartShow>()}},
    {TKind::GroupBox,    "GroupBoxH3",    "战斗结束",       SlotGroup(23, kTransitionHeight)},
    {TKind::Label,       "LabelH5",       "画面消去方式",   {  8,  18, 120,  14}, "GroupBoxH3"},
    {TKind::ComboBox,    "ComboBoxH5",    "",               {  8,  34, 122,  22}, "GroupBoxH3", {.Bind = bind::WordCombo, .Value = Member<&S::BattleEndErase>()}},
    {TKind::Label,       "LabelH6",       "画面显示方式",   {  8,  62, 120,  14}, "GroupBoxH3"},
    {TKind::ComboBox,    "ComboBoxH6",    "",               {  8,  78, 122,  22}, "GroupBoxH3", {.Bind = bind::WordCombo, .Value = Member<&S::BattleEndShow>()}},
};
// clang-format on

template <size_t N>
consteval std::array<int, N> Named(const char* const (&names)[N]) {
    // Looks up the row index of each name during compilation and keeps the order given. The
    // position in the result is therefore the slot number used by the page's loops and click
    // handlers.
    std::array<int, N> rows{};
    for (size_t i = 0; i < N; ++i) rows[i] = RowNamed(kRows, names[i]);
    return rows;
}
// The three vehicle lists run in step: position v is the vehicle passed to ButtonAClick and
// VehicleGraphic.
constexpr auto kVehicleGroups = Named({"GroupBoxA1", "GroupBoxA2", "GroupBoxA3"});
constexpr auto kVehicleFrames = Named({"ScrollFrameA1", "ScrollFrameA2", "ScrollFrameA3"});
constexpr auto kVehicleButtons = Named({"ButtonA1", "ButtonA2", "ButtonA3"});
// The position is the party slot that ComboBoxDChange receives.
constexpr auto kPartyCombos = Named({"ComboBoxD1", "ComboBoxD2", "ComboBoxD3", "ComboBoxD4"});
// The order must match both the slot numbers in the DashBoxEClick rows and those MusicSlot takes.
// A swapped name here would put another slot's caption on the picker.
constexpr auto kMusicGroups = Named(
    {"GroupBoxE1", "GroupBoxE2", "GroupBoxE3", "GroupBoxE4", "GroupBoxE5", "GroupBoxE6", "GroupBoxE7", "GroupBoxE8"});
constexpr auto kMusicBoxes =
    Named({"DashBoxE1", "DashBoxE2", "DashBoxE3", "DashBoxE4", "DashBoxE5", "DashBoxE6", "DashBoxE7", "DashBoxE8"});
// Same rule for the sounds: position k belongs to DashBoxFClick with k and to SoundSlot k, so
// GroupBoxF1 is slot 0.
constexpr auto kSoundGroups =
    Named({"GroupBoxF1", "GroupBoxF2", "GroupBoxF3", "GroupBoxF4", "GroupBoxF5", "GroupBoxF6", "GroupBoxF7",
           "GroupBoxF8", "GroupBoxF9", "GroupBoxF10", "GroupBoxF11", "GroupBoxF12"});
constexpr auto kSoundBoxes = Named({"DashBoxF1", "DashBoxF2", "DashBoxF3", "DashBoxF4", "DashBoxF5", "DashBoxF6",
                                    "DashBoxF7", "DashBoxF8", "DashBoxF9", "DashBoxF10", "DashBoxF11", "DashBoxF12"});
// Erase and show alternate here, which the constructor relies on when it picks the entries by odd
// and even position.
constexpr auto kTransitionCombos =
    Named({"ComboBoxH1", "ComboBoxH2", "ComboBoxH3", "ComboBoxH4", "ComboBoxH5", "ComboBoxH6"});

// The caption of a slot's group.
const char* SlotName(int row) { return kRows[row].Caption; }

} // namespace

// The order matters: the rows are built first, then their controls are stored in the fields, then
// the previews are set up, and only then is anything filled or drawn.
TFormEDSystem::TFormEDSystem(QWidget* owner) : TFormDataBaseBase(owner) {
    // The record is given as a function, so the store can ask for it again instead of being handed
    // a fixed pointer.
    FStore.SetRecord([]() -> TCatalogBaseItem* { return &DBSystem(); });
    FStore.SetEvents({.Changed = [this] { DataChanged(); }});
    FStore.Build(*this, {"系统", kPageWidth, kPageHeight}, std::span<const TRow<F>>(kRows));
    // SetUp further down is given no frame, so each preview must have its Frame field stored
    // before that call.
    for (size_t v = 0; v < 3; ++v) {
        FStore.StoreControl(kVehicleFrames[v], Vehicles[v].Frame);
        FStore.StoreControl(kVehicleButtons[v], ButtonA[v]);
    }
    FStore.StoreControl(RowNamed(kRows, "ScrollFrameB"), Title.Frame);
    FStore.StoreControl(RowNamed(kRows, "ButtonB"), ButtonB);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrameC"), GameOver.Frame);
    FStore.StoreControl(RowNamed(kRows, "ButtonC"), ButtonC);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrameG"), System.Frame);
    FStore.StoreControl(RowNamed(kRows, "ButtonG"), ButtonG);
    for (size_t s = 0; s < ComboBoxD.size(); ++s) FStore.StoreControl(kPartyCombos[s], ComboBoxD[s]);
    for (size_t k = 0; k < DashBoxE.size(); ++k) FStore.StoreControl(kMusicBoxes[k], DashBoxE[k]);
    for (size_t k = 0; k < DashBoxF.size(); ++k) FStore.StoreControl(kSoundBoxes[k], DashBoxF[k]);
    for (size_t t = 0; t < ComboBoxH.size(); ++t) FStore.StoreControl(kTransitionCombos[t], ComboBoxH[t]);

    // The number v is captured by value, since the loop variable is gone by the time the action
    // runs. Each preview gets the same action as the button below it.
    for (int v = 0; v < 3; ++v) Vehicles[size_t(v)].SetUp(*this, [this, v] { ButtonAClick(v); });
    Title.SetUp(*this, [this] { ButtonBClick(); });
    GameOver.SetUp(*this, [this] { ButtonCClick(); });
    System.SetUp(*this, [this] { ButtonGClick(); });
    Timer1 = new QTimer(this);
    // A step each 266 ms is a little under four a second. Setting the interval does not start the
    // timer.
    Timer1->setInterval(266);
    // With the page as context object, Qt drops the connection when the page is destroyed, so the
    // lambda cannot run on a dead page.
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });

    {
        // The guard covers the whole first fill, and its scope ends before UpdateView and the
        // timer start.
        TUpdating updating(*this);
        // Erase then show in each pair.
        for (size_t t = 0; t < ComboBoxH.size(); ++t)
            for (const char* name : t % 2 == 0 ? EraseTransitionNames() : ShowTransitionNames())
                ComboBoxH[t]->addItem(Utf8(name));
        // May already write to the record: a stored party count that differs from the one
        // BuildSlots returns is replaced here.
        RebuildPartySlots();
        LoadPictures();
        // Comes after the transition names were added, because a combo box cannot select a stored
        // transition while it has no entries.
        FStore.ShowAll();
    }
    UpdateView();
    Timer1->start();
}

TFormEDSystem::~TFormEDSystem() = default;

// Refreshes only the names in the music and sound boxes. Bound fields, party combos and pictures
// have their own paths: ShowAll, RebuildPartySlots and LoadPictures.
void TFormEDSystem::UpdateView() {
    TNoxSystem& system = DBSystem();
    // The limits 8 and 12 equal the lengths of kMusicBoxes and kSoundBoxes. The names are
    // converted from code page 936, since Qt text is Unicode.
    for (int k = 0; k < 8; ++k) DashBoxE[size_t(k)]->SetText(FromCp936(MusicSlot(system, k)->Name));
    for (int k = 0; k < 12; ++k) DashBoxF[size_t(k)]->SetText(FromCp936(SoundSlot(system, k)->Name));
}

// Reads the party out of the record, lets BuildSlots work out the state of four slots from it,
// writes back a changed member count and shows the result in the combos. FPartySlots keeps that
// state, so ComboBoxDChange can translate a combo index into a member id.
void TFormEDSystem::RebuildPartySlots() {
    TNoxSystem& system = DBSystem();
    // A negative count is raised to zero first; converted to size_t unchanged, it would ask for an
    // enormous vector.
    std::vector<int32_t> members(size_t(std::max(system.PartyCount(), 0)));
    for (size_t i = 0; i < members.size(); ++i) members[i] = system.GetPartyMember(int32_t(i));
    FPartySlots = BuildSlots(members, 4, int32_t(DBPlayer().Count()));
    // Keeps the record's count equal to the count the combos are built from. DataChanged is not
    // called here; ComboBoxDChange calls it after the rebuild.
    if (FPartySlots.Count != int64_t(members.size())) system.SetPartyCount(int32_t(FPartySlots.Count));
    // The callback supplies the text for an id. An id that finds no actor gives an empty string.
    ShowSlotCombos(*this, ComboBoxD, FPartySlots, [](int32_t id) {
        const TNoxPlayerItem* actor = DBPlayer().Find(id);
        return actor ? FromCp936(actor->Name) : QString();
    });
}

// Writes the chosen candidate into the record and rebuilds all four slots, because the state of
// each is derived from the whole party.
void TFormEDSystem::ComboBoxDChange(int slot) {
    // A slot number outside the list throws here instead of reading past its end.
    const TSlotState& state = FPartySlots.Slots.at(size_t(slot));
    const int index = ComboBoxD[size_t(slot)]->currentIndex();
    // A combo box without a selection reports -1. Leaving here keeps the record untouched and
    // reports no change.
    if (index < 0 || index >= int(state.Candidates.size())) return;
    TNoxSystem& system = DBSystem();
    // The party must be long enough before the member is written. With one member and a choice in
    // slot 1, 1 < 2 holds, so the count becomes 2 and then position 1 is set.
    if (system.PartyCount() < slot + 1) system.SetPartyCount(slot + 1);
    system.SetPartyMember(slot, state.Candidates[size_t(index)]);
    // Replaces FPartySlots, to which state refers, so the candidate has to be read before this
    // call.
    RebuildPartySlots();
    DataChanged();
}

// Brings all six previews in line with the record, whichever picture was changed. The pickers'
// handlers call it after writing their choice.
void TFormEDSystem::LoadPictures() {
    TNoxSystem& system = DBSystem();
    for (int v = 0; v < 3; ++v) {
        const TVehicleGraphic g = VehicleGraphic(system, v);
        // The index names one character in a sheet of several; the origin is its block's corner.
        // It is applied at loading, so DrawVehicles adds no offset of its own.
        const TPreviewCell origin = PreviewBlockOrigin(*g.Index);
        Vehicles[size_t(v)].Load(*g.Name, "CharSet", origin.X, origin.Y);
    }
    Title.Load(system.TitleName, "Title");
    GameOver.Load(system.GameOverName, "GameOver");
    System.Load(system.SystemName, "System");
    // Drawing waits until the loads are done, since both methods read the sheets filled above.
    DrawVehicles();
    DrawPictures();
}

// Draws one walking step of each vehicle. It uses the sheets already loaded, so the timer can call
// it without touching files.
void TFormEDSystem::DrawVehicles() {
    // Worked out once for the three vehicles, which keeps them in step with each other.
    const TWalkCell cell = WalkPreviewCell(FCounter, kVehicleWalkRows);
    for (TSystemPreview& vehicle : Vehicles) {
        TCindralBoard& board = vehicle.Board;
        // Clears the whole board to the sheet's colour 0 first. The figure starts at x 8, so the
        // strip beside it would otherwise not be painted at all.
        FillSurfaceRect(board.Surface(), Bounds(0, 0, board.Width(), board.Height()), vehicle.Sheet.ColorTable[0]);
        // A 24 x 32 cell is doubled to 48 x 64. The left edge of 8 centres it in the 64-pixel
        // frame: (64 - 48) / 2.
        board.StretchDrawSheet(Bounds(8, 0, 48, 64), vehicle.Sheet, Bounds(cell.X, cell.Y, 24, 32));
        vehicle.Repaint();
    }
}

// These pictures do not move, so they are drawn only after a load and not by the timer.
void TFormEDSystem::DrawPictures() {
    for (TSystemPreview* picture : {&Title, &GameOver}) {
        // The full 320 x 240 picture is halved in both directions, which keeps its proportions.
        picture->Board.StretchDrawSheet(Bounds(0, 0, 160, 120), picture->Sheet, Bounds(0, 0, 320, 240));
        picture->Repaint();
    }
    // Copies the top left 160 x 80 at its own size, so one sheet pixel is one preview pixel.
    System.Board.DrawSheet(0, 0, Bounds(0, 0, 160, 80), System.Sheet);
    System.Repaint();
}

// Advancing the counter is what selects the next step; the drawing only reads it.
void TFormEDSystem::Timer1Timer() {
    ++FCounter;
    DrawVehicles();
}

// The picker works on its own copy of the music, so cancelling leaves the record as it was and
// reports no change.
void TFormEDSystem::DashBoxEClick(int slot) {
    TNoxMusic* music = MusicSlot(DBSystem(), slot);
    // A slot number without a music ends here, before it is used as an index into kMusicGroups.
    if (!music) return;
    TFormSelMusic picker(window());
    // Adds the group's caption to the picker's own title, so the user sees which slot is being
    // set.
    picker.setWindowTitle(SlotCaption(picker.windowTitle(), SlotName(kMusicGroups[size_t(slot)])));
    picker.Music.Assign(*music);
    if (!RunSystemPicker(*window(), picker)) return;
    // Reached only after the picker was accepted; this is the single point where the record's
    // music changes.
    music->Assign(picker.Music);
    DataChanged();
}

// Unlike the music, the record's sound is handed over directly and nothing is copied back here, so
// PickSound itself stores the choice.
void TFormEDSystem::DashBoxFClick(int slot) {
    TNoxSound* sound = SoundSlot(DBSystem(), slot);
    if (!sound) return;
    // PickSound creates the dialog, so the caption and the position near the owner are set through
    // this callback.
    const bool picked = PickSound(*window(), *sound, [this, slot](TFormSelSound& picker) {
        picker.setWindowTitle(SlotCaption(picker.windowTitle(), SlotName(kSoundGroups[size_t(slot)])));
        PlaceDialogNearOwner(picker, *window(), kSystemPickerLeft, kSystemPickerTop);
    });
    if (!picked) return;
    DataChanged();
}

// The file name and the character index form one choice and are written together after acceptance.
void TFormEDSystem::ButtonAClick(int vehicle) {
    // The members are pointers, so assigning through them below changes what LoadPictures then
    // reads by a fresh VehicleGraphic call.
    const TVehicleGraphic g = VehicleGraphic(DBSystem(), vehicle);
    // A missing name pointer means there is nothing to edit for this number; the test must come
    // before the first dereference.
    if (!g.Name) return;
    TFormSelChar picker(window());
    // The base title is a fixed text here, where the music and sound handlers extend the picker's
    // own title.
    picker.setWindowTitle(SlotCaption(QStringLiteral("交通工具图片"), SlotName(kVehicleGroups[size_t(vehicle)])));
    picker.FileName = *g.Name;
    picker.CharIndex = *g.Index;
    if (!RunSystemPicker(*window(), picker)) return;
    *g.Name = picker.FileName;
    *g.Index = picker.CharIndex;
    LoadPictures();
    DataChanged();
}

// The record is written only after acceptance, and before LoadPictures, which takes the name from
// the record and not from the picker.
void TFormEDSystem::ButtonBClick() {
    TFormSelTitle picker(window());
    picker.FileName = DBSystem().TitleName;
    if (!RunSystemPicker(*window(), picker)) return;
    DBSystem().TitleName = picker.FileName;
    LoadPictures();
    DataChanged();
}

// Follows the same order as the title: start from the stored name, run the picker, store, reload,
// report.
void TFormEDSystem::ButtonCClick() {
    TFormSelGameOver picker(window());
    picker.FileName = DBSystem().GameOverName;
    if (!RunSystemPicker(*window(), picker)) return;
    DBSystem().GameOverName = picker.FileName;
    LoadPictures();
    DataChanged();
}

// Three settings come from one dialog and are kept or dropped together. Only the file name affects
// the preview; DrawPictures uses neither the background mode nor the font kind.
void TFormEDSystem::ButtonGClick() {
    TNoxSystem& system = DBSystem();
    TFormSelSystem picker(window());
    picker.FileName = system.SystemName;
    picker.BackgroundMode = system.WindowBackground;
    picker.FontKind = system.FontKind;
    if (!RunSystemPicker(*window(), picker)) return;
    system.SystemName = picker.FileName;
    system.WindowBackground = picker.BackgroundMode;
    system.FontKind = picker.FontKind;
    LoadPictures();
    DataChanged();
}

} // namespace zev
