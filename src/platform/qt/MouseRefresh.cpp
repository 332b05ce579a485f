#include "platform/qt/MouseRefresh.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace zev {

namespace {
bool gMovePosted = false;

void SendMouseMove() {
    const QPoint global = QCursor::pos();
    QWidget* target = QWidget::mouseGrabber();
    if (!target) target = QApplication::widgetAt(global);
    if (!target) return;
    QMouseEvent move(QEvent::MouseMove, QPointF(target->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                     QGuiApplication::mouseButtons(), QGuiApplication::queryKeyboardModifiers());
    QCoreApplication::sendEvent(target, &move);
}

bool InPaint(const QWidget* widget) { return widget->testAttribute(Qt::WA_WState_InPaintEvent); }
} // namespace

bool PaintInProgress() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (InPaint(window)) return true;
        for (const QWidget* child : window->findChildren<QWidget*>())
            if (InPaint(child)) return true;
    }
    return false;
}

void RepostMouseMove() {
    if (!PaintInProgress()) {
        SendMouseMove();
        return;
    }
    if (gMovePosted) return;
    gMovePosted = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            gMovePosted = false;
            RepostMouseMove();
        },
        Qt::QueuedConnection);
}

void RepaintNow(QWidget* widget) {
    if (PaintInProgress()) widget->update();
    else widget->repaint();
}

} // namespace zev
