/*
 * Builds two kinds of sound file wholly in memory and returns each as a byte vector: a mono 16-bit
 * PCM wave holding one fading sine tone, and a single-track MIDI file that plays a list of notes
 * one after another. Both append header fields and data through the same small writers,
 * little-endian for the wave and big-endian for the MIDI chunk lengths. Nothing is kept between
 * calls.
 */
#include "art/ArtLibrary.h"

#include <cmath>
#include <numbers>

namespace zev::art {

namespace {

void Put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}
void PutText(std::vector<uint8_t>& out, const char* text) {
    while (*text) out.push_back(uint8_t(*text++));
}

} // namespace

std::vector<uint8_t> ToneWave(int frequency, int milliseconds, int sampleRate) {
    // Multiplied in 64 bits, because 44100 * 60000 already exceeds a 32-bit int. For example, 500
    // ms at 44100 gives 22050 frames, hence 44100 data bytes.
    const uint32_t frames = uint32_t(int64_t(sampleRate) * milliseconds / 1000);
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    Put32(out, 36 + frames * 2);
    PutText(out, "WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, uint32_t(sampleRate));
    Put32(out, uint32_t(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutText(out, "data");
    Put32(out, frames * 2);
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate, decay = std::exp(-4.0 * i / frames);
        const int sample = int(12000.0 * decay * std::sin(2.0 * std::numbers::pi * frequency * t));
        Put16(out, unsigned(uint16_t(int16_t(sample))));
    }
    return out;
}

std::vector<uint8_t> TuneMidi(const std::vector<int>& notes, int programme) {
    constexpr int kDivision = 96;
    std::vector<uint8_t> track = {0x00, 0xFF,          0x51,
                                  0x03, 0x07,          0xA1,
                                  0x20, // tempo 500000 us per beat
                                  0x00, uint8_t(0xC0), uint8_t(programme & 0x7F)};
    // Each note starts without delay and ends 96 ticks later, so notes never overlap; at 500000 us
    // per beat each lasts half a second.
    for (int note : notes) {
        const uint8_t key = uint8_t(note & 0x7F);
        track.insert(track.end(), {0x00, 0x90, key, 100});
        track.insert(track.end(), {uint8_t(kDivision), 0x80, key, 0}); // a quarter later (one-byte delta)
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<uint8_t> out;
    PutText(out, "MThd");
    PutBig32(out, 6);
    out.insert(out.end(), {0x00, 0x00, 0x00, 0x01, 0x00, uint8_t(kDivision)});
    PutText(out, "MTrk");
    PutBig32(out, uint32_t(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

} // namespace zev::art
