// PNG decoding and encoding by our codec and by libpng on the same pictures (a
// 480 x 256 8-bit chip set and a 640 x 480 24-bit picture), and the drawing of a
// full 640 x 480 board of map tiles through the chip-set renderer.
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/RuntimeData.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include "ZEV_RT/ND_ChipSet.h"
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

// A chip-set record with a picture name and sea animation settings.
inline void SetChipSetRecord(zev::TNoxChipSetItem& item, const char* name, int seaAnimation, int seaSpeed) {
    item.ChipSetName = name;
    item.SeaAnimation = seaAnimation;
    item.SeaSpeed = seaSpeed;
}

using namespace zev;

namespace {

// A chip-set-like picture: 16 x 16 tiles of a few colours with some texture.
TBitmap ChipSetPicture() {
    // The fixed seed makes the random sequence repeat from run to run.
    TBitmap b(480, 256, TPixelFormat::pf8bit);
    std::mt19937 rng(1);
    for (int ty = 0; ty < 16; ++ty)
        for (int tx = 0; tx < 30; ++tx) {
            // The base is 1 to 200 and the texture adds 0 to 7, so indexes stay within 1 to 207.
            // Index 0 is left to the tile cleared below.
            const int base = int(rng() % 200) + 1;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    b.ScanLine(ty * 16 + y)[tx * 16 + x] = uint8_t(base + ((x * y + int(rng() % 5)) % 8));
        }
    // Upper tile 0 stays empty, as in real chip sets.
    for (int y = 128; y < 144; ++y) std::memset(b.ScanLine(y) + 288, 0, 16);
    b.Palette.resize(256);
    // The first two components wrap at 256: entry 60 gives 300, stored as 44, then 180 and 195.
    for (size_t i = 0; i < 256; ++i) b.Palette[i] = {uint8_t(i * 5), uint8_t(i * 3), uint8_t(255 - i), 0};
    return b;
}

// A photo-like picture: smooth gradients with a little noise.
TBitmap TrueColourPicture() {
    TBitmap b(640, 480, TPixelFormat::pf24bit);
    std::mt19937 rng(2);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint8_t* p = b.ScanLine(y) + x * 3;
            // The divisors keep the sums within a byte: at x = 639, y = 479 the largest values are
            // 216, 226 and 242, noise included.
            p[0] = uint8_t(x / 3 + rng() % 4);
            p[1] = uint8_t((x + y) / 5 + rng() % 4);
            p[2] = uint8_t(y / 2 + rng() % 4);
        }
    return b;
}

const TBitmap& Picture(int which) {
    // Both pictures are made on the first call, whichever is asked for, and the returned
    // references stay valid until the program ends.
    static const TBitmap chip = ChipSetPicture(), photo = TrueColourPicture();
    return which == 0 ? chip : photo;
}

// Both files come from our encoder, so the two decoders read identical bytes. They are encoded
// together on the first call, which the benchmarks make before their timed loops. The index must
// be 0 or 1.
const TBytes& File(int which) {
    static TBytes files[2] = {
        [] {
            TMemoryStream s;
            WritePng(Picture(0), s);
            return s.TakeBytes();
        }(),
        [] {
            TMemoryStream s;
            WritePng(Picture(1), s);
            return s.TakeBytes();
        }(),
    };
    return files[which];
}

// Read position in a file it only points to, so the bytes must outlive the decoding.
struct TMemReader {
    const TBytes* Data;
    size_t Pos;
};

void ReadCallback(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<TMemReader*>(png_get_io_ptr(png));
    // png_error does not return: it jumps to the setjmp in LibpngDecode, so the copy below is not
    // reached. With 100 bytes, Pos 96 and a request for 8, 104 > 100 ends the decoding.
    if (r->Pos + n > r->Data->size()) png_error(png, "read past end");
    std::memcpy(out, r->Data->data() + r->Pos, n);
    r->Pos += n;
}

void WriteCallback(png_structp png, png_bytep in, png_size_t n) {
    auto* out = static_cast<TBytes*>(png_get_io_ptr(png));
    // libpng hands over the file in pieces, and each is appended in order.
    out->insert(out->end(), in, in + n);
}

// Nothing is buffered, so there is nothing to flush. The function still has to exist: given a null
// flush callback, libpng may fall back on its own, which treats the io pointer as a FILE.
void FlushCallback(png_structp) {}

// libpng decoding into a plain row buffer: palette indexes or RGB triples, no transforms.
void LibpngDecode(const TBytes& file, std::vector<uint8_t>& pixels) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    TMemReader reader{&file, 0};
    // The direct call returns 0 and decoding goes on; a later png_error lands here with a nonzero
    // value, and both structs are freed before returning.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return;
    }
    png_set_read_fn(png, &reader, ReadCallback);
    png_read_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    // The caller's buffer is reused, so later rounds with the same file need no new allocation. A
    // 640-pixel RGB row takes 1920 bytes.
    pixels.resize(rowBytes * h);
    // One pass over the rows is enough only for a picture that is not interlaced.
    for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, pixels.data() + y * rowBytes, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
}

// libpng encoding with its default compression and filter choice.
void LibpngEncode(const TBitmap& b, TBytes& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return;
    }
    // WriteCallback only appends, so without this a second round would leave two files one after
    // the other.
    out.clear();
    png_set_write_fn(png, &out, WriteCallback, FlushCallback);
    // Every format other than pf8bit is written as three bytes per pixel.
    const bool indexed = b.PixelFormat() == TPixelFormat::pf8bit;
    png_set_IHDR(png, info, png_uint_32(b.Width()), png_uint_32(b.Height()), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[256];
    if (indexed) {
        // Copied by field name, since png_color has its own order. The bitmap's palette must hold
        // 256 entries.
        for (size_t i = 0; i < 256; ++i) palette[i] = {b.Palette[i].Red, b.Palette[i].Green, b.Palette[i].Blue};
        png_set_PLTE(png, info, palette, 256);
    }
    png_write_info(png, info);
    // Tells libpng that the rows come blue first; the file itself stores red first. It must be set
    // before the first row is written.
    if (!indexed) png_set_bgr(png);
    for (int y = 0; y < b.Height(); ++y) png_write_row(png, b.ScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void BM_PngDecodeOurs(benchmark::State& state) {
    const TBytes& file = File(int(state.range(0)));
    for (auto _ : state) {
        // Each round needs a fresh stream, because reading moves its position. Making the stream
        // and the bitmap counts in the time.
        TMemoryStream s(file);
        TBitmap b;
        ReadPng(b, s);
        benchmark::DoNotOptimize(b.ScanLine(0));
    }
}

void BM_PngDecodeLibpng(benchmark::State& state) {
    const TBytes& file = File(int(state.range(0)));
    std::vector<uint8_t> pixels;
    for (auto _ : state) {
        LibpngDecode(file, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void BM_PngEncodeOurs(benchmark::State& state) {
    const TBitmap& b = Picture(int(state.range(0)));
    for (auto _ : state) {
        TMemoryStream s;
        WritePng(b, s);
        // The file size is reported beside the time, so speed can be weighed against compression.
        state.counters["bytes"] = double(s.Size());
    }
}

void BM_PngEncodeLibpng(benchmark::State& state) {
    const TBitmap& b = Picture(int(state.range(0)));
    TBytes out;
    for (auto _ : state) {
        LibpngEncode(b, out);
        state.counters["bytes"] = double(out.size());
    }
}

// A 500 x 500 map: lower layer of water, animated tiles, autotiles and plain
// tiles; upper layer mostly empty (upper tile 0) with some objects.
struct TMapFixture {
    // Tile numbers row by row, 500 to a row.
    std::vector<uint16_t> Lower, Upper;
    TNoxChipSetItem Info;
    TNoxChipSetGraphic Chips;
    std::filesystem::path Folder;

    TMapFixture() {
        Folder = std::filesystem::temp_directory_path() / "zev-bench-chipset";
        std::filesystem::create_directories(Folder / "ChipSet");
        // The picture is on disk and the project folder set before SetChipSet is given the record
        // that names it.
        SavePngFile(Picture(0), (Folder / "ChipSet" / "Bench.png").string());
        SetProjectFolder(Folder.string());
        Chips.SetTransparent(true);
        SetChipSetRecord(Info, "Bench", 0, 0);
        Chips.SetChipSet(&Info);
        std::mt19937 rng(3);
        Lower.resize(500 * 500);
        Upper.resize(500 * 500);
        for (size_t i = 0; i < Lower.size(); ++i) {
            // Each kind is drawn with equal chance. Case 0 gives 0-799, 1000-1799 or 2000-2799 (2,
            // 15 and 49 make 2799), case 1 gives 4000-4599, case 2 3000-3149 and the default
            // 5000-5143.
            switch (rng() % 4) {
            case 0: Lower[i] = uint16_t((rng() % 3) * 1000 + (rng() % 16) * 50 + rng() % 50); break;
            case 1: Lower[i] = uint16_t(4000 + (rng() % 12) * 50 + rng() % 50); break;
            case 2: Lower[i] = uint16_t(3000 + rng() % 150); break;
            default: Lower[i] = uint16_t(5000 + rng() % 144); break;
            }
            // About three in four stay 10000, the empty tile; the rest are 10001 to 10143.
            Upper[i] = uint16_t(10000 + (rng() % 4 == 0 ? 1 + rng() % 143 : 0));
        }
    }
};

void BM_ChipSetBoard(benchmark::State& state) {
    // Static, so both cell sizes draw the same map and its setup runs once.
    static TMapFixture map;
    const int cell = int(state.range(0));
    TCindralBoard board;
    board.SetSize(640, 480);
    // Cells of 32 give 20 x 15 positions and cells of 16 give 40 x 30. The furthest tile read is
    // column 239, row 329, well inside the map.
    const int cols = 640 / cell, rows = 480 / cell, left = 200, top = 300;
    int counter = 0;
    for (auto _ : state) {
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                const size_t at = size_t(top + y) * 500 + size_t(left + x);
                // The lower tile goes first, as the upper one is drawn over the same place.
                map.Chips.DrawTile(board, x * cell, y * cell, cell, false, map.Lower[at], counter);
                map.Chips.DrawTile(board, x * cell, y * cell, cell, false, map.Upper[at], counter);
            }
        // The counter moves on between boards, so the tiles are not all drawn at one animation
        // step.
        counter += 6;
        benchmark::DoNotOptimize(board.ScanLine(0));
    }
    state.counters["tiles"] = double(cols * rows * 2);
}

} // namespace

// Argument 0 is the chip set and 1 the photo-like picture; for the board benchmark the argument is
// the cell size in pixels.
BENCHMARK(BM_PngDecodeOurs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PngDecodeLibpng)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PngEncodeOurs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PngEncodeLibpng)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChipSetBoard)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);
