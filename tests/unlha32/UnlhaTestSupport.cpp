/*
 * Builds repeatable test input and small archives in memory. The two generators use fixed
 * arithmetic, so a failing test sees the same bytes on every run. StoredMember puts a header in
 * front of the raw content, and ArchiveOf joins such members into one archive.
 */
#include "UnlhaTestSupport.h"

#include "unlha32/Crc16.h"
#include "unlha32/LzhHeader.h"

namespace zevtest {

Bytes RandomBytes(size_t size, uint32_t seed) {
    Bytes out(size);
    // Seed 0 starts at state 1; a zero state would stay zero through the shifts below.
    uint32_t x = seed * 2654435761u + 1;
    for (auto& b : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x >> 24);
    }
    return out;
}

Bytes TextBytes(size_t size) {
    static const char* words[] = {"the ",   "hero ", "walks ", "into ",   "a ",   "dark ",   "forest ", "and ",
                                  "meets ", "an ",   "old ",   "wizard ", "who ", "speaks ", "of ",     "dragons.\r\n"};
    Bytes out;
    uint32_t x = 12345;
    while (out.size() < size) {
        x = x * 1103515245u + 12345u;
        // The low bits of this generator repeat quickly, so bits 16 to 19 choose the word.
        const char* w = words[(x >> 16) % 16];
        // The last word is cut short to hit the size exactly.
        for (const char* p = w; *p && out.size() < size; ++p) out.push_back(static_cast<uint8_t>(*p));
    }
    return out;
}

Bytes StoredMember(const std::string& dir, const std::string& name, const std::string& content, uint16_t mode) {
    zev::unlha::TLzhHeader h;
    h.Method = "-lh0-";
    h.Dir = dir;
    h.Name = name;
    h.PackedSize = h.OriginalSize = content.size();
    h.Crc = zev::unlha::Crc16(content.data(), content.size());
    h.Mode = mode;
    h.HasMode = true;
    h.MTime = 1600000000;
    Bytes out = zev::unlha::MakeLevel2Header(h);
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

Bytes ArchiveOf(const std::vector<Bytes>& members) {
    Bytes out;
    for (const Bytes& m : members) out.insert(out.end(), m.begin(), m.end());
    out.push_back(0);
    return out;
}

} // namespace zevtest
