#include "ZEV_RT/ColorBar.h"

#include <algorithm>

namespace zev {

namespace {

struct THue {
    int R, G, B;
};
constexpr THue kHues[TColorBar::BarCount] = {
    {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {128, 0, 255}, {255, 0, 255},
};

// Column x of 45: the first 23 columns rise from a fifth of the hue to the pure
// hue, the rest move from the hue two thirds of the way to white.
uint8_t Shade(int c, int x) {
    constexpr int mid = 22, last = TColorBar::BarWidth - 1;
    if (x <= mid) return uint8_t(c / 5 + (c - c / 5) * x / mid);
    return uint8_t(c + (255 - c) * 2 * (x - mid) / (3 * (last - mid)));
}

} // namespace

TBitmap TColorBar::SwatchPicture(int index) {
    TBitmap bitmap(BarWidth, BarHeight, TPixelFormat::pf8bit);
    const THue& h = kHues[index];
    bitmap.Palette.assign(256, TPaletteEntry{});
    for (int x = 0; x < BarWidth; ++x) {
        bitmap.Palette[size_t(x + 1)] = {Shade(h.R, x), Shade(h.G, x), Shade(h.B, x), 0};
        for (int y = 0; y < BarHeight; ++y) bitmap.ScanLine(y)[x] = uint8_t(x + 1);
    }
    return bitmap;
}

TColorBar::TColorBar() {
    for (int k = 0; k < BarCount; ++k) {
        FSheets[size_t(k)] = std::make_unique<TCindralSheet>();
        FSheets[size_t(k)]->SetSize(BarWidth, BarHeight);
        FSheets[size_t(k)]->LoadFromBitmap(SwatchPicture(k));
    }
}

void TColorBar::SetTone(int r, int g, int b, int gray) {
    // Within the tone's range first: the palette adds the second control's tone to
    // these, which a value from a damaged line would overflow.
    const auto tone = [](int value) { return std::clamp(value, 0, 200); };
    for (auto& sheet : FSheets) sheet->ColorControl1.SetTone(tone(r), tone(g), tone(b), tone(gray), true);
}

void TColorBar::DrawTo(const TSurface16& canvas) {
    TCindralBoard board;
    board.SetSize(BoardWidth, BoardHeight);
    for (int k = 0; k < BarCount; ++k)
        board.DrawSheet(k * BarWidth, 0, FSheets[size_t(k)]->GetBounds(), *FSheets[size_t(k)]);
    board.DrawTo(canvas, 0, 0);
}

} // namespace zev
