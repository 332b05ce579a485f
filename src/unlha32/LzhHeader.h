#pragma once
// LZH member headers: levels 0, 1 and 2 are read, level 2 is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zev::unlha {

struct TLzhHeader {
    std::string Method;      // five characters, e.g. "-lh5-"
    uint64_t PackedSize = 0; // bytes of member data after the header
    uint64_t OriginalSize = 0;
    int64_t MTime = 0; // Unix time
    uint16_t Mode = 0; // Unix mode with type bits, when HasMode
    bool HasMode = false;
    uint16_t Crc = 0; // CRC-16 of the original data
    int Level = 2;
    std::string Dir;       // code page 936 bytes; components end with 0xFF (level 1/2)
    std::string Name;      // code page 936 bytes; level 0/1 names may hold '\' or 0xFF separators
    size_t HeaderSize = 0; // bytes from the start of the header to the member data

    bool IsFolder() const { return Method == "-lhd-"; }
};

// Parses the header at data (avail bytes up to the end of the archive). Answers
// false at the end of the archive (no bytes left, or a first byte of 0). Raises
// EUnlhaError: UNLHA_DAMAGED for a malformed or truncated header or a header
// checksum mismatch, UNLHA_UNSUPPORTED for a header level other than 0 to 2.
bool ParseHeader(const uint8_t* data, size_t avail, TLzhHeader& header);

// The level-2 header for the member (Method, sizes, MTime, Mode, Crc, Dir, Name).
std::vector<uint8_t> MakeLevel2Header(const TLzhHeader& header);

} // namespace zev::unlha
