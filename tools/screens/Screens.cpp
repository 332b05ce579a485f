// The screens tool: every registered window opened on the sample project with the
// classic look, saved as <folder>/<Class>.png. Usage: zev_screens <folder> [Class...]
// (only the named classes when given). Runs on the offscreen platform unless
// QT_QPA_PLATFORM names another; the run on a real X display (xcb) checks that every
// window opens, paints and closes there. A warning of Qt about painting fails the run.
#include "ScreenRegistry.h"

#include "platform/Application.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
#include <QWindow>

#include <cstdio>
#include <exception>

namespace zevscreens {

std::vector<TScreen>& Screens() {
    static std::vector<TScreen> screens;
    return screens;
}

} // namespace zevscreens

namespace {

// Qt's warnings about painting (a painter on an inactive device, a recursive repaint,
// a backing store ended with a painter still active) each show a fault of a window's
// paint code, which the picture itself may not show.
int gPaintWarnings = 0;
QString gCurrentScreen;
QtMessageHandler gNextHandler = nullptr;

void WatchPaintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (message.contains(QLatin1String("paint"), Qt::CaseInsensitive) ||
         message.contains(QLatin1String("QBackingStore")))) {
        ++gPaintWarnings;
        std::fprintf(stderr, "screens: a warning about painting at %s:\n", qPrintable(gCurrentScreen));
    }
    if (gNextHandler) gNextHandler(type, context, message);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Shows the window and lets it paint: on a real display, once the server has exposed it.
void ShowAndPaint(QWidget& window) {
    window.show();
    QDeadlineTimer deadline(5000);
    while (window.windowHandle() && !window.windowHandle()->isExposed() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    gNextHandler = qInstallMessageHandler(&WatchPaintWarnings);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s <folder> [Class...]\n", argv[0]);
        return 2;
    }
    zev::TQtPlatform platform(app);
    zev::SetApplicationTitle("ZevLumo");
    zev::SetApplicationTag(zev::kEditorModeTag);
    const QString folder = args[1];
    const QStringList only = args.mid(2);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    int failures = 0;
    try {
        zevscreens::TSampleProject project;
        for (const zevscreens::TScreen& screen : zevscreens::Screens()) {
            const QString name = QString::fromLatin1(screen.ClassName);
            if (!only.isEmpty() && !only.contains(name)) continue;
            gCurrentScreen = name;
            std::unique_ptr<QWidget> window = screen.Make(project);
            ShowAndPaint(*window);
            const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
            const bool ok = window->grab().save(file, "PNG");
            std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(file));
            failures += ok ? 0 : 1;
            window->close();
            window.reset();
            QApplication::processEvents();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screens: %s\n", e.what());
        return 1;
    }
    if (gPaintWarnings > 0) std::fprintf(stderr, "screens: %d warning(s) about painting\n", gPaintWarnings);
    return failures == 0 && gPaintWarnings == 0 ? 0 : 1;
}
