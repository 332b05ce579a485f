// Load and save of the project database: a generated large database (every list table
// filled to thousands of entries) and the fresh one a new project starts with. Speeds
// are reported by the counter MB (10^6 bytes of database file per second), one thread.
#include "SampleDataBase.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace zev;

namespace {

constexpr int kLargeEntries = 2000;

// The database under test and its saved bytes, built once.
struct TSample {
    std::unique_ptr<TNoxDataBase> DataBase = std::make_unique<TNoxDataBase>();
    TBytes Bytes;
    explicit TSample(int entries) {
        if (entries > 0) zevbench::FillSampleDataBase(*DataBase, entries);
        TMemoryStream s;
        DataBase->SaveToStream(s);
        Bytes = s.TakeBytes();
    }
};

TSample& Large() {
    static TSample sample(kLargeEntries);
    return sample;
}

TSample& Fresh() {
    static TSample sample(0);
    return sample;
}

void SetSpeed(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["MB"] = benchmark::Counter(
        static_cast<double>(bytes) * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

// Every animation written from its fields (as after editing), not from its kept bytes.
void MarkAnimationsChanged(TNoxDataBase& db) {
    for (auto& a : db.Animation) static_cast<TNoxAnimationItem&>(*a).Changed = true;
}

// Loading into a database that was just reset, as when a project is opened.
void Load(benchmark::State& state, TSample& sample) {
    TNoxDataBase db;
    for (auto _ : state) {
        state.PauseTiming();
        db.Reset();
        TMemoryStream in(sample.Bytes);
        state.ResumeTiming();
        db.LoadFromStream(in);
        benchmark::DoNotOptimize(db.Player.Count());
    }
    SetSpeed(state, sample.Bytes.size());
}

// The size the program knows before a save: the file it loaded or saved last, which
// SaveToBytes reserves before writing.
void KnowFileSize(TNoxDataBase& db, const TSample& sample) { db.FileSize = static_cast<int64_t>(sample.Bytes.size()); }

// Saving as the program does (SaveToBytes, into a buffer reserved for the file's size),
// with every record written from its fields.
void Save(benchmark::State& state, TSample& sample) {
    KnowFileSize(*sample.DataBase, sample);
    for (auto _ : state) {
        state.PauseTiming();
        MarkAnimationsChanged(*sample.DataBase);
        state.ResumeTiming();
        TBytes bytes = sample.DataBase->SaveToBytes();
        benchmark::DoNotOptimize(bytes.data());
    }
    SetSpeed(state, sample.Bytes.size());
}

// For comparison: the same save into a fresh stream that grows as it is written.
void SaveFreshBuffer(benchmark::State& state, TSample& sample) {
    for (auto _ : state) {
        state.PauseTiming();
        MarkAnimationsChanged(*sample.DataBase);
        state.ResumeTiming();
        TMemoryStream out;
        sample.DataBase->SaveToStream(out);
        benchmark::DoNotOptimize(out.Data());
    }
    SetSpeed(state, sample.Bytes.size());
}

void BM_LoadLarge(benchmark::State& state) { Load(state, Large()); }
void BM_SaveLarge(benchmark::State& state) { Save(state, Large()); }
void BM_SaveLargeGrowingBuffer(benchmark::State& state) { SaveFreshBuffer(state, Large()); }
void BM_LoadFresh(benchmark::State& state) { Load(state, Fresh()); }
void BM_SaveFresh(benchmark::State& state) { Save(state, Fresh()); }

// Saving again right after a load, as the program does: unchanged animations write their
// kept bytes.
void BM_SaveLargeAfterLoad(benchmark::State& state) {
    TNoxDataBase db;
    TMemoryStream in(Large().Bytes);
    db.LoadFromStream(in);
    KnowFileSize(db, Large());
    for (auto _ : state) {
        TBytes bytes = db.SaveToBytes();
        benchmark::DoNotOptimize(bytes.data());
    }
    SetSpeed(state, Large().Bytes.size());
}

} // namespace

BENCHMARK(BM_LoadLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargeGrowingBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargeAfterLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFresh)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
