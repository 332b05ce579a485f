#pragma once
// A recording host for the map view, the editor and the palette, and a project with
// the art chip set, an installed database and a map tree with one map.
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "editor/core/ViewHost.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zev {
// Points compare by their coordinates in the tests.
inline bool operator==(TPoint a, TPoint b) { return a.X == b.X && a.Y == b.Y; }
inline std::ostream& operator<<(std::ostream& os, TPoint p) { return os << "(" << p.X << ", " << p.Y << ")"; }
inline std::ostream& operator<<(std::ostream& os, const TRect& r) {
    return os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
} // namespace zev

namespace zevtest {

// Records what a controller asks of its window; the bars keep their positions within
// 0 .. range - page as the scroll frame does and report changes through OnChange.
class TRecordingHost : public zev::TViewHost {
public:
    zev::TExtent Client{640, 480};
    int Ranges[2] = {0, 0}, Pages[2] = {0, 0}, Positions[2] = {0, 0};
    std::function<void()> OnChange;
    std::vector<zev::TPoint> Scrolls;
    zev::TRect Bounds;
    std::vector<zev::TRect> Invalidated;
    int BackgroundInvalidations = 0;
    bool Pending = false;
    zev::TPoint Mouse;
    bool Captured = false, OtherCapture = false;
    int CursorId = -1, ScreenCursor = 0, BusyDepth = 0, BusyCount = 0;
    int WheelStarts = 0, Focus = 0;
    bool WheelScrolling = false;
    std::set<zev::TViewTimer> Timers;

    zev::TExtent ClientSize() const override { return Client; }
    void SetRange(zev::TBarKind bar, int range) override {
        Ranges[int(bar)] = range;
        Normalise(bar);
    }
    int Range(zev::TBarKind bar) const override { return Ranges[int(bar)]; }
    void SetPage(zev::TBarKind bar, int page) override {
        Pages[int(bar)] = page;
        Normalise(bar);
    }
    int Page(zev::TBarKind bar) const override { return Pages[int(bar)]; }
    void SetPosition(zev::TBarKind bar, int position) override {
        Positions[int(bar)] = position;
        Normalise(bar);
    }
    int Position(zev::TBarKind bar) const override { return Positions[int(bar)]; }
    void ScrollBy(int dx, int dy) override {
        Scrolls.push_back({dx, dy});
        Positions[0] += dx;
        Positions[1] += dy;
        Normalise(zev::TBarKind::Horizontal);
        Normalise(zev::TBarKind::Vertical);
    }
    void FocusFrame() override { ++Focus; }
    void SetPaintBoxBounds(const zev::TRect& bounds) override { Bounds = bounds; }
    zev::TRect PaintBoxBounds() const override { return Bounds; }
    void InvalidatePaintBox(const zev::TRect& rect) override { Invalidated.push_back(rect); }
    void InvalidateBackground() override { ++BackgroundInvalidations; }
    bool PaintPending() const override { return Pending; }
    zev::TPoint MousePos() const override { return Mouse; }
    void CaptureMouse() override { Captured = true; }
    void ReleaseMouse() override { Captured = false; }
    bool OtherHasCapture() const override { return OtherCapture; }
    void SetCursorId(int id) override { CursorId = id; }
    void SetBusy(bool busy) override {
        BusyDepth += busy ? 1 : -1;
        BusyCount += busy ? 1 : 0;
    }
    void SetScreenCursor(int id) override { ScreenCursor = id; }
    void StartWheelScroll() override { ++WheelStarts; }
    bool IsWheelScrolling() const override { return WheelScrolling; }
    void StartTimer(zev::TViewTimer timer) override { Timers.insert(timer); }
    void StopTimer(zev::TViewTimer timer) override { Timers.erase(timer); }
    bool TimerActive(zev::TViewTimer timer) const override { return Timers.count(timer) != 0; }

private:
    void Normalise(zev::TBarKind bar) {
        const int b = int(bar);
        const int old = Positions[b];
        Positions[b] = std::max(0, std::min(Positions[b], Ranges[b] - Pages[b]));
        (void)old;
        if (OnChange) OnChange();
    }
};

// RefreshMouseCursor sends the present mouse position to whatever the test names.
class TScopedRefresh {
public:
    explicit TScopedRefresh(std::function<void()> refresh) {
        Current() = std::move(refresh);
        FOld = zev::SetRefreshMouseCursorHook([] {
            if (Current()) Current()();
        });
    }
    ~TScopedRefresh() {
        zev::SetRefreshMouseCursorHook(FOld);
        Current() = nullptr;
    }

private:
    static std::function<void()>& Current() {
        static std::function<void()> f;
        return f;
    }
    zev::TRefreshMouseCursorHook FOld = nullptr;
};

// An open project folder with ChipSet/Art.png (the art chip set) as chip set 1, an
// installed database in editor mode, a tree with the root and map 1 (current) and
// that map at the given size, all lower tiles 0, chip set bound.
struct TEditorProject {
    zev::TScopedEditorMode Editor;
    zev::TScopedGlobalDataBase DataBase;
    TTempFolder Dir;
    std::string OldFolder = zev::ProjectFolder();
    zev::TNoxMapTree Tree;
    zev::TNoxMap Map;

    explicit TEditorProject(int width = 20, int height = 15) {
        std::filesystem::create_directories(Dir / "ChipSet");
        zev::SavePngFile(zev::art::ChipSetPicture(), (Dir / "ChipSet" / "Art.png").string());
        zev::SetProjectFolder(Dir.Dir());
        zev::DBChipSet().GetOrAdd(1).ChipSetName = "Art";
        Tree.AddMap(0, 0);
        Tree.AddMap(0, 1);
        Tree.CurrentMap = 1;
        Map.Id = 1;
        Map.ChipSet = 1;
        Map.SetWidth(width);
        Map.SetHeight(height);
        Map.Lower.Fill();
        Map.Upper.Fill();
        Map.LoadChipGraphic();
    }
    ~TEditorProject() { zev::SetProjectFolder(OldFolder); }
};

} // namespace zevtest
