// The game disk of a generated ~30 MB project (bench/unlha32's tree): the whole
// packer run to a folder through the editor folder's UNLHA32.DLL (list file,
// archive, Setup.ini and the copies), and the install run of that disk next to
// lhasa's `lha x` extracting the same archive. bytes_per_second counts the
// project's bytes. Settings, temporary and data folders point into the bench's
// own folder.
#include "ProjectTree.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/core/GameDiskPacker.h"
#include "platform/DynLibrary.h"
#include "setup/InstallRun.h"
#include "setup/SetupIni.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Answers every box with its default button, silently.
struct TQuietBoxes : zev::IMessageBoxPresenter {
    int Show(const zev::TMessageBoxRequest& request) override { return zev::DefaultAnswer(request.Flags); }
};

// Both arguments are lists, hence MultiDest; the install copier further down names one source and
// one folder and keeps the default options.
zev::TCopyOutcome Copy(const std::vector<std::string>& sources, const std::vector<std::string>& targets) {
    zev::TCopyOptions options;
    options.MultiDest = true;
    return zev::CopyFiles(sources, targets, options, {}).Outcome;
}

// Owns the folders and the library's global settings for the whole run. The presenter keeps a
// pointer to Boxes, so the object must not move while it is registered.
struct TWorkspace {
    fs::path Root;
    fs::path Project;
    fs::path Disk;
    uint64_t ProjectBytes = 0;
    TQuietBoxes Boxes;

    TWorkspace() {
        // The process id keeps two runs at the same time apart. The path is taken before TMPDIR is
        // changed below; afterwards the same call would answer with the tmp folder inside Root.
        Root = fs::temp_directory_path() / ("gamedisk-bench-" + std::to_string(::getpid()));
        for (const char* name : {"registry", "data", "tmp", "home", "windows"}) fs::create_directories(Root / name);
        // The variables are set before HelperUtilsStartup and the first pack, so that these
        // already see the private folders.
        setenv("ZEV_REGISTRY_DIR", (Root / "registry").c_str(), 1);
        setenv("XDG_DATA_HOME", (Root / "data").c_str(), 1);
        setenv("TMPDIR", (Root / "tmp").c_str(), 1);
        setenv("HOME", (Root / "home").c_str(), 1);
        setenv("ZEV_WINDOWS_DIR", (Root / "windows").c_str(), 1);
        zev::SetMessageBoxPresenter(&Boxes);
        zev::SetProgramFolder(ZEV_EDITOR_FOLDER);
        zev::HelperUtilsStartup();
        if (!zev::UnlhaEntry()) throw std::runtime_error("no UNLHA32.DLL in " ZEV_EDITOR_FOLDER);
        Project = Root / "Quest";
        fs::create_directories(Project);
        ProjectBytes = zevbench::WriteProjectTree(Project.string());
        zev::SetProjectFolder(Project.string());
        Disk = Root / "disk";
        fs::create_directories(Disk);
        // Packs once here so that the install and extraction benchmarks find Quest.lzh and the DLL
        // on the disk even when a filter leaves out the packing benchmark.
        Pack();
    }
    // The presenter is cleared before Boxes goes away with this object. The error_code overload
    // reports a failed removal without throwing, which a destructor must not do.
    ~TWorkspace() {
        zev::HelperUtilsShutdown();
        zev::SetMessageBoxPresenter(nullptr);
        std::error_code ec;
        fs::remove_all(Root, ec);
    }

    // Each call writes to the same disk folder, so later passes meet the files of the pass before.
    void Pack() const {
        zev::TGameDiskPacker packer(zev::UnlhaEntry(), nullptr, Copy);
        if (!packer.Run(Disk.string() + "/", false)) throw std::runtime_error("the packer was interrupted");
    }
};

TWorkspace& Workspace() {
    static TWorkspace w;
    return w;
}

// Call it after the timing loop, when the iteration count is final. With 30 MB of project and 4
// iterations it reports 120 MB processed. file_size throws if the archive is missing.
void Report(benchmark::State& state) {
    const TWorkspace& w = Workspace();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.ProjectBytes));
    state.counters["project_bytes"] = double(w.ProjectBytes);
    state.counters["lzh_bytes"] = double(fs::file_size(w.Disk / "Quest.lzh"));
}

void BM_GameDiskToFolder(benchmark::State& state) {
    for (auto _ : state) Workspace().Pack();
    Report(state);
}

// Into a fresh root each time (the removal is not timed).
template <class F>
void Extract(benchmark::State& state, F&& run) {
    const fs::path target = Workspace().Root / "games";
    for (auto _ : state) {
        state.PauseTiming();
        // On the first pass there may be no such folder; remove_all accepts that.
        fs::remove_all(target);
        fs::create_directories(target);
        state.ResumeTiming();
        run(target);
    }
    Report(state);
}

void BM_InstallFromFolder(benchmark::State& state) {
    TWorkspace& w = Workspace();
    // Static, so the library stays loaded across repeated calls of this function; entry points
    // into it and is valid only while it is loaded.
    static zev::TDynLibrary library;
    if (!library.IsLoaded() && !library.Open((w.Disk / "UNLHA32.DLL").string()))
        throw std::runtime_error("cannot load the disk's UNLHA32.DLL");
    const auto entry = reinterpret_cast<zev::TUnlhaEntry>(library.Symbol("Unlha"));
    // The disk stands in as the program folder during the install; the editor folder that the
    // workspace had set is put back after the loop.
    zev::SetProgramFolder(w.Disk.string());
    auto copier = [](const std::string& source, const std::string& folder) {
        return zev::CopyFiles({source}, {folder}, {}, {}).Outcome;
    };
    Extract(state, [&](const fs::path& target) {
        zev::setup::TInstallRun run({"Quest", "Quest", 0}, entry, nullptr, copier);
        if (!run.Run({target.string() + "/", false, false})) throw std::runtime_error("the install failed");
    });
    zev::SetProgramFolder(ZEV_EDITOR_FOLDER);
}

void BM_LhaExtract(benchmark::State& state) {
    // Checked before the workspace is touched, so a machine without the tool skips this benchmark
    // without building the project for it.
    if (std::system("command -v lha >/dev/null 2>&1") != 0) {
        state.SkipWithError("lha (lhasa) is not installed");
        return;
    }
    const std::string archive = (Workspace().Disk / "Quest.lzh").string();
    Extract(state, [&](const fs::path& target) {
        // The cd makes the archive unpack into the fresh root. Single quotes let the paths hold
        // spaces, but a path must not contain a single quote itself.
        const std::string cmd = "cd '" + target.string() + "' && lha xqf '" + archive + "' >/dev/null";
        if (std::system(cmd.c_str()) != 0) throw std::runtime_error("lha x failed");
    });
}

} // namespace

// Real time is measured because lha works in a child process, whose processor time this process
// would not count, and because waiting for the disk belongs to the result.
BENCHMARK(BM_GameDiskToFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_InstallFromFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_LhaExtract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

BENCHMARK_MAIN();
