// Pixel-format conversions of the in-memory bitmap, the 8-bit reduction of
// truecolour pictures among them.
#include "ZEV_RT/CindralBitmap.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zev;

TEST(CindralBitmap, ReductionKeepsUpTo256ColoursExactly) {
    TBitmap b(16, 16, TPixelFormat::pf24bit);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = b.ScanLine(y) + x * 3;
            // Sixteen blue steps times sixteen green steps give exactly 256 distinct colours, the
            // most that can keep an exact palette entry each.
            p[0] = uint8_t(x * 16), p[1] = uint8_t(y * 16), p[2] = 7;
        }
    TBitmap c = b;
    c.SetPixelFormat(TPixelFormat::pf8bit);
    ASSERT_EQ(c.Palette.size(), 256u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const TPaletteEntry& e = c.Palette[c.ScanLine(y)[x]];
            // Palette entries run red, green, blue, while 24-bit pixels run blue, green, red, so
            // the x value moves from first byte to third member.
            EXPECT_EQ(e, (TPaletteEntry{7, uint8_t(y * 16), uint8_t(x * 16), 0}));
        }
    EXPECT_EQ(c.ScanLine(0)[0], 0); // first colour met is index 0
    EXPECT_EQ(c.ScanLine(0)[1], 1);
}

TEST(CindralBitmap, ReductionOfManyColoursUsesTheColourCube) {
    TBitmap b(257, 1, TPixelFormat::pf24bit);
    for (int x = 0; x < 257; ++x) {
        uint8_t* p = b.ScanLine(0) + x * 3;
        // Each x up to 255 has its own blue, and x = 256 repeats blue 0 with red 255, so there are
        // 257 colours, one too many for an exact palette.
        p[0] = uint8_t(x), p[1] = uint8_t(x >> 1), p[2] = uint8_t(x == 256 ? 255 : 0);
    }
    b.SetPixelFormat(TPixelFormat::pf8bit);
    ASSERT_EQ(b.Palette.size(), 256u);
    // red 0 -> 0, green 0 -> 0, blue 0 -> 0
    EXPECT_EQ(b.ScanLine(0)[0], 0);
    // x = 200: blue 200 -> round(200 x 5 / 255) = 4, green 100 -> round(100 x 6 / 255) = 2
    EXPECT_EQ(b.ScanLine(0)[200], 2 * 6 + 4);
    // x = 256: blue 0 (byte wraps), green 128 -> 3, red 255 -> 5
    EXPECT_EQ(b.ScanLine(0)[256], 5 * 42 + 3 * 6 + 0);
    EXPECT_EQ(b.Palette[5 * 42 + 3 * 6], (TPaletteEntry{255, 128, 0, 0}));
    // The cube has 6 reds, 7 greens and 6 blues, 252 entries; white is 5 * 42 + 6 * 6 + 5 = 251,
    // and entries from 252 on stay zero.
    EXPECT_EQ(b.Palette[251], (TPaletteEntry{255, 255, 255, 0}));
    EXPECT_EQ(b.Palette[252], TPaletteEntry{});
}

TEST(CindralBitmap, IndexedToTrueColourAndBack) {
    TBitmap b(2, 1, TPixelFormat::pf4bit);
    // The high half is the left pixel, so the indexes are 1 and 2; index 2 lies past the two-entry
    // palette and must turn black.
    b.ScanLine(0)[0] = 0x12;
    b.Palette = {{1, 2, 3, 0}, {4, 5, 6, 0}};
    TBitmap t = b;
    t.SetPixelFormat(TPixelFormat::pf24bit);
    EXPECT_EQ(zevtest::Bytes(t.ScanLine(0), t.ScanLine(0) + 6), zevtest::FromHex("06 05 04 00 00 00"));
    t.SetPixelFormat(TPixelFormat::pf32bit);
    EXPECT_EQ(t.BytesPerLine(), 8u);
    EXPECT_THROW(t.SetPixelFormat(TPixelFormat::pf4bit), EInvalidGraphic);
    EXPECT_THROW(b.SetSize(70000, 1), EOutOfResources);
}
