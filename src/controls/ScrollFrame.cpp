#include "controls/ScrollFrame.h"

#include "controls/ControlPaint.h"
#include "platform/qt/ClassicLook.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace zev {

void TScrollFrameBar::SetRange(int range) {
    FRange = range;
    Update();
}

void TScrollFrameBar::SetPageSize(int pageSize) {
    FPageSize = pageSize;
    Update();
}

void TScrollFrameBar::SetPosition(int position) {
    FPosition = position;
    Update();
}

void TScrollFrameBar::SetVisible(bool visible) {
    FVisible = visible;
    Update();
}

void TScrollFrameBar::Update() {
    if (FPageSize < 0) FPageSize = 0;
    if (FRange < 0) FRange = 0;
    if (FPosition > FRange - FPageSize) FPosition = FRange - FPageSize;
    if (FPosition < 0) FPosition = 0;
    if (!FFrame.HandleAllocated()) return;
    FFrame.ShowBar(FKind, *this);
    Q_EMIT FFrame.OnChange();
}

TScrollFrame::TScrollFrame(QWidget* parent) : QAbstractScrollArea(parent), FColor(SysColor(TSysColor::Window)) {
    resize(185, 129);
    for (auto kind : {TScrollBarKind::Horizontal, TScrollBarKind::Vertical}) {
        QScrollBar* bar = QtBar(kind);
        connect(bar, &QScrollBar::actionTriggered, this, [this, kind](int action) { BarAction(kind, action); });
        // The release of a bar's button ends the scroll: one more OnChange.
        bar->installEventFilter(this);
    }
    ApplyLook();
}

QScrollBar* TScrollFrame::QtBar(TScrollBarKind kind) const {
    return kind == TScrollBarKind::Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

void TScrollFrame::ShowBar(TScrollBarKind kind, const TScrollFrameBar& bar) {
    QScrollBar* q = QtBar(kind);
    if (bar.Visible()) {
        if (bar.PageSize() < bar.Range()) {
            q->setEnabled(true);
            q->setRange(0, bar.Range() - bar.PageSize());
            q->setPageStep(bar.PageSize());
            q->setSingleStep(bar.Increment());
            q->setValue(bar.Position());
        } else {
            // Arrows off; the bar keeps the numbers it showed last.
            q->setEnabled(false);
        }
    }
    auto policy = bar.Visible() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (kind == TScrollBarKind::Horizontal) setHorizontalScrollBarPolicy(policy);
    else setVerticalScrollBarPolicy(policy);
}

void TScrollFrame::BarAction(TScrollBarKind kind, int action) {
    int code = scEndScroll; // to the top or bottom: the position stays
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
    case QAbstractSlider::SliderPageStepSub: code = scPageUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = scPageDown; break;
    case QAbstractSlider::SliderMove: code = scTrack; break;
    default: break;
    }
    ScrollMessage(kind, code, QtBar(kind)->sliderPosition());
    // The slider finishes the action with the position the bar now holds.
    QtBar(kind)->setSliderPosition(QtBar(kind)->value());
}

bool TScrollFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == QtBar(TScrollBarKind::Horizontal) || watched == QtBar(TScrollBarKind::Vertical)))
        Q_EMIT OnChange();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TScrollFrame::ScrollMessage(TScrollBarKind kind, int code, int position) {
    TScrollFrameBar& bar = kind == TScrollBarKind::Horizontal ? FHorz : FVert;
    switch (code) {
    case scLineUp: bar.SetPosition(bar.Position() - bar.Increment()); break;
    case scLineDown: bar.SetPosition(bar.Position() + bar.Increment()); break;
    case scPageUp: bar.SetPosition(bar.Position() - bar.PageSize()); break;
    case scPageDown: bar.SetPosition(bar.Position() + bar.PageSize()); break;
    case scPosition:
    case scTrack: bar.SetPosition(position); break;
    default: break; // top, bottom, end of scroll: the position stays
    }
    Q_EMIT OnChange();
}

void TScrollFrame::ScrollBy(int dx, int dy) {
    FHorz.SetPosition(FHorz.Position() + dx);
    FVert.SetPosition(FVert.Position() + dy);
}

void TScrollFrame::HandleNeeded() {
    if (!FHandleAllocated) CreateWnd();
}

void TScrollFrame::CreateWnd() {
    FHandleAllocated = true;
    ApplyLook();
    FHorz.Update();
    FVert.Update();
}

void TScrollFrame::ApplyLook() {
    if (FBorderStyle == TBorderStyle::None) setFrameStyle(QFrame::NoFrame);
    else if (FCtl3D) setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    else setFrameStyle(QFrame::Box | QFrame::Plain);
    if (FBarSizeFixed) {
        horizontalScrollBar()->setFixedHeight(16);
        verticalScrollBar()->setFixedWidth(16);
    } else {
        horizontalScrollBar()->setMinimumHeight(0);
        horizontalScrollBar()->setMaximumHeight(QWIDGETSIZE_MAX);
        verticalScrollBar()->setMinimumWidth(0);
        verticalScrollBar()->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    SetPaintBackground(*viewport(), FColor, FOpaque);
}

// Changing the border or the bar size makes a new window: the look is applied
// again and both bars are shown again.
void TScrollFrame::SetBorderStyle(TBorderStyle style) {
    FBorderStyle = style;
    if (FHandleAllocated) CreateWnd();
    else ApplyLook();
}

void TScrollFrame::SetCtl3D(bool ctl3D) {
    FCtl3D = ctl3D;
    if (FHandleAllocated) CreateWnd();
    else ApplyLook();
}

void TScrollFrame::SetBarSizeFixed(bool fixed) {
    FBarSizeFixed = fixed;
    if (FHandleAllocated) CreateWnd();
    else ApplyLook();
}

void TScrollFrame::SetOpaque(bool opaque) {
    FOpaque = opaque;
    ApplyLook();
    viewport()->update();
}

void TScrollFrame::SetColor(const QColor& color) {
    FColor = color;
    ApplyLook();
    viewport()->update();
}

void TScrollFrame::paintEvent(QPaintEvent*) {
    PaintThroughCanvas(*viewport(), font(), FColor, FCanvas, [this] { Q_EMIT OnPaint(); });
}

void TScrollFrame::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    FLastSize = size();
    Q_EMIT OnResize();
}

bool TScrollFrame::viewportEvent(QEvent* event) {
    // A bar shown or hidden changes the client area, not the frame: that is a resize
    // of the client too, so the pages follow the area the window really shows. (A
    // resize of the frame itself reports once, from resizeEvent.)
    if (event->type() == QEvent::Resize && size() == FLastSize) Q_EMIT OnResize();
    return QAbstractScrollArea::viewportEvent(event);
}

void TScrollFrame::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    HandleNeeded();
}

void TScrollFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) Q_EMIT OnDblClick();
}

// The frame does not scroll by itself: wheel and keys go to the window.
void TScrollFrame::wheelEvent(QWheelEvent* event) { event->ignore(); }

void TScrollFrame::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }

// The OnChange handler repaints what the new positions show.
void TScrollFrame::scrollContentsBy(int, int) {}

} // namespace zev
