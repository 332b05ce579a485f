// The main of the benchmarks of windows: the application object on the offscreen
// platform (unless QT_QPA_PLATFORM names another) with the editor's classic look.
#include "platform/qt/ClassicLook.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    zev::ApplyClassicLook(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
