#pragma once
// The items of a list's context menu whose keys also act on the list itself.
#include <QKeySequence>
#include <QList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace zev {

class TFormNoxBase;

// A row of a table of such items: the member that keeps the item, its name, caption,
// key and the handler of the owner class T.
template <class T>
struct TListMenuRow {
    QAction** Field;
    const char* Name;
    const char* Caption;
    QKeySequence Key;
    void (T::*Handler)();
};

// Adds an item named Name to Menu, with the first of Keys shown beside it. Choosing
// the item runs Handler. Each key also acts on List while it has the focus: Prepare
// runs first (it sets the items' states, as opening the menu does), then Handler only
// when the item is enabled. Both go through the form's Dispatch.
QAction* AddListMenuItem(TFormNoxBase& form, QMenu& menu, QWidget& list, const char* name, const char* caption,
                         const QList<QKeySequence>& keys, std::function<void()> prepare, std::function<void()> handler);

} // namespace zev
