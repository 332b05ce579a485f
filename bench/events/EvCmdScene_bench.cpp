// The battle-animation preview and the shop dialog: one tick and paint of a frame of
// 10 cells at the battle-animation command's preview size (the frame period is
// 33 ms), and the shop dialog opened on a stored shop of 100 goods with 5,000 items,
// from its creation through the registry to the end of its first paint.
#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"
#include "events/core/AnimationPreview.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace zev;

namespace {

// A project folder of its own holding Battle/burst.png, removed at the end.
class TBattleProject {
public:
    TBattleProject() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zev-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        FFolder = pattern;
        std::filesystem::create_directories(FFolder / "Battle");
        SavePngFile(art::BattleAnimationPicture(96), (FFolder / "Battle" / "burst.png").string());
        SetProjectFolder(FFolder.string() + "/");
    }
    ~TBattleProject() {
        SetProjectFolder("");
        std::filesystem::remove_all(FFolder);
    }
    TBattleProject(const TBattleProject&) = delete;
    TBattleProject& operator=(const TBattleProject&) = delete;

private:
    std::filesystem::path FFolder;
};

// The preview area of the battle-animation command inside its border.
constexpr int kAreaWidth = 259, kAreaHeight = 98;

void BM_AnimationPreviewPaint(benchmark::State& state) {
    TBattleProject project;
    TNoxAnimationItem anim;
    anim.AnimFile = "burst";
    anim.SetFrameCount(1);
    TNoxAnimationCell& cells = anim.Frames[0].Cells;
    for (int k = 0; k < 10; ++k) {
        TNoxAnimationCellItem& cell = cells.GetOrAdd(k + 1);
        cell.Visible = 1;
        cell.CellIndex = k * 2;
        cell.X = k * 12 - 60;
        cell.Y = (k % 3) * 10 - 10;
        cell.Zoom = 80 + k * 5;
        cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
        cell.Transparency = k * 5;
    }
    uint32_t now = 0;
    TBattleAnimationPreview preview([&now] { return now; });
    preview.Bind(&anim);
    preview.Restart(0);
    TCindralBoard board;
    for (auto _ : state) {
        preview.Tick();
        preview.Paint(kAreaWidth, kAreaHeight, board);
        benchmark::DoNotOptimize(board.ScanLine(kAreaHeight / 2));
    }
    if (preview.Clock.Frame != 0) state.SkipWithError("not frame 0");
}
BENCHMARK(BM_AnimationPreviewPaint)->Unit(benchmark::kMillisecond);

void BM_EvCmd10720Open(benchmark::State& state) {
    TScopedGlobalDataBase db;
    TNoxDataBase& base = db.DataBase();
    TNoxDataBase::ResetTable(base.Item, 5000);
    for (int32_t id = 1; id <= 5000; ++id) {
        TNoxItemItem& item = base.Item.GetOrAdd(id);
        item.Name = "Item" + std::to_string(id);
        item.Price = id * 3;
    }
    for (auto _ : state) {
        ResetAllLastUsed();
        TNoxEventScriptList script;
        auto command = std::make_unique<TNoxEventScriptLine>();
        command->Code = 10720;
        command->SetParamCount(104);
        for (int32_t i = 0; i < 100; ++i) command->SetParam(4 + i, 1 + i * 49);
        script.Add(std::move(command));
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(10720, nullptr);
        dialog->Script = &script;
        dialog->show();
        QApplication::processEvents();
        dialog->repaint();
        auto* goods = dialog->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        auto* items = dialog->findChild<QListWidget*>(QStringLiteral("ListBox2"));
        if (!goods || !items || goods->count() != 100 || items->count() != 5000)
            state.SkipWithError("the lists not filled");
    }
}
BENCHMARK(BM_EvCmd10720Open)->Unit(benchmark::kMillisecond);

} // namespace
