// Face sets: 192 x 192, sixteen faces of 48 x 48 (four across, four down): faces
// 0..7 are the looks of character set 0, faces 8..15 those of set 1, each with one
// of four expressions (calm, smiling, cross, surprised). Both sets' looks share one
// palette, so the faces use the slots of a 16-look palette.
#include "art/ArtDraw.h"
#include "art/ArtLibrary.h"
#include "art/Figures.h"

#include <cstdlib>

namespace zev::art {

namespace {

using namespace draw;

enum TExpression { eCalm, eSmile, eCross, eSurprised };

void DrawEye(TBitmap& b, int x, int y, const figure::TInk& ink, TExpression e, bool left) {
    FillEllipse(b, x, y, 3.2, e == eSurprised ? 4.2 : 3.6, figure::kWhite);
    FillRect(b, x - 1, y - 2, 3, 4, ink.HairShade);
    FillRect(b, x, y - 1, 1, 2, figure::kEye);
    Put(b, x - 1, y - 2, figure::kWhite);
    // The brow: level, raised, or slanting down to the nose when cross.
    for (int i = -3; i <= 3; ++i) {
        int dy = e == eSurprised ? -7 : -5;
        if (e == eCross) dy += (left ? i : -i) / 2;
        Put(b, x + i, y + dy, ink.HairShade);
    }
    if (e == eSmile) FillRect(b, x - 3, y + 2, 7, 2, ink.Skin); // eyes narrowed by the smile
}

void DrawMouth(TBitmap& b, int cx, int y, const figure::TInk& ink, TExpression e) {
    switch (e) {
    case eCalm: FillRect(b, cx - 2, y, 5, 1, ink.SkinShade); break;
    case eSmile:
        FillRect(b, cx - 3, y, 7, 1, figure::kMouth);
        Put(b, cx - 4, y - 1, figure::kMouth);
        Put(b, cx + 4, y - 1, figure::kMouth);
        break;
    case eCross:
        FillRect(b, cx - 3, y + 1, 7, 1, figure::kMouth);
        Put(b, cx - 4, y + 2, figure::kMouth);
        Put(b, cx + 4, y + 2, figure::kMouth);
        break;
    case eSurprised: FillEllipse(b, cx + 0.5, y + 1, 2, 2.5, figure::kMouth); break;
    }
}

void DrawFace(TBitmap& b, int ox, int oy, figure::THairStyle style, const figure::TInk& ink, TExpression e) {
    const double cx = ox + 24, cy = oy + 22;
    const TCell cell{ox, oy, 48, 48};
    if (style == figure::hsLong) FillEllipse(b, cell, cx, cy + 4, 18, 18, ink.Hair); // hair behind the shoulders
    FillEllipse(b, cell, cx, oy + 52, 21, 12, ink.Coat);                             // shoulders
    FillEllipse(b, cell, cx + 9, oy + 52, 10, 12, ink.CoatShade);
    FillRect(b, ox + 20, oy + 34, 8, 6, ink.SkinShade); // neck
    FillEllipse(b, cx, cy, 14, 15.5, ink.Skin);
    FillEllipse(b, cx + 9, cy + 4, 4, 8, ink.SkinShade);
    FillEllipse(b, cx + 8, cy + 4, 4, 8, ink.Skin);
    // Hair over the forehead with a fringe of locks.
    for (int y = oy; y < oy + 48; ++y)
        for (int x = ox; x < ox + 48; ++x) {
            const int rx = x - ox, ry = y - oy;
            const int fringe = 14 + ((rx / 4) % 2) * 3;
            const bool head = b.ScanLine(y)[x] == ink.Skin || b.ScanLine(y)[x] == ink.SkinShade;
            if (head && ry < 34 && (ry < fringe || rx < 13 || rx > 35))
                b.ScanLine(y)[x] = (rx * 3 + ry) % 7 == 0 ? ink.HairShade : ink.Hair;
        }
    if (style == figure::hsSpiky)
        for (int k = 0; k < 5; ++k) FillEllipse(b, cell, ox + 12 + k * 6, oy + 7 - (k % 2) * 3, 3, 5, ink.Hair);
    if (style == figure::hsHat) {
        FillRect(b, ox + 4, oy + 10, 40, 4, ink.CoatShade);
        FillEllipse(b, cell, cx, oy + 8, 12, 7, ink.Coat);
    }
    if (style == figure::hsHood) {
        for (int y = oy; y < oy + 48; ++y)
            for (int x = ox; x < ox + 48; ++x) {
                const uint8_t v = b.ScanLine(y)[x];
                if (v == ink.Hair || v == ink.HairShade) b.ScanLine(y)[x] = ink.Coat;
            }
    }
    DrawEye(b, ox + 18, oy + 24, ink, e, true);
    DrawEye(b, ox + 30, oy + 24, ink, e, false);
    Put(b, ox + 24, oy + 29, ink.SkinShade); // the nose
    DrawMouth(b, ox + 24, oy + 33, ink, e);
    Outline(b, ox, oy, 48, 48, figure::kOutline);
}

} // namespace

TBitmap FaceSetPicture() {
    TBitmap b = Blank(kFaceSetSize, kFaceSetSize);
    figure::SetFigurePalette(b, 0);
    // Slots 8..15 take the looks of set 1 (entries FigureBase(8) ..).
    TBitmap second = Blank(1, 1);
    figure::SetFigurePalette(second, 1);
    for (int k = 0; k < figure::kLooksPerSet; ++k)
        for (int i = 0; i < 8; ++i)
            b.Palette[size_t(figure::FigureBase(8 + k) + i)] = second.Palette[size_t(figure::FigureBase(k) + i)];
    for (int face = 0; face < 16; ++face) {
        const int variant = face / 8, k = face % 8;
        DrawFace(b, face % 4 * 48, face / 4 * 48, figure::Look(variant, k).Style, figure::InkOf(face),
                 TExpression(face % 4));
    }
    return b;
}

} // namespace zev::art
