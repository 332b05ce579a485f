/*
 * Keeps one replaceable function in a function-local static, so it exists, empty, before the first
 * registration or lookup.
 */
#include "editor/MainRunners.h"

#include <utility>

namespace zev {

namespace {

TDataBaseRunner& Slot() {
    static TDataBaseRunner gRunner;
    return gRunner;
}

} // namespace

TDataBaseRunner SetDataBaseRunner(TDataBaseRunner runner) { return std::exchange(Slot(), std::move(runner)); }

const TDataBaseRunner& DataBaseRunner() { return Slot(); }

} // namespace zev
