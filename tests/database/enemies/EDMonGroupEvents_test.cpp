// A troop's battle event pages on the troop page: the page tabs and buttons, the
// condition summary and its dialog, and the script edited through the battle palette.
#include "database/DataBaseFixture.h"

#include "database/enemies/EDMonGroup.h"
#include "database/enemies/EDMonGroupTrigger.h"

#include "events/EvCmdList2.h"
#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/core/EventPageOps.h"
#include "events/core/ScriptClipboard.h"
#include "events/pickers/SelSwitch.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/ScriptList.h"
#include "controls/SmartListBox.h"
#include "platform/Clipboard.h"
#include "platform/Cp936.h"

#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Switch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDMonGroup;
using zev::TFormEDMonGroupBattleEventTrigger;
using zev::TNoxBattleEventTrigger;
using zev::TNoxEventScriptLine;

// Gives a line exactly one parameter, 0 unless told otherwise, for tests in which mostly the code
// matters.
TNoxEventScriptLine MakeCode(int32_t code, int32_t param = 0) {
    TNoxEventScriptLine line;
    line.Code = code;
    line.SetParamCount(1);
    line.SetParam(0, param);
    return line;
}

// Puts the line before the script's first.
void Prepend(zev::TNoxEventScriptList& script, const TNoxEventScriptLine& line) {
    // InsertLines takes a list, so the line is wrapped in one. Going in at 0 keeps the script's
    // closing line, code 0, at the end.
    zev::TNoxEventScriptList one;
    one.Add(std::make_unique<TNoxEventScriptLine>(line));
    script.InsertLines(0, one, 0);
}

// The dash box's button, as the user clicks it.
void Press(zev::TDashBox* box) { box->findChild<QAbstractButton*>()->click(); }

// A clipboard without a page block (another program's block in its place).
void ForgetBlocks() { zev::Clipboard().Put(1, {}); }

// The tests hold references into the global database and change it behind the page, so they save
// before opening the window; Apply is then enabled only by what happens on the page.
class TroopEventsPage : public TDataBaseFixture {
protected:
    TroopEventsPage() {
        zev::DataBaseMemory().Tab = 5;
        // Only monster 1 gets a name, the one that the condition summary shows as "[1:Slime]".
        zev::DBMonster().Reset(2);
        zev::DBMonster().GetById(1)->Name = "Slime";
        zev::DBSwitch().Reset(5);
        zev::DBSwitch().GetById(4)->Name = "Gate";
        // Troop 1 has two members, which limits the enemy choices to indexes 0 and 1. Troop 2 has
        // none and serves as the target of a paste.
        zev::DBMonGroup().Reset(2);
        Troop(1).Members.Append().MonsterId = 1;
        Troop(1).Members.Append().MonsterId = 2;
        Save();
    }
    zev::TNoxMonGroupItem& Troop(int id) { return *zev::DBMonGroup().GetById(id); }
    // Looks the page up by its present id, which changes as pages are added and removed. The id
    // must exist, since the result is dereferenced.
    zev::TNoxBattleEventPageItem& Page(int troop, int id) { return *Troop(troop).Pages.GetById(id); }
    // Gives troop its pages, each marked by its TurnB.
    void MakePages(int troop, int count) {
        // Cleared first so that the ids run from 1 to count without leftovers.
        Troop(troop).Pages.Clear();
        for (int id = 1; id <= count; ++id) Troop(troop).Pages.GetOrAdd(id).Trigger.TurnB = id;
    }
    // Reads the marks in list order. TurnB travels with its page while ids are renumbered, so the
    // result tells which pages moved where; 0 is a newly made page.
    std::vector<int32_t> Marks(int troop) {
        std::vector<int32_t> out;
        for (int i = 0; i < Troop(troop).Pages.Count(); ++i) out.push_back(Troop(troop).Pages.Items(i)->Trigger.TurnB);
        return out;
    }
    void OnPage(const std::function<void(TFormDataBase&, TFormEDMonGroup&)>& step) { RunPage<TFormEDMonGroup>(step); }
    // Tabs count from 0 and page ids from 1, so tab 1 shows page 2. A real click is used so that
    // the page reacts as it does to the user.
    static void SelectTab(TFormEDMonGroup& page, int tab) {
        QTest::mouseClick(page.TabControl1, Qt::LeftButton, {}, page.TabControl1->tabRect(tab).center());
    }
};

// The last page left cannot be deleted, and 100 pages are the limit, which stops New and Paste
// alike. Paste also needs a page block on the clipboard, while Copy is possible in each row.
TEST_F(TroopEventsPage, PageButtonsFollowTheCountAndTheClipboard) {
    struct TCase {
        int Pages;
        bool Block;
        bool New, Paste, Delete;
    };
    const TCase cases[] = {
        {1, false, true, false, false},
        {1, true, true, true, false},
        {99, true, true, true, true},
        {100, true, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Pages);
        MakePages(1, c.Pages);
        Save();
        // The clipboard outlives a round, so the block from the row before is replaced first. The
        // row's own copy has to come after this.
        ForgetBlocks();
        if (c.Block) Page(1, 1).CopyToClipboard(zev::kBattlePageClipboardFormat);
        OnPage([&](TFormDataBase&, TFormEDMonGroup& page) {
            EXPECT_EQ(page.TabControl1->count(), c.Pages);
            EXPECT_EQ(page.ButtonPageNew->isEnabled(), c.New);
            EXPECT_EQ(page.ButtonPagePaste->isEnabled(), c.Paste);
            EXPECT_EQ(page.ButtonPageDelete->isEnabled(), c.Delete);
            EXPECT_TRUE(page.ButtonPageCopy->isEnabled());
        });
    }
}

TEST_F(TroopEventsPage, NewDeleteCopyAndPaste) {
    MakePages(1, 5);
    MakePages(2, 2);
    Save();
    OnPage([this](TFormDataBase& w, TFormEDMonGroup& page) {
        // Deleting page 2 keeps tab 2, now the old page 3.
        SelectTab(page, 1);
        // The marks were 1 to 5. Taking out the second moves the later pages up by one id, so the
        // page marked 3 is now page 2.
        page.ButtonPageDelete->click();
        EXPECT_EQ(Marks(1), (std::vector<int32_t>{1, 3, 4, 5}));
        EXPECT_EQ(page.TabControl1->count(), 4);
        EXPECT_EQ(page.TabControl1->currentIndex(), 1);
        EXPECT_EQ(page.CurrentPage()->Trigger.TurnB, 3);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // Deleting the last selects the new last.
        SelectTab(page, 3);
        // Tab 3 was the last of four and held mark 5; with it gone the selection steps back to tab
        // 2, mark 4.
        page.ButtonPageDelete->click();
        EXPECT_EQ(Marks(1), (std::vector<int32_t>{1, 3, 4}));
        EXPECT_EQ(page.TabControl1->currentIndex(), 2);
        // A new page is a cleared one after the current, and shown.
        SelectTab(page, 0);
        page.ButtonPageNew->click();
        // The new page has mark 0 and stands between 1 and 3, so it went in after the current page
        // and not at the end.
        EXPECT_EQ(Marks(1), (std::vector<int32_t>{1, 0, 3, 4}));
        EXPECT_EQ(page.TabControl1->currentIndex(), 1);
        // A cleared page is not without lines: its script holds the closing one.
        EXPECT_EQ(page.CurrentPage()->Script.Count(), 1);
        // Copy in troop 1, paste after troop 2's current page with its condition and script.
        SelectTab(page, 2);
        // Tab 2 is now the page marked 3. The extra line shows after the paste that the script
        // came along with the condition.
        Prepend(page.CurrentPage()->Script, MakeCode(11410, 7));
        page.ButtonPageCopy->click();
        // Paste follows the clipboard at once, without the page being reopened.
        EXPECT_TRUE(page.ButtonPagePaste->isEnabled());
        Select(page, 1);
        EXPECT_EQ(page.TabControl1->currentIndex(), 0);
        page.ButtonPagePaste->click();
        // Page 1 was current, so the copy becomes page 2 and the former page 2 moves to id 3.
        EXPECT_EQ(Marks(2), (std::vector<int32_t>{1, 3, 2}));
        EXPECT_EQ(Page(2, 2).Script.Lines(0).Code, 11410);
        EXPECT_EQ(page.TabControl1->count(), 3);
        EXPECT_EQ(page.TabControl1->currentIndex(), 1);
        // A block that no longer reads inserts nothing.
        ForgetBlocks();
        // Calls the handler directly, so the check does not depend on whether the button is
        // enabled.
        page.ButtonPagePasteClick();
        EXPECT_EQ(Marks(2), (std::vector<int32_t>{1, 3, 2}));
    });
}

// Ids 1, 2 and 5 leave a gap at 3, so only two pages get tabs. The page beyond the gap stays
// stored, and Marks still lists it.
TEST_F(TroopEventsPage, TabsStopAtTheFirstMissingIdAndStayInStep) {
    Troop(1).Pages.Clear();
    for (int id : {1, 2, 5}) Troop(1).Pages.GetOrAdd(id).Trigger.TurnB = id;
    Save();
    OnPage([this](TFormDataBase&, TFormEDMonGroup& page) {
        EXPECT_EQ(page.TabControl1->count(), 2);
        // Removes page 1: the page marked 2 takes id 1 and the next id is missing, so one tab is
        // left.
        page.ButtonPageDelete->click();
        EXPECT_EQ(page.TabControl1->count(), 1);
        EXPECT_EQ(page.TabControl1->currentIndex(), 0);
        EXPECT_EQ(page.CurrentPage()->Trigger.TurnB, 2);
        EXPECT_EQ(Marks(1), (std::vector<int32_t>{2, 5}));
    });
}

TEST_F(TroopEventsPage, SummaryAndTheConditionDialog) {
    TNoxBattleEventTrigger& t = Page(1, 1).Trigger;
    // Only the switch and the turn count are set. The odd values below belong to other conditions,
    // which the summary leaves out and the dialog must not correct.
    t.SetFlags(zev::btSwitchA | zev::btTurn);
    t.SwitchA = 4;
    // TurnA is the step and TurnB the offset: 3 and 2 read as "3x+2" in the summary.
    t.TurnA = 3;
    t.TurnB = 2;
    t.EnemyIndex = 5; // beyond the two members
    t.EnemyHpMin = 50;
    t.EnemyHpMax = 40;
    t.VariableValue = 5000000; // beyond the dial's range, in an unset condition
    Save();
    OnPage([&](TFormDataBase& w, TFormEDMonGroup& page) {
        EXPECT_EQ(page.DashBox1->Text(), QStringLiteral("开关 [0004:Gate]为ON; 回合数[3x+2]"));
        // Streams the trigger in the database itself, as t is a reference to it. Comparing bytes
        // also covers the fields of conditions that are not set.
        auto bytes = [&] { return StreamBytes(t); };
        const zev::TBytes before = bytes();
        // OK without an edit writes the same record.
        TModalScript modal;
        // Opens the dialog on the untouched record. The 5000000 and the range 50 to 40 have to
        // survive OK, though the controls could not show them as they are.
        modal.Then<TFormEDMonGroupBattleEventTrigger>([](TFormEDMonGroupBattleEventTrigger& d) {
            EXPECT_TRUE(Find<QCheckBox>(d, "CheckBoxA")->isChecked());
            EXPECT_FALSE(Find<QWidget>(d, "DialEditC")->isEnabled());
            EXPECT_TRUE(Find<QWidget>(d, "DialEditD1")->isEnabled());
            // The labels follow their condition; both member lists list the troop.
            EXPECT_FALSE(Find<QWidget>(d, "LabelC1")->isEnabled());
            EXPECT_TRUE(Find<QWidget>(d, "LabelD2")->isEnabled());
            EXPECT_EQ(Find<QComboBox>(d, "ComboBoxH")->count(), 2);
            Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
        Press(page.DashBox1);
        EXPECT_EQ(bytes(), before);
        // Enemy HP ticked with 50..40: the message, the dialog stays; the index shows
        // member 1; unticked again, OK is taken.
        modal.Then<TFormEDMonGroupBattleEventTrigger>([this](TFormEDMonGroupBattleEventTrigger& d) {
            // Ticking brings the stored range 50 to 40 into force, which OK then refuses. Index 5
            // has no member, so the list shows the first.
            Find<QCheckBox>(d, "CheckBoxF")->click();
            EXPECT_EQ(Find<QComboBox>(d, "ComboBoxF")->currentIndex(), 0);
            EXPECT_EQ(Find<QComboBox>(d, "ComboBoxF")->count(), 2);
            Find<QPushButton>(d, "ButtonOk")->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"开始条件值范围错误。"}));
            // Repairs the range to 30 to 40 while the condition stays ticked, so the second OK can
            // close the dialog.
            Find<zev::TDialEdit>(d, "DialEditF1")->SetValue(30);
            Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
        Press(page.DashBox1);
        EXPECT_TRUE(t.HasCondition(zev::btEnemyHp));
        // The 5 has become 0, because the member shown for a ticked condition is the one that OK
        // writes.
        EXPECT_EQ(t.EnemyIndex, 0);
        EXPECT_EQ(t.EnemyHpMin, 30);
        EXPECT_EQ(page.DashBox1->Text(),
                  QStringLiteral("开关 [0004:Gate]为ON; 回合数[3x+2]; 敌方角色[1:Slime]HP[30～40]％"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// Two kinds of change are kept apart: the trigger is edited in a copy and dropped on Cancel, while
// a change that the picker made to the database itself stays and must enable Apply.
TEST_F(TroopEventsPage, CancelWritesNothingButAPickerChangeIsReported) {
    Page(1, 1).Trigger.SetFlags(zev::btSwitchA);
    Save();
    OnPage([this](TFormDataBase& w, TFormEDMonGroup& page) {
        TModalScript modal;
        // Takes the script by reference to queue the picker's step from inside the dialog, just
        // before the press that opens the picker.
        modal.Then<TFormEDMonGroupBattleEventTrigger>([&modal](TFormEDMonGroupBattleEventTrigger& d) {
            modal.Then<zev::TFormSelSwitch>([](zev::TFormSelSwitch& picker) {
                picker.SelectedId = 4;
                // Reports that the picker changed the database, which is separate from the switch
                // it returns.
                picker.DbChanged = true;
                return int(zev::mrOk);
            });
            Press(Find<zev::TDashBox>(d, "DashBoxA"));
            EXPECT_EQ(d.Trigger.SwitchA, 4);
            Find<QPushButton>(d, "ButtonCancel")->click();
            return d.result();
        });
        Press(page.DashBox1);
        EXPECT_EQ(modal.Pending(), 0u);
        // The dialog's copy had 4; the stored trigger still has its 1.
        EXPECT_EQ(Page(1, 1).Trigger.SwitchA, 1);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// Choices of a set condition beyond their tables: an actor becomes the first one as
// it shows; a battle command shows the first one and is kept, unticked and ticked
// again, until the user chooses one.
TEST_F(TroopEventsPage, ActorAndCommandChoicesBeyondTheirTables) {
    // Two actors and three commands, so the id 9 used below lies beyond both tables, while command
    // actor 2 is valid and shows as row 1.
    zev::DBPlayer().Reset(2);
    zev::DBBattle().ResetCommands(3);
    TNoxBattleEventTrigger& t = Page(1, 1).Trigger;
    t.SetFlags(zev::btActorHp | zev::btCommand);
    t.ActorIdHp = 9;
    t.CommandActor = 2;
    t.CommandId = 9;
    Save();
    OnPage([&](TFormDataBase&, TFormEDMonGroup& page) {
        TModalScript modal;
        modal.Then<TFormEDMonGroupBattleEventTrigger>([](TFormEDMonGroupBattleEventTrigger& d) {
            EXPECT_EQ(Find<QComboBox>(d, "ComboBoxG")->currentIndex(), 0);
            EXPECT_EQ(d.Trigger.ActorIdHp, 1);
            EXPECT_EQ(Find<QComboBox>(d, "ComboBoxJ")->currentIndex(), 1);
            auto* command = Find<QComboBox>(d, "ComboBoxJ1");
            EXPECT_EQ(command->count(), 3);
            EXPECT_EQ(command->currentIndex(), 0);
            // The list shows row 0, which would be command 1, yet the stored 9 is left alone:
            // filling the list must not count as a choice.
            EXPECT_EQ(d.Trigger.CommandId, 9);
            auto* check = Find<QCheckBox>(d, "CheckBoxJ");
            check->click();
            EXPECT_FALSE(command->isEnabled());
            // An unset condition shows no choice at all; ticking it again brings back row 0 and
            // still does not write it.
            EXPECT_EQ(command->currentIndex(), -1);
            EXPECT_FALSE(Find<QWidget>(d, "LabelJ2")->isEnabled());
            check->click();
            EXPECT_TRUE(command->isEnabled());
            EXPECT_EQ(command->currentIndex(), 0);
            EXPECT_EQ(d.Trigger.CommandId, 9);
            // A key press is a choice by the user, so row 1 now writes command 2.
            QTest::keyClick(command, Qt::Key_Down);
            EXPECT_EQ(command->currentIndex(), 1);
            EXPECT_EQ(d.Trigger.CommandId, 2);
            Find<QPushButton>(d, "ButtonCancel")->click();
            return d.result();
        });
        Press(page.DashBox1);
        EXPECT_EQ(modal.Pending(), 0u);
        // The chosen 2 was in the dialog's copy, and Cancel dropped it.
        EXPECT_EQ(t.CommandId, 9);
    });
}

// A battle command that notes its context and confirms with a line of its own.
class TStandIn : public zev::TFormEvCmdBase {
public:
    TStandIn(QWidget* owner, zev::TEventContext& seen) : TFormEvCmdBase(owner, 11410), FSeen(seen) {}
    bool Execute() override {
        // Copied out to the test's variable, because the dialog is gone by the time the test looks
        // at it.
        FSeen = Context;
        // Emptied first, so the result is one line in place of the edited one and not a line added
        // to it.
        Script->Clear();
        Script->Add(std::make_unique<TNoxEventScriptLine>(MakeCode(11410, 99)));
        return true;
    }

private:
    zev::TEventContext& FSeen;
};

TEST_F(TroopEventsPage, TheScriptIsEditedThroughTheBattlePalette) {
    Prepend(Page(1, 1).Script, MakeCode(11410, 5));
    Save();
    zev::TEventContext seen;
    zev::TScopedEvCmdFactory factory(11410,
                                     [&seen](QWidget* owner) { return std::make_unique<TStandIn>(owner, seen); });
    OnPage([&](TFormDataBase& w, TFormEDMonGroup& page) {
        // The added line and the closing one.
        ASSERT_EQ(page.ListBox1->Items().Count(), 2);
        // Insert: the battle palette, owned by the window, with the troop.
        TModalScript modal;
        modal.Then<zev::TFormEvCmdList2>([&](zev::TFormEvCmdList2& palette) {
            EXPECT_EQ(palette.parentWidget(), &w);
            // Compares addresses: the palette must work with the troop in the database and not
            // with a copy.
            EXPECT_EQ(palette.Context.Troop, &Troop(1));
            Find<QPushButton>(palette, "ButtonCancel")->click();
            return palette.result();
        });
        // Key presses reach the script list only in an active window with the focus on the list.
        // The row is chosen as well, since Return and Space act on the current line.
        QApplication::setActiveWindow(&w);
        page.ListBox1->setFocus();
        page.ListBox1->SetItemIndex(0);
        QTest::keyClick(page.ListBox1, Qt::Key_Return);
        EXPECT_EQ(modal.Pending(), 0u);
        // Edit: the command's dialog re-edits the line, with the troop.
        QTest::keyClick(page.ListBox1, Qt::Key_Space);
        EXPECT_EQ(seen.Troop, &Troop(1));
        EXPECT_EQ(Page(1, 1).Script.Lines(0).GetParam(0), 99);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // Pasted lines keep only battle commands.
        zev::TNoxEventScriptList lines;
        // Only 11410 is a battle command here; the lines before and after it are dropped, so the
        // filter has to work at both ends.
        for (int32_t code : {10810, 11410, 10310}) lines.Add(std::make_unique<TNoxEventScriptLine>(MakeCode(code)));
        // The last index is included: 0 to 2 copies three lines.
        zev::CopyScriptLines(lines, 0, 2);
        // Row 1 is the closing line. The paste goes in front of it, giving the edited line, the
        // pasted 11410 and then code 0.
        page.ListBox1->SetItemIndex(1);
        QTest::keyClick(page.ListBox1, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(Page(1, 1).Script.Count(), 3);
        EXPECT_EQ(Page(1, 1).Script.Lines(1).Code, 11410);
        EXPECT_EQ(Page(1, 1).Script.Lines(2).Code, 0);
    });
}

// The page reports the paste itself and does not compare the script before and after.
TEST_F(TroopEventsPage, APasteWhoseLinesAreAllDroppedStillCountsAsAChange) {
    OnPage([this](TFormDataBase& w, TFormEDMonGroup& page) {
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        zev::TNoxEventScriptList lines;
        // 11410 would be kept on its own, as the test above shows. Here it is dropped because it
        // is indented under a line that goes.
        for (int32_t code : {10810, 11410}) lines.Add(std::make_unique<TNoxEventScriptLine>(MakeCode(code)));
        lines.Lines(1).Indent = 1; // the teleport's deeper line goes with it
        zev::CopyScriptLines(lines, 0, 1);
        QApplication::setActiveWindow(&w);
        page.ListBox1->setFocus();
        page.ListBox1->SetItemIndex(0);
        QTest::keyClick(page.ListBox1, Qt::Key_V, Qt::ControlModifier);
        // Only the closing line is left, the same as before the paste, and Apply is enabled all
        // the same.
        EXPECT_EQ(Page(1, 1).Script.Count(), 1);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

} // namespace
} // namespace zevtest
