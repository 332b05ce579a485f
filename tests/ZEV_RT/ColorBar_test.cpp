// The tone sample strip: its drawn swatches, the layout on the 360 x 96 board and
// the tone applied to every bar.
#include "ZEV_RT/ColorBar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace zev;

namespace {

// A surface in memory with the size of the board. It starts as 0x1111 so that places the strip
// paints black differ from places it does not reach. The surface gets its row length in bytes,
// hence the width x 2.
struct TCanvas {
    std::vector<uint16_t> Pixels =
        std::vector<uint16_t>(size_t(TColorBar::BoardWidth) * TColorBar::BoardHeight, 0x1111);
    TSurface16 Surface() {
        return {Pixels.data(), TColorBar::BoardWidth * 2, TColorBar::BoardWidth, TColorBar::BoardHeight};
    }
    uint16_t At(int x, int y) const { return Pixels[size_t(y) * TColorBar::BoardWidth + size_t(x)]; }
};

} // namespace

// Each column of a swatch has its own palette entry, 1 to 45. Entry 1 is a dark fifth of the hue,
// entry 23 the pure hue and entry 45 lies two thirds of the way to white. The channel sum must not
// fall from one entry to the next.
TEST(ColorBar, SwatchesRunFromDarkToLightThroughTheirHue) {
    TBitmap red = TColorBar::SwatchPicture(0);
    EXPECT_EQ(red.Width(), 45);
    EXPECT_EQ(red.Height(), 16);
    EXPECT_EQ(red.ScanLine(15)[44], 45);
    EXPECT_EQ(red.Palette[1], (TPaletteEntry{51, 0, 0, 0}));
    EXPECT_EQ(red.Palette[23], (TPaletteEntry{255, 0, 0, 0}));
    EXPECT_EQ(red.Palette[45], (TPaletteEntry{255, 170, 170, 0}));
    for (int k = 0; k < TColorBar::BarCount; ++k) {
        TBitmap b = TColorBar::SwatchPicture(k);
        int last = -1;
        for (size_t i = 1; i <= 45; ++i) {
            const TPaletteEntry& e = b.Palette[i];
            int sum = e.Red + e.Green + e.Blue;
            EXPECT_GE(sum, last) << k << " " << i;
            last = sum;
        }
    }
}

// Eight bars of 45 columns fill the width of 360. Column 0 of a bar shows entry 1 and column 44
// shows entry 45, so column 22 is the pure hue.
TEST(ColorBar, DrawsEightBarsOnABlackStrip) {
    TColorBar bar;
    TCanvas canvas;
    bar.DrawTo(canvas.Surface());
    for (int k = 0; k < 8; ++k) {
        const TCindralSheet& s = bar.Sheet(k);
        EXPECT_EQ(canvas.At(k * 45, 0), s.ColorTable[1]) << k;
        EXPECT_EQ(canvas.At(k * 45 + 44, 15), s.ColorTable[45]) << k;
    }
    EXPECT_EQ(canvas.At(45 + 22, 3), Rgb565(31, 32, 0)); // orange at its pure hue
    for (int y = 16; y < 96; y += 7)
        for (int x = 0; x < 360; x += 11) ASSERT_EQ(canvas.At(x, y), 0) << x << "," << y;
}

TEST(ColorBar, GrayZeroDrawsGrayRamps) {
    TColorBar bar;
    bar.SetTone(100, 100, 100, 0);
    TCanvas canvas;
    bar.DrawTo(canvas.Surface());
    for (int x = 0; x < 360; ++x) {
        const uint16_t p = canvas.At(x, 8);
        // Green has six bits and the others five, so a gray has twice the red value in green.
        const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
        EXPECT_EQ(r, b) << x;
        EXPECT_EQ(g, 2 * r) << x;
    }
    // Going back to 100 restores the full red, which shows that the tone is worked out from the
    // original palette and not from the grayed colours.
    bar.SetTone(100, 100, 100, 100);
    TCanvas again;
    bar.DrawTo(again.Surface());
    EXPECT_EQ(again.At(22, 0), Rgb565(31, 0, 0));
}

// Tones are held between 0 and 200. The extreme integers check that this happens before any sum
// that could overflow; each result must equal, pixel for pixel, the strip drawn with the limit
// itself.
TEST(ColorBar, ATonePastItsRangeDrawsAsItsLimit) {
    struct TCase {
        int R, G, B, Gray;             // given
        int LimR, LimG, LimB, LimGray; // drawn as
    } const cases[] = {
        {INT32_MAX, 100, 100, 100, 200, 100, 100, 100},
        {100, INT32_MIN, 100, 100, 100, 0, 100, 100},
        {100, 100, INT32_MAX, INT32_MAX, 100, 100, 200, 200},
    };
    for (const TCase& c : cases) {
        TColorBar damaged, limited;
        damaged.SetTone(c.R, c.G, c.B, c.Gray);
        limited.SetTone(c.LimR, c.LimG, c.LimB, c.LimGray);
        TCanvas a, b;
        damaged.DrawTo(a.Surface());
        limited.DrawTo(b.Surface());
        EXPECT_EQ(a.Pixels, b.Pixels) << c.R << "," << c.G << "," << c.B << "," << c.Gray;
    }
}
