/*
 * Shows, sizes and hides a tool tip window at points the caller gives. ShowHint measures the text,
 * places the window and listens for the application's state; HideHint stops listening, so both may
 * be called repeatedly. Losing the activation passes through HideHint before OnDeactivate is
 * emitted.
 */
#include "controls/MobileHint.h"

#include "controls/ScreenCursors.h"
#include "platform/qt/ClassicLook.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QScreen>

namespace zev {

namespace {
// Room around the text inside the hint's border.
constexpr int kHintPadX = 3;
constexpr int kHintPadY = 1;
} // namespace

TMobileHintWindow::TMobileHintWindow() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MobileHintWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // The frame already takes 1 pixel a side, so margins of 2 and 0 complete the paddings of 3 and
    // 1 that CalcHintRect counts.
    setContentsMargins(kHintPadX - 1, kHintPadY - 1, kHintPadX - 1, kHintPadY - 1);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = palette();
    p.setColor(QPalette::Window, SysColor(TSysColor::InfoBk));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
}

QRect TMobileHintWindow::CalcHintRect(int maxWidth, const QString& text) const {
    const QFontMetrics metrics(font());
    QRect r = metrics.boundingRect(QRect(0, 0, maxWidth, 0), Qt::TextWordWrap | Qt::AlignLeft, text);
    // A text measuring 100 x 15 needs a window of 106 x 17.
    return QRect(0, 0, r.width() + 2 * kHintPadX, r.height() + 2 * kHintPadY);
}

QCursor CurrentCursor() {
    if (const QCursor* over = QGuiApplication::overrideCursor()) return *over;
    if (QWidget* under = QApplication::widgetAt(QCursor::pos())) return under->cursor();
    return QCursor(Qt::ArrowCursor);
}

TMobileHint::TMobileHint(QObject* owner) : QObject(owner), FWindow(new TMobileHintWindow) {}

TMobileHint::~TMobileHint() {
    HideHint();
    // The window has no parent to free it. The QPointer is null if it was destroyed earlier, and
    // deleting null does nothing.
    delete FWindow.data();
}

QFont TMobileHint::Font() const { return FWindow->font(); }

void TMobileHint::SetFont(const QFont& font) { FWindow->setFont(font); }

void TMobileHint::ShowHint(QPoint pos, const QString& text) {
    const QPoint corner = pos + QPoint(0, CursorMargin(CurrentCursor()));
    QScreen* screen = QGuiApplication::screenAt(pos);
    // A point outside the screens has none of its own; the primary screen's width serves, or 800
    // without one.
    if (!screen) screen = QGuiApplication::primaryScreen();
    const int maxWidth = screen ? screen->geometry().width() : 800;
    FWindow->setText(text);
    FWindow->setGeometry(FWindow->CalcHintRect(maxWidth, text).translated(corner));
    FWindow->show();
    // Connected once per showing period; a second connection would run the handler twice for one
    // deactivation.
    if (!FDeactivate)
        FDeactivate =
            connect(qApp, &QGuiApplication::applicationStateChanged, this, &TMobileHint::ApplicationStateChanged);
}

void TMobileHint::HideHint() {
    if (FDeactivate) {
        disconnect(FDeactivate);
        FDeactivate = {};
    }
    if (FWindow) FWindow->hide();
    // Releases the grab of whichever widget of the application holds it, not just one of the
    // hint's.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

// Runs after the handlers connected before the hint took the deactivation over.
void TMobileHint::ApplicationStateChanged(Qt::ApplicationState state) {
    // States other than active, such as hidden or suspended, count as deactivation too.
    if (state == Qt::ApplicationActive) return;
    HideHint();
    Q_EMIT OnDeactivate();
}

} // namespace zev
