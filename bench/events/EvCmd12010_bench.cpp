// Re-editing a conditional branch with large bodies: from the dialog's creation through
// the registry, its show on a map of 5,000 events with 5,000 items and actors, to OK
// having written Script. The block sits at indent 3; its then-body and else-body hold
// 10,000 lines each, nested branches among them, which the dialog keeps.
#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"

#include "ZEV_RT/DataBaseObj.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace zev;

namespace {

constexpr int kBodyLines = 10000;

void AddLine(TNoxEventScriptList& script, int32_t code, int32_t indent, std::vector<int32_t> params = {}) {
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = code;
    line->Indent = indent;
    line->SetParamCount(int32_t(params.size()));
    for (size_t i = 0; i < params.size(); ++i) line->SetParam(int32_t(i), params[i]);
    script.Add(std::move(line));
}

// A body at indent `indent`: nested branches of four lines each, then its empty line.
void AddBody(TNoxEventScriptList& script, int32_t indent) {
    for (int i = 0; i < kBodyLines / 4; ++i) {
        AddLine(script, 12010, indent, {8, 0, 0, 0, 0, 0});
        AddLine(script, 10110, indent + 1);
        AddLine(script, 10, indent + 1);
        AddLine(script, 22011, indent);
    }
    AddLine(script, 10, indent);
}

void BM_EvCmd12010ReEdit(benchmark::State& state) {
    TScopedGlobalDataBase db;
    TNoxDataBase& base = db.DataBase();
    TNoxDataBase::ResetTable(base.Item, 5000);
    TNoxDataBase::ResetTable(base.Player, 5000);
    for (int32_t id = 1; id <= 5000; ++id) {
        base.Item.GetOrAdd(id).Name = "Item" + std::to_string(id);
        base.Player.GetOrAdd(id).Name = "Actor" + std::to_string(id);
    }
    TNoxMap map;
    for (int32_t id = 1; id <= 5000; ++id) map.Events.GetOrAdd(id).Name = "EV" + std::to_string(id);
    TNoxMapTree tree;
    TNoxEventScriptList block;
    AddLine(block, 12010, 3, {6, 5000, 2, 0, 0, 1}); // event 5000 faces down
    AddBody(block, 4);
    AddLine(block, 22010, 3);
    AddBody(block, 4);
    AddLine(block, 22011, 3);
    const int expected = block.Count();
    for (auto _ : state) {
        state.PauseTiming();
        ResetAllLastUsed();
        TNoxEventScriptList script;
        for (int i = 0; i < block.Count(); ++i) script.Add(std::make_unique<TNoxEventScriptLine>(block.Lines(i)));
        state.ResumeTiming();
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(12010, nullptr);
        dialog->Script = &script;
        dialog->Context = {.EventId = 1, .Event = &map.Events[0], .MapTree = &tree, .Map = &map};
        dialog->show();
        QApplication::processEvents();
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
        if (script.Count() != expected || script.Lines(0).Indent != 0 || script.Lines(0).GetParam(1) != 5000)
            state.SkipWithError("the block was not written back whole");
        benchmark::DoNotOptimize(script.Count());
    }
}
BENCHMARK(BM_EvCmd12010ReEdit)->Unit(benchmark::kMillisecond);

} // namespace
