/*
 * Builds a list of text lines, paints them white on black in a window of fixed size, and turns
 * SIGTERM into a normal exit. The title from GameTitleOf goes into ShownLines, whose list the
 * window keeps and paintEvent draws from top to bottom. Termination takes its own path: the signal
 * handler writes a byte to a socket pair, and a notifier on the other end leaves the event loop.
 */
#include "standin_rt/StandInWindow.h"

#include "ZEV_RT/EditorUtils.h"
#include "platform/qt/QtText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace zev::standin {

QString GameTitleOf(const QString& folder) {
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return FromCp936(ReadGameTitle(dir.toStdString()));
}

QStringList ShownLines(const QStringList& words, const QString& folder, const QString& title) {
    QStringList lines = words;
    lines << Utf8("工作文件夹：") + folder << Utf8("游戏标题：") + title;
    return lines;
}

TStandInWindow::TStandInWindow(QStringList lines, QWidget* parent) : QWidget(parent), FLines(std::move(lines)) {
    setWindowTitle(Utf8("ZEV_RT"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
}

void TStandInWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int step = fontMetrics().lineSpacing();
    // drawText takes the baseline, so the ascent is added to the margin of 16: with an ascent of
    // 12 and a spacing of 15 the baselines are 28, 43, 58.
    int y = 16 + fontMetrics().ascent();
    for (const QString& line : FLines) {
        painter.drawText(16, y, line);
        y += step;
    }
}

void TStandInWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) close();
    else QWidget::keyPressEvent(event);
}

namespace {

int gTermFds[2] = {-1, -1};

// A signal handler may only make async-signal-safe calls; write is one, while Qt's functions are
// not.
void OnTerm(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(gTermFds[0], &byte, 1);
}

} // namespace

void QuitOnTermination() {
    // On failure no handler is installed, so SIGTERM keeps its previous action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gTermFds) != 0) return;
    auto* notifier = new QSocketNotifier(gTermFds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte;
        // The byte is taken out, or the socket would stay readable and the notifier would fire
        // again.
        [[maybe_unused]] ssize_t n = ::read(gTermFds[1], &byte, 1);
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = OnTerm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace zev::standin
