// Character sets: 288 x 256, eight walkers of 72 x 128 (four across, two down),
// each three step patterns (columns of 24: left foot, standing, right foot) by four
// facings (rows of 32: up, right, down, left). Every frame is outlined; the
// background is palette index 0.
#include "art/ArtDraw.h"
#include "art/ArtLibrary.h"
#include "art/Figures.h"

namespace zev::art {

namespace {

using namespace draw;
using namespace figure;

// The head at (OX, OY) of a 24 x 32 frame facing Facing, with the hair of Style.
void DrawHead(TBitmap& b, int ox, int oy, TFacing facing, figure::THairStyle style, const TInk& ink, int bob) {
    const double cx = ox + 12, cy = oy + 10.5 + bob;
    if (style == figure::hsLong) { // hair falling behind the shoulders
        if (facing == fUp) FillRect(b, ox + 6, oy + 12 + bob, 12, 10, ink.Hair);
        if (facing == fRight) FillRect(b, ox + 5, oy + 12 + bob, 7, 9, ink.Hair);
        if (facing == fDown) {
            FillRect(b, ox + 4, oy + 11 + bob, 3, 10, ink.Hair);
            FillRect(b, ox + 17, oy + 11 + bob, 3, 10, ink.Hair);
        }
    }
    FillEllipse(b, cx, cy, 7.5, 7.5, ink.Skin);
    // Hair over the head: all of it from behind, the back half from the side, the top from the front.
    for (int y = oy + 2 + bob; y < oy + 19 + bob; ++y)
        for (int x = ox + 3; x < ox + 21; ++x) {
            if (b.ScanLine(y)[x] != ink.Skin) continue;
            const int ry = y - oy - bob, rx = x - ox;
            bool hair = false;
            switch (facing) {
            case fUp: hair = ry < 16; break;
            case fRight: hair = ry < 7 || (rx < 12 && ry < 15); break;
            case fDown: hair = ry < 7 || ((rx < 6 || rx > 17) && ry < 13); break;
            case fLeft: break;
            }
            if (style == figure::hsSpiky && ry < 8) hair = true;
            if (hair) b.ScanLine(y)[x] = (rx + ry) % 5 == 0 ? ink.HairShade : ink.Hair;
        }
    if (style == figure::hsSpiky)
        for (int k = 0; k < 4; ++k) FillRect(b, ox + 6 + k * 4, oy + 1 + bob + (k % 2), 2, 3, ink.Hair);
    if (style == figure::hsHat) {
        FillRect(b, ox + 3, oy + 6 + bob, 18, 2, ink.CoatShade);
        FillEllipse(b, cx, oy + 4.5 + bob, 5.5, 3.5, ink.Coat);
    }
    if (style == figure::hsHood) {
        for (int y = oy + 2 + bob; y < oy + 19 + bob; ++y)
            for (int x = ox + 3; x < ox + 21; ++x) {
                const uint8_t v = b.ScanLine(y)[x];
                if (v == ink.Hair || v == ink.HairShade) b.ScanLine(y)[x] = ink.Coat;
            }
    }
    // Eyes and a shaded cheek.
    const int ey = oy + 11 + bob;
    if (facing == fDown) {
        FillRect(b, ox + 8, ey, 2, 3, figure::kEye);
        FillRect(b, ox + 14, ey, 2, 3, figure::kEye);
        Put(b, ox + 8, ey, figure::kWhite);
        Put(b, ox + 14, ey, figure::kWhite);
    } else if (facing == fRight) {
        FillRect(b, ox + 15, ey, 2, 3, figure::kEye);
        Put(b, ox + 15, ey, figure::kWhite);
        Recolour(b, ox + 12, oy + 15 + bob, 6, 3, ink.Skin, ink.SkinShade);
    }
}

// The body, arms and legs; Step is -1 (left foot forward), 0 or 1.
void DrawBody(TBitmap& b, int ox, int oy, TFacing facing, int step, const TInk& ink, int bob) {
    const int top = oy + 18 + bob;
    if (facing == fRight) {
        // Legs apart along the walking direction.
        FillRect(b, ox + 10 - 2 * step, top + 7, 3, 5 - bob, ink.Legs);
        FillRect(b, ox + 11 + 2 * step, top + 7, 3, 5 - bob, ink.Legs);
        FillRect(b, ox + 10 - 2 * step, oy + 29, 4, 2, ink.Boots);
        FillRect(b, ox + 11 + 2 * step, oy + 29, 4, 2, ink.Boots);
        FillRect(b, ox + 8, top, 9, 8, ink.Coat);
        FillRect(b, ox + 8, top, 2, 8, ink.CoatShade);
        FillRect(b, ox + 11 + 2 * step, top + 1, 3, 6, ink.CoatShade); // the swinging arm
        FillRect(b, ox + 11 + 2 * step, top + 7, 3, 2, ink.Skin);
        return;
    }
    const int lift = facing == fUp ? -step : step;
    FillRect(b, ox + 8, top + 7, 3, (lift < 0 ? 4 : 5) - bob, ink.Legs);
    FillRect(b, ox + 13, top + 7, 3, (lift > 0 ? 4 : 5) - bob, ink.Legs);
    FillRect(b, ox + 8, oy + 29 - (lift < 0 ? 1 : 0), 3, 2, ink.Boots);
    FillRect(b, ox + 13, oy + 29 - (lift > 0 ? 1 : 0), 3, 2, ink.Boots);
    FillRect(b, ox + 7, top, 10, 8, ink.Coat);
    FillRect(b, ox + 14, top, 3, 8, ink.CoatShade);
    if (facing == fDown) FillRect(b, ox + 11, top, 2, 8, ink.CoatShade); // the coat's opening
    FillRect(b, ox + 5, top + 1 + lift, 2, 6, ink.Coat);
    FillRect(b, ox + 17, top + 1 - lift, 2, 6, ink.CoatShade);
    FillRect(b, ox + 5, top + 7 + lift, 2, 2, ink.Skin);
    FillRect(b, ox + 17, top + 7 - lift, 2, 2, ink.Skin);
}

} // namespace

namespace figure {

void DrawWalker(TBitmap& b, int ox, int oy, TFacing facing, int pattern, THairStyle style, const TInk& ink) {
    const bool mirrored = facing == fLeft;
    const TFacing drawn = mirrored ? fRight : facing;
    const int step = (mirrored ? 1 - pattern : pattern - 1), bob = pattern == 1 ? 0 : 1;
    DrawBody(b, ox, oy, drawn, step, ink, bob);
    DrawHead(b, ox, oy, drawn, style, ink, bob);
    Outline(b, ox, oy, 24, 32, figure::kOutline);
    if (mirrored) MirrorCell(b, ox, oy, 24, 32);
}

} // namespace figure

TBitmap CharSetPicture(int variant) {
    TBitmap b = Blank(kCharSetWidth, kCharSetHeight);
    figure::SetFigurePalette(b, variant);
    for (int k = 0; k < figure::kLooksPerSet; ++k) {
        const int cx = k % 4 * 72, cy = k / 4 * 128;
        const figure::TInk ink = figure::InkOf(k);
        for (int facing = 0; facing < 4; ++facing)
            for (int pattern = 0; pattern < 3; ++pattern)
                figure::DrawWalker(b, cx + pattern * 24, cy + facing * 32, figure::TFacing(facing), pattern,
                                   figure::Look(variant, k).Style, ink);
    }
    return b;
}

} // namespace zev::art
