// Opening the database window on a database of 5,000 entries per table: from the
// window's creation to the end of the live page's first paint, on the attribute,
// vocabulary and common-event tabs, and a tab change from attributes to common events.
#include "SampleDataBase.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"

#include "platform/qt/ClassicLook.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/RuntimeData.h"

#include <QApplication>
#include <QTabBar>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace zev;

namespace {

// The database of the benchmarks, saved into a project folder so that closing the
// window can read it back.
class TBenchProject {
public:
    TBenchProject() {
        char pattern[] = "/tmp/zev-dbwindow-XXXXXX";
        FFolder = mkdtemp(pattern);
        FFolder += '/';
        zevbench::FillSampleDataBase(FDataBase.DataBase(), 5000);
        FDataBase.DataBase().System.Edition = kOwnEdition;
        SetProjectFolder(FFolder);
        FDataBase.DataBase().SaveToFile(FFolder + "ZEV_RT.ndb");
    }
    ~TBenchProject() {
        SetProjectFolder("");
        std::filesystem::remove_all(FFolder);
    }

private:
    std::string FFolder;
    TScopedGlobalDataBase FDataBase;
};

TBenchProject& Project() {
    static TBenchProject project;
    return project;
}

void BM_OpenOnTab(benchmark::State& state) {
    Project();
    const int tab = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DataBaseMemory().Tab = tab;
        auto window = std::make_unique<TFormDataBase>();
        window->show(); // makes the remembered tab's page
        if (!window->Page()) state.SkipWithError("no page");
        window->Page()->repaint();
        state.PauseTiming();
        window.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOnTab)->Arg(6)->Arg(13)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_TabChange(benchmark::State& state) {
    Project();
    for (auto _ : state) {
        state.PauseTiming();
        DataBaseMemory().Tab = 6;
        auto window = std::make_unique<TFormDataBase>();
        window->show();
        state.ResumeTiming();
        window->TabControl->setCurrentIndex(16);
        window->Page()->repaint();
        state.PauseTiming();
        window.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TabChange)->Unit(benchmark::kMillisecond);

} // namespace
