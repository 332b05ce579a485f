/*
 * Creates the splash window, hides it by timer and keeps the pointer through which the rest of the
 * editor reaches it. The pictures are read from the embedded resources on each call.
 */
#include "editor/Splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace zev {

namespace {
// A plain pointer that deletes nothing; whoever registers a splash must replace it before the
// object goes.
TFormSplash* gFormSplash = nullptr;
}

TFormSplash::TFormSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormSplash"));
    setFixedSize(kSplashWidth, kSplashHeight);
    ImageSplash = new QLabel(this);
    ImageSplash->setObjectName(QStringLiteral("ImageSplash"));
    ImageSplash->setGeometry(0, 0, kSplashWidth, kSplashHeight);
    ImageSplash->setPixmap(QPixmap::fromImage(SplashPicture()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The screen's own offset is added because it need not start at 0. On a 1920 x 1080 screen
        // at the origin the window lands at (704, 412).
        move(area.left() + (area.width() - kSplashWidth) / 2, area.top() + (area.height() - kSplashHeight) / 2);
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kSplashMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &TFormSplash::Timer1Timer);
    Timer1->start();
}

void TFormSplash::Timer1Timer() {
    // The timer repeats, so later ticks find the window hidden and do nothing.
    if (isVisible()) close();
}

TFormSplash* FormSplash() { return gFormSplash; }

TFormSplash* SetFormSplash(TFormSplash* splash) { return std::exchange(gFormSplash, splash); }

QImage SplashPicture() { return QImage(QStringLiteral(":/editor/Splash.png")); }

QImage ProgramIcon() { return QImage(QStringLiteral(":/editor/ProgramIcon.png")); }

} // namespace zev
