/*
 * Turns the pointer's offset from the origin into one tick's two steps and the matching cursor.
 * WheelStep takes the distance and angle, Speed turns the distance beyond 8 pixels into a length,
 * and sine and cosine share that length between the axes before RoundHalfEven makes whole steps.
 */
#include "controls/WheelStep.h"

#include "controls/CursorIds.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace zev {

int RoundHalfEven(double x) {
    // floor() rounds downward for negatives too, so -2.5 gives low = -3, which is odd, and the
    // result is -2, while 2.5 stays at 2.
    const double low = std::floor(x);
    const double rest = x - low;
    double r = low;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(low, 2.0) != 0.0)) r = low + 1;
    return int(r);
}

namespace {

// Grows a little faster than the distance beyond the 8 quiet pixels.
double Speed(double distance) { return distance > 8 ? std::pow(distance - 8, 1.2) : 0.0; }

int OctantCursor(double angle) {
    constexpr double pi = std::numbers::pi;
    static constexpr int kCursors[] = {crWheelW,  crWheelNW, crWheelN,  crWheelNE, crWheelE,
                                       crWheelSE, crWheelS,  crWheelSW, crWheelW};
    // The eighth turn added centres each octant on its direction: straight up, a = -pi/2, gives
    // 2.5 and so index 2, crWheelN. West lies on both sides of the ±pi seam and therefore stands
    // at both ends of the table.
    int k = int((angle + pi + pi / 8) / (2 * pi) * 8);
    if (k < 0) k = 0;
    if (k > 8) k = 8;
    return kCursors[k];
}

} // namespace

TWheelStep WheelStep(int dx, int dy, bool canScrollHorz, bool canScrollVert) {
    const double d = std::hypot(double(dx), double(dy));
    const double a = std::atan2(double(dy), double(dx));
    const double s = Speed(d);
    TWheelStep step;
    if (canScrollVert && !canScrollHorz) {
        step.H = dx;
        step.V = std::abs(dy) <= 8 ? 0 : RoundHalfEven(s * std::sin(a));
        step.Cursor = step.V < 0 ? crWheelN : step.V > 0 ? crWheelS : crWheelNS;
    } else if (canScrollHorz && !canScrollVert) {
        step.H = std::abs(dx) <= 8 ? 0 : RoundHalfEven(s * std::cos(a));
        step.V = dy;
        step.Cursor = step.H < 0 ? crWheelW : step.H > 0 ? crWheelE : crWheelWE;
    } else if (d <= 8) {
        step.Cursor = crWheelNSWE;
    } else {
        step.H = RoundHalfEven(s * std::cos(a));
        step.V = RoundHalfEven(s * std::sin(a));
        step.Cursor = OctantCursor(a);
    }
    return step;
}

} // namespace zev
