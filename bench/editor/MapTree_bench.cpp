// The map tree window rebuilt for a tree of 1,000 maps, and of 9,800 maps (ids up to
// 9,996 with the areas, at the id limit), on the offscreen platform:
// RefillTree (the nodes from FillTreeView, their expanded states and the selection
// of the current node through SelectCurrent), without loading the map.
// Maps: 10 (98) top-level maps with 9 sub-maps each, each of those with 10 sub-maps, every
// fourth map expanded, and an area under every 50th map.
#include "editor/MapTree.h"

#include "ZEV_RT/ND_MapTree.h"
#include "controls/SmartTree.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace zev;

namespace {

void FillTree(TNoxMapTree& tree, int topLevelMaps) {
    tree.AddMap(0, 0).Name = "Sample";
    int32_t next = 1;
    int maps = 0;
    auto addMap = [&](int32_t parent) {
        const int32_t id = next++;
        TNoxMapTreeItem& item = tree.AddMap(parent, id);
        item.NodeType = ntMap;
        item.Name = "MAP" + std::to_string(id);
        item.Expanded = (maps++ % 4 == 0) ? 1 : 0;
        if (maps % 50 == 0) {
            TNoxMapTreeItem& area = tree.AddMap(id, next++);
            area.NodeType = ntArea;
            area.Name = "AREA";
        }
        return id;
    };
    for (int a = 0; a < topLevelMaps; ++a) {
        const int32_t top = addMap(0);
        for (int b = 0; b < 9; ++b) {
            const int32_t mid = addMap(top);
            for (int c = 0; c < 10; ++c) addMap(mid);
        }
    }
    tree.CurrentMap = next - 2;
}

void RefillTree(benchmark::State& state, int topLevelMaps) {
    TNoxMapTree tree;
    FillTree(tree, topLevelMaps);
    QWidget host;
    host.resize(214, 480);
    auto* form = new TFormMapTree(&host);
    form->setGeometry(0, 0, 214, 480);
    host.show();
    form->MapTree = &tree;
    // No edited map: the selection change does not load one.
    form->Map = nullptr;
    for (auto _ : state) {
        form->RefillTree();
        benchmark::DoNotOptimize(form->TreeView1->currentItem());
    }
    state.counters["nodes"] = double(form->Port().Nodes().size());
}

void BM_RefillTree1000Maps(benchmark::State& state) { RefillTree(state, 10); }
BENCHMARK(BM_RefillTree1000Maps)->Unit(benchmark::kMillisecond);

void BM_RefillTree9800Maps(benchmark::State& state) { RefillTree(state, 98); }
BENCHMARK(BM_RefillTree9800Maps)->Unit(benchmark::kMillisecond);

} // namespace
