// The battle-animation and monster pickers, run modally on a project and a
// resource package in a temporary folder: the tab of Large and the tab change,
// the half-size battle previews, the hue slider and its strip, and the monster
// previews against boards drawn by the model.
#include "SeededPicture.h"
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"
#include "events/core/MonsterHueRules.h"
#include "events/pickers/SelBattle.h"
#include "events/pickers/SelMonster.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace zev;

namespace {

using zevtest::ClickOk;
using zevtest::RunModally;
const auto Picture = zevtest::SeededPicture;

// With no current item this gives an empty string rather than dereferencing null, so a wrong
// selection shows up as an ordinary failed comparison.
std::string Selected(TIconListBox* list) {
    return list->currentItem() ? list->currentItem()->text().toStdString() : std::string();
}

// The whole line has to match, mark included, so a package picture is chosen as "huge <QRB>" and
// not as "huge". If the line is missing or doubled, ASSERT_EQ returns from this helper only and
// the calling test goes on.
void Choose(TIconListBox* list, const char* line) {
    const auto items = list->findItems(QString::fromUtf8(line), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << line;
    // visualItemRect is in viewport coordinates, so the click has to go to the viewport and not to
    // the list widget around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
}

// Tabs count from 0. The page changes through a click on the tab bar, so the form's own handling
// of a tab change runs as it does for a user.
void ChooseTab(QTabWidget* pages, int tab) {
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// The sizes are compared first, because the loop reads both boards by the width and height of a
// and would run past a smaller b. A pixel takes two bytes, hence the width times 2.
bool SameBoard(const TCindralBoard& a, const TCindralBoard& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.ScanLine(y), b.ScanLine(y), size_t(a.Width()) * 2) != 0) return false;
    return true;
}

// The project folder and the package path are global settings, so the fixture points them at its
// own tree and has to turn them away again. The picture sizes matter: burst and big exceed the 480
// and 640 pixel squares that the battle previews show, dragon is wider than the 240 x 160 monster
// preview, and slime fits inside it. The name shared is in both battle folders with different
// seeds; huge is only in the package.
class BattleMonsterPickers : public testing::Test {
protected:
    BattleMonsterPickers() {
        for (const char* folder : {"project/Battle", "project/Battle2", "project/Monster", "package/Battle2"})
            std::filesystem::create_directories(Dir / folder);
        Save(Picture(500, 490, 1), "project/Battle/burst.png");
        Save(Picture(200, 200, 2), "project/Battle/shared.png");
        Save(Picture(660, 650, 3), "project/Battle2/big.png");
        Save(Picture(200, 200, 4), "project/Battle2/shared.png");
        Save(Picture(120, 90, 5), "package/Battle2/huge.png");
        Save(Picture(300, 100, 6), "project/Monster/dragon.png");
        Save(Picture(64, 48, 7), "project/Monster/slime.png");
        // The old folder has to be read before the next line replaces it.
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir() + "project/");
        SetQrbPath((Dir / "package").string());
    }
    // The destructor runs after a failed assertion too, so the next test does not inherit these
    // settings. Dir is destroyed only after this body, when the project folder no longer points
    // into it.
    ~BattleMonsterPickers() override {
        SetQrbPath("");
        SetProjectFolder(OldFolder);
    }

    void Save(const TBitmap& bitmap, const char* name) { SaveGraphicFile(bitmap, (Dir / name).string()); }
    std::string PathOf(const char* name) const { return (Dir / name).string(); }

    // The monster preview as the model draws it: a 240 x 160 board in palette
    // colour 0, the picture turned by Hue with its top-left corner at (X, Y).
    TCindralBoard MonsterBoard(const char* name, int hue, int x, int y) const {
        TCindralSheet sheet;
        sheet.AutoSize = true;
        sheet.Transparent = true;
        sheet.LoadFromFile(PathOf(name), true);
        // The turn starts from the palette just loaded from the file, so hue is the whole angle
        // and not an addition to an earlier turn.
        sheet.RotateHue(hue);
        TCindralBoard board;
        board.SetSize(240, 160);
        // The background goes down before the picture and covers the whole board, so areas that
        // the picture does not reach also take part in the comparison.
        for (int row = 0; row < 160; ++row) std::fill_n(board.ScanLine(row), 240, sheet.ColorTable[0]);
        // x may be negative: at -30 the first 30 columns of the picture fall off the board.
        board.DrawSheet(x, y, sheet.GetBounds(), sheet);
        return board;
    }

    zevtest::TTempFolder Dir;
    std::string OldFolder;
};

TEST_F(BattleMonsterPickers, LargeOpensTheSecondTabAndTheFirstTabGivesABattlePicture) {
    TFormSelBattle form;
    // Large and FileName are set before the dialog runs, because opening it picks the tab from one
    // and the line from the other.
    form.Large = 1;
    form.FileName = "big";
    EXPECT_EQ(form.windowTitle().toStdString(), "战斗动画");
    ASSERT_EQ(form.PageControl1->count(), 2);
    EXPECT_EQ(form.PageControl1->tabText(0).toStdString(), "普通尺寸的图片");
    EXPECT_EQ(form.PageControl1->tabText(1).toStdString(), "大尺寸的图片");
    EXPECT_EQ(RunModally<TFormSelBattle>(
                  form,
                  [this](TFormSelBattle& f) {
                      EXPECT_EQ(f.PageControl1->currentIndex(), 1);
                      EXPECT_TRUE(f.IconListBox2->isVisible());
                      // The names of the project come first and those found only in the package
                      // follow with their mark, so huge stands after shared although it sorts
                      // before it.
                      EXPECT_EQ(f.Pane2.Entries, (std::vector<std::string>{"big", "shared", "huge <QRB>"}));
                      EXPECT_EQ(Selected(f.IconListBox2), "big");
                      EXPECT_TRUE(f.Entries().empty()); // the first tab is not listed yet
                      // Tab 2 shows the top-left 640 x 640 at half size.
                      EXPECT_EQ(f.ScrollFrame2->viewport()->size(), QSize(320, 320));
                      TCindralSheet sheet;
                      sheet.AutoSize = true;
                      // The file is 660 x 650, so its last 20 columns and 10 rows lie outside the
                      // source square drawn below.
                      sheet.LoadFromFile(PathOf("project/Battle2/big.png"), true);
                      TCindralBoard board;
                      board.SetSize(320, 320);
                      board.StretchDrawSheet({0, 0, 320, 320}, sheet, {0, 0, 640, 640});
                      EXPECT_TRUE(SameBoard(f.Pane2.Board, board));
                      // The first tab: "big" is not there, so its first line.
                      ChooseTab(f.PageControl1, 0);
                      EXPECT_EQ(f.PageControl1->currentIndex(), 0);
                      EXPECT_EQ(Selected(f.IconListBox1), "burst");
                      // The tab change itself rewrites FileName and Large; neither waits for OK.
                      EXPECT_EQ(f.FileName, "burst");
                      EXPECT_EQ(f.Large, 0);
                      EXPECT_EQ(f.ScrollFrame1->viewport()->size(), QSize(240, 240));
                      // AutoSize is still on from above, so this load resizes the sheet to 500 x
                      // 490. The 480 x 480 source then leaves out 20 columns and 10 rows.
                      sheet.LoadFromFile(PathOf("project/Battle/burst.png"), true);
                      board.SetSize(240, 240);
                      board.StretchDrawSheet({0, 0, 240, 240}, sheet, {0, 0, 480, 480});
                      EXPECT_TRUE(SameBoard(f.Preview(), board));
                      return ClickOk(f);
                  }),
              mrOk);
    EXPECT_EQ(form.Large, 0);
    EXPECT_EQ(form.FileName, "burst");
}

TEST_F(BattleMonsterPickers, ATabChangeKeepsTheNameWhereTheOtherFolderHasIt) {
    TFormSelBattle form;
    form.FileName = "SHARED"; // letters compared in either case
    EXPECT_EQ(RunModally<TFormSelBattle>(form,
                                         [](TFormSelBattle& f) {
                                             EXPECT_EQ(f.PageControl1->currentIndex(), 0);
                                             EXPECT_EQ(Selected(f.IconListBox1), "shared");
                                             ChooseTab(f.PageControl1, 1);
                                             EXPECT_EQ(Selected(f.IconListBox2), "shared");
                                             EXPECT_EQ(f.Large, 1);
                                             Choose(f.IconListBox2, "huge <QRB>");
                                             // The mark belongs to the line only; the answer is
                                             // the bare name.
                                             EXPECT_EQ(f.FileName, "huge");
                                             // A double click on the second tab's list is OK.
                                             const auto* item = f.IconListBox2->currentItem();
                                             QTest::mouseDClick(f.IconListBox2->viewport(), Qt::LeftButton, {},
                                                                f.IconListBox2->visualItemRect(item).center());
                                             return f.result();
                                         }),
              mrOk);
    EXPECT_EQ(form.Large, 1);
    EXPECT_EQ(form.FileName, "huge");
}

TEST_F(BattleMonsterPickers, TheSecondTabsPreviewDoubleClickedIsOk) {
    // FileName stays unset, so the tab opens on its first line, big, and that becomes the answer.
    TFormSelBattle form;
    form.Large = 7; // any value but 0 is the second tab
    EXPECT_EQ(RunModally<TFormSelBattle>(form,
                                         [](TFormSelBattle& f) {
                                             EXPECT_EQ(f.PageControl1->currentIndex(), 1);
                                             QTest::mouseDClick(f.ScrollFrame2->viewport(), Qt::LeftButton, {},
                                                                QPoint(10, 10));
                                             return f.result();
                                         }),
              mrOk);
    // The 7 is not handed back: Large comes out as the index of the open tab.
    EXPECT_EQ(form.Large, 1);
    EXPECT_EQ(form.FileName, "big");
}

TEST_F(BattleMonsterPickers, AStoredHueSetsTheSliderAndTheStripAndComesBackInStepsOfTen) {
    // Position 18 stands for hue 0 and each step for 10 degrees, so 135 gives 18 + 13 = 31 and
    // comes back as 130. A negative hue counts down from 18: -90 gives 9 and comes back as 270.
    // The strip's left edge is 6 * position - 216, which is -54 at 27. The hues 5 and 360 both
    // land on 18 and come back as they went in.
    const struct {
        int In, Position, Left, Out;
    } cases[] = {{90, 27, -54, 90}, {135, 31, -30, 130}, {5, 18, -108, 5}, {-90, 9, -162, 270}, {360, 18, -108, 360}};
    for (const auto& c : cases) {
        TFormSelMonster form;
        form.FileName = "slime";
        form.Hue = c.In;
        EXPECT_EQ(RunModally<TFormSelMonster>(form,
                                              [&c](TFormSelMonster& f) {
                                                  EXPECT_EQ(f.Slider1->Position(), c.Position) << c.In;
                                                  EXPECT_EQ(f.Image1->x(), c.Left) << c.In;
                                                  return ClickOk(f);
                                              }),
                  mrOk);
        EXPECT_EQ(form.Hue, c.Out) << c.In;
        EXPECT_EQ(form.FileName, "slime");
    }
}

TEST_F(BattleMonsterPickers, AnotherPictureTurnsTheHueBackToNought) {
    TFormSelMonster form;
    form.FileName = "slime";
    form.Hue = 90;
    RunModally<TFormSelMonster>(form, [this](TFormSelMonster& f) {
        Choose(f.IconListBox1, "dragon");
        EXPECT_EQ(f.Slider1->Position(), 18);
        EXPECT_EQ(f.Image1->x(), -108);
        EXPECT_EQ(f.Hue, 0);
        // Centring a 300 x 100 picture in 240 x 160 gives (240 - 300) / 2 = -30 and (160 - 100) /
        // 2 = 30.
        EXPECT_TRUE(SameBoard(f.Preview(), MonsterBoard("project/Monster/dragon.png", 0, -30, 30)));
        return ClickOk(f);
    });
    EXPECT_EQ(form.Hue, 0);
    EXPECT_EQ(form.FileName, "dragon");
}

TEST_F(BattleMonsterPickers, ThePreviewShowsThePictureTurnedAndCentred) {
    TFormSelMonster form;
    form.FileName = "slime";
    form.Hue = 120;
    EXPECT_EQ(form.windowTitle().toStdString(), "敌方角色图片");
    RunModally<TFormSelMonster>(form, [this](TFormSelMonster& f) {
        EXPECT_EQ(f.ScrollFrame1->viewport()->size(), QSize(240, 160));
        // 64 x 48 in 240 x 160: at (88, 56), turned by 120 degrees (entry 0 kept).
        const TCindralBoard turned = MonsterBoard("project/Monster/slime.png", 120, 88, 56);
        EXPECT_TRUE(SameBoard(f.Preview(), turned));
        // The unturned board has to differ, or the comparison above would also pass if RotateHue
        // changed nothing.
        EXPECT_FALSE(SameBoard(f.Preview(), MonsterBoard("project/Monster/slime.png", 0, 88, 56)));
        // The slider moved by hand (a key steps by the page, 3) turns the kept
        // palette, not the turned one.
        f.Slider1->setFocus();
        QTest::keyClick(f.Slider1, Qt::Key_Right);
        // Hue 120 opened the slider at 18 + 12 = 30; three steps more give 33, which is (33 - 18)
        // * 10 = 150 degrees.
        EXPECT_EQ(f.Slider1->Position(), 33);
        EXPECT_EQ(f.Hue, 150);
        // Turning the palette already turned by 120 would add up to 270 degrees and fail here.
        EXPECT_TRUE(SameBoard(f.Preview(), MonsterBoard("project/Monster/slime.png", 150, 88, 56)));
        return ClickOk(f);
    });
    EXPECT_EQ(form.Hue, 150);
}

TEST_F(BattleMonsterPickers, APictureWiderThanThePreviewIsCutEvenlyOnBothSides) {
    TFormSelMonster form;
    form.FileName = "dragon";
    RunModally<TFormSelMonster>(form, [this](TFormSelMonster& f) {
        // 300 x 100 in 240 x 160: 30 columns cut at each side, 30 rows above and below.
        EXPECT_TRUE(SameBoard(f.Preview(), MonsterBoard("project/Monster/dragon.png", 0, -30, 30)));
        // Columns 30 and 269 are the first and last that remain visible, 240 in all. The seeded
        // picture gives them the indexes 96 and 60, so neither is the background entry.
        const uint8_t leftmost = f.Sheet.ScanLine(0)[30], rightmost = f.Sheet.ScanLine(0)[269];
        EXPECT_EQ(f.Preview().ScanLine(30)[0], f.Sheet.ColorTable[leftmost]);
        EXPECT_EQ(f.Preview().ScanLine(30)[239], f.Sheet.ColorTable[rightmost]);
        // Board row 29 is the last one above the picture, whose row 0 falls on board row 30.
        EXPECT_EQ(f.Preview().ScanLine(29)[100], f.Sheet.ColorTable[0]);
        return ClickOk(f);
    });
}

TEST(HueStrip, TheWindowsCentreShowsTheHueOfEachPosition) {
    const QImage strip = HueStripImage();
    // The size is asserted because the pixel reads below depend on it.
    ASSERT_EQ(strip.size(), QSize(432, 16));
    for (int position = 0; position <= 36; ++position) {
        // The strip starts at HueStripLeft inside the window, so the window's middle falls on this
        // strip column. At position 18 the left edge is -108, which makes it half the window plus
        // 108.
        const int centre = kHueStripWindow / 2 - HueStripLeft(position);
        // Eight-bit channels round the hue by up to a degree.
        const int hue = QColor(strip.pixel(centre, 8)).hsvHue();
        const int off = std::abs(hue - HueOfSliderPosition(position));
        // Hues wrap round at 360: 359 against 0 differs by 359 one way but by 1 the other, so the
        // shorter way counts.
        EXPECT_LE(std::min(off, 360 - off), 1) << position;
    }
    EXPECT_EQ(QColor(strip.pixel(216, 0)), QColor(Qt::red));
}

} // namespace
