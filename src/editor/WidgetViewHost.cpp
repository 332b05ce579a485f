/*
 * Translates the view core's requests into calls on Qt widgets, timers and the application's
 * cursor. The owner fills in the public pointers first: Frame, Background and PaintBox are used
 * unchecked, while a missing Wheel or timer turns the request into a no-op. Two private flags
 * remember whether this host holds the mouse grab and whether it has pushed an override cursor, so
 * that it undoes only what it did itself.
 */
#include "editor/WidgetViewHost.h"

#include "ZEV_RT/HelperUtils.h"
#include "controls/OpaquePaint.h"
#include "controls/ScreenCursors.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"
#include "platform/qt/MouseRefresh.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace zev {

namespace {
TScrollFrameBar& BarOf(TScrollFrame& frame, TBarKind bar) {
    return bar == TBarKind::Horizontal ? frame.HorzScrollBar() : frame.VertScrollBar();
}
} // namespace

TWidgetViewHost::~TWidgetViewHost() {
    // The override cursor belongs to the whole application and would outlive this host, so an
    // entry still pushed is popped here.
    if (FScreenCursorSet) QGuiApplication::restoreOverrideCursor();
}

TExtent TWidgetViewHost::ClientSize() const {
    const QSize size = Frame->viewport()->size();
    return {size.width(), size.height()};
}

void TWidgetViewHost::SetRange(TBarKind bar, int range) { BarOf(*Frame, bar).SetRange(range); }
int TWidgetViewHost::Range(TBarKind bar) const { return BarOf(*Frame, bar).Range(); }
void TWidgetViewHost::SetPage(TBarKind bar, int page) { BarOf(*Frame, bar).SetPageSize(page); }
int TWidgetViewHost::Page(TBarKind bar) const { return BarOf(*Frame, bar).PageSize(); }
void TWidgetViewHost::SetPosition(TBarKind bar, int position) { BarOf(*Frame, bar).SetPosition(position); }
int TWidgetViewHost::Position(TBarKind bar) const { return BarOf(*Frame, bar).Position(); }
void TWidgetViewHost::ScrollBy(int dx, int dy) { Frame->ScrollBy(dx, dy); }
void TWidgetViewHost::FocusFrame() { Frame->setFocus(Qt::MouseFocusReason); }

void TWidgetViewHost::SetPaintBoxBounds(const TRect& bounds) {
    PaintBox->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

TRect TWidgetViewHost::PaintBoxBounds() const {
    const QRect r = PaintBox->geometry();
    // QRect's right() is left + width - 1, so the size is passed instead of the far edges.
    return Bounds(r.left(), r.top(), r.width(), r.height());
}

void TWidgetViewHost::InvalidatePaintBox(const TRect& rect) {
    // Only a part inside the box brings a paint; a request wholly outside (a wrap copy
    // beyond the view) must not leave the flag set with no paint to clear it.
    const QRect area = QRect(rect.Left, rect.Top, rect.Width(), rect.Height()).intersected(PaintBox->rect());
    if (area.isEmpty()) return;
    Pending = true;
    PaintBox->update(area);
}

void TWidgetViewHost::InvalidateBackground() { Background->update(); }

TPoint TWidgetViewHost::MousePos() const {
    // Reads the pointer's present place, not that of an event; coordinates can be negative or
    // beyond the box.
    const QPoint p = PaintBox->mapFromGlobal(QCursor::pos());
    return {p.x(), p.y()};
}

void TWidgetViewHost::CaptureMouse() {
    FGrabbing = true;
    PaintBox->grabMouse();
}

void TWidgetViewHost::ReleaseMouse() {
    // Without a grab made by CaptureMouse nothing is released, so a second call does nothing.
    if (!FGrabbing) return;
    FGrabbing = false;
    PaintBox->releaseMouse();
}

bool TWidgetViewHost::OtherHasCapture() const {
    QWidget* grabber = QWidget::mouseGrabber();
    // A grab by this host's own paint box does not count, so its own drag never answers true.
    return grabber && grabber != PaintBox;
}

void TWidgetViewHost::SetCursorId(int id) { PaintBox->setCursor(ScreenCursor(id)); }

void TWidgetViewHost::SetBusy(bool busy) {
    // Qt keeps override cursors on a stack: true pushes one entry and false pops one, so the calls
    // must come in pairs.
    if (busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

void TWidgetViewHost::SetScreenCursor(int id) {
    // The earlier entry is popped first, so changing from one cursor to another leaves one entry
    // on the stack, not two; crDefaultCursor pops without pushing.
    if (FScreenCursorSet) {
        QGuiApplication::restoreOverrideCursor();
        FScreenCursorSet = false;
    }
    if (id != crDefaultCursor) {
        QGuiApplication::setOverrideCursor(ScreenCursor(id));
        FScreenCursorSet = true;
    }
}

void TWidgetViewHost::StartWheelScroll() {
    if (Wheel) Wheel->Start(Frame);
}

bool TWidgetViewHost::IsWheelScrolling() const { return Wheel && Wheel->IsScrolling(); }

void TWidgetViewHost::StartTimer(TViewTimer timer) {
    // A timer kind without an entry in the map is ignored; starting a timer that already runs
    // begins its interval again.
    auto found = Timers.find(timer);
    if (found != Timers.end()) found->second->start();
}

void TWidgetViewHost::StopTimer(TViewTimer timer) {
    auto found = Timers.find(timer);
    if (found != Timers.end()) found->second->stop();
}

bool TWidgetViewHost::TimerActive(TViewTimer timer) const {
    auto found = Timers.find(timer);
    return found != Timers.end() && found->second->isActive();
}

void InstallMouseRefresh() {
    // The initialiser of a function's static runs once, at the first call, even when threads
    // arrive together.
    static const bool installed = [] {
        SetRefreshMouseCursorHook(&RepostMouseMove);
        return true;
    }();
    (void)installed;
}

} // namespace zev
