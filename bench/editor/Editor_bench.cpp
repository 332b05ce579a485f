// Speed of the map view and the map editor's pen on a 500 x 500 map of joined shapes
// drawn with the art library's chip set: a full repaint of a 640 x 480 view at each
// cell size (every visible cell drawn, then the board copied into the window's
// image), a scroll by one cell, a pen stroke with joining, and a drag stroke through
// the editor's mouse handlers with a repaint after every move, at each cell size.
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

// A window that keeps every move of the mouse painted: each move is followed by the
// view's paint and the copy of the whole board into the window's image, as the form
// does when the paint box is invalidated.
struct TPaintingHost : TBenchHost {
    bool Captured = false;
    void CaptureMouse() override { Captured = true; }
    void ReleaseMouse() override { Captured = false; }
};

// The 50 cells of a drag stroke inside the view at every cell size (the 20 x 15 cells
// of 32 pixels are the smallest view): along row 1 to the right, back along row 2 and
// half of row 3, one cell per move.
std::vector<TPoint> DragPath() {
    std::vector<TPoint> path;
    for (int i = 0; i < 18; ++i) path.push_back({1 + i, 1});
    for (int i = 17; i >= 0; --i) path.push_back({1 + i, 2});
    for (int i = 0; i < 14; ++i) path.push_back({1 + i, 3});
    return path;
}

// A pen stroke of 50 cells with the left button, from the press to the release, with
// the paint of the view and the window's image after the press and after every move.
// The 1 x 1 autotile pen's kind alternates between strokes, so every cell and its
// neighbours change each time; the release stores the stroke for undo.
void DragStroke(benchmark::State& state) {
    TBenchProject& project = Project();
    TPaintingHost host;
    TMapEditor editor(host);
    editor.MapTree = &project.Tree;
    editor.Map = &project.Map;
    project.Tree.Find(1)->ScrollX = 250 * 32 - 320;
    project.Tree.Find(1)->ScrollY = 250 * 32 - 240;
    editor.Reload();
    const int size = int(state.range(0));
    editor.SetCellSize(size);
    editor.SetEditMode(emLower);
    editor.SetTool(etPen);
    TNoxCurrentChip& pen = editor.CurrentPen();
    pen.Width = pen.Height = 1;
    TWindowImage window;
    const auto paint = [&] {
        editor.PaintBoxPaint();
        editor.FrontBoard->DrawTo(window.Surface(), 0, 0);
        benchmark::DoNotOptimize(window.Pixels.data());
    };
    const std::vector<TPoint> path = DragPath();
    // Client pixels of the middle of a cell of the path (the view starts on a cell).
    const auto pixel = [&](TPoint cell) { return TPoint{cell.X * size + size / 2, cell.Y * size + size / 2}; };
    const TPoint first = pixel(path.front());
    const TPoint firstCell = editor.PixelToCell(first.X, first.Y);
    const TPoint lastCell = editor.PixelToCell(pixel(path.back()).X, pixel(path.back()).Y);
    int kind = 0;
    for (auto _ : state) {
        const int tile = kind ? 4049 : 4149;
        pen.SetChip(0, 0, tile);
        kind ^= 1;
        editor.PaintBoxMouseMove(first.X, first.Y, {});
        editor.PaintBoxMouseDown(TMouseButton::Left, first.X, first.Y, {});
        paint();
        for (size_t i = 1; i < path.size(); ++i) {
            const TPoint p = pixel(path[i]);
            editor.DummyPaintBoxMouseMove(p.X, p.Y, {});
            paint();
        }
        editor.DummyPaintBoxMouseUp({});
    }
    // The stroke must have reached the map at both ends, with the last stroke's kind.
    const int last = kind ? 4149 : 4049;
    const auto kindOf = [&](TPoint c) { return project.Map.Lower.GetTile(c.X, c.Y) / 50 * 50 + 49; };
    if (host.Captured || kindOf(firstCell) != last || kindOf(lastCell) != last)
        state.SkipWithError("the stroke did not paint the map");
    state.counters["per_cell_us"] = benchmark::Counter(
        double(path.size()) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DragStroke)->Arg(32)->Arg(16)->Arg(8)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
