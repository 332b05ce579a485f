#pragma once
// Writes a new archive from a list of members: files as -lh5- (or -lh0- when
// compression does not make them smaller), folders as -lhd-, level-2 headers.
// The archive is written under a temporary name and renamed at the end, so a
// failure leaves no half archive. Sources are only ever read.
#include "unlha32/LhEncoder.h"
#include "unlha32/PackList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev::unlha {

struct TPackStats {
    size_t Files = 0;
    size_t Folders = 0;
    uint64_t OriginalBytes = 0;
    uint64_t ArchiveBytes = 0;
};

// Raises EUnlhaError: UNLHA_BAD_COMMAND when the archive exists already,
// UNLHA_SOURCE_UNREADABLE, UNLHA_NAME_NOT_CP936, UNLHA_WRITE_FAILED.
TPackStats PackArchive(const std::string& archive, const std::vector<TPackItem>& items,
                       const TLh5Options& options = {});

// The archived form of one member: its level-2 header fields and its data.
struct TPackedMember {
    std::vector<uint8_t> Header;
    std::vector<uint8_t> Data; // compressed or stored bytes
};

// Compresses one member's content (exposed for tests and benchmarks). dir and
// name are the code page 936 path parts; mode and mtime go into the header.
TPackedMember PackMember(const std::string& dir, const std::string& name, const uint8_t* data, size_t size,
                         uint16_t mode, int64_t mtime, bool folder, const TLh5Options& options = {});

} // namespace zev::unlha
