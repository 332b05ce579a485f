#pragma once
// The install run after the options dialog closed with OK: writes the options,
// brings the archive (single or in volumes, asking for every later disk) into the
// work folder, extracts it into the new game folder through the archiver's entry,
// registers the game as chosen and reports the outcome; the work folder is always
// removed again, and a run that fails removes the folders it made for the game. Copies go through an injected copier so
// the run needs no window.
#include "ZEV_RT/HelperUtils.h"
#include "platform/CopyFiles.h"
#include "setup/SetupIni.h"

#include <functional>
#include <string>

namespace zev::setup {

inline constexpr const char* kOptionsKey = "Software\\Corvantis\\ZevLumo";
inline constexpr const char* kDiskPrompt = "请插入编号为 %d 的游戏磁盘。 ";
inline constexpr const char* kInstallDone = "安装已经完成。";
inline constexpr const char* kInstallInterrupted = "安装已经中断。";
inline constexpr const char* kBadPath = "无法设置指定的路径";

// What the options dialog gives the run.
struct TInstallChoice {
    std::string InstallRoot; // absolute, with a trailing '/'
    bool AddShortcut = false;
    bool PrepareUninstall = false;
};

// The work folder: GetTempDir() + "ZEV_TEMP/GameDisk".
std::string WorkFolder();

class TInstallRun {
public:
    // Copies one file into a folder (replacing an existing file) and tells how it ended.
    using TCopier = std::function<TCopyOutcome(const std::string& source, const std::string& folder)>;

    TInstallRun(TSetupIni ini, TUnlhaEntry entry, void* window, TCopier copier);

    // The whole run; answers whether it succeeded. Raises only when the options
    // cannot be written or the work folder cannot be cleared.
    bool Run(const TInstallChoice& choice);

private:
    // Brings the archive into the work folder; false when the user stopped it.
    bool FetchArchive(const std::string& work, const std::string& workArchive);
    bool CopyIn(const std::string& source, const std::string& work);

    TSetupIni FIni;
    TUnlhaEntry FEntry;
    void* FWindow;
    TCopier FCopier;
};

} // namespace zev::setup
