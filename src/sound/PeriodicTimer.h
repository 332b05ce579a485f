#pragma once
// A timer thread: calls a function once per period on its own thread, paced by
// the steady clock, until the timer is destroyed. Destruction waits for a call in
// progress to end, so the function may lock whatever its owner locks as long as
// the owner does not hold that lock while destroying the timer.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zev {

class TPeriodicTimer {
public:
    TPeriodicTimer(std::chrono::microseconds period, std::function<void()> onTick);
    ~TPeriodicTimer();
    TPeriodicTimer(const TPeriodicTimer&) = delete;
    TPeriodicTimer& operator=(const TPeriodicTimer&) = delete;

private:
    void Run();

    std::chrono::microseconds FPeriod;
    std::function<void()> FOnTick;
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FStopping = false;
    std::thread FThread;
};

} // namespace zev
