#pragma once
// The rules of the terrain page, free of Qt: the battle-floor grid drawn in the
// 320 x 240 preview and dragged there, and the limit on the special battle rates.
// The grid is a top line y0, a depth angle in thousandths of a radian (the bottom
// line lies Trunc(Sin(angle / 1000) x 120) below y0) and a slant in thousandths of a
// pixel (the side lines lean by Trunc(slant / 1000) from the bottom to the top).
// Stored values come from files: arithmetic on them is 64-bit, results 32-bit.
#include <array>
#include <cstdint>

namespace zev {

// y0 + Trunc(Sin(angle / 1000) x 120).
int32_t GridBottom(int32_t y0, int32_t angle);
// y0 + Trunc(Sin(angle / 1000) x part): the inner lines at parts 33 and 66.
int32_t GridLine(int32_t y0, int32_t angle, int part);
// Trunc(ArcSin(depth / 120) x 1000), the argument limited to -1..1.
int32_t GridAngle(int64_t depth);

// One line of the grid, from (X1, Y1) to (X2, Y2).
struct TGridSegment {
    int32_t X1, Y1, X2, Y2;
};
// The five side lines from the bottom line up to the top line: x 160 upright, 24
// and 48 leaning right by s, 272 and 296 leaning left by s.
std::array<TGridSegment, 5> GridSideLines(int32_t y0, int32_t angle, int32_t slant);

// The step-and-snap routine of the preview drags: while the pointer lies past the
// kept position by more than half a step, the value moves by perStep (up while it is
// below high, down while it is at least low) and the kept position by the step.
struct TStepped {
    int64_t Value;
    int32_t Kept;
};
TStepped StepDrag(int32_t pointer, int32_t kept, int64_t value, int32_t step, int64_t perStep, int64_t low,
                  int64_t high);
// The value moved to a multiple of the step (a remainder above half a step rounds
// up, one of half or less down), then limited to lo..hi.
int64_t SnapToStep(int64_t value, int32_t step, int64_t lo, int64_t hi);

// The drag of the grid in the preview. Press, Move, the right press (Cancel) and
// Release take the pointer's preview coordinates.
class TGridDrag {
public:
    enum THeld : int { hNone = -1, hTop = 0, hBottom = 1, hSlant = 2 };

    // Takes a record's values and drops any held item.
    void Load(int32_t y0, int32_t angle, int32_t slant);
    // A press: drops the held item, then looks for the bottom line (when the grid is
    // at least 4 deep), the top line (bands 8 pixels high from y - 4) and the area
    // between them (the slant). Answers whether an item is held; only a left press
    // drags.
    bool Press(int32_t x, int32_t y, bool left);
    // A pointer movement while the left button drags, Shift for single pixels.
    // Answers whether the grid changed.
    bool Move(int32_t x, int32_t y, bool shift);
    // A right press during the drag: the values from before the last movement are
    // put back and the item dropped.
    void Cancel();
    void Release();

    THeld Held() const { return FHeld; }
    bool Dragging() const { return FHeld != hNone && FLeft; }
    int32_t Y0() const { return FY0; }
    int32_t Y1() const { return GridBottom(FY0, FAngle); }
    int32_t Angle() const { return FAngle; }
    int32_t Slant() const { return FSlant; }

private:
    int32_t FY0 = 120, FAngle = 392, FSlant = 16000;
    int32_t FBeforeY0 = 120, FBeforeAngle = 392, FBeforeSlant = 16000;
    THeld FHeld = hNone;
    bool FLeft = false;
    int32_t FKeptX = 0, FKeptY = 0;
};

// The special battle kinds 1, 2, 4 and 8 and their rates, in that order.
inline constexpr std::array<int32_t, 4> kSpecialKinds{1, 2, 4, 8};
// Min(v, 100 - Min(100, o)), o the sum of the rates of the other kinds set in flags.
int32_t ClampSpecialRate(int32_t flags, const std::array<int32_t, 4>& rates, int32_t kind, int32_t v);

} // namespace zev
