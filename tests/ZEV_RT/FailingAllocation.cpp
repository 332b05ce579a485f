// The replaceable allocation functions of this test program, with the failure switch of
// FailingAllocation.h. Everything else allocates from malloc as usual.
#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Weak, so that a build without LeakSanitizer still links; the address is then null and LeaksFound
// tests it before the call.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {
std::atomic<size_t> gFailAtLeast{0};
std::atomic<bool> gFired{false};

void* Allocate(size_t size) {
    size_t limit = gFailAtLeast.load(std::memory_order_relaxed);
    // A limit of 0 means disarmed. The exchange lets one thread alone claim the failure: with a
    // limit of 1000, 999 bytes pass, the first 1000 throw and the next 1000 succeed.
    if (limit != 0 && size >= limit && gFailAtLeast.compare_exchange_strong(limit, 0)) {
        gFired = true;
        throw std::bad_alloc();
    }
    // malloc(0) may answer null, which would look like exhausted memory, so one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
// Shares the switch: an armed failure is used up here as well, but shows as null.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace zevtest {

TFailNextAllocation::TFailNextAllocation(size_t minSize) {
    // Cleared before arming, so a failure raised right after arming is not erased.
    gFired = false;
    gFailAtLeast = minSize;
}

TFailNextAllocation::~TFailNextAllocation() { gFailAtLeast = 0; }

bool TFailNextAllocation::Fired() const { return gFired; }

bool LeaksFound() { return __lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0; }

} // namespace zevtest
