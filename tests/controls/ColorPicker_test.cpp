// The colour picker: colour numbers, swatches in the list and in the closed box,
// and the form builder's colour picker rows.
#include "ControlTestUtil.h"
#include "controls/ColorPicker.h"
#include "controls/FormBuilder.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

namespace zev {
namespace {

// The lowest byte is red, the next green, the third blue: "$80ff40" gives red 0x40, green 0xFF,
// blue 0x80. "8421504" is 0x808080, a mid grey. Text that is no number, or too large a one, gives
// black; -1 has all the colour bits set and gives white. A leading space is accepted, but a
// trailing one spoils the number.
TEST(ColorPicker, ItemTextsAreColourNumbersRedLowest) {
    const std::pair<const char*, QColor> cases[] = {
        {"255", QColor(255, 0, 0)},
        {"$FF0000", QColor(0, 0, 255)},
        {"abc", QColor(0, 0, 0)},
        {"0x00FF00", QColor(0, 255, 0)},
        {"$80ff40", QColor(0x40, 0xFF, 0x80)},
        {"8421504", QColor(128, 128, 128)},
        {"", QColor(0, 0, 0)},
        {"99999999999", QColor(0, 0, 0)}, // overflow
        {"-1", QColor(255, 255, 255)},
        {" 16", QColor(16, 0, 0)},
        {"16 ", QColor(0, 0, 0)},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(TColorPicker::ColorOfText(QString::fromUtf8(text)), want) << text;
}

TEST(ColorPicker, SizeAndItemHeight) {
    TColorPicker picker;
    EXPECT_EQ(picker.size(), QSize(121, 20));
    picker.addItems({QStringLiteral("255"), QStringLiteral("$FF00")});
    EXPECT_EQ(picker.view()->sizeHintForRow(0), 14);
    EXPECT_EQ(picker.maxVisibleItems(), 8);
    EXPECT_TRUE(picker.focusPolicy() & Qt::TabFocus);
}

// One list item of 121 x 14 drawn by the picker's delegate.
QImage ListItem(TColorPicker& picker, int row, bool selected) {
    QImage image(121, 14, QImage::Format_RGB32);
    // Magenta is none of the expected colours, so a pixel the delegate fails to paint makes the
    // comparison fail.
    image.fill(Qt::magenta);
    QPainter p(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 121, 14);
    option.palette = picker.palette();
    // The delegate learns about the selection only from this option; the picker's own current item
    // is not touched.
    if (selected) option.state |= QStyle::State_Selected;
    picker.itemDelegate()->paint(&p, option, picker.model()->index(row, 0));
    return image;
}

TEST(ColorPicker, ListSwatchIsTheItemShrunkByTwoWithABlackFrame) {
    TColorPicker picker;
    picker.addItems({QStringLiteral("255"), QStringLiteral("$FF0000")});
    const QImage item = ListItem(picker, 1, false);
    const QColor base = picker.palette().color(QPalette::Base);
    // The swatch leaves a margin of 2 pixels, which the item's background must fill. With a size
    // of 121 x 14 the last swatch pixel is at 121 - 3 = 118 and 14 - 3 = 11.
    EXPECT_EQ(item.pixelColor(0, 0), base);
    EXPECT_EQ(item.pixelColor(1, 7), base);
    EXPECT_EQ(item.pixelColor(2, 2), QColor(Qt::black)); // the frame: 2 .. 118 x 2 .. 11
    EXPECT_EQ(item.pixelColor(118, 11), QColor(Qt::black));
    EXPECT_EQ(item.pixelColor(60, 2), QColor(Qt::black));
    EXPECT_EQ(item.pixelColor(3, 3), QColor(0, 0, 255));
    EXPECT_EQ(item.pixelColor(117, 10), QColor(0, 0, 255));
    EXPECT_EQ(item.pixelColor(119, 12), base);
    const QImage selected = ListItem(picker, 0, true);
    // Selection changes the margin around the swatch but not the swatch colour itself.
    EXPECT_EQ(selected.pixelColor(1, 1), picker.palette().color(QPalette::Highlight));
    EXPECT_EQ(selected.pixelColor(50, 7), QColor(255, 0, 0));
}

TEST(ColorPicker, ClosedBoxShowsTheSwatchOfTheCurrentItem) {
    TColorPicker picker;
    picker.addItems({QStringLiteral("255"), QStringLiteral("$00FF00")});
    picker.setCurrentIndex(1);
    const QRect field = picker.EditFieldRect();
    // Stop here when the field is empty, since the sample points below are derived from it.
    ASSERT_FALSE(field.isEmpty());
    const QImage look = picker.grab().toImage();
    // Grown by 1, shrunk by 2: the frame is 1 pixel inside the field.
    const QRect swatch = field.adjusted(1, 1, -1, -1);
    EXPECT_EQ(look.pixelColor(swatch.topLeft()), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(swatch.bottomRight()), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(swatch.center()), QColor(0, 255, 0));
    EXPECT_EQ(look.pixelColor(swatch.topLeft() + QPoint(1, 1)), QColor(0, 255, 0));
    // The field's own corner lies outside the frame and keeps the background colour.
    EXPECT_EQ(look.pixelColor(field.topLeft()), picker.palette().color(QPalette::Base));
    picker.setCurrentIndex(-1); // no item: no swatch
    EXPECT_NE(picker.grab().toImage().pixelColor(swatch.topLeft()), QColor(Qt::black));
}

// A form with one picker built from a table row; Change counts how often the row's handler is
// called.
class TFormColors : public TFormNoxBase {
public:
    TFormColors() {
        using F = TFormColors;
        BuildForm<F>(*this, {"颜色", 200, 100},
                     {
                         {TKind::ColorPicker, "ColorPicker1", "255\n$FF00\n$FF0000", 8, 8, 121, 20, 0, &F::Change},
                     });
    }
    void Change() { ++Changes; }
    int Changes = 0;
};

TEST(ColorPicker, BuilderRowMakesAPickerOfItsCaptionLines) {
    TFormColors form;
    auto* picker = zevtest::Find<TColorPicker>(form, "ColorPicker1");
    EXPECT_EQ(picker->count(), 3);
    EXPECT_EQ(picker->ItemColor(2), QColor(0, 0, 255));
    EXPECT_EQ(picker->geometry(), QRect(8, 8, 121, 20));
    // Emitting the signal directly stands for a choice by the user, without opening the list.
    Q_EMIT picker->activated(1); // the user chose an item
    EXPECT_EQ(form.Changes, 1);
    {
        // While this guard lives, the form's handlers are held back, so the second signal leaves
        // the count at 1.
        TUpdating updating(form);
        Q_EMIT picker->activated(2);
    }
    EXPECT_EQ(form.Changes, 1);
}

} // namespace
} // namespace zev
