// The chip set: 480 x 256, 8 bits, every block drawn where the chip-set renderer reads
// it (positions below in 8-pixel cells): the water at (0, 0) with its three frames of
// shore parts, the second water's shore at (6, 0), the deep-water joins at (0, 10) and
// the deep water at (0, 12); the three animated tiles at (6, 8), (8, 8) and (10, 8)
// with four frames downwards; the twelve autotiles in 6 x 8 cell blocks; the 144
// single lower tiles from (24, 0) and the 144 upper tiles from (36, 16), their empty
// parts in palette index 0.
#include "art/ArtLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace zev::art {

namespace {

constexpr uint8_t kBack = 0;    // the transparent background
constexpr uint8_t kOutline = 1; // black outlines
constexpr uint8_t kWhite = 2;
constexpr uint8_t kSand = 3; // the first water's shore
constexpr uint8_t kSandDark = 4;
constexpr uint8_t kWater = 5; // water, two wave shades
constexpr uint8_t kWave = 6;
constexpr uint8_t kGrass = 7; // the second water's shore
constexpr uint8_t kGrassDark = 8;
constexpr uint8_t kDeep = 9; // deep water and its waves
constexpr uint8_t kDeepWave = 10;
constexpr uint8_t kRamp = 16; // 24 hues x 10 shades from here

// The palette index of a hue (0..23) and shade (0 dark .. 9 light).
uint8_t Ramp(int hue, int shade) { return uint8_t(kRamp + (hue % 24) * 10 + std::clamp(shade, 0, 9)); }

void SetColour(TBitmap& b, int index, int r, int g, int blue) {
    b.Palette[size_t(index)] = {uint8_t(r), uint8_t(g), uint8_t(blue), 0};
}

void MakePalette(TBitmap& b) {
    b.Palette.assign(256, TPaletteEntry{});
    SetColour(b, kBack, 40, 40, 56);
    SetColour(b, kOutline, 16, 16, 16);
    SetColour(b, kWhite, 240, 240, 240);
    SetColour(b, kSand, 214, 190, 120);
    SetColour(b, kSandDark, 150, 120, 64);
    SetColour(b, kWater, 48, 112, 200);
    SetColour(b, kWave, 120, 180, 240);
    SetColour(b, kGrass, 96, 168, 72);
    SetColour(b, kGrassDark, 48, 104, 40);
    SetColour(b, kDeep, 16, 40, 120);
    SetColour(b, kDeepWave, 48, 80, 168);
    for (int hue = 0; hue < 24; ++hue)
        for (int shade = 0; shade < 10; ++shade) {
            // HSV with saturation 0.65 and value 0.2 .. 0.92.
            const double h = hue * 15.0, s = 0.65, v = 0.2 + 0.08 * shade;
            const double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1)), m = v - c;
            double r = 0, g = 0, bl = 0;
            switch (int(h / 60)) {
            case 0: r = c, g = x; break;
            case 1: r = x, g = c; break;
            case 2: g = c, bl = x; break;
            case 3: g = x, bl = c; break;
            case 4: r = x, bl = c; break;
            default: r = c, bl = x; break;
            }
            SetColour(b, Ramp(hue, shade), int((r + m) * 255), int((g + m) * 255), int((bl + m) * 255));
        }
}

void Put(TBitmap& b, int x, int y, uint8_t index) { b.ScanLine(y)[x] = index; }

// One 16 x 16 water part at (PX, PY): Part 0 shore all round, 1 shore left and right,
// 2 shore above and below, 3 shore only in the corners, 4 open water; Frame 0..2
// moves the waves.
void WaterPart(TBitmap& b, int px, int py, int part, int frame, uint8_t shore, uint8_t shoreDark) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool sideX = x < 3 || x > 12, sideY = y < 3 || y > 12;
            const bool isShore = part == 0   ? (sideX || sideY)
                                 : part == 1 ? sideX
                                 : part == 2 ? sideY
                                 : part == 3 ? (sideX && sideY)
                                             : false;
            const bool edge = !isShore && (part == 0 || part == 1 ? (x == 3 || x == 12) : false);
            const bool edgeY = !isShore && (part == 0 || part == 2 ? (y == 3 || y == 12) : false);
            uint8_t index = (x + 2 * y + 4 * frame) % 12 < 2 ? kWave : kWater;
            if (isShore) index = (x * 5 + y * 3) % 11 == 0 ? shoreDark : shore;
            if (edge || edgeY) index = shoreDark;
            Put(b, px + x, py + y, index);
        }
}

// Deep water (or the deep-water join when Join is set) at (PX, PY).
void DeepPart(TBitmap& b, int px, int py, int frame, bool join) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t index = (2 * x + y + 4 * frame) % 10 < 2 ? kDeepWave : kDeep;
            if (join && (x + y) % 4 == 0) index = kWater;
            Put(b, px + x, py + y, index);
        }
}

// A filled 16 x 16 tile of the hue with one of six textures, a light upper-left rim.
void SingleTile(TBitmap& b, int px, int py, int hue, int style) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            int shade = 4;
            switch (style) {
            case 0: shade = (x * 7 + y * 13) % 9 == 0 ? 7 : 4; break;
            case 1: shade = (y / 2) % 2 ? 3 : 5; break;
            case 2: shade = (x / 2) % 2 ? 3 : 6; break;
            case 3: shade = ((x / 4) + (y / 4)) % 2 ? 2 : 6; break;
            case 4: shade = (x + y) % 6 < 2 ? 7 : 3; break;
            default: shade = (y % 4 == 3 || (x + (y / 4) * 4) % 8 == 7) ? 1 : 5; break;
            }
            if (x == 0 || y == 0) shade = 8;
            Put(b, px + x, py + y, Ramp(hue, shade));
        }
}

// An upper tile: a shape on the transparent background. Style 0 a round tree top,
// 1 a rock (diamond), 2 a flower (cross), 3 a crate; Size 0..2 grows it.
void UpperTile(TBitmap& b, int px, int py, int hue, int shade, int style, int size) {
    const int r = 4 + size;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int dx = x - 8, dy = y - 8;
            const int ax = std::abs(2 * x - 15), ay = std::abs(2 * y - 15); // doubled distances
            bool in = false, rim = false;
            switch (style) {
            case 0:
                in = dx * dx + dy * dy <= r * r;
                rim = in && dx * dx + dy * dy > (r - 1) * (r - 1);
                break;
            case 1:
                in = ax + ay <= 4 * r;
                rim = in && ax + ay > 4 * r - 4;
                break;
            case 2:
                in = (ax <= 3 && ay <= 2 * r) || (ay <= 3 && ax <= 2 * r);
                rim = in && (ax > 1 || ay > 2 * r - 2) && (ay > 1 || ax > 2 * r - 2);
                break;
            default:
                in = ax <= 2 * r && ay <= 2 * r;
                rim = in && (ax > 2 * r - 2 || ay > 2 * r - 2);
                break;
            }
            if (in) Put(b, px + x, py + y, rim ? kOutline : Ramp(hue, (dx + dy < 0) ? shade : shade - 2));
        }
}

// One autotile block at (PX, PY) (pixels): the palette icon, the plain fill beside it,
// the four inner corners and the 48 x 48 shape whose edges and corners the joined
// variants take.
void AutoTileBlock(TBitmap& b, int px, int py, int hue, int kindIndex) {
    auto fill = [&](int x, int y) { return (x * 3 + y * 5 + kindIndex) % 7 == 0 ? Ramp(hue, 7) : Ramp(hue, 5); };
    auto framed = [&](int x0, int y0, int w, int h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int ring = std::min({x, y, w - 1 - x, h - 1 - y});
                const bool corner = (x < 2 || x > w - 3) && (y < 2 || y > h - 3);
                uint8_t index = fill(x, y);
                if (ring == 0) index = corner ? kBack : kOutline;
                else if (ring == 1) index = corner ? kOutline : Ramp(hue, 2);
                Put(b, x0 + x, y0 + y, index);
            }
    };
    framed(px, py, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Put(b, px + 16 + x, py + y, fill(x, y));
            const bool cornerX = x < 2 || x > 13, cornerY = y < 2 || y > 13;
            uint8_t inner = fill(x, y);
            if (cornerX && cornerY) inner = (x == 0 || x == 15) && (y == 0 || y == 15) ? kOutline : Ramp(hue, 2);
            Put(b, px + 32 + x, py + y, inner);
        }
    framed(px, py + 16, 48, 48);
}

} // namespace

TBitmap ChipSetPicture() {
    TBitmap b(480, 256, TPixelFormat::pf8bit);
    MakePalette(b);
    for (int y = 0; y < 256; ++y) std::fill(b.ScanLine(y), b.ScanLine(y) + 480, uint8_t(kBack));
    // Water: three frames side by side, five parts downwards; the second water's
    // shore parts six cells to the right; then the deep-water joins and deep water.
    for (int frame = 0; frame < 3; ++frame) {
        for (int part = 0; part < 5; ++part) {
            WaterPart(b, frame * 16, part * 16, part, frame, kSand, kSandDark);
            if (part < 4) WaterPart(b, 48 + frame * 16, part * 16, part, frame, kGrass, kGrassDark);
        }
        DeepPart(b, frame * 16, 80, frame, true);
        DeepPart(b, frame * 16, 96, frame, false);
        DeepPart(b, frame * 16, 112, frame, false);
    }
    // Animated tiles: a pulsing ring in four frames.
    for (int a = 0; a < 3; ++a)
        for (int frame = 0; frame < 4; ++frame) {
            const int px = 48 + a * 16, py = 64 + frame * 16, hue = 2 + a * 8;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int d2 = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
                    const int r = 4 + 2 * frame;
                    uint8_t index = Ramp(hue, 3);
                    if (d2 <= r * r * 4 && d2 > (r - 2) * (r - 2) * 4) index = Ramp(hue, 9);
                    Put(b, px + x, py + y, index);
                }
        }
    // Autotiles.
    const std::array<std::array<int, 2>, 12> origins = {{{0, 16},
                                                         {6, 16},
                                                         {0, 24},
                                                         {6, 24},
                                                         {12, 0},
                                                         {18, 0},
                                                         {12, 8},
                                                         {18, 8},
                                                         {12, 16},
                                                         {18, 16},
                                                         {12, 24},
                                                         {18, 24}}};
    for (int i = 0; i < 12; ++i)
        AutoTileBlock(b, origins[size_t(i)][0] * 8, origins[size_t(i)][1] * 8, (i * 7 + 3) % 24, i);
    // Single lower tiles; the last one is left empty (it shows the panorama).
    for (int k = 0; k < 143; ++k) {
        const int cx = (k / 96) * 12 + (k % 6) * 2 + 24, cy = ((k % 96) / 6) * 2;
        SingleTile(b, cx * 8, cy * 8, k % 24, (k / 24) % 6);
    }
    // Upper tiles; the first one is empty (the eraser).
    for (int u = 1; u < 144; ++u) {
        const int cx = ((u + 48) / 96) * 12 + (u % 6) * 2 + 36, cy = (((u + 48) % 96) / 6) * 2;
        UpperTile(b, cx * 8, cy * 8, (u * 5) % 24, 5 + (u / 24) % 5, u % 4, (u / 4) % 3);
    }
    return b;
}

} // namespace zev::art
