#pragma once
// The plain rules of the database pickers' previews: where the battler sprite
// sheets' rows stand on the 4 x 2 grid and which row a press chooses, and where a
// picture stands centred in a preview.
#include "ZEV_RT/CindralSheet.h"

namespace zev {

// The battler sprite sheets hold 8 animation rows of Cell x Cell cells; the
// preview shows the first cell of each, rows 0..3 on the top line of the grid and
// 4..7 below.
inline constexpr int kCellGridRows = 8, kCellGridColumns = 4;

// The first cell of animation row Row in the sheet: (0, Row x Cell), Cell square.
TRect CellGridSource(int row, int cell);
// Where that cell stands on the grid: ((Row mod 4) x Cell, (Row div 4) x Cell).
TRect CellGridPlace(int row, int cell);
// The row a press at (X, Y) of the grid chooses: (Y div Cell) x 4 + X div Cell;
// -1 outside the 4 x 2 cells.
int CellGridHit(int x, int y, int cell);

// The top-left corner of a picture of PictureWidth x PictureHeight centred in an
// area of AreaWidth x AreaHeight: the halves of the differences, divided toward
// zero, so a larger picture is cut evenly on both sides.
TPoint CentredOrigin(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);

} // namespace zev
