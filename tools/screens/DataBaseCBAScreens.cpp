// The battler animation page through the database window on its tab, once for each of
// its three sub-pages, over two battler sets drawn from the resource package's battle
// character sets and weapon sheet.
#include "DataBaseWindow.h"
#include "ScreenRegistry.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"

#include "platform/Cp936.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"

using zev::TFormDataBase;
using zevscreens::TSampleProject;

namespace {

// The battle animation the skill pose plays: the sample's own when it has one, else a
// burst of three frames, one cell each, on the art library's burst picture.
void SkillAnimation(TSampleProject& project) {
    zev::TNoxAnimationItem& animation = project.DataBase().Animation.GetOrAdd(1);
    if (!animation.AnimFile.empty()) return;
    animation.Name = zev::Utf8ToCp936("冲击");
    animation.AnimFile = "burst";
    animation.SetFrameCount(3);
    for (int frame = 0; frame < 3; ++frame) {
        zev::TNoxAnimationCellItem& cell = animation.Frames[frame].Cells.GetOrAdd(1);
        cell.Visible = 1;
        cell.CellIndex = 2 + 3 * frame;
        cell.Zoom = 100;
        cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
    }
}

// Two sets: "Fighter" at normal speed, its skill pose a battle animation, and "Dancer"
// at the slow speed; both take their weapons from the package's weapon sheet.
void AddBattlerSets(TSampleProject& project) {
    auto& sets = project.DataBase().Animation2;
    if (sets.Count() < 2) sets.Reset(2);
    const struct {
        const char* Name;
        const char* Picture;
        int Speed;
    } kinds[] = {{"战士", "Fighter", 14}, {"舞者", "Dancer", 20}};
    const char* const weapons[] = {"长剑", "短剑", "斧", "枪", "弓", "杖", "拳套", "鞭"};
    for (int s = 0; s < 2; ++s) {
        zev::TNoxAnimation2Item& set = sets[s];
        set.Clear();
        set.Name = zev::Utf8ToCp936(kinds[s].Name);
        set.Speed = kinds[s].Speed;
        for (int pose = 0; pose < zev::TNoxAnimation2Item::StandardPoseCount; ++pose) {
            zev::TNoxBattleMyCharacterItem& item = set.Poses[pose];
            item.PictureName = kinds[s].Picture;
            item.Row = pose % 8;
        }
        set.Poses[12].Name = zev::Utf8ToCp936("跳跃");
        set.Poses[12].PictureName = kinds[s].Picture;
        set.Poses[12].Row = 4;
        if (s == 0) {
            zev::TNoxBattleMyCharacterItem& skill = set.Poses[zev::TNoxAnimation2Item::poseSkill];
            skill.PoseKind = 1;
            skill.Animation = 1;
        }
        for (int w = 0; w < 8; ++w) {
            zev::TNoxCBAWeaponItem& weapon = set.Weapons[w];
            weapon.Name = zev::Utf8ToCp936(weapons[w]);
            weapon.PictureName = "Weapons";
            weapon.Row = w;
        }
    }
}

std::function<std::unique_ptr<QWidget>(TSampleProject&)> OnSubPage(int subTab) {
    return [subTab](TSampleProject& project) -> std::unique_ptr<QWidget> {
        SkillAnimation(project);
        AddBattlerSets(project);
        zev::ResetDataBaseMemory();
        zev::DataBaseMemory().CbaTab = subTab;
        zev::DataBaseMemory().CbaExtraPose = zev::TNoxAnimation2Item::poseSkill;
        return zevscreens::DataBaseWindowOn(project, 9);
    };
}

} // namespace

ZEV_SCREEN(TFormEDCBAWeapon, OnSubPage(0));
ZEV_SCREEN(TFormEDCBAStandard, OnSubPage(1));
ZEV_SCREEN(TFormEDCBAExtra, OnSubPage(2));
