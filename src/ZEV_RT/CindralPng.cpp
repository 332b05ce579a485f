/*
 * Decodes and encodes PNG pictures chunk by chunk, with zlib doing the compression. The reader
 * walks the chunks in file order: the header sizes the bitmap and the row buffers, and image data
 * is inflated one row at a time, unfiltered against the row above and stored. The writer first
 * brings the bitmap to 8-bit indexed or 24-bit form, then deflates its rows into a fixed buffer
 * that becomes an IDAT chunk whenever it fills. The reader works directly on the caller's bitmap,
 * so a read that fails midway leaves it partly changed.
 */
#include "ZEV_RT/CindralPng.h"

#include "ZEV_RT/ZlibStreams.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace zev {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr size_t kIdatSize = 65536;
constexpr size_t kIhdrSize = 13;
constexpr size_t kPlteSize = 768;

// Multi-byte numbers in PNG are stored with the highest byte first, so they are assembled by hand,
// whatever the byte order of the machine.
uint32_t ReadBE32(TMemoryStream& s) {
    uint8_t b[4];
    s.ReadBuffer(b, 4);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

void PutBE32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

bool TypeIs(const char type[4], const char* name) { return std::memcmp(type, name, 4) == 0; }

[[noreturn]] void Invalid() { throw EInvalidGraphic(kInvalidPng); }

// Swaps the first and third byte of every 3-byte pixel (red, green, blue <-> blue, green, red).
void SwapRedBlue(uint8_t* p, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, p += 3) std::swap(p[0], p[2]);
}

// The state of one PNG read: the header, the two row buffers and the chunk whose
// data the decompressor is working on.
class TPngReader {
public:
    TPngReader(TBitmap& bitmap, TMemoryStream& stream) : FBitmap(bitmap), FStream(stream) {}

    // Dispatches on the chunk type until IEND. Each handler must leave the stream at the CRC that
    // ends its chunk, because the loop reads those four bytes before it expects the next length.
    void Run() {
        uint8_t sig[8];
        FStream.ReadBuffer(sig, 8);
        if (std::memcmp(sig, kSignature, 8) != 0) Invalid();
        for (;;) {
            uint32_t length = ReadBE32(FStream);
            char type[4];
            FStream.ReadBuffer(type, 4);
            if (TypeIs(type, "IHDR")) ReadHeader(length);
            else if (TypeIs(type, "PLTE")) ReadPalette(length);
            else if (TypeIs(type, "IDAT")) ReadImageData(length);
            else if (TypeIs(type, "IEND")) {
                if (length != 0) Invalid();
                ReadBE32(FStream);
                return;
            } else FStream.Seek(FStream.Position() + length);
            ReadBE32(FStream); // CRC, not examined
        }
    }

private:
    void ReadHeader(uint32_t length) {
        // A shorter header is accepted and its missing bytes count as zero; a longer one or a
        // second one is refused. A header too short to hold the depth byte then fails the test for
        // depth 8.
        if (length > kIhdrSize || FHaveHeader) Invalid();
        uint8_t h[kIhdrSize] = {};
        FStream.ReadBuffer(h, length);
        uint32_t width = uint32_t(h[0]) << 24 | uint32_t(h[1]) << 16 | uint32_t(h[2]) << 8 | h[3];
        uint32_t height = uint32_t(h[4]) << 24 | uint32_t(h[5]) << 16 | uint32_t(h[6]) << 8 | h[7];
        uint8_t depth = h[8], colorType = h[9], interlace = h[12];
        // Other depths, colour types and interlacing are refused before the bitmap is touched,
        // since the row code below knows only whole bytes per sample.
        if (depth != 8 || (colorType != 2 && colorType != 3) || interlace != 0) throw EInvalidGraphic(kUnsupportedPng);
        if (!PictureSizeAllowed(width, height)) Invalid();
        FBytesPerPixel = colorType == 2 ? 3 : 1;
        FTrueColor = colorType == 2;
        FBitmap.SetPixelFormat(FTrueColor ? TPixelFormat::pf24bit : TPixelFormat::pf8bit);
        FBitmap.SetSize(int(width), int(height));
        FHeight = int(height);
        FRowBytes = size_t(width) * FBytesPerPixel;
        // One byte more than the pixels need, for the filter type in front of each row. The
        // previous row starts as zeros, which is what the filters expect above the first row.
        FCurrent.assign(FRowBytes + 1, 0);
        FPrevious.assign(FRowBytes + 1, 0);
        FHaveHeader = true;
    }

    void ReadPalette(uint32_t length) {
        if (length > kPlteSize) Invalid();
        // A short PLTE fills only the front of the zeroed table, so the bitmap gets 256 entries
        // with black in the rest.
        FStream.ReadBuffer(FPalette, length);
        FBitmap.Palette.resize(256);
        for (size_t i = 0; i < 256; ++i)
            FBitmap.Palette[i] = {FPalette[i * 3], FPalette[i * 3 + 1], FPalette[i * 3 + 2], 0};
    }

    // Loads the next chunk's data as the decompressor's input.
    void TakeChunk(uint32_t length) {
        // The length comes from the file, so the bytes must be there before a buffer of that size
        // is allocated.
        FStream.Require(length);
        FChunk.resize(length);
        FStream.ReadBuffer(FChunk.data(), length);
        // The decompressor reads straight out of FChunk, so the buffer must stay unchanged until
        // that input is used up or replaced here.
        FInflater.Z.next_in = FChunk.data();
        FInflater.Z.avail_in = length;
    }

    // Turns compressed data into finished rows. The compressed stream may be cut at any byte, so a
    // row that is still incomplete when its chunk runs out pulls in the following IDAT chunks
    // itself. FNextRow and the decompressor's state survive between calls, which lets a later
    // chunk carry on where this one ended.
    void ReadImageData(uint32_t length) {
        if (!FHaveHeader) Invalid();
        // Once the last row is stored, further image data is skipped without being decompressed.
        if (FNextRow >= FHeight) {
            FStream.Seek(FStream.Position() + length);
            return;
        }
        TakeChunk(length);
        z_stream& z = FInflater.Z;
        for (; FNextRow < FHeight; ++FNextRow) {
            // The output pointer is set anew for each row because the swap at the end of the loop
            // exchanges the buffers.
            z.next_out = FCurrent.data();
            z.avail_out = uInt(FCurrent.size());
            if (z.avail_in == 0) return; // the row starts in the next IDAT
            inflate(&z, Z_NO_FLUSH);
            // Output space left over means the row is not complete. The result of inflate is not
            // needed here: after damaged data or an early end of the stream the row never fills,
            // so the loop runs on to a chunk that is not IDAT and raises, or to the end of the
            // file.
            while (z.avail_out > 0) {
                ReadBE32(FStream); // CRC of the chunk just used up
                uint32_t next = ReadBE32(FStream);
                char type[4];
                FStream.ReadBuffer(type, 4);
                if (!TypeIs(type, "IDAT")) Invalid();
                // Only the CRC of the used-up chunk was read here; that of the chunk taken now is
                // left for this loop or for Run.
                TakeChunk(next);
                inflate(&z, Z_NO_FLUSH);
            }
            UnfilterRow(FCurrent.data(), FPrevious.data(), FBytesPerPixel, FRowBytes);
            if (FRowBytes) {
                uint8_t* line = FBitmap.ScanLine(FNextRow);
                // The filter byte at index 0 is left out. The swap to blue, green, red is done on
                // the bitmap's copy, as FCurrent must keep the file's order for unfiltering the
                // next row.
                std::memcpy(line, FCurrent.data() + 1, FRowBytes);
                if (FTrueColor) SwapRedBlue(line, FRowBytes / 3);
            }
            // The finished row becomes the row above for the next one, without copying.
            FPrevious.swap(FCurrent);
        }
    }

    TBitmap& FBitmap;
    TMemoryStream& FStream;
    TInflater FInflater;
    bool FHaveHeader = false;
    bool FTrueColor = false;
    int FBytesPerPixel = 1;
    int FHeight = 0;
    int FNextRow = 0;
    size_t FRowBytes = 0;
    uint8_t FPalette[kPlteSize] = {};
    std::vector<uint8_t> FCurrent, FPrevious, FChunk;
};

} // namespace

// Works in place from left to right, so x[i - bpp] is already the restored byte of the pixel to
// the left. Sums wrap at 256 through the cast. Bytes of the first pixel have no left neighbour and
// take zero for it, which is why filter 1 can start at bpp.
void UnfilterRow(uint8_t* current, const uint8_t* previous, int bytesPerPixel, size_t count) {
    uint8_t* x = current + 1;
    const uint8_t* b = previous + 1;
    const size_t bpp = size_t(bytesPerPixel);
    switch (current[0]) {
    case 1:
        for (size_t i = bpp; i < count; ++i) x[i] = uint8_t(x[i] + x[i - bpp]);
        break;
    case 2:
        for (size_t i = 0; i < count; ++i) x[i] = uint8_t(x[i] + b[i]);
        break;
    case 3:
        for (size_t i = 0; i < count; ++i) {
            int a = i >= bpp ? x[i - bpp] : 0;
            x[i] = uint8_t(x[i] + ((a + b[i]) >> 1));
        }
        break;
    case 4:
        for (size_t i = 0; i < count; ++i) {
            int a = i >= bpp ? x[i - bpp] : 0;
            int c = i >= bpp ? b[i - bpp] : 0;
            // The predictor is whichever of left, above and upper left lies nearest to a + b - c,
            // with ties going to left, then above. With left 10, above 20 and upper left 15 the
            // estimate is 15, the distances are 5, 5 and 0, and 15 is added.
            int p = a + b[i] - c;
            int pa = std::abs(p - a), pb = std::abs(p - b[i]), pc = std::abs(p - c);
            int pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b[i] : c);
            x[i] = uint8_t(x[i] + pred);
        }
        break;
    default: break;
    }
}

void ReadPng(TBitmap& bitmap, TMemoryStream& stream) {
    TPngReader reader(bitmap, stream);
    reader.Run();
}

void WritePngChunk(TMemoryStream& stream, const char type[4], const uint8_t* data, uint32_t length) {
    uint8_t head[8];
    PutBE32(head, length);
    std::memcpy(head + 4, type, 4);
    stream.WriteBuffer(head, 8);
    // The CRC starts with the type and leaves the length out. A chunk without data, such as IEND,
    // still gets the CRC of its type.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (data && length) {
        stream.WriteBuffer(data, length);
        crc = crc32(crc, data, length);
    }
    uint8_t tail[4];
    PutBE32(tail, uint32_t(crc));
    stream.WriteBuffer(tail, 4);
}

void WritePng(const TBitmap& bitmap, TMemoryStream& stream) {
    const bool indexed = IsIndexed(bitmap.PixelFormat());
    const TPixelFormat target = indexed ? TPixelFormat::pf8bit : TPixelFormat::pf24bit;
    TBitmap converted;
    const TBitmap* src = &bitmap;
    // Formats with 1 or 4 bits are widened to 8 and 32 bits are cut to 24, on a copy, so the
    // caller's bitmap stays const. A bitmap already in the target format is used directly.
    if (bitmap.PixelFormat() != target) {
        converted = bitmap;
        converted.SetPixelFormat(target);
        src = &converted;
    }
    TDeflater deflater;
    z_stream& z = deflater.Z;

    stream.WriteBuffer(kSignature, 8);
    uint8_t ihdr[kIhdrSize] = {};
    PutBE32(ihdr, uint32_t(src->Width()));
    PutBE32(ihdr + 4, uint32_t(src->Height()));
    ihdr[8] = 8;
    ihdr[9] = indexed ? 3 : 2;
    WritePngChunk(stream, "IHDR", ihdr, kIhdrSize);
    if (indexed) {
        uint8_t plte[kPlteSize] = {};
        for (size_t i = 0; i < 256 && i < src->Palette.size(); ++i) {
            plte[i * 3] = src->Palette[i].Red;
            plte[i * 3 + 1] = src->Palette[i].Green;
            plte[i * 3 + 2] = src->Palette[i].Blue;
        }
        WritePngChunk(stream, "PLTE", plte, kPlteSize);
    }

    std::vector<uint8_t> out(kIdatSize);
    auto resetOut = [&] {
        z.next_out = out.data();
        z.avail_out = uInt(kIdatSize);
    };
    resetOut();
    // Must run after every deflate call: it empties a full buffer, so the next call has room to
    // make progress.
    auto flushFull = [&] {
        if (z.avail_out == 0) {
            WritePngChunk(stream, "IDAT", out.data(), uint32_t(kIdatSize));
            resetOut();
        }
    };
    const size_t rowBytes = src->BytesPerLine();
    // Index 0 stays zero for every row, which is filter type 0; the copies below start at index 1.
    std::vector<uint8_t> row(rowBytes + 1, 0);
    for (int y = 0; y < src->Height(); ++y) {
        std::memcpy(row.data() + 1, src->ScanLine(y), rowBytes);
        if (!indexed) SwapRedBlue(row.data() + 1, rowBytes / 3);
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        // One call may stop with input left because the output is full. The row must be consumed
        // completely before the next pass overwrites its buffer.
        while (z.avail_in > 0) {
            if (deflate(&z, Z_NO_FLUSH) < 0) throw Exception(kZlibError);
            flushFull();
        }
    }
    // Drains what deflate still holds back, which can take several buffers, until it reports the
    // end of the stream.
    for (;;) {
        int r = deflate(&z, Z_FINISH);
        if (r < 0) throw Exception(kZlibError);
        flushFull();
        if (r == Z_STREAM_END) break;
    }
    // The last chunk has only the bytes left over. If the stream ended exactly on a full buffer,
    // flushFull has written it already and no empty IDAT is added.
    size_t rest = kIdatSize - z.avail_out;
    if (rest) WritePngChunk(stream, "IDAT", out.data(), uint32_t(rest));
    WritePngChunk(stream, "IEND", nullptr, 0);
}

void LoadPngFile(TBitmap& bitmap, const std::string& fileName) {
    TMemoryStream stream(ReadWholeFile(fileName));
    ReadPng(bitmap, stream);
}

void SavePngFile(const TBitmap& bitmap, const std::string& fileName) {
    TMemoryStream stream;
    WritePng(bitmap, stream);
    WriteFileAtomic(fileName, stream.Bytes());
}

} // namespace zev
