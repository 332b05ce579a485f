// A short movie: an AVI file of uncompressed 24-bit frames (bottom-up rows, no
// codec), one video stream, every frame a key frame listed in the index.
#include "art/ArtLibrary.h"

#include <cmath>
#include <string>

namespace zev::art {

namespace {

class TRiffWriter {
public:
    std::vector<uint8_t> Out;
    void U16(unsigned v) {
        Out.push_back(uint8_t(v));
        Out.push_back(uint8_t(v >> 8));
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Tag(const char* fourcc) { Out.insert(Out.end(), fourcc, fourcc + 4); }
    // Starts a chunk (or a LIST / RIFF with its form type); answers where its size goes.
    size_t Open(const char* fourcc, const char* form = nullptr) {
        Tag(fourcc);
        const size_t at = Out.size();
        U32(0);
        if (form) Tag(form);
        return at;
    }
    void Close(size_t at) {
        const uint32_t size = uint32_t(Out.size() - at - 4);
        for (int i = 0; i < 4; ++i) Out[at + size_t(i)] = uint8_t(size >> (8 * i));
        if (Out.size() % 2) Out.push_back(0);
    }
};

// Frame K: a ball bouncing over a checked floor, as blue, green, red rows from the bottom.
std::vector<uint8_t> Frame(int w, int h, int k, int frames) {
    std::vector<uint8_t> pixels;
    const double phase = double(k) / frames;
    const double bx = 12 + (w - 24) * phase, by = h - 12 - (h - 30) * std::fabs(std::sin(phase * 3.14159265 * 2));
    for (int row = h - 1; row >= 0; --row)
        for (int x = 0; x < w; ++x) {
            uint8_t r = uint8_t(40 + row), g = uint8_t(60 + row), bl = 200;
            if (row > h - 8) {
                const bool light = ((x + k * 2) / 8 + row / 4) % 2 == 0;
                r = g = bl = light ? 200 : 120;
            }
            if (std::hypot(x + 0.5 - bx, row + 0.5 - by) < 7) r = 240, g = 80, bl = 48;
            pixels.insert(pixels.end(), {bl, g, r});
        }
    return pixels;
}

} // namespace

std::vector<uint8_t> BounceMovie(int width, int height, int frames, int framesPerSecond) {
    const uint32_t frameBytes = uint32_t(((width * 3 + 3) & ~3) * height);
    TRiffWriter w;
    const size_t riff = w.Open("RIFF", "AVI ");
    const size_t hdrl = w.Open("LIST", "hdrl");
    const size_t avih = w.Open("avih");
    w.U32(uint32_t(1000000 / framesPerSecond));
    w.U32(frameBytes * uint32_t(framesPerSecond));
    w.U32(0);
    w.U32(0x10); // has an index
    w.U32(uint32_t(frames));
    w.U32(0);
    w.U32(1);
    w.U32(frameBytes);
    w.U32(uint32_t(width));
    w.U32(uint32_t(height));
    for (int i = 0; i < 4; ++i) w.U32(0);
    w.Close(avih);
    const size_t strl = w.Open("LIST", "strl");
    const size_t strh = w.Open("strh");
    w.Tag("vids");
    w.Tag("DIB ");
    w.U32(0);
    w.U16(0);
    w.U16(0);
    w.U32(0);
    w.U32(1);
    w.U32(uint32_t(framesPerSecond));
    w.U32(0);
    w.U32(uint32_t(frames));
    w.U32(frameBytes);
    w.U32(0xFFFFFFFF);
    w.U32(0);
    w.U16(0);
    w.U16(0);
    w.U16(unsigned(width));
    w.U16(unsigned(height));
    w.Close(strh);
    const size_t strf = w.Open("strf");
    w.U32(40);
    w.U32(uint32_t(width));
    w.U32(uint32_t(height));
    w.U16(1);
    w.U16(24);
    w.U32(0); // no compression
    w.U32(frameBytes);
    for (int i = 0; i < 4; ++i) w.U32(0);
    w.Close(strf);
    w.Close(strl);
    w.Close(hdrl);
    const size_t movi = w.Open("LIST", "movi");
    std::vector<uint32_t> offsets;
    for (int k = 0; k < frames; ++k) {
        offsets.push_back(uint32_t(w.Out.size() - (movi + 4)));
        const size_t chunk = w.Open("00db");
        std::vector<uint8_t> pixels = Frame(width, height, k, frames);
        pixels.resize(frameBytes, 0); // row padding (none for widths divisible by 4)
        w.Out.insert(w.Out.end(), pixels.begin(), pixels.end());
        w.Close(chunk);
    }
    w.Close(movi);
    const size_t idx = w.Open("idx1");
    for (uint32_t offset : offsets) {
        w.Tag("00db");
        w.U32(0x10); // key frame
        w.U32(offset);
        w.U32(frameBytes);
    }
    w.Close(idx);
    w.Close(riff);
    return w.Out;
}

} // namespace zev::art
