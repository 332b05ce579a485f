// The chip set page: painting terrains, the passage and direction clicks, upper chip
// 0, the terrain list across modes, the bulk terrain dialog, the tracked pointer and
// its highlight, the sea preview's pace and the remembered tab.
#include "database/DataBaseFixture.h"

#include "database/terrain/ChipSetIcons.h"
#include "database/terrain/EDChipSet.h"
#include "database/terrain/EDChipSet2.h"

#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "controls/WheelMaster.h"
#include "platform/Cp936.h"
#include "platform_qt/support/UserInput.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Ground.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDChipSet;
using zev::TNoxChipSetItem;

// Takes the place of the mouse position, in screen coordinates. It is a global because the reader
// is installed as a plain function pointer and cannot carry a value of its own.
QPoint gPointer;
QPoint ReadPointer() { return gPointer; }

class ChipSetPage : public TDataBaseFixture {
protected:
    ChipSetPage() {
        zev::DBGround().Reset(6);
        zev::DBChipSet().Reset(2);
        Chips().ChipSetName = "Tiles";
        // Two chips differ from the default terrain 1. Chip 5 has terrain 4, which is list row 3,
        // and chip 6 has 99, which none of the six terrains can match.
        Chips().SetTerrain(5, 4);
        Chips().SetTerrain(6, 99);
        zev::TBitmap picture(480, 256, zev::TPixelFormat::pf8bit);
        picture.Palette.resize(256);
        for (int i = 0; i < 256; ++i) picture.Palette[size_t(i)] = {uint8_t(i), uint8_t(i * 3), uint8_t(255 - i), 0};
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 480; ++x) picture.ScanLine(y)[x] = uint8_t((x / 3 + 7 * (y / 5)) % 256);
        SaveBitmap(picture, Project / "ChipSet" / "Tiles.png");
        Save();
        // SetPointerReader returns the reader it replaces. The destructor puts it back, so later
        // tests do not read the position left in gPointer.
        FOldReader = zev::TWheelMaster::SetPointerReader(&ReadPointer);
    }
    ~ChipSetPage() override { zev::TWheelMaster::SetPointerReader(FOldReader); }
    static TNoxChipSetItem& Chips() { return *zev::DBChipSet().GetById(1); }

    void OnPage(const std::function<void(TFormDataBase&, TFormEDChipSet&)>& step) {
        zev::DataBaseMemory().Tab = 12;
        RunPage<TFormEDChipSet>(step);
    }
    // The palette position of a cell's point (px, py).
    static QPoint Cell(int index, int px = 16, int py = 16) { return {(index % 6) * 32 + px, (index / 6) * 32 + py}; }
    // Calls the page's handler directly with palette coordinates, without a Qt mouse event. The
    // default point (16, 16) is the middle of a 32 x 32 cell; the direction test passes another
    // one to hit an edge.
    static void Press(TFormEDChipSet& page, int index, Qt::MouseButton button, int px = 16, int py = 16) {
        const QPoint at = Cell(index, px, py);
        page.PaintBoxMouseDown(at.x(), at.y(), button);
    }
    // Returns a copy of the pixels, so a snapshot stays as it was when the next tick redraws the
    // board.
    static std::vector<uint16_t> Pixels(const zev::TCindralBoard& board) {
        std::vector<uint16_t> pixels;
        for (int y = 0; y < board.Height(); ++y)
            pixels.insert(pixels.end(), board.ScanLine(y), board.ScanLine(y) + board.Width());
        return pixels;
    }

private:
    zev::TWheelMaster::TPointerReader FOldReader = nullptr;
};

TEST_F(ChipSetPage, TerrainsArePaintedByDraggingWithinThePalette) {
    OnPage([](TFormDataBase& w, TFormEDChipSet& page) {
        // List rows count from 0 and terrain ids from 1, so row 2 paints terrain 3.
        page.ListBox1->setCurrentRow(2);
        Press(page, 0, Qt::LeftButton);
        for (const int index : {1, 2}) page.DummyPaintBoxMouseMove(Cell(index).x(), Cell(index).y());
        // The palette is 6 * 32 = 192 pixels wide. Taken without a range check, 200 / 32 = 6 would
        // land on the first chip of the next row. Painting chip 6 would replace its 99, and the
        // right press further down would then select row 2.
        page.DummyPaintBoxMouseMove(200, 16); // past the right edge
        page.DummyPaintBoxMouseMove(-5, 16);
        page.DummyPaintBoxMouseUp();
        page.DummyPaintBoxMouseMove(Cell(3).x(), Cell(3).y()); // released: no paint
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Chips().GetTerrain(i), i < 3 ? 3 : 1) << i;
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // A right press selects the chip's terrain; an id outside the list keeps it.
        Press(page, 5, Qt::RightButton);
        EXPECT_EQ(page.ListBox1->currentRow(), 3);
        Press(page, 6, Qt::RightButton);
        EXPECT_EQ(page.ListBox1->currentRow(), 3);
        // Without a selected line a left press paints nothing.
        page.ListBox1->setCurrentRow(-1);
        Press(page, 7, Qt::LeftButton);
        EXPECT_EQ(Chips().GetTerrain(7), 1);
    });
}

TEST_F(ChipSetPage, PassageAndDirectionClicks) {
    Chips().SetLowerFlags(10, 15 | 128);
    Save();
    OnPage([](TFormDataBase&, TFormEDChipSet& page) {
        page.SpeedButtonA[1]->click();
        EXPECT_EQ(page.Mode(0), zev::TChipMode::Passage);
        std::vector<int> seen;
        for (int k = 0; k < 4; ++k) {
            Press(page, 10, Qt::RightButton);
            seen.push_back(Chips().GetLowerFlags(10));
        }
        // A right click steps 15, 48, 31, 0 and back to 15. The 128 bit is not part of the cycle
        // and has to survive each step.
        EXPECT_EQ(seen, (std::vector<int>{48 | 128, 31 | 128, 0 | 128, 15 | 128}));
        page.SpeedButtonA[2]->click();
        Press(page, 10, Qt::LeftButton, 16, 2); // the top quarter
        // The top quarter switches one direction bit, the 8: 15 without it is 7. The other three
        // directions and the 128 bit stay.
        EXPECT_EQ(Chips().GetLowerFlags(10), 7 | 128);
    });
}

// Clicks of the mouse on the palette, as the user gives them: each click is one
// step of the cycle, and Apply saves the last state.
TEST_F(ChipSetPage, EachRealClickStepsThePassageCycleOnce) {
    struct TCase {
        const char* Name;
        int Index;
        Qt::MouseButton Button;
        std::vector<int> Seen;
    };
    // Each list starts after the first click on a chip whose flags are 15, and ends when 15 comes
    // round again. Left and right go through the cycle in opposite directions. Chip 18, in row 3
    // of the palette, has no step with 48, so its cycle is one click shorter.
    const TCase cases[] = {
        {"left clicks on row 1", 6, Qt::LeftButton, {0, 31, 48, 15}},
        {"right clicks on row 1", 7, Qt::RightButton, {48, 31, 0, 15}},
        {"left clicks on row 3", 18, Qt::LeftButton, {0, 31, 15}},
    };
    OnPage([&cases](TFormDataBase& w, TFormEDChipSet& page) {
        page.SpeedButtonA[1]->click();
        // The clicks go to the viewport as user input and not through the handler, so a click that
        // is handled twice would skip a value in the list.
        QWidget& palette = *page.ScrollFrame[0]->viewport();
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            std::vector<int> seen;
            for (size_t k = 0; k < c.Seen.size(); ++k) {
                UserClick(palette, Cell(c.Index), c.Button == Qt::LeftButton ? 1 : 2);
                seen.push_back(Chips().GetLowerFlags(c.Index));
            }
            EXPECT_EQ(seen, c.Seen);
            // One more click, then the page saves what it shows.
            UserClick(palette, Cell(c.Index), c.Button == Qt::LeftButton ? 1 : 2);
        }
        w.ButtonApply->click();
    });
    zev::TNoxDataBase file;
    ASSERT_TRUE(file.LoadFromFile((Project / "ZEV_RT.ndb").string()));
    // After the full cycle each chip was back at 15, and the extra click moved it on to the first
    // value of its list. The file must therefore hold 0 for chips 6 and 18 and 48 for chip 7.
    for (const TCase& c : cases) EXPECT_EQ(file.ChipSet.GetById(1)->GetLowerFlags(c.Index), c.Seen.front()) << c.Name;
}

TEST_F(ChipSetPage, UpperChipZeroIgnoresClicksAndIsNeverHighlighted) {
    OnPage([](TFormDataBase& w, TFormEDChipSet& page) {
        page.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(page.Tab(), 1);
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(mode);
            page.SpeedButtonB[size_t(mode)]->click();
            // Both buttons are tried in all three modes. Chip 0 must keep its 31, Pointer() must
            // stay at (-1, -1), and Apply must stay disabled.
            for (const auto button : {Qt::LeftButton, Qt::RightButton}) Press(page, 0, button);
            EXPECT_EQ(Chips().GetUpperFlags(0), 31);
            EXPECT_EQ(page.Pointer(), QPoint(-1, -1));
        }
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        // The counter mode flips bit 6 of another chip only.
        Press(page, 7, Qt::LeftButton);
        // The loop ended with the third mode button pressed, so this click is in counter mode. It
        // adds 64 to the default 15 and gives 79.
        EXPECT_EQ(Chips().GetUpperFlags(7), 15 | 64);
    });
}

TEST_F(ChipSetPage, TheTerrainListIsKeptAcrossModes) {
    OnPage([](TFormDataBase&, TFormEDChipSet& page) {
        page.ListBox1->setCurrentRow(4);
        page.SpeedButtonA[1]->click();
        // The list is disabled outside the terrain mode but not cleared, so row 4 is selected
        // again when the mode returns.
        EXPECT_FALSE(page.ListBox1->isEnabled());
        EXPECT_FALSE(page.Button1->isEnabled());
        page.SpeedButtonA[2]->click();
        page.SpeedButtonA[0]->click();
        EXPECT_TRUE(page.ListBox1->isEnabled());
        EXPECT_EQ(page.ListBox1->currentRow(), 4);
        EXPECT_TRUE(page.Button1->isEnabled());
    });
}

TEST_F(ChipSetPage, TheBulkDialogSetsEveryLowerChip) {
    OnPage([](TFormDataBase& w, TFormEDChipSet& page) {
        TModalScript script;
        script
            .Then<zev::TFormEDChipSetGroundAll>([](zev::TFormEDChipSetGroundAll& d) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("地形总括设定:"));
                EXPECT_EQ(d.TerrainIndex(), 0);
                EXPECT_EQ(d.ComboBox1->count(), 6);
                // Index 2 is terrain 3, the same step of one as in the terrain list.
                d.SetTerrainIndex(2);
                return int(zev::mrOk);
            })
            .Then<zev::TFormEDChipSetGroundAll>([](zev::TFormEDChipSetGroundAll& d) {
                // Row -1 means that no terrain is selected in the list, so the dialog opens
                // without a choice and OK has to stay disabled.
                EXPECT_FALSE(d.ButtonOk->isEnabled());
                return int(zev::mrCancel);
            });
        page.Button1->click();
        for (int i = 0; i < zev::kLowerChips; ++i) ASSERT_EQ(Chips().GetTerrain(i), 3) << i;
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        page.ListBox1->setCurrentRow(-1);
        page.Button1->click();
        // Both queued answers must have been used. Without this check, a second click that opened
        // no dialog would go unnoticed.
        EXPECT_EQ(script.Pending(), 0u);
    });
}

TEST_F(ChipSetPage, ThePointerReaderPlacesTheHighlight) {
    OnPage([](TFormDataBase&, TFormEDChipSet& page) {
        QWidget* viewport = page.ScrollFrame[0]->viewport();
        // The reader delivers screen coordinates, so the cell is mapped from the viewport first.
        // The tick that follows reads the position and maps it back to the palette.
        gPointer = viewport->mapToGlobal(Cell(7));
        page.Timer1Timer();
        EXPECT_EQ(page.Pointer(), Cell(7));
        // The terrain digit of the cell under the pointer comes from the yellow sheet.
        const zev::TRect one = zev::DigitRect(1);
        int dx = -1, dy = -1;
        // Looks for one pixel of the digit 1 that has colour index 1, since background pixels say
        // nothing about the sheet used. The break ends the inner loop and the dx test the outer
        // one.
        for (int y = 0; y < 16 && dx < 0; ++y)
            for (int x = 0; x < 8; ++x)
                if (page.Icons[1].ScanLine(one.Top + y)[one.Left + x] == 1) {
                    dx = x;
                    dy = y;
                    break;
                }
        ASSERT_GE(dx, 0);
        const uint16_t yellow = page.Icons[1].ColorTable[1];
        const auto digit = [&page, dx, dy](int index) {
            const QPoint corner = Cell(index, 0, 0);
            // The 8 x 16 digit is centred in its 32 x 32 cell, which gives the offsets (32 - 8) /
            // 2 = 12 and (32 - 16) / 2 = 8. Chips 7 and 8 both have terrain 1, so the same digit
            // pixel can be compared in both.
            return page.Palette[0].ScanLine(corner.y() + 8 + dy)[corner.x() + 12 + dx];
        };
        EXPECT_EQ(digit(7), yellow);
        EXPECT_NE(digit(8), yellow);
        // Off the palette the highlight goes.
        gPointer = viewport->mapToGlobal(QPoint(-50, -50));
        page.Timer1Timer();
        EXPECT_EQ(page.Pointer(), QPoint(-1, -1));
        EXPECT_NE(digit(7), yellow);
    });
}

TEST_F(ChipSetPage, EachModeButtonCarriesItsSheetCell) {
    OnPage([](TFormDataBase&, TFormEDChipSet& page) {
        const struct {
            QToolButton* Button;
            zev::TRect Cell;
        } cases[] = {
            {page.SpeedButtonA[0], zev::DigitRect(1)},        {page.SpeedButtonA[1], zev::IconRect(zev::ciCircle)},
            {page.SpeedButtonA[2], zev::IconRect(zev::ciUp)}, {page.SpeedButtonB[0], zev::IconRect(zev::ciCircle)},
            {page.SpeedButtonB[1], zev::IconRect(zev::ciUp)}, {page.SpeedButtonB[2], zev::IconRect(zev::ciDiamond)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Button->text().toStdString());
            EXPECT_FALSE(c.Button->text().trimmed().isEmpty()); // the caption stays beside the glyph
            const QSize size(c.Cell.Right - c.Cell.Left, c.Cell.Bottom - c.Cell.Top);
            // The conversion to ARGB32 gives each pixel its own alpha, so transparent and opaque
            // pixels can be compared with one QRgb value.
            const QImage glyph = c.Button->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(glyph.size(), size);
            // Opaque exactly where the plain sheet's cell is drawn, in its colours.
            int drawn = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const uint8_t index = page.Icons[0].ScanLine(c.Cell.Top + y)[c.Cell.Left + x];
                    const zev::TPaletteEntry& e = page.Icons[0].Palette[index];
                    const QRgb want = index == 0 ? qRgba(0, 0, 0, 0) : qRgb(e.Red, e.Green, e.Blue);
                    ASSERT_EQ(glyph.pixel(x, y), want) << x << "," << y;
                    drawn += index != 0;
                }
            // A blank cell would give a fully transparent glyph and pass the pixel loop, so at
            // least one drawn pixel is required.
            EXPECT_GT(drawn, 0);
        }
    });
}

TEST_F(ChipSetPage, TheSeaPreviewKeepsItsPace) {
    for (const int speed : {1, 0}) {
        SCOPED_TRACE(speed);
        Chips().SeaSpeed = speed;
        Chips().SeaAnimation = 1;
        Save();
        OnPage([speed](TFormDataBase&, TFormEDChipSet& page) {
            int changes = 0;
            std::vector<uint16_t> last = Pixels(page.Sea);
            for (int tick = 0; tick < 6; ++tick) {
                page.Timer2Timer();
                const std::vector<uint16_t> now = Pixels(page.Sea);
                changes += now != last;
                last = now;
            }
            // Six ticks change the picture six times at speed 1 and three times at speed 0, so the
            // slow setting moves on every second tick. The counter reaches 6 in both cases because
            // it counts ticks, not pictures.
            EXPECT_EQ(changes, speed == 1 ? 6 : 3);
            EXPECT_EQ(page.SeaCounter(), 6u);
            page.findChild<QRadioButton*>(QStringLiteral("RadioButtonA1"))->click();
            // Choosing another animation sets the counter back to 0, so the new sequence starts
            // from its beginning.
            EXPECT_EQ(page.SeaCounter(), 0u);
            EXPECT_EQ(Chips().SeaAnimation, 0);
        });
    }
}

TEST_F(ChipSetPage, AMiddlePressScrollsThePaletteAndEditsNothing) {
    OnPage([](TFormDataBase& w, TFormEDChipSet& page) {
        // The pointer is placed inside the palette before the press, because the wheel scrolling
        // reads its position through the installed reader.
        gPointer = page.ScrollFrame[0]->viewport()->mapToGlobal(QPoint(40, 40));
        Press(page, 0, Qt::MiddleButton);
        EXPECT_TRUE(page.WheelMaster1->IsScrolling());
        page.WheelMaster1->Stop();
        EXPECT_EQ(Chips().GetTerrain(0), 1);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
}

TEST_F(ChipSetPage, TheShownTabIsRemembered) {
    OnPage([](TFormDataBase&, TFormEDChipSet& page) { page.PageControl1->setCurrentIndex(1); });
    // A second window has to open on the upper tab by itself. isVisibleTo asks about visibility
    // relative to the page, so the result does not depend on whether the page's own parents are
    // shown.
    OnPage([](TFormDataBase&, TFormEDChipSet& page) {
        EXPECT_EQ(page.PageControl1->currentIndex(), 1);
        EXPECT_TRUE(page.ScrollFrame[1]->isVisibleTo(&page));
        EXPECT_FALSE(page.ScrollFrame[0]->isVisibleTo(&page));
    });
}

} // namespace
} // namespace zevtest
