// The character, face and event graphic pickers, run modally on a project and a
// resource package in a temporary folder: the listing and the line they open on,
// the tile pages, the previews' pixels and the presses and double clicks on them.
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "events/pickers/SelChar.h"
#include "platform/Cp936.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zev;

namespace {

using zevtest::ClickOk;
using zevtest::RunModally;

// A palette whose entries differ, index 0 black.
std::vector<TPaletteEntry> Palette() {
    // Value-initialised, so entry 0 stays black while the loop starts at 1.
    std::vector<TPaletteEntry> palette(256);
    // The products wrap at 256: entry 7 has red 259 - 256 = 3. Entries still differ, since blue
    // falls by one at each step.
    for (int i = 1; i < 256; ++i) palette[size_t(i)] = {uint8_t(i * 37), uint8_t(i * 11), uint8_t(255 - i), 0};
    return palette;
}

// A character set whose pixels tell the cell (4 x 2 characters of 3 patterns by 4
// facings) and the half of the cell they lie in; no pixel is the transparent 0.
TBitmap CharSet() {
    // Twelve columns of 24 pixels by eight rows of 32, which makes 96 cells.
    TBitmap bitmap(288, 256, TPixelFormat::pf8bit);
    const std::vector<TPaletteEntry> palette = Palette();
    bitmap.Palette.assign(palette.begin(), palette.end());
    // Each cell gets two neighbouring values, one for each half: the cell in row 6, column 4 holds
    // 1 + 76 * 2 = 153 on the left and 154 on the right. The highest is 192, so nothing wraps in
    // the byte.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 288; ++x) bitmap.ScanLine(y)[x] = uint8_t(1 + ((y / 32) * 12 + x / 24) * 2 + (x % 24) / 12);
    return bitmap;
}

// A face set whose pixels differ from their neighbours.
TBitmap FaceSet() {
    TBitmap bitmap(192, 192, TPixelFormat::pf8bit);
    const std::vector<TPaletteEntry> palette = Palette();
    bitmap.Palette.assign(palette.begin(), palette.end());
    // Values run from 1 to 250, so the transparent 0 does not occur. A step right adds 1 and a
    // step down 7, so a picture shifted by a pixel is noticed.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 192; ++x) bitmap.ScanLine(y)[x] = uint8_t(1 + (x + 7 * y) % 250);
    return bitmap;
}

std::string Selected(TFormSelGraphic& f) {
    // With no current line the answer is an empty string, which a test sees as a failed comparison
    // instead of a crash.
    return f.IconListBox1->currentItem() ? f.IconListBox1->currentItem()->text().toStdString() : std::string();
}

// Chooses a line with a real mouse click, so the picker's own selection handling runs. A failed
// assertion leaves this helper alone; the calling test carries on.
void Choose(TFormSelGraphic& f, const char* line) {
    const auto items = f.IconListBox1->findItems(QString::fromUtf8(line), Qt::MatchExactly);
    // Guards items[0] below and makes sure the text names a single line.
    ASSERT_EQ(items.size(), 1) << line;
    QTest::mouseClick(f.IconListBox1->viewport(), Qt::LeftButton, {},
                      f.IconListBox1->visualItemRect(items[0]).center());
}

// Sends the press without a release, so the choice has to be made on the press itself. Coordinates
// are those of the viewport.
void Press(TScrollFrame* frame, int x, int y) {
    QTest::mousePress(frame->viewport(), Qt::LeftButton, {}, QPoint(x, y));
}

// Whether every pixel of the board that is not black lies in Rect.
bool OnlyInside(const TCindralBoard& board, const TRect& rect) {
    // Right and Bottom are exclusive. A wholly black board passes as well, so a test that needs
    // the frame to be there has to check one of its pixels too.
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x) {
            const bool inside = x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
            if (board.ScanLine(y)[x] != 0 && !inside) return false;
        }
    return true;
}

// The full value of each channel: 31 for the five-bit red and blue, 63 for the six-bit green.
constexpr uint16_t kWhite = Rgb565(31, 63, 31);

// Gives each test a project and a package folder of its own with small sheets in them. The name
// hero exists in both, guard and kid just in the project, monk and elder just in the package, so
// listing order, the package mark and duplicate names can all be told apart.
class GraphicPickers : public testing::Test {
protected:
    GraphicPickers() {
        // The folders have to exist before the pictures are saved into them.
        for (const char* folder : {"project/CharSet", "project/FaceSet", "package/CharSet", "package/FaceSet"})
            std::filesystem::create_directories(Dir / folder);
        for (const char* name : {"project/CharSet/hero.png", "project/CharSet/guard.png", "package/CharSet/hero.png",
                                 "package/CharSet/monk.png"})
            SavePngFile(CharSet(), (Dir / name).string());
        SavePngFile(FaceSet(), (Dir / "project/FaceSet/kid.png").string());
        SavePngFile(FaceSet(), (Dir / "package/FaceSet/elder.png").string());
        // Read before the setting is replaced; the destructor needs it to put the old folder back.
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir() + "project/");
        SetQrbPath((Dir / "package").string());
    }
    // Runs before the members are destroyed, so the settings stop pointing at the temporary folder
    // while it still exists.
    ~GraphicPickers() override {
        SetQrbPath("");
        SetProjectFolder(OldFolder);
    }

    zevtest::TTempFolder Dir;
    std::string OldFolder;
};

TEST_F(GraphicPickers, ProjectFilesComeFirstThenPackageFilesMarked) {
    // Forty names, z10 to z49, to make the list longer than its window. The files are empty: being
    // listed depends on the name, not on a readable picture.
    for (int i = 0; i < 40; ++i) zevtest::WriteText(Dir / ("project/CharSet/z" + std::to_string(10 + i) + ".png"), "");
    TFormSelChar form;
    form.FileName = "z31";
    EXPECT_EQ(form.windowTitle().toStdString(), "设定角色步行图");
    EXPECT_EQ(form.size(), QSize(417, 345));
    EXPECT_EQ(form.IconListBox1->size(), QSize(177, 276));
    RunModally<TFormSelChar>(form, [](TFormSelChar& f) {
        EXPECT_EQ(f.ScrollFrame1->viewport()->size(), QSize(192, 128));
        // Guard, hero, the forty z files and monk from the package make 43. The package's hero
        // adds no second line, as the project already has that name.
        EXPECT_EQ(f.Entries().size(), 43u);
        // The indices below need all the entries. Returning through ClickOk still closes the
        // dialog, which would otherwise stay open in its modal loop.
        if (f.Entries().size() != 43u) return ClickOk(f);
        EXPECT_EQ(f.Entries()[0], "guard");
        EXPECT_EQ(f.Entries()[1], "hero");
        EXPECT_EQ(f.Entries()[42], "monk <QRB>");
        EXPECT_EQ(Selected(f), "z31");
        // z31 is entry 23: guard and hero come first, then z10 at 2. Six lines above it put the
        // top at 17.
        EXPECT_EQ(f.IconListBox1->verticalScrollBar()->value(), 23 - 6); // the seventh visible line
        return ClickOk(f);
    });
    EXPECT_EQ(form.FileName, "z31");
}

TEST_F(GraphicPickers, APackageFaceSetIsSelectedMarkedAndAnsweredBare) {
    TFormSelFace form;
    form.FileName = "elder";
    form.FaceIndex = 3;
    EXPECT_EQ(form.windowTitle().toStdString(), "设定角色脸谱");
    EXPECT_EQ(RunModally<TFormSelFace>(form,
                                       [](TFormSelFace& f) {
                                           // The name is given bare and matched to the marked
                                           // line; the mark belongs to the list and must not get
                                           // into the answer checked at the end.
                                           EXPECT_EQ(Selected(f), "elder <QRB>");
                                           EXPECT_EQ(f.IconListBox1->verticalScrollBar()->value(), 0);
                                           // FaceSet stores 1 + (1 + 7 * 0) % 250 = 2 at this
                                           // pixel, so the sheet keeps the file's palette indices.
                                           EXPECT_EQ(f.Sheet.ScanLine(0)[1], 2); // the file was loaded
                                           return ClickOk(f);
                                       }),
              mrOk);
    EXPECT_EQ(form.FileName, "elder");
    EXPECT_EQ(form.FaceIndex, 3);
}

TEST_F(GraphicPickers, AnUnknownNameSelectsTheFirstEntry) {
    TFormSelChar form;
    form.FileName = "nobody";
    RunModally<TFormSelChar>(form, [](TFormSelChar& f) {
        // The dialog does not keep a name it cannot find: it moves to the first line, and OK then
        // answers with that line instead of the name given.
        EXPECT_EQ(Selected(f), "guard");
        return ClickOk(f);
    });
    EXPECT_EQ(form.FileName, "guard");
}

TEST_F(GraphicPickers, ThePreviewShowsEveryCharacterTwiceItsSizeFacingDown) {
    TFormSelChar form;
    form.FileName = "hero";
    form.CharIndex = 5;
    RunModally<TFormSelChar>(form, [](TFormSelChar& f) {
        const TCindralBoard& board = f.Preview();
        // Four characters across and two down, each 24 x 32 pattern doubled to 48 x 64.
        EXPECT_EQ(board.Width(), 192);
        EXPECT_EQ(board.Height(), 128);
        // Character 5 facing down (row 2) in the middle pattern (column 1), inside its frame.
        const TPoint cell{72 + 24, 128 + 64};
        // Character 5 is the second in the second row, so its block starts at (72, 128) on the
        // sheet and its cell at (48, 64) on the board. Mismatches are counted, so a wrong picture
        // gives one failure instead of up to 2240.
        int differing = 0;
        // Leaves out four pixels along each edge, where the frame covers the character.
        for (int y = 4; y < 60; ++y)
            for (int x = 4; x < 44; ++x) {
                // Halving both offsets maps each 2 x 2 block of the board to its one source pixel.
                const uint8_t source = f.Sheet.ScanLine(cell.Y + y / 2)[cell.X + x / 2];
                // The board holds 16-bit colours and the sheet palette indices, so the index goes
                // through the colour table first.
                if (board.ScanLine(64 + y)[48 + x] != f.Sheet.ColorTable[source]) ++differing;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(board.ScanLine(64 + 2)[48 + 2], kWhite); // the white ring of the frame
        EXPECT_NE(board.ScanLine(2)[2], kWhite);           // character 0 is not framed
        return ClickOk(f);
    });
}

TEST_F(GraphicPickers, APressChoosesTheCellADoubleClickConfirms) {
    TFormSelChar chars;
    chars.FileName = "hero";
    EXPECT_EQ(RunModally<TFormSelChar>(chars,
                                       [](TFormSelChar& f) {
                                           Press(f.ScrollFrame1, 100, 70);
                                           // Column 100 / 48 = 2 and row 70 / 64 = 1, so 1 * 4 + 2
                                           // = 6.
                                           EXPECT_EQ(f.CharIndex, 6);
                                           EXPECT_EQ(f.Preview().ScanLine(64 + 2)[96 + 2], kWhite);
                                           // The double click has to accept the dialog by itself,
                                           // so the script hands back the result it finds and does
                                           // not press OK.
                                           QTest::mouseDClick(f.ScrollFrame1->viewport(), Qt::LeftButton, {},
                                                              QPoint(100, 70));
                                           return f.result();
                                       }),
              mrOk);
    EXPECT_EQ(chars.CharIndex, 6);

    TFormSelFace faces;
    faces.FileName = "kid";
    EXPECT_EQ(RunModally<TFormSelFace>(faces,
                                       [](TFormSelFace& f) {
                                           // The same point gives index 6 in the face grid too.
                                           Press(f.ScrollFrame1, 100, 70);
                                           return ClickOk(f);
                                       }),
              mrOk);
    EXPECT_EQ(faces.FaceIndex, 6);
}

TEST_F(GraphicPickers, TheEventPickerOpensOnTheTilePageOfItsTile) {
    TFormSelEvChar form;
    // A page holds 48 tiles in six columns, so tile 100 is number 4 of the third page.
    form.TileOffset = 100;
    EXPECT_EQ(form.windowTitle().toStdString(), "动画图片");
    // Direction 2 is down and pattern 1 the middle one, the defaults while no character is chosen.
    EXPECT_EQ(form.Direction, 2);
    EXPECT_EQ(form.Pattern, 1);
    EXPECT_EQ(RunModally<TFormSelEvChar>(form,
                                         [](TFormSelEvChar& f) {
                                             // The three tile pages stand before the files, so the
                                             // first character set is entry 3. Entries are in code
                                             // page 936, whereas Selected answers in UTF-8.
                                             EXPECT_EQ(f.Entries()[0], Utf8ToCp936("*元件单元1"));
                                             EXPECT_EQ(f.Entries()[3], "guard");
                                             EXPECT_EQ(Selected(f), "*元件单元3");
                                             EXPECT_TRUE(f.ShowsTilePage());
                                             // The two panels take turns: this one for tile pages,
                                             // Panel1 for character sets.
                                             EXPECT_TRUE(f.Panel2->isVisible());
                                             EXPECT_FALSE(f.Panel1->isVisible());
                                             // No chip set: only the frame, at row 0, column 4.
                                             const TCindralBoard& board = f.TilePreview();
                                             EXPECT_EQ(board.ScanLine(2)[128 + 2], kWhite);
                                             EXPECT_TRUE(OnlyInside(board, {128, 0, 160, 32}));
                                             Choose(f, "*元件单元1");
                                             // Changing the page keeps the place within it: 100 -
                                             // 2 * 48 = 4.
                                             EXPECT_EQ(f.TileOffset, 4);
                                             Choose(f, "*元件单元2");
                                             Press(f.ScrollFrame2, 40, 70);
                                             // Column 40 / 32 = 1 and row 70 / 32 = 2 give place
                                             // 13, and the second page adds 48.
                                             EXPECT_EQ(f.TileOffset, 61);
                                             return ClickOk(f);
                                         }),
              mrOk);
    // A tile and a character set exclude each other, so the name is empty when a tile is
    // confirmed.
    EXPECT_EQ(form.FileName, "");
    EXPECT_EQ(form.TileId(), 61);
}

TEST_F(GraphicPickers, ATileNumberOutsideThePagesOpensOnTheFirstTile) {
    // One number past the last tile, 143, and one below zero. Both are replaced by tile 0, and OK
    // writes that back.
    for (int offset : {150, -3}) {
        TFormSelEvChar form;
        form.TileOffset = offset;
        EXPECT_EQ(RunModally<TFormSelEvChar>(form,
                                             [](TFormSelEvChar& f) {
                                                 EXPECT_EQ(Selected(f), "*元件单元1");
                                                 EXPECT_TRUE(OnlyInside(f.TilePreview(), {0, 0, 32, 32}));
                                                 return ClickOk(f);
                                             }),
                  mrOk)
            << offset;
        EXPECT_EQ(form.FileName, "") << offset;
        EXPECT_EQ(form.TileOffset, 0) << offset;
    }
}

TEST_F(GraphicPickers, TheEventPickerDrawsCharactersInTheirFacingAndPattern) {
    TFormSelEvChar form;
    form.FileName = "hero";
    form.CharIndex = 1;
    form.Direction = 1;
    form.Pattern = 2;
    EXPECT_EQ(RunModally<TFormSelEvChar>(form,
                                         [](TFormSelEvChar& f) {
                                             EXPECT_EQ(Selected(f), "hero");
                                             EXPECT_TRUE(f.Panel1->isVisible());
                                             // The facing buttons 1 to 4 stand for directions 0 to
                                             // 3, and the pattern buttons 5 to 7 for patterns 0 to
                                             // 2.
                                             EXPECT_TRUE(zevtest::Find<QRadioButton>(f, "RadioButton2")->isChecked());
                                             EXPECT_TRUE(zevtest::Find<QRadioButton>(f, "RadioButton7")->isChecked());
                                             // Character 0 facing right, right pattern: its cell's
                                             // right half at the board's (30, 20).
                                             const uint8_t right = f.Sheet.ScanLine(32 + 10)[48 + 15];
                                             // Board point (30, 20) halves to (15, 10) within the
                                             // cell at (48, 32). CharSet put 1 + (1 * 12 + 2) * 2
                                             // + 1 = 30 there. Character 0 is read although 1 is
                                             // chosen, as the facing and pattern apply to the
                                             // whole preview.
                                             EXPECT_EQ(f.Preview().ScanLine(20)[30], f.Sheet.ColorTable[right]);
                                             zevtest::Find<QRadioButton>(f, "RadioButton3")->click(); // "下"
                                             EXPECT_EQ(f.Direction, 2);
                                             const uint8_t down = f.Sheet.ScanLine(64 + 10)[48 + 15];
                                             // One facing further down the sheet the value is 54,
                                             // so the click has redrawn the preview at once.
                                             EXPECT_EQ(f.Preview().ScanLine(20)[30], f.Sheet.ColorTable[down]);
                                             zevtest::Find<QRadioButton>(f, "RadioButton5")->click(); // "左区"
                                             EXPECT_EQ(f.Pattern, 0);
                                             // A double click on "左" (its first click chooses it) confirms.
                                             auto* left = zevtest::Find<QRadioButton>(f, "RadioButton4");
                                             QTest::mouseClick(left, Qt::LeftButton, {}, left->rect().center());
                                             // A single click chooses the facing but must leave
                                             // the dialog open.
                                             EXPECT_EQ(f.result(), 0);
                                             QTest::mouseDClick(left, Qt::LeftButton, {}, left->rect().center());
                                             return f.result();
                                         }),
              mrOk);
    EXPECT_EQ(form.FileName, "hero");
    EXPECT_EQ(form.CharIndex, 1);
    // The double click confirms with the facing its first click chose, 3 for left, and the pattern
    // picked before it.
    EXPECT_EQ(form.Direction, 3);
    EXPECT_EQ(form.Pattern, 0);
}

} // namespace
