// The map editor's selection of tiles: the select tool's drag, the lifted block,
// moving it, and its clipboard block (format 562).
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "editor/core/MapEditor.h"
#include "platform/Clipboard.h"

#include <algorithm>

namespace zev {

namespace {

constexpr TRect kNoSelection{0, 0, 0, 0};

void PutUint16(TBytes& block, size_t at, int value) {
    block[at] = uint8_t(value & 0xFF);
    block[at + 1] = uint8_t((value >> 8) & 0xFF);
}

int GetUint16(const TBytes& block, size_t at) { return block[at] | (block[at + 1] << 8); }

bool Contains(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

} // namespace

bool TMapEditor::InsideMap(int x, int y) const { return Map && x >= 0 && y >= 0 && x < Map->Width && y < Map->Height; }

void TMapEditor::RedrawCellRect(const TRect& cells) {
    if (cells.Width() <= 0 || cells.Height() <= 0) return;
    DrawCells({cells.Left, cells.Top, cells.Right - 1, cells.Bottom - 1});
    InvalidateCells(cells);
}

void TMapEditor::ClearSelection() {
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
    c.X = std::clamp(c.X, 0, Map->Width);
    c.Y = std::clamp(c.Y, 0, Map->Height);
    TRect r{std::min(SelectCorner.X, c.X), std::min(SelectCorner.Y, c.Y), std::max(SelectCorner.X, c.X),
            std::max(SelectCorner.Y, c.Y)};
    if (r.Width() == 0 || r.Height() == 0) r = kNoSelection;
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
        if (Lifted) {
            Lifted = false;
            UndoRing.Push(*Map);
            Map->Modified = true;
        }
        MovingSelection = true;
        MovePoint = screen;
    } else if (MovingSelection) {
        MovingSelection = false;
        Undo();
        UndoRing.Push(*Map);
    } else if (Window) {
        Window->PopupMenu(1);
    }
}

void TMapEditor::SelectAreaMouseMove(TPoint screen) {
    if (!MovingSelection || !Map || Host().PaintPending()) return;
    const int half = CellSize / 2;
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
            if (Contains(Selection, x, y) || !InsideMap(x, y)) continue;
            Map->Lower.SetTile(x, y, BeforeLower.GetTile(x, y));
            Map->Upper.SetTile(x, y, BeforeUpper.GetTile(x, y));
            DrawCell(x, y);
        }
    for (int x = Selection.Left; x < Selection.Right; ++x)
        for (int y = Selection.Top; y < Selection.Bottom; ++y) {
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
    const int w = Selection.Width(), h = Selection.Height();
    TBytes block(size_t(4) * size_t(w) * size_t(h) + 4, 0);
    PutUint16(block, 0, w);
    PutUint16(block, 2, h);
    size_t at = 4;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            PutUint16(block, at, FloatLower.GetTile(x, y));
            PutUint16(block, at + 2, FloatUpper.GetTile(x, y));
            at += 4;
        }
    Clipboard().Put(kChipsClipboardFormat, block);
}

void TMapEditor::PasteChips() {
    if (!Map) return;
    const std::optional<TBytes> got = Clipboard().Get(kChipsClipboardFormat);
    // A block from the clipboard is checked before it is used: sizes of at least one
    // cell, and all the cells present (extra bytes are ignored).
    if (!got || got->size() < 4) return;
    const TBytes& block = *got;
    const int w = GetUint16(block, 0), h = GetUint16(block, 2);
    if (w < 1 || h < 1 || block.size() < 4 + size_t(4) * size_t(w) * size_t(h)) return;
    FloatLower.SetSize(w, h);
    FloatUpper.SetSize(w, h);
    const int left = (VisibleWidth() / 2 + ViewX) / CellSize - w / 2;
    const int top = (VisibleHeight() / 2 + ViewY) / CellSize - h / 2;
    if (Window && HasSelection()) Window->InvalidateAnts(AntsRect());
    Selection = {left, top, left + w, top + h};
    BeforeLower.Assign(Map->Lower);
    BeforeUpper.Assign(Map->Upper);
    UndoRing.Push(*Map);
    Map->Modified = true;
    size_t at = 4;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const int lower = int16_t(GetUint16(block, at)), upper = int16_t(GetUint16(block, at + 2));
            at += 4;
            FloatLower.SetTile(x, y, lower);
            FloatUpper.SetTile(x, y, upper);
            if (!InsideMap(left + x, top + y)) continue;
            Map->Lower.SetTile(left + x, top + y, lower);
            Map->Upper.SetTile(left + x, top + y, upper);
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
            Map->Lower.SetTile(x, y, BeforeLower.GetTile(x, y));
            Map->Upper.SetTile(x, y, BeforeUpper.GetTile(x, y));
        }
    RedrawCellRect(Selection);
    ClearSelection();
}

void TMapEditor::SelectAll() {
    if (!Map) return;
    ClearSelection();
    Selection = {0, 0, Map->Width, Map->Height};
    LiftSelection();
    ShowSelection();
    RefreshMouseCursor();
}

} // namespace zev
