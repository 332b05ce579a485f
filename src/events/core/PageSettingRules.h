#pragma once
// The rules behind the settings of an event page: the condition timers, what
// changes when the graphic switches between a character set and a tile, and the
// animated preview (which cell of the character block is shown at a tick, and how
// fast the ticks come).
#include "events/core/CharSetCells.h"

#include <cstdint>

namespace zev {

// A condition timer of Seconds shows Seconds div 60 minutes and Seconds mod 60 seconds.
struct TTimerParts {
    int32_t Minutes = 0;
    int32_t Seconds = 0;
};
TTimerParts SplitTimer(int32_t seconds);
// The stored seconds after the minutes edit shows Minutes: the seconds part stays.
int32_t TimerWithMinutes(int32_t seconds, int32_t minutes);
// The stored seconds after the seconds edit shows Seconds: the minutes part stays.
int32_t TimerWithSeconds(int32_t seconds, int32_t newSeconds);

// The layer and animation of a page whose graphic changes from OldName to NewName
// (an empty name is a tile). From tile to character set a layer of 0 becomes 1,
// from character set to tile a layer of 1 becomes 0; either switch sets the
// animation type to 0. The same kind keeps both.
struct TGraphicLook {
    uint8_t Layer = 0;
    uint8_t Animation = 0;
};
TGraphicLook SwitchGraphicLook(bool oldIsCharSet, bool newIsCharSet, TGraphicLook look);

// The preview of a character: the 24 x 32 cell of the character block shown at a
// tick of the frame counter. Types 1 and 3 step through the patterns (24, 0, 24, 48),
// type 5 turns through the directions; the others show Pattern and Direction.
struct TPreviewCell {
    int32_t X = 0;
    int32_t Y = 0;
};
TPreviewCell PreviewSourceCell(int32_t animationType, int32_t pattern, int32_t direction, uint32_t counter);
// The preview timer's interval for a speed of 1..6 (type 5 has its own table); a
// speed outside 1..6 keeps Current.
int32_t PreviewInterval(int32_t speed, int32_t animationType, int32_t current);
// The frame counter when the animation type changes: switching to type 5 from
// another type starts the spin at the shown direction; otherwise it stays.
uint32_t CounterForAnimationChange(int32_t oldType, int32_t newType, int32_t direction, uint32_t counter);

// The corner of character Index's 72 x 128 block in its set, as CharBlockOrigin,
// for any index a page may hold: one outside 0..7 gives a corner on or past the
// set's edge (negative indexes a corner left of it), where loading finds nothing.
TPreviewCell PreviewBlockOrigin(int32_t index);

} // namespace zev
