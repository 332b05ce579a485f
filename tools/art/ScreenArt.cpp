// Full-screen pictures of 320 x 240: the title, the game-over picture, the frame
// laid over the game screen, and a smaller panorama; plus the emblem picture shown
// by picture commands. Titles carry no lettering: the game's own title is text.
#include "art/ArtDraw.h"
#include "art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

namespace zev::art {

namespace {

using namespace draw;

constexpr int kScreenW = 320, kScreenH = 240;

// Rows 0 .. Horizon - 1 in a vertical ramp of Count entries from First.
void Sky(TBitmap& b, int first, int count, int horizon) {
    for (int y = 0; y < horizon; ++y)
        std::fill_n(b.ScanLine(y), b.Width(), uint8_t(first + y * (count - 1) / std::max(1, horizon - 1)));
}

} // namespace

TBitmap TitlePicture() {
    TBitmap b = Blank(kScreenW, kScreenH);
    const int dusk[3] = {40, 24, 88}, glow[3] = {248, 176, 120};
    Ramp(b, 16, 48, dusk, glow);
    SetColour(b, 70, 32, 24, 48);    // castle
    SetColour(b, 71, 255, 232, 140); // windows
    SetColour(b, 72, 24, 40, 40);    // hills
    SetColour(b, 73, 255, 255, 255); // stars
    SetColour(b, 74, 200, 160, 64);  // the banner
    SetColour(b, 75, 120, 72, 24);
    const int horizon = 190;
    Sky(b, 16, 48, kScreenH);
    for (int i = 0; i < 60; ++i)
        Put(b, int(Hash(unsigned(i) * 3 + 1) % kScreenW), int(Hash(unsigned(i) * 5 + 2) % 90), 73);
    for (int x = 0; x < kScreenW; ++x) {
        const int hill = int(horizon - 14 * std::sin(x * 0.02) - 6 * std::sin(x * 0.07 + 1));
        FillRect(b, x, hill, 1, kScreenH - hill, 72);
    }
    // The castle: a keep with two towers and battlements.
    FillRect(b, 120, 110, 80, 90, 70);
    FillRect(b, 100, 90, 24, 110, 70);
    FillRect(b, 196, 90, 24, 110, 70);
    for (int k = 0; k < 4; ++k) {
        FillRect(b, 100 + k * 6, 84, 4, 6, 70);
        FillRect(b, 196 + k * 6, 84, 4, 6, 70);
    }
    for (int k = 0; k < 10; ++k) FillRect(b, 120 + k * 8, 104, 5, 6, 70);
    for (int k = 0; k < 3; ++k) {
        FillRect(b, 108, 100 + k * 22, 6, 9, 71);
        FillRect(b, 206, 100 + k * 22, 6, 9, 71);
        FillRect(b, 140 + k * 16, 130, 6, 10, 71);
    }
    FillEllipse(b, 160, 182, 10, 14, 71); // the gate's light
    FillRect(b, 150, 182, 21, 18, 71);
    // An empty banner where the title text goes.
    FillRect(b, 60, 24, 200, 40, 74);
    FillRect(b, 64, 28, 192, 32, 75);
    return b;
}

TBitmap GameOverPicture() {
    TBitmap b = Blank(kScreenW, kScreenH);
    const int top[3] = {8, 0, 8}, low[3] = {96, 8, 16};
    Ramp(b, 16, 32, top, low);
    SetColour(b, 60, 112, 112, 120); // stone
    SetColour(b, 61, 72, 72, 80);
    SetColour(b, 62, 24, 16, 16); // ground
    SetColour(b, 63, 40, 80, 32); // grass
    Sky(b, 16, 32, kScreenH);
    FillRect(b, 0, 196, kScreenW, 44, 62);
    // A grave stone with a cross, and tufts of grass.
    FillEllipse(b, 160, 110, 36, 30, 60);
    FillRect(b, 124, 110, 73, 88, 60);
    FillRect(b, 186, 100, 11, 98, 61);
    FillRect(b, 156, 120, 9, 48, 61);
    FillRect(b, 144, 132, 33, 9, 61);
    for (int i = 0; i < 40; ++i) {
        const int x = int(Hash(unsigned(i) + 7) % kScreenW);
        FillRect(b, x, 192 + int(Hash(unsigned(i) + 70) % 4), 2, 5, 63);
    }
    return b;
}

TBitmap FramePicture() {
    TBitmap b = Blank(kScreenW, kScreenH);
    const int dark[3] = {96, 64, 24}, light[3] = {248, 216, 120};
    Ramp(b, 16, 8, dark, light);
    // A gilt border of twelve pixels, bevelled, with studs every 32 pixels; the
    // inside stays index 0, transparent over the game screen.
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            const int ring = std::min({x, y, kScreenW - 1 - x, kScreenH - 1 - y});
            if (ring >= 12) continue;
            const int shade = ring < 2 ? 1 : ring > 9 ? 2 : (x + y) % 16 < 8 ? 6 : 5;
            b.ScanLine(y)[x] = uint8_t(16 + shade);
        }
    for (int x = 16; x < kScreenW; x += 32) {
        FillEllipse(b, x, 6, 3, 3, 23);
        FillEllipse(b, x, kScreenH - 6, 3, 3, 23);
    }
    for (int y = 16; y < kScreenH; y += 32) {
        FillEllipse(b, 6, y, 3, 3, 23);
        FillEllipse(b, kScreenW - 6, y, 3, 3, 23);
    }
    return b;
}

TBitmap EmblemPicture() {
    TBitmap b = Blank(kEmblemWidth, kEmblemHeight);
    SetColour(b, 0, 0, 128, 128);
    SetColour(b, 1, 24, 20, 28);
    const int blue[3] = {24, 48, 128}, sky[3] = {96, 144, 232};
    Ramp(b, 16, 8, blue, sky);
    SetColour(b, 30, 248, 216, 72); // the star
    SetColour(b, 31, 176, 128, 32);
    // A shield: straight top, sides curving to a point; a five-pointed star on it.
    const double cx = kEmblemWidth / 2.0;
    for (int y = 8; y < kEmblemHeight - 4; ++y) {
        const double t = double(y - 8) / (kEmblemHeight - 12);
        const double half = t < 0.5 ? 64 : 64 * std::sqrt(std::max(0.0, 1 - (t - 0.5) * (t - 0.5) * 4));
        for (int x = int(cx - half); x < int(cx + half); ++x)
            Put(b, x, y, uint8_t(16 + std::clamp(int((x + y) / 32), 0, 7)));
    }
    for (int y = 0; y < kEmblemHeight; ++y)
        for (int x = 0; x < kEmblemWidth; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - 54, r = std::hypot(dx, dy);
            const double a = std::atan2(dy, dx) + 1.5707963267948966;
            const double spike = 0.5 + 0.5 * std::cos(5 * a);
            if (r < 14 + 18 * spike * spike) Put(b, x, y, r < 10 + 10 * spike ? 30 : 31);
        }
    Outline(b, 0, 0, kEmblemWidth, kEmblemHeight, 1);
    return b;
}

TBitmap SmallPanoramaPicture() {
    const TBitmap large = PanoramaPicture();
    TBitmap b = Blank(large.Width() / 2, large.Height() / 2);
    b.Palette = large.Palette;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.ScanLine(y)[x] = large.ScanLine(2 * y)[2 * x];
    return b;
}

} // namespace zev::art
