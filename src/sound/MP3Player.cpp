/*
 * Plays one decoded song at a time on a looping mixer voice and keeps the volume, balance, tempo
 * and fade state beside it. Setters store a clamped value and pass it to the voice if one exists.
 * Volume takes a longer path: UpdateLocked moves the fade to the current clock time and sends
 * master volume and fade level combined. FLock guards this state, and the methods ending in Locked
 * expect it to be held.
 */
#include "sound/MP3Player.h"

#include "sound/PeriodicTimer.h"
#include "sound/SoundMath.h"

#include <algorithm>

namespace zev {

using TGuard = std::lock_guard<std::recursive_mutex>;

TMP3Player::TMP3Player(TAudioEngine& engine) : FEngine(engine), FDecoder(engine.CreateMp3Decoder()) {
    engine.RequireDevice();
    if (engine.RunTimers())
        FTimer = std::make_unique<TPeriodicTimer>(std::chrono::milliseconds(50), [this] { Update(); });
}

TMP3Player::~TMP3Player() {
    // The timer goes before the lock is taken: its callback locks FLock too, so waiting for it
    // with the lock held could deadlock.
    FTimer.reset();
    TGuard g(FLock);
    StopLocked();
}

void TMP3Player::PlayFile(const std::string& path) {
    TGuard g(FLock);
    // The old voice goes before decoding, so a file that fails to decode leaves the player silent
    // with no voice.
    StopLocked();
    TPcmDataPtr pcm = FDecoder->DecodeFile(path);
    // A new graph plays at full volume, centred, at normal speed until told otherwise.
    FVoice = std::make_unique<TMixerVoice>(FEngine.Mixer(), std::move(pcm));
    FVoice->Play(true);
}

void TMP3Player::Stop() {
    TGuard g(FLock);
    StopLocked();
}

void TMP3Player::StopLocked() {
    if (!FVoice) return;
    FVoice->Stop();
    FVoice.reset();
}

void TMP3Player::FadeIn(uint32_t ms) {
    TGuard g(FLock);
    if (FFade.FadingIn) return;
    FFade.StartIn(ms, FEngine.Clock().NowMs());
    // Applies the fade's starting level at once instead of at the next timer period.
    UpdateLocked();
}

void TMP3Player::FadeOut(uint32_t ms) {
    TGuard g(FLock);
    if (FFade.FadingOut) return;
    FFade.StartOut(ms, FEngine.Clock().NowMs(), 100);
    UpdateLocked();
}

void TMP3Player::SetBalance(int percent) {
    TGuard g(FLock);
    FBalance = std::clamp(percent, 0, 100);
    // A voice that PlayFile creates later does not receive the stored balance by itself.
    if (FVoice) FVoice->SetPan(BalanceToPan(FBalance));
}

void TMP3Player::SetVolume(int percent) {
    TGuard g(FLock);
    FVolume = std::clamp(percent, 0, 100);
    UpdateLocked();
}

void TMP3Player::SetTempo(int percent) {
    TGuard g(FLock);
    // The lower limit keeps the playback rate above zero; 150 percent becomes a rate of 1.5.
    FTempo = std::clamp(percent, 1, 10000);
    if (FVoice) FVoice->SetRate(FTempo / 100.0);
}

void TMP3Player::Update() {
    TGuard g(FLock);
    UpdateLocked();
}

void TMP3Player::UpdateLocked() {
    FFade.Advance(FEngine.Clock().NowMs());
    if (FVoice) FVoice->SetVolume(PercentToVolume(FVolume, FFade.Level));
}

#define ZEV_MP3_GETTER(type, name, expr)                                                                               \
    type TMP3Player::name() const {                                                                                    \
        TGuard g(FLock);                                                                                               \
        return expr;                                                                                                   \
    }
ZEV_MP3_GETTER(bool, HasGraph, FVoice != nullptr)
ZEV_MP3_GETTER(int, Balance, FBalance)
ZEV_MP3_GETTER(int, Volume, FVolume)
ZEV_MP3_GETTER(int, Tempo, FTempo)
ZEV_MP3_GETTER(int, FadeLevel, FFade.Level)
ZEV_MP3_GETTER(bool, FadingIn, FFade.FadingIn)
ZEV_MP3_GETTER(bool, FadingOut, FFade.FadingOut)
#undef ZEV_MP3_GETTER

std::exception_ptr TMP3Player::TimerError() const { return FTimer ? FTimer->Error() : nullptr; }

} // namespace zev
