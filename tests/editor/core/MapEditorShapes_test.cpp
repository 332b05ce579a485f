// The rectangle, ellipse and fill tools on the mask, their restore of what the shape
// left, 4-connected fills, and shapes against the edges of wrapping and plain maps.
#include "editor/core/MapEditor.h"

#include "ZEV_RT/MapAutoTile.h"
#include "editor/core/EditorFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace zev;
using zevtest::TEditorFixture;

namespace {

// Every upper cell a tile of its own (none is 10005).
void PaintUpper(TNoxMap& map) {
    // The ids run from 10020 to 10119, so a cell that holds 10005 can have got it from the tool
    // under test alone. Cells side by side differ by 1 and cells above each other by 3, which
    // exposes a restore that takes its tile from the wrong neighbour.
    for (int y = 0; y < map.Height; ++y)
        for (int x = 0; x < map.Width; ++x) map.Upper.SetTile(x, y, 10020 + (x + y * 3) % 100);
}

// The cells holding Tile as rows of '#' and '.' over a rectangle of the map.
std::string Shape(TEditorFixture& f, const TRect& area, int tile) {
    // Right and Bottom are exclusive and each row ends with a newline: the area {2, 2, 4, 7} gives
    // five rows of two characters.
    std::string s;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) s += f.Upper(x, y) == tile ? '#' : '.';
        s += '\n';
    }
    return s;
}

} // namespace

TEST(MapEditorShapes, RectangleDraggedBackRestoresWhatItLeft) {
    TEditorFixture f;
    f.Ed.SetEditMode(emUpper);
    PaintUpper(f.Map());
    f.Ed.SetTool(etRectangle);
    f.SetPen(emUpper, {{10005}});
    f.MoveTo(2, 2);
    f.Press(2, 2);
    f.MoveTo(6, 4);
    // The shape is already in the map while the button is down, so shrinking it has something to
    // put back.
    EXPECT_EQ(f.Upper(6, 4), 10005);
    f.MoveTo(4, 3);
    f.Release();
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) {
            // The first corner stays at (2, 2), so the final shape is columns 2 to 4 and rows 2 to
            // 3. Columns 5 and 6 and row 4 were covered for a moment and must hold their
            // PaintUpper tile again.
            const bool inside = x >= 2 && x <= 4 && y >= 2 && y <= 3;
            EXPECT_EQ(f.Upper(x, y), inside ? 10005 : 10020 + (x + y * 3) % 100) << x << "," << y;
        }
    // The shape was redrawn during the drag, yet press to release counts as one undo step.
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
}

TEST(MapEditorShapes, EllipseFillsNarrowRectanglesAndReachesEverySide) {
    // The drags start at (2, 2), so {3, 6} is 2 x 5 cells and {4, 6} is 3 x 5. Two columns leave
    // no room for rounding and come out full, three columns lose their corners, and a click
    // without a drag gives one cell.
    const struct {
        TPoint To;
        const char* Shape;
    } rows[] = {
        {{3, 6}, "##\n##\n##\n##\n##\n"},
        {{4, 6}, ".#.\n###\n###\n###\n.#.\n"},
        {{2, 2}, "#\n"},
    };
    for (const auto& r : rows) {
        TEditorFixture f;
        f.Ed.SetEditMode(emUpper);
        f.Ed.SetTool(etEllipse);
        f.SetPen(emUpper, {{10005}});
        f.MoveTo(2, 2);
        f.Press(2, 2);
        f.MoveTo(r.To.X, r.To.Y);
        f.Release();
        // The corner cell of the drag belongs to the shape, hence the + 1 for the exclusive edges.
        EXPECT_EQ(Shape(f, {2, 2, r.To.X + 1, r.To.Y + 1}, 10005), r.Shape);
    }
    // Larger ellipses touch all four sides and are symmetric about both axes.
    for (TPoint to : {TPoint{9, 6}, TPoint{14, 5}, TPoint{5, 13}, TPoint{10, 11}}) {
        TEditorFixture f;
        f.Ed.SetEditMode(emUpper);
        f.Ed.SetTool(etEllipse);
        f.SetPen(emUpper, {{10005}});
        f.MoveTo(2, 2);
        f.Press(2, 2);
        f.MoveTo(to.X, to.Y);
        f.Release();
        // The cells 2 to to.X inclusive number to.X - 1, so {9, 6} is 8 x 5. The four drags mix
        // odd and even sizes, because the centre lies on a cell in one case and between two cells
        // in the other.
        const int w = to.X - 1, h = to.Y - 1;
        bool top = false, bottom = false, left = false, right = false, full = true;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const bool in = f.Upper(2 + i, 2 + j) == 10005;
                // Column i is compared with its mirror w - 1 - i, and the next check does the same
                // for the rows.
                EXPECT_EQ(in, f.Upper(2 + w - 1 - i, 2 + j) == 10005) << to.X << "," << to.Y;
                EXPECT_EQ(in, f.Upper(2 + i, 2 + h - 1 - j) == 10005) << to.X << "," << to.Y;
                top |= in && j == 0;
                bottom |= in && j == h - 1;
                left |= in && i == 0;
                right |= in && i == w - 1;
                full &= in;
            }
        EXPECT_TRUE(top && bottom && left && right) << to.X << "," << to.Y;
        // A plain rectangle would pass the symmetry and side checks too; this one rules it out.
        EXPECT_FALSE(full);
        for (int x = 0; x < 20; ++x) EXPECT_NE(f.Upper(x, 1), 10005);
    }
}

TEST(MapEditorShapes, FillIsFourConnected) {
    TEditorFixture f;
    TNoxMap& map = f.Map();
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) map.Lower.SetTile(x, y, 5000);
    // The region to fill is a 3 x 3 block of 5001.
    for (int y = 2; y <= 4; ++y)
        for (int x = 2; x <= 4; ++x) map.Lower.SetTile(x, y, 5001);
    // These three cells hold the same tile but meet the block only at the diagonal from (4, 4) to
    // (5, 5). A fill that also stepped diagonally would leak into them.
    for (TPoint p : {TPoint{5, 5}, TPoint{6, 5}, TPoint{5, 6}}) map.Lower.SetTile(p.X, p.Y, 5001);
    f.Ed.SetTool(etFill);
    f.SetPen(emLower, {{5010}});
    f.Stroke({{3, 3}});
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool region = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            const bool corner = (x == 5 && y == 5) || (x == 6 && y == 5) || (x == 5 && y == 6);
            EXPECT_EQ(f.Lower(x, y), region ? 5010 : corner ? 5001 : 5000) << x << "," << y;
        }
    // Whatever the fill does to show the busy state has to be ended again, or the depth would stay
    // above zero.
    EXPECT_EQ(f.Host.BusyDepth, 0);
    EXPECT_GE(f.Host.BusyCount, 1);
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
}

TEST(MapEditorShapes, UpperFillKeyIsTheExactTile) {
    TEditorFixture f;
    f.Ed.SetEditMode(emUpper);
    TNoxMap& map = f.Map();
    for (int x = 0; x < 20; ++x) map.Upper.SetTile(x, 7, 10001);
    // The single 10002 cuts the row in two. The rows above and below hold 10000, so a fill from x
    // = 3 has no way round to columns 9 to 19.
    map.Upper.SetTile(8, 7, 10002);
    f.Ed.SetTool(etFill);
    f.SetPen(emUpper, {{10009}});
    f.Stroke({{3, 7}});
    for (int x = 0; x < 8; ++x) EXPECT_EQ(f.Upper(x, 7), 10009) << x;
    EXPECT_EQ(f.Upper(8, 7), 10002);
    for (int x = 9; x < 20; ++x) EXPECT_EQ(f.Upper(x, 7), 10001) << x;
    EXPECT_EQ(f.Upper(3, 6), 10000);
}

TEST(MapEditorShapes, LowerFillJoinsTheShapeItMade) {
    TEditorFixture f;
    TNoxMap& map = f.Map();
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) map.Lower.SetTile(x, y, 5000);
    // A 6 x 4 region, large enough to have both inner cells and corners once it is filled.
    for (int y = 3; y <= 6; ++y)
        for (int x = 3; x <= 8; ++x) map.Lower.SetTile(x, y, 5002);
    f.Ed.SetTool(etFill);
    f.SetPen(emLower, {{4049}});
    f.Stroke({{5, 5}});
    // A set bit in the mask means a neighbour that does not join, so mask 0 is a cell surrounded
    // by its own kind.
    EXPECT_EQ(f.Lower(5, 4), 4000 + kMaskToVariant[0]); // inside
    // At the top left corner the whole column to the left and the whole row above lie outside the
    // shape, which sets five of the eight bits. The cell at (8, 6) is the opposite case.
    EXPECT_EQ(f.Lower(3, 3), 4000 + kMaskToVariant[nbLeft | nbAbove | nbAboveLeft | nbAboveRight | nbBelowLeft]);
    EXPECT_EQ(f.Lower(8, 6), 4000 + kMaskToVariant[nbRight | nbBelow | nbBelowRight | nbAboveRight | nbBelowLeft]);
    EXPECT_EQ(f.Lower(2, 3), 5000);
}

TEST(MapEditorShapes, WrappingMapsJoinAcrossTheirEdges) {
    // A band of autotile over the whole width with Ctrl held: on a map that wraps
    // sideways the edge cells join their partners on the other side; on a plain map
    // the outside does not join.
    for (uint8_t scrollType : {uint8_t(0), uint8_t(2)}) {
        TEditorFixture f(20, 15, scrollType);
        f.Ed.SetTool(etRectangle);
        f.SetPen(emLower, {{4049}});
        // Without Ctrl the outside of a plain map counts as joining, and both maps would give the
        // same tile at the edge.
        f.Shift.Ctrl = true;
        f.MoveTo(0, 5);
        f.Press(0, 5);
        f.MoveTo(19, 7);
        f.Release();
        // Row 6 is the middle of the band, so its neighbours above and below join and only the
        // three on the left depend on the wrapping.
        const uint8_t sides = scrollType == 2 ? 0 : nbLeft | nbAboveLeft | nbBelowLeft;
        EXPECT_EQ(f.Lower(0, 6), 4000 + kMaskToVariant[sides]) << int(scrollType);
        EXPECT_EQ(f.Lower(10, 6), 4000 + kMaskToVariant[0]);
    }
}

TEST(MapEditorShapes, ShapesBeyondEveryEdgeStayInsideTheMap) {
    // Drags from inside to points beyond each corner with every tool, on plain and
    // wrapping maps; the sanitizer pass checks that nothing is touched outside.
    const TPoint corners[] = {{-3, -3}, {23, -2}, {-2, 18}, {24, 19}};
    for (uint8_t scrollType = 0; scrollType < 4; ++scrollType)
        for (int tool : {etPen, etRectangle, etEllipse, etFill})
            for (int mode : {emLower, emUpper})
                for (TPoint corner : corners) {
                    TEditorFixture f(20, 15, scrollType);
                    f.Ed.SetEditMode(mode);
                    f.Ed.SetTool(tool);
                    f.SetPen(mode,
                             mode == emLower
                                 ? std::initializer_list<std::initializer_list<int>>{{4049, 1049}, {49, 4149}}
                                 : std::initializer_list<std::initializer_list<int>>{{10001, 10002}, {10003, 10004}});
                    f.MoveTo(10, 7);
                    f.Press(10, 7);
                    f.MoveTo(corner.X, corner.Y);
                    // This point lies back inside the map: {-3, -3} gives (4, 3), since the
                    // division truncates towards zero, and {24, 19} gives (17, 13). The shape
                    // therefore leaves the map, returns and leaves again within one drag.
                    f.MoveTo(corner.X / 2 + 5, corner.Y / 2 + 4);
                    f.MoveTo(corner.X, corner.Y);
                    f.Release();
                    for (int y = 0; y < 15; ++y)
                        for (int x = 0; x < 20; ++x) {
                            ASSERT_GE(f.Lower(x, y), 0);
                            ASSERT_LT(f.Lower(x, y), 5144);
                            ASSERT_GE(f.Upper(x, y), 10000);
                        }
                    ASSERT_EQ(f.Ed.UndoRing.Depth, 1);
                    f.Ed.Undo();
                    // A new map has 0 in its lower layer, so this is the state before the drag.
                    ASSERT_EQ(f.Lower(10, 7), 0);
                }
}

TEST(MapEditorShapes, LowerShapesOfSingleTilesDrawOnlyValidTiles) {
    // Rectangles, ellipses and fills of a single tile over joined tiles: the shape
    // holds the tile and every cell ends with an id the renderer draws.
    TEditorFixture f;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) f.Map().Lower.SetTile(x, y, 4046);
    // The tools share one map, so the Undo at the end of each pass must bring the 4046 back before
    // the next tool starts.
    for (int tool : {etRectangle, etEllipse, etFill}) {
        f.Ed.SetTool(tool);
        f.SetPen(emLower, {{5140}});
        f.MoveTo(3, 3);
        ASSERT_NO_THROW(f.Press(3, 3));
        ASSERT_NO_THROW(f.MoveTo(9, 8));
        f.Release();
        if (tool != etEllipse) {
            EXPECT_EQ(f.Lower(3, 3), 5140) << tool; // the ellipse leaves its corners
        }
        // The cell lies well inside the box from (3, 3) to (9, 8), so all three tools must reach
        // it.
        EXPECT_EQ(f.Lower(6, 5), 5140) << tool;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x) {
                const int tile = f.Lower(x, y);
                // Ids from 4600 to 4999 and from 5144 upwards are refused.
                ASSERT_TRUE(tile < 4600 || (tile >= 5000 && tile < 5144))
                    << tool << ": " << x << "," << y << " " << tile;
            }
        f.Ed.Undo();
    }
}
