// Windows bitmap files: the header we write, round trips, top-down and bottom-up
// rows, small palettes, the old core header and damaged or unsupported files.
#include "ZEV_RT/CindralBmp.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zev;
using zevtest::Bytes;
using zevtest::FromHex;

namespace {

// Shifting fixes the byte order as lowest byte first whatever the host does; 54 becomes 36 00 00
// 00, and negative heights keep their two's complement bytes.
Bytes Le32(int32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

// A bitmap file with the 40-byte header; Rows are the stored rows, padding included.
Bytes Bmp(int32_t w, int32_t h, uint16_t bits, uint32_t compression, const Bytes& palette, const Bytes& rows) {
    Bytes f = {'B', 'M'};
    auto add = [&](const Bytes& b) { f.insert(f.end(), b.begin(), b.end()); };
    // The 54 is the 14-byte file header plus the 40-byte info header. The same sum without the
    // rows gives the offset of the pixel data below.
    add(Le32(int32_t(54 + palette.size() + rows.size())));
    add(Le32(0));
    add(Le32(int32_t(54 + palette.size())));
    add(Le32(40));
    add(Le32(w));
    add(Le32(h));
    add({1, 0, uint8_t(bits), uint8_t(bits >> 8)});
    add(Le32(int32_t(compression)));
    add(Le32(int32_t(rows.size())));
    add(Le32(0));
    add(Le32(0));
    // File palette entries take four bytes each, so this is the colour count; a 64-byte palette
    // gives 16, and truecolour pictures give 0.
    add(Le32(int32_t(palette.size() / 4)));
    add(Le32(0));
    add(palette);
    add(rows);
    return f;
}

// Exceptions from ReadBmp pass straight through, which the damaged-file test relies on to tell the
// kinds of failure apart.
TBitmap Read(const Bytes& f) {
    TMemoryStream s(f);
    TBitmap b;
    ReadBmp(b, s);
    return b;
}

Bytes Write(const TBitmap& b) {
    TMemoryStream s;
    WriteBmp(b, s);
    return s.Bytes();
}

// Takes the pixel bytes of one row without the file's padding: a 24-bit row of 5 pixels gives 15
// bytes although the file stores 16.
Bytes Row(const TBitmap& b, int y) { return Bytes(b.ScanLine(y), b.ScanLine(y) + b.BytesPerLine()); }

} // namespace

TEST(CindralBmp, WritesEightBitWithFullPaletteBottomUp) {
    TBitmap b(3, 2, TPixelFormat::pf8bit);
    b.ScanLine(0)[0] = 1;
    b.ScanLine(1)[2] = 2;
    b.Palette = {{0, 0, 0, 0}, {10, 20, 30, 0}, {40, 50, 60, 0}};
    Bytes f = Write(b);
    // 1078 is 14 + 40 + 256 * 4, so the palette is written at full length although the bitmap has
    // three entries. The two 3-byte rows are padded to 4 bytes each.
    ASSERT_EQ(f.size(), 1078u + 8u);
    // Bytes 2 to 5 hold the file size, 0x043E = 1086, and the last four hold the pixel offset,
    // 0x0436 = 1078.
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 14), FromHex("42 4D 3E 04 00 00 00 00 00 00 36 04 00 00"));
    EXPECT_EQ(Bytes(f.begin() + 14, f.begin() + 38), FromHex("28000000 03000000 02000000 0100 0800 00000000 08000000"));
    // The palette begins at byte 54, so this range is entries 1 and 2, stored blue, green, red and
    // a zero: 10, 20, 30 becomes 1E 14 0A 00.
    EXPECT_EQ(Bytes(f.begin() + 58, f.begin() + 66), FromHex("1E 14 0A 00 3C 32 28 00"));
    EXPECT_EQ(Bytes(f.begin() + 1078, f.end()), FromHex("00 00 02 00 01 00 00 00")); // bottom row first
    TBitmap back = Read(f);
    ASSERT_EQ(back.PixelFormat(), TPixelFormat::pf8bit);
    EXPECT_EQ(Row(back, 0), Row(b, 0));
    EXPECT_EQ(Row(back, 1), Row(b, 1));
    EXPECT_EQ(back.Palette.size(), 256u);
    EXPECT_EQ(back.Palette[2], b.Palette[2]);
}

TEST(CindralBmp, TrueColourRoundTrip) {
    TBitmap b(5, 3, TPixelFormat::pf24bit);
    for (int y = 0; y < 3; ++y)
        for (size_t i = 0; i < 15; ++i) b.ScanLine(y)[i] = uint8_t(y * 15 + i);
    Bytes f = Write(b);
    // Rows of 15 bytes are padded to the next multiple of 4, and no palette comes between the
    // headers and the pixels.
    EXPECT_EQ(f.size(), 54u + 3 * 16);
    TBitmap back = Read(f);
    ASSERT_EQ(back.PixelFormat(), TPixelFormat::pf24bit);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(Row(back, y), Row(b, y));
}

TEST(CindralBmp, ReadsTopDownSmallPalettesAndCoreHeaders) {
    // 8-bit, top-down (negative height), two palette entries.
    TBitmap td = Read(Bmp(2, -2, 8, 0, FromHex("01020300 04050600"), FromHex("00 01 00 00  01 00 00 00")));
    // With a negative height the first stored row is the top one, so no flipping may take place.
    EXPECT_EQ(Row(td, 0), FromHex("00 01"));
    EXPECT_EQ(Row(td, 1), FromHex("01 00"));
    ASSERT_EQ(td.Palette.size(), 2u);
    EXPECT_EQ(td.Palette[1], (TPaletteEntry{6, 5, 4, 0}));

    // 4-bit bottom-up and 1-bit keep their pixel format.
    TBitmap four = Read(Bmp(3, 2, 4, 0, Bytes(64, 0), FromHex("12 30 00 00  45 60 00 00")));
    EXPECT_EQ(four.PixelFormat(), TPixelFormat::pf4bit);
    // The second stored row, 45 60, is the top one here, and its left pixel is the high half of
    // the first byte. The odd third pixel of the other row comes from the high half of 30.
    EXPECT_EQ(four.PixelIndex(0, 0), 4);
    EXPECT_EQ(four.PixelIndex(2, 1), 3);
    // Nine pixels need two bytes, padded to four. The highest bit is the leftmost pixel: A5 starts
    // 1, 0, and the ninth pixel is the top bit of 80.
    TBitmap one = Read(Bmp(9, 1, 1, 0, Bytes(8, 0), FromHex("A5 80 00 00")));
    EXPECT_EQ(one.PixelFormat(), TPixelFormat::pf1bit);
    EXPECT_EQ(one.PixelIndex(0, 0), 1);
    EXPECT_EQ(one.PixelIndex(1, 0), 0);
    EXPECT_EQ(one.PixelIndex(8, 0), 1);

    // 12-byte core header: 16-bit sizes, 3-byte palette entries.
    Bytes core = FromHex("42 4D 00 00 00 00 00 00 00 00 20 00 00 00  0C 00 00 00 02 00 01 00 01 00 08 00");
    Bytes tail = FromHex("0A 0B 0C  0D 0E 0F  01 00 00 00");
    core.insert(core.end(), tail.begin(), tail.end());
    TBitmap c = Read(core);
    EXPECT_EQ(Row(c, 0), FromHex("01 00"));
    EXPECT_EQ(c.Palette[1], (TPaletteEntry{0x0F, 0x0E, 0x0D, 0}));
}

TEST(CindralBmp, DamagedAndUnsupportedFiles) {
    // Turns the outcome into text so that each case is one comparison: empty means the file was
    // read, and any exception of another type escapes and fails the test.
    auto error = [](const Bytes& f) -> std::string {
        try {
            Read(f);
        } catch (const EReadError&) {
            return "read error";
        } catch (const EInvalidGraphic& e) {
            return e.what();
        }
        return "";
    };
    // Two 24-bit pixels take 6 bytes, padded to 8, so two rows need 16 bytes; the case with 15 is
    // short by a single byte.
    Bytes good = Bmp(2, 2, 24, 0, {}, Bytes(16, 0));
    EXPECT_EQ(error(good), "");
    Bytes notBmp = good;
    notBmp[0] = 'X';
    EXPECT_EQ(error(notBmp), kBitmapEmpty);
    EXPECT_EQ(error(Bmp(2, 2, 8, 1, Bytes(8), Bytes(8))), kInvalidPixelFormat); // RLE
    EXPECT_EQ(error(Bmp(2, 2, 16, 0, {}, Bytes(8))), kInvalidPixelFormat);      // 16-bit
    EXPECT_EQ(error(Bmp(2, 2, 24, 0, {}, Bytes(15))), "read error");            // rows cut short
    EXPECT_EQ(error(Bmp(100000, 100000, 24, 0, {}, Bytes(4))), kBitmapEmpty);   // beyond the limits
    // This height is -2147483648, whose positive counterpart does not fit in 32 bits, so it must
    // be refused rather than negated into a row count.
    EXPECT_EQ(error(Bmp(1, int32_t(0x80000000), 8, 0, {}, Bytes(4))), kBitmapEmpty);
    // The signature is right but the file ends inside its header, which counts as a read error and
    // not as an empty bitmap.
    EXPECT_EQ(error(FromHex("42 4D 00")), "read error");
}
