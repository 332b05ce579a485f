// The picker rules by table: the line a material list opens on, and the chip
// picker's board, tiles, hits and frame.
#include "editor/PickerRules.h"

#include <gtest/gtest.h>

using namespace zev;

// The pick holds the entry's index and then the top line, which without a given row is the index
// less 6. "dusk" at index 1 gives -5 and "sun" at 11 gives 5. A negative top line is returned as
// it is, not raised to 0.
TEST(PickListEntry, ChoosesTheNameThenThePackageNameThenTheFirstLine) {
    const std::vector<std::string> entries = {"clouds", "dusk",  "field",     "forest", "hills", "lake",
                                              "moon",   "night", "sky <QRB>", "stars",  "storm", "sun <QRB>"};
    const struct {
        const char* Name;
        TListPick Pick;
    } cases[] = {
        {"dusk", {1, -5}},                       // in the project
        {"sun", {11, 5}},                        // only in the package
        {"SUN", {11, 5}},                        // ASCII letters in either case
        {"SKY", {8, 2}},   {"nowhere", {0, -6}}, // found nowhere: the first line
        {"", {0, -6}},
    };
    for (const auto& c : cases) EXPECT_EQ(PickListEntry(entries, c.Name), c.Pick) << c.Name;
    // An empty list has no first line to fall back on, so both numbers are -1.
    EXPECT_EQ(PickListEntry({}, "sky"), (TListPick{-1, -1}));
}

// The movie picker shows its selection as the fifth visible row: a list of 30 with
// entry 20 chosen opens with line 16 at the top.
TEST(PickListEntry, TheVisibleRowSetsTheTopLine) {
    std::vector<std::string> entries;
    for (int i = 0; i < 30; ++i) entries.push_back("m" + std::to_string(i));
    // The top line is index - row + 1: entry 20 on row 5 gives 16, on row 1 gives 20. "x" falls
    // back to entry 0 and gives 0 - 5 + 1 = -4. "m20" must not stop at "m2", which comes earlier
    // in the list.
    const struct {
        const char* Name;
        int Row;
        TListPick Pick;
    } cases[] = {
        {"m20", 5, {20, 16}}, {"m20", 7, {20, 14}}, {"m20", 1, {20, 20}}, {"m2", 5, {2, -2}}, {"x", 5, {0, -4}}};
    for (const auto& c : cases) EXPECT_EQ(PickListEntry(entries, c.Name, c.Row), c.Pick) << c.Name << " " << c.Row;
}

TEST(ChipPickerRules, BoardsAndTilesBySlot) {
    // Cells are 32 pixels high, so 27 rows make 864 and 24 make 768. An obstacle board counts from
    // 10000 in rows of six: column 5, row 23 is 23 * 6 + 5 = 143. The other boards count the same
    // way from 5000, but only from row 3 down, so column 5, row 26 is also 143.
    const struct {
        int Slot;
        bool Obstacle;
        int Rows, Height;
        int Column, Row, Tile;
    } cases[] = {
        {0, false, 27, 864, 0, 0, 49},    {1, false, 27, 864, 1, 0, 1049}, {2, false, 27, 864, 2, 0, 2049},
        {3, false, 27, 864, 0, 3, 5000},  {4, false, 27, 864, 5, 0, 3100}, {5, false, 27, 864, 5, 26, 5143},
        {5, false, 27, 864, 0, 1, 4049},  {6, true, 24, 768, 0, 0, 10000}, {7, true, 24, 768, 1, 1, 10007},
        {8, true, 24, 768, 5, 23, 10143},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsObstacleSlot(c.Slot), c.Obstacle) << c.Slot;
        EXPECT_EQ(ChipPickerRows(c.Slot), c.Rows) << c.Slot;
        EXPECT_EQ(ChipPickerHeight(c.Slot), c.Height) << c.Slot;
        EXPECT_EQ(ChipPickerTile(c.Slot, c.Column, c.Row), c.Tile) << c.Slot;
    }
}

TEST(ChipPickerRules, HitsAndFrames) {
    // Pixels divide by 32: 70, 100 is column 2, row 3. Slots 6 to 8 refuse the last column, x from
    // 160 on, but still take the last row. A negative x has to be refused before dividing, since
    // -1 / 32 is 0 in C++.
    const struct {
        int Slot, X, Y;
        bool Hit;
        int Column, Row;
    } cases[] = {
        {0, 70, 100, true, 2, 3},  {6, 70, 100, true, 2, 3},   {0, 170, 10, true, 5, 0},  {6, 170, 10, false, 0, 0},
        {7, 160, 10, false, 0, 0}, {8, 159, 767, true, 4, 23}, {8, 10, 768, false, 0, 0}, {0, 10, 863, true, 0, 26},
        {0, 192, 0, false, 0, 0},  {0, -1, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<TPoint> hit = ChipPickerHit(c.Slot, c.X, c.Y);
        ASSERT_EQ(hit.has_value(), c.Hit) << c.Slot << " " << c.X << "," << c.Y;
        if (hit) {
            EXPECT_EQ((std::pair{hit->X, hit->Y}), (std::pair{c.Column, c.Row})) << c.X << "," << c.Y;
        }
    }
    // The frame starts at 2 * 32, 3 * 32 and spans one cell on slot 0, but two cells each way on
    // slot 6.
    EXPECT_EQ(ChipPickerFrame(0, 2, 3), (TRect{64, 96, 96, 128}));
    EXPECT_EQ(ChipPickerFrame(6, 2, 3), (TRect{64, 96, 128, 160}));
}
