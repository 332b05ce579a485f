/*
 * Plays decoded wave files, each TWaveBuffer sharing one decoded copy of its file among four mixer
 * voices that Play uses in turn. Balance and tempo go straight to a voice, while volume is stored
 * as a percent and reaches the mixer in UpdateLocked, combined with the fade level. The player
 * owns the buffers and the timer whose callback moves the fades on. Buffer methods lock the
 * player's single mutex, which is recursive because they call one another while holding it.
 */
#include "sound/WavePlayer.h"

#include "platform/Files.h"
#include "sound/PeriodicTimer.h"
#include "sound/SoundDevice.h"
#include "sound/SoundMath.h"

#include <algorithm>

namespace zev {

using TGuard = std::lock_guard<std::recursive_mutex>;

// --- TWaveBuffer ---

TWaveBuffer::TWaveBuffer(TWavePlayer& player) : FPlayer(player) {}

// Unload locks the player's mutex, so a buffer must be destroyed while its player still exists.
TWaveBuffer::~TWaveBuffer() { Unload(); }

// Skips voices that are not loaded, so a setter on an empty buffer changes neither the mixer nor
// the stored percents. The caller holds the lock.
template <class F>
void TWaveBuffer::ForVoices(int index, F f) {
    for (int i = 0; i < BufferCount; ++i)
        if ((index == -1 || index == i) && FVoices[size_t(i)]) f(i, *FVoices[size_t(i)], FState[size_t(i)]);
}

void TWaveBuffer::LoadFromFile(const std::string& path) {
    TGuard g(FPlayer.Lock());
    Unload();
    TWaveSound sound = DecodeWave(ReadWholeFile(path));
    FFormat = sound.Format;
    FSampleRate = sound.Format.SamplesPerSec;
    // Four voices over one copy of the sound.
    for (auto& v : FVoices) v = std::make_unique<TMixerVoice>(FPlayer.Engine().Mixer(), sound.Pcm);
    // Drops fades left from the previous file. The setters below must follow the creation of the
    // voices, since ForVoices passes over empty ones.
    FState = {};
    SetBalance(-1, 50);
    SetVolume(-1, 100);
    SetTempo(-1, 100);
    // Set last because Play takes a non-empty name as proof that all four voices exist; if
    // decoding throws, the buffer stays unloaded.
    FFileName = path;
}

void TWaveBuffer::Unload() {
    TGuard g(FPlayer.Lock());
    Stop();
    for (auto& v : FVoices) v.reset();
    FFileName.clear();
}

void TWaveBuffer::Play(int volume, int tempo, int balance, bool loop) {
    TGuard g(FPlayer.Lock());
    if (FFileName.empty()) return;
    const int i = FCurrent;
    TVoiceState& s = FState[size_t(i)];
    // Must precede SetVolume, which computes the mixer volume from the fade level.
    s.Fade = TFade();
    SetVolume(i, volume);
    SetTempo(i, tempo);
    SetBalance(i, balance);
    TMixerVoice& v = *FVoices[size_t(i)];
    // The voice may still be sounding from four calls ago: a fifth overlapping Play cuts off the
    // first.
    v.Stop();
    v.SetPosition(0);
    v.Play(loop);
    // Wraps round, so after voice 3 comes (3 + 1) % 4 = 0.
    FCurrent = (FCurrent + 1) % BufferCount;
}

void TWaveBuffer::Stop() {
    TGuard g(FPlayer.Lock());
    ForVoices(-1, [](int, TMixerVoice& v, TVoiceState&) { v.Stop(); });
}

bool TWaveBuffer::IsPlaying() const {
    TGuard g(FPlayer.Lock());
    return std::any_of(FVoices.begin(), FVoices.end(), [](const auto& v) { return v && v->IsPlaying(); });
}

void TWaveBuffer::SetBalance(int index, int percent) {
    TGuard g(FPlayer.Lock());
    const int p = std::clamp(percent, 0, 100);
    ForVoices(index, [p](int, TMixerVoice& v, TVoiceState& s) {
        s.Pan = p;
        v.SetPan(BalanceToPan(p));
    });
}

void TWaveBuffer::SetVolume(int index, int percent) {
    TGuard g(FPlayer.Lock());
    const int p = std::clamp(percent, 0, 100);
    ForVoices(index, [p](int, TMixerVoice&, TVoiceState& s) { s.Volume = p; });
    UpdateLocked();
}

void TWaveBuffer::SetTempo(int index, int percent) {
    TGuard g(FPlayer.Lock());
    const int p = std::clamp(percent, 1, 10000);
    const uint32_t rate = FSampleRate;
    ForVoices(index, [p, rate](int, TMixerVoice& v, TVoiceState& s) {
        s.Tempo = p;
        v.SetFrequency(TempoToFrequency(p, rate));
    });
}

void TWaveBuffer::FadeIn(uint32_t ms) {
    TGuard g(FPlayer.Lock());
    // A fade in already running on voice 0 is not restarted by a repeated call.
    if (FState[0].Fade.FadingIn) return;
    const uint32_t now = FPlayer.Engine().Clock().NowMs();
    for (TVoiceState& s : FState) s.Fade.StartIn(ms, now);
    UpdateLocked();
}

void TWaveBuffer::FadeOut(uint32_t ms) {
    TGuard g(FPlayer.Lock());
    if (FState[0].Fade.FadingOut) return;
    const uint32_t now = FPlayer.Engine().Clock().NowMs();
    for (TVoiceState& s : FState) s.Fade.StartOut(ms, now, 100);
    UpdateLocked();
}

void TWaveBuffer::Update() {
    TGuard g(FPlayer.Lock());
    UpdateLocked();
}

void TWaveBuffer::UpdateLocked() {
    const uint32_t now = FPlayer.Engine().Clock().NowMs();
    ForVoices(-1, [now](int, TMixerVoice& v, TVoiceState& s) {
        // Advanced first, so that the volume uses the level for this moment.
        s.Fade.Advance(now);
        v.SetVolume(PercentToVolume(s.Volume, s.Fade.Level));
    });
}

std::string TWaveBuffer::FileName() const {
    TGuard g(FPlayer.Lock());
    return FFileName;
}

int TWaveBuffer::Current() const {
    TGuard g(FPlayer.Lock());
    return FCurrent;
}

TWaveFormat TWaveBuffer::Format() const {
    TGuard g(FPlayer.Lock());
    return FFormat;
}

uint32_t TWaveBuffer::SampleRate() const {
    TGuard g(FPlayer.Lock());
    return FSampleRate;
}

TWaveBuffer::TVoiceState TWaveBuffer::State(int index) const {
    TGuard g(FPlayer.Lock());
    // An index outside 0 to 3 raises std::out_of_range; a negative one turns into a huge size_t.
    return FState.at(size_t(index));
}

// --- TWavePlayer ---

TWavePlayer::TWavePlayer(TAudioEngine& engine) : FEngine(engine) {
    try {
        engine.RequireDevice();
    } catch (const ESoundDeviceError&) {
        throw EDirectSoundError("无法使用 DirectSound");
    }
    // Created before the timer, because Update uses FMusic without a null check.
    FMusic = std::make_unique<TWaveBuffer>(*this);
    if (engine.RunTimers())
        FTimer = std::make_unique<TPeriodicTimer>(std::chrono::milliseconds(50), [this] { Update(); });
}

TWavePlayer::~TWavePlayer() {
    // Released before the lock is taken: Update needs the same lock, so waiting for a running
    // callback while holding it would never end.
    FTimer.reset();
    TGuard g(FLock);
    FSlots.clear();
    FMusic.reset();
}

TWaveBuffer& TWavePlayer::GetSlot(int index) {
    TGuard g(FLock);
    if (index < 0 || index >= int(FSlots.size())) throw EListError(index);
    // Slots live on the heap, so the reference survives growth of the list but not the removal of
    // its slot.
    return *FSlots[size_t(index)];
}

int TWavePlayer::SlotCount() const {
    TGuard g(FLock);
    return int(FSlots.size());
}

void TWavePlayer::SetSlotCount(int n) {
    TGuard g(FLock);
    n = std::max(n, 0);
    while (int(FSlots.size()) > n) FSlots.pop_back();
    while (int(FSlots.size()) < n) FSlots.push_back(std::make_unique<TWaveBuffer>(*this));
}

std::exception_ptr TWavePlayer::TimerError() const { return FTimer ? FTimer->Error() : nullptr; }

void TWavePlayer::Update() {
    TGuard g(FLock);
    FMusic->Update();
    for (auto& s : FSlots) s->Update();
}

} // namespace zev
