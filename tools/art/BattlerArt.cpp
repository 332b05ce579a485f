// Battle pictures of people and things: the battle character set (eight poses of
// three 48 x 48 frames), the weapon sheet (eight weapons of three 64 x 64 swing
// frames) and a monster. The fighters are the walkers of the character sets drawn
// half as large again.
#include "art/ArtDraw.h"
#include "art/ArtLibrary.h"
#include "art/Figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zev::art {

namespace {

using namespace draw;

// The poses of a battle character set's rows: waiting, right-hand attack,
// left-hand attack, skill, fallen, hurt, ailing, guarding.
enum TPose { pWait, pRightAttack, pLeftAttack, pSkill, pFallen, pHurt, pAiling, pGuard };

// Draws the 24 x 32 walking frame into a scratch picture with the same palette and
// copies it into the 48 x 48 cell at (OX, OY) enlarged by 3/2: its foot on the
// cell's bottom, shifted by DX; Lying turns it on its side.
void PutFighter(TBitmap& b, int ox, int oy, figure::TFacing facing, int pattern, int dx, bool lying, int slot,
                figure::THairStyle style) {
    TBitmap frame = Blank(24, 32);
    frame.Palette = b.Palette;
    figure::DrawWalker(frame, 0, 0, facing, pattern, style, figure::InkOf(slot));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // Source pixel of the enlarged frame (36 x 48, centred), or of the frame turned on its side.
            auto shrink = [](int v) { return v >= 0 ? v * 2 / 3 : -1; };
            int sx, sy;
            if (lying) {
                // The frame turned a quarter to the left: its rows run along the cell's width.
                sx = shrink(47 - y);
                sy = shrink(x - dx);
            } else {
                sx = shrink(x - 6 - dx);
                sy = shrink(y);
            }
            if (sx < 0 || sy < 0 || sx >= 24 || sy >= 32) continue;
            const uint8_t v = frame.ScanLine(sy)[sx];
            if (v) b.ScanLine(oy + y)[ox + x] = v;
        }
}

void DrawPose(TBitmap& b, int ox, int oy, TPose pose, int frameNo, int slot, figure::THairStyle style) {
    using figure::fDown;
    using figure::fLeft;
    switch (pose) {
    case pWait: PutFighter(b, ox, oy, fLeft, frameNo == 1 ? 1 : 0, 0, false, slot, style); break;
    case pRightAttack:
    case pLeftAttack: {
        const int lunge = -frameNo * 4;
        PutFighter(b, ox, oy, fLeft, pose == pRightAttack ? 2 : 0, lunge, false, slot, style);
        break;
    }
    case pSkill: {
        PutFighter(b, ox, oy, fDown, 1, 0, false, slot, style);
        // Sparks round the raised hands, growing with the frame.
        for (int k = 0; k <= frameNo * 2; ++k)
            FillRect(b, ox + 6 + int(Hash(unsigned(k + frameNo * 7)) % 36), oy + 2 + int(Hash(unsigned(k + 50)) % 20),
                     2, 2, figure::kWhite);
        break;
    }
    case pFallen: PutFighter(b, ox, oy, fLeft, 1, 0, true, slot, style); break;
    case pHurt: PutFighter(b, ox, oy, fLeft, 1, 4 + frameNo * 2, false, slot, style); break;
    case pAiling: {
        PutFighter(b, ox, oy, fLeft, frameNo, 0, false, slot, style);
        // Little dizzy stars above the head.
        for (int k = 0; k < 3; ++k) Put(b, ox + 14 + k * 8 + frameNo * 2, oy + 2 + (k + frameNo) % 2, figure::kWhite);
        break;
    }
    case pGuard: {
        PutFighter(b, ox, oy, fLeft, 1, 2, false, slot, style);
        // A round shield before the body.
        const figure::TInk ink = figure::InkOf(slot);
        FillEllipse(b, TCell{ox, oy, 48, 48}, ox + 12, oy + 30, 6, 9 - frameNo, ink.CoatShade);
        FillEllipse(b, TCell{ox, oy, 48, 48}, ox + 12, oy + 30, 3, 5 - frameNo, ink.Coat);
        break;
    }
    }
}

// Distance from (px, py) to the segment (ax, ay) - (bx, by).
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len = dx * dx + dy * dy;
    double t = len > 0 ? ((px - ax) * dx + (py - ay) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

} // namespace

TBitmap BattleCharSetPicture(int slot) {
    TBitmap b = Blank(kBattleCharSetWidth, kBattleCharSetHeight);
    figure::SetFigurePalette(b, 0);
    const figure::THairStyle style = figure::Look(0, slot).Style;
    for (int pose = 0; pose < 8; ++pose)
        for (int frameNo = 0; frameNo < 3; ++frameNo) {
            DrawPose(b, frameNo * 48, pose * 48, TPose(pose), frameNo, slot, style);
            Outline(b, frameNo * 48, pose * 48, 48, 48, figure::kOutline);
        }
    return b;
}

TBitmap BattleWeaponPicture() {
    TBitmap b = Blank(kBattleWeaponWidth, kBattleWeaponHeight);
    SetColour(b, 0, 0, 128, 128);
    SetColour(b, 1, 24, 20, 28);
    const int metal[3] = {120, 128, 144}, shine[3] = {240, 244, 252};
    Ramp(b, 16, 8, metal, shine);
    const int wood[3] = {88, 56, 24}, woodLight[3] = {168, 120, 64};
    Ramp(b, 32, 8, wood, woodLight);
    SetColour(b, 48, 232, 192, 64); // gold
    // Per weapon: handle length, blade length, blade half-width (pixels).
    static const int kShape[8][3] = {{8, 22, 3}, {14, 10, 7}, {22, 8, 2}, {6, 26, 2},
                                     {24, 4, 4}, {5, 12, 2},  {16, 6, 6}, {8, 24, 1}};
    for (int row = 0; row < 8; ++row)
        for (int f = 0; f < 3; ++f) {
            const double angle = (-60.0 + 60.0 * f) * std::numbers::pi / 180.0;
            const double ax = f * 64 + 32, ay = row * 64 + 50; // the hand
            const double ux = std::sin(angle), uy = -std::cos(angle);
            const double hx = ax + ux * kShape[row][0], hy = ay + uy * kShape[row][0];
            const double tx = hx + ux * kShape[row][1], ty = hy + uy * kShape[row][1];
            for (int y = row * 64; y < row * 64 + 64; ++y)
                for (int x = f * 64; x < f * 64 + 64; ++x) {
                    const double px = x + 0.5, py = y + 0.5;
                    const double blade = SegmentDistance(px, py, hx, hy, tx, ty);
                    const double handle = SegmentDistance(px, py, ax - ux * 4, ay - uy * 4, hx, hy);
                    if (blade <= kShape[row][2]) {
                        const int shade = int(7 - blade * 6 / std::max(1, kShape[row][2]));
                        b.ScanLine(y)[x] = uint8_t(16 + std::clamp(shade, 0, 7));
                    } else if (handle <= 1.5) {
                        b.ScanLine(y)[x] = uint8_t(32 + (int(px + py) % 3) * 2);
                    } else if (std::hypot(px - hx, py - hy) <= 3) {
                        b.ScanLine(y)[x] = 48; // the guard
                    }
                }
            Outline(b, f * 64, row * 64, 64, 64, 1);
        }
    return b;
}

TBitmap MonsterPicture() {
    TBitmap b = Blank(kMonsterWidth, kMonsterHeight);
    SetColour(b, 0, 0, 128, 128);
    SetColour(b, 1, 24, 20, 28);
    SetColour(b, 2, 248, 248, 248);
    SetColour(b, 3, 32, 24, 40);
    const int dark[3] = {32, 96, 48}, light[3] = {150, 230, 120};
    Ramp(b, 16, 16, dark, light);
    // A jelly: a dome lit from the upper left, two eyes and a wide mouth.
    const double cx = kMonsterWidth / 2.0, baseY = kMonsterHeight - 6;
    for (int y = 0; y < kMonsterHeight; ++y)
        for (int x = 0; x < kMonsterWidth; ++x) {
            const double u = (x + 0.5 - cx) / 52.0, v = (y + 0.5 - baseY) / 70.0;
            if (v > 0.05 || u * u + v * v > 1.0) continue;
            const double light2 = std::clamp(1.0 - std::hypot(u + 0.35, v + 0.6) * 0.9, 0.0, 1.0);
            b.ScanLine(y)[x] = uint8_t(16 + int(light2 * 15));
        }
    FillEllipse(b, cx - 22, baseY - 50, 7, 5, 31); // the shine
    for (int side : {-1, 1}) {
        FillEllipse(b, cx + side * 16, baseY - 36, 8, 10, 2);
        FillEllipse(b, cx + side * 14, baseY - 34, 4, 6, 3);
    }
    FillEllipse(b, cx, baseY - 14, 18, 5, 3);
    Outline(b, 0, 0, kMonsterWidth, kMonsterHeight, 1);
    return b;
}

} // namespace zev::art
