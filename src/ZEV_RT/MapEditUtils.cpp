/*
 * Paints rectangles, grid lines and cursor frames straight into 16-bit surface memory, and
 * implements the pen, the snapshot ring and the event grid used in map editing. The frame
 * functions go through FillSurfaceRect, which clips, so a rectangle may hang over an edge.
 * PushLayers and Undo share CopyCells and the Next and Depth counters. For the grid, Build comes
 * first: it records one code per cell, EventAt hands a code back, and DrawEvent turns it into a
 * mark or a picture with the help of the map that Build remembered.
 */
#include "ZEV_RT/MapEditUtils.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace zev {

namespace {

constexpr const char* kUnitName = "MapEditUtils";

constexpr uint16_t kLightYellow = ColorTo565(255, 255, 128);
constexpr uint16_t kDarkGrey = ColorTo565(32, 32, 32);
constexpr uint16_t kWhite = ColorTo565(255, 255, 255);

TRect Inset(const TRect& r, int d) { return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }

// Copies the cells that the map's size and both layers have in common.
void CopyCells(const TNoxMapLayer& from, TNoxMapLayer& to, int width, int height) {
    // Each layer's own Width is its row stride, so layers of different widths still line up row by
    // row. With a map 20 wide and layers 20 and 30 wide, 20 cells per row are copied; target cells
    // beyond that keep their old values.
    const int w = std::min({width, from.Width, to.Width});
    const int h = std::min({height, from.Height, to.Height});
    for (int y = 0; y < h; ++y) {
        const auto src = from.Tiles.begin() + ptrdiff_t(y) * from.Width;
        std::copy(src, src + w, to.Tiles.begin() + ptrdiff_t(y) * to.Width);
    }
}

} // namespace

void FillSurfaceRect(const TSurface16& canvas, const TRect& rect, uint16_t color) {
    const int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0);
    const int right = std::min(rect.Right, canvas.Width), bottom = std::min(rect.Bottom, canvas.Height);
    // A rectangle wholly off one side leaves right below left, for example 10 and 5. Taking the
    // larger of the two as the end makes the range empty, since std::fill must not get a reversed
    // one.
    for (int y = top; y < bottom; ++y)
        std::fill(canvas.ScanLine(y) + left, canvas.ScanLine(y) + std::max(left, right), color);
}

void DrawCellGridLines(const TSurface16& canvas, int x, int y, int size, uint16_t color) {
    if (size <= 0) return;
    // The quick path below writes without bounds checks, so a cell that crosses an edge has to
    // take the clipped fills.
    if (x < 0 || y < 0 || x + size > canvas.Width || y + size > canvas.Height) {
        FillSurfaceRect(canvas, Bounds(x, y + size - 1, size, 1), color);
        FillSurfaceRect(canvas, Bounds(x + size - 1, y, 1, size), color);
        return;
    }
    // The usual case, a cell inside the surface, pixel by pixel: at 4 pixels per cell
    // a repaint draws these lines for 19,200 cells.
    for (int row = y; row < y + size - 1; ++row) canvas.ScanLine(row)[x + size - 1] = color;
    // The column loop stops one row early because this run also paints the shared corner pixel.
    std::fill_n(canvas.ScanLine(y + size - 1) + x, size, color);
}

void FrameSurfaceRect(const TSurface16& canvas, const TRect& r, uint16_t color) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    FillSurfaceRect(canvas, {r.Left, r.Top, r.Right, r.Top + 1}, color);
    FillSurfaceRect(canvas, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, color);
    FillSurfaceRect(canvas, {r.Left, r.Top, r.Left + 1, r.Bottom}, color);
    FillSurfaceRect(canvas, {r.Right - 1, r.Top, r.Right, r.Bottom}, color);
}

// Insets 2 and 3 are left unpainted, so the picture shows between the two double lines. On a small
// rectangle the inner frames vanish: at 8 pixels, inset 4 leaves no width and FrameSurfaceRect
// returns.
void DrawCursorFrame(const TSurface16& canvas, const TRect& rect) {
    FrameSurfaceRect(canvas, rect, kLightYellow);
    FrameSurfaceRect(canvas, Inset(rect, 1), kDarkGrey);
    FrameSurfaceRect(canvas, Inset(rect, 4), kLightYellow);
    FrameSurfaceRect(canvas, Inset(rect, 5), kDarkGrey);
}

void DrawCursorFrame2(const TSurface16& canvas, const TRect& rect) {
    FrameSurfaceRect(canvas, rect, kDarkGrey);
    FrameSurfaceRect(canvas, Inset(rect, 1), kWhite);
    FrameSurfaceRect(canvas, Inset(rect, 2), kWhite);
    FrameSurfaceRect(canvas, Inset(rect, 3), kDarkGrey);
}

// --- pen ---

int16_t TNoxCurrentChip::GetChip(int column, int row) const {
    // Without the range checks a bad row could land in a neighbouring column: column 0, row 6
    // gives index 6, which is column 1, row 0.
    if (column < 0 || column >= MaxSize) throw EAssertionFailed(kUnitName, 228);
    if (row < 0 || row >= MaxSize) throw EAssertionFailed(kUnitName, 229);
    return Chips[size_t(column * MaxSize + row)];
}

void TNoxCurrentChip::SetChip(int column, int row, int tile) {
    if (column < 0 || column >= MaxSize) throw EAssertionFailed(kUnitName, 236);
    if (row < 0 || row >= MaxSize) throw EAssertionFailed(kUnitName, 237);
    Chips[size_t(column * MaxSize + row)] = int16_t(tile);
}

// --- undo ring ---

void TNoxMapEditUndoManager::SetSize(int32_t width, int32_t height) {
    for (auto* layers : {&Lower, &Upper})
        for (TNoxMapLayer& layer : *layers) layer.SetSize(width, height);
}

void TNoxMapEditUndoManager::Push(const TNoxMap& map) { PushLayers(map, map.Lower, map.Upper); }

void TNoxMapEditUndoManager::PushLayers(const TNoxMap& map, const TNoxMapLayer& lowerCopy,
                                        const TNoxMapLayer& upperCopy) {
    CopyCells(lowerCopy, Lower[size_t(Next)], map.Width, map.Height);
    CopyCells(upperCopy, Upper[size_t(Next)], map.Width, map.Height);
    // After four pushes from empty, Next has gone 1, 2, 0, 1 and Depth stays at 3; the fourth push
    // overwrote the oldest snapshot.
    Next = (Next + 1) % SlotCount;
    Depth = std::min(Depth + 1, SlotCount);
}

void TNoxMapEditUndoManager::Undo(TNoxMap& map) {
    if (Depth == 0) return;
    // Adding 2 modulo 3 steps back one slot without going negative: from 0 it gives 2. This holds
    // only for three slots. The restored slot is also the next one to be written, so there is no
    // redo.
    Next = (Next + 2) % SlotCount;
    --Depth;
    CopyCells(Lower[size_t(Next)], map.Lower, map.Width, map.Height);
    CopyCells(Upper[size_t(Next)], map.Upper, map.Width, map.Height);
}

// --- event grid ---

TNoxEventMap::TNoxEventMap() { FScratch.SetSize(16, 16); }

// Keeps pointers to the tree and the map, so both must outlive their use here. The grid is a copy
// of positions and needs another Build after events are moved, added or deleted.
void TNoxEventMap::Build(const TNoxMapTree* tree, TNoxMap& map) {
    FTree = tree;
    FMap = &map;
    FWidth = std::max(map.Width, 0);
    FHeight = std::max(map.Height, 0);
    FGrid.assign(size_t(FWidth) * size_t(FHeight), 0);
    // Positions outside the map are dropped. A later put on the same cell wins, which is why the
    // start positions come after the events.
    auto put = [this](int x, int y, int code) {
        if (x >= 0 && y >= 0 && x < FWidth && y < FHeight)
            FGrid[size_t(y) * size_t(FWidth) + size_t(x)] = uint16_t(code);
    };
    for (int i = 0; i < map.Events.Count(); ++i) {
        const TNoxEventItem& e = map.Events[i];
        put(e.X, e.Y, e.Id);
    }
    if (!tree) return;
    for (int kind = 0; kind < TNoxMapStartPosition::KindCount; ++kind)
        if (tree->StartPositions.GetMapId(kind) == tree->CurrentMap)
            put(tree->StartPositions.GetX(kind), tree->StartPositions.GetY(kind), StartPosCode + kind);
}

int TNoxEventMap::EventAt(int x, int y) const {
    if (!FMap) throw EAssertionFailed(kUnitName, 422);
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return -1;
    return FGrid[size_t(y) * size_t(FWidth) + size_t(x)];
}

// Code 0 is not filtered out here, so the caller has to skip empty cells.
void TNoxEventMap::DrawEvent(TCindralBoard& board, int x, int y, int size, int code, bool dimmed) {
    if (code >= StartPosCode && code < StartPosCode + TNoxMapStartPosition::KindCount) {
        FMarks.Draw(board, x, y, size, code - StartPosCode, dimmed);
        return;
    }
    if (size < 16 || dimmed) {
        FMarks.Draw(board, x, y, size, TStartPosMark::mkEvent, dimmed);
        return;
    }
    const TNoxEventItem* event = FMap ? FMap->Events.Find(code) : nullptr;
    if (!event) throw EAssertionFailed(kUnitName, 461);
    if (size != 16 && size != 32) return;
    const TSurface16 canvas = board.Surface();
    // The white square is one pixel larger on each side than the picture drawn over it: 13 against
    // 11 pixels, or 23 against 21.
    FillSurfaceRect(canvas, size == 16 ? Bounds(x + 1, y + 1, 13, 13) : Bounds(x + 4, y + 4, 23, 23), kWhite);
    const TNoxEventPageItem* page = event->Pages.Find(1);
    if (!page) return; // an event without a first page shows its frame only

    if (page->CharName.empty()) {
        TNoxChipSetGraphic& chips = FMap->ChipSetGraphic;
        const TPaletteEntry& back = chips.Sheet().Palette[0];
        const uint16_t fill = ColorTo565(back.Red, back.Green, back.Blue);
        // The tile is drawn with transparency, so the palette's first colour is laid down
        // beforehand to show through its gaps.
        chips.SetTransparent(true);
        chips.SetFadeLevel(0);
        const int tile = 10000 + page->CharIndex;
        if (size == 16) {
            // A 16-pixel tile does not fit the 11-pixel window, so it is drawn on the scratch
            // board and its middle cut out. The refill removes the previous event's tile.
            FillSurfaceRect(FScratch.Surface(), {0, 0, FScratch.Width(), FScratch.Height()}, fill);
            chips.DrawTile(FScratch, 0, 0, 16, false, tile, 0);
            board.DrawBoard(x + 2, y + 2, Bounds(2, 2, 11, 11), FScratch);
        } else {
            FillSurfaceRect(canvas, Bounds(x + 5, y + 5, 21, 21), fill);
            chips.DrawTile(board, x + 8, y + 8, 16, false, tile, 0);
        }
        return;
    }

    TNoxCharSetGraphic& chars = FMap->CharSetGraphics;
    const int index = chars.IndexOf(page->CharName);
    // With no sheet for the name, the plain white square remains.
    if (index < 0) return;
    TCindralSheet& sheet = chars.GetSheet(index);
    // A character takes 72 x 128 pixels, four to a row, in steps of 24 x 32. CharIndex 5, pattern
    // 1, direction 2 gives ox = 72 + 24 = 96 and oy = 128 + 64 = 192.
    const int ox = (page->CharIndex % 4) * 72 + page->CharPattern * 24;
    const int oy = (page->CharIndex / 4) * 128 + page->CharDirection * 32;
    if (size == 16) board.DrawSheet(x + 2, y + 2, Bounds(ox + 6, oy + 9, 11, 11), sheet);
    else board.DrawSheet(x + 5, y + 5, Bounds(ox + 1, oy + 6, 21, 21), sheet);
}

} // namespace zev
