// The scroll frame's bars and the opaque paint box.
#include "ControlTestUtil.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Checks how a scroll frame's two bars clamp their numbers, mirror them into the Qt scroll bars
// and report through OnChange, and whether an opaque paint box skips erasing. The bar tests set
// range, page size and position, then compare the frame's own values with those of the QScrollBar
// behind them. Showing the frame fires OnChange once per bar, so the point at which a test creates
// its spy decides what it counts. The paint box tests render over red, so that a pixel left alone
// can be told from one that was erased.
struct TBarCase {
    int Range, PageSize, Position;
    int WantRange, WantPage, WantPosition;
    bool Enabled;
};

TEST(ScrollFrame, BarNormalisesAndShowsItsNumbers) {
    // The highest position is the range less the page size, and never below 0: 800 - 352 = 448, so
    // a request for 600 ends at 448. A negative range or page size becomes 0.
    const TBarCase cases[] = {
        {800, 352, 600, 800, 352, 448, true}, {800, 352, 100, 800, 352, 100, true}, {800, 352, -5, 800, 352, 0, true},
        {300, 352, 100, 300, 352, 0, false}, // range not above the page: arrows off
        {352, 352, 10, 352, 352, 0, false},   {-10, -3, 7, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        // Names the failing row in the output as one number: range 800 with position 600 reads
        // 8000600.
        SCOPED_TRACE(c.Range * 10000 + c.Position);
        TScrollFrame frame;
        frame.show();
        auto& bar = frame.HorzScrollBar();
        // The position goes last because it is clamped against the range and page size in force at
        // that moment.
        bar.SetRange(c.Range);
        bar.SetPageSize(c.PageSize);
        bar.SetPosition(c.Position);
        EXPECT_EQ(bar.Range(), c.WantRange);
        EXPECT_EQ(bar.PageSize(), c.WantPage);
        EXPECT_EQ(bar.Position(), c.WantPosition);
        QScrollBar* q = frame.QtBar(TScrollBarKind::Horizontal);
        EXPECT_EQ(q->isEnabled(), c.Enabled);
        // The Qt numbers are compared only for an enabled bar; for a disabled one the test asks
        // nothing of them.
        if (c.Enabled) {
            EXPECT_EQ(q->maximum(), c.WantRange - c.WantPage);
            EXPECT_EQ(q->pageStep(), c.WantPage);
            EXPECT_EQ(q->value(), c.WantPosition);
        }
    }
}

TEST(ScrollFrame, OnChangeFiresOnlyOnceTheWindowExists) {
    TScrollFrame frame;
    QSignalSpy change(&frame, &TScrollFrame::OnChange);
    // No page size is set here, so the limit is the whole range, 100 - 0, and 500 is cut to 100.
    frame.VertScrollBar().SetRange(100);
    frame.VertScrollBar().SetPosition(500);
    EXPECT_EQ(frame.VertScrollBar().Position(), 100); // clamped all the same
    EXPECT_EQ(change.count(), 0);
    frame.show(); // the window is made: both bars are shown, each fires
    EXPECT_EQ(change.count(), 2);
    // The position set before the window existed has to reach the Qt bar when that is made.
    EXPECT_EQ(frame.QtBar(TScrollBarKind::Vertical)->value(), 100);
}

TEST(ScrollFrame, HiddenBarStillClampsAndFires) {
    TScrollFrame frame;
    frame.show();
    // Created after show(), so the two events from showing the bars are not in the count.
    QSignalSpy change(&frame, &TScrollFrame::OnChange);
    auto& bar = frame.VertScrollBar();
    bar.SetVisible(false);
    EXPECT_FALSE(frame.QtBar(TScrollBarKind::Vertical)->isVisible());
    bar.SetRange(50);
    bar.SetPageSize(10);
    bar.SetPosition(70);
    EXPECT_EQ(bar.Position(), 40);
    // One event for each of the four setters, hiding included, although no bar is on screen. The
    // position is 50 - 10 = 40.
    EXPECT_EQ(change.count(), 4);
    bar.SetVisible(true);
    EXPECT_TRUE(frame.QtBar(TScrollBarKind::Vertical)->isVisible());
    // Showing the bar again must bring the Qt bar up to the position reached while it was hidden.
    EXPECT_EQ(frame.QtBar(TScrollBarKind::Vertical)->value(), 40);
}

TEST(ScrollFrame, ScrollByGoesThroughBothBars) {
    TScrollFrame frame;
    frame.show();
    frame.HorzScrollBar().SetRange(100);
    frame.HorzScrollBar().SetPageSize(40);
    frame.VertScrollBar().SetRange(100);
    frame.VertScrollBar().SetPageSize(40);
    QSignalSpy change(&frame, &TScrollFrame::OnChange);
    frame.ScrollBy(0, 0);
    // A scroll by nothing still fires once per bar, so listeners cannot take OnChange as proof of
    // movement.
    EXPECT_EQ(change.count(), 2);
    frame.ScrollBy(25, 1000);
    EXPECT_EQ(frame.HorzScrollBar().Position(), 25);
    // 1000 is clamped to 100 - 40 = 60, while the horizontal 25 lies within its limit.
    EXPECT_EQ(frame.VertScrollBar().Position(), 60);
    EXPECT_EQ(change.count(), 4);
}

// A press on an arrow moves by the increment and fires OnChange twice (bar
// update, then the end of the bar message); the release ends the scroll: once more.
TEST(ScrollFrame, ArrowClickMovesByIncrementAndFiresTwice) {
    TScrollFrame frame;
    frame.resize(185, 129);
    frame.show();
    auto& bar = frame.VertScrollBar();
    bar.SetRange(200);
    bar.SetPageSize(50);
    bar.SetIncrement(8);
    QScrollBar* q = frame.QtBar(TScrollBarKind::Vertical);
    // The option is filled by hand from the live bar, since QScrollBar's own initStyleOption is
    // protected. The style needs the orientation, limits and position to work out where the arrow
    // lies.
    QStyleOptionSlider opt;
    opt.initFrom(q);
    opt.orientation = Qt::Vertical;
    opt.minimum = q->minimum();
    opt.maximum = q->maximum();
    opt.pageStep = q->pageStep();
    opt.singleStep = q->singleStep();
    opt.sliderPosition = q->sliderPosition();
    opt.sliderValue = q->value();
    QRect down = q->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, q);
    // A style without arrow buttons would give an empty rectangle, and the press below would then
    // hit something else.
    ASSERT_FALSE(down.isEmpty());

    QSignalSpy change(&frame, &TScrollFrame::OnChange);
    QTest::mousePress(q, Qt::LeftButton, Qt::NoModifier, down.center());
    EXPECT_EQ(bar.Position(), 8);
    EXPECT_EQ(change.count(), 2);
    QTest::mouseRelease(q, Qt::LeftButton, Qt::NoModifier, down.center());
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(q->value(), 8);

    // Page and thumb actions come through the same way.
    q->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page step adds the page size to where the click left off: 8 + 50 = 58.
    EXPECT_EQ(bar.Position(), 58);
    q->triggerAction(QAbstractSlider::SliderToMaximum); // the position stays
    EXPECT_EQ(bar.Position(), 58);
    // The Qt bar's maximum is 200 - 50 = 150, yet its value must be back at 58 after the action,
    // in step with the frame.
    EXPECT_EQ(q->value(), 58);
    // Three from the click, two from the page step and one from the jump that moved nothing.
    EXPECT_EQ(change.count(), 3 + 2 + 1);
}

TEST(ScrollFrame, BarSizeFixedGivesSixteenPixelBars) {
    TScrollFrame frame;
    // Set before the window exists, so the bars are made with the fixed size from the start.
    frame.SetBarSizeFixed(true);
    frame.show();
    EXPECT_EQ(frame.QtBar(TScrollBarKind::Horizontal)->height(), 16);
    EXPECT_EQ(frame.QtBar(TScrollBarKind::Vertical)->width(), 16);
    QSignalSpy change(&frame, &TScrollFrame::OnChange);
    frame.SetBarSizeFixed(false); // a new window: both bars again
    EXPECT_EQ(change.count(), 2);
}

TEST(ScrollFrame, DefaultsAndEvents) {
    TScrollFrame frame;
    EXPECT_EQ(frame.size(), QSize(185, 129));
    EXPECT_EQ(frame.HorzScrollBar().Increment(), 8);
    EXPECT_EQ(frame.BorderStyle(), TBorderStyle::Single);
    EXPECT_FALSE(frame.Opaque());
    QSignalSpy resized(&frame, &TScrollFrame::OnResize);
    QSignalSpy painted(&frame, &TScrollFrame::OnPaint);
    frame.show();
    frame.resize(200, 150);
    // At least one, because the number of resize and paint events depends on the platform.
    EXPECT_GE(resized.count(), 1);
    frame.grab();
    EXPECT_GE(painted.count(), 1);
}

// --- opaque paint box ---------------------------------------------------------

// Renders the box over a red picture: an opaque box whose handler paints nothing
// leaves the red (stale) pixels; a box that is not opaque erases to its colour.
QColor RenderOverRed(TOpaquePaintBox& box) {
    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    // DrawWindowBackground asks Qt to erase first, which it skips for a widget marked as opaque.
    // The empty region means the whole box.
    box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image.pixelColor(50, 50);
}

TEST(OpaquePaintBox, OpaqueBoxDoesNotEraseItsBackground) {
    TOpaquePaintBox box;
    EXPECT_EQ(box.size(), QSize(105, 105));
    EXPECT_TRUE(box.Opaque());
    EXPECT_EQ(box.Color(), QColor(128, 128, 128));
    int paints = 0;
    QObject::connect(&box, &TOpaquePaintBox::OnPaint, [&] {
        ++paints;
        // The canvas exists only while the handler runs; the last check of this test finds it null
        // again.
        EXPECT_NE(box.Canvas(), nullptr);
    });
    EXPECT_EQ(RenderOverRed(box), QColor(Qt::red));
    box.SetOpaque(false);
    EXPECT_EQ(RenderOverRed(box), QColor(128, 128, 128));
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(box.Canvas(), nullptr);
}

TEST(OpaquePaintBox, RightDoubleClickFiresItsEvent) {
    TOpaquePaintBox box;
    box.show();
    QSignalSpy right(&box, &TOpaquePaintBox::OnRightDblClick);
    // The left button goes first, to show that a double click as such is not enough.
    QTest::mouseDClick(&box, Qt::LeftButton);
    EXPECT_EQ(right.count(), 0);
    QTest::mouseDClick(&box, Qt::RightButton);
    EXPECT_EQ(right.count(), 1);
}

} // namespace
} // namespace zev
