#include "setup/InstallRun.h"

#include "platform/BusyCursor.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "setup/Registration.h"
#include "setup/SetupFolders.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace zev::setup {

std::string WorkFolder() { return GetTempDir() + "ZEV_TEMP/GameDisk"; }

namespace {

// The outermost folder on the way to Target that does not exist yet (empty when
// every one exists): what the archiver makes for this run, and so the one folder a
// failed run may remove again.
std::string FirstMissingFolder(const std::string& target) {
    fs::path path;
    for (const fs::path& part : fs::path(target).lexically_normal()) {
        if (part.empty()) continue;
        path /= part;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec))) return path.string();
    }
    return {};
}

// Removes what a failed run made: the folder that was missing before, when it is a
// real folder now (never a link, never followed into).
void RemoveCreatedFolder(const std::string& created) {
    if (created.empty()) return;
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(created, ec))) DeleteFolderTree(created);
}

} // namespace

TInstallRun::TInstallRun(TSetupIni ini, TUnlhaEntry entry, void* window, TCopier copier)
    : FIni(std::move(ini)), FEntry(entry), FWindow(window), FCopier(std::move(copier)) {}

bool TInstallRun::CopyIn(const std::string& source, const std::string& work) {
    // A copy that failed (the copier has shown why) ends the run like an abort:
    // the archive would be incomplete.
    return FCopier(source, work) == TCopyOutcome::Done;
}

bool TInstallRun::FetchArchive(const std::string& work, const std::string& workArchive) {
    const std::string exeDir = GetExeDir();
    if (FIni.DiskNumber <= 0) return CopyIn(exeDir + FIni.ProjectName + ".lzh", work);
    const std::string sourceArchive = exeDir + FIni.ProjectName + ".lzh";
    for (int i = 1; i <= FIni.DiskNumber; ++i) {
        const std::string volume = VolumeName(sourceArchive, i);
        if (i == 1) {
            if (!FileExists(volume)) ReadWholeFile(volume); // raises the open error naming the volume
        } else {
            char prompt[128];
            std::snprintf(prompt, sizeof prompt, kDiskPrompt, i);
            do {
                if (ShowMessageBox(prompt, MB_OKCANCEL) != IDOK) return false;
            } while (!IsDriveReady(exeDir) || !FileExists(volume));
        }
        if (!CopyIn(volume, work)) return false;
    }
    JoinVolumes(workArchive, work, FIni.DiskNumber);
    return true;
}

bool TInstallRun::Run(const TInstallChoice& choice) {
    std::optional<TBusyCursor> busy(std::in_place);
    {
        TRegistry options(TRegRoot::CurrentUser);
        options.OpenKey(kOptionsKey, true);
        options.WriteBool("RegisterProgramOption", choice.AddShortcut);
        options.WriteBool("PrepareUninstallOption", choice.PrepareUninstall);
    }
    const std::string target = AddBackslash(choice.InstallRoot) + FIni.ProjectName + "/";
    const std::string work = WorkFolder();
    const std::string workArchive = work + "/" + FIni.ProjectName + ".lzh";
    DeleteFolder(work);
    std::error_code ec;
    fs::create_directories(work, ec);
    const std::string created = FirstMissingFolder(target);

    bool success = false;
    try {
        // A quote would end the target's quoting in the archiver's command line.
        if (target.find('"') != std::string::npos) throw Exception(std::string(kBadPath) + "\n" + target);
        if (FetchArchive(work, workArchive)) {
            const std::string command = "x -+ \"" + workArchive + "\" \"" + target + "\"";
            if (FEntry(FWindow, command.c_str(), nullptr, 0) == 0) {
                const std::string game = target + "ZEV_RT.exe";
                if (choice.PrepareUninstall)
                    RegisterUninstall(FIni.ProjectName, FIni.GameTitle, target + "ZEV_RT.ind", game);
                if (choice.AddShortcut) CreateShortcut(FIni.GameTitle, game);
                busy.reset();
                ShowInfoBox(kInstallDone);
                success = true;
            }
        }
    } catch (const std::exception& e) {
        busy.reset();
        ShowErrorBox(e.what());
    }
    busy.reset();
    DeleteFolder(work);
    if (!success) {
        // A partial game folder would look installed; what existed before stays.
        RemoveCreatedFolder(created);
        ShowErrorBox(kInstallInterrupted);
    }
    return success;
}

} // namespace zev::setup
