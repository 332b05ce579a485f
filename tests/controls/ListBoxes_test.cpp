// The mark, smart and icon list boxes.
#include "ControlTestUtil.h"
#include "controls/IconListBox.h"
#include "controls/MarkListBox.h"
#include "controls/SmartListBox.h"
#include "platform/qt/ClassicLook.h"

#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Drives three list boxes through their own methods and through simulated mouse and key input,
// then checks marks, selection, signal counts and drawn pixels. The fixtures put a list of
// numbered lines in a window and turn a row number into a point to press. Signal counts add up
// through a test, so each expected count includes the steps before it, and moving a step changes
// the later numbers.
QStringList Lines(int n) {
    QStringList lines;
    for (int i = 0; i < n; ++i) lines << QStringLiteral("Line %1").arg(i);
    return lines;
}

// The window is the list's parent and deletes it, so the raw pointer needs no delete.
struct TMarkFixture {
    QWidget Window;
    TMarkListBox* List;
    TMarkFixture() {
        Window.resize(200, 200);
        List = new TMarkListBox(&Window);
        List->setGeometry(5, 5, 150, 150);
        List->addItems(Lines(4));
    }
    // Both points are in viewport coordinates, which is why the tests send their clicks to the
    // viewport and not to the list.
    QPoint Mark(int row) const { return List->MarkCell(row).center(); }
    QPoint Text(int row) const { return List->visualRect(List->model()->index(row, 0)).center(); }
};

TEST(MarkListBox, ClickMarkTable) {
    TMarkListBox list;
    list.addItems(Lines(2));
    QSignalSpy spy(&list, &TMarkListBox::OnClickMark);
    // Ranks run from 0 to 4 and wrap at both ends: back from 0 gives 4, forward from 4 gives 0. In
    // check mode either direction just swaps 0 and 1.
    struct TCase {
        TMarkMode Mode;
        int Start;
        bool Forward;
        int Want;
    } cases[] = {{TMarkMode::mmRank, 0, false, 4}, {TMarkMode::mmRank, 0, true, 1},   {TMarkMode::mmRank, 4, true, 0},
                 {TMarkMode::mmRank, 1, false, 0}, {TMarkMode::mmCheck, 0, false, 1}, {TMarkMode::mmCheck, 1, true, 0}};
    for (const auto& c : cases) {
        list.SetMode(c.Mode);
        list.SetMark(1, c.Start);
        list.ClickMark(1, c.Forward);
        EXPECT_EQ(list.GetMark(1), c.Want);
    }
    // Each ClickMark signals once. The SetMark calls in the loop signal nothing, or the count
    // would be above 6.
    EXPECT_EQ(spy.count(), 6);
    // Outside the lines: reads 0, writes and clicks nothing.
    for (int index : {-1, 2, 100}) {
        EXPECT_EQ(list.GetMark(index), 0);
        list.SetMark(index, 3);
        list.SetChecked(index, true);
        list.ClickMark(index, true);
    }
    EXPECT_EQ(spy.count(), 6);
    EXPECT_EQ(list.GetMark(2), 0);
    // Index 2 was written above while it was still outside the lines. The new line must read 0 and
    // not that stray 3.
    list.addItem(QStringLiteral("new"));
    EXPECT_EQ(list.GetMark(2), 0); // a line added after the last read
    list.SetChecked(2, true);
    EXPECT_EQ(list.GetMark(2), 1);
    EXPECT_TRUE(list.GetChecked(2));
}

TEST(MarkListBox, PressesInTheMarkColumnAndSpace) {
    TMarkFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    QSignalSpy marks(f.List, &TMarkListBox::OnClickMark);
    QSignalSpy clicks(f.List, &TMarkListBox::OnClick);
    QWidget* vp = f.List->viewport();
    // The left button steps a mark backward and the right button steps it forward.
    QTest::mouseClick(vp, Qt::LeftButton, {}, f.Mark(1));
    EXPECT_EQ(f.List->GetMark(1), 4); // A -> E
    QTest::mouseClick(vp, Qt::RightButton, {}, f.Mark(1));
    QTest::mouseClick(vp, Qt::RightButton, {}, f.Mark(1));
    EXPECT_EQ(f.List->GetMark(1), 1); // E -> A -> B
    EXPECT_EQ(marks.count(), 3);
    QTest::mouseClick(vp, Qt::LeftButton, {}, f.Text(2));
    EXPECT_EQ(f.List->currentRow(), 2);
    EXPECT_EQ(f.List->GetMark(2), 0);
    EXPECT_EQ(marks.count(), 3);
    EXPECT_EQ(clicks.count(), 2); // the first press also selected line 1
    QTest::keyClick(f.List, Qt::Key_Space);
    EXPECT_EQ(f.List->GetMark(2), 4);
    EXPECT_EQ(marks.count(), 4);

    // With no current line, Space has nothing to mark and signals nothing.
    f.List->setCurrentRow(-1);
    QTest::keyClick(f.List, Qt::Key_Space);
    EXPECT_EQ(marks.count(), 4);
    EXPECT_EQ(clicks.count(), 2); // the program's selection fires no OnClick
}

TEST(MarkListBox, ItemHeightMarkBoxAndFocusOnlyHighlight) {
    TMarkFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    const int h = TextHeight(f.List->font());
    EXPECT_EQ(f.List->visualRect(f.List->model()->index(1, 0)).top(), h);
    f.List->SetMode(TMarkMode::mmCheck);
    f.List->SetMark(0, 1);
    f.List->setCurrentRow(0);
    f.List->setFocus();
    QImage image = f.List->viewport()->grab().toImage();
    const int boxTop = (h - 11) / 2;
    EXPECT_EQ(image.pixelColor(1, boxTop), SysColor(TSysColor::BtnShadow)); // the box at x 1
    EXPECT_EQ(image.pixelColor(11, boxTop + 10), SysColor(TSysColor::BtnShadow));
    EXPECT_EQ(image.pixelColor(60, h - 1), SysColor(TSysColor::Highlight));
    // The check mark is drawn on line 0, nothing in the box of line 1.
    int checkPixels = 0, emptyBox = 0;
    // Counts black pixels over the same 9 by 9 area in both lines. Adding h moves the area down by
    // one line, and the frame is not counted because it has another colour.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            checkPixels += image.pixelColor(2 + 1 + x, boxTop + 2 + y) == QColor(0, 0, 0);
            emptyBox += image.pixelColor(2 + 1 + x, h + boxTop + 2 + y) == QColor(0, 0, 0);
        }
    EXPECT_GT(checkPixels, 5);
    EXPECT_EQ(emptyBox, 0);
    f.List->clearFocus();
    image = f.List->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(60, h - 1), SysColor(TSysColor::Window));
}

// Adds a popup menu to a three-line list. The menu is a member of the fixture, so a test can ask
// whether it is open.
struct TSmartFixture {
    QWidget Window;
    TSmartListBox* List;
    QMenu Menu;
    TSmartFixture() {
        Window.resize(200, 200);
        List = new TSmartListBox(&Window);
        List->setGeometry(5, 5, 150, 150);
        List->addItems(Lines(3));
        Menu.addAction(QStringLiteral("Copy"));
        List->SetPopupMenu(&Menu);
    }
    QPoint Row(int row) const { return List->visualRect(List->model()->index(row, 0)).center(); }
};

TEST(SmartListBox, RightPressSelectsReleaseOpensTheMenu) {
    TSmartFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    QWidget* vp = f.List->viewport();
    QSignalSpy clicks(f.List, &TSmartListBox::OnClick);
    // Press and release are sent apart to show that the press selects and signals, while the menu
    // waits for the release.
    QTest::mousePress(vp, Qt::RightButton, {}, f.Row(1));
    EXPECT_EQ(f.List->ItemIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(f.Menu.isVisible());
    QTest::mouseRelease(vp, Qt::RightButton, {}, f.Row(1));
    ASSERT_TRUE(f.Menu.isVisible());
    EXPECT_EQ(f.Menu.pos(), vp->mapToGlobal(f.Row(1)));
    // Hidden after each check, so that the next visibility test sees a new opening and not this
    // one.
    f.Menu.hide();

    // The selected line: no OnClick, the menu still opens.
    QTest::mouseClick(vp, Qt::RightButton, {}, f.Row(1));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(f.Menu.isVisible());
    f.Menu.hide();

    // Released outside: no menu.
    QTest::mousePress(vp, Qt::RightButton, {}, f.Row(0));
    QTest::mouseRelease(vp, Qt::RightButton, {}, QPoint(-20, 5));
    EXPECT_FALSE(f.Menu.isVisible());
    EXPECT_EQ(clicks.count(), 2);

    // Below the last line: no line, and OnClick.
    QTest::mousePress(vp, Qt::RightButton, {}, QPoint(20, 140));
    // Three lines do not reach down to y 140, so the press clears the selection, and this change
    // signals too.
    EXPECT_EQ(f.List->ItemIndex(), -1);
    EXPECT_EQ(clicks.count(), 3);
    QTest::mouseRelease(vp, Qt::RightButton, {}, QPoint(20, 140));
    f.Menu.hide();
    // Under this policy Qt leaves right presses and releases to the widget's mouse handlers, and
    // no context menu event opens a second menu.
    EXPECT_EQ(f.List->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST(IconListBox, GlyphIsCutAndItsBottomLeftColourIsNotDrawn) {
    // The format has no alpha, so what is left out when drawing depends on a colour: that of pixel
    // (0, 13), the bottom left after the cut.
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(QColor(0, 255, 0));           // the transparent colour (bottom-left of the 14 x 14)
    glyph.setPixel(0, 0, qRgb(255, 0, 0));   // kept
    glyph.setPixel(15, 15, qRgb(0, 0, 255)); // cut away
    // The last pixel that survives the cut to 14 x 14.
    glyph.setPixel(13, 13, qRgb(0, 0, 255));
    QWidget window;
    window.resize(200, 100);
    auto* list = new TIconListBox(&window);
    list->setGeometry(0, 0, 150, 80);
    list->addItems({QStringLiteral("a"), QStringLiteral("b")});
    list->SetGlyph(glyph);
    EXPECT_EQ(list->Glyph().size(), QSize(14, 14));
    EXPECT_EQ(list->TextOffset(), (16 - TextHeight(list->font())) / 2);
    window.show();
    const QImage image = list->viewport()->grab().toImage();
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).top(), 16);
    // The glyph is drawn one pixel in from the corner, so its pixel (0, 0) shows at (1, 1) and its
    // pixel (13, 13) at (14, 14).
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(14, 14), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(5, 5), SysColor(TSysColor::Window)); // green not drawn
}

} // namespace
} // namespace zev
