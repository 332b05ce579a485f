#pragma once
// The further display properties of a picture ("其它的显示属性"), opened from the show
// and move picture commands: the tone (red, green, blue and saturation in per cent,
// each a slider of tens paired with a dial edit) over a sample of colour bars, and one
// special effect, a rotation at a speed or a wave of a strength (1..9 each).
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ColorBar.h"
#include "controls/NoxBase.h"
#include "controls/RowStore.h"

#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zev {

class TDialEdit;
class TScrollFrame;
class TSlider;

class TFormEvPictureEx : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEvPictureEx(QWidget* owner = nullptr);

    // In and out: the opener copies them in before the modal run and back after OK.
    // A value is shown within its row's limits but changes only when the user moves
    // its row.
    int32_t Red = 100, Green = 100, Blue = 100, Saturation = 100;
    int32_t Effect = 0; // 0 none, 1 rotation, 2 wave; any other value ticks neither box
    int32_t RotationSpeed = 5, WaveStrength = 5;

    // Rows 0..3: red, green, blue, saturation; 4: the rotation speed; 5: the wave strength.
    TSlider* Sliders[6] = {};
    TDialEdit* DialEdits[6] = {};
    QCheckBox* CheckBox1 = nullptr; // "旋转"
    QCheckBox* CheckBox2 = nullptr; // "波浪"
    QLabel* Label12 = nullptr;      // "速度："
    QLabel* Label13 = nullptr;      // "强度："
    TScrollFrame* ScrollFrame1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The sample's colour bars, toned by the four tone values.
    TColorBar ColorBar;
    // The sample as painted last.
    const TCindralBoard& Sample() const { return FSample; }

    // Shows the fields (Updating set meanwhile) and redraws the sample.
    void UpdateControls();
    void ScrollFrame1Paint();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DrawSample();

    TCindralBoard FSample;
    // The rows over the tone, the effect and its two strengths; "旋转" toggles the
    // effect between 1 and 0, "波浪" between 2 and 0.
    TRowStore FStore{*this, "TFormEvPictureEx"};
};

} // namespace zev
