#pragma once
// Integer rules shared by the players: the rounding multiply-divide and the
// mappings of the sound records' percentages onto device units (hundredths of a
// decibel for volume and pan, hertz for playback frequency).
#include <algorithm>
#include <cstdint>

namespace zev {

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0
// or the result does not fit 32 bits.
inline int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    int64_t p = int64_t(a) * b;
    bool negative = (p < 0) != (c < 0);
    uint64_t ap = p < 0 ? uint64_t(-p) : uint64_t(p);
    uint64_t ac = c < 0 ? uint64_t(-int64_t(c)) : uint64_t(c);
    uint64_t q = (ap + ac / 2) / ac;
    if (q > uint64_t(INT32_MAX)) return -1;
    return negative ? -int32_t(q) : int32_t(q);
}

inline int ClampInt(int64_t v, int lo, int hi) { return int(std::clamp<int64_t>(v, lo, hi)); }

// The quietest device volume: silence.
constexpr int32_t kSilentVolume = -10000;

// Device volume of a volume percent at a fade level percent: silent when either is
// 0, else 35 hundredths of a decibel per percent of the product, 0 at 100 %.
inline int32_t PercentToVolume(int volume, int fadeLevel) {
    int v = volume * fadeLevel;
    if (v == 0) return kSilentVolume;
    return (v / 100) * 35 - 3500;
}

// Device pan of a balance percent: -3000 full left, 0 centre, +3000 full right.
inline int32_t BalanceToPan(int balance) { return balance * 60 - 3000; }

// Playback frequency of a tempo percent for a sound of the given sample rate,
// limited to what a sound buffer accepts.
inline uint32_t TempoToFrequency(int tempo, uint32_t sampleRate) {
    return uint32_t(std::clamp<int64_t>(int64_t(tempo) * sampleRate / 100, 100, 100000));
}

} // namespace zev
