#include "sound/PeriodicTimer.h"

namespace zev {

TPeriodicTimer::TPeriodicTimer(std::chrono::microseconds period, std::function<void()> onTick)
    : FPeriod(period), FOnTick(std::move(onTick)) {
    FThread = std::thread([this] { Run(); });
}

TPeriodicTimer::~TPeriodicTimer() {
    {
        std::lock_guard<std::mutex> g(FMutex);
        FStopping = true;
    }
    FWake.notify_all();
    FThread.join();
}

void TPeriodicTimer::Run() {
    using Clock = std::chrono::steady_clock;
    auto due = Clock::now();
    for (;;) {
        due += FPeriod;
        {
            std::unique_lock<std::mutex> lock(FMutex);
            if (FWake.wait_until(lock, due, [this] { return FStopping; })) return;
        }
        FOnTick();
        // After a stall (a suspended process, a loaded machine) the timer goes on
        // from now instead of firing the missed periods in a burst.
        auto now = Clock::now();
        if (now - due > 10 * FPeriod) due = now;
    }
}

} // namespace zev
