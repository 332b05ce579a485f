// Draws the program's cursors and writes them as PNG files into a folder:
//   zev_cursor_images <folder>
// <Name>.png for each cursor, 32 x 32 with an alpha channel: the nine map cursors
// (CURSOR1 .. CURSOR9) and the eleven wheel-scrolling cursors (WHEEL_NSWE ...).
// The controls embed the files as resources; their hot spots are kept beside the
// ids in src/controls/ScreenCursors.cpp.
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

// Arrow directions of a cursor drawing.
enum : unsigned {
    kArrowN = 0x01,
    kArrowS = 0x02,
    kArrowW = 0x04,
    kArrowE = 0x08,
    kArrowNW = 0x10,
    kArrowNE = 0x20,
    kArrowSW = 0x40,
    kArrowSE = 0x80,
};

// The drawing of a map cursor on its 32 x 32 image (black pen, white brush).
using TCursorDrawing = void (*)(QPainter& p);

struct TCursorArt {
    const char* Name;
    unsigned Arrows;
    bool Ring;                        // a ring in the middle (scrolling possible, not moving); a dot otherwise
    TCursorDrawing Drawing = nullptr; // a map cursor's own drawing instead of arrows
};

// Small cross hairs at (X, Y): a white bar under a black one, so they show on any map.
void CrossHair(QPainter& p, int x, int y) {
    p.fillRect(x - 6, y - 1, 13, 3, Qt::white);
    p.fillRect(x - 1, y - 6, 3, 13, Qt::white);
    p.fillRect(x - 5, y, 11, 1, Qt::black);
    p.fillRect(x, y - 5, 1, 11, Qt::black);
}

void DrawSelectCursor(QPainter& p) {
    CrossHair(p, 16, 16);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(5, 5, 22, 22);
}

void DrawZoomCursor(QPainter& p) {
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(19, 19, 28, 28);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPoint(12, 12), 8, 8);
    p.drawLine(8, 12, 16, 12);
    p.drawLine(12, 8, 12, 16);
}

void DrawFillCursor(QPainter& p) {
    QPolygon bucket;
    bucket << QPoint(6, 12) << QPoint(16, 4) << QPoint(26, 14) << QPoint(16, 24);
    p.drawPolygon(bucket);
    p.drawLine(6, 12, 16, 22);
    QPolygon drop;
    drop << QPoint(27, 20) << QPoint(25, 26) << QPoint(27, 29) << QPoint(29, 26);
    p.setBrush(Qt::black);
    p.drawPolygon(drop);
}

void DrawPenCursor(QPainter& p) {
    QPolygon body;
    body << QPoint(1, 30) << QPoint(4, 22) << QPoint(24, 2) << QPoint(29, 7) << QPoint(9, 27);
    p.drawPolygon(body);
    p.drawLine(4, 22, 9, 27);
    p.setBrush(Qt::black);
    QPolygon tip;
    tip << QPoint(1, 30) << QPoint(2, 26) << QPoint(5, 29);
    p.drawPolygon(tip);
}

void DrawSelectAreaCursor(QPainter& p) {
    QPolygon cross;
    cross << QPoint(16, 2) << QPoint(21, 8) << QPoint(18, 8) << QPoint(18, 14) << QPoint(24, 14) << QPoint(24, 11)
          << QPoint(30, 16) << QPoint(24, 21) << QPoint(24, 18) << QPoint(18, 18) << QPoint(18, 24) << QPoint(21, 24)
          << QPoint(16, 30) << QPoint(11, 24) << QPoint(14, 24) << QPoint(14, 18) << QPoint(8, 18) << QPoint(8, 21)
          << QPoint(2, 16) << QPoint(8, 11) << QPoint(8, 14) << QPoint(14, 14) << QPoint(14, 8) << QPoint(11, 8);
    p.drawPolygon(cross);
}

void DrawPickCursor(QPainter& p) {
    QPolygon tube;
    tube << QPoint(1, 30) << QPoint(3, 25) << QPoint(19, 9) << QPoint(22, 12) << QPoint(6, 28);
    p.drawPolygon(tube);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(24, 7), 5, 5);
    p.drawLine(17, 7, 24, 14);
}

void DrawSpareCursor(QPainter& p) {
    CrossHair(p, 16, 16);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(16, 16), 9, 9);
}

void DrawRectangleCursor(QPainter& p) {
    CrossHair(p, 7, 7);
    p.drawRect(13, 15, 16, 12);
}

void DrawEllipseCursor(QPainter& p) {
    CrossHair(p, 7, 7);
    p.drawEllipse(13, 14, 17, 14);
}

// clang-format off
const TCursorArt kCursorArt[] = {
    {"CURSOR1", 0, false, DrawSelectCursor},
    {"CURSOR2", 0, false, DrawZoomCursor},
    {"CURSOR3", 0, false, DrawFillCursor},
    {"CURSOR4", 0, false, DrawPenCursor},
    {"CURSOR5", 0, false, DrawSelectAreaCursor},
    {"CURSOR6", 0, false, DrawPickCursor},
    {"CURSOR7", 0, false, DrawSpareCursor},
    {"CURSOR8", 0, false, DrawRectangleCursor},
    {"CURSOR9", 0, false, DrawEllipseCursor},
    {"WHEEL_NSWE", kArrowN | kArrowS | kArrowW | kArrowE, true},
    {"WHEEL_NS", kArrowN | kArrowS, true},
    {"WHEEL_WE", kArrowW | kArrowE, true},
    {"WHEEL_N", kArrowN, false},
    {"WHEEL_S", kArrowS, false},
    {"WHEEL_W", kArrowW, false},
    {"WHEEL_E", kArrowE, false},
    {"WHEEL_NW", kArrowNW, false},
    {"WHEEL_NE", kArrowNE, false},
    {"WHEEL_SW", kArrowSW, false},
    {"WHEEL_SE", kArrowSE, false},
};
// clang-format on

constexpr int kCursorSize = 32;
constexpr int kHotSpot = 16;

// One arrow head pointing away from the middle along (ux, uy).
void DrawArrow(QPainter& p, double ux, double uy) {
    const double len = std::hypot(ux, uy);
    ux /= len;
    uy /= len;
    const double px = -uy, py = ux; // across the arrow
    const QPointF c(kHotSpot, kHotSpot);
    const QPointF tip = c + QPointF(ux, uy) * 13.0;
    const QPointF base = c + QPointF(ux, uy) * 6.0;
    QPolygonF head;
    head << tip << base + QPointF(px, py) * 5.0 << base - QPointF(px, py) * 5.0;
    p.drawPolygon(head);
}

QImage DrawCursor(const TCursorArt& art) {
    QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    if (art.Drawing) {
        art.Drawing(p);
        p.end();
        return image;
    }
    const struct {
        unsigned Bit;
        double X, Y;
    } dirs[] = {{kArrowN, 0, -1},   {kArrowS, 0, 1},   {kArrowW, -1, 0},  {kArrowE, 1, 0},
                {kArrowNW, -1, -1}, {kArrowNE, 1, -1}, {kArrowSW, -1, 1}, {kArrowSE, 1, 1}};
    for (const auto& d : dirs)
        if (art.Arrows & d.Bit) DrawArrow(p, d.X, d.Y);
    if (art.Ring) p.drawEllipse(QPoint(kHotSpot, kHotSpot), 3, 3);
    else p.drawRect(kHotSpot - 2, kHotSpot - 2, 4, 4);
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zev_cursor_images <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    for (const auto& art : kCursorArt) {
        const QString file = folder + QLatin1String(art.Name) + QLatin1String(".png");
        if (!DrawCursor(art).save(file, "PNG")) {
            std::fprintf(stderr, "zev_cursor_images: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
