// The button list: grid maths, keys, mouse, Space and Enter, the guarded focus index, painting.
#include "ControlTestUtil.h"
#include "controls/ButtonList.h"
#include "controls/ScrollFrame.h"
#include "platform/qt/ClassicLook.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Captions count from 1 while indexes count from 0, so button 15 carries the text "16".
QStringList Numbers(int n) {
    QStringList items;
    for (int i = 1; i <= n; ++i) items << QString::number(i);
    return items;
}

// The client area of 362 x 360 holds 362 / 181 = 2 columns and 360 / 24 = 15 rows. Indexes run
// down a column before moving to the next, so the second column starts at 15.
TEST(ButtonList, GridMaths) {
    const TButtonGrid g = TButtonGrid::Layout({362, 360}, 181, 24, false);
    EXPECT_EQ(g.Columns, 2);
    EXPECT_EQ(g.Rows, 15);
    EXPECT_EQ(g.ButtonRect(15), QRect(181, 0, 181, 24)); // caption 16
    EXPECT_EQ(g.IndexAt({181, 0}, {362, 360}, 30), 15);
    EXPECT_EQ(g.IndexAt({-1, 0}, {362, 360}, 30), -1);
    // The last pixel of the area: column 361 / 181 = 1, row 359 / 24 = 14, index 1 * 15 + 14 = 29.
    EXPECT_EQ(g.IndexAt({361, 359}, {362, 360}, 30), 29);
    // Column 1, row 4 would be index 19, but there are only 18 items.
    EXPECT_EQ(g.IndexAt({200, 100}, {362, 360}, 18), -1); // past the items
    // Snapping cuts the client to whole buttons: 170 holds two of 80, so 160 remains. An area
    // smaller than one button still snaps to one full button, as the next line shows.
    EXPECT_EQ(TButtonGrid::Layout({170, 24}, 80, 24, true).SnappedClient(), QSize(160, 24));
    EXPECT_EQ(TButtonGrid::Layout({10, 10}, 80, 24, true).SnappedClient(), QSize(80, 24));

    // Left and Right step by a whole column (15), Up and Down by one. A step that leaves the grid
    // or reaches a missing item keeps the focus where it is; Down from 14 does not run on into the
    // next column.
    struct TCase {
        int Count, Focus, Key, Want;
        // clang-format off
    } cases[] = {
        {30, 2, Qt::Key_Right, 17},  {30, 17, Qt::Key_Right, 17}, {30, 14, Qt::Key_Down, 14},
        {30, 17, Qt::Key_Left, 2},   {30, 0, Qt::Key_Up, 0},      {30, 0, Qt::Key_Left, 0},
        {18, 16, Qt::Key_Down, 17},  {18, 17, Qt::Key_Down, 17},  {18, 5, Qt::Key_Right, 5}, // 20 missing
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(g.Move(c.Focus, c.Key, c.Count), c.Want) << c.Focus << " " << c.Key;
}

// A dialog with a 30-item list and a default button, so that tests can see whether Enter was used
// by the list or passed on to the dialog. The dialog owns both controls as their parent.
struct TListFixture {
    QDialog Dialog;
    QPushButton* Default;
    TButtonList* List;
    QSignalSpy* Clicks;
    TListFixture() {
        Dialog.resize(420, 420);
        Default = new QPushButton(QStringLiteral("OK"), &Dialog);
        Default->setGeometry(380, 380, 30, 20);
        Default->setDefault(true);
        List = new TButtonList(&Dialog);
        List->SetButtonWidth(181);
        List->SetButtonHeight(24);
        // The list's border takes 2 pixels on each side, so 366 x 364 leaves the client 362 x 360,
        // exactly two columns of fifteen rows.
        List->setGeometry(0, 0, 366, 364);
        List->SetItems(Numbers(30));
        Clicks = new QSignalSpy(List, &TButtonList::OnButtonClick);
    }
    // The spy has no parent, so it is deleted here; the destructor body runs before the Dialog
    // member, and the list with it, is destroyed.
    ~TListFixture() { delete Clicks; }
    // Grid rectangles are relative to the client area, while mouse events need widget coordinates.
    // The result is pure geometry, so an index without an item still gives a point in its empty
    // cell.
    QPoint Centre(int index) const { return List->ClientRect().topLeft() + List->Grid().ButtonRect(index).center(); }
};

TEST(ButtonList, DefaultsAndAutoSize) {
    TButtonList list;
    // Less the border, 164 x 100 is a client of 160 x 96: two columns of 80 by four rows of 24,
    // room for the eight default items.
    EXPECT_EQ(list.size(), QSize(164, 100));
    EXPECT_EQ(list.Items(), Numbers(8));
    EXPECT_EQ(list.ButtonWidth(), 80);
    EXPECT_EQ(list.ButtonHeight(), 24);
    list.show();
    list.resize(174, 100); // client 170 -> 160
    EXPECT_EQ(list.ClientRect().width(), 160);
    list.resize(20, 20);
    EXPECT_EQ(list.ClientRect().size(), QSize(80, 24));
    TListFixture f;
    f.Dialog.show();
    EXPECT_EQ(f.List->ClientRect().size(), QSize(362, 360));
    EXPECT_EQ(f.List->Grid().Rows, 15);
}

// State 0 is up, 1 is pressed and 2 is disabled. States survive a change of items by index as long
// as the index still exists.
TEST(ButtonList, ItemsKeepStatesAndOutsideIndexesDoNothing) {
    TButtonList list;
    list.SetButtonEnabled(1, false);
    list.SetButtonEnabled(7, false);
    // With eight items, 8 and -1 are just outside the valid range 0 to 7.
    list.SetButtonEnabled(8, false);
    list.SetButtonEnabled(-1, false);
    // Shrinking to three items drops the disabled state of button 7, which is why it comes back as
    // up when the list grows again below.
    list.SetItems(Numbers(3));
    EXPECT_EQ(list.ButtonState(1), 2);
    EXPECT_EQ(list.ButtonState(0), 0);
    list.SetItems(Numbers(8));
    EXPECT_EQ(list.ButtonState(7), 0); // a new entry starts up
    list.SetFocusIndex(20);
    EXPECT_EQ(list.FocusIndex(), 0);
}

TEST(ButtonList, MouseClicksOnReleaseOverTheSameButton) {
    TListFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Dialog));
    QTest::mousePress(f.List, Qt::LeftButton, {}, f.Centre(16));
    EXPECT_EQ(f.List->ButtonState(16), 1);
    EXPECT_EQ(f.List->FocusIndex(), 16);
    EXPECT_TRUE(f.List->hasFocus());
    // Dragging off lifts the button but keeps the press tied to 16, so releasing over 3 clicks
    // neither of them.
    QTest::mouseMove(f.List, f.Centre(3));
    EXPECT_EQ(f.List->ButtonState(16), 0);
    QTest::mouseRelease(f.List, Qt::LeftButton, {}, f.Centre(3));
    EXPECT_EQ(f.Clicks->count(), 0);

    // Coming back to the pressed button before the release makes it count as a click again.
    QTest::mousePress(f.List, Qt::LeftButton, {}, f.Centre(16));
    QTest::mouseMove(f.List, f.Centre(3));
    QTest::mouseMove(f.List, f.Centre(16));
    QTest::mouseRelease(f.List, Qt::LeftButton, {}, f.Centre(16));
    ASSERT_EQ(f.Clicks->count(), 1);
    EXPECT_EQ(f.Clicks->at(0).at(0).toInt(), 16);

    // The mouse cannot move the focus to a disabled button: it stays at 16. The arrow keys differ,
    // as the key test shows.
    f.List->SetButtonEnabled(4, false);
    QTest::mouseClick(f.List, Qt::LeftButton, {}, f.Centre(4));
    EXPECT_EQ(f.Clicks->count(), 1);
    EXPECT_EQ(f.List->FocusIndex(), 16);
}

TEST(ButtonList, KeysMoveFocusSpaceAndEnterClick) {
    TListFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Dialog));
    f.List->setFocus();
    f.List->SetFocusIndex(2);
    QTest::keyClick(f.List, Qt::Key_Right);
    EXPECT_EQ(f.List->FocusIndex(), 17);
    f.List->SetButtonEnabled(18, false);
    QTest::keyClick(f.List, Qt::Key_Down);
    EXPECT_EQ(f.List->FocusIndex(), 18); // a disabled button takes the focus

    // Space on a disabled button does nothing; Enter leaves it to the dialog.
    QSignalSpy defaults(f.Default, &QPushButton::clicked);
    QTest::keyClick(f.List, Qt::Key_Space);
    EXPECT_EQ(f.Clicks->count(), 0);
    QTest::keyClick(f.List, Qt::Key_Return);
    EXPECT_EQ(f.Clicks->count(), 0);
    EXPECT_EQ(defaults.count(), 1);

    // Back up to 17, which is enabled. Space only presses the button here; the click waits for the
    // key's real release.
    QTest::keyClick(f.List, Qt::Key_Up);
    QTest::keyPress(f.List, Qt::Key_Space);
    EXPECT_EQ(f.List->ButtonState(17), 1);
    // Auto-repeat presses and releases never end the press.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    for (int i = 0; i < 3; ++i) {
        QApplication::sendEvent(f.List, &repeatRelease);
        QApplication::sendEvent(f.List, &repeatPress);
    }
    EXPECT_EQ(f.Clicks->count(), 0);
    QTest::keyRelease(f.List, Qt::Key_Space);
    ASSERT_EQ(f.Clicks->count(), 1);
    EXPECT_EQ(f.Clicks->at(0).at(0).toInt(), 17);

    // On an enabled button the list uses Enter itself, so the dialog's default button is not
    // clicked. With Shift held, Enter goes to the dialog instead.
    QTest::keyClick(f.List, Qt::Key_Return);
    EXPECT_EQ(f.Clicks->count(), 2);
    EXPECT_EQ(defaults.count(), 1);
    QTest::keyClick(f.List, Qt::Key_Return, Qt::ShiftModifier);
    // Clears the Shift state that the key click leaves in the application, so that it does not
    // affect later input.
    zevtest::ReleaseModifiers(f.List);
    EXPECT_EQ(f.Clicks->count(), 2);
    EXPECT_EQ(defaults.count(), 2);
}

TEST(ButtonList, FocusIndexOutsideTheItemsMeansNoButton) {
    TListFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Dialog));
    f.List->setFocus();
    f.List->SetFocusIndex(5);
    // A press outside every button while Space holds a button.
    QTest::keyPress(f.List, Qt::Key_Space);
    EXPECT_EQ(f.List->ButtonState(5), 1);
    f.List->SetItems(Numbers(10)); // 10 items in 15 rows: the second column is empty
    // Cell 20 lies in column 1, row 5, where there is no item now. The press there ends the hold
    // of Space and sets the focus index to -1, so the later release of Space has nothing to click.
    QTest::mouseClick(f.List, Qt::LeftButton, {}, f.Centre(20));
    EXPECT_EQ(f.List->ButtonState(5), 0);
    EXPECT_EQ(f.List->FocusIndex(), -1);
    QTest::keyRelease(f.List, Qt::Key_Space);
    QTest::keyClick(f.List, Qt::Key_Return);
    f.List->grab(); // painting reads no state
    EXPECT_EQ(f.Clicks->count(), 0);
    // From -1, Down lands on the first button.
    QTest::keyClick(f.List, Qt::Key_Down);
    EXPECT_EQ(f.List->FocusIndex(), 0);

    // A focus index left past the items after they shrink.
    f.List->SetFocusIndex(9);
    // The focus index stays at 9 with only items 0 to 2 left; Space, Enter and painting must all
    // treat that as no button.
    f.List->SetItems(Numbers(3));
    QTest::keyClick(f.List, Qt::Key_Space);
    QTest::keyClick(f.List, Qt::Key_Return);
    f.List->grab();
    EXPECT_EQ(f.Clicks->count(), 0);
    f.List->clearFocus(); // cancel mode
}

TEST(ButtonList, PaintsDefaultFrameAndEngravedCaption) {
    TListFixture f;
    f.List->SetItems({QStringLiteral("WWWW"), QStringLiteral("WWWW")});
    ASSERT_TRUE(zevtest::ShowActive(f.Dialog));
    f.List->setFocus();
    const QPoint origin = f.List->ClientRect().topLeft();
    QImage image = f.List->grab().toImage();
    // The focused enabled button: a black frame on its rectangle.
    EXPECT_EQ(image.pixelColor(origin + QPoint(0, 10)), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(origin + QPoint(90, 0)), QColor(0, 0, 0));
    EXPECT_NE(image.pixelColor(origin + QPoint(0, 24 + 10)), QColor(0, 0, 0)); // the other has none
    f.List->SetButtonEnabled(1, false);
    image = f.List->grab().toImage();
    // The inset of 2 keeps the button's edges out of the count, so that only face and caption
    // pixels are measured.
    const QRect r = f.List->Grid().ButtonRect(1).translated(origin).adjusted(2, 2, -2, -2);
    // Engraved: lighter than the face (the highlight copy) and grey, never dark text.
    int light = 0, grey = 0, dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // Each comparison adds 0 or 1 to its counter. The counts need only exceed 5, so the
            // check does not depend on the exact shape of the font.
            const int l = image.pixelColor(x, y).lightness();
            light += l > SysColor(TSysColor::BtnFace).lightness();
            grey += l < 180 && l >= 100;
            dark += l < 64;
        }
    EXPECT_GT(light, 5);
    EXPECT_GT(grey, 5);
    EXPECT_EQ(dark, 0);
}

} // namespace
} // namespace zev
