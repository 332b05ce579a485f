/*
 * Ties the widgets of the map view to a controller: frame, timer, wheel and mouse events become
 * calls on View(), and a paint copies the controller's front board to the screen. The constructor
 * hands the widgets over through FHost, so they must exist and be stored there before the
 * controller is made. Mouse events arrive through an event filter on the two paint boxes, which
 * passes them to virtual handlers that a derived window can replace.
 */
#include "editor/MapViewer.h"

#include "controls/BoardImage.h"
#include "controls/EditorPaint.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"

#include <QAction>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace zev {

// Any button other than right and middle, the side buttons included, counts as Left.
TMouseButton ToMouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton: return TMouseButton::Right;
    case Qt::MiddleButton: return TMouseButton::Middle;
    default: return TMouseButton::Left;
    }
}

TShiftState ToShiftState(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier)};
}

// The plain form delegates with a factory for TMapViewer; a derived form passes its own, since a
// virtual call made during construction would not reach the derived class.
TFormMapViewer::TFormMapViewer(QWidget* owner)
    : TFormMapViewer(owner, [](TViewHost& host) { return std::make_unique<TMapViewer>(host); }) {}

TFormMapViewer::TFormMapViewer(QWidget* owner, const TMakeView& make) : TFormNoxBase(owner) {
    // A child of the window that embeds it; its F1 stays with the form.
    setWindowFlags(Qt::Widget);
    ActionF1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    setObjectName(QStringLiteral("FormMapViewer"));

    MapFrame = new TScrollFrame(this);
    MapFrame->setObjectName(QStringLiteral("MapFrame"));
    MapFrame->SetColor(palette().color(QPalette::Dark)); // clAppWorkSpace
    MapFrame->HorzScrollBar().SetIncrement(16);
    MapFrame->VertScrollBar().SetIncrement(16);
    Background = new TOpaquePaintBox(MapFrame->viewport());
    Background->setObjectName(QStringLiteral("Background"));
    DummyPaintBox = new QWidget(Background);
    DummyPaintBox->setObjectName(QStringLiteral("DummyPaintBox"));
    DummyPaintBox->setGeometry(0, 0, 0, 0);
    PaintBox = new TOpaquePaintBox(Background);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    PaintBox->setGeometry(0, 0, 0, 0);
    // Without tracking, Qt sends moves only while a button is held.
    PaintBox->setMouseTracking(true);
    AutoScrollTimer = new QTimer(this);
    AutoScrollTimer->setObjectName(QStringLiteral("AutoScrollTimer"));
    AutoScrollTimer->setInterval(40);
    WheelMaster1 = new TWheelMaster(this);
    WheelMaster1->setObjectName(QStringLiteral("WheelMaster1"));

    // The factory receives FHost by reference, so these pointers are set before make runs.
    FHost.Frame = MapFrame;
    FHost.Background = Background;
    FHost.PaintBox = PaintBox;
    FHost.DummyPaintBox = DummyPaintBox;
    FHost.Wheel = WheelMaster1;
    FHost.Timers[TViewTimer::AutoScroll] = AutoScrollTimer;
    InstallMouseRefresh();
    FView = make(FHost);

    // Connected only once FView is set, because the handlers dereference it through View().
    connect(MapFrame, &TScrollFrame::OnResize, this, [this] { Dispatch([this] { MapFrameResize(); }); });
    connect(MapFrame, &TScrollFrame::OnChange, this, [this] { Dispatch([this] { MapFrameChange(); }); });
    connect(PaintBox, &TOpaquePaintBox::OnPaint, this, [this] { PaintBoxPaint(); });
    connect(Background, &TOpaquePaintBox::OnPaint, this, [this] { BackgroundPaint(); });
    connect(AutoScrollTimer, &QTimer::timeout, this, [this] { Dispatch([this] { AutoScrollTimerTimer(); }); });
    connect(WheelMaster1, &TWheelMaster::OnScrolled, this, [this] { WheelMaster1Scrolled(); });
    PaintBox->installEventFilter(this);
    Background->installEventFilter(this);
}

TFormMapViewer::~TFormMapViewer() {
    // The timers and the grab end before the controller goes.
    AutoScrollTimer->stop();
    // The body runs before the members are destroyed, so FView is still alive here; the child
    // widgets go last, with the QObject base.
    FHost.ReleaseMouse();
}

void TFormMapViewer::resizeEvent(QResizeEvent* event) {
    TFormNoxBase::resizeEvent(event);
    MapFrame->setGeometry(rect());
}

void TFormMapViewer::MapFrameResize() {
    // The background is fitted to the viewport first, so the controller already sees the new size.
    Background->setGeometry(MapFrame->viewport()->rect());
    View().MapFrameResize();
}

void TFormMapViewer::MapFrameChange() { View().MapFrameChange(); }

void TFormMapViewer::PaintBoxPaint() {
    // Cleared before the controller paints, so a flag set again during that call is kept.
    FHost.Pending = false;
    View().PaintBoxPaint();
    QPainter* canvas = PaintBox->Canvas();
    // The front board is looked up after the controller's paint, since that call may change which
    // board is in front.
    TCindralBoard& board = *View().FrontBoard;
    if (!canvas || board.Width() == 0 || board.Height() == 0) return;
    canvas->drawImage(0, 0, BoardImage(board));
}

void TFormMapViewer::BackgroundPaint() {
    if (QPainter* canvas = Background->Canvas()) FillHatch(*canvas, View().ViewX, View().ViewY);
}

bool TFormMapViewer::PaintBoxMouseEvent(QMouseEvent* event) {
    // The second press of a double click arrives as MouseButtonDblClick, so it is declined here
    // and goes on to the base class.
    if (event->type() != QEvent::MouseButtonPress) return false;
    View().BackgroundMouseDown(ToMouseButton(event->button()));
    return true;
}

// A handled event stops here; everything else continues to the base filter. The background
// forwards presses only, while the paint box passes on presses, releases, double clicks and moves,
// leaving the choice to PaintBoxMouseEvent.
bool TFormMapViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PaintBox || watched == Background) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            bool handled = false;
            if (watched == PaintBox) {
                Dispatch([&] { handled = PaintBoxMouseEvent(mouse); });
            } else if (event->type() == QEvent::MouseButtonPress) {
                Dispatch([&] { handled = BackgroundMouseEvent(mouse); });
            }
            if (handled) return true;
            break;
        }
        case QEvent::Leave:
            if (watched == PaintBox) Dispatch([this] { PaintBoxLeave(); });
            break;
        default: break;
        }
    }
    return TFormNoxBase::eventFilter(watched, event);
}

bool TFormMapViewer::BackgroundMouseEvent(QMouseEvent* event) {
    View().BackgroundMouseDown(ToMouseButton(event->button()));
    return true;
}

} // namespace zev
