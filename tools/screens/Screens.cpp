// The screens tool: every registered window opened on the sample project with the
// classic look, saved as <folder>/<Class>.png. Usage: zev_screens <folder> [Class...]
// (only the named classes when given). Runs on the offscreen platform.
#include "ScreenRegistry.h"

#include "platform/Application.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <exception>

namespace zevscreens {

std::vector<TScreen>& Screens() {
    static std::vector<TScreen> screens;
    return screens;
}

} // namespace zevscreens

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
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
            std::unique_ptr<QWidget> window = screen.Make(project);
            window->show();
            QApplication::processEvents();
            const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
            const bool ok = window->grab().save(file, "PNG");
            std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(file));
            failures += ok ? 0 : 1;
            window->close();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screens: %s\n", e.what());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
