#pragma once
// Small POSIX file helpers of the archiver: whole-file reading and writing all bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zev::unlha {

// Reads the whole file; on failure answers false with the system's reason in error.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error);
// Writes all bytes to fd, retrying after partial writes; false on failure (errno set).
bool WriteAll(int fd, const void* data, size_t size);

} // namespace zev::unlha
