/*
 * Supplies the players with a mixer, clock, device, MIDI output and MP3 decoder, taking the
 * caller's replacements from FOptions where given and the built-in ones otherwise.
 */
#include "sound/AudioEngine.h"

#include "sound/FluidMidiOut.h"
#include "sound/SoundDevice.h"

namespace zev {

TAudioEngine::TAudioEngine() : TAudioEngine(TOptions{}) {}

TAudioEngine::TAudioEngine(TOptions options)
    : FOptions(std::move(options)), FClock(FOptions.Clock ? FOptions.Clock : &SteadyClock()) {}

// The device stops pulling from the mixer before the mixer goes.
TAudioEngine::~TAudioEngine() { FDevice.reset(); }

void TAudioEngine::RequireDevice() {
    // FDevice is set only once the device is constructed, so a call that throws leaves it empty
    // and the next call tries again.
    if (FOptions.OpenDevice && !FDevice) FDevice = std::make_unique<TSoundDevice>(FMixer);
}

std::unique_ptr<IMidiOut> TAudioEngine::OpenMidiOut() {
    if (FOptions.MidiOut) return FOptions.MidiOut(FMixer);
    return std::make_unique<TFluidMidiOut>(FMixer);
}

std::unique_ptr<IMp3Decoder> TAudioEngine::CreateMp3Decoder() {
    if (FOptions.Mp3Decoder) return FOptions.Mp3Decoder();
    return std::make_unique<TMpg123Decoder>();
}

} // namespace zev
