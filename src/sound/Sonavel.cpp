/*
 * Forwards flat calls to a single global sound object that exists between SoundSystemOpen and
 * SoundSystemClose. The playback and device calls pass through WithSystem, which turns a closed
 * object or an exception into false. While the object is open, SoundEffectPlay is also installed
 * as the renderers' hook, so frame sounds take the same path. The globals have no lock, which is
 * why calls must stay on one thread.
 */
#include "sound/Sonavel.h"

#include "ZEV_RT/GR_Animation.h"

namespace zev {

namespace {

std::unique_ptr<TAudioSonavel> gSoundSystem;
std::function<std::unique_ptr<TAudioEngine>()> gEngineFactory;

// Runs f on the open sound object; false while closed or when anything raises.
template <class F>
bool WithSystem(F f) {
    if (!gSoundSystem) return false;
    try {
        return f(*gSoundSystem);
    } catch (...) {
        return false;
    }
}

} // namespace

bool SoundSystemOpen() {
    if (gSoundSystem) return false;
    try {
        // The factory runs inside the try, so its failure, like the constructor's, leaves
        // gSoundSystem empty and the hook untouched; opening can be tried again.
        gSoundSystem = std::make_unique<TAudioSonavel>(gEngineFactory ? gEngineFactory() : nullptr);
        SetSoundEffectPlayHook(&SoundEffectPlay); // the renderers' frame sounds
        return true;
    } catch (...) {
        return false;
    }
}

bool SoundSystemClose() {
    if (!gSoundSystem) return false;
    // Unhooked before the object goes, so the renderers no longer reach for it during teardown.
    SetSoundEffectPlayHook(nullptr);
    try {
        gSoundSystem.reset();
    } catch (...) {
    }
    return true;
}

bool SoundOpenMidiDevice() {
    return WithSystem([](TAudioSonavel& s) { return s.OpenMidiDevice(); });
}
bool SoundOpenWaveDevice() {
    return WithSystem([](TAudioSonavel& s) { return s.OpenWaveDevice(); });
}
bool SoundCloseMidiDevice() {
    return WithSystem([](TAudioSonavel& s) { return s.CloseMidiDevice(); });
}

bool MusicPlay(const std::string& fileName) {
    return WithSystem([&](TAudioSonavel& s) { return s.PlayMusic(fileName); });
}

bool MusicPlay(const std::string& fileName, int fadeInMs, int volume, int tempo, int balance) {
    return WithSystem([&](TAudioSonavel& s) {
        // Settings are applied only to music that started. Their results are dropped, so true
        // means that the start worked, not that each setting took.
        if (!s.PlayMusic(fileName)) return false;
        s.FadeInMusic(fadeInMs);
        s.SetMusicVolume(volume);
        s.SetMusicTempo(tempo);
        s.SetMusicBalance(balance);
        return true;
    });
}

bool MusicFadeIn(int ms) {
    return WithSystem([=](TAudioSonavel& s) { return s.FadeInMusic(ms); });
}
bool MusicFadeOut(int ms) {
    return WithSystem([=](TAudioSonavel& s) { return s.FadeOutMusic(ms); });
}
bool MusicSetVolume(int p) {
    return WithSystem([=](TAudioSonavel& s) { return s.SetMusicVolume(p); });
}
bool MusicSetTempo(int p) {
    return WithSystem([=](TAudioSonavel& s) { return s.SetMusicTempo(p); });
}
bool MusicSetBalance(int p) {
    return WithSystem([=](TAudioSonavel& s) { return s.SetMusicBalance(p); });
}
bool MusicStop() {
    return WithSystem([](TAudioSonavel& s) { return s.StopMusic(); });
}

bool SoundEffectPlay(const std::string& fileName, int volume, int tempo, int balance) {
    return WithSystem([&](TAudioSonavel& s) { return s.PlaySound(fileName, volume, tempo, balance); });
}

bool SoundEffectStopAll() {
    return WithSystem([](TAudioSonavel& s) { return s.StopAllSounds(); });
}

TAudioSonavel* SoundSystem() { return gSoundSystem.get(); }

// The factory is read only by SoundSystemOpen: an object already open keeps its engine until it is
// closed and opened again.
void SetSoundEngineFactory(std::function<std::unique_ptr<TAudioEngine>()> factory) {
    gEngineFactory = std::move(factory);
}

} // namespace zev
