/*
 * Computes what a chip palette shows and how clicks change a chip's flag word. Bits 0 to 3 are the
 * directions, 0x10 the star, 0x20 the square and 0x40 the counter. CyclePassage and
 * ToggleDirection return new flags for the caller to store, and CellOverlay turns flags and the
 * quarter from QuarterAt into icons.
 */
#include "database/core/ChipSetRules.h"

#include <cstddef>

namespace zev {

namespace {

constexpr int32_t kDirections = 0x0F, kStar = 0x10, kSquare = 0x20;
constexpr int32_t kCounter = 0x40;

} // namespace

int32_t ChipIdAt(bool lower, int index) {
    if (!lower) return 10000 + index;
    if (index <= 1) return index * 1000 + 49;
    if (index == 2) return 2049;
    if (index <= 5) return 3000 + (index - 3) * 50;
    if (index <= 17) return 4049 + (index - 6) * 50;
    return 5000 + (index - 18);
}

bool SquareAllowed(bool lower, int index) { return lower && index >= 6 && index <= 17; }

int32_t CyclePassage(int32_t flags, bool left, bool squareAllowed) {
    // The bits outside the passage group are set aside and put back at the end, so a click leaves
    // the counter bit as it was.
    const int32_t kept = flags & ~(kDirections | kStar | kSquare);
    int32_t v = flags & (kDirections | kStar | kSquare);
    if (left) {
        // The square is tested before the star because its state carries both bits, 0x30. Left
        // clicks run 0x0F, 0, 0x1F, 0x30 and back to 0x0F; without the square, 0x1F drops its star
        // and becomes 0x0F.
        if (v & kSquare) v = kDirections;
        else if (v & kStar) v = squareAllowed ? (kStar | kSquare) : (v & kDirections);
        else if ((v & kDirections) == 0) v = kDirections | kStar;
        else v = 0;
    } else {
        if (v & kSquare) v = kDirections | kStar;
        else if (v & kStar) v = 0;
        else if ((v & kDirections) == 0) v = kDirections;
        else v = squareAllowed ? (kStar | kSquare) : (v | kStar);
    }
    return kept | v;
}

int QuarterAt(int px, int py) {
    // The cell's two diagonals part the quarters: (16, 2) gives 3 and (2, 16) gives 1. Points on a
    // diagonal fall through to the later tests, so (0, 0) gives 1.
    if (py < px && py < 32 - px) return 3;
    if (py < px) return 2;
    if (py < 32 - px) return 1;
    return 0;
}

int32_t ToggleDirection(int32_t flags, int quarter) {
    if (quarter < 0 || quarter > 3) return flags;
    return flags ^ (1 << quarter);
}

std::vector<TDigit> TerrainDigitX(int32_t value) {
    if (value <= 0) return {};
    static constexpr int kStart[5] = {0, 12, 8, 4, 0};
    int64_t v = value % 10000;
    // The count comes from the full value, so 10005 keeps its leading zeros and shows 0005.
    const int count = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    std::vector<TDigit> digits(std::size_t(count), TDigit{0, 0});
    for (int k = count - 1; k >= 0; --k) {
        digits[std::size_t(k)] = {int(v % 10), kStart[count] + 8 * k};
        v /= 10;
    }
    return digits;
}

std::vector<TOverlayIcon> CellOverlay(TChipMode mode, int32_t flags, int quarter) {
    const bool over = quarter >= 0;
    switch (mode) {
    case TChipMode::Terrain: return {};
    case TChipMode::Passage: {
        const int icon = (flags & kSquare)            ? ciSquare
                         : (flags & kStar)            ? ciStar
                         : (flags & kDirections) == 0 ? ciCross
                                                      : ciCircle;
        return {{icon, 8, 8, over}};
    }
    case TChipMode::Direction: {
        const struct {
            int Bit, Arrow, X, Y;
        } sides[] = {{0, ciDown, 8, 16}, {1, ciLeft, 0, 8}, {2, ciRight, 16, 8}, {3, ciUp, 8, 0}};
        std::vector<TOverlayIcon> icons;
        for (const auto& s : sides)
            icons.push_back({(flags & (1 << s.Bit)) ? s.Arrow : int(ciClosed), s.X, s.Y, quarter == s.Bit});
        return icons;
    }
    case TChipMode::Counter: return {{(flags & kCounter) ? int(ciDiamond) : int(ciClosed), 8, 8, over}};
    }
    return {};
}

} // namespace zev
