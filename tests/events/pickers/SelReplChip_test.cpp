// The tile picker: the 144 tiles of a layer drawn opaque from the map's own chip set,
// where it scrolls and frames on opening, what each press and button does, and the
// presses outside the grid or damaged numbers that must choose nothing.
#include "events/pickers/SelReplChip.h"

#include "ChipSetProject.h"

#include "ZEV_RT/EditorUtils.h"
#include "controls/OpaquePaint.h"
#include "controls/ScrollFrame.h"
#include "controls/WheelMaster.h"
#include "events/core/ReplChipRules.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zev;
using namespace zevtest;

namespace {

// All three channels at their RGB565 maximum (5, 6 and 5 bits), so the value compares equal to a
// pure white board pixel.
constexpr uint16_t kWhite = Rgb565(31, 63, 31);

// The member order matters. Project is built on Item, so Item comes first, and Form holds a
// pointer to Map, so Form comes last and is destroyed before it. The constructor binds the map to
// the project's chip set before a test opens the form.
class SelReplChip : public ::testing::Test {
protected:
    SelReplChip() {
        Project.Bind(Map);
        Form.Map = &Map;
    }
    int Scroll() { return Form.ScrollFrame1->VertScrollBar().Position(); }
    // Whether the tile's cell carries the white selection frame.
    bool Framed(int tile) {
        // The result of ReplChipFrame is dereferenced unchecked, so callers pass only tiles from 0
        // to 143. Two pixels are read, one just inside the top edge and one just inside the bottom
        // edge, and both must be white, so a tile picture that is white at one of them does not
        // pass as framed.
        const TRect cell = *ReplChipFrame(tile);
        return Form.Board().ScanLine(cell.Top + 1)[cell.Left + 10] == kWhite &&
               Form.Board().ScanLine(cell.Bottom - 2)[cell.Left + 10] == kWhite;
    }
    // The coordinates belong to the paint box and not to the visible window, so they are board
    // pixels whatever the scroll position.
    void Press(Qt::MouseButton button, int x, int y) { QTest::mouseClick(Form.PaintBox1, button, {}, QPoint(x, y)); }

    TNoxChipSetItem Item;
    TChipSetProject Project{Item};
    TNoxMap Map;
    TFormSelReplChip Form;
};

TEST_F(SelReplChip, TheGridShowsEveryTileOfTheLayerOpaqueAndLeavesTheMapsSwitchAsItWas) {
    struct Case {
        int Layer, FirstId;
    };
    // A tile's chip id is the layer's first id plus the tile number: tile 46 is 5046 on layer 0
    // and 10046 on layer 1.
    for (const Case& c : {Case{0, 5000}, Case{1, 10000}}) {
        Form.Layer = c.Layer;
        Form.Tile = -1; // no frame over any cell
        RunModally<TFormSelReplChip>(Form, [&](TFormSelReplChip& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "元件");
            // The board is 6 columns of 32 pixels wide and 27 rows high. The 144 tiles fill 24
            // rows, 768 pixels, which leaves three empty rows at the bottom. A page of 352 pixels
            // shows 11 rows.
            EXPECT_EQ(f.PaintBox1->size(), QSize(192, 864));
            EXPECT_EQ(f.ScrollFrame1->VertScrollBar().Range(), 864);
            EXPECT_EQ(f.ScrollFrame1->VertScrollBar().PageSize(), 352);
            EXPECT_EQ(f.ScrollFrame1->VertScrollBar().Increment(), 32);
            EXPECT_FALSE(f.ScrollFrame1->HorzScrollBar().Visible());
            // The samples take in both ends of the first row (0 and 5), the wrap to the second row
            // (6) and the very last tile.
            for (int tile : {0, 1, 5, 6, 46, 100, 143}) {
                const TRect cell = *ReplChipFrame(tile);
                EXPECT_TRUE(Project.CellShows(f.Board(), cell.Left, cell.Top, c.FirstId + tile)) << c.Layer << tile;
            }
            return ClickCancel(f);
        });
        // Checked after the dialog has closed: drawing the tiles opaque must not leave the sheet's
        // transparency switched off for the map's other users.
        EXPECT_TRUE(Map.ChipSetGraphic.Sheet().Transparent) << c.Layer;
    }
}

TEST_F(SelReplChip, TheChosenTileOpensFramedAsTheFifthVisibleRow) {
    struct Case {
        int Tile, Scroll;
        bool Frame;
    };
    // The scroll is (row - 4) * 32, held between 0 and 864 - 352 = 512. Tile 72 is in row 12 and
    // gives 256. Tile 20 in row 3 would go negative and gives 0. Tile 143 in row 23 would give 608
    // and stops at 512. Numbers outside the grid leave the scroll at 0.
    for (const Case& c : {Case{72, 256, true}, Case{20, 0, true}, Case{0, 0, true}, Case{143, 512, true},
                          Case{500, 0, false}, Case{-7, 0, false}}) {
        Form.Tile = c.Tile;
        RunModally<TFormSelReplChip>(Form, [&](TFormSelReplChip& f) {
            EXPECT_EQ(Scroll(), c.Scroll) << c.Tile;
            EXPECT_EQ(f.PaintBox1->y(), -c.Scroll) << c.Tile;
            if (c.Frame) {
                EXPECT_TRUE(Framed(c.Tile)) << c.Tile;
            }
            int others = 0;
            // Adds 1 for each framed tile other than the chosen one. For 500 and -7 no tile is
            // left out, so the check then means that no frame is drawn at all.
            for (int tile = 0; tile < kReplChipCount; ++tile) others += tile != c.Tile && Framed(tile);
            EXPECT_EQ(others, 0) << c.Tile;
            return ClickOk(f);
        });
        // OK without a press gives the tile back as it came, a damaged one too.
        EXPECT_EQ(Form.Tile, c.Tile);
    }
}

TEST_F(SelReplChip, ALeftOrRightPressMovesTheFrameAndADoubleClickConfirms) {
    Form.Tile = 3;
    Form.Layer = 1;
    EXPECT_EQ(RunModally<TFormSelReplChip>(Form,
                                           [&](TFormSelReplChip& f) {
                                               // Column 4, row 7 gives 7 * 6 + 4 = 46. The offsets
                                               // 3 and 30 stay inside the 32 pixel cell, near its
                                               // edges, to test the rounding down to a cell.
                                               Press(Qt::LeftButton, 4 * 32 + 3, 7 * 32 + 30);
                                               EXPECT_EQ(f.Tile, 46);
                                               EXPECT_TRUE(Framed(46));
                                               // The previous cell is drawn again without its frame.
                                               EXPECT_TRUE(Project.CellShows(f.Board(), 96, 0, 10003));
                                               Press(Qt::RightButton, 2 * 32 + 5, 3 * 32 + 5);
                                               EXPECT_EQ(f.Tile, 20);
                                               EXPECT_TRUE(Framed(20));
                                               EXPECT_TRUE(Project.CellShows(f.Board(), 128, 224, 10046));
                                               // The point lies in column 2, row 3, the cell of
                                               // tile 20 that is already chosen, so the double
                                               // click closes the form with mrOk and leaves the
                                               // tile unchanged.
                                               QTest::mouseDClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(70, 100));
                                               return f.result();
                                           }),
              mrOk);
    EXPECT_EQ(Form.Tile, 20);
    EXPECT_EQ(Form.Layer, 1);
}

TEST_F(SelReplChip, APressBelowTheGridAtTheBottomChoosesNothing) {
    Form.Tile = 143;
    RunModally<TFormSelReplChip>(Form, [&](TFormSelReplChip& f) {
        EXPECT_EQ(Scroll(), 512);
        // Frame y 300 is board y 812, below row 23.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {},
                          f.PaintBox1->mapFrom(f.ScrollFrame1->viewport(), QPoint(10, 300)));
        EXPECT_EQ(f.Tile, 143);
        EXPECT_TRUE(Framed(143));
        return ClickOk(f);
    });
    EXPECT_EQ(Form.Tile, 143);
}

TEST_F(SelReplChip, TheMiddleButtonScrollsInsteadOfChoosing) {
    Form.Tile = 8;
    EXPECT_EQ(RunModally<TFormSelReplChip>(Form,
                                           [&](TFormSelReplChip& f) {
                                               QTest::mousePress(f.PaintBox1, Qt::MiddleButton, {}, QPoint(70, 100));
                                               EXPECT_TRUE(f.WheelMaster1->IsScrolling());
                                               EXPECT_EQ(f.Tile, 8);
                                               // Scrolling is ended before the left press, so that
                                               // press is tested as an ordinary choice: it picks
                                               // tile 0.
                                               f.WheelMaster1->Stop();
                                               EXPECT_EQ(f.focusWidget(), f.ScrollFrame1);
                                               Press(Qt::LeftButton, 10, 10);
                                               EXPECT_EQ(f.Tile, 0);
                                               return ClickCancel(f);
                                           }),
              mrCancel);
}

TEST_F(SelReplChip, WithoutAMapOrABoundChipSetTheGridIsBlack) {
    TNoxMap unbound;
    // Both cases must open without a chip set to draw from: no map at all, and a map that was
    // never bound to a project.
    for (TNoxMap* map : {static_cast<TNoxMap*>(nullptr), &unbound}) {
        Form.Map = map;
        Form.Tile = 10;
        RunModally<TFormSelReplChip>(Form, [&](TFormSelReplChip& f) {
            // Tile 10 is in row 1, so its white frame lies between y 32 and 64. That row is left
            // out, and the rows above and below it must be fully black.
            EXPECT_TRUE(IsBlack(f.Board(), Bounds(0, 0, 192, 32 * 1)));
            EXPECT_TRUE(IsBlack(f.Board(), Bounds(0, 64, 192, 768 - 64)));
            EXPECT_TRUE(Framed(10));
            // Choosing works without pictures: column 1, row 1 is tile 7.
            Press(Qt::LeftButton, 40, 40);
            EXPECT_EQ(f.Tile, 7);
            return ClickOk(f);
        });
        EXPECT_EQ(Form.Tile, 7);
    }
}

} // namespace
