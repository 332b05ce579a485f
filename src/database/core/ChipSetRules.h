#pragma once
// The rules of the chip set page, free of Qt: the chip a palette cell shows, the
// passage cycles of a click, the quarter of a cell under the pointer and its
// direction bit, the digits of a terrain number and the icons a cell's overlay
// draws in each mode.
#include <cstdint>
#include <vector>

namespace zev {

// The chips of the two palettes, six to a row.
inline constexpr int kLowerChips = 162;
inline constexpr int kUpperChips = 144;
inline constexpr int kPaletteColumns = 6;

// The chip id a palette index draws: lower 0, 1 -> i x 1000 + 49; 2 -> 2049;
// 3..5 -> 3000 + (i - 3) x 50; 6..17 -> 4049 + (i - 6) x 50; 18..161 -> 5000 +
// (i - 18); upper i -> 10000 + i.
int32_t ChipIdAt(bool lower, int index);

// Whether the square is offered for a lower chip: palette rows 1 and 2 (6..17).
bool SquareAllowed(bool lower, int index);

// The passage flags after a click: the left button steps circle, cross, star,
// square (where allowed), circle; the right one the other way. Bits 6 and 7 stay.
int32_t CyclePassage(int32_t flags, bool left, bool squareAllowed);

// The quarter of a cell under the pointer (px, py inside the 32 x 32 cell), as the
// bit it stands for: 3 up, 2 right, 1 left, 0 down.
int QuarterAt(int px, int py);
// Flips the bit of the quarter.
int32_t ToggleDirection(int32_t flags, int quarter);

// A digit of a terrain number and its x offset in the cell (drawn at y + 8).
struct TDigit {
    int Digit;
    int X;
};
// The digits of a terrain id: none for 0 or less; one to four digits centred in
// the cell (x offsets 12; 8, 16; 4, 12, 20; 0, 8, 16, 24); a larger value shows
// its last four digits at the four-digit places.
std::vector<TDigit> TerrainDigitX(int32_t value);

// The edit modes of the palettes.
enum class TChipMode { Terrain, Passage, Direction, Counter };

// The icons of the icon sheets, in sheet order.
enum TChipIcon : int {
    ciCircle,
    ciCross,
    ciStar,
    ciSquare,
    ciDiamond,
    ciDown,
    ciLeft,
    ciRight,
    ciUp,
    ciClosed,
};

// One icon of a cell's overlay at (X, Y) of the cell, drawn from the highlight
// sheet when Highlight.
struct TOverlayIcon {
    int Icon;
    int X, Y;
    bool Highlight;
};
// The icons a cell shows in a mode other than Terrain: the passage icon, the four
// direction icons (arrow or closed side; only the quarter under the pointer
// highlighted) or the counter mark. Quarter is -1 when the pointer is not over the
// cell.
std::vector<TOverlayIcon> CellOverlay(TChipMode mode, int32_t flags, int quarter);

} // namespace zev
