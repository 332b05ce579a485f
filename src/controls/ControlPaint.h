#pragma once
// Drawing routines the controls share: the classic dotted focus frame and the
// edges of the small buttons inside the dial edit and the dash box.
#include <QRect>

class QPainter;

namespace zev {

// The dotted focus frame: every other pixel of the rectangle's border inverted,
// so drawing it twice takes it away again.
void DrawFocusRect(QPainter& painter, const QRect& rect);

// A small button's face: a raised edge (flat when pressed) around a button-face
// fill. Answers the rectangle inside the edge.
QRect DrawButtonFace(QPainter& painter, const QRect& rect, bool pressed);

} // namespace zev
