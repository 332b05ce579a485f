// The item page over a database of 5,000 entries per table: the window opened on its
// tab (to the end of the page's first paint), one F5 step to the next weapon with the
// page and both previews repainted, one scene render of the weapon dialog with eight
// members and a thrown weapon flying at all of them, and one render of the page's
// battle animation preview of an eight-cell frame at twice the area's size. The skill
// page the same way: one F5 step with both previews ticked and the page repainted, and
// one scene render of its pose dialog before the troop of eight.
#include "SampleDataBase.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/EDItem.h"
#include "database/EDSkill.h"
#include "database/SelCBA.h"
#include "database/SelCBASkill.h"
#include "database/core/ItemSkillRules.h"

#include "controls/SmartListBox.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/RuntimeData.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace zev;

namespace {

class TBenchProject {
public:
    TBenchProject() {
        char pattern[] = "/tmp/zev-itempage-XXXXXX";
        FFolder = mkdtemp(pattern);
        FFolder += '/';
        TNoxDataBase& db = FDataBase.DataBase();
        zevbench::FillSampleDataBase(db, 5000);
        db.System.Edition = kOwnEdition;
        // Every item a weapon with animation 1 of eight cells a frame; troop 1 of eight.
        TNoxAnimationItem& animation = *db.Animation.Items(0);
        animation.SetFrameCount(10);
        for (int frame = 0; frame < 10; ++frame)
            for (int k = 0; k < 8; ++k) {
                TNoxAnimationCellItem& cell = animation.Frames[frame].Cells.GetOrAdd(k + 1);
                cell.Visible = 1;
                cell.CellIndex = k;
                cell.X = 16 * k - 64;
                cell.Zoom = 100;
                cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
            }
        for (long i = 0; i < db.Item.Count(); ++i) {
            TNoxItemItem& item = *db.Item.Items(i);
            item.ItemType = itWeapon;
            item.BattleAnimation = 1;
            item.PreviewActor = 0;
        }
        // Every skill shows animation 1 and the first actor's pose, before troop 1.
        for (long i = 0; i < db.Skill.Count(); ++i) {
            TNoxSkillItem& skill = *db.Skill.Items(i);
            skill.BattleAnimation = 1;
            skill.PreviewActor = 0;
        }
        TNoxMonGroupItem& troop = *db.MonGroup.Items(0);
        troop.Members.Clear();
        for (int i = 0; i < 8; ++i) {
            TNoxMonGroupMonsterItem& member = troop.Members.Append();
            member.MonsterId = i + 1;
            member.X = 30 + 24 * i;
            member.Y = 60 + 10 * i;
        }
        SetProjectFolder(FFolder);
        db.SaveToFile(FFolder + "ZEV_RT.ndb");
    }
    ~TBenchProject() {
        SetProjectFolder("");
        std::filesystem::remove_all(FFolder);
    }

private:
    std::string FFolder;
    TScopedGlobalDataBase FDataBase;
};

TBenchProject& Project() {
    static TBenchProject project;
    return project;
}

void BM_OpenOnItemTab(benchmark::State& state) {
    Project();
    for (auto _ : state) {
        DataBaseMemory().Tab = 3;
        auto window = std::make_unique<TFormDataBase>();
        window->show();
        if (!window->Page()) state.SkipWithError("no page");
        window->Page()->repaint();
        state.PauseTiming();
        window.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOnItemTab)->Unit(benchmark::kMillisecond);

// F5 on a page with two previews: the next entry loaded, both previews ticked, the
// page painted.
template <class TPage>
void NextEntry(benchmark::State& state, int tab) {
    Project();
    DataBaseMemory().Tab = tab;
    auto window = std::make_unique<TFormDataBase>();
    window->show();
    auto* page = dynamic_cast<TPage*>(window->Page());
    if (!page) {
        state.SkipWithError("no page on the tab");
        return;
    }
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % 1000;
        page->DataList->setCurrentRow(row);
        page->DataListClick();
        page->AnimationTimerTimer();
        page->Timer1Timer();
        page->repaint();
    }
    window.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ItemNextEntry(benchmark::State& state) { NextEntry<TFormEDItem>(state, 3); }
BENCHMARK(BM_ItemNextEntry)->Unit(benchmark::kMillisecond);

// One paint of the weapon dialog's scene: eight members, a thrown weapon at all of them.
void BM_WeaponSceneRender(benchmark::State& state) {
    Project();
    TNoxItemItem& item = *DBItem().Items(0);
    item.RangedTarget = 2;
    TFormSelCBA dialog;
    dialog.Setup(item);
    TNoxCBADataItem* setting = dialog.Setting();
    if (!setting) {
        state.SkipWithError("no setting");
        return;
    }
    setting->Ranged = 1;
    dialog.UpdateView();
    TCindralBoard board;
    for (auto _ : state) {
        // Kept in the flight: the attack counter cycles through the first 40 units.
        dialog.State.Phase = TWeaponPreviewPhase::Attacking;
        dialog.State.FlightStarted = true;
        dialog.State.AttackCounter = (dialog.State.AttackCounter + 2) % 38;
        dialog.RenderScene(board);
    }
}
BENCHMARK(BM_WeaponSceneRender)->Unit(benchmark::kMicrosecond);

void BM_ItemAnimationRender(benchmark::State& state) {
    Project();
    DataBaseMemory().Tab = 3;
    auto window = std::make_unique<TFormDataBase>();
    window->show();
    auto* page = dynamic_cast<TFormEDItem*>(window->Page());
    if (!page) {
        state.SkipWithError("no item page");
        return;
    }
    page->Preview.Clock.Frame = 3;
    TCindralBoard board;
    for (auto _ : state) page->RenderAnimation(board);
    window.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ItemAnimationRender)->Unit(benchmark::kMicrosecond);

// F5 on the skill page.
void BM_SkillNextEntry(benchmark::State& state) { NextEntry<TFormEDSkill>(state, 2); }
BENCHMARK(BM_SkillNextEntry)->Unit(benchmark::kMillisecond);

// One paint of the pose dialog's scene: the troop of eight and the actor's pose cell.
void BM_SkillPoseSceneRender(benchmark::State& state) {
    Project();
    TNoxSkillItem& skill = *DBSkill().Items(0);
    TFormSelCBASkill dialog;
    dialog.Setup(skill);
    if (!dialog.Entry()) {
        state.SkipWithError("no setting");
        return;
    }
    TCindralBoard board;
    for (auto _ : state) {
        dialog.Counter = (dialog.Counter + 1) % 3;
        dialog.RenderScene(board);
    }
    if (dialog.SceneFailed()) state.SkipWithError("the scene failed");
}
BENCHMARK(BM_SkillPoseSceneRender)->Unit(benchmark::kMicrosecond);

} // namespace
