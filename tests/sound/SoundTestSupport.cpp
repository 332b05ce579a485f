/*
 * Builds MIDI and wave files byte by byte in memory, writes others through libsndfile, and
 * assembles an audio engine that runs without a device or timers. The Put helpers append numbers
 * in a fixed byte order, big-endian for MIDI and little-endian for RIFF, and the Make functions
 * build chunks from them. MakeSmf encodes events into track bodies and leaves the headers to
 * MakeSmfRawTracks, much as MakePcm16Wave relies on FmtBody and MakeRiff. The engine's MIDI port
 * and the test share one log, through which a test reads back what was sent.
 */
#include "sound/SoundTestSupport.h"

#include "support/TestSupport.h"

#include <sndfile.h>

#include <cmath>
#include <stdexcept>

namespace soundtest {

namespace {

void Put32BE(TBytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}
void Put16BE(TBytes& b, uint16_t v) {
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}
void Put32LE(TBytes& b, uint32_t v) {
    for (int s = 0; s <= 24; s += 8) b.push_back(uint8_t(v >> s));
}
void Put16LE(TBytes& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// Collects seven-bit groups from the lowest up, then emits them in reverse, so the highest comes
// first and each byte but the last has bit 7 set: 200 becomes 0x81 0x48. Five groups are enough
// for 32 bits.
void PutVarLen(TBytes& b, uint32_t v) {
    uint8_t tmp[5];
    int n = 0;
    tmp[n++] = v & 0x7F;
    while (v >>= 7) tmp[n++] = uint8_t(0x80 | (v & 0x7F));
    while (n) b.push_back(tmp[--n]);
}

} // namespace

std::vector<TMidiRecord> TMidiLog::WithStatus(int lo, int hi) const {
    std::vector<TMidiRecord> out;
    for (const TMidiRecord& r : Records) {
        int st = int(r.Message & 0xFF);
        // System-exclusive records carry message 0 and are left out even when lo is 0.
        if (r.Message && st >= lo && st <= hi) out.push_back(r);
    }
    return out;
}

TBytes MakeSmfRawTracks(uint16_t format, uint16_t division, const std::vector<TBytes>& trackBodies) {
    TBytes b = {'M', 'T', 'h', 'd'};
    Put32BE(b, 6);
    Put16BE(b, format);
    Put16BE(b, uint16_t(trackBodies.size()));
    Put16BE(b, division);
    for (const TBytes& body : trackBodies) {
        b.insert(b.end(), {'M', 'T', 'r', 'k'});
        Put32BE(b, uint32_t(body.size()));
        b.insert(b.end(), body.begin(), body.end());
    }
    return b;
}

TBytes MakeSmf(uint16_t format, uint16_t division, const std::vector<std::vector<TSmfEvent>>& tracks) {
    std::vector<TBytes> bodies;
    for (const auto& events : tracks) {
        TBytes body;
        uint32_t last = 0;
        for (const TSmfEvent& e : events) {
            // Ticks must not decrease within a track, because the unsigned difference would wrap
            // to a huge delta.
            PutVarLen(body, e.Tick - last);
            last = e.Tick;
            body.insert(body.end(), e.Bytes.begin(), e.Bytes.end());
        }
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        bodies.push_back(body);
    }
    return MakeSmfRawTracks(format, division, bodies);
}

TBytes MakeRiff(const std::vector<TRiffChunk>& chunks) {
    TBytes body = {'W', 'A', 'V', 'E'};
    for (const TRiffChunk& c : chunks) {
        body.insert(body.end(), c.Id.begin(), c.Id.end());
        // The override changes the size field alone; the body is still written whole, so a chunk
        // can claim more bytes than it has.
        Put32LE(body, c.SizeOverride ? c.SizeOverride : uint32_t(c.Body.size()));
        body.insert(body.end(), c.Body.begin(), c.Body.end());
        // The pad byte follows the real body length and is not counted in the chunk's size field.
        if (c.Body.size() & 1) body.push_back(0);
    }
    TBytes b = {'R', 'I', 'F', 'F'};
    Put32LE(b, uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

TBytes FmtBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t blockAlign) {
    // Zero asks for the derived value, such as 4 for two 16-bit channels. Formats below 8 bits
    // need an explicit value, since 1 * 4 / 8 gives 0.
    if (!blockAlign) blockAlign = uint16_t(channels * bits / 8);
    TBytes b;
    Put16LE(b, tag);
    Put16LE(b, channels);
    Put32LE(b, rate);
    Put32LE(b, rate * blockAlign);
    Put16LE(b, blockAlign);
    Put16LE(b, bits);
    return b;
}

TBytes MakePcm16Wave(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples) {
    TBytes data;
    for (int16_t s : samples) Put16LE(data, uint16_t(s));
    return MakeRiff({{"fmt ", FmtBody(1, channels, rate, 16)}, {"data", data}});
}

void WriteSndFile(const std::filesystem::path& path, int format, int channels, int rate,
                  const std::vector<int16_t>& samples) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) throw std::runtime_error(std::string("sf_open: ") + sf_strerror(nullptr));
    // The call counts frames, not samples: 8000 interleaved stereo samples are 4000 frames.
    sf_writef_short(f, samples.data(), sf_count_t(samples.size() / size_t(channels)));
    sf_close(f);
}

std::vector<int16_t> Tone(int frames, int channels, int rate, double hz, double amplitude) {
    std::vector<int16_t> s(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[size_t(i * channels + c)] = int16_t(std::lround(amplitude * std::sin(2 * M_PI * hz * i / rate)));
    return s;
}

std::unique_ptr<zev::TAudioEngine> MakeTestEngine(TManualClock& clock, std::shared_ptr<TMidiLog> log,
                                                  std::function<std::unique_ptr<zev::IMp3Decoder>()> mp3) {
    zev::TAudioEngine::TOptions o;
    o.OpenDevice = false;
    o.RunTimers = false;
    o.Clock = &clock;
    // The clock is captured by reference and must outlive the engine; the log is kept alive by
    // shared ownership.
    o.MidiOut = [&clock, log](zev::TMixer&) { return std::make_unique<TRecordingMidiOut>(clock, log); };
    o.Mp3Decoder = std::move(mp3);
    return std::make_unique<zev::TAudioEngine>(std::move(o));
}

double Rms(const float* samples, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
    return count ? std::sqrt(sum / double(count)) : 0.0;
}

} // namespace soundtest
