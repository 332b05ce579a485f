#pragma once
// Drawing primitives of the art library's figures: clipped rectangles and ellipses
// in palette indexes, outlines round what was drawn, and mirrored cells. Every
// routine works on 8-bit bitmaps and leaves the palette alone.
#include "ZEV_RT/CindralBitmap.h"

#include <cstdint>

namespace zev::art::draw {

// An 8-bit W x H bitmap of index 0 with 256 black palette entries.
TBitmap Blank(int w, int h);
void SetColour(TBitmap& b, int index, int r, int g, int blue);
// Palette entries First .. First + Count - 1 blending from one colour to the other.
void Ramp(TBitmap& b, int first, int count, const int from[3], const int to[3]);

// A pixel, a rectangle and a filled ellipse; whatever lies outside the bitmap is skipped.
void Put(TBitmap& b, int x, int y, uint8_t index);
void FillRect(TBitmap& b, int x, int y, int w, int h, uint8_t index);
void FillEllipse(TBitmap& b, double cx, double cy, double rx, double ry, uint8_t index);
// A cell of a picture; the clipped ellipse leaves everything outside it alone.
struct TCell {
    int X, Y, W, H;
};
void FillEllipse(TBitmap& b, const TCell& clip, double cx, double cy, double rx, double ry, uint8_t index);
// Replaces every pixel of index From inside the rectangle by To.
void Recolour(TBitmap& b, int x, int y, int w, int h, uint8_t from, uint8_t to);

// Inside the cell (X, Y, W, H): every index-0 pixel that touches a drawn pixel
// (left, right, above or below) becomes Outline.
void Outline(TBitmap& b, int x, int y, int w, int h, uint8_t outline);
// Mirrors the cell (X, Y, W, H) left to right in place.
void MirrorCell(TBitmap& b, int x, int y, int w, int h);

// A small fixed hash for scattered details.
unsigned Hash(unsigned x);

} // namespace zev::art::draw
