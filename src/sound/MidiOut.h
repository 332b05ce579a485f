#pragma once
// Where the MIDI player's messages go: a MIDI output port. The sound object's
// port is a General MIDI synthesizer playing into the mixer (FluidMidiOut.h).
#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <cstdint>

namespace zev {

// A MIDI output that cannot be opened or used.
class EMidiError : public Exception {
public:
    using Exception::Exception;
};

class IMidiOut {
public:
    virtual ~IMidiOut() = default;
    // A channel message packed as status | data1 << 8 | data2 << 16.
    virtual void ShortMsg(uint32_t message) = 0;
    // A system-exclusive message, F0 .. F7 included.
    virtual void LongMsg(const TBytes& data) = 0;
    // Silences everything and returns every channel to its power-on state.
    virtual void Reset() = 0;
};

} // namespace zev
