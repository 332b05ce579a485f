#include "controls/SmartTree.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMouseEvent>

namespace zev {

TSmartTreeView::TSmartTreeView(QWidget* parent) : QTreeWidget(parent) { setHeaderHidden(true); }

void TSmartTreeView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem* node = itemAt(pos);
    if (event->button() == Qt::RightButton) {
        // Only the generic mouse-down: the tree's own right-button handling does not run.
        if (node) setCurrentItem(node);
        event->accept();
        Q_EMIT OnMouseDown(event->button(), event->modifiers(), pos);
        return;
    }
    if (event->button() == Qt::LeftButton && node) setCurrentItem(node);
    Q_EMIT OnMouseDown(event->button(), event->modifiers(), pos);
    QTreeWidget::mousePressEvent(event);
}

void TSmartTreeView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        event->accept();
        Q_EMIT OnMouseUp(event->button(), event->modifiers(), pos);
        RightClick(pos, event->globalPosition().toPoint());
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
    Q_EMIT OnMouseUp(event->button(), event->modifiers(), pos);
}

// The right click: on empty space nothing; on a node (selected first when
// RightClickSelect is on) OnPopupSelect, then the popup menu at the pointer.
void TSmartTreeView::RightClick(QPoint pos, QPoint screenPos) {
    QTreeWidgetItem* node = itemAt(pos);
    if (!node) return;
    if (FRightClickSelect) setCurrentItem(node);
    Q_EMIT OnPopupSelect(node);
    if (FPopupMenu) FPopupMenu->popup(screenPos);
}

// The popup of a mouse click comes from the right release; a menu key still asks
// the window for its context menu.
void TSmartTreeView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->accept();
        return;
    }
    QTreeWidget::contextMenuEvent(event);
}

// Losing the focus ends a drag in progress without a drop.
void TSmartTreeView::focusOutEvent(QFocusEvent* event) {
    if (state() == DraggingState) {
        QDrag::cancel();
        setState(NoState);
    }
    QTreeWidget::focusOutEvent(event);
}

} // namespace zev
