// The program's own cursors and the cursor margin the mobile hint keeps below them.
#include "controls/ScreenCursors.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>

namespace zev {
namespace {

TEST(ScreenCursors, ElevenWheelCursorsDrawnByUs) {
    const char* names[] = {"WHEEL_NSWE", "WHEEL_NS", "WHEEL_WE", "WHEEL_N",  "WHEEL_S", "WHEEL_W",
                           "WHEEL_E",    "WHEEL_NW", "WHEEL_NE", "WHEEL_SW", "WHEEL_SE"};
    for (int id = 41; id <= 51; ++id) {
        SCOPED_TRACE(id);
        // Must stop the test here, because building a std::string from a null pointer in the next
        // check is undefined.
        ASSERT_NE(CursorName(id), nullptr);
        // The names stand in id order: 41 gives the first, WHEEL_NSWE, and 51 the eleventh,
        // WHEEL_SE.
        EXPECT_EQ(std::string(CursorName(id)), names[id - 41]);
        const QCursor cursor = ScreenCursor(id);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(cursor.hotSpot(), QPoint(16, 16));
        // The middle is drawn, the corners are clear.
        const QImage image = cursor.pixmap().toImage();
        EXPECT_NE(qAlpha(image.pixel(16, 16)), 0);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
        // Compares each cursor with those before it, so every pair is checked once and no two ids
        // share a picture.
        for (int other = 41; other < id; ++other) EXPECT_NE(ScreenCursor(other).pixmap().toImage(), image) << other;
    }
    // An id just below the range has no name, and asking for its cursor gives the plain arrow
    // instead of failing.
    EXPECT_EQ(CursorName(40), nullptr);
    EXPECT_EQ(ScreenCursor(40).shape(), Qt::ArrowCursor);
    // The arrows point where the names say.
    const QImage north = ScreenCursor(crWheelN).pixmap().toImage();
    // Rows count downwards, so row 5 is 11 above the centre at 16 and row 27 is 11 below it. An
    // arrow drawn upside down would fail both checks.
    EXPECT_NE(qAlpha(north.pixel(16, 5)), 0);
    EXPECT_EQ(qAlpha(north.pixel(16, 27)), 0);
    const QImage east = ScreenCursor(crWheelE).pixmap().toImage();
    EXPECT_NE(qAlpha(east.pixel(27, 16)), 0);
    EXPECT_EQ(qAlpha(east.pixel(5, 16)), 0);
}

// The margin is the lowest row with any cover less the hot spot's row: 20 - 16 = 4, and 20 - 0 =
// 20 with the hot spot at the top. The white pixel on row 2 must not count, since it lies higher.
// The system shapes carry no picture to measure and get 32.
TEST(ScreenCursors, MarginFromTheLowestCoveredRowOrThirtyTwo) {
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and stray ones would change the lowest row.
    image.fill(Qt::transparent);
    image.setPixelColor(3, 20, QColor(0, 0, 0, 1)); // barely covered still counts
    image.setPixelColor(10, 2, Qt::white);
    EXPECT_EQ(CursorMargin(QCursor(QPixmap::fromImage(image), 16, 16)), 4);
    EXPECT_EQ(CursorMargin(QCursor(QPixmap::fromImage(image), 0, 0)), 20);
    EXPECT_EQ(CursorMargin(QCursor(Qt::ArrowCursor)), 32);
    EXPECT_EQ(CursorMargin(QCursor(Qt::IBeamCursor)), 32);
}

} // namespace
} // namespace zev

namespace zev {
namespace {

TEST(ScreenCursors, NineMapCursorsDrawnByUs) {
    // Unlike the wheel cursors, these have hot spots of their own, so each is listed beside its
    // id.
    const struct {
        int Id;
        QPoint Hot;
    } rows[] = {{crMapSelect, {16, 16}}, {crMapZoom, {12, 12}},       {crMapFill, {27, 29}},
                {crMapPen, {1, 30}},     {crMapSelectArea, {16, 16}}, {crMapPick, {1, 30}},
                {crMapSpare, {16, 16}},  {crMapRectangle, {7, 7}},    {crMapEllipse, {7, 7}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Id);
        ASSERT_NE(CursorName(r.Id), nullptr);
        EXPECT_EQ(std::string(CursorName(r.Id)), "CURSOR" + std::to_string(r.Id));
        const QCursor cursor = ScreenCursor(r.Id);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(cursor.hotSpot(), r.Hot);
        const QImage image = cursor.pixmap().toImage();
        // Something is drawn at or right beside the hot spot.
        bool near = false;
        // Looks at the 3 by 3 pixels around the hot spot, because the exact pixel may be clear, as
        // in the middle of a cross. The bounds check keeps the search inside the picture should a
        // hot spot lie on its edge.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p = r.Hot + QPoint(dx, dy);
                if (image.rect().contains(p) && qAlpha(image.pixel(p)) != 0) near = true;
            }
        EXPECT_TRUE(near);
        for (const auto& other : rows) {
            // Taking only smaller ids compares each pair once and keeps a cursor from being
            // compared with itself.
            if (other.Id < r.Id) {
                EXPECT_NE(ScreenCursor(other.Id).pixmap().toImage(), image) << other.Id;
            }
        }
    }
    EXPECT_EQ(CursorName(10), nullptr);
}

} // namespace
} // namespace zev
