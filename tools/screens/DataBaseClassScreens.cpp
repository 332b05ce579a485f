// The class page on its tab: two classes with generated curves, learnings, ranks, a
// battler set of the package's fighter and four of five battle commands in their slots.
#include "DataBaseWindow.h"
#include "ScreenRegistry.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/core/GrowthRules.h"

#include "platform/Cp936.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Attrib.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"

using zevscreens::TSampleProject;

namespace {

// Passed to DataBaseWindowOn as the tab to open, so it has to follow the class page if the order
// of the tabs changes.
constexpr int kClassTab = 1;

// Five battle commands, six skills, a battler set "战士" whose poses are the rows of
// the package's battle character set "Fighter", and two classes using them.
void MakeClasses(TSampleProject& project) {
    zev::TNoxDataBase& db = project.DataBase();
    // Ids count from 1, so the command at index i is the one the classes' slots call i + 1: 2 is
    // 魔法 and 5 is 逃跑.
    const std::pair<const char*, int> commands[] = {
        {"攻击", zev::bckAttack}, {"魔法", zev::bckSkills}, {"防御", zev::bckDefend},
        {"道具", zev::bckItems},  {"逃跑", zev::bckEscape},
    };
    db.Battle.ResetCommands(5);
    for (int i = 0; i < 5; ++i) {
        db.Battle.Commands[i].Name = zev::Utf8ToCp936(commands[i].first);
        db.Battle.Commands[i].Kind = commands[i].second;
    }
    const char* skills[] = {"火焰", "冰冻", "治疗", "雷击", "守护", "疾风"};
    // A table that is already long enough keeps its records and only has names overwritten. A
    // shorter one must be reset first, or the indexing after it would run past the end.
    if (db.Skill.Count() < 6) db.Skill.Reset(6);
    for (int i = 0; i < 6; ++i) db.Skill[i].Name = zev::Utf8ToCp936(skills[i]);
    const char* conditions[] = {"战斗不能", "毒", "昏睡", "麻痹"};
    if (db.Status.Count() < 4) db.Status.Reset(4);
    for (int i = 0; i < 4; ++i) db.Status[i].Name = zev::Utf8ToCp936(conditions[i]);

    const char* attributes[] = {"剑", "火", "冰", "雷"};
    if (db.Attrib.Count() < 4) db.Attrib.Reset(4);
    for (int i = 0; i < 4; ++i) db.Attrib[i].Name = zev::Utf8ToCp936(attributes[i]);

    if (db.Animation2.Count() < 1) db.Animation2.Reset(1);
    zev::TNoxAnimation2Item& set = db.Animation2[0];
    set.Name = zev::Utf8ToCp936("战士");
    for (int pose = 0; pose < 8; ++pose) {
        set.Poses[pose].PictureName = "Fighter";
        set.Poses[pose].Row = pose;
    }

    struct TClass {
        const char* Name;
        int Level1, Level99, Growth; // the max HP curve; the others follow in tenths
        // In the order ExpBase, ExpIncrease, ExpCorrection.
        int32_t Exp[3];
        std::array<int32_t, 6> Slots;
    };
    const TClass classes[] = {
        {"剑士", 600, 7200, 2, {800, 1200, 200}, {1, 3, 4, 5, 0, -1}},
        {"魔法师", 300, 4200, 5, {1500, 1900, 600}, {2, 1, 0, -1, -1, -1}},
    };
    // Reset without a count check, unlike the tables above, so the page lists just these two
    // classes. The learnings below are appended and count on the records starting empty.
    db.Job.Reset(2);
    for (int c = 0; c < 2; ++c) {
        const TClass& k = classes[c];
        zev::TNoxJobItem& job = db.Job[c];
        job.Name = zev::Utf8ToCp936(k.Name);
        // Each of these two flags is on for one class and off for the other.
        job.StrongDefense = c == 0 ? 1 : 0;
        job.AiControl = c == 1 ? 1 : 0;
        for (int param = 0; param < zev::TParamCurves::ParamCount; ++param) {
            // Parameter 0 takes the levels as given and the rest a tenth, with the growth varied
            // by param % 3. For 剑士, parameter 0 runs from 600 to 7200 with growth 2, and parameter
            // 1 from 60 to 720 with growth 3. Levels start at 1 and the curve's indices at 0,
            // hence level - 1.
            const int scale = param == 0 ? 1 : 10;
            const auto curve = zev::GenerateCurve(k.Level1 / scale, k.Level99 / scale, k.Growth + param % 3);
            for (int level = 1; level <= zev::TParamCurves::MaxLevel; ++level)
                job.SetParam(param, level, curve[size_t(level - 1)]);
        }
        job.ExpBase = k.Exp[0];
        job.ExpIncrease = k.Exp[1];
        job.ExpCorrection = k.Exp[2];
        job.BattlerAnimation = 1;
        for (int s = 0; s < 6; ++s) job.SetBattleCommand(s, k.Slots[size_t(s)]);
        // The first class learns skills 1 to 3 and the second 4 to 6, so the six skills named
        // above are just enough. A third class would need more.
        const std::pair<int, int> learnings[] = {{1, 3 * c + 1}, {8, 3 * c + 2}, {15, 3 * c + 3}};
        for (const auto& [level, skill] : learnings) {
            auto& learning = job.Learning.Append();
            learning.Level = level;
            learning.SkillId = skill;
        }
        // The count matches the four conditions named above and is set before any rank is written.
        job.SetStateRankCount(4);
        job.SetStateRank(2, c == 0 ? 1 : 3);
        job.SetStateRank(3, 4);
        job.SetAttribRankCount(4);
        job.SetAttribRank(1, c == 0 ? 0 : 3);
        job.SetAttribRank(2, c == 0 ? 3 : 1);
    }
}

std::unique_ptr<QWidget> ClassPage(TSampleProject& project) {
    MakeClasses(project);
    // The memory is shared by the database pages, so it is cleared to keep an earlier screen's
    // selection out of this one.
    zev::ResetDataBaseMemory();
    return zevscreens::DataBaseWindowOn(project, kClassTab);
}

} // namespace

ZEV_SCREEN(TFormEDJob, ClassPage);
