// The preview rules of the database pickers: the battler sprite-sheet grid (rows
// to cells and presses to rows) and the centred picture.
#include "events/core/PicturePickerRules.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Checks the geometry of a preview that lays eight sheet rows out as a grid, four across and two
// down, and the placing of a single picture in an area. Hit and place must be inverses: a press
// inside the cell drawn for a row has to choose that row. Each check runs with cells of 64 and 48.
TEST(PicturePickerRules, APressChoosesTheRowOfItsCell) {
    struct Case {
        int X, Y, Cell, Row;
    };
    // The row is y / cell * 4 + x / cell: (70, 70) with 64 gives 4 + 1 = 5. Negative presses need
    // their own test, as -1 / 64 is 0 in C++ and would choose row 0.
    for (const Case& c : std::initializer_list<Case>{
             {70, 70, 64, 5},
             {10, 10, 64, 0},
             {63, 63, 64, 0},
             {64, 0, 64, 1},
             {255, 127, 64, 7},
             {0, 64, 64, 4},
             {47, 47, 48, 0},
             {48, 48, 48, 5},
             {191, 95, 48, 7},
             {256, 0, 64, -1},
             {0, 128, 64, -1},
             {-1, 10, 64, -1},
             {10, -1, 64, -1},
             {192, 10, 48, -1},
             {10, 96, 48, -1},
         })
        EXPECT_EQ(CellGridHit(c.X, c.Y, c.Cell), c.Row) << c.X << ", " << c.Y << " cell " << c.Cell;
}

TEST(PicturePickerRules, EachRowsFirstCellStandsOnTheGrid) {
    struct Case {
        int Row, Cell;
        TRect Source, Place;
    };
    // The source goes straight down the sheet's first column, while the place wraps after four:
    // row 5 is cut at Y 320 and drawn at column 1, row 1.
    for (const Case& c : std::initializer_list<Case>{
             {0, 64, {0, 0, 64, 64}, {0, 0, 64, 64}},
             {3, 64, {0, 192, 64, 256}, {192, 0, 256, 64}},
             {5, 64, {0, 320, 64, 384}, {64, 64, 128, 128}},
             {7, 48, {0, 336, 48, 384}, {144, 48, 192, 96}},
             {4, 48, {0, 192, 48, 240}, {0, 48, 48, 96}},
         }) {
        EXPECT_EQ(CellGridSource(c.Row, c.Cell), c.Source) << c.Row;
        EXPECT_EQ(CellGridPlace(c.Row, c.Cell), c.Place) << c.Row;
        // A press inside the place chooses the row again.
        EXPECT_EQ(CellGridHit(c.Place.Left + 1, c.Place.Bottom - 1, c.Cell), c.Row) << c.Row;
    }
}

TEST(PicturePickerRules, APictureIsCentredAndALargerOneCutEvenly) {
    struct Case {
        int AreaWidth, AreaHeight, Width, Height;
        TPoint Origin;
    };
    // The origin is (area - size) / 2, halved after subtracting: width 101 gives 139 / 2 = 69,
    // where halving each first would give 70. A larger picture gets a negative origin, so both
    // sides are cut.
    for (const Case& c : std::initializer_list<Case>{
             {240, 160, 100, 50, {70, 55}},
             {240, 160, 240, 160, {0, 0}},
             {240, 160, 300, 200, {-30, -20}},
             {240, 160, 301, 161, {-30, 0}}, // halves divided toward zero
             {240, 160, 101, 51, {69, 54}},
             {240, 160, 0, 0, {120, 80}},
         }) {
        const TPoint origin = CentredOrigin(c.AreaWidth, c.AreaHeight, c.Width, c.Height);
        EXPECT_EQ(origin.X, c.Origin.X) << c.Width << " x " << c.Height;
        EXPECT_EQ(origin.Y, c.Origin.Y) << c.Width << " x " << c.Height;
    }
}

} // namespace
