/*
 * Turns the character patterns into images on the first request and afterwards answers references
 * to the stored pictures.
 */
#include "controls/MarkArt.h"

#include <array>

namespace zev {

namespace {

// '#' is the mark's colour, '.' white.
constexpr const char* kPatterns[kMarkPictureCount][8] = {
    {"...##...", "..#..#..", ".#....#.", ".#....#.", ".######.", ".#....#.", ".#....#.", "........"},
    {".#####..", ".#....#.", ".#....#.", ".#####..", ".#....#.", ".#....#.", ".#####..", "........"},
    {"..####..", ".#....#.", ".#......", ".#......", ".#......", ".#....#.", "..####..", "........"},
    {".####...", ".#...#..", ".#....#.", ".#....#.", ".#....#.", ".#...#..", ".####...", "........"},
    {".######.", ".#......", ".#......", ".#####..", ".#......", ".#......", ".######.", "........"},
    {"........", "......#.", ".....##.", "#...##..", "##.##...", ".###....", "..#.....", "........"},
};

// Entry i colours pattern i, so both tables must keep the same order.
constexpr QRgb kColours[kMarkPictureCount] = {
    qRgb(224, 32, 64), qRgb(192, 64, 0), qRgb(0, 96, 0), qRgb(32, 0, 128), qRgb(128, 0, 128), qRgb(0, 0, 0),
};

// A '#' becomes an opaque pixel, since qRgb sets full alpha. Other characters become white with
// alpha 0, which lets the background show through when the picture is drawn.
QImage Draw(int index) {
    QImage image(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, kPatterns[index][y][x] == '#' ? kColours[index] : qRgba(255, 255, 255, 0));
    return image;
}

} // namespace

const QImage& MarkPicture(int index) {
    static const std::array<QImage, kMarkPictureCount> pictures = [] {
        std::array<QImage, kMarkPictureCount> all;
        for (int i = 0; i < kMarkPictureCount; ++i) all[size_t(i)] = Draw(i);
        return all;
    }();
    // An index out of range takes the nearest picture: -1 gives 0 and 9 gives 5. The reference
    // stays valid because the array is static.
    return pictures[size_t(std::clamp(index, 0, kMarkPictureCount - 1))];
}

} // namespace zev
