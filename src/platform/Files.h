#pragma once
// Whole-file reading, the atomic write every project file, ini file and setting
// store uses, the atomic copy, and the few other file operations the model needs.
//
// Reading accepts regular files only: a FIFO, a device or a folder under a file's
// name is an error (opened without blocking, so it never hangs the caller).
// Writing replaces a file as a whole: the new bytes go to a temporary file with a
// unique name beside the target, created exclusively and without following links,
// which is renamed over the target, so a failed save never destroys what was
// there, a link planted at either name never receives the bytes, and two saves of
// one file at once each leave a whole file.
#include "platform/Stream.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zev {

// Reads a whole file; raises EFOpenError when it cannot be opened or read.
TBytes ReadWholeFile(const std::string& path);
// Like ReadWholeFile, but answers false instead of raising.
bool TryReadWholeFile(const std::string& path, TBytes& out);
// How far a write must have reached the disk when WriteFileAtomic returns: Durable
// flushes the new file before it replaces the old one (files of the project); Scratch
// skips the flush (working copies in the temporary folder, which nothing keeps across
// a crash anyway). Both replace the old file only after the new one is written whole.
enum class TWriteMode { Durable, Scratch };

// Writes atomically; raises EWriteError naming the file when any step fails. The
// file keeps the permissions of the file it replaces.
void WriteFileAtomic(const std::string& path, const void* data, size_t size, TWriteMode mode = TWriteMode::Durable);
inline void WriteFileAtomic(const std::string& path, const TBytes& data, TWriteMode mode = TWriteMode::Durable) {
    WriteFileAtomic(path, data.data(), data.size(), mode);
}

// Copies the regular file Source to Target as WriteFileAtomic writes (a link at
// Target is replaced, never written through); the copy gets Source's permissions.
// Raises EFOpenError when Source cannot be read, EWriteError when Target cannot
// be written.
void CopyFileAtomic(const std::string& source, const std::string& target, TWriteMode mode = TWriteMode::Durable);

// Creates or overwrites a file with the bytes in place (not atomic: for volumes on
// small media, where a second copy may not fit). Raises EFOpenError when the file
// cannot be created, EWriteError when it cannot be written.
void WriteWholeFile(const std::string& path, const void* data, size_t size);

// Size and modification time (nanoseconds since 1970) of the file at Path, links
// followed; nothing when it cannot be examined.
struct TFileStamp {
    int64_t Size = 0;
    int64_t ModifiedNs = 0;
};
std::optional<TFileStamp> FileStamp(const std::string& path);

// Reads a regular file from its start, piece by piece.
class TFileReader {
public:
    // Raises EFOpenError when the file cannot be opened or is not a regular file.
    explicit TFileReader(const std::string& path);
    ~TFileReader();
    TFileReader(const TFileReader&) = delete;
    TFileReader& operator=(const TFileReader&) = delete;
    // The file's size when it was opened.
    uint64_t Size() const { return FSize; }
    // Reads exactly Size bytes; raises EReadError when reading fails or the file ends first.
    void ReadExactly(void* buffer, size_t size);

private:
    std::string FPath;
    int FFd = -1;
    uint64_t FSize = 0;
};

} // namespace zev
