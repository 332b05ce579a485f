#include "platform/qt/MouseRefresh.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace zev {

void RepostMouseMove() {
    const QPoint global = QCursor::pos();
    QWidget* target = QWidget::mouseGrabber();
    if (!target) target = QApplication::widgetAt(global);
    if (!target) return;
    QMouseEvent move(QEvent::MouseMove, QPointF(target->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                     QGuiApplication::mouseButtons(), QGuiApplication::queryKeyboardModifiers());
    QCoreApplication::sendEvent(target, &move);
}

} // namespace zev
