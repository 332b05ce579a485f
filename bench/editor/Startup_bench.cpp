// The editor's start: the start-up routine from its first step (the archiver
// library loaded, the application object made) to the main window's first paint on
// the offscreen platform, with a project of 100 maps (100 x 100 cells each) recorded
// as the last project, so that its database, its map tree and map 1 are loaded.
// Each run makes its own application object, as the program does; what follows the
// first paint (closing, freeing) is not counted.
#include "editor/Startup.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/MainUnit.h"
#include "editor/ProjectManager.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace zev;
namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

namespace {

constexpr int kMaps = 100;
const char* const kProject = "Bench100";

fs::path gRoot;

// A private sandbox for the settings, the temporary, runtime and XDG folders, and an
// editor folder with the templates, the archiver library and the package folder.
void MakeSandbox() {
    std::string pattern = (fs::temp_directory_path() / "zevbench-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    gRoot = pattern;
    for (const char* sub : {"registry", "runtime", "tmp", "config", "data", "home", "windows", "base", "editor/QRB"})
        fs::create_directories(gRoot / sub);
    fs::permissions(gRoot / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    setenv("ZEV_REGISTRY_DIR", (gRoot / "registry").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (gRoot / "runtime").c_str(), 1);
    setenv("TMPDIR", (gRoot / "tmp").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (gRoot / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (gRoot / "data").c_str(), 1);
    setenv("HOME", (gRoot / "home").c_str(), 1);
    setenv("ZEV_WINDOWS_DIR", (gRoot / "windows").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path editor = gRoot / "editor";
    std::ofstream(editor / "ZEV_RT.exe.dat") << "#!/bin/sh\n";
    fs::permissions(editor / "ZEV_RT.exe.dat", fs::perms::owner_all, fs::perm_options::replace);
    TNoxDataBase().SaveToFile((editor / "ZEV_RT.ndb.dat").string());
    fs::copy_file(fs::path(ZEV_EDITOR_FOLDER) / "UNLHA32.DLL", editor / "UNLHA32.DLL");
    SetProgramFolder(editor.string());
    SetProjectBasePath((gRoot / "base").string());
}

// The project: created by the editor (map 1), then 99 more maps beside map 1 in its
// tree, each a copy of map 1's file. It stays recorded as the last project.
void MakeProject(int& argc, char** argv) {
    QApplication app(argc, argv);
    {
        TFormNoxMain main;
        fs::create_directory(gRoot / "base" / kProject);
        main.ProjectManager->CreateProject(kProject, "Bench");
        if (!main.ProjectManager->IsOpen()) std::abort();
    }
    const fs::path folder = gRoot / "base" / kProject;
    SetProjectFolder(folder.string());
    TNoxMapTree tree;
    tree.LoadFromProject();
    for (int32_t id = 2; id <= kMaps; ++id) {
        TNoxMapTreeItem& item = tree.AddMap(0, id);
        item.NodeType = ntMap;
        char name[16];
        std::snprintf(name, sizeof name, "MAP%.4d", id);
        item.Name = name;
        fs::copy_file(folder / MapFileName(1), folder / MapFileName(id), fs::copy_options::overwrite_existing);
    }
    tree.CurrentMap = 1;
    tree.SaveToProject();
    SetProjectFolder("");
    SetOpenedProjectFolder(kProject);
}

// Ends the loop at the main window's first paint and notes the time.
class TFirstPaint : public QObject {
public:
    TFirstPaint(QWidget& window, QEventLoop& loop) : FLoop(loop) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Painted) {
            At = TClock::now();
            Painted = true;
            FLoop.quit();
        }
        return false;
    }
    TClock::time_point At;
    bool Painted = false;

private:
    QEventLoop& FLoop;
};

void BM_StartupToFirstPaint100Maps(benchmark::State& state) {
    int argc = 1;
    char name[] = "ZevLumo";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        int maps = -1;
        TClock::time_point start, painted;
        TStartupParts parts = EditorStartupParts([] { return std::make_unique<TFormNoxMain>(); });
        parts.MessageLoop = [&](QWidget& window) {
            QEventLoop loop;
            TFirstPaint paint(window, loop);
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            loop.exec();
            painted = paint.Painted ? paint.At : start;
            if (const TNoxMapTree* tree = static_cast<TFormNoxMain&>(window).MapTree) maps = tree->Count() - 1;
            window.close();
            return paint.Painted ? 0 : 1;
        };
        start = TClock::now();
        const int status = RunEditorStartup(argc, argv, parts);
        if (status != 0) state.SkipWithError("the main window was never painted");
        if (maps != kMaps) state.SkipWithError("the project was not opened with its maps");
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
    }
}

} // namespace

int main(int argc, char** argv) {
    MakeSandbox();
    MakeProject(argc, argv);
    benchmark::Initialize(&argc, argv);
    BENCHMARK(BM_StartupToFirstPaint100Maps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(gRoot, ec);
    return 0;
}
