#pragma once
// What the battle animation page's dialogs share: their run at a fixed offset from
// the database window, the access of a value index to a member of a working row, the
// tone rows' controls, and the tone sample (the colour bars of four tone values, or the application-workspace
// colour while the tone is off).
#include "controls/Placement.h"
#include "controls/RowStore.h"

#include "ZEV_RT/ColorBar.h"

#include <QImage>

#include <array>
#include <cstdint>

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

// The access of a value index to an int32 value held elsewhere (a member of the
// dialog's working row).
TValueAccess IntAt(int32_t& value);
// The access of a value index to a byte value.
TValueAccess ByteAt(uint8_t& value);
// The access of a value index to a check box's flag (0 / 1).
TValueAccess FlagAt(bool& value);

// The tone rows of the cell dialogs, listed in each dialog's row table inside a
// group box, from top: for red, green, blue and saturation a caption
// ("LabelTone1".."LabelTone4"), a slider of 0..20 ("Slider1".."Slider4", Tag 10: ten
// per cent a step), a dial edit of 0..200 in steps of 10 ("DialEdit1".."DialEdit4",
// on the slider's value: the two are a pair) and a "%" ("LabelPercent1".."4"), then
// the sample "ScrollFrame1" in the group box "GroupBoxSample".
struct TToneRows {
    std::array<TSlider*, 4> Sliders{};
    std::array<TDialEdit*, 4> DialEdits{};
    TScrollFrame* ScrollFrame1 = nullptr;
    std::array<QWidget*, 9> Labels{}; // the captions, the "%" labels and the sample's group
};
// Stores the tone rows' controls of the row table Rows, built by the store.
template <const auto& Rows>
void StoreToneRows(const TRowStore& store, TToneRows& made) {
    // clang-format off
    constexpr int kSliders[] = {RowNamed(Rows, "Slider1"), RowNamed(Rows, "Slider2"), RowNamed(Rows, "Slider3"), RowNamed(Rows, "Slider4")};
    constexpr int kDials[] = {RowNamed(Rows, "DialEdit1"), RowNamed(Rows, "DialEdit2"), RowNamed(Rows, "DialEdit3"), RowNamed(Rows, "DialEdit4")};
    constexpr int kLabels[] = {RowNamed(Rows, "LabelTone1"), RowNamed(Rows, "LabelTone2"), RowNamed(Rows, "LabelTone3"), RowNamed(Rows, "LabelTone4"),
                               RowNamed(Rows, "LabelPercent1"), RowNamed(Rows, "LabelPercent2"), RowNamed(Rows, "LabelPercent3"), RowNamed(Rows, "LabelPercent4"),
                               RowNamed(Rows, "GroupBoxSample")};
    // clang-format on
    for (size_t k = 0; k < 4; ++k) {
        store.StoreControl(kSliders[k], made.Sliders[k]);
        store.StoreControl(kDials[k], made.DialEdits[k]);
    }
    for (size_t k = 0; k < made.Labels.size(); ++k) store.StoreControl(kLabels[k], made.Labels[k]);
    store.StoreControl(RowNamed(Rows, "ScrollFrame1"), made.ScrollFrame1);
}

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
