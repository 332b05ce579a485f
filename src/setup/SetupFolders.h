#pragma once
// The folders only the installer asks for, each with a trailing '/', and the
// joining of copied archive volumes.
#include <string>

namespace zev::setup {

// The folder that stands in for the Windows folder (platform WindowsDir).
std::string GetWindowsDir();
// Where programs are installed by default: the per-user data folder.
std::string GetProgramFilesDir();
// The menu folder of programs: XdgDataHome() + "applications/".
std::string GetProgramsDir();

// Creates (or empties) Folder + the archive's file name, then appends volumes 1 to
// Count, each the archive path with its extension replaced by ".%.3d" of i, in
// blocks of at most 8192 bytes through one buffer. A count of 0 or less gives an
// empty file. Raises EFOpenError, EReadError or EWriteError naming the file.
void JoinVolumes(const std::string& archive, const std::string& folder, int count);

// The name of volume I of an archive: its extension replaced by ".%.3d" of I.
std::string VolumeName(const std::string& archive, int i);

} // namespace zev::setup
