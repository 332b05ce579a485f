#pragma once
// The flat sound interface over the one sound object. Every routine answers true
// or false and never raises; every routine but SoundSystemOpen answers false
// while the sound object is closed. Called from the GUI thread only.
#include "sound/AudioSonavel.h"

#include <functional>
#include <memory>
#include <string>

namespace zev {

bool SoundSystemOpen();
bool SoundSystemClose();
bool SoundOpenMidiDevice();
bool SoundOpenWaveDevice();
bool SoundCloseMidiDevice();
bool MusicPlay(const std::string& fileName);
// Plays music and then applies a music record's settings: fade-in, volume, tempo
// and balance (they must follow the start, which resets them).
bool MusicPlay(const std::string& fileName, int fadeInMs, int volume, int tempo, int balance);
bool MusicFadeIn(int ms);
bool MusicFadeOut(int ms);
bool MusicSetVolume(int percent);
bool MusicSetTempo(int percent);
bool MusicSetBalance(int percent);
bool MusicStop();
bool SoundEffectPlay(const std::string& fileName, int volume, int tempo, int balance);
bool SoundEffectStopAll();

// The sound object, nullptr while closed.
TAudioSonavel* SoundSystem();

// Where SoundSystemOpen gets its engine; an empty function restores the default
// (the audio device, the steady clock, the synthesizer). Tests install engines
// without a device and with a hand-driven clock.
void SetSoundEngineFactory(std::function<std::unique_ptr<TAudioEngine>()> factory);

} // namespace zev
