// Speed of the map editor in event mode on the 500 x 500 map of the editor's
// benchmarks holding 5,000 events (each with a first page showing an upper tile) and
// the four start positions in view: a full repaint of a 640 x 480 view at each cell
// size (grid lines, event graphics and marks, then the board copied into the
// window's image), and RebuildEvents (the event grid built and the view redrawn).
#include "EditorBench.h"

#include "ZEV_RT/ND_Event.h"
#include "editor/core/MapEditor.h"

#include <benchmark/benchmark.h>

using namespace zev;
using namespace zevbench;

namespace {

constexpr int kCentre = 250;

// The shared project with the events and start positions added once: event i on
// cell (i mod 100 x 5, i div 100 x 10), the start positions around the centre.
TBenchProject& EventProject() {
    static TBenchProject& project = []() -> TBenchProject& {
        TBenchProject& p = Project();
        for (int i = 0; i < 5000; ++i) {
            TNoxEventItem& event = p.Map.Events.GetOrAdd(i + 1);
            event.X = i % 100 * 5 + 1;
            event.Y = i / 100 * 10 + 1;
            event.Pages.GetOrAdd(1).CharIndex = i % 143;
        }
        for (int kind = 0; kind < TNoxMapStartPosition::KindCount; ++kind) {
            p.Tree.StartPositions.SetMapId(kind, 1);
            p.Tree.StartPositions.SetX(kind, kCentre - 2 + kind);
            p.Tree.StartPositions.SetY(kind, kCentre);
        }
        p.Tree.Find(1)->ScrollX = kCentre * 32 - 320;
        p.Tree.Find(1)->ScrollY = kCentre * 32 - 240;
        return p;
    }();
    return project;
}

// An editor in event mode on that map, centred on the start positions.
struct TEventEditor {
    TBenchHost Host;
    TMapEditor Editor{Host};
    TEventEditor(int cellSize) {
        TBenchProject& project = EventProject();
        Editor.MapTree = &project.Tree;
        Editor.Map = &project.Map;
        Editor.Reload();
        Editor.SetEditMode(emEvent);
        Editor.SetCellSize(cellSize);
    }
};

void RepaintEventMode(benchmark::State& state) {
    TEventEditor e(int(state.range(0)));
    TWindowImage window;
    for (auto _ : state) {
        e.Editor.RedrawAll();
        e.Editor.FrontBoard->DrawTo(window.Surface(), 0, 0);
        benchmark::DoNotOptimize(window.Pixels.data());
    }
    int events = 0;
    const int cs = e.Editor.CellSize;
    for (int row = e.Editor.ViewY / cs; row <= (e.Editor.ViewY + 479) / cs; ++row)
        for (int col = e.Editor.ViewX / cs; col <= (e.Editor.ViewX + 639) / cs; ++col)
            events += e.Editor.EventGrid.EventAt(col, row) > 0 ? 1 : 0;
    state.counters["marks_in_view"] = events;
}
BENCHMARK(RepaintEventMode)->Arg(32)->Arg(16)->Arg(8)->Arg(4)->Unit(benchmark::kMillisecond);

void RebuildEvents(benchmark::State& state) {
    TEventEditor e(32);
    for (auto _ : state) {
        e.Editor.RebuildEvents();
        benchmark::DoNotOptimize(e.Editor.FrontBoard.get());
    }
}
BENCHMARK(RebuildEvents)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
