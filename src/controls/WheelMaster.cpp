/*
 * Scrolls a frame continuously according to how far the pointer is from where scrolling began.
 * Start probes which axes can move, puts a small marker window at the pointer and gives it the
 * mouse and keyboard; the marker turns input into Stop or ButtonReleased calls. Each timer tick
 * measures the distance from FOrigin and queues the scroll messages. The active timer is the
 * scrolling state, and Stop releases the grabs, marker and cursor.
 */
#include "controls/WheelMaster.h"

#include "controls/ScreenCursors.h"
#include "controls/WheelStep.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

namespace zev {

namespace {

constexpr int kMarkerSize = 7;
constexpr int kTickInterval = 100;
constexpr int kReleaseRadius = 12;

QPoint SystemPointer() { return QCursor::pos(); }

TWheelMaster::TPointerReader gPointerReader = SystemPointer;

TScrollFrameBar& BarOf(TScrollFrame& frame, TScrollBarKind kind) {
    return kind == TScrollBarKind::Horizontal ? frame.HorzScrollBar() : frame.VertScrollBar();
}

} // namespace

// --- the marker -------------------------------------------------------------------------

TWheelMasterWindow::TWheelMasterWindow(TWheelMaster& master) : QWidget(nullptr), FMaster(master) {
    setObjectName(QStringLiteral("WheelMasterWindow"));
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void TWheelMasterWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TWheelMasterWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    FMaster.Stop();
}

void TWheelMasterWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    FMaster.Stop();
}

void TWheelMasterWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    FMaster.ButtonReleased(event->globalPosition().toPoint());
}

void TWheelMasterWindow::wheelEvent(QWheelEvent* event) {
    event->accept();
    FMaster.Stop();
}

// --- the scroller -----------------------------------------------------------------------

TWheelMaster::TWheelMaster(QObject* owner) : QObject(owner), FTimer(new QTimer(this)) {
    FMarker = new TWheelMasterWindow(*this);
    FTimer->setInterval(kTickInterval);
    connect(FTimer, &QTimer::timeout, this, &TWheelMaster::TimerTick);
}

// Cleans up without Stop, so OnScrolled is not emitted during destruction. The marker is deleted
// here because it has no parent between sessions.
TWheelMaster::~TWheelMaster() {
    FTimer->stop();
    if (FCursorSet) QGuiApplication::restoreOverrideCursor();
    delete FMarker.data();
}

TWheelMaster::TPointerReader TWheelMaster::SetPointerReader(TPointerReader reader) {
    TPointerReader old = gPointerReader;
    gPointerReader = reader ? reader : SystemPointer;
    return old;
}

QPoint TWheelMaster::PointerPos() { return gPointerReader(); }

bool TWheelMaster::IsScrolling() const { return FTimer->isActive(); }

// Whether the frame scrolls along a bar: one step forward, else one back, through
// the frame's own message handling; then the position is put back.
bool TWheelMaster::Probe(TScrollBarKind k) {
    TScrollFrameBar& bar = BarOf(*FFrame, k);
    const int p = bar.Position();
    FFrame->ScrollMessage(k, scTrack, p + 1);
    bool can = bar.Position() == p + 1;
    // At the end of the range a step forward cannot succeed, so the step back decides whether the
    // bar moves at all.
    if (!can) {
        FFrame->ScrollMessage(k, scTrack, p - 1);
        can = bar.Position() == p - 1;
    }
    FFrame->ScrollMessage(k, scTrack, p);
    return can;
}

void TWheelMaster::Start(TScrollFrame* frame) {
    if (!frame) return;
    // Ends the running session while FFrame still names its frame, so its grabs and cursor are
    // released first.
    if (IsScrolling()) Stop();
    FFrame = frame;
    FCanScrollHorz = Probe(TScrollBarKind::Horizontal);
    FCanScrollVert = Probe(TScrollBarKind::Vertical);
    if (!FCanScrollHorz && !FCanScrollVert) return;

    FOrigin = PointerPos();
    // The marker is a child of the form while scrolling and is destroyed if that form is.
    if (!FMarker) FMarker = new TWheelMasterWindow(*this);
    QWidget* form = frame->window();
    FMarker->setParent(form);
    // An offset of 3 centres the 7-pixel marker on the origin.
    FMarker->setGeometry(QRect(form->mapFromGlobal(FOrigin) - QPoint(3, 3), QSize(kMarkerSize, kMarkerSize)));
    // Changing the parent hides a widget, and only a visible one can grab the mouse, so this comes
    // between the two.
    FMarker->show();
    FMarker->raise();
    FMarker->grabMouse();
    FMarker->grabKeyboard();
    FMarker->setFocus();

    // Started before the direct call, which would otherwise return at once; that call spares the
    // first 100 ms wait.
    FTimer->start();
    TimerTick();
}

// Pushes one override per session and then replaces it, so the single restore in Stop balances it.
void TWheelMaster::SetCursor(int id) {
    if (FCursorSet) {
        QGuiApplication::changeOverrideCursor(ScreenCursor(id));
    } else {
        // The cursor in force before stays below ours and comes back at the stop.
        QGuiApplication::setOverrideCursor(ScreenCursor(id));
        FCursorSet = true;
    }
}

void TWheelMaster::TimerTick() {
    if (!IsScrolling()) return;
    if (!FFrame || !FMarker) {
        Stop();
        return;
    }
    FMarker->grabMouse();
    const QPoint pointer = PointerPos();
    const TWheelStep step =
        WheelStep(pointer.x() - FOrigin.x(), pointer.y() - FOrigin.y(), FCanScrollHorz, FCanScrollVert);
    // Posted, not sent: the frame moves when the event loop comes round, in order
    // with its other messages. The call is dropped when the frame is gone by then.
    TScrollFrame* frame = FFrame;
    const int h = frame->HorzScrollBar().Position() + step.H;
    const int v = frame->VertScrollBar().Position() + step.V;
    QMetaObject::invokeMethod(
        frame, [frame, h] { frame->ScrollMessage(TScrollBarKind::Horizontal, scPosition, h); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        frame, [frame, v] { frame->ScrollMessage(TScrollBarKind::Vertical, scPosition, v); }, Qt::QueuedConnection);
    SetCursor(step.Cursor);
    // A held modifier ends the session after this tick's moves have been queued.
    if (QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) Stop();
}

// Compares squared distances with 144: a release 8 by 8 pixels away gives 128 and scrolling goes
// on, while 9 by 8 gives 145 and stops it.
void TWheelMaster::ButtonReleased(QPoint screenPos) {
    const QPoint d = screenPos - FOrigin;
    if (d.x() * d.x() + d.y() * d.y() > kReleaseRadius * kReleaseRadius) Stop();
}

void TWheelMaster::Stop() {
    FTimer->stop();
    if (FMarker) {
        FMarker->releaseMouse();
        FMarker->releaseKeyboard();
        FMarker->hide();
        // Detached so that the marker survives the form and can serve the next Start.
        FMarker->setParent(nullptr);
    }
    if (FCursorSet) {
        QGuiApplication::restoreOverrideCursor();
        FCursorSet = false;
    }
    Q_EMIT OnScrolled();
}

} // namespace zev
