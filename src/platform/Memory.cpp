#include "platform/Memory.h"

#include <malloc.h>

namespace zev {

namespace {

// The figures: a map at the event-id limit takes about 7 MiB of heap once loaded and
// is read from 1.7 MiB of bytes, so its largest blocks (the bytes, a layer) lie far
// below 32 MiB and come from the heap; 64 MiB of freed space at the top holds several
// such maps with their working copies before anything is given back. Larger one-off
// blocks (a whole file of that size read at once) still get a mapping of their own,
// which goes back to the system when freed.
constexpr int kTrimThreshold = 64 << 20;
constexpr int kMmapThreshold = 32 << 20;

} // namespace

bool KeepFreedHeap() {
    // Setting either threshold also turns off glibc's own adjustment of them, which
    // would otherwise lower the trim threshold again after a mapped block is freed.
    const bool trim = ::mallopt(M_TRIM_THRESHOLD, kTrimThreshold) == 1;
    const bool mmap = ::mallopt(M_MMAP_THRESHOLD, kMmapThreshold) == 1;
    return trim && mmap;
}

} // namespace zev
