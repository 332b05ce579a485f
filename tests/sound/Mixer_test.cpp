// The mixer rendered straight into a buffer: gain, pan, rate, looping.
#include "sound/Mixer.h"
#include "sound/SoundMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zev;

namespace {

// Plays TMixerVoice objects through a TMixer, renders them into plain float buffers and compares
// the samples with values worked out by hand. Output is interleaved stereo, so buffers hold two
// floats per frame and out[2 * n] is the left side of frame n. Ramp supplies rising samples that
// all differ over the lengths used here, so a read from the wrong position shows up. The last test
// checks the integer conversions behind volume, pan and playback rate.
TPcmDataPtr Ramp(int frames, int channels, uint32_t rate) {
    auto d = std::make_shared<TPcmData>();
    d->Channels = channels;
    d->Rate = rate;
    for (int i = 0; i < frames * channels; ++i) d->Samples.push_back(int16_t((i * 97) % 20000 - 10000));
    return d;
}

TEST(Mixer, UnityGainAtTheCentreReproducesTheInput) {
    TMixer mixer(8000);
    auto data = Ramp(100, 2, 8000);
    TMixerVoice v(mixer, data);
    v.Play(false);
    std::vector<float> out(2 * 100);
    mixer.Render(out.data(), 100);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], data->Samples[i] / 32768.0f) << i;
}

// Gain is 10^(v / 2000): pan 3000 cuts the left side by 30 dB, to about 0.032, and leaves the
// right untouched.
TEST(Mixer, VolumeAndPanAttenuateInHundredthsOfADecibel) {
    struct Case {
        int32_t Volume, Pan;
        double Left, Right;
    } cases[] = {
        {0, 3000, std::pow(10.0, -1.5), 1.0},
        {0, -3000, 1.0, std::pow(10.0, -1.5)},
        {-1750, 0, std::pow(10.0, -0.875), std::pow(10.0, -0.875)},
        {-10000, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        TMixer mixer(8000);
        auto d = std::make_shared<TPcmData>();
        d->Rate = 8000;
        d->Samples.assign(10, 16384); // mono 0.5
        TMixerVoice v(mixer, d);
        v.SetVolume(c.Volume);
        v.SetPan(c.Pan);
        v.Play(false);
        float out[20];
        mixer.Render(out, 10);
        // At -10000 the formula would still give 0.5 * 0.00001 = 0.000005, which is outside this
        // tolerance, so that row demands real silence.
        EXPECT_NEAR(out[0], 0.5 * c.Left, 1e-6) << c.Volume << "/" << c.Pan;
        EXPECT_NEAR(out[1], 0.5 * c.Right, 1e-6) << c.Volume << "/" << c.Pan;
    }
}

TEST(Mixer, FrequencySetsThePlaybackRate) {
    // Twice the data's rate plays the sound in half the frames; half the rate interpolates.
    TMixer mixer(8000);
    auto d = Ramp(100, 1, 8000);
    TMixerVoice v(mixer, d);
    v.SetFrequency(16000);
    v.Play(false);
    std::vector<float> out(2 * 60);
    // Each output frame advances two source frames, so 49 frames consume 98 of 100 and the voice
    // is still active; the next two run past the end.
    mixer.Render(out.data(), 49);
    EXPECT_TRUE(v.IsPlaying());
    EXPECT_FLOAT_EQ(out[2 * 10], d->Samples[20] / 32768.0f);
    mixer.Render(out.data(), 2);
    EXPECT_FALSE(v.IsPlaying());

    v.SetFrequency(4000);
    v.SetPosition(0);
    v.Play(false);
    mixer.Render(out.data(), 4);
    // At half rate output frame 1 falls on source position 0.5, the mean of samples 0 and 1.
    EXPECT_FLOAT_EQ(out[2], (float(d->Samples[0]) + float(d->Samples[1])) / 2 / 32768.0f);
}

TEST(Mixer, LoopingVoiceWrapsAndOneShotStops) {
    TMixer mixer(8000);
    auto d = Ramp(10, 1, 8000);
    TMixerVoice loop(mixer, d), once(mixer, d);
    loop.Play(true);
    once.Play(false);
    std::vector<float> out(2 * 25);
    mixer.Render(out.data(), 25);
    EXPECT_TRUE(loop.IsPlaying());
    // 25 frames over 10 frames of data make two full passes plus 5.
    EXPECT_EQ(loop.Position(), 5u);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FLOAT_EQ(out[2 * 23], d->Samples[3] / 32768.0f); // only the loop sounds now
}

TEST(Mixer, MixOfManyVoicesIsClipped) {
    TMixer mixer(8000);
    auto d = std::make_shared<TPcmData>();
    d->Rate = 8000;
    d->Samples.assign(4, 30000);
    std::vector<std::unique_ptr<TMixerVoice>> voices;
    for (int i = 0; i < 4; ++i) {
        voices.push_back(std::make_unique<TMixerVoice>(mixer, d));
        voices.back()->Play(false);
    }
    float out[8];
    mixer.Render(out, 4);
    // Each voice adds about 0.916, so the unclipped sum would be about 3.66.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

// Balance moves pan by 60 per step from 50, and volume drops 35 per percent below 100, except that
// 0 jumps to -10000. Tempo results stay within 100 to 100000: 1% of 8000 is 80 and becomes 100.
// MulDiv rounds halves away from zero, so 49.5 gives 50, and answers -1 for a zero divisor.
TEST(SoundMath, MappingTable) {
    EXPECT_EQ(BalanceToPan(0), -3000);
    EXPECT_EQ(BalanceToPan(50), 0);
    EXPECT_EQ(BalanceToPan(100), 3000);
    EXPECT_EQ(PercentToVolume(100, 100), 0);
    EXPECT_EQ(PercentToVolume(50, 100), -1750);
    EXPECT_EQ(PercentToVolume(1, 100), -3465);
    EXPECT_EQ(PercentToVolume(0, 100), -10000);
    EXPECT_EQ(PercentToVolume(100, 0), -10000);
    EXPECT_EQ(TempoToFrequency(150, 22050), 33075u);
    EXPECT_EQ(TempoToFrequency(10000, 44100), 100000u);
    EXPECT_EQ(TempoToFrequency(1, 8000), 100u);
    EXPECT_EQ(MulDiv(99, 50, 100), 50);
    EXPECT_EQ(MulDiv(-99, 50, 100), -50);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

} // namespace
