/*
 * Wraps Qt's event delivery in a catch of std::exception; other thrown types pass through.
 */
#include "editor/StartupApplication.h"

#include "controls/NoxBase.h"

#include <exception>

namespace zev {

bool TEditorApplication::notify(QObject* receiver, QEvent* event) {
    return NotifyGuarded([&] { return QApplication::notify(receiver, event); });
}

bool NotifyGuarded(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        // A modal dialog blocks input to other windows, so it is preferred as owner.
        QWidget* owner = QApplication::activeModalWidget();
        if (!owner) owner = QApplication::activeWindow();
        HandleException(owner, e);
        return false;
    }
}

} // namespace zev
