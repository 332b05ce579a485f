// The painting routines: the hatch and its origin, the marching ants' dashes and
// phase, and enabling or disabling a group of controls.
#include "controls/EditorPaint.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "platform/qt/ClassicLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Checks drawing pixel by pixel and control states property by property. The drawing tests paint
// into a small white image, let the painter end, and compare the pixels with a pattern worked out
// again in the test, so white marks a pixel that was not touched. The control tests put widgets of
// several kinds under one parent that is not shown, pass them to EnableControls as a group, and
// read back the enabled state, the value and the background colour.
const QRgb kWhite = qRgb(255, 255, 255);
// Dash, gap and untouched background have three different colours, so a single pixel tells which
// of them it is.
const QRgb kPen = qRgb(0, 0, 0), kGap = qRgb(255, 255, 0);

// A new QImage has undefined pixels, hence the fill. Format_RGB32 reads back as opaque colours,
// which compare directly with qRgb values.
QImage Canvas(int w, int h, QRgb fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Functions rather than constants, so the system colours are looked up when a test runs and not
// during static initialisation.
QRgb Face() { return SysColor(TSysColor::BtnFace).rgb(); }
QRgb Shadow() { return SysColor(TSysColor::BtnShadow).rgb(); }

} // namespace

TEST(EditorPaint, HatchFillsTheClipRectangleWithItsOriginAtMinusXY) {
    // No offset, a positive one and one of mixed sign. With (3, 2), pixel (1, 2) gives 1 + 3 + 2 +
    // 2 = 8 and so lies on a diagonal.
    for (auto [ox, oy] : {std::pair{0, 0}, {3, 2}, {-5, 9}}) {
        QImage image = Canvas(20, 20, kWhite);
        {
            QPainter p(&image);
            FillHatch(p, ox, oy);
        }
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // Content pixel (x + X, y + Y) of the scrolled picture is a diagonal when it sums to 0 mod 8.
                const bool diagonal = ((x + ox + y + oy) % 8 + 8) % 8 == 0;
                ASSERT_EQ(image.pixel(x, y), diagonal ? Face() : Shadow())
                    << x << "," << y << " origin " << ox << "," << oy;
            }
    }
    QImage clipped = Canvas(20, 20, kWhite);
    {
        QPainter p(&clipped);
        // The clip covers x 4 to 8 and y 6 to 8. FillHatch gets no rectangle of its own, so the
        // painter's clip is what bounds it. Pixels (4, 4) and (1, 7) both sum to 8 and would show
        // a diagonal if the fill went outside.
        p.setClipRect(QRect(4, 6, 5, 3));
        FillHatch(p, 0, 0);
    }
    EXPECT_EQ(clipped.pixel(4, 6), Shadow());
    EXPECT_EQ(clipped.pixel(5, 7), Shadow());
    EXPECT_EQ(clipped.pixel(4, 4), kWhite); // outside the clip rectangle
    EXPECT_EQ(clipped.pixel(9, 6), kWhite);
    EXPECT_EQ(clipped.pixel(1, 7), kWhite);
    EXPECT_EQ(clipped.pixel(8, 8), Face()); // (8 + 8) mod 8 = 0
}

TEST(EditorPaint, MarchingAntsDashesAlongTheOutline) {
    const QRect rect(5, 5, 20, 10); // left 5, top 5, right 24, bottom 14
    QImage image = Canvas(40, 30, kWhite);
    {
        QPainter p(&image);
        // A first argument of 0 gives phase 0, so each side's first dash begins exactly at its
        // corner.
        DrawMarchingAnts(p, 0, 1024, QColor(kGap), QColor(kPen), Qt::DotLine, rect);
        EXPECT_FALSE(p.hasClipping()); // the clipping is taken away again
    }
    // Top: from (24, 5) leftwards, 3 on, 3 off.
    for (int x = 6; x <= 24; ++x) EXPECT_EQ(image.pixel(x, 5), (24 - x) % 6 < 3 ? kPen : kGap) << x;
    // Left: from (5, 5) down to 13; bottom: from (5, 14) right to 23; right: from (24, 14) up to 6.
    for (int y = 5; y <= 13; ++y) EXPECT_EQ(image.pixel(5, y), (y - 5) % 6 < 3 ? kPen : kGap) << y;
    // Each side stops one pixel before the next corner, which belongs to the side starting there.
    // The four loops cover 19 + 9 + 19 + 9 = 56 pixels, the whole outline with no corner counted
    // twice.
    for (int x = 5; x <= 23; ++x) EXPECT_EQ(image.pixel(x, 14), (x - 5) % 6 < 3 ? kPen : kGap) << x;
    for (int y = 6; y <= 14; ++y) EXPECT_EQ(image.pixel(24, y), (14 - y) % 6 < 3 ? kPen : kGap) << y;
    EXPECT_EQ(image.pixel(4, 5), kWhite);
    EXPECT_EQ(image.pixel(25, 5), kWhite);
    EXPECT_EQ(image.pixel(10, 10), kWhite);
    EXPECT_EQ(image.pixel(24, 15), kWhite);
}

TEST(EditorPaint, MarchingAntsPhaseMovesTheDashes) {
    // The same rectangle as in the test before, so the shift shows directly: pixel (23, 5) was
    // dash at phase 0 and is gap at phase 2.
    const QRect rect(5, 5, 20, 10);
    QImage image = Canvas(40, 30, kWhite);
    {
        QPainter p(&image);
        DrawMarchingAnts(p, 1024, 2, QColor(kGap), QColor(kPen), Qt::DotLine, rect); // phase 2
    }
    // The top line starts at x 26: pixels 26 and 25 are clipped, 24 is its third dash pixel.
    EXPECT_EQ(image.pixel(25, 5), kWhite);
    EXPECT_EQ(image.pixel(24, 5), kPen);
    // The gap takes x 23 to 21, and the next dash begins at 20.
    EXPECT_EQ(image.pixel(23, 5), kGap);
    EXPECT_EQ(image.pixel(21, 5), kGap);
    EXPECT_EQ(image.pixel(20, 5), kPen);
    // The left line starts at y 3.
    EXPECT_EQ(image.pixel(5, 5), kPen);
    // Of the dash at y 3 to 5 only the last pixel lies inside the rectangle, so the gap follows at
    // once.
    EXPECT_EQ(image.pixel(5, 6), kGap);
}

TEST(EditorPaint, MarchingAntsStyles) {
    struct TCase {
        Qt::PenStyle Style;
        // Lengths alternate between dash and gap, starting with a dash; an empty list means an
        // unbroken line. The three dashed styles each add up to a period of 24 pixels, so the 69
        // pixels checked span almost three periods.
        std::vector<int> Runs; // along the top line from its start
    } const cases[] = {
        {Qt::DashLine, {18, 6}},
        {Qt::DashDotLine, {9, 6, 3, 6}},
        {Qt::DashDotDotLine, {9, 3, 3, 3, 3, 3}},
        {Qt::SolidLine, {}},
    };
    for (const TCase& c : cases) {
        QImage image = Canvas(80, 20, kWhite);
        {
            QPainter p(&image);
            DrawMarchingAnts(p, 0, 1024, QColor(kGap), QColor(kPen), c.Style, QRect(2, 2, 70, 10));
        }
        // Top line from x 71 leftwards to 3.
        int period = 0;
        for (int r : c.Runs) period += r;
        for (int x = 3; x <= 71; ++x) {
            bool dash = true;
            // A solid line has period 0 and must skip the remainder below, which would divide by
            // zero.
            if (period) {
                int at = (71 - x) % period;
                // Takes off whole runs until the position falls inside one; an even index is a
                // dash. For the dash-dot style at x 61, the position is 10; less the first 9 it is
                // 1, inside the gap of 6.
                for (size_t k = 0; k < c.Runs.size(); at -= c.Runs[k], ++k)
                    if (at < c.Runs[k]) {
                        dash = k % 2 == 0;
                        break;
                    }
            }
            ASSERT_EQ(image.pixel(x, 2), dash ? kPen : kGap) << "style " << int(c.Style) << " x " << x;
        }
    }
    QImage none = Canvas(20, 20, kWhite);
    {
        // Without a pen style not even the gap colour may be laid down.
        QPainter p(&none);
        DrawMarchingAnts(p, 0, 1024, QColor(kGap), QColor(kPen), Qt::NoPen, QRect(2, 2, 10, 10));
    }
    EXPECT_EQ(none.pixel(2, 2), kWhite);
}

TEST(EditorPaint, EnableControlsEmptiesAndColoursByKind) {
    QWidget parent;
    auto* dial = new TDialEdit(&parent);
    auto* over = new TOverEdit(&parent);
    auto* plain = new QLineEdit(&parent);
    auto* dash = new TDashBox(&parent);
    auto* combo = new QComboBox(&parent);
    auto* list = new QListWidget(&parent);
    auto* label = new QLabel(QStringLiteral("名称:"), &parent);
    auto* check = new QCheckBox(&parent);
    // Until a limit is written the dial edit normalises each text at once, so the empty text
    // expected after disabling would not stay.
    dial->SetMaxValue(99); // limits written, as every form's dial edits have them
    dial->SetValue(7);
    over->setText(QStringLiteral("abc"));
    plain->setText(QStringLiteral("def"));
    dash->SetText(QStringLiteral("0001:town"));
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    // Row 1 rather than the 0 that a filled combo box starts with, so a reset to the first line
    // could not pass for a kept value.
    combo->setCurrentIndex(1);
    list->addItems({QStringLiteral("x"), QStringLiteral("y")});
    list->setCurrentRow(1);
    check->setChecked(true);
    const QPalette labelPalette = label->palette();

    // One call takes the whole mixed group; how each control is emptied and coloured depends on
    // its kind.
    EnableControls(false, {dial, over, plain, dash, combo, list, label, check});
    const QColor face = SysColor(TSysColor::BtnFace), window = SysColor(TSysColor::Window);
    for (QWidget* w : std::initializer_list<QWidget*>{dial, over, plain, dash, combo, list, label, check})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_EQ(dial->text(), QString());
    EXPECT_EQ(over->text(), QString());
    EXPECT_EQ(plain->text(), QString());
    EXPECT_EQ(dash->Text(), QString());
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(list->currentRow(), 1); // lists keep their lines and selection
    EXPECT_TRUE(check->isChecked());
    // The colour is read from the Disabled group, the one Qt paints with in this state. The dash
    // box reports its colour through its own Color instead, and the label keeps its palette.
    for (QWidget* w : std::initializer_list<QWidget*>{dial, over, plain, combo, list})
        EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::Base), face) << w->metaObject()->className();
    EXPECT_EQ(dash->Color(), face);
    EXPECT_EQ(label->palette(), labelPalette);

    // The emptied values are not remembered anywhere for this call, so a caller has to load them
    // again after enabling.
    EnableControls(true, {dial, over, plain, dash, combo, list, label, check});
    for (QWidget* w : std::initializer_list<QWidget*>{dial, over, plain, dash, combo, list, label, check})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    for (QWidget* w : std::initializer_list<QWidget*>{dial, over, plain, combo, list})
        EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::Base), window) << w->metaObject()->className();
    EXPECT_EQ(dash->Color(), window);
    EXPECT_EQ(combo->currentIndex(), -1); // enabling restores no value
    EXPECT_EQ(dial->text(), QString());
}

TEST(EditorPaint, EnableControlsKeepingValuesOnlyRecolours) {
    QWidget parent;
    auto* dial = new TDialEdit(&parent);
    auto* plain = new QLineEdit(&parent);
    auto* dash = new TDashBox(&parent);
    auto* combo = new QComboBox(&parent);
    auto* label = new QLabel(QStringLiteral("名称:"), &parent);
    dial->SetMaxValue(99);
    dial->SetValue(7);
    plain->setText(QStringLiteral("def"));
    dash->SetText(QStringLiteral("0001:town"));
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo->setCurrentIndex(1);
    const QPalette labelPalette = label->palette();
    const QColor face = SysColor(TSysColor::BtnFace), window = SysColor(TSysColor::Window);

    // Disabling comes first, so the enabling pass starts from greyed controls and has to bring the
    // window colour back.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        // Kept replaces the default, which empties the edits and the combo box as in the test
        // above. The same values must therefore hold in both passes.
        EnableControls(enabled, {dial, plain, dash, combo, label}, TDisabledValue::Kept);
        for (QWidget* w : std::initializer_list<QWidget*>{dial, plain, dash, combo, label})
            EXPECT_EQ(w->isEnabled(), enabled) << w->metaObject()->className();
        EXPECT_EQ(dial->text(), QStringLiteral("7"));
        EXPECT_EQ(plain->text(), QStringLiteral("def"));
        EXPECT_EQ(dash->Text(), QStringLiteral("0001:town"));
        EXPECT_EQ(combo->currentIndex(), 1);
        const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
        for (QWidget* w : std::initializer_list<QWidget*>{dial, plain, combo})
            EXPECT_EQ(w->palette().color(group, QPalette::Base), enabled ? window : face)
                << w->metaObject()->className();
        EXPECT_EQ(dash->Color(), enabled ? window : face);
        EXPECT_EQ(label->palette(), labelPalette);
    }
}
