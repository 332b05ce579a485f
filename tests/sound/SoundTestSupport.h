#pragma once
// Fixtures of the sound tests: a hand-driven clock, a MIDI port that records what
// it is sent, a writer of small MIDI files, wave files written by hand or by
// libsndfile, and an audio engine without device or timers.
#include "sound/AudioEngine.h"
#include "sound/MidiOut.h"
#include "sound/SoundClock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace soundtest {

using zev::TBytes;

class TManualClock : public zev::IClock {
public:
    uint32_t NowMs() override { return Now; }
    uint32_t Now = 0;
};

// One message a recording port received, with the clock's time.
struct TMidiRecord {
    uint32_t Time;
    uint32_t Message; // 0 for a system-exclusive message
    TBytes Long;
};

struct TMidiLog {
    std::vector<TMidiRecord> Records;
    int Resets = 0;
    // The records whose status byte is in [lo, hi].
    std::vector<TMidiRecord> WithStatus(int lo, int hi) const;
};

class TRecordingMidiOut : public zev::IMidiOut {
public:
    TRecordingMidiOut(zev::IClock& clock, std::shared_ptr<TMidiLog> log) : FClock(clock), FLog(std::move(log)) {}
    void ShortMsg(uint32_t m) override { FLog->Records.push_back({FClock.NowMs(), m, {}}); }
    void LongMsg(const TBytes& d) override { FLog->Records.push_back({FClock.NowMs(), 0, d}); }
    void Reset() override { ++FLog->Resets; }

private:
    zev::IClock& FClock;
    std::shared_ptr<TMidiLog> FLog;
};

// Packs a channel message as the player sends it.
constexpr uint32_t Msg(int status, int d1, int d2 = 0) {
    return uint32_t(status) | uint32_t(d1) << 8 | uint32_t(d2) << 16;
}

// A Standard MIDI File built from events with absolute ticks; each track ends
// with an end-of-track event at its last event's tick.
struct TSmfEvent {
    uint32_t Tick;
    TBytes Bytes; // status (omitted for running status) and data, or FF type len data
};
TBytes MakeSmf(uint16_t format, uint16_t division, const std::vector<std::vector<TSmfEvent>>& tracks);
TBytes MakeSmfRawTracks(uint16_t format, uint16_t division, const std::vector<TBytes>& trackBodies);

// A RIFF wave file from chunks (id + body), padded as RIFF pads odd chunks.
struct TRiffChunk {
    std::string Id;
    TBytes Body;
    uint32_t SizeOverride = 0; // when non-zero, written as the chunk size instead of the body's
};
TBytes MakeRiff(const std::vector<TRiffChunk>& chunks);
TBytes FmtBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t blockAlign = 0);
// A PCM wave of 16-bit samples (interleaved).
TBytes MakePcm16Wave(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples);
// Writes a file of the given libsndfile major|minor format from 16-bit samples.
void WriteSndFile(const std::filesystem::path& path, int format, int channels, int rate,
                  const std::vector<int16_t>& samples);
// A sine tone.
std::vector<int16_t> Tone(int frames, int channels, int rate, double hz, double amplitude = 12000);

// An engine with no device and no timers, timed by clock, MIDI recorded into log.
std::unique_ptr<zev::TAudioEngine> MakeTestEngine(TManualClock& clock, std::shared_ptr<TMidiLog> log,
                                                  std::function<std::unique_ptr<zev::IMp3Decoder>()> mp3 = {});

// Root mean square of float samples.
double Rms(const float* samples, size_t count);

} // namespace soundtest
