#include "controls/FormEventHook.h"

#include <QCoreApplication>
#include <QWidget>

namespace zev {

TFormEventHook::TFormEventHook(QWidget& form, QEvent::Type type, THandler handler)
    : FForm(form), FType(type), FHandler(std::move(handler)) {
    QCoreApplication::instance()->installEventFilter(this);
}

TFormEventHook::~TFormEventHook() {
    if (auto* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool TFormEventHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != FType || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The form and its widgets, within its window (a window it owns keeps its own).
    if (widget != &FForm && !FForm.isAncestorOf(widget)) return false;
    return FHandler(*widget, *event);
}

} // namespace zev
