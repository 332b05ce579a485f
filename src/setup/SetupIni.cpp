/*
 * Reads which game the installer is for and remembers its own program file. SetupIniPath turns the
 * path from InstallerProgram into the one ReadSetupIni takes. Path and date share gProgram, which
 * the first getter call fills and SetInstallerProgram replaces.
 */
#include "setup/SetupIni.h"

#include "platform/Cp936.h"
#include "platform/IniFile.h"

#include <optional>

namespace fs = std::filesystem;

namespace zev::setup {

namespace {

struct TProgram {
    std::string Path;
    fs::file_time_type Date{};
};

std::optional<TProgram> gProgram;

TProgram TakeProgram(const std::string& path) {
    // Errors go to ec instead of being thrown: an unreadable link gives an empty path, and a
    // failed date query gives the minimum file time.
    std::error_code ec;
    TProgram program;
    program.Path = path.empty() ? fs::read_symlink("/proc/self/exe", ec).string() : path;
    program.Date = fs::last_write_time(program.Path, ec);
    return program;
}

} // namespace

bool IsPlainFolderName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 10 keeps the closing NUL in the set; without it the view would end before that
    // character.
    return name.find_first_of(std::string_view("\\/:?*<>|\"\0", 10)) == std::string_view::npos;
}

std::string SetupIniPath(const std::string& program) { return fs::path(program).replace_extension(".ini").string(); }

bool ReadSetupIni(const std::string& iniPath, TSetupIni& ini) {
    const TIniFile file(iniPath);
    ini.ProjectName = Cp936ToUtf8(file.ReadString("Setup", "ProjectName", ""));
    ini.GameTitle = Cp936ToUtf8(file.ReadString("Setup", "GameTitle", ""));
    ini.DiskNumber = file.ReadInteger("Setup", "DiskNumber", 0);
    return !ini.GameTitle.empty() && IsPlainFolderName(ini.ProjectName);
}

const std::string& InstallerProgram() {
    if (!gProgram) gProgram = TakeProgram("");
    return gProgram->Path;
}

fs::file_time_type InstallerDate() {
    if (!gProgram) gProgram = TakeProgram("");
    return gProgram->Date;
}

void SetInstallerProgram(const std::string& program) { gProgram = TakeProgram(program); }

} // namespace zev::setup
