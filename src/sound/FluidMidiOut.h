#pragma once
// The MIDI output of the sound object: a FluidSynth General MIDI synthesizer
// whose output is mixed by the mixer (and so plays on the audio device). The
// sound font is a setting: ZEV_SOUNDFONT or SetSoundFontPath, by default the
// General MIDI font of the timgm6mb-soundfont package.
#include "sound/MidiOut.h"
#include "sound/Mixer.h"

#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace zev {

// The sound font the synthesizer loads.
std::string SoundFontPath();
// Overrides the sound font path for this process; empty returns to the default.
void SetSoundFontPath(const std::string& path);

class TFluidMidiOut : public IMidiOut, public IMixerSource {
public:
    // Creates the synthesizer at the mixer's rate, loads the sound font and joins
    // the mix; raises EMidiError when the synthesizer or the font fails.
    explicit TFluidMidiOut(TMixer& mixer, const std::string& soundFont = SoundFontPath());
    ~TFluidMidiOut() override;

    void ShortMsg(uint32_t message) override;
    void LongMsg(const TBytes& data) override;
    void Reset() override;
    void MixInto(float* out, int frames) override;

private:
    TMixer& FMixer;
    _fluid_hashtable_t* FSettings = nullptr;
    _fluid_synth_t* FSynth = nullptr;
    std::vector<float> FLeft, FRight;
};

} // namespace zev
