#pragma once
// Allocation failures on demand for the tests of this program: while an object of
// TFailNextAllocation lives, the first allocation through operator new of at least the
// given size raises std::bad_alloc (once).
#include <cstddef>

namespace zevtest {

class TFailNextAllocation {
public:
    explicit TFailNextAllocation(size_t minSize);
    ~TFailNextAllocation();
    TFailNextAllocation(const TFailNextAllocation&) = delete;
    TFailNextAllocation& operator=(const TFailNextAllocation&) = delete;
    // Whether the failure happened.
    bool Fired() const;
};

// Whether LeakSanitizer finds memory that nothing refers to any more; false in a build
// without it.
bool LeaksFound();

} // namespace zevtest
