#pragma once
// Windows bitmap files (.bmp): uncompressed 1-, 4-, 8-, 24- and 32-bit pictures,
// bottom-up or top-down, with the 40-byte (or longer) information header or the
// old 12-byte core header. The pixel format of the file is kept in the bitmap.
//
// A stream that does not start with "BM" or whose header is broken raises
// EInvalidGraphic "位元地图空白" (nothing could be read into the bitmap); a
// compressed or 16-bit bitmap raises EInvalidGraphic "图像格式不正确"; a file that
// ends inside the header, the palette or the pixel rows raises EReadError.
#include "ZEV_RT/CindralBitmap.h"
#include "platform/Stream.h"

#include <string>

namespace zev {

void ReadBmp(TBitmap& bitmap, TMemoryStream& stream);
// Writes a bottom-up bitmap file with the 40-byte header; indexed formats carry a
// full palette (entries the bitmap's palette lacks are black).
void WriteBmp(const TBitmap& bitmap, TMemoryStream& stream);
void LoadBmpFile(TBitmap& bitmap, const std::string& fileName);
void SaveBmpFile(const TBitmap& bitmap, const std::string& fileName);

} // namespace zev
