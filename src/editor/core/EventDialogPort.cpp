/*
 * Holds the one installed dialog port; setting another returns the previous one, so a caller can
 * put it back.
 */
#include "editor/core/EventDialogPort.h"

namespace zev {

namespace {
IEventDialogPort* gEventDialogPort = nullptr;
} // namespace

IEventDialogPort* EventDialogPort() { return gEventDialogPort; }

IEventDialogPort* SetEventDialogPort(IEventDialogPort* port) {
    IEventDialogPort* previous = gEventDialogPort;
    gEventDialogPort = port;
    return previous;
}

} // namespace zev
