#include "controls/ScreenCursors.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <cmath>
#include <map>

namespace zev {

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

struct TCursorArt {
    int Id;
    const char* Name;
    unsigned Arrows;
    bool Ring; // a ring in the middle (scrolling possible, not moving); a dot otherwise
};

const TCursorArt kCursorArt[] = {
    {crWheelNSWE, "WHEEL_NSWE", kArrowN | kArrowS | kArrowW | kArrowE, true},
    {crWheelNS, "WHEEL_NS", kArrowN | kArrowS, true},
    {crWheelWE, "WHEEL_WE", kArrowW | kArrowE, true},
    {crWheelN, "WHEEL_N", kArrowN, false},
    {crWheelS, "WHEEL_S", kArrowS, false},
    {crWheelW, "WHEEL_W", kArrowW, false},
    {crWheelE, "WHEEL_E", kArrowE, false},
    {crWheelNW, "WHEEL_NW", kArrowNW, false},
    {crWheelNE, "WHEEL_NE", kArrowNE, false},
    {crWheelSW, "WHEEL_SW", kArrowSW, false},
    {crWheelSE, "WHEEL_SE", kArrowSE, false},
};

constexpr int kCursorSize = 32;
constexpr int kHotSpot = 16;

const TCursorArt* ArtOf(int id) {
    for (const auto& art : kCursorArt)
        if (art.Id == id) return &art;
    return nullptr;
}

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

QPixmap DrawCursor(const TCursorArt& art) {
    QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    const struct {
        unsigned Bit;
        double X, Y;
    } dirs[] = {{kArrowN, 0, -1}, {kArrowS, 0, 1},  {kArrowW, -1, 0}, {kArrowE, 1, 0},
                {kArrowNW, -1, -1}, {kArrowNE, 1, -1}, {kArrowSW, -1, 1}, {kArrowSE, 1, 1}};
    for (const auto& d : dirs)
        if (art.Arrows & d.Bit) DrawArrow(p, d.X, d.Y);
    if (art.Ring)
        p.drawEllipse(QPoint(kHotSpot, kHotSpot), 3, 3);
    else
        p.drawRect(kHotSpot - 2, kHotSpot - 2, 4, 4);
    p.end();
    return QPixmap::fromImage(image);
}

std::map<int, QCursor>& CursorCache() {
    static std::map<int, QCursor> cache;
    return cache;
}

} // namespace

const char* CursorName(int id) {
    const TCursorArt* art = ArtOf(id);
    return art ? art->Name : nullptr;
}

QCursor ScreenCursor(int id) {
    const TCursorArt* art = ArtOf(id);
    if (!art) return QCursor(Qt::ArrowCursor);
    auto& cache = CursorCache();
    auto found = cache.find(id);
    if (found == cache.end()) found = cache.emplace(id, QCursor(DrawCursor(*art), kHotSpot, kHotSpot)).first;
    return found->second;
}

int CursorMargin(const QCursor& cursor) {
    if (cursor.shape() != Qt::BitmapCursor) return kSystemCursorHeight;
    // A cursor of a bitmap and a mask has no pixmap to read: counted like the standard ones.
    QImage image = cursor.pixmap().toImage();
    if (image.isNull()) return kSystemCursorHeight;
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return y - cursor.hotSpot().y();
    return kSystemCursorHeight;
}

} // namespace zev
