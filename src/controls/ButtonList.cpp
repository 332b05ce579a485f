/*
 * Draws a grid of buttons in one widget and turns mouse and key input into clicks. TButtonGrid
 * does the arithmetic between index, cell and rectangle; TButtonList keeps a state byte for each
 * item, the focus index and two hold flags, FCaptured for the mouse and FKeyPress for Space. A
 * press sets state 1, and the release clicks if the state is still 1. CancelMode drops a hold
 * without a click. A change of size, border or button size goes through UpdateGrid, which can
 * resize the widget in turn.
 */
#include "controls/ButtonList.h"

#include "controls/ControlPaint.h"
#include "controls/ScrollFrame.h" // TBorderStyle
#include "platform/qt/ClassicLook.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

namespace zev {

TButtonGrid TButtonGrid::Layout(QSize client, int buttonWidth, int buttonHeight, bool autoSize) {
    TButtonGrid g;
    g.ButtonWidth = buttonWidth;
    g.ButtonHeight = buttonHeight;
    if (buttonWidth <= 0 || buttonHeight <= 0) return g;
    // Integer division drops a partly visible column or row.
    g.Columns = client.width() / buttonWidth;
    g.Rows = client.height() / buttonHeight;
    if (autoSize) {
        g.Columns = std::max(g.Columns, 1);
        g.Rows = std::max(g.Rows, 1);
    }
    return g;
}

QRect TButtonGrid::ButtonRect(int index) const {
    // An empty grid must return here, because the next line divides by Rows.
    if (Columns * Rows == 0 || index < 0) return {};
    // With 4 rows of 80 x 24 buttons, index 5 is column 1, row 1, at (80, 24).
    return {(index / Rows) * ButtonWidth, (index % Rows) * ButtonHeight, ButtonWidth, ButtonHeight};
}

int TButtonGrid::IndexAt(QPoint p, QSize client, int count) const {
    if (p.x() < 0 || p.y() < 0 || p.x() >= client.width() || p.y() >= client.height()) return -1;
    if (ButtonWidth <= 0 || ButtonHeight <= 0) return -1;
    const int column = p.x() / ButtonWidth, row = p.y() / ButtonHeight;
    // Without AutoSize the client can be larger than the grid; a point in that leftover strip hits
    // no button.
    if (column >= Columns || row >= Rows) return -1;
    const int index = column * Rows + row;
    return index < count ? index : -1;
}

int TButtonGrid::Move(int focus, int key, int count) const {
    if (Columns * Rows == 0 || focus < 0) return focus;
    int column = focus / Rows, row = focus % Rows;
    switch (key) {
    case Qt::Key_Left: column = std::max(column - 1, 0); break;
    case Qt::Key_Up: row = std::max(row - 1, 0); break;
    case Qt::Key_Right: column = std::min(column + 1, Columns - 1); break;
    case Qt::Key_Down: row = std::min(row + 1, Rows - 1); break;
    default: return focus;
    }
    // With 4 rows and 6 items, Right from index 3 leads to column 1, row 3, which is index 7; that
    // is past the items, so the focus stays at 3.
    const int index = row + Rows * column;
    return index < count ? index : focus;
}

TButtonList::TButtonList(QWidget* parent) : QWidget(parent), FBorderStyle(TBorderStyle::Single) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background first, so paintEvent has to cover the border and the whole
    // client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Less the border of 2 on each side this leaves 160 x 96, exactly 2 columns and 4 rows of the
    // default 80 x 24 buttons.
    resize(164, 100);
    SetItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
              QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
}

int TButtonList::BorderWidth() const { return FBorderStyle == TBorderStyle::Single ? 2 : 0; }

QRect TButtonList::ClientRect() const {
    const int b = BorderWidth();
    return rect().adjusted(b, b, -b, -b);
}

void TButtonList::SetItems(const QStringList& items) {
    FItems = items;
    // States stay with the index, not the text: a disabled button 2 is still disabled under its
    // new caption, and added items start at 0.
    FStates.resize(size_t(FItems.size()), 0);
    update();
}

int TButtonList::ButtonState(int index) const { return Valid(index) ? FStates[size_t(index)] : 0; }

void TButtonList::SetButtonWidth(int width) {
    if (width <= 0 || width == FGrid.ButtonWidth) return;
    FGrid.ButtonWidth = width;
    UpdateGrid();
    update();
}

void TButtonList::SetButtonHeight(int height) {
    if (height <= 0 || height == FGrid.ButtonHeight) return;
    FGrid.ButtonHeight = height;
    UpdateGrid();
    update();
}

void TButtonList::SetAutoSize(bool autoSize) {
    if (autoSize == FAutoSize) return;
    FAutoSize = autoSize;
    UpdateGrid();
}

void TButtonList::SetBorderStyle(TBorderStyle style) {
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    UpdateGrid();
    update();
}

void TButtonList::UpdateGrid() {
    // FInUpdate stops the recursion: the resize below can reach this method again through
    // resizeEvent.
    if (FGrid.ButtonWidth <= 0 || FGrid.ButtonHeight <= 0 || FInUpdate) return;
    FGrid = TButtonGrid::Layout(ClientRect().size(), FGrid.ButtonWidth, FGrid.ButtonHeight, FAutoSize);
    if (FAutoSize) {
        const int b = 2 * BorderWidth();
        FInUpdate = true;
        // The border is added back around the snapped client: a 200 x 110 widget has a 196 x 106
        // client, fits 2 x 4 default buttons, and shrinks to 164 x 100.
        resize(FGrid.SnappedClient() + QSize(b, b));
        FInUpdate = false;
    }
}

void TButtonList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateGrid();
}

void TButtonList::SetState(int index, int state) {
    if (!Valid(index) || FStates[size_t(index)] == state) return;
    FStates[size_t(index)] = static_cast<unsigned char>(state);
    RepaintButton(index);
}

void TButtonList::RepaintButton(int index) {
    // Grid rectangles start at the client's corner, while update() wants widget coordinates. A
    // focus of -1 is skipped.
    if (index >= 0) update(FGrid.ButtonRect(index).translated(ClientRect().topLeft()));
}

void TButtonList::SetButtonEnabled(int index, bool enabled) {
    if (!Valid(index)) return;
    // Enabling sets state 0 whatever it was, so a button that is held down comes up.
    SetState(index, enabled ? 0 : 2);
}

void TButtonList::SetFocusIndex(int index) {
    if (index == FFocus || index < 0 || index >= int(FItems.size())) return;
    RepaintButton(FFocus);
    FFocus = index;
    RepaintButton(FFocus);
}

void TButtonList::Click() {
    Q_EMIT OnClick();
    // FFocus is read after the OnClick handlers have run, so a directly connected handler that
    // moves the focus changes the index sent here.
    Q_EMIT OnButtonClick(FFocus);
}

void TButtonList::CancelMode() {
    if (!FCaptured && !FKeyPress) return;
    FCaptured = false;
    FKeyPress = false;
    // Only a pressed button is reset; a disabled one keeps state 2.
    if (ButtonState(FFocus) == 1) SetState(FFocus, 0);
}

void TButtonList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (FBorderStyle == TBorderStyle::Single) qDrawWinPanel(&p, rect(), palette(), true);
    const QRect client = ClientRect();
    p.fillRect(client, SysColor(TSysColor::BtnFace));
    p.translate(client.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), client.size()));
    p.setFont(font());
    const bool focused = hasFocus();
    const int shown = std::min(FGrid.Columns * FGrid.Rows, int(FItems.size()));
    for (int i = 0; i < shown; ++i) {
        QRect r = FGrid.ButtonRect(i);
        // Taken before r shrinks or shifts, so the focus rectangle stays put while the button goes
        // down.
        const QRect f = r.adjusted(4, 4, -4, -4);
        const int state = FStates[size_t(i)];
        if (focused && i == FFocus && state != 2) {
            p.setPen(QColor(0, 0, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            // The face gives up one pixel on each side to the black frame of the focus button.
            r.adjust(1, 1, -1, -1);
        }
        r = DrawButtonFace(p, r, state == 1);
        if (state == 1) r.translate(1, 1);
        const int flags = Qt::AlignCenter | Qt::TextSingleLine;
        if (state == 2) {
            // Disabled text looks engraved: a highlight copy one pixel down and right, with the
            // shadow copy over it.
            p.setPen(SysColor(TSysColor::BtnHighlight));
            p.drawText(r.translated(1, 1), flags, FItems[i]);
            p.setPen(SysColor(TSysColor::BtnShadow));
            p.drawText(r, flags, FItems[i]);
        } else {
            p.setPen(SysColor(TSysColor::BtnText));
            p.drawText(r, flags, FItems[i]);
        }
        if (focused && i == FFocus) DrawFocusRect(p, f);
    }
}

void TButtonList::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QRect client = ClientRect();
    const QPoint at = event->position().toPoint() - client.topLeft();
    const int index = FGrid.IndexAt(at, client.size(), int(FItems.size()));
    if (FKeyPress && index != FFocus) {
        // The button held with Space comes up; a press outside every button leaves
        // no focus button, so the Space release clicks nothing.
        SetState(FFocus, 0);
        RepaintButton(FFocus);
        FFocus = index;
    }
    if (index < 0 || FStates[size_t(index)] == 2) return;
    setFocus(Qt::MouseFocusReason);
    // The old focus button has to lose its frame, so it is repainted before the index changes.
    RepaintButton(FFocus);
    FFocus = index;
    FCaptured = true;
    SetState(index, 1);
    // SetState repaints nothing if the state was already 1, as when Space holds this button.
    RepaintButton(index);
}

void TButtonList::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (!FCaptured || !Valid(FFocus) || FStates[size_t(FFocus)] == 2) return;
    const QRect client = ClientRect();
    const QPoint at = event->position().toPoint() - client.topLeft();
    // Dragging off the button lifts it and dragging back presses it again; the focus does not
    // follow the mouse to other buttons.
    SetState(FFocus, FGrid.ButtonRect(FFocus).contains(at) ? 1 : 0);
}

void TButtonList::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !FCaptured) return;
    // The hold ends before Click, so a handler that takes the focus away leaves CancelMode no
    // mouse hold to undo.
    FCaptured = false;
    if (ButtonState(FFocus) == 1) {
        // This click also uses up a Space hold on the same button; otherwise releasing Space could
        // click again.
        FKeyPress = false;
        SetState(FFocus, 0);
        Click();
    }
    // The mouse was released outside while Space is still down, so the button goes back to
    // pressed.
    if (FKeyPress) SetState(FFocus, 1);
}

void TButtonList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter clicks an enabled focus button, and the dialog's default button
        // stays quiet; Shift or Ctrl, or no usable button, leave it to the dialog.
        const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
        if (!(mods & (Qt::ShiftModifier | Qt::ControlModifier)) && Valid(FFocus) && FStates[size_t(FFocus)] != 2) {
            Click();
            event->accept();
            return;
        }
        // Otherwise the dialog's default button, as the dialog key does (also with
        // Shift or Ctrl held).
        for (QPushButton* button : window()->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                event->accept();
                return;
            }
        }
        event->ignore();
        return;
    }
    // Arrows and Space do nothing during a hold, so the held button keeps the focus.
    if (!FCaptured && !FKeyPress && FGrid.Columns * FGrid.Rows > 0) {
        if (arrow) {
            // With no valid focus button, any arrow goes to button 0; the check below rejects that
            // for an empty list.
            const int target = Valid(FFocus) ? FGrid.Move(FFocus, key, int(FItems.size())) : 0;
            if (target != FFocus && target < int(FItems.size())) {
                RepaintButton(FFocus);
                FFocus = target;
                RepaintButton(FFocus);
            }
        } else if (key == Qt::Key_Space && !event->isAutoRepeat() && Valid(FFocus) && FStates[size_t(FFocus)] != 2) {
            // Auto-repeat presses are filtered out above, so holding Space starts one hold only.
            FKeyPress = true;
            SetState(FFocus, 1);
        }
    }
    // These keys are accepted even when they changed nothing, which keeps them from passing to the
    // parent widget.
    if (arrow || key == Qt::Key_Space) event->accept();
    else QWidget::keyPressEvent(event);
}

void TButtonList::keyReleaseEvent(QKeyEvent* event) {
    // Key repeat can deliver releases while Space is still down; only the real one ends the hold.
    if (FKeyPress && event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        FKeyPress = false;
        if (ButtonState(FFocus) == 1) {
            SetState(FFocus, 0);
            Click();
            // A mouse hold on the same button ends too, so its release does not click a second
            // time.
            FCaptured = false;
        }
    }
    QWidget::keyReleaseEvent(event);
}

void TButtonList::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    RepaintButton(FFocus);
}

void TButtonList::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    CancelMode();
    RepaintButton(FFocus);
}

void TButtonList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if ((event->type() == QEvent::ActivationChange && !isActiveWindow()) ||
        (event->type() == QEvent::EnabledChange && !isEnabled()))
        CancelMode();
}

void TButtonList::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    CancelMode();
}

} // namespace zev
