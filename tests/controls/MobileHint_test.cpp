// The mobile hint: placed below the cursor, moved by a second show, hidden by the
// program and by the application's deactivation, which it takes over only once.
#include "controls/MobileHint.h"

#include <QApplication>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace zev {
namespace {

// A cursor whose lowest covered row is 6 rows below its hot spot.
QCursor TestCursor() {
    // One black pixel in row 22 is all that is drawn. With the hot spot in row 16 the cursor
    // reaches 22 - 16 = 6 rows down, and the transparent rows below it do not count.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixelColor(5, 22, Qt::black);
    return QCursor(QPixmap::fromImage(image), 1, 16);
}

// Override cursors form a stack shared by the whole application, so each push in SetUp needs the
// pop in TearDown, or later tests would measure this cursor. Deactivate emits the application's
// signal itself, so no real change of focus is needed.
class MobileHintTest : public testing::Test {
protected:
    void SetUp() override { QGuiApplication::setOverrideCursor(TestCursor()); }
    void TearDown() override { QGuiApplication::restoreOverrideCursor(); }
    static void Deactivate() { Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive); }
};

TEST_F(MobileHintTest, ShownBelowTheCursorAtTheTextsOwnSize) {
    TMobileHint hint;
    hint.ShowHint(QPoint(100, 50), QStringLiteral("第 12 帧"));
    TMobileHintWindow* window = hint.HintWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::ToolTip);
    // The hint keeps x and goes down by the cursor's 6 rows: 50 + 6 = 56.
    EXPECT_EQ(window->pos(), QPoint(100, 56));
    EXPECT_EQ(window->text(), QStringLiteral("第 12 帧"));
    // The limit is far wider than the text, so the measured rectangle holds it on one line.
    const QRect measure = window->CalcHintRect(100000, QStringLiteral("第 12 帧"));
    EXPECT_EQ(window->size(), measure.size());
    EXPECT_GT(measure.width(), window->fontMetrics().horizontalAdvance(QStringLiteral("第 12 帧")));
    EXPECT_LT(window->height(), 2 * window->fontMetrics().height());
}

TEST_F(MobileHintTest, ShowingTwiceMovesAndTakesOverTheDeactivationOnce) {
    std::vector<int> order;
    // Connected before the first ShowHint, and Qt calls handlers in the order of connection, so
    // this one must record its 1 first.
    auto before = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [&] { order.push_back(1); });
    TMobileHint hint;
    QObject::connect(&hint, &TMobileHint::OnDeactivate, [&] { order.push_back(2); });
    EXPECT_FALSE(hint.DeactivationTakenOver());
    hint.ShowHint(QPoint(10, 10), QStringLiteral("a"));
    hint.ShowHint(QPoint(40, 70), QStringLiteral("b"));
    EXPECT_TRUE(hint.DeactivationTakenOver());
    EXPECT_EQ(hint.HintWindow()->pos(), QPoint(40, 76));
    EXPECT_EQ(hint.HintWindow()->text(), QStringLiteral("b"));
    Deactivate();
    EXPECT_EQ(order, (std::vector<int>{1, 2})); // the earlier handler first, the hint once
    EXPECT_FALSE(hint.HintWindow()->isVisible());
    EXPECT_FALSE(hint.DeactivationTakenOver()); // given back
    Deactivate();
    // The second deactivation reached only the test's own handler: two entries became three, not
    // four.
    EXPECT_EQ(order.size(), 3u);
    // Showing again takes it over again.
    hint.ShowHint(QPoint(10, 10), QStringLiteral("c"));
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive); // becoming active hides nothing
    EXPECT_TRUE(hint.HintWindow()->isVisible());
    // The handler refers to the local vector and qApp outlives this test, so a later emission
    // would write to a dead object without this.
    QObject::disconnect(before);
}

TEST_F(MobileHintTest, HideHintHidesGivesBackAndReleasesTheMouse) {
    TMobileHint hint;
    QWidget grabber;
    grabber.show();
    hint.ShowHint(QPoint(10, 10), QStringLiteral("a"));
    grabber.grabMouse();
    ASSERT_EQ(QWidget::mouseGrabber(), &grabber);
    // Hiding ends the mouse grab even though another widget holds it.
    hint.HideHint();
    EXPECT_FALSE(hint.HintWindow()->isVisible());
    EXPECT_FALSE(hint.DeactivationTakenOver());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // Created after HideHint, so it counts only what the next deactivation causes.
    QSignalSpy deactivated(&hint, &TMobileHint::OnDeactivate);
    Deactivate();
    EXPECT_EQ(deactivated.count(), 0);
}

TEST_F(MobileHintTest, StandardCursorKeepsThirtyTwoPixels) {
    // Goes on top of the fixture's cursor. A standard shape has no pixmap to measure, so the hint
    // goes down by a fixed 32: 5 + 32 = 37.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    TMobileHint hint;
    QFont font = hint.Font();
    font.setPixelSize(20);
    hint.SetFont(font);
    EXPECT_EQ(hint.Font().pixelSize(), 20);
    hint.ShowHint(QPoint(5, 5), QStringLiteral("x"));
    EXPECT_EQ(hint.HintWindow()->pos(), QPoint(5, 37));
    // Takes off only this test's cursor, and TearDown removes the fixture's.
    QGuiApplication::restoreOverrideCursor();
}

} // namespace
} // namespace zev
