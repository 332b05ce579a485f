// Opening the database window on a database of 5,000 entries per table: from the
// window's creation to the end of the live page's first paint, on the attribute,
// terrain, chip set, vocabulary, both system and the common-event tabs, and a tab
// change from attributes to common events. Then the chip set page's mode switch
// (every cell of a palette redrawn) and pointer tick (two cells), and one step of
// the terrain page's grid drag with its redraw.
#include "SampleDataBase.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/EDChipSet.h"
#include "database/EDGround.h"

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
BENCHMARK(BM_OpenOnTab)->Arg(6)->Arg(11)->Arg(12)->Arg(13)->Arg(14)->Arg(15)->Arg(16)->Unit(benchmark::kMillisecond);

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

// The window shown on a tab, for the benchmarks of one page.
template <class TPage>
TPage* ShowPage(std::unique_ptr<TFormDataBase>& window, int tab) {
    Project();
    DataBaseMemory().Tab = tab;
    window = std::make_unique<TFormDataBase>();
    window->show();
    return dynamic_cast<TPage*>(window->Page());
}

void BM_ChipSetModeSwitch(benchmark::State& state) {
    std::unique_ptr<TFormDataBase> window;
    auto* page = ShowPage<TFormEDChipSet>(window, 12);
    if (!page) state.SkipWithError("no chip set page");
    int mode = 0;
    for (auto _ : state) {
        mode = (mode + 1) % 3;
        if (page) page->SpeedButtonClick(0, mode);
    }
}
BENCHMARK(BM_ChipSetModeSwitch)->Unit(benchmark::kMillisecond);

void BM_ChipSetPointerTick(benchmark::State& state) {
    std::unique_ptr<TFormDataBase> window;
    auto* page = ShowPage<TFormEDChipSet>(window, 12);
    if (!page) state.SkipWithError("no chip set page");
    int cell = 0;
    for (auto _ : state) {
        cell = (cell + 1) % 60;
        if (page) page->PaintBoxMouseMove(16 + (cell % 6) * 32, 16 + (cell / 6) * 32);
    }
}
BENCHMARK(BM_ChipSetPointerTick)->Unit(benchmark::kMicrosecond);

void BM_GroundGridDragStep(benchmark::State& state) {
    std::unique_ptr<TFormDataBase> window;
    auto* page = ShowPage<TFormEDGround>(window, 11);
    if (!page) state.SkipWithError("no terrain page");
    if (page) page->ScrollFrame1MouseDown(10, page->Grid().Y0(), Qt::LeftButton);
    int y = page ? page->Grid().Y0() : 0;
    int step = 4;
    for (auto _ : state) {
        if (y >= 200 || y <= 40) step = -step;
        y += step;
        if (page) page->DummyPaintBox1MouseMove(10, y, false);
    }
}
BENCHMARK(BM_GroundGridDragStep)->Unit(benchmark::kMicrosecond);

} // namespace
