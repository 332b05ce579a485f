// The shared encounter list and the encounter dialog on the offscreen platform: the
// rows, the 500-entry limit, the format-569 clipboard, the menu states and keys,
// and the troop the dialog remembers across runs.
#include "editor/EDMapEncount.h"
#include "editor/EncounterList.h"

#include "ZEV_RT/DataBaseObj.h"
#include "platform/Application.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/PlatformDoubles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zev;
using zevtest::TModalScript;

namespace {

// Members are destroyed in reverse order, so the editor mode, the database and the memory
// clipboard outlive the Host window. Tests call Add to fill and attach Entries, then act on List
// and compare Troops, the data, with Rows, the display.
struct TListFixture : ::testing::Test {
    TScopedEditorMode Mode;
    TScopedGlobalDataBase DataBase;
    TScopedMemoryClipboard Board;
    TFormNoxBase Host;
    TNoxEncount Entries;
    // The point is the offset from Host at which the encounter dialog opens.
    TEncounterList* List = new TEncounterList(&Host, QPoint(16, 200));

    TListFixture() {
        TNoxMonGroup& troops = DBMonGroup();
        troops.Reset(3);
        troops[0].Name = "Slimes";
        troops[1].Name = "Bats";
        troops[2].Name = "Wolves";
        Host.resize(300, 300);
        List->setGeometry(8, 8, 200, 200);
        Host.show();
        // The remembered troop outlives a single dialog and a single test, so each test starts it
        // from 1.
        SetLastEncountTroop(1);
    }
    // Attaches and fills after appending, so Add({}) just refreshes the rows for entries that were
    // made directly.
    void Add(std::initializer_list<int> troops) {
        for (int troop : troops) Entries.Append().Troop = troop;
        List->Encounters = &Entries;
        List->Fill();
    }
    std::vector<int> Troops() const {
        std::vector<int> out;
        for (int i = 0; i < Entries.Count(); ++i) out.push_back(Entries[i].Troop);
        return out;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < List->topLevelItemCount(); ++i)
            rows.push_back(List->topLevelItem(i)->text(0).toStdString());
        return rows;
    }
    // A step for the encounter dialog that chooses a troop and answers.
    static int Choose(TFormEDMapEncount& d, int troop, const char* button) {
        // Troops count from 1 and the box from 0, so troop 3 is index 2.
        d.ComboBox1->setCurrentIndex(troop - 1);
        zevtest::Find<QPushButton>(d, button)->click();
        return d.result();
    }
};

} // namespace

TEST_F(TListFixture, RowsShowTroopNamesThenAnEmptyRowAndMissingTroopsStayEmpty) {
    // Troop 7 is beyond the three in the table: its entry keeps a row with an empty text, so three
    // entries give four rows with the closing empty one.
    Add({2, 7, 1});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bats", "", "Slimes", ""}));
    EXPECT_EQ(List->Selected(), 0);
    EXPECT_EQ(List->headerItem()->text(0), QString::fromUtf8("敌方群体"));
    EXPECT_EQ(List->columnWidth(0), 133);
}

TEST_F(TListFixture, EditingTheEmptyRowAppendsAndCancelStillRemembersTheTroopShown) {
    Add({1});
    TModalScript script;
    script
        .Then<TFormEDMapEncount>([](TFormEDMapEncount& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("战斗遭遇"));
            EXPECT_EQ(d.ComboBox1->currentIndex(), 0); // the last troop of the run
            return Choose(d, 3, "ButtonCancel");
        })
        .Then<TFormEDMapEncount>([](TFormEDMapEncount& d) {
            EXPECT_EQ(d.ComboBox1->currentIndex(), 2); // the cancelled choice came back
            return Choose(d, 2, "ButtonOk");
        });
    // With one entry, row 1 is the empty row, where editing makes a new entry. The first run is
    // cancelled, so the entries stay as they are while troop 3 is still remembered.
    List->SelectRow(1);
    List->EditClick();
    EXPECT_EQ(Troops(), (std::vector<int>{1}));
    EXPECT_EQ(LastEncountTroop(), 3);
    List->SelectRow(1);
    List->EditClick();
    EXPECT_EQ(Troops(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Slimes", "Bats", ""}));
    EXPECT_EQ(List->Selected(), 1);
}

TEST_F(TListFixture, EditingAnEntryShowsItsTroopAndTheDialogOpensAtTheOffset) {
    Add({3, 1});
    QPoint at;
    TModalScript script;
    script.Then<TFormEDMapEncount>([&at](TFormEDMapEncount& d) {
        at = d.pos();
        EXPECT_EQ(d.ComboBox1->currentIndex(), 0);
        return Choose(d, 2, "ButtonOk");
    });
    List->SelectRow(1);
    QTest::keyClick(List, Qt::Key_Return);
    EXPECT_EQ(Troops(), (std::vector<int>{3, 2}));
    // The offset counts from Host, not from the list, which itself sits at 8, 8.
    EXPECT_EQ(at, Host.mapToGlobal(QPoint(16, 200)));
}

TEST_F(TListFixture, TheFiveHundredthEntryCanBeAddedThenEditOnTheEmptyRowAndPasteDoNothing) {
    // Stops one short of the limit: 499 entries fill rows 0 to 498, which makes row 499 the empty
    // one.
    for (int i = 0; i < TEncounterList::kMaxEntries - 1; ++i) Entries.Append().Troop = 1;
    Add({});
    TModalScript script;
    script.Then<TFormEDMapEncount>([](TFormEDMapEncount& d) { return Choose(d, 2, "ButtonOk"); });
    List->SelectRow(499);
    List->EditClick();
    ASSERT_EQ(Entries.Count(), 500);
    EXPECT_EQ(Entries[499].Troop, 2);
    // The empty row stays even when the list is full, so 500 entries show as 501 rows.
    EXPECT_EQ(List->topLevelItemCount(), 501);

    // A good block is on the clipboard now, so only the limit can be what turns Paste off.
    Entries[0].CopyToClipboard(kEncountClipboardFormat);
    List->SelectRow(500);
    List->UpdateMenu();
    EXPECT_FALSE(List->MenuEdit->isEnabled());
    EXPECT_FALSE(List->MenuPaste->isEnabled());
    List->EditClick(); // no modal run: the script would fail it
    List->SelectRow(0);
    List->PasteClick();
    EXPECT_EQ(Entries.Count(), 500);
}

TEST_F(TListFixture, CopyAndPasteBeforeTheSelectedRowRoundTripThroughTheRecordBlock) {
    Add({1, 2, 3});
    List->SelectRow(2);
    List->CopyClick();
    ASSERT_TRUE(Board.Board().Has(kEncountClipboardFormat));
    List->SelectRow(0);
    // Paste inserts before the selected row, so troop 3 copied from the end lands at index 0 and
    // the selection stays on it.
    QTest::keyClick(List, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Troops(), (std::vector<int>{3, 1, 2, 3}));
    EXPECT_EQ(List->Selected(), 0);
    // Ids follow the position, counted from 1, so the inserted entry pushes the others up by one.
    for (int i = 0; i < Entries.Count(); ++i) EXPECT_EQ(Entries[i].Id, i + 1);
    // Pasting onto the empty row appends.
    List->SelectRow(4);
    List->PasteClick();
    EXPECT_EQ(Troops(), (std::vector<int>{3, 1, 2, 3, 3}));
}

TEST_F(TListFixture, CutRemovesTheEntryAndSelectsTheRowNowInItsPlace) {
    Add({1, 2, 3});
    List->SelectRow(1);
    QTest::keyClick(List, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Troops(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Slimes", "Wolves", ""}));
    EXPECT_EQ(List->Selected(), 1);
    EXPECT_EQ(Entries[1].Id, 2);
    List->SelectRow(0);
    // Puts back the cut troop 2, showing that the cut also filled the clipboard.
    List->PasteClick();
    EXPECT_EQ(Troops(), (std::vector<int>{2, 1, 3}));
    // Del on the empty row does nothing.
    List->SelectRow(3);
    QTest::keyClick(List, Qt::Key_Delete);
    EXPECT_EQ(Entries.Count(), 3);
    List->SelectRow(0);
    QTest::keyClick(List, Qt::Key_Delete);
    EXPECT_EQ(Troops(), (std::vector<int>{1, 3}));
}

TEST_F(TListFixture, DamagedOrForeignBlocksPasteNothing) {
    Add({1});
    const std::vector<TBytes> blocks = {
        {},
        {8, 0, 0, 0, 1, 0, 0, 0, 1, 2},            // a size beyond the block
        MakeClipboardBlock(TBytes{0xFF, 0xFF}, 1), // a record that does not read
    };
    // The loop never refills the list: since no block may add an entry, each one meets the same
    // single entry and its empty row.
    for (const TBytes& block : blocks) {
        Board.Board().Put(kEncountClipboardFormat, block);
        List->SelectRow(0);
        List->PasteClick();
        EXPECT_EQ(Troops(), (std::vector<int>{1})) << block.size();
        EXPECT_EQ(List->topLevelItemCount(), 2);
    }
}

TEST_F(TListFixture, MenuStatesFollowTheRowTheClipboardAndTheLimit) {
    Add({1});
    struct TCase {
        // -1 stands for no row at all, 1 for the empty row below the single entry.
        int Row;
        bool Block;
        bool Edit, Cut, Copy, Paste, Delete;
    };
    // Edit needs a row, Paste a row and a block, and Cut, Copy and Delete need an entry. So {1,
    // true} gives Edit and Paste only, and -1 gives nothing even with a block.
    const TCase cases[] = {
        {0, false, true, true, true, false, true},     {0, true, true, true, true, true, true},
        {1, false, true, false, false, false, false},  {1, true, true, false, false, true, false},
        {-1, true, false, false, false, false, false},
    };
    for (const TCase& c : cases) {
        Board.Board().Clear();
        if (c.Block) Entries[0].CopyToClipboard(kEncountClipboardFormat);
        // Qt keeps the selection and the current item apart, so both are dropped before the case
        // picks its row.
        List->clearSelection();
        List->setCurrentItem(nullptr);
        if (c.Row >= 0) List->SelectRow(c.Row);
        List->UpdateMenu();
        EXPECT_EQ(List->MenuEdit->isEnabled(), c.Edit) << c.Row << c.Block;
        EXPECT_EQ(List->MenuCut->isEnabled(), c.Cut) << c.Row << c.Block;
        EXPECT_EQ(List->MenuCopy->isEnabled(), c.Copy) << c.Row << c.Block;
        EXPECT_EQ(List->MenuPaste->isEnabled(), c.Paste) << c.Row << c.Block;
        EXPECT_EQ(List->MenuDelete->isEnabled(), c.Delete) << c.Row << c.Block;
    }
}

TEST_F(TListFixture, TheContextMenuKeyOpensTheMenuAtTheListsCorner) {
    Add({1});
    List->setFocus();
    QTest::keyClick(List, Qt::Key_Menu);
    // The key click has already returned with the menu visible, so the menu has to be opened
    // without blocking.
    EXPECT_TRUE(List->PopupMenu1->isVisible());
    EXPECT_EQ(List->PopupMenu1->defaultAction(), List->MenuEdit);
    List->PopupMenu1->hide();
}

TEST(EDMapEncount, ATroopBeyondTheTableBecomesOneAndHidingRemembersTheChoice) {
    TScopedEditorMode mode;
    TScopedGlobalDataBase db;
    DBMonGroup().Reset(2);
    SetLastEncountTroop(9);
    TFormEDMapEncount form;
    // The constructor takes the remembered number as it is; the check against the two troops in
    // the table comes when the dialog is shown, where 9 turns into 1.
    EXPECT_EQ(form.Troop, 9);
    TModalScript script;
    script.Then<TFormEDMapEncount>([](TFormEDMapEncount& d) {
        EXPECT_EQ(d.Troop, 1);
        EXPECT_EQ(d.ComboBox1->count(), 2);
        EXPECT_EQ(d.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(d.ComboBox1->maxVisibleItems(), 12);
        d.ComboBox1->setCurrentIndex(1);
        zevtest::Find<QPushButton>(d, "ButtonOk")->click();
        return d.result();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.Troop, 2);
    EXPECT_EQ(LastEncountTroop(), 2);
    SetLastEncountTroop(1);
}

TEST_F(TListFixture, ARightClickOpensTheMenuOnlyInTheFocusedListWithASelectedRow) {
    Add({1});
    // A widget can only have the focus in the active window, which the focus checks below depend
    // on.
    QApplication::setActiveWindow(&Host);
    const QPoint local(20, 10);
    QCursor::setPos(List->viewport()->mapToGlobal(local));
    // Reports whether the click opened the menu and closes it again, so that one try cannot leave
    // it visible for the next.
    const auto rightClick = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, List->viewport()->mapToGlobal(local));
        QApplication::sendEvent(List->viewport(), &event);
        const bool shown = List->PopupMenu1->isVisible();
        List->PopupMenu1->hide();
        return shown;
    };
    List->clearFocus();
    EXPECT_FALSE(rightClick());
    List->setFocus();
    ASSERT_TRUE(List->hasFocus());
    EXPECT_TRUE(rightClick());
    List->setCurrentItem(nullptr);
    List->clearSelection();
    EXPECT_FALSE(rightClick());
}

TEST_F(TListFixture, ADoubleClickOnARowEditsIt) {
    Add({1});
    TModalScript script;
    script.Then<TFormEDMapEncount>([](TFormEDMapEncount& d) { return Choose(d, 3, "ButtonOk"); });
    // visualItemRect gives viewport coordinates, so the double click goes to the viewport and not
    // to the list.
    const QRect row = List->visualItemRect(List->topLevelItem(0));
    QTest::mouseDClick(List->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(Troops(), (std::vector<int>{3}));
}
