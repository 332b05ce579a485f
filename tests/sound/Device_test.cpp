// The real output path: the SDL device (dummy driver in the tests), the
// FluidSynth synthesizer with the General MIDI sound font, and the default
// sound object built on them.
#include "sound/FluidMidiOut.h"
#include "sound/Sonavel.h"
#include "sound/SoundDevice.h"
#include "sound/SoundTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace zev;
using namespace soundtest;

namespace {

bool SoundFontPresent() { return std::filesystem::exists(SoundFontPath()); }

// Waits (bounded) until pred holds.
template <class P>
bool Eventually(P pred) {
    // At most 300 waits of 10 ms, about 3 s, so a stalled device fails the test instead of hanging
    // it.
    for (int i = 0; i < 300; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One more look, because the condition may have come true during the last sleep.
    return pred();
}

TEST(SoundDevice, DummyDeviceOpensAndPullsFromTheMixer) {
    TMixer mixer;
    // Declared after the mixer and so destroyed first; the device pulls from the mixer until then.
    TSoundDevice device(mixer);
    EXPECT_TRUE(Eventually([&] { return device.CallbackCount() > 2 && mixer.FramesRendered() > 0; }));
}

TEST(SoundDevice, UnknownDriverRaises) {
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TMixer mixer;
    EXPECT_THROW(TSoundDevice device(mixer), ESoundDeviceError);
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

class FluidSynth : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so Out is not used while null.
        if (!SoundFontPresent()) GTEST_SKIP() << "no General MIDI sound font at " << SoundFontPath();
        Out = std::make_unique<TFluidMidiOut>(Mixer);
    }
    // Pulls the mixer by hand, with no device or waiting involved. Frames are stereo, hence two
    // floats for each one.
    double RenderRms(int frames) {
        std::vector<float> buf(size_t(frames) * 2);
        Mixer.Render(buf.data(), frames);
        return Rms(buf.data(), buf.size());
    }
    // Must stay declared before Out: members are destroyed in reverse order, and the synthesizer
    // was built on this mixer.
    TMixer Mixer;
    std::unique_ptr<TFluidMidiOut> Out;
};

TEST_F(FluidSynth, NoteOnIsAudibleAndSilencingWorks) {
    // Shows silence before the first note, so the later level comes from the note.
    EXPECT_LT(RenderRms(4410), 1e-4);
    Out->ShortMsg(Msg(0xC0, 0));
    Out->ShortMsg(Msg(0x90, 60, 110));
    EXPECT_GT(RenderRms(4410), 0.01);
    // Volume 0 on the channel (what FadeOut(0) sends) silences at once.
    Out->ShortMsg(Msg(0xB0, 7, 0));
    // Rendered and discarded, so the measurement below leaves out what was still sounding when the
    // volume changed.
    RenderRms(2205);
    EXPECT_LT(RenderRms(4410), 1e-3);
    // All notes off (what Stop sends) lets the sound die away.
    Out->ShortMsg(Msg(0xB0, 7, 100));
    Out->ShortMsg(Msg(0x90, 64, 110));
    EXPECT_GT(RenderRms(4410), 0.01);
    // Releases the sustain pedal first; a held pedal would keep notes sounding after All Notes
    // Off.
    Out->ShortMsg(Msg(0xB0, 64, 0));
    Out->ShortMsg(Msg(0xB0, 123, 0));
    RenderRms(44100);
    EXPECT_LT(RenderRms(4410), 1e-3);
}

TEST_F(FluidSynth, SysExAndResetAreAccepted) {
    // The General MIDI System On message; the note after it proves that the synthesizer still
    // plays.
    Out->LongMsg({0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
    Out->ShortMsg(Msg(0x90, 60, 110));
    EXPECT_GT(RenderRms(4410), 0.01);
    Out->Reset();
    RenderRms(22050);
    EXPECT_LT(RenderRms(4410), 1e-3);
}

TEST(FluidSynthFont, MissingSoundFontRaises) {
    TMixer mixer;
    EXPECT_THROW(TFluidMidiOut out(mixer, "/nonexistent/font.sf2"), EMidiError);
    // The path comes from the environment variable if it is set, else from the built-in default;
    // SetSoundFontPath below overrides both.
    EXPECT_EQ(SoundFontPath(),
              std::getenv("ZEV_SOUNDFONT") ? std::getenv("ZEV_SOUNDFONT") : "/usr/share/sounds/sf2/TimGM6mb.sf2");
    SetSoundFontPath("/nonexistent/font.sf2");
    EXPECT_EQ(SoundFontPath(), "/nonexistent/font.sf2");
    ASSERT_TRUE(SoundSystemOpen());
    // The constructor throws for a missing font, but this function reports it as false, and the
    // system can still be closed normally.
    EXPECT_FALSE(SoundOpenMidiDevice());
    EXPECT_TRUE(SoundSystemClose());
    SetSoundFontPath("");
}

TEST(DefaultSoundSystem, PlaysWaveAndMidiOnTheDevice) {
    if (!SoundFontPresent()) GTEST_SKIP() << "no General MIDI sound font";
    zevtest::TTempFolder dir;
    const auto wave = dir / "w.wav";
    zevtest::WriteFile(wave, MakePcm16Wave(1, 22050, Tone(22050, 1, 22050, 300)));
    const auto midi = dir / "m.mid";
    // With 96 ticks per quarter and the default 500000 us tempo, the note-off at 960 comes after
    // 10 quarters, or 5 s, so the song is not over while it is checked.
    zevtest::WriteFile(midi, MakeSmf(0, 96, {{{0, {0xC0, 0}}, {0, {0x90, 60, 100}}, {960, {0x80, 60, 0}}}}));

    ASSERT_TRUE(SoundSystemOpen());
    ASSERT_TRUE(SoundOpenWaveDevice());
    ASSERT_TRUE(SoundOpenMidiDevice());
    TAudioSonavel& s = *SoundSystem();
    ASSERT_NE(s.Engine().Device(), nullptr);
    ASSERT_TRUE(MusicPlay(midi.string()));
    ASSERT_TRUE(SoundEffectPlay(wave.string(), 80, 100, 50));
    // Taken after both sounds have started, so the growth checked next proves that the device
    // keeps pulling with them active.
    const uint64_t before = s.Engine().Mixer().FramesRendered();
    EXPECT_TRUE(Eventually([&] { return s.Engine().Mixer().FramesRendered() > before + 4096; }));
    // The MIDI timer thread runs through the start-up by itself.
    EXPECT_TRUE(Eventually([&] { return s.Midi()->CurrentTick() > 0; }));
    EXPECT_TRUE(MusicFadeOut(500));
    EXPECT_TRUE(SoundSystemClose());
}

} // namespace
