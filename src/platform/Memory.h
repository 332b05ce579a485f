#pragma once
// How the process's heap behaves.

namespace zev {

// Makes the C library keep freed memory for reuse instead of giving it back to the
// system at once: freed space at the top of the heap is kept up to 64 MiB, and blocks
// below 32 MiB come from the heap instead of a mapping of their own. Loading and
// dropping a large map (the 500 x 500 map with 5,000 events takes about 7 MiB in some
// 90,000 blocks) then reuses the same pages instead of returning them and
// faulting them back one by one on the next load (docs/performance.md, "Maps").
// Process-wide; call it once at the start of a program. True when the allocator took
// both settings (a sanitizer's allocator takes none).
bool KeepFreedHeap();

} // namespace zev
