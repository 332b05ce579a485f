/*
 * Serves monotonic milliseconds cut to 32 bits, wrapping about every 49.7 days, from one shared,
 * lazily built clock.
 */
#include "sound/SoundClock.h"

#include <chrono>

namespace zev {

uint32_t TSteadyClock::NowMs() {
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<uint32_t>(ms.count());
}

IClock& SteadyClock() {
    static TSteadyClock clock;
    return clock;
}

} // namespace zev
