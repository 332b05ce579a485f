// Sample panorama and battle backdrop: smooth gradients and layered silhouettes
// drawn row by row into 8-bit pictures.
#include "art/ArtDraw.h"
#include "art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

namespace zev::art {

namespace {

using draw::Blank;
using draw::Hash;
using draw::Put;
using draw::Ramp;
using draw::SetColour;

} // namespace

// Paints from back to front, each layer overwriting the one before, so the order of the loops is
// what puts the near range in front of the far one.
TBitmap PanoramaPicture() {
    constexpr int kW = 640, kH = 480;
    TBitmap b = Blank(kW, kH);
    const int skyTop[3] = {24, 56, 136}, skyLow[3] = {200, 224, 248};
    Ramp(b, 16, 64, skyTop, skyLow);
    SetColour(b, 80, 255, 244, 196); // sun
    SetColour(b, 81, 236, 236, 232); // halo
    SetColour(b, 90, 112, 128, 168); // far range
    SetColour(b, 91, 244, 248, 255); // snow
    SetColour(b, 92, 60, 92, 84);    // near range
    const int meadowTop[3] = {96, 152, 64}, meadowLow[3] = {40, 96, 32};
    Ramp(b, 100, 16, meadowTop, meadowLow);
    SetColour(b, 120, 72, 120, 184); // lake
    SetColour(b, 121, 140, 184, 228);

    const int horizon = 360;
    // Dividing by horizon - 1 lets the last row reach the end of the ramp: row 0 gets entry 16 and
    // row 359 gets 16 + 63 = 79.
    for (int y = 0; y < horizon; ++y) std::fill_n(b.ScanLine(y), kW, uint8_t(16 + y * 63 / (horizon - 1)));
    for (int y = 40; y < 180; ++y)
        for (int x = 410; x < 550; ++x) {
            const double d = std::hypot(x - 480.0, y - 110.0);
            // The halo sets every other pixel in a checkerboard, so the sky shows through it
            // without any blended colours.
            if (d < 34) Put(b, x, y, 80);
            else if (d < 44 && (x + y) % 2 == 0) Put(b, x, y, 81);
        }
    for (int x = 0; x < kW; ++x) {
        const int far = int(230 + 38 * std::sin(x * 0.013) + 22 * std::sin(x * 0.037 + 1.0));
        // Snow caps: thicker on the higher peaks.
        const int snow = std::max(0, (250 - far) * 3 / 5);
        // A ridge at row 200 gets (250 - 200) * 3 / 5 = 30 rows of snow; one at row 250 or lower
        // gets none.
        for (int y = far; y < horizon; ++y) Put(b, x, y, y < far + snow ? 91 : 90);
        const int near = int(300 + 26 * std::sin(x * 0.021 + 2.0) + 12 * std::sin(x * 0.057));
        for (int y = near; y < horizon; ++y) Put(b, x, y, 92);
    }
    for (int y = horizon; y < kH; ++y)
        std::fill_n(b.ScanLine(y), kW, uint8_t(100 + (y - horizon) * 15 / (kH - horizon - 1)));
    for (int y = horizon + 10; y < kH - 20; ++y)
        for (int x = 60; x < 400; ++x) {
            const double u = (x - 230.0) / 170.0, v = (y - 415.0) / 40.0;
            // Dividing x by 6 gives neighbouring pixels the same hash argument, so the glints
            // become short level dashes. x / 6 stays below 131, so no two rows share an argument.
            if (u * u + v * v < 1) Put(b, x, y, Hash(unsigned(x / 6 + y * 131)) % 9 == 0 ? 121 : 120);
        }
    return b;
}

TBitmap BackdropPicture() {
    constexpr int kW = 320, kH = 240;
    TBitmap b = Blank(kW, kH);
    const int skyTop[3] = {88, 136, 216}, skyLow[3] = {224, 232, 240};
    Ramp(b, 16, 32, skyTop, skyLow);
    SetColour(b, 60, 24, 72, 40); // forest
    SetColour(b, 61, 40, 104, 56);
    const int dirtFar[3] = {168, 136, 88}, dirtNear[3] = {112, 80, 48};
    Ramp(b, 70, 16, dirtFar, dirtNear);
    SetColour(b, 90, 88, 88, 96); // stones
    SetColour(b, 91, 150, 150, 156);

    const int horizon = 120;
    for (int y = 0; y < horizon; ++y) std::fill_n(b.ScanLine(y), kW, uint8_t(16 + y * 31 / (horizon - 1)));
    for (int y = horizon; y < kH; ++y)
        std::fill_n(b.ScanLine(y), kW, uint8_t(70 + (y - horizon) * 15 / (kH - horizon - 1)));
    // A line of fir trees standing on the horizon.
    for (int tree = 0; tree < 40; ++tree) {
        // Centres are at most 12 pixels apart, and each tree's lowest row is 13 wide, so the feet
        // always join into a closed line.
        const int cx = tree * 8 + int(Hash(unsigned(tree)) % 5), height = 18 + int(Hash(unsigned(tree) + 99) % 22);
        for (int dy = 0; dy < height; ++dy) {
            // For a height of 30, the half width grows from 1 at the tip to 29 * 6 / 30 + 1 = 6 at
            // the foot.
            const int half = (dy * 6) / height + 1;
            for (int dx = -half; dx <= half; ++dx) Put(b, cx + dx, horizon - height + dy, dx < 0 ? 60 : 61);
        }
    }
    for (int x = 0; x < kW; ++x)
        for (int y = horizon; y < horizon + 4; ++y) Put(b, x, y, 60);
    // Stones, larger towards the front.
    for (int i = 0; i < 70; ++i) {
        // Keeps the foot of a stone in rows 128..235, which makes its size r run from 1 at the
        // back to 4 at the front.
        const int y = horizon + 8 + int(Hash(unsigned(i) * 7 + 1) % unsigned(kH - horizon - 12));
        const int x = int(Hash(unsigned(i) * 13 + 5) % kW), r = 1 + (y - horizon) / 30;
        // A stone is built upwards from its foot row y, with its top row in the lighter entry; r =
        // 4 gives 17 x 5 pixels.
        for (int dy = -r; dy <= 0; ++dy)
            for (int dx = -2 * r; dx <= 2 * r; ++dx) Put(b, x + dx, y + dy, dy == -r ? 91 : 90);
    }
    return b;
}

// Pixels between the clouds stay at index 0, whose colour is not set here.
TBitmap CloudPicture() {
    constexpr int kW = 320, kH = 240;
    TBitmap b = Blank(kW, kH);
    SetColour(b, 1, 252, 252, 255); // lit tops
    SetColour(b, 2, 214, 220, 232); // body
    SetColour(b, 3, 168, 176, 196); // underside
    // Each cloud is a row of overlapping puffs; a pixel's shade follows its height
    // within the cloud.
    for (int cloud = 0; cloud < 7; ++cloud) {
        // Each cloud has its own band of rows. With radii up to 15, the puffs stay within rows
        // 5..218, so only x needs wrapping.
        const int cx = int(Hash(unsigned(cloud) * 31 + 3) % kW), cy = 20 + cloud * 30 + int(Hash(unsigned(cloud)) % 12);
        const int puffs = 3 + int(Hash(unsigned(cloud) + 17) % 4);
        for (int p = 0; p < puffs; ++p) {
            // Puffs stand 14 apart with a radius of at least 9, so neighbours overlap. px can lie
            // outside the picture; the wrap below turns -5 into 315.
            const int px = cx + (p - puffs / 2) * 14, r = 9 + int(Hash(unsigned(cloud * 8 + p)) % 7);
            // Stopping at r / 2 cuts the circle off below, which gives the cloud a flat base.
            for (int dy = -r; dy <= r / 2; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (dx * dx + dy * dy > r * r) continue;
                    // With r = 12, rows -12..-7 are lit, -6..2 are body and 3..6 are underside.
                    const uint8_t shade = dy < -r / 2 ? 1 : dy < r / 4 ? 2 : 3;
                    // The picture wraps sideways, as a scrolling layer does.
                    Put(b, ((px + dx) % kW + kW) % kW, cy + dy, shade);
                }
        }
    }
    return b;
}

} // namespace zev::art
