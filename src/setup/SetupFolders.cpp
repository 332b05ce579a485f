/*
 * Derives the installer's folders from the platform's, and gathers an archive's numbered volumes,
 * named by VolumeName and counted from 1, into one file.
 */
#include "setup/SetupFolders.h"

#include "ZEV_RT/HelperUtils.h"
#include "platform/FileEntries.h"
#include "platform/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace zev::setup {

std::string GetWindowsDir() { return AddBackslash(WindowsDir()); }

std::string GetProgramFilesDir() { return AddBackslash(XdgDataHome()); }

std::string GetProgramsDir() { return AddBackslash(XdgDataHome() + "applications"); }

std::string VolumeName(const std::string& archive, int i) {
    char ext[16];
    // Precision 3 pads with zeros but never cuts: 7 gives ".007", 1000 gives ".1000", and 16 bytes
    // hold the longest int.
    std::snprintf(ext, sizeof ext, ".%.3d", i);
    return fs::path(archive).replace_extension(ext).string();
}

void JoinVolumes(const std::string& archive, const std::string& folder, int count) {
    std::vector<std::string> volumes;
    for (int i = 1; i <= count; ++i) volumes.push_back(VolumeName(archive, i));
    // The volumes are looked for beside archive; only its file name is carried over to folder.
    JoinFiles(AddBackslash(folder) + fs::path(archive).filename().string(), volumes);
}

} // namespace zev::setup
