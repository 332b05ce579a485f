#include "art/ArtLibrary.h"

#include <algorithm>
#include <cstdlib>

namespace zev::art {

namespace {

void Fill(TBitmap& b, int x, int y, int w, int h, uint8_t index) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) b.ScanLine(j)[i] = index;
}

void SetColour(TBitmap& b, int index, int r, int g, int blue) {
    b.Palette[size_t(index)] = {uint8_t(r), uint8_t(g), uint8_t(blue), 0};
}

TBitmap Blank(int w, int h) {
    TBitmap b(w, h, TPixelFormat::pf8bit);
    b.Palette.assign(256, TPaletteEntry{});
    return b;
}

// The ring (0 outermost) of a pixel of a Size-square, or -1 deep inside.
int Ring(int x, int y, int size) { return std::min({x, y, size - 1 - x, size - 1 - y}); }

} // namespace

TBitmap SystemGraphic() {
    TBitmap b = Blank(160, 80);
    // Window background: a blue gradient, one index per row (16..47).
    for (int y = 0; y < 32; ++y) {
        SetColour(b, 16 + y, 24 + y, 40 + y * 2, 120 + y * 3);
        Fill(b, 0, y, 32, 1, uint8_t(16 + y));
    }
    // Frame: 4 x 4 pieces of 8 x 8 at (32, 0), each with three indexes of its own:
    // dark outline, light line, shade. The inside of the frame stays transparent.
    for (int piece = 0; piece < 16; ++piece) {
        const int base = 64 + piece * 3;
        SetColour(b, base, 32, 32, 48);
        SetColour(b, base + 1, 232, 232, 240);
        SetColour(b, base + 2, 136, 144, 176);
        const int px = piece % 4 * 8, py = piece / 4 * 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const int ring = Ring(px + x, py + y, 32);
                if (ring <= 2) b.ScanLine(py + y)[32 + px + x] = uint8_t(base + ring);
            }
    }
    // Selection cursor at (64, 0): two 32 x 16 frames (two blink phases).
    SetColour(b, 120, 255, 255, 255);
    SetColour(b, 121, 160, 200, 255);
    SetColour(b, 122, 200, 220, 255);
    for (int phase = 0; phase < 2; ++phase)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) {
                const int ring = std::min({x, y, 31 - x, 15 - y});
                if (ring <= 1) b.ScanLine(y)[64 + phase * 32 + x] = uint8_t(ring == 0 ? 120 + phase : 122);
            }
    // Arrows at (128, 0): up and down, 16 x 8 each.
    SetColour(b, 123, 248, 248, 200);
    for (int y = 0; y < 8; ++y)
        for (int x = 8 - y; x <= 7 + y; ++x) {
            b.ScanLine(y)[128 + x] = 123;
            b.ScanLine(15 - y)[128 + x] = 123;
        }
    // Shadow colour at (16, 32) and the text colours: 2 rows of 10 squares of 16 at (0, 48).
    SetColour(b, 130, 16, 16, 16);
    Fill(b, 16, 32, 16, 16, 130);
    // clang-format off
    static const uint8_t kText[20][3] = {
        {255, 255, 255}, {32, 160, 255}, {255, 96, 96},   {96, 255, 96},  {255, 240, 96},
        {200, 120, 255}, {255, 160, 64}, {160, 160, 160}, {96, 224, 224}, {255, 128, 200},
        {224, 224, 160}, {128, 160, 96}, {192, 64, 64},   {64, 96, 192},  {240, 200, 160},
        {128, 128, 255}, {255, 200, 0},  {0, 200, 120},   {200, 0, 120},  {240, 240, 240},
    };
    // clang-format on
    for (int i = 0; i < 20; ++i) {
        SetColour(b, 140 + i, kText[i][0], kText[i][1], kText[i][2]);
        Fill(b, i % 10 * 16, 48 + i / 10 * 16, 16, 16, uint8_t(140 + i));
    }
    return b;
}

TBitmap BattleSystemGraphic() {
    TBitmap b = Blank(80, 96);
    // Gauges: three bars of 80 x 8 (hit points, magic, time), each with its own ramp.
    static const uint8_t kGauge[3][3] = {{240, 96, 64}, {64, 160, 240}, {240, 208, 64}};
    for (int g = 0; g < 3; ++g) {
        const int base = 16 + g * 16;
        for (int i = 0; i < 8; ++i)
            SetColour(b, base + i, kGauge[g][0] * (8 + i) / 16, kGauge[g][1] * (8 + i) / 16,
                      kGauge[g][2] * (8 + i) / 16);
        SetColour(b, base + 8, 24, 24, 32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 80; ++x)
                b.ScanLine(g * 8 + y)[x] =
                    uint8_t(y == 0 || y == 7 || x == 0 || x == 79 ? base + 8 : base + (x * 8 / 80));
    }
    // Target cursor at (0, 32): a 32 x 32 bracket frame; at (32, 32) its second phase.
    SetColour(b, 80, 255, 255, 255);
    SetColour(b, 81, 255, 224, 64);
    for (int phase = 0; phase < 2; ++phase)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool corner = (x < 10 || x > 21) && (y < 10 || y > 21);
                if (corner && Ring(x, y, 32) <= 1) b.ScanLine(32 + y)[phase * 32 + x] = uint8_t(80 + phase);
            }
    // Marks at (0, 64): ten 16 x 16 diamonds of their own colours.
    for (int m = 0; m < 10; ++m) {
        SetColour(b, 96 + m, 80 + m * 17, 240 - m * 20, 120 + m * 12);
        const int ox = m % 5 * 16, oy = 64 + m / 5 * 16;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (std::abs(x - 8) + std::abs(y - 8) <= 6) b.ScanLine(oy + y)[ox + x] = uint8_t(96 + m);
    }
    return b;
}

} // namespace zev::art
