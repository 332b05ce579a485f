/*
 * Maps a music kind to its system slot and spreads key-input lines of differing lengths over one
 * fixed set of values, choosing the layout by parameter count alone.
 */
#include "events/core/AppearanceRules.h"

#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_System.h"

#include <algorithm>

namespace zev {

TNoxMusic* CommandMusicSlot(TNoxSystem& system, int32_t kind) {
    // The added 1 skips the title music: kind 0 takes slot 1, kind 6 slot 7.
    return kind >= 0 && kind < kCommandMusicKinds ? MusicSlot(system, kind + 1) : nullptr;
}

void ReadKeyInputLine(const TNoxEventScriptLine& line, std::span<int32_t, kKeyInputCount> values) {
    const int32_t count = line.ParamCount();
    const auto read = [&](int32_t param, TKeyInputValue value) {
        if (param < count) values[value] = line.GetParam(param);
    };
    if (count > 10) {
        // Parameters beyond the fourteenth are ignored.
        for (int32_t i = 0; i < std::min<int32_t>(count, kKeyInputCount); ++i) values[size_t(i)] = line.GetParam(i);
        return;
    }
    // Must come before the short-line branch, which copies kKeyAllDirections; with under three
    // parameters that is the value the caller passed in.
    for (int32_t i = 0; i <= kKeyCancel; ++i) read(i, TKeyInputValue(i));
    if (count == 10) {
        read(5, kKeyShift);
        read(6, kKeyDown);
        read(7, kKeyLeft);
        read(8, kKeyRight);
        read(9, kKeyUp);
    } else if (count >= 6) {
        read(5, kKeyDigits);
        read(6, kKeySymbols);
        read(7, kKeySecondVariable);
        read(8, kKeyOption);
    } else {
        values[kKeyShift] = 0;
        for (const TKeyInputValue direction : {kKeyDown, kKeyLeft, kKeyRight, kKeyUp})
            values[direction] = values[kKeyAllDirections];
    }
}

} // namespace zev
