#include "ZEV_RT/TinyPicture.h"

#include <cstdlib>

namespace zev {

namespace {

enum : uint8_t { kGround, kOutline, kShield, kShieldLight, kRim, kBlade, kBladeLight, kHilt, kColours };

const TPaletteEntry kPalette[kColours] = {
    {0, 128, 128, 0},   // ground (shown through: the picture is drawn transparent)
    {16, 16, 24, 0},    // outline
    {40, 72, 168, 0},   // shield
    {88, 128, 224, 0},  // shield highlight
    {216, 176, 64, 0},  // rim and emblem
    {184, 192, 200, 0}, // blade
    {240, 244, 248, 0}, // blade edge
    {120, 72, 32, 0},   // hilt
};

// Half width of the shield at row Y (0 outside): straight sides, then a point.
int ShieldHalf(int y) {
    if (y < 10 || y > 43) return 0;
    if (y < 30) return 14;
    return 44 - y;
}

bool InShield(int x, int y) {
    const int half = ShieldHalf(y);
    return half > 0 && std::abs(x - 24) < half;
}

// The sword runs from the lower left to the upper right, under the shield's rim.
uint8_t SwordAt(int x, int y) {
    const int along = x + (47 - y);  // 0 at the lower left corner
    const int across = x - (47 - y); // 0 on the diagonal
    if (along < 6 || along > 88) return kGround;
    if (along < 22) {                                           // the hilt and the grip
        if (along >= 18 && std::abs(across) <= 6) return kHilt; // cross guard
        return std::abs(across) <= 1 ? kHilt : kGround;
    }
    if (std::abs(across) > 2) return kGround;
    return across < 0 ? kBladeLight : kBlade;
}

} // namespace

TBitmap MakeTinyBattlePicture() {
    TBitmap bitmap(kTinyPictureSize, kTinyPictureSize, TPixelFormat::pf8bit);
    bitmap.Palette.assign(256, TPaletteEntry{});
    for (int i = 0; i < kColours; ++i) bitmap.Palette[size_t(i)] = kPalette[i];
    for (int y = 0; y < kTinyPictureSize; ++y) {
        uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < kTinyPictureSize; ++x) {
            uint8_t c = SwordAt(x, y);
            if (InShield(x, y)) {
                const bool edge =
                    !InShield(x - 1, y) || !InShield(x + 1, y) || !InShield(x, y - 1) || !InShield(x, y + 1);
                const bool rim =
                    !edge && (!InShield(x - 2, y) || !InShield(x + 2, y) || !InShield(x, y - 2) || !InShield(x, y + 2));
                const bool emblem =
                    (std::abs(x - 24) <= 1 && y >= 15 && y <= 36) || (std::abs(y - 22) <= 1 && std::abs(x - 24) <= 8);
                if (edge) c = kOutline;
                else if (rim || emblem) c = kRim;
                else c = x < 24 && y < 28 ? kShieldLight : kShield;
            } else if (c != kGround) {
                // A dark line around the sword where it meets the ground.
                const bool border = SwordAt(x - 1, y) == kGround || SwordAt(x + 1, y) == kGround ||
                                    SwordAt(x, y - 1) == kGround || SwordAt(x, y + 1) == kGround;
                if (border && c != kHilt) c = kOutline;
            }
            row[x] = c;
        }
    }
    return bitmap;
}

} // namespace zev
