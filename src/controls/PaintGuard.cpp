/*
 * Runs a drawing callback and turns a std::exception into a false answer; anything else thrown
 * passes through to the caller.
 */
#include "controls/PaintGuard.h"

namespace zev {

bool TPaintGuard::Draw(const std::function<void()>& draw) {
    if (!FOn) return false;
    try {
        if (Probe) Probe();
        draw();
        return true;
    } catch (const std::exception& e) {
        if (FRule == TOnFailure::TurnOff) FOn = false;
        if (OnFailure) OnFailure(e);
        return false;
    }
}

} // namespace zev
