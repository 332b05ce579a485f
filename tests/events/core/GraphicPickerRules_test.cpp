// The graphic pickers' rules: the list's top line, the tile number mended and moved
// between pages, the cells a press chooses, and where the frames and cells lie.
#include "events/core/CharSetCells.h"
#include "events/core/GraphicPickerRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

using namespace zev;

namespace {

// Checks the pickers' arithmetic against tables of literal inputs and results, with no window or
// image involved. A tile number is first mended to 0..143, then split into a page of 48 tiles and
// a cell on that page. Hit functions turn a press into a cell, or -1 outside their grid, and frame
// and origin functions turn a cell back into pixels. The last tests feed face indexes from the
// whole int range to the origin function.
TEST(GraphicPickerRules, TheSelectionIsTheSeventhVisibleLine) {
    // The top is the selection less 6, held at 0 or above: 7 gives 1 and 20 gives 14, while no
    // selection (-1) leaves the list at its start.
    const struct { int Selection, Top; } cases[] = {{-1, 0}, {0, 0}, {5, 0}, {6, 0}, {7, 1}, {20, 14}};
    for (const auto& c : cases) EXPECT_EQ(PickerTopLine(c.Selection), c.Top) << c.Selection;
}

TEST(GraphicPickerRules, ATileNumberOutsideTheThreePagesBecomesTheFirstTile) {
    const struct {
        int Offset, Sound, Page;
    } cases[] = {{0, 0, 0},   {47, 47, 0}, {48, 48, 1}, {100, 100, 2}, {143, 143, 2},
                 {144, 0, 0}, {150, 0, 0}, {-3, 0, 0},  {-48, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SoundTileOffset(c.Offset), c.Sound) << c.Offset;
        EXPECT_EQ(TilePageOf(c.Offset), c.Page) << c.Offset;
    }
}

TEST(GraphicPickerRules, ChoosingAnotherPageKeepsTheCell) {
    // Tile 100 is cell 4 of page 2 (100 - 96), so page 1 holds the same cell at 48 + 4 = 52.
    EXPECT_EQ(TileOnPage(0, 100), 4);
    EXPECT_EQ(TileOnPage(1, 100), 52);
    EXPECT_EQ(TileOnPage(2, 4), 100);
    EXPECT_EQ(TileOnPage(2, 150), 96); // the mended number's cell
}

TEST(GraphicPickerRules, APressChoosesTheCellUnderIt) {
    // Characters are 48 x 64 in four columns and two rows, faces 48 x 48 in four by four, tiles 32
    // x 32 in six columns and eight rows. The press (100, 70) is thus character 4 + 2 = 6 and tile
    // 2 * 6 + 3 = 15, or 63 on page 1.
    const struct {
        int X, Y, Char, Face, TilePage0, TilePage1;
    } cases[] = {
        {0, 0, 0, 0, 0, 48},       {47, 63, 0, 4, 7, 55},    {48, 0, 1, 1, 1, 49},       {100, 70, 6, 6, 15, 63},
        {191, 127, 7, 11, 23, 71}, {40, 70, 4, 4, 13, 61},   {191, 191, -1, 15, 35, 83}, {0, 255, -1, -1, 42, 90},
        {192, 0, -1, -1, -1, -1},  {0, 256, -1, -1, -1, -1}, {-1, 5, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharPreviewHit(c.X, c.Y), c.Char) << c.X << "," << c.Y;
        EXPECT_EQ(FacePreviewHit(c.X, c.Y), c.Face) << c.X << "," << c.Y;
        EXPECT_EQ(TilePreviewHit(0, c.X, c.Y), c.TilePage0) << c.X << "," << c.Y;
        EXPECT_EQ(TilePreviewHit(1, c.X, c.Y), c.TilePage1) << c.X << "," << c.Y;
    }
}

TEST(GraphicPickerRules, FramesMarkTheChosenCell) {
    EXPECT_EQ(CharPreviewFrame(6), (TRect{96, 64, 144, 128}));
    EXPECT_EQ(FacePreviewFrame(6), (TRect{96, 48, 144, 96}));
    EXPECT_EQ(TilePreviewFrame(100), (TRect{128, 0, 160, 32})); // page 3, row 0, column 4
    // 61 - 48 = 13, which is row 2, column 1 of page 1; the page itself does not move the frame.
    EXPECT_EQ(TilePreviewFrame(61), (TRect{32, 64, 64, 96}));
}

std::pair<int, int> At(TPoint p) { return {p.X, p.Y}; }

TEST(CharSetCells, CharactersAndFacesLieByColumnAndRow) {
    EXPECT_EQ(At(CharBlockOrigin(0)), std::pair(0, 0));
    // Blocks are 72 x 128, four to a row: three patterns of 24 across and four directions of 32
    // down.
    EXPECT_EQ(At(CharBlockOrigin(5)), std::pair(72, 128));
    EXPECT_EQ(At(CharBlockOrigin(7)), std::pair(216, 128));
    // Facing down (2), middle pattern (1) of character 5.
    EXPECT_EQ(CharCellRect(CharBlockOrigin(5), 2, 1), (TRect{96, 192, 120, 224}));
    EXPECT_EQ(CharCellRect({0, 0}, 3, 2), (TRect{48, 96, 72, 128}));
    EXPECT_EQ(At(FaceOrigin(5)), std::pair(48, 48));
    EXPECT_EQ(At(FaceOrigin(15)), std::pair(144, 144));
}

TEST(CharSetCells, AFaceIndexOutsideTheSetSelectsNothing) {
    // Indexes from damaged lines, down to the ends of the int range: the face's square
    // overlaps the set exactly for the sixteen faces it holds.
    const int cases[] = {INT_MIN, INT_MIN + 1, INT_MIN + 3, -5, -4,  -1,          0,      3,
                         12,      15,          16,          19, 100, INT_MAX - 3, INT_MAX};
    for (int index : cases) {
        const TPoint o = FaceOrigin(index);
        // The sums need an origin that stays kFaceSize away from the end of int. The comparisons
        // are strict, so index -1, whose square would end exactly at 0, only touches the set and
        // does not overlap it.
        const bool overlaps = o.X < kFaceSetSize && o.X + kFaceSize > 0 && o.Y < kFaceSetSize && o.Y + kFaceSize > 0;
        EXPECT_EQ(overlaps, index >= 0 && index < 16) << index << " at " << o.X << "," << o.Y;
        if (overlaps) EXPECT_EQ(At(o), std::pair(index % 4 * kFaceSize, index / 4 * kFaceSize)) << index;
    }
}

} // namespace
