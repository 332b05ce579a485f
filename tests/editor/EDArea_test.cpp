// The area dialogs through their modal runs: the rectangle dragged with real mouse
// events on the area view, the zoom buttons, the area dialog's caption, name,
// rectangle text, help and the stored view position it keeps.
#include "editor/EDArea.h"
#include "editor/EDMapEncount.h"
#include "editor/EncounterList.h"
#include "editor/MapSetArea.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/MenuButton.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "editor/core/EditorCoreTestSupport.h"
#include "platform/qt/QtText.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zev;
using zevtest::TEditorProject;

namespace {

// Mouse work on the area view's paint box at grid corners; the pointer follows, as
// the auto-scroll tick reads it.
struct TAreaMouse {
    TFormMapSetArea& Form;
    // View and Box get their values from Form through default initialisers, which run in
    // declaration order, so Form has to stay the first member.
    TAreaMaker& View = Form.AreaView->Maker();
    QWidget* Box = Form.AreaView->PaintBox;

    // The two extra pixels put the point just inside the cell instead of on its edge. Subtracting
    // the view's offset keeps the result right after scrolling: with 16-pixel cells and an
    // unscrolled view, Corner(5, 4) is (82, 66).
    QPoint Corner(int col, int row) const {
        return {col * View.CellSize - View.ViewX + 2, row * View.CellSize - View.ViewY + 2};
    }
    void Move(QPoint at) {
        QCursor::setPos(Box->mapToGlobal(at));
        QTest::mouseMove(Box, at);
        QApplication::processEvents();
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Move(at);
        QTest::mousePress(Box, button, {}, at);
        QApplication::processEvents();
    }
    // Sends no move of its own, so a drag has to Move to the end point before it.
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(Box, button, {}, at);
        QApplication::processEvents();
    }
    QString Label() const { return Form.Label1->text(); }
    bool OkEnabled() const { return Form.ButtonOk->isEnabled(); }
};

} // namespace

// One form goes through two modal runs: the first accepts a drag, the second empties the selection
// in two ways and cancels, which has to leave the accepted rectangle alone.
TEST(MapSetArea, DragClickAndRightPressThroughTheAreaView) {
    TEditorProject project(20, 15);
    zevtest::TModalScript script;
    TFormMapSetArea form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("设定区域"));
    form.MapTree = &project.Tree;
    form.Map = &project.Map;
    // Right and bottom are exclusive, while the label names the last cell inside, so 4, 4 is shown
    // as 003,003.
    form.AreaRect = {2, 2, 4, 4};
    script.Then<TFormMapSetArea>([](TFormMapSetArea& f) {
        TAreaMouse mouse{f};
        EXPECT_EQ(mouse.View.CellSize, 16);
        EXPECT_EQ(mouse.View.Selection, (TRect{2, 2, 4, 4}));
        EXPECT_EQ(mouse.Label(), QStringLiteral("(002,002) - (003,003)"));
        EXPECT_TRUE(mouse.OkEnabled());

        // From the top-left corner to beyond the bottom-right edge: the whole map.
        mouse.Press(mouse.Corner(0, 0));
        // The press alone drops the old rectangle, and OK stays off until the drag covers a cell.
        EXPECT_EQ(mouse.Label(), QString());
        EXPECT_FALSE(mouse.OkEnabled());
        mouse.Move(mouse.Corner(5, 4));
        EXPECT_EQ(mouse.Label(), QStringLiteral("(000,000) - (004,003)"));
        // The point is 30 pixels outside the box on both axes, so the end of the drag has to be
        // clamped to the 20 by 15 map.
        const QPoint beyond(mouse.Box->width() + 30, mouse.Box->height() + 30);
        mouse.Move(beyond);
        mouse.Release(beyond);
        // A release outside the box must still give the mouse back, or later clicks would go to
        // the area view.
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(mouse.Label(), QStringLiteral("(000,000) - (019,014)"));
        EXPECT_TRUE(mouse.OkEnabled());
        f.ButtonOk->click();
        return f.result();
    });
    ASSERT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.AreaRect, (TRect{0, 0, 20, 15}));

    script.Then<TFormMapSetArea>([](TFormMapSetArea& f) {
        TAreaMouse mouse{f};
        EXPECT_EQ(mouse.Label(), QStringLiteral("(000,000) - (019,014)"));
        // A click without moving leaves nothing selected.
        mouse.Press(mouse.Corner(6, 6));
        mouse.Release(mouse.Corner(6, 6));
        EXPECT_EQ(mouse.View.Selection, (TRect{0, 0, 0, 0}));
        EXPECT_EQ(mouse.Label(), QString());
        EXPECT_FALSE(mouse.OkEnabled());
        // A right press during a drag cancels it.
        mouse.Press(mouse.Corner(3, 3));
        mouse.Move(mouse.Corner(8, 7));
        EXPECT_TRUE(mouse.OkEnabled());
        // Sent straight to the box, as Press would put another move before it and the cancel has
        // to come from the button alone.
        QTest::mousePress(mouse.Box, Qt::RightButton, {}, mouse.Corner(8, 7));
        QApplication::processEvents();
        EXPECT_FALSE(mouse.View.Captured());
        EXPECT_EQ(mouse.View.Selection, (TRect{0, 0, 0, 0}));
        EXPECT_EQ(mouse.Label(), QString());
        EXPECT_FALSE(mouse.OkEnabled());
        mouse.Release(mouse.Corner(8, 7), Qt::RightButton);
        mouse.Release(mouse.Corner(8, 7));
        return int(mrCancel);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.AreaRect, (TRect{0, 0, 20, 15}));
}

// Tags count from 1 and the button array from 0, hence tag - 1 throughout; tag 3 selects sizes[2],
// 8 pixels a cell.
TEST(MapSetArea, ZoomButtonsSetTheCellSizeAndStayPressed) {
    TEditorProject project(40, 30);
    zevtest::TModalScript script;
    TFormMapSetArea form;
    form.MapTree = &project.Tree;
    form.Map = &project.Map;
    script.Then<TFormMapSetArea>([](TFormMapSetArea& f) {
        auto downs = [&f] {
            return std::vector<bool>{f.MenuButtons[0]->Down(), f.MenuButtons[1]->Down(), f.MenuButtons[2]->Down()};
        };
        EXPECT_EQ(downs(), (std::vector<bool>{false, true, false}));
        const int sizes[3] = {32, 16, 8};
        // Tag 3 comes twice because a second click on the pressed button must not let it up.
        for (int tag : {1, 3, 3, 2}) {
            f.MenuButtons[tag - 1]->Click();
            EXPECT_EQ(f.AreaView->View().CellSize, sizes[tag - 1]) << tag;
            std::vector<bool> expected(3, false);
            expected[size_t(tag - 1)] = true;
            EXPECT_EQ(downs(), expected) << tag;
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the hourglass went again
        }
        EXPECT_EQ(f.MenuButtons[0]->property("Tag").toInt(), 1);
        EXPECT_EQ(f.MenuButtons[2]->property("Tag").toInt(), 3);
        return int(mrCancel);
    });
    form.ShowModal();
}

// IsNew picks the caption's wording, and the id is padded to four digits. Two dialogs run here, so
// both the empty and the filled rectangle text are covered.
TEST(EDArea, CaptionNameRectangleAndHelp) {
    TEditorProject project(20, 15);
    zevtest::TModalScript script;
    zevtest::THelpRecorder help;
    TFormEDArea form;
    EXPECT_TRUE(form.IsNew);
    EXPECT_EQ(form.AreaRect, (TRect{0, 0, 0, 0}));
    form.AreaId = 7;
    form.MapTree = &project.Tree;
    form.Map = &project.Map;
    form.AreaName = "AREA0007";
    script.Then<TFormEDArea>([](TFormEDArea& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("建立区域 - ID:0007"));
        EXPECT_EQ(f.OverEdit1->text(), QStringLiteral("AREA0007"));
        EXPECT_EQ(f.DashBox1->Text(), QString());
        f.OverEdit1->setText(QStringLiteral("洞窟的入口"));
        zevtest::Find<QPushButton>(f, "ButtonHelp")->click();
        return int(mrOk);
    });
    form.ShowModal();
    // The edit holds Unicode and AreaName holds code page 936 bytes, so the expected name is
    // converted first; its five characters take ten bytes.
    EXPECT_EQ(form.AreaName, ToCp936(QStringLiteral("洞窟的入口")));
    EXPECT_EQ(help.Topics(), std::vector<int>{190});
    EXPECT_EQ(form.OverEdit1->MaxLength(), 24);

    TFormEDArea existing;
    existing.IsNew = false;
    existing.AreaId = 12;
    existing.AreaRect = {3, 4, 9, 6};
    script.Then<TFormEDArea>([](TFormEDArea& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("设定区域 - ID:0012"));
        // The exclusive right and bottom lose one each for the text: 9 becomes 008 and 6 becomes
        // 005.
        EXPECT_EQ(f.DashBox1->Text(), QStringLiteral("(003,004) - (008,005)"));
        return int(mrCancel);
    });
    existing.ShowModal();
}

TEST(EDArea, TheRectangleDialogKeepsTheStoredViewPosition) {
    TEditorProject project(60, 50);
    // The area being edited is the tree's current node; the view shows its map.
    TNoxMapTreeItem& node = project.Tree.AddMap(1, 2);
    node.NodeType = ntArea;
    project.Tree.CurrentMap = 2;
    node.ScrollX = 96;
    node.ScrollY = 64;
    zevtest::TModalScript script;
    TFormEDArea form;
    form.IsNew = false;
    form.AreaId = 2;
    form.MapTree = &project.Tree;
    form.Map = &project.Map;
    form.AreaRect = {1, 1, 2, 2};
    // A drag and a scroll inside the rectangle dialog move the node's position.
    auto dragAndScroll = [&node](int result) {
        // result is copied because it is a parameter of the outer lambda and is gone when the
        // returned step runs; node stays a reference so that the step sees the live position.
        return [&node, result](TFormMapSetArea& f) {
            TAreaMouse mouse{f};
            // Dragging from corner 2, 3 to corner 6, 5 gives the rectangle {2, 3, 6, 5}, which the
            // text shows as (002,003) - (005,004).
            mouse.Press(mouse.Corner(2, 3));
            mouse.Move(mouse.Corner(6, 5));
            mouse.Release(mouse.Corner(6, 5));
            f.AreaView->MapFrame->HorzScrollBar().SetPosition(200);
            f.AreaView->MapFrame->VertScrollBar().SetPosition(150);
            QApplication::processEvents();
            // Without these checks the later comparisons with 96 and 64 would also pass if nothing
            // had scrolled at all.
            EXPECT_NE(node.ScrollX, 96);
            EXPECT_NE(node.ScrollY, 64);
            if (result == mrOk) f.ButtonOk->click();
            return result;
        };
    };
    // Steps are used in the order the dialogs open. The outer step runs first, and each
    // ButtonClick in it blocks inside a nested rectangle dialog that takes the next step, so OK
    // comes before Cancel.
    script
        .Then<TFormEDArea>([](TFormEDArea& f) {
            f.DashBox1->ButtonClick(); // OK
            EXPECT_EQ(f.DashBox1->Text(), QStringLiteral("(002,003) - (005,004)"));
            f.DashBox1->ButtonClick(); // Cancel
            EXPECT_EQ(f.DashBox1->Text(), QStringLiteral("(002,003) - (005,004)"));
            return int(mrOk);
        })
        .Then<TFormMapSetArea>([&](TFormMapSetArea& f) {
            const int result = dragAndScroll(mrOk)(f);
            return result;
        })
        .Then<TFormMapSetArea>([&](TFormMapSetArea& f) {
            // The first run ended with OK and had scrolled away, so finding 96 and 64 here shows
            // that accepting a rectangle does not keep the scrolling.
            EXPECT_EQ(node.ScrollX, 96);
            EXPECT_EQ(node.ScrollY, 64);
            return dragAndScroll(mrCancel)(f);
        });
    form.ShowModal();
    EXPECT_EQ(form.AreaRect, (TRect{2, 3, 6, 5}));
    EXPECT_EQ(node.ScrollX, 96);
    EXPECT_EQ(node.ScrollY, 64);
}

TEST(EDArea, EncountersAreEditedInTheSharedListWithItsDialogBesideTheList) {
    TEditorProject project(20, 15);
    TNoxMonGroup& troops = DBMonGroup();
    troops.Reset(3);
    troops[0].Name = "Slimes";
    troops[1].Name = "Bats";
    troops[2].Name = "Wolves";
    zevtest::TModalScript script;
    TFormEDArea form;
    form.IsNew = false;
    form.AreaId = 3;
    // Troop numbers start at 1, so troop 2 is troops[1], the Bats of the first row.
    form.Encounters.Append().Troop = 2;
    QPoint placed, expected;
    script
        .Then<TFormEDArea>([&](TFormEDArea& f) -> int {
            EXPECT_EQ(f.ListView1->parentWidget()->objectName(), QStringLiteral("GroupBox3"));
            EXPECT_EQ(f.ListView1->MenuDelete->text(), QStringLiteral("删除(&D)"));
            EXPECT_EQ(f.ListView1->topLevelItemCount(), 2);
            // EXPECT does not stop the step, and ASSERT needs a function returning void. Leaving
            // here keeps topLevelItem(1) below from being a null pointer.
            if (f.ListView1->topLevelItemCount() != 2) return mrCancel;
            EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), QStringLiteral("Bats"));
            f.ListView1->SelectRow(1); // the empty row: a new entry
            expected = f.mapToGlobal(QPoint(164, 8));
            // Blocks until the encounter dialog's step has answered, so the next line already sees
            // the new row.
            f.ListView1->EditClick();
            EXPECT_EQ(f.ListView1->topLevelItem(1)->text(0), QStringLiteral("Wolves"));
            f.ListView1->SelectRow(0);
            f.ListView1->DeleteClick();
            zevtest::Find<QPushButton>(f, "ButtonOk")->click();
            return f.result();
        })
        .Then<TFormEDMapEncount>([&](TFormEDMapEncount& d) {
            placed = d.pos();
            d.ComboBox1->setCurrentIndex(2);
            zevtest::Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
    ASSERT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(placed, expected);
    ASSERT_EQ(form.Encounters.Count(), 1);
    EXPECT_EQ(form.Encounters[0].Troop, 3);
}
