/*
 * Converts bitmaps to and from XYZ data in memory; the two file functions only wrap ReadXyz and
 * WriteXyz in a whole-file read or write. Both directions use one flat buffer, 768 palette bytes
 * and then the indexes without row padding, so a 320 x 240 picture takes 768 + 76800 = 77568
 * bytes. zlib handles that buffer in a single call.
 */
#include "ZEV_RT/CindralXyz.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/ZlibStreams.h"
#include "platform/Files.h"

#include <cstring>
#include <vector>
#include <zlib.h>

namespace zev {

namespace {

constexpr char kSignature[4] = {'X', 'Y', 'Z', '1'};
constexpr size_t kPaletteBytes = 768;

} // namespace

void ReadXyz(TBitmap& bitmap, TMemoryStream& stream) {
    char sig[4];
    stream.ReadBuffer(sig, 4);
    if (std::memcmp(sig, kSignature, 4) != 0) throw EInvalidGraphic(kInvalidXyz);
    const int width = stream.ReadUInt16();
    const int height = stream.ReadUInt16();
    // Checked before the bitmap is changed, so a refused header leaves the caller's picture as it
    // was.
    if (!PictureSizeAllowed(width, height)) throw EInvalidGraphic(kInvalidXyz);
    bitmap.SetPixelFormat(TPixelFormat::pf8bit);
    bitmap.SetSize(width, height);

    TInflater inflater;
    z_stream& z = inflater.Z;
    const size_t pixels = size_t(width) * size_t(height);
    std::vector<uint8_t> buffer(kPaletteBytes + pixels, 0);
    const size_t inputSize = stream.Remaining();
    z.next_in = stream.Data() + stream.Position();
    z.avail_in = uInt(inputSize);
    z.next_out = buffer.data();
    z.avail_out = uInt(buffer.size());
    // Z_BUF_ERROR only says that the stream and the buffer did not end together:
    // a short stream leaves zeros, a longer one is cut off.
    int r = inflate(&z, Z_FINISH);
    if (r < 0 && r != Z_BUF_ERROR) throw Exception(kZlibError);
    // inflate read straight from the stream's memory and did not move its position, so the data is
    // marked as consumed here.
    stream.Seek(stream.Size());

    bitmap.Palette.resize(256);
    for (size_t i = 0; i < 256; ++i) bitmap.Palette[i] = {buffer[i * 3], buffer[i * 3 + 1], buffer[i * 3 + 2], 0};
    for (int y = 0; y < height && width > 0; ++y)
        std::memcpy(bitmap.ScanLine(y), buffer.data() + kPaletteBytes + size_t(y) * size_t(width), size_t(width));
}

void WriteXyz(const TBitmap& bitmap, TMemoryStream& stream) {
    if (bitmap.Width() > 65535 || bitmap.Height() > 65535) throw EInvalidGraphic(kInvalidXyz);
    TBitmap converted;
    const TBitmap* src = &bitmap;
    if (bitmap.PixelFormat() != TPixelFormat::pf8bit) {
        // SetPixelFormat changes the bitmap it is called on, so the reduction runs on a copy.
        converted = bitmap;
        converted.SetPixelFormat(TPixelFormat::pf8bit);
        src = &converted;
    }
    const size_t width = size_t(src->Width()), height = size_t(src->Height());
    std::vector<uint8_t> input(kPaletteBytes + width * height, 0);
    // A palette shorter than 256 entries leaves the rest black, and the pixels still start at byte
    // 768.
    for (size_t i = 0; i < 256 && i < src->Palette.size(); ++i) {
        input[i * 3] = src->Palette[i].Red;
        input[i * 3 + 1] = src->Palette[i].Green;
        input[i * 3 + 2] = src->Palette[i].Blue;
    }
    for (size_t y = 0; y < height; ++y)
        std::memcpy(input.data() + kPaletteBytes + y * width, src->ScanLine(int(y)), width);

    TDeflater deflater;
    z_stream& z = deflater.Z;
    std::vector<uint8_t> output(input.size() * 2);
    z.next_in = input.data();
    z.avail_in = uInt(input.size());
    z.next_out = output.data();
    z.avail_out = uInt(output.size());
    int r = deflate(&z, Z_FINISH);
    size_t produced = output.size() - z.avail_out;
    // Anything but Z_STREAM_END means the compressed data is incomplete; raising here, before the
    // first write, leaves the target stream untouched.
    if (r != Z_STREAM_END) throw Exception(kZlibError);

    stream.WriteBuffer(kSignature, 4);
    stream.WriteUInt16(uint16_t(width));
    stream.WriteUInt16(uint16_t(height));
    stream.WriteBuffer(output.data(), produced);
}

void LoadXyzFile(TBitmap& bitmap, const std::string& fileName) {
    TMemoryStream stream(ReadWholeFile(fileName));
    ReadXyz(bitmap, stream);
}

void SaveXyzFile(const TBitmap& bitmap, const std::string& fileName) {
    TMemoryStream stream;
    // The picture is encoded completely before the file is written, so a failed encoding leaves an
    // existing file alone.
    WriteXyz(bitmap, stream);
    WriteFileAtomic(fileName, stream.Bytes());
}

} // namespace zev
