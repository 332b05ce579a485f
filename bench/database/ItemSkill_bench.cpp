// The item page over a database of 5,000 entries per table, with pictures of the art
// library in a project folder of its own: the window opened on its tab (to the end of
// the page's first paint), one F5 step to the next weapon with the page and both
// previews repainted, one scene render of the weapon dialog (backdrop, the actor's
// attack pose and weapon picture, eight members with their pictures, a thrown weapon
// flying at all of them), and one render of the page's battle animation preview of an
// eight-cell frame at twice the area's size. The skill page the same way: one F5 step
// with both previews ticked and the page repainted, and one scene render of its pose
// dialog before the troop of eight.
#include "DataBaseBench.h"

#include "database/core/ItemSkillRules.h"
#include "database/items-skills/EDItem.h"
#include "database/items-skills/EDSkill.h"
#include "database/items-skills/SelCBA.h"
#include "database/items-skills/SelCBASkill.h"

#include "controls/SmartListBox.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_System.h"
#include "art/ArtLibrary.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace zev;

namespace {

constexpr int kMembers = 8;

// The pictures every preview draws, written from the art library; animation 1 of
// eight cells a frame, actor 1 with battler set 1, every item a weapon and every skill
// with animation 1, and troop 1 of eight members before the actor.
void MakeScene(const std::string& folder, TNoxDataBase& db) {
    zevbench::SaveProjectPicture(folder, "Battle/burst.png", art::BattleAnimationPicture(96));
    zevbench::SaveProjectPicture(folder, "BattleCharSet/hero.png", art::BattleCharSetPicture(0));
    zevbench::SaveProjectPicture(folder, "BattleWeapon/weapons.png", art::BattleWeaponPicture());
    zevbench::SaveProjectPicture(folder, "Monster/target.png", art::MonsterPicture());
    zevbench::SaveProjectPicture(folder, "Backdrop/field.png", art::BackdropPicture());
    db.System.TestBackdrop = "field";
    // Animation 1: eight cells a frame from the 96-pixel burst sheet.
    TNoxAnimationItem& animation = *db.Animation.Items(0);
    animation.AnimFile = "burst";
    animation.LargePicture = 0;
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
    // Actor 1 fights with battler set 1: picture poses and weapons of the art library.
    db.Player.Items(0)->BattlerAnimation = 1;
    TNoxAnimation2Item& set = *db.Animation2.Items(0);
    for (long k = 0; k < set.Poses.Count(); ++k) {
        TNoxBattleMyCharacterItem& pose = *set.Poses.Items(k);
        pose.PictureName = "hero";
        pose.PoseKind = 0;
        pose.Row = int(k % 8);
    }
    for (long k = 0; k < set.Weapons.Count(); ++k) {
        TNoxCBAWeaponItem& weapon = *set.Weapons.Items(k);
        weapon.PictureName = "weapons";
        weapon.Row = int(k % 8);
    }
    // Every item a weapon with animation 1, previewed with actor 1.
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
    // Troop 1: eight members, each an enemy with the monster picture.
    TNoxMonGroupItem& troop = *db.MonGroup.Items(0);
    troop.Members.Clear();
    for (int i = 0; i < kMembers; ++i) {
        db.Monster.Items(i)->PictureName = "target";
        db.Monster.Items(i)->Hue = 0;
        TNoxMonGroupMonsterItem& member = troop.Members.Append();
        member.MonsterId = i + 1;
        member.X = 40 + 45 * (i % 4); // two rows of four before the actor
        member.Y = 90 + 50 * (i / 4);
    }
}

const zevbench::TDataBaseProject& Project() {
    static const zevbench::TDataBaseProject project("bench-itemskill-", MakeScene);
    return project;
}

void BM_OpenOnItemTab(benchmark::State& state) { zevbench::TimeOpenOnTab(state, Project(), 3); }
BENCHMARK(BM_OpenOnItemTab)->Unit(benchmark::kMillisecond);

// F5 on a page with two previews: the next entry loaded, both previews ticked, the
// page painted.
template <class TPage>
void NextEntry(benchmark::State& state, int tab) {
    zevbench::TShownWindow shown(Project(), tab);
    auto* page = shown.Page<TPage>();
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
}

void BM_ItemNextEntry(benchmark::State& state) { NextEntry<TFormEDItem>(state, 3); }
BENCHMARK(BM_ItemNextEntry)->Unit(benchmark::kMillisecond);

// One paint of the weapon dialog's scene: the backdrop, the actor's attack pose with
// its weapon picture, eight members with their pictures and a thrown weapon flying at
// all of them (target 2).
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
    setting->AnimationKind = 0;
    setting->WeaponGraphic = 0;
    setting->Ranged = 1;
    setting->RangedGraphic = 0;
    dialog.DataListClick(); // loads the pictures of the setting
    bool pictures = dialog.Scene.Backdrop.Width() > 0;
    for (const TCindralSheet& enemy : dialog.Scene.Enemies) pictures = pictures && enemy.Width() > 0;
    if (!pictures) {
        state.SkipWithError("the scene's pictures are missing");
        return;
    }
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

// One paint of the item page's battle animation preview: frame 3 of animation 1, eight
// cells from the burst sheet drawn on the board of twice the area's size.
void BM_ItemAnimationRender(benchmark::State& state) {
    zevbench::TShownWindow shown(Project(), 3);
    auto* page = shown.Page<TFormEDItem>();
    if (!page || page->Preview.Graphic.Sheets[0].Width() == 0) {
        state.SkipWithError("no item page with the animation's picture");
        return;
    }
    page->Preview.Clock.Frame = 3;
    TCindralBoard board;
    for (auto _ : state) page->RenderAnimation(board);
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
