#pragma once
// The guard of a window's preview drawing. A preview draws on a board the window then
// shows; when a drawing throws (a picture that fails to decode, a board it cannot
// size), the window goes on and the preview turns itself off: it is not drawn again
// for the window's life, so the timer that drives it cannot repeat the failure. A
// preview that keeps on instead swallows the failure and tries again at its next
// drawing. The window decides what else a failure does (an error box, a timer
// stopped, the board blacked out) in OnFailure.
#include <exception>
#include <functional>

namespace zev {

class TPaintGuard {
public:
    enum class TOnFailure { TurnOff, KeepOn };

    explicit TPaintGuard(TOnFailure rule = TOnFailure::TurnOff) : FRule(rule) {}

    // Runs one drawing unless the preview is off. Answers whether it drew: false when
    // the preview is off or the drawing threw.
    bool Draw(const std::function<void()>& draw);
    // Whether the preview still draws.
    bool On() const { return FOn; }

    // Runs once at each failure (with the preview already off, unless it keeps on).
    std::function<void(const std::exception&)> OnFailure;
    // A test seam: runs at the start of every drawing, inside the guard.
    std::function<void()> Probe;

private:
    TOnFailure FRule;
    bool FOn = true;
};

} // namespace zev
