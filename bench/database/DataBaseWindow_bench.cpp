// Opening the database window on a database of 5,000 entries per table: from the
// window's creation to the end of the live page's first paint, on the attribute,
// troop, terrain, chip set, vocabulary, both system and the common-event tabs, and a
// tab change from attributes to common events. Then one member drag step on the troop
// page, the chip set page's mode switch (every cell of a palette redrawn) and pointer
// tick (two cells), and one step of the terrain page's grid drag with its redraw.
// On the enemy and condition pages: the next enemy with 500 actions, and the next
// condition with its preview ticked over the 5,000 battler sets.
#include "DataBaseBench.h"

#include "database/actors/EDPlayer.h"
#include "database/conditions/EDStatus.h"
#include "database/core/GrowthRules.h"
#include "database/enemies/EDMonGroup.h"
#include "database/enemies/EDMonster.h"
#include "database/terrain/EDChipSet.h"
#include "database/terrain/EDGround.h"

#include "controls/OpaquePaint.h"
#include "controls/SmartListBox.h"

#include "platform/qt/ClassicLook.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace zev;

namespace {

// Troop 1 (the remembered one): 8 members with 48 x 48 pictures and a battle page of
// 1,000 lines.
void MakeTroop(const std::string& folder, TNoxDataBase& db) {
    TBitmap picture(48, 48, TPixelFormat::pf8bit);
    picture.Palette.resize(256);
    picture.Palette[1] = {200, 40, 40, 0};
    for (int y = 4; y < 44; ++y)
        for (int x = 4; x < 44; ++x) picture.ScanLine(y)[x] = 1;
    zevbench::SaveProjectPicture(folder, "Monster/bench.png", picture);
    TNoxMonGroupItem& troop = *db.MonGroup.Items(0);
    troop.Members.Clear();
    for (int i = 0; i < 8; ++i) {
        TNoxMonsterItem& monster = *db.Monster.Items(i);
        monster.PictureName = "bench";
        TNoxMonGroupMonsterItem& member = troop.Members.Append();
        member.MonsterId = monster.Id;
        member.X = 30 + 36 * i;
        member.Y = 60 + 10 * i;
    }
    TNoxEventScriptList lines;
    for (int i = 0; i < 1000; ++i) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = 11410;
        line->SetParamCount(1);
        line->SetParam(0, i);
        lines.Add(std::move(line));
    }
    troop.Pages.Items(0)->Script.InsertLines(0, lines, 0);
}

// The database of the benchmarks, saved into a project folder so that closing the
// window can read it back.
const zevbench::TDataBaseProject& Project() {
    static const zevbench::TDataBaseProject project("bench-dbwindow-", MakeTroop);
    return project;
}

void BM_OpenOnTab(benchmark::State& state) {
    zevbench::TimeOpenOnTab(state, Project(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OpenOnTab)
    ->Arg(5)
    ->Arg(6)
    ->Arg(11)
    ->Arg(12)
    ->Arg(13)
    ->Arg(14)
    ->Arg(15)
    ->Arg(16)
    ->Arg(10) // the battle screen page
    ->Arg(0)  // the actor page
    ->Arg(1)  // the class page
    ->Arg(9)  // the battler animation page, on its weapon sub-page
    ->Arg(2)  // the skill page
    ->Arg(4)  // the enemy page
    ->Arg(7)  // the condition page
    ->Unit(benchmark::kMillisecond);
void SendMouse(QWidget* to, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, held, {});
    QApplication::sendEvent(to, &event);
}

// One step of a member drag: the stored position, DataChanged (Apply) and the scene's
// repaint.
void BM_MemberDragStep(benchmark::State& state) {
    zevbench::TShownWindow shown(Project(), 5);
    auto* page = shown.Page<TFormEDMonGroup>();
    if (!page) {
        state.SkipWithError("no troop page");
        return;
    }
    const QPoint start(30, 60);
    SendMouse(page->MainArea, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, start);
    const int32_t before = page->Troop()->Members.Items(0)->X;
    SendMouse(page->MainArea, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, start + QPoint(8, 0));
    if (page->Troop()->Members.Items(0)->X == before) {
        state.SkipWithError("the press held no member");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const QPoint to = start + QPoint((step++ % 2) ? 0 : 4, 0);
        SendMouse(page->MainArea, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
        page->MainArea->repaint();
    }
    SendMouse(page->MainArea, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, start);
}
BENCHMARK(BM_MemberDragStep)->Unit(benchmark::kMillisecond);

void BM_TabChange(benchmark::State& state) {
    const zevbench::TDataBaseProject& project = Project();
    for (auto _ : state) {
        state.PauseTiming();
        zevbench::TShownWindow shown(project, 6);
        state.ResumeTiming();
        shown.Window().TabControl->setCurrentIndex(16);
        shown.Window().Page()->repaint();
        state.PauseTiming();
        shown.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TabChange)->Unit(benchmark::kMillisecond);

void BM_ChipSetModeSwitch(benchmark::State& state) {
    zevbench::TShownWindow shown(Project(), 12);
    auto* page = shown.Page<TFormEDChipSet>();
    if (!page) state.SkipWithError("no chip set page");
    int mode = 0;
    for (auto _ : state) {
        mode = (mode + 1) % 3;
        if (page) page->SpeedButtonClick(0, mode);
    }
}
BENCHMARK(BM_ChipSetModeSwitch)->Unit(benchmark::kMillisecond);

void BM_ChipSetPointerTick(benchmark::State& state) {
    zevbench::TShownWindow shown(Project(), 12);
    auto* page = shown.Page<TFormEDChipSet>();
    if (!page) state.SkipWithError("no chip set page");
    int cell = 0;
    for (auto _ : state) {
        cell = (cell + 1) % 60;
        if (page) page->PaintBoxMouseMove(16 + (cell % 6) * 32, 16 + (cell / 6) * 32);
    }
}
BENCHMARK(BM_ChipSetPointerTick)->Unit(benchmark::kMicrosecond);

void BM_GroundGridDragStep(benchmark::State& state) {
    zevbench::TShownWindow shown(Project(), 11);
    auto* page = shown.Page<TFormEDGround>();
    if (!page) state.SkipWithError("no terrain page");
    if (page) page->ScrollFrame1MouseDown(10, page->Grid().Y0(), Qt::LeftButton);
    int y = page ? page->Grid().Y0() : 0;
    int step = 4;
    for (auto _ : state) {
        if (y >= 200 || y <= 40) step = -step;
        y += step;
        if (page) page->DummyPaintBox1MouseMove(10, y, false);
    }
}
BENCHMARK(BM_GroundGridDragStep)->Unit(benchmark::kMicrosecond);

// Moving from one actor to the next on the actor page, each with 500 learned skills
// among 5,000 items: the load repairs, the equipment boxes, the skill list, the
// sheets and the thumbnails.
void BM_ActorSelect(benchmark::State& state) {
    Project();
    for (int i = 0; i < 2; ++i) {
        TNoxPlayerItem& actor = *DBPlayer().Items(i);
        for (int k = actor.Learning.Count(); k < kMaxLearnings; ++k) {
            TNoxPlayerLearningItem& learning = actor.Learning.Append();
            learning.Level = 1 + k % 99;
            learning.SkillId = 1 + k;
        }
    }
    zevbench::TShownWindow shown(Project(), 0);
    auto* page = shown.Page<TFormEDPlayer>();
    if (!page) state.SkipWithError("no actor page");
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        if (!page) continue;
        page->DataList->setCurrentRow(row);
        page->DataListClick();
        page->repaint();
    }
}
BENCHMARK(BM_ActorSelect)->Unit(benchmark::kMillisecond);

// Moving to the next enemy on the enemy page, each of the enemies visited holding the
// most actions an enemy can have (500): the action rows, the rank lists, the picture.
void BM_MonsterSelect(benchmark::State& state) {
    Project();
    constexpr int kVisited = 16;
    for (int i = 0; i < kVisited; ++i) {
        TNoxMonsterItem& monster = *DBMonster().Items(i);
        for (int k = monster.Actions.Count(); k < monster.Actions.MaxCount(); ++k) {
            TNoxMonsterActItem& action = monster.Actions.Append();
            action.ActionKind = static_cast<uint8_t>(k % 3);
            action.BasicAction = static_cast<uint8_t>(k % 8);
            action.SkillId = 1 + k;
            action.TransformInto = 1 + k;
            action.ConditionKind = static_cast<uint8_t>(k % 8);
            action.ConditionMax = k;
            action.Priority = 1 + k % 100;
        }
    }
    zevbench::TShownWindow shown(Project(), 4);
    auto* page = shown.Page<TFormEDMonster>();
    if (!page) state.SkipWithError("no enemy page");
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % kVisited;
        if (!page) continue;
        page->DataList->setCurrentRow(row);
        page->DataListClick();
        page->repaint();
    }
}
BENCHMARK(BM_MonsterSelect)->Unit(benchmark::kMillisecond);

// Moving to the next condition on the condition page with 5,000 battler sets: the
// load, one preview tick (one pose strip read, not one per set) and the repaint.
void BM_ConditionSelect(benchmark::State& state) {
    zevbench::TShownWindow shown(Project(), 7);
    auto* page = shown.Page<TFormEDStatus>();
    if (!page) state.SkipWithError("no condition page");
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % 1000;
        if (!page) continue;
        page->DataList->setCurrentRow(row);
        page->DataListClick();
        page->Timer1Timer();
        page->repaint();
    }
    if (page && page->PreviewFailed()) state.SkipWithError("the preview failed");
}
BENCHMARK(BM_ConditionSelect)->Unit(benchmark::kMillisecond);

// A generated parameter curve of 99 levels, as the curve dialog's presets make it.
void BM_CurveGenerate(benchmark::State& state) {
    int a = 100;
    for (auto _ : state) {
        a = a % 900 + 1;
        benchmark::DoNotOptimize(GenerateCurve(a, 9999 - a, 5));
    }
}
BENCHMARK(BM_CurveGenerate)->Unit(benchmark::kMicrosecond);

} // namespace
