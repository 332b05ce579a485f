// The small controls: fake group box, speed divider, menu button, image list,
// image button layout and the deluxe label's reduction.
#include "ControlTestUtil.h"
#include "controls/Action.h"
#include "controls/DeluxeLabel.h"
#include "controls/FakeGroupBox.h"
#include "controls/ImageButton.h"
#include "controls/ImageListEx.h"
#include "controls/MenuButton.h"
#include "controls/SpeedDivider.h"
#include "platform/qt/ClassicLook.h"

#include <QMenu>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

using enum TSysColor;

// Checks a set of small controls, mostly by grabbing their pixels and comparing them with the
// system colours, and otherwise by calling their layout or reduction functions directly. The group
// box, divider and label are judged by their edges and text, the image list by how it slices,
// masks and draws disabled pictures, and the image button by a table of places. The menu button
// tests send real mouse events and follow its State: 0 is up, 2 is pressed and 3 is held down by
// SetDown.
TEST(FakeGroupBox, EtchedLineAndCaptionInIt) {
    TFakeGroupBox box;
    box.resize(120, 60);
    box.SetCaption(QStringLiteral("WW"));
    box.show();
    // The line runs through the middle of the caption's height: a text 14 high gives (14 - 1) / 2
    // = 6.
    const int t = (TextHeight(box.font()) - 1) / 2;
    EXPECT_EQ(box.LineTop(), t);
    QImage image = box.grab().toImage();
    // Right of the caption the etched line is a shadow row with a highlight row beneath it; the
    // row above is plain face.
    EXPECT_EQ(image.pixelColor(100, t), SysColor(BtnShadow));
    EXPECT_EQ(image.pixelColor(100, t + 1), SysColor(BtnHighlight));
    EXPECT_EQ(image.pixelColor(100, t - 1), SysColor(BtnFace));
    EXPECT_EQ(image.pixelColor(3, t), SysColor(BtnShadow));
    // The caption interrupts the line from x 8.
    const int w = TextWidth(box.font(), QStringLiteral("WW"));
    int lineInCaption = 0, dark = 0;
    for (int x = 8; x < 8 + w; ++x) {
        // A column counts as line only if both rows have their line colours, so a text pixel that
        // happens to match one of them does no harm.
        lineInCaption +=
            image.pixelColor(x, t) == SysColor(BtnShadow) && image.pixelColor(x, t + 1) == SysColor(BtnHighlight);
        for (int y = 0; y < TextHeight(box.font()); ++y) dark += image.pixelColor(x, y).lightness() < 64;
    }
    EXPECT_EQ(lineInCaption, 0);
    // Some dark pixels must be there, or an empty gap would pass as a caption.
    EXPECT_GT(dark, 10);
    EXPECT_EQ(image.pixelColor(7, t), SysColor(BtnShadow));

    box.setEnabled(false);
    image = box.grab().toImage();
    int light = 0;
    // The counter is reused from the enabled check and has to start again from 0.
    dark = 0;
    // One column and one row more than before, to take in a highlight that is shifted by a pixel.
    for (int x = 8; x < 8 + w + 1; ++x)
        for (int y = 0; y <= TextHeight(box.font()); ++y) {
            dark += image.pixelColor(x, y).lightness() < 64;
            light += image.pixelColor(x, y).lightness() > SysColor(BtnFace).lightness();
        }
    // Disabled text has no dark pixels left, but some that are lighter than the face.
    EXPECT_EQ(dark, 0);
    EXPECT_GT(light, 5);
}

TEST(SpeedDivider, TwoLines) {
    TSpeedDivider divider;
    EXPECT_EQ(divider.size(), QSize(8, 50));
    divider.show();
    const QImage image = divider.grab().toImage();
    // The lines stand side by side in the middle, x 3 and 4 of 8. One is probed at the top and the
    // other at the bottom, to show that they reach the ends.
    EXPECT_EQ(image.pixelColor(3, 0), SysColor(BtnShadow));
    EXPECT_EQ(image.pixelColor(4, 49), SysColor(BtnHighlight));
    EXPECT_NE(image.pixelColor(2, 10), SysColor(BtnShadow));
    EXPECT_NE(image.pixelColor(5, 10), SysColor(BtnHighlight));
}

TEST(ImageListEx, StripSlicesMasksAndDisabledDrawing) {
    QImage strip(16, 160, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    // Each slice gets one pixel whose red value is its own index, so a picture taken from the
    // wrong place shows up.
    for (int k = 0; k < 10; ++k) strip.setPixel(5, 16 * k + 5, qRgb(k, 0, 0));
    TImageListEx list(16, 16);
    list.LoadStrip(strip);
    ASSERT_EQ(list.Count(), 10);
    // The magenta fill has become transparent, while the marked pixel keeps its colour.
    EXPECT_EQ(qAlpha(list.Image(3).pixel(0, 15)), 0);
    EXPECT_EQ(list.Image(3).pixel(5, 5), qRgb(3, 0, 0));
    // A slice wider than the image width gives several images, left to right.
    TImageListEx narrow(8, 16);
    QImage wide(16, 16, QImage::Format_RGB32);
    wide.fill(Qt::white);
    wide.setPixel(9, 0, qRgb(1, 2, 3));
    narrow.LoadStrip(wide);
    ASSERT_EQ(narrow.Count(), 2);
    // Pixel 9 of the wide slice is pixel 9 - 8 = 1 of the second image.
    EXPECT_EQ(narrow.Image(1).pixel(1, 0), qRgb(1, 2, 3));

    // Draws image 3 on a fresh face-coloured canvas. The list is captured by reference, so the
    // same lambda also shows the effect of the disabled images set later.
    auto draw = [&](bool enabled) {
        QImage canvas(20, 20, QImage::Format_RGB32);
        canvas.fill(SysColor(BtnFace));
        QPainter p(&canvas);
        list.Draw(p, 0, 0, 3, enabled);
        return canvas;
    };
    QImage embossed = draw(false);
    // Without a list of disabled images the picture is embossed: shadow where the pixel was,
    // highlight one pixel to the right and below.
    EXPECT_EQ(embossed.pixelColor(5, 5), SysColor(BtnShadow));
    EXPECT_EQ(embossed.pixelColor(6, 6), SysColor(BtnHighlight));
    TImageListEx grey(16, 16);
    QImage greyPicture(16, 16, QImage::Format_RGB32);
    greyPicture.fill(QColor(100, 100, 100));
    // Ten copies, because the disabled picture is looked up by the same index, here 3. The mask
    // colour is black, so the grey stays solid.
    for (int i = 0; i < 10; ++i) grey.AddMasked(greyPicture, QColor(0, 0, 0));
    list.SetDisabledImages(&grey);
    // Image 3 is transparent at (0, 0), so the grey there can only come from the disabled list.
    EXPECT_EQ(draw(false).pixelColor(0, 0), QColor(100, 100, 100));
    EXPECT_EQ(draw(true).pixelColor(5, 5), QColor(3, 0, 0));
}

TEST(ImageButton, LayoutTable) {
    using L = TButtonLayout;
    // A margin or spacing of -1 means that it is worked out from the free space. With both at -1
    // the 73 - 16 - 30 = 27 free pixels make three gaps of 9, so the caption starts at 9 + 16 + 9
    // = 34. With margin 2 alone, the 25 pixels left are halved to 12. Spacing counts only when
    // there is both a glyph and a caption.
    struct TCase {
        QSize Glyph, Caption;
        L Layout;
        int Margin, Spacing;
        bool Rtl;
        QPoint G, C;
    } cases[] = {
        // client 73 x 23: margin and spacing worked out
        {{16, 16}, {30, 14}, L::blGlyphLeft, -1, 4, false, {(73 - 50 + 1) / 2, 4}, {12 + 20, 5}},
        {{16, 16}, {30, 14}, L::blGlyphLeft, -1, -1, false, {9, 4}, {34, 5}},
        {{16, 16}, {30, 14}, L::blGlyphLeft, 2, -1, false, {2, 4}, {2 + 16 + 12, 5}},
        {{16, 16}, {30, 14}, L::blGlyphLeft, 2, 3, false, {2, 4}, {21, 5}},
        {{16, 16}, {0, 0}, L::blGlyphLeft, -1, 4, false, {(73 - 16 + 1) / 2, 4}, {(73 - 16 + 1) / 2 + 16, 12}},
        {{0, 0}, {30, 14}, L::blGlyphLeft, -1, 4, false, {(73 - 30 + 1) / 2, 12}, {(73 - 30 + 1) / 2, 5}},
        {{16, 16}, {30, 14}, L::blGlyphRight, 2, 3, false, {73 - 2 - 16, 4}, {73 - 2 - 16 - 3 - 30, 5}},
        {{16, 16}, {30, 14}, L::blGlyphLeft, 2, 3, true, {73 - 2 - 16, 4}, {73 - 2 - 16 - 3 - 30, 5}},
        {{16, 16}, {30, 14}, L::blGlyphTop, 1, 2, false, {29, 1}, {22, 19}},
        {{16, 16}, {30, 14}, L::blGlyphBottom, 1, 2, false, {29, 23 - 1 - 16}, {22, 23 - 1 - 16 - 2 - 14}},
    };
    // Right to left turns a left glyph into a right one, so those two rows expect the same places.
    // Nothing is fitted to the client: in the last row the caption starts at 6 - 2 - 14 = -10.
    for (const auto& c : cases) {
        const TImageButtonPlaces p =
            LayoutImageButton({73, 23}, c.Glyph, c.Caption, c.Layout, c.Margin, c.Spacing, c.Rtl);
        EXPECT_EQ(p.Glyph, c.G) << int(c.Layout) << " " << c.Margin << " " << c.Spacing;
        EXPECT_EQ(p.Caption, c.C) << int(c.Layout) << " " << c.Margin << " " << c.Spacing;
    }
    // An image index not below the count draws no picture; margins below -1 are ignored.
    TImageListEx images(16, 16);
    images.AddMasked(QImage(16, 16, QImage::Format_RGB32), Qt::white);
    TImageButton button;
    // The caption must be empty too, so that the glyph's place depends on nothing but its own
    // size.
    button.setText(QString());
    button.SetImages(&images);
    button.SetImageIndex(1);
    const TImageButtonPlaces none = button.Places();
    // The glyph counts as 0 x 0 and is centred in 73 x 23, which gives (37, 12).
    EXPECT_EQ(none.Glyph, QPoint((73 + 1) / 2, (23 + 1) / 2));
    button.SetMargin(-2);
    EXPECT_EQ(button.Margin(), -1);
}

TEST(DeluxeLabel, ReductionCountsLitPixels) {
    QImage big(10, 2, QImage::Format_RGB32);
    big.fill(Qt::black);
    // Block k has k lit pixels.
    const QPoint order[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Block 3, for instance, starts at x 6 and lights (6, 0), (7, 0) and (6, 1).
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < k; ++i) big.setPixel(2 * k + order[i].x(), order[i].y(), qRgb(255, 255, 255));
    const QImage small = ReduceDeluxe(big);
    ASSERT_EQ(small.size(), QSize(5, 1));
    // Every 2 x 2 block becomes one pixel, whose palette index is the number of lit pixels.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(small.pixelIndex(k, 0), k);
    EXPECT_EQ(small.color(4), qRgb(255, 255, 255));
    EXPECT_EQ(small.color(2), qRgb(160, 160, 164));
    TDeluxeLabel label;
    EXPECT_EQ(label.size(), QSize(121, 21));
    label.SetCaption(QStringLiteral("ZevLumo"));
    label.show();
    const QImage shown = label.grab().toImage();
    // A sunken frame: shadow at the top left, highlight at the bottom right.
    EXPECT_EQ(shown.pixelColor(0, 0), SysColor(BtnShadow));
    EXPECT_EQ(shown.pixelColor(120, 20), SysColor(BtnHighlight));
    int white = 0, grey = 0;
    // The outermost pixels are left out, so the frame's colours do not enter the counts.
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 120; ++x) {
            // The alpha byte is cut off so that the bare colour can be compared.
            const QRgb c = shown.pixel(x, y) & 0xFFFFFF;
            white += c == 0xFFFFFF;
            grey += c == 0x808080 || c == 0xA0A0A4 || c == 0xC0C0C0;
        }
    EXPECT_GT(white, 10);
    // White and grey together show that the text went through the reduction and was not drawn in
    // one colour.
    EXPECT_GT(grey, 10);
}

// A menu button in a window with a spy on its clicks. The window owns the button; the fixture owns
// the spy and deletes it first.
struct TButtonFixture {
    QWidget Window;
    TMenuButton* Button;
    QSignalSpy* Clicks;
    TButtonFixture() {
        Window.resize(100, 60);
        Button = new TMenuButton(&Window);
        Button->move(10, 10);
        Clicks = new QSignalSpy(Button, &TMenuButton::OnClick);
    }
    ~TButtonFixture() { delete Clicks; }
};

TEST(MenuButton, BottomEdgeIsInside) {
    TButtonFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    EXPECT_EQ(f.Button->size(), QSize(22, 23));
    QTest::mousePress(f.Button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.Button->State(), 2);
    // The button is 23 high, so its rows are 0 to 22, and 23 still counts as inside. The right
    // edge is strict: x 22 is already outside a width of 22.
    QTest::mouseMove(f.Button, QPoint(5, 23));
    EXPECT_EQ(f.Button->State(), 2);
    QTest::mouseRelease(f.Button, Qt::LeftButton, {}, QPoint(5, 23));
    EXPECT_EQ(f.Clicks->count(), 1);
    QTest::mousePress(f.Button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(f.Button, QPoint(22, 5));
    // Leaving the button while pressed brings it up, and the release out there is no click.
    EXPECT_EQ(f.Button->State(), 0);
    QTest::mouseRelease(f.Button, Qt::LeftButton, {}, QPoint(22, 5));
    EXPECT_EQ(f.Clicks->count(), 1);
    EXPECT_EQ(f.Button->State(), 0);
}

TEST(MenuButton, DropDownOpensOnPressAndComesUpAfter) {
    TButtonFixture f;
    QMenu menu;
    menu.addAction(QStringLiteral("One"));
    f.Button->SetDropdownMenu(&menu);
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    QTest::mousePress(f.Button, Qt::LeftButton, {}, QPoint(5, 5));
    // The press returns with the menu still open, so the button can be looked at meanwhile.
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), f.Button->mapToGlobal(QPoint(0, 23)));
    EXPECT_EQ(f.Button->State(), 2);
    // Closing the menu is what brings the button up; no release is sent, and no click is counted.
    menu.hide();
    EXPECT_EQ(f.Button->State(), 0);
    EXPECT_EQ(f.Clicks->count(), 0);
}

TEST(MenuButton, DownFlatDitherDoubleClickAndAction) {
    TButtonFixture f;
    f.Button->SetFlat(true);
    // Not transparent, so the button paints its own face and the pixels below are known.
    f.Button->SetTransparent(false);
    QSignalSpy dbl(f.Button, &TMenuButton::OnDblClick);
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    // Up and flat: no edge.
    EXPECT_EQ(zevtest::PixelOf(*f.Button, QPoint(0, 0)), SysColor(BtnFace));
    QTest::mouseDClick(f.Button, Qt::LeftButton, {}, QPoint(5, 5));
    // A double click on a button that is not down does not fire OnDblClick; once it is down, the
    // same click does.
    EXPECT_EQ(dbl.count(), 0);
    f.Button->SetDown(true);
    EXPECT_EQ(f.Button->State(), 3);
    QImage image = f.Button->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), SysColor(BtnShadow));    // sunken edge
    EXPECT_NE(image.pixelColor(5, 5), image.pixelColor(6, 5)); // the dither
    // Neighbours in a row differ and diagonal ones match, which makes a checkerboard.
    EXPECT_EQ(image.pixelColor(5, 5), image.pixelColor(6, 6));
    QTest::mouseDClick(f.Button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dbl.count(), 1);

    TAction action;
    // Qt ignores setChecked on an action that is not checkable, so this has to come first.
    action.setCheckable(true);
    action.SetImageIndex(2);
    TMenuButton linked;
    linked.SetAction(&action);
    EXPECT_EQ(linked.ImageIndex(), 2);
    EXPECT_FALSE(linked.Down());
    action.setChecked(true);
    // The link is live: later changes of the action's checked state and image index reach the
    // button without a new SetAction.
    EXPECT_TRUE(linked.Down());
    action.SetImageIndex(4);
    EXPECT_EQ(linked.ImageIndex(), 4);
    QSignalSpy triggered(&action, &QAction::triggered);
    linked.Click();
    // Clicking a linked button triggers the action, and just once.
    EXPECT_EQ(triggered.count(), 1);
}

} // namespace
} // namespace zev
