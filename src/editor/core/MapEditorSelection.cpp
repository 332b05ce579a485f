// The map editor's selection of tiles: the select tool's drag, the lifted block,
// moving it, and its clipboard block (format 562, MakeChipsBlock / ReadChipsBlock).
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "editor/core/MapEditor.h"
#include "platform/Clipboard.h"

#include <algorithm>

namespace zev {

namespace {

constexpr TRect kNoSelection{0, 0, 0, 0};

// Right and bottom are exclusive: {2, 2, 4, 4} holds (3, 3) but not (4, 3).
bool Contains(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

} // namespace

// Without a map no cell is inside, so loops that test this need no null check of their own.
bool TMapEditor::InsideMap(int x, int y) const { return Map && x >= 0 && y >= 0 && x < Map->Width && y < Map->Height; }

void TMapEditor::RedrawCellRect(const TRect& cells) {
    if (cells.Width() <= 0 || cells.Height() <= 0) return;
    // DrawCells takes the last cell inclusively, unlike the rectangle here: {2, 2, 4, 4} is passed
    // on as {2, 2, 3, 3}.
    DrawCells({cells.Left, cells.Top, cells.Right - 1, cells.Bottom - 1});
    InvalidateCells(cells);
}

void TMapEditor::ClearSelection() {
    // The old outline must be invalidated before Selection is emptied. The map's tiles are not
    // touched, so a moved block stays where it was put.
    if (HasSelection() && Window) Window->InvalidateAnts(AntsRect());
    Selection = kNoSelection;
    ShowSelection();
}

void TMapEditor::ShowSelection() {
    if (!Window) return;
    if (AntsShown()) {
        DrawAnts();
        Window->ShowSelectArea(AntsRect(), true);
    } else {
        Window->ShowSelectArea(kNoSelection, false);
    }
}

void TMapEditor::DrawAnts() {
    if (AntsShown() && Window) Window->InvalidateAnts(AntsRect());
}

uint32_t TMapEditor::AntsCounter() const { return Clock ? Clock() : 0; }

// Copies the selected tiles into the Float layers and sets the Before layers to what shall remain
// beneath them: the background tile below, the fill tile above. The map itself does not change
// until the block is moved or cleared. Lifted records that no undo step has been taken for this
// block yet.
void TMapEditor::LiftSelection() {
    const int w = Selection.Width(), h = Selection.Height();
    FloatLower.SetSize(w, h);
    FloatUpper.SetSize(w, h);
    if (w < 1 || h < 1 || !Map) return;
    Lifted = true;
    const int background = BackgroundTile();
    for (int x = Selection.Left; x < Selection.Right; ++x)
        for (int y = Selection.Top; y < Selection.Bottom; ++y) {
            if (!InsideMap(x, y)) continue;
            FloatLower.SetTile(x - Selection.Left, y - Selection.Top, Map->Lower.GetTile(x, y));
            FloatUpper.SetTile(x - Selection.Left, y - Selection.Top, Map->Upper.GetTile(x, y));
            BeforeLower.SetTile(x, y, background);
            BeforeUpper.SetTile(x, y, Map->Upper.FillTile);
        }
}

// ------------------------------------------------------------------ the select tool's drag

void TMapEditor::SelectionMouseDown(int x, int y) {
    ClearSelection();
    SelectCorner = PixelToCorner(x, y);
    ShowSelection();
    DrawAreaFrame();
    Host().StartTimer(TViewTimer::AutoScroll);
}

void TMapEditor::SelectionMouseMove(int x, int y) {
    TPoint c = PixelToCorner(x, y);
    // These are corners between cells, not cells, so Width itself is allowed: it is the right edge
    // of the last column.
    c.X = std::clamp(c.X, 0, Map->Width);
    c.Y = std::clamp(c.Y, 0, Map->Height);
    // Works for a drag in any direction: from corner (5, 4) to (2, 6) the result is {2, 4, 5, 6},
    // three cells wide and two high.
    TRect r{std::min(SelectCorner.X, c.X), std::min(SelectCorner.Y, c.Y), std::max(SelectCorner.X, c.X),
            std::max(SelectCorner.Y, c.Y)};
    if (r.Width() == 0 || r.Height() == 0) r = kNoSelection;
    // Most mouse moves stay at the same corner; leaving here spares the redraw.
    if (r.Left == Selection.Left && r.Top == Selection.Top && r.Right == Selection.Right &&
        r.Bottom == Selection.Bottom)
        return;
    ClearSelection();
    Selection = r;
    ShowSelection();
    DrawAreaFrame();
}

// ------------------------------------------------------------------ moving the selection

void TMapEditor::SelectAreaMouseDown(TMouseButton button, TPoint screen) {
    if (button == TMouseButton::Middle) {
        if (IsTileMode()) EraseCursor();
        Host().StartWheelScroll();
        return;
    }
    Host().FocusFrame();
    if (!Map) return;
    if (button == TMouseButton::Left) {
        // Only the first press after lifting saves an undo step. Later drags of the same block add
        // none, so one undo takes them back together.
        if (Lifted) {
            Lifted = false;
            UndoRing.Push(*Map);
            Map->Modified = true;
        }
        MovingSelection = true;
        MovePoint = screen;
    } else if (MovingSelection) {
        // A right press during a move calls it off. Undo uses up the saved step, so the restored
        // map is pushed again to give the next move one to return to.
        MovingSelection = false;
        Undo();
        UndoRing.Push(*Map);
    } else if (Window) {
        Window->PopupMenu(1);
    }
}

void TMapEditor::SelectAreaMouseMove(TPoint screen) {
    // A move skipped because of a pending paint is not lost: MovePoint stays as it was, and the
    // next call covers the whole distance.
    if (!MovingSelection || !Map || Host().PaintPending()) return;
    const int half = CellSize / 2;
    // Turns the mouse distance into whole cells, stepping once half a cell is passed, and advances
    // the point by the same amount so the remainder carries over. With CellSize 16, a point at 100
    // and the mouse at 125, the point goes to 116, then 132, and the result is 2.
    auto steps = [&](int at, int& point) {
        int d = 0;
        while (at <= point - half) {
            point -= CellSize;
            --d;
        }
        while (at >= point + half) {
            point += CellSize;
            ++d;
        }
        return d;
    };
    const int dx = steps(screen.X, MovePoint.X), dy = steps(screen.Y, MovePoint.Y);
    if (dx == 0 && dy == 0) return;
    const TRect old = Selection;
    if (Window) Window->InvalidateAnts(AntsRect());
    Selection = {old.Left + dx, old.Top + dy, old.Right + dx, old.Bottom + dy};
    for (int x = old.Left; x < old.Right; ++x)
        for (int y = old.Top; y < old.Bottom; ++y) {
            // Cells the block still covers are left to the second loop; only those it has moved
            // off get their Before tiles back.
            if (Contains(Selection, x, y) || !InsideMap(x, y)) continue;
            Map->Lower.SetTile(x, y, BeforeLower.GetTile(x, y));
            Map->Upper.SetTile(x, y, BeforeUpper.GetTile(x, y));
            DrawCell(x, y);
        }
    for (int x = Selection.Left; x < Selection.Right; ++x)
        for (int y = Selection.Top; y < Selection.Bottom; ++y) {
            // Cells beyond the map are skipped but stay in the Float layers, so a block pushed
            // over the edge comes back complete.
            if (!InsideMap(x, y)) continue;
            Map->Lower.SetTile(x, y, FloatLower.GetTile(x - Selection.Left, y - Selection.Top));
            Map->Upper.SetTile(x, y, FloatUpper.GetTile(x - Selection.Left, y - Selection.Top));
            DrawCell(x, y);
        }
    InvalidateCells(old);
    InvalidateCells(Selection);
    ShowSelection();
    DrawAreaFrame();
}

void TMapEditor::SelectAreaMouseUp() {
    if (!MovingSelection) return;
    MovingSelection = false;
    if (Map) Map->Modified = true;
}

// ------------------------------------------------------------------ clipboard and deletion

void TMapEditor::CopyChips() {
    if (!HasSelection()) return;
    // The tiles come from the Float layers, not the map, so parts lying outside the map are copied
    // too. Both layers must have the selection's size.
    Clipboard().Put(kChipsClipboardFormat,
                    MakeChipsBlock(FloatLower, FloatUpper, Selection.Width(), Selection.Height()));
}

void TMapEditor::PasteChips() {
    if (!Map) return;
    // A block from the clipboard is checked before it is used (ReadChipsBlock): a block
    // that fails pastes nothing.
    const std::optional<TBytes> got = Clipboard().Get(kChipsClipboardFormat);
    if (!got || !ReadChipsBlock(*got, FloatLower, FloatUpper)) return;
    const int w = FloatLower.Width, h = FloatLower.Height;
    // Centres the block in the view. With a visible width of 320, ViewX 64, CellSize 16 and a
    // block 5 wide, (160 + 64) / 16 - 2 gives column 12.
    const int left = (VisibleWidth() / 2 + ViewX) / CellSize - w / 2;
    const int top = (VisibleHeight() / 2 + ViewY) / CellSize - h / 2;
    if (Window && HasSelection()) Window->InvalidateAnts(AntsRect());
    Selection = {left, top, left + w, top + h};
    // Before and the undo step both need the map as it was without the block, so they are taken
    // before any tile is written.
    BeforeLower.Assign(Map->Lower);
    BeforeUpper.Assign(Map->Upper);
    UndoRing.Push(*Map);
    Map->Modified = true;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            if (!InsideMap(left + x, top + y)) continue;
            Map->Lower.SetTile(left + x, top + y, FloatLower.GetTile(x, y));
            Map->Upper.SetTile(left + x, top + y, FloatUpper.GetTile(x, y));
        }
    RedrawCellRect(Selection);
    ShowSelection();
}

void TMapEditor::ClearChips() {
    if (!HasSelection() || !Map) return;
    UndoRing.Push(*Map);
    Map->Modified = true;
    for (int x = Selection.Left; x < Selection.Right; ++x)
        for (int y = Selection.Top; y < Selection.Bottom; ++y) {
            if (!InsideMap(x, y)) continue;
            // A lifted block leaves background behind, a pasted one the tiles it had covered.
            Map->Lower.SetTile(x, y, BeforeLower.GetTile(x, y));
            Map->Upper.SetTile(x, y, BeforeUpper.GetTile(x, y));
        }
    // Must precede ClearSelection, which empties the rectangle used here.
    RedrawCellRect(Selection);
    ClearSelection();
}

void TMapEditor::SelectAll() {
    if (!Map) return;
    ClearSelection();
    Selection = {0, 0, Map->Width, Map->Height};
    // There is no mouse drag here to lift the block, so it is done at once.
    LiftSelection();
    ShowSelection();
    RefreshMouseCursor();
}

} // namespace zev
