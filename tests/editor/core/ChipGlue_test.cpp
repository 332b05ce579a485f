// Between the palette and the editor: a block fills the pen, a picked pen is
// highlighted in the palette.
#include "editor/core/ChipGlue.h"

#include "editor/core/ChipSelector.h"
#include "editor/core/EditorFixture.h"

#include <gtest/gtest.h>

using namespace zev;

// Checks both directions between a palette and an editor that share one map. ChipPicked copies the
// palette's block into the pen of the editor's present mode, and BrushPicked sets the palette's
// block from that pen.
TEST(ChipGlue, PaletteBlockFillsThePenOfTheEditorsMode) {
    zevtest::TEditorFixture f;
    zevtest::TRecordingHost paletteHost;
    TChipSelector palette(paletteHost);
    palette.Map = &f.Map();
    palette.SetMode(0);
    // Columns 1 and 2 of rows 3 and 4. Row 3 starts at 5000 and a row holds six tiles, so the next
    // row's first tile is 5007.
    palette.SetBlock({1, 3, 3, 5});
    f.Ed.PenOffsetX = 1;
    ChipPicked(palette, f.Ed);
    const TNoxCurrentChip& pen = f.Ed.Pens[0];
    EXPECT_EQ(pen.Width, 2);
    EXPECT_EQ(pen.Height, 2);
    EXPECT_EQ(pen.GetChip(0, 0), 5001);
    EXPECT_EQ(pen.GetChip(1, 0), 5002);
    EXPECT_EQ(pen.GetChip(0, 1), 5007);
    EXPECT_EQ(pen.GetChip(1, 1), 5008);
    EXPECT_EQ(f.Ed.PenOffsetX, 0);

    // A block of -1 means nothing is picked, and the pen keeps its size.
    palette.SetBlock({-1, -1, -1, -1});
    ChipPicked(palette, f.Ed);
    EXPECT_EQ(f.Ed.Pens[0].Width, 2);

    f.Ed.SetEditMode(emUpper);
    palette.SetMode(1);
    palette.SetBlock({0, 1, 1, 2});
    ChipPicked(palette, f.Ed);
    EXPECT_EQ(f.Ed.Pens[1].GetChip(0, 0), 10006);
    EXPECT_EQ(f.Ed.Pens[0].GetChip(0, 0), 5001);
}

TEST(ChipGlue, PickedPenIsHighlightedWhenThePaletteShowsIt) {
    zevtest::TEditorFixture f;
    zevtest::TRecordingHost paletteHost;
    TChipSelector palette(paletteHost);
    palette.Map = &f.Map();
    palette.SetMode(0);
    // Tile 4100 falls between the shown 4099 and 4149, so no cell matches. A pen of two tiles gets
    // no highlight either.
    const struct {
        std::initializer_list<std::initializer_list<int>> Pen;
        TRect Block;
    } rows[] = {
        {{{4149}}, {2, 1, 3, 2}},
        {{{1049}}, {1, 0, 2, 1}},
        {{{4100}}, {-1, -1, -1, -1}},
        {{{5000, 5001}}, {-1, -1, -1, -1}},
    };
    for (const auto& r : rows) {
        f.SetPen(emLower, r.Pen);
        BrushPicked(f.Ed, palette);
        EXPECT_EQ(palette.GetBlock(), r.Block);
    }
}
