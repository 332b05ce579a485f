#pragma once
// Reading and writing through file descriptors. Every routine answers 0 or the
// error: an errno value, or kNotRegularFile for an entry that is not a regular
// file. Reading opens without blocking and checks the kind of the entry first, so
// a FIFO or a device named like a file is an error and never hangs the caller.
#include "base/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zev::base {

// The error of an entry that exists but is not a regular file (no errno value is negative).
inline constexpr int kNotRegularFile = -1;

// The text of an error these routines answer.
std::string ErrorText(int error);

// Opens a regular file for reading; Size receives its size. On failure the
// descriptor is invalid and Error holds the reason.
TFileDescriptor OpenRegularFile(const std::string& path, uint64_t& size, int& error);

// Reads the whole regular file into Out (replacing what it held).
int ReadRegularFile(const std::string& path, std::vector<uint8_t>& out);

// Appends everything up to the end of the file to Out.
int ReadToEnd(int fd, std::vector<uint8_t>& out);

// Reads until Size bytes are read or the file ends; Done receives the count.
int ReadUpTo(int fd, void* buffer, size_t size, size_t& done);

// Writes every byte, retrying after partial writes and interruptions.
int WriteAll(int fd, const void* data, size_t size);

} // namespace zev::base
