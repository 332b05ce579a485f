#pragma once
// Whole-file reading for the archiver, over the base library's reader: regular
// files only (a FIFO or device is refused, never waited on).
#include <cstdint>
#include <string>
#include <vector>

namespace zev::unlha {

// Reads the whole file; on failure answers false with the system's reason in error.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error);

} // namespace zev::unlha
