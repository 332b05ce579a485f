#pragma once
// The MP3 player: decodes a song to PCM and plays it on one looping mixer voice
// (the loop is seamless), with volume, balance, tempo (playback rate, which
// changes pitch as well) and timed fades. A 50 ms timer (or the owner, when the
// engine runs no timers) calls Update to move the fades on.
#include "sound/AudioEngine.h"
#include "sound/DirectShow.h"
#include "sound/Fade.h"

#include <exception>
#include <memory>
#include <mutex>
#include <string>

namespace zev {

class TPeriodicTimer;

class TMP3Player {
public:
    // Opens the engine's audio device (ESoundDeviceError when there is none).
    explicit TMP3Player(TAudioEngine& engine);
    ~TMP3Player();
    TMP3Player(const TMP3Player&) = delete;
    TMP3Player& operator=(const TMP3Player&) = delete;

    // Stops what plays, decodes the file (EDirectShowError) and starts it looping.
    // Volume, balance and tempo are not applied here: the next Update sets the
    // volume, and callers set the others after starting the music.
    void PlayFile(const std::string& path);
    void Stop();
    void FadeIn(uint32_t ms);
    void FadeOut(uint32_t ms);
    void SetBalance(int percent);
    void SetVolume(int percent);
    void SetTempo(int percent);
    void Update();

    bool HasGraph() const;
    int Balance() const;
    int Volume() const;
    int Tempo() const;
    int FadeLevel() const;
    bool FadingIn() const;
    bool FadingOut() const;
    // What stopped the fade timer (an exception that left Update), or null.
    std::exception_ptr TimerError() const;
    // The playing voice (nullptr when nothing is loaded).
    const TMixerVoice* Voice() const { return FVoice.get(); }

private:
    void StopLocked();
    void UpdateLocked();

    TAudioEngine& FEngine;
    std::unique_ptr<IMp3Decoder> FDecoder;
    mutable std::recursive_mutex FLock;
    std::unique_ptr<TMixerVoice> FVoice;
    int FBalance = 50;
    int FVolume = 100;
    int FTempo = 100;
    TFade FFade;
    std::unique_ptr<TPeriodicTimer> FTimer; // last: stopped first
};

} // namespace zev
