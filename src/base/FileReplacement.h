#pragma once
// A new file that replaces a target file as a whole. The bytes go to a temporary
// file with a unique name in the target's folder, created exclusively and without
// following links (so no file or link that someone planted there can receive
// them, and two writers of one target never share a temporary file); Commit
// renames it over the target, which replaces a link at the target instead of
// writing through it. An object that dies uncommitted removes its temporary file.
// Every routine answers 0 or an errno value.
#include "base/FileDescriptor.h"

#include <cstddef>
#include <string>

namespace zev::base {

class TFileReplacement {
public:
    TFileReplacement() = default;
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    // Creates the temporary file for Target with the permission bits Mode (the
    // process's umask applies).
    int Create(const std::string& target, unsigned mode);
    int Fd() const { return FFd.Get(); }
    const std::string& TempPath() const { return FTemp; }

    int Write(const void* data, size_t size);
    // Sets the new file's permission bits exactly (no umask).
    int SetMode(unsigned mode);
    // Flushes the data to the disk first when Durable (a file system that cannot
    // flush is no error), closes the file and renames it over the target.
    int Commit(bool durable);
    // Removes the temporary file now (nothing when committed or never created).
    void Discard();

private:
    std::string FTarget;
    std::string FTemp;
    TFileDescriptor FFd;
};

// The name of a temporary file for Target: in the target's folder, hidden, with
// random characters from [A-Za-z0-9] that make it unique.
std::string TemporaryNameFor(const std::string& target);

// Creates a new temporary file for Target (relative to the folder DirFd, or to the
// current folder with AT_FDCWD) for writing, exclusively and without following a
// link; a name that exists already is never opened, another one is drawn. Temp
// receives the name. On failure the descriptor is invalid and Error holds the reason.
TFileDescriptor CreateTemporaryFile(int dirFd, const std::string& target, unsigned mode, std::string& temp, int& error);

} // namespace zev::base
