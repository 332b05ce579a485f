// Wave files, the wave player's buffers, mappings, rotation and fades.
#include "sound/SoundDevice.h"
#include "sound/SoundMath.h"
#include "sound/SoundTestSupport.h"
#include "sound/WavePlayer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

using namespace zev;
using namespace soundtest;

namespace {

// Stores each value in two's complement, low byte first: -1000 is 0xFC18 and becomes 18 FC.
TBytes Le16s(std::initializer_list<int> v) {
    TBytes b;
    for (int x : v) {
        b.push_back(uint8_t(x));
        b.push_back(uint8_t(x >> 8));
    }
    return b;
}

// Each row pairs a complete file with whether DecodeWave must accept it. The rejected rows must
// raise EInvalidWaveFile and no other type, including those whose size fields would overflow a
// 32-bit position.
TEST(WaveFile, ParseTable) {
    const TBytes data16 = Le16s({1000, -1000, 32767, -32768});
    struct Case {
        const char* Name;
        TBytes File;
        bool Valid;
        // clang-format off
    } cases[] = {
        {"fmt after an odd LIST chunk", MakeRiff({{"LIST", {'a', 'b', 'c'}}, {"fmt ", FmtBody(1, 1, 8000, 16)}, {"data", data16}}), true},
        {"extra chunk between fmt and data", MakeRiff({{"fmt ", FmtBody(1, 2, 8000, 16)}, {"fact", {1, 2, 3, 4, 5}}, {"data", data16}}), true},
        {"not RIFF", [] { TBytes b = MakeRiff({{"fmt ", FmtBody(1, 1, 8000, 16)}, {"data", {}}}); b[0] = 'X'; return b; }(), false},
        {"not WAVE", [] { TBytes b = MakeRiff({{"fmt ", FmtBody(1, 1, 8000, 16)}, {"data", {}}}); b[8] = 'X'; return b; }(), false},
        {"tag 3", MakeRiff({{"fmt ", FmtBody(3, 1, 8000, 32)}, {"data", {0, 0, 0, 0}}}), false},
        {"no fmt", MakeRiff({{"data", data16}}), false},
        {"no data", MakeRiff({{"fmt ", FmtBody(1, 1, 8000, 16)}}), false},
        {"data before fmt", MakeRiff({{"data", data16}, {"fmt ", FmtBody(1, 1, 8000, 16)}}), false},
        {"truncated data", MakeRiff({{"fmt ", FmtBody(1, 1, 8000, 16)}, {"data", data16, 100}}), false},
        {"data size near 4 GB", MakeRiff({{"fmt ", FmtBody(1, 1, 8000, 16)}, {"data", data16, 0xFFFFFFF8u}}), false},
        {"skipped chunk near 4 GB", MakeRiff({{"junk", {1, 2}, 0xFFFFFFFFu}, {"fmt ", FmtBody(1, 1, 8000, 16)}, {"data", data16}}), false},
        {"fmt of 14 bytes", MakeRiff({{"fmt ", [] { TBytes f = FmtBody(1, 1, 8000, 16); f.resize(14); return f; }()}, {"data", data16}}), false},
        {"no channels", MakeRiff({{"fmt ", FmtBody(1, 0, 8000, 16, 2)}, {"data", data16}}), false},
        {"no block alignment", MakeRiff({{"fmt ", FmtBody(1, 1, 8000, 16, 0xFFFF) /* patched below */}, {"data", data16}}), false},
        {"shorter than a header", TBytes{'R', 'I', 'F', 'F'}, false},
    };
    // clang-format on
    // Block alignment 0.
    {
        // FmtBody replaces an alignment of 0 with a derived one, so the zero is patched in
        // afterwards. The row is found by its index, which must change when a row is added or
        // removed above it.
        TBytes& b = cases[13].File;
        // 12 bytes of RIFF header, 8 of chunk header, then tag, channels, rate and byte rate (2 +
        // 2 + 4 + 4) put the alignment field at offset 32.
        const size_t at = 12 + 8 + 12;
        b[at] = b[at + 1] = 0;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Valid) EXPECT_NO_THROW(DecodeWave(c.File));
        else EXPECT_THROW(DecodeWave(c.File), EInvalidWaveFile);
    }
}

TEST(WaveFile, PcmSamplesComeOutRight) {
    TWaveSound s16 =
        DecodeWave(MakeRiff({{"fmt ", FmtBody(1, 2, 22050, 16)}, {"data", Le16s({1000, -1000, 32767, -32768})}}));
    EXPECT_EQ(s16.Pcm->Samples, (std::vector<int16_t>{1000, -1000, 32767, -32768}));
    EXPECT_EQ(s16.Pcm->Channels, 2);
    EXPECT_EQ(s16.Pcm->Rate, 22050u);
    EXPECT_EQ(s16.Format.BitsPerSample, 16);

    TWaveSound s8 = DecodeWave(MakeRiff({{"fmt ", FmtBody(1, 1, 8000, 8)}, {"data", {0x80, 0xFF, 0x00}}}));
    // 8-bit samples are unsigned around 0x80 and are widened by a shift: 0xFF is 127 above the
    // centre and gives 32512, 0x00 is 128 below it and gives -32768.
    EXPECT_EQ(s8.Pcm->Samples, (std::vector<int16_t>{0, 127 << 8, -32768}));
    EXPECT_EQ(s8.Format.BitsPerSample, 8);
    EXPECT_EQ(s8.Format.Channels, 1);
}

// A 24-bit layout is well-formed as a file, so the refusal must come as a DirectSound error and
// not as EInvalidWaveFile.
TEST(WaveFile, LayoutsNoBufferTakesRaiseDirectSoundErrors) {
    try {
        DecodeWave(MakeRiff({{"fmt ", FmtBody(1, 1, 8000, 24)}, {"data", {0, 0, 0}}}));
        FAIL();
    } catch (const EDirectSoundError& e) {
        EXPECT_STREQ(e.what(), "DirectSound 错误(DSERR_BADFORMAT)");
        EXPECT_EQ(e.Code, DSERR_BADFORMAT);
    }
}

// The decoder must hand back a 16-bit PCM description instead of the ADPCM one in the file. The
// codec is lossy, so the samples are compared by their mean absolute error and not one by one.
TEST(WaveFile, MsAdpcmDecodesCloseToItsSource) {
    zevtest::TTempFolder dir;
    const int rate = 22050, frames = 4000;
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        auto tone = Tone(frames, channels, rate, 440);
        WriteSndFile(dir / "adpcm.wav", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, channels, rate, tone);
        TWaveSound s = DecodeWave(zevtest::ReadFile(dir / "adpcm.wav"));
        EXPECT_EQ(s.Format.FormatTag, WAVE_FORMAT_PCM);
        EXPECT_EQ(s.Format.BitsPerSample, 16);
        EXPECT_EQ(s.Format.Channels, channels);
        EXPECT_EQ(s.Format.BlockAlign, 2 * channels);
        // The byte rate follows the decoded layout: 44100 for mono and 88200 for stereo at 22050
        // Hz.
        EXPECT_EQ(s.Format.AvgBytesPerSec, uint32_t(rate * 2 * channels));
        // ADPCM is stored in whole blocks, so decoding may yield more frames than were written.
        // Fewer would make the loop below read past the end, hence ASSERT.
        ASSERT_GE(s.Pcm->Frames(), size_t(frames));
        double err = 0;
        for (size_t i = 0; i < tone.size(); ++i) err += std::abs(double(s.Pcm->Samples[i]) - tone[i]);
        EXPECT_LT(err / double(tone.size()), 300.0); // 4-bit ADPCM of a 12000-amplitude tone
    }
}

TEST(WaveFile, DamagedAdpcmRaisesAcmError) {
    // An ADPCM format chunk without the coefficient table the decoder needs.
    TBytes f = MakeRiff({{"fmt ", FmtBody(2, 1, 8000, 4, 256)}, {"data", TBytes(256, 0)}});
    try {
        DecodeWave(f);
        FAIL();
    } catch (const EAcmError& e) {
        EXPECT_STREQ(e.what(), "ACM 错误(ACMERR_NOTPOSSIBLE)");
    }
}

// Codes without a name give a null pointer from the lookup, and the out-of-memory code 0x8007000E
// becomes std::bad_alloc from either check instead of a sound error.
TEST(SoundErrors, NameTables) {
    EXPECT_STREQ(DirectSoundErrorName(0x88780078), "DSERR_NODRIVER");
    EXPECT_STREQ(AcmErrorName(7), "MMSYSERR_NOMEM");
    EXPECT_STREQ(AcmErrorName(20), "MMSYSERR_NODRIVERCB");
    EXPECT_STREQ(AcmErrorName(515), "ACMERR_CANCELED");
    EXPECT_EQ(AcmErrorName(21), nullptr);
    EXPECT_NO_THROW(CheckDirectSound(0));
    EXPECT_THROW(CheckDirectSound(0x8007000E), std::bad_alloc);
    EXPECT_THROW(CheckAcm(0x8007000E), std::bad_alloc);
    try {
        CheckAcm(7);
        FAIL();
    } catch (const EAcmError& e) {
        EXPECT_STREQ(e.what(), "ACM 错误(MMSYSERR_NOMEM)");
        EXPECT_EQ(e.Code, 7u);
    }
    try {
        CheckDirectSound(0x80001234);
        FAIL();
    } catch (const EDirectSoundError& e) {
        // A code missing from the table gets a general text, while Code still holds the original
        // number.
        EXPECT_STREQ(e.what(), "DirectSound 错误(未指定的错误)");
        EXPECT_EQ(e.Code, 0x80001234u);
    }
}

// The member order matters: the engine is built on Clock and the player on the engine, and
// destruction runs the other way round. With no device or timers, voices move only through Render
// and fades only through Player.Update.
class WaveBuffer : public testing::Test {
protected:
    WaveBuffer() : Engine(MakeTestEngine(Clock, std::make_shared<TMidiLog>())), Player(*Engine) {}
    std::string WriteWave(const std::string& name, uint32_t rate, int frames = 1000, int channels = 1) {
        const auto path = Dir / name;
        zevtest::WriteFile(path, MakePcm16Wave(uint16_t(channels), rate, Tone(frames, channels, int(rate), 300)));
        return path.string();
    }
    // Two floats per frame for stereo output. The samples are thrown away; the call is made to
    // advance the playing voices.
    void Render(int frames) {
        std::vector<float> out(size_t(frames) * 2);
        Engine->Mixer().Render(out.data(), frames);
    }

    zevtest::TTempFolder Dir;
    TManualClock Clock;
    std::unique_ptr<TAudioEngine> Engine;
    TWavePlayer Player;
};

TEST_F(WaveBuffer, MappingTable) {
    TWaveBuffer& b = Player.Music();
    b.LoadFromFile(WriteWave("a.wav", 22050));
    // Index -1 addresses all four voices. Balance 50 is the centre, each step from it is worth 60
    // units of pan, and values outside 0 to 100 act like the nearer end.
    for (auto [balance, pan] : {std::pair{0, -3000}, {50, 0}, {100, 3000}, {-20, -3000}, {130, 3000}}) {
        b.SetBalance(-1, balance);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(b.Voice(i)->Pan(), pan) << balance;
    }
    // Each percent below 100 costs 35 units, so 50 gives -1750 and 1 gives -3465. Zero leaves that
    // line and drops to -10000, full silence.
    for (auto [volume, level] : {std::pair{100, 0}, {50, -1750}, {1, -3465}, {0, -10000}}) {
        b.SetVolume(2, volume);
        EXPECT_EQ(b.Voice(2)->Volume(), level) << volume;
        // Setting voice 2 must leave its neighbour alone.
        EXPECT_EQ(b.Voice(1)->Volume(), 0);
    }
    // Tempo is a percentage of the file's rate, and the resulting frequency is held between 100
    // and 100000 Hz: 22050 at 150 gives 33075, 44100 at 10000 would be 4410000 and is cut, and
    // 8000 at 1 would be 80 and is raised.
    struct TempoCase {
        uint32_t Rate;
        int Tempo;
        uint32_t Hz;
    } tempos[] = {{22050, 150, 33075}, {44100, 10000, 100000}, {8000, 1, 100}, {8000, 0, 100}};
    for (const TempoCase& c : tempos) {
        b.LoadFromFile(WriteWave("t.wav", c.Rate));
        b.SetTempo(-1, c.Tempo);
        // Rate() is a ratio to the file's own rate, so multiplying by that rate gives the
        // frequency in Hz.
        EXPECT_NEAR(b.Voice(3)->Rate() * c.Rate, c.Hz, 1e-6) << c.Tempo;
        // The state keeps the tempo clamped to its own range, not one recalculated from the
        // limited frequency: the 44100 row still reports 10000.
        EXPECT_EQ(b.State(3).Tempo, std::clamp(c.Tempo, 1, 10000));
    }
}

TEST_F(WaveBuffer, FivePlaysRotateAndTheFifthRestartsVoiceZero) {
    TWaveBuffer& b = Player.Music();
    // 10000 frames outlast the 500 rendered below, so no voice ends by itself during the test.
    b.LoadFromFile(WriteWave("a.wav", 44100, 10000));
    std::vector<int> used;
    for (int n = 0; n < 5; ++n) {
        // Current() is read before Play because it names the voice the next play will use; Play
        // then moves it on.
        used.push_back(b.Current());
        b.Play(100, 100, 50, false);
        Render(100);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(b.Voice(0)->Position(), 100u); // restarted by the fifth play
    // Voice 1 began in the second round and has been through four renders of 100 frames.
    EXPECT_EQ(b.Voice(1)->Position(), 400u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(b.Voice(i)->IsPlaying());
    // The four voices share one copy of the sound.
    EXPECT_EQ(b.Voice(0)->Data(), b.Voice(3)->Data());
}

TEST_F(WaveBuffer, PlayAppliesItsSettingsToTheVoiceItUses) {
    TWaveBuffer& b = Player.Music();
    b.LoadFromFile(WriteWave("a.wav", 22050));
    // The arguments are volume, tempo, balance and looping, in that order.
    b.Play(50, 150, 0, true);
    EXPECT_EQ(b.Voice(0)->Volume(), -1750);
    EXPECT_EQ(b.Voice(0)->Pan(), -3000);
    EXPECT_NEAR(b.Voice(0)->Rate(), 1.5, 1e-9);
    EXPECT_TRUE(b.Voice(0)->IsLooping());
    EXPECT_EQ(b.Voice(1)->Volume(), 0);
    EXPECT_TRUE(b.IsPlaying());
    b.Stop();
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(WaveBuffer, NothingLoadedPlaysNothing) {
    TWaveBuffer& b = Player.Music();
    b.Play(100, 100, 50, false);
    // A play without a sound must not advance the rotation.
    EXPECT_EQ(b.Current(), 0);
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_THROW(b.LoadFromFile((Dir / "missing.wav").string()), EFOpenError);
    zevtest::WriteFile(Dir / "bad.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
    // A good file is loaded first so that the failing load has a name and voices to drop.
    b.LoadFromFile(WriteWave("a.wav", 8000));
    EXPECT_THROW(b.LoadFromFile((Dir / "bad.wav").string()), EInvalidWaveFile);
    EXPECT_EQ(b.FileName(), ""); // loading unloads first
    EXPECT_EQ(b.Voice(0), nullptr);
}

TEST_F(WaveBuffer, FadesFollowTheClock) {
    TWaveBuffer& b = Player.Music();
    b.LoadFromFile(WriteWave("a.wav", 8000));
    Clock.Now = 1000;
    // The level falls to 0 and reaches the voices at once, without waiting for an Update.
    b.FadeIn(1000);
    EXPECT_EQ(b.State(0).Fade.Level, 0);
    EXPECT_EQ(b.Voice(0)->Volume(), kSilentVolume);
    Clock.Now = 1500;
    b.FadeIn(1000); // ignored while fading in
    Player.Update();
    // Half of the 1000 ms since the first call have passed. Had the second FadeIn restarted the
    // ramp at 1500, the level would be 0 here.
    EXPECT_EQ(b.State(0).Fade.Level, 50);
    // The voice combines its volume setting of 100 with the fade level of 50.
    EXPECT_EQ(b.Voice(3)->Volume(), PercentToVolume(100, 50));
    EXPECT_TRUE(b.State(0).Fade.FadingIn);
    Clock.Now = 2000;
    Player.Update();
    EXPECT_EQ(b.State(0).Fade.Level, 100);
    EXPECT_FALSE(b.State(0).Fade.FadingIn);

    // A fade-out after half a fade-in starts from 100.
    Clock.Now = 3000;
    b.FadeIn(1000);
    Clock.Now = 3500;
    b.FadeOut(1000);
    EXPECT_EQ(b.State(1).Fade.Level, 100);
    Clock.Now = 3750;
    Player.Update();
    // 250 of 1000 ms have passed, so a quarter of the level is gone.
    EXPECT_EQ(b.State(1).Fade.Level, 75);
    // This is 1100 ms after the fade-out began; past its end the level stays at 0 and the flag is
    // cleared.
    Clock.Now = 4600;
    Player.Update();
    EXPECT_EQ(b.State(2).Fade.Level, 0);
    EXPECT_FALSE(b.State(2).Fade.FadingOut);
    EXPECT_EQ(b.Voice(2)->Volume(), kSilentVolume);

    // A duration of zero jumps straight to the final level, with no Update needed.
    b.FadeIn(0);
    EXPECT_EQ(b.State(0).Fade.Level, 100);
    b.FadeOut(0);
    EXPECT_EQ(b.State(0).Fade.Level, 0);
}

TEST_F(WaveBuffer, SlotCount) {
    Player.SetSlotCount(16);
    EXPECT_EQ(Player.SlotCount(), 16);
    // The last slot is loaded so that shrinking the count also removes a slot in use.
    Player.GetSlot(15).LoadFromFile(WriteWave("a.wav", 8000));
    Player.SetSlotCount(3);
    EXPECT_EQ(Player.SlotCount(), 3);
    EXPECT_THROW(Player.GetSlot(3), EListError);
    // A negative count is treated as zero.
    Player.SetSlotCount(-4);
    EXPECT_EQ(Player.SlotCount(), 0);
}

TEST(WavePlayerDevice, NoDeviceRaisesTheDirectSoundText) {
    // A driver that does not exist: the device cannot be opened.
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because a later setenv may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The engine is built outside the try block: it must survive the missing device, and only the
    // wave player may throw.
    TAudioEngine engine;
    try {
        TWavePlayer p(engine);
        // FAIL would return from the test and skip restoring the variable below.
        ADD_FAILURE();
    } catch (const EDirectSoundError& e) {
        EXPECT_STREQ(e.what(), "无法使用 DirectSound");
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

} // namespace
