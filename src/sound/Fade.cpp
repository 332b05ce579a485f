/*
 * Computes a fade's level from the time since its start, not from the last call, so irregular
 * Advance calls do not shift it.
 */
#include "sound/Fade.h"

#include "sound/SoundMath.h"

namespace zev {

void TFade::StartIn(uint32_t ms, uint32_t now) {
    FadingIn = ms > 0;
    FadingOut = false;
    Time = ms;
    StartLevel = 0;
    Level = ms > 0 ? 0 : 100;
    StartTime = now;
}

void TFade::StartOut(uint32_t ms, uint32_t now, int fromLevel) {
    FadingIn = false;
    FadingOut = ms > 0;
    Time = ms;
    StartLevel = fromLevel;
    Level = ms > 0 ? fromLevel : 0;
    StartTime = now;
}

void TFade::Advance(uint32_t now) {
    if (Time == 0 || !Running()) return;
    // Unsigned subtraction survives a wrap of the clock: from 4294967196 to 100 is 200 ms.
    const int step = MulDiv(int32_t(now - StartTime), 100, int32_t(Time));
    if (FadingIn) {
        Level = StartLevel + step;
        if (Level >= 100) {
            Level = 100;
            FadingIn = false;
        }
    } else {
        // A fade out from 60 is at 10 after half its time and ends at 60 percent of it.
        Level = StartLevel - step;
        if (Level <= 0) {
            Level = 0;
            FadingOut = false;
        }
    }
}

} // namespace zev
