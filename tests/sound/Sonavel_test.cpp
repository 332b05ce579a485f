// The flat sound interface over a sound object whose engine has no device, a
// hand-driven clock and a recording MIDI port.
#include "sound/Sonavel.h"
#include "sound/SoundTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <functional>

using namespace zev;
using namespace soundtest;

namespace {

// Drives the free sound functions against the one shared sound object and then looks inside it to
// see which player, voice or slot reacted. The fixture installs an engine factory and writes a
// small MIDI file and a wave file into a temporary folder. Tests open the sound system first, then
// the wave or MIDI device they need, and only then play. S() gives access to the players behind
// the functions, while Log records what reached the MIDI port.
class Sonavel : public testing::Test {
protected:
    Sonavel() : Log(std::make_shared<TMidiLog>()) {
        SetSoundEngineFactory([this] { return MakeTestEngine(Clock, Log); });
        Midi = (Dir / "song.mid").string();
        zevtest::WriteFile(Midi, MakeSmf(0, 96, {{{0, {0xC0, 0}}, {96, {0x90, 60, 100}}, {192, {0x80, 60, 0}}}}));
        Wave = WriteWave("music.wav", 4000);
    }
    // The body runs before the members are destroyed, so the sound system closes while Clock and
    // Log still exist. The factory captures this fixture and must not stay installed after it.
    ~Sonavel() override {
        SoundSystemClose();
        SetSoundEngineFactory({});
    }
    std::string WriteWave(const std::string& name, int frames) {
        const auto path = Dir / name;
        zevtest::WriteFile(path, MakePcm16Wave(1, 22050, Tone(frames, 1, 22050, 300)));
        return path.string();
    }
    std::string Write(const std::string& name, const TBytes& bytes) {
        zevtest::WriteFile(Dir / name, bytes);
        return (Dir / name).string();
    }
    // Valid only between open and close, because SoundSystem() returns null otherwise.
    TAudioSonavel& S() { return *SoundSystem(); }

    zevtest::TTempFolder Dir;
    TManualClock Clock;
    std::shared_ptr<TMidiLog> Log;
    std::string Midi, Wave;
};

TEST_F(Sonavel, OpenAndCloseAnswerWhetherTheyActed) {
    EXPECT_TRUE(SoundSystemOpen());
    TAudioSonavel* first = SoundSystem();
    EXPECT_FALSE(SoundSystemOpen());
    // The refused second open must leave the existing object in place, along with any pointers to
    // it.
    EXPECT_EQ(SoundSystem(), first);
    EXPECT_TRUE(SoundSystemClose());
    EXPECT_EQ(SoundSystem(), nullptr);
    EXPECT_FALSE(SoundSystemClose());
}

// The fixture only installs the factory and opens nothing. Wave is a real, playable file, so a
// false here comes from the closed system and not from a missing file.
TEST_F(Sonavel, EveryRoutineAnswersFalseWhileClosed) {
    const std::function<bool()> routines[] = {
        [] { return SoundOpenMidiDevice(); },
        [] { return SoundOpenWaveDevice(); },
        [] { return SoundCloseMidiDevice(); },
        [this] { return MusicPlay(Wave); },
        [this] { return MusicPlay(Wave, 0, 100, 100, 50); },
        [] { return MusicFadeIn(100); },
        [] { return MusicFadeOut(100); },
        [] { return MusicSetVolume(50); },
        [] { return MusicSetTempo(50); },
        [] { return MusicSetBalance(50); },
        [] { return MusicStop(); },
        [this] { return SoundEffectPlay(Wave, 100, 100, 50); },
        [] { return SoundEffectStopAll(); },
    };
    for (size_t i = 0; i < std::size(routines); ++i) EXPECT_FALSE(routines[i]()) << i;
}

// Content outranks the extension: RIFF bytes named x.mp3 go to the wave player and need its
// device, and text named .mp3 is refused. MP3 music plays with neither device open. The damaged
// track begins with a data byte where a status byte is required.
TEST_F(Sonavel, MusicRoutingTable) {
    const std::string mp3 = (Dir / "tone.mp3").string();
    WriteSndFile(mp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, 22050, Tone(11025, 1, 22050, 440));
    struct Case {
        const char* Name;
        std::string File;
        bool OpenMidi, OpenWave;
        bool Result;
        const char* Plays; // "midi", "wave", "mp3" or ""
        // clang-format off
    } cases[] = {
        {"RIFF before the wave device", Wave, true, false, false, ""},
        {"MIDI before the MIDI device", Midi, false, true, false, ""},
        {"x.mp3 holding RIFF", Write("x.mp3", zevtest::ReadFile(Wave)), false, true, true, "wave"},
        {"a 3-byte file", Write("short.mid", {'M', 'T', 'h'}), true, true, false, ""},
        {"MThd with MIDI open", Midi, true, false, true, "midi"},
        {"an MP3 file", mp3, false, false, true, "mp3"},
        {"upper-case extension", Write("LOUD.MP3", zevtest::ReadFile(mp3)), false, false, true, "mp3"},
        {"RIFF bytes named .mp3 without the wave device", Write("y.mp3", zevtest::ReadFile(Wave)), true, false, false, ""},
        {"text named .mp3", Write("text.mp3", zevtest::FromHex("41 42 43 44 45 46 47 48")), true, true, false, ""},
        {"damaged MIDI tracks", Write("bad.mid", MakeSmfRawTracks(0, 96, {{0x00, 0x3C, 0x40}})), true, true, false, ""},
        {"bad MIDI header", Write("bad2.mid", zevtest::FromHex("4D 54 68 64 00 00 00 07")), true, true, false, ""},
        {"unknown signature", Write("other.ogg", zevtest::FromHex("4F 67 67 53 00 00")), true, true, false, ""},
        {"missing file", (Dir / "none.wav").string(), true, true, false, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each row gets a fresh sound object, so devices and music from the row before cannot
        // affect the routing.
        ASSERT_TRUE(SoundSystemOpen());
        if (c.OpenMidi) {
            ASSERT_TRUE(SoundOpenMidiDevice());
        }
        if (c.OpenWave) {
            ASSERT_TRUE(SoundOpenWaveDevice());
        }
        EXPECT_EQ(MusicPlay(c.File), c.Result);
        const std::string plays = c.Plays;
        // Midi() is null until its device is opened, so the null test makes a row without the
        // device count as not playing.
        EXPECT_EQ(S().Midi() && S().Midi()->Playing(), plays == "midi");
        EXPECT_EQ(S().Wave() && S().Wave()->Music().IsPlaying(), plays == "wave");
        EXPECT_EQ(S().Mp3() && S().Mp3()->HasGraph(), plays == "mp3");
        SoundSystemClose();
    }
}

TEST_F(Sonavel, WaveMusicLoopsAtFullVolumeAndNewMusicStopsTheOld) {
    ASSERT_TRUE(SoundSystemOpen());
    ASSERT_TRUE(SoundOpenWaveDevice());
    ASSERT_TRUE(SoundOpenMidiDevice());
    ASSERT_TRUE(MusicPlay(Wave));
    const TWaveBuffer& music = S().Wave()->Music();
    EXPECT_TRUE(music.Voice(0)->IsLooping());
    // Volume is an attenuation in hundredths of a decibel, so 0 means full level.
    EXPECT_EQ(music.Voice(0)->Volume(), 0);
    EXPECT_EQ(music.Voice(0)->Pan(), 0);
    ASSERT_TRUE(MusicPlay(Midi));
    // Only one piece of music sounds at a time, even across players: starting MIDI silences the
    // wave music, though its device stays open and the reference stays usable.
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(S().Midi()->Playing());
    ASSERT_TRUE(MusicStop());
    EXPECT_FALSE(S().Midi()->Playing());
}

TEST_F(Sonavel, SettingsFanOutToEveryPlayer) {
    EXPECT_TRUE(SoundSystemOpen());
    EXPECT_TRUE(MusicSetVolume(50)); // nothing playing, no devices: still true
    ASSERT_TRUE(SoundOpenWaveDevice());
    ASSERT_TRUE(SoundOpenMidiDevice());
    ASSERT_TRUE(MusicPlay(Wave));
    EXPECT_TRUE(MusicSetVolume(50));
    EXPECT_TRUE(MusicSetBalance(100));
    EXPECT_TRUE(MusicSetTempo(200));
    const TWaveBuffer& music = S().Wave()->Music();
    // Settings reach all four voices, not just the one playing. 50 percent becomes -1750, balance
    // 100 becomes pan 3000 and tempo 200 doubles the rate.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(music.Voice(i)->Volume(), -1750);
        EXPECT_EQ(music.Voice(i)->Pan(), 3000);
        EXPECT_DOUBLE_EQ(music.Voice(i)->Rate(), 2.0);
    }
    EXPECT_EQ(S().Midi()->Volume(), 50);
    EXPECT_EQ(S().Midi()->Balance(), 100);
    EXPECT_EQ(S().Midi()->TempoPercent(), 200);
    // The MP3 player exists and keeps settings although no MP3 has been played.
    EXPECT_EQ(S().Mp3()->Volume(), 50);
    EXPECT_EQ(S().Mp3()->Tempo(), 200);
    // A zero-length fade lands on its final level at once, without the clock moving, and does so
    // in idle players too.
    EXPECT_TRUE(MusicFadeOut(0));
    EXPECT_EQ(S().Midi()->FadeLevel(), 0);
    EXPECT_EQ(music.State(3).Fade.Level, 0);
    EXPECT_EQ(S().Mp3()->FadeLevel(), 0);
    EXPECT_TRUE(MusicFadeIn(0));
    EXPECT_EQ(S().Midi()->FadeLevel(), 100);
}

TEST_F(Sonavel, MusicRecordSettingsFollowTheStart) {
    ASSERT_TRUE(SoundSystemOpen());
    ASSERT_TRUE(SoundOpenMidiDevice());
    // The arguments after the file are fade-in time, volume, tempo and balance, as the checks
    // below show.
    ASSERT_TRUE(MusicPlay(Midi, 2000, 70, 120, 30));
    EXPECT_EQ(S().Midi()->Volume(), 70);
    EXPECT_EQ(S().Midi()->TempoPercent(), 120);
    EXPECT_EQ(S().Midi()->Balance(), 30);
    // The fade level is separate from the volume: volume is already 70 while the fade still stands
    // at 0, since the clock has not moved.
    EXPECT_EQ(S().Midi()->FadeLevel(), 0); // fading in
    EXPECT_FALSE(MusicPlay((Dir / "none.mid").string(), 0, 100, 100, 50));
}

TEST_F(Sonavel, EffectSlots) {
    ASSERT_TRUE(SoundSystemOpen());
    EXPECT_FALSE(SoundEffectPlay(Wave, 100, 100, 50)); // no wave device yet
    // Stopping effects succeeds even with no wave device, unlike playing one.
    EXPECT_TRUE(SoundEffectStopAll());
    ASSERT_TRUE(SoundOpenWaveDevice());
    // The same path twice: one slot, its next voice.
    ASSERT_TRUE(SoundEffectPlay(Wave, 100, 100, 50));
    ASSERT_TRUE(SoundEffectPlay(Wave, 100, 100, 50));
    EXPECT_EQ(S().FindSlot(Wave), 0);
    // Each play moves Current() on by one voice, so two plays from voice 0 leave it at 2.
    EXPECT_EQ(S().Wave()->GetSlot(0).Current(), 2);
    EXPECT_FALSE(S().Wave()->GetSlot(0).Voice(0)->IsLooping());
    EXPECT_EQ(S().FindSlot(Wave + "x"), -1);
    // Sixteen different effects fill the slots; the 17th and 18th take the ones after the last chosen.
    std::vector<std::string> files;
    for (int i = 0; i < 18; ++i) files.push_back(WriteWave("fx" + std::to_string(i) + ".wav", 20000));
    // Wave already holds slot 0, so these fifteen files take slots 1 to 15 and no free slot is
    // left.
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(SoundEffectPlay(files[size_t(i)], 100, 100, 50));
    EXPECT_EQ(S().FindSlot(files[14]), 15);
    EXPECT_EQ(S().LastSlot(), 15);
    // With every slot busy the choice is the one after the last chosen, wrapping from 15 to 0.
    // That evicts Wave, which is why its lookup fails below; the next file takes slot 1 in the
    // same way.
    ASSERT_TRUE(SoundEffectPlay(files[15], 100, 100, 50));
    EXPECT_EQ(S().FindSlot(files[15]), 0);
    ASSERT_TRUE(SoundEffectPlay(files[16], 100, 100, 50));
    EXPECT_EQ(S().FindSlot(files[16]), 1);
    EXPECT_EQ(S().FindSlot(Wave), -1);
    // After stopping all, the first free slot is taken again.
    ASSERT_TRUE(SoundEffectStopAll());
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(S().Wave()->GetSlot(i).IsPlaying());
    ASSERT_TRUE(SoundEffectPlay(files[17], 100, 100, 50));
    // The last chosen slot was 1, so continuing the rotation would give 2. Getting 0 shows that
    // free slots are searched from the start first.
    EXPECT_EQ(S().FindSlot(files[17]), 0);
    EXPECT_EQ(S().LastSlot(), 0);
    // A file that fails to load answers false.
    EXPECT_FALSE(SoundEffectPlay(Write("bad.wav", {'R', 'I', 'F', 'F'}), 100, 100, 50));
}

TEST_F(Sonavel, MidiDeviceFailureAnswersFalse) {
    // Replaces the fixture's factory before the system opens, so the engine is built with a MIDI
    // port that throws. The exception must surface as a plain false, leave no MIDI player behind
    // and not keep the wave device from opening.
    SetSoundEngineFactory([this] {
        TAudioEngine::TOptions o;
        o.OpenDevice = false;
        o.RunTimers = false;
        o.Clock = &Clock;
        o.MidiOut = [](TMixer&) -> std::unique_ptr<IMidiOut> { throw EMidiError("no port"); };
        return std::make_unique<TAudioEngine>(std::move(o));
    });
    ASSERT_TRUE(SoundSystemOpen());
    EXPECT_FALSE(SoundOpenMidiDevice());
    EXPECT_EQ(S().Midi(), nullptr);
    EXPECT_FALSE(MusicPlay(Midi));
    EXPECT_TRUE(SoundOpenWaveDevice());
}

TEST_F(Sonavel, ClosingTheMidiDeviceResetsIt) {
    ASSERT_TRUE(SoundSystemOpen());
    ASSERT_TRUE(SoundOpenMidiDevice());
    // Reopening an open device answers true, whereas a second SoundSystemOpen answers false.
    EXPECT_TRUE(SoundOpenMidiDevice()); // already open
    ASSERT_TRUE(MusicPlay(Midi));
    EXPECT_TRUE(SoundCloseMidiDevice());
    EXPECT_EQ(S().Midi(), nullptr);
    // The fixture shares ownership of the log, so the reset can still be read after the MIDI
    // player is gone.
    EXPECT_EQ(Log->Resets, 1);
    EXPECT_FALSE(MusicPlay(Midi));
}

} // namespace
