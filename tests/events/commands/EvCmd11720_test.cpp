// The panorama change: which options are offered for which loops, OK only with a
// picture, the panorama picker's exchange and the fitted preview, and a name that
// names no file of the project's panoramas.
#include "events/EvCmdTestSupport.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/DialEdits.h"
#include "controls/IconListBox.h"
#include "controls/ScrollFrame.h"
#include "editor/SelPicture.h"
#include "events/commands/EvCmdDecl.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <tuple>

using namespace zev;
using namespace zevtest;

namespace {

// Drives the 11720 dialog through scripted modal handlers: a handler is queued before Run opens
// the dialog, acts as the user inside it, and returns the result it closes with. The checks look
// at the state of the controls, at single pixels grabbed from the preview, and at the line left in
// the script after OK. The fixture points the project folder at a temporary project of
// two-coloured pictures, so a pixel's colour tells which part of a picture was drawn there.
constexpr uint16_t kBlack = 0;
// Full red in the 5-6-5 layout that PreviewPixel reads; the pictures' 8-bit red of 255 ends up as
// the same value.
constexpr uint16_t kRed = Rgb565(31, 0, 0);

// An 8-bit picture whose left half is palette index 0 (teal) and right half red.
TBitmap HalfPicture(int width, int height) {
    TBitmap bitmap(width, height, TPixelFormat::pf8bit);
    // Index 0 is teal rather than black, so a preview that drew it could not be mistaken for the
    // black background.
    bitmap.Palette = {{0, 128, 128, 0}, {255, 0, 0, 0}};
    // With a width of 440, columns 0 to 219 get index 0 and 220 to 439 get index 1.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = x < width / 2 ? 0 : 1;
    return bitmap;
}

// The pixel (X, Y) of the preview as painted.
uint16_t PreviewPixel(TFormEvCmdDecl& f, int x, int y) {
    // The viewport is grabbed without the frame around it, so (0, 0) is the first pixel of the
    // picture area.
    QWidget* view = Find<TScrollFrame>(f, "ScrollFrame1")->viewport();
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB16);
    uint16_t pixel = 0;
    // Format_RGB16 holds two bytes per pixel, hence the offset of 2 * x. x and y must lie inside
    // the grabbed image, as nothing here checks them.
    std::memcpy(&pixel, image.constScanLine(y) + 2 * x, 2);
    return pixel;
}

class EvCmd11720Test : public TEvCmdTest {
protected:
    EvCmd11720Test() {
        std::filesystem::create_directories(Dir / "project/Panorama");
        // Twice the preview's 220 x 180: drawn at half size, filling it.
        SavePngFile(HalfPicture(440, 360), (Dir / "project/Panorama/mountains.png").string());
        // Smaller than the preview in both directions, for the case that is centred instead of
        // scaled.
        SavePngFile(HalfPicture(20, 20), (Dir / "project/Panorama/hills.png").string());
        SavePngFile(HalfPicture(440, 360), (Dir / "outside.png").string());
        // The old folder has to be read before the new one is set, since the destructor puts it
        // back for the tests that follow.
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir() + "project/");
    }
    // Runs before the members are destroyed, so the project folder stops pointing into Dir while
    // Dir still exists.
    ~EvCmd11720Test() override { SetProjectFolder(OldFolder); }

    TTempFolder Dir;
    std::string OldFolder;
};

TEST_F(EvCmd11720Test, TheAutomaticScrollNeedsItsLoopAndTheSpeedBoth) {
    struct TCase {
        int32_t Loop, Auto;
    };
    // The pair {3, 2} checks that values other than 0 and 1 count as ticked and still come back as
    // 3 and 2, not as 1.
    for (const TCase& c : {TCase{0, 0}, TCase{0, 1}, TCase{1, 0}, TCase{1, 1}, TCase{3, 2}}) {
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&c](TFormEvCmdDecl& f) {
            const bool autoOn = c.Loop != 0, speedOn = c.Loop != 0 && c.Auto != 0;
            // The two rows are the two scroll directions: the first shows parameters 0, 2 and 3,
            // the second 1, 4 and 5.
            for (const auto& [check, autoBox, label, dial, speed] :
                 {std::tuple{"CheckBox1", "CheckBox2", "Label1", "DialEdit1", "5"},
                  std::tuple{"CheckBox3", "CheckBox4", "Label2", "DialEdit2", "-6"}}) {
                EXPECT_EQ(Find<QCheckBox>(f, check)->isChecked(), c.Loop != 0) << check;
                EXPECT_EQ(Find<QCheckBox>(f, autoBox)->isEnabled(), autoOn) << autoBox << c.Loop;
                // The automatic scroll keeps showing its value while it is not offered.
                EXPECT_EQ(Find<QCheckBox>(f, autoBox)->isChecked(), c.Auto != 0) << autoBox;
                EXPECT_EQ(Find<QLabel>(f, label)->isEnabled(), speedOn) << label;
                EXPECT_EQ(Find<TDialEdit>(f, dial)->isEnabled(), speedOn) << dial;
                // A dial that is not offered shows no text, yet the round trip below expects its 5
                // or -6 to be written back.
                EXPECT_EQ(Find<TDialEdit>(f, dial)->text(), speedOn ? QString::fromUtf8(speed) : QString()) << dial;
            }
            return ClickOk(f);
        });
        const std::vector<int32_t> params = {c.Loop, c.Loop, c.Auto, 5, c.Auto, -6};
        TNoxEventScriptList lines = Script({{11720, 0, params, "mountains"}});
        EXPECT_TRUE(Run(11720, lines));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11720, 0, params, "mountains"}}));
    }
    // Ticking the loop, then the automatic scroll, offers the stored speed.
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        // The order matters: click() does nothing on a disabled button, and CheckBox2 is disabled
        // until the loop is ticked.
        Find<QCheckBox>(f, "CheckBox1")->click();
        EXPECT_TRUE(Find<QCheckBox>(f, "CheckBox2")->isEnabled());
        EXPECT_FALSE(Find<TDialEdit>(f, "DialEdit1")->isEnabled());
        Find<QCheckBox>(f, "CheckBox2")->click();
        EXPECT_TRUE(Find<TDialEdit>(f, "DialEdit1")->isEnabled());
        EXPECT_EQ(Find<TDialEdit>(f, "DialEdit1")->text(), QStringLiteral("7"));
        return ClickOk(f);
    });
    // The speed 7 is stored with both options off; the two clicks turn only parameters 0 and 2
    // into 1.
    TNoxEventScriptList lines = Script({{11720, 0, {0, 0, 0, 7, 0, 0}, "mountains"}});
    EXPECT_TRUE(Run(11720, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11720, 0, {1, 0, 1, 7, 0, 0}, "mountains"}}));
}

TEST_F(EvCmd11720Test, OkWaitsForAPictureChosenThroughThePicker) {
    TModalScript script;
    // The handlers stand in the order the windows open. Both pickers open while the first handler
    // is still running, one from Button1 and one from the double click.
    script
        .Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            auto* ok = Find<QPushButton>(f, "ButtonOk");
            EXPECT_FALSE(ok->isEnabled());
            EXPECT_EQ(PreviewPixel(f, 170, 90), kBlack);
            Find<QPushButton>(f, "Button1")->click(); // cancelled
            EXPECT_FALSE(ok->isEnabled());
            QTest::mouseDClick(Find<TScrollFrame>(f, "ScrollFrame1")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(ok->isEnabled());
            // Fitted: half size, index 0 not drawn, the red half on the right.
            EXPECT_EQ(PreviewPixel(f, 50, 90), kBlack);
            // Preview column 170 shows source column 340, past the middle at 220, while column 50
            // shows column 100 in the undrawn half.
            EXPECT_EQ(PreviewPixel(f, 170, 90), kRed);
            // The last pixel of the 220 x 180 area, showing that the picture reaches the corner.
            EXPECT_EQ(PreviewPixel(f, 219, 179), kRed);
            return ClickOk(f);
        })
        .Then<TFormSelPanorama>([](TFormSelPanorama& p) { return ClickCancel(p); })
        .Then<TFormSelPanorama>([](TFormSelPanorama& p) {
            const auto items = p.IconListBox1->findItems(QStringLiteral("mountains"), Qt::MatchExactly);
            EXPECT_EQ(items.size(), 1);
            p.IconListBox1->setCurrentItem(items.value(0));
            // The picker's click handler is called directly, after the current item has been set
            // for it to read.
            p.IconListBox1Click();
            return ClickOk(p);
        });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(11720, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11720, 0, {0, 0, 0, 0, 0, 0}, "mountains"}}));
}

TEST_F(EvCmd11720Test, TheLinesPictureOpensInThePickerAndASmallOneIsCentred) {
    TModalScript script;
    script
        .Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            EXPECT_EQ(PreviewPixel(f, 170, 90), kRed);
            Find<QPushButton>(f, "Button1")->click();
            // hills, 20 x 20, stands unscaled in the middle: (100, 80)..(120, 100).
            EXPECT_EQ(PreviewPixel(f, 115, 90), kRed);
            EXPECT_EQ(PreviewPixel(f, 105, 90), kBlack);
            EXPECT_EQ(PreviewPixel(f, 125, 90), kBlack);
            return ClickOk(f);
        })
        .Then<TFormSelPanorama>([](TFormSelPanorama& p) {
            EXPECT_EQ(p.PictureName, "mountains");
            const auto items = p.IconListBox1->findItems(QStringLiteral("hills"), Qt::MatchExactly);
            p.IconListBox1->setCurrentItem(items.value(0));
            p.IconListBox1Click();
            return ClickOk(p);
        });
    // Only the name is replaced; the parameters, with the speed of -5, stay, and the indent of 2
    // is written as 0.
    TNoxEventScriptList lines = Script({{11720, 2, {1, 0, 1, -5, 0, 0}, "mountains"}});
    EXPECT_TRUE(Run(11720, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11720, 0, {1, 0, 1, -5, 0, 0}, "hills"}}));
}

TEST_F(EvCmd11720Test, ANameThatNamesNoPanoramaFileShowsNothingAndIsKept) {
    // From the Panorama folder the last name climbs two levels and comes back down to the existing
    // mountains picture, so the black preview shows that a name with a path is not followed even
    // when it leads to a real file.
    for (const char* name : {"nowhere", "../outside", "../../project/Panorama/mountains"}) {
        TModalScript script;
        script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            EXPECT_EQ(PreviewPixel(f, 170, 90), kBlack);
            // OK depends on the line having a name, not on a file being found, so an existing
            // command can be confirmed without losing its name.
            EXPECT_TRUE(Find<QPushButton>(f, "ButtonOk")->isEnabled());
            return ClickOk(f);
        });
        // The second direction has its loop and automatic scroll on, so its dial is in use while
        // it holds the 12.
        TNoxEventScriptList lines = Utf8Script({{11720, 0, {0, 1, 0, 0, 1, 12}, name}});
        EXPECT_TRUE(Run(11720, lines));
        // A speed past the limits is written as stored.
        EXPECT_EQ(Utf8Lines(lines), (std::vector<TEvLine>{{11720, 0, {0, 1, 0, 0, 1, 12}, name}}));
    }
}

} // namespace
