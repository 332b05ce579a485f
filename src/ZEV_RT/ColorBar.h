#pragma once
// The tone sample of the screen-tint dialogs: eight 45 x 16 colour swatches
// (red, orange, yellow, green, cyan, blue, violet, magenta, each running from dark
// through the pure hue to light), drawn side by side through a sheet tone.
#include "ZEV_RT/CindralSheet.h"

#include <array>
#include <memory>

namespace zev {

class TColorBar {
public:
    static constexpr int BarCount = 8, BarWidth = 45, BarHeight = 16;
    static constexpr int BoardWidth = 360, BoardHeight = 96;

    TColorBar();
    // Sets the tone of every swatch (channel and saturation percentages, each taken
    // within 0..200).
    void SetTone(int r, int g, int b, int gray);
    // Draws the strip through a black 360 x 96 board onto Canvas at (0, 0).
    void DrawTo(const TSurface16& canvas);
    TCindralSheet& Sheet(int index) { return *FSheets[size_t(index)]; }

    // Swatch k (0..7) as an 8-bit picture: column x uses palette index x + 1.
    static TBitmap SwatchPicture(int index);

private:
    std::array<std::unique_ptr<TCindralSheet>, BarCount> FSheets;
};

} // namespace zev
