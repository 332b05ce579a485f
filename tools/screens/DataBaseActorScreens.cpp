// The actor page through the database window on its tab: a cast of three, the first
// with a two-handed weapon, a class, generated curves and twelve learned skills, its
// battler set drawn from the package's fighter.
#include "DataBaseWindow.h"
#include "ScreenRegistry.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/core/GrowthRules.h"

#include "platform/Cp936.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Attrib.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"

using zevscreens::TSampleProject;

namespace {

// Fills every table the actor page refers to by id, then the actors. GetOrAdd reuses entries that
// exist, so a second run overwrites them instead of adding more.
void SampleActors(zev::TNoxDataBase& db) {
    const struct {
        const char* Name;
        uint8_t Type;
        int Attack;
    } items[] = {{"铜剑", zev::itWeapon, 10}, {"巨斧", zev::itWeapon, 25}, {"木盾", zev::itShield, 0},
                 {"皮甲", zev::itArmour, 0},  {"皮帽", zev::itHelmet, 0},  {"戒指", zev::itAccessory, 2}};
    // Ids start at 1 and the arrays at 0, hence the id - 1 here and in the loops below.
    for (int id = 1; id <= 6; ++id) {
        zev::TNoxItemItem& item = db.Item.GetOrAdd(id);
        item.Name = zev::Utf8ToCp936(items[id - 1].Name);
        item.ItemType = items[id - 1].Type;
        item.AttackChange = items[id - 1].Attack;
        // True for item 2 alone, the axe that the first actor carries.
        item.TwoHanded = id == 2;
    }
    const char* skills[] = {"治疗", "火焰", "冰冻", "雷击", "解毒", "复活",
                            "强击", "守护", "加速", "睡眠", "沉默", "圣光"};
    for (int id = 1; id <= 12; ++id) db.Skill.GetOrAdd(id).Name = zev::Utf8ToCp936(skills[id - 1]);
    const char* classes[] = {"战士", "魔法师"};
    for (int id = 1; id <= 2; ++id) db.Job.GetOrAdd(id).Name = zev::Utf8ToCp936(classes[id - 1]);
    const char* animations[] = {"打击", "斩击", "火焰"};
    for (int id = 1; id <= 3; ++id) db.Animation.GetOrAdd(id).Name = zev::Utf8ToCp936(animations[id - 1]);
    zev::TNoxAnimation2Item& set = db.Animation2.GetOrAdd(1);
    set.Name = zev::Utf8ToCp936("剑士");
    for (int pose = 0; pose < zev::TNoxAnimation2Item::StandardPoseCount; ++pose) {
        zev::TNoxBattleMyCharacterItem& item = *set.Poses.Items(pose);
        item.PictureName = "Fighter";
        // The rows repeat after eight poses: pose 7 uses row 7 and pose 8 row 0 again.
        item.Row = pose % 8;
    }

    const char* conditions[] = {"死亡", "中毒", "麻痹", "睡眠"};
    for (int id = 1; id <= 4; ++id) db.Status.GetOrAdd(id).Name = zev::Utf8ToCp936(conditions[id - 1]);
    const char* attributes[] = {"剑", "斧", "火", "冰", "雷"};
    for (int id = 1; id <= 5; ++id) db.Attrib.GetOrAdd(id).Name = zev::Utf8ToCp936(attributes[id - 1]);

    const char* names[] = {"艾文", "贝拉", "卡尔"};
    const char* titles[] = {"剑士", "魔法师", "猎人"};
    for (int id = 1; id <= 3; ++id) {
        zev::TNoxPlayerItem& actor = db.Player.GetOrAdd(id);
        actor.Name = zev::Utf8ToCp936(names[id - 1]);
        actor.Title = zev::Utf8ToCp936(titles[id - 1]);
        actor.MaxLevel = 50;
        // Actors 1 and 2 get the class of the same id. There are only two classes, so the third
        // gets 0.
        actor.ClassId = id == 3 ? 0 : id;
        actor.BattlerAnimation = 1;
        for (int p = 0; p < zev::TParamCurves::ParamCount; ++p) {
            // Parameter 0 has a far larger scale than the others: for actor 1 it is given 400 and
            // 5000, each other one 25 and 450. For actor 3 the figures are 600 and 5000, and 35
            // and 550.
            const auto curve =
                zev::GenerateCurve(p == 0 ? 300 + 100 * id : 20 + 5 * id, p == 0 ? 5000 : 400 + 50 * id, p);
            // Filled up to the limit of the curve table, not to the actor's MaxLevel of 50. Levels
            // count from 1 and the curve from 0.
            for (int level = 1; level <= zev::TParamCurves::MaxLevel; ++level)
                actor.SetParam(p, level, curve[size_t(level - 1)]);
        }
    }
    // The list's index counts from 0, so this is the actor with id 1.
    zev::TNoxPlayerItem& hero = db.Player[0];
    // The first argument is the slot, the second an item id from the table above. Slot 1 is left
    // alone, as the axe in slot 0 is two-handed.
    hero.SetInitialEquip(0, 2); // the two-handed axe
    hero.SetInitialEquip(2, 4);
    hero.SetInitialEquip(3, 5);
    hero.SetInitialEquip(4, 6);
    // Learning rows are appended, so old ones have to go first or a second run would list them
    // twice.
    hero.Learning.Clear();
    for (int i = 0; i < 12; ++i) {
        zev::TNoxPlayerLearningItem& learning = hero.Learning.Append();
        // Gives levels 1, 5, 9 and so on up to 45, all within the actor's 50.
        learning.Level = 1 + 4 * i;
        // Steps of 5 around 12 mix the order yet reach each skill once, since 5 and 12 share no
        // factor: the ids run 1, 6, 11, 4, 9 and so on.
        learning.SkillId = 1 + (i * 5) % 12;
    }
    // The count is set before the ranks, and both ids written below, 1 and 3, lie within it.
    // Condition 2 gets no rank of its own here.
    hero.SetStateRankCount(3);
    hero.SetStateRank(1, 0);
    hero.SetStateRank(3, 4);
}

// The order matters: the data is filled in and the database memory reset before the window is
// made, so that it opens on the finished cast.
std::unique_ptr<QWidget> Actors(TSampleProject& project) {
    SampleActors(project.DataBase());
    zev::ResetDataBaseMemory();
    return zevscreens::DataBaseWindowOn(project, 0);
}

} // namespace

// Registers the function under the form's name; the sample data is built when the screen is asked
// for, with the project passed in.
ZEV_SCREEN(TFormEDPlayer, Actors);
