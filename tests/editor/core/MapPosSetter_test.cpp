// The place picker's cell setter over a recording host: the left press sets any
// cell (also outside the map), the other buttons and a foreign grab set none, the
// reload clears it, the frame is drawn around the cell and the double click is passed on.
#include "editor/core/MapPosSetter.h"

#include "editor/core/EditorCoreTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zev;
using zevtest::TEditorProject;
using zevtest::TRecordingHost;

namespace {

// The host reports position changes through OnChange, which leads back into the setter, as the
// real frame would. Host is declared before Setter because Setter is constructed from it. The
// lambdas hold this, so a fixture must not be copied or moved.
struct TSetterFixture {
    TEditorProject Project{20, 15};
    TRecordingHost Host;
    TMapPosSetter Setter{Host};
    int Changes = 0;

    TSetterFixture() {
        Host.Client = {320, 240};
        Host.OnChange = [this] { Setter.MapFrameChange(); };
        Setter.MapTree = &Project.Tree;
        Setter.Map = &Project.Map;
        Setter.MapFrameResize();
        Setter.Reload();
        Setter.SetCellSize(16);
        // Installed last, so notices sent during the set-up do not count and Changes starts at 0.
        Setter.OnChange = [this] { ++Changes; };
    }
};

} // namespace

TEST(MapPosSetter, LeftPressSetsTheCellUnderThePointerAlsoOutsideTheMap) {
    TSetterFixture f;
    EXPECT_FALSE(f.Setter.HasCell());
    EXPECT_EQ(f.Host.CursorId, crDefaultCursor);
    f.Host.Invalidated.clear();
    // At 16 pixels the 20 x 15 map fills the 320 x 240 client exactly, so the view starts at 0:
    // 163 div 16 = 10 and 143 div 16 = 8, the last pixel row of that cell.
    f.Setter.PaintBoxMouseDown(TMouseButton::Left, 10 * 16 + 3, 8 * 16 + 15);
    EXPECT_EQ(f.Setter.Cell, (TPoint{10, 8}));
    EXPECT_TRUE(f.Setter.HasCell());
    EXPECT_EQ(f.Changes, 1);
    EXPECT_EQ(f.Host.Focus, 1);
    // The new cell's rectangle is repainted.
    const TRect cell = f.Setter.CellRectToClient({10, 8, 11, 9});
    EXPECT_NE(std::find(f.Host.Invalidated.begin(), f.Host.Invalidated.end(), cell), f.Host.Invalidated.end());

    // 401 div 16 = 25, beyond the map's last column 19; the cell is stored without being limited
    // to the map.
    f.Setter.PaintBoxMouseDown(TMouseButton::Left, 25 * 16 + 1, 2 * 16 + 1);
    EXPECT_EQ(f.Setter.Cell, (TPoint{25, 2}));
    // The old cell is repainted too (its frame goes).
    EXPECT_NE(std::find(f.Host.Invalidated.begin(), f.Host.Invalidated.end(), cell), f.Host.Invalidated.end());
    EXPECT_EQ(f.Changes, 2);
}

TEST(MapPosSetter, OtherButtonsAndAForeignGrabSetNoCell) {
    TSetterFixture f;
    // The point (40, 40) lies in cell (2, 2), inside the map, so only the button or the grab can
    // be the reason that no cell is set.
    f.Setter.PaintBoxMouseDown(TMouseButton::Right, 40, 40);
    EXPECT_FALSE(f.Setter.HasCell());
    f.Setter.PaintBoxMouseDown(TMouseButton::Middle, 40, 40);
    EXPECT_FALSE(f.Setter.HasCell());
    EXPECT_EQ(f.Host.WheelStarts, 1);
    f.Host.OtherCapture = true;
    f.Setter.PaintBoxMouseDown(TMouseButton::Left, 40, 40);
    EXPECT_FALSE(f.Setter.HasCell());
    EXPECT_EQ(f.Changes, 0);
}

TEST(MapPosSetter, ReloadClearsTheCell) {
    TSetterFixture f;
    f.Setter.SetCell({3, 4});
    EXPECT_EQ(f.Changes, 1);
    f.Setter.Reload();
    EXPECT_EQ(f.Setter.Cell, (TPoint{-1, -1}));
    EXPECT_FALSE(f.Setter.HasCell());
    EXPECT_EQ(f.Changes, 2);
    // One negative coordinate is enough to mean no cell, even though row 5 is valid.
    f.Setter.SetCell({-1, 5});
    EXPECT_FALSE(f.Setter.HasCell());
}

TEST(MapPosSetter, FrameIsDrawnAroundTheCellOnlyWhenThereIsOne) {
    TSetterFixture f;
    // The filler differs from both frame colours, so a pixel that was not drawn can be told apart.
    std::vector<uint16_t> pixels(size_t(320 * 240), 0x1234);
    const TSurface16 canvas{pixels.data(), 320 * 2, 320, 240};
    auto at = [&](int x, int y) { return pixels[size_t(y * 320 + x)]; };
    f.Setter.PaintCellFrame(canvas);
    EXPECT_EQ(at(2 * 16, 3 * 16), 0x1234);

    f.Setter.SetCell({2, 3});
    f.Setter.PaintCellFrame(canvas);
    const TRect r = f.Setter.CellRectToClient({2, 3, 3, 4});
    // Cell (2, 3) covers x 32..47 and y 48..63. The diagonal from its corner crosses a frame four
    // pixels deep: one dark, two white, one dark.
    EXPECT_EQ(at(r.Left, r.Top), ColorTo565(32, 32, 32));
    EXPECT_EQ(at(r.Left + 1, r.Top + 1), ColorTo565(255, 255, 255));
    EXPECT_EQ(at(r.Left + 2, r.Top + 2), ColorTo565(255, 255, 255));
    EXPECT_EQ(at(r.Left + 3, r.Top + 3), ColorTo565(32, 32, 32));
    // Right and Bottom are exclusive: the frame's last pixel is (47, 63), and (48, 64) already
    // belongs to the next cell.
    EXPECT_EQ(at(r.Right - 1, r.Bottom - 1), ColorTo565(32, 32, 32));
    EXPECT_EQ(at(r.Left + 8, r.Top + 8), 0x1234); // the inside stays
    EXPECT_EQ(at(r.Right, r.Bottom), 0x1234);
}

TEST(MapPosSetter, DoubleClickIsPassedOn) {
    TSetterFixture f;
    int clicks = 0;
    // No handler is set yet, so this call must do nothing; only the second one counts.
    f.Setter.PaintBoxDblClick();
    f.Setter.OnDblClick = [&] { ++clicks; };
    f.Setter.PaintBoxDblClick();
    EXPECT_EQ(clicks, 1);
}
