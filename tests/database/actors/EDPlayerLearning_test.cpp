// The skill-learning dialog: it starts from the level and skill remembered for the
// run, leaves out the skills the list holds, cannot confirm without a skill, and
// remembers what it showed after OK and Cancel alike.
#include "database/DataBaseFixture.h"

#include "database/actors/EDPlayerLearning.h"

#include "controls/DialEdits.h"
#include "platform/Cp936.h"

#include "ZEV_RT/ND_Skill.h"

#include <QComboBox>
#include <QPushButton>

namespace zevtest {
namespace {

using zev::TFormEDPlayerLearning;

class EDPlayerLearning : public TDataBaseFixture {
protected:
    EDPlayerLearning() {
        zev::DBSkill().Reset(7);
        for (int id = 1; id <= 7; ++id) zev::DBSkill()[id - 1].Name = "S" + std::to_string(id);
    }
    // Runs the dialog: answers the result, the level and skill it read.
    struct TRun {
        int Result, Level, Skill;
    };
    TRun Run(std::vector<int> excluded, const std::function<int(TFormEDPlayerLearning&)>& step,
             std::pair<int, int> entry = {0, 0}) {
        TFormEDPlayerLearning dialog(&Owner);
        dialog.Excluded = std::move(excluded);
        if (entry.first) std::tie(dialog.Level, dialog.SkillId) = entry;
        const int result = RunModally<TFormEDPlayerLearning>(dialog, step);
        return {result, dialog.Level, dialog.SkillId};
    }
};

TEST_F(EDPlayerLearning, StartsFromTheRememberedLevelAndTheFirstFreeSkill) {
    zev::DataBaseMemory().LearningLevel = 12;
    zev::DataBaseMemory().LearningSkill = 5;
    const TRun run = Run({5, 2, 99}, [](TFormEDPlayerLearning& d) {
        EXPECT_EQ(d.DialEdit1->Value(), 12);
        EXPECT_EQ(d.ComboBox1->count(), 5); // 1, 3, 4, 6, 7
        EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("S6"));
        return ClickOk(d);
    });
    EXPECT_EQ(run.Result, zev::mrOk);
    EXPECT_EQ(run.Level, 12);
    EXPECT_EQ(run.Skill, 6);
    EXPECT_EQ(zev::DataBaseMemory().LearningSkill, 6);
}

TEST_F(EDPlayerLearning, AnEntryComesBackUnchangedAndItsOwnSkillIsOffered) {
    const TRun run = Run({3}, [](TFormEDPlayerLearning& d) { return ClickOk(d); }, {40, 7});
    EXPECT_EQ(run.Level, 40);
    EXPECT_EQ(run.Skill, 7);
}

TEST_F(EDPlayerLearning, WithEverySkillExcludedOkIsOffAndCancelStillRemembers) {
    const TRun run = Run({1, 2, 3, 4, 5, 6, 7}, [](TFormEDPlayerLearning& d) {
        EXPECT_EQ(d.ComboBox1->count(), 0);
        EXPECT_FALSE(d.ButtonOk->isEnabled());
        d.DialEdit1->SetValue(30);
        return ClickCancel(d);
    });
    EXPECT_EQ(run.Result, zev::mrCancel);
    EXPECT_EQ(zev::DataBaseMemory().LearningLevel, 30);
    EXPECT_EQ(zev::DataBaseMemory().LearningSkill, 0);
}

} // namespace
} // namespace zevtest
