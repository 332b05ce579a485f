// The item page on a weapon with both previews drawn, and the weapon dialog with a
// thrown boomerang in mid-flight before a troop of three on the sample backdrop.
#include "DataBaseWindow.h"
#include "ScreenRegistry.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/core/ItemSkillRules.h"
#include "database/items-skills/EDItem.h"
#include "database/items-skills/SelCBA.h"

#include "controls/SmartListBox.h"
#include "platform/Cp936.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"

#include <QTimer>

#include <filesystem>

using zevscreens::TSampleProject;

namespace {

// The weapon's records: battler set 1 (the art library's battle character and weapon
// sheets, attack pose row 1, weapons "铁剑" and "回力镖"), animation 1 (the burst of
// four frames), a troop of three jellies on the field backdrop, and item 1 a sword
// that actor 1 throws as a boomerang at the troop's centre.
void SampleWeapon(TSampleProject& project) {
    const std::filesystem::path root(zev::ProjectFolder());
    zev::SavePngFile(zev::art::BattleCharSetPicture(0), (root / "BattleCharSet" / "hero.png").string());
    zev::SavePngFile(zev::art::BattleWeaponPicture(), (root / "BattleWeapon" / "arms.png").string());
    zev::TNoxDataBase& db = project.DataBase();

    zev::TNoxAnimationItem& anim = db.Animation.GetOrAdd(1);
    anim.Name = zev::ToCp936(QStringLiteral("爆炸"));
    anim.AnimFile = "burst";
    anim.SetFrameCount(4);
    for (int frame = 0; frame < 4; ++frame) {
        zev::TNoxAnimationCellItem& cell = anim.Frames[frame].Cells.GetOrAdd(1);
        cell.Visible = 1;
        cell.CellIndex = 4 + 5 * frame;
        cell.Zoom = 100;
        cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
    }

    zev::TNoxAnimation2Item& set = db.Animation2.GetOrAdd(1);
    set.Name = zev::ToCp936(QStringLiteral("勇者"));
    set.Poses[1].PictureName = "hero";
    set.Poses[1].Row = 1;
    const char* weapons[] = {"铁剑", "回力镖"};
    for (int w = 0; w < 2; ++w) {
        set.Weapons[w].Name = zev::ToCp936(QString::fromUtf8(weapons[w]));
        set.Weapons[w].PictureName = "arms";
        set.Weapons[w].Row = w;
    }
    for (int32_t id = 1; id <= 3; ++id) db.Player.GetOrAdd(id).BattlerAnimation = 1;

    zev::TNoxMonGroupItem& troop = db.MonGroup.GetOrAdd(1);
    troop.Name = zev::ToCp936(QStringLiteral("史莱姆x3"));
    troop.Members.Clear();
    const struct { int32_t X, Y; } members[] = {{72, 112}, {150, 96}, {110, 150}};
    for (const auto& m : members) {
        auto& member = troop.Members.Append();
        member.MonsterId = 1;
        member.X = m.X;
        member.Y = m.Y;
    }

    zev::TNoxItemItem& sword = db.Item.GetOrAdd(1);
    sword.Name = zev::ToCp936(QStringLiteral("回力镖"));
    sword.Description = zev::ToCp936(QStringLiteral("飞回手中的弯刀"));
    sword.ItemType = zev::itWeapon;
    sword.Price = 480;
    sword.AttackChange = 24;
    sword.BattleAnimation = 1;
    sword.RangedTrajectory = 1;
    sword.RangedTarget = 1;
    sword.AttackAll = 1;
    sword.PreviewActor = 0;
    zev::TopUpCBAData(sword.BattleAnimations, db.Player.Count());
    zev::TNoxCBADataItem& setting = sword.BattleAnimations[0];
    setting.WeaponGraphic = 0;
    setting.Movement = 1;
    setting.Ranged = 1;
    setting.RangedGraphic = 1;
    setting.RangedSpeed = 1;
}

// A clock that starts a lead-in at 0 ms and reads Later every time after.
zev::TAnimationClock::TNow FixedClock(uint32_t later) {
    return [first = true, later]() mutable -> uint32_t {
        const uint32_t now = first ? 0u : later;
        first = false;
        return now;
    };
}

std::unique_ptr<QWidget> ItemPage(TSampleProject& project) {
    SampleWeapon(project);
    zev::ResetDataBaseMemory();
    auto window = zevscreens::DataBaseWindowOn(project, 3);
    // The page is made when the window shows: then both previews are drawn at a fixed time.
    QTimer::singleShot(0, window.get(), [w = window.get()] {
        if (auto* page = dynamic_cast<zev::TFormEDItem*>(w->Page())) {
            page->SetClock(FixedClock(12 * zev::TAnimationClock::kFrameMs));
            page->Reselect();
            page->AnimationTimer.stop();
            page->Timer1.stop();
            page->Timer1Timer();
            page->AnimationTimerTimer();
        }
    });
    return window;
}

std::unique_ptr<QWidget> WeaponDialog(TSampleProject& project) {
    SampleWeapon(project);
    zev::ResetDataBaseMemory();
    auto dialog = std::make_unique<zev::TFormSelCBA>();
    zev::TNoxItemItem& sword = *zev::DBItem().GetById(1);
    dialog->Setup(sword);
    dialog->setWindowTitle(zev::Utf8("CBA(武器:%1 的设定)").arg(zev::FromCp936(sword.Name)));
    dialog->Timer1.stop();
    dialog->AnimationTimer.stop();
    // Through the wait into the attack, the boomerang a third of its way.
    while (!(dialog->State.Phase == zev::TWeaponPreviewPhase::Attacking && dialog->State.AttackCounter >= 26))
        dialog->Timer1Timer();
    return dialog;
}

} // namespace

ZEV_SCREEN(TFormEDItem, ItemPage);
ZEV_SCREEN(TFormSelCBA, WeaponDialog);
