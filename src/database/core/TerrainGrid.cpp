/*
 * Computes the lines of the battle-floor grid and runs the mouse drag that changes them. Press
 * picks the held part and remembers the pointer, Move turns pointer travel into a new top, angle
 * or slant, and Cancel or Release ends the drag. The bottom line is not stored: it is derived from
 * top and angle, so a new bottom position goes back through GridAngle.
 */
#include "database/core/TerrainGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zev {

namespace {

int32_t To32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Truncates towards 0: angle 392 and part 120 give 45.84, so 45.
int64_t Part(int32_t angle, int part) { return int64_t(std::trunc(std::sin(angle / 1000.0) * part)); }

constexpr int64_t kSlantMax = 64000;
constexpr int32_t kTopMax = 214;
constexpr int64_t kBottomMax = 219;
constexpr int64_t kMinDepth = 4;

} // namespace

int32_t GridBottom(int32_t y0, int32_t angle) { return To32(int64_t(y0) + Part(angle, 120)); }

int32_t GridLine(int32_t y0, int32_t angle, int part) { return To32(int64_t(y0) + Part(angle, part)); }

int32_t GridAngle(int64_t depth) {
    const double ratio = std::clamp(double(depth) / 120.0, -1.0, 1.0);
    return int32_t(std::trunc(std::asin(ratio) * 1000.0));
}

std::array<TGridSegment, 5> GridSideLines(int32_t y0, int32_t angle, int32_t slant) {
    const int32_t y1 = GridBottom(y0, angle);
    const int32_t s = slant / 1000;
    return {{{160, y1, 160, y0},
             {24, y1, To32(24 + int64_t(s)), y0},
             {48, y1, To32(48 + int64_t(s)), y0},
             {272, y1, To32(272 - int64_t(s)), y0},
             {296, y1, To32(296 - int64_t(s)), y0}}};
}

TStepped StepDrag(int32_t pointer, int32_t kept, int64_t value, int32_t step, int64_t perStep, int64_t low,
                  int64_t high) {
    const int64_t half = step / 2;
    // The kept position is 64-bit here so that steps and differences near the 32-bit limits cannot
    // overflow.
    int64_t k = kept;
    // With step 4, kept 100 and pointer 107, two steps are taken and kept becomes 108. At the
    // limit kept stops as well, so the pointer must come back to it before the value turns round.
    while (pointer - k > half && value < high) {
        value += perStep;
        k += step;
    }
    // The limit is tested before the step, so the value can end up to one perStep below low;
    // callers clamp it afterwards.
    while (k - pointer > half && value >= low) {
        value -= perStep;
        k -= step;
    }
    return {value, To32(k)};
}

int64_t SnapToStep(int64_t value, int32_t step, int64_t lo, int64_t hi) {
    if (step > 1) {
        // The remainder keeps the value's sign: a value below 0 moves towards 0.
        int64_t r = value % step;
        // With step 4, 23 has remainder 3 and becomes 24, while 22 has remainder 2 and becomes 20.
        if (r > step / 2) r -= step;
        value -= r;
    }
    return std::clamp(value, lo, hi);
}

void TGridDrag::Load(int32_t y0, int32_t angle, int32_t slant) {
    FY0 = FBeforeY0 = y0;
    FAngle = FBeforeAngle = angle;
    FSlant = FBeforeSlant = slant;
    FHeld = hNone;
    FLeft = false;
}

bool TGridDrag::Press(int32_t x, int32_t y, bool left) {
    FHeld = hNone;
    const int64_t y0 = FY0, y1 = Y1();
    auto inBand = [y](int64_t line) { return y >= line - 4 && y < line + 4; };
    // The bottom line is tested first and wins where the two bands overlap on a shallow grid.
    if (y1 - y0 >= kMinDepth && inBand(y1)) FHeld = hBottom;
    else if (inBand(y0)) FHeld = hTop;
    else if (y > y0 && y < y1) FHeld = hSlant;
    if (FHeld == hNone) return false;
    FLeft = left;
    FKeptX = x;
    FKeptY = y;
    FBeforeY0 = FY0;
    FBeforeAngle = FAngle;
    FBeforeSlant = FSlant;
    return true;
}

bool TGridDrag::Move(int32_t x, int32_t y, bool shift) {
    if (!Dragging()) return false;
    const int32_t step = shift ? 1 : 4;
    // Saved at every movement, not just at the press, so Cancel undoes the last movement only.
    FBeforeY0 = FY0;
    FBeforeAngle = FAngle;
    FBeforeSlant = FSlant;
    int64_t y0 = FY0;
    int32_t angle = FAngle;
    if (FHeld == hSlant) {
        // Slant changes by 200 per pointer pixel, so a step of 4 pixels adds 800.
        const TStepped moved = StepDrag(x, FKeptX, FSlant, step, 200 * int64_t(step), 1, kSlantMax);
        FKeptX = moved.Kept;
        FSlant = int32_t(std::clamp<int64_t>(moved.Value, 0, kSlantMax));
    } else {
        const int64_t held = FHeld == hTop ? y0 : int64_t(Y1());
        const TStepped moved = StepDrag(y, FKeptY, held, step, step, 24, 220);
        FKeptY = moved.Kept;
        const int64_t value = SnapToStep(moved.Value, step, 0, 240);
        if (FHeld == hTop) {
            y0 = std::min<int64_t>(value, kTopMax);
        } else {
            // A depth above 120 has no angle, as the sine would pass 1.
            const int64_t y1 = std::clamp(value, y0, y0 + 120);
            angle = GridAngle(y1 - y0);
        }
    }
    // The grid stays at least 4 deep and its bottom line inside the preview.
    int64_t y1 = y0 + Part(angle, 120);
    if (y0 + kMinDepth >= y1) {
        y1 = y0 + kMinDepth;
        angle = GridAngle(y1 - y0);
    }
    // Moving the top down keeps the angle until the bottom line would pass 219: top 200 with angle
    // 392 would reach 245, so the depth is cut to 19 and the angle to 159.
    if (y1 > kBottomMax) {
        y1 = kBottomMax;
        angle = GridAngle(y1 - y0);
    }
    FY0 = To32(y0);
    FAngle = angle;
    return FY0 != FBeforeY0 || FAngle != FBeforeAngle || FSlant != FBeforeSlant;
}

void TGridDrag::Cancel() {
    FY0 = FBeforeY0;
    FAngle = FBeforeAngle;
    FSlant = FBeforeSlant;
    Release();
}

void TGridDrag::Release() {
    FHeld = hNone;
    FLeft = false;
}

int32_t ClampSpecialRate(int32_t flags, const std::array<int32_t, 4>& rates, int32_t kind, int32_t v) {
    int64_t others = 0;
    // The kind's own rate is skipped because v replaces it: with the others at 50, a v of 70
    // becomes 50.
    for (size_t k = 0; k < kSpecialKinds.size(); ++k)
        if (kSpecialKinds[k] != kind && (flags & kSpecialKinds[k]) != 0) others += rates[k];
    return int32_t(std::min<int64_t>(v, 100 - std::min<int64_t>(100, others)));
}

} // namespace zev
