#pragma once
// Drawing routines the controls share: the classic dotted focus frame, the
// edges of the small buttons inside the dial edit and the dash box, and the paint
// of the controls that hand their painting to an OnPaint handler.
#include <QRect>

#include <functional>

class QColor;
class QFont;
class QPainter;
class QWidget;

namespace zev {

// The dotted focus frame: every other pixel of the rectangle's border inverted,
// so drawing it twice takes it away again.
void DrawFocusRect(QPainter& painter, const QRect& rect);

// A small button's face: a raised edge (flat when pressed) around a button-face
// fill. Answers the rectangle inside the edge.
QRect DrawButtonFace(QPainter& painter, const QRect& rect, bool pressed);

// The background of a surface an OnPaint handler paints: filled with color before
// each paint or, when opaque, not erased at all, so that a handler that covers
// the whole surface paints without flicker.
void SetPaintBackground(QWidget& surface, const QColor& color, bool opaque);

// One paint through an OnPaint handler: a painter on surface holding font and a
// brush of color is published in canvas while paint runs (nullptr again after).
void PaintThroughCanvas(QWidget& surface, const QFont& font, const QColor& color, QPainter*& canvas,
                        const std::function<void()>& paint);

} // namespace zev
