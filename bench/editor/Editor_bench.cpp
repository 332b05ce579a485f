// Speed of the map view and the map editor's pen on a 500 x 500 map of joined shapes
// drawn with the art library's chip set: a full repaint of a 640 x 480 view at each
// cell size (every visible cell drawn, then the board copied into the window's
// image), a scroll by one cell, and a pen stroke with joining.
#include "EditorBench.h"

#include "ZEV_RT/ND_MapTree.h"
#include "editor/core/MapEditor.h"

#include <benchmark/benchmark.h>

using namespace zev;
using namespace zevbench;

namespace {

void RepaintView(benchmark::State& state) {
    TBenchProject& project = Project();
    TBenchHost host;
    TMapViewer view(host);
    view.MapTree = &project.Tree;
    view.Map = &project.Map;
    project.Tree.Find(1)->ScrollX = 250 * 32 - 320;
    project.Tree.Find(1)->ScrollY = 250 * 32 - 240;
    view.Reload();
    view.SetCellSize(int(state.range(0)));
    TWindowImage window;
    for (auto _ : state) {
        view.RedrawAll();
        view.FrontBoard->DrawTo(window.Surface(), 0, 0);
        benchmark::DoNotOptimize(window.Pixels.data());
    }
    state.counters["cells"] = double(view.VisibleWidth() / view.CellSize) * (view.VisibleHeight() / view.CellSize);
}
BENCHMARK(RepaintView)->Arg(32)->Arg(16)->Arg(8)->Arg(4)->Unit(benchmark::kMillisecond);

void ScrollViewOneCell(benchmark::State& state) {
    TBenchProject& project = Project();
    TBenchHost host;
    TMapViewer view(host);
    view.MapTree = &project.Tree;
    view.Map = &project.Map;
    view.Reload();
    view.SetCellSize(int(state.range(0)));
    TWindowImage window;
    int step = view.CellSize;
    for (auto _ : state) {
        // Down one row, then back up, as the bar moves the view.
        view.ViewY += step;
        step = -step;
        view.ScrollUpdate();
        view.FrontBoard->DrawTo(window.Surface(), 0, 0);
        benchmark::DoNotOptimize(window.Pixels.data());
    }
}
BENCHMARK(ScrollViewOneCell)->Arg(32)->Arg(16)->Arg(8)->Arg(4)->Unit(benchmark::kMillisecond);

// A stroke of a 1 x 1 autotile pen along a visible row of 20 cells at 32 pixels per
// cell; the pen's kind alternates, so every cell and its neighbours change each time.
void PenStrokeWithJoining(benchmark::State& state) {
    TBenchProject& project = Project();
    TBenchHost host;
    TMapEditor editor(host);
    editor.MapTree = &project.Tree;
    editor.Map = &project.Map;
    editor.Reload();
    editor.SetEditMode(emLower);
    editor.SetTool(etPen);
    TNoxCurrentChip& pen = editor.CurrentPen();
    pen.Width = pen.Height = 1;
    const TPoint from{editor.ViewX / 32, editor.ViewY / 32 + 7}, to{from.X + 19, from.Y};
    int kind = 0;
    for (auto _ : state) {
        pen.SetChip(0, 0, kind ? 4049 : 4149);
        kind ^= 1;
        editor.PenAnchor = from;
        editor.StrokeLine(from, to);
    }
    state.counters["per_cell_us"] =
        benchmark::Counter(20.0 * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PenStrokeWithJoining)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
