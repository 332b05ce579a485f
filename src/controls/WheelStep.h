#pragma once
// The step rule of middle-button scrolling, without windows: from the pointer's
// offset to the origin (screen y grows downward) and the directions the frame can
// scroll, the steps of one tick and the cursor that shows them.
namespace zev {

struct TWheelStep {
    int H = 0;      // horizontal step
    int V = 0;      // vertical step
    int Cursor = 0; // a cursor id crWheelNSWE .. crWheelSE (ScreenCursors.h)
    bool operator==(const TWheelStep&) const = default;
};

// With d the distance, a the angle atan2(dy, dx) and s = (d - 8)^1.2, rounded to
// the nearest integer with halves to even:
//   vertical only:   h = dx, v = 0 within 8 pixels vertically, else s·sin a
//   horizontal only: h = 0 within 8 pixels horizontally, else s·cos a; v = dy
//   both:            nothing within 8 pixels, else s·cos a and s·sin a, the
//                    cursor by the octant of a.
// (A step along a direction that cannot scroll is clamped away by the frame.)
TWheelStep WheelStep(int dx, int dy, bool canScrollHorz, bool canScrollVert);

// The nearest integer, halves to the even one.
int RoundHalfEven(double x);

} // namespace zev
