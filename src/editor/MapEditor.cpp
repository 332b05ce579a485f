#include "editor/MapEditor.h"

#include <QMouseEvent>
#include <QTimer>

namespace zev {

TFormMapEditor::TFormMapEditor(QWidget* owner)
    : TFormMapViewer(owner, [owner](TViewHost& host) { return std::make_unique<TMapEditor>(host, owner); }) {
    setObjectName(QStringLiteral("FormMapEditor"));
    TriggerTimer = new QTimer(this);
    TriggerTimer->setObjectName(QStringLiteral("TriggerTimer"));
    TriggerTimer->setInterval(150);
    TriggerTimer->setSingleShot(true);
    FHost.Timers[TViewTimer::Trigger] = TriggerTimer;
    connect(TriggerTimer, &QTimer::timeout, this, [this] { Dispatch([this] { TriggerTimerTimer(); }); });
}

TFormMapEditor::~TFormMapEditor() { TriggerTimer->stop(); }

namespace {
TPoint PosOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}
} // namespace

void TFormMapEditor::PaintBoxMouseMove(QMouseEvent* event) {
    const TPoint p = PosOf(event);
    Editor().PaintBoxMouseMove(p.X, p.Y, ToShiftState(event->modifiers()));
}

void TFormMapEditor::PaintBoxMouseDown(QMouseEvent* event) {
    const TPoint p = PosOf(event);
    Editor().PaintBoxMouseDown(ToMouseButton(event->button()), p.X, p.Y, ToShiftState(event->modifiers()));
}

void TFormMapEditor::DummyPaintBoxMouseDown(QMouseEvent* event) {
    Editor().DummyPaintBoxMouseDown(ToMouseButton(event->button()), ToShiftState(event->modifiers()));
}

void TFormMapEditor::DummyPaintBoxMouseMove(QMouseEvent* event) {
    const TPoint p = PosOf(event);
    Editor().DummyPaintBoxMouseMove(p.X, p.Y, ToShiftState(event->modifiers()));
}

void TFormMapEditor::DummyPaintBoxMouseUp(QMouseEvent* event) {
    Editor().DummyPaintBoxMouseUp(ToShiftState(event->modifiers()));
}

bool TFormMapEditor::PaintBoxMouseEvent(QMouseEvent* event) {
    const bool captured = Editor().Captured();
    switch (event->type()) {
    case QEvent::MouseMove: captured ? DummyPaintBoxMouseMove(event) : PaintBoxMouseMove(event); return true;
    case QEvent::MouseButtonDblClick:
        // The double click comes first, then its press, as the system delivers them.
        if (event->button() == Qt::LeftButton) PaintBoxDblClick();
        if (event->button() == Qt::RightButton) PaintBoxRightDblClick();
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        Editor().Captured() ? DummyPaintBoxMouseDown(event) : PaintBoxMouseDown(event);
        return true;
    case QEvent::MouseButtonRelease:
        if (captured) DummyPaintBoxMouseUp(event);
        return true;
    default: return false;
    }
}

} // namespace zev
