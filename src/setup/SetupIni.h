#pragma once
// The game-disk description "Setup.ini" beside the installer, and the installer's
// own program file: its path and its date are taken once when the installer
// starts, so that a disk swapped later cannot change them.
#include <filesystem>
#include <string>
#include <string_view>

namespace zev::setup {

struct TSetupIni {
    std::string ProjectName; // UTF-8
    std::string GameTitle;   // UTF-8
    int DiskNumber = 0;      // <= 0: the single archive
};

// Whether the project name may name the game folder, the archive and part of the
// uninstall key: one plain folder name (not empty, not "." or "..", none of
// \ / : ? * < > | " and no NUL).
bool IsPlainFolderName(std::string_view name);

// The installer's path with its extension replaced by ".ini".
std::string SetupIniPath(const std::string& program);

// Reads section "Setup" (code page 936). Answers false, and the installer ends
// without a window, when ProjectName or GameTitle is empty or the project name is
// not a plain folder name; a missing file has no names.
bool ReadSetupIni(const std::string& iniPath, TSetupIni& ini);

// The installer's program file, taken from /proc/self/exe on first use.
const std::string& InstallerProgram();
// Its last-write time, read together with the path.
std::filesystem::file_time_type InstallerDate();
// Takes path and date again from Program (tests; "" takes the running program).
void SetInstallerProgram(const std::string& program);

} // namespace zev::setup
