/*
 * Delivers a synthetic mouse move or a repaint at once, unless the window concerned is in the
 * middle of painting. RepostMouseMove and RepaintNow both ask PaintInProgress first; the move is
 * then queued on the event loop, the repaint turned into an update. All of it belongs to the GUI
 * thread.
 */
#include "platform/qt/MouseRefresh.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace zev {

namespace {
// True while a queued move waits to run; further requests then add nothing.
bool gMovePosted = false;

// The widget a move goes to: the one holding the mouse grab, else the one under the pointer.
QWidget* MoveTarget(const QPoint& global) {
    if (QWidget* grabber = QWidget::mouseGrabber()) return grabber;
    return QApplication::widgetAt(global);
}

bool InPaint(const QWidget* widget) { return widget->testAttribute(Qt::WA_WState_InPaintEvent); }
} // namespace

bool PaintInProgress(const QWidget& widget) {
    // Starts from the top-level window, so a paint in a sibling widget is noticed as well.
    const QWidget* window = widget.window();
    if (InPaint(window)) return true;
    for (const QWidget* child : window->findChildren<QWidget*>())
        if (InPaint(child)) return true;
    return false;
}

void RepostMouseMove() {
    const QPoint global = QCursor::pos();
    QWidget* target = MoveTarget(global);
    if (!target) return;
    if (!PaintInProgress(*target)) {
        QMouseEvent move(QEvent::MouseMove, QPointF(target->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                         QGuiApplication::mouseButtons(), QGuiApplication::queryKeyboardModifiers());
        QCoreApplication::sendEvent(target, &move);
        return;
    }
    if (gMovePosted) return;
    gMovePosted = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            // Cleared first, so that the call below can queue again if a paint is still in
            // progress.
            gMovePosted = false;
            RepostMouseMove();
        },
        Qt::QueuedConnection);
}

void RepaintNow(QWidget* widget) {
    if (PaintInProgress(*widget)) widget->update();
    else widget->repaint();
}

} // namespace zev
