/*
 * Shared drawing helpers for the controls: a dotted focus rectangle, a classic button face, and
 * two for widgets that paint their own surface. The drawing functions save and restore the
 * painter, so callers keep their pen and brush. DrawButtonFace returns the rectangle left for the
 * content.
 */
#include "controls/ControlPaint.h"

#include "platform/qt/ClassicLook.h"

#include <QPainter>
#include <QPolygon>
#include <QWidget>

namespace zev {

void DrawFocusRect(QPainter& painter, const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    QPolygon dots;
    auto dot = [&dots, &rect](int x, int y) {
        // Every second point, counted from the rectangle's own corner, so the pattern moves with
        // the rectangle.
        if (((x - rect.left()) + (y - rect.top())) % 2 == 0) dots << QPoint(x, y);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        // In a rectangle one pixel high both edges are the same row; a point drawn twice with XOR
        // would vanish.
        if (rect.bottom() != rect.top()) dot(x, rect.bottom());
    }
    // The corners already belong to the horizontal edges, so this loop leaves them out.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left()) dot(rect.right(), y);
    }
    painter.save();
    // XOR with white inverts what is below, so drawing the same rectangle again removes it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor(255, 255, 255));
    painter.drawPoints(dots);
    painter.restore();
}

QRect DrawButtonFace(QPainter& painter, const QRect& rect, bool pressed) {
    using enum TSysColor;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect, SysColor(BtnFace));
    auto line = [&painter](QColor c, int x1, int y1, int x2, int y2) {
        painter.setPen(c);
        painter.drawLine(x1, y1, x2, y2);
    };
    const QRect r = rect;
    if (pressed) {
        // Flat: a shadow line all round, the inner ring in the face colour.
        painter.setPen(SysColor(BtnShadow));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, hence
        // the -1.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.restore();
        return r.adjusted(2, 2, -2, -2);
    }
    // Raised: light outer top-left, dark outer bottom-right; white inner
    // top-left, shadow inner bottom-right.
    line(SysColor(BtnFace), r.left(), r.bottom(), r.left(), r.top());
    line(SysColor(BtnFace), r.left(), r.top(), r.right(), r.top());
    // Drawn after the light lines, the dark ones win the shared bottom-left and top-right corners;
    // the inner ring repeats this order.
    line(SysColor(DkShadow3D), r.left(), r.bottom(), r.right(), r.bottom());
    line(SysColor(DkShadow3D), r.right(), r.top(), r.right(), r.bottom());
    line(SysColor(BtnHighlight), r.left() + 1, r.bottom() - 1, r.left() + 1, r.top() + 1);
    line(SysColor(BtnHighlight), r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    line(SysColor(BtnShadow), r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    line(SysColor(BtnShadow), r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    painter.restore();
    return r.adjusted(2, 2, -2, -2);
}

void SetPaintBackground(QWidget& surface, const QColor& color, bool opaque) {
    QPalette p = surface.palette();
    p.setColor(QPalette::Window, color);
    surface.setPalette(p);
    surface.setBackgroundRole(QPalette::Window);
    // Unless the surface is opaque, Qt fills it with the colour before its paint event; an opaque
    // one must paint every pixel itself.
    surface.setAutoFillBackground(!opaque);
    surface.setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void PaintThroughCanvas(QWidget& surface, const QFont& font, const QColor& color, QPainter*& canvas,
                        const std::function<void()>& paint) {
    QPainter painter(&surface);
    painter.setFont(font);
    painter.setBrush(color);
    // Sets the caller's pointer back to null on leaving, even by an exception. Being declared
    // after the painter, it is destroyed first, so the pointer does not outlive its target.
    struct TPublished {
        QPainter*& Canvas;
        ~TPublished() { Canvas = nullptr; }
    } published{canvas};
    canvas = &painter;
    paint();
}

} // namespace zev
