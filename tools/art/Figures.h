#pragma once
// The people of the art library's character sets, face sets and battle character
// sets: sixteen looks (two sets of eight) and the palette every figure picture
// shares. Index 0 is the transparent background, 1 the outline, 2 white, 3 the
// eyes, 4 the mouth; look K of a picture uses the eight entries from
// FigureBase(K): skin, skin shade, hair, hair shade, coat, coat shade, legs, boots.
#include "ZEV_RT/CindralBitmap.h"

#include <cstdint>

namespace zev::art::figure {

inline constexpr uint8_t kOutline = 1, kWhite = 2, kEye = 3, kMouth = 4;
inline constexpr int kLooksPerSet = 8;

enum THairStyle { hsShort, hsLong, hsHat, hsHood, hsSpiky };

struct TLook {
    uint8_t Skin[3], Hair[3], Coat[3], Legs[3];
    THairStyle Style;
};

// The entries of a figure: Base + 0 skin .. Base + 7 boots.
struct TInk {
    uint8_t Skin, SkinShade, Hair, HairShade, Coat, CoatShade, Legs, Boots;
};

// Look K (0..7) of set Variant (0 or 1).
const TLook& Look(int variant, int k);
// The first palette entry of slot K (0..7) of a picture.
inline int FigureBase(int k) { return 16 + k * 8; }
// Sets the shared entries and, for slots 0..7, the entries of the looks of Variant.
void SetFigurePalette(TBitmap& b, int variant);
TInk InkOf(int slot);

enum TFacing { fUp, fRight, fDown, fLeft };
// One outlined 24 x 32 walking frame at (OX, OY) of step Pattern (0 left foot,
// 1 standing, 2 right foot); the frame's pixels must be index 0 before.
void DrawWalker(TBitmap& b, int ox, int oy, TFacing facing, int pattern, THairStyle style, const TInk& ink);

} // namespace zev::art::figure
