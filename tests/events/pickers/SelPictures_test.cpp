// The picture pickers of the database fields, run modally on a project and a
// resource package in a temporary folder: the member table, the line a picker
// opens on, the previews against boards drawn by the model, the battler grid,
// the system picker's modes and options, and the double clicks.
#include "SeededPicture.h"
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/BoardImage.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "events/pickers/SelAccessory.h"
#include "events/pickers/SelCBAStandard.h"
#include "events/pickers/SelCBAWeapon.h"
#include "events/pickers/SelChipSet.h"
#include "events/pickers/SelGameOver.h"
#include "events/pickers/SelSystem.h"
#include "events/pickers/SelTitle.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using namespace zev;

namespace {

using zevtest::ClickOk;
using zevtest::RunModally;
const auto Picture = zevtest::SeededPicture;

// A form with nothing selected, as with an empty folder, gives an empty string and no null
// dereference.
std::string Selected(TFormSelPictureBase& f) {
    return f.IconListBox1->currentItem() ? f.IconListBox1->currentItem()->text().toStdString() : std::string();
}

// Boards of different sizes are unequal at once, which also keeps the row comparison inside both
// of them. Rows are compared through ScanLine one at a time, so nothing is assumed about how they
// follow each other in memory.
bool SameBoard(const TCindralBoard& a, const TCindralBoard& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.ScanLine(y), b.ScanLine(y), size_t(a.Width()) * 2) != 0) return false;
    return true;
}

// Whether the preview frame shows the top-left of Board on its whole client area.
bool ShowsBoard(TScrollFrame* frame, TCindralBoard& board) {
    // The grab is brought to 16 bits a pixel, the depth of the boards, so that the comparison
    // below can be exact. QImage equality also takes in the format, so both sides have to be
    // RGB16.
    const QImage shown = frame->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB16);
    // The board may be larger than the frame: the 160 x 128 system board is cut to the 80 rows
    // that the frame shows.
    const QImage expected = BoardImage(board).copy(0, 0, shown.width(), shown.height());
    // The size is checked apart from the pixels, because the expected image is cut to whatever
    // size was grabbed and would match a grab of the wrong size as well.
    return shown.size() == frame->viewport()->size() && shown == expected;
}

// The sheet of the member's size (or the picture's) loaded from File as the
// pickers load it.
void LoadModel(TCindralSheet& sheet, const TPictureMember& member, const std::string& file) {
    // The flags and the size have to be in place before LoadFromFile, as in the pickers. A member
    // with AutoSize has 0 x 0 in the table and takes its size from the picture, so SetSize is left
    // out for it.
    sheet.Transparent = member.Transparent;
    sheet.AutoSize = member.AutoSize;
    if (!member.AutoSize) sheet.SetSize(member.SheetWidth, member.SheetHeight);
    sheet.LoadFromFile(file, true);
}

// These are the two colours of the selection frame as board pixels. White is the full value of
// each 5-6-5 channel: 31, 63 and 31.
constexpr uint16_t kBlack = 0, kWhite = Rgb565(31, 63, 31);

// The fixture points the global project folder and package path at an empty temporary folder. It
// makes no subfolders itself; a test adds what it needs with Put, and a test that adds nothing
// runs on folders that do not exist.
class SelPictures : public testing::Test {
protected:
    SelPictures() {
        // The old folder is read before it is replaced, so that the destructor can put it back.
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir() + "project/");
        SetQrbPath((Dir / "package").string());
    }
    // This also cleans up after a test that sets a project folder of its own, and it runs when an
    // assertion has failed. The temporary folder is a member, so it outlives this body.
    ~SelPictures() override {
        SetQrbPath("");
        SetProjectFolder(OldFolder);
    }
    // Writes Where/Folder/Name.png ("project" or "package").
    std::string Put(const char* where, const char* folder, const std::string& name, int width, int height,
                    int seed = 0) {
        // An existing folder is no error here, so several pictures can go into the same one.
        std::filesystem::create_directories(Dir / where / folder);
        const std::string path = (Dir / where / folder / (name + ".png")).string();
        SavePngFile(Picture(width, height, seed), path);
        // The path goes back to the caller, which can load the same file into a model sheet and
        // compare. Different seeds keep two pictures of one name apart.
        return path;
    }

    zevtest::TTempFolder Dir;
    std::string OldFolder;
};

// This needs no fixture, since it reads only the constant table and opens no form or file.
TEST(SelPicturesTable, TheMembersTable) {
    struct Row {
        const char* Class;
        const char* Caption;
        const char* Folder;
        int SheetWidth, SheetHeight;
        bool Transparent, AutoSize;
        int PreviewWidth, PreviewHeight;
    };
    // The order counts, because row i is compared with kPictureMembers[i]. Battle and Monster have
    // no fixed sheet size: they are 0 x 0 with AutoSize on.
    const Row rows[] = {
        {"TFormSelTitle", "游戏标题图", "Title", 320, 240, false, false, 320, 240},
        {"TFormSelGameOver", "游戏结束图片", "GameOver", 320, 240, false, false, 320, 240},
        {"TFormSelAccessory", "装框图片", "Frame", 320, 240, false, false, 320, 240},
        {"TFormSelChipSet", "设定地图元件", "ChipSet", 480, 256, false, false, 240, 128},
        {"TFormSelSystem", "设定系统图", "System", 160, 128, false, false, 160, 80},
        {"TFormSelBattle", "战斗动画", "Battle", 0, 0, false, true, 240, 240},
        {"TFormSelCBAWeapon", "武器战斗图", "BattleWeapon", 192, 512, true, false, 256, 128},
        {"TFormSelCBAStandard", "角色战斗图", "BattleCharSet", 144, 384, true, false, 192, 96},
        {"TFormSelMonster", "敌方角色图片", "Monster", 0, 0, true, true, 240, 160},
    };
    // The counts have to agree before the loop indexes the table by the length of rows. A member
    // added to the table therefore fails here until it has a row too.
    ASSERT_EQ(std::size(rows), kPictureMembers.size());
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const TPictureMember& m = kPictureMembers[i];
        EXPECT_STREQ(m.ClassName, r.Class);
        // The addresses are compared, so the lookup by class name has to return the table's own
        // entry and not a copy or an equal row elsewhere.
        EXPECT_EQ(&PictureMember(r.Class), &m);
        EXPECT_STREQ(m.Caption, r.Caption) << r.Class;
        EXPECT_STREQ(m.Folder, r.Folder) << r.Class;
        EXPECT_EQ(m.SheetWidth, r.SheetWidth) << r.Class;
        EXPECT_EQ(m.SheetHeight, r.SheetHeight) << r.Class;
        EXPECT_EQ(m.Transparent, r.Transparent) << r.Class;
        EXPECT_EQ(m.AutoSize, r.AutoSize) << r.Class;
        EXPECT_EQ(m.PreviewWidth, r.PreviewWidth) << r.Class;
        EXPECT_EQ(m.PreviewHeight, r.PreviewHeight) << r.Class;
    }
    // An unknown class name throws; it does not fall back to some other row.
    EXPECT_THROW(PictureMember("TFormSelNothing"), std::out_of_range);
}

// Each picker lists its own folder and has its row's caption, sheet and preview.
TEST_F(SelPictures, EachPickerOpensOnItsFolderWithItsSizes) {
    struct Case {
        const char* Class;
        std::function<std::unique_ptr<TFormSelPictureBase>()> Make;
    };
    // The forms come from functions, so each one is built inside the loop, after the pictures are
    // on disk, and is gone before the next begins. They are held through the base class, which
    // lets one body test them all.
    const Case cases[] = {
        {"TFormSelTitle", [] { return std::make_unique<TFormSelTitle>(); }},
        {"TFormSelGameOver", [] { return std::make_unique<TFormSelGameOver>(); }},
        {"TFormSelAccessory", [] { return std::make_unique<TFormSelAccessory>(); }},
        {"TFormSelChipSet", [] { return std::make_unique<TFormSelChipSet>(); }},
        {"TFormSelSystem", [] { return std::make_unique<TFormSelSystem>(); }},
        {"TFormSelCBAWeapon", [] { return std::make_unique<TFormSelCBAWeapon>(); }},
        {"TFormSelCBAStandard", [] { return std::make_unique<TFormSelCBAStandard>(); }},
    };
    // Each folder of the table gets one picture named after it, so a picker that read the wrong
    // folder would list a wrong name.
    for (const TPictureMember& m : kPictureMembers) Put("project", m.Folder, std::string("in") + m.Folder, 32, 32);
    for (const Case& c : cases) {
        const TPictureMember& row = PictureMember(c.Class);
        const std::unique_ptr<TFormSelPictureBase> form = c.Make();
        EXPECT_EQ(form->windowTitle().toStdString(), row.Caption);
        // The sheet has its size and flags from construction on: nothing has been shown or loaded
        // yet at this point.
        EXPECT_EQ(form->Sheet.Width(), row.SheetWidth) << c.Class;
        EXPECT_EQ(form->Sheet.Height(), row.SheetHeight) << c.Class;
        EXPECT_EQ(form->Sheet.Transparent, row.Transparent) << c.Class;
        EXPECT_EQ(RunModally<TFormSelPictureBase>(
                      *form,
                      [&](TFormSelPictureBase& f) {
                          EXPECT_EQ(f.ScrollFrame1->viewport()->size(), QSize(row.PreviewWidth, row.PreviewHeight))
                              << c.Class;
                          // Exactly one entry is expected, so names from the other folders must
                          // not slip in either.
                          EXPECT_EQ(f.Entries(), std::vector<std::string>{std::string("in") + row.Folder}) << c.Class;
                          return ClickOk(f);
                      }),
                  mrOk)
            << c.Class;
        // FileName was never set, so the answer is the folder's first and only line.
        EXPECT_EQ(form->FileName, std::string("in") + row.Folder);
    }
}

TEST_F(SelPictures, ThePickerOpensOnTheStoredName) {
    // The name gamma is stored twice, with seed 1 in the project and seed 2 in the package, while
    // zeta exists only in the package.
    for (const char* name : {"alpha", "gamma", "mixed"}) Put("project", "Title", name, 320, 240, 1);
    Put("package", "Title", "gamma", 320, 240, 2);
    const std::string zeta = Put("package", "Title", "zeta", 320, 240, 3);
    struct Case {
        const char* Stored;
        const char* Line;
        const char* Answer;
    };
    // The type is spelled out because a bare braced list of Case values gives the loop no type to
    // deduce.
    for (const Case& c : std::initializer_list<Case>{
             {"gamma", "gamma", "gamma"},    // in both places: listed once, unmarked
             {"zeta", "zeta <QRB>", "zeta"}, // only in the package
             {"MIXED", "mixed", "mixed"},    // another case
             {"nobody", "alpha", "alpha"},   // unknown: the first line
             {"", "alpha", "alpha"},         // empty: the first line
         }) {
        TFormSelTitle form;
        form.FileName = c.Stored;
        EXPECT_EQ(RunModally<TFormSelPictureBase>(
                      form,
                      [&](TFormSelPictureBase& f) {
                          // The list is the same for each stored name; only the selected line and
                          // the answer differ.
                          EXPECT_EQ(f.Entries(), (std::vector<std::string>{"alpha", "gamma", "mixed", "zeta <QRB>"}));
                          EXPECT_EQ(Selected(f), c.Line) << c.Stored;
                          // The answer is already in FileName while the dialog is open, in the
                          // spelling of the file and without the mark: MIXED becomes mixed, and
                          // zeta stays zeta although its line is marked.
                          EXPECT_EQ(f.FileName, c.Answer) << c.Stored;
                          return ClickOk(f);
                      }),
                  mrOk);
        EXPECT_EQ(form.FileName, c.Answer) << c.Stored;
    }
    // The package's picture was loaded for its marked line.
    TFormSelTitle form;
    form.FileName = "zeta";
    RunModally<TFormSelPictureBase>(form, [&](TFormSelPictureBase& f) {
        TCindralSheet model;
        LoadModel(model, f.Member(), zeta);
        // The pixels are palette indexes, 320 * 240 = 76800 of them. Their equality alone says
        // nothing about colour, so the palettes are compared as well.
        EXPECT_TRUE(std::equal(model.Pixels(), model.Pixels() + 320 * 240, f.Sheet.Pixels()));
        EXPECT_EQ(f.Sheet.ColorTable, model.ColorTable);
        return ClickOk(f);
    });
}

TEST_F(SelPictures, AnEmptyFolderAnswersNoName) {
    // No picture is put anywhere in this test, so the GameOver folder is missing from both the
    // project and the package. The picker has to open all the same.
    TFormSelGameOver form;
    form.FileName = "grave";
    EXPECT_EQ(RunModally<TFormSelPictureBase>(form,
                                              [](TFormSelPictureBase& f) {
                                                  EXPECT_TRUE(f.Entries().empty());
                                                  EXPECT_EQ(f.IconListBox1->count(), 0);
                                                  // With no line to fall back on, the selection stays
                                                  // at -1, unlike an unknown name in a filled folder,
                                                  // which selects the first line.
                                                  EXPECT_EQ(f.IconListBox1->ItemIndex(), -1);
                                                  EXPECT_TRUE(f.Sheet.IsRectBlank(f.Sheet.GetBounds()));
                                                  return ClickOk(f);
                                              }),
              mrOk);
    // OK still closes the dialog, but the stored name grave is not handed back.
    EXPECT_EQ(form.FileName, "");
}

TEST_F(SelPictures, TheSelectionIsTheSeventhVisibleLineWhereTheListAllows) {
    struct Case {
        int Count, Selected, TopLine; // TopLine -1: the last page (the list's limit)
    };
    for (const Case& c : std::initializer_list<Case>{{30, 15, 9}, {20, 15, -1}, {20, 3, 0}, {20, 6, 0}, {30, 7, 1}}) {
        // Each case has a folder of its own, so files of an earlier case do not add to the count.
        // It is deleted at the end of the pass, and the next pass or the fixture's destructor
        // moves the project folder on.
        zevtest::TTempFolder folder;
        SetProjectFolder(folder.Dir());
        std::filesystem::create_directories(folder / "Frame");
        // Counting from 100 gives each name three digits, so the order by letter is the order by
        // number and file i stands on line i. With plain numbers n10 would come before n2.
        for (int i = 0; i < c.Count; ++i)
            zevtest::WriteText(folder / ("Frame/n" + std::to_string(100 + i) + ".png"), "");
        TFormSelAccessory form;
        form.FileName = "n" + std::to_string(100 + c.Selected);
        RunModally<TFormSelPictureBase>(form, [&](TFormSelPictureBase& f) {
            EXPECT_EQ(f.IconListBox1->ItemIndex(), c.Selected);
            // Only whole lines count: the division drops a line that is partly visible at the
            // bottom.
            const int visible = f.IconListBox1->viewport()->height() / kIconItemHeight;
            // The limit depends on the height of the list on this platform, so it is worked out
            // here and not written into the table.
            const int top = c.TopLine >= 0 ? c.TopLine : c.Count - visible;
            EXPECT_EQ(f.IconListBox1->verticalScrollBar()->value(), top) << c.Count << " lines, " << c.Selected;
            // A file that cannot be read previews as an empty area.
            EXPECT_TRUE(f.Sheet.IsRectBlank(f.Sheet.GetBounds()));
            return ClickOk(f);
        });
    }
}

TEST_F(SelPictures, PreviewsShowTheSheetAsTheModelDrawsIt) {
    // The three pictures have different seeds and are alone in their folders, so each picker below
    // opens on its picture without a stored name.
    const std::string title = Put("project", "Title", "castle", 320, 240, 4);
    const std::string chips = Put("project", "ChipSet", "field", 480, 256, 5);
    const std::string system = Put("project", "System", "blue", 160, 128, 6);

    TFormSelTitle titles;
    RunModally<TFormSelPictureBase>(titles, [&](TFormSelPictureBase& f) {
        TCindralSheet sheet;
        LoadModel(sheet, f.Member(), title);
        TCindralBoard board;
        board.SetSize(320, 240);
        board.DrawSheet(0, 0, {0, 0, 320, 240}, sheet);
        // Two things are checked: the board that the form keeps, and then, through a grab of the
        // frame, what reaches the screen. A right board that was not painted would fail only the
        // second.
        EXPECT_TRUE(SameBoard(f.Preview(), board));
        EXPECT_TRUE(ShowsBoard(f.ScrollFrame1, board));
        return ClickOk(f);
    });

    // The whole chip set at half size.
    TFormSelChipSet chipSets;
    RunModally<TFormSelPictureBase>(chipSets, [&](TFormSelPictureBase& f) {
        TCindralSheet sheet;
        LoadModel(sheet, f.Member(), chips);
        TCindralBoard board;
        board.SetSize(240, 128);
        // Both sides are halved, 480 to 240 and 256 to 128, so the picture keeps its proportions.
        board.StretchDrawSheet({0, 0, 240, 128}, sheet, {0, 0, 480, 256});
        EXPECT_TRUE(SameBoard(f.Preview(), board));
        EXPECT_TRUE(ShowsBoard(f.ScrollFrame1, board));
        return ClickOk(f);
    });

    // A 160 x 128 board of which the preview shows the top 80 rows.
    TFormSelSystem systems;
    RunModally<TFormSelPictureBase>(systems, [&](TFormSelPictureBase& f) {
        TCindralSheet sheet;
        LoadModel(sheet, f.Member(), system);
        TCindralBoard board;
        board.SetSize(160, 128);
        board.DrawSheet(0, 0, {0, 0, 160, 128}, sheet);
        // The board is compared over its full 128 rows, including the 48 that the frame does not
        // show.
        EXPECT_TRUE(SameBoard(f.Preview(), board));
        EXPECT_EQ(f.ScrollFrame1->viewport()->size(), QSize(160, 80));
        EXPECT_TRUE(ShowsBoard(f.ScrollFrame1, board));
        return ClickOk(f);
    });
}

// The first cell of each animation row on a 4 x 2 grid of palette colour 0, the
// row framed in white; a press chooses a row, the list's double click does
// nothing and the preview's presses OK.
TEST_F(SelPictures, APressOnTheGridChoosesTheRowAndFramesIt) {
    struct Case {
        std::function<std::unique_ptr<TFormSelCBASheet>()> Make;
        const char* Folder;
        int Cell;
    };
    // Cell is a third of the sheet's width and an eighth of its height: 192 x 512 gives 64 and 144
    // x 384 gives 48. The preview of 4 x 2 cells is then 256 x 128 or 192 x 96.
    const Case cases[] = {
        {[] { return std::make_unique<TFormSelCBAWeapon>(); }, "BattleWeapon", 64},
        {[] { return std::make_unique<TFormSelCBAStandard>(); }, "BattleCharSet", 48},
    };
    for (const Case& c : cases) {
        const int cell = c.Cell;
        const std::string file = Put("project", c.Folder, "sprites", 3 * cell, 8 * cell, 7);
        const std::unique_ptr<TFormSelCBASheet> form = c.Make();
        // Row is set before the dialog runs, so the frame has to be on row 2 at the first drawing.
        form->Row = 2;
        // The model's board with the frame around row Row's cell at (Left, Top).
        auto model = [&](TFormSelCBASheet& f, int left, int top) {
            TCindralSheet sheet;
            LoadModel(sheet, f.Member(), file);
            auto board = std::make_unique<TCindralBoard>();
            board->SetSize(4 * cell, 2 * cell);
            // The grid is filled before the cells are drawn; the sheets of these pickers are
            // transparent, so the fill can show through them.
            for (int y = 0; y < board->Height(); ++y)
                std::fill_n(board->ScanLine(y), board->Width(), sheet.ColorTable[0]);
            for (int row = 0; row < 8; ++row)
                board->DrawSheet(row % 4 * cell, row / 4 * cell, {0, row * cell, cell, row * cell + cell}, sheet);
            // The frame comes last, because it lies over the outer pixels of the cell.
            DrawSelectionFrame(*board, 0xFFFFFF, {left, top, left + cell, top + cell});
            return board;
        };
        // The frame's rings: black outside, white, white, black inside.
        auto framed = [&](const TCindralBoard& board, int left, int top) {
            const uint16_t rings[] = {kBlack, kWhite, kWhite, kBlack};
            // Each ring is sampled at the middle of its four sides, in the order top, bottom,
            // left, right, going inwards with i. For a cell of 64 at (0, 0) and i = 1 these are
            // rows 1 and 62 of column 32, then columns 1 and 62 of row 32.
            for (int i = 0; i < 4; ++i)
                if (board.ScanLine(top + i)[left + cell / 2] != rings[i] ||
                    board.ScanLine(top + cell - 1 - i)[left + cell / 2] != rings[i] ||
                    board.ScanLine(top + cell / 2)[left + i] != rings[i] ||
                    board.ScanLine(top + cell / 2)[left + cell - 1 - i] != rings[i])
                    return false;
            return true;
        };
        EXPECT_EQ(RunModally<TFormSelPictureBase>(
                      *form,
                      [&](TFormSelPictureBase& base) {
                          // The cast holds because both entries of cases build forms derived from
                          // TFormSelCBASheet.
                          auto& f = static_cast<TFormSelCBASheet&>(base);
                          // Row 2 lies in the first line of the grid, at column 2, so its frame
                          // starts at (2 * cell, 0).
                          EXPECT_TRUE(SameBoard(f.Preview(), *model(f, 2 * cell, 0)));
                          EXPECT_TRUE(framed(f.Preview(), 2 * cell, 0));
                          QTest::mousePress(f.ScrollFrame1->viewport(), Qt::LeftButton, {}, QPoint(70, 70));
                          EXPECT_EQ(f.Row, 5);
                          EXPECT_TRUE(framed(f.Preview(), cell, cell));
                          // The old frame has to be gone. Drawing the new one over the board
                          // without redrawing the cells would leave two.
                          EXPECT_FALSE(framed(f.Preview(), 2 * cell, 0));
                          EXPECT_TRUE(SameBoard(f.Preview(), *model(f, cell, cell)));
                          EXPECT_TRUE(ShowsBoard(f.ScrollFrame1, *model(f, cell, cell)));
                          // The press at (10, 10) falls in the first cell, so the choice can also
                          // move back to row 0.
                          QTest::mousePress(f.ScrollFrame1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
                          EXPECT_EQ(f.Row, 0);
                          EXPECT_TRUE(framed(f.Preview(), 0, 0));
                          const QRect line = f.IconListBox1->visualItemRect(f.IconListBox1->item(0));
                          QTest::mouseDClick(f.IconListBox1->viewport(), Qt::LeftButton, {}, line.center());
                          // A result of 0 means that the dialog has not been closed.
                          EXPECT_EQ(f.result(), 0) << "the list's double click does nothing";
                          EXPECT_TRUE(f.isVisible());
                          // The double click falls in the cell of row 0, so its own presses leave
                          // Row at 0, as checked after the dialog.
                          QTest::mouseDClick(f.ScrollFrame1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
                          return f.result();
                      }),
                  mrOk)
            << c.Folder;
        EXPECT_EQ(form->Row, 0);
        EXPECT_EQ(form->FileName, "sprites");
    }
}

TEST_F(SelPictures, TheSecondGraphicModeChoosesFromSystem2WithoutOptions) {
    Put("project", "System", "blue", 160, 128);
    const std::string gauges = Put("project", "System2", "gauges", 80, 112, 8);
    TFormSelSystem form;
    // The mode is set after construction and before the dialog runs, so the caption, folder and
    // sizes have to be taken anew when it opens. The constructor has set up the sheet as 160 x 128
    // for System.
    form.SecondGraphic = 2;
    // The name blue exists in System but not in System2, so the picker falls back to the first
    // line there, gauges.
    form.FileName = "blue";
    EXPECT_EQ(RunModally<TFormSelPictureBase>(form,
                                              [&](TFormSelPictureBase& base) {
                                                  auto& f = static_cast<TFormSelSystem&>(base);
                                                  EXPECT_EQ(f.windowTitle().toStdString(), "系统2图片");
                                                  // Member() follows the mode, so LoadModel below gets
                                                  // the sheet size of System2 from it.
                                                  EXPECT_STREQ(f.Member().Folder, "System2");
                                                  EXPECT_EQ(f.Entries(), std::vector<std::string>{"gauges"});
                                                  for (QWidget* group : {f.GroupBox1, f.GroupBox2, f.GroupBox3})
                                                      EXPECT_FALSE(group->isVisible());
                                                  EXPECT_EQ(f.ScrollFrame1->viewport()->size(), QSize(80, 112));
                                                  // The sheet has shrunk from 160 x 128 to the 80 x
                                                  // 112 of this mode, which the frame shows whole.
                                                  EXPECT_EQ(f.Sheet.Width(), 80);
                                                  EXPECT_EQ(f.Sheet.Height(), 112);
                                                  TCindralSheet sheet;
                                                  LoadModel(sheet, f.Member(), gauges);
                                                  TCindralBoard board;
                                                  board.SetSize(80, 112);
                                                  board.DrawSheet(0, 0, {0, 0, 80, 112}, sheet);
                                                  EXPECT_TRUE(SameBoard(f.Preview(), board));
                                                  EXPECT_TRUE(ShowsBoard(f.ScrollFrame1, board));
                                                  return ClickOk(f);
                                              }),
              mrOk);
    EXPECT_EQ(form.FileName, "gauges");

    // Mode 0 shows the options and lists System.
    TFormSelSystem first;
    // A form that is left alone is in mode 0, so a caller needs to set SecondGraphic only for the
    // other folder.
    EXPECT_EQ(first.SecondGraphic, 0);
    RunModally<TFormSelPictureBase>(first, [](TFormSelPictureBase& base) {
        auto& f = static_cast<TFormSelSystem&>(base);
        EXPECT_EQ(f.windowTitle().toStdString(), "设定系统图");
        // The picture gauges must not appear here, as the two modes list separate folders.
        EXPECT_EQ(f.Entries(), std::vector<std::string>{"blue"});
        for (QWidget* group : {f.GroupBox1, f.GroupBox2, f.GroupBox3}) EXPECT_TRUE(group->isVisible());
        return ClickOk(f);
    });
    EXPECT_EQ(first.FileName, "blue");
}

TEST_F(SelPictures, AnOptionOutsideItsButtonsStaysUntilAClick) {
    Put("project", "System", "blue", 160, 128);
    // {background in, font in}, then the buttons checked, then a click and the values out.
    struct Case {
        int Background, Font;
        bool Checked[4];
        const char* Click; // nullptr: none
        int BackgroundOut, FontOut;
    };
    // Buttons 1 and 2 stand for BackgroundMode 0 and 1, buttons 3 and 4 for FontKind 0 and 1. A
    // value with no button leaves its pair unchecked and comes back as it was: {3, 7} with a click
    // on button 2 gives {1, 7}, and with a click on button 4 gives {3, 1}. Writing the values from
    // the buttons on OK would lose the 3 and the 7.
    for (const Case& c : std::initializer_list<Case>{
             {3, 1, {false, false, false, true}, nullptr, 3, 1},
             {0, -2, {true, false, false, false}, nullptr, 0, -2},
             {3, 7, {false, false, false, false}, "RadioButton2", 1, 7},
             {3, 7, {false, false, false, false}, "RadioButton4", 3, 1},
             {1, 0, {false, true, true, false}, "RadioButton1", 0, 0},
             {1, 0, {false, true, true, false}, "RadioButton4", 1, 1},
         }) {
        TFormSelSystem form;
        // Both values are set before the dialog runs, which is when they are turned into checked
        // buttons.
        form.BackgroundMode = c.Background;
        form.FontKind = c.Font;
        EXPECT_EQ(
            RunModally<TFormSelPictureBase>(
                form,
                [&](TFormSelPictureBase& f) {
                    // The buttons are named from 1 and Checked is indexed from 0, hence the i + 1.
                    for (int i = 0; i < 4; ++i)
                        EXPECT_EQ(
                            f.Component<QRadioButton>(("RadioButton" + std::to_string(i + 1)).c_str())->isChecked(),
                            c.Checked[i])
                            << c.Background << "/" << c.Font << " button " << i + 1;
                    // The buttons are checked before the click, because the click changes one
                    // pair.
                    if (c.Click) {
                        auto* button = f.Component<QRadioButton>(c.Click);
                        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                    }
                    return ClickOk(f);
                }),
            mrOk);
        // A click changes only the value of its own pair; the other comes out as it went in.
        EXPECT_EQ(form.BackgroundMode, c.BackgroundOut) << c.Background << "/" << c.Font;
        EXPECT_EQ(form.FontKind, c.FontOut) << c.Background << "/" << c.Font;
    }
}

TEST_F(SelPictures, ADoubleClickOnTheListOrThePreviewPressesOk) {
    Put("project", "Title", "castle", 320, 240);
    Put("project", "Title", "tower", 320, 240);
    // The two routes run on separate forms, since the first one closes its dialog.
    for (const bool onList : {true, false}) {
        TFormSelTitle form;
        form.FileName = "castle";
        EXPECT_EQ(RunModally<TFormSelPictureBase>(
                      form,
                      [&](TFormSelPictureBase& f) {
                          if (onList) {
                              const QRect line = f.IconListBox1->visualItemRect(f.IconListBox1->item(1));
                              // The first click of the double click selects.
                              QTest::mouseClick(f.IconListBox1->viewport(), Qt::LeftButton, {}, line.center());
                              // A single click selects but must not close the dialog.
                              EXPECT_EQ(f.result(), 0);
                              QTest::mouseDClick(f.IconListBox1->viewport(), Qt::LeftButton, {}, line.center());
                          } else {
                              QTest::mouseDClick(f.ScrollFrame1->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
                          }
                          return f.result();
                      }),
                  mrOk)
            << onList;
        // Through the list the answer is the line that was clicked; the preview accepts the
        // selection as it stands.
        EXPECT_EQ(form.FileName, onList ? "tower" : "castle");
    }
}

} // namespace
