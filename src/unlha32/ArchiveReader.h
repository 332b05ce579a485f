#pragma once
// Reads the members of an archive held in memory: every header is parsed and
// checked (method, sizes, path) before any member is decoded.
#include "unlha32/LhDecoder.h"
#include "unlha32/LzhHeader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zev::unlha {

struct TArchiveMember {
    TLzhHeader Header;
    size_t DataOffset = 0;               // where the member data starts in the archive
    std::vector<std::string> Components; // safe UTF-8 path components
};

// All members of the archive. Raises EUnlhaError: UNLHA_DAMAGED (bad or truncated
// header, stored sizes that disagree), UNLHA_UNSUPPORTED (method or header level),
// UNLHA_UNSAFE_PATH (see MemberComponents).
std::vector<TArchiveMember> ReadMembers(const uint8_t* archive, size_t size);

// Decodes one file member into the sink and checks its CRC (UNLHA_DAMAGED on a
// mismatch or a damaged stream).
void DecodeMember(const uint8_t* archive, const TArchiveMember& member, const TByteSink& sink);

} // namespace zev::unlha
