#pragma once
// The wave player: one wave-music buffer and a list of sound-effect slots, each a
// TWaveBuffer that holds one decoded file in four mixer voices (so one effect can
// overlap itself four times), with volume, tempo (playback frequency), balance
// and timed fades per voice. A 50 ms timer (or the owner, when the engine runs no
// timers) calls Update to move the fades on. All state sits behind the player's lock.
#include "sound/AudioEngine.h"
#include "sound/DirectSound.h"
#include "sound/Fade.h"
#include "sound/WaveFile.h"

#include <array>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zev {

class TPeriodicTimer;
class TWavePlayer;

class TWaveBuffer {
public:
    static constexpr int BufferCount = 4;

    // Per voice: balance, volume and tempo percents and the fade.
    struct TVoiceState {
        int Pan = 50;
        int Volume = 100;
        int Tempo = 100;
        TFade Fade;
    };

    explicit TWaveBuffer(TWavePlayer& player);
    ~TWaveBuffer();
    TWaveBuffer(const TWaveBuffer&) = delete;
    TWaveBuffer& operator=(const TWaveBuffer&) = delete;

    // Unloads, then reads and decodes the file (EInvalidWaveFile, EAcmError,
    // EDirectSoundError, EFOpenError).
    void LoadFromFile(const std::string& path);
    void Unload();
    // Plays the next of the four voices from the start; nothing when no file is loaded.
    void Play(int volume, int tempo, int balance, bool loop);
    void Stop();
    bool IsPlaying() const;
    // index -1: all four voices.
    void SetBalance(int index, int percent);
    void SetVolume(int index, int percent);
    void SetTempo(int index, int percent);
    void FadeIn(uint32_t ms);
    void FadeOut(uint32_t ms);
    // Moves the fades on and sets every voice's volume.
    void Update();

    std::string FileName() const;
    int Current() const;
    TWaveFormat Format() const;
    uint32_t SampleRate() const;
    TVoiceState State(int index) const;
    // The voice of a sound buffer (nullptr while nothing is loaded).
    const TMixerVoice* Voice(int index) const { return FVoices[size_t(index)].get(); }

private:
    template <class F>
    void ForVoices(int index, F f);
    void UpdateLocked();

    TWavePlayer& FPlayer;
    std::array<std::unique_ptr<TMixerVoice>, BufferCount> FVoices;
    std::string FFileName;
    int FCurrent = 0;
    TWaveFormat FFormat;
    uint32_t FSampleRate = 0;
    std::array<TVoiceState, BufferCount> FState;
};

class TWavePlayer {
public:
    // Opens the engine's audio device; raises EDirectSoundError "无法使用 DirectSound"
    // when there is none.
    explicit TWavePlayer(TAudioEngine& engine);
    ~TWavePlayer();
    TWavePlayer(const TWavePlayer&) = delete;
    TWavePlayer& operator=(const TWavePlayer&) = delete;

    TWaveBuffer& Music() { return *FMusic; }
    TWaveBuffer& GetSlot(int index);
    int SlotCount() const;
    // Below 0 counts as 0; growing adds empty slots, shrinking frees the last ones.
    void SetSlotCount(int n);
    // The timer's work: Update on the music buffer, then on every slot.
    void Update();
    // What stopped the fade timer (an exception that left Update), or null.
    std::exception_ptr TimerError() const;

    TAudioEngine& Engine() { return FEngine; }
    std::recursive_mutex& Lock() const { return FLock; }

private:
    TAudioEngine& FEngine;
    mutable std::recursive_mutex FLock;
    std::unique_ptr<TWaveBuffer> FMusic;
    std::vector<std::unique_ptr<TWaveBuffer>> FSlots;
    std::unique_ptr<TPeriodicTimer> FTimer; // last: stopped first
};

} // namespace zev
