#pragma once
// The windowed program's RefreshMouseCursor and its immediate repaints. Both act at
// once, except while the window they concern is painting: Qt paints a window
// through one backing store, and a widget of it painted or a move to it handled
// from inside that paint would paint into the store a second time. Then the work
// is posted to run right after the paint (the move) or left to the paint in
// progress (the repaint). A paint of another window does not hold them up.
class QWidget;

namespace zev {

// A mouse move at the pointer's present position, with the present buttons and
// modifiers, to the widget that holds the mouse grab, else to the widget under the
// pointer. Sent at once; from inside a paint of its window posted instead (several requests made
// before it runs give one move, read when it runs).
void RepostMouseMove();

// Whether the widget's window, or a widget inside it, is inside its paint event.
bool PaintInProgress(const QWidget& widget);

// Repaints the widget at once; while a paint of its window is in progress, asks for a repaint.
void RepaintNow(QWidget* widget);

} // namespace zev
