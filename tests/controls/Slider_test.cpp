// The slider: pixel mapping, SetPosition, mouse, keys, blinking, ticks.
#include "ControlTestUtil.h"
#include "controls/Slider.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Covers the slider from its arithmetic up to its pixels: value to x and back, clamping, mouse,
// keyboard, blinking and tick marks. Most tests use a fixture with a slider 209 wide and values 0
// to 20, so that one value step is 10 pixels and the thumb for value v stands at 4 + 10 * v.
// Positions carry over from one step of a test to the next, so the expected numbers depend on the
// order of the calls.
TEST(Slider, ValueToXTable) {
    struct TCase {
        int Width, Min, Max, Value, X;
    } cases[] = {
        {209, 0, 20, 0, 4}, {209, 0, 20, 10, 104}, {209, 0, 20, 20, 204},
        {209, 5, 5, 5, 4},  {10, 0, 2, 1, 4}, // (W - 9) = 1: 0.5 goes to even
        {12, 0, 2, 1, 6},                     // (W - 9) = 3: 1.5 goes to 2
        {209, 7, 3, 5, 4},                    // Min > Max
    };
    // The x is 4 + (Width - 9) * (Value - Min) / (Max - Min), halves rounded to even: 4 + 200 * 10
    // / 20 = 104. When Max is not above Min the result is 4, with no division.
    for (const auto& c : cases)
        EXPECT_EQ(SliderValueToX(c.Width, c.Min, c.Max, c.Value), c.X) << c.Width << " " << c.Value;
    // The way back takes x without the margin of 4, so 100 and not 104 gives 10.
    EXPECT_EQ(SliderXToValue(209, 0, 20, 100), 10);
    EXPECT_EQ(SliderXToValue(209, 0, 20, 5), 0);  // 0.5 -> 0
    EXPECT_EQ(SliderXToValue(209, 0, 20, 15), 2); // 1.5 -> 2
}

TEST(Slider, SetPositionClampsAndFiresOnRealChanges) {
    TSlider s;
    EXPECT_EQ(s.size(), QSize(121, 25));
    s.SetMax(20);
    // The spy starts after SetMax, so it sees nothing but the position calls.
    QSignalSpy change(&s, &TSlider::OnChange);
    s.SetPosition(25);
    EXPECT_EQ(s.Position(), 20);
    EXPECT_EQ(change.count(), 1);
    s.SetPosition(20);
    EXPECT_EQ(change.count(), 1);
    s.SetMax(10); // not re-clamped
    EXPECT_EQ(s.Position(), 20);
    s.SetMin(15); // Min > Max: Max wins
    s.SetPosition(0);
    // The lower limit is applied first and the upper one last: 0 is raised to 15, then cut to 10.
    EXPECT_EQ(s.Position(), 10);
    s.SetPageSize(0);
    EXPECT_EQ(s.PageSize(), 1);
}

// A slider inside a window, at position 10 with a page of 5. The window owns the slider; the
// fixture owns the spy.
struct TSliderFixture {
    QWidget Window;
    TSlider* Slider;
    QSignalSpy* Change;
    TSliderFixture() {
        Window.resize(260, 60);
        Slider = new TSlider(&Window);
        Slider->setGeometry(10, 10, 209, 25);
        Slider->SetMax(20);
        Slider->SetPageSize(5);
        Slider->SetPosition(10);
        // Made last, so that the set-up calls above do not count as changes.
        Change = new QSignalSpy(Slider, &TSlider::OnChange);
    }
    // The destructor body runs before Window is destroyed, so the spy goes while the slider still
    // exists.
    ~TSliderFixture() { delete Change; }
};

TEST(Slider, PressesStepOnePageAndDragsStopAtTheEnds) {
    TSliderFixture f;
    // The focus checks need an active window, so the test stops here if there is none.
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    TSlider& s = *f.Slider;
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(20, 8)); // left of the thumb at 104
    // One page down, 10 - 5, although the press at x 20 lies much nearer to value 2. The thumb is
    // now at 54.
    EXPECT_EQ(s.Position(), 5);
    EXPECT_TRUE(s.hasFocus());
    QTest::mouseMove(&s, QPoint(21, 8)); // held: no repeat
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(21, 8));
    EXPECT_EQ(s.Position(), 5);
    EXPECT_EQ(f.Change->count(), 1);
    // At or right of the grown thumb's right edge: up (thumb at 54, grown right edge 61).
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(61, 8));
    EXPECT_EQ(s.Position(), 10);
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(60, 8)); // the thumb is at 104 now: left of it
    EXPECT_EQ(s.Position(), 5);

    // Drag from the thumb (x 54) with an offset of 2, past either end.
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(56, 8));
    EXPECT_TRUE(s.Dragging());
    QTest::mouseMove(&s, QPoint(106, 8));
    // The offset of 2 is taken off first: 106 - 2 = 104, which is the x of value 10.
    EXPECT_EQ(s.Position(), 10);
    QTest::mouseMove(&s, QPoint(400, 8));
    EXPECT_EQ(s.Position(), 20);
    QTest::mouseMove(&s, QPoint(-300, 8));
    EXPECT_EQ(s.Position(), 0);
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(-300, 8));
    EXPECT_FALSE(s.Dragging());

    // With Min equal to Max there is no span to divide by, and a drag must neither move the thumb
    // nor fire.
    s.SetMin(3);
    s.SetMax(3);
    s.SetPosition(3);
    // Taken after the setters, which may fire themselves.
    const int changes = int(f.Change->count());
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(4, 8));
    QTest::mouseMove(&s, QPoint(150, 8));
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(150, 8));
    EXPECT_EQ(s.Position(), 3);
    EXPECT_EQ(f.Change->count(), changes);
}

TEST(Slider, KeysAndBlink) {
    TSliderFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    TSlider& s = *f.Slider;
    s.setFocus();
    // The rows run in sequence from position 10, so each result is the start of the next. The
    // arrow keys step a whole page of 5 like the page keys, and Up at 0 stays at 0.
    struct TCase {
        Qt::Key Key;
        int Want;
    } cases[] = {{Qt::Key_PageUp, 5}, {Qt::Key_Left, 0},      {Qt::Key_Up, 0},
                 {Qt::Key_Down, 5},   {Qt::Key_PageDown, 10}, {Qt::Key_Right, 15}};
    for (const auto& c : cases) {
        QTest::keyClick(&s, c.Key);
        EXPECT_EQ(s.Position(), c.Want) << c.Key;
    }
    EXPECT_EQ(s.BlinkTimer()->interval(), 200);
    EXPECT_FALSE(s.Blink());
    // The tick is called directly, so the test need not wait for the timer.
    s.BlinkTimerTick();
    EXPECT_TRUE(s.Blink());
    const QColor lit = zevtest::PixelOf(s, QPoint(s.ValueToX(15), 6));
    s.BlinkTimerTick();
    EXPECT_FALSE(s.Blink());
    const QColor face = zevtest::PixelOf(s, QPoint(s.ValueToX(15), 6));
    EXPECT_EQ(face, QColor(212, 208, 200));
    // The lit thumb is halfway between the face colour and white, in whole numbers: 233, 231, 227.
    EXPECT_EQ(lit, QColor((212 + 255) / 2, (208 + 255) / 2, (200 + 255) / 2));
    s.clearFocus();
    // Without the focus a tick must not light the thumb.
    s.BlinkTimerTick();
    EXPECT_FALSE(s.Blink());
}

TEST(Slider, TickPixels) {
    TSliderFixture f;
    f.Slider->show();
    const QImage image = f.Slider->grab().toImage();
    auto black = [&](int x, int y) { return image.pixelColor(x, y) == QColor(0, 0, 0); };
    // The two end ticks are the long ones and reach down to row 22.
    for (int v : {0, 20}) {
        const int x = f.Slider->ValueToX(v);
        EXPECT_TRUE(black(x, 19) && black(x, 22)) << v;
        EXPECT_FALSE(black(x, 23)) << v;
    }
    std::vector<int> shortTicks;
    for (int x = 0; x < image.width(); ++x)
        if (black(x, 21) && !black(x, 22)) shortTicks.push_back(x);
    // The short ticks end at row 21, which tells them from the long ones. They stand at values 5,
    // 10 and 15, a page size apart: 4 + 10 * 5 = 54.
    EXPECT_EQ(shortTicks, (std::vector<int>{54, 104, 154}));
    int ticksRow = 0;
    for (int x = 0; x < image.width(); ++x) ticksRow += black(x, 19);
    // Two long and three short ticks, each one pixel wide, with nothing else black in that row.
    EXPECT_EQ(ticksRow, 5);
}

} // namespace
} // namespace zev
