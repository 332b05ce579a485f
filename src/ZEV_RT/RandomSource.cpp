/*
 * Draws bounded integers from a seeded engine and keeps one shared instance that lives until the
 * program ends.
 */
#include "ZEV_RT/RandomSource.h"

#include <chrono>

namespace zev {

int TSeededRandom::Next(int n) {
    // Returns before the engine is touched, so an empty range uses up no draw.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(FEngine);
}

TRandomSource& CommonRandom() {
    static TSeededRandom source(
        static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return source;
}

} // namespace zev
