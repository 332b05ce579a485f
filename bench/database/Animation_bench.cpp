// The battle animation page over a database of 5,000 entries per table, with pictures
// of the art library in a project folder of its own: animation 1 of 500 frames of
// eight cells and 500 timing rows, animation 2 the same with 499 frames (so a frame
// can still be inserted), enemy 1 the example target. Measured: the window opened on
// the page's tab (to the end of the page's first paint), the selection of animation 1
// coming from a short one (both lists filled, the view painted), one render of the
// edit view with eight cells in the frame and in the one before, playback (reported
// per step), a frame inserted at frame 1, and the project database saved unchanged and
// after one cell moved.
#include "DataBaseBench.h"

#include "database/animation/EDAnimation.h"

#include "controls/SmartListBox.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_System.h"
#include "art/ArtLibrary.h"

#include <QListWidget>

#include <benchmark/benchmark.h>

#include <string>

using namespace zev;

namespace {

constexpr int kAnimationTab = 8;
constexpr int kFrames = 500;
constexpr int kRows = 500;

// Eight visible cells in every frame and one timing row per frame (every tenth with a
// sound, every seventh with a screen flash).
void FillAnimation(TNoxAnimationItem& animation, int frames) {
    animation.AnimFile = "burst";
    animation.LargePicture = 0;
    animation.Scope = 0;
    animation.YBase = 2;
    animation.SetFrameCount(frames);
    for (int f = 0; f < frames; ++f) {
        TNoxAnimationPatternItem& frame = animation.Frames[f];
        frame.Cells.Clear();
        for (int k = 0; k < 8; ++k) {
            TNoxAnimationCellItem& cell = frame.Cells.GetOrAdd(k + 1);
            cell.Visible = 1;
            cell.CellIndex = (k * 3 + f) % 25;
            cell.X = 24 * k - 96 + f % 5;
            cell.Y = 8 * (k % 4) - 16;
            cell.Zoom = 100 + 25 * (k % 3);
            cell.Transparency = k % 2 ? 30 : 0;
            cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
        }
    }
    animation.Timings.Clear();
    for (int k = 1; k <= kRows; ++k) {
        TNoxAnimationTimingItem& row = animation.Timings.GetOrAdd(k);
        row.Frame = k;
        row.Sound.Name = k % 10 == 0 ? "hit" : "(OFF)";
        row.FlashScope = k % 7 == 0 ? 2 : 0;
        row.FlashR = row.FlashG = row.FlashB = 20;
        row.FlashV = 16;
        row.Shake = k % 11 == 0 ? 1 : 0;
    }
    animation.Changed = true;
}

// Animation 1 of 500 frames, animation 2 of 499 (eight cells a frame, 500 timing rows
// each), enemy 1 the example target, with the burst sheet and the monster picture of
// the art library.
void MakeAnimations(const std::string& folder, TNoxDataBase& db) {
    zevbench::SaveProjectPicture(folder, "Battle/burst.png", art::BattleAnimationPicture(96));
    zevbench::SaveProjectPicture(folder, "Monster/target.png", art::MonsterPicture());
    db.System.AnimTarget = 1;
    db.System.AnimGrid = 1;
    db.Monster.Items(0)->PictureName = "target";
    FillAnimation(*db.Animation.Items(0), kFrames);
    FillAnimation(*db.Animation.Items(1), kFrames - 1);
    // The short animation selected before animation 1 draws from the same sheet.
    db.Animation.Items(2)->AnimFile = "burst";
    // The project's save that follows leaves every animation with its kept bytes, as
    // after loading the file.
}

const zevbench::TDataBaseProject& Project() {
    static const zevbench::TDataBaseProject project("bench-edanimation-", MakeAnimations);
    return project;
}

// The window open on the animation page; null (and the benchmark skipped) if not.
struct TOpenPage {
    zevbench::TShownWindow Shown;
    TFormEDAnimation* Page = nullptr;

    explicit TOpenPage(benchmark::State& state) : Shown(Project(), kAnimationTab) {
        Page = Shown.Page<TFormEDAnimation>();
        if (!Page) state.SkipWithError("no animation page");
    }
    void SelectAnimation(int row) {
        Page->DataList->setCurrentRow(row);
        Page->DataListClick();
    }
    void SelectFrame(int index) { Page->ListBox1->setCurrentRow(index); }
};

void BM_OpenOnAnimationTab(benchmark::State& state) { zevbench::TimeOpenOnTab(state, Project(), kAnimationTab); }
BENCHMARK(BM_OpenOnAnimationTab)->Unit(benchmark::kMillisecond);

// Animation 1 selected after a short one, so both lists are filled anew.
void BM_SelectLargeAnimation(benchmark::State& state) {
    TOpenPage open(state);
    if (!open.Page) return;
    for (auto _ : state) {
        state.PauseTiming();
        open.SelectAnimation(2);
        state.ResumeTiming();
        open.SelectAnimation(0);
        open.Page->repaint();
    }
    if (open.Page->ListBox1->count() != kFrames) state.SkipWithError("frame list not filled");
}
BENCHMARK(BM_SelectLargeAnimation)->Unit(benchmark::kMillisecond);

// Frame 2 of animation 1: eight cells drawn, eight outlines of frame 1 beneath.
void BM_RenderEditView(benchmark::State& state) {
    TOpenPage open(state);
    if (!open.Page) return;
    open.SelectAnimation(0);
    open.SelectFrame(1);
    open.Page->SelectedCell = 0;
    TCindralBoard board;
    for (auto _ : state) open.Page->RenderEditView(board);
}
BENCHMARK(BM_RenderEditView)->Unit(benchmark::kMicrosecond);

// The whole playback of animation 1 on a clock whose sleep advances it, so no step
// waits; reported per step (the 500 frames and the 20 lead and tail steps).
void BM_PlaybackStep(benchmark::State& state) {
    TOpenPage open(state);
    if (!open.Page) return;
    open.SelectAnimation(0);
    uint32_t now = 0;
    open.Page->PlaybackClock.Now = [&now] { return now; };
    open.Page->PlaybackClock.Sleep = [&now] { now += TAnimationClock::kFrameMs; };
    int64_t steps = 0;
    open.Page->PlaybackProbe = [&steps](int) { ++steps; };
    for (auto _ : state) open.Page->Button5Click();
    state.counters["per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlaybackStep)->Unit(benchmark::kMillisecond);

// Animation 2 (499 frames, 500 rows): a frame inserted after frame 1 makes 500; the
// inserted frame is deleted again outside the timing.
void BM_InsertFrame(benchmark::State& state) {
    TOpenPage open(state);
    if (!open.Page) return;
    open.SelectAnimation(1);
    for (auto _ : state) {
        state.PauseTiming();
        open.SelectFrame(0);
        state.ResumeTiming();
        open.Page->Menu_FrameInsertClick();
        state.PauseTiming();
        if (open.Page->ListBox1->count() != kFrames) state.SkipWithError("no frame inserted");
        open.SelectFrame(1);
        open.Page->Menu_FrameDeleteClick();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertFrame)->Unit(benchmark::kMillisecond);

// The save of Apply: unchanged (every animation writes its kept bytes), and after the
// first cell of animation 1 moved one step (that animation written from its fields).
void SaveProject(benchmark::State& state, bool editCell) {
    TOpenPage open(state);
    if (!open.Page) return;
    open.SelectAnimation(0);
    open.SelectFrame(0);
    open.Page->SelectedCell = 0;
    int direction = 1;
    for (auto _ : state) {
        if (editCell) {
            state.PauseTiming();
            open.Page->MoveCells(direction, 0, false);
            direction = -direction;
            state.ResumeTiming();
        }
        if (GlobalDataBase()->SaveToProjectOutcome() != TNoxDataBase::TSaveOutcome::Saved)
            state.SkipWithError("save failed");
    }
}
void BM_SaveUnchanged(benchmark::State& state) { SaveProject(state, false); }
void BM_SaveAfterCellEdit(benchmark::State& state) { SaveProject(state, true); }
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAfterCellEdit)->Unit(benchmark::kMillisecond);

} // namespace
