// The chip palette: the cell-to-tile rule and its inverse, block dragging with its
// timers and cancel, the mode pages, the wheel and the pixels of the palette board.
#include "editor/core/ChipSelector.h"

#include "editor/core/EditorCoreTestSupport.h"

#include <gtest/gtest.h>

using namespace zev;
using zevtest::TEditorProject;
using zevtest::TRecordingHost;

namespace {

// Runs the chip palette on a recording host, with presses and moves given as cells and turned into
// pixels by the fixture. Changes to the host's bars are passed to the palette, which lets the
// tests follow scrolling, and Selects counts how often it reports a selection. Timer handlers are
// called by hand, so no test waits for real time. Changing the page also reports a selection,
// which is why several tests zero the counter after SetMode.
struct TPaletteFixture {
    TEditorProject Project;
    TRecordingHost Host;
    TChipSelector Palette{Host};
    int Selects = 0;

    TPaletteFixture() {
        // Six columns of 32 pixels fill the width exactly, and 15 rows are visible, so a page of
        // 27 rows has to scroll.
        Host.Client = {192, 480};
        Host.OnChange = [this] { Palette.ScrollFrame1Change(); };
        Palette.ScrollFrame1Resize();
        Palette.OnSelect = [this] { ++Selects; };
        Palette.Map = &Project.Map;
    }
    // The centre of a palette cell in paint-box coordinates.
    TPoint At(int col, int row) const {
        // Subtracting the bar positions keeps the cell right after scrolling. Unscrolled, cell (1,
        // 3) is at (48, 112).
        return {col * 32 + 16 - Host.Position(TBarKind::Horizontal), row * 32 + 16 - Host.Position(TBarKind::Vertical)};
    }
    void Press(int col, int row, TMouseButton button = TMouseButton::Left) {
        const TPoint p = At(col, row);
        Palette.PaintBoxMouseDown(button, p.X, p.Y);
    }
    void Move(int col, int row) {
        const TPoint p = At(col, row);
        // Sent straight to the drag handler, whether or not the palette holds the mouse.
        Palette.DummyPaintBoxMouseMove(p.X, p.Y);
    }
};

} // namespace

TEST(ChipSelector, CellToTileRule) {
    // In mode 0 the first row steps by 1000 from 49 and then by 50 from 3000. Rows 1 and 2 step by
    // 50 from 4049, so (5, 2) is 4049 + 11 * 50 = 4599. From row 3 on tiles are consecutive: (5,
    // 26) is 5000 + 23 * 6 + 5 = 5143. The other modes count on from 10000.
    const struct {
        int Mode, Col, Row, Tile;
        // clang-format off
    } rows[] = {
        {0, 0, 0, 49},    {0, 1, 0, 1049},  {0, 2, 0, 2049},   {0, 3, 0, 3000},    {0, 5, 0, 3100},
        {0, 0, 1, 4049},  {0, 5, 2, 4599},  {0, 0, 3, 5000},   {0, 5, 26, 5143},   {1, 0, 0, 10000},
        {1, 5, 23, 10143}, {2, 0, 0, 10000}, {2, 5, 23, 10143}, {3, 2, 0, 10002},
    };
    // clang-format on
    for (const auto& r : rows)
        EXPECT_EQ(ChipIdAt(r.Mode, r.Col, r.Row), r.Tile) << r.Mode << ":" << r.Col << "," << r.Row;
}

TEST(ChipSelector, FindChipIsTheInverseWhereThePaletteShowsTheTile) {
    // Tile 1234 is found at the cell that shows 1049, while 4100 is not found although it lies
    // between two shown tiles. Mode 3 finds nothing, even for a number that ChipIdAt gives in that
    // mode.
    const struct {
        int Mode, Tile;
        TPoint Cell;
    } rows[] = {
        {0, 1234, {1, 0}}, {0, 3100, {5, 0}},  {0, 4149, {2, 1}},  {0, 4100, {-1, -1}}, {0, 5006, {0, 4}},
        {0, 49, {0, 0}},   {0, 5143, {5, 26}}, {1, 10013, {1, 2}}, {2, 10143, {5, 23}}, {3, 10013, {-1, -1}},
    };
    for (const auto& r : rows) EXPECT_EQ(FindChip(r.Mode, r.Tile), r.Cell) << r.Mode << ":" << r.Tile;
    // Every palette cell of modes 0 and 1 is found again.
    for (int mode = 0; mode < 2; ++mode)
        for (int row = 0; row < PaletteRows(mode); ++row)
            for (int col = 0; col < 6; ++col)
                EXPECT_EQ(FindChip(mode, ChipIdAt(mode, col, row)), (TPoint{col, row}))
                    << mode << ":" << col << "," << row;
}

TEST(ChipSelector, BlockDragGrowsAfterTheFirstTickWithinSixRows) {
    TPaletteFixture f;
    f.Palette.SetMode(1);
    f.Selects = 0;
    f.Press(1, 3);
    EXPECT_TRUE(f.Palette.Dragging);
    EXPECT_TRUE(f.Host.Captured);
    EXPECT_TRUE(f.Host.TimerActive(TViewTimer::Timer1));
    EXPECT_TRUE(f.Host.TimerActive(TViewTimer::Timer2));
    f.Move(4, 20); // before Timer1: a click stays one cell
    EXPECT_EQ(f.Palette.GetBlock(), (TRect{1, 3, 2, 4}));
    int refreshes = 0;
    // The tick must ask for a cursor refresh once, so that a pointer already resting on another
    // cell is taken into account.
    zevtest::TScopedRefresh refresh([&] { ++refreshes; });
    f.Palette.Timer1Timer();
    EXPECT_FALSE(f.Host.TimerActive(TViewTimer::Timer1));
    EXPECT_EQ(refreshes, 1);
    f.Move(4, 20);
    // Columns 1 to 4 are taken whole, but the rows stop at six: 3 to 8, so the bottom is 9 and not
    // 21.
    EXPECT_EQ(f.Palette.GetBlock(), (TRect{1, 3, 5, 9}));
    EXPECT_EQ(f.Selects, 0);
    f.Palette.DummyPaintBoxMouseUp();
    EXPECT_EQ(f.Selects, 1);
    EXPECT_FALSE(f.Host.Captured);
    EXPECT_FALSE(f.Host.TimerActive(TViewTimer::Timer2));
    // The drag is already over, so ending it again must not report a second selection.
    f.Palette.EndDrag();
    EXPECT_EQ(f.Selects, 1);
}

TEST(ChipSelector, EventPageKeepsOneCellAndPressesOutsideTakeTheNearestCell) {
    TPaletteFixture f;
    f.Palette.SetMode(2);
    f.Press(2, 2);
    f.Palette.Timer1Timer();
    f.Move(5, 6);
    EXPECT_EQ(f.Palette.GetBlock(), (TRect{2, 2, 3, 3}));
    f.Palette.EndDrag();

    f.Palette.SetMode(0);
    // The point works out to column 9 and row 28, and each is held to the last one, 5 and 26.
    f.Palette.PaintBoxMouseDown(TMouseButton::Left, 300, 27 * 32 + 40); // below and right of the chips
    EXPECT_EQ(f.Palette.GetBlock(), (TRect{5, 26, 6, 27}));
    f.Palette.EndDrag();
}

TEST(ChipSelector, AnotherButtonCancelsTheDragWithoutSelecting) {
    TPaletteFixture f;
    f.Palette.SetMode(0);
    f.Palette.SetBlock({2, 2, 4, 3});
    f.Selects = 0;
    f.Press(0, 5);
    f.Palette.Timer1Timer();
    f.Move(3, 7);
    // The middle button leaves the drag running; the right one ends it and brings back the block
    // from before the press.
    f.Palette.DummyPaintBoxMouseDown(TMouseButton::Middle);
    EXPECT_TRUE(f.Palette.Dragging);
    f.Palette.DummyPaintBoxMouseDown(TMouseButton::Right);
    EXPECT_FALSE(f.Palette.Dragging);
    EXPECT_FALSE(f.Host.Captured);
    EXPECT_EQ(f.Palette.GetBlock(), (TRect{2, 2, 4, 3}));
    // Nothing is left to end after the cancel, so no selection is reported.
    f.Palette.EndDrag();
    EXPECT_EQ(f.Selects, 0);
}

TEST(ChipSelector, PagesKeepTheirBlocksAndPositions) {
    TPaletteFixture f;
    f.Palette.SetMode(0);
    f.Palette.SetBlock({1, 4, 3, 6});
    // The position travels through the host's change callback into ScrollY. It is not clamped,
    // since 27 * 32 - 480 leaves 384 pixels to scroll.
    f.Host.SetPosition(TBarKind::Vertical, 200);
    EXPECT_EQ(f.Palette.ScrollY[0], 200);
    f.Selects = 0;
    f.Palette.SetMode(1);
    EXPECT_EQ(f.Selects, 1);
    EXPECT_EQ(f.Palette.GetBlock(), (TRect{0, 0, 1, 1}));
    EXPECT_EQ(f.Host.Position(TBarKind::Vertical), 0);
    EXPECT_EQ(f.Host.Bounds, (TRect{0, 0, 192, 24 * 32}));
    f.Palette.SetMode(0);
    EXPECT_EQ(f.Selects, 2);
    EXPECT_EQ(f.Palette.GetBlock(), (TRect{1, 4, 3, 6}));
    EXPECT_EQ(f.Host.Position(TBarKind::Vertical), 200);
    EXPECT_EQ(f.Host.Range(TBarKind::Vertical), 27 * 32);

    f.Palette.ResetAll();
    EXPECT_EQ(f.Palette.Mode, 3);
    // All four pages return to the first cell and the top, including those whose block or position
    // was changed above.
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(f.Palette.Block[size_t(m)], (TRect{0, 0, 1, 1}));
        EXPECT_EQ(f.Palette.ScrollY[size_t(m)], 0);
    }
}

TEST(ChipSelector, WithoutAMapThePaletteIsEmptyAndIgnoresPresses) {
    TPaletteFixture f;
    // Unloaded before SetMode, so the page is built with no tiles to show and has no size and no
    // range.
    f.Project.Map.Unload();
    f.Palette.SetMode(0);
    EXPECT_EQ(f.Host.Bounds, (TRect{0, 0, 0, 0}));
    EXPECT_EQ(f.Host.Range(TBarKind::Vertical), 0);
    f.Press(1, 1);
    EXPECT_FALSE(f.Palette.Dragging);
    EXPECT_FALSE(f.Host.Captured);
    EXPECT_EQ(f.Palette.GetBlock(), (TRect{0, 0, 1, 1}));
}

TEST(ChipSelector, ChipSetZeroDrawsNothing) {
    TPaletteFixture f;
    f.Project.Map.ChipSet = 0;
    // A reference to the live board, so the second read sees whatever SetMode did to it.
    const TCindralBoard& board = f.Palette.Board;
    const uint16_t before = board.ScanLine(100)[100];
    f.Palette.SetMode(0);
    EXPECT_EQ(board.ScanLine(100)[100], before);
}

TEST(ChipSelector, BoardShowsEveryTileOpaqueWithTheBlockFrame) {
    TPaletteFixture f;
    f.Palette.SetMode(0);
    // No block means no frame, which would otherwise cover pixels of the tiles being compared.
    f.Palette.SetBlock({-1, -1, -1, -1});
    TNoxChipSetGraphic& chips = f.Project.Map.ChipSetGraphic;
    TCindralBoard cell;
    cell.SetSize(32, 32);
    for (int row = 0; row < 27; ++row)
        for (int col = 0; col < 6; ++col) {
            // The palette uses the same chip graphic, so the opaque setting is made again before
            // each reference tile is drawn.
            chips.SetTransparent(false);
            chips.DrawTile(cell, 0, 0, 32, false, f.Palette.ChipIdAt(col, row), 0);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    ASSERT_EQ(f.Palette.Board.ScanLine(row * 32 + y)[col * 32 + x], cell.ScanLine(y)[x])
                        << col << "," << row;
        }
    // Neighbouring cells differ.
    for (int row = 0; row < 27; ++row)
        for (int col = 1; col < 6; ++col) {
            // The comparison above would also pass if both pictures were blank. One differing
            // pixel between neighbours rules that out and ends the search.
            bool differs = false;
            for (int y = 0; y < 32 && !differs; ++y)
                for (int x = 0; x < 32 && !differs; ++x)
                    differs = f.Palette.Board.ScanLine(row * 32 + y)[col * 32 + x] !=
                              f.Palette.Board.ScanLine(row * 32 + y)[col * 32 - 32 + x];
            EXPECT_TRUE(differs) << col << "," << row;
        }
    f.Palette.SetBlock({2, 3, 4, 4});
    // The block starts at pixel (64, 96). The samples go down from its top edge one pixel at a
    // time, through black, the mode's colour and white.
    EXPECT_EQ(f.Palette.Board.ScanLine(96)[64], 0);                         // black at the edge
    EXPECT_EQ(f.Palette.Board.ScanLine(97)[80], ColorTo565(128, 255, 128)); // the mode's colour at inset 1
    EXPECT_EQ(f.Palette.Board.ScanLine(98)[80], 0xFFFF);                    // white at inset 2
    f.Palette.SetMode(1);
    f.Palette.SetBlock({0, 0, 1, 1});
    EXPECT_EQ(f.Palette.Board.ScanLine(1)[10], ColorTo565(128, 192, 255));
}

TEST(ChipSelector, WheelAndAutoScroll) {
    TPaletteFixture f;
    f.Palette.SetMode(0);
    f.Palette.FormMouseWheel(-120);
    f.Palette.FormMouseWheel(-120);
    f.Palette.FormMouseWheel(120);
    // One wheel notch of 120 asks for 16 pixels, and turning it down scrolls down. The three
    // notches leave the position at 16.
    EXPECT_EQ(f.Host.Scrolls, (std::vector<TPoint>{{0, 16}, {0, 16}, {0, -16}}));
    EXPECT_EQ(f.Host.Position(TBarKind::Vertical), 16);
    f.Host.OtherCapture = true;
    f.Palette.FormMouseWheel(-120);
    EXPECT_EQ(f.Host.Scrolls.size(), 3u);
    f.Host.OtherCapture = false;

    f.Host.Scrolls.clear();
    f.Host.Mouse = {100, 490}; // below the page of 480
    f.Palette.Timer2Timer();
    // Ten pixels below the page ask for 13, and 100 above it for -20, so the step grows with the
    // distance but not in proportion. The list holds the amounts asked for, before the host limits
    // the position.
    EXPECT_EQ(f.Host.Scrolls, (std::vector<TPoint>{{0, 13}}));
    f.Host.Scrolls.clear();
    f.Host.Mouse = {100, -100};
    f.Palette.Timer2Timer();
    EXPECT_EQ(f.Host.Scrolls, (std::vector<TPoint>{{0, -20}}));
}
