/*
 * Works out experience totals and parameter curves, and converts them to list lines, bar positions
 * and pointer values. A curve is either drawn by hand, where DrawCurveSegment writes one mouse
 * move into TParamCurves, or computed by GenerateCurve from two end values and a growth type such
 * as CurvePreset supplies. The stroke object carries the last point from one move to the next.
 */
#include "database/core/GrowthRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zev {

int32_t ExpForLevel(int32_t base, int32_t increase, int32_t correction, int level) {
    if (level < 2) return 0;
    const double steps = level - 1;
    double sum = 0;
    double r = 0;
    for (int c = 2; c <= level; ++c) {
        sum += static_cast<double>(c - 1) * increase;
        // The step count is fixed by the target level, so only the increase part changes from pass
        // to pass. Base 30, increase 10, correction 0 at level 3: 2 x 30 + (10 + 20) = 90.
        r = std::trunc(steps * base + sum + steps * correction);
        if (r > 9999999) return kExpCap;
    }
    // Only damaged (negative) values get below the 32-bit range.
    return static_cast<int32_t>(std::max(r, static_cast<double>(std::numeric_limits<int32_t>::min())));
}

std::string ExpListText(int32_t base, int32_t increase, int32_t correction, int level, int tab) {
    char text[48];
    const int32_t total = ExpForLevel(base, increase, correction, level);
    bool dashed;
    long long value;
    if (tab == 0) {
        dashed = total == kExpCap;
        value = total;
    } else {
        const int32_t next = ExpForLevel(base, increase, correction, level + 1);
        dashed = level >= TParamCurves::MaxLevel || next > 9999999;
        value = static_cast<long long>(next) - total;
    }
    if (dashed) std::snprintf(text, sizeof text, "L%2d : -------", level);
    else std::snprintf(text, sizeof text, "L%2d : %7lld", level, value);
    return text;
}

int ExpBarTop(int32_t total, int h) {
    return static_cast<int>(std::trunc(h - h * static_cast<double>(total) * 0.0000001));
}

const TCurveParam& CurveParam(int param) {
    static const TCurveParam params[TParamCurves::ParamCount] = {
        {"最大HP值", 1, 9999, 40, 120, {255, 85, 51}}, {"最大MP值", 0, 999, 4, 12, {238, 85, 255}},
        {"攻击力", 1, 999, 4, 12, {255, 204, 17}},     {"防御力", 1, 999, 4, 12, {17, 221, 51}},
        {"精神力", 1, 999, 4, 12, {85, 119, 255}},     {"敏捷力", 1, 999, 4, 12, {17, 221, 255}},
    };
    return params[std::clamp(param, 0, TParamCurves::ParamCount - 1)];
}

int CurveBarTop(int value, int scale) { return 54 - value / scale; }

// x 0 to 4 is level 1 and 490 to 494 is level 99; x 495 gives 100, which DrawCurveSegment does not
// store.
int CurveLevelAt(int x) { return (x + kCurveLevelWidth) / kCurveLevelWidth; }

int CurveValueAt(int y, int scale) {
    // y 0 at scale 40 gives 10000, above the 9999 limit of max HP; the clamp to the parameter's
    // range comes later, in DrawCurveSegment.
    const long long v = static_cast<long long>(kCurveGraphHeight - y) * scale;
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

void DrawCurveSegment(TParamCurves& values, int param, TCurveStroke& stroke, int x, int y) {
    const TCurveParam& range = CurveParam(param);
    auto store = [&](int level, long long value) {
        if (level >= 1 && level <= TParamCurves::MaxLevel)
            values.SetParam(param, level, static_cast<int>(std::clamp<long long>(value, range.Min, range.Max)));
    };
    // A last level of 0 means there is no point to join yet, and an unchanged level would make d
    // zero and the division below invalid.
    if (stroke.LastLevel > 0 && stroke.LastLevel != x) {
        const long long d = static_cast<long long>(x) - stroke.LastLevel;
        const long long from = std::min<long long>(0, d), to = std::max<long long>(0, d);
        // Works in both directions, since d and i carry the same sign. From (10, 100) to (14,
        // 200), level 12 has i = 2 and gets (2 x 100 + 200 x 2) / 4 = 150.
        for (long long i = from; i <= to; ++i) {
            const long long level = stroke.LastLevel + i;
            if (level < 1 || level > TParamCurves::MaxLevel) continue;
            store(static_cast<int>(level), ((d - i) * stroke.LastValue + static_cast<long long>(y) * i) / d);
        }
    }
    store(x, y);
    stroke.LastLevel = x;
    stroke.LastValue = y;
}

std::array<int, TParamCurves::MaxLevel> GenerateCurve(int a, int b, int growth) {
    // A larger growth moves the inner control points right and lowers their values: with a = 1 and
    // b = 100, growth 0 gives (16, 17) and (32, 33), growth 8 gives (32, 1) and (48, 17).
    const int bend = 2 * growth;
    const long long span = static_cast<long long>(b) - a;
    const double px[4] = {1, bend + 16.0, bend + 32.0, 99};
    const double py[4] = {static_cast<double>(a), static_cast<double>(a + ((16 - bend) * span) / 99),
                          static_cast<double>(a + ((32 - bend) * span) / 99), static_cast<double>(b)};
    // The topmost pixel of each column the one-pixel curve passes through: the curve is
    // sampled and the samples joined by straight pixel lines, so no column is skipped.
    constexpr int kColumns = 100;
    std::array<long long, kColumns> top;
    // Starts above any value so that the first plot wins; after that the smallest y stays, which
    // is the lowest value where a steep part crosses many in one column.
    top.fill(std::numeric_limits<long long>::max());
    auto plot = [&](long long x, long long y) {
        if (x >= 0 && x < kColumns) top[static_cast<size_t>(x)] = std::min(top[static_cast<size_t>(x)], y);
    };
    auto line = [&](long long x0, long long y0, long long x1, long long y1) {
        const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
        const long long sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        long long err = dx + dy;
        for (;;) {
            plot(x0, y0);
            if (x0 == x1 && y0 == y1) break;
            const long long e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    };
    constexpr int kSamples = 256;
    long long lastX = std::llround(px[0]), lastY = std::llround(py[0]);
    for (int s = 1; s <= kSamples; ++s) {
        const double t = static_cast<double>(s) / kSamples, u = 1 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        const long long x = std::llround(w0 * px[0] + w1 * px[1] + w2 * px[2] + w3 * px[3]);
        const long long y = std::llround(w0 * py[0] + w1 * py[1] + w2 * py[2] + w3 * py[3]);
        line(lastX, lastY, x, y);
        lastX = x, lastY = y;
    }
    std::array<int, TParamCurves::MaxLevel> curve{};
    // The ends are set directly, because column 99 of a steep curve can hold values below b.
    curve[0] = a;
    curve[TParamCurves::MaxLevel - 1] = b;
    for (int level = 2; level < TParamCurves::MaxLevel; ++level)
        curve[static_cast<size_t>(level - 1)] = static_cast<int>(top[static_cast<size_t>(level)]);
    return curve;
}

TCurvePreset CurvePreset(int param, int p, int q, TRandomSource& random) {
    const int c = param == TParamCurves::paramMaxHp ? 100 : 10;
    TCurvePreset preset{};
    // Stored before use so that the draws keep their order; C++ leaves the order of two calls
    // within one sum open.
    const int extra = random.Next(2);
    preset.Level1 = random.Next(extra + c) + p * c;
    if (param == TParamCurves::paramAttack || param == TParamCurves::paramDefense) preset.Level1 += 5;
    const int rank = random.Next(20);
    preset.Level99 = (rank + q) * c + random.Next(c);
    preset.Growth = random.Next(3) + 2;
    return preset;
}

} // namespace zev
