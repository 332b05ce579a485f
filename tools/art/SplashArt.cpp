// The splash picture and the program icon: a night sky over a tiled floor that
// runs to the horizon, a lantern of light, and the program's name in block
// letters. Drawn row by row into 8-bit pictures.
#include "art/ArtDraw.h"
#include "art/ArtLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace zev::art {

namespace {

struct TRgb {
    int Red, Green, Blue;
};

// Palette layout of the splash.
enum : int {
    kSky = 1,          // 64 entries, zenith to horizon
    kFloor = 65,       // 32 entries, far to near
    kFloorLine = 97,   // 32 entries, the tile joints, far to near
    kGlow = 129,       // 16 entries, the lantern's light, inside to outside
    kRange = 145,      // the hills on the horizon
    kRangeLight = 146, // their lit ridge
    kStar = 147,       // 3 entries, bright to dim
    kGold = 150,       // 24 entries, the letters from top to bottom
    kShadow = 174,     // the letters' shadow
    kSilver = 175,     // 16 entries, the small letters from top to bottom
    kCrystal = 191,    // 4 entries, the floating crystal, light to dark
};

class TCanvas {
public:
    TCanvas(int width, int height) : Picture(width, height, TPixelFormat::pf8bit) {
        Picture.Palette.assign(256, TPaletteEntry{});
    }

    void Colour(int index, TRgb c) {
        Picture.Palette[size_t(index)] = {uint8_t(std::clamp(c.Red, 0, 255)), uint8_t(std::clamp(c.Green, 0, 255)),
                                          uint8_t(std::clamp(c.Blue, 0, 255)), 0};
    }
    // Count entries from First, blending From into To.
    void Ramp(int first, int count, TRgb from, TRgb to) {
        for (int i = 0; i < count; ++i) {
            const int d = std::max(1, count - 1);
            Colour(first + i, {from.Red + (to.Red - from.Red) * i / d, from.Green + (to.Green - from.Green) * i / d,
                               from.Blue + (to.Blue - from.Blue) * i / d});
        }
    }
    void Put(int x, int y, int index) {
        if (x >= 0 && y >= 0 && x < Picture.Width() && y < Picture.Height()) Picture.ScanLine(y)[x] = uint8_t(index);
    }
    void Fill(int left, int top, int width, int height, int index) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) Put(x, y, index);
    }

    TBitmap Picture;
};

using draw::Hash;

// Block letters of 5 x 7 cells; lower-case letters stand in the lower five rows.
struct TLetter {
    char Ch;
    std::array<const char*, 7> Rows;
};

constexpr TLetter kLetters[] = {
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
};

const TLetter* LetterOf(char ch) {
    for (const TLetter& l : kLetters)
        if (l.Ch == ch) return &l;
    return nullptr;
}

// Writes Text with cells of Scale pixels from (Left, Top): the colours run from
// First at the top to First + Step at the bottom, and a shadow is cast Depth
// pixels right and down.
void Write(TCanvas& c, const char* text, int left, int top, int scale, int first, int step, int depth) {
    for (int pass = 0; pass < 2; ++pass) {
        int x = left;
        for (const char* p = text; *p; ++p) {
            const TLetter* letter = LetterOf(*p);
            if (letter)
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col) {
                        if (letter->Rows[size_t(row)][col] != '#') continue;
                        for (int py = 0; py < scale; ++py) {
                            const int colour =
                                pass == 0 ? kShadow : first + (row * scale + py) * step / (7 * scale - 1);
                            const int shift = pass == 0 ? depth : 0;
                            c.Fill(x + col * scale + shift, top + row * scale + py + shift, scale, 1, colour);
                        }
                    }
            x += 6 * scale;
        }
    }
}

} // namespace

TBitmap SplashPicture() {
    constexpr int kW = 512, kH = 256, kHorizon = 168;
    TCanvas c(kW, kH);
    c.Ramp(kSky, 64, {6, 8, 34}, {92, 52, 120});
    c.Ramp(kFloor, 32, {20, 34, 58}, {28, 88, 104});
    c.Ramp(kFloorLine, 32, {54, 60, 104}, {120, 220, 224});
    c.Ramp(kGlow, 16, {255, 250, 220}, {110, 70, 128});
    c.Colour(kRange, {30, 20, 56});
    c.Colour(kRangeLight, {96, 72, 140});
    c.Ramp(kStar, 3, {255, 255, 255}, {150, 160, 210});
    c.Ramp(kGold, 24, {255, 240, 150}, {200, 120, 24});
    c.Colour(kShadow, {10, 6, 28});
    c.Ramp(kSilver, 16, {240, 244, 255}, {150, 170, 210});
    c.Ramp(kCrystal, 4, {210, 255, 250}, {40, 120, 150});

    // Sky, stars and the lantern's light.
    constexpr int kLampX = 404, kLampY = 74, kLampR = 22;
    for (int y = 0; y < kHorizon; ++y)
        for (int x = 0; x < kW; ++x) {
            int colour = kSky + y * 63 / (kHorizon - 1);
            const double d = std::hypot(double(x - kLampX), double(y - kLampY));
            if (d < kLampR * 3.2) {
                const int ring = int((d / (kLampR * 3.2)) * 16);
                // Dithered between the rings, so the light fades into the sky.
                const bool odd = ((x + y) & 1) != 0;
                colour = ring < 6 || odd || ring < 12 ? kGlow + std::min(ring, 15) : colour;
            }
            c.Put(x, y, colour);
        }
    for (unsigned i = 0; i < 140; ++i) {
        const unsigned h = Hash(i * 2654435761U + 17);
        const int x = int(h % kW), y = int((h >> 10) % (kHorizon - 30));
        if (std::hypot(double(x - kLampX), double(y - kLampY)) < kLampR * 3.4) continue;
        const int brightness = int((h >> 20) % 3);
        c.Put(x, y, kStar + brightness);
        if (brightness == 0) { // a bright star gets a small cross
            c.Put(x - 1, y, kStar + 2);
            c.Put(x + 1, y, kStar + 2);
            c.Put(x, y - 1, kStar + 2);
            c.Put(x, y + 1, kStar + 2);
        }
    }

    // Hills on the horizon.
    for (int x = 0; x < kW; ++x) {
        const double t = x / double(kW);
        const int height = int(14 + 10 * std::sin(t * 9.0 + 1.3) + 6 * std::sin(t * 23.0) + 4 * std::sin(t * 51.0 + 2));
        for (int y = kHorizon - height; y < kHorizon; ++y) c.Put(x, y, kRange);
        c.Put(x, kHorizon - height, kRangeLight);
    }

    // The tiled floor: rows of tiles shrinking towards the horizon, joints running
    // to the vanishing point under the lantern.
    for (int y = kHorizon; y < kH; ++y) {
        const double depth = double(y - kHorizon + 1) / (kH - kHorizon); // 0 far .. 1 near
        const int shade = std::min(31, int(depth * 32));
        const double z = 1.0 / depth; // distance of this row
        const bool rowJoint = std::fmod(z * 4.0, 1.0) < 0.14 * depth * z * 0.5 + 0.04;
        for (int x = 0; x < kW; ++x) {
            const double u = (x - kLampX) * z / 64.0; // floor coordinate across
            const bool columnJoint = std::fabs(u - std::round(u)) < 0.035 * z * 0.6 + 0.01;
            c.Put(x, y, (rowJoint || columnJoint) ? kFloorLine + shade : kFloor + shade);
        }
    }

    // A crystal floating above the floor, under the lantern.
    constexpr int kCx = kLampX, kCy = 132;
    for (int dy = -22; dy <= 22; ++dy) {
        const int half = (22 - std::abs(dy)) * 12 / 22;
        for (int dx = -half; dx <= half; ++dx) {
            const int facet = (dx < 0 ? 0 : 2) + (dy < 0 ? 0 : 1);
            c.Put(kCx + dx, kCy + dy, kCrystal + facet);
        }
    }

    // The name and the version.
    Write(c, "ZEV", 36, 36, 11, kGold, 23, 4);
    Write(c, "Lumo", 40, 128, 6, kSilver, 15, 3);
    Write(c, "v1.09a", 376, 226, 2, kSilver, 8, 1);
    return std::move(c.Picture);
}

TBitmap ProgramIconPicture() {
    constexpr int kSize = 32;
    TCanvas c(kSize, kSize);
    c.Ramp(kSky, 16, {10, 12, 44}, {80, 48, 116});
    c.Ramp(kFloor, 4, {40, 130, 150}, {24, 70, 96});
    c.Colour(kFloorLine, {140, 230, 230});
    c.Colour(kShadow, {6, 4, 20});
    c.Ramp(kGold, 4, {255, 244, 170}, {210, 130, 30});
    // A dark frame, the evening sky, a row of floor tiles and a golden light.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool frame = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            int colour = frame ? kShadow : kSky + y / 2;
            if (!frame && y >= 20) colour = (x % 10 == 0 || y == 20 || y == 25) ? kFloorLine : kFloor + (y - 20) / 3;
            c.Put(x, y, colour);
        }
    for (int y = 2; y < 19; ++y)
        for (int x = 2; x < 30; ++x) {
            const double d = std::hypot(x - 16.0, y - 10.5);
            if (d < 7.5) c.Put(x, y, kGold + std::min(3, int(d / 2)));
        }
    return std::move(c.Picture);
}

} // namespace zev::art
