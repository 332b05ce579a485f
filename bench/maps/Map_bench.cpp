// Speed of the map files: a 500 x 500 map with 1000 events loaded and saved (as files
// and as records in memory), the same map at the event-id limit (5000 events), and a
// map tree of 2000 maps loaded and saved.
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace zev;

namespace {

// A private project folder for the run, removed at its end.
struct TBenchFolder {
    std::string Path;
    TBenchFolder() {
        Path = MakeUniqueTempFolder("mapbench-");
        SetProjectFolder(Path);
    }
    ~TBenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

const std::string& BenchProject() {
    static const TBenchFolder folder;
    return folder.Path;
}

// 500 x 500 cells of varied tiles and `events` events, each with a named graphic, a few
// script lines and a move route, as the map editor makes them. Up to 1000 events the
// places follow one pattern; more are laid one every 5 cells across and 10 down, so
// that no two share a cell.
void MakeLargeMap(TNoxMap& map, int events) {
    map.SetWidth(500);
    map.SetHeight(500);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) {
            map.Lower.SetTile(x, y, 5000 + (x * 7 + y * 13) % 144);
            map.Upper.SetTile(x, y, 10000 + (x + y) % 144);
        }
    for (int i = 0; i < events; ++i) {
        TNoxEventItem& e = map.Events.Append();
        e.Name = "EV" + std::to_string(10000 + i).substr(1);
        e.X = events <= 1000 ? (i * 37) % 500 : (i % 100) * 5;
        e.Y = events <= 1000 ? (i * 53) % 500 : (i / 100) * 10;
        TNoxEventPageItem& page = e.Pages[0];
        page.CharIndex = i % 8;
        for (int k = 0; k < 4; ++k) {
            auto line = std::make_unique<TNoxEventScriptLine>();
            line->Code = 10110;
            line->Text = "Hello, traveller.";
            page.Script.Add(std::move(line));
        }
    }
}

TNoxMap& LargeMap() {
    static TNoxMap* map = [] {
        auto* m = new TNoxMap;
        MakeLargeMap(*m, 1000);
        return m;
    }();
    return *map;
}

// The map at the event-id limit: 5000 events.
constexpr int kEventLimit = 5000;

TNoxMap& FullMap() {
    static TNoxMap* map = [] {
        auto* m = new TNoxMap;
        MakeLargeMap(*m, kEventLimit);
        return m;
    }();
    return *map;
}

void BM_MapSaveFile(benchmark::State& state) {
    BenchProject();
    TNoxMap& map = LargeMap();
    for (auto _ : state) map.SaveToProject(1);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(MapProjectPath(1))));
}
BENCHMARK(BM_MapSaveFile)->Unit(benchmark::kMillisecond);

// The working copy the editor writes whenever another map is selected (no disk flush).
void BM_MapSaveTemp(benchmark::State& state) {
    BenchProject();
    std::filesystem::create_directories(MapTempFolder());
    TNoxMap& map = LargeMap();
    for (auto _ : state) map.SaveToTemp(1);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(MapTempPath(1))));
}
BENCHMARK(BM_MapSaveTemp)->Unit(benchmark::kMillisecond);

// The floor of every save: the atomic write of a one-byte file (temporary file, flush
// to the disk, rename).
void BM_AtomicWriteFloor(benchmark::State& state) {
    const std::string path = BenchProject() + "floor.bin";
    const TBytes one{1};
    for (auto _ : state) WriteFileAtomic(path, one);
}
BENCHMARK(BM_AtomicWriteFloor)->Unit(benchmark::kMillisecond);

void BM_MapLoadFile(benchmark::State& state) {
    BenchProject();
    LargeMap().SaveToProject(1);
    TNoxMap map;
    for (auto _ : state) {
        map.LoadFromProject(1);
        benchmark::DoNotOptimize(map.Events.Count());
    }
    if (map.Events.Count() != 1000 || map.Width != 500) state.SkipWithError("map read wrongly");
}
BENCHMARK(BM_MapLoadFile)->Unit(benchmark::kMillisecond);

// The map at the event-id limit, saved to and loaded from its project file (map 2).
void BM_MapSaveFileAtLimit(benchmark::State& state) {
    BenchProject();
    TNoxMap& map = FullMap();
    for (auto _ : state) map.SaveToProject(2);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(MapProjectPath(2))));
}
BENCHMARK(BM_MapSaveFileAtLimit)->Unit(benchmark::kMillisecond);

void BM_MapLoadFileAtLimit(benchmark::State& state) {
    BenchProject();
    FullMap().SaveToProject(2);
    TNoxMap map;
    for (auto _ : state) {
        map.LoadFromProject(2);
        benchmark::DoNotOptimize(map.Events.Count());
    }
    if (map.Events.Count() != kEventLimit || map.Width != 500 ||
        map.Events[kEventLimit - 1].Pages[0].Script.Count() < 4)
        state.SkipWithError("map read wrongly");
}
BENCHMARK(BM_MapLoadFileAtLimit)->Unit(benchmark::kMillisecond);

// The same in memory, without the file and its flush.
void BM_MapSaveRecordAtLimit(benchmark::State& state) {
    TNoxMap& map = FullMap();
    for (auto _ : state) {
        TMemoryStream s;
        map.SaveToStream(s);
        benchmark::DoNotOptimize(s.Size());
    }
}
BENCHMARK(BM_MapSaveRecordAtLimit)->Unit(benchmark::kMillisecond);

void BM_MapLoadRecordAtLimit(benchmark::State& state) {
    const TBytes bytes = FullMap().SaveToBytes();
    TNoxMap map;
    for (auto _ : state) {
        TMemoryStream s(bytes);
        map.LoadFromStream(s);
        benchmark::DoNotOptimize(map.Events.Count());
    }
    if (map.Events.Count() != kEventLimit) state.SkipWithError("map read wrongly");
}
BENCHMARK(BM_MapLoadRecordAtLimit)->Unit(benchmark::kMillisecond);

void BM_MapSaveRecord(benchmark::State& state) {
    TNoxMap& map = LargeMap();
    for (auto _ : state) {
        TMemoryStream s;
        map.SaveToStream(s);
        benchmark::DoNotOptimize(s.Size());
    }
}
BENCHMARK(BM_MapSaveRecord)->Unit(benchmark::kMillisecond);

void BM_MapLoadRecord(benchmark::State& state) {
    const TBytes bytes = LargeMap().SaveToBytes();
    TNoxMap map;
    for (auto _ : state) {
        TMemoryStream s(bytes);
        map.LoadFromStream(s);
        benchmark::DoNotOptimize(map.Events.Count());
    }
}
BENCHMARK(BM_MapLoadRecord)->Unit(benchmark::kMillisecond);

// Root, `tops` maps under it (200 unless given), each with 9 sub-maps, every tenth with
// an area; the sub-maps with encounters. Ids in the order of adding, as the editor gives
// them (the lowest free id).
void MakeTree(TNoxMapTree& tree, int tops = 200) {
    tree.GetOrAdd(0).Name = "Game";
    tree.Order.push_back(0);
    int32_t id = 1;
    for (int top = 0; top < tops; ++top) {
        const int32_t parent = id;
        TNoxMapTreeItem& map = tree.AddMap(0, id++);
        map.NodeType = ntMap;
        map.Name = "MAP" + std::to_string(parent);
        for (int sub = 0; sub < 9; ++sub) {
            TNoxMapTreeItem& child = tree.AddMap(parent, id);
            child.NodeType = ntMap;
            child.Name = "MAP" + std::to_string(id++);
            child.EncounterSteps = 25;
            child.Encounters.Append().Troop = sub + 1;
        }
        if (top % 10 == 0) {
            TNoxMapTreeItem& area = tree.AddMap(parent, id++);
            area.NodeType = ntArea;
            area.AreaRect.Set(2, 10);
            area.AreaRect.Set(3, 10);
        }
    }
}

// Building trees of 1,000, 4,900 and 9,800 maps (9,898 ids with the areas, near the id
// limit) with AddMap: the time per map should not grow with the tree.
void BM_TreeAddMapsGrowth(benchmark::State& state) {
    const int tops = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TNoxMapTree tree;
        MakeTree(tree, tops);
        benchmark::DoNotOptimize(tree.Count());
    }
    state.counters["maps"] = tops * 10;
}
BENCHMARK(BM_TreeAddMapsGrowth)->Arg(100)->Arg(490)->Arg(980)->Unit(benchmark::kMillisecond);

void BM_TreeSave(benchmark::State& state) {
    BenchProject();
    TNoxMapTree tree;
    MakeTree(tree);
    for (auto _ : state) tree.SaveToProject();
    state.counters["items"] = tree.Count();
}
BENCHMARK(BM_TreeSave)->Unit(benchmark::kMillisecond);

void BM_TreeLoad(benchmark::State& state) {
    BenchProject();
    {
        TNoxMapTree tree;
        MakeTree(tree);
        tree.SaveToProject();
    }
    TNoxMapTree tree;
    for (auto _ : state) tree.LoadFromProject();
    if (tree.Order.size() != 2021) state.SkipWithError("tree read wrongly");
}
BENCHMARK(BM_TreeLoad)->Unit(benchmark::kMillisecond);

void BM_TreeAddMaps(benchmark::State& state) {
    for (auto _ : state) {
        TNoxMapTree tree;
        MakeTree(tree);
        benchmark::DoNotOptimize(tree.Count());
    }
}
BENCHMARK(BM_TreeAddMaps)->Unit(benchmark::kMillisecond);

} // namespace

// The editor's own heap setting first (src/app/ZevLumoMain.cpp), so that the loads are
// timed as the editor runs them.
int main(int argc, char** argv) {
    KeepFreedHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
