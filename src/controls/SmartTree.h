#pragma once
// The map tree's tree view: a press of either mouse button selects the node under
// the pointer first (a left drag starts from it), and a right click reports the
// node (OnPopupSelect) before the popup menu opens at the pointer.
#include <QMenu>
#include <QPointer>
#include <QTreeWidget>

namespace zev {

class TSmartTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TSmartTreeView(QWidget* parent = nullptr);

    // A right click also selects the node (off by default; the map tree sets it).
    bool RightClickSelect() const { return FRightClickSelect; }
    void SetRightClickSelect(bool on) { FRightClickSelect = on; }
    // The menu a right click on a node opens; none by default.
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* menu) { FPopupMenu = menu; }

Q_SIGNALS:
    // A mouse button went down or up over the tree (at a point of the tree's viewport).
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // A right click on a node, before its popup menu opens.
    void OnPopupSelect(QTreeWidgetItem* node);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void RightClick(QPoint pos, QPoint screenPos);
    bool FRightClickSelect = false;
    QPointer<QMenu> FPopupMenu;
};

} // namespace zev
