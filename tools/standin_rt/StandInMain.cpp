// The stand-in game runtime (see StandInWindow.h). Once its window is shown it
// writes the lines it shows to standard output, one per line, in UTF-8.
#include "standin_rt/StandInWindow.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zev::standin::QuitOnTermination();
    const QString folder = QDir::currentPath();
    zev::standin::TStandInWindow window(
        zev::standin::ShownLines(app.arguments().mid(1), folder, zev::standin::GameTitleOf(folder)));
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        for (const QString& line : window.Lines()) std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    });
    app.exec();
    return 0;
}
