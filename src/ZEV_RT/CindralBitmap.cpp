/*
 * Holds a picture's pixels in one byte buffer and converts them between indexed formats (1, 4 or 8
 * bits with a palette) and true colour (24 or 32 bits). A conversion builds a second bitmap of the
 * same size, fills it row by row and moves it over the current one as its last step. Indexed
 * sources are read through PixelIndex, which hides how pixels are packed into bytes. Going from
 * true colour to 8 bits is handed to ReduceTo8Bit, which also has to make a palette.
 */
#include "ZEV_RT/CindralBitmap.h"

#include <map>

namespace zev {

int BitsPerPixel(TPixelFormat pf) {
    switch (pf) {
    case TPixelFormat::pf1bit: return 1;
    case TPixelFormat::pf4bit: return 4;
    case TPixelFormat::pf8bit: return 8;
    case TPixelFormat::pf24bit: return 24;
    case TPixelFormat::pf32bit: return 32;
    }
    return 24;
}

// A real change of size discards the picture: the buffer is refilled with zeros and nothing is
// scaled or copied. Setting the current size again keeps the pixels.
void TBitmap::SetSize(int width, int height) {
    if (!PictureSizeAllowed(width, height)) throw EOutOfResources(kOutOfResources);
    if (width == FWidth && height == FHeight) return;
    FWidth = width;
    FHeight = height;
    FBits.assign(BytesPerLine() * size_t(height), 0);
}

// The leftmost pixel sits in the highest bits of its byte. At 1 bit, x = 10 reads byte 1 shifted
// right by 5; at 4 bits, an even x is the high half. True-colour formats answer 0, and x is not
// checked against the width.
int TBitmap::PixelIndex(int x, int y) const {
    const uint8_t* row = ScanLine(y);
    switch (FFormat) {
    case TPixelFormat::pf1bit: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case TPixelFormat::pf4bit: return (x & 1) ? row[x >> 1] & 15 : row[x >> 1] >> 4;
    case TPixelFormat::pf8bit: return row[x];
    default: return 0;
    }
}

void TBitmap::SetPixelFormat(TPixelFormat pf) {
    if (pf == FFormat) return;
    if (FBits.empty()) {
        FFormat = pf;
        FBits.assign(BytesPerLine() * size_t(FHeight), 0);
        return;
    }
    TBitmap out;
    out.FFormat = pf;
    out.FWidth = FWidth;
    out.FHeight = FHeight;
    // The zero fill matters: the 1- and 4-bit branches below OR their pixels into shared bytes.
    out.FBits.assign(out.BytesPerLine() * size_t(FHeight), 0);
    if (IsIndexed(FFormat) && IsIndexed(pf)) {
        int maxIndex = (1 << BitsPerPixel(pf)) - 1;
        for (int y = 0; y < FHeight; ++y)
            for (int x = 0; x < FWidth; ++x) {
                // Indexes too large for the new format lose their high bits rather than being
                // matched by colour: 18 becomes 2 at 4 bits (18 & 15).
                int v = PixelIndex(x, y) & maxIndex;
                uint8_t* row = out.ScanLine(y);
                if (pf == TPixelFormat::pf8bit) row[x] = uint8_t(v);
                else if (pf == TPixelFormat::pf4bit) row[x >> 1] |= uint8_t((x & 1) ? v : v << 4);
                else row[x >> 3] |= uint8_t(v << (7 - (x & 7)));
            }
        out.Palette = Palette;
        if (out.Palette.size() > size_t(maxIndex) + 1) out.Palette.resize(size_t(maxIndex) + 1);
    } else if (IsIndexed(FFormat)) {
        int step = BitsPerPixel(pf) / 8;
        for (int y = 0; y < FHeight; ++y) {
            uint8_t* row = out.ScanLine(y);
            for (int x = 0; x < FWidth; ++x) {
                size_t i = size_t(PixelIndex(x, y));
                // A palette may be shorter than the format allows, so an index past its end gives
                // a black pixel.
                TPaletteEntry e = i < Palette.size() ? Palette[i] : TPaletteEntry{};
                row[x * step] = e.Blue;
                row[x * step + 1] = e.Green;
                row[x * step + 2] = e.Red;
            }
        }
    } else if (!IsIndexed(pf)) {
        int from = BitsPerPixel(FFormat) / 8, to = BitsPerPixel(pf) / 8;
        for (int y = 0; y < FHeight; ++y) {
            const uint8_t* src = ScanLine(y);
            uint8_t* dst = out.ScanLine(y);
            // Only blue, green and red are copied; the fourth byte of a 32-bit result stays 0.
            for (int x = 0; x < FWidth; ++x)
                for (int c = 0; c < 3; ++c) dst[x * to + c] = src[x * from + c];
        }
    } else if (pf == TPixelFormat::pf8bit) {
        ReduceTo8Bit();
        // ReduceTo8Bit has already replaced this bitmap, so falling through would overwrite the
        // result with the blank one.
        return;
    } else {
        // True colour to 1 or 4 bits is refused, with the picture still unchanged.
        throw EInvalidGraphic(kInvalidPixelFormat);
    }
    *this = std::move(out);
}

// Reduces a 24- or 32-bit picture to 8 bits. A picture of at most 256 distinct
// colours keeps them exactly: the palette lists them in the order they first
// appear, reading rows top-down and each row left to right (so the top-left
// colour becomes index 0, the transparent index of sheets). A picture of more
// colours is mapped onto a fixed 6 x 7 x 6 colour cube: index = 42 r + 6 g + b
// with r = round(red x 5 / 255), g = round(green x 6 / 255), b = round(blue x 5 / 255);
// cube level k of n steps is the colour k x 255 / n rounded; entries 252..255 are black.
void TBitmap::ReduceTo8Bit() {
    int step = BitsPerPixel(FFormat) / 8;
    TBitmap out;
    out.FFormat = TPixelFormat::pf8bit;
    out.FWidth = FWidth;
    out.FHeight = FHeight;
    out.FBits.assign(out.BytesPerLine() * size_t(FHeight), 0);

    std::map<uint32_t, int> seen;
    std::vector<TPaletteEntry> exact;
    bool fits = true;
    for (int y = 0; y < FHeight && fits; ++y) {
        const uint8_t* src = ScanLine(y);
        uint8_t* dst = out.ScanLine(y);
        for (int x = 0; x < FWidth; ++x) {
            const uint8_t* p = src + x * step;
            // The key leaves out the fourth byte, so 32-bit pixels differing only there share one
            // palette entry.
            uint32_t key = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            auto it = seen.find(key);
            if (it == seen.end()) {
                // Tested only for a colour not seen before, so exactly 256 colours still fit. The
                // 257th ends both loops, and the cube pass then overwrites every index written so
                // far.
                if (exact.size() == 256) {
                    fits = false;
                    break;
                }
                it = seen.emplace(key, int(exact.size())).first;
                exact.push_back({p[2], p[1], p[0], 0});
            }
            dst[x] = uint8_t(it->second);
        }
    }
    if (fits) {
        out.Palette = std::move(exact);
    } else {
        // Adding 127 rounds to the nearest level. Red 255, green 128, blue 0 gives levels 5, 3, 0
        // and index 210 + 18 + 0 = 228, whose palette colour is 255, 128, 0.
        auto level = [](int v, int n) { return (v * n + 127) / 255; };
        out.Palette.assign(256, TPaletteEntry{});
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b)
                    out.Palette[size_t(r * 42 + g * 6 + b)] = {uint8_t((r * 255 + 2) / 5), uint8_t((g * 255 + 3) / 6),
                                                               uint8_t((b * 255 + 2) / 5), 0};
        for (int y = 0; y < FHeight; ++y) {
            const uint8_t* src = ScanLine(y);
            uint8_t* dst = out.ScanLine(y);
            for (int x = 0; x < FWidth; ++x) {
                const uint8_t* p = src + x * step;
                dst[x] = uint8_t(level(p[2], 5) * 42 + level(p[1], 6) * 6 + level(p[0], 5));
            }
        }
    }
    *this = std::move(out);
}

} // namespace zev
