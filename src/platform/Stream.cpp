/*
 * Fills the memory stream from a whole file and writes it back through an atomic file write.
 */
#include "platform/Stream.h"

#include "platform/Files.h"

namespace zev {

void TMemoryStream::LoadFromFile(const std::string& path) {
    FData = ReadWholeFile(path);
    FPos = 0;
}

void TMemoryStream::SaveToFile(const std::string& path) const { WriteFileAtomic(path, FData); }

} // namespace zev
