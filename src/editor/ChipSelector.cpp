/*
 * Hosts the chip palette as an embedded widget: it creates the controls, hands them to the
 * controller through FHost, and passes events on to it. Frame, timer, mouse and wheel events go
 * through Dispatch, while painting runs directly and copies the controller's board. The controller
 * must exist before any event is connected, since the handlers reach it through Palette() without
 * a null check.
 */
#include "editor/ChipSelector.h"

#include "controls/BoardImage.h"
#include "controls/EditorPaint.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"
#include "editor/MapViewer.h"

#include <QAction>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace zev {

TFormChipSelector::TFormChipSelector(QWidget* owner) : TFormNoxBase(owner) {
    // Plain widget flags let the form sit inside its owner instead of opening as a window of its
    // own.
    setWindowFlags(Qt::Widget);
    // Limits the shortcut to times when the focus is in this widget or its children, so it does
    // not compete with the rest of the window.
    ActionF1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    setObjectName(QStringLiteral("FormChipSelector"));

    ScrollFrame1 = new TScrollFrame(this);
    ScrollFrame1->setObjectName(QStringLiteral("ScrollFrame1"));
    ScrollFrame1->SetColor(palette().color(QPalette::Dark)); // clAppWorkSpace
    ScrollFrame1->VertScrollBar().SetIncrement(16);
    Background = new TOpaquePaintBox(ScrollFrame1->viewport());
    Background->setObjectName(QStringLiteral("Background"));
    PaintBox = new TOpaquePaintBox(Background);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    DummyPaintBox = new QWidget(PaintBox);
    DummyPaintBox->setObjectName(QStringLiteral("DummyPaintBox"));
    DummyPaintBox->setGeometry(0, 0, 0, 0);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(150);
    // Timer1 fires once, 150 ms after each start; Timer2 repeats every 40 ms, about 25 times a
    // second, until stopped.
    Timer1->setSingleShot(true);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(40);
    WheelMaster1 = new TWheelMaster(this);
    WheelMaster1->setObjectName(QStringLiteral("WheelMaster1"));

    FHost.Frame = ScrollFrame1;
    FHost.Background = Background;
    FHost.PaintBox = PaintBox;
    FHost.DummyPaintBox = DummyPaintBox;
    FHost.Wheel = WheelMaster1;
    FHost.Timers[TViewTimer::Timer1] = Timer1;
    FHost.Timers[TViewTimer::Timer2] = Timer2;
    InstallMouseRefresh();
    // Built only after every host field is set, because the controller works on the controls
    // through FHost.
    FPalette = std::make_unique<TChipSelector>(FHost);

    connect(ScrollFrame1, &TScrollFrame::OnResize, this, [this] { Dispatch([this] { ScrollFrame1Resize(); }); });
    connect(ScrollFrame1, &TScrollFrame::OnChange, this, [this] { Dispatch([this] { ScrollFrame1Change(); }); });
    connect(PaintBox, &TOpaquePaintBox::OnPaint, this, [this] { PaintBoxPaint(); });
    connect(Background, &TOpaquePaintBox::OnPaint, this, [this] { BackgroundPaint(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Palette().Timer1Timer(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { Dispatch([this] { Palette().Timer2Timer(); }); });
    connect(WheelMaster1, &TWheelMaster::OnScrolled, this, [this] { Palette().WheelMaster1Scrolled(); });
    PaintBox->installEventFilter(this);
    Background->installEventFilter(this);

    // The frame's client area is the palette's width; the form is as wide as the frame.
    resize(192 + BarAndBorder(), 480);
}

TFormChipSelector::~TFormChipSelector() {
    // The timers are child objects and outlive FPalette, which goes as soon as this body ends.
    // Stopping them and releasing the mouse here keeps late events from reaching a destroyed
    // controller.
    Timer1->stop();
    Timer2->stop();
    FHost.ReleaseMouse();
}

int TFormChipSelector::BarAndBorder() const {
    // Both side borders plus the vertical bar: a border of 2 and a bar of 17 give 21, so the full
    // frame is 192 + 21 = 213 wide.
    return 2 * ScrollFrame1->frameWidth() + ScrollFrame1->verticalScrollBar()->sizeHint().width();
}

void TFormChipSelector::resizeEvent(QResizeEvent* event) {
    TFormNoxBase::resizeEvent(event);
    FormResize();
}

void TFormChipSelector::FormResize() {
    const int frameWidth = 192 + BarAndBorder();
    // With a full width of 213, a form 200 wide gets a 200 wide frame and a horizontal bar; a form
    // 300 wide keeps the frame at 213 without one.
    const bool narrow = width() < frameWidth;
    ScrollFrame1->HorzScrollBar().SetVisible(narrow);
    ScrollFrame1->setHorizontalScrollBarPolicy(narrow ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ScrollFrame1->setGeometry(0, 0, narrow ? width() : frameWidth, height());
}

void TFormChipSelector::ScrollFrame1Resize() {
    // Background fills the viewport before the controller reacts, so the controller finds it at
    // its new size.
    Background->setGeometry(ScrollFrame1->viewport()->rect());
    Palette().ScrollFrame1Resize();
}

void TFormChipSelector::PaintBoxPaint() {
    QPainter* canvas = PaintBox->Canvas();
    if (!canvas) return;
    // The scroll position shifts the picture, not the box: at vertical position 48, board row 48
    // appears at the box's top. Mouse positions are therefore passed on without the scroll offset.
    canvas->drawImage(-ScrollFrame1->HorzScrollBar().Position(), -ScrollFrame1->VertScrollBar().Position(),
                      BoardImage(Palette().Board));
}

void TFormChipSelector::BackgroundPaint() {
    if (QPainter* canvas = Background->Canvas()) FillHatch(*canvas, 0, 0);
}

void TFormChipSelector::PaintBoxMouseDown(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    Palette().PaintBoxMouseDown(ToMouseButton(event->button()), p.x(), p.y());
}

void TFormChipSelector::FormMouseWheel(int delta) { Palette().FormMouseWheel(delta); }

void TFormChipSelector::wheelEvent(QWheelEvent* event) {
    // One step of 16 pixels per notch of 120.
    FWheelRest += event->angleDelta().y();
    // Fine wheels send parts of a notch, which add up in FWheelRest: three deltas of 50 make 150,
    // giving one step and leaving 30. A single delta of -240 gives two steps of -120.
    while (FWheelRest >= 120 || FWheelRest <= -120) {
        const int notch = FWheelRest > 0 ? 120 : -120;
        FWheelRest -= notch;
        Dispatch([this, notch] { FormMouseWheel(notch); });
    }
    event->accept();
}

bool TFormChipSelector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox || watched == Background) {
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        // Turns Background positions into PaintBox positions. With PaintBox at (0, 20), p is (0,
        // -20), so a press at (30, 50) on Background becomes (30, 30). Results can be negative or
        // beyond the box.
        const QPoint p = watched == PaintBox ? QPoint(0, 0) : PaintBox->mapFrom(Background, QPoint(0, 0));
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press, so it is handled as a press;
        // otherwise every second quick click would be lost.
        case QEvent::MouseButtonDblClick: {
            const QPoint at = mouse->position().toPoint() + p;
            const TMouseButton button = ToMouseButton(mouse->button());
            Dispatch([&] {
                // During a drag a further press belongs to that drag and needs only its button, so
                // it must not start a new selection.
                if (Palette().Dragging) Palette().DummyPaintBoxMouseDown(button);
                else Palette().PaintBoxMouseDown(button, at.x(), at.y());
            });
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint at = mouse->position().toPoint() + p;
            // Moves are forwarded whether or not a drag is running; the controller decides what
            // they mean.
            Dispatch([&] { Palette().DummyPaintBoxMouseMove(at.x(), at.y()); });
            return true;
        }
        case QEvent::MouseButtonRelease: Dispatch([&] { Palette().DummyPaintBoxMouseUp(); }); return true;
        default: break;
        }
    }
    return TFormNoxBase::eventFilter(watched, event);
}

} // namespace zev
