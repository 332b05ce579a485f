// The search window and its two pickers, driven through their controls.
#include "editor/FindResult.h"

#include "SearchProject.h"
#include "ZEV_RT/DataBaseObj.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/SmartListBox.h"
#include "editor/SelFind.h"
#include "platform/qt/QtText.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace zev;
using namespace zevtest;

namespace {

// The lines as UTF-8 text.
std::vector<std::string> Lines(const QListWidget& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
    return lines;
}

// Ids start at 1 and rows at 0, so in a picker's first group row r shows id r + 1: row 6 is id 7,
// named "N7".
void FillNames(TCatalog& table, int count) {
    table.Clear();
    for (int id = 1; id <= count; ++id) table.GetOrAdd(id).Name = "N" + std::to_string(id);
}

// Members are built in the order written and destroyed in reverse, so Form goes before P and its
// MapTree pointer stays valid for as long as the window lives. SetUp runs after all of them are
// built, which is why the tables are still unfilled while Form is constructed.
class FindWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // These two ids are globals that outlive a test. Without the reset, the id picked in one
        // test would be the starting id of the next, and results would depend on the order of the
        // tests.
        gLastFindVariable = 1;
        gLastFindSwitch = 1;
        FillNames(DBVariable(), 30);
        FillNames(DBSwitch(), 30);
        // The window is handed only the tree. Common events reach it through the global table, so
        // the project's own list is copied there.
        DBCommonEvent().Assign(P.CommonEvents);
        Form.MapTree = &P.Tree;
        P.Tree.CurrentMap = 1;
    }
    TScopedGlobalDataBase Global;
    TSearchProject P;
    TFormFindResult Form;
    TModalScript Script;
};

// Only the input that belongs to the chosen kind is enabled, hence the variable box is on while
// the switch box and the name edit are off.
TEST_F(FindWindow, StartsOnVariableAndCurrentMap) {
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("搜索"));
    EXPECT_EQ(Form.size(), QSize(457, 536));
    EXPECT_TRUE(Form.RadioButton1->isChecked());
    EXPECT_TRUE(Form.RadioButton4->isChecked());
    EXPECT_TRUE(Form.DashBox1->isEnabled());
    EXPECT_FALSE(Form.DashBox2->isEnabled());
    EXPECT_FALSE(Form.Edit1->isEnabled());
    Form.UpdateControls(); // the names were filled after the window was made
    EXPECT_EQ(Form.DashBox1->Text(), QStringLiteral("0001:N1"));
    EXPECT_EQ(Form.PageControl1->count(), 3);
    EXPECT_EQ(Form.PageControl1->tabText(2), QStringLiteral("事件名称"));
}

// The search must run the flush callback before it reads map 1. The edited map has just Door, with
// variable 7 on both pages, while the project's file also has a Chest that uses it. A find on page
// 2 and no Chest line therefore prove that the flushed copy was read.
TEST_F(FindWindow, PickedVariableSearchedAfterTheFlush) {
    bool flushed = false;
    Form.FlushCurrentMap = [&] {
        TNoxMap edited; // the edited map written to its temporary copy
        AddEvent(edited, 1, "Door", 5, 12, {{Line(10150, {0, 7})}, {Line(10150, {0, 7})}});
        P.EditMap1(edited);
        flushed = true;
    };
    Form.show();
    // The step is queued before the button is clicked, because the click opens the modal picker
    // and does not return until it closes. Moving the current row does not select by itself, so
    // DataListClick is called to turn row 6 into id 7.
    Script.Then<TFormSelFindVariable>([](TFormSelFindVariable& f) {
        EXPECT_EQ(f.SelectedId, 1);
        f.DataList->setCurrentRow(6);
        f.DataListClick();
        f.ButtonOk->click();
        return f.result();
    });
    Form.DashBox1->Button()->click();
    EXPECT_EQ(Form.VariableId, 7);
    EXPECT_EQ(gLastFindVariable, 7);
    EXPECT_EQ(Form.DashBox1->Text(), QStringLiteral("0007:N7"));
    Form.RadioButton6->click();
    EXPECT_EQ(Form.Scope, 2);
    Form.Button1->click();
    EXPECT_TRUE(flushed);
    EXPECT_EQ(Lines(*Form.ListBox1), (std::vector<std::string>{"地图名称:MAP0001 事件名称:0001:Door 分页:1",
                                                               "地图名称:MAP0001 事件名称:0001:Door 分页:2",
                                                               "地图名称:MAP0002 事件名称:0001:DOOR 分页:3"}));
    EXPECT_EQ(Form.PageControl1->currentIndex(), 0);
}

// Row 2 of the switch picker is id 3. The finds go to the second list, and both Page and the
// visible tab move to index 1 with them.
TEST_F(FindWindow, SwitchInTheCommonEventsShowsItsPage) {
    Form.RadioButton2->click();
    Form.RadioButton5->click();
    Script.Then<TFormSelFindSwitch>([](TFormSelFindSwitch& f) {
        f.DataList->setCurrentRow(2);
        f.DataListClick();
        f.ButtonOk->click();
        return f.result();
    });
    Form.DashBox2->Button()->click();
    EXPECT_EQ(Form.SwitchId, 3);
    Form.Button1->click();
    EXPECT_EQ(Lines(*Form.ListBox2), std::vector<std::string>{"命令事件名称:0001"});
    EXPECT_EQ(Form.Page, 1);
    EXPECT_EQ(Form.PageControl1->currentIndex(), 1);
}

// Searching by name rules out the common events scope and keeps the search button off until some
// text is typed. An area is searched as the map that holds it, so current map 3 gives Door of map
// 1. Case is ignored: "door" also finds DOOR of map 2 once all maps are searched.
TEST_F(FindWindow, EventNameKindAndTheAreaOfTheCurrentMap) {
    Form.RadioButton3->click();
    EXPECT_EQ(Form.Kind, 2);
    EXPECT_FALSE(Form.RadioButton5->isEnabled());
    EXPECT_FALSE(Form.Button1->isEnabled());
    EXPECT_TRUE(Form.Edit1->isEnabled());
    Form.Edit1->setText(QStringLiteral("door"));
    EXPECT_TRUE(Form.Button1->isEnabled());
    P.Tree.CurrentMap = 3; // the area inside map 1
    Form.Button1->click();
    EXPECT_EQ(Lines(*Form.ListBox3), std::vector<std::string>{"坐标:(  5, 12)"});
    Form.RadioButton6->click();
    Form.Button1->click();
    EXPECT_EQ(Lines(*Form.ListBox3),
              (std::vector<std::string>{"地图名称:MAP0001 坐标:(  5, 12)", "地图名称:MAP0002 坐标:( 10,  3)"}));
    // A search without finds puts one message line in the list instead of leaving it empty.
    Form.Edit1->setText(QStringLiteral("nobody"));
    Form.Button1->click();
    EXPECT_EQ(Lines(*Form.ListBox3), std::vector<std::string>{"没有发现。"});
}

// Button2 and close() must both just hide the window. What the search finds does not matter here:
// the lines are noted before closing and compared after the window is shown again and
// UpdateControls has run, so neither may reset the choices, the list or the page.
TEST_F(FindWindow, ClosingOnlyHidesAndKeepsEverything) {
    Form.RadioButton2->click();
    Form.RadioButton6->click();
    Form.Button1->click();
    const auto results = Lines(*Form.ListBox2);
    Form.show();
    Find<QPushButton>(Form, "Button2")->click();
    EXPECT_FALSE(Form.isVisible());
    Form.show();
    Form.close();
    EXPECT_FALSE(Form.isVisible());
    Form.show();
    Form.UpdateControls();
    EXPECT_TRUE(Form.RadioButton2->isChecked());
    EXPECT_TRUE(Form.RadioButton6->isChecked());
    EXPECT_EQ(Lines(*Form.ListBox2), results);
    EXPECT_EQ(Form.PageControl1->currentIndex(), 1);
    // Changing the tab by hand is written back to Page as well, not just the other way round.
    Form.PageControl1->setCurrentIndex(2);
    EXPECT_EQ(Form.Page, 2);
}

// --- The find pickers ------------------------------------------------------------

class FindPickers : public ::testing::Test {
protected:
    // The clipboard belongs to the whole process and decides whether the switch picker offers
    // paste, so it is emptied along with the reset of the last ids.
    void SetUp() override {
        gLastFindVariable = 1;
        gLastFindSwitch = 1;
        FillNames(DBVariable(), 30);
        FillNames(DBSwitch(), 30);
        QApplication::clipboard()->clear();
    }
    TScopedGlobalDataBase Global;
    TModalScript Script;
};

TEST_F(FindPickers, TheLastIdIsKeptBetweenRunsAndCancelKeepsIt) {
    Script
        .Then<TFormSelFindVariable>([](TFormSelFindVariable& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("寻找变量"));
            EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("ButtonMax")));
            EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("ButtonApply")));
            // The second group starts at 21, so row 4 in it is id 21 + 4 = 25.
            f.GroupList->setCurrentRow(1); // ids 21..30
            f.DataList->setCurrentRow(4);
            f.DataListClick();
            f.ButtonOk->click();
            return f.result();
        })
        .Then<TFormSelFindVariable>([](TFormSelFindVariable& f) {
            EXPECT_EQ(f.SelectedId, 25);
            EXPECT_EQ(f.Label1->text(), QStringLiteral("0025:"));
            f.DataList->setCurrentRow(0);
            f.DataListClick();
            Find<QPushButton>(f, "ButtonCancel")->click();
            return f.result();
        });
    // Each run builds a new picker, so the id 25 seen by the second one can come only from the
    // global. That run selects another row and cancels, which must leave the global at 25.
    for (int run = 0; run < 2; ++run) {
        TFormSelFindVariable picker;
        picker.ShowModal();
    }
    EXPECT_EQ(gLastFindVariable, 25);
}

// Names is the picker's working copy, indexed from 0, so Names[1] belongs to id 2. Paste and clear
// change this copy and OK still leaves the table at "N2".
TEST_F(FindPickers, EditsNeverReachTheTable) {
    TFormSelFindVariable variable;
    variable.SelectedId = 2;
    variable.show();
    variable.OverEdit1->setText(QStringLiteral("Typed"));
    EXPECT_EQ(variable.Names[1], "N2"); // typing changes nothing
    EXPECT_EQ(variable.DataList->item(1)->text(), QStringLiteral("0002:N2"));
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    variable.Menu_DataPaste->trigger();
    EXPECT_EQ(variable.Names[1], "Pasted");
    EXPECT_EQ(variable.DataList->item(1)->text(), QStringLiteral("0002:Pasted")); // the variable picker redraws
    variable.Menu_DataClear->trigger();
    EXPECT_EQ(variable.DataList->item(1)->text(), QStringLiteral("0002:"));
    variable.ButtonOk->click();
    EXPECT_EQ(DBVariable().Find(2)->Name, "N2");

    TFormSelFindSwitch sw;
    sw.SelectedId = 2;
    sw.show();
    // The clipboard still holds "Pasted" from the variable picker above.
    sw.Menu_DataPaste->trigger();
    EXPECT_EQ(sw.Names[1], "Pasted");
    EXPECT_EQ(sw.OverEdit1->text(), QStringLiteral("Pasted"));
    EXPECT_EQ(sw.DataList->item(1)->text(), QStringLiteral("0002:N2")); // the switch picker does not redraw
    sw.Menu_DataClear->trigger();
    EXPECT_EQ(sw.Names[1], "");
    EXPECT_EQ(sw.DataList->item(1)->text(), QStringLiteral("0002:N2"));
    sw.ButtonOk->click();
    EXPECT_EQ(DBSwitch().Find(2)->Name, "N2");
    // OK drops the changed names but does store the selected id.
    EXPECT_EQ(gLastFindSwitch, 2);
}

// Opening the menu makes the switch picker select the current row, row 3 being id 4, and enable
// paste by what the clipboard holds. The variable picker does neither: it stays on id 1 and offers
// paste even with an empty clipboard.
TEST_F(FindPickers, OnlyTheSwitchMenuSelectsAndLooksAtTheClipboard) {
    TFormSelFindSwitch sw;
    sw.show();
    sw.DataList->setCurrentRow(3); // moved without a click: not selected yet
    sw.DataListPopupMenuPopup();
    EXPECT_EQ(sw.SelectedId, 4);
    EXPECT_FALSE(sw.Menu_DataPaste->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("x"));
    sw.DataListPopupMenuPopup();
    EXPECT_TRUE(sw.Menu_DataPaste->isEnabled());

    // Emptied again so that the variable picker meets the state in which the switch picker
    // disabled paste; with "x" left there the two would look alike.
    QApplication::clipboard()->clear();
    TFormSelFindVariable variable;
    variable.show();
    variable.DataList->setCurrentRow(3);
    variable.DataListPopupMenuPopup();
    EXPECT_EQ(variable.SelectedId, 1);
    EXPECT_TRUE(variable.Menu_DataPaste->isEnabled());
}

} // namespace
