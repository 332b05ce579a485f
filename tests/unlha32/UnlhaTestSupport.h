#pragma once
// Shared helpers of the archiver tests: generated inputs and hand-made archives.
#include "support/TestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zevtest {

// Deterministic pseudo-random bytes.
Bytes RandomBytes(size_t size, uint32_t seed);
// English-like text with repeated words.
Bytes TextBytes(size_t size);

// One archive member written by hand: a level-2 header for the given folder part
// (0xFF-separated), name and stored (-lh0-) content, with the right CRCs.
Bytes StoredMember(const std::string& dir, const std::string& name, const std::string& content,
                   uint16_t mode = 0100644);
// Concatenates members and the end byte.
Bytes ArchiveOf(const std::vector<Bytes>& members);

} // namespace zevtest
