/*
 * Handles the right button itself and leaves the other buttons to the base list. The press moves
 * the selection and the release opens the menu, so the menu finds the line under the press already
 * current; FRightPress ties the two together.
 */
#include "controls/SmartListBox.h"

#include <QMenu>
#include <QMouseEvent>

namespace zev {

TSmartListBox::TSmartListBox(QWidget* parent) : TListBoxBase(parent) {
    // The menu opens from the right release only, never through a context-menu event.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TSmartListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        TListBoxBase::mousePressEvent(event);
        return;
    }
    // A second right press before the release changes nothing.
    if (FRightPress) return;
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? index.row() : -1; // below the last line: no line
    if (row != currentRow()) {
        setCurrentRow(row);
        Q_EMIT OnClick();
    }
    FRightPress = true;
}

void TSmartListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton || !FRightPress) {
        TListBoxBase::mouseReleaseEvent(event);
        return;
    }
    FRightPress = false;
    const QPoint at = event->position().toPoint();
    // The QPointer turns null when the menu is destroyed, so a deleted menu is simply not opened.
    if (FPopupMenu && viewport()->rect().contains(at)) FPopupMenu->popup(viewport()->mapToGlobal(at));
}

} // namespace zev
