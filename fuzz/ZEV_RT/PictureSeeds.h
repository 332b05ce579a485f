#pragma once
// The seeds of the picture readers: an 8-bit picture with a palette, a 4-bit and a
// 1-bit one, and a 24-bit one, each with pixels that vary, written by one of our own
// writers.
#include "FuzzSeeds.h"
#include "ZEV_RT/CindralBitmap.h"
#include "platform/Stream.h"

inline TFuzzSeeds PictureSeeds(void (*write)(const zev::TBitmap&, zev::TMemoryStream&)) {
    TFuzzSeeds seeds;
    using zev::TPixelFormat;
    for (TPixelFormat pf : {TPixelFormat::pf8bit, TPixelFormat::pf4bit, TPixelFormat::pf1bit, TPixelFormat::pf24bit}) {
        zev::TBitmap bitmap(13, 7, pf);
        if (zev::IsIndexed(pf)) {
            for (int i = 0; i < (1 << zev::BitsPerPixel(pf)); ++i)
                bitmap.Palette.push_back({uint8_t(i * 37), uint8_t(i * 11), uint8_t(255 - i)});
        }
        for (int y = 0; y < bitmap.Height(); ++y) {
            uint8_t* row = bitmap.ScanLine(y);
            for (size_t x = 0; x < zev::TBitmap::RowBytes(bitmap.Width(), pf); ++x) row[x] = uint8_t(x * 29 + y * 3);
        }
        zev::TMemoryStream stream;
        write(bitmap, stream);
        seeds.push_back(stream.Bytes());
    }
    return seeds;
}
