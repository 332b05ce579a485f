#pragma once
// The in-memory picture every reader fills and every writer stores: a bitmap of
// one pixel format (1, 4 or 8 bits with a palette, or 24 / 32 bits of blue,
// green, red), rows top-down and packed without padding. Sheets load from it,
// the PNG, XYZ and BMP codecs read and write it.
#include "platform/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zev {

// A picture that is damaged, empty, or of a kind the operation cannot take.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A picture operation outside the picture (a row that does not exist).
class EInvalidGraphicOperation : public Exception {
public:
    using Exception::Exception;
};

// Memory for a drawing surface could not be had.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// Texts of the picture errors.
inline constexpr const char* kInvalidPixelFormat = "图像格式不正确";
inline constexpr const char* kBitmapEmpty = "位元地图空白";
inline constexpr const char* kOutOfResources = "没有足够的系统资源";
inline constexpr const char* kScanLineRange = "扫描线索引超出范围";

enum class TPixelFormat { pf1bit, pf4bit, pf8bit, pf24bit, pf32bit };

// One palette entry as Windows lays it out: red, green, blue, flags.
struct TPaletteEntry {
    uint8_t Red = 0, Green = 0, Blue = 0, Flags = 0;
    bool operator==(const TPaletteEntry&) const = default;
};

// Largest picture a reader accepts: each side at most 65535 pixels and at most
// 16M pixels in all. A file claiming more is damaged; nothing is allocated for it.
inline constexpr int64_t kMaxPictureSide = 65535;
inline constexpr int64_t kMaxPicturePixels = int64_t(1) << 24;
inline bool PictureSizeAllowed(int64_t width, int64_t height) {
    return width >= 0 && height >= 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

int BitsPerPixel(TPixelFormat pf);
inline bool IsIndexed(TPixelFormat pf) {
    return pf == TPixelFormat::pf1bit || pf == TPixelFormat::pf4bit || pf == TPixelFormat::pf8bit;
}

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height, TPixelFormat pf) {
        SetPixelFormat(pf);
        SetSize(width, height);
    }

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
    TPixelFormat PixelFormat() const { return FFormat; }
    // Bytes of one packed row.
    size_t BytesPerLine() const { return RowBytes(FWidth, FFormat); }
    static size_t RowBytes(int width, TPixelFormat pf) { return (size_t(width) * BitsPerPixel(pf) + 7) / 8; }

    // A new size reallocates zeroed pixels; the palette stays. Raises
    // EOutOfResources for a negative size or one beyond the picture limits.
    void SetSize(int width, int height);
    // Converts the pixels to the new format: indexed to indexed unpacks and keeps
    // the palette, indexed to 24/32 bits looks up the palette (indexes the palette
    // lacks give black), 24/32 bits to 8 bits runs ReduceTo8Bit; 24/32 bits to 1 or
    // 4 bits is not offered (EInvalidGraphic).
    void SetPixelFormat(TPixelFormat pf);

    uint8_t* ScanLine(int row) { return FBits.data() + size_t(row) * BytesPerLine(); }
    const uint8_t* ScanLine(int row) const { return FBits.data() + size_t(row) * BytesPerLine(); }
    // Palette index of an indexed pixel.
    int PixelIndex(int x, int y) const;

    // Palette of an indexed picture: up to 2^bits entries; entries it lacks count as black.
    std::vector<TPaletteEntry> Palette;

private:
    void ReduceTo8Bit();

    int FWidth = 0, FHeight = 0;
    TPixelFormat FFormat = TPixelFormat::pf24bit;
    std::vector<uint8_t> FBits;
};

} // namespace zev
