#pragma once
// A list box whose right press selects the line under the pointer (OnClick when
// that changed the selection; below the last line no line is selected) and whose
// right release opens its popup menu at the release point when it is inside.
#include "controls/ListBoxBase.h"

#include <QMenu>
#include <QPointer>

namespace zev {

class TSmartListBox : public TListBoxBase {
    Q_OBJECT
public:
    explicit TSmartListBox(QWidget* parent = nullptr);
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* menu) { FPopupMenu = menu; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<QMenu> FPopupMenu;
    bool FRightPress = false;
};

} // namespace zev
