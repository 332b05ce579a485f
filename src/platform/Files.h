#pragma once
// Whole-file reading and the atomic write every project file, ini file and
// setting store uses: the new bytes go to a temporary file beside the target,
// which is flushed and renamed over the target, so a failed save never destroys
// what was there.
#include "platform/Stream.h"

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

// Writes atomically; raises EWriteError naming the file when any step fails.
void WriteFileAtomic(const std::string& path, const void* data, size_t size,
                     TWriteMode mode = TWriteMode::Durable);
inline void WriteFileAtomic(const std::string& path, const TBytes& data, TWriteMode mode = TWriteMode::Durable) {
    WriteFileAtomic(path, data.data(), data.size(), mode);
}

} // namespace zev
