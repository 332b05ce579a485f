#pragma once
// What the battle animation page's dialogs share: their run at a fixed offset from
// the database window, an integer member bound through the binding core, and the
// tone sample (the colour bars of four tone values, or the application-workspace
// colour while the tone is off).
#include "controls/FieldBinding.h"
#include "controls/Placement.h"

#include "ZEV_RT/ColorBar.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace zev {

class TDialEdit;
class TScrollFrame;
class TSlider;

// Places the dialog at its class's offset (kLeft, kTop) from the owner window's
// client corner, kept on the screen.
template <class TDialog>
void PlaceAnimationDialog(TDialog& dialog, QWidget& owner) {
    PlaceDialogNearOwner(dialog, *owner.window(), TDialog::kLeft, TDialog::kTop);
}

// An accessor of an int32 value held elsewhere (a member of the dialog's record).
TIntAccess IntAt(int32_t& value);
// An accessor of a byte value.
TIntAccess ByteAt(uint8_t& value);
// An accessor of a check box's flag.
TIntAccess FlagAt(bool& value);

// The tone rows of the cell dialogs inside a group box named parent, from top: for
// red, green, blue and saturation a caption, a slider of 0..20 and a dial edit of
// 0..200 in steps of 10 ("Slider1".."Slider4", "DialEdit1".."DialEdit4"), then the
// sample "ScrollFrame1" in a group box of the sample's caption. Answers the height
// taken.
struct TToneRows {
    std::array<TSlider*, 4> Sliders{};
    std::array<TDialEdit*, 4> DialEdits{};
    TScrollFrame* ScrollFrame1 = nullptr;
    std::array<QWidget*, 9> Labels{}; // the captions, the "%" labels and the sample's group
};
int AddToneRows(std::vector<TRowSpec>& rows, const char* parent, int left, int top, const char* sampleCaption,
                TToneRows& made);
// Binds four sliders, each paired with its dial edit, to four values (the slider
// Scale a step; 0 or 1: one to one), enabled by the rule (or always), calling changed
// after each read.
void BindSliderDials(TFieldBinder& binder, const std::array<TSlider*, 4>& sliders,
                     const std::array<TDialEdit*, 4>& dials, const std::array<int32_t*, 4>& values, int scale,
                     const std::function<bool()>& rule, const std::function<void()>& changed);
// Binds the tone rows to four values (the slider ten per cent a step, paired with its
// edit), enabled by the rule (or always), calling changed after each read.
void BindToneRows(TFieldBinder& binder, const TToneRows& rows, const std::array<int32_t*, 4>& values,
                  const std::function<bool()>& rule, const std::function<void()>& changed);

// The tone sample of a scroll frame without bars: the colour bars drawn with the tone,
// or the application-workspace colour while off.
class TToneSample {
public:
    // Hides the frame's bars and paints it from now on.
    void Attach(TScrollFrame& frame);
    void Show(int32_t r, int32_t g, int32_t b, int32_t s);
    void Off();
    bool IsOn() const { return !FImage.isNull(); }

private:
    void Paint();
    TScrollFrame* FFrame = nullptr;
    TColorBar FBar;
    QImage FImage;
};

} // namespace zev
