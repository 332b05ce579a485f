/*
 * Reads and writes uncompressed Windows bitmaps through a memory stream. Reading takes the file
 * header, one of two information headers, the palette and then the pixel rows, and checks sizes
 * and remaining bytes before it allocates pixels. The picture is built in a local bitmap and moved
 * to the caller at the end, so a read that throws leaves the caller's bitmap as it was. Writing
 * works out its offsets first and emits the same layout in one forward pass. The file functions
 * wrap these two around whole-file loading and saving.
 */
#include "ZEV_RT/CindralBmp.h"

#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>

namespace zev {

namespace {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;

uint32_t ReadU32(TMemoryStream& s) { return uint32_t(s.ReadInt32()); }

// Each stored row is rounded up to a multiple of four bytes: 5 pixels of 24 bits are 120 bits,
// which become 4 words or 16 bytes.
size_t PaddedRow(int width, int bits) { return ((size_t(width) * bits + 31) / 32) * 4; }

TPixelFormat FormatOfBits(int bits) {
    switch (bits) {
    case 1: return TPixelFormat::pf1bit;
    case 4: return TPixelFormat::pf4bit;
    case 8: return TPixelFormat::pf8bit;
    case 24: return TPixelFormat::pf24bit;
    case 32: return TPixelFormat::pf32bit;
    default: throw EInvalidGraphic(kInvalidPixelFormat);
    }
}

} // namespace

void ReadBmp(TBitmap& bitmap, TMemoryStream& stream) {
    // Offsets in the file count from its "BM", so later seeks add this start and the picture may
    // lie anywhere in the stream.
    const size_t start = stream.Position();
    uint8_t magic[2];
    stream.ReadBuffer(magic, 2);
    if (magic[0] != 'B' || magic[1] != 'M') throw EInvalidGraphic(kBitmapEmpty);
    ReadU32(stream); // file size, not relied on
    ReadU32(stream); // two reserved words
    const uint32_t offBits = ReadU32(stream);
    const uint32_t headerSize = ReadU32(stream);

    int64_t width, height;
    int bits;
    uint32_t compression = BI_RGB, colorsUsed = 0;
    size_t paletteEntrySize = 4;
    if (headerSize == kCoreHeaderSize) {
        width = stream.ReadUInt16();
        height = stream.ReadUInt16();
        stream.ReadUInt16(); // planes
        bits = stream.ReadUInt16();
        paletteEntrySize = 3;
    } else if (headerSize >= kInfoHeaderSize && headerSize <= 1024) {
        width = stream.ReadInt32();
        height = stream.ReadInt32();
        stream.ReadUInt16(); // planes
        bits = stream.ReadUInt16();
        compression = ReadU32(stream);
        ReadU32(stream); // image size
        ReadU32(stream); // horizontal resolution
        ReadU32(stream); // vertical resolution
        colorsUsed = ReadU32(stream);
        ReadU32(stream); // important colours
    } else {
        throw EInvalidGraphic(kBitmapEmpty);
    }
    if (compression != BI_RGB) throw EInvalidGraphic(kInvalidPixelFormat);
    const TPixelFormat pf = FormatOfBits(bits);
    // A negative height marks rows stored from the top down. The sign is kept before the height is
    // made positive for the size check; a negative width is refused there.
    const bool topDown = height < 0;
    height = std::llabs(height);
    if (!PictureSizeAllowed(width, height)) throw EInvalidGraphic(kBitmapEmpty);

    std::vector<TPaletteEntry> palette;
    if (IsIndexed(pf)) {
        // A colour count of zero or above the format's maximum means the full palette. Where it is
        // zero, the gap before the pixels limits it: a core header with offBits 74 leaves 74 - 14
        // - 12 = 48 bytes, or 16 entries of 3 bytes.
        const uint32_t maxColors = 1u << bits;
        uint32_t count = colorsUsed == 0 || colorsUsed > maxColors ? maxColors : colorsUsed;
        // Without a count the palette runs up to the pixel data (core headers always).
        if (colorsUsed == 0 && offBits > 14 + headerSize)
            count = std::min<uint32_t>(count, uint32_t((offBits - 14 - headerSize) / paletteEntrySize));
        // Seeking by headerSize skips whatever a longer header holds beyond the 40 bytes read
        // above.
        stream.Seek(start + 14 + headerSize);
        stream.Require(size_t(count) * paletteEntrySize);
        palette.resize(count);
        for (auto& e : palette) {
            // Entries are stored blue, green, red, hence the reversed order below; the fourth
            // byte, if there is one, is dropped.
            uint8_t q[4] = {};
            stream.ReadBuffer(q, paletteEntrySize);
            e = {q[2], q[1], q[0], 0};
        }
    }

    const size_t srcRow = PaddedRow(int(width), bits);
    if (offBits != 0) stream.Seek(start + offBits);
    // All rows must be present before the bitmap is allocated and the raw copies below run past
    // the stream's own checks.
    stream.Require(srcRow * size_t(height));

    TBitmap result;
    result.SetPixelFormat(pf);
    result.SetSize(int(width), int(height));
    result.Palette = std::move(palette);
    const size_t rowBytes = result.BytesPerLine();
    const uint8_t* data = stream.Data() + stream.Position();
    for (int64_t i = 0; i < height; ++i) {
        int row = int(topDown ? i : height - 1 - i);
        // Only the packed bytes are copied; the source pointer advances by srcRow, which steps
        // over the padding.
        std::copy(data + size_t(i) * srcRow, data + size_t(i) * srcRow + rowBytes, result.ScanLine(row));
    }
    // The copies did not move the stream, so it is set just behind the last row for a caller that
    // reads on.
    stream.Seek(stream.Position() + srcRow * size_t(height));
    bitmap = std::move(result);
}

void WriteBmp(const TBitmap& bitmap, TMemoryStream& stream) {
    const int bits = BitsPerPixel(bitmap.PixelFormat());
    const uint32_t colors = IsIndexed(bitmap.PixelFormat()) ? 1u << bits : 0;
    const size_t row = PaddedRow(bitmap.Width(), bits);
    const size_t imageSize = row * size_t(bitmap.Height());
    // The pixels follow the headers and the full palette directly: 14 + 40 + 256 * 4 = 1078 for 8
    // bits, 54 for 24 or 32 bits.
    const uint32_t offBits = 14 + kInfoHeaderSize + colors * 4;

    stream.WriteByte('B');
    stream.WriteByte('M');
    stream.WriteInt32(int32_t(offBits + imageSize));
    stream.WriteInt32(0);
    stream.WriteInt32(int32_t(offBits));
    stream.WriteInt32(int32_t(kInfoHeaderSize));
    stream.WriteInt32(bitmap.Width());
    stream.WriteInt32(bitmap.Height());
    stream.WriteUInt16(1);
    stream.WriteUInt16(uint16_t(bits));
    stream.WriteInt32(int32_t(BI_RGB));
    stream.WriteInt32(int32_t(imageSize));
    stream.WriteInt32(0);
    stream.WriteInt32(0);
    stream.WriteInt32(int32_t(colors));
    stream.WriteInt32(0);
    for (uint32_t i = 0; i < colors; ++i) {
        TPaletteEntry e = i < bitmap.Palette.size() ? bitmap.Palette[i] : TPaletteEntry{};
        uint8_t q[4] = {e.Blue, e.Green, e.Red, 0};
        stream.WriteBuffer(q, 4);
    }
    // The buffer has the padded length and starts as zeros. The copies touch only its first
    // rowBytes bytes, so the padding written stays zero.
    std::vector<uint8_t> line(row, 0);
    const size_t rowBytes = bitmap.BytesPerLine();
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        std::copy(bitmap.ScanLine(y), bitmap.ScanLine(y) + rowBytes, line.begin());
        stream.WriteBuffer(line.data(), row);
    }
}

void LoadBmpFile(TBitmap& bitmap, const std::string& fileName) {
    TMemoryStream stream(ReadWholeFile(fileName));
    ReadBmp(bitmap, stream);
}

void SaveBmpFile(const TBitmap& bitmap, const std::string& fileName) {
    // The picture is encoded completely in memory first, so an error in encoding leaves an
    // existing file untouched.
    TMemoryStream stream;
    WriteBmp(bitmap, stream);
    WriteFileAtomic(fileName, stream.Bytes());
}

} // namespace zev
