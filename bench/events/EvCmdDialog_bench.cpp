// Opening the variable operation on a character operand of a large map: from the
// dialog's creation through the registry to the end of the first paint of the shown
// dialog, with 5,000 map events listed as characters and 5,000 items and actors.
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

void BM_EvCmd10220Open(benchmark::State& state) {
    TScopedGlobalDataBase db;
    TNoxDataBase& base = db.DataBase();
    TNoxDataBase::ResetTable(base.Item, 5000);
    TNoxDataBase::ResetTable(base.Player, 5000);
    TNoxDataBase::ResetTable(base.Variable, 5000);
    for (int32_t id = 1; id <= 5000; ++id) {
        base.Item.GetOrAdd(id).Name = "Item" + std::to_string(id);
        base.Player.GetOrAdd(id).Name = "Actor" + std::to_string(id);
    }
    TNoxMap map;
    for (int32_t id = 1; id <= 5000; ++id) map.Events.GetOrAdd(id).Name = "EV" + std::to_string(id);
    TNoxMapTree tree;
    for (auto _ : state) {
        ResetAllLastUsed();
        // Variable 1 := the screen y of event 5000.
        TNoxEventScriptList script;
        auto command = std::make_unique<TNoxEventScriptLine>();
        command->Code = 10220;
        command->SetParamCount(7);
        const int32_t params[] = {0, 1, 1, 0, 6, 5000, 5};
        for (int32_t i = 0; i < 7; ++i) command->SetParam(i, params[i]);
        script.Add(std::move(command));
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(10220, nullptr);
        dialog->Script = &script;
        dialog->Context = {.EventId = 1, .Event = &map.Events[0], .MapTree = &tree, .Map = &map};
        dialog->show();
        QApplication::processEvents();
        dialog->repaint();
        auto* characters = dialog->findChild<QComboBox*>(QStringLiteral("ComboBoxC7A"));
        if (!characters || characters->count() != 5005 || characters->currentIndex() != 5004)
            state.SkipWithError("the last event not selected");
        benchmark::DoNotOptimize(characters->currentIndex());
    }
}
BENCHMARK(BM_EvCmd10220Open)->Unit(benchmark::kMillisecond);

} // namespace
