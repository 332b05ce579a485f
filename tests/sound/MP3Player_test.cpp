// The MP3 player: decoding with libmpg123 of a file libsndfile encodes at test
// time, and the player's looping, mappings and fades over an injected decoder.
#include "sound/MP3Player.h"
#include "sound/SoundMath.h"
#include "sound/SoundTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

using namespace zev;
using namespace soundtest;

namespace {

// Writes a tone as MP3 through libsndfile (which encodes with LAME); false when
// this libsndfile cannot write MP3.
bool WriteMp3(const std::filesystem::path& path, int frames, int channels, int rate) {
    // An exception from the encoder becomes false, which lets the test skip where MP3 writing is
    // unavailable.
    try {
        WriteSndFile(path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, channels, rate,
                     Tone(frames, channels, rate, 440));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

TEST(Mpg123Decoder, DecodesAnEncodedToneToNonSilentPcmOfItsLength) {
    zevtest::TTempFolder dir;
    const int rate = 44100, frames = 22050;
    if (!WriteMp3(dir / "tone.mp3", frames, 2, rate)) GTEST_SKIP() << "libsndfile cannot write MP3 here";
    TMpg123Decoder decoder;
    TPcmDataPtr pcm = decoder.DecodeFile((dir / "tone.mp3").string());
    EXPECT_EQ(pcm->Channels, 2);
    EXPECT_EQ(pcm->Rate, uint32_t(rate));
    // Encoder delay and padding add at most a few frames of 1152 samples.
    EXPECT_GE(pcm->Frames(), size_t(frames) - 1152);
    EXPECT_LE(pcm->Frames(), size_t(frames) + 4 * 1152);
    double sum = 0;
    // Summed in double, as the squares of thousands of 16-bit samples would overflow an int.
    for (int16_t s : pcm->Samples) sum += double(s) * s;
    EXPECT_GT(std::sqrt(sum / double(pcm->Samples.size())), 3000.0);
}

TEST(Mpg123Decoder, RefusesWhatIsNotMp3) {
    zevtest::TTempFolder dir;
    // Valid wave data under an .mp3 name: the content decides, not the extension.
    zevtest::WriteFile(dir / "riff.mp3", MakePcm16Wave(1, 8000, Tone(4000, 1, 8000, 300)));
    zevtest::WriteText(dir / "text.mp3", "this is not music at all, only some words in a file\n");
    zevtest::WriteFile(dir / "empty.mp3", {});
    TMpg123Decoder decoder;
    for (const char* name : {"riff.mp3", "text.mp3", "empty.mp3"}) {
        SCOPED_TRACE(name);
        try {
            decoder.DecodeFile((dir / name).string());
            ADD_FAILURE();
        } catch (const EDirectShowError& e) {
            EXPECT_STREQ(e.what(), "DirectShow 错误(VFW_E_UNSUPPORTED_STREAM)");
        }
    }
    try {
        // A missing file has its own code, apart from the one for unsupported content.
        decoder.DecodeFile((dir / "missing.mp3").string());
        ADD_FAILURE();
    } catch (const EDirectShowError& e) {
        EXPECT_EQ(e.Code, VFW_E_NOT_FOUND);
        EXPECT_STREQ(e.what(), "DirectShow 错误(VFW_E_NOT_FOUND)");
    }
}

TEST(DirectShowErrors, UnnamedCodesUseTheUnspecifiedText) {
    // Codes without the top bit are successes, as usual for HRESULT values, so 1 does not throw.
    EXPECT_NO_THROW(CheckDirectShow(1));
    // The out-of-memory code becomes the standard exception, so handlers for EDirectShowError do
    // not see it.
    EXPECT_THROW(CheckDirectShow(0x8007000E), std::bad_alloc);
    try {
        // A failure code without a name of its own still throws, with the general text.
        CheckDirectShow(0x80070002);
        ADD_FAILURE();
    } catch (const EDirectShowError& e) {
        EXPECT_STREQ(e.what(), "DirectShow 错误(未指定的错误)");
    }
    EXPECT_STREQ(DirectShowErrorName(0x80040200), "INVALIDMEDIATYPE");
    EXPECT_STREQ(DirectShowErrorName(0x800403F2), "BAD_KEY");
}

// A decoder that hands out a short ramp, or fails.
class TFakeDecoder : public IMp3Decoder {
public:
    TPcmDataPtr DecodeFile(const std::string& path) override {
        // A path containing "bad" fails the way the real decoder does, by the same check and code;
        // other paths need no file on disk.
        if (path.find("bad") != std::string::npos) CheckDirectShow(VFW_E_UNSUPPORTED_STREAM);
        auto d = std::make_shared<TPcmData>();
        d->Rate = 8000;
        // 100 samples rising from 0 to 9900, short enough to loop within a few hundred device
        // frames.
        for (int i = 0; i < 100; ++i) d->Samples.push_back(int16_t(i * 100));
        return d;
    }
};

class MP3Player : public testing::Test {
protected:
    MP3Player()
        : Engine(MakeTestEngine(Clock, std::make_shared<TMidiLog>(), [] { return std::make_unique<TFakeDecoder>(); })),
          Player(*Engine) {}
    void Render(int frames) {
        std::vector<float> out(size_t(frames) * 2);
        Engine->Mixer().Render(out.data(), frames);
    }
    // The order of these three members matters: Engine is built with Clock and Player with Engine,
    // and destruction runs the other way.
    TManualClock Clock;
    std::unique_ptr<TAudioEngine> Engine;
    TMP3Player Player;
};

TEST_F(MP3Player, LoopsSeamlesslyUntilStopped) {
    TMixer& m = Engine->Mixer();
    ASSERT_NE(m.Rate(), 8000u); // the voice resamples to the device rate
    Player.PlayFile("song.mp3");
    ASSERT_TRUE(Player.HasGraph());
    // 100 frames at 8000 Hz last 100 * rate / 8000 device frames.
    const int songFrames = int(100 * m.Rate() / 8000);
    Render(songFrames + songFrames / 2);
    EXPECT_TRUE(Player.Voice()->IsPlaying());
    EXPECT_NEAR(double(Player.Voice()->Position()), 50.0, 1.0);
    Player.Stop();
    EXPECT_FALSE(Player.HasGraph());
    // Rendering on after Stop shows that the loop does not bring the song back.
    Render(songFrames * 3);
    EXPECT_FALSE(Player.HasGraph());
}

TEST_F(MP3Player, PlayFileLeavesVolumeToTheNextUpdate) {
    Player.SetVolume(50);
    Player.PlayFile("song.mp3");
    // The new voice starts at 0 although 50 is already stored; the setting reaches it only with
    // Update.
    EXPECT_EQ(Player.Voice()->Volume(), 0);
    EXPECT_EQ(Player.Voice()->Pan(), 0);
    EXPECT_DOUBLE_EQ(Player.Voice()->Rate(), 1.0);
    Player.Update();
    EXPECT_EQ(Player.Voice()->Volume(), -1750);
}

TEST_F(MP3Player, BalanceAndTempoMappings) {
    Player.SetBalance(0); // stored without a graph
    EXPECT_EQ(Player.Balance(), 0);
    Player.PlayFile("song.mp3");
    // The pan moves by 60 for each step away from the centre at 50: (0 - 50) * 60 = -3000.
    for (auto [balance, pan] : {std::pair{50, 0}, {0, -3000}, {100, 3000}}) {
        Player.SetBalance(balance);
        EXPECT_EQ(Player.Voice()->Pan(), pan);
    }
    // The rate is the tempo divided by 100. A tempo of 0 is raised to 1, giving 0.01, and 20000 is
    // capped at a rate of 100.
    for (auto [tempo, rate] : {std::pair{200, 2.0}, {0, 0.01}, {100, 1.0}, {20000, 100.0}}) {
        Player.SetTempo(tempo);
        EXPECT_DOUBLE_EQ(Player.Voice()->Rate(), rate) << tempo;
    }
    Player.SetTempo(0);
    EXPECT_EQ(Player.Tempo(), 1);
}

TEST_F(MP3Player, Fades) {
    Player.PlayFile("song.mp3");
    Clock.Now = 0;
    Player.FadeOut(1000);
    EXPECT_EQ(Player.FadeLevel(), 100);
    Clock.Now = 500;
    // Had this restarted the fade at 500, the level below would still be 100; the first fade has
    // run 500 of 1000 ms, which gives 50.
    Player.FadeOut(1000); // ignored while fading out
    Player.Update();
    EXPECT_EQ(Player.FadeLevel(), 50);
    Player.FadeIn(1000); // starts from 0, not from the level reached
    EXPECT_EQ(Player.FadeLevel(), 0);
    EXPECT_EQ(Player.Voice()->Volume(), kSilentVolume);
    // The fade-in began at 500, so 995 of its 1000 ms have passed.
    Clock.Now = 1495; // 99.5 % rounds to 100 and ends the fade
    Player.Update();
    EXPECT_EQ(Player.FadeLevel(), 100);
    EXPECT_FALSE(Player.FadingIn());
    // A length of zero completes at once, with no Update needed and no fade left running.
    Player.FadeOut(0);
    EXPECT_EQ(Player.FadeLevel(), 0);
    EXPECT_FALSE(Player.FadingOut());
}

TEST_F(MP3Player, DecodeFailureRaisesAndLeavesNothingPlaying) {
    Player.PlayFile("song.mp3");
    // The song already playing is given up as well, so a failed PlayFile does not fall back to the
    // former music.
    EXPECT_THROW(Player.PlayFile("bad.mp3"), EDirectShowError);
    EXPECT_FALSE(Player.HasGraph());
}

} // namespace
