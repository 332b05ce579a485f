/*
 * Places the first cells of a sheet's animation rows, which lie below one another in the sheet,
 * four to a line on the preview grid, and turns a press back into its row.
 */
#include "events/core/PicturePickerRules.h"

namespace zev {

TRect CellGridSource(int row, int cell) { return {0, row * cell, cell, row * cell + cell}; }

TRect CellGridPlace(int row, int cell) {
    // With cells of 96, row 5 stands at (96, 96).
    const int left = row % kCellGridColumns * cell, top = row / kCellGridColumns * cell;
    return {left, top, left + cell, top + cell};
}

int CellGridHit(int x, int y, int cell) {
    // The cell size is tested first, so the divisions below never divide by zero.
    if (cell <= 0 || x < 0 || y < 0 || x >= kCellGridColumns * cell || y >= kCellGridRows / kCellGridColumns * cell)
        return -1;
    return y / cell * kCellGridColumns + x / cell;
}

TPoint CentredOrigin(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
    return {(areaWidth - pictureWidth) / 2, (areaHeight - pictureHeight) / 2};
}

} // namespace zev
