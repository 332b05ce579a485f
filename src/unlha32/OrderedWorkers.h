#pragma once
// Runs produce(i) for i = 0..n-1 on several threads and hands the results to
// consume(i, result) on the calling thread strictly in order. At most `ahead`
// results wait beyond the one being consumed, which bounds memory. The first
// exception (in index order) stops the workers and is rethrown to the caller.
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zev::unlha {

template <class T, class Produce, class Consume>
void RunInOrder(size_t n, unsigned threads, size_t ahead, Produce&& produce, Consume&& consume) {
    struct TSlot {
        std::optional<T> Value;
        std::exception_ptr Error;
        bool Done = false;
    };
    std::vector<TSlot> slots(n);
    std::mutex mutex;
    std::condition_variable changed;
    size_t next = 0, consumed = 0;
    bool stop = false;

    auto worker = [&] {
        for (;;) {
            size_t i;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || next >= n || next < consumed + ahead; });
                if (stop || next >= n) return;
                i = next++;
            }
            TSlot result;
            try {
                result.Value.emplace(produce(i));
            } catch (...) {
                result.Error = std::current_exception();
            }
            std::lock_guard lock(mutex);
            slots[i].Value = std::move(result.Value);
            slots[i].Error = result.Error;
            slots[i].Done = true;
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    struct TJoin {
        std::vector<std::thread>& Pool;
        std::mutex& Mutex;
        std::condition_variable& Changed;
        bool& Stop;
        ~TJoin() {
            {
                std::lock_guard lock(Mutex);
                Stop = true;
            }
            Changed.notify_all();
            for (std::thread& t : Pool) t.join();
        }
    } join{pool, mutex, changed, stop};
    for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);

    for (size_t i = 0; i < n; ++i) {
        TSlot slot;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return slots[i].Done; });
            slot = std::move(slots[i]);
            consumed = i + 1;
        }
        changed.notify_all();
        if (slot.Error) std::rethrow_exception(slot.Error);
        consume(i, std::move(*slot.Value));
    }
}

} // namespace zev::unlha
