#include "sound/PeriodicTimer.h"

namespace zev {

// Waits on the steady clock; the destructor's stop wakes it.
class TPeriodicTimer::TSteadyWaiter : public IWaiter {
public:
    explicit TSteadyWaiter(TPeriodicTimer& timer) : FTimer(timer) {}
    TClock::time_point Now() override { return TClock::now(); }
    bool WaitUntil(TClock::time_point due) override {
        std::unique_lock<std::mutex> lock(FTimer.FMutex);
        return !FTimer.FWake.wait_until(lock, due, [this] { return FTimer.FStopping; });
    }

private:
    TPeriodicTimer& FTimer;
};

TPeriodicTimer::TPeriodicTimer(std::chrono::microseconds period, std::function<void()> onTick,
                               std::function<void(std::exception_ptr)> onError)
    : FPeriod(period), FOnTick(std::move(onTick)), FOnError(std::move(onError)) {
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

std::exception_ptr TPeriodicTimer::Error() const {
    std::lock_guard<std::mutex> g(FMutex);
    return FError;
}

void TPeriodicTimer::RunSchedule(std::chrono::microseconds period, IWaiter& waiter,
                                 const std::function<void()>& onTick) {
    const TClock::time_point start = waiter.Now();
    for (int64_t n = 1;; ++n) {
        // Counted from the start, so neither a late period nor rounding moves the
        // periods after it.
        if (!waiter.WaitUntil(start + n * period)) return;
        onTick();
    }
}

// The thread's whole body: nothing the function throws gets past it.
void TPeriodicTimer::Run() {
    std::exception_ptr error;
    try {
        TSteadyWaiter waiter(*this);
        RunSchedule(FPeriod, waiter, FOnTick);
        return;
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard<std::mutex> g(FMutex);
        FError = error;
    }
    if (FOnError) {
        try {
            FOnError(error);
        } catch (...) {
            // The report has nowhere else to go; the error stays readable through Error().
        }
    }
}

} // namespace zev
