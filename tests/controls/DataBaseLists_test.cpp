// The table list routines and the table-size and multi-copy dialogs, on a test
// database in the editor mode, with scripted modal runs and answered boxes.
#include "controls/DataBaseLists.h"

#include "ZEV_RT/DataBaseObj.h"
#include "controls/DataMaxChg.h"
#include "controls/DataMultiCopy.h"
#include "controls/DialEdits.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/PlatformDoubles.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Checks that the list stays in step with its table, and that Cancel in either dialog leaves the
// table or the clipboard alone. A test fills table and list through Fill, calls one routine, then
// reads back the lines, the ids and the click count. Where a routine opens a dialog, a handler
// must be queued in the modal script beforehand; the dialog's run calls it, and it works the
// controls and returns the result. Message box answers are likewise set in Boxes before the click
// that raises the box.
constexpr int kItemFormat = 564;

// A database window with a page at x 20 holding the table's list.
class DataBaseLists : public ::testing::Test {
protected:
    // Both selection signals feed one counter, so Clicks staying at 0 shows that a routine moved
    // the current line without telling the listeners. The window and page offsets enter the dialog
    // positions expected below.
    DataBaseLists() {
        Window.move(40, 30);
        Window.resize(600, 500);
        Page = new QWidget(&Window);
        Page->setGeometry(20, 8, 560, 480);
        List = new QListWidget(Page);
        List->setGeometry(8, 8, 200, 116);
        QObject::connect(List, &QListWidget::currentRowChanged, [this] { ++Clicks; });
        QObject::connect(List, &QListWidget::itemSelectionChanged, [this] { ++Clicks; });
    }
    // Ids run from 1 without gaps, so the entry with id n stands in row n - 1: id 8 is row 7.
    void Fill(int count) {
        Items().Clear();
        for (int id = 1; id <= count; ++id) Items().GetOrAdd(id).Name = "item" + std::to_string(id);
        FillListFromCatalog(*List, Items());
    }
    TNoxItem& Items() { return DBItem(); }
    // Keeps the table's own order, so a comparison with Range finds a missing, extra or misplaced
    // entry.
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& item : Items()) ids.push_back(item->Id);
        return ids;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i) r.push_back(i);
        return r;
    }

    TScopedEditorMode Editor;
    TScopedGlobalDataBase Db;
    TMessageBoxResponder Boxes;
    QWidget Window;
    // Page and List belong to Window through their Qt parents, so nothing here deletes them.
    QWidget* Page;
    QListWidget* List;
    int Clicks = 0;
};

} // namespace

TEST_F(DataBaseLists, FillShowsCaptionsAndNeverAnEmptyTable) {
    // Filling from an empty table puts one entry into the table itself, not just a line into the
    // list.
    Items().Clear();
    FillListFromCatalog(*List, Items());
    EXPECT_EQ(Items().Count(), 1);
    ASSERT_EQ(List->count(), 1);
    EXPECT_EQ(List->item(0)->text(), QStringLiteral("0001:")); // the colon stays for an empty name

    Fill(3);
    Items().GetOrAdd(2).Name = "\xB2\xDD"; // 草 in code page 936
    FillListFromCatalog(*List, Items());
    EXPECT_EQ(List->item(1)->text(), QStringLiteral("0002:草"));
    EXPECT_EQ(List->item(2)->text(), QStringLiteral("0003:item3"));
    EXPECT_EQ(Clicks, 0);
}

TEST_F(DataBaseLists, FillKeepsTheSelectionAndTheTopLine) {
    Fill(100);
    // Making a row current may scroll the list, so the scroll position is set after it. This also
    // raises the signals, which is why the count restarts at 0 before the refill.
    List->setCurrentRow(40);
    List->verticalScrollBar()->setValue(30);
    ASSERT_EQ(ListTopIndex(*List), 30);
    Clicks = 0;
    FillListFromCatalog(*List, Items());
    EXPECT_EQ(List->currentRow(), 40);
    EXPECT_EQ(ListTopIndex(*List), 30);

    Items().Resize(12); // the remembered line is past the end now
    FillListFromCatalog(*List, Items());
    EXPECT_EQ(List->count(), 12);
    // Row 40 is gone, so the last of the 12 lines, row 11, becomes current.
    EXPECT_EQ(List->currentRow(), 11);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(DataBaseLists, RestoreAndRefreshALine) {
    Fill(50);
    Clicks = 0;
    RestoreListPosition(*List, 10, 999); // no such line: line 0
    EXPECT_EQ(List->currentRow(), 0);
    EXPECT_EQ(ListTopIndex(*List), 10);
    RestoreListPosition(*List, 4, 7);
    EXPECT_EQ(List->currentRow(), 7);
    EXPECT_EQ(ListTopIndex(*List), 4);
    EXPECT_EQ(Clicks, 0);

    // Row 7 is current, which is id 8. The refresh rewrites that line alone, so the list still
    // shows the old name of id 9.
    Items().GetOrAdd(8).Name = "renamed";
    Items().GetOrAdd(9).Name = "not shown yet";
    RefreshListItem(*List, Items());
    EXPECT_EQ(List->item(7)->text(), QStringLiteral("0008:renamed"));
    EXPECT_EQ(List->item(8)->text(), QStringLiteral("0009:item9"));
}

TEST_F(DataBaseLists, ReducingTheTableAsksOnceAndNoKeepsTheDialogOpen) {
    Fill(20);
    zevtest::TModalScript script;
    QPoint placed;
    script.Then<TFormDataMaxChange>([&](TFormDataMaxChange& f) {
        placed = f.pos();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("最大值变更"));
        EXPECT_EQ(f.DialEdit1->GetValue(), 20);
        EXPECT_EQ(f.DialEdit1->MinValue(), 1);
        EXPECT_EQ(f.DialEdit1->MaxValue(), 5000);
        // 15 is below the 20 entries, so OK has to ask first. No leaves the result at 0 and the
        // typed number in place; the next OK asks again, hence two boxes in total.
        f.DialEdit1->SetValue(15);
        Boxes.Answer(IDNO);
        zevtest::Find<QPushButton>(f, "ButtonOk")->click();
        EXPECT_EQ(f.result(), 0); // still open
        EXPECT_EQ(f.DialEdit1->GetValue(), 15);
        EXPECT_EQ(Boxes.Shown().size(), 1u);
        Boxes.Answer(IDYES);
        zevtest::Find<QPushButton>(f, "ButtonOk")->click();
        return f.result();
    });
    EXPECT_TRUE(ChangeCatalogMax(*Page, *List, Items()));
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_EQ(Boxes.Shown().size(), 2u);
    EXPECT_EQ(Boxes.Shown()[0].Text, "是否确定删除减少的部分数据？");
    EXPECT_EQ(Boxes.Shown()[0].Flags, unsigned(MB_YESNO | MB_ICONWARNING));
    EXPECT_NE(Boxes.Shown()[0].Owner, nullptr);
    EXPECT_NE(Boxes.Shown()[0].Owner, static_cast<void*>(&Window)); // owned by the dialog
    EXPECT_EQ(Ids(), Range(1, 15));
    EXPECT_EQ(List->count(), 15);
    // Over the page's window at (page left + 14, 410): 40 + 20 + 14, 30 + 410.
    EXPECT_EQ(placed, QPoint(74, 440));
}

TEST_F(DataBaseLists, RaisingKeepingAndCancellingTheSize) {
    Fill(20);
    zevtest::TModalScript script;
    // The number is captured by copy because the handler runs later, inside ChangeCatalogMax, when
    // enter has already returned.
    auto enter = [](int value) {
        return [value](TFormDataMaxChange& f) {
            f.DialEdit1->SetValue(value);
            zevtest::Find<QPushButton>(f, "ButtonOk")->click();
            return f.result();
        };
    };
    // The handlers are used up in order, one per call below: 20 to 25, 25 to 25, then a 3 that
    // Cancel must discard without a question.
    script.Then<TFormDataMaxChange>(enter(25)).Then<TFormDataMaxChange>(enter(25)).Then<TFormDataMaxChange>(
        [](TFormDataMaxChange& f) {
            f.DialEdit1->SetValue(3);
            zevtest::Find<QPushButton>(f, "ButtonCancel")->click();
            return f.result();
        });
    EXPECT_TRUE(ChangeCatalogMax(*Page, *List, Items())); // 20 -> 25, no question
    EXPECT_EQ(Ids(), Range(1, 25));
    EXPECT_EQ(Items().GetById(21)->Name, "");
    EXPECT_EQ(Items().GetById(20)->Name, "item20");
    EXPECT_EQ(List->item(24)->text(), QStringLiteral("0025:"));
    EXPECT_TRUE(ChangeCatalogMax(*Page, *List, Items())); // the same count: true, nothing asked
    EXPECT_EQ(Ids(), Range(1, 25));
    EXPECT_FALSE(ChangeCatalogMax(*Page, *List, Items())); // Cancel
    EXPECT_EQ(Ids(), Range(1, 25));
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(DataBaseLists, MultiCopyPutsABlockFromTheSelectedEntry) {
    Fill(10);
    TScopedMemoryClipboard clipboard;
    zevtest::TModalScript script;
    QPoint placed;
    script.Then<TFormDataMultiCopy>([&](TFormDataMultiCopy& f) {
        placed = f.pos();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("多重复制"));
        EXPECT_EQ(f.DialEdit1->MinValue(), 1);
        // From id 4 to the last id 10 there are 10 - 4 + 1 = 7 entries, which is both the limit
        // and the number offered at first.
        EXPECT_EQ(f.DialEdit1->MaxValue(), 7);
        EXPECT_EQ(f.DialEdit1->GetValue(), 7);
        zevtest::Find<QPushButton>(f, "ButtonOk")->click();
        return f.result();
    });
    EXPECT_TRUE(MultiCopyItems(*Page, *List, Items(), kItemFormat, *Items().GetById(4)));
    EXPECT_EQ(placed, QPoint(74, 62));
    const std::optional<TBytes> block = clipboard.Board().Get(kItemFormat);
    ASSERT_TRUE(block);
    TMemoryStream records;
    int32_t count = 0;
    ASSERT_TRUE(ParseClipboardBlock(*block, records, count));
    EXPECT_EQ(count, 7);
    TNoxItem pasted;
    // A separate table takes the paste, so the database keeps its entries. The ids are not carried
    // over: entries 4 to 10 land on 1 to 7.
    pasted.Resize(10);
    EXPECT_EQ(pasted.PasteFromClipboard(kItemFormat, 0), 7);
    EXPECT_EQ(pasted.GetById(1)->Name, "item4");
    EXPECT_EQ(pasted.GetById(7)->Name, "item10");

    script.Then<TFormDataMultiCopy>([](TFormDataMultiCopy& f) {
        zevtest::Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    // An empty block is put on the clipboard first; finding it unchanged shows that Cancel wrote
    // nothing.
    clipboard.Board().Put(kItemFormat, {});
    EXPECT_FALSE(MultiCopyItems(*Page, *List, Items(), kItemFormat, *Items().GetById(9)));
    EXPECT_EQ(clipboard.Board().Get(kItemFormat), TBytes{});
}
