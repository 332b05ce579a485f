/*
 * Draws lines, polygon outlines and edges out of one-pixel fills, so the painter's pen plays no
 * part in which pixels are hit. GdiLine is the base that the polyline and the polygon's outline
 * are joined from.
 */
#include "controls/GdiLines.h"

#include <QPainter>
#include <QPolygon>

#include <cstdlib>
#include <vector>

namespace zev {

void GdiLine(QPainter& p, const QColor& color, QPoint a, QPoint b) {
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    // The error term decides whether x, y or both step. From (0,0) to (3,1) it starts at 3 - 1 = 2
    // and the pixels are (0,0), (1,0) and (2,1). Equal ends draw nothing.
    int error = dx + dy;
    while (x != b.x() || y != b.y()) {
        p.fillRect(x, y, 1, 1, color);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void GdiPolyline(QPainter& p, const QColor& color, std::initializer_list<QPoint> points) {
    const QPoint* prev = nullptr;
    for (const QPoint& pt : points) {
        if (prev) GdiLine(p, color, *prev, pt);
        prev = &pt;
    }
}

void GdiPolygon(QPainter& p, const QColor& color, std::initializer_list<QPoint> points) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygon(QList<QPoint>(points)));
    p.restore();
    const QPoint* prev = nullptr;
    for (const QPoint& pt : points) {
        if (prev) GdiLine(p, color, *prev, pt);
        prev = &pt;
    }
    // Closes the outline and draws the last point, which the loop left out. It reads both ends of
    // the list, so at least one point is needed.
    GdiLine(p, color, *(points.end() - 1), *points.begin());
}

void DrawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    if (r.width() <= 0 || r.height() <= 0) return;
    p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    p.fillRect(r.right(), r.top() + 1, 1, r.height() - 1, bottomRight);
}

} // namespace zev
