/*
 * Adds a hue slider to the picture picker. Each loaded picture's palette is kept, and a slider
 * change turns a fresh copy of it and redraws. On opening, OpeningPane raises Updating, the load
 * centres the slider, and Opened lowers the flag and applies the caller's Hue; that order keeps
 * the load from overwriting Hue.
 */
#include "SelMonster.h"

#include "controls/Slider.h"
#include "events/core/MonsterHueRules.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace zev {

namespace {

constexpr int kGroupWidth = 244, kGroupHeight = 82;
constexpr int kStripLeft = (kGroupWidth - kHueStripWindow) / 2, kStripTop = 48;
// The mark under the window's centre, where the strip shows the chosen hue.
constexpr int kMarkWidth = 9, kMarkHeight = 5;

// A small black triangle pointing up.
QImage CentreMark() {
    QImage mark(kMarkWidth, kMarkHeight, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    // Row 0 has the single pixel x = 4 and row 4 spans 0..8, the full width.
    for (int y = 0; y < kMarkHeight; ++y)
        for (int x = kMarkHeight - 1 - y; x <= kMarkHeight - 1 + y; ++x) mark.setPixel(x, y, qRgb(0, 0, 0));
    return mark;
}

} // namespace

QImage HueStripImage() {
    QImage strip(kHueStripWidth, kHueStripHeight, QImage::Format_RGB32);
    for (int x = 0; x < kHueStripWidth; ++x) {
        const QRgb colour = QColor::fromHsv(HueStripHueAt(x), 255, 255).rgb();
        for (int y = 0; y < kHueStripHeight; ++y) strip.setPixel(x, y, colour);
    }
    return strip;
}

TFormSelMonster::TFormSelMonster(QWidget* owner) : TFormSelPictureBase(owner, PictureMember("TFormSelMonster")) {
    const QString limits = QStringLiteral("%1..%2,%3").arg(kHueSliderMin).arg(kHueSliderMax).arg(kHueSliderPage);
    // The slider row holds a bare pointer into this array, so it must live until BuildPicker
    // returns.
    const QByteArray sliderLimits = limits.toUtf8();
    QLabel* centreMark = nullptr;
    BuildPicker(
        {
            {TKind::GroupBox, "GroupBox1", "改变色调", QRect(0, 0, kGroupWidth, kGroupHeight), 0, nullptr, nullptr},
            // The strip moves with the slider also while the form is updating.
            {TKind::Slider, "Slider1", sliderLimits.constData(), QRect(kStripLeft - 4, 20, kHueStripWindow + 8, 24),
             cfWhileUpdating, [this] { Slider1Change(); }, "GroupBox1", Into(Slider1)},
            {TKind::Panel, "Panel1", "", QRect(kStripLeft, kStripTop, kHueStripWindow, kHueStripHeight), 0, nullptr,
             "GroupBox1"},
            {TKind::Label, "Image1", "", QRect(HueStripLeft(kHueSliderMiddle), 0, kHueStripWidth, kHueStripHeight), 0,
             nullptr, "Panel1", Into(Image1)},
            {TKind::Label, "Image2", "",
             QRect(kStripLeft + (kHueStripWindow - kMarkWidth) / 2, kStripTop + kHueStripHeight + 1, kMarkWidth,
                   kMarkHeight),
             0, nullptr, "GroupBox1", Into(centreMark)},
        },
        kGroupHeight);
    // The strip is wider than its window; as a child of Panel1 it is clipped to it.
    Image1->setPixmap(QPixmap::fromImage(HueStripImage()));
    centreMark->setPixmap(QPixmap::fromImage(CentreMark()));
    TUpdating updating(*this);
    Slider1->SetPosition(kHueSliderMiddle);
}

TPicturePane& TFormSelMonster::OpeningPane() {
    // The opening selection resets the slider without touching Hue.
    Updating = true;
    return Pane1;
}

void TFormSelMonster::Opened() {
    Updating = false;
    // A Hue of 5 maps to position 18, where the slider already stands, so no change runs and Hue
    // stays 5.
    Slider1->SetPosition(HueSliderPosition(Hue));
}

void TFormSelMonster::PictureLoaded(TPicturePane&) {
    // Must be kept before the slider moves, because Slider1Change copies FPalette back into the
    // sheet.
    FPalette = Sheet.Palette;
    Slider1->SetPosition(kHueSliderMiddle);
}

void TFormSelMonster::Slider1Change() {
    Image1->move(HueStripLeft(Slider1->Position()), 0);
    if (Updating) return;
    Hue = HueOfSliderPosition(Slider1->Position());
    // Starting from the unturned palette keeps turns from adding up: 10 and then 20 degrees gives
    // 20, not 30.
    Sheet.Palette = FPalette;
    Sheet.RotateHue(Hue);
    RefreshPreview(Pane1);
}

} // namespace zev
