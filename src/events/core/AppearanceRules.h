#pragma once
// The rules of the appearance, music and key-input commands, free of Qt: which cell
// of a character block a walking preview shows at a tick, where a face lies for a
// preview, and how a key-input line of any length fills the working values.
#include "events/core/CharSetCells.h"

#include <array>
#include <cstdint>
#include <span>

namespace zev {

class TNoxEventScriptLine;
class TNoxMusic;
class TNoxSystem;

// The rows (y of the facing) a walking preview turns through, one every 16 ticks:
// an actor faces down, left, up, right; a vehicle left, up, right, down.
using TWalkRows = std::array<int32_t, 4>;
inline constexpr TWalkRows kActorWalkRows = {64, 96, 0, 32};
inline constexpr TWalkRows kVehicleWalkRows = {96, 0, 32, 64};

// The 24 x 32 cell of a character block a walking preview shows after Tick timer
// ticks: the step pattern every tick (kWalkStepX), the facing every 16 ticks. The
// tick is unsigned: it wraps round without fault.
struct TWalkCell {
    int32_t X = 0, Y = 0;
};
constexpr TWalkCell WalkPreviewCell(uint32_t tick, const TWalkRows& rows) {
    return {kWalkStepX[tick % 4], rows[(tick / 16) % 4]};
}

// The corner of face Index for a preview: FaceOrigin, which keeps the corner of an
// index outside 0..15 just outside the set, so a damaged index shows no face at all
// rather than a neighbouring one.
inline constexpr auto PreviewFaceOrigin = FaceOrigin;

// The system music a kind of the system-music command means: its seven kinds
// (battle .. game over) are the record's musics after the title music, which the
// command does not offer. nullptr for a kind outside 0..6. Sounds, transitions and
// vehicles map one to one onto SoundSlot, TransitionSlot and VehicleGraphic.
TNoxMusic* CommandMusicSlot(TNoxSystem& system, int32_t kind);
inline constexpr int32_t kCommandMusicKinds = 7;

// The working values of the key-input command, in the order of its 14 parameters.
enum TKeyInputValue : uint8_t {
    kKeyResult,         // the variable receiving the key code
    kKeyWait,           // wait for a key
    kKeyAllDirections,  // the four direction keys at once (older lines)
    kKeyDecision,       // code 5
    kKeyCancel,         // code 6
    kKeyDigits,         // codes 10..19
    kKeySymbols,        // codes 20..24
    kKeySecondVariable, // the variable of the option
    kKeyOption,         // store while the key is held
    kKeyShift,          // code 7
    kKeyDown,           // codes 1..4
    kKeyLeft,
    kKeyRight,
    kKeyUp,
    kKeyInputCount
};

// Reads a key-input line into Values by its length. More than 10 parameters: each
// by its index. Exactly 10: [5] is Shift and [6]..[9] down, left, right, up. 6 to 9:
// [5]..[8] digits, symbols, second variable and option, as far as the line carries
// them. 5 or fewer: Shift off and the four directions take [2]. [0]..[4] are read
// where present; a value the line does not carry keeps what Values held.
void ReadKeyInputLine(const TNoxEventScriptLine& line, std::span<int32_t, kKeyInputCount> values);

} // namespace zev
