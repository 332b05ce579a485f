/*
 * Paints figures by writing palette indexes straight into the rows of 8-bit bitmaps. Put drops
 * pixels outside the bitmap, and the rectangles and ellipses rely on it, while Recolour limits its
 * own loops. Outline and MirrorCell check nothing, so their cell must lie wholly inside the
 * bitmap. Outline takes index 0 as empty and therefore runs after the figure is drawn.
 */
#include "art/ArtDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zev::art::draw {

TBitmap Blank(int w, int h) {
    TBitmap b(w, h, TPixelFormat::pf8bit);
    b.Palette.assign(256, TPaletteEntry{});
    return b;
}

void SetColour(TBitmap& b, int index, int r, int g, int blue) {
    b.Palette[size_t(index)] = {uint8_t(std::clamp(r, 0, 255)), uint8_t(std::clamp(g, 0, 255)),
                                uint8_t(std::clamp(blue, 0, 255)), 0};
}

void Ramp(TBitmap& b, int first, int count, const int from[3], const int to[3]) {
    for (int i = 0; i < count; ++i) {
        // The divisor reaches the end colour exactly at the last entry, and stays 1 when Count is
        // 1. Eight entries from 120 to 240 begin 120, 137, 154.
        const int d = std::max(1, count - 1);
        SetColour(b, first + i, from[0] + (to[0] - from[0]) * i / d, from[1] + (to[1] - from[1]) * i / d,
                  from[2] + (to[2] - from[2]) * i / d);
    }
}

void Put(TBitmap& b, int x, int y, uint8_t index) {
    if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height()) b.ScanLine(y)[x] = index;
}

void FillRect(TBitmap& b, int x, int y, int w, int h, uint8_t index) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Put(b, i, j, index);
}

void FillEllipse(TBitmap& b, const TCell& clip, double cx, double cy, double rx, double ry, uint8_t index) {
    if (rx <= 0 || ry <= 0) return;
    const int y0 = std::max(int(std::floor(cy - ry)), clip.Y),
              y1 = std::min(int(std::ceil(cy + ry)), clip.Y + clip.H - 1);
    const int x0 = std::max(int(std::floor(cx - rx)), clip.X),
              x1 = std::min(int(std::ceil(cx + rx)), clip.X + clip.W - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Testing pixel centres keeps the shape symmetric: with cx 12 and rx 3 the middle rows
            // cover columns 9 to 14.
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) Put(b, x, y, index);
        }
}

void FillEllipse(TBitmap& b, double cx, double cy, double rx, double ry, uint8_t index) {
    FillEllipse(b, TCell{0, 0, b.Width(), b.Height()}, cx, cy, rx, ry, index);
}

void Recolour(TBitmap& b, int x, int y, int w, int h, uint8_t from, uint8_t to) {
    for (int j = std::max(0, y); j < std::min(b.Height(), y + h); ++j)
        for (int i = std::max(0, x); i < std::min(b.Width(), x + w); ++i)
            if (b.ScanLine(j)[i] == from) b.ScanLine(j)[i] = to;
}

void Outline(TBitmap& b, int x, int y, int w, int h, uint8_t outline) {
    // Neighbours are looked up in this copy; otherwise fresh outline pixels would count as drawn
    // and the outline would spread.
    std::vector<uint8_t> cell(size_t(w) * size_t(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) cell[size_t(j) * size_t(w) + size_t(i)] = b.ScanLine(y + j)[x + i];
    // Positions beyond the cell count as empty, so a neighbouring frame never causes an outline
    // here.
    auto drawn = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < w && j < h && cell[size_t(j) * size_t(w) + size_t(i)] != 0;
    };
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (!drawn(i, j) && (drawn(i - 1, j) || drawn(i + 1, j) || drawn(i, j - 1) || drawn(i, j + 1)))
                b.ScanLine(y + j)[x + i] = outline;
}

void MirrorCell(TBitmap& b, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j) std::reverse(b.ScanLine(j) + x, b.ScanLine(j) + x + w);
}

// Each step can be undone, so different inputs give different results; 0 stays 0.
unsigned Hash(unsigned x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    return x ^ (x >> 16);
}

} // namespace zev::art::draw
