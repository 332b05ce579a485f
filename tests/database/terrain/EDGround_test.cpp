// The terrain page: the background and special-battle enabling, the rate limit, the
// grid presets and drag in the preview, the pickers, and loading without writing.
#include "database/DataBaseFixture.h"
#include "platform_qt/support/UserInput.h"

#include "database/terrain/EDGround.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/ImageButton.h"
#include "controls/ImageListEx.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "editor/DataModule1.h"
#include "editor/SelPicture.h"
#include "editor/SelSound.h"
#include "events/pickers/SelAccessory.h"
#include "platform/Cp936.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Ground.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zevtest {
namespace {

namespace fs = std::filesystem;
using zev::TFormDataBase;
using zev::TFormEDGround;
using zev::TNoxGroundItem;

// A plain 8-bit picture of one palette index, the palette's colours all distinct.
zev::TBitmap Plain(int width, int height, uint8_t index) {
    zev::TBitmap bitmap(width, height, zev::TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    // The index itself is one component, so no two entries match. The 40, 50 and 60 used below
    // also stay apart at five bits per component: 40/8, 50/8 and 60/8 give 5, 6 and 7.
    for (int i = 0; i < 256; ++i) bitmap.Palette[size_t(i)] = {uint8_t(i), uint8_t(i / 2), uint8_t(255 - i), 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = index;
    return bitmap;
}

// Googletest builds this fixture anew for each test, so each starts from six terrains, three
// one-colour pictures and one sound, and may change the records freely without affecting the next
// test.
class GroundPage : public TDataBaseFixture {
protected:
    GroundPage() {
        zev::DBGround().Reset(6);
        // The digit is made by adding the id to '0', which works only up to id 9; a larger set of
        // terrains needs another way to number the names.
        for (int id = 1; id <= 6; ++id) Terrain(id).Name = zev::Utf8ToCp936("地形") + char('0' + id);
        for (const char* folder : {"Backdrop", "Frame", "Sound"}) fs::create_directories(Project / folder);
        // The backdrop is 160 rows high and the two frame pictures 240, so a height tells which
        // was loaded and the preview has rows the backdrop does not reach. Each picture has its
        // own index, so a single pixel identifies it.
        zev::SaveGraphicFile(Plain(320, 160, 40), (Project / "Backdrop" / "Field.png").string());
        zev::SaveGraphicFile(Plain(320, 240, 50), (Project / "Frame" / "Sky.png").string());
        zev::SaveGraphicFile(Plain(320, 240, 60), (Project / "Frame" / "Mist.png").string());
        // Just the four bytes of the RIFF tag: the file gives the tests a name to pick, not a
        // sound that could be played.
        WriteFile(Project / "Sound" / "step.wav", {'R', 'I', 'F', 'F'});
        Save();
    }
    // Returns the live record, so a reference taken in a step sees what the page writes. The
    // result of GetById is dereferenced unchecked: pass only ids 1 to 6, as set up by Reset.
    static TNoxGroundItem& Terrain(int id) { return *zev::DBGround().GetById(id); }

    // Tab is set before RunPage so that the window comes up on the terrain page. Records that a
    // test prepares beforehand are followed by Save before this call.
    void OnPage(const std::function<void(TFormDataBase&, TFormEDGround&)>& step, int result = zev::mrCancel) {
        zev::DataBaseMemory().Tab = 11;
        RunPage<TFormEDGround>(step, result);
    }
    template <class T>
    static T* C(TFormEDGround& page, const char* name) {
        return Find<T>(page, name);
    }
    // Selecting everything first makes the first key replace the old number instead of adding to
    // it. The keys arrive one at a time, so "80" passes through 8 and the page reacts to both
    // values.
    static void Type(zev::TDialEdit* edit, const char* text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    // A byte image of the whole terrain database; comparing two of them finds a change in any
    // stored field without naming the fields.
    static zev::TBytes Stored() { return StreamBytes(zev::DBGround()); }
};

TEST_F(GroundPage, EnablingFollowsTheBackgroundAndThePlacement) {
    // The rows together fix the rules. Kind 0 enables only the backdrop button, even with the
    // front layer on. Kind 1 enables the rear button, and the front button if FrontOn is set; each
    // speed also needs ScrollH. Kind 2 enables none of these. The pincer controls follow Auto
    // alone: the fourth row has Auto 0 and is the only kind 1 row with them off.
    const struct {
        int32_t Kind;
        uint8_t FrontOn, ScrollH;
        int32_t Auto;
        bool Backdrop, Rear, RearSpeed, Front, FrontSpeed, Pincer;
    } cases[] = {
        {0, 1, 1, 0, true, false, false, false, false, false}, {1, 0, 1, 1, false, true, true, false, false, true},
        {1, 1, 0, 1, false, true, false, true, false, true},   {1, 1, 1, 0, false, true, true, true, true, false},
        {2, 1, 1, 1, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        // Packs the inputs into one readable number for a failure message: the third row, 1, 1, 0,
        // 1, shows as 1101.
        SCOPED_TRACE(c.Kind * 1000 + c.FrontOn * 100 + c.ScrollH * 10 + c.Auto);
        TNoxGroundItem& t = Terrain(2);
        t.BackdropKind = c.Kind;
        t.FrontLayerOn = c.FrontOn;
        // Both layers get the same scroll flag, so the two speed fields are told apart by FrontOn:
        // in the second row the rear speed is enabled and the front speed is not.
        t.BackScrollH = c.ScrollH;
        t.FrontScrollH = c.ScrollH;
        t.SpecialBattles = zev::sbPincer1;
        zev::DBBattle().AutoPlacement = c.Auto;
        Save();
        OnPage([&](TFormDataBase&, TFormEDGround& page) {
            // Rows count from 0 and ids from 1, so row 1 is terrain 2, the record prepared above.
            Select(page, 1);
            EXPECT_EQ(page.BitBtn1->isEnabled(), c.Backdrop);
            EXPECT_EQ(page.BitBtn2->isEnabled(), c.Rear);
            EXPECT_EQ(C<zev::TDialEdit>(page, "DialEdit3")->isEnabled(), c.RearSpeed);
            EXPECT_EQ(page.Button1->isEnabled(), c.Front);
            EXPECT_EQ(C<zev::TDialEdit>(page, "DialEdit4")->isEnabled(), c.FrontSpeed);
            EXPECT_EQ(C<QCheckBox>(page, "CheckBox17")->isEnabled(), c.Pincer);
            EXPECT_EQ(C<zev::TDialEdit>(page, "DialEdit9")->isEnabled(), c.Pincer);
            EXPECT_TRUE(C<QCheckBox>(page, "CheckBox17")->isChecked()); // a set bit shows its tick
            EXPECT_TRUE(C<QCheckBox>(page, "CheckBox15")->isEnabled());
            EXPECT_EQ(C<QRadioButton>(page, "RadioButton5")->isChecked(), c.Kind == 0);
            EXPECT_EQ(C<QRadioButton>(page, "RadioButton6")->isChecked(), c.Kind == 1);
            if (c.Kind != 0) {
                // The backdrop picker opens neither from the button nor from the preview.
                TModalScript none;
                // The handler is called directly because click() on a disabled button does nothing
                // and would never reach it. The script expects no window, so an empty Ran() shows
                // that the handler itself declined.
                page.BitBtn1Click();
                Q_EMIT page.ScrollFrame1->OnDblClick();
                EXPECT_TRUE(none.Ran().empty());
            }
        });
    }
}

TEST_F(GroundPage, TheBackgroundButtonsCarryThePickersGlyphs) {
    OnPage([](TFormDataBase&, TFormEDGround& page) {
        const struct {
            zev::TImageButton* Button;
            QImage Picture;
        } cases[] = {{page.BitBtn1, zev::BackdropListGlyph()}, {page.BitBtn2, zev::PanoramaListGlyph()}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Button->objectName().toStdString());
            EXPECT_EQ(c.Button->text(), QStringLiteral("设定..."));
            ASSERT_NE(c.Button->Images(), nullptr);
            // The index is checked against the list before Image() is asked for it, and the sizes
            // before the pixel loop, so a wrong glyph fails here rather than reading out of range.
            ASSERT_GE(c.Button->ImageIndex(), 0);
            ASSERT_LT(c.Button->ImageIndex(), c.Button->Images()->Count());
            const QImage glyph =
                c.Button->Images()->Image(c.Button->ImageIndex()).convertToFormat(QImage::Format_ARGB32);
            const QImage picture = c.Picture.convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(picture.isNull());
            ASSERT_EQ(glyph.size(), picture.size());
            // The picture's bottom-left colour is its background: clear; the rest is kept.
            const QRgb ground = picture.pixel(0, picture.height() - 1);
            // Counts the pixels that are not background; a picture of one colour would pass the
            // whole loop and is caught only by this count.
            int drawn = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const bool clear = picture.pixel(x, y) == ground;
                    // The test runs both ways: a background pixel must be fully transparent, and a
                    // pixel of any other colour must not be.
                    ASSERT_EQ(qAlpha(glyph.pixel(x, y)) == 0, clear) << x << "," << y;
                    if (clear) continue;
                    EXPECT_EQ(glyph.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
                    ++drawn;
                }
            EXPECT_GT(drawn, 0);
        }
    });
}

// The enabled kinds share 100 percent, and a typed rate is cut to what the others leave. Kinds
// that are switched off do not count, though their rates stay in the record.
TEST_F(GroundPage, SpecialRatesStayWithinTheirSum) {
    TNoxGroundItem& t = Terrain(1);
    t.SpecialBattles = zev::sbFirstStrike2 | zev::sbPincer1;
    t.SpecialRate1 = 15;
    t.SpecialRate2 = 30;
    t.SpecialRate4 = 50;
    zev::DBBattle().AutoPlacement = 1;
    Save();
    OnPage([](TFormDataBase& w, TFormEDGround& page) {
        TNoxGroundItem& r = Terrain(1);
        auto* rate2 = C<zev::TDialEdit>(page, "DialEdit8");
        // Kind 4 is on with 50, so 80 is cut to 100 - 50 = 50. Kind 1 holds 15 but is off; if it
        // counted, the result would be 35.
        Type(rate2, "80");
        EXPECT_EQ(r.SpecialRate2, 50);
        EXPECT_EQ(rate2->text(), QStringLiteral("50"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // Kind 4 cleared keeps its rate; kind 2 raised to 100; ticking kind 1 leaves it 0.
        C<QCheckBox>(page, "CheckBox17")->click();
        EXPECT_EQ(r.SpecialBattles & zev::sbPincer1, 0);
        EXPECT_EQ(r.SpecialRate4, 50);
        // With kind 4 off nothing else takes a share, so the full 100 is accepted. That leaves 100
        // - 100 = 0 for kind 1, whose stored 15 drops to 0 once it is ticked.
        Type(rate2, "100");
        EXPECT_EQ(r.SpecialRate2, 100);
        C<QCheckBox>(page, "CheckBox15")->click();
        EXPECT_NE(r.SpecialBattles & zev::sbFirstStrike1, 0);
        EXPECT_EQ(r.SpecialRate1, 0);
        EXPECT_EQ(C<zev::TDialEdit>(page, "DialEdit7")->text(), QStringLiteral("0"));
    });
}

// Typed as a user types, several digits stay: the page shows its fields again after
// every key, which must leave the number being typed alone.
TEST_F(GroundPage, TypedNumbersStay) {
    OnPage([](TFormDataBase&, TFormEDGround& page) {
        zevtest::UserType(*C<zev::TDialEdit>(page, "DialEdit2"), QStringLiteral("95"));
        // The first key leaves a lone minus sign, which is not yet a number; a refresh that
        // rewrote the field at that point would lose the sign.
        zevtest::UserType(*C<zev::TDialEdit>(page, "DialEdit1"), QStringLiteral("-7"));
        // Leaving the terrain and returning fills the fields from the record again, so the texts
        // checked next are the stored numbers and not merely what was left in the edits.
        Select(page, 1);
        Select(page, 0);
        EXPECT_EQ(C<zev::TDialEdit>(page, "DialEdit2")->text(), QStringLiteral("95"));
        EXPECT_EQ(C<zev::TDialEdit>(page, "DialEdit1")->text(), QStringLiteral("-7"));
        EXPECT_EQ(std::vector<int>({Terrain(1).EncounterRate, Terrain(1).Damage}), std::vector<int>({95, -7}));
    });
}

TEST_F(GroundPage, PresetsAndTheDrag) {
    OnPage([](TFormDataBase& w, TFormEDGround& page) {
        TNoxGroundItem& r = Terrain(1);
        auto* low = C<QRadioButton>(page, "RadioButton8");
        // One click on a preset writes the mode and all three layout values into the record, so
        // the grid needs no further step to match it.
        low->click();
        EXPECT_EQ(r.LayoutMode, 2);
        EXPECT_EQ(r.LayoutA, 132);
        EXPECT_EQ(r.LayoutB, 196);
        EXPECT_EQ(r.LayoutC, 24000);
        EXPECT_TRUE(low->isChecked());
        EXPECT_EQ(page.Grid().Y1(), 155);
        // The top line dragged 8 pixels down: the preset is gone, the grid stored.
        page.ScrollFrame1MouseDown(10, 132, Qt::LeftButton);
        // The press at row 132 falls on the line placed there by LayoutA, which is why the top
        // line is the one held.
        EXPECT_EQ(page.Grid().Held(), zev::TGridDrag::hTop);
        // The move from 132 to 140 is added to the line's position: 132 + 8 = 140. Mode 0 then
        // marks a grid that no longer belongs to a preset.
        page.DummyPaintBox1MouseMove(10, 140, false);
        EXPECT_EQ(r.LayoutMode, 0);
        EXPECT_EQ(r.LayoutA, 140);
        EXPECT_FALSE(low->isChecked());
        // A right press puts the top line back to where it was before the move.
        page.DummyPaintBox1MouseDown(Qt::RightButton);
        EXPECT_EQ(r.LayoutA, 132);
        EXPECT_EQ(page.Grid().Held(), zev::TGridDrag::hNone);
        // Undoing the drag does not take back the earlier click on the preset, so there is still
        // something to apply.
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(GroundPage, ThePreviewDrawsTheGridWhiteAndTheHeldLineRed) {
    TNoxGroundItem& t = Terrain(1);
    t.BackdropName = "Field";
    t.LayoutA = 100;
    t.LayoutB = 392; // bottom line at 145
    t.LayoutC = 16000;
    Save();
    OnPage([](TFormDataBase&, TFormEDGround& page) {
        // The board holds 16-bit 5-6-5 pixels: all bits set is white, and 31 is the largest value
        // of the five red bits.
        const uint16_t white = 0xFFFF, red = zev::Rgb565(31, 0, 0);
        const uint16_t ground = page.Backdrop.ColorTable[40];
        auto at = [&page](int x, int y) { return page.Board.ScanLine(y)[x]; };
        // Rows 100, 112, 125 and 145 across the width; the side lines lean by 16 from 24, 160, 296.
        for (const int y : {100, 112, 125, 145}) {
            SCOPED_TRACE(y);
            EXPECT_EQ(at(0, y), white);
            EXPECT_EQ(at(319, y), white);
        }
        // The centre line is upright. The outer two lean inwards going up: next to the bottom the
        // left one is still at 24, and one row below the top they have moved 15, to 24 + 15 = 39
        // and 296 - 15 = 281.
        EXPECT_EQ(at(160, 130), white);
        EXPECT_EQ(at(24, 144), white);
        EXPECT_EQ(at(39, 101), white);
        EXPECT_EQ(at(281, 101), white);
        EXPECT_EQ(at(100, 130), ground);
        EXPECT_EQ(at(0, 200), 0); // below the 160-row backdrop
        // Row 146 is one below the line at 145 and still catches it, so a press need not hit a
        // line exactly.
        page.ScrollFrame1MouseDown(10, 146, Qt::LeftButton);
        EXPECT_EQ(at(0, 145), red);
        EXPECT_EQ(at(0, 100), white);
        page.DummyPaintBox1MouseUp();
        // This press lies between the rows 125 and 145 and 40 pixels right of the centre line, yet
        // it is the centre line that turns red. The release before it lets the bottom line go back
        // to white.
        page.ScrollFrame1MouseDown(200, 130, Qt::LeftButton);
        EXPECT_EQ(at(160, 130), red);
        EXPECT_EQ(at(0, 145), white);
    });
}

TEST_F(GroundPage, PickersStoreAndReload) {
    OnPage([](TFormDataBase& w, TFormEDGround& page) {
        TNoxGroundItem& r = Terrain(1);
        // The script answers the modal windows in the order they are queued: backdrop, rear layer,
        // front layer. The clicks below must keep that order.
        TModalScript script;
        script
            .Then<zev::TFormSelBackdrop>([](zev::TFormSelBackdrop& p) {
                p.PictureName = "Field";
                return int(zev::mrOk);
            })
            .Then<zev::TFormSelAccessory>([](zev::TFormSelAccessory& p) {
                p.FileName = "Sky";
                return int(zev::mrOk);
            })
            .Then<zev::TFormSelAccessory>([](zev::TFormSelAccessory& p) {
                p.FileName = "Mist";
                return int(zev::mrOk);
            });
        page.BitBtn1->click();
        EXPECT_EQ(r.BackdropName, "Field");
        EXPECT_EQ(page.Backdrop.Height(), 160);
        // The rear button is enabled only for kind 1 and the front button only with its layer on,
        // so the radio button and the check box have to be clicked before the pickers can open.
        C<QRadioButton>(page, "RadioButton6")->click();
        page.BitBtn2->click();
        EXPECT_EQ(r.BackLayerName, "Sky");
        C<QCheckBox>(page, "CheckBox13")->click();
        page.Button1->click();
        EXPECT_EQ(r.FrontLayerName, "Mist");
        // The front layer covers the rear one on the board, so the board shows colour 60. The rear
        // picture is therefore checked in its own bitmap, where a pixel is still the raw index 50.
        EXPECT_EQ(page.Board.ScanLine(5)[5], page.FrontLayer.ColorTable[60]);
        EXPECT_EQ(page.BackLayer.ScanLine(0)[0], 50);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(GroundPage, TheWalkingSoundPickerWorksOnACopy) {
    OnPage([](TFormDataBase& w, TFormEDGround& page) {
        TNoxGroundItem& r = Terrain(1);
        // Cancel has to come first: it must leave the record at "(OFF)" with nothing to apply,
        // which could not be seen once OK had stored "step".
        for (const int result : {int(zev::mrCancel), int(zev::mrOk)}) {
            TModalScript script;
            script.Then<zev::TFormSelSound>([&r, result](zev::TFormSelSound& p) {
                EXPECT_EQ(p.windowTitle(), QStringLiteral("音效 - 步行音效"));
                // Different addresses prove that the picker edits its own sound; otherwise the
                // assignments below would change the record even when cancelled.
                EXPECT_NE(&p.Sound, &r.StepSound);
                p.Sound.Name = "step";
                p.Sound.Tempo = 120;
                return result;
            });
            page.DashBox->ButtonClick();
            if (result == zev::mrCancel) {
                EXPECT_EQ(r.StepSound.Name, "(OFF)");
                EXPECT_FALSE(w.ButtonApply->isEnabled());
            }
        }
        EXPECT_EQ(r.StepSound.Name, "step");
        EXPECT_EQ(r.StepSound.Tempo, 120);
        EXPECT_EQ(page.DashBox->Text(), QStringLiteral("step"));
    });
}

TEST_F(GroundPage, SelectingTerrainsWritesOnlyThePresets) {
    Terrain(2).LayoutMode = 1;
    Terrain(2).LayoutA = 7;
    Terrain(3).LayoutA = 1000; // damaged
    Terrain(4).BackdropKind = 2;
    // The largest 32-bit value with all four kinds on: adding another rate to it would overflow,
    // and merely showing the terrain must not cut it to the limit.
    Terrain(5).SpecialRate2 = 2147483647;
    Terrain(5).SpecialBattles = 15;
    Save();
    OnPage([](TFormDataBase& w, TFormEDGround& page) {
        // Taken before terrain 2 is selected, so the image still holds its LayoutA of 7.
        const zev::TBytes before = Stored();
        for (int row = 0; row < 6; ++row) Select(page, row);
        Select(page, 2);
        // Terrain 3 is selected, and the press is aimed at the row its damaged LayoutA names; it
        // must not count as a change.
        page.ScrollFrame1MouseDown(10, 1000, Qt::LeftButton);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        EXPECT_EQ(Terrain(2).LayoutA, 112); // the preset, held
        // Puts back the one value that selecting may change, from 112 to 7, so that the byte
        // comparison covers everything else in the database.
        Terrain(2).LayoutA = 7;
        EXPECT_EQ(Stored(), before);
        Select(page, 3);
        EXPECT_FALSE(C<QRadioButton>(page, "RadioButton5")->isChecked());
        EXPECT_FALSE(C<QRadioButton>(page, "RadioButton6")->isChecked());
    });
}

} // namespace
} // namespace zevtest
