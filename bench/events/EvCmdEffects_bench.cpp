// The screen effect dialogs with lists and a preview: one tick of the battle
// animation preview on the map (the timer's step and the repaint of a frame of 10
// cells), and opening the character flash and the map's battle animation on a map of
// 5,000 events with 5,000 animations, up to the end of the first paint.
#include "events/commands/EvCmd11210.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "controls/ScrollFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace zev;

namespace {

// A project folder holding Battle/burst (the art library's picture).
struct TBurstProject {
    QTemporaryDir Dir;
    std::string OldFolder = ProjectFolder();
    TBurstProject() {
        QDir(Dir.path()).mkpath(QStringLiteral("Battle"));
        SavePngFile(art::BattleAnimationPicture(96), Dir.filePath(QStringLiteral("Battle/burst.png")).toStdString());
        SetProjectFolder(Dir.path().toStdString() + "/");
    }
    ~TBurstProject() { SetProjectFolder(OldFolder); }
};

// Animation `id` on the burst picture: `frames` frames of `cells` cells each.
void MakeAnimation(TNoxDataBase& db, int32_t id, int frames, int cells) {
    TNoxAnimationItem& anim = *db.Animation.GetById(id);
    anim.Name = "Burst" + std::to_string(id);
    anim.AnimFile = "burst";
    anim.SetFrameCount(frames);
    for (int frame = 0; frame < frames; ++frame)
        for (int k = 0; k < cells; ++k) {
            TNoxAnimationCellItem& cell = anim.Frames[frame].Cells.GetOrAdd(k + 1);
            cell.Visible = 1;
            cell.CellIndex = k;
            cell.X = k * 8 - 40;
            cell.Y = k * 4 - 20;
            cell.Zoom = 100;
            cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
        }
}

TNoxEventScriptList OneLine(int32_t code, std::initializer_list<int32_t> params) {
    TNoxEventScriptList script;
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = code;
    line->SetParamCount(int32_t(params.size()));
    int32_t i = 0;
    for (int32_t p : params) line->SetParam(i++, p);
    script.Add(std::move(line));
    return script;
}

void BM_EvCmd11210PreviewTick(benchmark::State& state) {
    TBurstProject project;
    TScopedGlobalDataBase db;
    TNoxDataBase::ResetTable(db.DataBase().Animation, 1);
    MakeAnimation(db.DataBase(), 1, 1, 10);
    ResetAllLastUsed();
    TNoxEventScriptList script = OneLine(11210, {1, 10001, 1, 0});
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(11210, nullptr);
    auto* form = static_cast<TFormEvCmd11210*>(dialog.get());
    // Shown at 0; every later tick at 340 ms, inside frame 0.
    form->Preview.Clock.Now = [calls = 0]() mutable { return calls++ == 0 ? 0u : 340u; };
    form->AnimationTimer.stop();
    form->Script = &script;
    form->show();
    QApplication::processEvents();
    for (auto _ : state) {
        form->AnimationTimerTimer();
        form->AnimationArea->viewport()->repaint();
    }
    if (form->Preview.Clock.Frame != 0 || form->Board().Width() == 0) state.SkipWithError("frame 0 not painted");
}
BENCHMARK(BM_EvCmd11210PreviewTick)->Unit(benchmark::kMillisecond);

// Arg: the code, 11320 or 11210, opened on event 5,000 of the map.
void BM_EvCmdTargetsOpen(benchmark::State& state) {
    const auto code = int32_t(state.range(0));
    TBurstProject project;
    TScopedGlobalDataBase db;
    TNoxDataBase::ResetTable(db.DataBase().Animation, 5000);
    for (int32_t id = 1; id <= 5000; ++id) db.DataBase().Animation.GetById(id)->Name = "Anim" + std::to_string(id);
    MakeAnimation(db.DataBase(), 5000, 8, 10);
    TNoxMap map;
    for (int32_t id = 1; id <= 5000; ++id) map.Events.GetOrAdd(id).Name = "EV" + std::to_string(id);
    TNoxMapTree tree;
    for (auto _ : state) {
        ResetAllLastUsed();
        TNoxEventScriptList script =
            code == 11320 ? OneLine(11320, {5000, 31, 16, 0, 31, 10, 1}) : OneLine(11210, {5000, 5000, 1, 0});
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, nullptr);
        dialog->Script = &script;
        dialog->Context = {.EventId = 1, .Event = &map.Events[0], .MapTree = &tree, .Map = &map};
        dialog->show();
        QApplication::processEvents();
        dialog->repaint();
        auto* targets =
            dialog->findChild<QComboBox*>(code == 11320 ? QStringLiteral("ComboBox1") : QStringLiteral("ComboBox2"));
        if (!targets || targets->count() != 5005 || targets->currentIndex() != 5004)
            state.SkipWithError("the last event not selected");
    }
}
BENCHMARK(BM_EvCmdTargetsOpen)->Arg(11320)->Arg(11210)->Unit(benchmark::kMillisecond);

} // namespace
