#pragma once
// Extracts a whole archive into a target folder, safely: every member path is
// checked before anything is written (no absolute paths, no "..", no NUL, no path
// through a symbolic link inside the target), folders are opened without
// following links, and each file is written under a temporary name and renamed
// into place only after its CRC matched.
#include <cstdint>
#include <string>

namespace zev::unlha {

struct TExtractStats {
    size_t Files = 0;
    size_t Folders = 0;
    uint64_t Bytes = 0;
};

// Creates the target folder with its parents and extracts every member with its
// path, restoring permissions (without setuid/setgid/sticky) and modification
// times. Raises EUnlhaError with the code of the first failure.
TExtractStats ExtractArchive(const std::string& archive, const std::string& target);

} // namespace zev::unlha
