#pragma once
// The millisecond clock the players time their start-up, events and fades by.
// Players take it by reference so that tests can drive time by hand.
#include <cstdint>

namespace zev {

class IClock {
public:
    virtual ~IClock() = default;
    // Milliseconds since an arbitrary start; wraps like any 32-bit tick count.
    virtual uint32_t NowMs() = 0;
};

// The monotonic system clock.
class TSteadyClock : public IClock {
public:
    uint32_t NowMs() override;
};

// The process-wide steady clock.
IClock& SteadyClock();

} // namespace zev
