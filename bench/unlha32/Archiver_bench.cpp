// Packs and extracts a generated ~30 MB project tree through the archiver's
// command entry, next to `gzip -6` on the same files (one gzip member per file,
// as the archive holds one compressed member per file) and `lha x` (lhasa) on
// our archive. Counters give the sizes; bytes_per_second the speed.
#include "ProjectTree.h"

#include "unlha32/LhEncoder.h"
#include "unlha32/Unlha.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Everything sits in one temporary folder named after the process id, so two runs at once don't
// share files. The steps of the constructor depend on each other: the tree must exist before the
// list names it, and Pack reads the list.
struct TWorkspace {
    fs::path Root;
    fs::path Project;
    fs::path List;
    fs::path Archive;
    uint64_t InputBytes = 0;
    uint64_t ArchiveBytes = 0;
    uint64_t GzipBytes = 0;

    TWorkspace() {
        Root = fs::temp_directory_path() / ("unlha-bench-" + std::to_string(::getpid()));
        Project = Root / "Quest";
        fs::create_directories(Project);
        InputBytes = zevbench::WriteProjectTree(Project.string());
        List = Root / "Response.lst";
        // The response file holds the quoted project folder with a trailing slash, then the
        // pattern, on CRLF lines; Pack hands it over with the @ argument.
        std::ofstream(List, std::ios::binary) << "\"" << Project.string() << "/\"\r\n*\r\n";
        Archive = Root / "Quest.lzh";
        Pack(Archive);
        ArchiveBytes = fs::file_size(Archive);
        // Archives and gzip output go beside Project, not into it, so no run adds its result to
        // the next run's input.
        GzipBytes = Gzip(Root / "gzip.out");
    }
    ~TWorkspace() {
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ec;
        fs::remove_all(Root, ec);
    }

    void Pack(const fs::path& archive) const {
        std::error_code ec;
        // Each call starts without the archive of the previous iteration; a file that isn't there
        // is no error.
        fs::remove(archive, ec);
        std::string message;
        if (zev::unlha::RunUnlha("a -+ -r2 -d \"" + archive.string() + "\" @" + List.string(), message) != 0)
            throw std::runtime_error(message);
    }
    uint64_t Gzip(const fs::path& out) const {
        // Names are separated by NUL so that spaces survive, and sorted so that the order is
        // fixed. If xargs splits the list over several gzip runs, they all write to the one
        // redirected output, so its size still covers every file.
        const std::string cmd = "cd '" + Project.string() +
                                "' && find . -type f -print0 | sort -z | xargs -0 gzip -6 -c > '" + out.string() + "'";
        if (std::system(cmd.c_str()) != 0) throw std::runtime_error("gzip failed");
        return fs::file_size(out);
    }
};

// Built on first use and shared by all benchmarks. Callers fetch it before their timing loop, so
// generating the tree and the first packing aren't measured.
TWorkspace& Workspace() {
    static TWorkspace w;
    return w;
}

// Speed is based on the uncompressed size for packing and extracting alike, which makes the rates
// comparable. The sizes come from the constructor's archive and gzip output; lzh_to_gzip6 below 1
// means that the archive is the smaller one.
void Report(benchmark::State& state) {
    const TWorkspace& w = Workspace();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.InputBytes));
    state.counters["input_bytes"] = double(w.InputBytes);
    state.counters["lzh_bytes"] = double(w.ArchiveBytes);
    state.counters["gzip6_bytes"] = double(w.GzipBytes);
    state.counters["lzh_to_gzip6"] = double(w.ArchiveBytes) / double(w.GzipBytes);
}

void BM_UnlhaPack(benchmark::State& state) {
    const TWorkspace& w = Workspace();
    // A separate file, so that the archive read by the extraction benchmarks stays untouched.
    const fs::path archive = w.Root / "pack.lzh";
    for (auto _ : state) w.Pack(archive);
    Report(state);
}

// The codec alone on one thread, files already in memory: the speed of the
// compressor itself, without the file system and without the worker threads.
void BM_Lh5EncodeOneThread(benchmark::State& state) {
    const TWorkspace& w = Workspace();
    std::vector<std::vector<uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(w.Project)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    std::vector<uint8_t> out;
    for (auto _ : state) {
        for (const auto& d : files) {
            // Clearing keeps the capacity, so later files and iterations seldom pay for
            // allocation.
            out.clear();
            // For an empty file size() - 1 would wrap round to the largest size_t, hence the test.
            if (!d.empty()) benchmark::DoNotOptimize(zev::unlha::EncodeLh5(d.data(), d.size(), out, d.size() - 1));
        }
    }
    Report(state);
}

void BM_Gzip6(benchmark::State& state) {
    const TWorkspace& w = Workspace();
    // The time includes starting the shell, find, sort and gzip, not just the compression.
    for (auto _ : state) w.Gzip(w.Root / "gzip-bench.out");
    Report(state);
}

// Extraction into a fresh folder each time (the removal is not timed).
template <class F>
void Extract(benchmark::State& state, F&& run) {
    const TWorkspace& w = Workspace();
    const fs::path target = w.Root / "out";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        fs::create_directories(target);
        state.ResumeTiming();
        // The callback gets an existing, empty folder and must throw on failure, since no result
        // is checked here.
        run(target);
    }
    Report(state);
}

void BM_UnlhaExtract(benchmark::State& state) {
    Extract(state, [](const fs::path& target) {
        std::string message;
        if (zev::unlha::RunUnlha("x -+ \"" + Workspace().Archive.string() + "\" \"" + target.string() + "/\"",
                                 message) != 0)
            throw std::runtime_error(message);
    });
}

void BM_LhaExtract(benchmark::State& state) {
    // Checked before the timing loop, so a machine without the tool reports a skipped benchmark
    // instead of an exception.
    if (std::system("command -v lha >/dev/null 2>&1") != 0) {
        state.SkipWithError("lha (lhasa) is not installed");
        return;
    }
    Extract(state, [](const fs::path& target) {
        // The command changes into the target first because lha extracts into the current folder.
        const std::string cmd =
            "cd '" + target.string() + "' && lha xqf '" + Workspace().Archive.string() + "' >/dev/null";
        if (std::system(cmd.c_str()) != 0) throw std::runtime_error("lha x failed");
    });
}

} // namespace

// Wall-clock time is needed here: CPU time of the main thread would miss work done in worker
// threads and child processes.
BENCHMARK(BM_UnlhaPack)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_Lh5EncodeOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_Gzip6)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_UnlhaExtract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_LhaExtract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

BENCHMARK_MAIN();
