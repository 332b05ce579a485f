/*
 * Turns packed MIDI messages into sound by feeding a FluidSynth synthesizer and adding its stereo
 * output to the mixer's buffer. ShortMsg and LongMsg change the synthesizer's state, and the
 * result is heard when the mixer next calls MixInto. Construction runs settings, synthesizer,
 * font, mixer; destruction leaves the mixer first and frees the rest after it.
 */
#include "sound/FluidMidiOut.h"

#include <fluidsynth.h>

#include <cstdlib>
#include <mutex>

namespace zev {

namespace {
const char* const kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
std::mutex gFontLock;
std::string gFontOverride;
} // namespace

std::string SoundFontPath() {
    std::lock_guard<std::mutex> g(gFontLock);
    // An override wins over the environment variable, and a variable set to an empty string counts
    // as unset.
    if (!gFontOverride.empty()) return gFontOverride;
    const char* env = std::getenv("ZEV_SOUNDFONT");
    return env && *env ? env : kDefaultSoundFont;
}

void SetSoundFontPath(const std::string& path) {
    std::lock_guard<std::mutex> g(gFontLock);
    gFontOverride = path;
}

TFluidMidiOut::TFluidMidiOut(TMixer& mixer, const std::string& soundFont) : FMixer(mixer) {
    FSettings = new_fluid_settings();
    if (!FSettings) throw EMidiError("MIDI synthesizer settings cannot be created");
    // Settings must be in place before the synthesizer is created from them. The rate has to match
    // the mixer's because MixInto adds frames one for one, without resampling.
    fluid_settings_setnum(FSettings, "synth.sample-rate", double(mixer.Rate()));
    fluid_settings_setint(FSettings, "synth.threadsafe-api", 1);
    FSynth = new_fluid_synth(FSettings);
    // A throwing constructor gets no destructor call, so each failure path frees what exists so
    // far.
    if (!FSynth) {
        delete_fluid_settings(FSettings);
        throw EMidiError("MIDI synthesizer cannot be created");
    }
    if (fluid_synth_sfload(FSynth, soundFont.c_str(), 1) == FLUID_FAILED) {
        delete_fluid_synth(FSynth);
        delete_fluid_settings(FSettings);
        throw EMidiError("Sound font cannot be loaded: " + soundFont);
    }
    // Joins last, because MixInto needs the loaded synthesizer.
    FMixer.AddSource(this);
}

TFluidMidiOut::~TFluidMidiOut() {
    FMixer.RemoveSource(this);
    delete_fluid_synth(FSynth);
    delete_fluid_settings(FSettings);
}

void TFluidMidiOut::ShortMsg(uint32_t message) {
    const int status = int(message & 0xFF);
    const int ch = status & 0x0F;
    const int d1 = int(message >> 8) & 0x7F;
    const int d2 = int(message >> 16) & 0x7F;
    switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(FSynth, ch, d1); break;
    case 0x90: fluid_synth_noteon(FSynth, ch, d1, d2); break;
    case 0xA0: fluid_synth_key_pressure(FSynth, ch, d1, d2); break;
    case 0xB0: fluid_synth_cc(FSynth, ch, d1, d2); break;
    case 0xC0: fluid_synth_program_change(FSynth, ch, d1); break;
    case 0xD0: fluid_synth_channel_pressure(FSynth, ch, d1); break;
    // The bend is a 14-bit value, low seven bits first: d1 = 0 and d2 = 64 give 8192, the centre.
    case 0xE0: fluid_synth_pitch_bend(FSynth, ch, d1 | d2 << 7); break;
    default: break;
    }
}

void TFluidMidiOut::LongMsg(const TBytes& data) {
    // FluidSynth takes the message without its F0 and F7 framing bytes.
    if (data.size() < 2 || data.front() != 0xF0) return;
    // The six bytes F0 7E 7F 09 01 F7 give n = 4.
    size_t n = data.size() - 1 - (data.back() == 0xF7 ? 1 : 0);
    fluid_synth_sysex(FSynth, reinterpret_cast<const char*>(data.data() + 1), int(n), nullptr, nullptr, nullptr, 0);
}

void TFluidMidiOut::Reset() { fluid_synth_system_reset(FSynth); }

void TFluidMidiOut::MixInto(float* out, int frames) {
    if (FLeft.size() < size_t(frames)) {
        FLeft.resize(size_t(frames));
        FRight.resize(size_t(frames));
    }
    // This call overwrites the two scratch buffers; the loop then adds them to the interleaved
    // output, keeping what other sources put there.
    fluid_synth_write_float(FSynth, frames, FLeft.data(), 0, 1, FRight.data(), 0, 1);
    for (int i = 0; i < frames; ++i) {
        out[2 * i] += FLeft[size_t(i)];
        out[2 * i + 1] += FRight[size_t(i)];
    }
}

} // namespace zev
