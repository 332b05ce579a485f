/*
 * Counts nested guards and passes each start and end to the installed hook, which must not change
 * while a guard lives.
 */
#include "platform/BusyCursor.h"

namespace zev {

namespace {
ICursorHook* gHook = nullptr;
int gDepth = 0;
} // namespace

ICursorHook* SetCursorHook(ICursorHook* hook) {
    ICursorHook* old = gHook;
    gHook = hook;
    return old;
}

int BusyCursorDepth() { return gDepth; }

TBusyCursor::TBusyCursor() {
    ++gDepth;
    if (gHook) gHook->ShowBusy();
}

TBusyCursor::~TBusyCursor() {
    --gDepth;
    if (gHook) gHook->Restore();
}

} // namespace zev
