#pragma once
// "敌方角色图片": a monster picture of folder Monster, previewed centred on its
// background colour (palette entry 0), with the hue turn of group "改变色调": a
// slider of 37 steps of 10 degrees (18 is no turn) and the hue strip under it,
// which shows the chosen hue at the centre of its window. The caller sets
// FileName and Hue, runs the picker modally and reads them after OK.
#include "SelPictureBase.h"

#include <array>

class QLabel;

namespace zev {

class TSlider;

class TFormSelMonster : public TFormSelPictureBase {
    Q_OBJECT
public:
    explicit TFormSelMonster(QWidget* owner = nullptr);

    // The hue turn in degrees; in and out. The slider sets 0..350 in steps of
    // 10; a stored hue whose slider position is 18 (0..9) comes back unchanged.
    int Hue = 0;

    TSlider* Slider1 = nullptr;
    // The hue strip (432 x 16) in its window; it moves with the slider.
    QLabel* Image1 = nullptr;

    // The slider's change: moves the strip; outside the opening, Hue from the
    // position and the picture's kept palette turned by it.
    void Slider1Change();

protected:
    TPicturePane& OpeningPane() override;
    void PictureLoaded(TPicturePane& pane) override;
    void Opened() override;

private:
    // The palette of the picture as loaded, before any turn.
    std::array<TPaletteEntry, 256> FPalette{};
};

// The hue strip: kHueStripWidth x kHueStripHeight, column x in the hue
// HueStripHueAt(x) at full saturation and value.
QImage HueStripImage();

} // namespace zev
