// The switch and variable pickers, driven through their controls and keys.
#include "ZEV_RT/DataBaseObj.h"
#include "controls/DataMaxChg.h"
#include "controls/DialEdits.h"
#include "controls/SmartListBox.h"
#include "events/pickers/SelSwitch.h"
#include "events/pickers/SelVariable.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtText.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zev;
using zevtest::Find;

namespace {

// Key events and focus need an active window. The result is false if the window does not become
// active in time, so callers assert it before sending keys.
bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

std::vector<std::string> Lines(const QListWidget& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
    return lines;
}

class TablePicker : public ::testing::Test {
protected:
    TScopedGlobalDataBase Global;
    TMessageBoxResponder Boxes;

    // Replaces the table's contents with ids 1 to count without gaps, named N1, N2 and so on, so
    // an expected name follows from its id.
    void Fill(TCatalog& table, int count) {
        table.Clear();
        for (int id = 1; id <= count; ++id) table.GetOrAdd(id).Name = "N" + std::to_string(id);
    }
    // Lets the posted key events reach the lists.
    static void Settle() { QCoreApplication::processEvents(); }
};

TEST_F(TablePicker, PagesOfTwentyAndTheSelectedIdShown) {
    Fill(DBVariable(), 45);
    TFormSelVariable form;
    // The id is set before the form is shown, because showing it is what turns the id into a page
    // and a row. For 33 that is page (33 - 1) / 20 = 1 and row (33 - 1) % 20 = 12, both counted
    // from 0.
    form.SelectedId = 33;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("变量"));
    EXPECT_EQ(form.size(), QSize(345, 361));
    EXPECT_EQ(Lines(*form.GroupList),
              (std::vector<std::string>{"[ 0001 - 0020 ]", "[ 0021 - 0040 ]", "[ 0041 - 0045 ]"}));
    EXPECT_EQ(form.GroupList->currentRow(), 1);
    EXPECT_EQ(form.DataList->currentRow(), 12);
    EXPECT_EQ(form.DataList->item(12)->text(), QStringLiteral("0033:N33"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("0033:"));
    EXPECT_EQ(form.OverEdit1->text(), QStringLiteral("N33"));
    EXPECT_EQ(form.OverEdit1->MaxLength(), 20);
}

TEST_F(TablePicker, AnIdOutOfRangeSelectsTheFirstEntry) {
    Fill(DBSwitch(), 5);
    TFormSelSwitch form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("开关"));
    form.SelectedId = 99;
    form.show();
    // The form writes the corrected id back to SelectedId, so 99 in a table of 5 does not survive
    // the opening.
    EXPECT_EQ(form.SelectedId, 1);
    EXPECT_EQ(form.Label1->text(), QStringLiteral("0001:"));
    EXPECT_EQ(Lines(*form.GroupList), std::vector<std::string>{"[ 0001 - 0005 ]"});
}

TEST_F(TablePicker, RenameThenCancelLeavesTheTable) {
    Fill(DBVariable(), 3);
    // The script has to be in place before RunTablePicker, which blocks in the modal form until
    // the handler has closed it.
    zevtest::TModalScript script;
    script.Then<TFormSelVariable>([](TFormSelVariable& f) {
        f.OverEdit1->setText(QStringLiteral("Gold"));
        // Typing changes the list line and enables Apply at once, but works on the form's own
        // names. Cancel drops them, so the table still holds N2.
        EXPECT_EQ(f.DataList->currentItem()->text(), QStringLiteral("0002:Gold"));
        EXPECT_TRUE(f.ButtonApply->isEnabled());
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    QWidget owner;
    int id = 2;
    EXPECT_FALSE(RunTablePicker<TFormSelVariable>(owner, id));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(DBVariable().Find(2)->Name, "N2");
}

TEST_F(TablePicker, RenameApplyCancelReportsTheChangeThroughTheCaller) {
    Fill(DBVariable(), 3);
    zevtest::TModalScript script;
    script.Then<TFormSelVariable>([](TFormSelVariable& f) {
        f.DataList->setCurrentRow(2);
        // Setting the current row from code sends no click, so the click handler is called by hand
        // to make row 2, id 3, the selected entry before the rename.
        f.DataListClick();
        f.OverEdit1->setText(QStringLiteral("金币"));
        f.ButtonApply->click();
        EXPECT_FALSE(f.ButtonApply->isEnabled());
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    QWidget owner;
    int id = 1;
    // The result tells whether the table changed, not whether OK was pressed. Apply had already
    // written the new name, so it is true even though the form ended with Cancel.
    EXPECT_TRUE(RunTablePicker<TFormSelVariable>(owner, id));
    EXPECT_EQ(id, 1); // Cancel keeps the caller's id
    // The table keeps names as code page 936 bytes, so the expected text is converted before the
    // comparison.
    EXPECT_EQ(DBVariable().Find(3)->Name, ToCp936(QStringLiteral("金币")));
}

TEST_F(TablePicker, OkTakesTheChosenIdAndAppliesPendingEdits) {
    Fill(DBSwitch(), 30);
    zevtest::TModalScript script;
    script.Then<TFormSelSwitch>([](TFormSelSwitch& f) {
        // Apply is left unpressed on purpose: OK alone must write the pending name to id 25.
        f.OverEdit1->setText(QStringLiteral("Door"));
        f.ButtonOk->click();
        return f.result();
    });
    QWidget owner;
    int id = 25;
    EXPECT_TRUE(RunTablePicker<TFormSelSwitch>(owner, id));
    EXPECT_EQ(id, 25);
    EXPECT_EQ(DBSwitch().Find(25)->Name, "Door");
}

TEST_F(TablePicker, DoubleClickOnAnEntryClicksOk) {
    Fill(DBSwitch(), 4);
    zevtest::TModalScript script;
    script.Then<TFormSelSwitch>([](TFormSelSwitch& f) {
        QListWidget& list = *f.DataList;
        const QRect row = list.visualItemRect(list.item(3));
        // The single click selects row 3, id 4, as a real double click would do first. The second
        // call then delivers the double click that confirms.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
        return f.result();
    });
    QWidget owner;
    int id = 1;
    // The chosen id moved from 1 to 4 but no name was edited, so the result is false. A caller
    // that wants the new choice has to look at id as well.
    EXPECT_FALSE(RunTablePicker<TFormSelSwitch>(owner, id));
    EXPECT_EQ(id, 4);
}

TEST_F(TablePicker, ShrinkingTheCountThenOkDeletesTheEntriesAbove) {
    Fill(DBVariable(), 45);
    zevtest::TModalScript script;
    script
        .Then<TFormSelVariable>([](TFormSelVariable& f) {
            // This click opens the maximum dialog modally, so the second handler of the script
            // runs inside the first one. When click returns, the new maximum is already in the
            // lists and can be checked.
            Find<QPushButton>(f, "ButtonMax")->click();
            EXPECT_EQ(Lines(*f.GroupList), std::vector<std::string>{"[ 0001 - 0010 ]"});
            EXPECT_EQ(DBVariable().Count(), 45); // not yet
            f.ButtonOk->click();
            return f.result();
        })
        .Then<TFormDataMaxChange>([](TFormDataMaxChange& d) {
            EXPECT_EQ(d.DialEdit1->GetValue(), 45);
            d.DialEdit1->SetValue(10);
            Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
    // The answer is queued before the run, because the question about deleting entries comes up
    // while RunTablePicker is still blocking.
    Boxes.Answer(IDYES); // "是否确定删除减少的部分数据？"
    QWidget owner;
    int id = 40;
    EXPECT_TRUE(RunTablePicker<TFormSelVariable>(owner, id));
    EXPECT_EQ(DBVariable().Count(), 10);
    // Items counts from 0, so index 9 is the last entry left and must carry id 10.
    EXPECT_EQ(DBVariable().Items(9)->Id, 10);
    EXPECT_EQ(id, 10); // the selection moved to the last entry left
}

// After a new maximum every page label names its page's range: the pages kept from
// the old count are rewritten too, not only the last one.
TEST_F(TablePicker, EveryPageLabelFollowsANewMaximum) {
    struct TCase {
        int From, To;
        std::vector<std::string> Pages;
    };
    // The cases cover a lone page that grows and gains followers, a short second page that fills
    // up, a lost page with a shortened one before it, a new page of a single entry, and one page
    // that only gets longer.
    const TCase cases[] = {
        {1, 50, {"[ 0001 - 0020 ]", "[ 0021 - 0040 ]", "[ 0041 - 0050 ]"}},
        {25, 65, {"[ 0001 - 0020 ]", "[ 0021 - 0040 ]", "[ 0041 - 0060 ]", "[ 0061 - 0065 ]"}},
        {45, 30, {"[ 0001 - 0020 ]", "[ 0021 - 0030 ]"}},
        {20, 21, {"[ 0001 - 0020 ]", "[ 0021 - 0021 ]"}},
        {7, 12, {"[ 0001 - 0012 ]"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.From) + " to " + std::to_string(c.To));
        Fill(DBSwitch(), c.From);
        // Only a smaller maximum brings up the question, here just 45 to 30, so an answer is
        // queued for that case alone.
        if (c.To < c.From) Boxes.Answer(IDYES); // "是否确定删除减少的部分数据？"
        zevtest::TModalScript script;
        script
            .Then<TFormSelSwitch>([&c](TFormSelSwitch& f) {
                Find<QPushButton>(f, "ButtonMax")->click();
                EXPECT_EQ(Lines(*f.GroupList), c.Pages);
                // Cancel is enough, because the labels follow the working count before anything is
                // written. The table is filled again for each case.
                Find<QPushButton>(f, "ButtonCancel")->click();
                return f.result();
            })
            .Then<TFormDataMaxChange>([&c](TFormDataMaxChange& d) {
                d.DialEdit1->SetValue(c.To);
                Find<QPushButton>(d, "ButtonOk")->click();
                return d.result();
            });
        QWidget owner;
        int id = 1;
        RunTablePicker<TFormSelSwitch>(owner, id);
        // The label check sits inside a handler, so a form that never opened would skip it
        // silently. Nothing pending proves that both handlers ran.
        EXPECT_EQ(script.Pending(), 0u);
        Boxes.ClearShown();
    }
}

TEST_F(TablePicker, AnEmptyTableShowsNothingAndCanGrow) {
    DBVariable().Clear();
    zevtest::TModalScript script;
    script
        .Then<TFormSelVariable>([](TFormSelVariable& f) {
            EXPECT_EQ(f.GroupList->count(), 0);
            EXPECT_EQ(f.DataList->count(), 0);
            // With no entries there is none to fall back on, so the id stays 7. Once the table has
            // grown to 3 entries the selection ends on id 1.
            EXPECT_EQ(f.SelectedId, 7);
            f.Menu_DataCopy->trigger(); // nothing to read
            f.Menu_DataClear->trigger();
            Find<QPushButton>(f, "ButtonMax")->click();
            f.ButtonOk->click();
            return f.result();
        })
        .Then<TFormDataMaxChange>([](TFormDataMaxChange& d) {
            // The maximum dialog starts at 1 although the table holds 0 entries.
            EXPECT_EQ(d.DialEdit1->GetValue(), 1);
            d.DialEdit1->SetValue(3);
            Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
    QWidget owner;
    int id = 7;
    EXPECT_TRUE(RunTablePicker<TFormSelVariable>(owner, id));
    EXPECT_EQ(DBVariable().Count(), 3);
    EXPECT_EQ(id, 1);
}

TEST_F(TablePicker, F4AndF5MoveThroughTheListsOwnKeys) {
    Fill(DBSwitch(), 45);
    TFormSelSwitch form;
    // Id 20 is the last row of the first page, so one step forward has to change the page as well
    // as the row.
    form.SelectedId = 20;
    ASSERT_TRUE(ShowActive(form));
    form.DataList->setFocus();
    QTest::keyClick(form.DataList, Qt::Key_F5);
    // The assertions must wait for this: the form passes the keys on to its lists as posted
    // events, which take effect only when the event loop runs.
    Settle();
    EXPECT_EQ(form.SelectedId, 21);
    EXPECT_EQ(form.GroupList->currentRow(), 1);
    EXPECT_EQ(form.DataList->currentRow(), 0);
    QTest::keyClick(form.DataList, Qt::Key_F4);
    Settle();
    EXPECT_EQ(form.SelectedId, 20);
    EXPECT_EQ(form.GroupList->currentRow(), 0);
    EXPECT_EQ(form.DataList->currentRow(), 19);
    QTest::keyClick(form.DataList, Qt::Key_F5, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(form.SelectedId, 21);
    // Goes back to id 1 by hand. There is no page before it, so Ctrl+F4 must leave the page, the
    // row and the id as they are.
    form.GroupList->setCurrentRow(0);
    form.DataList->setCurrentRow(0);
    form.DataListClick();
    QTest::keyClick(form.DataList, Qt::Key_F4, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(form.SelectedId, 1);
    EXPECT_EQ(form.GroupList->currentRow(), 0);
    EXPECT_EQ(form.DataList->currentRow(), 0);
}

TEST_F(TablePicker, MenuCopyPasteAndClearWorkOnTheWorkingNames) {
    Fill(DBVariable(), 3);
    TFormSelVariable form;
    form.SelectedId = 2;
    ASSERT_TRUE(ShowActive(form));
    QApplication::clipboard()->clear();
    // The popup handler is called directly, which updates the menu items without opening a menu.
    // With an empty clipboard it disables Paste.
    form.DataListPopupMenuPopup();
    EXPECT_FALSE(form.Menu_DataPaste->isEnabled());
    form.DataList->setFocus();
    QTest::keyClick(form.DataList, Qt::Key_V, Qt::ControlModifier); // nothing to paste
    // Names counts from 0, so index 1 belongs to id 2.
    EXPECT_EQ(form.Names[1], "N2");
    EXPECT_FALSE(form.ButtonApply->isEnabled());

    QTest::keyClick(form.DataList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("N2"));
    // The text has 15 Chinese characters, 30 bytes in code page 936. The edit field's limit of 20
    // applies to typing, and a paste into the list must not cut the name to it.
    QApplication::clipboard()->setText(
        QStringLiteral("一个很长很长很长很长很长的名字")); // longer than 20 bytes: taken whole
    form.DataListPopupMenuPopup();
    EXPECT_TRUE(form.Menu_DataPaste->isEnabled());
    QTest::keyClick(form.DataList, Qt::Key_V, Qt::ControlModifier);
    // A paste has to reach three places together: the working name, the list line and the edit
    // field.
    EXPECT_EQ(FromCp936(form.Names[1]), QStringLiteral("一个很长很长很长很长很长的名字"));
    EXPECT_EQ(form.DataList->item(1)->text(), QStringLiteral("0002:一个很长很长很长很长很长的名字"));
    EXPECT_EQ(form.OverEdit1->text(), QStringLiteral("一个很长很长很长很长很长的名字"));
    EXPECT_TRUE(form.ButtonApply->isEnabled());

    // Delete empties the name but keeps the entry, so the line still shows its number.
    QTest::keyClick(form.DataList, Qt::Key_Delete);
    EXPECT_EQ(form.Names[1], "");
    EXPECT_EQ(form.DataList->item(1)->text(), QStringLiteral("0002:"));
    EXPECT_EQ(form.OverEdit1->text(), QStringLiteral(""));
    EXPECT_EQ(DBVariable().Find(2)->Name, "N2"); // the table waits for Apply or OK
}

} // namespace
