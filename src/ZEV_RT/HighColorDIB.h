#pragma once
// A 16-bit RGB555 drawing surface that can be painted on through a canvas and
// addressed row by row at the same time (the map editor's tool masks).
//
// Pixels: red bits 10..14, green 5..9, blue 0..4, the top bit 0. Rows lie
// top-down, each padded to 4 bytes (RowBytes), so a window toolkit can paint on
// the same memory through an image view of Bits with the stride RowBytes.
#include "ZEV_RT/CindralBitmap.h"

#include <cstdint>
#include <vector>

namespace zev {

class THighColorDIB {
public:
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int RowBytes() const { return FRowBytes; }
    // Pixel memory, or nullptr while there is none (a zero area, or a failed SetSize).
    uint8_t* Bits() { return FBits.empty() ? nullptr : FBits.data(); }
    bool HasImage() const { return !FBits.empty(); }

    // A different size frees the pixels and, for a non-zero area, allocates new ones
    // (their contents are not defined by this routine); the same size keeps them.
    // When no memory can be had it raises EOutOfResources "没有足够的系统资源" and
    // the object is left empty (0 x 0).
    void SetSize(int width, int height);
    void FreeDIB();
    // Row Row (0 = top); a row outside 0..Height-1, or any row while there are no
    // pixels, raises EInvalidGraphicOperation "扫描线索引超出范围".
    uint16_t* ScanLine(int row);
    // Zeroes every row (nothing while there are no pixels).
    void Clear();

    static int RowBytesOf(int width) { return (width * 2 + 3) & ~3; }

private:
    int FWidth = 0, FHeight = 0, FRowBytes = 0;
    std::vector<uint8_t> FBits;
};

// RGB555 packing of THighColorDIB pixels.
constexpr uint16_t Rgb555(int r, int g, int b) { return uint16_t(r << 10 | g << 5 | b); }

} // namespace zev
