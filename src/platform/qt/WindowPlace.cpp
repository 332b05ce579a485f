/*
 * One guarded pointer holds the main form and clears itself when the widget is destroyed, while
 * the measuring and moving calls keep no state and work on the top-level window of the widget they
 * get.
 */
#include "platform/qt/WindowPlace.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace zev {

namespace {
QPointer<QWidget>& MainFormSlot() {
    static QPointer<QWidget> form;
    return form;
}
} // namespace

void SetMainForm(QWidget* form) { MainFormSlot() = form; }

QWidget* MainForm() { return MainFormSlot().data(); }

TScreenMetrics ScreenMetricsOf(const QWidget* widget) {
    TScreenMetrics m;
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        m.WorkWidth = screen->availableGeometry().width();
        m.WorkHeight = screen->availableGeometry().height();
    }
    if (widget) {
        const QWidget* window = widget->window();
        const QRect frame = window->frameGeometry(), client = window->geometry();
        m.SizeFrameX = m.FixedFrameX = client.left() - frame.left();
        m.SizeFrameY = m.FixedFrameY = frame.bottom() - client.bottom();
        // The top offset holds border and caption together, so the bottom border's height is taken
        // off it: a client 30 pixels below the frame's top with a 4-pixel bottom border gives 26.
        m.CaptionHeight = std::max(0, client.top() - frame.top() - m.SizeFrameY);
    }
    return m;
}

TWindowRect WindowRectOf(const QWidget* widget) {
    const QRect r = widget->window()->frameGeometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

void MoveWindow(QWidget* window, int left, int top) { window->window()->move(left, top); }

} // namespace zev
