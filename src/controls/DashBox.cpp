/*
 * Shows one line of text with a button child at the right end and turns three kinds of input into
 * the same OnClick signal. The button reports through ButtonClick, while Space and a left double
 * click emit the signal from the box itself. Border style and Ctl3D set BorderWidth, from which
 * the client area, the button's place and the painted area follow, so their setters redo the
 * height, then the button, then the painting. The button in turn reads the box's enabled state and
 * focus policy.
 */
#include "controls/DashBox.h"

#include "controls/ControlPaint.h"
#include "platform/qt/ClassicLook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace zev {

namespace {
constexpr int kButtonWidth = 15;
// The system's border height.
constexpr int kSystemBorder = 1;
} // namespace

// --- TDashButton -------------------------------------------------------------

TDashButton::TDashButton(TDashBox& box) : QAbstractButton(&box), FBox(box) {
    // The button takes no focus; a press hands it to the box, which paints the focused look.
    setFocusPolicy(Qt::NoFocus);
    resize(kButtonWidth, 16);
    connect(this, &QAbstractButton::clicked, &box, [&box] { box.ButtonClick(); });
}

void TDashButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (FBox.focusPolicy() != Qt::NoFocus) FBox.setFocus(Qt::MouseFocusReason);
        // While this is set, Space in the box fires no OnClick of its own beside the held button.
        FCaptured = true;
    }
    QAbstractButton::mousePressEvent(event);
}

void TDashButton::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before the base handler, which emits clicked from inside the release: OnClick
    // handlers already find the button free.
    if (event->button() == Qt::LeftButton) FCaptured = false;
    QAbstractButton::mouseReleaseEvent(event);
}

void TDashButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool pressed = isDown();
    DrawButtonFace(painter, rect(), pressed);
    QRect r = rect();
    // The raised face has its dots one pixel up and left, so they appear to sink when pressed.
    // With a width of 15 they start at x = 3, 6 and 9 raised and at 4, 7 and 10 pressed.
    if (!pressed) r.translate(-1, -1);
    const int cx = r.left() + r.width() / 2;
    const int cy = r.top() + r.height() / 2;
    const QColor colour = SysColor(FBox.isEnabled() ? TSysColor::BtnText : TSysColor::GrayText);
    for (int x : {cx - 3, cx, cx + 3}) painter.fillRect(x, cy - 1, 2, 2, colour);
}

// --- TDashBox ----------------------------------------------------------------

TDashBox::TDashBox(QWidget* parent) : QWidget(parent), FColor(SysColor(TSysColor::Window)) {
    FButton = new TDashButton(*this);
    setFocusPolicy(Qt::StrongFocus);
    resize(121, 25);
    UpdateFixedHeight();
}

void TDashBox::SetText(const QString& text) {
    FText = text;
    update();
}

void TDashBox::SetAutoSize(bool autoSize) {
    if (FAutoSize == autoSize) return;
    FAutoSize = autoSize;
    UpdateFixedHeight();
}

void TDashBox::SetBorderStyle(TBorderStyle style) {
    if (FBorderStyle == style) return;
    FBorderStyle = style;
    UpdateFixedHeight();
    // Placed by hand, because a new border width can leave the outer size as it was, and then no
    // resizeEvent comes to do it.
    PlaceButton();
    update();
}

void TDashBox::SetCtl3D(bool ctl3D) {
    if (FCtl3D == ctl3D) return;
    FCtl3D = ctl3D;
    // A new window: the height rule runs again.
    UpdateFixedHeight();
    PlaceButton();
    update();
}

void TDashBox::SetColor(const QColor& color) {
    FColor = color;
    update();
}

void TDashBox::UpdateFixedHeight() {
    if (FAutoSize && FBorderStyle == TBorderStyle::Single) {
        AdjustHeight();
    } else {
        // Only lifts the limits; the box keeps the height it has until something resizes it.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

// A text height of 12 gives 20 with Ctl3D and 18 without.
void TDashBox::AdjustHeight() { setFixedHeight(TextHeight(font()) + (FCtl3D ? 8 : 6) * kSystemBorder); }

int TDashBox::BorderWidth() const {
    if (FBorderStyle == TBorderStyle::None) return 0;
    return FCtl3D ? 2 : 1;
}

QRect TDashBox::ClientRect() const {
    int b = BorderWidth();
    return rect().adjusted(b, b, -b, -b);
}

void TDashBox::PlaceButton() {
    QRect client = ClientRect();
    // QRect::right() is the last column inside, hence the + 1. At a width of 121 with the 3D
    // border the client spans 2 to 118 and the button starts at 104.
    FButton->setGeometry(client.right() + 1 - kButtonWidth, client.top(), kButtonWidth, client.height());
}

void TDashBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceButton();
}

void TDashBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window is made now: the height rule runs with the font it has.
    if (!FShown) {
        FShown = true;
        UpdateFixedHeight();
    }
}

void TDashBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FBorderStyle == TBorderStyle::Single) {
        if (FCtl3D) {
            qDrawWinPanel(&painter, rect(), palette(), true);
        } else {
            painter.setPen(QColor(0, 0, 0));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    QRect r = ClientRect().adjusted(0, 0, -kButtonWidth, 0);
    painter.fillRect(r, FColor);
    r.adjust(1, 1, -1, -1);
    const bool focused = hasFocus();
    if (focused) {
        painter.fillRect(r, SysColor(TSysColor::Highlight));
        // Drawn after the fill, since it inverts the pixels it finds.
        DrawFocusRect(painter, r);
    }
    r.adjust(1, 1, -1, -1);
    QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    if (focused) text = SysColor(TSysColor::HighlightText);
    else if (!isEnabled()) text = SysColor(TSysColor::GrayText);
    painter.setPen(text);
    painter.setFont(font());
    // No prefix processing: an ampersand is shown as it is.
    painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, FText);
}

void TDashBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void TDashBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler treats the double click as a press, so the box has asked for the focus
    // before OnClick goes out.
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) Q_EMIT OnClick();
}

void TDashBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !FButton->Captured()) {
        Q_EMIT OnClick();
        event->accept();
        return;
    }
    // Arrows stay with the box (a dialog must not move the focus with them).
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->key() == Qt::Key_Up ||
        event->key() == Qt::Key_Down) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TDashBox::ButtonClick() { Q_EMIT OnClick(); }

void TDashBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TDashBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TDashBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        update();
        // The dots take their colour from the box's enabled state.
        FButton->update();
    }
}

} // namespace zev
