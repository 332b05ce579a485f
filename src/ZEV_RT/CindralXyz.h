#pragma once
// XYZ pictures, the editor's own compressed 8-bit format: "XYZ1", the width and
// height as unsigned 16-bit little-endian values, then one zlib stream to the end
// of the file that inflates to 256 palette triples (red, green, blue) followed by
// the pixel indexes, rows top-down, each exactly width bytes.
#include "ZEV_RT/CindralBitmap.h"
#include "platform/Stream.h"

#include <string>

namespace zev {

inline constexpr const char* kInvalidXyz = "不正确的 XYZ 图片";

// Reads from the stream's position to its end. A stream that inflates to fewer
// bytes than the picture needs leaves the rest 0; bytes beyond are not used.
// A wrong signature, or a size beyond the picture limits, raises EInvalidGraphic
// kInvalidXyz; damaged compressed data raises "Zlib 错误".
void ReadXyz(TBitmap& bitmap, TMemoryStream& stream);
// Writes the bitmap (24- and 32-bit pictures as their 8-bit reduction, the bitmap
// itself unchanged). A picture wider or taller than 65535 pixels cannot be stored
// and raises EInvalidGraphic kInvalidXyz.
void WriteXyz(const TBitmap& bitmap, TMemoryStream& stream);
void LoadXyzFile(TBitmap& bitmap, const std::string& fileName);
void SaveXyzFile(const TBitmap& bitmap, const std::string& fileName);

} // namespace zev
