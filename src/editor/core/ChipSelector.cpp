/*
 * Maps palette cells to tile ids and back, paints the chosen page onto a board, and turns mouse
 * drags into a selected block. Mode is the index into the stored scroll positions and blocks, so
 * switching pages keeps the state of the others. A drag starts in PaintBoxMouseDown, grows in
 * DummyPaintBoxMouseMove and ends in EndDrag, which reports it through OnSelect, or is cancelled
 * by DummyPaintBoxMouseDown. These steps erase the block, assign the new one and then draw it,
 * because EraseBlock and DrawBlock both read the current Block[Mode].
 */
#include "editor/core/ChipSelector.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"

#include <algorithm>

namespace zev {

uint32_t EditModeColor(int mode) {
    auto rgb = [](uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; };
    switch (mode) {
    case 0: return rgb(128, 255, 128);
    case 1: return rgb(128, 192, 255);
    case 2: return rgb(255, 255, 128);
    default: return 0;
    }
}

int PaletteColumns(int mode) { return mode >= 0 && mode <= 2 ? 6 : 0; }

int PaletteRows(int mode) {
    switch (mode) {
    case 0: return 27;
    case 1:
    case 2: return 24;
    default: return 0;
    }
}

// Cells of a page are numbered row by row, n = col + row * 6. Outside mode 0 the id is n + 10000,
// so column 2 of row 3 gives n = 20 and tile 10020. Mode 0 has uneven steps: cells 0 to 2 give 49,
// 1049 and 2049, cells 3 to 5 give 3000, 3050 and 3100, cells 6 to 17 give 4049 to 4599, and the
// rest count up from 5000. FindChip does the reverse, so the two must be changed together.
int ChipIdAt(int mode, int col, int row) {
    const int n = col + row * PaletteColumns(mode);
    if (mode != 0) return n + 10000;
    if (n == 0 || n == 1) return n * 1000 + 49;
    if (n == 2) return 2049;
    if (n >= 3 && n <= 5) return (n - 3) * 50 + 3000;
    if (n >= 6 && n <= 17) return (n - 6) * 50 + 4049;
    return n - 18 + 5000;
}

TPoint FindChip(int mode, int tileId) {
    if (mode != 0) {
        const int columns = PaletteColumns(mode);
        // The page of mode 3 has no cells.
        if (columns == 0) return {-1, -1};
        // An id below 10000 leaves at least one coordinate negative, which BrushPicked takes as
        // not shown.
        return {(tileId - 10000) % columns, (tileId - 10000) / columns};
    }
    if (tileId < 3000) return {tileId / 1000, 0};
    if (tileId < 4000) return {(tileId - 3000) / 50 + 3, 0};
    if (tileId < 5000) {
        // In this range only ids ending in 49 or 99 have a cell: 4099 gives k = 7, which is column
        // 1 of row 1.
        if (tileId % 50 != 49) return {-1, -1};
        const int k = (tileId - 4000) / 50 + 6;
        return {k % 6, k / 6};
    }
    // Cell 18 holds tile 5000, so 5000 - 4982 = 18 leads back to column 0 of row 3.
    const int k = tileId - 4982;
    return {k % 6, k / 6};
}

// Mode starts at 0 here, not at the 3 of its declaration, so that SetMode(3) in ResetAll sees a
// change and lays the view out.
TChipSelector::TChipSelector(TViewHost& host) : Mode(0), FHost(host) {
    Board.SetSize(kBoardWidth, kBoardHeight);
    FHost.SetCursorId(crPickCursor);
    ResetAll();
}

bool TChipSelector::HasPage() const { return Map && Map->Width > 0; }

void TChipSelector::SetMode(int mode) {
    if (mode == Mode) return;
    // Mode indexes arrays of four elements, so callers must pass 0 to 3.
    Mode = uint8_t(mode);
    Relayout();
    if (OnSelect) OnSelect();
}

// OnSelect is not called for a block set this way; a finished drag and a change of mode do call
// it.
void TChipSelector::SetBlock(const TRect& rect) {
    EraseBlock();
    Block[Mode] = rect;
    DrawBlock();
}

void TChipSelector::ResetAll() {
    for (int m = 0; m < 4; ++m) {
        ScrollX[size_t(m)] = 0;
        ScrollY[size_t(m)] = 0;
        Block[size_t(m)] = {0, 0, 1, 1};
    }
    SetMode(3);
}

void TChipSelector::Redraw() {
    RedrawChips();
    DrawBlock();
    FHost.InvalidatePaintBox({0, 0, kBoardWidth, kBoardHeight});
}

void TChipSelector::EndDrag() {
    // A button release can follow a cancelled drag; nothing is reported then.
    if (!Dragging) return;
    Dragging = false;
    FHost.ReleaseMouse();
    FHost.StopTimer(TViewTimer::Timer2);
    if (OnSelect) OnSelect();
}

void TChipSelector::Relayout() {
    const int rows = PaletteRows(Mode);
    // The bars report every change; the mode's own positions are not taken from them
    // while they are being set.
    FSettingBars = true;
    if (HasPage()) {
        FHost.SetPaintBoxBounds({0, 0, kBoardWidth, rows * kCell});
        FHost.SetRange(TBarKind::Vertical, rows * kCell);
        FHost.SetRange(TBarKind::Horizontal, kBoardWidth);
        FHost.SetPosition(TBarKind::Horizontal, ScrollX[Mode]);
        FHost.SetPosition(TBarKind::Vertical, ScrollY[Mode]);
    } else {
        FHost.SetPaintBoxBounds({0, 0, 0, 0});
        FHost.SetRange(TBarKind::Vertical, 0);
        FHost.SetRange(TBarKind::Horizontal, 0);
    }
    FSettingBars = false;
    Redraw();
}

void TChipSelector::RedrawChips() {
    const int rows = PaletteRows(Mode), columns = PaletteColumns(Mode);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) DrawChip(col, row);
}

void TChipSelector::DrawChip(int col, int row) {
    if (!Map || Map->ChipSet <= 0) return;
    Map->ChipSetGraphic.SetTransparent(false);
    Map->ChipSetGraphic.DrawTile(Board, col * kCell, row * kCell, kCell, false, ChipIdAt(col, row), 0);
}

void TChipSelector::InvalidateBlockArea(const TRect& cells) {
    const int sx = ScrollX[Mode], sy = ScrollY[Mode];
    // Board pixels become view pixels by taking off the scroll: row 5 at scroll 40 starts at 5 *
    // 32 - 40 = 120.
    FHost.InvalidatePaintBox(
        {cells.Left * kCell - sx, cells.Top * kCell - sy, cells.Right * kCell - sx, cells.Bottom * kCell - sy});
}

void TChipSelector::DrawBlock() {
    const TRect& block = Block[Mode];
    DrawSelectionFrame(Board, EditModeColor(Mode), ScaleRect(block, kCell));
    InvalidateBlockArea(block);
}

// Repaints the tiles under the block to remove its frame. The bounds are cut to the page, so the
// block {-1, -1, -1, -1} draws no tile.
void TChipSelector::EraseBlock() {
    const TRect& block = Block[Mode];
    const int columns = PaletteColumns(Mode), rows = PaletteRows(Mode);
    for (int row = std::max(0, block.Top); row < std::min(block.Bottom, rows); ++row)
        for (int col = std::max(0, block.Left); col < std::min(block.Right, columns); ++col) DrawChip(col, row);
    InvalidateBlockArea(block);
}

TPoint TChipSelector::PixelToCell(int x, int y) const {
    return {(x + ScrollX[Mode]) / kCell, (y + ScrollY[Mode]) / kCell};
}

TPoint TChipSelector::LimitToPalette(TPoint cell) const {
    // The minimum is taken first, so a page without columns yields 0 rather than -1.
    return {std::max(0, std::min(cell.X, PaletteColumns(Mode) - 1)),
            std::max(0, std::min(cell.Y, PaletteRows(Mode) - 1))};
}

void TChipSelector::ScrollFrame1Resize() {
    const TExtent client = FHost.ClientSize();
    FHost.SetPage(TBarKind::Horizontal, client.Width);
    FHost.SetPage(TBarKind::Vertical, client.Height);
}

void TChipSelector::ScrollFrame1Change() {
    if (FSettingBars) return;
    if (HasPage()) {
        ScrollX[Mode] = FHost.Position(TBarKind::Horizontal);
        ScrollY[Mode] = FHost.Position(TBarKind::Vertical);
    }
    FHost.InvalidatePaintBox({0, 0, kBoardWidth, kBoardHeight});
}

void TChipSelector::PaintBoxMouseDown(TMouseButton button, int x, int y) {
    if (button == TMouseButton::Middle) {
        FHost.StartWheelScroll();
        return;
    }
    if (FHost.OtherHasCapture()) return;
    FHost.FocusFrame();
    if (!HasPage()) return;
    Dragging = true;
    FHost.CaptureMouse();
    EraseBlock();
    // Kept so that another button press during the drag can bring the old block back.
    SavedBlock = Block[Mode];
    const TPoint c = LimitToPalette(PixelToCell(x, y));
    DragStart = c;
    Block[Mode] = {c.X, c.Y, c.X + 1, c.Y + 1};
    DrawBlock();
    FHost.StartTimer(TViewTimer::Timer1);
    FHost.StartTimer(TViewTimer::Timer2);
}

void TChipSelector::DummyPaintBoxMouseDown(TMouseButton button) {
    if (button == TMouseButton::Middle || !Dragging) return;
    Dragging = false;
    FHost.ReleaseMouse();
    // Cancelling returns to the saved block without calling OnSelect.
    EraseBlock();
    Block[Mode] = SavedBlock;
    DrawBlock();
    FHost.StopTimer(TViewTimer::Timer2);
}

void TChipSelector::DummyPaintBoxMouseMove(int x, int y) {
    // Moves are ignored until Timer1, started at the press, has stopped, so a slight shake during
    // a short click still selects one cell.
    if (!Dragging || FHost.TimerActive(TViewTimer::Timer1)) return;
    // An event graphic is always one cell.
    if (Mode >= 2) return;
    EraseBlock();
    TPoint c = LimitToPalette(PixelToCell(x, y));
    // With a start in row 10 the end stays in rows 5 to 15, so the block has at most 6 rows. The
    // width needs no such limit, as a page has only 6 columns.
    c.Y = std::clamp(c.Y, DragStart.Y - 5, DragStart.Y + 5);
    Block[Mode] = RectFromCells(DragStart, c);
    DrawBlock();
}

void TChipSelector::Timer1Timer() {
    FHost.StopTimer(TViewTimer::Timer1);
    RefreshMouseCursor();
}

void TChipSelector::Timer2Timer() {
    RefreshMouseCursor();
    const TPoint p = FHost.MousePos();
    // Each pair serves one edge of the view, along which lies a strip of 16 pixels. The argument
    // is the depth into that strip: x = 10 gives 6 on the left, and x = 190 in a page 200 wide
    // gives 6 on the right.
    const int steps[4][2] = {
        {-AutoScrollStep(16 - p.X), 0},
        {0, -AutoScrollStep(16 - p.Y)},
        {AutoScrollStep(p.X - FHost.Page(TBarKind::Horizontal) + 16), 0},
        {0, AutoScrollStep(p.Y - FHost.Page(TBarKind::Vertical) + 16)},
    };
    for (const auto& s : steps)
        if (s[0] != 0 || s[1] != 0) FHost.ScrollBy(s[0], s[1]);
}

void TChipSelector::FormMouseWheel(int delta) {
    if (FHost.OtherHasCapture() || delta == 0) return;
    // The step is 16 pixels whatever the size of delta.
    FHost.ScrollBy(0, delta < 0 ? 16 : -16);
}

void TChipSelector::WheelMaster1Scrolled() { FHost.FocusFrame(); }

} // namespace zev
