// The entry row list: its columns from the builder's row, the rows of a list with the
// empty last row, the menu's enabling by row, limit and clipboard, the keys that run
// the enabling first, and the edit, paste and delete flows with the owner's hooks.
#include "controls/EntryRowList.h"

#include "controls/FormBuilder.h"
#include "platform/Clipboard.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/PlatformDoubles.h"

#include "ZEV_RT/ND_Player.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Drives a list control through its menu actions, key presses and direct calls, and checks three
// things after each: the entries, the rows shown, and how often the owner was told of a change.
// The fixture owns the entry list, and the control gets a pointer to it plus callbacks for row
// texts, editing and change reports. Entries added straight to the container reach the rows only
// through Fill, so the Add helper does both. The clipboard is an in-memory one held by the
// fixture, and blocks travel on it under the one format number below.
constexpr int kFormat = 901;

class TFormRows : public TFormNoxBase {
public:
    TEntryRowList* ListView1 = nullptr;
    TFormRows() {
        using F = TFormRows;
        // Each caption line is a column title and its width, so "等级:40" gives a first column 40
        // wide. The builder stores the control it makes in ListView1, which is null until then.
        BuildForm<F>(
            *this, {"Rows", 300, 240},
            {{TKind::RowList, Stored("ListView1", &F::ListView1), "等级:40\n习得特殊技能:120", 4, 4, 280, 220}});
    }
};

// Member order matters: List is bound by dereferencing Form.ListView1, so Form has to be
// constructed first.
struct EntryRowList : ::testing::Test {
    TScopedMemoryClipboard Board;
    TFormRows Form;
    TEntryRowList& List = *Form.ListView1;
    TNoxPlayerLearning Entries;
    int Changes = 0;
    std::vector<int> Edited; // the rows EditRow ran on

    EntryRowList() {
        const TRowMenuItem items[] = {
            {"Menu_Edit", "编辑", {QKeySequence(Qt::Key_Return)}, TRowCommand::Edit},
            {"Menu_Cut", "剪切", {QKeySequence(Qt::CTRL | Qt::Key_X)}, TRowCommand::Cut},
            {"Menu_Copy", "复制", {QKeySequence(Qt::CTRL | Qt::Key_C)}, TRowCommand::Copy},
            {"Menu_Paste", "粘贴", {QKeySequence(Qt::CTRL | Qt::Key_V)}, TRowCommand::Paste},
            {"Menu_Delete", "删除", {QKeySequence(Qt::Key_Delete)}, TRowCommand::Delete},
        };
        List.SetMenu(items);
        List.Entries = &Entries;
        List.ClipboardFormat = kFormat;
        // The callback receives the base item type. The downcast holds because this list's entries
        // are the learning items of Entries.
        List.RowTexts = [](const TCatalogItem& entry) {
            const auto& learning = static_cast<const TNoxSkillLearningItem&>(entry);
            return QStringList{QString::number(learning.Level), QString::number(learning.SkillId)};
        };
        // Editing sets the level to 50 (a new entry is appended) and shows its row.
        List.EditRow = [this](int row) {
            Edited.push_back(row);
            // The empty last row has no entry behind it, so editing there appends one; any other
            // row is edited in place.
            auto& entry = List.HasEntry(row) ? Entries[row] : Entries.Append();
            entry.Level = 50;
            // The returned index is the row the list selects afterwards. A negative result means
            // nothing was edited and raises no Changed.
            return Entries.IndexOf(&entry);
        };
        List.Changed = [this] { ++Changes; };
        Form.show();
    }
    // Filling does not count as a change: Changes is still 0 after this helper.
    void Add(std::initializer_list<int> levels) {
        for (int level : levels) Entries.Append().Level = level;
        List.Fill();
    }
    std::vector<int> Levels() const {
        std::vector<int> out;
        for (int i = 0; i < Entries.Count(); ++i) out.push_back(Entries[i].Level);
        return out;
    }
    std::vector<QString> FirstColumn() const {
        std::vector<QString> out;
        for (int i = 0; i < List.topLevelItemCount(); ++i) out.push_back(List.topLevelItem(i)->text(0));
        return out;
    }
    bool Enabled(TRowCommand command) const { return List.MenuAction(command)->isEnabled(); }
};

TEST_F(EntryRowList, ColumnsFromTheBuilderAndOneRowPerEntryThenAnEmptyOne) {
    Add({3, 12});
    ASSERT_EQ(List.columnCount(), 2);
    EXPECT_EQ(List.headerItem()->text(1), QString::fromUtf8("习得特殊技能"));
    EXPECT_EQ(List.columnWidth(0), 40);
    EXPECT_EQ(List.columnWidth(1), 120);
    EXPECT_EQ(FirstColumn(), (std::vector<QString>{QStringLiteral("3"), QStringLiteral("12"), QString()}));
    EXPECT_EQ(List.Selected(), 0);
    EXPECT_EQ(List.PopupMenu1->defaultAction(), List.MenuAction(TRowCommand::Edit));
    EXPECT_EQ(List.Limit(), 500); // the list's own maximum
}

TEST_F(EntryRowList, MenuEnablingByRowLimitAndClipboard) {
    struct TCase {
        int Row, Max;
        bool Block;
        bool Edit, Cut, Copy, Paste, Delete;
    };
    // With two entries, row 2 is the empty one. Edit and Paste would add an entry there, so a
    // maximum of 2 turns both off, while row 1 keeps Edit, Cut, Copy and Delete and loses only
    // Paste. Row -1 stands for no selection and disables everything.
    const TCase cases[] = {
        {0, -1, true, true, true, true, true, true},      {2, -1, true, true, false, false, true, false},
        {2, -1, false, true, false, false, false, false}, {2, 2, true, false, false, false, false, false},
        {1, 2, true, true, true, true, false, true},      {-1, -1, true, false, false, false, false, false},
    };
    Add({3, 12});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.Row << " max " << c.Max << " block " << c.Block);
        // The board outlives a case, so a block left by the previous one would enable Paste.
        Board.Board().Clear();
        if (c.Block) Entries[0].CopyToClipboard(kFormat);
        List.MaxEntries = c.Max;
        // Without this, the case of row -1 could inherit the row selected before it.
        List.clearSelection();
        List.SelectRow(c.Row);
        List.UpdateMenu();
        EXPECT_EQ(Enabled(TRowCommand::Edit), c.Edit);
        EXPECT_EQ(Enabled(TRowCommand::Cut), c.Cut);
        EXPECT_EQ(Enabled(TRowCommand::Copy), c.Copy);
        EXPECT_EQ(Enabled(TRowCommand::Paste), c.Paste);
        EXPECT_EQ(Enabled(TRowCommand::Delete), c.Delete);
    }
}

TEST_F(EntryRowList, KeysRunTheEnablingFirst) {
    Add({3, 12});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    List.setFocus();
    List.MaxEntries = 2;
    List.SelectRow(2);
    QTest::keyClick(&List, Qt::Key_Return); // full: no edit on the empty row
    QTest::keyClick(&List, Qt::Key_Delete); // no entry there
    EXPECT_TRUE(Edited.empty());
    EXPECT_EQ(Changes, 0);
    List.SelectRow(1);
    QTest::keyClick(&List, Qt::Key_Return);
    EXPECT_EQ(Edited, std::vector<int>{1});
    EXPECT_EQ(Levels(), (std::vector<int>{3, 50}));
    EXPECT_EQ(List.Selected(), 1);
    EXPECT_EQ(Changes, 1);
    QTest::keyClick(&List, Qt::Key_Delete);
    EXPECT_EQ(Levels(), (std::vector<int>{3}));
    EXPECT_EQ(List.Selected(), 1); // the empty row is now there
    EXPECT_EQ(Changes, 2);
}

TEST_F(EntryRowList, EditOnTheEmptyRowAppendsAndNoChangeIsNotReported) {
    Add({3});
    List.SelectRow(1);
    List.EditClick();
    EXPECT_EQ(Levels(), (std::vector<int>{3, 50}));
    EXPECT_EQ(FirstColumn(), (std::vector<QString>{QStringLiteral("3"), QStringLiteral("50"), QString()}));
    EXPECT_EQ(List.Selected(), 1);
    // This replaces the fixture's callback with an edit that was given up.
    List.EditRow = [](int) { return -1; };
    List.SelectRow(0);
    List.EditClick();
    // The one change counted is the append above; the abandoned edit adds none.
    EXPECT_EQ(Changes, 1);
}

TEST_F(EntryRowList, CutAndPasteInsertBeforeTheSelectedRowAndADamagedBlockInsertsNothing) {
    Add({3, 12, 20});
    List.SelectRow(2);
    // The cut entry of level 20 leaves the list and waits on the clipboard, to be put in front of
    // level 3 by the paste at row 0.
    List.CutClick();
    EXPECT_EQ(Levels(), (std::vector<int>{3, 12}));
    List.SelectRow(0);
    List.PasteClick();
    EXPECT_EQ(Levels(), (std::vector<int>{20, 3, 12}));
    EXPECT_EQ(List.Selected(), 0);
    EXPECT_EQ(Changes, 2);
    // Three bytes under the right format number pass as an available block but do not load as an
    // entry, so the count of entries and the count of changes both stay.
    Board.Board().Put(kFormat, {1, 2, 3});
    List.PasteClick();
    EXPECT_EQ(Entries.Count(), 3);
    EXPECT_EQ(Changes, 2);
}

} // namespace
} // namespace zev
