#include "events/core/MonsterHueRules.h"

namespace zev {

namespace {

constexpr int kFullTurn = 360, kHueStep = 10, kHalfTurn = 180;
constexpr int kStripStep = 6;

// A mod N in 0..N-1, whatever the sign of A.
int Wrap(int a, int n) {
    const int r = a % n;
    return r < 0 ? r + n : r;
}

} // namespace

int HueSliderPosition(int hue) { return Wrap(Wrap(hue, kFullTurn) + kHalfTurn, kFullTurn) / kHueStep; }

int HueOfSliderPosition(int position) { return Wrap(position * kHueStep + kHalfTurn, kFullTurn); }

int HueStripLeft(int position) { return kStripStep * position - kHueStripWindow; }

int HueStripHueAt(int x) {
    // Column 216 - 6k is the window's centre at position 18 + k, whose hue is 10k:
    // 10 degrees per 6 columns, falling to the right.
    const int column = Wrap(kHueStripWindow - x, kHueStripWindow);
    return column * kFullTurn / kHueStripWindow;
}

} // namespace zev
