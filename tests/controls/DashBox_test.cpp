// The dash box: its button's click rules, Space, double click, painting, height.
#include "ControlTestUtil.h"
#include "controls/DashBox.h"
#include "platform/qt/ClassicLook.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

// The window owns the box as its parent, so the plain pointer needs no delete.
struct TDashFixture {
    QWidget Window;
    TDashBox* Box;
    TDashFixture() {
        Window.resize(200, 60);
        Box = new TDashBox(&Window);
        Box->setGeometry(8, 8, 121, 20);
    }
};

TEST(DashBox, ButtonClicksOnReleaseOverItOnly) {
    TDashFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    TDashButton* button = f.Box->Button();
    QSignalSpy click(f.Box, &TDashBox::OnClick);
    // Both points are relative to the button: the first is its middle, the second lies 40 pixels
    // to the left of it, over the text part of the box.
    const QPoint on(7, 7), off(-40, 7);

    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(click.count(), 1);
    // Clicking the button gives the focus to the box, which is the widget that takes Space.
    EXPECT_TRUE(f.Box->hasFocus());

    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_TRUE(button->isDown());
    QTest::mouseMove(button, off);
    EXPECT_FALSE(button->isDown()); // dragged off: the look is released
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, off);
    EXPECT_EQ(click.count(), 1);

    // Leaving and returning with the mouse held presses the button again, and the release over it
    // counts.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, on);
    QTest::mouseMove(button, off);
    QTest::mouseMove(button, on);
    EXPECT_TRUE(button->isDown());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(click.count(), 2);

    // Space while the button holds the mouse (even dragged off it) does nothing.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, on);
    // Dragging off shows the button as up, but it still holds the mouse. Space therefore has to be
    // blocked by the hold, not by the look, and works again after the release.
    QTest::mouseMove(button, off);
    QTest::keyClick(f.Box, Qt::Key_Space);
    EXPECT_EQ(click.count(), 2);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, off);
    QTest::keyClick(f.Box, Qt::Key_Space);
    EXPECT_EQ(click.count(), 3);
}

TEST(DashBox, SpaceAndDoubleClickFireDisabledBoxIgnoresAll) {
    TDashFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    f.Box->setFocus();
    QSignalSpy click(f.Box, &TDashBox::OnClick);
    QTest::keyClick(f.Box, Qt::Key_Space);
    EXPECT_EQ(click.count(), 1);
    QTest::mouseDClick(f.Box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    EXPECT_EQ(click.count(), 2);
    QTest::mouseClick(f.Box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8)); // a single click does not
    EXPECT_EQ(click.count(), 2);

    // Disabling the box must silence three ways in: the key, the double click and the button,
    // which is reached here as a separate widget.
    f.Box->setEnabled(false);
    QTest::keyClick(f.Box, Qt::Key_Space);
    QTest::mouseDClick(f.Box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    QTest::mouseClick(f.Box->Button(), Qt::LeftButton, Qt::NoModifier, QPoint(7, 7));
    EXPECT_EQ(click.count(), 2);
}

// Counts the paint events of the widget it is installed on. Returning false lets each event go on
// to the widget, which would otherwise not be painted.
class TPaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

TEST(DashBox, SettingTheSameTextRepaintsButNeverClicks) {
    TDashFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    TPaintCounter counter;
    f.Box->installEventFilter(&counter);
    QSignalSpy click(f.Box, &TDashBox::OnClick);
    f.Box->SetText(QStringLiteral("Map0001"));
    // Repaints are queued, so the pending ones are run first; otherwise paints left from showing
    // the window could be mistaken for the one caused by setting the same text again.
    QCoreApplication::processEvents();
    int paints = counter.Paints;
    EXPECT_GE(paints, 1);
    f.Box->SetText(QStringLiteral("Map0001"));
    QCoreApplication::processEvents();
    EXPECT_GT(counter.Paints, paints);
    EXPECT_EQ(click.count(), 0);
}

// Dark pixels in the text area of the box.
int TextPixels(TDashBox& box) {
    // The margins leave out the border and, on the right, the button: its 15 pixels and 2 of
    // border fit within the 20 skipped.
    QImage image = box.grab().toImage();
    int n = 0;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 20; ++x)
            if (image.pixelColor(x, y).lightness() < 128) ++n;
    return n;
}

TEST(DashBox, AmpersandIsShownLiterallyAndDisabledTextIsGray) {
    TDashFixture f;
    f.Box->show();
    // An empty box must count zero, which shows that the border and the button add nothing to the
    // later counts.
    EXPECT_EQ(TextPixels(*f.Box), 0);
    f.Box->SetText(QStringLiteral("&"));
    // A single ampersand must leave visible marks instead of being swallowed as a shortcut prefix.
    EXPECT_GT(TextPixels(*f.Box), 0);
    f.Box->SetText(QStringLiteral("A&B"));
    const int literal = TextPixels(*f.Box);
    f.Box->SetText(QStringLiteral("AB"));
    EXPECT_GT(literal, TextPixels(*f.Box));

    f.Box->SetText(QStringLiteral("AB"));
    f.Box->setEnabled(false);
    QImage image = f.Box->grab().toImage();
    int gray = 0, black = 0;
    // This scan covers the full height, border rows included, but still stops short of the button.
    // Disabled text must show the system's gray and no pure black at all.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 4; x < image.width() - 20; ++x) {
            gray += image.pixelColor(x, y) == SysColor(TSysColor::GrayText);
            black += image.pixelColor(x, y) == QColor(0, 0, 0);
        }
    EXPECT_GT(gray, 0);
    EXPECT_EQ(black, 0);
}

TEST(DashBox, AutoSizeHeightFollowsTheFont) {
    TDashBox box;
    const int text = TextHeight(box.font());
    // The automatic height is the text height plus 8, or plus 6 without the 3D look. Resizing
    // cannot change it while AutoSize is on.
    EXPECT_EQ(box.height(), text + 8);
    EXPECT_EQ(box.width(), 121);
    box.resize(121, 40);
    EXPECT_EQ(box.height(), text + 8); // fixed
    box.SetCtl3D(false);
    EXPECT_EQ(box.height(), text + 6);
    box.SetAutoSize(false);
    box.resize(121, 40);
    EXPECT_EQ(box.height(), 40);
    box.SetAutoSize(true);
    // Without a border the height is free again, even with AutoSize on, so the 33 is kept.
    box.SetBorderStyle(TBorderStyle::None);
    box.resize(121, 33);
    EXPECT_EQ(box.height(), 33);
    // The button sits at the right end, 15 pixels wide, the client's full height.
    TDashBox framed;
    framed.resize(121, 20);
    framed.show();
    // With a border of 2 on each side, the button starts at 121 - 2 - 15 = 104 and is 4 pixels
    // lower in height than the box.
    EXPECT_EQ(framed.Button()->geometry(), QRect(121 - 2 - 15, 2, 15, framed.height() - 4));
}

} // namespace
} // namespace zev
