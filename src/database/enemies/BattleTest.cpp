/*
 * Runs a battle test on the project's own database file and puts the earlier file back afterwards.
 * RunBattleTest fixes the order: back up, close the sound, save the edited data, run the runtime.
 * TBattleTestState records how far that got, and its CleanUp undoes just those steps. The
 * IBattleTestSteps methods do the actual work on files, sound and processes.
 */
#include "database/enemies/BattleTest.h"

#include "editor/NowPlaying.h"
#include "editor/TestPlay.h"
#include "platform/Files.h"
#include "sound/Sonavel.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"

#include <filesystem>
#include <system_error>

namespace zev {

namespace fs = std::filesystem;

std::string IBattleTestSteps::WorkFolder() { return (fs::path(GetTempDir()) / "ZEV_TEMP" / "BattleTest").string(); }

void IBattleTestSteps::MakeEmptyFolder(const std::string& folder) {
    // Deleting first keeps a backup left by an earlier run from being mistaken for this one.
    zev::DeleteFolder(folder);
    fs::create_directories(folder);
}

// The zev:: qualifier is needed; without it the method would call itself without end.
void IBattleTestSteps::DeleteFolder(const std::string& folder) { zev::DeleteFolder(folder); }

std::string IBattleTestSteps::DataBaseFile() { return TNoxDataBase::ProjectDataBaseFile(ProjectFolder()); }

bool IBattleTestSteps::Exists(const std::string& file) {
    std::error_code error;
    // Looks at the link itself, so a symbolic link whose target is gone still counts as existing.
    return fs::exists(fs::symlink_status(file, error));
}

bool IBattleTestSteps::Copy(const std::string& source, const std::string& target) {
    try {
        CopyFileAtomic(source, target);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool IBattleTestSteps::Remove(const std::string& file) {
    std::error_code error;
    fs::remove(file, error);
    // fs::remove reports no error for a file that was not there, so an absent file counts as
    // success.
    return !error && !Exists(file);
}

void IBattleTestSteps::CloseSound() {
    NowPlayingMusic().Name = "(OFF)";
    SoundSystemClose();
}

void IBattleTestSteps::OpenSound() {
    SoundSystemOpen();
    SoundOpenWaveDevice();
}

bool IBattleTestSteps::Save() { return GlobalDataBase()->SaveToProjectOutcome() == TNoxDataBase::TSaveOutcome::Saved; }

bool IBattleTestSteps::RunRuntime(const std::vector<std::string>& arguments) {
    // Without an Owner nothing is started and the answer is false; the test also guards the
    // dereference.
    return Owner && StartRuntimeAndWait(*Owner, ProjectFolder(), arguments, Caption);
}

void IBattleTestSteps::ShowError(const std::string& text) { ShowErrorBox(text, Owner); }

namespace {

// What the run has done, for the clean-up.
struct TBattleTestState {
    IBattleTestSteps& Steps;
    std::string Folder;
    std::string File;
    std::string Backup;
    bool FolderMade = false;
    bool Existed = false;
    bool SoundClosed = false;
    bool SaveBegun = false;

    void CleanUp() {
        bool keepFolder = false;
        if (SaveBegun) {
            // The file is restored before the folder is deleted, because the backup lies in that
            // folder. If the restore fails, the folder stays and the message names the backup's
            // path.
            if (Existed && !Steps.Copy(Backup, File)) {
                Steps.ShowError(std::string(kBattleTestRestoreFailed) + Backup);
                keepFolder = true;
            } else if (!Existed && !Steps.Remove(File)) {
                // No file existed before the test, so the one written by the save has to go.
                Steps.ShowError(kBattleTestRemoveFailed);
            }
        }
        if (SoundClosed) Steps.OpenSound();
        if (FolderMade && !keepFolder) Steps.DeleteFolder(Folder);
    }
};

} // namespace

bool RunBattleTest(IBattleTestSteps& steps, const std::vector<std::string>& arguments) {
    TBattleTestState state{steps, steps.WorkFolder(), {}, {}};
    bool ran = false;
    try {
        steps.MakeEmptyFolder(state.Folder);
        state.FolderMade = true;
        state.File = steps.DataBaseFile();
        state.Backup = (fs::path(state.Folder) / "ZEV_RT.ndb").string();
        state.Existed = steps.Exists(state.File);
        if (state.Existed && !steps.Copy(state.File, state.Backup)) {
            // SaveBegun is still false here, so the clean-up leaves the project's file alone and
            // deletes just the work folder.
            steps.ShowError(kBattleTestBackupFailed);
        } else {
            steps.CloseSound();
            state.SoundClosed = true;
            // A save that raises part-way still gets the earlier file back.
            state.SaveBegun = true;
            if (!steps.Save()) {
                state.SaveBegun = false; // refused: nothing was written
            } else {
                ran = steps.RunRuntime(arguments);
                if (!ran) steps.ShowError(kBattleTestStartFailed);
            }
        }
    } catch (...) {
        // Undoes the same steps as the normal path, then passes the exception on to the caller.
        state.CleanUp();
        throw;
    }
    state.CleanUp();
    return ran;
}

} // namespace zev
