// The panorama, backdrop, picture and chip pickers run modally through the test script on
// a project and a resource package in a temporary folder, driven by their
// components and by real mouse events.
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "controls/IconListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"
#include "editor/SelMap.h"
#include "editor/SelPicture.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zev;

namespace {

using zevtest::ClickOk;
using zevtest::RunModally;

constexpr uint16_t kBlack = 0;
// Full red in five bits. It has to equal what the 8-bit palette entry (255, 0, 0) becomes on a
// 16-bit board, since the preview tests compare the two directly.
constexpr uint16_t kRed = Rgb565(31, 0, 0);
constexpr uint16_t kWhite = Rgb565(31, 63, 31);

// An 8-bit picture: red, with green from column Split on.
TBitmap Picture(int width, int height, int split) {
    TBitmap bitmap(width, height, TPixelFormat::pf8bit);
    // Index 0 is black but no pixel uses it: the loop below writes 1 for red and 2 for green.
    // These pictures therefore look the same whether or not a picker treats index 0 as
    // transparent.
    bitmap.Palette = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = x < split ? 1 : 2;
    return bitmap;
}

// Each test gets its own temporary folder, so a test may add, copy or remove pictures without
// touching the others. The project and package folders are global settings, which the fixture
// swaps in and out around the test.
class PicturePickers : public testing::Test {
protected:
    PicturePickers() {
        for (const char* folder : {"project/Panorama", "project/Backdrop", "project/Picture", "package/Panorama",
                                   "package/Backdrop", "package/Picture"})
            std::filesystem::create_directories(Dir / folder);
        // A split equal to the width leaves no green column, so the whole picture is red. This one
        // is larger than the preview frame and the next one smaller, which gives the tests both a
        // scaled and an unscaled case.
        Save("project/Panorama/wide.png", Picture(640, 400, 640));
        Save("project/Panorama/small.png", Picture(100, 50, 100));
        // A text under a picture's name: the picker lists it, but it cannot be loaded.
        zevtest::WriteText(Dir / "project/Panorama/broken.png", "not a picture");
        Save("package/Panorama/sunset.png", Picture(20, 20, 20));
        // Green starts at column 320, just past what the backdrop preview shows, so one column too
        // many or any horizontal squeezing would bring green into view.
        Save("project/Backdrop/arena.png", Picture(400, 300, 320));
        Save("project/Picture/emblem.png", art::EmblemPicture());
        Save("project/Picture/large.png", Picture(640, 400, 640));
        Save("package/Picture/window.png", Picture(20, 20, 20));
        // The old folder has to be read before the next line replaces it, or the destructor would
        // have nothing to restore.
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir() + "project/");
        SetQrbPath((Dir / "package").string());
    }
    ~PicturePickers() override {
        // The destructor's body runs before the members are destroyed, so both global paths leave
        // the temporary folder before Dir goes away.
        SetQrbPath("");
        SetProjectFolder(OldFolder);
    }
    void Save(const char* name, const TBitmap& bitmap) { SavePngFile(bitmap, (Dir / name).string()); }
    // Answers an empty string when no line is current, as with an empty list, so a test can
    // compare the result without a null check.
    static std::string Selected(TFormSelPicture& f) {
        return f.IconListBox1->currentItem() ? f.IconListBox1->currentItem()->text().toStdString() : std::string();
    }
    // Picks a line with a real click, so the list's own selection handling runs. A failed ASSERT
    // returns from this helper only, and the calling test goes on.
    static void Choose(TFormSelPicture& f, const char* line) {
        const auto items = f.IconListBox1->findItems(QString::fromUtf8(line), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << line;
        // The rectangle is in the viewport's coordinates, which is why the click goes to the
        // viewport and not to the list itself. The line has to be scrolled into view, or its
        // centre would lie outside.
        const QRect r = f.IconListBox1->visualItemRect(items[0]);
        QTest::mouseClick(f.IconListBox1->viewport(), Qt::LeftButton, {}, r.center());
    }

    zevtest::TTempFolder Dir;
    std::string OldFolder;
    // Stands in for message boxes during the test and records them, so a test can check that none
    // appeared.
    TMessageBoxResponder Boxes;
};

TEST_F(PicturePickers, TheTableGivesEachPickerItsCaptionSizesAndFolder) {
    TFormSelPanorama panorama;
    TFormSelBackdrop backdrop;
    EXPECT_EQ(panorama.windowTitle().toStdString(), "远景图片");
    EXPECT_EQ(backdrop.windowTitle().toStdString(), "背景图片");
    // The panorama form is 32 pixels taller than the backdrop's. Its list takes up the same 32
    // pixels, while the preview frame keeps its size.
    EXPECT_EQ(panorama.size(), QSize(545, 345));
    EXPECT_EQ(backdrop.size(), QSize(545, 313));
    EXPECT_EQ(panorama.IconListBox1->size(), QSize(177, 276));
    EXPECT_EQ(backdrop.IconListBox1->size(), QSize(177, 244));
    EXPECT_EQ(panorama.ScrollFrame1->size(), QSize(324, 244));
    EXPECT_EQ(backdrop.ScrollFrame1->size(), QSize(324, 244));
    // Folder is a C string, so the comparison has to look at the characters and not at the
    // pointers.
    EXPECT_STREQ(panorama.Picker().Folder, "Panorama");
    EXPECT_STREQ(backdrop.Picker().Folder, "Backdrop");

    // The picture row: the panorama's layout and preview, its own folder, and a
    // sheet whose index 0 is transparent from the start.
    TFormSelPicture picture;
    EXPECT_EQ(picture.windowTitle().toStdString(), "附加图片");
    EXPECT_EQ(picture.size(), QSize(545, 345));
    EXPECT_EQ(picture.IconListBox1->size(), QSize(177, 276));
    EXPECT_EQ(picture.ScrollFrame1->size(), QSize(324, 244));
    EXPECT_STREQ(picture.Picker().Folder, "Picture");
    EXPECT_EQ(picture.Picker().Preview, TPicturePreview::Fitted);
    EXPECT_TRUE(picture.Sheet.Transparent);
    EXPECT_FALSE(panorama.Sheet.Transparent);
    EXPECT_FALSE(backdrop.Sheet.Transparent);
}

TEST_F(PicturePickers, ThePictureRowListsItsFolderAndAnswersAPackageNameBare) {
    TFormSelPicture form;
    // The form is given the bare name, without the package mark, and has to find the marked line
    // by itself.
    form.PictureName = "window";
    EXPECT_EQ(RunModally<TFormSelPicture>(
                  form,
                  [](TFormSelPicture& f) {
                      // The project's files come first and the package's after them with the mark,
                      // both without their extension.
                      EXPECT_EQ(f.Entries(), (std::vector<std::string>{"emblem", "large", "window <QRB>"}));
                      EXPECT_EQ(Selected(f), "window <QRB>");
                      // Only the package's picture is 20 pixels wide; the project's large one is
                      // 640. The width thus shows which file was loaded.
                      EXPECT_EQ(f.Sheet.Width(), 20);
                      return ClickOk(f);
                  }),
              mrOk);
    EXPECT_EQ(form.PictureName, "window");
}

TEST_F(PicturePickers, APackageNameSelectsItsMarkedLineAndOkAnswersTheBareName) {
    TFormSelPanorama form;
    form.PictureName = "sunset";
    EXPECT_EQ(RunModally<TFormSelPanorama>(
                  form,
                  [](TFormSelPanorama& f) {
                      // The unreadable file is listed too, so the list goes by file names and not
                      // by what can be loaded.
                      EXPECT_EQ(f.Entries(), (std::vector<std::string>{"broken", "small", "wide", "sunset <QRB>"}));
                      EXPECT_EQ(Selected(f), "sunset <QRB>");
                      EXPECT_EQ(f.Sheet.Width(), 20); // the package's file
                      return ClickOk(f);
                  }),
              mrOk);
    EXPECT_EQ(form.PictureName, "sunset");
    // FileName() gives the same answer as PictureName, again without the mark.
    EXPECT_EQ(form.FileName(), "sunset");
}

TEST_F(PicturePickers, ANameFoundNowhereSelectsTheFirstLineAndAnEmptyListAnswersNothing) {
    TFormSelPanorama panorama;
    panorama.PictureName = "nowhere";
    EXPECT_EQ(RunModally<TFormSelPanorama>(panorama, ClickOk), mrOk);
    // "broken" is the first line, and OK answers it although its picture cannot be loaded.
    EXPECT_EQ(panorama.PictureName, "broken");

    // This is the only backdrop in either folder, so removing it leaves the list empty.
    std::filesystem::remove(Dir / "project/Backdrop/arena.png");
    TFormSelBackdrop backdrop;
    // The name goes in through FileName() and is read back through PictureName below.
    backdrop.FileName() = "arena";
    EXPECT_EQ(RunModally<TFormSelBackdrop>(backdrop,
                                           [](TFormSelBackdrop& f) {
                                               EXPECT_EQ(f.IconListBox1->count(), 0);
                                               return ClickOk(f);
                                           }),
              mrOk);
    // OK still closes the form with mrOk, but the old name "arena" is dropped and not handed back.
    EXPECT_EQ(backdrop.PictureName, "");
}

TEST_F(PicturePickers, TheChosenLineOpensAsTheSeventhVisibleLine) {
    // Numbering from 10 gives each name two digits, so the order by name is also the order by
    // number.
    for (int i = 0; i < 30; ++i)
        Save(("project/Panorama/p" + std::to_string(10 + i) + ".png").c_str(), Picture(4, 4, 4));
    TFormSelPanorama form;
    form.PictureName = "p30";
    RunModally<TFormSelPanorama>(form, [](TFormSelPanorama& f) {
        const int index = f.IconListBox1->ItemIndex();
        EXPECT_EQ(f.Entries()[size_t(index)], "p30");
        EXPECT_EQ(f.IconListBox1->verticalScrollBar()->value(), index - 6);
        return ClickOk(f);
    });
    EXPECT_EQ(form.PictureName, "p30");
}

TEST_F(PicturePickers, ChoosingLoadsThePictureAndAnUnreadableOneLeavesTheSheetEmpty) {
    TFormSelPanorama form;
    form.PictureName = "wide";
    EXPECT_EQ(RunModally<TFormSelPanorama>(form,
                                           [](TFormSelPanorama& f) {
                                               EXPECT_EQ(f.Sheet.Width(), 640);
                                               Choose(f, "broken");
                                               // The name follows the click even when the load
                                               // fails. The sheet is emptied, so the preview does
                                               // not keep showing the picture chosen before.
                                               EXPECT_EQ(f.PictureName, "broken");
                                               EXPECT_EQ(f.Sheet.Width(), 0);
                                               // A failed load does not stick: the next readable
                                               // picture fills the sheet again.
                                               Choose(f, "small");
                                               EXPECT_EQ(f.Sheet.Width(), 100);
                                               f.ButtonCancel->click();
                                               // The click has already closed the form, so the
                                               // script hands back the result the form holds by
                                               // now.
                                               return f.result();
                                           }),
              mrCancel);
    // The unreadable picture was passed over silently, without a message box.
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(PicturePickers, ADoubleClickOnTheListOrThePreviewConfirms) {
    TFormSelPanorama form;
    EXPECT_EQ(RunModally<TFormSelPanorama>(form,
                                           [](TFormSelPanorama& f) {
                                               const auto items =
                                                   f.IconListBox1->findItems(QStringLiteral("wide"), Qt::MatchExactly);
                                               const QPoint at = f.IconListBox1->visualItemRect(items.at(0)).center();
                                               // The form opens on the first line, "broken". The
                                               // single click moves the selection to "wide", and
                                               // the double click then confirms that line.
                                               QTest::mouseClick(f.IconListBox1->viewport(), Qt::LeftButton, {}, at);
                                               QTest::mouseDClick(f.IconListBox1->viewport(), Qt::LeftButton, {}, at);
                                               return f.result();
                                           }),
              mrOk);
    EXPECT_EQ(form.PictureName, "wide");

    TFormSelBackdrop backdrop;
    EXPECT_EQ(RunModally<TFormSelBackdrop>(backdrop,
                                           [](TFormSelBackdrop& f) {
                                               // No name was given, so the form has opened on its
                                               // first line, "arena", and that is what a double
                                               // click on the preview confirms.
                                               QTest::mouseDClick(f.ScrollFrame1->viewport(), Qt::LeftButton, {},
                                                                  QPoint(20, 20));
                                               return f.result();
                                           }),
              mrOk);
    EXPECT_EQ(backdrop.PictureName, "arena");
}

// The preview of a picture: the board's pixels inside Place are the picture's
// colour, those outside black.
void ExpectPlaced(const TCindralBoard& board, const TRect& place, uint16_t colour) {
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x) {
            // Right and bottom are exclusive: a place of {0, 0, 320, 256} covers columns 0 to 319
            // and rows 0 to 255.
            const bool inside = x >= place.Left && x < place.Right && y >= place.Top && y < place.Bottom;
            // The assertion ends the helper at the first wrong pixel, so a misplaced picture gives
            // one message and not one for each pixel.
            ASSERT_EQ(board.ScanLine(y)[x], inside ? colour : kBlack) << x << "," << y;
        }
}

TEST_F(PicturePickers, ThePanoramaPreviewScalesALargePictureDownAndCentresASmallOne) {
    TFormSelPanorama form;
    form.PictureName = "wide";
    RunModally<TFormSelPanorama>(form, [](TFormSelPanorama& f) {
        const TCindralBoard& board = f.Preview();
        EXPECT_EQ(QSize(board.Width(), board.Height()), f.ScrollFrame1->viewport()->size());
        // The expected place comes from FitRect, so the pixel check shows that the preview draws
        // exactly there. The separate checks on width and left edge guard against FitRect itself
        // giving a wrong place.
        const TRect fitted = FitRect({board.Width(), board.Height()}, {640, 400});
        // The frame is 324 pixels wide, so a picture of 640 columns has to shrink to fit.
        EXPECT_LT(fitted.Width(), 640);
        ExpectPlaced(board, fitted, kRed);
        Choose(f, "small");
        ExpectPlaced(board, FitRect({board.Width(), board.Height()}, {100, 50}), kRed);
        const TRect centred = FitRect({board.Width(), board.Height()}, {100, 50});
        // A picture smaller than the board is not enlarged: it keeps its 100 columns and the spare
        // width is split between both sides.
        EXPECT_EQ(centred.Width(), 100);
        EXPECT_EQ(centred.Left, (board.Width() - 100) / 2);
        return ClickOk(f);
    });
}

// Every pixel of the sheet at its own size within Place: its colour, or black for
// index 0 where the sheet is transparent. Answers how many index 0 pixels there were.
int ExpectDrawnAsItself(const TCindralBoard& board, const TRect& place, const TCindralSheet& sheet) {
    int clear = 0;
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x) {
            const uint8_t index = sheet.ScanLine(y)[x];
            // The comparison adds 1 for each pixel of index 0. Callers expect a total above zero,
            // since otherwise the picture would not have tested transparency at all.
            clear += index == 0;
            const uint16_t expected = index == 0 && sheet.Transparent ? kBlack : sheet.ColorTable[index];
            EXPECT_EQ(board.ScanLine(place.Top + y)[place.Left + x], expected) << x << "," << y;
            // ASSERT works only in functions that return nothing, and this one returns a count.
            // The early return stops the flood of messages after the first wrong pixel instead.
            if (board.ScanLine(place.Top + y)[place.Left + x] != expected) return clear;
        }
    return clear;
}

TEST_F(PicturePickers, ThePicturePreviewSkipsIndexZeroWhereThePanoramaDrawsIt) {
    TFormSelPicture form;
    form.PictureName = "emblem";
    RunModally<TFormSelPicture>(form, [&](TFormSelPicture& f) {
        const TCindralBoard& board = f.Preview();
        const TRect place = FitRect({board.Width(), board.Height()}, {art::kEmblemWidth, art::kEmblemHeight});
        EXPECT_EQ(place.Width(), art::kEmblemWidth); // smaller than the frame: its own size, centred
        EXPECT_EQ(place.Left, (board.Width() - art::kEmblemWidth) / 2);
        EXPECT_NE(f.Sheet.ColorTable[0], kBlack); // index 0 would show if drawn
        EXPECT_GT(ExpectDrawnAsItself(board, place, f.Sheet), 0);
        Choose(f, "large");
        // This picture has no pixel of index 0, so it comes out solid red even on the transparent
        // sheet.
        ExpectPlaced(board, FitRect({board.Width(), board.Height()}, {640, 400}), kRed);
        return ClickOk(f);
    });

    // The same file is now opened by the panorama picker, so a difference in the preview can come
    // only from the picker and not from the picture.
    std::filesystem::copy_file(Dir / "project/Picture/emblem.png", Dir / "project/Panorama/emblem.png");
    TFormSelPanorama panorama;
    panorama.PictureName = "emblem";
    RunModally<TFormSelPanorama>(panorama, [&](TFormSelPanorama& f) {
        const TCindralBoard& board = f.Preview();
        const TRect place = FitRect({board.Width(), board.Height()}, {art::kEmblemWidth, art::kEmblemHeight});
        EXPECT_FALSE(f.Sheet.Transparent);
        // With an opaque sheet the helper expects the pixels of index 0 in their own table colour,
        // where the picture picker left black.
        EXPECT_GT(ExpectDrawnAsItself(board, place, f.Sheet), 0);
        return ClickOk(f);
    });
}

TEST_F(PicturePickers, TheBackdropPreviewShowsTheFirst320ColumnsUnscaled) {
    TFormSelBackdrop form;
    form.PictureName = "arena";
    RunModally<TFormSelBackdrop>(form, [](TFormSelBackdrop& f) {
        const TCindralBoard& board = f.Preview();
        // The board has a fixed size of 320 by 256, unlike the panorama's, which takes the size of
        // the frame's viewport. The picture of 400 by 300 is cut to it.
        EXPECT_EQ(board.Width(), 320);
        EXPECT_EQ(board.Height(), 256);
        ExpectPlaced(board, {0, 0, 320, 256}, kRed); // columns 320.. are green, rows 256.. cut
        // The frame shows the board from its top-left corner.
        const QImage shown = f.ScrollFrame1->viewport()->grab().toImage();
        EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
        // The last visible column is still red, so the board fills the frame's full width.
        EXPECT_EQ(shown.pixelColor(shown.width() - 1, 0), QColor(Qt::red));
        return ClickOk(f);
    });
}

// The project here is one folder with one chip set. ChipSet is declared before Form, which holds a
// pointer to it, so it is destroyed after the form. As the form is a member, tests can read its
// answer after the modal run has ended.
class ChipPicker : public testing::Test {
protected:
    ChipPicker() {
        std::filesystem::create_directories(Dir / "ChipSet");
        SavePngFile(art::ChipSetPicture(), (Dir / "ChipSet/fields.png").string());
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir());
        // The item names its picture without folder or extension; the file saved above is
        // ChipSet/fields.png.
        ChipSet.ChipSetName = "fields";
        Form.ChipSet = &ChipSet;
    }
    ~ChipPicker() override { SetProjectFolder(OldFolder); }

    // The board as the renderer draws Tile into the 32-pixel cell alone.
    bool CellShowsTile(int column, int row, int tile) {
        // Draws the tile afresh on a board of its own, so the picker's cell is compared with the
        // renderer's output and not with stored pixels.
        TNoxChipSetGraphic renderer;
        renderer.SetTransparent(false);
        renderer.SetChipSet(&ChipSet);
        TCindralBoard cell;
        cell.SetSize(32, 32);
        renderer.DrawTile(cell, 0, 0, 32, false, tile, 0);
        // Compares 31 by 31 pixels, because the last row and column of a cell hold the black grid
        // lines. A framed cell fails the comparison, as the frame's white lines fall inside this
        // area.
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 31; ++x)
                if (Form.Board().ScanLine(row * 32 + y)[column * 32 + x] != cell.ScanLine(y)[x]) return false;
        return true;
    }
    void Press(int x, int y) { QTest::mouseClick(Form.PaintBox1, Qt::LeftButton, {}, QPoint(x, y)); }

    zevtest::TTempFolder Dir;
    std::string OldFolder;
    TNoxChipSetItem ChipSet;
    TFormSelMap Form;
};

TEST_F(ChipPicker, AnOrdinarySlotShows27RowsOfLowerTilesWithTheirGridLines) {
    // Slot decides which tiles the picker offers, and Column and Row name the cell it opens on.
    // All three are set before the form runs.
    Form.Slot = 3;
    Form.Column = 1;
    Form.Row = 2;
    EXPECT_EQ(Form.windowTitle().toStdString(), "选择元件");
    EXPECT_EQ(Form.size(), QSize(465, 425));
    EXPECT_EQ(Form.ScrollFrame1->size(), QSize(212, 356));
    EXPECT_EQ(RunModally<TFormSelMap>(Form,
                                      [this](TFormSelMap& f) {
                                          // 27 rows of 32 pixels make 864, and the six columns
                                          // make the width of 192.
                                          EXPECT_EQ(f.PaintBox1->height(), 864);
                                          EXPECT_EQ(f.PaintBox1->width(), 192);
                                          EXPECT_EQ(f.ScrollFrame1->VertScrollBar().Range(), 864);
                                          // The page is the visible height, so the bar can move at
                                          // most 864 - 352 = 512 pixels. One step is one row of
                                          // cells.
                                          EXPECT_EQ(f.ScrollFrame1->VertScrollBar().PageSize(), 352);
                                          EXPECT_EQ(f.ScrollFrame1->VertScrollBar().Increment(), 32);
                                          EXPECT_FALSE(f.ScrollFrame1->HorzScrollBar().Visible());
                                          EXPECT_TRUE(CellShowsTile(0, 0, 49));
                                          EXPECT_TRUE(CellShowsTile(0, 3, 5000));
                                          // From row 3 on the tiles count up from 5000, six to a
                                          // row. Column 5 of row 26 is (26 - 3) * 6 + 5 = 143, so
                                          // the last cell shows 5143.
                                          EXPECT_TRUE(CellShowsTile(5, 26, 5143));
                                          // Rows 1 and 2 advance by 50 for each cell: this one
                                          // lies seven cells after the start of row 1, which gives
                                          // 4049 + 7 * 50 = 4399.
                                          EXPECT_TRUE(CellShowsTile(1, 2, 4399)); // the opening cell, unframed
                                          EXPECT_FALSE(f.Framed());
                                          // The grid lines lie on the last pixel row and column of
                                          // the cell, here 31, so they take nothing from the next
                                          // cell.
                                          for (int i = 0; i < 32; ++i) {
                                              EXPECT_EQ(f.Board().ScanLine(31)[i], kBlack);
                                              EXPECT_EQ(f.Board().ScanLine(i)[31], kBlack);
                                          }
                                          f.ScrollFrame1->VertScrollBar().SetPosition(64);
                                          // Scrolling moves the whole paint box up by two rows of
                                          // cells, so points given relative to the box keep naming
                                          // the same cells.
                                          EXPECT_EQ(f.PaintBox1->y(), -64);
                                          f.ButtonCancel->click();
                                          return f.result();
                                      }),
              mrCancel);
    EXPECT_EQ(std::pair(Form.Column, Form.Row), std::pair(1, 2));
}

TEST_F(ChipPicker, AnObstacleSlotRefusesTheLastColumnAndFramesA64PixelBlock) {
    Form.Slot = 6;
    EXPECT_EQ(RunModally<TFormSelMap>(Form,
                                      [this](TFormSelMap& f) {
                                          // An obstacle slot has 24 rows, three fewer than an
                                          // ordinary one.
                                          EXPECT_EQ(f.PaintBox1->height(), 768);
                                          EXPECT_EQ(f.ScrollFrame1->VertScrollBar().Range(), 768);
                                          // Tiles count from 10000, six to a row, so column 1 of
                                          // row 1 is 10000 + 6 + 1.
                                          EXPECT_TRUE(CellShowsTile(1, 1, 10007));
                                          // 170 / 32 is column 5, the last. A block two cells wide
                                          // starting there would run past the right edge, so the
                                          // click changes neither the frame nor the cell.
                                          Press(170, 10);
                                          EXPECT_FALSE(f.Framed());
                                          EXPECT_EQ(std::pair(f.Column, f.Row), std::pair(0, 0));
                                          // 70 / 32 is column 2 and 100 / 32 is row 3, so the
                                          // block starts at pixel (64, 96).
                                          Press(70, 100);
                                          EXPECT_TRUE(f.Framed());
                                          EXPECT_EQ(std::pair(f.Column, f.Row), std::pair(2, 3));
                                          // The frame's rings: black, white, white, black, 64 pixels across.
                                          const TCindralBoard& b = f.Board();
                                          // Readings are taken ten pixels in from the corner, past
                                          // the side rings, so each one meets the top or bottom
                                          // edge alone.
                                          EXPECT_EQ(b.ScanLine(96)[64 + 10], kBlack);
                                          EXPECT_EQ(b.ScanLine(97)[64 + 10], kWhite);
                                          EXPECT_EQ(b.ScanLine(98)[64 + 10], kWhite);
                                          EXPECT_EQ(b.ScanLine(99)[64 + 10], kBlack);
                                          // The block ends at row 96 + 63 = 159. The rings run
                                          // inwards from there in the same order: black on the
                                          // last row, white on the one before.
                                          EXPECT_EQ(b.ScanLine(96 + 63)[64 + 10], kBlack);
                                          EXPECT_EQ(b.ScanLine(96 + 62)[64 + 10], kWhite);
                                          // The right edge: x is 64 + 62 = 126, one pixel inside
                                          // the black outer ring.
                                          EXPECT_EQ(b.ScanLine(96 + 10)[64 + 62], kWhite);
                                          // The double click falls on the cell already chosen, so
                                          // it confirms the form without changing the answer.
                                          QTest::mouseDClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(70, 100));
                                          return f.result();
                                      }),
              mrOk);
    EXPECT_EQ(std::pair(Form.Column, Form.Row), std::pair(2, 3));
}

TEST_F(ChipPicker, AClickOnAnOrdinarySlotFramesOneCell) {
    Form.Slot = 0;
    RunModally<TFormSelMap>(Form, [this](TFormSelMap& f) {
        // 170 / 32 is column 5 and 40 / 32 is row 1. An ordinary slot takes a single cell, so the
        // last column can be chosen here.
        Press(170, 40);
        EXPECT_EQ(std::pair(f.Column, f.Row), std::pair(5, 1));
        const TCindralBoard& b = f.Board();
        EXPECT_EQ(b.ScanLine(33)[170], kWhite);
        // Rows 33 and 62 are the second and the second last of the cell that spans rows 32 to 63.
        // White on both shows a frame 32 pixels high, not 64.
        EXPECT_EQ(b.ScanLine(32 + 30)[170], kWhite);
        // The left neighbour is still plain, so the frame stays within its own cell. Its tile lies
        // four cells into row 1: 4049 + 4 * 50 = 4249.
        EXPECT_TRUE(CellShowsTile(4, 1, 4249));
        return ClickOk(f);
    });
    EXPECT_EQ(std::pair(Form.Column, Form.Row), std::pair(5, 1));
}

} // namespace

namespace {

TEST_F(ChipPicker, TheMiddleButtonScrollsInsteadOfChoosing) {
    Form.Slot = 0;
    RunModally<TFormSelMap>(Form, [](TFormSelMap& f) {
        // This is a press without a release. It starts the wheel scroller at a point where a left
        // click would have chosen column 2, row 3.
        QTest::mousePress(f.PaintBox1, Qt::MiddleButton, {}, QPoint(70, 100));
        EXPECT_TRUE(f.WheelMaster1->IsScrolling());
        EXPECT_FALSE(f.Framed());
        // The scrolling is ended by hand before OK is clicked, so the form does not close in the
        // middle of it.
        f.WheelMaster1->Stop();
        EXPECT_EQ(f.focusWidget(), f.ScrollFrame1); // the wheel scroller's end gives the frame the focus
        return ClickOk(f);
    });
    // OK answers the opening cell, since the middle button chose nothing.
    EXPECT_EQ(std::pair(Form.Column, Form.Row), std::pair(0, 0));
}

} // namespace
