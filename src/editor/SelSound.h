#pragma once
// The sound-effect picker "音效": a file of the "Sound" folder with its volume,
// tempo and balance. The caller fills Sound before the run and reads it after OK.
#include "editor/SelAudio.h"

#include <functional>

namespace zev {

class TFormSelSound : public TFormSelAudio {
    Q_OBJECT
public:
    explicit TFormSelSound(QWidget* owner = nullptr);

    // Created "(OFF)", volume 100, tempo 100, balance 50.
    TNoxSound Sound;

    // Plays the chosen file once; "(OFF)" stops instead.
    void ImageButton1Click() override;
    // Stops every sound effect.
    void ImageButton2Click() override;

protected:
    TNoxAudioRef& Record() override { return Sound; }
    int32_t& Field(TAudioField field) override;
    // Slider changes only change the record.
    void SliderChanged(TAudioField, int) override {}
};

// Runs the picker, owned by owner, on a copy of the sound; place gives it its caption
// and its place before the run. OK copies the picker's sound back. Answers whether
// OK closed it.
bool PickSound(QWidget& owner, TNoxSound& sound, const std::function<void(TFormSelSound&)>& place);

} // namespace zev
