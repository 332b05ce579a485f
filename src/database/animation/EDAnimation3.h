#pragma once
// One timing row of a battle animation "音效与显示效果": the frame, the sound effect,
// the flash (scope, colour with its preview) and the shake, on the dialog's own row.
// The window is one row table over the row's members; the colour's sliders and edits
// are enabled while the flash is on. Closing writes the controls into the row;
// destroying the dialog remembers its frame as the frame of the next new row.
#include "controls/NoxBase.h"
#include "controls/RowStore.h"

#include "ZEV_RT/ND_Animation.h"

#include <array>

class QRadioButton;

namespace zev {

class TDashBox;
class TDialEdit;
class TSlider;

class TFormEDAnimationTiming : public TFormNoxBase {
    Q_OBJECT
public:
    static constexpr int kLeft = 304, kTop = 80;

    explicit TFormEDAnimationTiming(QWidget* owner = nullptr);
    ~TFormEDAnimationTiming() override;

    int FrameCount = 1;          // the frame edit's maximum (at least 1)
    TNoxAnimationTimingItem Row; // the working row: a new one at the remembered frame

    TDialEdit* DialEdit5 = nullptr;
    TDashBox* DashBox1 = nullptr;
    std::array<QRadioButton*, 6> RadioButtons{}; // RadioButton1..3 flash scope, 4..6 shake
    std::array<TSlider*, 4> Sliders{};           // Slider1..4: red, green, blue, strength
    std::array<TDialEdit*, 4> DialEdits{};       // DialEdit1..4
    QWidget* Panel1 = nullptr;                   // the flash colour's preview

    void DashBox1Click();
    // The preview: 8 x the sliders' red, green and blue while the flash is on, else
    // the application-workspace colour.
    void UpdatePreview();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controls into the row.
    void WriteControls();

    TRowStore FStore{*this, "TFormEDAnimationTiming"};
    bool FShown = false;
};

} // namespace zev
