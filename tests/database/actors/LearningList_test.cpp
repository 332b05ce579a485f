// The learning list of the actor and class pages: its columns and rows (a missing skill
// shows "?"), its menu, and the edit through the learning dialog that keeps the list
// sorted by level, then skill, with the other entries' skills left out.
#include "database/DataBaseFixture.h"

#include "database/BattlerParts.h"

#include "controls/DialEdits.h"
#include "controls/EntryRowList.h"
#include "controls/FormBuilder.h"
#include "database/actors/EDPlayerLearning.h"

#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace zevtest {
namespace {

using namespace zev;

// A bare form with one control, the list. BuildForm puts the created list into ListView1 through
// the member pointer, so the pointer can be used as soon as the constructor has run.
class TFormLearnings : public TFormNoxBase {
public:
    TEntryRowList* ListView1 = nullptr;
    TFormLearnings() {
        using F = TFormLearnings;
        BuildForm<F>(*this, {"Learnings", 300, 240},
                     {{TKind::RowList, Stored("ListView1", &F::ListView1), "", 4, 4, 280, 220}});
    }
};

// Six skills S1 to S6 and three entries already in sorted order: level 5 with skill 3, level 10
// with skill 1, and level 10 with skill 9, which lies past the table. Changes counts the calls of
// the list's Changed callback.
class LearningList : public TDataBaseFixture {
protected:
    LearningList() {
        DBSkill().Reset(6);
        for (int id = 1; id <= 6; ++id) DBSkill()[id - 1].Name = "S" + std::to_string(id);
        SetUpLearningList(List);
        List.Entries = &Entries;
        List.Changed = [this] { ++Changes; };
        Add(5, 3);
        Add(10, 1);
        Add(10, 9); // no such skill
        // The entries went straight into Entries, past the list, so the rows are built from them
        // only here.
        List.Fill();
    }
    void Add(int level, int skill) {
        TNoxPlayerLearningItem& item = Entries.Append();
        item.Level = level;
        item.SkillId = skill;
    }
    // Reads the rows in shown order, the empty last row included, so an expected column is one
    // text longer than Entries.
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        for (int i = 0; i < List.topLevelItemCount(); ++i)
            texts.push_back(List.topLevelItem(i)->text(column).toStdString());
        return texts;
    }
    TFormLearnings Form;
    // Bound when the members are initialized, so Form has to stay declared above it: its
    // constructor is what sets ListView1.
    TEntryRowList& List = *Form.ListView1;
    TNoxPlayerLearning Entries;
    int Changes = 0;
};

TEST_F(LearningList, ColumnsRowsAndMenu) {
    ASSERT_EQ(List.columnCount(), 2);
    EXPECT_EQ(List.headerItem()->text(0), QStringLiteral("等级"));
    EXPECT_EQ(List.headerItem()->text(1), QStringLiteral("习得特殊技能"));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"L 5", "L10", "L10", ""}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"S3", "S1", "?", ""}));
    ASSERT_EQ(List.PopupMenu1->actions().size(), 2);
    EXPECT_EQ(List.PopupMenu1->actions()[0]->text(), QStringLiteral("编辑模式"));
    EXPECT_EQ(List.PopupMenu1->actions()[0]->objectName(), QStringLiteral("Menu_LearnEdit"));
    EXPECT_EQ(List.PopupMenu1->defaultAction(), List.PopupMenu1->actions()[0]);
    EXPECT_EQ(List.PopupMenu1->actions()[1]->text(), QStringLiteral("删除"));
    EXPECT_EQ(List.Limit(), kMaxLearnings);
}

TEST_F(LearningList, EditingSortsByLevelThenSkillAndExcludesTheOthers) {
    // A new entry at level 10, skill 2, goes between the level-10 entries; an edited
    // entry moves to its new place; Cancel changes nothing.
    struct TCase {
        int Row, Level, Skill;
        bool Ok;
        std::vector<int> Excluded;
        std::vector<std::string> Levels, Skills;
        int SelectedAfter;
    };
    // The cases share one list and build on each other. Row 3 is the empty last row, so all three
    // skills are excluded; row 0 then leaves out its own skill 3 and excludes 1, 2 and 9.
    const TCase cases[] = {
        {3, 10, 2, true, {3, 1, 9}, {"L 5", "L10", "L10", "L10", ""}, {"S3", "S1", "S2", "?", ""}, 2},
        {0, 12, 3, true, {1, 2, 9}, {"L10", "L10", "L10", "L12", ""}, {"S1", "S2", "?", "S3", ""}, 3},
        {1, 40, 4, false, {1, 9, 3}, {"L10", "L10", "L10", "L12", ""}, {"S1", "S2", "?", "S3", ""}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Row);
        List.SelectRow(c.Row);
        const int changesBefore = Changes;
        TModalScript script;
        script.Then<TFormEDPlayerLearning>([&c, this](TFormEDPlayerLearning& d) {
            EXPECT_EQ(d.Excluded, c.Excluded);
            // The empty last row has no entry behind it, so there is no level to compare.
            if (List.HasEntry(c.Row)) {
                EXPECT_EQ(d.DialEdit1->Value(), Entries[c.Row].Level);
            }
            d.DialEdit1->SetValue(c.Level);
            d.ComboBox1->setCurrentIndex(d.ComboBox1->findText(QStringLiteral("S%1").arg(c.Skill)));
            return c.Ok ? ClickOk(d) : ClickCancel(d);
        });
        // Opens the dialog modally and returns after it closes, so the script must be queued
        // before this call.
        List.EditClick();
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(Column(0), c.Levels);
        EXPECT_EQ(Column(1), c.Skills);
        // The selection follows the entry to its sorted row: the one edited to level 12 goes from
        // row 0 to row 3.
        EXPECT_EQ(List.Selected(), c.SelectedAfter);
        EXPECT_EQ(Changes - changesBefore, c.Ok ? 1 : 0);
    }
}

} // namespace
} // namespace zevtest
