// The search of variable uses over a project written to disk through the model: a
// map tree of 500 maps (and one of 2,000), each map with 50 events of one page of 100 script lines
// (codes cycling through the commands that can use a variable, a few of them using
// the searched one), and 200 common events of 100 lines. Scope "all maps and common
// events"; every map is read from its file in each run.
#include "editor/FindSearch.h"

#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace zev;

namespace {

constexpr int kEvents = 50, kLines = 100, kCommonEvents = 200;
constexpr int32_t kCodes[] = {10150, 10210, 10220, 10230, 10310, 10320, 10410, 10430, 10710,
                              10820, 10850, 10910, 11110, 11560, 11610, 12010, 12330, 10110};

void AddLines(TNoxEventScriptList& script, int seed) {
    for (int i = 0; i < kLines; ++i) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = kCodes[(seed + i) % std::size(kCodes)];
        line->SetParamCount(9);
        for (int p = 0; p < 9; ++p) line->SetParam(p, (seed * 7 + i * 13 + p * 31) % 300);
        script.Add(std::move(line));
    }
}

struct TProject {
    std::filesystem::path Folder;
    std::string OldProject = ProjectFolder();
    TNoxMapTree Tree;
    TNoxCommonEvent CommonEvents;

    explicit TProject(int maps) {
        const std::string folder = MakeUniqueTempFolder("searchbench-");
        Folder = folder;
        SetProjectFolder(folder);
        Tree.GetOrAdd(0);
        Tree.Order.push_back(0);
        TNoxMap map;
        for (int id = 1; id <= maps; ++id) {
            TNoxMapTreeItem& node = Tree.AddMap(0, id);
            node.NodeType = ntMap;
            node.Name = "MAP" + std::to_string(id);
            map.Events.Clear();
            for (int e = 1; e <= kEvents; ++e) {
                TNoxEventItem& event = map.Events.GetOrAdd(e);
                event.Name = "EV" + std::to_string(e);
                AddLines(event.Pages.GetOrAdd(1).Script, id * kEvents + e);
            }
            map.SaveToProject(id);
        }
        for (int id = 1; id <= kCommonEvents; ++id) AddLines(CommonEvents.GetOrAdd(id).Script, id);
    }
    ~TProject() {
        SetProjectFolder(OldProject);
        std::error_code error;
        std::filesystem::remove_all(Folder, error);
    }
};

void SearchVariableAllMaps(benchmark::State& state, int maps) {
    TProject project(maps);
    TFindSearch search;
    size_t results = 0;
    for (auto _ : state) {
        auto lines = search.SearchVariable(project.Tree, 1, project.CommonEvents, fsAllMaps, 12);
        results = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["results"] = double(results);
}

void BM_SearchVariableAllMaps(benchmark::State& state) { SearchVariableAllMaps(state, 500); }
BENCHMARK(BM_SearchVariableAllMaps)->Unit(benchmark::kMillisecond);

void BM_SearchVariable2000Maps(benchmark::State& state) { SearchVariableAllMaps(state, 2000); }
BENCHMARK(BM_SearchVariable2000Maps)->Unit(benchmark::kMillisecond);

} // namespace
