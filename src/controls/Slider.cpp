/*
 * Maps values to pixels and back for a thumb 9 pixels wide, then draws and moves that thumb. Mouse
 * and key handlers all end in SetPosition, which clamps, repaints the thumb's old and new places
 * and signals the change. A left press sets FCaptured until the release, but FDragging only when
 * it hits the thumb. While captured, the thumb stays lit and keys do not move it; otherwise FBlink
 * lights it in turns, driven by the timer and only with focus.
 */
#include "controls/Slider.h"

#include "controls/GdiLines.h"
#include "platform/qt/ClassicLook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zev {

// The result is the thumb's centre column. It travels width - 9 pixels, so the whole thumb fits at
// both ends: for width 121 and range 0 to 10, value 5 gives 112 * 5 / 10 + 4 = 60. The products
// are 64-bit because a wide range times the width can exceed an int.
int SliderValueToX(int width, int min, int max, int value) {
    if (min >= max) return 4;
    const long long product = static_cast<long long>(width - 9) * (static_cast<long long>(value) - min);
    return static_cast<int>(std::nearbyint(double(product) / double(static_cast<long long>(max) - min))) + 4;
}

// Does not limit its result: an x left of the groove or past its end gives a value outside min to
// max, which SetPosition clamps. With width 121 and range 0 to 10, x = 56 gives 5.
int SliderXToValue(int width, int min, int max, int x) {
    if (width - 9 <= 0) return min;
    const long long product = static_cast<long long>(x) * (static_cast<long long>(max) - min);
    return min + static_cast<int>(std::nearbyint(double(product) / double(width - 9)));
}

TSlider::TSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    resize(121, 25);
    FTimer.setInterval(200);
    connect(&FTimer, &QTimer::timeout, this, &TSlider::BlinkTimerTick);
    FTimer.start();
}

void TSlider::SetMin(int min) {
    FMin = min;
    update();
}

void TSlider::SetMax(int max) {
    FMax = max;
    update();
}

void TSlider::SetPageSize(int pageSize) {
    FPageSize = std::max(pageSize, 1);
    update();
}

QRect TSlider::ThumbRect() const { return {ValueToX(FPosition) - 4, 0, 9, 18}; }

void TSlider::SetPosition(int position) {
    // Max is applied last, so it wins if the range is reversed. The range of the moment counts:
    // set Min and Max before a position that needs them.
    position = std::max(position, FMin);
    position = std::min(position, FMax);
    if (position == FPosition) return;
    // ThumbRect depends on FPosition, so the old place must be marked before the assignment and
    // the new one after it.
    update(ThumbRect());
    FPosition = position;
    update(ThumbRect());
    Q_EMIT OnChange();
}

void TSlider::BlinkTimerTick() {
    if (!hasFocus()) return;
    FBlink = !FBlink;
    update(ThumbRect());
}

void TSlider::paintEvent(QPaintEvent*) {
    using enum TSysColor;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), SysColor(BtnFace));
    // The groove: both sunken edges, then the inside.
    const QRect groove(0, 2, width(), 12);
    DrawEdge(p, groove, SysColor(BtnShadow), SysColor(BtnHighlight));
    DrawEdge(p, groove.adjusted(1, 1, -1, -1), SysColor(DkShadow3D), SysColor(BtnFace));
    p.fillRect(groove.adjusted(2, 2, -2, -2), SysColor(isEnabled() ? Window : BtnFace));
    PaintThumb(p);
    // Ticks: long at Min and Max, short at every page step between them.
    const QColor black(0, 0, 0);
    p.fillRect(ValueToX(FMin), 19, 1, 4, black);
    p.fillRect(ValueToX(FMax), 19, 1, 4, black);
    // The 64-bit counter keeps the start and the increment from overflowing at the ends of the int
    // range. SetPageSize holds the divisor at 1 or more. For 0 to 10 with page size 4, the short
    // ticks stand at 4 and 8.
    for (long long v = static_cast<long long>(FMin) + 1; v < FMax; ++v)
        if ((v - FMin) % FPageSize == 0) p.fillRect(ValueToX(int(v)), 19, 1, 3, black);
}

void TSlider::PaintThumb(QPainter& p) {
    using enum TSysColor;
    const QRect t = ThumbRect();
    const int L = t.left(), T = t.top(), R = t.left() + t.width(), B = t.top() + t.height();
    // For the 9 by 18 thumb c is 4: the sides run straight down to row 13, then slope inwards to
    // the tip at row 17 in column m, the exact pixel of the position.
    const int c = (R - L - 1) / 2, m = L + c;
    GdiPolyline(p, SysColor(BtnHighlight), {{R - 2, T}, {L, T}, {L, B - 1 - c}, {m, B - 1}});
    GdiPolyline(p, SysColor(BtnFace), {{R - 3, T + 1}, {L + 1, T + 1}, {L + 1, B - 1 - c}, {m, B - 2}});
    GdiPolyline(p, SysColor(BtnShadow), {{R - 2, T + 1}, {R - 2, B - 1 - c}, {m - 1, B - 1}});
    GdiPolyline(p, QColor(0, 0, 0), {{R - 1, T}, {R - 1, B - 1 - c}, {m - 1, B}});
    QColor face = SysColor(BtnFace);
    if (FCaptured || (hasFocus() && FBlink)) {
        const QColor a = SysColor(BtnFace), b = SysColor(BtnHighlight);
        face = QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
    }
    GdiPolygon(p, face, {{L + 2, T + 2}, {R - 3, T + 2}, {R - 3, B - 1 - c}, {m, B - 3}, {L + 2, B - 1 - c}});
}

void TSlider::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    FCaptured = true;
    const QPoint at = event->position().toPoint();
    // The grab zone is 2 pixels larger than the thumb on each side. FGrab keeps the pointer's
    // distance from the centre, so the thumb does not jump when the drag starts.
    const QRect h = ThumbRect().adjusted(-2, -2, 2, 2);
    if (h.contains(at)) {
        FDragging = true;
        FGrab = at.x() - ValueToX(FPosition);
    }
    if (at.x() < h.left()) SetPosition(FPosition - FPageSize);
    else if (at.x() >= h.left() + h.width()) SetPosition(FPosition + FPageSize);
    update(ThumbRect());
}

void TSlider::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (!FCaptured) return;
    FBlink = true;
    // Taking off FGrab and the 4 pixels left of the first centre undoes the offset of
    // SliderValueToX. An empty or reversed range has nothing to drag along.
    if (FDragging && FMin < FMax)
        SetPosition(SliderXToValue(width(), FMin, FMax, int(event->position().x()) - FGrab - 4));
    update(ThumbRect());
}

void TSlider::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    FDragging = false;
    FCaptured = false;
    update(ThumbRect());
}

void TSlider::keyPressEvent(QKeyEvent* event) {
    if (!FCaptured) {
        switch (event->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_Left:
        case Qt::Key_Up:
            SetPosition(FPosition - FPageSize);
            event->accept();
            return;
        case Qt::Key_PageDown:
        case Qt::Key_Right:
        case Qt::Key_Down:
            SetPosition(FPosition + FPageSize);
            event->accept();
            return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

void TSlider::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Each focus starts in the unlit phase, so the thumb first lights up one tick later.
    FBlink = false;
    update(ThumbRect());
}

void TSlider::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    FBlink = false;
    update(ThumbRect());
}

void TSlider::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The inside of the groove takes its colour from the enabled state.
    if (event->type() == QEvent::EnabledChange) update();
}

} // namespace zev
