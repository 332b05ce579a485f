// PNG reading and writing: round trips, the chunk layout of written files, files
// written by a libpng-based tool, split and interleaved chunks, every filter, and
// the error table.
#include "ZEV_RT/CindralPng.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>

using namespace zev;
using zevtest::Bytes;
using zevtest::FromHex;

namespace {

// Builds PNG files chunk by chunk, the way other encoders may lay them out.
struct TPngBuilder {
    Bytes Data = FromHex("89 50 4E 47 0D 0A 1A 0A");

    // Appends length, type, body and checksum, with the numbers highest byte first. Nothing is
    // checked, so tests can build wrong sizes and orders, and returning the builder lets calls be
    // chained in file order.
    TPngBuilder& Chunk(const char* type, const Bytes& body, bool goodCrc = true) {
        auto be32 = [&](uint32_t v) {
            for (int s = 24; s >= 0; s -= 8) Data.push_back(uint8_t(v >> s));
        };
        be32(uint32_t(body.size()));
        Data.insert(Data.end(), type, type + 4);
        Data.insert(Data.end(), body.begin(), body.end());
        uLong crc = crc32(crc32(0, reinterpret_cast<const Bytef*>(type), 4), body.data(), uInt(body.size()));
        // XOR with a non-zero constant changes the value whatever it was, so the stored checksum
        // is certain to differ from the computed one.
        be32(goodCrc ? uint32_t(crc) : uint32_t(crc) ^ 0xDEADBEEF);
        return *this;
    }
    // The body is 13 bytes: two 4-byte sizes, depth, colour type, compression 0, filter method 0
    // and the interlace flag. Values go in as given, unsupported ones included.
    TPngBuilder& Header(uint32_t w, uint32_t h, uint8_t depth, uint8_t colorType, uint8_t interlace = 0) {
        Bytes b;
        for (uint32_t v : {w, h})
            for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
        b.insert(b.end(), {depth, colorType, 0, 0, interlace});
        return Chunk("IHDR", b);
    }
    TPngBuilder& End() { return Chunk("IEND", {}); }
};

Bytes Compress(const Bytes& raw) {
    // compressBound gives the largest size the result can need; compress then lowers n to the size
    // really used, and the buffer is cut to that.
    uLongf n = compressBound(uLong(raw.size()));
    Bytes out(n);
    EXPECT_EQ(compress(out.data(), &n, raw.data(), uLong(raw.size())), Z_OK);
    out.resize(n);
    return out;
}

TBitmap Read(const Bytes& file) {
    TMemoryStream s(file);
    TBitmap b;
    ReadPng(b, s);
    return b;
}

Bytes Write(const TBitmap& b) {
    TMemoryStream s;
    WritePng(b, s);
    return s.Bytes();
}

// Runs the reader and maps its result to text for the error table. An empty string means success,
// while the message of EInvalidGraphic tells invalid files from unsupported ones.
std::string ErrorOf(const Bytes& file) {
    try {
        Read(file);
    } catch (const EInvalidGraphic& e) {
        return e.what();
    } catch (const EReadError&) {
        return "read error";
    }
    return "";
}

TBitmap Noise8(int w, int h, unsigned seed) {
    TBitmap b(w, h, TPixelFormat::pf8bit);
    // A fixed seed makes the generator repeat the same sequence on each run, so a failing picture
    // can be reproduced.
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.ScanLine(y)[x] = uint8_t(rng());
    b.Palette.resize(256);
    // All 256 entries differ because red is the index itself. Blue wraps at 256: entry 100 is 100,
    // 155, 44.
    for (size_t i = 0; i < 256; ++i) b.Palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
    return b;
}

TBitmap Noise24(int w, int h, unsigned seed) {
    TBitmap b(w, h, TPixelFormat::pf24bit);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (size_t i = 0; i < b.BytesPerLine(); ++i) b.ScanLine(y)[i] = uint8_t(rng());
    return b;
}

// Size and format are compared first, so the row loop can use a's dimensions for both bitmaps.
// Palettes are left out and need their own check.
bool SamePixels(const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.PixelFormat() != b.PixelFormat()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.ScanLine(y), b.ScanLine(y), a.BytesPerLine()) != 0) return false;
    return true;
}

struct TChunkInfo {
    std::string Type;
    Bytes Data;
    uint32_t Crc;
};

// Splits a PNG file into its chunks, checking the length fields as it goes.
std::vector<TChunkInfo> Chunks(const Bytes& f) {
    std::vector<TChunkInfo> out;
    // Skips the 8-byte signature, which callers check for themselves where it matters.
    size_t p = 8;
    auto be32 = [&](size_t at) {
        return uint32_t(f[at]) << 24 | uint32_t(f[at + 1]) << 16 | uint32_t(f[at + 2]) << 8 | f[at + 3];
    };
    // A chunk takes 12 bytes besides its body: 4 each for length, type and checksum.
    while (p + 12 <= f.size()) {
        uint32_t len = be32(p);
        // A length that runs past the end stops the walk with p short of the file size, so the
        // check after the loop reports it, as it does stray bytes at the end.
        if (p + 12 + len > f.size()) break;
        TChunkInfo c{std::string(f.begin() + long(p) + 4, f.begin() + long(p) + 8),
                     Bytes(f.begin() + long(p) + 8, f.begin() + long(p) + 8 + len), be32(p + 8 + len)};
        out.push_back(c);
        p += 12 + len;
    }
    EXPECT_EQ(p, f.size());
    return out;
}

} // namespace

TEST(CindralPng, RoundTripsKeepPixelsAndPalette) {
    TBitmap pal = Noise8(37, 11, 1);
    TBitmap back = Read(Write(pal));
    EXPECT_TRUE(SamePixels(pal, back));
    // Comparing whole palettes works because Noise8 fills all 256 entries; a shorter palette would
    // come back lengthened with black.
    EXPECT_EQ(back.Palette, pal.Palette);

    TBitmap rgb = Noise24(29, 13, 2);
    EXPECT_TRUE(SamePixels(rgb, Read(Write(rgb))));
}

TEST(CindralPng, WrittenFileLayoutIsValidForOtherReaders) {
    // Random bytes hardly compress, so the 400 * 401 = 160400 raw bytes stay large enough to need
    // three IDAT chunks of at most 65536 bytes.
    TBitmap pic = Noise8(400, 400, 3);
    pic.Palette.resize(16); // entries the palette lacks are written black
    Bytes file = Write(pic);
    ASSERT_EQ(Bytes(file.begin(), file.begin() + 8), FromHex("89 50 4E 47 0D 0A 1A 0A"));
    auto chunks = Chunks(file);
    ASSERT_GE(chunks.size(), 5u);
    EXPECT_EQ(chunks[0].Type, "IHDR");
    // 0x190 is 400; then come depth 8, colour type 3 for palette pictures, and zeros for
    // compression, filter method and interlace.
    EXPECT_EQ(chunks[0].Data, FromHex("00000190 00000190 08 03 00 00 00"));
    EXPECT_EQ(chunks[1].Type, "PLTE");
    ASSERT_EQ(chunks[1].Data.size(), 768u);
    // This is the blue byte of entry 15, the last one kept, which Noise8 set to 15 * 3. The 240
    // entries after it fill the remaining 720 bytes.
    EXPECT_EQ(chunks[1].Data[15 * 3 + 2], 45);
    EXPECT_EQ(Bytes(chunks[1].Data.begin() + 48, chunks[1].Data.end()), Bytes(720, 0));
    EXPECT_EQ(chunks.back().Type, "IEND");
    EXPECT_TRUE(chunks.back().Data.empty());

    Bytes stream;
    size_t idats = 0;
    for (size_t i = 2; i + 1 < chunks.size(); ++i) {
        ASSERT_EQ(chunks[i].Type, "IDAT");
        // Only the last IDAT, the one just before IEND, may be shorter than 65536 bytes; it is
        // exempt here and checked after the loop.
        if (i + 2 < chunks.size()) {
            EXPECT_EQ(chunks[i].Data.size(), 65536u) << "IDAT " << i;
        }
        stream.insert(stream.end(), chunks[i].Data.begin(), chunks[i].Data.end());
        ++idats;
    }
    EXPECT_GE(idats, 3u);
    EXPECT_LT(chunks[chunks.size() - 2].Data.size(), 65536u);
    for (const auto& c : chunks) {
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(c.Type.data()), 4);
        // An empty vector may hand out a null pointer, for which crc32 returns its start value and
        // drops the checksum of the type, so the call is skipped for empty bodies.
        if (!c.Data.empty()) crc = crc32(crc, c.Data.data(), uInt(c.Data.size()));
        EXPECT_EQ(c.Crc, uint32_t(crc)) << c.Type;
    }
    // The image data is one complete zlib stream of filter byte 0 plus the row.
    Bytes raw(400 * 401);
    uLongf n = uLongf(raw.size());
    // uncompress fails if the stream holds more than the buffer takes and lowers n if it holds
    // less, so this and the next check together fix the size exactly.
    ASSERT_EQ(uncompress(raw.data(), &n, stream.data(), uLong(stream.size())), Z_OK);
    ASSERT_EQ(n, raw.size());
    for (int y = 0; y < 400; ++y) {
        EXPECT_EQ(raw[size_t(y) * 401], 0);
        EXPECT_EQ(std::memcmp(&raw[size_t(y) * 401 + 1], pic.ScanLine(y), 400), 0);
    }
}

TEST(CindralPng, TrueColourIsStoredRedGreenBlue) {
    TBitmap b(2, 1, TPixelFormat::pf24bit);
    std::memcpy(b.ScanLine(0), "\x01\x02\x03\x04\x05\x06", 6); // blue, green, red
    auto chunks = Chunks(Write(b));
    EXPECT_EQ(chunks[0].Data, FromHex("00000002 00000001 08 02 00 00 00"));
    // One filter byte and two 3-byte pixels. Without a palette chunk the image data is the second
    // chunk, right after IHDR.
    Bytes raw(7);
    uLongf n = 7;
    ASSERT_EQ(uncompress(raw.data(), &n, chunks[1].Data.data(), uLong(chunks[1].Data.size())), Z_OK);
    EXPECT_EQ(raw, FromHex("00 03 02 01 06 05 04"));
}

TEST(CindralPng, OtherFormatsAreConvertedAndTheBitmapKept) {
    TBitmap four(3, 2, TPixelFormat::pf4bit);
    // The halves give indexes 1 and 15, and the 0x20 in the next row gives its third pixel index
    // 2. Indexes 15 and 2 lie past the two-entry palette but must survive, since widening to 8
    // bits copies indexes and not colours.
    four.ScanLine(0)[0] = 0x1F;
    four.ScanLine(1)[1] = 0x20;
    four.Palette = {{1, 2, 3, 0}, {4, 5, 6, 0}};
    TBitmap back = Read(Write(four));
    EXPECT_EQ(four.PixelFormat(), TPixelFormat::pf4bit);
    ASSERT_EQ(back.PixelFormat(), TPixelFormat::pf8bit);
    EXPECT_EQ(Bytes(back.ScanLine(0), back.ScanLine(0) + 3), FromHex("01 0F 00"));
    EXPECT_EQ(Bytes(back.ScanLine(1), back.ScanLine(1) + 3), FromHex("00 00 02"));
    EXPECT_EQ(back.Palette[1], (TPaletteEntry{4, 5, 6, 0}));

    TBitmap wide(2, 1, TPixelFormat::pf32bit);
    // The fourth byte of each pixel has no place in a 24-bit picture and is dropped; the three
    // colour bytes come back unchanged.
    std::memcpy(wide.ScanLine(0), "\x01\x02\x03\xFF\x04\x05\x06\xFF", 8);
    TBitmap back24 = Read(Write(wide));
    EXPECT_EQ(wide.PixelFormat(), TPixelFormat::pf32bit);
    ASSERT_EQ(back24.PixelFormat(), TPixelFormat::pf24bit);
    EXPECT_EQ(Bytes(back24.ScanLine(0), back24.ScanLine(0) + 6), FromHex("01 02 03 04 05 06"));
}

// Written by libpng with all filters allowed, a tiny compression buffer (many
// IDAT chunks) and a gAMA chunk; the palette picture also has a tRNS chunk.
const char* const kLibpngRgb =
    "89504E470D0A1A0A0000000D494844520000000700000005080200000006F8618F0000000467414D410000B18F0BFC61"
    "05000000104944415408995DC8B10D80500845D177A33F84507103AB990000001049444154B10005953D2BFC59DC7F04"
    "3B633CE5415F25D3B2000000104944415452A13A544B652A57854E2E4172242BB1C723EF3F0000001049444154C493C8"
    "779BD558E34DF477071B7C88F920542C280000000949444154EDC637713FFBE405AAECB3A4D90000000049454E44AE42"
    "6082";
const char* const kLibpngPalette =
    "89504E470D0A1A0A0000000D49484452000000090000000408030000006BD1E5FC0000000467414D410000B18F0BFC61"
    "0500000030504C544500FF0010EF0720DF0E30CF1540BF1C50AF23609F2A708F31807F38906F3FA05F46B04F4DC03F54"
    "D02F5BE01F62F00F69A9E21A290000000174524E530040E6D8660000001049444154089925C8B10D00300803B02293FF"
    "8FCD0A1D0A9B0000001049444154031D982C791E2893938D0ABAE96D3E64DD78C61C0000000349444154710620C1CDCB"
    "8B0000000049454E44AE426082";

TEST(CindralPng, ReadsPicturesOfAnotherEncoder) {
    TBitmap rgb = Read(FromHex(kLibpngRgb));
    ASSERT_EQ(rgb.PixelFormat(), TPixelFormat::pf24bit);
    ASSERT_EQ(rgb.Width(), 7);
    ASSERT_EQ(rgb.Height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const uint8_t* p = rgb.ScanLine(y) + x * 3;
            EXPECT_EQ(p[2], uint8_t(x * 30 + y));
            EXPECT_EQ(p[1], uint8_t(y * 40 + x * x));
            // Only blue can pass 255: at x = 6, y = 4 the product is 408, which is stored as 152.
            EXPECT_EQ(p[0], uint8_t((x * y * 17) & 255));
        }

    TBitmap pal = Read(FromHex(kLibpngPalette));
    ASSERT_EQ(pal.PixelFormat(), TPixelFormat::pf8bit);
    ASSERT_EQ(pal.Width(), 9);
    ASSERT_EQ(pal.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(pal.ScanLine(y)[x], (x * 3 + y * 5) % 16);
    // The reader fills the palette up to 256 entries with zeros. The fourth member of an entry
    // stays 0 although the file has a tRNS chunk.
    ASSERT_EQ(pal.Palette.size(), 256u);
    EXPECT_EQ(pal.Palette[15], (TPaletteEntry{240, 15, 105, 0}));
    for (size_t i = 16; i < 256; ++i) EXPECT_EQ(pal.Palette[i], TPaletteEntry{}) << i;
}

TEST(CindralPng, ByteSizedIdatChunksAmongAncillaryChunksAndBadCrcs) {
    TBitmap pic = Noise8(5, 4, 7);
    Bytes raw;
    for (int y = 0; y < 4; ++y) {
        // Each row needs its filter byte in front; 0 means the pixels follow as they are.
        raw.push_back(0);
        raw.insert(raw.end(), pic.ScanLine(y), pic.ScanLine(y) + 5);
    }
    Bytes z = Compress(raw);
    // Sixteen entries, while the noise uses indexes up to 255. Indexes past the palette must be
    // read unchanged, and their entries are zero.
    Bytes plte(48);
    for (size_t i = 0; i < 48; ++i) plte[i] = uint8_t(i * 5);
    TPngBuilder b;
    // The wrong checksum on gAMA, as on the IDAT and tEXt chunks below, must not stop the reader.
    b.Header(5, 4, 8, 3).Chunk("gAMA", FromHex("0000B18F"), false).Chunk("PLTE", plte).Chunk("tRNS", FromHex("00"));
    for (size_t i = 0; i < z.size(); ++i) {
        // One byte per chunk splits even the zlib header, so the decompressor has to keep its
        // state between chunks. The braces make a vector holding that byte; parentheses would make
        // one of that many zeros.
        b.Chunk("IDAT", Bytes{z[i]}, false);
        if (i == 3) b.Chunk("IDAT", {}, false); // an empty one between
    }
    // The explicit length 9 keeps the zero byte inside the text, where a plain string would end.
    // The chunk may stand here because all rows are complete by now.
    b.Chunk("tEXt", zevtest::ToBytes(std::string_view("Comment\0x", 9)), false).End();
    TBitmap back = Read(b.Data);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(Bytes(back.ScanLine(y), back.ScanLine(y) + 5), Bytes(pic.ScanLine(y), pic.ScanLine(y) + 5));
    // Entry 15 is bytes 45 to 47 of the chunk, and 45 * 5 = 225, then 230 and 235.
    EXPECT_EQ(back.Palette[15], (TPaletteEntry{225, 230, 235, 0}));
    EXPECT_EQ(back.Palette[16], TPaletteEntry{});
}

TEST(CindralPng, UnfilterRowHandExamplesIncludingPaethTies) {
    // Rows (filter byte first) and the pixels they must give; width 2, one byte per pixel.
    struct TCase {
        // In the Average case the first byte is 02 + 10/2 = 0A and the second 03 + (0A + 21)/2 =
        // 03 + 15 = 18, in hex, with the half rounded down. The left neighbour is the byte already
        // restored, not the filtered one.
        Bytes Previous, Current, Expected;
    } cases[] = {
        {FromHex("00 00 00"), FromHex("01 05 07"), FromHex("05 0C")}, // Sub
        {FromHex("00 10 20"), FromHex("02 01 F0"), FromHex("11 10")}, // Up, wrapping
        {FromHex("00 10 21"), FromHex("03 02 03"), FromHex("0A 18")}, // Average
        {FromHex("00 05 0F"), FromHex("04 FB 3E"), FromHex("00 4D")}, // Paeth: b wins a b-c tie
        {FromHex("00 0A 0F"), FromHex("04 F6 63"), FromHex("00 63")}, // Paeth: a wins an a-c tie
        {FromHex("00 10 20"), FromHex("05 01 02"), FromHex("01 02")}, // unknown filter: none
        {FromHex("00 10 20"), FromHex("00 01 02"), FromHex("01 02")}, // none
    };
    for (auto& c : cases) {
        // UnfilterRow works in place, so a copy keeps the case intact for the failure message.
        Bytes cur = c.Current;
        // In the first Paeth case the second byte has a = 0, b = 15, c = 5, so the estimate is 10
        // with distances 10, 5, 5 and b is used. In the next one a = 0, b = 15, c = 10 give 5, 10,
        // 5 and a is used.
        UnfilterRow(cur.data(), c.Previous.data(), 1, 2);
        EXPECT_EQ(Bytes(cur.begin() + 1, cur.end()), c.Expected) << zevtest::ToHex(c.Current);
    }
}

TEST(CindralPng, EveryFilterDecodesThroughTheReader) {
    // Each row of a 3-byte-per-pixel picture is filtered by the test with filter
    // 1..5 in turn (5 is unknown and means none) and must read back exactly.
    const int w = 6, h = 10;
    TBitmap pic = Noise24(w, h, 9);
    for (int y = 3; y < 6; ++y) std::memset(pic.ScanLine(y), 0x40, size_t(w) * 3); // ties in flat areas
    const size_t n = size_t(w) * 3;
    // The row above the first one counts as zeros, so prev starts that way.
    Bytes raw, prev(n, 0);
    for (int y = 0; y < h; ++y) {
        Bytes row(pic.ScanLine(y), pic.ScanLine(y) + n);
        // The file stores red first and the bitmap blue first. The swap comes before filtering
        // because the filters work on bytes in file order.
        for (size_t i = 0; i + 2 < n; i += 3) std::swap(row[i], row[i + 2]);
        // Ten rows use each filter twice; row 0 gets Sub, and rows 4 and 9 get the unknown 5, for
        // which no prediction is subtracted.
        const int filter = 1 + y % 5;
        raw.push_back(uint8_t(filter));
        for (size_t i = 0; i < n; ++i) {
            // a is the same colour byte one pixel to the left, b the byte above and c the one
            // above a; left of the row they count as 0. All come from unfiltered rows, since those
            // are the values a decoder has restored by then.
            int a = i >= 3 ? row[i - 3] : 0, b = prev[i], c = i >= 3 ? prev[i - 3] : 0, pred = 0;
            if (filter == 1) pred = a;
            if (filter == 2) pred = b;
            if (filter == 3) pred = (a + b) / 2;
            if (filter == 4) {
                // The estimate can lie anywhere from -255 to 510, so it is worked out in int; byte
                // arithmetic would wrap and pick the wrong neighbour.
                int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                // Ties go to a first, then b, then c. A decoder with another order would restore
                // other bytes.
                pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            // The difference is stored modulo 256 and adding it back wraps the same way: 5 - 10
            // becomes 251, and 251 + 10 gives 5 again.
            raw.push_back(uint8_t(row[i] - pred));
        }
        prev = row;
    }
    TPngBuilder b;
    b.Header(w, h, 8, 2).Chunk("IDAT", Compress(raw)).End();
    EXPECT_TRUE(SamePixels(pic, Read(b.Data)));
}

TEST(CindralPng, DamagedAndUnsupportedFiles) {
    // Four zero bytes are more than the two that a 1 x 1 palette picture needs, so cases using
    // that size fail for the reason they name and not for missing rows.
    const Bytes idat = Compress(Bytes(4, 0));
    auto base = [] { return TPngBuilder(); };
    struct TCase {
        const char* Name;
        Bytes File;
        std::string Error;
    };
    std::vector<TCase> cases;
    {
        Bytes f = base().Header(1, 1, 8, 3).Chunk("IDAT", idat).End().Data;
        // Changes the P of the signature and leaves all the chunks intact.
        f[1] = 'Q';
        cases.push_back({"bad signature", f, kInvalidPng});
    }
    {
        TPngBuilder b;
        // The first 13 bytes form a valid header; only the extra byte makes the chunk wrong.
        Bytes h = FromHex("00000001 00000001 08 03 00 00 00 00");
        cases.push_back({"IHDR of 14 bytes", b.Chunk("IHDR", h).Chunk("IDAT", idat).End().Data, kInvalidPng});
    }
    // A palette holds at most 256 * 3 = 768 bytes, and this is one more.
    cases.push_back({"PLTE of 769", base().Header(1, 1, 8, 3).Chunk("PLTE", Bytes(769)).End().Data, kInvalidPng});
    cases.push_back(
        {"IEND with data", base().Header(1, 1, 8, 3).Chunk("IDAT", idat).Chunk("IEND", Bytes{1}).Data, kInvalidPng});
    {
        Bytes z = Compress(Bytes(8, 0));
        // Two rows of filter byte plus 3 pixels make the 8 raw bytes. The first piece is the
        // 2-byte zlib header and one byte more, too little to give a row, so the tEXt chunk comes
        // while rows are still due.
        Bytes first(z.begin(), z.begin() + 3), rest(z.begin() + 3, z.end());
        cases.push_back(
            {"other chunk while rows pending",
             base().Header(3, 2, 8, 3).Chunk("IDAT", first).Chunk("tEXt", {}).Chunk("IDAT", rest).End().Data,
             kInvalidPng});
    }
    cases.push_back({"IDAT before IHDR", base().Chunk("IDAT", idat).Header(1, 1, 8, 3).End().Data, kInvalidPng});
    cases.push_back(
        {"second IHDR", base().Header(1, 1, 8, 3).Header(64, 64, 8, 3).Chunk("IDAT", idat).End().Data, kInvalidPng});
    cases.push_back({"huge width", base().Header(0x7FFFFFFF, 1, 8, 3).Chunk("IDAT", idat).End().Data, kInvalidPng});
    // Each side is far below that of the case before; it is the product, 3.6 billion pixels, that
    // must be refused.
    cases.push_back({"huge area", base().Header(60000, 60000, 8, 2).Chunk("IDAT", idat).End().Data, kInvalidPng});
    // This and the next three cases have no image data at all, so the header alone must lead to
    // the unsupported error before missing rows could be reported as invalid.
    cases.push_back({"colour type 6", base().Header(1, 1, 8, 6).End().Data, kUnsupportedPng});
    cases.push_back({"depth 16", base().Header(1, 1, 16, 2).End().Data, kUnsupportedPng});
    cases.push_back({"depth 4", base().Header(1, 1, 4, 3).End().Data, kUnsupportedPng});
    cases.push_back({"interlaced", base().Header(1, 1, 8, 3, 1).End().Data, kUnsupportedPng});
    {
        Bytes f = base().Header(1, 1, 8, 3).Chunk("IDAT", idat).End().Data;
        // The closing chunk is 12 bytes, so its length and half its type remain. The picture
        // itself is complete, yet the cut still counts as a read error.
        f.resize(f.size() - 6);
        cases.push_back({"cut inside IEND", f, "read error"});
    }
    cases.push_back({"huge IDAT length",
                     [&] {
                         Bytes f = base().Header(1, 1, 8, 3).Data;
                         // The length claims 2147483647 bytes and only two follow, so the reader
                         // must report the end of the file.
                         Bytes tail = FromHex("7FFFFFFF 49444154 0000");
                         f.insert(f.end(), tail.begin(), tail.end());
                         return f;
                     }(),
                     "read error"});
    // Four rows of 5 bytes need 20 bytes, and the stream ends properly after 4.
    cases.push_back(
        {"stream ends before the rows", base().Header(4, 4, 8, 3).Chunk("IDAT", idat).End().Data, kInvalidPng});
    // Without columns each row is just its filter byte, so two bytes are the whole picture. It has
    // to load without an error.
    cases.push_back({"no columns", base().Header(0, 2, 8, 2).Chunk("IDAT", Compress(Bytes(2, 0))).End().Data, ""});
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.File), c.Error) << c.Name;
}

TEST(CindralPng, FilesOnDisk) {
    zevtest::TTempFolder dir;
    TBitmap pic = Noise8(3, 3, 4);
    SavePngFile(pic, (dir / "a.png").string());
    TBitmap back;
    LoadPngFile(back, (dir / "a.png").string());
    EXPECT_TRUE(SamePixels(pic, back));
    // A file that cannot be opened has its own exception type, apart from the errors for damaged
    // content.
    EXPECT_THROW(LoadPngFile(back, (dir / "missing.png").string()), EFOpenError);
}
