// The timer thread: its absolute schedule, driven by hand, and what happens when
// its function throws.
#include "sound/PeriodicTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <vector>

using namespace zev;
using namespace std::chrono;

namespace {

using TClock = TPeriodicTimer::TClock;

// A clock the test moves: a wait ends at once with the time at its due time (or
// later, when the time is already past it); after Waits waits the timer stops.
class THandWaiter : public TPeriodicTimer::IWaiter {
public:
    explicit THandWaiter(int waits) : FWaitsLeft(waits) {}
    TClock::time_point Now() override { return Time; }
    bool WaitUntil(TClock::time_point due) override {
        if (FWaitsLeft-- == 0) return false;
        Time = std::max(Time, due);
        return true;
    }
    TClock::time_point Time{};

private:
    int FWaitsLeft;
};

// A call that takes long (a stalled thread, a loaded machine) makes the periods
// behind it late: they fire at once, back to back, and the periods after them
// stay on their due times, however long the stall.
TEST(PeriodicTimer, ScheduleStaysAbsoluteAfterAStall) {
    constexpr int64_t kPeriodUs = 1000;
    constexpr int kTicks = 40;
    struct TCase {
        const char* Name;
        int StallAt;     // the call that takes long
        int64_t StallUs; // how long it takes
    } cases[] = {
        {"no stall", 0, 0},
        {"3.5 periods", 3, 3500},
        {"25.5 periods", 3, 25500},
        {"exactly 30 periods", 5, 30000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        THandWaiter waiter(kTicks);
        const TClock::time_point start = waiter.Time;
        std::vector<int64_t> firedUs;
        TPeriodicTimer::RunSchedule(microseconds(kPeriodUs), waiter, [&] {
            firedUs.push_back(duration_cast<microseconds>(waiter.Time - start).count());
            if (int(firedUs.size()) == c.StallAt) waiter.Time += microseconds(c.StallUs);
        });
        std::vector<int64_t> expected;
        const int64_t stallEnd = c.StallAt * kPeriodUs + c.StallUs;
        for (int n = 1; n <= kTicks; ++n) {
            const int64_t due = n * kPeriodUs;
            expected.push_back(n <= c.StallAt ? due : std::max(due, stallEnd));
        }
        EXPECT_EQ(firedUs, expected);
    }
}

// The exception ends the timer thread, not the process: the timer stops, keeps
// the error and hands it to its owner.
TEST(PeriodicTimer, AnExceptionStopsTheTimerAndIsReported) {
    std::atomic<int> calls{0};
    std::promise<std::exception_ptr> reported;
    {
        TPeriodicTimer timer(
            microseconds(200),
            [&] {
                ++calls;
                throw std::runtime_error("tick failed");
            },
            [&](std::exception_ptr e) { reported.set_value(e); });
        const std::exception_ptr error = reported.get_future().get();
        ASSERT_TRUE(error);
        EXPECT_EQ(timer.Error(), error);
        try {
            std::rethrow_exception(error);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "tick failed");
        }
    }
    EXPECT_EQ(calls.load(), 1);
}

} // namespace
