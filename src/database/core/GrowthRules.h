#pragma once
// The growth rules of actors and classes: the experience a level needs, the lines and
// bars of the experience dialog, and the parameter curves' graph, thumbnails, mouse
// drawing, generated curves and quality presets.
#include "ZEV_RT/BattlerTraits.h"
#include "ZEV_RT/RandomSource.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev {

// The experience shown for a total beyond 9,999,999 (the list dashes it).
inline constexpr int32_t kExpCap = 10000000;

// The total experience of a level (0 below level 2), summed in floating point and
// capped to kExpCap as soon as a partial total exceeds 9,999,999.
int32_t ExpForLevel(int32_t base, int32_t increase, int32_t correction, int level);

// One line of the experience list: tab 0 the total ("L%2d : %7d", dashed when capped),
// tab 1 the experience to the next level (dashed at level 99 and when the next total is
// capped).
std::string ExpListText(int32_t base, int32_t increase, int32_t correction, int level, int tab);

// The top of a level's bar on an experience graph of height h (client height - 1).
int ExpBarTop(int32_t total, int h);

struct TCurveColor {
    int R, G, B;
};

// A parameter's value range, scales and colour; parameters outside 0..5 answer
// parameter 5's.
struct TCurveParam {
    const char* Caption;
    int Min, Max;
    int GraphScale;     // value per pixel of the curve dialog's graph
    int ThumbnailScale; // value per pixel of the page's thumbnails
    TCurveColor Color;
};
const TCurveParam& CurveParam(int param);

// The curve dialog's graph: 5 pixels per level, 250 high.
inline constexpr int kCurveGraphWidth = 495;
inline constexpr int kCurveGraphHeight = 250;
inline constexpr int kCurveLevelWidth = 5;

// The top of a level's bar on a 100 x 58 thumbnail: 54 - v div scale.
int CurveBarTop(int value, int scale);

// The level under a graph x and the value under a graph y.
int CurveLevelAt(int x);
int CurveValueAt(int y, int scale);

// The pointer's state while drawing: the last level and value (0, 0 after a press).
struct TCurveStroke {
    int LastLevel = 0;
    int LastValue = 0;
};

// One mouse move of a stroke to level x with value y: the levels from the last one to
// x get the values on the straight line between them, kept in the parameter's range;
// level x (when within 1..99) gets y, kept in range; the stroke moves to (x, y).
void DrawCurveSegment(TParamCurves& values, int param, TCurveStroke& stroke, int x, int y);

// The curve from a (level 1) to b (level 99) along the cubic Bezier curve of the growth
// type (-2 rises early .. 8 late): element L - 1 holds level L; levels 2..98 take the
// topmost value of the curve's pixels in their column.
std::array<int, TParamCurves::MaxLevel> GenerateCurve(int a, int b, int growth);

// The four presets' quality pairs, "天才型" .. "劣等型".
struct TCurveQuality {
    int P, Q;
};
inline constexpr std::array<TCurveQuality, 4> kCurvePresets{{{5, 80}, {4, 60}, {3, 40}, {2, 20}}};

// A preset's level-1 and level-99 values and growth type, drawn in this order:
// Random(2), Random(c + that), Random(20), Random(c), Random(3) (c = 100 for max HP,
// else 10).
struct TCurvePreset {
    int Level1, Level99, Growth;
};
TCurvePreset CurvePreset(int param, int p, int q, TRandomSource& random);

} // namespace zev
