#pragma once
// What the players of one sound object play through: the mixer, the audio device
// that plays it (opened on first need), the clock, whether the players run their
// own timer threads, and where MIDI and MP3 come from. Tests build an engine
// without a device or timers, with a hand-driven clock and a recording MIDI port.
#include "sound/MidiOut.h"
#include "sound/Mixer.h"
#include "sound/Mp3Decoder.h"
#include "sound/SoundClock.h"

#include <functional>
#include <memory>

namespace zev {

class TSoundDevice;

class TAudioEngine {
public:
    struct TOptions {
        // false: nothing reaches a device; the mixer is rendered by whoever calls Render.
        bool OpenDevice = true;
        // false: the players' periodic work (MIDI ticks, fade updates) runs only when called.
        bool RunTimers = true;
        // nullptr: the steady clock.
        IClock* Clock = nullptr;
        // Empty: a FluidSynth synthesizer into the mixer.
        std::function<std::unique_ptr<IMidiOut>(TMixer&)> MidiOut;
        // Empty: libmpg123.
        std::function<std::unique_ptr<IMp3Decoder>()> Mp3Decoder;
    };

    TAudioEngine();
    explicit TAudioEngine(TOptions options);
    ~TAudioEngine();
    TAudioEngine(const TAudioEngine&) = delete;
    TAudioEngine& operator=(const TAudioEngine&) = delete;

    TMixer& Mixer() { return FMixer; }
    IClock& Clock() { return *FClock; }
    bool RunTimers() const { return FOptions.RunTimers; }
    // Opens the audio device once (when the options ask for one); raises
    // ESoundDeviceError when it cannot be opened.
    void RequireDevice();
    TSoundDevice* Device() { return FDevice.get(); }
    // A new MIDI output; raises EMidiError when it cannot be opened.
    std::unique_ptr<IMidiOut> OpenMidiOut();
    std::unique_ptr<IMp3Decoder> CreateMp3Decoder();

private:
    TOptions FOptions;
    IClock* FClock = nullptr;
    TMixer FMixer;
    std::unique_ptr<TSoundDevice> FDevice;
};

} // namespace zev
