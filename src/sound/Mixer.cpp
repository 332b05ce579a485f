/*
 * Mixes playing voices and added sources into stereo float frames. Voices enter the mixer's list
 * on construction and leave it on destruction; both sides hold plain references, so the mixer must
 * outlive them. Setters change state under the mixer's lock, and Render turns that state into
 * samples while holding the same lock. The mutex is not recursive, so code reached from Render
 * must not call the locking methods.
 */
#include "sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace zev {

// 2000 hundredths are 20 dB, a factor of ten in amplitude, so -2000 gives 0.1. Positive levels
// count as 0, which keeps the result at 1 or below.
double HundredthsDbToGain(int32_t level) {
    if (level <= -10000) return 0.0;
    return std::pow(10.0, double(std::min(level, 0)) / 2000.0);
}

TMixer::TMixer(uint32_t rate) : FRate(rate) {}

TMixer::~TMixer() = default;

void TMixer::AddSource(IMixerSource* source) {
    std::lock_guard<std::mutex> g(FLock);
    FSources.push_back(source);
}

// Waits for a Render in progress, so once it returns the mixer no longer calls the source.
void TMixer::RemoveSource(IMixerSource* source) {
    std::lock_guard<std::mutex> g(FLock);
    std::erase(FSources, source);
}

void TMixer::Render(float* out, int frames) {
    std::fill(out, out + size_t(frames) * 2, 0.0f);
    {
        std::lock_guard<std::mutex> g(FLock);
        for (TMixerVoice* v : FVoices) v->MixLocked(out, frames);
        for (IMixerSource* s : FSources) s->MixInto(out, frames);
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    FFramesRendered += uint64_t(frames);
}

TMixerVoice::TMixerVoice(TMixer& mixer, TPcmDataPtr data) : FMixer(mixer), FData(std::move(data)) {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    FMixer.FVoices.push_back(this);
}

TMixerVoice::~TMixerVoice() {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    std::erase(FMixer.FVoices, this);
}

void TMixerVoice::SetData(TPcmDataPtr data) {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    FData = std::move(data);
    FPlaying = false;
    FPos = 0;
}

TPcmDataPtr TMixerVoice::Data() const {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    return FData;
}

void TMixerVoice::Play(bool loop) {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    FLoop = loop;
    // A voice that ran to its end keeps that position: without SetPosition, a non-looping replay
    // stops at the next Render.
    FPlaying = FData && FData->Frames() > 0;
}

void TMixerVoice::Stop() {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    FPlaying = false;
}

bool TMixerVoice::IsPlaying() const {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    return FPlaying;
}

bool TMixerVoice::IsLooping() const {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    return FLoop;
}

void TMixerVoice::SetPosition(size_t frame) {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    FPos = uint64_t(frame) << 32;
}

size_t TMixerVoice::Position() const {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    return size_t(FPos >> 32);
}

void TMixerVoice::SetVolume(int32_t level) {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    FVolume = std::clamp(level, -10000, 0);
    UpdateGains();
}

int32_t TMixerVoice::Volume() const {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    return FVolume;
}

void TMixerVoice::SetPan(int32_t pan) {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    FPan = std::clamp(pan, -10000, 10000);
    UpdateGains();
}

int32_t TMixerVoice::Pan() const {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    return FPan;
}

void TMixerVoice::SetFrequency(uint32_t hz) {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    // The ratio is taken against the data present now. SetData keeps FRate, so data with another
    // sample rate then plays at another frequency.
    uint32_t own = FData && FData->Rate ? FData->Rate : FMixer.FRate;
    FRate = double(hz) / double(own);
}

void TMixerVoice::SetRate(double rate) {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    FRate = std::max(rate, 0.0);
}

double TMixerVoice::Rate() const {
    std::lock_guard<std::mutex> g(FMixer.FLock);
    return FRate;
}

// Runs under the caller's lock. Pan only attenuates: 600 brings the left gain to about half and
// leaves the right at the volume's gain.
void TMixerVoice::UpdateGains() {
    double gain = HundredthsDbToGain(FVolume);
    FGainLeft = float(gain * HundredthsDbToGain(-std::max(FPan, 0)));
    FGainRight = float(gain * HundredthsDbToGain(std::min(FPan, 0)));
}

void TMixerVoice::MixLocked(float* out, int frames) {
    if (!FPlaying || !FData) return;
    const TPcmData& d = *FData;
    const size_t count = d.Frames();
    if (count == 0) {
        FPlaying = false;
        return;
    }
    const uint64_t end = uint64_t(count) << 32;
    // Source frames per output frame in 32.32 fixed point: 22050 Hz data on a 44100 Hz mixer at
    // rate 1 advances half a frame, 2^31.
    const uint64_t step = uint64_t(std::llround(FRate * double(d.Rate) / double(FMixer.FRate) * 4294967296.0));
    const int16_t* s = d.Samples.data();
    const bool stereo = d.Channels >= 2;
    const size_t ch = size_t(d.Channels);
    constexpr float Scale = 1.0f / 32768.0f;
    for (int i = 0; i < frames; ++i) {
        if (FPos >= end) {
            if (!FLoop || step == 0) {
                FPlaying = false;
                FPos = end;
                return;
            }
            // Keeps the overshoot so that loops do not drift: with 100 frames, 100.5 becomes 0.5.
            FPos %= end;
        }
        size_t idx = size_t(FPos >> 32);
        float frac = float(FPos & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        // Interpolation needs the following frame; at the last one a loop blends into frame 0 and
        // a one-shot holds its own sample.
        size_t next = idx + 1 < count ? idx + 1 : (FLoop ? 0 : idx);
        float l0 = s[idx * ch], l1 = s[next * ch];
        float r0 = stereo ? s[idx * ch + 1] : l0, r1 = stereo ? s[next * ch + 1] : l1;
        float l = (l0 + (l1 - l0) * frac) * Scale;
        float r = (r0 + (r1 - r0) * frac) * Scale;
        out[2 * i] += l * FGainLeft;
        out[2 * i + 1] += r * FGainRight;
        FPos += step;
    }
}

} // namespace zev
