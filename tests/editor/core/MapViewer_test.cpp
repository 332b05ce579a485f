// The map view over a recording host: geometry, zoom and scroll write-back,
// conversions, invalidation with the wrap copies, the strip redraw of a scroll, the
// panorama rule and the auto-scroll tick.
#include "editor/core/MapViewer.h"

#include "editor/core/EditorCoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

using namespace zev;
using zevtest::TEditorProject;
using zevtest::TRecordingHost;

namespace {

// Counts the cells drawn.
class TCountingViewer : public TMapViewer {
public:
    using TMapViewer::TMapViewer;
    // Cells in the order they were drawn, with repeats kept, so the size counts calls. Clear it
    // before the step to be measured.
    std::vector<std::pair<int, int>> Drawn;
    void DrawCell(int col, int row) override {
        Drawn.emplace_back(col, row);
        TMapViewer::DrawCell(col, row);
    }
};

// Setting a position on the host calls MapFrameChange, so a test scrolls the view through the host
// alone. Reload is left to each test, which can change the map or its node before the first load.
// As the host's handler holds this, the fixture must stay where it was built.
struct TViewerFixture {
    TEditorProject Project;
    TRecordingHost Host;
    TCountingViewer View{Host};

    TViewerFixture(int width, int height, TExtent client = {640, 480}) : Project(width, height) {
        Host.Client = client;
        Host.OnChange = [this] { View.MapFrameChange(); };
        View.MapTree = &Project.Tree;
        View.Map = &Project.Map;
        View.MapFrameResize();
    }
    // Looks the node up on each call, because loading the tree again may replace it. Node 1 must
    // exist: the result of Find is dereferenced unchecked.
    TNoxMapTreeItem& Node() { return *Project.Tree.Find(1); }
};

// Every cell a single lower tile of its own.
void PaintSingles(TNoxMap& map) {
    // Neighbours differ, by 7 sideways and by 3 downwards before the remainder: (1, 0) gets 5007
    // and (0, 1) gets 5003. A picture moved by the wrong number of cells therefore shows.
    for (int y = 0; y < map.Height; ++y)
        for (int x = 0; x < map.Width; ++x) map.Lower.SetTile(x, y, 5000 + (x * 7 + y * 3) % 143);
}

} // namespace

TEST(MapViewer, SmallMapIsCentredAndItsRangesFitThePages) {
    TViewerFixture f(20, 15);
    f.View.Reload();
    f.View.SetCellSize(16);
    // The map is 20 x 16 = 320 by 15 x 16 = 240 pixels, so the margins are (640 - 320) div 2 = 160
    // and (480 - 240) div 2 = 120.
    EXPECT_EQ(f.Host.Bounds, Bounds(160, 120, 320, 240));
    EXPECT_EQ(f.Host.Range(TBarKind::Horizontal), 320);
    EXPECT_EQ(f.Host.Range(TBarKind::Vertical), 240);
    EXPECT_EQ(f.View.ViewX, 0);
    EXPECT_EQ(f.View.ViewY, 0);
    EXPECT_EQ(f.View.FrontBoard->Width(), 640); // grown at 32 pixels, never shrunk
}

TEST(MapViewer, ZoomKeepsTheCentreAndScrollingWritesTheNodeBack) {
    TViewerFixture f(40, 30, {400, 300});
    f.View.Reload();
    EXPECT_EQ(f.View.ViewX, 0);
    int zooms = 0;
    f.View.OnZoom = [&] { ++zooms; };
    f.View.SetCellSize(16); // (0 + 200) x 16 div 32 - 200 = -100, limited to 0
    EXPECT_EQ(f.View.ViewX, 0);
    EXPECT_EQ(zooms, 1);
    // Setting the size already in use is no zoom and sends no notice.
    f.View.SetCellSize(16);
    EXPECT_EQ(zooms, 1);

    f.Host.SetPosition(TBarKind::Horizontal, 64);
    // The node stores positions at 32 pixels a cell whatever the zoom: 64 x 32 div 16 = 128.
    EXPECT_EQ(f.Node().ScrollX, 128);
    EXPECT_EQ(f.View.ViewX, 64);
    EXPECT_GE(f.Host.BackgroundInvalidations, 1);

    // Zooming back keeps the centre: 32 x (128 + 200) div 32 - 200 = 128.
    f.View.SetCellSize(32);
    // The zoom starts from the node's 128 and not from the view's 64; doubling about the view's
    // own centre would give 2 x (64 + 200) - 200 = 328.
    EXPECT_EQ(f.View.ViewX, 128);
    f.Host.SetPosition(TBarKind::Horizontal, 100);
    f.Host.SetPosition(TBarKind::Vertical, 70);
    EXPECT_EQ(f.Node().ScrollX, 100);
    EXPECT_EQ(f.Node().ScrollY, 70);

    // Reload starts where the node says, or keeps the frame's positions.
    f.Node().ScrollX = 320;
    f.Node().ScrollY = 0;
    f.View.Reload();
    EXPECT_EQ(f.View.ViewX, 320);
    EXPECT_EQ(f.View.ViewY, 0);
    f.Host.SetPosition(TBarKind::Horizontal, 96);
    f.Host.SetPosition(TBarKind::Vertical, 64);
    f.View.KeepScroll = true;
    f.View.Reload();
    EXPECT_EQ(f.View.ViewX, 96);
    EXPECT_EQ(f.View.ViewY, 64);
}

// A damaged map tree file can store any scroll position; every zoom computes its
// origin without overflow and shows the map's nearest edge.
TEST(MapViewer, ExtremeStoredPositionsFromATreeFileZoomToTheMapsEdges) {
    struct TCase {
        int32_t X, Y;
        bool FarX, FarY; // expected at the map's far edge, else at 0
    } const cases[] = {
        {INT32_MAX, INT32_MIN, true, false},
        {INT32_MIN, INT32_MAX, false, true},
        {70'000'000, -70'000'000, true, false}, // above 2^26: 32 x (position + half) overflows
        {INT32_MAX - 100, INT32_MAX - 100, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        TViewerFixture f(40, 30, {400, 300});
        f.Node().ScrollX = c.X;
        f.Node().ScrollY = c.Y;
        // The positions go through the tree's file format first, which has to hand them over
        // unlimited for the view to cope with them.
        TMemoryStream file;
        f.Project.Tree.SaveTreeToStream(file);
        // Saving leaves the stream at its end, so it must go back to the start before loading.
        file.Seek(0);
        f.Project.Tree.LoadTreeFromStream(file);
        ASSERT_EQ(f.Node().ScrollX, c.X);
        f.View.Reload();
        // Each size differs from the one before, starting from the initial 32, because setting an
        // unchanged size does nothing.
        for (const int size : {16, 8, 32, 16}) {
            SCOPED_TRACE(size);
            f.View.SetCellSize(size);
            // The far edge is the map's size less the visible part: 640 - 400 = 240 at 16 pixels
            // and 1280 - 400 = 880 at 32. At 8 pixels the map is only 320 wide, fits the client,
            // and leaves 0.
            EXPECT_EQ(f.View.ViewX, c.FarX ? 40 * size - std::min(400, 40 * size) : 0);
            EXPECT_EQ(f.View.ViewY, c.FarY ? 30 * size - std::min(300, 30 * size) : 0);
            EXPECT_EQ(f.Node().ScrollX, c.X); // zooming leaves the stored position alone
        }
    }
}

// Scrolling at a zoom moves the stored position by the scrolled amount; a position
// at the field's limit stays at the limit.
TEST(MapViewer, ScrollingKeepsAnExtremeStoredPositionInItsRange) {
    TViewerFixture f(40, 30, {400, 300});
    f.View.Reload();
    f.View.SetCellSize(16);
    // These positions are set before the stored ones are overwritten, so the next moves count from
    // 40 and 100.
    f.Host.SetPosition(TBarKind::Horizontal, 40);
    f.Host.SetPosition(TBarKind::Vertical, 100);
    f.Node().ScrollX = INT32_MAX - 10;
    f.Node().ScrollY = INT32_MIN + 10;
    f.Host.SetPosition(TBarKind::Horizontal, 240); // + 200 x 32 / 16
    f.Host.SetPosition(TBarKind::Vertical, 0);     // - 100 x 32 / 16
    EXPECT_EQ(f.Node().ScrollX, INT32_MAX);
    EXPECT_EQ(f.Node().ScrollY, INT32_MIN);
    // The way back counts from the limit, not from the value before it was reached: (200 - 240) x
    // 2 = -80 and (50 - 0) x 2 = 100.
    f.Host.SetPosition(TBarKind::Horizontal, 200);
    f.Host.SetPosition(TBarKind::Vertical, 50);
    EXPECT_EQ(f.Node().ScrollX, INT32_MAX - 80);
    EXPECT_EQ(f.Node().ScrollY, INT32_MIN + 100);
}

TEST(MapViewer, PixelCellAndCornerConversions) {
    TViewerFixture f(40, 30);
    f.View.Reload();
    // Pixels left of or above the map must round down to cell -1; plain integer division would
    // give 0 and name a cell of the map.
    EXPECT_EQ(f.View.PixelToCell(-1, -1), (TPoint{-1, -1}));
    EXPECT_EQ(f.View.PixelToCell(0, 31), (TPoint{0, 0}));
    EXPECT_EQ(f.View.PixelToCorner(15, 16), (TPoint{0, 1}));
    const struct {
        int Size, Visible, Height;
        TRect Client;
    } rows[] = {
        {32, 640, 480, {32, 64, 96, 160}},
        {16, 640, 480, {16, 32, 48, 80}},
        {8, 320, 240, {8, 16, 24, 40}},
        {4, 160, 120, {4, 8, 12, 20}},
    };
    for (const auto& r : rows) {
        f.View.SetCellSize(r.Size);
        f.Host.SetPosition(TBarKind::Horizontal, 0);
        f.Host.SetPosition(TBarKind::Vertical, 0);
        EXPECT_EQ(f.View.VisibleWidth(), r.Visible) << r.Size;
        EXPECT_EQ(f.View.VisibleHeight(), r.Height) << r.Size;
        EXPECT_EQ(f.View.CellRectToClient({1, 2, 3, 5}), r.Client) << r.Size;
    }
    f.View.SetCellSize(32);
    f.Host.SetPosition(TBarKind::Horizontal, 40);
    // The view's origin is taken off: 32 - 40 = -8 and 96 - 40 = 56. The other way round, pixel 0
    // is map pixel 40, which is in column 1.
    EXPECT_EQ(f.View.CellRectToClient({1, 2, 3, 5}), (TRect{-8, 64, 56, 160}));
    EXPECT_EQ(f.View.PixelToCell(0, 0), (TPoint{1, 0}));
}

TEST(MapViewer, InvalidateCellsAddsTheWrapCopies) {
    // Cell rectangles expected (at 32 pixels, view at 0) for each scroll type.
    const struct {
        // Type 1 wraps downwards, type 2 sideways, type 3 both and type 0 neither. A rectangle
        // crossing a wrapping edge is repeated one map size further, 20 columns or 15 rows:
        // columns -1..1 come again at 19..21. The order counts in the comparison: the rectangle,
        // its sideways copy, its vertical copy, then the one moved both ways.
        uint8_t ScrollType;
        TRect Cells;
        std::vector<TRect> Expected;
    } rows[] = {
        {2, {-1, 0, 1, 1}, {{-1, 0, 1, 1}, {19, 0, 21, 1}}},
        {2, {19, 3, 21, 4}, {{19, 3, 21, 4}, {-1, 3, 1, 4}}},
        {2, {0, -1, 1, 1}, {{0, -1, 1, 1}}},
        {1, {0, -1, 1, 1}, {{0, -1, 1, 1}, {0, 14, 1, 16}}},
        {1, {2, 14, 3, 16}, {{2, 14, 3, 16}, {2, -1, 3, 1}}},
        {3, {-1, -1, 1, 1}, {{-1, -1, 1, 1}, {19, -1, 21, 1}, {-1, 14, 1, 16}, {19, 14, 21, 16}}},
        {3, {-1, 14, 1, 16}, {{-1, 14, 1, 16}, {19, 14, 21, 16}, {-1, -1, 1, 1}, {19, -1, 21, 1}}},
        {3, {19, -1, 21, 1}, {{19, -1, 21, 1}, {-1, -1, 1, 1}, {19, 14, 21, 16}, {-1, 14, 1, 16}}},
        {3, {19, 14, 21, 16}, {{19, 14, 21, 16}, {-1, 14, 1, 16}, {19, -1, 21, 1}, {-1, -1, 1, 1}}},
        {0, {-1, -1, 21, 16}, {{-1, -1, 21, 16}}},
    };
    for (const auto& r : rows) {
        TViewerFixture f(20, 15);
        f.Project.Map.SetScrollType(r.ScrollType);
        f.View.Reload();
        // Drops what the load itself invalidated, so the list holds just this call's rectangles.
        f.Host.Invalidated.clear();
        f.View.InvalidateCells(r.Cells);
        std::vector<TRect> expected;
        for (const TRect& c : r.Expected) expected.push_back(ScaleRect(c, 32));
        EXPECT_EQ(f.Host.Invalidated, expected) << int(r.ScrollType) << " " << r.Cells.Left << "," << r.Cells.Top;
    }
}

TEST(MapViewer, ScrollingDrawsOnlyTheUncoveredRows) {
    TViewerFixture f(40, 30);
    PaintSingles(f.Project.Map);
    f.View.Reload();
    TCindralBoard before;
    before.SetSize(640, 480);
    // The viewer keeps drawing on its front board, so the old picture is copied to a board of the
    // test's own.
    before.DrawBoard(0, 0, {0, 0, 640, 480}, *f.View.FrontBoard);
    f.View.Drawn.clear();

    // 96 pixels are three rows of 32. The view shows 20 x 15 cells, so rows 15..17 are uncovered
    // and 20 x 3 = 60 cells are drawn; the other 480 - 96 = 384 pixel lines are moved up.
    f.Host.SetPosition(TBarKind::Vertical, 96);
    f.View.PaintBoxPaint();
    ASSERT_EQ(f.View.Drawn.size(), 20u * 3u);
    for (auto [col, row] : f.View.Drawn) {
        EXPECT_GE(row, 15);
        EXPECT_LE(row, 17);
        EXPECT_LT(col, 20);
    }
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(f.View.FrontBoard->ScanLine(y)[x], before.ScanLine(y + 96)[x]) << x << "," << y;
    EXPECT_EQ(f.View.DrawnY, 96);

    // The same picture as a full redraw.
    TCindralBoard scrolled;
    scrolled.SetSize(640, 480);
    scrolled.DrawBoard(0, 0, {0, 0, 640, 480}, *f.View.FrontBoard);
    f.View.RedrawAll();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(f.View.FrontBoard->ScanLine(y)[x], scrolled.ScanLine(y)[x]);

    // Sideways by half a cell: only the columns of the new strip.
    f.View.Drawn.clear();
    f.Host.SetPosition(TBarKind::Horizontal, 16);
    f.View.PaintBoxPaint();
    for (auto [col, row] : f.View.Drawn) EXPECT_EQ(col, 20);
    // The vertical origin 96 is a whole number of cells, so the strip touches exactly 15 rows. An
    // origin inside a cell would cut a sixteenth.
    EXPECT_EQ(f.View.Drawn.size(), 15u);
}

TEST(MapViewer, PanoramaShowsOnlyWhenItFitsTheMapExactly) {
    const uint16_t red = Rgb565(31, 0, 0);
    const struct {
        const char* Name;
        int ExtraWidth;
        bool Used, LoopH, LoopV, Write, Shown;
    } rows[] = {
        {"exact", 0, true, false, false, true, true},
        {"one pixel wider", 1, true, false, false, true, false},
        {"looping sideways", 0, true, true, false, true, false},
        {"looping downwards", 0, true, false, true, true, false},
        {"not used", 0, false, false, false, true, false},
        {"missing", 0, true, false, false, false, false},
    };
    for (const auto& r : rows) {
        TViewerFixture f(20, 15);
        TNoxMap& map = f.Project.Map;
        if (r.Write) {
            // An exact fit is measured at 16 pixels a cell, here 320 x 240, although the view
            // shows the map at 32.
            TBitmap sky(20 * 16 + r.ExtraWidth, 15 * 16, TPixelFormat::pf8bit);
            sky.Palette.assign(256, TPaletteEntry{});
            sky.Palette[1] = {255, 0, 0, 0};
            // The whole picture uses palette entry 1, pure red, so any pixel where the panorama
            // shows through has the expected colour.
            for (int y = 0; y < sky.Height(); ++y) std::fill(sky.ScanLine(y), sky.ScanLine(y) + sky.Width(), 1);
            std::filesystem::create_directories(f.Project.Dir / "Panorama");
            SavePngFile(sky, (f.Project.Dir / "Panorama" / "Sky.png").string());
        }
        map.PanoramaUsed = r.Used;
        map.PanoramaName = "Sky";
        map.PanoramaLoopH = r.LoopH;
        map.PanoramaLoopV = r.LoopV;
        map.Lower.SetTile(2, 1, 5143); // an empty single tile
        // In the last row no file was written, and loading must carry on without a panorama
        // instead of throwing.
        ASSERT_NO_THROW(f.View.Reload()) << r.Name;
        // Cell (2, 1) starts at pixel (64, 32); the sample is taken five pixels inside it, where
        // the empty tile lets the panorama through.
        const uint16_t pixel = f.View.FrontBoard->ScanLine(32 + 5)[64 + 5];
        EXPECT_EQ(pixel == red, r.Shown) << r.Name;
        if (!r.Write) {
            EXPECT_EQ(f.View.PanoramaSheet.Width(), 0);
        }
    }
}

TEST(MapViewer, AutoScrollTickScrollsByTheDepthIntoTheMargin) {
    TViewerFixture f(40, 30);
    f.View.Reload();
    const struct {
        TPoint Mouse;
        std::vector<TPoint> Scrolls;
    } rows[] = {
        {{10, 240}, {{-6, 0}}}, {{-100, 240}, {{-40, 0}}}, {{320, -500}, {{0, -40}}},
        {{320, 240}, {}},       {{635, 470}, {{10, 6}}},   {{5, 475}, {{-10, 0}, {0, 10}}},
    };
    int refreshes = 0;
    zevtest::TScopedRefresh refresh([&] { ++refreshes; });
    for (const auto& r : rows) {
        f.Host.Scrolls.clear();
        f.Host.Mouse = r.Mouse;
        f.View.AutoScrollTimerTimer();
        EXPECT_EQ(f.Host.Scrolls, r.Scrolls) << r.Mouse.X << "," << r.Mouse.Y;
    }
    // One refresh for each of the six ticks, also for the one in the middle that scrolls nothing
    // and the last one that scrolls twice.
    EXPECT_EQ(refreshes, 6);
}

TEST(MapViewer, MiddleButtonStartsWheelScrollingAndItsReportFocusesTheFrame) {
    TViewerFixture f(20, 15);
    f.View.BackgroundMouseDown(TMouseButton::Left);
    EXPECT_EQ(f.Host.WheelStarts, 0);
    f.View.BackgroundMouseDown(TMouseButton::Middle);
    EXPECT_EQ(f.Host.WheelStarts, 1);
    f.View.WheelMaster1Scrolled();
    EXPECT_EQ(f.Host.Focus, 1);
}

// Ids between the lower tile ranges name no picture: each such cell shows blank at
// every zoom, never the tile drawn before it.
TEST(MapViewer, LowerIdsWithoutAPictureShowBlankNotThePreviousTile) {
    TViewerFixture f(8, 2);
    TNoxMap& map = f.Project.Map;
    // The first id has a picture and each id without one follows an id that has, so a tile left
    // over from the cell before would be noticed.
    const int tiles[] = {5077, 3500, 4046, 4800, 1046, 3999, 5143, 4999};
    for (int x = 0; x < 8; ++x) {
        map.Lower.SetTile(x, 0, tiles[x]);
        map.Lower.SetTile(x, 1, 5077);
    }
    f.View.Reload();
    for (int size : {32, 16, 8, 4}) {
        f.View.SetCellSize(size);
        f.View.PaintBoxPaint();
        f.View.RedrawAll();
        for (int x = 0; x < 8; ++x) {
            const bool named = tiles[x] != 3500 && tiles[x] != 4800 && tiles[x] != 3999 && tiles[x] != 4999;
            // A cell counts as blank when all its pixels are 0. The board's coordinates start at
            // the map's corner, even while the frame centres so small a map.
            bool blank = true;
            for (int py = 0; py < size; ++py)
                for (int px = 0; px < size; ++px)
                    if (f.View.FrontBoard->ScanLine(py)[x * size + px] != 0) blank = false;
            EXPECT_EQ(blank, !named) << size << ": tile " << tiles[x];
        }
    }
}

TEST(MapViewer, CachedLowerTilesMatchTheRenderersDrawing) {
    TViewerFixture f(40, 30);
    TNoxMap& map = f.Project.Map;
    // Ids from the different lower tile ranges. The index moves on by one for each column and by
    // three for each row, so every id appears in many places.
    const int tiles[] = {0, 1046, 2013, 3000, 3100, 4046, 4567, 5000, 5077, 5143};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) map.Lower.SetTile(x, y, tiles[(x + y * 3) % 10]);
    f.View.Reload();
    TNoxChipSetGraphic& chips = map.ChipSetGraphic;
    for (int size : {32, 16, 8, 4}) {
        f.View.SetCellSize(size);
        // At 32 pixels this is a shift of 16. The reference below uses the view's own ViewX, so it
        // also holds where the whole map fits and there is nothing to scroll.
        f.Host.SetPosition(TBarKind::Horizontal, size / 2); // cells cut by the board's edge too
        f.View.PaintBoxPaint();
        f.View.RedrawAll();
        TCindralBoard expected;
        expected.SetSize(f.View.FrontBoard->Width(), f.View.FrontBoard->Height());
        // The graphic is the map's own, taken by reference, so its transparency is set explicitly
        // before the reference picture is drawn.
        chips.SetTransparent(false);
        // Every cell of the map is drawn, also those beyond the board, so this relies on DrawTile
        // clipping. The y needs no origin because the view stays at the top.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                chips.DrawTile(expected, x * size - f.View.ViewX, y * size, size, false, map.Lower.GetTile(x, y), 0);
        // Only the visible part is compared: the board does not shrink when the zoom gets smaller,
        // so it can be larger than what is shown.
        for (int y = 0; y < f.View.VisibleHeight(); ++y)
            for (int x = 0; x < f.View.VisibleWidth(); ++x)
                ASSERT_EQ(f.View.FrontBoard->ScanLine(y)[x], expected.ScanLine(y)[x]) << size << ": " << x << "," << y;
    }
}
