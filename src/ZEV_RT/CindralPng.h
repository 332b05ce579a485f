#pragma once
// PNG pictures: 8-bit palette and 24-bit truecolour images without interlacing.
//
// Reading accepts chunk data split anywhere between IDAT chunks, skips every
// ancillary chunk and never checks a CRC. Writing stores indexed bitmaps as
// colour type 3 with a full 768-byte PLTE and everything else as colour type 2,
// each row with filter 0, in IDAT chunks of exactly 65536 bytes but the last.
#include "ZEV_RT/CindralBitmap.h"
#include "platform/Stream.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zev {

inline constexpr const char* kInvalidPng = "不正确的 PNG 图片";
inline constexpr const char* kUnsupportedPng = "不被支持的 PNG 图片";
inline constexpr const char* kZlibError = "Zlib 错误";

// Reads a PNG picture from the stream's position into the bitmap (pf8bit with a
// 256-entry palette, or pf24bit). Damaged files raise EInvalidGraphic with
// kInvalidPng, other kinds of PNG kUnsupportedPng, a file that ends early EReadError.
void ReadPng(TBitmap& bitmap, TMemoryStream& stream);
// Writes the bitmap at the stream's position; the bitmap is not changed.
void WritePng(const TBitmap& bitmap, TMemoryStream& stream);
void LoadPngFile(TBitmap& bitmap, const std::string& fileName);
void SavePngFile(const TBitmap& bitmap, const std::string& fileName);

// One chunk: big-endian length, the type, the data, and the CRC-32 of type and data.
void WritePngChunk(TMemoryStream& stream, const char type[4], const uint8_t* data, uint32_t length);

// Undoes the filter of one row. current[0] and previous[0] are the filter bytes,
// the count row bytes follow; previous holds the reconstructed row above (zeros
// for the first row). Filters 1..4 are Sub, Up, Average and Paeth; 0 and any other
// value leave the row as it is.
void UnfilterRow(uint8_t* current, const uint8_t* previous, int bytesPerPixel, size_t count);

} // namespace zev
