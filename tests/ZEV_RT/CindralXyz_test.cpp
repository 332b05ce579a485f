// XYZ pictures: header bytes, stream size, round trips, short and embedded
// streams, the truecolour reduction and damaged headers.
#include "ZEV_RT/CindralXyz.h"

#include "FailingAllocation.h"
#include "ZEV_RT/CindralPng.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <new>

using namespace zev;
using zevtest::Bytes;
using zevtest::FromHex;

namespace {

// The pixel values wrap at 256 and can be worked out again for any position, which is how the
// tests check single pixels. The three palette channels follow different formulas, so swapped
// channels are noticed.
TBitmap Pattern(int w, int h) {
    TBitmap b(w, h, TPixelFormat::pf8bit);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.ScanLine(y)[x] = uint8_t(x * 7 + y * 3);
    b.Palette.resize(256);
    for (size_t i = 0; i < 256; ++i) b.Palette[i] = {uint8_t(i), uint8_t(i ^ 0x55), uint8_t(255 - i), 0};
    return b;
}

Bytes Write(const TBitmap& b) {
    TMemoryStream s;
    WriteXyz(b, s);
    return s.Bytes();
}

// The picture is read from the current position of the stream, so a start offset is enough to test
// one that does not begin at 0.
TBitmap Read(const Bytes& f, size_t at = 0) {
    TMemoryStream s(f);
    s.Seek(at);
    TBitmap b;
    ReadXyz(b, s);
    return b;
}

// The 100 spare bytes let a stream that is slightly too long show up in the returned size. One
// that is longer still does not fit, and uncompress then no longer returns Z_OK.
Bytes Inflate(const Bytes& z, size_t expect) {
    Bytes out(expect + 100);
    uLongf n = uLongf(out.size());
    EXPECT_EQ(uncompress(out.data(), &n, z.data(), uLong(z.size())), Z_OK);
    out.resize(n);
    return out;
}

// Builds a picture by hand, so the size in the header and the length of the payload may disagree.
// Width and height are stored low byte first.
Bytes File(uint16_t w, uint16_t h, const Bytes& payload) {
    Bytes f = {'X', 'Y', 'Z', '1', uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8)};
    // compressBound gives only an upper limit; compress replaces n with the real length, and just
    // that many bytes are appended.
    uLongf n = compressBound(uLong(payload.size()));
    Bytes z(n);
    compress(z.data(), &n, payload.data(), uLong(payload.size()));
    f.insert(f.end(), z.begin(), z.begin() + long(n));
    return f;
}

} // namespace

// The compressed part holds 256 palette entries of 3 bytes and then the pixels without padding:
// 768 + 320 x 240 = 77568, and 768 + 480 x 256 = 123648.
TEST(CindralXyz, HeaderAndStreamSize) {
    Bytes f = Write(Pattern(320, 240));
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 8), FromHex("58 59 5A 31 40 01 F0 00"));
    Bytes inflated = Inflate(Bytes(f.begin() + 8, f.end()), 77568);
    ASSERT_EQ(inflated.size(), 77568u);
    EXPECT_EQ(Bytes(inflated.begin(), inflated.begin() + 6), FromHex("00 55 FF 01 54 FE"));
    // Row 1 starts 320 bytes after the palette; column 2 there holds 2 x 7 + 3 = 17.
    EXPECT_EQ(inflated[768 + 320 + 2], uint8_t(2 * 7 + 3));

    Bytes chip = Write(Pattern(480, 256));
    EXPECT_EQ(Inflate(Bytes(chip.begin() + 8, chip.end()), 123648).size(), 123648u);
}

TEST(CindralXyz, RoundTripKeepsPixelsAndPalette) {
    TBitmap pic = Pattern(33, 17);
    TBitmap back = Read(Write(pic));
    ASSERT_EQ(back.PixelFormat(), TPixelFormat::pf8bit);
    ASSERT_EQ(back.Width(), 33);
    ASSERT_EQ(back.Height(), 17);
    for (int y = 0; y < 17; ++y) EXPECT_EQ(std::memcmp(back.ScanLine(y), pic.ScanLine(y), 33), 0);
    EXPECT_EQ(back.Palette, pic.Palette);
}

// A stream that ends early is no error: the pixels it did not reach are 0, and bytes beyond the
// picture are ignored.
TEST(CindralXyz, ShortStreamLeavesZerosAndLongerStreamIsCut) {
    // Palette and one and a half rows of a 4 x 3 picture.
    Bytes payload(768 + 6, 0);
    for (size_t i = 0; i < 6; ++i) payload[768 + i] = uint8_t(10 + i);
    // Byte 3 is the red channel of entry 1, since the palette is stored as triples.
    payload[3] = 200;
    TBitmap b = Read(File(4, 3, payload));
    EXPECT_EQ(b.Palette[1], (TPaletteEntry{200, 0, 0, 0}));
    EXPECT_EQ(Bytes(b.ScanLine(0), b.ScanLine(0) + 4), FromHex("0A 0B 0C 0D"));
    EXPECT_EQ(Bytes(b.ScanLine(1), b.ScanLine(1) + 4), FromHex("0E 0F 00 00"));
    EXPECT_EQ(Bytes(b.ScanLine(2), b.ScanLine(2) + 4), FromHex("00 00 00 00"));

    // A stream cut in the middle of its compressed bytes.
    Bytes full = Write(Pattern(64, 64));
    full.resize(full.size() - 100);
    TBitmap cut = Read(full);
    EXPECT_EQ(cut.ScanLine(0)[5], 35);
    // The last pixel was 63 x 7 + 63 x 3 = 630, which wraps to 118, so a 0 here shows that the cut
    // took effect.
    EXPECT_EQ(cut.ScanLine(63)[63], 0);

    Bytes more(768 + 4 + 50, 9);
    TBitmap two = Read(File(2, 2, more));
    EXPECT_EQ(Bytes(two.ScanLine(1), two.ScanLine(1) + 2), FromHex("09 09"));
}

TEST(CindralXyz, PictureEmbeddedInALargerStream) {
    Bytes f = FromHex("DE AD BE EF 00");
    Bytes pic = Write(Pattern(5, 2));
    f.insert(f.end(), pic.begin(), pic.end());
    TBitmap b = Read(f, 5);
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.ScanLine(1)[4], uint8_t(4 * 7 + 3));
}

// The pixels of the 24 bit bitmap lie in memory as blue, green, red, so the bytes 10 20 30 become
// a palette entry with red 0x30. Writing works from a reduction and must leave the caller's bitmap
// in its own format.
TEST(CindralXyz, TrueColourIsStoredAsItsEightBitReduction) {
    TBitmap rgb(3, 1, TPixelFormat::pf24bit);
    std::memcpy(rgb.ScanLine(0), "\x10\x20\x30\x40\x50\x60\x10\x20\x30", 9);
    TBitmap back = Read(Write(rgb));
    EXPECT_EQ(rgb.PixelFormat(), TPixelFormat::pf24bit);
    EXPECT_EQ(Bytes(back.ScanLine(0), back.ScanLine(0) + 3), FromHex("00 01 00"));
    EXPECT_EQ(back.Palette[0], (TPaletteEntry{0x30, 0x20, 0x10, 0}));
    EXPECT_EQ(back.Palette[1], (TPaletteEntry{0x60, 0x50, 0x40, 0}));
}

TEST(CindralXyz, DamagedFiles) {
    // Turns the outcome into a text, so one comparison covers a read error, another message, or
    // success as an empty text.
    auto error = [](const Bytes& f) -> std::string {
        try {
            Read(f);
        } catch (const EReadError&) {
            return "read error";
        } catch (const Exception& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(error(FromHex("58 59 5A 32 01 00 01 00")), kInvalidXyz);
    EXPECT_EQ(error(FromHex("58 59 5A 31 01 00")), "read error");
    // 65535 x 65535 would ask for 4.29 GB: refused before anything is allocated.
    EXPECT_EQ(error(File(65535, 65535, Bytes(10))), kInvalidXyz);
    // A picture without columns reads as an empty bitmap.
    EXPECT_EQ(error(File(0, 5, Bytes(768))), "");
    EXPECT_EQ(Read(File(0, 5, Bytes(768))).Width(), 0);
    // The zlib header 78 9C is valid, but the next byte announces a reserved block type. Wrong
    // data is an error, in contrast to data that merely ends too soon.
    Bytes garbage = FromHex("58 59 5A 31 01 00 01 00 78 9C FF FF FF FF");
    EXPECT_EQ(error(garbage), kZlibError);
}

TEST(CindralXyz, FilesOnDisk) {
    zevtest::TTempFolder dir;
    SaveXyzFile(Pattern(4, 4), (dir / "p.xyz").string());
    TBitmap b;
    LoadXyzFile(b, (dir / "p.xyz").string());
    EXPECT_EQ(b.ScanLine(3)[3], uint8_t(3 * 7 + 3 * 3));
}

TEST(CindralXyz, AFailedAllocationWhileReadingEndsTheDecompressor) {
    // Written before the failing allocation is armed, so that only the reading can trip it.
    const Bytes file = Write(Pattern(200, 200));
    {
        // The first allocation of the palette and pixels' size is the read buffer, made
        // after the decompressor started.
        zevtest::TFailNextAllocation fail(768 + 200 * 200);
        EXPECT_THROW(Read(file), std::bad_alloc);
        // Makes sure that the exception came from the planned failure.
        EXPECT_TRUE(fail.Fired());
    }
    // The decompressor owns memory of its own, which must be released while the exception passes
    // through.
    EXPECT_FALSE(zevtest::LeaksFound());
    // The same bytes must read normally afterwards, so the failure left nothing behind that
    // disturbs the next read.
    EXPECT_EQ(Read(file).ScanLine(199)[199], Pattern(200, 200).ScanLine(199)[199]);
}
