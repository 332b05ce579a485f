/*
 * Converts between preview positions, cell numbers and frame rectangles, numbering cells from 0
 * row by row. The hit functions go through GridHit and the frame functions through GridRect with
 * the same cell sizes, so a frame covers the cell that a press there chooses. Stored tile numbers
 * pass through SoundTileOffset before they are split into page and cell.
 */
#include "events/core/GraphicPickerRules.h"

#include <algorithm>

namespace zev {

namespace {

constexpr int kCharCellW = 48, kCharCellH = 64, kCharColumns = 4, kCharRows = 2;
constexpr int kFaceCell = 48, kFaceColumns = 4, kFaceRows = 4;
constexpr int kTileCell = 32, kTileRows = kTilesPerPage / kTilePageColumns;

// The index of the cell under (X, Y) in a grid of Columns x Rows cells, row by row.
int GridHit(int x, int y, int cellWidth, int cellHeight, int columns, int rows) {
    // Has to come before the division, which rounds toward zero: an x of -5 would otherwise count
    // as column 0.
    if (x < 0 || y < 0) return -1;
    const int column = x / cellWidth, row = y / cellHeight;
    if (column >= columns || row >= rows) return -1;
    return row * columns + column;
}

TRect GridRect(int index, int cellWidth, int cellHeight, int columns) {
    // Character 5 stands in column 1 of row 1, so its frame starts at (48, 64).
    const int left = index % columns * cellWidth, top = index / columns * cellHeight;
    return {left, top, left + cellWidth, top + cellHeight};
}

} // namespace

int PickerTopLine(int selection) { return std::max(0, selection - 6); }

int SoundTileOffset(int tileOffset) { return tileOffset >= 0 && tileOffset < kUpperTileCount ? tileOffset : 0; }

int TilePageOf(int tileOffset) { return SoundTileOffset(tileOffset) / kTilesPerPage; }

// Tile 50 is cell 2 of its page, so on page 2 it becomes 98.
int TileOnPage(int page, int tileOffset) { return page * kTilesPerPage + SoundTileOffset(tileOffset) % kTilesPerPage; }

int CharPreviewHit(int x, int y) { return GridHit(x, y, kCharCellW, kCharCellH, kCharColumns, kCharRows); }

int FacePreviewHit(int x, int y) { return GridHit(x, y, kFaceCell, kFaceCell, kFaceColumns, kFaceRows); }

int TilePreviewHit(int page, int x, int y) {
    const int cell = GridHit(x, y, kTileCell, kTileCell, kTilePageColumns, kTileRows);
    // The miss is kept apart because adding the page offset would turn -1 into a real tile, such
    // as 47 on page 1.
    return cell < 0 ? -1 : page * kTilesPerPage + cell;
}

TRect CharPreviewFrame(int charIndex) { return GridRect(charIndex, kCharCellW, kCharCellH, kCharColumns); }

TRect FacePreviewFrame(int faceIndex) { return GridRect(faceIndex, kFaceCell, kFaceCell, kFaceColumns); }

TRect TilePreviewFrame(int tileOffset) {
    return GridRect(SoundTileOffset(tileOffset) % kTilesPerPage, kTileCell, kTileCell, kTilePageColumns);
}

} // namespace zev
