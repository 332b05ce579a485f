// Tile joining and the dungeon builder on the largest map (500 x 500):
// re-joining every cell of a layer, pen strokes the size of a flood fill, and
// building a whole dungeon in each mode.
#include "ZEV_RT/MapAutoTile.h"
#include "ZEV_RT/MapDungeon.h"
#include "ZEV_RT/ND_Map.h"

#include <benchmark/benchmark.h>

using namespace zev;

namespace {

constexpr int kSide = 500;

// A 500 x 500 lower layer of blobs of water, animated tiles, autotiles and single
// tiles (kinds change every few cells, so most cells have open sides).
void FillMixed(TNoxMap& map) {
    map.SetWidth(kSide);
    map.SetHeight(kSide);
    const int kinds[] = {0, 1049, 2000, 3000, 4000, 4100, 4250, 5003, 5010};
    TSeededRandom random(1);
    for (int y = 0; y < kSide; y += 4)
        for (int x = 0; x < kSide; x += 4) {
            const int tile = kinds[random.Next(9)];
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx) map.Lower.SetTile(x + dx, y + dy, tile);
        }
}

void BM_RejoinEveryCell(benchmark::State& state) {
    TNoxMap map;
    FillMixed(map);
    const TAutoTileLinks links = TAutoTileLinks::Of(map.Lower);
    for (auto _ : state) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) PutAutoTile(map.Lower, links, x, y, map.Lower.GetTile(x, y), 255);
        benchmark::DoNotOptimize(map.Lower.Tiles.data());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_RejoinEveryCell)->Unit(benchmark::kMillisecond);

void BM_RejoinEveryCellAround(benchmark::State& state) {
    TNoxMap map;
    FillMixed(map);
    TNoxMapLayer& layer = map.Lower;
    const TAutoTileLinks links = TAutoTileLinks::Of(layer);
    for (auto _ : state) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                layer.JoinTile = int16_t(layer.GetTile(x, y));
                PutAutoTileAround(layer, links, x, y);
            }
        benchmark::DoNotOptimize(layer.Tiles.data());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_RejoinEveryCellAround)->Unit(benchmark::kMillisecond);

// A stroke that paints a square of Range x Range cells one by one, as the pen does,
// alternating between two autotile kinds so that every stroke changes the layer.
void BM_PenStroke(benchmark::State& state) {
    const int range = int(state.range(0));
    TNoxMap map;
    FillMixed(map);
    TNoxMapLayer& layer = map.Lower;
    int stroke = 0;
    for (auto _ : state) {
        layer.JoinTile = int16_t(stroke++ % 2 ? 4049 : 4149);
        for (int y = 0; y < range; ++y)
            for (int x = 0; x < range; ++x) PutAutoTileAround(layer, 100 + x, 100 + y);
        benchmark::DoNotOptimize(layer.Tiles.data());
    }
    state.SetItemsProcessed(state.iterations() * range * range);
}
BENCHMARK(BM_PenStroke)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_Dungeon(benchmark::State& state) {
    TNoxMap map;
    map.SetWidth(kSide);
    map.SetHeight(kSide);
    map.RoomWidth = 8;
    map.RoomHeight = 6;
    TDungeonRequest r;
    r.LayerMode = int(state.range(0));
    r.Mode = int(state.range(1));
    r.Events = &map.Events;
    r.Tiles.Ceiling = 4049;
    r.Tiles.WallLow = 5010;
    r.Tiles.WallHigh = 5011;
    r.Tiles.FloorA = 4149;
    r.Tiles.FloorB = 4199;
    r.Tiles.FloorC = 5012;
    r.Tiles.ObstacleA = {10001, 10002, 10003, 10004};
    r.Tiles.ObstacleB = {10005, 10000, 10006, 10000};
    r.Tiles.ObstacleC = {10007, 10008, 10009, 10010};
    TSeededRandom random(7);
    TNoxMapLayer& layer = r.LayerMode == dlUpperLayer ? map.Upper : map.Lower;
    for (auto _ : state) {
        GenerateDungeon(layer, r, random);
        benchmark::DoNotOptimize(layer.Tiles.data());
    }
}
BENCHMARK(BM_Dungeon)
    ->ArgNames({"layer", "mode"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 3})
    ->Args({1, 3})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
