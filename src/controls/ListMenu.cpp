/*
 * Builds one context menu item and ties its keys to the list as well: the action shows the first
 * key, and a QShortcut per key does the work on the list. Both ways run the same handler through
 * the form.
 */
#include "controls/ListMenu.h"

#include "controls/NoxBase.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

namespace zev {

QAction* AddListMenuItem(TFormNoxBase& form, QMenu& menu, QWidget& list, const char* name, const char* caption,
                         const QList<QKeySequence>& keys, std::function<void()> prepare,
                         std::function<void()> handler) {
    QAction* action = menu.addAction(Utf8(caption));
    action->setObjectName(Utf8(name));
    if (!keys.isEmpty()) action->setShortcut(keys.first());
    // The menu's own shortcut acts only while the menu is open; the list's are below.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // The form is the connection's context object, so the captured reference is not used after the
    // form is destroyed.
    QObject::connect(action, &QAction::triggered, &form, [&form, handler] { form.Dispatch(handler); });
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, &list);
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &form, [&form, action, prepare, handler] {
            form.Dispatch([action, prepare, handler] {
                // The enabled state may date from the last opening of the menu, so it is refreshed
                // before the test.
                prepare();
                if (action->isEnabled()) handler();
            });
        });
    }
    return action;
}

} // namespace zev
