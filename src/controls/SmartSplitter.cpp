/*
 * Resizes the sibling widget next to the splitter, keeping its size as a percentage of the space
 * the two can share. A drag or a form resize goes through MoveBy or ApplyPercentage, which find
 * the neighbour, measure the available space, limit the size and have the parent's layout place
 * everything again. FPercentage is the lasting state; pixel sizes are worked out from it each
 * time.
 */
#include "controls/SmartSplitter.h"

#include "controls/NoxBase.h"

#include <QEvent>
#include <QMouseEvent>

#include <cmath>

namespace zev {

// The minimum is applied last, so it wins when there is no room for it on both sides: with 50
// available, 80 percent and a minimum of 30, 40 is cut to 20 and then raised to 30.
int SplitterApplySize(int available, double percentage, int minSize) {
    int v = static_cast<int>(std::nearbyint(available * percentage / 100.0));
    v = std::min(v, available - minSize);
    return std::max(v, minSize);
}

// A size of 100 dragged by 50 with 400 available gives 150 and 37.5 percent. The share is taken
// from the limited size, not from the pointer.
TSplitterDrag SplitterDragSize(int size, int delta, int available, int minSize, double percentage) {
    int v = std::min(size + delta, available - minSize);
    v = std::max(v, minSize);
    // Nothing available: the share cannot be measured and stays as it was.
    return {v, available > 0 ? double(v) / double(available) * 100.0 : percentage};
}

TSmartSplitter::TSmartSplitter(QWidget* parent) : QWidget(parent) {
    resize(4, 4);
    setCursor(Qt::SizeHorCursor);
    zev::SetAlign(this, TAlign::alLeft);
    ConnectForm();
}

void TSmartSplitter::SetAlign(TAlign align) { zev::SetAlign(this, align); }

// Tells the axis of movement and measurement, not the direction of the bar: a splitter docked to
// the top or bottom changes heights.
bool TSmartSplitter::Vertical() const { return Align() == TAlign::alTop || Align() == TAlign::alBottom; }

QWidget* TSmartSplitter::Neighbour() const {
    QWidget* parent = parentWidget();
    if (!parent) return nullptr;
    const QRect g = geometry();
    // The probe lies one pixel beyond the splitter on the side it is docked to, so the widget must
    // touch it there and cover its top or left corner.
    QPoint probe;
    switch (Align()) {
    case TAlign::alTop: probe = QPoint(g.left(), g.top() - 1); break;
    case TAlign::alBottom: probe = QPoint(g.left(), g.top() + g.height()); break;
    case TAlign::alLeft: probe = QPoint(g.left() - 1, g.top()); break;
    case TAlign::alRight: probe = QPoint(g.left() + g.width(), g.top()); break;
    default: return nullptr;
    }
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w != this && !w->isWindow() && w->geometry().contains(probe)) return w;
    }
    return nullptr;
}

int TSmartSplitter::AvailableSize() const {
    QWidget* parent = parentWidget();
    if (!parent) return 0;
    const bool vertical = Vertical();
    int size = vertical ? parent->height() : parent->width();
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        const TAlign a = AlignOf(w);
        if (vertical && (a == TAlign::alTop || a == TAlign::alBottom)) size -= w->height();
        if (!vertical && (a == TAlign::alLeft || a == TAlign::alRight)) size -= w->width();
    }
    // The loop took off the neighbour along with the other docked widgets and the splitter itself;
    // its size is part of what can be shared. A parent 600 wide with a neighbour of 150, a
    // splitter of 4 and another docked widget of 100 gives 346 + 150 = 496.
    if (QWidget* n = Neighbour()) size += vertical ? n->height() : n->width();
    return size;
}

void TSmartSplitter::SetNeighbourSize(QWidget* n, int v) {
    QRect g = n->geometry();
    switch (Align()) {
    // The bottom and right cases move the near edge and keep the docked edge in place: top 300 and
    // height 100 become top 250 for a new height of 150.
    case TAlign::alBottom: g.setTop(g.top() + g.height() - v); break;
    case TAlign::alTop: g.setHeight(v); break;
    case TAlign::alRight: g.setLeft(g.left() + g.width() - v); break;
    case TAlign::alLeft: g.setWidth(v); break;
    default: return;
    }
    n->setGeometry(g);
    if (TAlignLayout* layout = TAlignLayout::Of(parentWidget())) layout->Realign();
}

void TSmartSplitter::ApplyPercentage() {
    QWidget* n = Neighbour();
    if (!n) return;
    SetNeighbourSize(n, SplitterApplySize(AvailableSize(), FPercentage, FMinSize));
}

void TSmartSplitter::MoveBy(int dx, int dy) {
    QWidget* n = Neighbour();
    if (!n) return;
    int size = 0, delta = 0;
    switch (Align()) {
    case TAlign::alTop: size = n->height(), delta = dy; break;
    case TAlign::alBottom: size = n->height(), delta = -dy; break;
    case TAlign::alLeft: size = n->width(), delta = dx; break;
    case TAlign::alRight: size = n->width(), delta = -dx; break;
    default: return;
    }
    FPercentage = SplitterDragSize(size, delta, AvailableSize(), FMinSize, FPercentage).Percentage;
    ApplyPercentage();
}

void TSmartSplitter::FormResized() {
    // With FAutoResize the share is kept, otherwise the pixel size: a neighbour of 100 at 25
    // percent grows to 125 when the space goes from 400 to 500, or stays 100 and its share becomes
    // 20. MoveBy with no movement still applies the limits.
    if (FAutoResize) ApplyPercentage();
    else MoveBy(0, 0);
}

void TSmartSplitter::ConnectForm() {
    auto* form = qobject_cast<TFormNoxBase*>(window());
    if (form == FForm) return;
    if (FForm) disconnect(FForm, nullptr, this, nullptr);
    FForm = form;
    if (form) connect(form, &TFormNoxBase::OnResize, this, &TSmartSplitter::FormResized);
}

bool TSmartSplitter::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ConnectForm();
    return QWidget::event(event);
}

void TSmartSplitter::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    FPress = event->position().toPoint();
    FPressed = true;
}

void TSmartSplitter::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (!FPressed) return;
    const QPoint at = event->position().toPoint();
    // Positions are relative to the splitter, which follows the pointer once the layout has moved
    // it. FPress therefore stays fixed during the drag, and each difference is only the step still
    // to be made.
    MoveBy(at.x() - FPress.x(), at.y() - FPress.y());
}

void TSmartSplitter::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !FPressed) return;
    FPressed = false;
    // Fires once per left press, even if nothing moved.
    Q_EMIT OnMoved();
}

} // namespace zev
