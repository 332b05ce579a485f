// The place picker through its modal run on a project on disk: the opening map and
// cell, the label and OK, areas, the cell cleared by another map, the double click,
// the lock, the edited map shown from memory, the zoom buttons, the facing and the
// tree's current map put back on hiding.
#include "editor/MapSetPlace.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "controls/MenuButton.h"
#include "controls/OpaquePaint.h"
#include "controls/SmartTree.h"
#include "editor/MapPosSetter.h"
#include "editor/MapTree.h"
#include "platform/qt/QtText.h"
#include "platform_qt/support/QtTestSupport.h"
#include "platform_qt/support/UserInput.h"

#include "MapTreeProject.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>

using namespace zev;

namespace {

struct TPicker {
    zevtest::TMapTreeProject Disk;
    zevtest::TModalScript Script;
    TFormMapSetPlace Form;

    TPicker() { Form.MapTree = &Disk.Tree; }
    TMapPosSetter& Setter() { return Form.PosSetter->Setter(); }
    int32_t Selected() { return NodeItemId(Form.TreeForm->TreeView1->currentItem()); }
    void Choose(int32_t id) { Form.TreeForm->TreeView1->setCurrentItem(Form.TreeForm->FindNode(id)); }
    // A press on a cell of the setter's paint box.
    QPoint At(int col, int row) {
        const TMapPosSetter& s = Setter();
        return {col * s.CellSize - s.ViewX + s.CellSize / 2, row * s.CellSize - s.ViewY + s.CellSize / 2};
    }
    void Click(int col, int row) { QTest::mouseClick(Form.PosSetter->PaintBox, Qt::LeftButton, {}, At(col, row)); }
    std::string Label() { return Form.Label1->text().toStdString(); }
};

} // namespace

TEST(MapSetPlace, OpensOnTheGivenMapAndCell) {
    TPicker p;
    p.Form.MapId = 5;
    p.Form.SetPosition({10, 8});
    p.Script.Then<TFormMapSetPlace>([&](TFormMapSetPlace& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "移动场所");
        EXPECT_EQ(f.size(), QSize(556, 301));
        EXPECT_EQ(p.Selected(), 5);
        EXPECT_EQ(p.Disk.Tree.CurrentMap, 5);
        EXPECT_EQ(p.Disk.Tree.Find(5)->ScrollX, 160);
        EXPECT_EQ(p.Disk.Tree.Find(5)->ScrollY, 136);
        EXPECT_EQ(f.ViewMap->Id, 5);
        EXPECT_EQ(f.ViewMap->Lower.GetTile(0, 0), 5005);
        EXPECT_EQ(p.Setter().Cell, (TPoint{10, 8}));
        EXPECT_EQ(p.Setter().CellSize, 16);
        EXPECT_EQ(p.Label(), "0005:Tower (010,008)");
        EXPECT_TRUE(f.ButtonOk->isEnabled());
        EXPECT_TRUE(f.TreeForm->SelectorMode);
        EXPECT_EQ(f.TreeForm->FindNode(4), nullptr); // no areas
        // The cell frame is on the paint box.
        const QImage shot = f.PosSetter->PaintBox->grab().toImage();
        const TRect r = p.Setter().CellRectToClient({10, 8, 11, 9});
        auto near = [](QColor a, int grey) {
            return std::abs(a.red() - grey) < 8 && std::abs(a.green() - grey) < 8 && std::abs(a.blue() - grey) < 8;
        };
        EXPECT_TRUE(near(shot.pixelColor(r.Left, r.Top), 32)) << r.Left << "," << r.Top;
        EXPECT_TRUE(near(shot.pixelColor(r.Left + 1, r.Top + 1), 255));
        EXPECT_TRUE(near(shot.pixelColor(r.Left + 3, r.Top + 3), 32));
        f.ButtonOk->click();
        return f.result();
    });
    EXPECT_EQ(p.Form.ShowModal(), mrOk);
    EXPECT_EQ(p.Form.MapId, 5);
    EXPECT_EQ(p.Form.Position(), (TPoint{10, 8}));
    EXPECT_EQ(p.Disk.Tree.CurrentMap, 1); // put back on hiding
}

TEST(MapSetPlace, CellsFromDamagedLinesScrollToTheEndsOfTheLargestMap) {
    // The map view's scroll is the cell's pixel less half the view, the cell kept on
    // the largest map there can be (500 x 500 cells).
    const struct {
        int X, Y;
        int32_t ScrollX, ScrollY;
    } cases[] = {
        {INT_MAX, INT_MAX, 15808, 15848},
        {INT_MAX, INT_MIN, 15808, -120},
        {0, INT_MIN, -160, -120},
        {67108868, -1, 15808, -120},
        {499, 499, 15808, 15848}, // the last cell
        {500, 498, 15808, 15816}, // just past it
        {10, 8, 160, 136},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
        TPicker p;
        p.Form.MapId = 5;
        p.Form.SetPosition({c.X, c.Y});
        p.Script.Then<TFormMapSetPlace>([&](TFormMapSetPlace&) {
            EXPECT_EQ(p.Disk.Tree.Find(5)->ScrollX, c.ScrollX);
            EXPECT_EQ(p.Disk.Tree.Find(5)->ScrollY, c.ScrollY);
            return int(mrCancel);
        });
        EXPECT_EQ(p.Form.ShowModal(), mrCancel);
    }
}

TEST(MapSetPlace, WithoutAMapTheAreasParentIsShownAndOkWaitsForACell) {
    TPicker p;
    p.Disk.Tree.CurrentMap = 4; // the editor is on the area
    p.Form.MapId = 0;
    p.Script.Then<TFormMapSetPlace>([&](TFormMapSetPlace& f) {
        EXPECT_EQ(p.Selected(), 1);
        EXPECT_EQ(f.MapId, 1);
        EXPECT_FALSE(p.Setter().HasCell());
        EXPECT_FALSE(f.ButtonOk->isEnabled());
        EXPECT_EQ(p.Label(), "0001:Town");
        p.Click(3, 2);
        EXPECT_EQ(p.Setter().Cell, (TPoint{3, 2}));
        EXPECT_TRUE(f.ButtonOk->isEnabled());
        EXPECT_EQ(p.Label(), "0001:Town (003,002)");
        // Another map clears the cell.
        p.Choose(2);
        EXPECT_EQ(f.MapId, 2);
        EXPECT_FALSE(p.Setter().HasCell());
        EXPECT_FALSE(f.ButtonOk->isEnabled());
        EXPECT_EQ(p.Label(), "0002:Field");
        return int(mrCancel);
    });
    EXPECT_EQ(p.Form.ShowModal(), mrCancel);
    EXPECT_EQ(p.Disk.Tree.CurrentMap, 4);
}

TEST(MapSetPlace, AreasMayBeTheResultWhenNoCellIsNeededAndADoubleClickConfirms) {
    TPicker p;
    p.Form.MapId = 1;
    p.Form.SetRequireCell(false);
    p.Form.AllowAreas = true;
    p.Script.Then<TFormMapSetPlace>([&](TFormMapSetPlace& f) {
        EXPECT_TRUE(f.ButtonOk->isEnabled()); // a map alone is enough
        p.Choose(4);
        EXPECT_EQ(f.MapId, 4);
        EXPECT_EQ(f.ViewMap->Id, 1);
        EXPECT_TRUE(f.ButtonOk->isEnabled());
        EXPECT_EQ(p.Label(), "0004:Forest");
        p.Choose(0);
        EXPECT_EQ(f.MapId, 0);
        EXPECT_FALSE(f.ButtonOk->isEnabled());
        EXPECT_EQ(p.Label(), "");
        p.Choose(2);
        // A double click: the first click sets the cell, the second confirms.
        p.Click(4, 5);
        QTest::mouseDClick(f.PosSetter->PaintBox, Qt::LeftButton, {}, p.At(4, 5));
        return f.result();
    });
    EXPECT_EQ(p.Form.ShowModal(), mrOk);
    EXPECT_EQ(p.Form.MapId, 2);
    EXPECT_EQ(p.Form.Position(), (TPoint{4, 5}));
}

// The dialog's keys press its buttons wherever the user left the focus: in the map
// tree or in the map view, neither of which uses them itself.
TEST(MapSetPlace, ReturnAndEscapeReachTheButtonsFromTheTreeAndTheView) {
    struct TCase {
        const char* Name;
        bool InTree; // the focus in the tree, else in the map view
        int Key;
        int Result;
    };
    const TCase cases[] = {
        {"Return in the map view", false, Qt::Key_Return, mrOk},
        {"Enter in the map view", false, Qt::Key_Enter, mrOk},
        {"Escape in the map view", false, Qt::Key_Escape, mrCancel},
        {"Return in the map tree", true, Qt::Key_Return, mrOk},
        {"Escape in the map tree", true, Qt::Key_Escape, mrCancel},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPicker p;
        p.Form.MapId = 5;
        p.Form.SetPosition({10, 8});
        p.Script.Then<TFormMapSetPlace>([&](TFormMapSetPlace& f) {
            // The window the user works in, as after a click on it.
            f.activateWindow();
            QApplication::setActiveWindow(&f);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            if (c.InTree) {
                auto& tree = *f.TreeForm->TreeView1;
                zevtest::UserClick(*tree.viewport(), tree.visualItemRect(f.TreeForm->FindNode(5)).center());
                EXPECT_TRUE(tree.hasFocus());
            } else {
                zevtest::UserClick(*f.PosSetter->PaintBox, p.At(3, 4));
                EXPECT_TRUE(f.PosSetter->isAncestorOf(QApplication::focusWidget()));
            }
            zevtest::UserKey(f, c.Key);
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        EXPECT_EQ(p.Form.ShowModal(), c.Result);
        if (c.Result == mrOk) EXPECT_EQ(p.Form.Position(), c.InTree ? (TPoint{10, 8}) : (TPoint{3, 4}));
    }
}

TEST(MapSetPlace, ALockedTreeIsDisabledInTheButtonFaceColour) {
    TPicker p;
    p.Form.MapId = 2;
    p.Form.SetMapLocked(true);
    p.Script.Then<TFormMapSetPlace>([&](TFormMapSetPlace& f) {
        EXPECT_TRUE(f.MapLocked);
        EXPECT_FALSE(f.TreeForm->isEnabled());
        EXPECT_EQ(f.TreeForm->TreeView1->palette().color(QPalette::Base), f.palette().color(QPalette::Button));
        EXPECT_EQ(p.Selected(), 2); // the map is still shown
        EXPECT_EQ(f.ViewMap->Id, 2);
        f.SetMapLocked(false);
        EXPECT_TRUE(f.TreeForm->isEnabled());
        EXPECT_EQ(f.TreeForm->TreeView1->palette().color(QPalette::Base), f.palette().color(QPalette::Base));
        return int(mrCancel);
    });
    p.Form.ShowModal();
}

TEST(MapSetPlace, TheEditedMapIsShownFromMemoryAndStaysUntouched) {
    TPicker p;
    TNoxMap& edited = p.Disk.Map; // id 1, open in the editor
    edited.Lower.SetTile(7, 7, 5099);
    edited.Modified = true;
    p.Form.SetMap(&edited);
    p.Form.MapId = 1;
    p.Script.Then<TFormMapSetPlace>([&](TFormMapSetPlace& f) {
        EXPECT_EQ(f.ViewMap->Id, 1);
        EXPECT_EQ(f.ViewMap->Lower.GetTile(7, 7), 5099);
        EXPECT_FALSE(f.ViewMap->Modified);
        p.Choose(2);
        p.Choose(3);
        return int(mrCancel);
    });
    p.Form.ShowModal();
    EXPECT_TRUE(edited.Modified);
    EXPECT_EQ(edited.Lower.GetTile(7, 7), 5099);
    EXPECT_TRUE(std::filesystem::is_empty(MapTempFolder()));
    EXPECT_FALSE(p.Disk.Tree.IsModified());
}

TEST(MapSetPlace, ZoomButtonsAndFacing) {
    TPicker p;
    p.Form.MapId = 2;
    p.Form.SetDirection(3);
    p.Script.Then<TFormMapSetPlace>([&](TFormMapSetPlace& f) {
        EXPECT_TRUE(f.RadioButtons[3]->isChecked());
        EXPECT_TRUE(f.MenuButton2->Down());
        for (auto [button, size] : {std::pair{f.MenuButton1, 32}, {f.MenuButton3, 8}, {f.MenuButton2, 16}}) {
            button->Click();
            EXPECT_EQ(p.Setter().CellSize, size);
            EXPECT_EQ(f.MenuButton1->Down(), button == f.MenuButton1);
            EXPECT_EQ(f.MenuButton2->Down(), button == f.MenuButton2);
            EXPECT_EQ(f.MenuButton3->Down(), button == f.MenuButton3);
        }
        f.RadioButtons[4]->click();
        EXPECT_EQ(f.Direction(), 4);
        f.RadioButtons[0]->click();
        EXPECT_EQ(f.Facing, 0);
        f.RadioButtons[1]->click();
        return int(mrCancel);
    });
    p.Form.ShowModal();
    EXPECT_EQ(p.Form.Facing, 1);
    EXPECT_EQ(p.Form.Direction(), 1);
    EXPECT_EQ(p.Form.RequireCell(), p.Form.NeedCell);
    EXPECT_EQ(p.Form.Map(), p.Form.EditedMap);
}
