// The map editor's painting half: joining, the pen pattern, the stroke line, the
// pick, undo and cancel, the zoom tool, the drawing of layers, grid and cursor, the
// dropped moves while a paint is pending, and the double clicks.
#include "editor/core/MapEditor.h"

#include "ZEV_RT/MapAutoTile.h"
#include "editor/core/EditorFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace zev;
using zevtest::TEditorFixture;

namespace {

// The mask has a bit for each neighbour that does not join: 255 is a cell standing alone, 0 one
// surrounded by its own kind.
int Variant(uint8_t mask) { return kMaskToVariant[mask]; }

} // namespace

TEST(MapEditorJoining, PenStampsJoinWithTheirNeighbours) {
    TEditorFixture f;
    // The pen holds 4049 for the whole block; what lands in the map is 4000 plus the variant that
    // the neighbours call for.
    f.SetPen(emLower, {{4049}});
    EXPECT_EQ(Variant(255), 46);
    f.Stroke({{5, 5}});
    EXPECT_EQ(f.Lower(5, 5), 4046);
    f.Stroke({{6, 5}});
    // Each of the two cells now has one joining neighbour, so exactly one bit drops out of 255.
    // The first cell was stamped by an earlier stroke, which shows that a stamp also recomputes
    // the cells around it.
    EXPECT_EQ(f.Lower(5, 5), 4000 + Variant(255 & ~nbRight));
    EXPECT_EQ(f.Lower(6, 5), 4000 + Variant(255 & ~nbLeft));
    EXPECT_NE(f.Lower(5, 5), 4046);
    // The cell keeps its own block, as its id stays below 1000, but its variant changes because
    // the new tile beside it does not join.
    EXPECT_EQ(f.Lower(4, 5) / 1000, 0); // the water beside it gets its shore
    EXPECT_NE(f.Lower(4, 5), 0);

    // Shift: the tile as it is, and no neighbour changes.
    const int left = f.Lower(6, 5);
    // With Shift the pen skips the joining on both sides: the stamp is the bare block start 4000,
    // and (6, 5) does not notice its new neighbour.
    f.Shift.Shift = true;
    f.Stroke({{7, 5}});
    EXPECT_EQ(f.Lower(7, 5), 4000);
    EXPECT_EQ(f.Lower(6, 5), left);
    EXPECT_EQ(f.Lower(8, 5), 0);
}

TEST(MapEditorJoining, CtrlDrawsTheShoreAlongTheMapEdge) {
    int edge[2] = {0, 0};
    for (int ctrl = 0; ctrl < 2; ++ctrl) {
        TEditorFixture f;
        // The 3 x 3 pen stamped at (0, 3) covers columns 0 to 2 and rows 3 to 5. So (0, 4) is the
        // middle of the side on the map edge and (1, 4) the centre of the lake.
        f.SetPen(emLower, {{1049, 1049, 1049}, {1049, 1049, 1049}, {1049, 1049, 1049}});
        f.Shift.Ctrl = ctrl == 1;
        f.Stroke({{0, 3}});
        edge[ctrl] = f.Lower(0, 4);
        EXPECT_EQ(f.Lower(0, 4) / 1000, 1);
        EXPECT_EQ(f.Lower(1, 4) % 50, Variant(0)); // the middle of the lake
    }
    // The remainder by 50 leaves the variant within the block. Without Ctrl the three neighbours
    // outside the map count as joining, giving mask 0; with Ctrl they set their bits.
    EXPECT_EQ(edge[0] % 50, Variant(0));                                  // runs on beyond the edge
    EXPECT_EQ(edge[1] % 50, Variant(nbLeft | nbAboveLeft | nbBelowLeft)); // shore along the edge
}

TEST(MapEditorPen, UpperPatternRepeatsFromTheStrokeStart) {
    TEditorFixture f;
    f.Ed.SetEditMode(emUpper);
    const int a = 10001, b = 10002, c = 10007, d = 10008;
    f.SetPen(emUpper, {{a, b}, {c, d}});
    // The second stamp covers columns 6 and 7, but its tiles are chosen by the distance from (5,
    // 5): column 6 is one away and gets b, column 7 is two away and wraps round to a. Counting
    // from each stamp instead would put a into column 6 and break the pattern.
    f.Stroke({{5, 5}, {6, 5}});
    const struct {
        int X, Y, Tile;
    } cells[] = {{5, 5, a}, {6, 5, b}, {7, 5, a}, {5, 6, c}, {6, 6, d}, {7, 6, c}, {4, 5, 10000}, {8, 5, 10000}};
    for (const auto& cell : cells) EXPECT_EQ(f.Upper(cell.X, cell.Y), cell.Tile) << cell.X << "," << cell.Y;
    EXPECT_EQ(f.Lower(5, 5), 0);
}

TEST(MapEditorPen, StrokeLineStampsEveryStepAndBothEnds) {
    using TCells = std::set<std::pair<int, int>>;
    // A line has one cell for each step along its longer axis plus the start: (10, 10) to (12, 5)
    // gives 5 + 1 = 6. The other coordinate is rounded. On the way to (6, 12) it is 10.5 at x = 9
    // and 11.5 at x = 7, and these halves give 10 and 11.
    const struct {
        TPoint From, To;
        TCells Cells;
    } rows[] = {
        {{10, 10}, {13, 11}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}}},
        {{10, 10}, {11, 13}, {{10, 10}, {10, 11}, {11, 12}, {11, 13}}},
        {{10, 10}, {7, 9}, {{10, 10}, {9, 10}, {8, 9}, {7, 9}}},
        {{10, 10}, {9, 7}, {{10, 10}, {10, 9}, {9, 8}, {9, 7}}},
        {{10, 10}, {10, 10}, {{10, 10}}},
        {{10, 10}, {14, 14}, {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}}},
        {{10, 10}, {12, 5}, {{10, 10}, {10, 9}, {11, 8}, {11, 7}, {12, 6}, {12, 5}}},
        {{10, 10}, {6, 12}, {{10, 10}, {9, 10}, {8, 11}, {7, 11}, {6, 12}}},
        {{3, 2}, {3, 6}, {{3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}}},
    };
    for (const auto& r : rows) {
        TEditorFixture f(40, 30);
        f.Ed.SetEditMode(emUpper);
        f.SetPen(emUpper, {{10003}});
        // StrokeLine is called without a press, so the origin of the pen pattern has to be set by
        // hand.
        f.Ed.PenAnchor = r.From;
        // Setting up the editor may have invalidated areas already; the check below needs the
        // first one that the line causes.
        f.Host.Invalidated.clear();
        f.Ed.StrokeLine(r.From, r.To);
        TCells stamped;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                if (f.Upper(x, y) == 10003) stamped.insert({x, y});
        EXPECT_EQ(stamped, r.Cells) << r.From.X << "," << r.From.Y << " -> " << r.To.X << "," << r.To.Y;
        // The invalidated area: the line's cells grown by one, and by the pen to the right and down.
        const TRect cells = RectFromCells(r.From, r.To);
        // Calling front() on an empty vector is undefined, so the test has to stop here if nothing
        // was invalidated.
        ASSERT_FALSE(f.Host.Invalidated.empty());
        EXPECT_EQ(f.Host.Invalidated.front(),
                  f.Ed.CellRectToClient({cells.Left - 1, cells.Top - 1, cells.Right + 2, cells.Bottom + 2}));
    }
}

TEST(MapEditorPen, EmptyPenPaintsNothing) {
    TEditorFixture f;
    // SetPen is not called in this test. The tools work on the same map one after another, so a
    // single check at the end covers all four.
    for (int tool : {etPen, etRectangle, etEllipse, etFill}) {
        f.Ed.SetTool(tool);
        f.Stroke({{3, 3}, {6, 6}});
    }
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(f.Lower(x, y), 0);
}

TEST(MapEditorPick, ShortRightClickPicksOneCellConverted) {
    TEditorFixture f;
    f.SetPen(emLower, {{5000}});
    f.Map().Lower.SetTile(4, 4, 1234);
    f.MoveTo(4, 4);
    // The right press starts a pick at once with its own cursor, but the pick covers one cell
    // until the trigger timer has ticked.
    f.Press(4, 4, TMouseButton::Right);
    EXPECT_TRUE(f.Ed.Picking);
    EXPECT_EQ(f.Host.ScreenCursor, crPickCursor);
    f.MoveTo(8, 8); // before the trigger tick: no growth
    f.Release();
    EXPECT_EQ(f.Host.ScreenCursor, crDefaultCursor);
    EXPECT_EQ(f.Ed.Pens[0].Width, 1);
    EXPECT_EQ(f.Ed.Pens[0].Height, 1);
    // The pick turns a joined variant back into the id that stands for its block, here 1234 into
    // 1049, so that painting with it joins afresh.
    EXPECT_EQ(f.Ed.Pens[0].GetChip(0, 0), 1049);
    EXPECT_EQ(f.PenPicks, 1);
}

TEST(MapEditorPick, DragPicksAtMostSixBySixWithTheOffsetOfTheMouse) {
    // Each pass marks four cells of the area that will be picked, reads them back from the pen and
    // compares them with its own row of expected ids.
    for (int variant = 0; variant < 3; ++variant) { // lower, lower with Shift, upper
        TEditorFixture f(40, 30);
        const bool upper = variant == 2;
        if (upper) f.Ed.SetEditMode(emUpper);
        f.SetPen(upper ? emUpper : emLower, {{upper ? 10001 : 5000}});
        TNoxMapLayer& layer = upper ? f.Map().Upper : f.Map().Lower;
        layer.SetTile(10, 5, upper ? 10020 : 1234);
        layer.SetTile(11, 5, upper ? 10021 : 3123);
        layer.SetTile(12, 5, upper ? 10022 : 5006);
        layer.SetTile(15, 10, upper ? 10023 : 4020);
        f.MoveTo(10, 10);
        f.Press(10, 10, TMouseButton::Right);
        // The tick is what lets the picked area grow with the mouse; the timer stops itself with
        // it.
        f.Ed.TriggerTimerTimer();
        EXPECT_FALSE(f.Host.TimerActive(TViewTimer::Trigger));
        f.MoveTo(20, 2);
        // The mouse is 10 columns to the right of the start and 8 rows above it. The area is cut
        // to six cells each way on the side of the mouse, with the start kept inside: columns 10
        // to 15 and rows 5 to 10.
        EXPECT_EQ(f.Ed.CursorRect, (TRect{10, 5, 16, 11}));
        // Shift is set just before the release, which is when the choice between converted and
        // exact tiles is made.
        f.Shift.Shift = variant == 1;
        f.Release();
        const TNoxCurrentChip& pen = f.Ed.CurrentPen();
        EXPECT_EQ(pen.Width, 6);
        EXPECT_EQ(pen.Height, 6);
        // The offset is the cell of the pen that lies under the mouse after the cut. The mouse
        // went to the upper right, so this is the last column and the first row.
        EXPECT_EQ(f.Ed.PenOffsetX, 5);
        EXPECT_EQ(f.Ed.PenOffsetY, 0);
        // The lower pick converts 3123 to 3149 and 4020 to 4049 but leaves 5006, which has no
        // variants to undo. With Shift, and in the upper layer, the ids are taken as they are.
        const int expected[3][4] = {{1049, 3149, 5006, 4049}, {1234, 3123, 5006, 4020}, {10020, 10021, 10022, 10023}};
        EXPECT_EQ(pen.GetChip(0, 0), expected[variant][0]) << variant;
        EXPECT_EQ(pen.GetChip(1, 0), expected[variant][1]) << variant;
        EXPECT_EQ(pen.GetChip(2, 0), expected[variant][2]) << variant;
        EXPECT_EQ(pen.GetChip(5, 5), expected[variant][3]) << variant;
        EXPECT_EQ(f.PenPicks, 1);
    }
}

TEST(MapEditorPick, AnotherButtonCancelsThePick) {
    TEditorFixture f(40, 30);
    f.SetPen(emLower, {{5001, 5002}});
    f.MoveTo(10, 10);
    f.Press(10, 10, TMouseButton::Right);
    f.Ed.TriggerTimerTimer();
    f.MoveTo(13, 12);
    // The left press ends the pick instead of starting a stroke. The old pen of two tiles and its
    // offset must survive, and no pick may be reported.
    f.Press(13, 12, TMouseButton::Left);
    EXPECT_FALSE(f.Ed.Picking);
    EXPECT_FALSE(f.Host.Captured);
    EXPECT_EQ(f.Ed.CurrentPen().Width, 2);
    EXPECT_EQ(f.Ed.PenOffsetX, 0);
    EXPECT_EQ(f.PenPicks, 0);
}

TEST(MapEditorUndo, ThreeStepsNoMoreAndModifiedStays) {
    TEditorFixture f;
    f.SetPen(emLower, {{5001}});
    f.Stroke({{1, 1}});
    EXPECT_TRUE(f.Map().Modified);
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
    f.SetPen(emLower, {{5002}});
    // The stroke runs from column 2 to column 4, so cell (3, 2), checked below, is covered by the
    // line between the ends.
    f.Stroke({{2, 2}, {4, 2}});
    f.SetPen(emLower, {{5003}});
    f.Stroke({{1, 1}});
    EXPECT_EQ(f.Lower(1, 1), 5003);
    // The steps come back newest first: 5003 gives way to the 5001 of the first stroke, then the
    // second stroke goes, then the first.
    f.Ed.Undo();
    EXPECT_EQ(f.Lower(1, 1), 5001);
    f.Ed.Undo();
    EXPECT_EQ(f.Lower(3, 2), 0);
    f.Ed.Undo();
    EXPECT_EQ(f.Lower(1, 1), 0);
    EXPECT_EQ(f.Ed.UndoRing.Depth, 0);
    // Undoing everything does not clear the flag, so the map still counts as changed.
    EXPECT_TRUE(f.Map().Modified);
    // With no steps left, this tile is written past the editor. An Undo that still restored
    // something would wipe it out.
    f.Map().Lower.SetTile(9, 9, 5009);
    f.Ed.Undo();
    EXPECT_EQ(f.Lower(9, 9), 5009);
    EXPECT_GE(f.Host.BusyCount, 3);
    EXPECT_EQ(f.Host.BusyDepth, 0);

    f.Stroke({{1, 1}});
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
    // Reloading drops the steps, since they belong to the map as it was before.
    f.Ed.Reload();
    EXPECT_EQ(f.Ed.UndoRing.Depth, 0);
}

TEST(MapEditorUndo, RightPressDuringAStrokeRestoresBothLayers) {
    TEditorFixture f;
    f.SetPen(emLower, {{5005}});
    f.Map().Modified = false;
    f.MoveTo(3, 3);
    f.Press(3, 3);
    f.MoveTo(6, 3);
    // Without this check the test would also pass if the stroke had painted nothing.
    EXPECT_EQ(f.Lower(5, 3), 5005);
    // A right press in mid stroke puts the map back, releases the mouse and leaves no undo step
    // and no change flag behind.
    f.Press(6, 3, TMouseButton::Right);
    EXPECT_FALSE(f.Ed.Painting);
    EXPECT_FALSE(f.Host.Captured);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(f.Lower(x, 3), 0);
    EXPECT_EQ(f.Ed.UndoRing.Depth, 0);
    EXPECT_FALSE(f.Map().Modified);
    // The button that began the stroke is let go after the cancel; this late release must not push
    // a step.
    f.Release();
    EXPECT_EQ(f.Ed.UndoRing.Depth, 0);
}

TEST(MapEditorZoom, ClicksZoomAboutTheMouse) {
    TEditorFixture f(60, 40);
    f.Ed.SetTool(etZoom);
    f.Ed.SetCellSize(16);
    f.Host.SetPosition(TBarKind::Horizontal, 40);
    f.Host.SetPosition(TBarKind::Vertical, 24);
    const TPoint mouse{100, 80};
    const TRect before = f.Host.Bounds;
    // The step from 16 to 32 doubles each map pixel coordinate. With ViewX at 40, the point under
    // the mouse moves from 140 to 280.
    const TPoint mapPoint{(mouse.X + f.Ed.ViewX) * 2, (mouse.Y + f.Ed.ViewY) * 2};
    f.Ed.PaintBoxMouseDown(TMouseButton::Left, mouse.X, mouse.Y, {});
    EXPECT_EQ(f.Ed.CellSize, 32);
    const TRect after = f.Host.Bounds;
    // Zooming can move the paint box as well as the view. The mouse stays where it is on the form,
    // so its place in the box shifts by the difference of the two left edges; adding the new view
    // must give the same map point.
    EXPECT_EQ(mouse.X + before.Left - after.Left + f.Ed.ViewX, mapPoint.X);
    EXPECT_EQ(mouse.Y + before.Top - after.Top + f.Ed.ViewY, mapPoint.Y);

    // A cell size of 4 is the lower limit: zooming out further changes neither the size nor the
    // scroll position.
    f.Ed.SetCellSize(4);
    const int x = f.Host.Position(TBarKind::Horizontal);
    f.Ed.PaintBoxMouseDown(TMouseButton::Right, 10, 10, {});
    EXPECT_EQ(f.Ed.CellSize, 4);
    EXPECT_EQ(f.Host.Position(TBarKind::Horizontal), x);
    // The middle button does not zoom.
    f.Ed.ZoomAt(10, 10, TMouseButton::Middle);
    EXPECT_EQ(f.Ed.CellSize, 4);

    // A double click: the first press zooms, the press of the double click again.
    f.Ed.PaintBoxMouseDown(TMouseButton::Left, 10, 10, {});
    f.Ed.PaintBoxDblClick();
    // The zoom tool lets the press after a double click through, so two presses take the size from
    // 4 over 8 to 16.
    EXPECT_FALSE(f.Ed.SkipNextPress);
    f.Ed.PaintBoxMouseDown(TMouseButton::Left, 10, 10, {});
    EXPECT_EQ(f.Ed.CellSize, 16);
    EXPECT_FALSE(f.Host.Captured);
}

TEST(MapEditorDrawing, DimmedLayersGridAndCursorFrame) {
    TEditorFixture f;
    f.Map().Lower.SetTile(2, 2, 5007);
    TNoxChipSetGraphic& chips = f.Map().ChipSetGraphic;
    ASSERT_NE(chips.DimSheet(), nullptr);
    TCindralBoard plain, dimmed;
    plain.SetSize(32, 32);
    dimmed.SetSize(32, 32);
    chips.SetTransparent(false);
    chips.DimSheet()->Opacity = 255;
    // The two reference tiles come straight from the chip set, one plain and one dimmed, at the 32
    // pixels of a cell on the board.
    chips.DrawTile(plain, 0, 0, 32, false, 5007, 0);
    chips.DrawTile(dimmed, 0, 0, 32, true, 5007, 0);
    auto cellEquals = [&](const TCindralBoard& expected) {
        // Cell (2, 2) starts at pixel 64 in both directions.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (f.Ed.FrontBoard->ScanLine(64 + y)[64 + x] != expected.ScanLine(y)[x]) return false;
        return true;
    };
    f.Ed.SetEditMode(emUpper);
    f.Ed.SetTool(etPen);
    // The cursor frame would lie over the cell and spoil the comparison.
    f.Ed.HideCursor();
    // The lower layer is dimmed while the pen works on the upper one. The select tool takes tiles
    // from both layers and shows it plain, and so does the lower mode.
    EXPECT_TRUE(cellEquals(dimmed));
    f.Ed.SetTool(etSelect);
    EXPECT_TRUE(cellEquals(plain));
    f.Ed.SetEditMode(emLower);
    EXPECT_TRUE(cellEquals(plain));

    // Event mode: the black grid along the bottom and right edge of each cell.
    f.Ed.SetEditMode(emEvent);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(f.Ed.FrontBoard->ScanLine(64 + 31)[64 + i], 0);
        EXPECT_EQ(f.Ed.FrontBoard->ScanLine(64 + i)[64 + 31], 0);
    }
    EXPECT_EQ(f.Ed.FrontBoard->ScanLine(64 + 10)[64 + 10], plain.ScanLine(10)[10]);

    // The cursor frame in the mode's colour, at inset 1 of the pen's cells.
    f.Ed.SetEditMode(emLower);
    f.Ed.SetTool(etPen);
    f.SetPen(emLower, {{5001, 5002}});
    f.MoveTo(3, 4);
    EXPECT_EQ(f.Ed.CursorRect, (TRect{3, 4, 5, 5}));
    // The pen is two cells wide and the frame goes round both, so its top line, one pixel below
    // the cells' edge, is found at x = 116 and again at x = 148.
    EXPECT_EQ(f.Ed.FrontBoard->ScanLine(4 * 32 + 1)[3 * 32 + 20], ColorTo565(128, 255, 128));
    EXPECT_EQ(f.Ed.FrontBoard->ScanLine(4 * 32 + 1)[4 * 32 + 20], ColorTo565(128, 255, 128));
    EXPECT_EQ(f.Ed.CursorCell, (TPoint{3, 4}));
    f.Ed.SetEditMode(emUpper);
    f.SetPen(emUpper, {{10001}});
    f.MoveTo(3, 4);
    EXPECT_EQ(f.Ed.FrontBoard->ScanLine(4 * 32 + 1)[3 * 32 + 20], ColorTo565(128, 192, 255));

    // While the board lags behind the view no frame is drawn.
    f.Ed.HideCursor();
    const uint16_t before = f.Ed.FrontBoard->ScanLine(2 * 32 + 1)[1 * 32 + 20];
    // ViewX is changed without a repaint, so the board still shows the view as it was one cell
    // earlier.
    f.Ed.ViewX += 32;
    f.Ed.CursorRect = {0, 2, 1, 3};
    f.Ed.DrawCursor();
    EXPECT_EQ(f.Ed.FrontBoard->ScanLine(2 * 32 + 1)[1 * 32 + 20], before);
    f.Ed.ViewX -= 32;
    // Nor during middle-button scrolling.
    f.Host.WheelScrolling = true;
    // With the view back in place, the top line of this frame would run through the sampled pixel
    // at (52, 65); the scrolling is what keeps it away.
    f.Ed.CursorRect = {1, 2, 2, 3};
    f.Ed.DrawCursor();
    EXPECT_EQ(f.Ed.FrontBoard->ScanLine(2 * 32 + 1)[1 * 32 + 20], before);
}

TEST(MapEditorDrawing, CursorIdsFollowTheTool) {
    TEditorFixture f;
    // The tool numbers index this table, so its order has to follow theirs.
    const int expected[] = {crSelectCursor,    crZoomCursor,    crPenCursor,
                            crRectangleCursor, crEllipseCursor, crFillCursor};
    for (int tool = 0; tool < 6; ++tool) {
        f.Ed.SetTool(tool);
        // The cursor is chosen on a mouse move, so the tool needs one before the check.
        f.MoveTo(1, 1);
        EXPECT_EQ(f.Host.CursorId, expected[tool]);
    }
    f.Ed.SetEditMode(emEvent);
    f.MoveTo(1, 1);
    EXPECT_EQ(f.Host.CursorId, crDefaultCursor);
}

TEST(MapEditorPaintPending, MovesWaitForThePaint) {
    TEditorFixture f;
    f.SetPen(emLower, {{5004}});
    f.MoveTo(2, 2);
    f.Press(2, 2);
    // The press has stamped (2, 2) already; from here on a move must not paint.
    f.Host.Pending = true;
    f.MoveTo(5, 2);
    EXPECT_EQ(f.Lower(4, 2), 0);
    EXPECT_EQ(f.Lower(5, 2), 0);
    f.Host.Pending = false;
    // The paint makes up for the dropped move: the stroke goes on from its last cell to where the
    // mouse is now, so the cells between are filled too.
    f.Ed.PaintBoxPaint();
    EXPECT_EQ(f.Lower(3, 2), 5004);
    EXPECT_EQ(f.Lower(5, 2), 5004);
    f.Release();
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
}

TEST(MapEditorClicks, DoubleClickSwallowsTheNextPress) {
    TEditorFixture f;
    f.SetPen(emLower, {{5004}});
    f.Stroke({{2, 2}});
    // The double click arrives after the first stroke is complete. The press that follows is used
    // up by the flag alone: it neither paints nor captures the mouse, and its release adds no undo
    // step.
    f.Ed.PaintBoxDblClick();
    EXPECT_TRUE(f.Ed.SkipNextPress);
    f.MoveTo(5, 5);
    f.Press(5, 5);
    EXPECT_FALSE(f.Ed.SkipNextPress);
    EXPECT_FALSE(f.Ed.Painting);
    EXPECT_FALSE(f.Host.Captured);
    EXPECT_EQ(f.Lower(5, 5), 0);
    f.Release();
    EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
    // The flag holds for one press, so this one paints again.
    f.Stroke({{5, 5}});
    EXPECT_EQ(f.Lower(5, 5), 5004);
}

TEST(MapEditorClicks, RightDoubleClickTogglesTheLayers) {
    TEditorFixture f;
    // In event mode the mode stays, yet the toggle is still reported; with the zoom tool nothing
    // happens at all.
    const struct {
        int Tool, Mode, After, Toggles;
    } rows[] = {
        {etPen, emLower, emUpper, 1},
        {etPen, emUpper, emLower, 1},
        {etSelect, emEvent, emEvent, 1},
        {etZoom, emLower, emLower, 0},
    };
    for (const auto& r : rows) {
        f.Ed.SetTool(r.Tool);
        f.Ed.SetEditMode(r.Mode);
        // The rows share one editor, so the count starts again after the setup and covers the
        // double click alone.
        f.Toggles = 0;
        f.Ed.PaintBoxRightDblClick();
        EXPECT_EQ(f.Ed.EditMode, r.After);
        EXPECT_EQ(f.Toggles, r.Toggles);
    }
}

TEST(MapEditorClicks, LeavingHidesTheCursor) {
    TEditorFixture f;
    f.SetPen(emLower, {{5004}});
    f.MoveTo(4, 4);
    EXPECT_EQ(f.Ed.CursorCell, (TPoint{4, 4}));
    // The move above may have reported the cursor already; only the report from leaving is to be
    // counted.
    f.CursorMoves = 0;
    f.Ed.MouseLeave();
    // A cell of -1, -1 stands for no cursor on the map.
    EXPECT_EQ(f.Ed.CursorCell, (TPoint{-1, -1}));
    EXPECT_EQ(f.Ed.CursorRect, (TRect{-1, -1, -1, -1}));
    EXPECT_EQ(f.CursorMoves, 1);
}
