/*
 * Keeps the colours and hair style of sixteen people in one table and turns them into palette
 * entries and into the indexes that drawing code paints with. SetFigurePalette writes the eight
 * looks of one set into slots 0..7 of a picture, while InkOf gives the indexes of a slot and never
 * touches colours. The two meet only through FigureBase and the order of the eight entries, so a
 * change to that order must be made in both.
 */
#include "art/Figures.h"

#include "art/ArtDraw.h"

#include <algorithm>

namespace zev::art::figure {

namespace {

// clang-format off
const TLook kLooks[2][kLooksPerSet] = {
    { // travellers
        {{248, 208, 168}, {120, 72, 32},   {48, 96, 200},  {72, 64, 56},   hsShort},
        {{252, 216, 184}, {232, 184, 64},  {200, 48, 64},  {240, 232, 216}, hsLong},
        {{224, 176, 136}, {40, 40, 48},    {64, 136, 64},  {96, 72, 48},   hsSpiky},
        {{252, 220, 196}, {160, 64, 160},  {96, 48, 144},  {48, 40, 72},   hsHood},
        {{216, 168, 120}, {176, 176, 176}, {128, 96, 64},  {80, 64, 48},   hsHat},
        {{248, 212, 176}, {200, 88, 40},   {232, 200, 72}, {104, 80, 48},  hsLong},
        {{200, 152, 112}, {24, 24, 24},    {176, 176, 200}, {64, 64, 88},  hsShort},
        {{252, 224, 200}, {96, 176, 224},  {240, 240, 240}, {160, 200, 232}, hsLong},
    },
    { // town folk
        {{240, 200, 160}, {88, 56, 32},    {168, 120, 72}, {96, 80, 56},   hsHat},
        {{248, 216, 184}, {64, 40, 24},    {224, 120, 160}, {240, 224, 232}, hsLong},
        {{232, 188, 150}, {200, 200, 200}, {88, 88, 104},  {56, 56, 64},   hsShort},
        {{248, 208, 172}, {224, 144, 40},  {48, 160, 160}, {40, 80, 96},   hsSpiky},
        {{236, 196, 156}, {120, 40, 40},   {120, 40, 40},  {72, 40, 40},   hsHood},
        {{252, 220, 190}, {248, 232, 160}, {96, 160, 232}, {232, 232, 240}, hsLong},
        {{210, 160, 120}, {48, 48, 56},    {200, 96, 32},  {80, 56, 40},   hsShort},
        {{244, 204, 164}, {136, 96, 56},   {72, 120, 48},  {112, 88, 56},  hsHat},
    },
};
// clang-format on

void Shaded(TBitmap& b, int index, const uint8_t c[3], int percent) {
    // The division drops the fraction: a skin red of 248 at 80 percent is 19840 / 100 = 198.
    // Percentages up to 100 keep the result within a byte.
    draw::SetColour(b, index, c[0] * percent / 100, c[1] * percent / 100, c[2] * percent / 100);
}

} // namespace

// The variant is clamped, so 5 picks set 1, but K wraps, so 9 picks look 1. K must not be
// negative, as its remainder would be negative too.
const TLook& Look(int variant, int k) { return kLooks[std::clamp(variant, 0, 1)][k % kLooksPerSet]; }

// Slot 15 gives 136..143. Slot 29, at 248..255, is the last whose entries fit in a byte.
TInk InkOf(int slot) {
    const uint8_t b = uint8_t(FigureBase(slot));
    return {b,
            uint8_t(b + 1),
            uint8_t(b + 2),
            uint8_t(b + 3),
            uint8_t(b + 4),
            uint8_t(b + 5),
            uint8_t(b + 6),
            uint8_t(b + 7)};
}

// Fills entries 0..4 and 16..79 only; slots from 8 up are left to the caller.
void SetFigurePalette(TBitmap& b, int variant) {
    draw::SetColour(b, 0, 0, 128, 128); // the transparent background
    draw::SetColour(b, kOutline, 24, 20, 28);
    draw::SetColour(b, kWhite, 248, 248, 248);
    draw::SetColour(b, kEye, 40, 32, 48);
    draw::SetColour(b, kMouth, 192, 72, 72);
    for (int k = 0; k < kLooksPerSet; ++k) {
        const TLook& look = Look(variant, k);
        const int base = FigureBase(k);
        Shaded(b, base, look.Skin, 100);
        Shaded(b, base + 1, look.Skin, 80);
        Shaded(b, base + 2, look.Hair, 100);
        Shaded(b, base + 3, look.Hair, 70);
        Shaded(b, base + 4, look.Coat, 100);
        Shaded(b, base + 5, look.Coat, 70);
        Shaded(b, base + 6, look.Legs, 100);
        Shaded(b, base + 7, look.Legs, 55);
    }
}

} // namespace zev::art::figure
