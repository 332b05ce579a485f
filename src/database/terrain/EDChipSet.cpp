/*
 * Edits a chip set: its name and picture, the terrain and passage data of its lower and upper
 * chips, and the sea animation. Each tab has a palette board on which DrawChip lays a chip and the
 * icons of that tab's mode; the scroll frames merely copy the board. Mouse events reach the
 * palettes through eventFilter, which adds the scroll position, so FPointer and the handlers work
 * in palette coordinates. An edit changes the record, redraws the chip and calls DataChanged.
 * Timer1 keeps the highlight under the pointer and Timer2 runs the sea preview.
 */
#include "database/terrain/EDChipSet.h"

#include "database/terrain/ChipSetIcons.h"
#include "database/terrain/EDChipSet2.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/FormBuilder.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "controls/WheelMaster.h"
#include "events/pickers/SelChipSet.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Ground.h"

#include <QIcon>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace zev {

namespace {

using R = TNoxChipSetItem;

// Where the page places its pickers: over the page's right half.
constexpr int kChipSetPickerLeft = 400, kChipSetPickerTop = 40;

// The side of a chip on the palettes, in pixels.
constexpr int kCell = 32;
// Indexed by tab: 0 for the lower chips, 1 for the upper ones, as in the other per-tab arrays
// here.
constexpr std::array<int, 2> kCounts{kLowerChips, kUpperChips};
// In the order of the speed buttons: SpeedButtonClick and the button icons look the mode up by the
// button's position. Terrain exists for lower chips alone, the counter for upper ones alone.
constexpr std::array<TChipMode, 3> kLowerModes{TChipMode::Terrain, TChipMode::Passage, TChipMode::Direction};
constexpr std::array<TChipMode, 3> kUpperModes{TChipMode::Passage, TChipMode::Direction, TChipMode::Counter};

// Rounds up so that a last, partly filled row counts too: with 6 columns, 13 chips would need (13
// + 5) / 6 = 3 rows.
int Rows(int tab) { return (kCounts[size_t(tab)] + kPaletteColumns - 1) / kPaletteColumns; }

// A sea radio's follow-up: a new order or speed starts the preview again.
void SeaChanged(TEntryListPage& page) { static_cast<TFormEDChipSet&>(page).ResetSea(); }

// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",      "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",     "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",     "名称",               {196,   4, 180,  44}},
    {TKind::Edit,         "OverEdit1",     "",                   {  8,  18, 164,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 20, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",     "设定元件图片",       {196,  52, 180,  48}},
    {TKind::DashBox,      "DashBox1",      "",                   {  8,  18, 164,  22}, "GroupBox2", {.Handler = &Call<&TFormEDChipSet::DashBox1Click>}},
    {TKind::GroupBox,     "GroupBox3",     "地形",               {196, 104, 180, 352}},
    {TKind::ListBox,      "ListBox1",      "",                   {  8,  18, 164, 294}, "GroupBox3"},
    {TKind::Button,       "Button1",       "地形总括设定",       {  8, 318, 164,  24}, "GroupBox3", {.Handler = &Call<&TFormEDChipSet::Button1Click>}},
    {TKind::TabBar,       "PageControl1",  "下层元件\n上层元件", {384,   4, 236,  24}, nullptr, {.Handler = &Call<&TFormEDChipSet::PageControl1Change>}},
    {TKind::SpeedButton,  "SpeedButtonA1", "地形 ",              {384,  30,  78,  24}, nullptr, {.Flags = cfChecked}},
    {TKind::SpeedButton,  "SpeedButtonA2", "通行设定 ",          {462,  30,  78,  24}},
    {TKind::SpeedButton,  "SpeedButtonA3", "通行方向 ",          {540,  30,  78,  24}},
    {TKind::Label,        "PanelB",        "",                   {384,  30, 236,  24}},
    {TKind::SpeedButton,  "SpeedButtonB1", "通行·不通行 ",      {  0,   0,  78,  24}, "PanelB", {.Flags = cfChecked}},
    {TKind::SpeedButton,  "SpeedButtonB2", "通行·四方向 ",      { 78,   0,  78,  24}, "PanelB"},
    {TKind::SpeedButton,  "SpeedButtonB3", "柜台属性 ",          {156,   0,  78,  24}, "PanelB"},
    {TKind::ScrollFrame,  "ScrollFrame1",  "",                   {384,  58, 216, 398}},
    {TKind::ScrollFrame,  "ScrollFrame2",  "",                   {384,  58, 216, 398}},
    {TKind::GroupBox,     "GroupBox4",     "海洋元件动画方式",   {628,  58, 164, 196}},
    {TKind::PaintBox,     "PaintBox3",     "",                   { 66,  20,  32,  32}, "GroupBox4"},
    {TKind::GroupBox,     "GroupBox5",     "顺序:",              {  8,  60, 148,  62}, "GroupBox4"},
    {TKind::RadioButton,  "RadioButtonA1", "1-2-3-2",            {  8,  18, 132,  18}, "GroupBox5", {.Bind = bind::Radio, .Value = Member<&R::SeaAnimation>(), .Tag = 0, .Handler = &SeaChanged}},
    {TKind::RadioButton,  "RadioButtonA2", "1-2-3",              {  8,  38, 132,  18}, "GroupBox5", {.Bind = bind::Radio, .Value = Member<&R::SeaAnimation>(), .Tag = 1, .Handler = &SeaChanged}},
    {TKind::GroupBox,     "GroupBox6",     "速度",               {  8, 126, 148,  62}, "GroupBox4"},
    {TKind::RadioButton,  "RadioButtonB1", "慢速",               {  8,  18, 132,  18}, "GroupBox6", {.Bind = bind::Radio, .Value = Member<&R::SeaSpeed>(), .Tag = 0, .Handler = &SeaChanged}},
    {TKind::RadioButton,  "RadioButtonB2", "高速",               {  8,  38, 132,  18}, "GroupBox6", {.Bind = bind::Radio, .Value = Member<&R::SeaSpeed>(), .Tag = 1, .Handler = &SeaChanged}},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBChipSet(); },
                           .Format = 583,
                           .Memory = &DataBaseMemory().ChipSet,
                           .Menu = {"复制", "粘贴", "清除", "剪切", "多重复制(&C)"},
                           .MaxCaption = "最大值变更...",
                           .Head = {"地图元件", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

} // namespace

// Sets up the controls, icon sheets and palette boards before Start, because AfterLoad and
// UpdateView draw into them. The timers are started last, when there is something for their
// handlers to work on.
TFormEDChipSet::TFormEDChipSet(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    StoreControl(RowNamed(kRows, "DashBox1"), DashBox1);
    StoreControl(RowNamed(kRows, "ListBox1"), ListBox1);
    StoreControl(RowNamed(kRows, "Button1"), Button1);
    StoreControl(RowNamed(kRows, "PageControl1"), PageControl1);
    StoreControl(RowNamed(kRows, "SpeedButtonA1"), SpeedButtonA[0]);
    StoreControl(RowNamed(kRows, "SpeedButtonA2"), SpeedButtonA[1]);
    StoreControl(RowNamed(kRows, "SpeedButtonA3"), SpeedButtonA[2]);
    StoreControl(RowNamed(kRows, "PanelB"), PanelB);
    StoreControl(RowNamed(kRows, "SpeedButtonB1"), SpeedButtonB[0]);
    StoreControl(RowNamed(kRows, "SpeedButtonB2"), SpeedButtonB[1]);
    StoreControl(RowNamed(kRows, "SpeedButtonB3"), SpeedButtonB[2]);
    StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame[0]);
    StoreControl(RowNamed(kRows, "ScrollFrame2"), ScrollFrame[1]);
    StoreControl(RowNamed(kRows, "PaintBox3"), PaintBox3);
    // Sheet 0 is the plain one and sheet 1 the highlight; the drawing code picks between them by
    // that index.
    for (int k = 0; k < 2; ++k) DrawChipSetIcons(Icons[size_t(k)], k == 1);
    for (int tab = 0; tab < 2; ++tab) {
        for (int m = 0; m < 3; ++m) {
            QToolButton* button = tab == 0 ? SpeedButtonA[size_t(m)] : SpeedButtonB[size_t(m)];
            button->setIcon(QIcon(QPixmap::fromImage(
                SheetCellImage(Icons[0], ModeGlyphRect(tab == 0 ? kLowerModes[size_t(m)] : kUpperModes[size_t(m)])))));
            connect(button, &QToolButton::clicked, this,
                    [this, tab, m] { Dispatch([this, tab, m] { SpeedButtonClick(tab, m); }); });
        }
        TScrollFrame* frame = ScrollFrame[size_t(tab)];
        frame->HorzScrollBar().SetVisible(false);
        frame->SetOpaque(true);
        // The viewport, not the frame, receives the mouse events in a Qt scroll area, so the
        // filter goes there. Without mouse tracking Qt would send moves only while a button is
        // down, and the highlight would not follow a free pointer.
        frame->viewport()->installEventFilter(this);
        frame->viewport()->setMouseTracking(true);
        connect(frame, &TScrollFrame::OnPaint, this, [this, tab] {
            TScrollFrame* f = ScrollFrame[size_t(tab)];
            // The whole board is drawn, shifted up by the scroll position: at position 64 the
            // third chip row is at the top.
            if (QPainter* canvas = f->Canvas())
                canvas->drawImage(0, -f->VertScrollBar().Position(), BoardImage(Palette[size_t(tab)]));
        });
        connect(frame, &TScrollFrame::OnChange, this, [frame] { frame->viewport()->update(); });
        Palette[size_t(tab)].SetSize(kPaletteColumns * kCell, Rows(tab) * kCell);
    }
    Sea.SetSize(kCell, kCell);
    PaintBox3->installEventFilter(this);

    // The terrains, line 0 selected.
    const TNoxGround& terrains = DBGround();
    QStringList lines;
    // Line k stands for terrain id k + 1. The same step of one is found wherever a list line and a
    // stored terrain meet.
    for (long k = 0; k < terrains.Count(); ++k) lines << FromCp936(CatalogItemCaption(terrains, k));
    ListBox1->addItems(lines);
    ListBox1->setCurrentRow(lines.isEmpty() ? -1 : 0);

    Timer1 = new QTimer(this);
    // Ten times a second the pointer is looked up afresh, which also catches what sends no mouse
    // move, such as its leaving the palette.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    WheelMaster1 = new TWheelMaster(this);
    // The palette scrolled under a still pointer: the highlight follows.
    connect(WheelMaster1, &TWheelMaster::OnScrolled, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(200);
    connect(Timer2, &QTimer::timeout, this, [this] { Dispatch([this] { Timer2Timer(); }); });

    Start();
    {
        // Restoring the tab is no user action, so it runs under Updating. PageControl1Change is
        // then called by hand, as it must run even if the tab was already the current one: it sets
        // visibility and scroll ranges.
        TUpdating updating(*this);
        PageControl1->setCurrentIndex(DataBaseMemory().ChipSetTab == 1 ? 1 : 0);
    }
    PageControl1Change();
    Timer1->start();
    Timer2->start();
}

TFormEDChipSet::~TFormEDChipSet() = default;

// The cast holds because the page's table is DBChipSet. The result can be null, and the callers
// that need a record test for that.
TNoxChipSetItem* TFormEDChipSet::ChipSet() const { return static_cast<TNoxChipSetItem*>(Current()); }

// Usable before the tab bar exists; whatever is not tab 1 counts as tab 0, so the result is always
// a valid index into the per-tab arrays.
int TFormEDChipSet::Tab() const { return PageControl1 && PageControl1->currentIndex() == 1 ? 1 : 0; }

void TFormEDChipSet::AfterLoad() {
    // FGraphic must have the new record's picture before the two drawing calls, which take their
    // tiles from it.
    FGraphic.SetChipSet(ChipSet());
    DrawAll();
    DrawSea();
}

void TFormEDChipSet::UpdateView() {
    if (const TNoxChipSetItem* r = ChipSet()) {
        const QString name = FromCp936(r->ChipSetName);
        // Sets the text only when it differs, sparing the box a needless change.
        if (DashBox1->Text() != name) DashBox1->SetText(name);
    }
}

void TFormEDChipSet::PageControl1Change() {
    const int tab = Tab();
    DataBaseMemory().ChipSetTab = tab;
    for (int t = 0; t < 2; ++t) ScrollFrame[size_t(t)]->setVisible(t == tab);
    for (QToolButton* b : SpeedButtonA) b->setVisible(tab == 0);
    PanelB->setVisible(tab == 1);
    TScrollFrame* frame = ScrollFrame[size_t(tab)];
    // The range is the full palette height, the page the visible part, and one step moves by one
    // row of chips.
    frame->VertScrollBar().SetRange(Rows(tab) * kCell);
    frame->VertScrollBar().SetPageSize(frame->viewport()->height());
    frame->VertScrollBar().SetIncrement(kCell);
    // The old position was measured on the other palette. Left in place, it would highlight an
    // unrelated chip here until the next move.
    FPointer = {-1, -1};
    DrawAll();
}

// Stores the mode of the given tab, so each tab returns to its own mode later. On the lower tab it
// also ties the terrain list and its button to the terrain mode.
void TFormEDChipSet::SpeedButtonClick(int tab, int mode) {
    FMode[size_t(tab)] = (tab == 0 ? kLowerModes : kUpperModes)[size_t(mode)];
    if (tab == 0) {
        const bool terrain = FMode[0] == TChipMode::Terrain;
        if (terrain) {
            ListBox1->setEnabled(true);
            if (FKeptIndex >= 0) ListBox1->setCurrentRow(FKeptIndex);
        } else {
            // The row is saved only if there is one. With row 4 selected, Passage saves 4 and
            // clears the selection; a following Direction finds -1 and keeps the 4, so Terrain can
            // restore it.
            if (ListBox1->currentRow() >= 0) FKeptIndex = ListBox1->currentRow();
            ListBox1->setCurrentRow(-1);
            ListBox1->setEnabled(false);
        }
        Button1->setEnabled(terrain);
    }
    DrawAll();
    ScrollFrame[size_t(tab)]->setFocus();
}

int TFormEDChipSet::IndexAt(int tab, int x, int y) const {
    // Tested before dividing, because integer division rounds towards zero: x = -1 would give
    // column 0 and hit a chip.
    if (x < 0 || y < 0) return -1;
    const int column = x / kCell, row = y / kCell;
    if (column >= kPaletteColumns) return -1;
    // Chips run row by row: the point (70, 40) is column 2 of row 1, index 2 + kPaletteColumns.
    // Positions in the last row beyond the final chip give -1.
    const int index = column + row * kPaletteColumns;
    return index < kCounts[size_t(tab)] ? index : -1;
}

// Redraws one cell of a palette from the record, the tab's mode and FPointer. It accepts an index
// of -1 and then does nothing, so callers can pass on the result of IndexAt untested. The change
// reaches the screen with the next Repaint.
void TFormEDChipSet::DrawChip(int tab, int index) {
    const TNoxChipSetItem* r = ChipSet();
    if (!r || index < 0 || index >= kCounts[size_t(tab)]) return;
    const bool lower = tab == 0;
    TCindralBoard& board = Palette[size_t(tab)];
    const int x = (index % kPaletteColumns) * kCell, y = (index / kPaletteColumns) * kCell;
    // The cell is emptied first, or the icons of its previous state would show through around the
    // new ones.
    FillSurfaceRect(board.Surface(), Bounds(x, y, kCell, kCell), 0);
    FGraphic.SetFadeLevel(0);
    FGraphic.DrawTile(board, x, y, kCell, false, ChipIdAt(lower, index), 0);
    // Blanks the last row and column of the cell, which separates neighbouring chips by a
    // one-pixel line.
    FillSurfaceRect(board.Surface(), Bounds(x, y + kCell - 1, kCell, 1), 0);
    FillSurfaceRect(board.Surface(), Bounds(x + kCell - 1, y, 1, kCell), 0);
    // The highlight belongs to the visible tab alone, since FPointer is a position on that
    // palette.
    const bool over = tab == Tab() && IndexAt(tab, FPointer.x(), FPointer.y()) == index;
    const TChipMode mode = FMode[size_t(tab)];
    if (mode == TChipMode::Terrain) {
        TCindralSheet& sheet = Icons[over ? 1 : 0];
        for (const TDigit& d : TerrainDigitX(r->GetTerrain(index)))
            board.DrawSheet(x + d.X, y + 8, DigitRect(d.Digit), sheet);
        // Terrain numbers take the place of the flag icons, so the overlay below is skipped.
        return;
    }
    const int flags = lower ? r->GetLowerFlags(index) : r->GetUpperFlags(index);
    // The quarter of the cell under the pointer decides which icon lights up; -1 says that the
    // pointer is elsewhere.
    const int quarter = over ? QuarterAt(FPointer.x() % kCell, FPointer.y() % kCell) : -1;
    for (const TOverlayIcon& icon : CellOverlay(mode, flags, quarter))
        board.DrawSheet(x + icon.X, y + icon.Y, IconRect(icon.Icon), Icons[icon.Highlight ? 1 : 0]);
}

void TFormEDChipSet::DrawAll() {
    for (int tab = 0; tab < 2; ++tab) {
        Palette[size_t(tab)].Clear();
        // Both palettes are drawn, including the hidden one, so neither holds chips of an earlier
        // record.
        for (int i = 0; i < kCounts[size_t(tab)]; ++i) DrawChip(tab, i);
    }
    Repaint();
}

void TFormEDChipSet::Repaint() {
    for (TScrollFrame* frame : ScrollFrame) frame->viewport()->update();
}

// Moves the highlight to a palette position; (-1, -1) means no chip. Just the cell left and the
// cell entered are redrawn.
void TFormEDChipSet::TrackPointer(int x, int y) {
    const int tab = Tab();
    QPoint at(x, y);
    // Upper chip 0 cannot be edited, so it is treated as if the pointer were off the palette.
    // PaintBoxMouseDown reads FPointer and thereby gets -1 for it.
    if (tab == 1 && IndexAt(tab, x, y) == 0) at = {-1, -1};
    // Most timer ticks find the pointer where it was and end here without drawing.
    if (at == FPointer) return;
    // The old cell must be worked out before FPointer changes, but drawn afterwards, so that it
    // loses its highlight. If both cells are the same the redraw still matters, as the quarter may
    // have changed.
    const int before = IndexAt(tab, FPointer.x(), FPointer.y());
    FPointer = at;
    DrawChip(tab, before);
    DrawChip(tab, IndexAt(tab, at.x(), at.y()));
    Repaint();
}

void TFormEDChipSet::Timer1Timer() {
    TScrollFrame* frame = ScrollFrame[size_t(Tab())];
    const QPoint local = frame->viewport()->mapFromGlobal(TWheelMaster::PointerPos());
    if (!frame->viewport()->rect().contains(local)) return TrackPointer(-1, -1);
    // From viewport to palette coordinates: a local y of 10 at scroll position 96 is 106, which is
    // row 3.
    TrackPointer(local.x(), local.y() + frame->VertScrollBar().Position());
}

void TFormEDChipSet::PaintBoxMouseMove(int x, int y) { TrackPointer(x, y); }

// Starts scrolling with the middle button; with the others it edits the chip under the pointer
// according to the tab's mode. Terrain mode leaves early because PaintTerrain does its own redraw
// and report; the flag modes share the three calls at the end.
void TFormEDChipSet::PaintBoxMouseDown(int x, int y, Qt::MouseButton button) {
    TNoxChipSetItem* r = ChipSet();
    const int tab = Tab();
    if (!r) return;
    if (button == Qt::MiddleButton) {
        WheelMaster1->Start(ScrollFrame[size_t(tab)]);
        return;
    }
    // A press acts on its own cell.
    TrackPointer(x, y);
    ScrollFrame[size_t(tab)]->setFocus();
    const int index = IndexAt(tab, FPointer.x(), FPointer.y());
    if (index < 0 || (tab == 1 && index == 0)) return;
    // The middle button is dealt with above, so whatever is not left is handled as the right
    // button.
    const bool left = button == Qt::LeftButton;
    const int quarter = QuarterAt(FPointer.x() % kCell, FPointer.y() % kCell);
    const TChipMode mode = FMode[size_t(tab)];
    if (tab == 0) {
        const int flags = r->GetLowerFlags(index);
        switch (mode) {
        case TChipMode::Terrain:
            if (!left) {
                // Its terrain's line; an id outside the list keeps the selection.
                const int line = r->GetTerrain(index) - 1;
                if (line >= 0 && line < ListBox1->count()) ListBox1->setCurrentRow(line);
                return;
            }
            if (ListBox1->currentRow() < 0) return;
            PaintTerrain(index);
            // From here until a button is released, moves go to DummyPaintBoxMouseMove and paint
            // the chips they cross.
            FPainting = true;
            return;
        // Left and right step through the passage states with the button as direction. Whether the
        // square state is offered depends on the lower chip; upper chips never get it.
        case TChipMode::Passage: r->SetLowerFlags(index, CyclePassage(flags, left, SquareAllowed(true, index))); break;
        case TChipMode::Direction: r->SetLowerFlags(index, ToggleDirection(flags, quarter)); break;
        case TChipMode::Counter: return;
        }
    } else {
        const int flags = r->GetUpperFlags(index);
        switch (mode) {
        case TChipMode::Passage: r->SetUpperFlags(index, CyclePassage(flags, left, false)); break;
        case TChipMode::Direction: r->SetUpperFlags(index, ToggleDirection(flags, quarter)); break;
        // The exclusive or flips the counter bit and leaves the passage and direction bits as they
        // are.
        case TChipMode::Counter: r->SetUpperFlags(index, flags ^ cpCounter); break;
        case TChipMode::Terrain: return;
        }
    }
    DrawChip(tab, index);
    Repaint();
    DataChanged();
}

void TFormEDChipSet::PaintTerrain(int index) {
    TNoxChipSetItem* r = ChipSet();
    const int terrain = ListBox1->currentRow() + 1;
    // A chip that already has the terrain is skipped, so a drag within one cell does not report a
    // change at every move. With no line selected terrain is 0 and nothing is painted.
    if (!r || terrain <= 0 || r->GetTerrain(index) == terrain) return;
    r->SetTerrain(index, terrain);
    DrawChip(0, index);
    Repaint();
    DataChanged();
}

void TFormEDChipSet::DummyPaintBoxMouseMove(int x, int y) {
    // The highlight follows during a stroke as well, since the filter sends the move here instead
    // of to PaintBoxMouseMove.
    TrackPointer(x, y);
    if (!FPainting || Tab() != 0) return;
    const int index = IndexAt(0, x, y);
    if (index >= 0) PaintTerrain(index);
}

// The release of any button ends the stroke.
void TFormEDChipSet::DummyPaintBoxMouseUp() { FPainting = false; }

void TFormEDChipSet::Button1Click() {
    TNoxChipSetItem* r = ChipSet();
    if (!r) return;
    TFormEDChipSetGroundAll dialog(window());
    PlaceDialogNearOwner(dialog, *window(), kChipSetPickerLeft, kChipSetPickerTop);
    // The dialog opens on the list's current line, which may be -1; a confirmed dialog without a
    // choice is therefore ignored below.
    dialog.SetTerrainIndex(ListBox1->currentRow());
    if (dialog.ShowModal() != mrOk || dialog.TerrainIndex() < 0) return;
    // Overwrites the terrain of every lower chip, again as line plus one.
    for (int i = 0; i < kLowerChips; ++i) r->SetTerrain(i, dialog.TerrainIndex() + 1);
    DrawAll();
    DataChanged();
}

void TFormEDChipSet::DashBox1Click() {
    TNoxChipSetItem* r = ChipSet();
    if (!r) return;
    TFormSelChipSet picker(window());
    PlaceDialogNearOwner(picker, *window(), kChipSetPickerLeft, kChipSetPickerTop);
    picker.FileName = r->ChipSetName;
    if (picker.ShowModal() != mrOk) return;
    r->ChipSetName = picker.FileName;
    // The record is the same object but names another picture, so it is handed over again before
    // the palettes are redrawn. The sea preview picks the change up at the next tick of Timer2.
    FGraphic.SetChipSet(r);
    DrawAll();
    DataChanged();
}

// Draws chip id 0 with an animation value of 12 per tick, so the third tick passes 36. Without a
// record the board stays cleared.
void TFormEDChipSet::DrawSea() {
    Sea.Clear();
    if (ChipSet()) FGraphic.DrawTile(Sea, 0, 0, kCell, false, 0, int(FSeaCounter * 12));
    PaintBox3->update();
}

void TFormEDChipSet::Timer2Timer() {
    ++FSeaCounter;
    DrawSea();
}

void TFormEDChipSet::ResetSea() {
    FSeaCounter = 0;
    DrawSea();
    // Starting a running QTimer restarts its interval, so the first picture stays for a full 200
    // ms.
    Timer2->start();
}

// Paints the sea preview and feeds the palettes' mouse events to the handlers. Palette events are
// passed on to the base class afterwards, so normal handling still takes place.
bool TFormEDChipSet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox3 && event->type() == QEvent::Paint) {
        QPainter painter(PaintBox3);
        painter.drawImage(0, 0, BoardImage(Sea));
        // The paint is complete, so the event stops here and the widget does not paint over it.
        return true;
    }
    for (int tab = 0; tab < 2; ++tab) {
        TScrollFrame* frame = ScrollFrame[size_t(tab)];
        if (watched != frame->viewport()) continue;
        // Read as a mouse event only in the cases of mouse events.
        const auto mouse = [event] { return static_cast<const QMouseEvent*>(event); };
        // Read once, when the event arrives, and captured by value: the dispatched handlers get
        // the chip row that was under the pointer at that moment.
        const int top = frame->VertScrollBar().Position();
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint at = mouse()->position().toPoint();
            const Qt::MouseButton button = mouse()->button();
            Dispatch([this, at, top, button] { PaintBoxMouseDown(at.x(), at.y() + top, button); });
            break;
        }
        case QEvent::MouseMove: {
            const QPoint at = mouse()->position().toPoint();
            if (FPainting) Dispatch([this, at, top] { DummyPaintBoxMouseMove(at.x(), at.y() + top); });
            else Dispatch([this, at, top] { PaintBoxMouseMove(at.x(), at.y() + top); });
            break;
        }
        case QEvent::MouseButtonRelease: Dispatch([this] { DummyPaintBoxMouseUp(); }); break;
        // The visible height is the scroll bar's page size, so it has to follow the viewport.
        case QEvent::Resize: frame->VertScrollBar().SetPageSize(frame->viewport()->height()); break;
        default: break;
        }
    }
    return TEntryListPage::eventFilter(watched, event);
}

} // namespace zev
