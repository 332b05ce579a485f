// The map editor form on the offscreen platform: the two context menus by name
// (captions, shown shortcuts, pictures, separators), the selection through real
// mouse events with SelectArea over it, the marching ants painted over the board,
// and the keys of the editor's controls.
#include "editor/DataModule1.h"
#include "editor/MapEditor.h"

#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "editor/core/EditorCoreTestSupport.h"
#include "platform/qt/QtText.h"
#include "support/PlatformDoubles.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace zev;

namespace {

// The members are destroyed in reverse order, so Host deletes Form, its child, while the project,
// the clipboard double and the images still exist. Ed refers into Form, and the clock's lambda
// holds this, so a copied or moved window would keep reading the old one.
struct TEditorWindow {
    TDataModule1 Images;
    zevtest::TEditorProject Project{20, 15};
    TScopedMemoryClipboard Board;
    QWidget Host;
    TFormMapEditor* Form = new TFormMapEditor(&Host);
    TMapEditor& Ed = Form->Editor();
    // The editor's clock reads this field, so time stands still until a test writes a new value.
    uint32_t Now = 0;

    TEditorWindow() {
        Host.resize(640, 480);
        Form->setGeometry(0, 0, 640, 480);
        Host.show();
        QApplication::processEvents();
        Ed.Clock = [this] { return Now; };
        Ed.MapTree = &Project.Tree;
        Ed.Map = &Project.Map;
        Ed.Reload();
        Ed.SetEditMode(emLower);
        Ed.SetTool(etSelect);
        QApplication::processEvents();
    }
    // Turns a cell into paint box coordinates by taking off the scrolled distance. With 32-pixel
    // cells and an unscrolled view, cell (2, 3) starts at (64, 96). It reads CellSize on each
    // call, so it follows a change of zoom.
    QPoint Corner(int col, int row) const { return {col * Ed.CellSize - Ed.ViewX, row * Ed.CellSize - Ed.ViewY}; }
    // Searches the form's whole tree of children and answers null for an unknown name, so callers
    // check the result before using it.
    QAction* Action(const char* name) const { return Form->findChild<QAction*>(QString::fromUtf8(name)); }
    // The painted colours of the row of pixels from (x, y) on.
    std::vector<QRgb> Row(const QImage& image, int x, int y, int length) const {
        std::vector<QRgb> out;
        // The mask drops the alpha byte, so plain white compares as 0xFFFFFF and black as 0.
        for (int i = 0; i < length; ++i) out.push_back(image.pixel(x + i, y) & 0xFFFFFF);
        return out;
    }
};

} // namespace

TEST(MapEditorForm, MenusHoldTheItemsByName) {
    TEditorWindow w;
    struct Row {
        const char* Menu;
        const char* Name;
        const char* Text; // caption, a tab and the shortcut shown
        int Image;
    };
    const Row rows[] = {
        {"PopupMenu1", "Menu_MapChips_Cut", "剪切(&T)\tCtrl+X", 34},
        {"PopupMenu1", "Menu_MapChips_Copy", "复制(&C)\tCtrl+C", 35},
        {"PopupMenu1", "Menu_MapChips_Paste", "粘贴(&P)\tCtrl+V", 36},
        {"PopupMenu1", "Menu_MapChips_Clear", "删除(&L)\tDel", 37},
        {"PopupMenu1", "Menu_MapChips_SelectAll", "选择全部(&A)\tCtrl+A", 38},
        {"PopupMenu2", "Menu_Event_New", "制作事件(&E)\tEnter", 50},
        {"PopupMenu2", "Menu_Event_Edit", "编辑事件(&E)\tEnter", 51},
        {"PopupMenu2", "Menu_Event_Cut", "剪切(&T)\tCtrl+X", 53},
        {"PopupMenu2", "Menu_Event_Copy", "复制(&C)\tCtrl+C", 54},
        {"PopupMenu2", "Menu_Event_Paste", "粘贴(&P)\tCtrl+V", 55},
        {"PopupMenu2", "Menu_Event_Delete", "删除(&L)\tDel", 56},
        {"PopupMenu2", "Menu_Event_MoveEvent", "建立移动事件(&M)", 52},
        {"PopupMenu2", "Menu_SetPartyPosition", "设定玩家初期位置(&S)", 57},
        {"PopupMenu2", "Menu_SetShipPosition", "设定交通工具初期位置(&H)", 58},
    };
    w.Form->PopupMenu1->popup(QPoint(10, 10)); // the pictures come with the first showing
    w.Form->PopupMenu2->popup(QPoint(10, 10));
    QApplication::processEvents();
    w.Form->PopupMenu1->close();
    w.Form->PopupMenu2->close();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        QAction* a = w.Action(r.Name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), Utf8(r.Text));
        EXPECT_TRUE(a->shortcut().isEmpty()); // the keys act through the key rules only
        // Both pictures pass through a QPixmap and end in the same 32-bit format without alpha, so
        // the comparison sees colours and not a difference in storage.
        EXPECT_EQ(
            a->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_RGB32),
            QPixmap::fromImage(w.Images.ImageListEx1.Image(r.Image)).toImage().convertToFormat(QImage::Format_RGB32));
        // The lookup by name searches both menus, so an item placed in the wrong one would still
        // be found. Its parent tells which menu holds it.
        EXPECT_EQ(a->parent()->objectName(), QString::fromUtf8(r.Menu));
    }
    QStringList names;
    // The rows above prove that each item exists but not its order. Joining the names checks
    // order, separators and surplus items in one comparison, and a failure prints the whole menu.
    for (QAction* a : w.Form->PopupMenu2->actions()) names << a->objectName();
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(),
              std::string("Menu_Event_New Menu_Event_Edit Menu_Event_N1 Menu_Event_Cut Menu_Event_Copy "
                          "Menu_Event_Paste Menu_Event_Delete Menu_Event_N2 Menu_Event_MoveEvent "
                          "Menu_Event_N3 Menu_SetPartyPosition Menu_SetShipPosition"));
    EXPECT_TRUE(w.Action("Menu_Event_N2")->isSeparator());

    // The popup handler runs before the menu shows.
    w.Form->PopupMenu1->popup(QPoint(10, 10));
    QApplication::processEvents();
    // Nothing has been selected in this fresh window, so there is nothing to cut, while selecting
    // everything is possible with the select tool.
    EXPECT_FALSE(w.Action("Menu_MapChips_Cut")->isEnabled());
    EXPECT_TRUE(w.Action("Menu_MapChips_SelectAll")->isEnabled());
    w.Form->PopupMenu1->close();
}

TEST(MapEditorForm, TilesThatNameNoTileDrawBlankWithoutABox) {
    // A map file may hold ids no chip set draws. Row 0: such lower ids beside 20000,
    // which has always drawn nothing; row 1: such upper ids over water beside 20000.
    TMessageBoxResponder boxes;
    TEditorWindow w;
    // Entry 0 is the reference: its cell is taken as blank, and the cells of the other five ids
    // must match it pixel for pixel.
    const int lower[] = {20000, 9999, -1, -32768, 6000, 5144};
    const int upper[] = {20000, 9999, -1, -32768, 6000, 5144};
    for (int i = 0; i < 6; ++i) {
        w.Project.Map.Lower.SetTile(i, 0, lower[i]);
        w.Project.Map.Upper.SetTile(i, 1, upper[i]);
    }
    for (int zoom : {32, 16, 4}) {
        SCOPED_TRACE(zoom);
        w.Ed.SetCellSize(zoom);
        // The tiles went straight into the map, past the editor, so the test reloads before it
        // grabs the board.
        w.Ed.Reload();
        QApplication::processEvents();
        const QImage shot = w.Form->PaintBox->grab().toImage();
        auto cell = [&](int col, int row) { return shot.copy(QRect(w.Corner(col, row), QSize(zoom, zoom))); };
        for (int i = 1; i < 6; ++i) {
            EXPECT_EQ(cell(i, 0), cell(0, 0)) << lower[i];
            EXPECT_EQ(cell(i, 1), cell(0, 1)) << upper[i];
        }
    }
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
}

TEST(MapEditorForm, SelectDragShowsSelectAreaAndTheAnts) {
    TEditorWindow w;
    QWidget* box = w.Form->PaintBox;
    // The drag runs from the corner of cell (2, 3) to the corner of cell (6, 5). Right and bottom
    // are exclusive, so it selects columns 2 to 5 and rows 3 to 4: four cells by two, or 128 by 64
    // pixels.
    QTest::mousePress(box, Qt::LeftButton, {}, w.Corner(2, 3));
    QTest::mouseMove(box, w.Corner(6, 5));
    QTest::mouseRelease(box, Qt::LeftButton, {}, w.Corner(6, 5));
    QApplication::processEvents();
    ASSERT_EQ(w.Ed.Selection.Right, 6);
    QWidget* area = w.Form->findChild<QWidget*>(QStringLiteral("SelectArea"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->geometry(), QRect(w.Corner(2, 3), QSize(4 * 32, 2 * 32)));
    EXPECT_EQ(area->parentWidget(), box);
    // SelectArea lies over the board on which the ants are painted, so a filled background would
    // hide them.
    EXPECT_FALSE(area->autoFillBackground());

    // The top edge: white and black dots one pixel apart, moved by the clock's counter.
    const QPoint top = w.Corner(2, 3);
    w.Now = 0;
    // Sampling starts 8 pixels in from the corner and takes 16, well within the 128-pixel edge, so
    // neither side edge gets into the row.
    const auto at0 = w.Row(box->grab().toImage(), top.x() + 8, top.y(), 16);
    // The dots repeat every two pixels, so a shift of one pixel swaps black and white at each
    // position. That is why the loop expects every sample to differ from its earlier self.
    w.Now = 64; // one pixel further
    const auto at64 = w.Row(box->grab().toImage(), top.x() + 8, top.y(), 16);
    for (size_t i = 0; i < at0.size(); ++i) {
        EXPECT_TRUE(at0[i] == 0xFFFFFF || at0[i] == 0) << i;
        if (i + 1 < at0.size()) {
            EXPECT_NE(at0[i], at0[i + 1]) << i;
        }
        EXPECT_NE(at0[i], at64[i]) << i;
    }
    w.Now = 1024; // sixteen pixels: the same dots
    EXPECT_EQ(w.Row(box->grab().toImage(), top.x() + 8, top.y(), 16), at0);

    // Another tool: no ants, SelectArea hidden, the board shows.
    w.Ed.SetTool(etPen);
    QApplication::processEvents();
    EXPECT_FALSE(area->isVisible());
    // The clock still stands at 1024, where the ants would look exactly like at0, so a difference
    // here comes from their absence and not from their movement.
    const auto plain = w.Row(box->grab().toImage(), top.x() + 8, top.y(), 16);
    EXPECT_NE(plain, at0);
}

TEST(MapEditorForm, SelectAreaMovesTheSelectionAndKeysActInTheEditor) {
    TEditorWindow w;
    w.Project.Map.Lower.SetTile(2, 3, 5007);
    w.Ed.Pens[emLower].Width = w.Ed.Pens[emLower].Height = 1;
    w.Ed.Pens[emLower].SetChip(0, 0, 3049);
    QWidget* box = w.Form->PaintBox;
    w.Form->MapFrame->setFocus();
    QTest::keyClick(w.Form->MapFrame, Qt::Key_A, Qt::ControlModifier);
    // The project's map is 20 columns wide, so an exclusive right edge of 20 means that the
    // selection reaches the last column.
    ASSERT_EQ(w.Ed.Selection.Right, 20);
    QWidget* area = w.Form->SelectArea;
    // These points are in SelectArea's own coordinates. Moving by 32 pixels shifts the selection
    // one cell to the right, taking tile 5007 from column 2 to column 3.
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(area, QPoint(100 + 32, 100));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(100 + 32, 100));
    EXPECT_EQ(w.Ed.Selection.Left, 1);
    EXPECT_EQ(w.Project.Map.Lower.GetTile(3, 3), 5007);
    // Column 0 is what the move vacates. It reads 3000 afterwards, not the pen's own chip 3049.
    EXPECT_EQ(w.Project.Map.Lower.GetTile(0, 3), 3000);
    // The whole drag makes one undo step, so the single Ctrl+Z further down is enough to bring the
    // tile back.
    EXPECT_EQ(w.Ed.UndoRing.Depth, 1);

    QTest::keyClick(w.Form->MapFrame, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(w.Board.Board().Has(kChipsClipboardFormat));
    // Copying also drops the selection.
    EXPECT_FALSE(w.Ed.HasSelection());
    QTest::keyClick(w.Form->MapFrame, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Project.Map.Lower.GetTile(2, 3), 5007);
    // The pen tool: Ctrl+A does nothing.
    w.Ed.SetTool(etPen);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(w.Ed.HasSelection());
}
