/*
 * Owns the pixels of a 16-bit surface as one zero-filled byte vector, so row pointers from
 * ScanLine dangle once SetSize changes the size or FreeDIB runs.
 */
#include "ZEV_RT/HighColorDIB.h"

#include <algorithm>
#include <new>

namespace zev {

void THighColorDIB::SetSize(int width, int height) {
    if (width == FWidth && height == FHeight) return;
    FreeDIB();
    // Reset before anything can throw, so a refused size never leaves old dimensions without
    // pixels.
    FWidth = FHeight = FRowBytes = 0;
    // Widened to 64 bits because the product of two ints can overflow.
    if (int64_t(width) * height == 0) {
        FWidth = width;
        FHeight = height;
        return;
    }
    if (!PictureSizeAllowed(width, height)) throw EOutOfResources(kOutOfResources);
    try {
        FBits.assign(size_t(RowBytesOf(width)) * size_t(height), 0);
    } catch (const std::bad_alloc&) {
        throw EOutOfResources(kOutOfResources);
    }
    FWidth = width;
    FHeight = height;
    FRowBytes = RowBytesOf(width);
}

void THighColorDIB::FreeDIB() {
    FBits.clear();
    FBits.shrink_to_fit();
}

uint16_t* THighColorDIB::ScanLine(int row) {
    if (row < 0 || row >= FHeight || FBits.empty()) throw EInvalidGraphicOperation(kScanLineRange);
    return reinterpret_cast<uint16_t*>(FBits.data() + size_t(row) * size_t(FRowBytes));
}

void THighColorDIB::Clear() { std::fill(FBits.begin(), FBits.end(), 0); }

} // namespace zev
