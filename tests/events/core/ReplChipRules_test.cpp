// The tile picker's grid: which tile a press chooses, where the frame goes, where the
// grid scrolls for a tile and which map tile id a tile of a layer draws.
#include "events/core/ReplChipRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

using namespace zev;

namespace {

TEST(ReplChipRules, APressInsideTheGridChoosesItsCellOutsideNothing) {
    struct Case {
        int X, Y, Tile;
    };
    for (const Case& c : std::initializer_list<Case>{
             {4 * 32 + 3, 7 * 32 + 30, 46},
             {2 * 32, 3 * 32, 20},
             {0, 0, 0},
             {191, 767, 143},
             {31, 31, 0},
             {32, 31, 1},
             // Below row 23 (the bottom scroll position shows 96 pixels there).
             {10, 768, -1},
             {10, 812, -1},
             {191, 863, -1},
             // Right of column 5, left of or above the grid, far away.
             {192, 10, -1},
             {-1, 10, -1},
             {10, -1, -1},
             {INT_MIN, INT_MAX, -1},
         })
        EXPECT_EQ(ReplChipHit(c.X, c.Y), c.Tile) << c.X << ", " << c.Y;
}

TEST(ReplChipRules, TheChosenRowOpensAsTheFifthVisibleRowWithinTheRange) {
    struct Case {
        int Tile, Scroll;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, 0},
             {23, 0},   // row 3
             {24, 0},   // row 4: exactly the top
             {30, 32},  // row 5
             {60, 192}, // row 10
             {72, 256}, // row 12
             {113, 448},
             {114, 480},
             {120, 512}, // row 20 reaches the end of the range
             {143, 512}, // row 23 is clamped
             {144, 0},
             {-1, 0},
             {INT_MIN, 0},
             {INT_MAX, 0},
         })
        EXPECT_EQ(ReplChipScroll(c.Tile), c.Scroll) << c.Tile;
}

TEST(ReplChipRules, TheFrameIsTheTilesCellAndAPressThereChoosesItAgain) {
    struct Case {
        int Tile;
        TRect Cell;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, {0, 0, 32, 32}},
             {5, {160, 0, 192, 32}},
             {6, {0, 32, 32, 64}},
             {46, {128, 224, 160, 256}},
             {143, {160, 736, 192, 768}},
         }) {
        ASSERT_EQ(ReplChipFrame(c.Tile), c.Cell) << c.Tile;
        EXPECT_EQ(ReplChipHit(c.Cell.Left, c.Cell.Top), c.Tile);
        EXPECT_EQ(ReplChipHit(c.Cell.Right - 1, c.Cell.Bottom - 1), c.Tile);
    }
    for (int tile : {-1, 144, INT_MIN, INT_MAX}) EXPECT_FALSE(ReplChipFrame(tile)) << tile;
}

TEST(ReplChipRules, ATileOfALayerDrawsItsMapTileIdOthersNone) {
    struct Case {
        int Layer, Tile;
        std::optional<int> Id;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, 0, 5000},
             {0, 40, 5040},
             {0, 143, 5143},
             {1, 0, 10000},
             {1, 40, 10040},
             {1, 143, 10143},
             // A damaged tile would land in ids that name no tile (5144.., 4999, ...).
             {0, 144, std::nullopt},
             {0, -7, std::nullopt},
             {1, 500, std::nullopt},
             {1, INT_MAX, std::nullopt},
             {0, INT_MIN, std::nullopt},
             // A layer other than 0 or 1 names neither.
             {2, 3, std::nullopt},
             {-1, 3, std::nullopt},
             {7, 0, std::nullopt},
         })
        EXPECT_EQ(ReplChipTileId(c.Layer, c.Tile), c.Id) << c.Layer << " / " << c.Tile;
}

} // namespace
