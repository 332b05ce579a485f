#pragma once
// A timed fade of a player's level, in percent of full volume: a fade in rises
// from its start level to 100, a fade out falls from its start level to 0, one
// percent per hundredth of the fade time, counted on the player's millisecond
// clock. The players ask for the level whenever they set a volume.
#include <cstdint>

namespace zev {

struct TFade {
    bool FadingIn = false;
    bool FadingOut = false;
    uint32_t Time = 0;      // ms the whole fade takes
    int Level = 100;        // percent
    int StartLevel = 0;     // the level the running fade started from
    uint32_t StartTime = 0; // clock time the running fade started at

    bool Running() const { return FadingIn || FadingOut; }
    // Starts a fade in from silence; 0 ms sets full level at once.
    void StartIn(uint32_t ms, uint32_t now);
    // Starts a fade out from the given level; 0 ms silences at once.
    void StartOut(uint32_t ms, uint32_t now, int fromLevel);
    // Moves the level on to the clock time now; a fade that reaches its end stops.
    void Advance(uint32_t now);
};

} // namespace zev
