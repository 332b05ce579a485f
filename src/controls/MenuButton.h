#pragma once
// A flat tool button that shows one picture of an image list, can stay down,
// follows an action (its check state and picture) and can open a drop-down menu
// on the press. Drawing states: 0 up, 1 disabled, 2 down, 3 stuck down (Down).
#include "controls/Action.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace zev {

class TImageListEx;

class TMenuButton : public QWidget {
    Q_OBJECT
public:
    explicit TMenuButton(QWidget* parent = nullptr);

    bool Down() const { return FDown; }
    void SetDown(bool down);
    bool Flat() const { return FFlat; }
    void SetFlat(bool flat);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    TImageListEx* Images() const { return FImages; }
    void SetImages(TImageListEx* images);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    QMenu* DropdownMenu() const { return FMenu; }
    void SetDropdownMenu(QMenu* menu);
    TAction* Action() const { return FAction; }
    // Links the action: Down and ImageIndex take its values where they are still
    // at their defaults, follow its later changes, and a click triggers it.
    void SetAction(TAction* action);

    int State() const { return FState; }
    bool Hot() const { return FHot; }
    // The click: opens the drop-down menu, else OnClick (or the action).
    void Click();

Q_SIGNALS:
    void OnClick();
    void OnDblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateState();
    void UpdateHot();
    void ActionChanged(bool defaultsOnly);
    bool Inside(QPoint at) const;

    bool FDown = false;
    bool FDragging = false;
    bool FTransparent = true;
    bool FFlat = false;
    bool FHot = false;
    TImageListEx* FImages = nullptr;
    int FImageIndex = -1;
    QPointer<QMenu> FMenu;
    QPointer<TAction> FAction;
    int FState = 0;
};

} // namespace zev
