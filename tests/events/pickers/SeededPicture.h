#pragma once
// The 8-bit test picture of the picker tests: its pixels differ with Seed and from
// their neighbours; some are index 0, whose colour (teal) differs from black, and the
// other entries are saturated colours.
#include "ZEV_RT/CindralBitmap.h"

#include <cstdint>

namespace zevtest {

inline zev::TBitmap SeededPicture(int width, int height, int seed) {
    zev::TBitmap bitmap(width, height, zev::TPixelFormat::pf8bit);
    bitmap.Palette.assign(256, zev::TPaletteEntry{});
    bitmap.Palette[0] = {0, 128, 128, 0};
    for (int i = 1; i < 256; ++i)
        bitmap.Palette[size_t(i)] = {uint8_t(i * 37), uint8_t(i * 11 + seed), uint8_t(255 - i), 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = uint8_t((x * 3 + y * 7 + seed) % 251);
    return bitmap;
}

} // namespace zevtest
