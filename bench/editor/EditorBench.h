#pragma once
// What the editor's benchmarks share: a window of 640 x 480 client pixels that
// records nothing, the project of the run (its folder with the chip set, the
// database, a tree with one 500 x 500 map of joined shapes) and the window's image
// the board is copied into when the view paints.
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/MapAutoTile.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "editor/core/ViewHost.h"
#include "platform/Application.h"
#include "platform/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zevbench {

using namespace zev;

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

inline TBenchProject& Project() {
    static TBenchProject project;
    return project;
}

// The window's image the board is copied into when the view paints.
struct TWindowImage {
    std::vector<uint16_t> Pixels = std::vector<uint16_t>(640 * 480);
    TSurface16 Surface() { return {Pixels.data(), 640 * 2, 640, 480}; }
};

} // namespace zevbench
