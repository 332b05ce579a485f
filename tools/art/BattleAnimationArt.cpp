#include "art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

namespace zev::art {

namespace {

constexpr int kShades = 48; // indexes 1..48: dark red to white-yellow

TPaletteEntry Shade(int i) {
    const double t = double(i) / kShades;
    auto channel = [](double v) { return uint8_t(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return {channel(0.25 + t * 1.5), channel(t * 1.6 - 0.35), channel((t - 0.65) / 0.35), 0};
}

uint8_t ShadeIndex(double intensity) { return uint8_t(1 + std::clamp(int(intensity * (kShades - 1)), 0, kShades - 1)); }

// Cell K of a burst that grows from cell 0 to cell 24: a glowing ball, a comet
// tail to the left, a spark to the upper right and, late, a shock ring.
uint8_t CellPixel(int k, int size, int x, int y) {
    const double c = size / 2.0, dx = x + 0.5 - c, dy = y + 0.5 - c;
    const double r = size * (0.10 + 0.22 * k / 24.0);
    const double d = std::hypot(dx, dy);
    if (d < r) return ShadeIndex(1.0 - 0.7 * d / r);
    // The tail: left of the ball, narrowing with distance.
    if (dx < 0 && dx > -2.2 * r) {
        const double half = r * 0.6 * (1.0 + dx / (2.2 * r));
        if (std::abs(dy) < half) return ShadeIndex(0.45 * (1.0 + dx / (2.2 * r)));
    }
    // The spark: a small diamond up and to the right.
    const double sx = dx - r * 1.2, sy = dy + r * 0.9;
    if (std::abs(sx) + std::abs(sy) < size * 0.05) return ShadeIndex(0.95);
    // The shock ring of the second half.
    if (k >= 12) {
        const double ring = r * (1.25 + 0.05 * (k - 12));
        if (std::abs(d - ring) < size / 48.0 + 1) return ShadeIndex(0.6 - 0.02 * (k - 12));
    }
    return 0;
}

} // namespace

TBitmap BattleAnimationPicture(int cellSize) {
    TBitmap b(5 * cellSize, 5 * cellSize, TPixelFormat::pf8bit);
    b.Palette.assign(256, TPaletteEntry{});
    b.Palette[0] = {0, 0, 0, 0};
    for (int i = 1; i <= kShades; ++i) b.Palette[size_t(i)] = Shade(i);
    for (int y = 0; y < 5 * cellSize; ++y) {
        uint8_t* row = b.ScanLine(y);
        for (int x = 0; x < 5 * cellSize; ++x) {
            const int k = y / cellSize * 5 + x / cellSize;
            row[x] = CellPixel(k, cellSize, x % cellSize, y % cellSize);
        }
    }
    return b;
}

} // namespace zev::art
