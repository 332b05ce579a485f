// Sound costs: mixing a second of audio with 16 voices, with and without MIDI
// synthesis, loading a MIDI file full of loop points, and how close the MIDI
// player sends events to their due time on the real timer thread.
#include "sound/FluidMidiOut.h"
#include "sound/MidiPlay.h"
#include "sound/Mixer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace zev;

namespace {

constexpr int kBlock = 1024;

TPcmDataPtr Tone(uint32_t rate, int channels, int frames) {
    auto d = std::make_shared<TPcmData>();
    d->Rate = rate;
    d->Channels = channels;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) d->Samples.push_back(int16_t(8000 * std::sin(i * 0.05 * (c + 1))));
    return d;
}

// 16 looping voices at odd rates (all resampled), rendered for one second of audio per iteration.
void MixSecond(benchmark::State& state, bool withMidi) {
    TMixer mixer;
    std::vector<std::unique_ptr<TMixerVoice>> voices;
    auto pcm = Tone(22050, 2, 22050);
    for (int i = 0; i < 16; ++i) {
        voices.push_back(std::make_unique<TMixerVoice>(mixer, pcm));
        voices.back()->SetFrequency(22050 + 997 * uint32_t(i));
        voices.back()->SetVolume(-300 * i);
        voices.back()->SetPan(-3000 + 400 * i);
        voices.back()->Play(true);
    }
    std::unique_ptr<TFluidMidiOut> synth;
    if (withMidi) {
        if (!std::filesystem::exists(SoundFontPath())) {
            state.SkipWithError("no sound font");
            return;
        }
        synth = std::make_unique<TFluidMidiOut>(mixer);
        for (int ch = 0; ch < 16; ++ch) {
            if (ch == 9) continue;
            synth->ShortMsg(0xC0u | uint32_t(ch) | uint32_t(ch * 7) << 8);
            synth->ShortMsg(0x90u | uint32_t(ch) | uint32_t(48 + ch) << 8 | 100u << 16);
            synth->ShortMsg(0x90u | uint32_t(ch) | uint32_t(55 + ch) << 8 | 100u << 16);
        }
    }
    std::vector<float> out(kBlock * 2);
    for (auto _ : state) {
        for (uint32_t done = 0; done < mixer.Rate(); done += kBlock) mixer.Render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    // Real time per iteration is the cost of one second of audio: x ms = x/10 % of one core.
}

void BM_Mixer16Voices(benchmark::State& state) { MixSecond(state, false); }
void BM_Mixer16VoicesAndMidi(benchmark::State& state) { MixSecond(state, true); }

// A recording port on the steady clock, in microseconds.
struct TTimedOut : IMidiOut {
    std::mutex M;
    std::vector<std::pair<int64_t, int>> NoteOns; // (us, key)
    void ShortMsg(uint32_t m) override {
        if ((m & 0xF0) != 0x90) return;
        auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        std::lock_guard g(M);
        NoteOns.push_back({us, int(m >> 8) & 0x7F});
    }
    void LongMsg(const TBytes&) override {}
    void Reset() override {}
};

// Notes every 48 ticks (50 ms at 480 per quarter, 500000 us per quarter) for 3 s,
// played by the real timer thread; each note's due time is counted from the first.
void BM_MidiTimingJitterRealClock(benchmark::State& state) {
    std::vector<uint8_t> track;
    const int notes = 60;
    for (int i = 0; i < notes; ++i) {
        track.insert(track.end(), {uint8_t(i ? 48 : 0), 0x90, uint8_t(i % 100), 100});
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
    for (int s = 24; s >= 0; s -= 8) file.push_back(uint8_t(track.size() >> s));
    file.insert(file.end(), track.begin(), track.end());
    const std::string path =
        std::filesystem::temp_directory_path() / ("zev-bench-" + std::to_string(getpid()) + ".mid");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));

    double worst = 0, sum = 0;
    int count = 0;
    for (auto _ : state) {
        auto rec = std::make_shared<TTimedOut>();
        struct TForward : IMidiOut {
            std::shared_ptr<TTimedOut> R;
            void ShortMsg(uint32_t m) override { R->ShortMsg(m); }
            void LongMsg(const TBytes& d) override { R->LongMsg(d); }
            void Reset() override { R->Reset(); }
        };
        auto out = std::make_unique<TForward>();
        out->R = rec;
        {
            TMidiPlayer player(std::move(out), SteadyClock());
            player.LoadFromFile(path);
            player.Play();
            std::this_thread::sleep_for(std::chrono::milliseconds(3300));
        }
        std::lock_guard g(rec->M);
        if (rec->NoteOns.size() < size_t(notes)) {
            state.SkipWithError("notes missing");
            break;
        }
        const int64_t t0 = rec->NoteOns[0].first;
        for (int i = 1; i < notes; ++i) {
            // The first note goes out in the first advancing period (k = 1); note i,
            // at tick 48 i, when floor(0.96 k) reaches it: k = 50 i. So it is due
            // 50 i - 1 ms after the first.
            double dev = std::abs(double(rec->NoteOns[size_t(i)].first - t0) / 1000.0 - (50.0 * i - 1));
            worst = std::max(worst, dev);
            sum += dev;
            ++count;
        }
    }
    std::filesystem::remove(path);
    state.counters["max_dev_ms"] = worst;
    state.counters["mean_dev_ms"] = count ? sum / count : 0;
}

// Loading a file of 100,000 events, every one after the first a loop point at
// one tick (300 KB): each loop point finds where its tick begins.
void BM_MidiLoadLoopPoints(benchmark::State& state) {
    std::vector<uint8_t> track = {0x00, 0x90, 0x3C, 0x40, 0x83, 0x60, 0xB0, 0x6F, 0x00};
    for (int i = 2; i < TMidiEventList::MaxEvents; ++i) track.insert(track.end(), {0x00, 0x6F, 0x00});
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x00, 0x60, 'M', 'T', 'r', 'k'};
    for (int s = 24; s >= 0; s -= 8) file.push_back(uint8_t(track.size() >> s));
    file.insert(file.end(), track.begin(), track.end());
    const std::string path =
        std::filesystem::temp_directory_path() / ("zev-bench-loops-" + std::to_string(getpid()) + ".mid");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    struct TNullOut : IMidiOut {
        void ShortMsg(uint32_t) override {}
        void LongMsg(const TBytes&) override {}
        void Reset() override {}
    };
    for (auto _ : state) {
        TMidiPlayer player(std::make_unique<TNullOut>(), SteadyClock(), false);
        if (!player.LoadFromFile(path) || player.LoopIndex() != 1) {
            state.SkipWithError("wrong loop point");
            break;
        }
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}

} // namespace

BENCHMARK(BM_Mixer16Voices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mixer16VoicesAndMidi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MidiLoadLoopPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MidiTimingJitterRealClock)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_MAIN();
