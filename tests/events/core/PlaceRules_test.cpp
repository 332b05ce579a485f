// The place pieces every place dialog shares: the default cell, the view position
// kept across a picker run, the map name and the box texts.
#include "events/core/PlaceRules.h"

#include "EventFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

using namespace zev;
using zevtest::Cp;
using zevtest::Utf8;

namespace {

// Checks how a place dialog picks its starting cell, protects the map view while a picker runs,
// and words its boxes. The starting cell comes from the event if there is one, otherwise from the
// scroll position of the current map node. The fixture's node 1 supplies that scroll to the later
// tests. A missing map, tree or node falls back to defaults and does not fail.
TEST(PlaceRules, TheDefaultCellIsNearTheMiddleOfTheViewWithinTheMap) {
    struct TRow {
        int32_t Width, Height, ScrollX, ScrollY, X, Y;
    };
    // The cell is scroll / 32 plus 9 across and 7 down, then held within the map: 64 and 96 give 2
    // + 9 = 11 and 3 + 7 = 10, while on the 8 x 5 map 9 and 7 become 7 and 4.
    const TRow rows[] = {
        {30, 20, 64, 96, 11, 10},
        {8, 5, 0, 0, 7, 4},
        {100, 100, -40, 0, 8, 7}, // the division truncates toward zero: -40 / 32 = -1
        {100, 100, 320, 64, 19, 9},
        {50, 50, 3200, 3200, 49, 49},
        {50, 50, -3200, -320, 0, 0},
        {0, -5, 640, 640, 0, 0}, // no cells: counts as one
        {500, 500, INT32_MAX, INT32_MIN, 499, 0},
        {500, 500, INT32_MIN, INT32_MAX, 0, 499},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(testing::Message() << r.Width << "x" << r.Height << " at " << r.ScrollX << "," << r.ScrollY);
        const TPoint cell = DefaultPlaceCell(r.ScrollX, r.ScrollY, r.Width, r.Height);
        EXPECT_EQ(std::make_pair(cell.X, cell.Y), std::make_pair(r.X, r.Y));
    }
}

// Gives each test a 30 x 20 map, node 1 as the current node scrolled to (64, 96), and an event at
// (3, 8), so that event and view lead to different cells.
class PlaceContext : public ::testing::Test {
protected:
    zevtest::TEventWorld World;
    TNoxEventItem Event;
    PlaceContext() {
        World.Map.SetWidth(30);
        World.Map.SetHeight(20);
        World.MapTree.CurrentMap = 1;
        World.MapTree.Find(1)->ScrollX = 64;
        World.MapTree.Find(1)->ScrollY = 96;
        Event.X = 3;
        Event.Y = 8;
    }
    std::pair<int, int> Cell(const TEventContext& context) {
        const TPoint cell = NewPlaceCell(context);
        return {cell.X, cell.Y};
    }
};

TEST_F(PlaceContext, ANewPlaceStartsAtTheEventOrTheViewOfTheCurrentNode) {
    EXPECT_EQ(Cell({.MapTree = &World.MapTree, .Map = &World.Map}), std::make_pair(11, 10));
    // The event's own cell wins over the view, which would give (11, 10).
    EXPECT_EQ(Cell({.EventId = 3, .Event = &Event, .MapTree = &World.MapTree, .Map = &World.Map}),
              std::make_pair(3, 8));
    EXPECT_EQ(Cell({.MapTree = &World.MapTree}), std::make_pair(0, 0)); // no map: 1 x 1
    EXPECT_EQ(Cell({.Map = &World.Map}), std::make_pair(9, 7));         // no tree: the top-left view
    World.MapTree.CurrentMap = 55;                                      // no current node
    EXPECT_EQ(Cell({.MapTree = &World.MapTree, .Map = &World.Map}), std::make_pair(9, 7));
}

TEST_F(PlaceContext, TheKeeperPutsTheViewPositionBackOnEveryWayOut) {
    // The reference is taken before the current node changes, so the checks still look at node 1.
    TNoxMapTreeItem& node = *World.MapTree.Find(1);
    {
        // The destructor restores the values, so the inner block is what ends the keeper's work.
        // It writes to the node that was current when it was made, even though CurrentMap is 0 by
        // then.
        const TScrollKeeper keeper(&World.MapTree);
        EXPECT_EQ(std::make_pair(keeper.ScrollX(), keeper.ScrollY()), std::make_pair(64, 96));
        node.ScrollX = 4000;
        node.ScrollY = -7;
        World.MapTree.CurrentMap = 0; // the picker moves the current node too
    }
    EXPECT_EQ(std::make_pair(node.ScrollX, node.ScrollY), std::make_pair(64, 96));
    // Node 1 must be current again, or the second keeper would not hold its position.
    World.MapTree.CurrentMap = 1;
    EXPECT_THROW(
        {
            const TScrollKeeper keeper(&World.MapTree);
            node.ScrollY = 999;
            throw std::runtime_error("picker failed");
        },
        std::runtime_error);
    EXPECT_EQ(node.ScrollY, 96);
}

TEST_F(PlaceContext, WithoutACurrentNodeOrTreeTheKeeperKeepsNothing) {
    TNoxMapTreeItem& node = *World.MapTree.Find(1);
    World.MapTree.CurrentMap = 55;
    {
        const TScrollKeeper keeper(&World.MapTree);
        EXPECT_EQ(std::make_pair(keeper.ScrollX(), keeper.ScrollY()), std::make_pair(0, 0));
        // With no node to hold, the keeper has nothing to put back, and this change stays after
        // the block.
        node.ScrollX = 500;
    }
    EXPECT_EQ(node.ScrollX, 500);
    const TScrollKeeper none(nullptr);
    EXPECT_EQ(std::make_pair(none.ScrollX(), none.ScrollY()), std::make_pair(0, 0));
}

TEST_F(PlaceContext, BoxTextsNameTheMapOrAQuestionMark) {
    World.MapTree.AddMap(0, 2).Name = Cp("城镇");
    struct TRow {
        const TNoxMapTree* Tree;
        int32_t Map, X, Y;
        bool WithCell;
        const char* Text;
    };
    // Map numbers have at least four digits and cells three, with the sign not counted: -12 is
    // -0012, where a plain %04d would give -012. Longer numbers are shown whole, and without a
    // cell X and Y are ignored.
    const TRow rows[] = {
        {&World.MapTree, 2, 14, 9, true, "0002:城镇 (014,009)"},
        {&World.MapTree, 2, 14, 9, false, "0002:城镇"},
        {&World.MapTree, 1, 1234, -5, true, "0001:MAP0001 (1234,-005)"},
        {&World.MapTree, 0, 3, 4, true, "0000:? (003,004)"},
        {&World.MapTree, -12, 0, 0, false, "-0012:?"},
        {&World.MapTree, 77, 0, 0, false, "0077:?"},
        {nullptr, 2, 0, 0, true, "0002:? (000,000)"},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Text);
        EXPECT_EQ(Utf8(PlaceBoxText(r.Tree, r.Map, r.X, r.Y, r.WithCell)), r.Text);
    }
    EXPECT_EQ(CellBoxText(7, 8), "(007,008)");
    EXPECT_EQ(CellBoxText(-1, INT32_MIN), "(-001,-2147483648)");
}

} // namespace
