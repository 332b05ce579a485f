// Opening the event lists of the place dialogs on a large map: 10870 (two lists) and
// 10860 (one list and the place box), from the dialog's creation through the registry
// to the end of the first paint, with 5,000 map events listed after "这个事件".
#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"

#include "ZEV_RT/DataBaseObj.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace zev;

namespace {

void BM_EvCmdEventListsOpen(benchmark::State& state) {
    const int code = int(state.range(0));
    TScopedGlobalDataBase db;
    TNoxDataBase::ResetTable(db.DataBase().Variable, 100);
    TNoxMap map;
    map.Id = 1;
    map.SetWidth(500);
    map.SetHeight(500);
    for (int32_t id = 1; id <= 5000; ++id) map.Events.GetOrAdd(id).Name = "EV" + std::to_string(id);
    TNoxMapTree tree;
    tree.AddMap(0, 1).NodeType = ntMap;
    tree.CurrentMap = 1;
    for (auto _ : state) {
        ResetAllLastUsed();
        // The last event, and for 10870 the first one too.
        TNoxEventScriptList script;
        auto command = std::make_unique<TNoxEventScriptLine>();
        command->Code = code;
        const std::vector<int32_t> params =
            code == 10870 ? std::vector<int32_t>{5000, 1} : std::vector<int32_t>{5000, 0, 250, 250, 2};
        command->SetParamCount(int32_t(params.size()));
        for (size_t i = 0; i < params.size(); ++i) command->SetParam(int32_t(i), params[i]);
        script.Add(std::move(command));
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, nullptr);
        dialog->Script = &script;
        dialog->Context = {.EventId = 1, .Event = &map.Events[0], .MapTree = &tree, .Map = &map};
        dialog->show();
        QApplication::processEvents();
        dialog->repaint();
        auto* events = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        if (!events || events->count() != 5001 || events->currentIndex() != 5000)
            state.SkipWithError("the last event not selected");
        benchmark::DoNotOptimize(events->currentIndex());
    }
}
BENCHMARK(BM_EvCmdEventListsOpen)->Arg(10870)->Arg(10860)->Unit(benchmark::kMillisecond);

} // namespace
