// The area view over a recording host: the selection rule and its text, the drag,
// the click, the cancel by another button, the auto-scroll tick and the frame that
// follows the selection on the picture.
#include "editor/core/AreaMaker.h"

#include "editor/core/EditorCoreTestSupport.h"

#include <gtest/gtest.h>

using namespace zev;
using zevtest::TEditorProject;
using zevtest::TRecordingHost;
using zevtest::TScopedRefresh;

namespace {

// Drives the area view by sending it presses, moves and timer ticks and reading back its
// selection, the host's records and the painted pixels. The fixture stands in for the form: a
// press goes to the paint box while the mouse is free and to the dummy paint box once the view has
// captured it. Selections are rectangles between grid corners, so right and bottom lie one past
// the last cell. Two tables check the selection rule and its text without a view.
constexpr TRect kEmpty{0, 0, 0, 0};

// An area view at 16 pixels per cell on a project map, presses and moves sent
// where the form sends them; RefreshMouseCursor re-sends the present position.
struct TAreaFixture {
    TEditorProject Project;
    TRecordingHost Host;
    // Host is declared before View because the view is built on a reference to it and must be
    // destroyed first.
    TAreaMaker View{Host};
    TScopedRefresh Refresh{[this] { Deliver(); }};
    int Changes = 0;

    TAreaFixture(int width = 20, int height = 15) : Project(width, height) {
        // The pattern runs from 5000 to 5142 and steps by 7 across and 3 down before wrapping, so
        // neighbouring cells hold different tiles. Cell (2, 1) gets 5000 + 17.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) Project.Map.Lower.SetTile(x, y, 5000 + (x * 7 + y * 3) % 143);
        // Connected before MapFrameResize, so that bar changes made from there on reach the view.
        Host.OnChange = [this] { View.MapFrameChange(); };
        View.OnChange = [this] { ++Changes; };
        View.MapTree = &Project.Tree;
        View.Map = &Project.Map;
        View.MapFrameResize();
        View.Reload();
        View.SetCellSize(16);
    }
    // A grid corner in paint-box coordinates, a few pixels off (the nearest corner wins).
    TPoint Corner(int col, int row) const {
        // Three pixels are less than half a cell of 16, so rounding still finds the wanted corner.
        // With the view at its origin, Corner(3, 2) is (51, 29), or 3.2 and 1.8 cells.
        return {col * View.CellSize - View.ViewX + 3, row * View.CellSize - View.ViewY - 3};
    }
    void Deliver() {
        // Without a capture the move stops here and the view does not see it. The refresh hook
        // takes the same path, with the position last stored in Host.Mouse.
        if (View.Captured()) View.DummyPaintBoxMouseMove(Host.Mouse.X, Host.Mouse.Y);
    }
    void Press(TPoint at, TMouseButton button = TMouseButton::Left) {
        // The position is stored first because the dummy handler gets only the button, and a later
        // refresh sends this point again.
        Host.Mouse = at;
        if (View.Captured()) View.DummyPaintBoxMouseDown(button);
        else View.PaintBoxMouseDown(button, at.X, at.Y);
    }
    void MoveTo(TPoint at) {
        Host.Mouse = at;
        Deliver();
    }
    void Release() {
        if (View.Captured()) View.DummyPaintBoxMouseUp();
    }
    uint16_t Pixel(int x, int y) const {
        const TSurface16 s = View.FrontBoard->Surface();
        // Pitch counts bytes, so the row offset is added to a char pointer, and each 16-bit pixel
        // takes two bytes.
        return *reinterpret_cast<const uint16_t*>(reinterpret_cast<const char*>(s.Bits) + y * s.Pitch + x * 2);
    }
};

} // namespace

TEST(AreaMaker, SelectionRuleTable) {
    struct TCase {
        TPoint Anchor, Corner;
        TRect Expected;
    };
    // A map of 20 cells has corners 0 to 20, so 20 is a valid right edge. When the clamped corners
    // leave no width or height the result is the all-zero rectangle: (5, 5) with (5, 9) gives
    // kEmpty, not 5, 5, 5, 9.
    const TCase cases[] = {
        {{0, 0}, {25, 20}, {0, 0, 20, 15}}, // beyond the bottom-right: clamped to the map
        {{5, 5}, {2, 3}, {2, 3, 5, 5}},     // normalised
        {{3, 3}, {-4, -9}, {0, 0, 3, 3}},   // clamped at the top-left
        {{20, 0}, {7, 15}, {7, 0, 20, 15}}, // from the right edge
        {{5, 5}, {5, 9}, kEmpty},           // no width
        {{5, 5}, {9, 5}, kEmpty},           // no height
        {{4, 4}, {4, 4}, kEmpty},           // the anchor itself
    };
    for (const TCase& c : cases)
        EXPECT_EQ(AreaSelection(c.Anchor, c.Corner, 20, 15), c.Expected) << c.Anchor << " " << c.Corner;
}

TEST(AreaMaker, RectangleTextTable) {
    // The text names the last cell inside, one less than right and bottom: 2, 3, 5, 4 ends at
    // (004,003). Numbers are padded to three digits, and a rectangle with zero or negative width
    // or height gives no text.
    const std::pair<TRect, std::string> cases[] = {
        {{0, 0, 20, 15}, "(000,000) - (019,014)"},
        {{2, 3, 5, 4}, "(002,003) - (004,003)"},
        {{120, 7, 500, 500}, "(120,007) - (499,499)"},
        {kEmpty, ""},
        {{5, 5, 5, 9}, ""},
        {{5, 5, 3, 7}, ""},
        {{1, 8, 4, 2}, ""},
    };
    for (const auto& [rect, text] : cases) EXPECT_EQ(AreaRectText(rect), text) << rect;
}

TEST(AreaMaker, DragFromTheTopLeftBeyondTheMapSelectsTheWholeMap) {
    TAreaFixture f;
    EXPECT_EQ(f.Host.CursorId, crSelectCursor);
    f.Press(f.Corner(0, 0));
    EXPECT_TRUE(f.View.Captured());
    EXPECT_TRUE(f.Host.Captured);
    EXPECT_TRUE(f.Host.TimerActive(TViewTimer::AutoScroll));
    EXPECT_EQ(f.Host.Focus, 1);
    EXPECT_EQ(f.View.Anchor, (TPoint{0, 0}));
    // The press reports a change of its own, before there is a rectangle.
    EXPECT_EQ(f.Changes, 1);

    f.MoveTo(f.Corner(3, 2));
    EXPECT_EQ(f.View.Selection, (TRect{0, 0, 3, 2}));
    EXPECT_EQ(f.Changes, 2);
    f.MoveTo({f.Corner(3, 2).X + 2, f.Corner(3, 2).Y}); // the same corner: no change
    EXPECT_EQ(f.Changes, 2);

    // Cleared so that the list holds just what the next move repaints.
    f.Host.Invalidated.clear();
    f.MoveTo({900, 700}); // far beyond the bottom-right edge
    EXPECT_EQ(f.View.Selection, (TRect{0, 0, 20, 15}));
    EXPECT_EQ(AreaRectText(f.View.Selection), "(000,000) - (019,014)");
    // The old and the new selection are repainted.
    ASSERT_EQ(f.Host.Invalidated.size(), 2u);
    EXPECT_EQ(f.Host.Invalidated[0], f.View.CellRectToClient({0, 0, 3, 2}));
    EXPECT_EQ(f.Host.Invalidated[1], f.View.CellRectToClient({0, 0, 20, 15}));

    f.Release();
    EXPECT_FALSE(f.View.Captured());
    EXPECT_FALSE(f.Host.Captured);
    EXPECT_FALSE(f.Host.TimerActive(TViewTimer::AutoScroll));
    EXPECT_EQ(f.View.Selection, (TRect{0, 0, 20, 15}));
    // The press, the two moves that altered the rectangle and the release count one each.
    EXPECT_EQ(f.Changes, 4);
}

TEST(AreaMaker, AClickClearsTheSelectionAndLeavesItEmpty) {
    TAreaFixture f;
    // Set directly, which reports no change, so both changes counted below come from the click.
    f.View.Selection = {2, 2, 6, 6};
    f.Press(f.Corner(8, 9));
    EXPECT_EQ(f.View.Selection, kEmpty);
    EXPECT_EQ(f.View.Anchor, (TPoint{8, 9}));
    f.Release();
    EXPECT_EQ(f.View.Selection, kEmpty);
    EXPECT_EQ(AreaRectText(f.View.Selection), "");
    EXPECT_EQ(f.Changes, 2);
}

TEST(AreaMaker, AnotherButtonDuringTheDragCancelsButTheMiddleOneDoesNot) {
    TAreaFixture f;
    f.Press(f.Corner(2, 2));
    f.MoveTo(f.Corner(7, 6));
    // The view holds the mouse, so this goes to the dummy handler, as the right button does below.
    f.Press(f.Corner(7, 6), TMouseButton::Middle);
    EXPECT_TRUE(f.View.Captured());
    EXPECT_EQ(f.View.Selection, (TRect{2, 2, 7, 6}));

    const int before = f.Changes;
    f.Host.Invalidated.clear();
    f.Press(f.Corner(7, 6), TMouseButton::Right);
    EXPECT_FALSE(f.View.Captured());
    EXPECT_FALSE(f.Host.Captured);
    EXPECT_FALSE(f.Host.TimerActive(TViewTimer::AutoScroll));
    EXPECT_EQ(f.View.Selection, kEmpty);
    EXPECT_EQ(f.Changes, before + 1);
    ASSERT_FALSE(f.Host.Invalidated.empty());
    // The area of the dropped selection has to be repainted, or its frame would stay on the
    // picture.
    EXPECT_EQ(f.Host.Invalidated[0], f.View.CellRectToClient({2, 2, 7, 6}));
    f.MoveTo(f.Corner(9, 9)); // moves after the cancel change nothing
    EXPECT_EQ(f.View.Selection, kEmpty);
}

TEST(AreaMaker, OnlyTheLeftButtonStartsADragAndAnotherCaptureStopsThePress) {
    TAreaFixture f;
    f.View.Selection = {1, 1, 4, 4};
    f.Press(f.Corner(5, 5), TMouseButton::Right);
    EXPECT_FALSE(f.View.Captured());
    EXPECT_EQ(f.View.Selection, (TRect{1, 1, 4, 4}));
    EXPECT_EQ(f.Host.Focus, 1);

    f.Press(f.Corner(5, 5), TMouseButton::Middle);
    EXPECT_EQ(f.Host.WheelStarts, 1);
    EXPECT_FALSE(f.View.Captured());

    f.Host.OtherCapture = true; // the wheel scrolling holds the mouse
    f.Press(f.Corner(5, 5));
    EXPECT_FALSE(f.View.Captured());
    // The count rises by one over the middle press and the blocked left press together.
    EXPECT_EQ(f.Host.Focus, 2);
    EXPECT_EQ(f.View.Selection, (TRect{1, 1, 4, 4}));
    EXPECT_EQ(f.Changes, 0);
}

TEST(AreaMaker, TheAutoScrollTickScrollsAndGrowsTheSelection) {
    // At 16 pixels per cell this map is 1600 pixels wide, so there is room to scroll in a view of
    // 640.
    TAreaFixture f(100, 100);
    f.Press(f.Corner(10, 10));
    f.Host.Mouse = {f.Host.Client.Width + 40, 200}; // right of the view
    const int unscrolled = f.View.PixelToCorner(f.Host.Mouse.X, 200).X;
    // Each tick sends the pointer's position again, then scrolls.
    f.View.AutoScrollTimerTimer();
    // The right edge is the corner under the pointer before the scroll, since the position is sent
    // first. With no vertical scroll, 200 / 16 is 12.5, which rounds to corner 13.
    EXPECT_EQ(f.View.Selection, (TRect{10, 10, unscrolled, 13}));
    EXPECT_GT(f.View.ViewX, 0);
    const int scrolled = f.View.PixelToCorner(f.Host.Mouse.X, 200).X;
    f.View.AutoScrollTimerTimer();
    EXPECT_GT(scrolled, unscrolled);
    // The corner that the first scroll brought under the pointer is taken up by the second tick.
    EXPECT_EQ(f.View.Selection, (TRect{10, 10, scrolled, 13}));
}

TEST(AreaMaker, TheFrameFollowsTheSelectionOnThePicture) {
    TAreaFixture f;
    f.View.PaintBoxPaint();
    const TRect big = f.View.CellRectToClient({2, 2, 10, 8});
    const TRect small = f.View.CellRectToClient({3, 3, 5, 5});
    // These colours are read with no selection present and serve as the reference for an unframed
    // picture. The points taken from big lie outside small, so the later frame cannot touch them.
    const uint16_t plainBig = f.Pixel(big.Left, big.Top), plainSmall = f.Pixel(small.Left, small.Top);
    const uint16_t plainInner = f.Pixel(big.Left + 5, big.Top + 5);

    f.Press(f.Corner(2, 2));
    f.MoveTo(f.Corner(10, 8));
    f.View.PaintBoxPaint();
    EXPECT_NE(f.Pixel(big.Left, big.Top), plainBig);
    EXPECT_NE(f.Pixel(big.Left + 5, big.Top + 5), plainInner);

    f.MoveTo(f.Corner(3, 3)); // the anchor stays: (2, 2) - (3, 3)
    f.Release();
    f.Press(f.Corner(3, 3));
    f.MoveTo(f.Corner(5, 5));
    f.View.PaintBoxPaint();
    // The larger frame is gone: the plain pixels are back both at its edge and five pixels in.
    EXPECT_EQ(f.Pixel(big.Left, big.Top), plainBig);
    EXPECT_EQ(f.Pixel(big.Left + 5, big.Top + 5), plainInner);
    EXPECT_NE(f.Pixel(small.Left, small.Top), plainSmall);

    // The second drag was not released, so this press cancels it and the next paint must remove
    // the frame.
    f.Press(f.Corner(5, 5), TMouseButton::Right);
    f.View.PaintBoxPaint();
    EXPECT_EQ(f.Pixel(small.Left, small.Top), plainSmall);
}
