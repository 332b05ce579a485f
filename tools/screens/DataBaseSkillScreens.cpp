// The skill page and its battle-pose dialog on a skill of the sample project: an actor
// whose battler set shows a picture pose, a troop of three slimes before the sample
// backdrop, the skill's battle animation half way through, at a fixed fake time.
#include "DataBaseWindow.h"
#include "ScreenRegistry.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/items-skills/EDSkill.h"
#include "database/items-skills/SelCBASkill.h"

#include "art/ArtLibrary.h"
#include "controls/SmartListBox.h"
#include "platform/Cp936.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_System.h"

#include <QTimer>

#include <filesystem>
#include <memory>

using zev::TFormDataBase;
using zevscreens::TSampleProject;

namespace {

// The fixed time of the pictures: 330 ms of lead-in, then five frames.
constexpr uint32_t kStart = 100000, kShown = kStart + 330 + 5 * 33;

// The sample records the two windows show: a battler set over the art library's
// battler picture, a battle animation, three slimes in the first troop and a skill
// aimed at all enemies whose first actor takes the skill pose.
zev::TNoxSkillItem& SampleSkill(TSampleProject& p) {
    const std::filesystem::path root(p.Folder());
    std::filesystem::create_directories(root / "BattleCharSet");
    zev::SavePngFile(zev::art::BattleCharSetPicture(0), (root / "BattleCharSet" / "hero.png").string());
    zev::TNoxDataBase& db = p.DataBase();

    zev::TNoxAnimation2Item& set = db.Animation2.GetOrAdd(1);
    for (int pose = 0; pose < zev::TNoxAnimation2Item::StandardPoseCount; ++pose) {
        set.Poses.Items(pose)->PictureName = "hero";
        set.Poses.Items(pose)->Row = pose % 8;
    }
    zev::TNoxPlayerItem& actor = zev::DBPlayer().GetOrAdd(1);
    actor.BattlerAnimation = 1;

    zev::TNoxAnimationItem& anim = db.Animation.GetOrAdd(1);
    anim.Name = zev::Utf8ToCp936("爆炸");
    anim.AnimFile = "burst";
    anim.SetFrameCount(10);
    for (int frame = 0; frame < 10; ++frame) {
        zev::TNoxAnimationCellItem& cell = anim.Frames[frame].Cells.GetOrAdd(1);
        cell.Visible = 1;
        cell.CellIndex = frame;
        cell.Zoom = 100;
        cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
    }

    zev::TNoxMonGroupItem& troop = db.MonGroup.GetOrAdd(1);
    troop.Name = "Slimes";
    troop.Arrangement = 1;
    troop.Members.Clear();
    for (int m = 0; m < 3; ++m) troop.Members.Append().MonsterId = 1;

    zev::TNoxSkillItem& skill = db.Skill.GetOrAdd(1);
    skill.Name = zev::Utf8ToCp936("火焰风暴");
    skill.Description = zev::Utf8ToCp936("向敌方全体放出火焰");
    skill.Scope = zev::ssAllEnemies;
    skill.MpCost = 12;
    skill.BaseEffect = 120;
    skill.SuccessRate = 100;
    skill.AttackInfluence = 2;
    skill.SpiritInfluence = 6;
    skill.Variance = 4;
    skill.AffectHp = 1;
    skill.BattleAnimation = 1;
    skill.PreviewActor = 0;
    zev::TNoxCBADataItem& entry = skill.BattleAnimations.GetOrAdd(1);
    entry.Pose = zev::TNoxAnimation2Item::poseSkill;
    entry.Movement = 1;
    entry.AfterImage = 1;
    return skill;
}

std::unique_ptr<QWidget> SkillPage(TSampleProject& p) {
    SampleSkill(p);
    zev::ResetDataBaseMemory();
    auto window = zevscreens::DataBaseWindowOn(p, 2);
    auto* shown = window.get();
    QTimer::singleShot(0, shown, [shown] {
        auto* page = dynamic_cast<zev::TFormEDSkill*>(shown->Page());
        if (!page) return;
        page->AnimationTimer->stop();
        page->Timer1->stop();
        static uint32_t now = kStart;
        page->Preview.Clock.Now = [] { return now; };
        page->PosePreview.Clock.Now = [] { return now; };
        page->Reselect();
        now = kShown;
        page->AnimationTimerTimer();
        page->Timer1Timer();
    });
    return window;
}

std::unique_ptr<QWidget> PoseDialog(TSampleProject& p) {
    zev::TNoxSkillItem& skill = SampleSkill(p);
    zev::ResetDataBaseMemory();
    auto dialog = std::make_unique<zev::TFormSelCBASkill>(nullptr, [] { return kShown; });
    dialog->AnimationTimer->stop();
    dialog->Timer1->stop();
    dialog->Setup(skill);
    dialog->setWindowTitle(
        QStringLiteral("CBA(特殊技能:%1 设定)").arg(QString::fromStdString(zev::Cp936ToUtf8(skill.Name))));
    dialog->Timer1Timer();
    return dialog;
}

} // namespace

ZEV_SCREEN(TFormEDSkill, SkillPage);
ZEV_SCREEN(TFormSelCBASkill, PoseDialog);
