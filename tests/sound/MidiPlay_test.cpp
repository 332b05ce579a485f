// The MIDI player against a hand-driven clock and a recording port: parsing, the
// start-up timeline, tick arithmetic, loop point, scaling and fades.
#include "sound/MidiPlay.h"
#include "sound/SoundTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace zev;
using namespace soundtest;

namespace {

const TBytes kProgram0 = {0xC0, 0x00};
TBytes NoteOn(int key, int ch = 0) { return {uint8_t(0x90 | ch), uint8_t(key), 100}; }
TBytes NoteOff(int key, int ch = 0) { return {uint8_t(0x80 | ch), uint8_t(key), 0}; }
TBytes Cc(int controller, int value, int ch = 0) { return {uint8_t(0xB0 | ch), uint8_t(controller), uint8_t(value)}; }

class MidiPlayer : public testing::Test {
protected:
    MidiPlayer() : Log(std::make_shared<TMidiLog>()) {
        Player = std::make_unique<TMidiPlayer>(std::make_unique<TRecordingMidiOut>(Clock, Log), Clock, false);
    }

    bool Load(const TBytes& smf) {
        const auto path = Dir / "song.mid";
        zevtest::WriteFile(path, smf);
        return Player->LoadFromFile(path.string());
    }
    // Loads, clears the log and starts playing at t = 0.
    void Start(const TBytes& smf) {
        ASSERT_TRUE(Load(smf));
        Clock.Now = 0;
        Log->Records.clear();
        Player->Play();
    }
    // One timer period per millisecond up to and including t.
    void RunTo(uint32_t t) {
        while (Clock.Now < t) {
            ++Clock.Now;
            Player->Tick();
        }
    }
    // (time, value) of every channel-0 volume message sent from time from on.
    std::vector<std::pair<uint32_t, int>> Ch0Volumes(uint32_t from) const {
        std::vector<std::pair<uint32_t, int>> out;
        for (const auto& r : Log->Records)
            if ((r.Message & 0xFFFF) == 0x07B0 && r.Time >= from) out.push_back({r.Time, int(r.Message >> 16)});
        return out;
    }
    // Times at which a message was sent.
    std::vector<uint32_t> TimesOf(uint32_t message) const {
        std::vector<uint32_t> out;
        for (const auto& r : Log->Records)
            if (r.Message == message) out.push_back(r.Time);
        return out;
    }

    zevtest::TTempFolder Dir;
    TManualClock Clock;
    std::shared_ptr<TMidiLog> Log;
    std::unique_ptr<TMidiPlayer> Player;
};

// Division 480, no tempo event, first note at tick 1920.
TBytes LateNoteSong() { return MakeSmf(0, 480, {{{0, kProgram0}, {1920, NoteOn(60)}, {2400, NoteOff(60)}}}); }

TEST_F(MidiPlayer, LoadingResetsControllersOnAllChannels) {
    ASSERT_TRUE(Load(LateNoteSong()));
    ASSERT_EQ(Log->Records.size(), 16u);
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(Log->Records[size_t(ch)].Message, Msg(0xB0 | ch, 121, 0));
    EXPECT_EQ(Player->EventCount(), 4); // three events and the end of track
    EXPECT_EQ(Player->EndTick(), 2400u);
    EXPECT_EQ(Player->Division(), 480);
}

TEST_F(MidiPlayer, StartUpTimelineIsExact) {
    Start(LateNoteSong());
    RunTo(140);
    std::vector<std::pair<uint32_t, uint32_t>> expected; // (time, message); 0 marks GM System On
    expected.push_back({50, 0});
    for (int ch = 0; ch < 16; ++ch)
        for (auto [c, v] : {std::pair{101, 0}, {100, 0}, {6, 2}, {38, 0}})
            expected.push_back({100, Msg(0xB0 | ch, c, v)});
    for (int ch = 0; ch < 16; ++ch) expected.push_back({120, Msg(0xB0 | ch, 7, 100)});
    for (int ch = 0; ch < 16; ++ch) expected.push_back({130, Msg(0xB0 | ch, 10, 64)});
    ASSERT_EQ(Log->Records.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Log->Records[i].Time, expected[i].first) << i;
        EXPECT_EQ(Log->Records[i].Message, expected[i].second) << i;
    }
    EXPECT_EQ(Log->Records[0].Long, TMidiPlayer::GmSystemOn);
    // The first channel event goes out when time starts advancing.
    RunTo(141);
    ASSERT_EQ(Log->Records.size(), expected.size() + 1);
    EXPECT_EQ(Log->Records.back().Time, 141u);
    EXPECT_EQ(Log->Records.back().Message, Msg(0xC0, 0));
}

TEST_F(MidiPlayer, LateGmOnShiftsTheWholeTimeline) {
    // A timer that first runs at 70 ms: the stages count from GM-On minus 50.
    Start(LateNoteSong());
    Clock.Now = 70;
    Player->Tick();
    RunTo(200);
    EXPECT_EQ(Log->Records.front().Time, 70u);
    EXPECT_EQ(TimesOf(Msg(0xB0, 6, 2)), std::vector<uint32_t>{120});
    EXPECT_EQ(TimesOf(Msg(0xB0, 7, 100)), std::vector<uint32_t>{140});
    EXPECT_EQ(TimesOf(Msg(0xB0, 10, 64)), std::vector<uint32_t>{150});
}

TEST_F(MidiPlayer, LeadingSilenceIsSkippedAndTicksAdvanceByTheTempo) {
    struct Case {
        int TempoPercent; // 0: not set
        uint32_t NoteTime;
    };
    for (Case c : {Case{0, 390}, Case{50, 640}, Case{200, 265}}) {
        SCOPED_TRACE(c.TempoPercent);
        Start(LateNoteSong());
        EXPECT_EQ(Player->CurrentTick(), 1680u);
        if (c.TempoPercent) Player->SetTempo(c.TempoPercent);
        RunTo(c.NoteTime);
        EXPECT_EQ(TimesOf(Msg(0x90, 60, 100)), std::vector<uint32_t>{c.NoteTime});
        // The program change at tick 0 lies before the start and is sent at the first advancing tick.
        EXPECT_EQ(TimesOf(Msg(0xC0, 0)), std::vector<uint32_t>{141});
    }
}

TEST_F(MidiPlayer, ComputeTempoTable) {
    struct Case {
        uint32_t Tempo, Percent, Scaled;
    } cases[] = {
        {500000, 100, 500000}, {500000, 50, 1000000}, {500000, 150, 333333},
        {500000, 1, 49999872}, {500000, 0, 49999872}, // percent 0 counts as 1
        {0, 100, 1}, // a tempo event of 00 00 00 must not stop the clock with a division by zero
        {99, 10000, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMidiPlayer::ComputeScaledTempo(c.Tempo, c.Percent), c.Scaled) << c.Tempo << " @ " << c.Percent;
}

TEST_F(MidiPlayer, TempoEventsSetTheTempoAndZeroTempoKeepsRunning) {
    // First tempo event (anywhere) gives the start tempo; a zero tempo later must not divide by zero.
    TBytes slow = {0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}; // 1000000 us per quarter
    TBytes zero = {0xFF, 0x51, 0x03, 0x00, 0x00, 0x00};
    Start(MakeSmf(1, 480, {{{0, NoteOn(60)}, {480, zero}}, {{10, slow}, {960, NoteOn(61)}}}));
    EXPECT_EQ(Player->Tempo(), 1000000u);
    EXPECT_EQ(Player->ScaledTempo(), 1000000u);
    RunTo(2000);
    EXPECT_EQ(Player->Tempo(), 0u);
    EXPECT_EQ(Player->ScaledTempo(), 1u);
    EXPECT_FALSE(TimesOf(Msg(0x90, 61, 100)).empty());
}

TEST_F(MidiPlayer, LoopPointTable) {
    // Notes: 60 at 1920 (start), 61 at 3840, 62 at 5760 (the last event).
    auto song = [](std::optional<uint32_t> loopAt) {
        std::vector<TSmfEvent> ev = {{0, kProgram0}, {1920, NoteOn(60)}};
        if (loopAt) ev.push_back({*loopAt, Cc(111, 0)});
        ev.push_back({3840, NoteOn(61)});
        ev.push_back({5760, NoteOn(62)});
        std::stable_sort(ev.begin(), ev.end(), [](auto& a, auto& b) { return a.Tick < b.Tick; });
        return MakeSmf(0, 480, {ev});
    };
    auto notes = [this] {
        std::vector<int> keys;
        for (const auto& r : Log->WithStatus(0x90, 0x9F)) keys.push_back(int(r.Message >> 8) & 0x7F);
        return keys;
    };
    struct Case {
        const char* Name;
        std::optional<uint32_t> LoopAt;
        std::vector<int> Keys; // notes sent in 12 s
    } cases[] = {
        {"loop at 3840", 3840u, {60, 61, 62, 61, 62, 61, 62, 61, 62, 61}},
        {"loop at the end", 5760u, {60, 61, 62}},
        {"no loop point", std::nullopt, {60, 61, 62, 60, 61, 62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(song(c.LoopAt));
        RunTo(12000);
        EXPECT_EQ(notes(), c.Keys);
        EXPECT_TRUE(Player->Playing());
    }
}

TEST_F(MidiPlayer, SongOfOneInstantPlaysOnceInsteadOfLoopingForever) {
    // Every event at tick 96 and no loop point: looping from event 0 would cover
    // no time and resend the same events within one period without end. A port
    // that gives up after many messages turns such a spin into a failure.
    struct TBoundedOut : IMidiOut {
        int Notes = 0;
        void ShortMsg(uint32_t m) override {
            if ((m & 0xF0) == 0x90 && ++Notes > 1000) throw std::runtime_error("the timer tick does not end");
        }
        void LongMsg(const TBytes&) override {}
        void Reset() override {}
    };
    auto out = std::make_unique<TBoundedOut>();
    TBoundedOut& port = *out;
    TMidiPlayer p(std::move(out), Clock, false);
    const auto path = Dir / "instant.mid";
    zevtest::WriteFile(path, MakeSmf(0, 96, {{{96, NoteOn(60)}, {96, NoteOn(64)}}}));
    ASSERT_TRUE(p.LoadFromFile(path.string()));
    EXPECT_EQ(p.LoopTick(), 0u);
    EXPECT_EQ(p.EndTick(), 96u);
    Clock.Now = 0;
    p.Play();
    for (Clock.Now = 1; Clock.Now <= 1000; ++Clock.Now) ASSERT_NO_THROW(p.Tick()) << Clock.Now;
    EXPECT_EQ(port.Notes, 2);
    EXPECT_TRUE(p.Playing());
}

TEST_F(MidiPlayer, LoopJumpIsImmediateAndSendsNoNoteOffs) {
    Start(MakeSmf(0, 480, {{{1920, NoteOn(60)}, {3840, Cc(111, 0)}, {3840, NoteOn(61)}, {5760, NoteOn(62)}}}));
    EXPECT_EQ(Player->LoopTick(), 3840u);
    EXPECT_EQ(Player->LoopIndex(), 1);
    RunTo(6000);
    // After 62 (and the end of track) the loop point and 61 follow in the same period.
    auto it =
        std::find_if(Log->Records.begin(), Log->Records.end(), [](auto& r) { return r.Message == Msg(0x90, 62, 100); });
    ASSERT_NE(it, Log->Records.end());
    ASSERT_GE(Log->Records.end() - it, 3);
    EXPECT_EQ((it + 1)->Message, Msg(0xB0, 111, 0));
    EXPECT_EQ((it + 2)->Message, Msg(0x90, 61, 100));
    EXPECT_EQ((it + 2)->Time, it->Time);
    EXPECT_TRUE(Log->WithStatus(0x80, 0x8F).empty());
    EXPECT_TRUE(TimesOf(Msg(0xB0, 123, 0)).empty());
}

TEST_F(MidiPlayer, LastLoopPointWins) {
    ASSERT_TRUE(Load(MakeSmf(
        0, 480, {{{0, NoteOn(60)}, {480, Cc(111, 0)}, {960, NoteOn(61)}, {960, Cc(111, 0)}, {1440, NoteOn(62)}}})));
    EXPECT_EQ(Player->LoopTick(), 960u);
    EXPECT_EQ(Player->LoopIndex(), 2); // the first event at tick 960
}

// The loop point starts at the first of the events right before it that lie at
// or after its tick, found back to the last earlier event with a lower tick. The
// merged list rises in ticks except where a track's delta times wrap the 32-bit
// tick count; the loop index is checked against that backward search.
TEST_F(MidiPlayer, LoopIndexMatchesTheBackwardSearch) {
    auto backwardSearch = [this] {
        int loop = 0;
        for (int i = 0; i < Player->EventCount(); ++i) {
            const TMidiEvent e = Player->EventAt(i);
            if ((e.Message & 0xFFF0) != 0x6FB0) continue;
            int j = i;
            while (j > 0 && Player->EventAt(j - 1).Tick >= e.Tick) --j;
            loop = j;
        }
        return loop;
    };
    // One raw track: a note at 0, a loop point at 16, then 16 notes 0x0FFFFFFF
    // ticks apart (FF FF FF 7F), the last of them at 2^32, that is tick 0 again;
    // then notes at 48 and 56. A second loop point goes at tick 0 after the wrap
    // (every earlier event lies at or after it) or at 48 after the note there.
    enum TSecondLoop { None, AtZero, AtWrappedNote };
    auto wrapping = [](TSecondLoop second) {
        TBytes body = {0x00, 0x90, 0x3C, 0x40, 0x10, 0xB0, 0x6F, 0x00};
        for (int i = 0; i < 16; ++i) body.insert(body.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3D, 0x40});
        if (second == AtZero) body.insert(body.end(), {0x00, 0xB0, 0x6F, 0x00});
        body.insert(body.end(), {0x30, 0x90, 0x3E, 0x40});
        if (second == AtWrappedNote) body.insert(body.end(), {0x00, 0xB0, 0x6F, 0x00});
        body.insert(body.end(), {0x08, 0x90, 0x3F, 0x40});
        return MakeSmfRawTracks(0, 96, {body});
    };
    struct TCase {
        const char* Name;
        TBytes Song;
        int LoopIndex;
    } cases[] = {
        {"loop points at one tick",
         MakeSmf(0, 96,
                 {{{0, NoteOn(60)},
                   {96, NoteOn(61)},
                   {96, Cc(111, 0)},
                   {96, Cc(111, 0)},
                   {96, Cc(111, 0)},
                   {192, NoteOn(62)}}}),
         1},
        {"two tracks",
         MakeSmf(1, 96,
                 {{{0, NoteOn(60)}, {96, Cc(111, 0)}, {200, NoteOn(62)}},
                  {{50, NoteOn(61)}, {96, NoteOn(63)}, {96, Cc(111, 0)}}}),
         2},
        {"loop point before the wrap", wrapping(None), 1},
        {"loop point at tick 0 after the wrap", wrapping(AtZero), 0},
        {"loop point after the wrapped note", wrapping(AtWrappedNote), 18},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Load(c.Song));
        EXPECT_EQ(Player->LoopIndex(), c.LoopIndex);
        EXPECT_EQ(Player->LoopIndex(), backwardSearch());
    }
}

// A file full of loop points at one tick: each finds the same first event. The
// search over earlier events runs once per event, not once per loop point.
TEST_F(MidiPlayer, ManyLoopPointsAtOneTickLoadInOnePass) {
    TBytes body = {0x00, 0x90, 0x3C, 0x40, 0x83, 0x60, 0xB0, 0x6F, 0x00}; // a note, then tick 480
    for (int i = 2; i < TMidiEventList::MaxEvents; ++i) body.insert(body.end(), {0x00, 0x6F, 0x00});
    ASSERT_TRUE(Load(MakeSmfRawTracks(0, 96, {body})));
    EXPECT_EQ(Player->EventCount(), TMidiEventList::MaxEvents);
    EXPECT_EQ(Player->LoopTick(), 480u);
    EXPECT_EQ(Player->LoopIndex(), 1);
}

TEST_F(MidiPlayer, ControllerScaling) {
    // Volume V stored before the start-up, FadeOut(1000) at t = 200: the level is
    // 50 from t = 700 (a volume update) to 799. A CC7 at tick 0 goes out at
    // t = 141 at level 100; another at tick 585 goes out at t = 750 at level 50.
    struct Case {
        int Value, Volume, AtStart, AtUpdate, AtEvent;
    } cases[] = {{100, 80, 80, 40, 40}, {99, 50, 49, 25, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        Start(MakeSmf(0, 480, {{{0, NoteOn(60)}, {0, Cc(7, c.Value)}, {585, Cc(7, c.Value)}, {2000, NoteOff(60)}}}));
        Player->SetVolume(c.Volume);
        RunTo(200);
        Player->FadeOut(1000);
        RunTo(800);
        auto ch0 = [this](uint32_t t) {
            for (const auto& r : Log->Records)
                if (r.Time == t && (r.Message & 0xFFFF) == 0x07B0) return int(r.Message >> 16);
            return -1;
        };
        EXPECT_EQ(ch0(141), c.AtStart);
        EXPECT_EQ(ch0(700), c.AtUpdate);
        EXPECT_EQ(ch0(750), c.AtEvent);
    }
}

TEST_F(MidiPlayer, BalanceScalesPan) {
    for (auto [balance, sent] : {std::pair{0, 0}, {50, 64}, {100, 127}}) {
        SCOPED_TRACE(balance);
        Start(MakeSmf(0, 480, {{{0, NoteOn(60)}, {0, Cc(10, 64)}}}));
        Player->SetBalance(balance);
        RunTo(141);
        EXPECT_EQ(TimesOf(Msg(0xB0, 10, sent)), (std::vector<uint32_t>{130, 141}));
    }
}

TEST_F(MidiPlayer, SettersClampAndApplyOnlyAfterTheirStage) {
    Start(LateNoteSong());
    Player->SetVolume(150);
    Player->SetBalance(-5);
    Player->SetTempo(0);
    EXPECT_EQ(Player->Volume(), 100);
    EXPECT_EQ(Player->Balance(), 0);
    EXPECT_EQ(Player->TempoPercent(), 1);
    EXPECT_TRUE(Log->Records.empty());
    RunTo(200);
    Log->Records.clear();
    Player->SetVolume(50);
    Player->SetBalance(100);
    EXPECT_EQ(TimesOf(Msg(0xB0, 7, 50)), std::vector<uint32_t>{200});
    EXPECT_EQ(TimesOf(Msg(0xB0, 10, 127)), std::vector<uint32_t>{200});
}

TEST_F(MidiPlayer, FadeOutZeroSilencesAtOnce) {
    Start(LateNoteSong());
    RunTo(300);
    Log->Records.clear();
    Player->FadeOut(0);
    ASSERT_EQ(Log->Records.size(), 16u);
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(Log->Records[size_t(ch)].Message, Msg(0xB0 | ch, 7, 0));
    RunTo(3000);
    EXPECT_TRUE(Player->Playing()); // keeps playing silently
    EXPECT_EQ(Player->FadeLevel(), 0);
}

TEST_F(MidiPlayer, FadeInRisesInStepsAtLeast100msApart) {
    Start(LateNoteSong());
    RunTo(200);
    Player->FadeIn(3000);
    RunTo(3400);
    auto levels = Ch0Volumes(200);
    ASSERT_GE(levels.size(), 30u);
    EXPECT_EQ(levels.front(), (std::pair<uint32_t, int>{200, 0}));
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_GE(levels[i].first - levels[i - 1].first, 100u);
        EXPECT_GE(levels[i].second, levels[i - 1].second);
    }
    EXPECT_EQ(levels.back(), (std::pair<uint32_t, int>{3200, 100}));
    EXPECT_EQ(Player->FadeLevel(), 100);
}

TEST_F(MidiPlayer, FadeOutStartsFromTheCurrentLevel) {
    Start(LateNoteSong());
    RunTo(200);
    Player->FadeIn(1000);
    RunTo(700); // level 50
    Player->FadeOut(1000);
    RunTo(800);
    // 700: the fade-in's update, then FadeOut applying at once; 800: 50 - 10.
    EXPECT_EQ(Ch0Volumes(700), (std::vector<std::pair<uint32_t, int>>{{700, 50}, {700, 50}, {800, 40}}));
}

TEST_F(MidiPlayer, StopSilencesEveryChannelAndDestroyResets) {
    Start(LateNoteSong());
    RunTo(500);
    Log->Records.clear();
    Player->Stop();
    ASSERT_EQ(Log->Records.size(), 32u);
    for (int ch = 0; ch < 16; ++ch) {
        EXPECT_EQ(Log->Records[size_t(2 * ch)].Message, Msg(0xB0 | ch, 64, 0));
        EXPECT_EQ(Log->Records[size_t(2 * ch + 1)].Message, Msg(0xB0 | ch, 123, 0));
    }
    Player->Stop(); // only while playing
    EXPECT_EQ(Log->Records.size(), 32u);
    RunTo(1000);
    EXPECT_EQ(Log->Records.size(), 32u);
    Player.reset();
    EXPECT_EQ(Log->Resets, 1);
}

TEST_F(MidiPlayer, SysExIsSentOnePerPeriod) {
    TBytes gs = {0xF0, 0x05, 0x41, 0x10, 0x42, 0x12, 0xF7};
    TBytes gs2 = {0xF0, 0x03, 0x43, 0x10, 0xF7};
    Start(MakeSmf(0, 480, {{{0, gs}, {0, gs2}, {0, NoteOn(60)}}}));
    RunTo(145);
    std::vector<uint32_t> longTimes;
    for (const auto& r : Log->Records)
        if (!r.Message && r.Time > 50) longTimes.push_back(r.Time);
    EXPECT_EQ(longTimes, (std::vector<uint32_t>{141, 142}));
    EXPECT_EQ(TimesOf(Msg(0x90, 60, 100)), std::vector<uint32_t>{143});
    EXPECT_EQ(Player->SysExCount(), 3);
    EXPECT_EQ(Player->EventAt(0).Data, (TBytes{0xF0, 0x41, 0x10, 0x42, 0x12, 0xF7}));
}

TEST_F(MidiPlayer, FormatZeroAndOneSendIdenticalStreams) {
    auto stream = [this](const TBytes& smf) {
        Start(smf);
        RunTo(4000);
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& r : Log->Records) out.push_back({r.Time, r.Message});
        return out;
    };
    auto f0 = stream(MakeSmf(
        0, 96, {{{0, kProgram0}, {96, NoteOn(60)}, {96, NoteOn(64, 1)}, {192, NoteOff(60)}, {192, NoteOff(64, 1)}}}));
    auto f1 = stream(MakeSmf(
        1, 96, {{{0, kProgram0}, {96, NoteOn(60)}, {192, NoteOff(60)}}, {{96, NoteOn(64, 1)}, {192, NoteOff(64, 1)}}}));
    EXPECT_EQ(f0, f1);
    EXPECT_GT(f0.size(), 80u);
}

TEST_F(MidiPlayer, RunningStatusAndOneByteMessages) {
    // 90 3C 40, (running) 3E 40, C1 05, (running) 07, D0 30, E0 00 40
    TBytes body = {0x00, 0x90, 0x3C, 0x40, 0x00, 0x3E, 0x40, 0x00, 0xC1, 0x05, 0x00, 0x07, 0x00,
                   0xFF, 0x01, 0x01, 'x',  0x00, 0x08, 0x00, 0xD0, 0x30, 0x00, 0xE0, 0x00, 0x40};
    ASSERT_TRUE(Load(MakeSmfRawTracks(0, 96, {body})));
    std::vector<uint32_t> msgs;
    for (int i = 0; i < Player->EventCount(); ++i) msgs.push_back(Player->EventAt(i).Message);
    EXPECT_EQ(msgs, (std::vector<uint32_t>{Msg(0x90, 0x3C, 0x40), Msg(0x90, 0x3E, 0x40), Msg(0xC1, 5), Msg(0xC1, 7), 0,
                                           Msg(0xC1, 8), Msg(0xD0, 0x30), Msg(0xE0, 0, 0x40)}));
    EXPECT_EQ(Player->EventAt(4).Data, (TBytes{0xFF, 0x01, 'x'}));
}

TEST_F(MidiPlayer, HeaderFaultsRaise) {
    TBytes good = LateNoteSong();
    auto with = [&](size_t at, TBytes bytes) {
        TBytes b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + long(at));
        return b;
    };
    struct Case {
        const char* Name;
        TBytes File;
    } cases[] = {
        {"not MThd", with(0, {'M', 'T', 'h', 'x'})},
        {"header length 7", with(4, {0, 0, 0, 7})},
        {"short header", TBytes(good.begin(), good.begin() + 10)},
        {"not MTrk", with(14, {'X', 'T', 'r', 'k'})},
        {"track longer than the file", TBytes(good.begin(), good.end() - 3)},
        {"empty track", MakeSmfRawTracks(0, 96, {{}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_THROW(Load(c.File), EInvalidMidiFile);
        EXPECT_TRUE(Player->FileName().empty());
    }
}

TEST_F(MidiPlayer, TrackFaultsGiveAnEmptySongReportedAsNotLoaded) {
    struct Case {
        const char* Name;
        TBytes Body;
    } cases[] = {
        {"no running status", {0x00, 0x3C, 0x40}},
        {"event past the track end", {0x00, 0x90, 0x3C}},
        {"tempo of two bytes", {0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}},
        {"meta longer than the track", {0x00, 0xFF, 0x01, 0x05, 'a'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(Load(MakeSmfRawTracks(0, 96, {c.Body})));
        EXPECT_EQ(Player->EventCount(), 0);
        EXPECT_EQ(Player->SysExCount(), 0);
        Log->Records.clear();
        Player->Play();
        EXPECT_FALSE(Player->Playing());
        RunTo(Clock.Now + 500);
        EXPECT_TRUE(Log->Records.empty());
    }
}

TEST_F(MidiPlayer, AtMost100000Events) {
    auto notes = [](int n) {
        TBytes body = {0x00, 0x90, 0x3C, 0x40};
        for (int i = 1; i < n; ++i) body.insert(body.end(), {0x01, 0x3C, 0x40}); // running status
        return MakeSmfRawTracks(0, 96, {body});
    };
    EXPECT_TRUE(Load(notes(100000)));
    EXPECT_EQ(Player->EventCount(), 100000);
    EXPECT_EQ(Player->EndTick(), 99999u);
    EXPECT_FALSE(Load(notes(100001)));
    EXPECT_EQ(Player->EventCount(), 0);
}

TEST_F(MidiPlayer, MissingFileRaisesOpenError) {
    EXPECT_THROW(Player->LoadFromFile((Dir / "none.mid").string()), EFOpenError);
}

// An exception from the output on the timer thread stops the timer, not the
// process; the player keeps the error for its owner.
TEST_F(MidiPlayer, AnOutputErrorOnTheTimerThreadIsKept) {
    struct TFailingOut : IMidiOut {
        void ShortMsg(uint32_t) override {}
        void LongMsg(const TBytes&) override { throw EMidiError("port gone"); }
        void Reset() override {}
    };
    const auto path = Dir / "gm.mid";
    zevtest::WriteFile(path, LateNoteSong());
    TMidiPlayer p(std::make_unique<TFailingOut>(), SteadyClock());
    EXPECT_FALSE(p.TimerError());
    ASSERT_TRUE(p.LoadFromFile(path.string()));
    p.Play(); // the General MIDI System On message goes out 50 ms later, on the timer thread
    while (!p.TimerError()) std::this_thread::yield();
    EXPECT_THROW(std::rethrow_exception(p.TimerError()), EMidiError);
    EXPECT_TRUE(p.Playing());
}

TEST_F(MidiPlayer, RealTimerPlaysAndDestroysWithoutDeadlock) {
    // The timer thread ticks on the steady clock while this thread changes settings.
    auto log = std::make_shared<TMidiLog>();
    std::mutex m; // the recording port is not thread-safe by itself
    struct TLockedOut : IMidiOut {
        std::mutex& M;
        TRecordingMidiOut Out;
        TLockedOut(std::mutex& mm, std::shared_ptr<TMidiLog> l) : M(mm), Out(SteadyClock(), std::move(l)) {}
        void ShortMsg(uint32_t x) override {
            std::lock_guard g(M);
            Out.ShortMsg(x);
        }
        void LongMsg(const TBytes& d) override {
            std::lock_guard g(M);
            Out.LongMsg(d);
        }
        void Reset() override {
            std::lock_guard g(M);
            Out.Reset();
        }
    };
    const auto path = Dir / "fast.mid";
    zevtest::WriteFile(path, MakeSmf(0, 480, {{{0, NoteOn(60)}, {10, NoteOff(60)}, {20, NoteOn(61)}}}));
    for (int round = 0; round < 5; ++round) {
        TMidiPlayer p(std::make_unique<TLockedOut>(m, log), SteadyClock());
        ASSERT_TRUE(p.LoadFromFile(path.string()));
        p.Play();
        for (int i = 0; i < 50; ++i) {
            p.SetVolume(i * 2);
            p.FadeIn(10);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    }
    std::lock_guard g(m);
    EXPECT_EQ(log->Resets, 5);
    EXPECT_FALSE(log->WithStatus(0x90, 0x90).empty());
}

} // namespace
