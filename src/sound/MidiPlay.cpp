/*
 * Loads a MIDI file into one list ordered by tick and replays it in small time steps. LoadFromFile
 * gives each track its own reader, and BuildEventList merges them while looking for the loop
 * start. Play resets the playing state, after which each Tick either works through a start-up
 * stage or advances the position and sends what is due. The public calls take FLock, which is not
 * recursive, so code that already holds it must use the private helpers and fields, not the public
 * methods.
 */
#include "sound/MidiPlay.h"

#include "platform/Files.h"
#include "sound/PeriodicTimer.h"
#include "sound/SoundMath.h"

#include <algorithm>
#include <vector>

namespace zev {

namespace {

constexpr int kChannels = 16;

// Reads the most significant byte first: 00 00 01 E0 gives 480.
uint32_t ReadBE(TMemoryStream& s, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | s.ReadByte();
    return v;
}

// Unsigned subtraction keeps this right when the millisecond counter wraps: now = 10 and since =
// 0xFFFFFFF6 are 20 ms apart. A `since` later than `now` gives a negative difference and so false
// for a positive ms.
bool Elapsed(uint32_t now, uint32_t since, int32_t ms) { return int32_t(now - since) >= ms; }

} // namespace

const TBytes TMidiPlayer::GmSystemOn = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};

// --- TMidiEventList ---

void TMidiEventList::Add(std::unique_ptr<TMidiEvent> event) {
    if (FCount >= MaxEvents) return;
    // Blocks fill in order, so a plain division finds an event again: index 25000 is item 5000 of
    // block 2.
    FBlocks[size_t(FCount / BlockSize)].Add(std::move(event));
    ++FCount;
}

TMidiEvent* TMidiEventList::Get(int index) const {
    if (index < 0 || index >= FCount) return nullptr;
    return FBlocks[size_t(index / BlockSize)].Items(index % BlockSize);
}

void TMidiEventList::Clear() {
    for (auto& b : FBlocks) b.Clear();
    FCount = 0;
}

// --- loading ---

// A track while the file is read: its bytes, how many are left, its running
// status and the tick of its next event.
struct TMidiPlayer::TTrackReader {
    TMemoryStream Stream;
    uint32_t Remaining = 0;
    uint8_t RunningStatus = 0;
    uint32_t NextTick = 0;

    // Every read of track data passes through here, so a damaged event cannot read beyond its own
    // track.
    uint8_t Byte() {
        if (Remaining == 0) throw EInvalidMidiFile();
        --Remaining;
        return Stream.ReadByte();
    }
    // Each byte carries seven bits, and a set high bit means another follows: 83 60 gives 3 * 128
    // + 96 = 480.
    uint32_t VarLen() {
        uint32_t v = 0;
        uint8_t b;
        do {
            b = Byte();
            v = v << 7 | (b & 0x7F);
        } while (b & 0x80);
        return v;
    }
    TBytes Bytes(uint32_t n) {
        // Checked before the buffer is allocated, so a damaged length cannot ask for more memory
        // than the track has bytes left.
        if (n > Remaining) throw EInvalidMidiFile();
        TBytes out(n);
        for (uint32_t i = 0; i < n; ++i) out[i] = Byte();
        return out;
    }
};

TMidiPlayer::TMidiPlayer(std::unique_ptr<IMidiOut> out, IClock& clock, bool runTimer)
    : FOut(std::move(out)), FClock(clock) {
    FChannelVolume.fill(100);
    FChannelPan.fill(64);
    if (runTimer) FTimer = std::make_unique<TPeriodicTimer>(std::chrono::microseconds(PeriodUs), [this] { Tick(); });
}

TMidiPlayer::~TMidiPlayer() {
    // Stopped before FLock is taken, because Tick locks it as well and waiting for the timer
    // thread with the lock held could deadlock.
    FTimer.reset();
    std::lock_guard<std::mutex> g(FLock);
    StopLocked();
    FOut->Reset();
}

bool TMidiPlayer::LoadFromFile(const std::string& fileName) {
    std::lock_guard<std::mutex> g(FLock);
    // Stopping comes before clearing, since it still walks FSysExList. The old song is gone before
    // the file is read, so an exception from here on leaves an empty list and Play does nothing.
    StopLocked();
    FEvents.Clear();
    FSysExList.Clear();
    FEndTick = 0;
    FLoopIndex = 0;
    FLoopTick = 0;
    FFileName.clear();

    TMemoryStream file(ReadWholeFile(fileName));
    std::vector<TTrackReader> tracks;
    try {
        uint8_t id[4];
        file.ReadBuffer(id, 4);
        if (std::string_view(reinterpret_cast<char*>(id), 4) != "MThd" || ReadBE(file, 4) != 6)
            throw EInvalidMidiFile();
        ReadBE(file, 2); // format: every format is read the same way
        uint16_t trackCount = uint16_t(ReadBE(file, 2));
        FDivision = uint16_t(ReadBE(file, 2));
        // Ticks per quarter note times microseconds per period. Tick divides this by microseconds
        // per quarter note to get ticks per period: division 480 gives 480000, which at tempo
        // 500000 is 0.96 tick.
        FTickBudget = uint64_t(FDivision) * PeriodUs;
        tracks.resize(trackCount);
        for (TTrackReader& t : tracks) {
            file.ReadBuffer(id, 4);
            if (std::string_view(reinterpret_cast<char*>(id), 4) != "MTrk") throw EInvalidMidiFile();
            uint32_t length = ReadBE(file, 4);
            file.Require(length);
            t.Stream = TMemoryStream(file.Data() + file.Position(), length);
            file.Seek(file.Position() + length);
            t.Remaining = length;
            // Reads the first delta time now, because the merge compares the tracks by the tick of
            // their waiting event. A track of length 0 has none and makes the file invalid.
            t.NextTick = t.VarLen();
        }
    } catch (const EReadError&) {
        throw EInvalidMidiFile();
    }

    // Has to be added first: SendSysEx treats entry 0 as the System On message, and the song's own
    // messages follow it.
    FSysExList.Add(std::make_unique<TMidiSysEx>(GmSystemOn));
    for (int ch = 0; ch < kChannels; ++ch) Control(ch, 121, 0);
    BuildEventList(tracks);
    FFileName = fileName;
    // BuildEventList reports damaged tracks by leaving the list empty. The file name is kept even
    // then.
    return FEvents.Count() > 0;
}

void TMidiPlayer::BuildEventList(std::vector<TTrackReader>& tracks) {
    // A loop point starts at the first of the events right before it that all lie
    // at or after its tick: one past the last earlier event with a lower tick.
    // `lower` holds the earlier events that can still be that event for a later
    // one (ticks strictly rising from bottom to top); each event is pushed and
    // popped once, so the search is linear. Ticks rise through the merged list
    // except where a track's delta times wrap the 32-bit tick count.
    struct TLower {
        uint32_t Tick;
        int Index;
    };
    std::vector<TLower> lower;
    try {
        for (;;) {
            TTrackReader* next = nullptr;
            // Picks the track whose waiting event is earliest. The strict comparison lets the
            // lower-numbered track win a tie, so simultaneous events keep track order.
            for (TTrackReader& t : tracks)
                if (t.Remaining > 0 && (!next || t.NextTick < next->NextTick)) next = &t;
            if (!next) break;
            // Add would drop the surplus event silently; throwing here rejects the song instead of
            // cutting it short.
            if (FEvents.Count() >= TMidiEventList::MaxEvents) throw EInvalidMidiFile();
            std::unique_ptr<TMidiEvent> e = ReadEvent(*next);
            const uint32_t m = e->Message;
            const uint32_t tick = e->Tick;
            if (e->IsSysEx()) e->SysExIndex = uint16_t(FSysExList.Add(std::make_unique<TMidiSysEx>(e->Data)));
            FEvents.Add(std::move(e));
            while (!lower.empty() && lower.back().Tick >= tick) lower.pop_back();
            if ((m & 0xF0) == 0xB0 && ((m >> 8) & 0xFF) == 111) {
                FLoopTick = tick;
                // With events at ticks 0 and 96 and the mark also at 96, the second event has been
                // popped, the top is index 0 and the loop starts at index 1. The second event is
                // therefore repeated too. If a song has several marks, the last one counts.
                FLoopIndex = lower.empty() ? 0 : lower.back().Index + 1;
            }
            lower.push_back({tick, FEvents.Count() - 1});
        }
        if (FEvents.Count() == 0) throw EInvalidMidiFile();
        FEndTick = FEvents.Get(FEvents.Count() - 1)->Tick;
    } catch (const std::exception&) {
        // The exception ends here, and a partly read song is never left behind to be played.
        FEvents.Clear();
        FSysExList.Clear();
    }
}

std::unique_ptr<TMidiEvent> TMidiPlayer::ReadEvent(TTrackReader& t) {
    auto e = std::make_unique<TMidiEvent>();
    e->Tick = t.NextTick;
    const uint8_t s = t.Byte();
    if (s == 0xFF) {
        const uint8_t type = t.Byte();
        const uint32_t n = t.VarLen();
        // Guarantees the three bytes that the tempo is built from below: 07 A1 20 gives 500000.
        if (type == 0x51 && n != 3) throw EInvalidMidiFile();
        TBytes body = t.Bytes(n);
        e->Data.reserve(n + 2);
        e->Data.push_back(0xFF);
        e->Data.push_back(type);
        e->Data.insert(e->Data.end(), body.begin(), body.end());
        if (type == 0x51) e->Tempo = uint32_t(body[0]) << 16 | uint32_t(body[1]) << 8 | body[2];
    } else if (s >= 0xF0) {
        // The length comes between the status byte and the data, so the status is put back in
        // front. Message stays 0, which marks this as a data event.
        const uint32_t n = t.VarLen();
        TBytes body = t.Bytes(n);
        e->Data.reserve(n + 1);
        e->Data.push_back(s);
        e->Data.insert(e->Data.end(), body.begin(), body.end());
    } else {
        uint8_t status;
        if (s >= 0x80) {
            t.RunningStatus = s;
            status = s;
            e->Message = s | uint32_t(t.Byte()) << 8;
        } else {
            // A byte below 0x80 is already the first data byte of an event that repeats the
            // previous status. After 90 3C 40, the bytes 3E 40 are another note-on, for note 62.
            if (t.RunningStatus == 0) throw EInvalidMidiFile();
            status = t.RunningStatus;
            e->Message = status | uint32_t(s) << 8;
        }
        // Program change and channel pressure carry one data byte, the others two.
        if (status < 0xC0 || status > 0xDF) e->Message += uint32_t(t.Byte()) << 16;
    }
    // Delta times add up to absolute ticks. A track with no bytes left has no next event and drops
    // out of the merge.
    if (t.Remaining > 0) t.NextTick += t.VarLen();
    return e;
}

// --- tempo ---

uint32_t TMidiPlayer::ComputeScaledTempo(uint32_t tempo, uint32_t tempoPercent) {
    // A higher percent shortens the quarter note: 500000 at 200 percent becomes 250000.
    const uint64_t t = uint64_t(tempo) * 100 / std::max<uint32_t>(tempoPercent, 1);
    // Searches for a divisor up to 128 whose quotient fits in 16 bits and whose remainder is
    // smallest; on a tie the smaller divisor stays. For 500000, divisor 7 gives 71428, which is
    // too big, while 8 gives 62500 with no remainder, so the result is exact.
    uint64_t q = 0, d = 0, best = UINT64_MAX;
    for (uint64_t i = 1; i <= 128; ++i) {
        if (t / i >= 65536) continue;
        if (t % i < best) {
            best = t % i;
            q = t / i;
            d = i;
        }
    }
    if (d == 0) {
        // Reached when even divisor 128 leaves too large a quotient. Tempo 500000 at 1 percent is
        // 50000000, which gives 48828 * 1024 = 49999872.
        q = t / 1024;
        d = 1024;
    }
    // Quotient and divisor are 16-bit values; the product is never 0, so the
    // timing never divides by zero.
    return std::max<uint32_t>(uint32_t(uint16_t(q)) * uint32_t(uint16_t(d)), 1);
}

void TMidiPlayer::ComputeTempo() { FScaledTempo = ComputeScaledTempo(FTempo, uint32_t(FTempoPercent)); }

void TMidiPlayer::SetTempoInForce(uint32_t tempo) {
    // FTempo keeps the song's own tempo, so a later change of percent starts from it and not from
    // an already scaled value.
    FTempo = tempo;
    ComputeTempo();
}

// --- playing ---

void TMidiPlayer::Play() {
    std::lock_guard<std::mutex> g(FLock);
    StopLocked();
    if (FEvents.Count() == 0) return;
    FEventIndex = 0;
    FCurrentTick = 0;
    FAccumulator = 0;
    // Playing starts from neutral settings, so a caller's volume, balance, tempo percent or fade
    // must be set after Play.
    FBalance = 50;
    FVolume = 100;
    FTempoPercent = 100;
    FFade = TFade();
    FGmOnRequested = FGmOnSent = FPitchRangeSent = FVolumeSent = FPanSent = false;
    // The first tempo event applies from the start, wherever it lies in the song; this value
    // serves songs without one.
    FTempo = 500000;
    for (int i = 0; i < FEvents.Count(); ++i)
        if (const TMidiEvent* e = FEvents.Get(i); e->IsTempo()) {
            FTempo = e->Tempo;
            break;
        }
    ComputeTempo();
    // Leading silence is skipped up to half a beat before the first sound.
    for (int i = 0; i < FEvents.Count(); ++i) {
        const TMidiEvent* e = FEvents.Get(i);
        const uint32_t st = e->Message & 0xF0;
        const bool noteOn = st == 0x90;
        const bool loopMark = st == 0xB0 && ((e->Message >> 8) & 0xFF) == 111;
        if (noteOn || loopMark || e->IsSysEx()) {
            // Signed 64-bit arithmetic stops an early event from wrapping below zero: with
            // division 480, tick 1920 starts at 1680 and tick 100 at 0. FEventIndex stays 0, so
            // the skipped events are still sent, as already due.
            FCurrentTick = uint32_t(std::max<int64_t>(0, int64_t(e->Tick) - FDivision / 2));
            break;
        }
    }
    FChannelVolume.fill(100);
    FChannelPan.fill(64);
    FPlaying = true;
    FStartTime = FClock.NowMs();
}

void TMidiPlayer::Stop() {
    std::lock_guard<std::mutex> g(FLock);
    StopLocked();
}

void TMidiPlayer::StopLocked() {
    if (!FPlaying) return;
    FPlaying = false;
    // Releases the sustain pedal (64) before all notes off (123), so the pedal does not hold the
    // ended notes.
    for (int ch = 0; ch < kChannels; ++ch) {
        Control(ch, 64, 0);
        Control(ch, 123, 0);
    }
    for (int i = 0; i < FSysExList.Count(); ++i) FSysExList.Items(i)->Unprepare();
}

void TMidiPlayer::Control(int channel, int controller, int value) {
    // Channel 2, controller 7, value 100 packs to 0x6407B2.
    FOut->ShortMsg(uint32_t(0xB0 | channel) | uint32_t(controller) << 8 | uint32_t(value) << 16);
}

void TMidiPlayer::SendSysEx(int index, uint32_t now) {
    if (index >= FSysExList.Count()) return;
    for (int i = 0; i < FSysExList.Count(); ++i) FSysExList.Items(i)->Unprepare();
    TMidiSysEx* sx = FSysExList.Items(index);
    sx->Prepare();
    sx->Send(*FOut);
    // Restarts the stage clock at the real sending time. Subtracting 50 makes the 100 ms stage
    // fall 50 ms after this message, even if the timer ran late.
    if (index == 0) {
        FGmOnSent = true;
        FStartTime = now - 50;
    }
}

void TMidiPlayer::Tick() {
    std::lock_guard<std::mutex> g(FLock);
    if (!FPlaying) return;
    const uint32_t now = FClock.NowMs();
    // Each start-up stage returns, waiting or done, so no song event goes out before all of them
    // have passed.
    if (!FGmOnRequested) {
        if (Elapsed(now, FStartTime, 50)) {
            FGmOnRequested = true;
            SendSysEx(0, now);
        }
        return;
    }
    if (!FGmOnSent) return;
    if (!FPitchRangeSent) {
        if (Elapsed(now, FStartTime, 100)) {
            FPitchRangeSent = true;
            for (int ch = 0; ch < kChannels; ++ch) {
                // Controllers 101 and 100 select the pitch-bend range parameter, so they must
                // precede the data entry in 6 and 38, which sets two semitones.
                Control(ch, 101, 0);
                Control(ch, 100, 0);
                Control(ch, 6, 2);
                Control(ch, 38, 0);
            }
        }
        return;
    }
    if (!FVolumeSent) {
        if (Elapsed(now, FStartTime, 120)) {
            // From here on the volume and fade setters send at once; until now they just stored
            // their values for this stage to apply.
            FVolumeSent = true;
            ApplyVolume(now);
        }
        return;
    }
    if (!FPanSent) {
        if (Elapsed(now, FStartTime, 130)) {
            FPanSent = true;
            ApplyPan();
        }
        return;
    }
    if (!Elapsed(now, FStartTime, 141)) return;

    // Advance the song position by one timer period.
    const uint64_t a = FAccumulator + FTickBudget;
    // The remainder is carried over so that fractions of a tick are not lost. With 480000 per
    // period and tempo 500000, the first period gives 0 ticks and carries 480000; the second gives
    // 1 and carries 460000.
    const uint64_t n = uint16_t(a / FScaledTempo);
    FAccumulator = a - n * FScaledTempo;
    FCurrentTick += uint32_t(n);

    // A volume pass sends a message on all 16 channels, so a running fade is limited to one every
    // 100 ms.
    if (FFade.Running() && Elapsed(now, FLastVolumeTime, 100)) ApplyVolume(now);

    for (;;) {
        if (FEventIndex >= FEvents.Count()) {
            if (FLoopTick >= FEndTick) return; // played once; stays silent
            // A loop that covers no time (every event from the loop start lies at
            // the end tick, as in a song of one instant without a loop point)
            // would resend the same events within this period without end: such
            // a song plays once, too.
            if (FEvents.Get(FLoopIndex)->Tick >= FEndTick) return;
            // Without a loop mark the index is 0 and the whole song repeats. The position is set
            // to the tick of the event found there, which makes it due at once in this same
            // period.
            FEventIndex = FLoopIndex;
            FCurrentTick = FEvents.Get(FLoopIndex)->Tick;
            FAccumulator = 0;
        }
        const TMidiEvent& e = *FEvents.Get(FEventIndex);
        if (e.Tick > FCurrentTick) return;
        // Moves on before dispatching, so the early return after a system-exclusive message does
        // not send it again.
        ++FEventIndex;
        // A tempo change takes effect from the next period, as this period's ticks are already
        // counted. Other meta events are passed over.
        if (!e.IsData()) SendEvent(e);
        else if (e.IsTempo()) SetTempoInForce(e.Tempo);
        else if (e.IsSysEx()) {
            SendSysEx(e.SysExIndex, now);
            return; // at most one system-exclusive message per period
        }
    }
}

void TMidiPlayer::SendEvent(const TMidiEvent& e) {
    uint32_t m = e.Message;
    if ((m & 0xF0) == 0xB0) {
        const int ch = int(m & 0x0F);
        const int controller = int(m >> 8) & 0xFF;
        const int v = int(m >> 16) & 0xFF;
        if (controller == 7) {
            // Keeps the song's unscaled value so that ApplyVolume can recompute it for a new
            // master volume or fade level. A value of 100 at volume 50 and fade level 50 is sent
            // as 25.
            FChannelVolume[size_t(ch)] = uint16_t(v);
            m = (m & 0xFFFF) | uint32_t(ClampInt(v * FVolume / 100 * FFade.Level / 100, 0, 127)) << 16;
        } else if (controller == 10) {
            FChannelPan[size_t(ch)] = uint16_t(v);
            // Balance 50 leaves the pan alone, and each point away from it moves the pan by two:
            // pan 64 at balance 75 becomes 114.
            m = (m & 0xFFFF) | uint32_t(ClampInt(v + 2 * FBalance - 100, 0, 127)) << 16;
        }
    }
    FOut->ShortMsg(m);
}

void TMidiPlayer::ApplyVolume(uint32_t now) {
    // The fade moves first, so all channels get the level for this moment.
    FFade.Advance(now);
    for (int ch = 0; ch < kChannels; ++ch) {
        const int volume = MulDiv(MulDiv(FChannelVolume[size_t(ch)], FVolume, 100), FFade.Level, 100);
        Control(ch, 7, ClampInt(volume, 0, 127));
    }
    FLastVolumeTime = now;
}

void TMidiPlayer::ApplyPan() {
    for (int ch = 0; ch < kChannels; ++ch)
        Control(ch, 10, ClampInt(FChannelPan[size_t(ch)] + 2 * FBalance - 100, 0, 127));
}

// --- caller's settings ---

void TMidiPlayer::FadeIn(uint32_t ms) {
    std::lock_guard<std::mutex> g(FLock);
    const uint32_t now = FClock.NowMs();
    FFade.StartIn(ms, now);
    if (FVolumeSent) ApplyVolume(now);
}

void TMidiPlayer::FadeOut(uint32_t ms) {
    std::lock_guard<std::mutex> g(FLock);
    const uint32_t now = FClock.NowMs();
    // Hands over the level reached so far, so a fade-out can take over from an unfinished fade-in.
    FFade.StartOut(ms, now, FFade.Level);
    if (FVolumeSent) ApplyVolume(now);
}

void TMidiPlayer::SetVolume(int percent) {
    std::lock_guard<std::mutex> g(FLock);
    FVolume = std::clamp(percent, 0, 100);
    if (FVolumeSent) ApplyVolume(FClock.NowMs());
}

void TMidiPlayer::SetBalance(int percent) {
    std::lock_guard<std::mutex> g(FLock);
    FBalance = std::clamp(percent, 0, 100);
    if (FPanSent) ApplyPan();
}

void TMidiPlayer::SetTempo(int percent) {
    std::lock_guard<std::mutex> g(FLock);
    // The lower limit keeps the percent positive, as ComputeTempo converts it to unsigned.
    FTempoPercent = std::clamp(percent, 1, 10000);
    SetTempoInForce(FTempo);
}

// --- state ---

#define ZEV_MIDI_GETTER(type, name, expr)                                                                              \
    type TMidiPlayer::name() const {                                                                                   \
        std::lock_guard<std::mutex> g(FLock);                                                                          \
        return expr;                                                                                                   \
    }
// These getters lock FLock themselves, so calling one from code that holds it would deadlock.
ZEV_MIDI_GETTER(bool, Playing, FPlaying)
ZEV_MIDI_GETTER(std::string, FileName, FFileName)
ZEV_MIDI_GETTER(int, EventCount, FEvents.Count())
ZEV_MIDI_GETTER(int, SysExCount, FSysExList.Count())
ZEV_MIDI_GETTER(uint16_t, Division, FDivision)
ZEV_MIDI_GETTER(uint32_t, EndTick, FEndTick)
ZEV_MIDI_GETTER(uint32_t, LoopTick, FLoopTick)
ZEV_MIDI_GETTER(int, LoopIndex, FLoopIndex)
ZEV_MIDI_GETTER(uint32_t, CurrentTick, FCurrentTick)
ZEV_MIDI_GETTER(uint32_t, Tempo, FTempo)
ZEV_MIDI_GETTER(uint32_t, ScaledTempo, FScaledTempo)
ZEV_MIDI_GETTER(int, Volume, FVolume)
ZEV_MIDI_GETTER(int, Balance, FBalance)
ZEV_MIDI_GETTER(int, TempoPercent, FTempoPercent)
ZEV_MIDI_GETTER(int, FadeLevel, FFade.Level)
#undef ZEV_MIDI_GETTER

std::exception_ptr TMidiPlayer::TimerError() const { return FTimer ? FTimer->Error() : nullptr; }

// Returns a copy, because a pointer into the list would dangle after the next load.
TMidiEvent TMidiPlayer::EventAt(int index) const {
    std::lock_guard<std::mutex> g(FLock);
    const TMidiEvent* e = FEvents.Get(index);
    if (!e) throw EListError(index);
    return *e;
}

} // namespace zev
