#pragma once
// A timer thread: calls a function once per period on its own thread, paced by
// the steady clock, until the timer is destroyed. Destruction waits for a call in
// progress to end, so the function may lock whatever its owner locks as long as
// the owner does not hold that lock while destroying the timer.
//
// The schedule is absolute: period n falls due at start + n periods. A period
// that comes late (a loaded machine, a stalled process) fires at once, and so do
// the periods that fell due behind it, back to back; the periods after them stay
// on their due times. An owner that counts time in periods therefore catches up
// after a stall instead of lagging behind for good.
//
// An exception that leaves the function stops the timer: it is kept (Error) and
// handed to the onError function, on the timer thread, and the function is never
// called again.
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace zev {

class TPeriodicTimer {
public:
    using TClock = std::chrono::steady_clock;

    // The timer thread's time: what it reads and how it waits. The real one is the
    // steady clock; tests drive one by hand.
    class IWaiter {
    public:
        virtual ~IWaiter() = default;
        virtual TClock::time_point Now() = 0;
        // Waits until the time reaches due; answers false when the timer is to stop.
        virtual bool WaitUntil(TClock::time_point due) = 0;
    };

    TPeriodicTimer(std::chrono::microseconds period, std::function<void()> onTick,
                   std::function<void(std::exception_ptr)> onError = {});
    ~TPeriodicTimer();
    TPeriodicTimer(const TPeriodicTimer&) = delete;
    TPeriodicTimer& operator=(const TPeriodicTimer&) = delete;

    // What the function threw when it stopped the timer; null while the timer runs.
    std::exception_ptr Error() const;

    // The timer's loop: calls onTick once per period on the absolute schedule that
    // starts at waiter.Now(), until WaitUntil answers false. An exception from
    // onTick leaves the loop.
    static void RunSchedule(std::chrono::microseconds period, IWaiter& waiter, const std::function<void()>& onTick);

private:
    class TSteadyWaiter;
    void Run();

    std::chrono::microseconds FPeriod;
    std::function<void()> FOnTick;
    std::function<void(std::exception_ptr)> FOnError;
    mutable std::mutex FMutex;
    std::condition_variable FWake;
    bool FStopping = false;
    std::exception_ptr FError;
    std::thread FThread;
};

} // namespace zev
