// LineText over 100,000 script lines that cycle through every code of the command
// catalogue: parameters alternate between mode values (0..2) and ids spread over
// thousands of named switches, variables and other entries; 11330 lines carry move
// routes of 40 commands; the context has a map tree, a map with events, the edited event
// and a troop, as the event editor and the troop page set them.
#include "events/core/EvCmdCatalog.h"
#include "events/core/EventScript.h"

#include "ZEV_RT/DataBaseObj.h"
#include "platform/Application.h"
#include "platform/Cp936.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace zev;

namespace {

constexpr int kLines = 100000;
constexpr int kEntries = 3000;
constexpr int kRouteCommands = 40;

// Names ids 1 to count, so id 7 gets the stem followed by 7; id 0 is not filled. The stem is UTF-8
// in the source and is converted to code page 936 before it is stored.
template <class TList>
void Fill(TList& table, int count, const char* stem) {
    TNoxDataBase::ResetTable(table, count);
    for (int id = 1; id <= count; ++id) table.GetOrAdd(id).Name = Utf8ToCp936(stem + std::to_string(id));
}

// Conv.Context holds plain pointers to Edited, MapTree, Map and a troop inside DataBase, so the
// object must stay where it was built; a copy would still point into the first one.
struct TWorld {
    TScopedGlobalDataBase DataBase;
    TNoxMapTree MapTree;
    TNoxMap Map;
    TNoxEventItem Edited;
    TEventScriptConverter Conv;
    std::vector<TNoxEventScriptLine> Lines;

    TWorld() {
        SetApplicationTag(kEditorModeTag);
        TNoxDataBase& db = DataBase.DataBase();
        Fill(db.Switch, kEntries, "开关");
        Fill(db.Variable, kEntries, "变量");
        Fill(db.Player, 50, "主角");
        Fill(db.Item, 500, "物品");
        Fill(db.Skill, 200, "技能");
        Fill(db.Status, 20, "状态");
        Fill(db.Animation, 100, "动画");
        Fill(db.Monster, 200, "敌人");
        Fill(db.MonGroup, 200, "敌群");
        Fill(db.Ground, 20, "地形");
        Fill(db.ChipSet, 20, "元件");
        Fill(db.CommonEvent, 100, "命令事件");
        Fill(db.Job, 20, "职业");
        db.Battle.ResetCommands(10);
        TNoxMonGroupItem& troop = db.MonGroup[0];
        for (int i = 0; i < 8; ++i) troop.Members.Append().MonsterId = 1 + i * 7;
        MapTree.GetOrAdd(0).Name = "Game";
        for (int id = 1; id <= 200; ++id) MapTree.AddMap(0, id).Name = Utf8ToCp936("地图" + std::to_string(id));
        for (int id = 1; id <= 100; ++id) Map.Events.GetOrAdd(id).Name = Utf8ToCp936("事件" + std::to_string(id));
        // Id 3 also exists among the map's events under another name, so the context offers two
        // entries for the same id.
        Edited.Id = 3;
        Edited.Name = Utf8ToCp936("新名字");
        Conv.Context.EventId = 3;
        Conv.Context.Event = &Edited;
        Conv.Context.MapTree = &MapTree;
        Conv.Context.Map = &Map;
        Conv.Context.Troop = &troop;

        const auto rows = EvCmdRows();
        const std::string text = Utf8ToCp936("文章的一行 text");
        Lines.reserve(kLines);
        for (int k = 0; k < kLines; ++k) {
            const TEvCmdRow& row = rows[static_cast<size_t>(k) % rows.size()];
            TNoxEventScriptLine line;
            line.Code = row.Code;
            line.Indent = k % 4;
            if (row.UsesText) line.Text = text;
            std::vector<int32_t> params(static_cast<size_t>(row.ParamCount));
            // Even positions get 0 to 2, odd ones 1 to 3000. For k = 5 the first two are 5 % 3 = 2
            // and 1 + (185 + 101) % 3000 = 287. Shorter tables, such as the 200 skills, can thus
            // be asked for ids past their last entry.
            for (size_t i = 0; i < params.size(); ++i)
                params[i] = i % 2 == 0 ? k % 3 : 1 + (k * 37 + static_cast<int>(i) * 101) % kEntries;
            // The first value is overwritten, so this row needs a ParamCount of at least 1. Forty
            // consecutive numbers modulo 32 cover 0 to 31 and repeat eight of them.
            if (row.Code == 11330) {
                params[0] = 10005;
                for (int c = 0; c < kRouteCommands; ++c) params.push_back((k + c) % 32);
            }
            if (row.Code == 10720)
                for (int item = 1; item <= 6; ++item) params.push_back(item * 13);
            // Sized only now, since the two cases above may have lengthened the list.
            line.SetParamCount(static_cast<int32_t>(params.size()));
            for (size_t i = 0; i < params.size(); ++i) line.SetParam(static_cast<int32_t>(i), params[i]);
            Lines.push_back(std::move(line));
        }
    }
};

// The static world survives repeated calls by the library, which may run this function several
// times to settle the iteration count. bytes restarts in each pass, so the counter reports one
// pass, not a sum.
void BM_LineText100k(benchmark::State& state) {
    static TWorld world;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const TNoxEventScriptLine& line : world.Lines) bytes += world.Conv.LineText(line).size();
        benchmark::DoNotOptimize(bytes);
    }
    // An untimed pass counts the lines whose whole text equals this message.
    static const std::string kDamaged = Utf8ToCp936("◇资料毁损");
    int damaged = 0;
    for (const TNoxEventScriptLine& line : world.Lines) damaged += world.Conv.LineText(line) == kDamaged;
    state.counters["lines"] = kLines;
    state.counters["damaged"] = damaged;
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LineText100k)->Unit(benchmark::kMillisecond);

} // namespace
