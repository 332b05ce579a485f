// The class page through the database window on its tab: the command slots made
// consistent on load and kept so by every choice, the battle command dialog, the curve
// and experience dialogs opened from the thumbnails and the graph, the edits, the
// damaged values a file may hold, and a round of selections that writes nothing.
#include "database/DataBaseFixture.h"

#include "database/actors/EDJob.h"
#include "database/actors/EDPlayer2.h"
#include "database/actors/EDPlayerExp.h"
#include "database/actors/SelBattleCMD.h"

#include "controls/EntryRowList.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/SmartListBox.h"
#include "platform/Cp936.h"

#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDJob;
using zev::TNoxJobItem;

// OnPage puts this index into DataBaseMemory().Tab before the window runs, so the window comes up
// with the class page in front.
constexpr int kJobTab = 1;

// Each test follows one path: change the global tables in memory, call Save, then hand OnPage a
// step that works the page and compares the records behind it. Ids count from 1 and list rows from
// 0, so Select(page, 1) shows the class with id 2. Slots, too, are numbered from 0.
class JobPage : public TDataBaseFixture {
protected:
    // The tables are reached through global accessors, so the counts set here are the starting
    // point of every test: 3 classes, 5 commands, 2 battler sets, 4 conditions and 3 skills.
    // Several expectations rest on them, such as the four lines of the condition list. Save comes
    // last so that it covers all of it.
    JobPage() {
        zev::DBJob().Reset(3);
        for (int id = 1; id <= 3; ++id) Job(id).Name = "Class" + std::to_string(id);
        SetCommands(5);
        zev::DBAnimation2().Reset(2);
        zev::DBStatus().Reset(4);
        zev::DBSkill().Reset(3);
        // The index operator counts from 0 while the ids count from 1, hence the minus one: id 3
        // is element 2 and gets "Skill3", the name the learning list test looks for.
        for (int id = 1; id <= 3; ++id) zev::DBSkill()[id - 1].Name = "Skill" + std::to_string(id);
        Save();
    }
    // The result of GetById is dereferenced unchecked, so the id must be one the table holds at
    // that moment. The reference is to the record itself, so writes through it change the table.
    static TNoxJobItem& Job(int id) { return *zev::DBJob().GetById(id); }
    // Replaces the whole command table, which also undoes earlier renames. With a count of 0 the
    // loop does not run and the table has no commands. Nothing is saved here; the callers do that
    // once their other changes are made.
    static void SetCommands(int count) {
        zev::DBBattle().ResetCommands(count);
        for (int id = 1; id <= count; ++id) zev::DBBattle().Commands.GetById(id)->Name = "C" + std::to_string(id);
    }
    // Writes the six values as given, without any check, which lets a test plant ids that no
    // command has. On a consistent class 0 is an open but empty slot and -1 a closed one.
    static void SetSlots(int id, std::array<int32_t, 6> slots) {
        for (int s = 0; s < 6; ++s) Job(id).SetBattleCommand(s, slots[size_t(s)]);
    }
    // Reads the record in memory, not the boxes, so a call inside a step sees what the page has
    // just written to the class.
    static std::array<int32_t, 6> SlotsOf(int id) {
        std::array<int32_t, 6> slots{};
        for (int s = 0; s < 6; ++s) slots[size_t(s)] = Job(id).GetBattleCommand(s);
        return slots;
    }
    // Streams the table as it stands in memory; comparing two results finds a change in any value
    // that is streamed, even one the page does not show.
    static zev::TBytes StoredJobs() { return StreamBytes(zev::DBJob()); }
    // The tab must be set before RunPage, since the page wanted is decided when the window is
    // made. The step gets both the window, for its Apply button, and the page.
    void OnPage(const std::function<void(TFormDataBase&, TFormEDJob&)>& step) {
        zev::DataBaseMemory().Tab = kJobTab;
        RunPage<TFormEDJob>(step);
    }
    // A user's choice of a line in a slot box.
    static void Choose(TFormEDJob& page, int slot, int line) { zevtest::Choose(page.ComboBoxSlot[size_t(slot)], line); }
    using TLines = std::vector<std::string>;
    // Returns the texts in the order of the box, so a comparison checks both which commands are
    // offered and where they stand. The texts become UTF-8, to match the literals.
    static TLines Lines(const QComboBox& box) {
        TLines lines;
        for (int i = 0; i < box.count(); ++i) lines.push_back(box.itemText(i).toStdString());
        return lines;
    }
    static std::array<bool, 6> Enabled(const TFormEDJob& page) {
        std::array<bool, 6> on{};
        for (int s = 0; s < 6; ++s) on[size_t(s)] = page.ComboBoxSlot[size_t(s)]->isEnabled();
        return on;
    }
};

// Class 2 is damaged rather than class 1, so that its load comes from an explicit selection of row
// 1. The record, the enabled state and the box contents are then compared, as the three have to
// agree.
TEST_F(JobPage, LoadingMakesTheSlotsConsistentWithoutAChange) {
    struct TCase {
        const char* Name;
        std::array<int32_t, 6> Stored;
        int Commands;
        std::array<int32_t, 6> Shown;
        std::array<bool, 6> On;
    };
    // The rule behind the expected rows: ids from 1 up to the number of commands are kept from the
    // left until the first one outside that range; that slot becomes 0 and all later ones -1. For
    // {4, 9, 2, 0, 0, 0} with 5 commands, 4 stays, 9 is too large and turns into 0, and the 2
    // behind it is dropped although it is valid by itself. Six valid ids leave no room for an
    // empty slot.
    const TCase cases[] = {
        {"a command beyond the table ends the valid ones",
         {4, 9, 2, 0, 0, 0},
         5,
         {4, 0, -1, -1, -1, -1},
         {true, true, false, false, false, false}},
        {"the valid ones, then one empty slot",
         {1, 2, 9, 0, 0, 0},
         5,
         {1, 2, 0, -1, -1, -1},
         {true, true, true, false, false, false}},
        {"a full row stays", {1, 2, 3, 4, 5, 6}, 6, {1, 2, 3, 4, 5, 6}, {true, true, true, true, true, true}},
        {"a negative first slot",
         {-7, 1, 2, 0, 0, 0},
         5,
         {0, -1, -1, -1, -1, -1},
         {true, false, false, false, false, false}},
        {"no commands at all",
         {1, 2, 0, -1, -1, -1},
         0,
         {0, -1, -1, -1, -1, -1},
         {true, false, false, false, false, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The command count has to be in place before the page loads, since it decides which ids
        // are valid. The slots are written anew for each case because the previous load has
        // changed them.
        SetCommands(c.Commands);
        SetSlots(2, c.Stored);
        Save();
        OnPage([&c](TFormDataBase& w, TFormEDJob& page) {
            Select(page, 1);
            EXPECT_EQ(SlotsOf(2), c.Shown);
            EXPECT_EQ(Enabled(page), c.On);
            EXPECT_FALSE(w.ButtonApply->isEnabled()); // the repair is no edit
            for (int s = 0; s < 6; ++s) {
                const QComboBox& box = *page.ComboBoxSlot[size_t(s)];
                // The tag is checked on closed slots as well, before the loop skips them.
                EXPECT_EQ(box.property("Tag").toInt(), s);
                // A closed slot must have no lines at all, not merely be disabled. There is no
                // current text to compare then, so the loop goes on.
                if (!c.On[size_t(s)]) {
                    EXPECT_EQ(box.count(), 0) << s;
                    continue;
                }
                // The box shows its slot's command, "(无)" for an empty one.
                const int32_t id = c.Shown[size_t(s)];
                EXPECT_EQ(box.currentText().toStdString(), id == 0 ? "(无)" : "C" + std::to_string(id)) << s;
            }
        });
    }
}

// Starts from one command and one open slot. Each box leaves out the commands held by the other
// slots but keeps its own, so box 0 still offers C2 while box 1 does not.
TEST_F(JobPage, ChoosingACommandOpensTheNextSlotAndTakesItFromTheOthers) {
    SetSlots(1, {2, 0, -1, -1, -1, -1});
    Save();
    OnPage([](TFormDataBase& w, TFormEDJob& page) {
        EXPECT_EQ(Lines(*page.ComboBoxSlot[0]), (TLines{"(无)", "C1", "C2", "C3", "C4", "C5"}));
        EXPECT_EQ(Lines(*page.ComboBoxSlot[1]), (TLines{"(无)", "C1", "C3", "C4", "C5"}));
        Choose(page, 1, 2); // C3
        // Filling the last open slot opens exactly one more, which starts at 0; the slots behind
        // it stay at -1.
        EXPECT_EQ(SlotsOf(1), (std::array<int32_t, 6>{2, 3, 0, -1, -1, -1}));
        EXPECT_EQ(Enabled(page), (std::array<bool, 6>{true, true, true, false, false, false}));
        EXPECT_EQ(Lines(*page.ComboBoxSlot[0]), (TLines{"(无)", "C1", "C2", "C4", "C5"}));
        EXPECT_EQ(Lines(*page.ComboBoxSlot[2]), (TLines{"(无)", "C1", "C4", "C5"}));
        // The first box has been filled again without C3, and its own choice must survive that.
        EXPECT_EQ(page.ComboBoxSlot[0]->currentText(), QStringLiteral("C2"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // "(无)" in the first slot empties every slot after it.
        Choose(page, 0, 0);
        EXPECT_EQ(SlotsOf(1), (std::array<int32_t, 6>{0, -1, -1, -1, -1, -1}));
        EXPECT_EQ(Enabled(page), (std::array<bool, 6>{true, false, false, false, false, false}));
    });
}

// The class's slots are set only once, as every case ends with the same six values; what differs
// is the name shown and whether Apply is enabled.
TEST_F(JobPage, TheBattleCommandDialogRebuildsTheSlotsOnlyAfterAChangeConfirmed) {
    SetSlots(1, {1, 2, 0, -1, -1, -1});
    Save();
    struct TCase {
        const char* Name;
        bool Rename;   // the dialog renames command 2
        bool SameSize; // the table-size button answers the same size
        bool Ok;
        const char* Slot1; // the second slot box's text afterwards
        bool Applied;
    };
    const TCase cases[] = {
        {"a rename confirmed shows the new name", true, false, true, "Strike", true},
        {"a rename cancelled changes nothing", true, false, false, "C2", false},
        {"OK without a change changes nothing", false, false, true, "C2", false},
        {"the same table size is no change", false, true, true, "C2", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The confirmed rename of the first case leaves "Strike" in the table, so the names are
        // set afresh for each case.
        SetCommands(5);
        Save();
        OnPage([&c](TFormDataBase& w, TFormEDJob& page) {
            TModalScript modal;
            // The answer is queued before the click because click() returns only after the modal
            // dialog has closed.
            modal.Then<zev::TFormSelBattleCMD>([&c, &w](zev::TFormSelBattleCMD& d) {
                // Placed 412 and 48 pixels from the window's client origin.
                EXPECT_EQ(d.frameGeometry().topLeft() - w.geometry().topLeft(), QPoint(412, 48));
                if (c.Rename) {
                    // Row 1 is command 2, the one in the second slot. The old name is selected
                    // first so that typing replaces it instead of adding to it.
                    Select(d, 1);
                    auto* name = Find<QLineEdit>(d, "OverEdit1");
                    name->selectAll();
                    QTest::keyClicks(name, QStringLiteral("Strike"));
                }
                if (c.SameSize) {
                    // The size dialog opens on top of the command dialog, so it needs a script of
                    // its own, queued while the outer one is still being answered.
                    TModalScript size;
                    size.Then([](QDialog& max) { return ClickOk(max); }); // the size shown: unchanged
                    Find<QPushButton>(d, "ButtonMax")->click();
                }
                return c.Ok ? ClickOk(d) : ClickCancel(d);
            });
            Find<QPushButton>(page, "Button1")->click();
            // Nothing left pending shows that the dialog really opened; otherwise the cases that
            // expect no change could pass without it.
            EXPECT_EQ(modal.Pending(), 0u);
            EXPECT_EQ(page.ComboBoxSlot[1]->currentText().toStdString(), c.Slot1);
            EXPECT_EQ(w.ButtonApply->isEnabled(), c.Applied);
            EXPECT_EQ(SlotsOf(1), (std::array<int32_t, 6>{1, 2, 0, -1, -1, -1}));
        });
    }
}

// SetParam takes the curve, the level and the value, so curve 0 at level 1 becomes 480 and the
// first thumbnail reads "Lv1:480". Two dialogs follow, the first cancelled and the second
// confirmed, to show that the class changes only on OK.
TEST_F(JobPage, CurveDialogFromTheThumbnailsAndTheLevelOneText) {
    Job(1).SetParam(0, 1, 480);
    Save();
    OnPage([](TFormDataBase& w, TFormEDJob& page) {
        EXPECT_EQ(page.Thumbs->Text(0), QStringLiteral("Lv1:480"));
        for (int k = 0; k < 6; ++k) EXPECT_EQ(page.PaintBoxCurve[size_t(k)]->property("Tag").toInt(), k);
        // A double click opens the attack tab; Cancel keeps every value.
        TModalScript modal;
        std::vector<int> tabs;
        // The scripts answer in the order they were queued: this one belongs to the double click,
        // the next one to the Return key. Each notes the curve its dialog opened on, which gives
        // {2, 0} at the end.
        modal.Then<zev::TFormEDPlayerParameter>([&tabs](zev::TFormEDPlayerParameter& d) {
            tabs.push_back(d.Param());
            d.Values.SetParam(2, 1, 77);
            return ClickCancel(d);
        });
        modal.Then<zev::TFormEDPlayerParameter>([&tabs](zev::TFormEDPlayerParameter& d) {
            tabs.push_back(d.Param());
            EXPECT_EQ(d.Values.GetParam(0, 1), 480); // the class's curves came in
            d.Values.SetParam(0, 1, 1234);
            // Changes a curve other than the one the dialog was opened on; OK has to bring back
            // all the curves, not just the visible one.
            d.Values.SetParam(5, 99, 999);
            return ClickOk(d);
        });
        QTest::mouseDClick(page.PaintBoxCurve[2], Qt::LeftButton);
        // The 77 went only into the dialog's own values, so the class still has the 1 it had
        // before.
        EXPECT_EQ(Job(1).GetParam(2, 1), 1);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        // Enter on the HP thumbnail; OK takes the curves and the text follows.
        QTest::keyClick(page.PaintBoxCurve[0], Qt::Key_Return);
        EXPECT_EQ(modal.Pending(), 0u);
        EXPECT_EQ(tabs, (std::vector<int>{2, 0}));
        EXPECT_EQ(Job(1).GetParam(0, 1), 1234);
        EXPECT_EQ(Job(1).GetParam(5, 99), 999);
        EXPECT_EQ(page.Thumbs->Text(0), QStringLiteral("Lv1:1234"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// Class 1 keeps the values of a fresh record, 300, 300 and 0, and class 2 gets three different
// ones, so that the panel text shows it follows the selection and puts each value in its place.
TEST_F(JobPage, ExperienceDialogFromTheGraphAndThePanelText) {
    Job(2).ExpBase = 25;
    Job(2).ExpIncrease = 30;
    Job(2).ExpCorrection = 7;
    Save();
    OnPage([](TFormDataBase& w, TFormEDJob& page) {
        EXPECT_EQ(page.Panel2->text(), QStringLiteral("基本值=300;增加度=300;修正值=0"));
        Select(page, 1);
        EXPECT_EQ(page.Panel2->text(), QStringLiteral("基本值=25;增加度=30;修正值=7"));
        TModalScript modal;
        modal.Then<zev::TFormEDPlayerExp>([](zev::TFormEDPlayerExp& d) {
            EXPECT_EQ((std::array<int32_t, 3>{d.ExpBase, d.ExpIncrease, d.ExpCorrection}),
                      (std::array<int32_t, 3>{25, 30, 7}));
            // The cancelled dialog changes its value first; the 25 expected afterwards proves that
            // the dialog works on a copy.
            d.ExpBase = 900;
            return ClickCancel(d);
        });
        modal.Then<zev::TFormEDPlayerExp>([](zev::TFormEDPlayerExp& d) {
            d.ExpBase = 2000;
            d.ExpIncrease = 2000;
            d.ExpCorrection = 2000;
            return ClickOk(d);
        });
        QTest::mouseDClick(page.ExpGraph, Qt::LeftButton);
        EXPECT_EQ(Job(2).ExpBase, 25);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        // The keyboard opens the same dialog as the double click. It gets the values from the
        // class again, since the first dialog was cancelled.
        QTest::keyClick(page.ExpGraph, Qt::Key_Space);
        EXPECT_EQ(modal.Pending(), 0u);
        EXPECT_EQ((std::array<int32_t, 3>{Job(2).ExpBase, Job(2).ExpIncrease, Job(2).ExpCorrection}),
                  (std::array<int32_t, 3>{2000, 2000, 2000}));
        EXPECT_EQ(page.Panel2->text(), QStringLiteral("基本值=2000;增加度=2000;修正值=2000"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // Level 99 is capped: its two columns are dark from top to bottom; level 2 is a
        // short bar, black above.
        const QImage graph = page.ExpGraph->grab().toImage();
        const int bottom = graph.height() - 2;
        // Each level takes two columns starting at 2 x (level - 1): level 99 covers 196 and 197,
        // level 2 starts at 2. Checking the top row and the one at the bottom shows that the
        // capped bar fills the height.
        for (int x : {196, 197})
            for (int y : {0, bottom}) EXPECT_EQ(graph.pixelColor(x, y), QColor(136, 0, 68)) << x << "," << y;
        EXPECT_EQ(graph.pixelColor(2, bottom), QColor(255, 68, 136));
        EXPECT_EQ(graph.pixelColor(2, 10), QColor(Qt::black));
    });
}

TEST_F(JobPage, APressFocusesTheExperienceGraphWhichThenShowsItsFocusFrame) {
    OnPage([](TFormDataBase& w, TFormEDJob& page) {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        // Qt gives keyboard focus only within an active window, so without one the checks below
        // would say nothing about the graph. The skip returns from this step, and the test is
        // reported as skipped.
        if (!QTest::qWaitForWindowActive(&w)) GTEST_SKIP() << "the window cannot be made active here";
        // The dotted frame's row one pixel inside the top edge: white dots while focused.
        auto framed = [&page] {
            const QImage graph = page.ExpGraph->grab().toImage();
            // The frame is dotted, so a single pixel may fall in a gap; one white pixel among
            // eleven is enough.
            for (int x = 1; x < 12; ++x)
                if (graph.pixelColor(x, 1) == QColor(Qt::white)) return true;
            return false;
        };
        EXPECT_FALSE(framed());
        QTest::mouseClick(page.ExpGraph, Qt::LeftButton, {}, QPoint(100, 30));
        EXPECT_TRUE(page.ExpGraph->hasFocus());
        EXPECT_TRUE(framed());
        // Moving the focus to another control must repaint the graph without its frame.
        page.PaintBoxCurve[0]->setFocus();
        EXPECT_FALSE(framed());
    });
}

TEST_F(JobPage, EditsWriteTheClass) {
    zev::DBAnimation2().GetById(2)->Name = "Knight";
    Save();
    OnPage([](TFormDataBase& w, TFormEDJob& page) {
        // The rank lists name the conditions and the attributes, the first line selected.
        EXPECT_EQ(page.MarkListBox1->count(), 4);
        // An assertion that stops the step, because item(4) below would be null in a shorter list.
        ASSERT_EQ(page.MarkListBox2->count(), 5);
        EXPECT_EQ(page.MarkListBox2->item(4)->text(), QStringLiteral("光"));
        EXPECT_EQ(page.MarkListBox2->currentRow(), 0);
        auto* name = Find<QLineEdit>(page, "OverEdit1");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("ABCDEFGHIJKLMN")); // 14 bytes typed: 12 taken
        EXPECT_EQ(Job(1).Name, "ABCDEFGHIJKL");
        // The line in the class list follows each edit at once, with the id padded to four digits.
        EXPECT_EQ(page.DataList->item(0)->text(), QStringLiteral("0001:ABCDEFGHIJKL"));
        // Pairs each box with the field it writes, so a box wired to a neighbour's field fails
        // under its own name.
        const std::pair<const char*, uint8_t TNoxJobItem::*> checks[] = {{"CheckBox3", &TNoxJobItem::TwoWeapons},
                                                                         {"CheckBox4", &TNoxJobItem::FixedEquipment},
                                                                         {"CheckBox5", &TNoxJobItem::AiControl},
                                                                         {"CheckBox6", &TNoxJobItem::StrongDefense}};
        for (const auto& [box, member] : checks) {
            Find<QCheckBox>(page, box)->click();
            EXPECT_EQ(Job(1).*member, 1) << box;
        }
        // The battler set: line + 1; the preview starts again.
        for (int i = 0; i < 20; ++i) page.Timer1Timer();
        zevtest::Choose(page.ComboBox7, 1);
        EXPECT_EQ(Job(1).BattlerAnimation, 2);
        EXPECT_EQ(page.Preview.Tick(), 0);
        // A mark click sets every rank from the list, sized to its lines.
        page.MarkListBox1->ClickMark(2, true);
        // Row 2 is the condition with id 3. Its rank becomes 3 while condition 4, which was not
        // clicked, has 2, and the count equals the four lines.
        EXPECT_EQ(Job(1).StateRanks.Count(), 4);
        EXPECT_EQ(Job(1).GetStateRank(3), 3);
        EXPECT_EQ(Job(1).GetStateRank(4), 2);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(JobPage, AMarkClickStoresOnlyTheClickedListsRanks) {
    // With both counts at 0 the lists still show their lines, but the class stores no ranks; any
    // count above 0 later on must come from a click.
    Job(1).SetStateRankCount(0);
    Job(1).SetAttribRankCount(0);
    Save();
    OnPage([](TFormDataBase& w, TFormEDJob& page) {
        // A condition mark: the condition ranks take the list's four lines; the class
        // still has no attribute ranks, in memory as in the file.
        page.MarkListBox1->ClickMark(1, true);
        EXPECT_EQ(Job(1).StateRanks.Count(), 4);
        EXPECT_EQ(Job(1).GetStateRank(2), 3);
        EXPECT_EQ(Job(1).AttribRanks.Count(), 0);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // An attribute mark: the attribute ranks take their five lines; the conditions stay.
        Job(1).SetStateRankCount(2);
        page.MarkListBox2->ClickMark(4, true);
        EXPECT_EQ(Job(1).AttribRanks.Count(), 5);
        EXPECT_EQ(Job(1).GetAttribRank(5), 3);
        EXPECT_EQ(Job(1).StateRanks.Count(), 2);
    });
}

TEST_F(JobPage, TheLearningListEditsTheClassesSkills) {
    auto& learning = Job(1).Learning.Append();
    learning.Level = 9;
    learning.SkillId = 3;
    Save();
    OnPage([](TFormDataBase& w, TFormEDJob& page) {
        // One stored entry gives two rows, as the list ends with a blank line for adding a new
        // one.
        ASSERT_EQ(page.ListView1->topLevelItemCount(), 2);
        EXPECT_EQ(page.ListView1->topLevelItem(0)->text(1), QStringLiteral("Skill3"));
        TModalScript modal;
        modal.Then([](QDialog& d) { return ClickOk(d); }); // the new entry as the dialog offers it
        // Row 1 is that blank line, so the edit adds an entry instead of changing the level 9 one.
        page.ListView1->SelectRow(1);
        page.ListView1->EditClick();
        EXPECT_EQ(modal.Pending(), 0u);
        ASSERT_EQ(Job(1).Learning.Count(), 2);
        // The new entry was added after the level 9 one, yet stands before it in the record
        // itself, not just in the view.
        EXPECT_EQ(Job(1).Learning[0].Level, 1); // sorted: the level-1 entry first
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // Another class shows its own list.
        Select(page, 1);
        // Class 2 has no skills to learn, so only the blank line remains.
        EXPECT_EQ(page.ListView1->topLevelItemCount(), 1);
    });
}

// Damage plants the values before the save, and Check looks at the page and the record after the
// class is selected. In the first case the record is corrected in memory, in the others it is
// kept; either way Apply stays disabled.
TEST_F(JobPage, DamagedValuesLoadWithoutWritingAnything) {
    struct TCase {
        const char* Name;
        std::function<void(TNoxJobItem&)> Damage;
        std::function<void(TFormEDJob&, TNoxJobItem&)> Check;
    };
    const TCase cases[] = {
        {"a battler set beyond the table becomes the first", [](TNoxJobItem& j) { j.BattlerAnimation = 40; },
         [](TFormEDJob& page, TNoxJobItem& j) {
             EXPECT_EQ(j.BattlerAnimation, 1);
             EXPECT_EQ(page.ComboBox7->currentIndex(), 0);
         }},
        {"a battler set 0 or below shows none and is kept", [](TNoxJobItem& j) { j.BattlerAnimation = -3; },
         [](TFormEDJob& page, TNoxJobItem& j) {
             EXPECT_EQ(j.BattlerAnimation, -3);
             EXPECT_EQ(page.ComboBox7->currentIndex(), -1);
             // With no battler set chosen, a timer tick has nothing to advance and the pose must
             // stay 0.
             page.Timer1Timer();
             EXPECT_EQ(page.Preview.CurrentPose(), 0);
         }},
        {"a missing skill shows a question mark",
         [](TNoxJobItem& j) {
             auto& l = j.Learning.Append();
             l.Level = 3;
             l.SkillId = 77;
         },
         [](TFormEDJob& page, TNoxJobItem& j) {
             EXPECT_EQ(page.ListView1->topLevelItem(0)->text(1), QStringLiteral("?"));
             EXPECT_EQ(j.Learning[0].SkillId, 77);
         }},
        {"curves at 65535 are clipped bars",
         [](TNoxJobItem& j) {
             for (int p = 0; p < 6; ++p) j.SetParam(p, 1, 65535);
         },
         [](TFormEDJob& page, TNoxJobItem& j) {
             EXPECT_EQ(page.Thumbs->Text(3), QStringLiteral("Lv1:65535"));
             const QImage thumb = page.PaintBoxCurve[3]->grab().toImage();
             EXPECT_NE(thumb.pixelColor(0, 20), QColor(Qt::black));
             EXPECT_EQ(j.GetParam(3, 1), 65535);
         }},
        {"experience outside its ranges",
         [](TNoxJobItem& j) {
             j.ExpBase = -50;
             j.ExpIncrease = 2147483647;
             j.ExpCorrection = -2147483647;
         },
         [](TFormEDJob& page, TNoxJobItem& j) {
             EXPECT_EQ(page.Panel2->text(), QStringLiteral("基本值=-50;增加度=2147483647;修正值=-2147483647"));
             // Drawing the graph is part of the check: the curve has to be computed from values at
             // the ends of the 32-bit range.
             EXPECT_FALSE(page.ExpGraph->grab().isNull());
             EXPECT_EQ(j.ExpBase, -50);
         }},
        {"ranks shorter than the lists show the default and stay short",
         [](TNoxJobItem& j) {
             j.SetStateRankCount(2);
             j.SetStateRank(1, 0);
             j.SetStateRank(2, 4);
         },
         [](TFormEDJob& page, TNoxJobItem& j) {
             std::vector<int> marks;
             for (int i = 0; i < page.MarkListBox1->count(); ++i) marks.push_back(page.MarkListBox1->GetMark(i));
             // The two stored ranks, 0 and 4, come first; the lines without a stored rank show 2.
             // The record still has two ranks, so showing a default does not store it.
             EXPECT_EQ(marks, (std::vector<int>{0, 4, 2, 2}));
             EXPECT_EQ(j.StateRanks.Count(), 2);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh table removes the damage of the previous case, so each case shows the effect of
        // its own values only.
        zev::DBJob().Reset(2);
        c.Damage(Job(2));
        Save();
        OnPage([&c](TFormDataBase& w, TFormEDJob& page) {
            Select(page, 1);
            c.Check(page, Job(2));
            EXPECT_FALSE(w.ButtonApply->isEnabled());
        });
        EXPECT_TRUE(Boxes.Texts().empty());
    }
}

// Works only on a table that is already consistent, since loading corrects slots and battler sets
// in memory, and such a correction would show up as a changed byte.
TEST_F(JobPage, SelectingEveryClassChangesNoByteAndTheListPositionIsKept) {
    auto& learning = Job(2).Learning.Append();
    learning.Level = 5;
    learning.SkillId = 2;
    // A consistent table: the slots as the page keeps them, a battler set of the table.
    SetSlots(1, {0, -1, -1, -1, -1, -1});
    SetSlots(2, {3, 1, 0, -1, -1, -1});
    SetSlots(3, {5, 4, 3, 2, 1, 0});
    Job(3).BattlerAnimation = 2;
    Save();
    const zev::TBytes before = StoredJobs();
    OnPage([&before](TFormDataBase& w, TFormEDJob& page) {
        // Visits all three classes, goes back to one already loaded, and ends on row 2, which the
        // second run below expects to find selected.
        for (int row : {1, 2, 0, 2}) Select(page, row);
        EXPECT_EQ(StoredJobs(), before);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
    // The page made again shows the class it showed last.
    OnPage([](TFormDataBase&, TFormEDJob& page) {
        EXPECT_EQ(page.DataList->currentRow(), 2);
        // Compares addresses: the page works on the table's own record and not on a copy, which is
        // why the tests can read its edits through Job().
        EXPECT_EQ(page.Job(), &Job(3));
    });
}

} // namespace
} // namespace zevtest
