// Middle-button scrolling: the step rule, and the scroller on a real frame with an
// injected pointer; the frame's scroll-message entry it drives.
#include "ControlTestUtil.h"
#include "controls/ScreenCursors.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"
#include "controls/WheelStep.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace zev {
namespace {

// --- the step rule ---------------------------------------------------------------------

struct TStepCase {
    // One offset from the origin, the directions that can scroll, and the expected horizontal
    // step, vertical step and cursor.
    int Dx, Dy;
    bool CanH, CanV;
    TWheelStep Want;
};

// With both directions free, the distance beyond 8 pixels is raised to the power 1.2 and split
// along the offset's direction. For (-13, -13) the distance is 18.38, so 10.38^1.2 = 16.58 and
// each axis gets 11.7, rounded to 12. With one direction free, that axis alone sets the step and
// the cursor, and the other offset passes through unchanged.
TEST(WheelStep, StepsAndCursorsFromTheOffset) {
    const TStepCase cases[] = {
        {0, 18, true, true, {0, 16, crWheelS}},   // (10)^1.2 = 15.85
        {30, 0, true, true, {41, 0, crWheelE}},   // 22^1.2 = 40.8
        {5, 5, true, true, {0, 0, crWheelNSWE}},  // within 8 pixels
        {8, 0, true, true, {0, 0, crWheelNSWE}},  // exactly 8: still quiet
        {20, 5, false, true, {20, 0, crWheelNS}}, // vertical only: h is dx, |dy| <= 8
        {0, -18, false, true, {0, -16, crWheelN}},
        {-13, -13, true, true, {-12, -12, crWheelNW}}, // s = 10.38^1.2 = 16.58, x 0.7071
        {-18, 0, true, false, {-16, 0, crWheelW}},     // horizontal only: v is dy
        {4, 30, true, false, {0, 30, crWheelWE}},      // |dx| <= 8
        {9, 0, true, true, {1, 0, crWheelE}},          // 1^1.2
        {13, -13, true, true, {12, -12, crWheelNE}},
        {-13, 13, true, true, {-12, 12, crWheelSW}},
        {13, 13, true, true, {12, 12, crWheelSE}},
        {-30, 1, true, true, {-41, 1, crWheelW}}, // just below the axis: octant 8 is west too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Dx << "," << c.Dy << " h" << c.CanH << " v" << c.CanV);
        EXPECT_EQ(WheelStep(c.Dx, c.Dy, c.CanH, c.CanV), c.Want);
    }
}

// A half goes to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. The values just
// beside 2.5 show that only an exact half is treated this way.
TEST(WheelStep, HalvesRoundToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},
                                            {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
    for (auto [x, want] : cases) EXPECT_EQ(RoundHalfEven(x), want) << x;
}

// --- the frame's scroll messages ---------------------------------------------------------

TEST(ScrollFrameMessage, RequestsMoveThroughTheBarThenChangeOnceMore) {
    TScrollFrame frame;
    frame.show();
    auto& bar = frame.VertScrollBar();
    // Range 200 with a page of 50 leaves 150 as the highest position, which is where a track
    // request for 400 ends up; -7 ends at 0. A line moves by the increment, 100 - 8 = 92, and a
    // page by the page size, 100 - 50 = 50.
    bar.SetRange(200);
    bar.SetPageSize(50);
    bar.SetIncrement(8);
    bar.SetPosition(100);
    struct {
        int Code, Position, Want, Changes;
        // clang-format off
    } cases[] = {
        {scLineUp, 0, 92, 2},    {scLineDown, 0, 108, 2}, {scPageUp, 0, 50, 2}, {scPageDown, 0, 150, 2},
        {scPosition, 140, 140, 2}, {scTrack, 400, 150, 2}, {scTrack, -7, 0, 2},
        {scTop, 0, 100, 1}, {scBottom, 0, 100, 1}, {scEndScroll, 0, 100, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        bar.SetPosition(100);
        // The spy is created after the position is put back to 100, so that reset is not counted.
        // A request that moves the bar gives two changes, one from the bar and one from the
        // message itself; a code that moves nothing still gives the second.
        QSignalSpy change(&frame, &TScrollFrame::OnChange);
        frame.ScrollMessage(TScrollBarKind::Vertical, c.Code, c.Position);
        EXPECT_EQ(bar.Position(), c.Want);
        EXPECT_EQ(frame.QtBar(TScrollBarKind::Vertical)->value(), c.Want);
        EXPECT_EQ(change.count(), c.Changes);
    }
    // Positions are carried whole, beyond 16 bits.
    bar.SetRange(100000);
    // 70000 is above 65535, so a position cut to 16 bits would arrive as 4464. The horizontal bar
    // must stay at 0, as the message names the vertical one.
    frame.ScrollMessage(TScrollBarKind::Vertical, scPosition, 70000);
    EXPECT_EQ(bar.Position(), 70000);
    EXPECT_EQ(frame.HorzScrollBar().Position(), 0);
}

// --- the scroller on a frame -------------------------------------------------------------

QPoint gPointer;
// Takes the place of the real mouse position: a test moves the pointer by assigning gPointer, and
// the next tick reads it here.
QPoint TestPointer() { return gPointer; }

// Puts a scroller on a real frame inside a shown window, with the pointer under the test's
// control. Tests call TimerTick directly and then RunPosted, so the steps do not depend on waiting
// for the timer.
class WheelMasterTest : public testing::Test {
protected:
    void SetUp() override {
        // The reader is shared by all scrollers, so the previous one is kept and put back in
        // TearDown.
        FOldReader = TWheelMaster::SetPointerReader(TestPointer);
        Window.resize(400, 300);
        Frame = new TScrollFrame(&Window);
        Frame->setGeometry(20, 30, 185, 129);
        ASSERT_TRUE(zevtest::ShowActive(Window));
        zevtest::ReleaseModifiers(&Window); // no modifier left held by an earlier test
        SetBars(1000, 1000, 100);
        // Taken after the window is shown, because the mapping to screen coordinates depends on
        // where the window ended up. Start takes the pointer position as the origin, so gPointer
        // must be set before it.
        Origin = Frame->mapToGlobal(QPoint(90, 60));
        gPointer = Origin;
    }
    void TearDown() override {
        // A running scroller holds the mouse and keyboard grabs and an override cursor, all of
        // them application-wide, so a test that ends while scrolling would disturb the next one.
        if (Master.IsScrolling()) Master.Stop();
        zevtest::ReleaseModifiers(&Window);
        TWheelMaster::SetPointerReader(FOldReader);
    }
    // A bar has room to move only where its range exceeds the page: range 1000 with page 100
    // allows positions 0 to 900, range 80 with page 100 allows only 0.
    void SetBars(int horzRange, int vertRange, int page) {
        Frame->HorzScrollBar().SetRange(horzRange);
        Frame->HorzScrollBar().SetPageSize(page);
        Frame->VertScrollBar().SetRange(vertRange);
        Frame->VertScrollBar().SetPageSize(page);
    }
    int H() { return Frame->HorzScrollBar().Position(); }
    int V() { return Frame->VertScrollBar().Position(); }
    // Runs the scroll messages the ticks posted to the frame (and nothing else).
    void RunPosted() { QCoreApplication::sendPostedEvents(Frame, QEvent::MetaCall); }
    // A point of the marker that lies (dx, dy) from the origin on the screen.
    QPoint MarkerPoint(int dx, int dy) { return Master.Marker()->mapFromGlobal(Origin + QPoint(dx, dy)); }
    // The cursor id shown now (0 when none of ours is in force).
    static int ShownCursor() {
        const QCursor* c = QGuiApplication::overrideCursor();
        if (!c || c->shape() != Qt::BitmapCursor) return 0;
        // Copies of a QPixmap share its cache key, so comparing keys identifies the cursor without
        // comparing pixels. The loop relies on the ids from crWheelNSWE to crWheelSE being
        // consecutive.
        for (int id = crWheelNSWE; id <= crWheelSE; ++id)
            if (c->pixmap().cacheKey() == ScreenCursor(id).pixmap().cacheKey()) return id;
        // A bitmap cursor that matches none of the ids gives -1, which keeps it apart from the 0
        // for no bitmap cursor at all.
        return -1;
    }

    QWidget Window;
    TScrollFrame* Frame = nullptr;
    // Declared after Window and so destroyed before it, while the window is still alive.
    TWheelMaster Master;
    QPoint Origin;
    TWheelMaster::TPointerReader FOldReader = nullptr;
};

// Neither range exceeds the page of 100, so Start has no direction to scroll in. It must leave no
// trace: no marker, no cursor, and no OnScrolled, since nothing began that could end.
TEST_F(WheelMasterTest, FrameThatFitsDoesNothing) {
    SetBars(100, 50, 100);
    QSignalSpy scrolled(&Master, &TWheelMaster::OnScrolled);
    Master.Start(Frame);
    EXPECT_FALSE(Master.IsScrolling());
    EXPECT_FALSE(Master.Marker()->isVisible());
    EXPECT_EQ(Master.Marker()->parentWidget(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(scrolled.count(), 0);
}

// Start finds out what can scroll by probing the bars, so each case checks that the flags are
// right and that both positions are the same afterwards, even at 0 and at 900, where one way is
// blocked.
TEST_F(WheelMasterTest, ProbesFindTheDirectionsAndLeaveThePositions) {
    struct {
        int HorzRange, VertRange, H, V;
        bool CanH, CanV;
    } cases[] = {
        {1000, 1000, 300, 200, true, true},
        {1000, 1000, 0, 900, true, true}, // at the start and at the end: one probe fails, the other works
        {100, 1000, 0, 450, false, true},
        {1000, 80, 450, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.HorzRange * 10 + c.VertRange);
        SetBars(c.HorzRange, c.VertRange, 100);
        Frame->HorzScrollBar().SetPosition(c.H);
        Frame->VertScrollBar().SetPosition(c.V);
        Master.Start(Frame);
        EXPECT_TRUE(Master.IsScrolling());
        EXPECT_EQ(Master.CanScrollHorz(), c.CanH);
        EXPECT_EQ(Master.CanScrollVert(), c.CanV);
        EXPECT_EQ(H(), c.H);
        EXPECT_EQ(V(), c.V);
        RunPosted(); // the first tick at the origin moves nothing
        EXPECT_EQ(H(), c.H);
        EXPECT_EQ(V(), c.V);
        Master.Stop();
    }
}

// The 7 by 7 marker has its centre pixel (3, 3) on the origin, with a black border and a white
// middle. It is a child of the window and not of the frame, and it holds both grabs, so input
// anywhere reaches it.
TEST_F(WheelMasterTest, StartShowsTheMarkerAtTheOriginAndGrabs) {
    Master.Start(Frame);
    ASSERT_TRUE(Master.IsScrolling());
    EXPECT_EQ(Master.Timer()->interval(), 100);
    TWheelMasterWindow* marker = Master.Marker();
    EXPECT_EQ(marker->parentWidget(), &Window);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(marker->size(), QSize(7, 7));
    EXPECT_EQ(marker->mapToGlobal(QPoint(3, 3)), Origin);
    EXPECT_EQ(QWidget::mouseGrabber(), marker);
    EXPECT_EQ(QWidget::keyboardGrabber(), marker);
    const QImage look = marker->grab().toImage();
    EXPECT_EQ(look.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(6, 3), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(3, 3), QColor(Qt::white));
    EXPECT_EQ(ShownCursor(), crWheelNSWE); // the first tick ran at once
}

TEST_F(WheelMasterTest, EighteenPixelsDownScrollsSixteenPerTick) {
    Frame->VertScrollBar().SetPosition(100);
    Master.Start(Frame);
    // Start has already run one tick at the origin; delivering its message first leaves only the
    // steps of the ticks below to be measured.
    RunPosted();
    gPointer = Origin + QPoint(0, 18);
    Master.TimerTick();
    EXPECT_EQ(V(), 100); // posted, not sent
    EXPECT_EQ(ShownCursor(), crWheelS);
    RunPosted();
    EXPECT_EQ(V(), 116);
    EXPECT_EQ(H(), 0);
    Master.TimerTick();
    RunPosted();
    EXPECT_EQ(V(), 132);
    gPointer = Origin + QPoint(-30, 0);
    // The offset is now purely horizontal, so the vertical step is 0 and V stays at 132. The step
    // of -41 from position 0 is clamped, but the cursor still shows the direction asked for.
    Master.TimerTick();
    RunPosted();
    EXPECT_EQ(H(), 0); // clamped at the start
    EXPECT_EQ(V(), 132);
    EXPECT_EQ(ShownCursor(), crWheelW);
}

// The release that ends the opening click must not stop the scrolling, so a release close to the
// origin is ignored. The distance is measured along the straight line: 12 and 11.3 pixels keep it
// running, 12.7 ends it and gives up the marker and both grabs.
TEST_F(WheelMasterTest, ReleaseNearKeepsScrollingFartherStops) {
    Master.Start(Frame);
    QSignalSpy scrolled(&Master, &TWheelMaster::OnScrolled);
    TWheelMasterWindow* marker = Master.Marker();
    QTest::mouseRelease(marker, Qt::MiddleButton, Qt::NoModifier, MarkerPoint(12, 0));
    QTest::mouseRelease(marker, Qt::MiddleButton, Qt::NoModifier, MarkerPoint(8, -8)); // 11.3
    EXPECT_TRUE(Master.IsScrolling());
    QTest::mouseRelease(marker, Qt::MiddleButton, Qt::NoModifier, MarkerPoint(9, 9)); // 12.7
    EXPECT_FALSE(Master.IsScrolling());
    EXPECT_EQ(scrolled.count(), 1);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(marker->parentWidget(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

// The same scroller is started three times, so each round also shows that the stop before it left
// a state from which Start works again.
TEST_F(WheelMasterTest, KeyPressOrWheelStops) {
    enum { Key, Press, Wheel };
    for (int how : {Key, Press, Wheel}) {
        SCOPED_TRACE(how);
        Master.Start(Frame);
        ASSERT_TRUE(Master.IsScrolling());
        QSignalSpy scrolled(&Master, &TWheelMaster::OnScrolled);
        TWheelMasterWindow* marker = Master.Marker();
        if (how == Key) {
            QTest::keyClick(marker, Qt::Key_A);
        } else if (how == Press) {
            // The press is right on the origin: distance matters for a release, but a press stops
            // the scrolling wherever it falls.
            QTest::mousePress(marker, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        } else {
            QWheelEvent wheel(QPointF(3, 3), marker->mapToGlobal(QPointF(3, 3)), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(marker, &wheel);
        }
        EXPECT_FALSE(Master.IsScrolling());
        EXPECT_EQ(scrolled.count(), 1);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(WheelMasterTest, ShiftStopsAtTheNextTickAndTheCursorComesBack) {
    // Override cursors form a stack. The scroller must remove just its own entry when it stops,
    // leaving this one on top.
    QGuiApplication::setOverrideCursor(Qt::CrossCursor); // the cursor before scrolling
    Master.Start(Frame);
    QSignalSpy scrolled(&Master, &TWheelMaster::OnScrolled);
    gPointer = Origin + QPoint(0, 30);
    Master.TimerTick();
    EXPECT_EQ(ShownCursor(), crWheelS);
    {
        zevtest::TShiftHeld shift(Frame);
        // The key is looked at during the tick, so holding Shift does nothing until this call.
        Master.TimerTick();
        EXPECT_FALSE(Master.IsScrolling());
    }
    EXPECT_EQ(scrolled.count(), 1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Removes the test's own entry; an empty stack afterwards shows that the scroller left none
    // behind.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Both ticks posted the position they saw plus their step.
    RunPosted();
    // The offset of 30 gives a step of 22^1.2 = 40.8, rounded to 41. Neither message had run when
    // the second tick read the bar, so both carry 0 + 41 and the result is 41, not 82.
    EXPECT_EQ(V(), 41);
}

TEST_F(WheelMasterTest, QueuedStepsOfAFrameThatIsGoneAreDropped) {
    Master.Start(Frame);
    gPointer = Origin + QPoint(0, 30);
    Master.TimerTick();
    // Qt discards the events posted to an object when it is destroyed, so the step queued by the
    // tick above goes with the frame.
    delete Frame;
    Frame = nullptr;
    // A null receiver delivers the queued calls of every object, so a step that had outlived its
    // frame would run here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    Master.TimerTick(); // the frame is gone: the tick stops scrolling
    EXPECT_FALSE(Master.IsScrolling());
}

} // namespace
} // namespace zev
