/*
 * Holds the one remembered-state object, built on first use, reset by assignment.
 */
#include "database/DataBaseMemory.h"

namespace zev {

TDataBaseMemory& DataBaseMemory() {
    static TDataBaseMemory memory;
    return memory;
}

void ResetDataBaseMemory() { DataBaseMemory() = TDataBaseMemory{}; }

} // namespace zev
