/*
 * Edits four parts of the one system record: the main-menu command order, the frame picture with
 * its in-use switch, the battle system graphic and the direction option. The two check boxes are
 * bound to the record through the row table, while the menu boxes and pictures are filled by hand.
 * The constructor builds the rows, fetches the control pointers, reads the command names and then
 * does the first fill. After that an edit follows one path: write to the record, rebuild the slots
 * or pictures from it, then call DataChanged. The record is thus the source of what is shown, and
 * the page holds just derived copies.
 */
#include "database/system/EDSystem2.h"

#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"
#include "events/pickers/SelAccessory.h"
#include "events/pickers/SelSystem.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/ND_Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace zev {

namespace {

using F = TFormEDSystem2;
using S = TNoxSystem;

// The vocabulary terms naming menu commands 1..7.
constexpr int kMenuTerms[] = {106, 107, 108, 110, 118, 119, 120};
// The highest command id. Ids 1..7 take their names from kMenuTerms and 8 is the fixed entry added
// in the constructor, so a new command needs this number, the terms and the size of FMenuNames
// changed together.
constexpr int kMenuIds = 8;

// The frame picture is in use only at 1; a click stores 0 or 1.
constexpr TMemberKey kFrameInUse{
    .GetInt = [](const TCatalogBaseItem& r) -> int32_t { return static_cast<const S&>(r).UseFrame == 1 ? 1 : 0; },
    .SetInt = [](TCatalogBaseItem& r, int32_t v) { static_cast<S&>(r).UseFrame = v; }};

// The preview is a template argument because a row's handler is a plain function taking the page.
// Each preview therefore gets its own instantiation and the row table can stay constexpr.
template <TSystemPreview F::*Preview>
void PaintPreview(F& page) {
    (page.*Preview).Paint();
}

// Both borders of a preview frame together, 2 * 2 = 4. A frame row of 160 + 4 by 120 + 4 leaves
// exactly the 160 x 120 board visible inside its border.
constexpr int kFrameSide = 2 * kPreviewBorder;

// The menu slots are filled and enabled by their slot lists (RebuildMenuSlots); the
// frame picture's preview and button follow its check box.
// clang-format off
constexpr TRow<F> kRows[] = {
    {TKind::GroupBox,    "GroupBox1",    "主选单命令顺序",   {  8,   4, 190, 268}},
    {TKind::ComboBox,    "ComboBox1",    "",                 { 12,  20, 166,  22}, "GroupBox1", {.Handler = &Call<&F::ComboBoxDChange, 0>}},
    {TKind::ComboBox,    "ComboBox2",    "",                 { 12,  47, 166,  22}, "GroupBox1", {.Handler = &Call<&F::ComboBoxDChange, 1>}},
    {TKind::ComboBox,    "ComboBox3",    "",                 { 12,  74, 166,  22}, "GroupBox1", {.Handler = &Call<&F::ComboBoxDChange, 2>}},
    {TKind::ComboBox,    "ComboBox4",    "",                 { 12, 101, 166,  22}, "GroupBox1", {.Handler = &Call<&F::ComboBoxDChange, 3>}},
    {TKind::ComboBox,    "ComboBox5",    "",                 { 12, 128, 166,  22}, "GroupBox1", {.Handler = &Call<&F::ComboBoxDChange, 4>}},
    {TKind::ComboBox,    "ComboBox6",    "",                 { 12, 155, 166,  22}, "GroupBox1", {.Handler = &Call<&F::ComboBoxDChange, 5>}},
    {TKind::ComboBox,    "ComboBox7",    "",                 { 12, 182, 166,  22}, "GroupBox1", {.Handler = &Call<&F::ComboBoxDChange, 6>}},
    {TKind::ComboBox,    "ComboBox8",    "",                 { 12, 209, 166,  22}, "GroupBox1", {.Handler = &Call<&F::ComboBoxDChange, 7>}},
    {TKind::Label,       "Label1",       "游戏结束",         { 12, 236, 166,  22}, "GroupBox1"},
    {TKind::GroupBox,    "GroupBox2",    "装框图片",         {206,   4, 180, 198}},
    {TKind::CheckBox,    "CheckBox1",    "使用装框图片",     {  8,  18, 160,  18}, "GroupBox2", {.Bind = bind::Check, .Value = &kFrameInUse}},
    {TKind::ScrollFrame, "ScrollFrame2", "",                 {  8,  40, 160 + kFrameSide, 120 + kFrameSide}, "GroupBox2", {.Enabled = When(&kFrameInUse, 1), .Flags = efPlainEnable, .Handler = &PaintPreview<&F::Frame>}},
    {TKind::Button,      "ButtonA1",     "设定...",          { 50, 168,  80,  22}, "GroupBox2", {.Enabled = When(&kFrameInUse, 1), .Flags = efPlainEnable, .Handler = &Call<&F::ButtonA1Click>}},
    {TKind::GroupBox,    "GroupBox3",    "系统2图片",        {394,   4, 104, 154}},
    {TKind::ScrollFrame, "ScrollFrameG", "",                 { 10,  18,  80 + kFrameSide,  96 + kFrameSide}, "GroupBox3", {.Handler = &PaintPreview<&F::BattleSystem>}},
    {TKind::Button,      "ButtonG",      "设定...",          { 12, 124,  80,  22}, "GroupBox3", {.Handler = &Call<&F::ButtonGClick>}},
    {TKind::GroupBox,    "GroupBox4",    "选项",             {206, 208, 292,  48}},
    {TKind::CheckBox,    "CheckBox2",    "自动转换方向图示", {  8,  20, 150,  18}, "GroupBox4", {.Bind = bind::Check, .Value = Member<&S::ReverseGraphics>()}},
};
// clang-format on
constexpr int kMenuRows[] = {RowNamed(kRows, "ComboBox1"), RowNamed(kRows, "ComboBox2"), RowNamed(kRows, "ComboBox3"),
                             RowNamed(kRows, "ComboBox4"), RowNamed(kRows, "ComboBox5"), RowNamed(kRows, "ComboBox6"),
                             RowNamed(kRows, "ComboBox7"), RowNamed(kRows, "ComboBox8")};

} // namespace

TFormEDSystem2::TFormEDSystem2(QWidget* owner) : TFormDataBaseBase(owner) {
    // The store gets a function rather than a pointer, so the record is looked up through
    // DBSystem() when the store asks for it.
    FStore.SetRecord([]() -> TCatalogBaseItem* { return &DBSystem(); });
    FStore.SetEvents({.Changed = [this] { DataChanged(); }});
    FStore.Build(*this, {"系统 2", kPageWidth, kPageHeight}, std::span<const TRow<F>>(kRows));
    // The control members start as nullptr. They have to be filled here, before Label1 is styled,
    // the previews are set up and the menu boxes are shown, since those steps use them without a
    // null check.
    for (size_t s = 0; s < ComboBox.size(); ++s) FStore.StoreControl(kMenuRows[s], ComboBox[s]);
    FStore.StoreControl(RowNamed(kRows, "Label1"), Label1);
    FStore.StoreControl(RowNamed(kRows, "CheckBox1"), CheckBox1);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrame2"), Frame.Frame);
    FStore.StoreControl(RowNamed(kRows, "ButtonA1"), ButtonA1);
    FStore.StoreControl(RowNamed(kRows, "ScrollFrameG"), BattleSystem.Frame);
    FStore.StoreControl(RowNamed(kRows, "ButtonG"), ButtonG);
    FStore.StoreControl(RowNamed(kRows, "CheckBox2"), CheckBox2);

    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1->setIndent(4);
    // A double click on a preview does the same as the button below it, so both ways share one
    // picker routine.
    Frame.SetUp(*this, [this] { ButtonA1Click(); });
    BattleSystem.SetUp(*this, [this] { ButtonGClick(); });

    // Index equals command id: 0 is the empty choice, term 106 becomes id 1, term 120 becomes id
    // 7, and 8 is added after the loop. The array must be complete before RebuildMenuSlots below,
    // which takes its captions from it.
    FMenuNames[0] = QStringLiteral("(无)");
    for (int k = 0; k < 7; ++k) {
        const std::string* term = DBVocabulary().Term(kMenuTerms[k]);
        // A term the vocabulary does not have leaves an empty caption, but the id keeps its place
        // in the array.
        FMenuNames[size_t(k) + 1] = term ? FromCp936(*term) : QString();
    }
    FMenuNames[8] = QStringLiteral("等\u3000\u3000待");
    {
        // The first fill runs under Updating, as it shows stored values and is no edit by the
        // user.
        TUpdating updating(*this);
        FStore.ShowAll();
        RebuildMenuSlots();
        LoadPictures();
    }
}

TFormEDSystem2::~TFormEDSystem2() = default;

// Copies the command list out of the record, lets BuildSlots work out candidates, selection and
// enabled state for the eight boxes, and shows the result. It works from the record alone, so call
// it after any change to the menu order.
void TFormEDSystem2::RebuildMenuSlots() {
    TNoxSystem& system = DBSystem();
    // A negative count is taken as an empty list; cast to size_t unclamped, it would ask for an
    // enormous vector.
    std::vector<int32_t> commands(size_t(std::max(system.MenuCount(), 0)));
    for (size_t i = 0; i < commands.size(); ++i) commands[i] = system.GetMenuCommand(int32_t(i));
    FMenuSlots = BuildSlots(commands, 8, kMenuIds);
    // The slot rules may settle on another number of commands than the record holds. The record is
    // then resized to match, so that box s and command s keep meaning the same entry. No change is
    // reported from here; ComboBoxDChange does that for an edit.
    if (FMenuSlots.Count != int64_t(commands.size())) system.SetMenuCommandCount(int32_t(FMenuSlots.Count));
    ShowSlotCombos(*this, ComboBox, FMenuSlots,
                   [this](int32_t id) { return id >= 0 && id <= kMenuIds ? FMenuNames[size_t(id)] : QString(); });
}

void TFormEDSystem2::ComboBoxDChange(int slot) {
    const TSlotState& state = FMenuSlots.Slots.at(size_t(slot));
    const int index = ComboBox[size_t(slot)]->currentIndex();
    // The index is -1 when a box has no selection, and there is nothing to store then.
    if (index < 0 || index >= int(state.Candidates.size())) return;
    TNoxSystem& system = DBSystem();
    // The list must be long enough before the command is set: with three commands stored, a choice
    // in slot 3 first makes the count 4.
    if (system.MenuCount() < slot + 1) system.SetMenuCommandCount(slot + 1);
    system.SetMenuCommand(slot, state.Candidates[size_t(index)]);
    // The rebuild comes after the write because it reads the order back from the record, which
    // also refreshes the candidates of the other boxes.
    RebuildMenuSlots();
    DataChanged();
}

// Loads both sheets from the names in the record, draws them onto their boards and asks for a
// repaint. The frames paint from the boards, so a new name shows up only after this has run.
void TFormEDSystem2::LoadPictures() {
    const TNoxSystem& system = DBSystem();
    Frame.Load(system.FrameName, "Frame");
    BattleSystem.Load(system.BattleSystemName, "System2");
    // The frame picture is shown at half size, 320 x 240 drawn into 160 x 120. The battle system
    // graphic below keeps its own size.
    Frame.Board.StretchDrawSheet(Bounds(0, 0, 160, 120), Frame.Sheet, Bounds(0, 0, 320, 240));
    BattleSystem.Board.DrawSheet(0, 0, Bounds(0, 0, 80, 96), BattleSystem.Sheet);
    Frame.Repaint();
    BattleSystem.Repaint();
}

void TFormEDSystem2::ButtonA1Click() {
    TFormSelAccessory picker(window());
    picker.FileName = DBSystem().FrameName;
    // A cancelled picker leaves the record untouched and reports no change.
    if (!RunSystemPicker(*window(), picker)) return;
    DBSystem().FrameName = picker.FileName;
    LoadPictures();
    DataChanged();
}

void TFormEDSystem2::ButtonGClick() {
    TFormSelSystem picker(window());
    // The picker must know which of the system graphics it is choosing before it is run, so this
    // is set along with the current name.
    picker.SecondGraphic = 1;
    picker.FileName = DBSystem().BattleSystemName;
    if (!RunSystemPicker(*window(), picker)) return;
    DBSystem().BattleSystemName = picker.FileName;
    LoadPictures();
    DataChanged();
}

} // namespace zev
