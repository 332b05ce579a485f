/*
 * Runs a hand-painted button as a small state machine. Mouse handlers and SetDown write FState,
 * UpdateState corrects it for the enabled flag just before painting, and paintEvent turns it into
 * edges, a dither and a shifted picture. FDown is the lasting value, FState what shows at the
 * moment. Without a menu, a click runs from press through release to Click; with one, the press
 * calls Click at once and the menu's hiding resets the state.
 */
#include "controls/MenuButton.h"

#include "controls/Action.h"
#include "controls/ControlPaint.h"
#include "controls/GdiLines.h"
#include "controls/ImageListEx.h"
#include "platform/qt/ClassicLook.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace zev {

TMenuButton::TMenuButton(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, 22, 23);
    setAttribute(Qt::WA_Hover);
}

void TMenuButton::SetDown(bool down) {
    FDown = down;
    // On a disabled button this lasts until the next paint, where UpdateState sets 1 again.
    FState = down ? 3 : 0;
    update();
}

void TMenuButton::SetFlat(bool flat) {
    if (flat == FFlat) return;
    FFlat = flat;
    update();
}

void TMenuButton::SetTransparent(bool transparent) {
    if (transparent == FTransparent) return;
    FTransparent = transparent;
    update();
}

void TMenuButton::SetImages(TImageListEx* images) {
    if (images == FImages) return;
    FImages = images;
    update();
}

void TMenuButton::SetImageIndex(int index) {
    if (index == FImageIndex) return;
    FImageIndex = index;
    update();
}

void TMenuButton::SetDropdownMenu(QMenu* menu) {
    // Otherwise the old menu's closing would still reset this button's state.
    if (FMenu) disconnect(FMenu, nullptr, this, nullptr);
    FMenu = menu;
    // Up again once the menu closed.
    if (menu)
        connect(menu, &QMenu::aboutToHide, this, [this] {
            FState = 0;
            update();
            UpdateHot();
        });
}

void TMenuButton::SetAction(TAction* action) {
    if (FAction) disconnect(FAction, nullptr, this, nullptr);
    FAction = action;
    if (!action) return;
    connect(action, &QAction::changed, this, [this] { ActionChanged(false); });
    ActionChanged(true);
}

// With defaultsOnly, a button that is down and a picture index already set are kept, but the
// enabled flag is taken over regardless. A button with index 4 linked to an action with index 7
// keeps 4 until the action's next change, which passes false and copies 7.
void TMenuButton::ActionChanged(bool defaultsOnly) {
    if (!FAction) return;
    if (!defaultsOnly || !FDown) {
        // SetDown also resets FState, so calling it for an equal value would undo the look of a
        // press in progress.
        if (FAction->isChecked() != FDown) SetDown(FAction->isChecked());
    }
    if (!defaultsOnly || FImageIndex < 0) SetImageIndex(FAction->ImageIndex());
    setEnabled(FAction->isEnabled());
}

void TMenuButton::UpdateState() {
    if (!isEnabled()) {
        FState = 1;
        // Ends a press under way, so a later release is not taken for its click.
        FDragging = false;
    } else if (FState == 1) {
        FState = FDown ? 3 : 0;
    }
}

void TMenuButton::paintEvent(QPaintEvent*) {
    using enum TSysColor;
    UpdateState();
    QPainter p(this);
    QRect r = rect();
    const QColor face = palette().color(QPalette::Button);
    if (FFlat) {
        if (FState == 2 || FState == 3 || (FHot && FState != 1)) {
            if (!FTransparent) p.fillRect(r, face);
            if (FState >= 2) DrawEdge(p, r, SysColor(BtnShadow), SysColor(BtnHighlight));
            else DrawEdge(p, r, SysColor(BtnHighlight), SysColor(BtnShadow));
        } else if (!FTransparent) {
            p.fillRect(r, face);
        }
        // Shrinks even when no edge was drawn, so the picture does not jump when the edge appears.
        r.adjust(1, 1, -1, -1);
    } else {
        r = DrawButtonFace(p, r, FState >= 2);
    }
    if (FState == 3 && !(FFlat && FHot)) {
        // The dither of face and highlight, aligned to the button's origin.
        QImage dither(2, 2, QImage::Format_RGB32);
        dither.setPixel(0, 0, SysColor(BtnFace).rgb());
        dither.setPixel(1, 1, SysColor(BtnFace).rgb());
        dither.setPixel(1, 0, SysColor(BtnHighlight).rgb());
        dither.setPixel(0, 1, SysColor(BtnHighlight).rgb());
        QBrush brush(dither);
        p.setBrushOrigin(0, 0);
        p.fillRect(r, brush);
    }
    if (FImages && FImageIndex >= 0 && FImageIndex < FImages->Count()) {
        // A flat 22 x 23 button leaves 20 x 21 inside; a 16 x 16 picture then lands at 1 + 2 = 3
        // both ways, and at 4 when down.
        int x = r.left() + (r.width() - FImages->Width()) / 2, y = r.top() + (r.height() - FImages->Height()) / 2;
        if (FState >= 2) {
            ++x;
            ++y;
        }
        FImages->Draw(p, x, y, FImageIndex, isEnabled());
    }
}

bool TMenuButton::Inside(QPoint at) const {
    // The bottom edge counts as inside.
    return at.x() >= 0 && at.x() < width() && at.y() >= 0 && at.y() <= height();
}

void TMenuButton::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    if (FMenu) {
        FState = 2;
        // Paints the sunken look at once, before the menu opens. Returning without FDragging makes
        // the release handler ignore this press.
        repaint();
        Click();
        return;
    }
    if (!FDown) {
        FState = 2;
        repaint();
    }
    FDragging = true;
}

void TMenuButton::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (!FDragging) return;
    // A button that is stuck down keeps 3 wherever the pointer goes; others follow the pointer in
    // and out.
    const int state = FDown ? 3 : Inside(event->position().toPoint()) ? 2 : 0;
    if (state != FState) {
        FState = state;
        update();
    }
}

void TMenuButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (!FDragging || event->button() != Qt::LeftButton) return;
    FDragging = false;
    // Cleared before Click, so that a state set by an OnClick handler through SetDown survives.
    FState = 0;
    update();
    if (Inside(event->position().toPoint())) Click();
    else if (FDown) FState = 3;
    UpdateHot();
}

void TMenuButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a double click in place of the second press, so it must start a press too, or fast
    // clicking would lose every second click.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && FDown) Q_EMIT OnDblClick();
}

void TMenuButton::Click() {
    if (FMenu) {
        // A grab still held would keep mouse events from the menu.
        if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
        FMenu->popup(mapToGlobal(QPoint(0, height())));
    } else {
        Q_EMIT OnClick();
        // Triggering a checkable action toggles it, and its changed signal comes back through
        // ActionChanged to set Down.
        if (FAction) FAction->trigger();
    }
    update();
    UpdateHot();
}

void TMenuButton::UpdateHot() {
    if (!FFlat || !isEnabled()) return;
    // Asks for the real pointer position, since leaveEvent keeps FHot during a drag and a menu can
    // hide the leaving.
    const bool hot = QApplication::widgetAt(QCursor::pos()) == this;
    if (hot != FHot) {
        FHot = hot;
        repaint();
    }
}

void TMenuButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // No hot look while some widget holds the mouse, such as during a drag that began elsewhere.
    if (FFlat && !FHot && isEnabled() && !QWidget::mouseGrabber() && (!parentWidget() || parentWidget()->isEnabled())) {
        FHot = true;
        repaint();
    }
}

void TMenuButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (FFlat && FHot && isEnabled() && !FDragging) {
        FHot = false;
        update();
    }
}

void TMenuButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The disabled state is worked out while painting, so a change of the enabled flag needs a
    // repaint to take effect.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::PaletteChange)
        update();
}

} // namespace zev
