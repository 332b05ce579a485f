#pragma once
// Lines and edges drawn pixel for pixel as the classic system draws them: a line
// leaves out its last pixel, so joined polylines meet without overdraw.
#include <QColor>
#include <QPoint>
#include <QRect>

#include <initializer_list>

class QPainter;

namespace zev {

// A line from a to b without the pixel b.
void GdiLine(QPainter& p, const QColor& color, QPoint a, QPoint b);
void GdiPolyline(QPainter& p, const QColor& color, std::initializer_list<QPoint> points);
// A filled polygon whose outline is in the same colour.
void GdiPolygon(QPainter& p, const QColor& color, std::initializer_list<QPoint> points);
// A one-pixel edge: topLeft colour on the top and left lines, bottomRight on the
// bottom and right lines.
void DrawEdge(QPainter& p, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

} // namespace zev
