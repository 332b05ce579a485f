// Speed of the map view and the map editor's pen on a 500 x 500 map of joined shapes
// drawn with the art library's chip set: a full repaint of a 640 x 480 view at each
// cell size (every visible cell drawn, then the board copied into the window's
// image), a scroll by one cell, and a pen stroke with joining.
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/MapAutoTile.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "editor/core/MapEditor.h"
#include "platform/Application.h"
#include "platform/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace zev;

namespace {

// A window of 640 x 480 client pixels that records nothing.
class TBenchHost : public TViewHost {
public:
    int Ranges[2] = {0, 0}, Pages[2] = {640, 480}, Positions[2] = {0, 0};
    TRect Box;
    TExtent ClientSize() const override { return {640, 480}; }
    void SetRange(TBarKind bar, int range) override { Ranges[int(bar)] = range; }
    int Range(TBarKind bar) const override { return Ranges[int(bar)]; }
    void SetPage(TBarKind bar, int page) override { Pages[int(bar)] = page; }
    int Page(TBarKind bar) const override { return Pages[int(bar)]; }
    void SetPosition(TBarKind bar, int position) override { Positions[int(bar)] = position; }
    int Position(TBarKind bar) const override { return Positions[int(bar)]; }
    void ScrollBy(int, int) override {}
    void FocusFrame() override {}
    void SetPaintBoxBounds(const TRect& bounds) override { Box = bounds; }
    TRect PaintBoxBounds() const override { return Box; }
    void InvalidatePaintBox(const TRect& rect) override { benchmark::DoNotOptimize(rect); }
    void InvalidateBackground() override {}
    bool PaintPending() const override { return false; }
    TPoint MousePos() const override { return {}; }
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    bool OtherHasCapture() const override { return false; }
    void SetCursorId(int) override {}
    void SetBusy(bool) override {}
    void SetScreenCursor(int) override {}
    void StartWheelScroll() override {}
    bool IsWheelScrolling() const override { return false; }
    void StartTimer(TViewTimer) override {}
    void StopTimer(TViewTimer) override {}
    bool TimerActive(TViewTimer) const override { return false; }
};

// The project of the run: its folder with the chip set, the database, a tree with
// one map of 500 x 500 cells of joined shapes.
struct TBenchProject {
    TScopedGlobalDataBase DataBase;
    std::string Folder;
    TNoxMapTree Tree;
    TNoxMap Map;

    TBenchProject() {
        SetApplicationTag(kEditorModeTag);
        Folder = MakeUniqueTempFolder("editorbench-");
        std::filesystem::create_directories(Folder + "ChipSet");
        SavePngFile(art::ChipSetPicture(), Folder + "ChipSet/fields.png");
        SetProjectFolder(Folder);
        DBChipSet().GetOrAdd(1).ChipSetName = "fields";
        Tree.AddMap(0, 0);
        Tree.AddMap(0, 1);
        Tree.CurrentMap = 1;
        Map.Id = 1;
        Map.ChipSet = 1;
        Map.SetWidth(500);
        Map.SetHeight(500);
        TNoxMapLayer& lower = Map.Lower;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x) lower.SetTile(x, y, 5000 + (x * 7 + y * 3) % 24);
        // Blobs of water, deep water and autotiles all over the map, joined.
        const int joins[] = {0, 1000, 4000, 4050, 4100, 2000};
        for (int by = 0; by < 500; by += 25)
            for (int bx = 0; bx < 500; bx += 25) {
                lower.JoinTile = int16_t(joins[(bx / 25 + by / 25 * 3) % 6]);
                const int r = 5 + (bx + by) % 7;
                for (int y = -r; y <= r; ++y)
                    for (int x = -r; x <= r; ++x)
                        if (x * x + y * y <= r * r) PutAutoTileAround(lower, bx + 12 + x, by + 12 + y);
            }
        for (int i = 0; i < 2000; ++i) Map.Upper.SetTile((i * 37) % 500, (i * 91) % 500, 10001 + i % 143);
        Map.LoadChipGraphic();
    }
    ~TBenchProject() {
        SetProjectFolder("");
        std::error_code ec;
        std::filesystem::remove_all(Folder, ec);
    }
};

TBenchProject& Project() {
    static TBenchProject project;
    return project;
}

// The window's image the board is copied into when the view paints.
struct TWindowImage {
    std::vector<uint16_t> Pixels = std::vector<uint16_t>(640 * 480);
    TSurface16 Surface() { return {Pixels.data(), 640 * 2, 640, 480}; }
};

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
