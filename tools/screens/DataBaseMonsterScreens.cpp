// The enemy page with the sample monster at hue 120 and six actions over the three
// kinds and the eight condition types, the action pattern dialog on an HP condition,
// and the condition page on its second condition.
#include "DataBaseWindow.h"
#include "ScreenRegistry.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/enemies/EDMonsterAct.h"

#include "platform/Cp936.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_Switch.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"

#include <algorithm>
#include <filesystem>

using zevscreens::TSampleProject;

namespace {

// Enemies with names, skills and a switch the actions name.
void MakeEnemies(TSampleProject& project) {
    auto& db = project.DataBase();
    // Grows the list to three enemies but never shrinks it: one becomes three, ten stay ten.
    db.Monster.Resize(std::max(db.Monster.Count(), 3)); // enemy 1 keeps its picture
    const char* names[] = {"史莱姆", "蓝史莱姆", "史莱姆王"};
    for (int i = 0; i < 3; ++i) db.Monster[i].Name = zev::Utf8ToCp936(names[i]);
    if (db.Skill.Count() < 2) db.Skill.Reset(2);
    db.Skill[1].Name = zev::Utf8ToCp936("火焰");
    if (db.Switch.Count() < 3) db.Switch.Reset(3);
    // Index 2 is switch 3, the id that SetAction and the action dialog refer to. In the same way
    // Skill[1] is skill 2 of the actions, and Item[0] is the item 1 that the slime drops.
    db.Switch[2].Name = zev::Utf8ToCp936("援军");
    if (db.Item.Count() < 2) db.Item.Reset(2);
    db.Item[0].Name = zev::Utf8ToCp936("药草");
    db.Item[1].Name = zev::Utf8ToCp936("毒消草");
    const char* conditions[] = {"死亡", "中毒", "麻痹", "睡眠"};
    if (db.Status.Count() < 4) db.Status.Reset(4);
    for (int i = 0; i < 4; ++i) db.Status[i].Name = zev::Utf8ToCp936(conditions[i]);
    const char* attributes[] = {"剑", "枪", "火", "冰"};
    if (db.Attrib.Count() < 4) db.Attrib.Reset(4);
    for (int i = 0; i < 4; ++i) db.Attrib[i].Name = zev::Utf8ToCp936(attributes[i]);
}

// The meaning of what depends on kind: a basic action for 0, a skill id for 1, an enemy id for 2.
// Only the matching field is written, and the other two keep what the record held. The bounds lo
// and hi are stored unchecked and in the order given.
void SetAction(zev::TNoxMonsterActItem& a, uint8_t kind, int32_t what, uint8_t type, int32_t lo, int32_t hi,
               int32_t rating) {
    a.ActionKind = kind;
    if (kind == 0) a.BasicAction = uint8_t(what);
    if (kind == 1) a.SkillId = what;
    if (kind == 2) a.TransformInto = what;
    a.ConditionKind = type;
    a.ConditionMin = lo;
    a.ConditionMax = hi;
    // Set whatever the condition type, so an action that tests a switch has a named one to show.
    a.ConditionSwitch = 3;
    a.Priority = rating;
}

std::unique_ptr<QWidget> MonsterPage(TSampleProject& project) {
    zev::ResetDataBaseMemory();
    MakeEnemies(project);
    auto& slime = project.DataBase().Monster[0];
    slime.PictureName = "jelly";
    slime.Hue = 120;
    slime.MaxHp = 250;
    slime.Exp = 30;
    slime.Gold = 18;
    slime.DropItem = 1;
    slime.DropChance = 25;
    slime.CanCritical = 1;
    slime.CriticalRate = 8;
    slime.SetStateRankCount(2);
    slime.SetStateRank(1, 0);
    // The sample enemy's own actions go first, leaving only the eight appended below.
    slime.Actions.Clear();
    // The row {1, 2, 4, 0, 30, 60} reads as skill 2 under condition type 4 with bounds 0 and 30,
    // at priority 60.
    const struct {
        uint8_t Kind;
        int32_t What;
        uint8_t Type;
        int32_t Lo, Hi, Rating;
    } actions[] = {{0, 0, 0, 0, 0, 50},    {0, 1, 2, 2, 1, 40}, {1, 2, 4, 0, 30, 60},
                   {1, 2, 5, 50, 100, 20}, {2, 3, 3, 1, 1, 80}, {0, 2, 6, 10, 99, 30}};
    for (const auto& a : actions) SetAction(slime.Actions.Append(), a.Kind, a.What, a.Type, a.Lo, a.Hi, a.Rating);
    // Two more types on the same enemy, so that the list shows all eight.
    SetAction(slime.Actions.Append(), 0, 6, 7, 80, 100, 10);
    // The table covers types 0 and 2 to 6; these two calls add 7 and 1.
    SetAction(slime.Actions.Append(), 0, 3, 1, 0, 0, 10);
    return zevscreens::DataBaseWindowOn(project, 4);
}

std::unique_ptr<QWidget> MonsterAction(TSampleProject& project) {
    zev::ResetDataBaseMemory();
    // The dialog's action belongs to no enemy, but its skill 2 and switch 3 get their names here.
    MakeEnemies(project);
    auto dialog = std::make_unique<zev::TFormEDMonsterAct>();
    // The dialog's own Action is filled in directly, before the dialog is handed over to be shown.
    SetAction(dialog->Action, 1, 2, 4, 20, 50, 70);
    dialog->Action.SwitchOnAfter = 1;
    dialog->Action.SwitchOnId = 3;
    return dialog;
}

// Three battler sets whose pose 7 (index 6) is the art library's battler, so the
// preview has a picture to cycle through.
void MakeBattlerSets(TSampleProject& project) {
    const std::filesystem::path root(zev::ProjectFolder());
    auto& sets = project.DataBase().Animation2;
    if (sets.Count() < 3) sets.Reset(3);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "hero" + std::to_string(i);
        // Each set gets its own picture, written into the project folder as hero0.png to
        // hero2.png. The pose stores the name without the extension.
        zev::SavePngFile(zev::art::BattleCharSetPicture(i), (root / "BattleCharSet" / (name + ".png")).string());
        // Items can give null for a pose the set lacks, and that set is then left without the
        // picture.
        if (auto* pose = sets[i].Poses.Items(6)) {
            pose->PictureName = name;
            pose->Row = 1;
        }
    }
}

std::unique_ptr<QWidget> ConditionPage(TSampleProject& project) {
    zev::ResetDataBaseMemory();
    MakeBattlerSets(project);
    auto& conditions = project.DataBase().Status;
    if (conditions.Count() < 2) conditions.Reset(2);
    auto& poison = conditions[1];
    poison.Name = zev::Utf8ToCp936("中毒");
    poison.StatusKind = 1;
    poison.HpChangeKind = 0;
    poison.HpBattlePercent = 10;
    poison.HpMapSteps = 5;
    poison.HpMapPoints = 1;
    // Must stay equal to the pose index filled in by MakeBattlerSets, or the preview would ask for
    // a pose that was given no picture there.
    poison.BattlerAnimation = 6;
    // Selects the record filled in above. It has to come after ResetDataBaseMemory, which would
    // wipe it, and before the window is made.
    zev::DataBaseMemory().Status.ItemIndex = 1;
    return zevscreens::DataBaseWindowOn(project, 7);
}

} // namespace

ZEV_SCREEN(TFormEDMonster, MonsterPage);
ZEV_SCREEN(TFormEDMonsterAct, MonsterAction);
ZEV_SCREEN(TFormEDStatus, ConditionPage);
