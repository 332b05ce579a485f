// The chip set page's rules: chip ids, passage cycles, quarters and directions,
// terrain digits and the overlay icons of each mode.
#include "database/core/ChipSetRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zev::TChipMode;

// The lower layer is numbered in blocks: indexes 0 to 2 are 1000 apart, 3 to 5 are 50 apart from
// 3000, 6 to 17 are 50 apart from 4049, and from 18 on the id is 5000 + (index - 18). So 11 gives
// 4049 + 5 * 50 = 4299, and 161 gives 5143. The upper layer is simply 10000 + index.
TEST(ChipSetRules, ChipIds) {
    const struct {
        bool Lower;
        int Index;
        int32_t Id;
    } cases[] = {{true, 0, 49},     {true, 1, 1049},   {true, 2, 2049},   {true, 3, 3000},    {true, 4, 3050},
                 {true, 5, 3100},   {true, 6, 4049},   {true, 11, 4299},  {true, 17, 4599},   {true, 18, 5000},
                 {true, 161, 5143}, {false, 0, 10000}, {false, 5, 10005}, {false, 143, 10143}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(zev::ChipIdAt(c.Lower, c.Index), c.Id);
    }
    // The square passage belongs to lower indexes 6 to 17; both ends and their outer neighbours
    // are checked.
    EXPECT_FALSE(zev::SquareAllowed(true, 5));
    EXPECT_TRUE(zev::SquareAllowed(true, 6));
    EXPECT_TRUE(zev::SquareAllowed(true, 17));
    EXPECT_FALSE(zev::SquareAllowed(true, 18));
    EXPECT_FALSE(zev::SquareAllowed(false, 10));
}

TEST(ChipSetRules, PassageCycles) {
    const struct {
        const char* Name;
        bool Lower;
        int Index;
        bool Left;
        std::vector<int32_t> Sequence;
    } cases[] = {
        {"lower 10 (row 1), right", true, 10, false, {15, 48, 31, 0, 15}},
        {"lower 14 (row 2), left", true, 14, true, {15, 0, 31, 48, 15}},
        {"lower 22 (row 3), left", true, 22, true, {15, 0, 31, 15}},
        {"upper 7, right", false, 7, false, {15, 31, 0, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Indexes 10 and 14 allow the square, so their cycles include 48. Index 22 lies past 17
        // and the upper layer has no squares, so those cycles skip it.
        const bool square = zev::SquareAllowed(c.Lower, c.Index);
        // Bits 0x40 and 0x80 are not part of the passage and must survive each click: 15 | 0x40
        // clicked right on a square chip becomes 48 | 0x40.
        for (const int32_t high : {0x00, 0x40, 0x80, 0xC0}) {
            SCOPED_TRACE(high);
            // Each neighbouring pair is one click. A sequence ends with its starting value, so the
            // last pair checks the way round.
            for (size_t k = 0; k + 1 < c.Sequence.size(); ++k)
                EXPECT_EQ(zev::CyclePassage(c.Sequence[k] | high, c.Left, square), c.Sequence[k + 1] | high);
        }
    }
    // A circle of two directions: the left button makes a cross, the right a star keeping them.
    EXPECT_EQ(zev::CyclePassage(5, true, false), 0);
    // 21 is 5 | 16: the star bit is added and the two open directions stay, so the left click
    // below can return to 5.
    EXPECT_EQ(zev::CyclePassage(5, false, false), 21);
    EXPECT_EQ(zev::CyclePassage(5 | 16, true, false), 5);
}

TEST(ChipSetRules, QuartersAndDirections) {
    const struct {
        int Px, Py, Quarter;
    } cases[] = {{16, 2, 3}, {30, 16, 2}, {2, 16, 1}, {16, 30, 0}, {0, 0, 1}, {31, 0, 3}};
    // Quarters are 0 bottom, 1 left, 2 right and 3 top of a 32 pixel square. The corners settle
    // the ties on the diagonals: (0, 0) goes to the left and (31, 0) to the top.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Px * 100 + c.Py);
        EXPECT_EQ(zev::QuarterAt(c.Px, c.Py), c.Quarter);
    }
    // Quarter q flips bit 1 << q: 15 without 8 is 7, and 0x80 with 4 is 0x84. Quarter -1 changes
    // nothing.
    EXPECT_EQ(zev::ToggleDirection(15 | 64, 3), 7 | 64);
    EXPECT_EQ(zev::ToggleDirection(0, 0), 1);
    EXPECT_EQ(zev::ToggleDirection(0x80, 2), 0x84);
    EXPECT_EQ(zev::ToggleDirection(9, -1), 9);
}

TEST(ChipSetRules, TerrainDigits) {
    using D = std::vector<zev::TDigit>;
    // The sizes are compared first, so the loop can index both lists with one counter.
    auto same = [](const D& a, const D& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].Digit != b[i].Digit || a[i].X != b[i].X) return false;
        return true;
    };
    // Each digit takes 8 pixels and the row is centred in 32, so n digits start at (32 - 8n) / 2:
    // four at 0, three at 4, two at 8, one at 12. Only the last four digits are kept, so 65535
    // shows 5535. Zero and negative numbers show none.
    EXPECT_TRUE(same(zev::TerrainDigitX(1234), D{{1, 0}, {2, 8}, {3, 16}, {4, 24}}));
    EXPECT_TRUE(same(zev::TerrainDigitX(7), D{{7, 12}}));
    EXPECT_TRUE(same(zev::TerrainDigitX(42), D{{4, 8}, {2, 16}}));
    EXPECT_TRUE(same(zev::TerrainDigitX(305), D{{3, 4}, {0, 12}, {5, 20}}));
    EXPECT_TRUE(same(zev::TerrainDigitX(65535), D{{5, 0}, {5, 8}, {3, 16}, {5, 24}}));
    EXPECT_TRUE(zev::TerrainDigitX(0).empty());
    EXPECT_TRUE(zev::TerrainDigitX(-3).empty());
}

TEST(ChipSetRules, OverlayIcons) {
    EXPECT_TRUE(zev::CellOverlay(TChipMode::Terrain, 15, 2).empty());
    const struct {
        int32_t Flags;
        int Icon;
    } passages[] = {{15, zev::ciCircle}, {5, zev::ciCircle}, {0, zev::ciCross}, {31, zev::ciStar}, {48, zev::ciSquare}};
    for (const auto& p : passages) {
        SCOPED_TRACE(p.Flags);
        // Flag 64 is added to each value and must not change the passage icon. With -1 no quarter
        // is under the pointer, so nothing is highlighted.
        const auto icons = zev::CellOverlay(TChipMode::Passage, p.Flags | 64, -1);
        // ASSERT ends the test here, because the next lines read the first icon.
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_EQ(icons[0].Icon, p.Icon);
        EXPECT_FALSE(icons[0].Highlight);
    }
    EXPECT_TRUE(zev::CellOverlay(TChipMode::Passage, 0, 1)[0].Highlight);
    // Directions: down and up open; the pointer in the right quarter lights that icon only.
    const auto sides = zev::CellOverlay(TChipMode::Direction, 1 | 8, 2);
    ASSERT_EQ(sides.size(), 4u);
    // Icons come in the order of the direction bits: down, left, right, up. Flags 1 | 8 open the
    // first and the last, so the middle two show the closed icon.
    const int icons[] = {zev::ciDown, zev::ciClosed, zev::ciClosed, zev::ciUp};
    const int xs[] = {8, 0, 16, 8}, ys[] = {16, 8, 8, 0};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sides[k].Icon, icons[k]);
        EXPECT_EQ(sides[k].X, xs[k]);
        EXPECT_EQ(sides[k].Y, ys[k]);
        EXPECT_EQ(sides[k].Highlight, k == 2);
    }
    // The counter icon depends on flag 64 alone; open directions without it still give the closed
    // icon.
    EXPECT_EQ(zev::CellOverlay(TChipMode::Counter, 64, -1)[0].Icon, zev::ciDiamond);
    EXPECT_EQ(zev::CellOverlay(TChipMode::Counter, 15, -1)[0].Icon, zev::ciClosed);
}

} // namespace
