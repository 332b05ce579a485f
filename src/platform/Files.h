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
// Writes atomically; raises EWriteError naming the file when any step fails.
void WriteFileAtomic(const std::string& path, const void* data, size_t size);
inline void WriteFileAtomic(const std::string& path, const TBytes& data) {
    WriteFileAtomic(path, data.data(), data.size());
}

} // namespace zev
