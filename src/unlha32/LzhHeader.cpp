#include "unlha32/LzhHeader.h"

#include "unlha32/Crc16.h"
#include "unlha32/UnlhaResult.h"

#include <ctime>

namespace zev::unlha {

namespace {

[[noreturn]] void Damaged(const std::string& what) { throw EUnlhaError(UNLHA_DAMAGED, "damaged header: " + what); }

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
void PutU16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    PutU16(out, at, v & 0xFFFF);
    PutU16(out, at + 2, v >> 16);
}

// MS-DOS local date and time (date in the high word) as Unix time.
int64_t DosTimeToUnix(uint32_t dos) {
    std::tm tm{};
    tm.tm_sec = static_cast<int>((dos & 0x1F) * 2);
    tm.tm_min = static_cast<int>((dos >> 5) & 0x3F);
    tm.tm_hour = static_cast<int>((dos >> 11) & 0x1F);
    tm.tm_mday = static_cast<int>((dos >> 16) & 0x1F);
    tm.tm_mon = static_cast<int>(((dos >> 21) & 0x0F)) - 1;
    tm.tm_year = static_cast<int>((dos >> 25) & 0x7F) + 80;
    tm.tm_isdst = -1;
    const time_t t = std::mktime(&tm);
    return t == static_cast<time_t>(-1) ? 0 : static_cast<int64_t>(t);
}

enum : uint8_t { kExtCrc = 0x00, kExtName = 0x01, kExtDir = 0x02, kExtMode = 0x50, kExtTime = 0x54 };

// Walks a chain of extension headers starting at data[at] whose first size is
// `size`; every header must lie before `limit`. Answers the bytes the chain takes
// and the offset of the header CRC field (0 when there is none).
size_t ReadExtensions(const uint8_t* data, size_t at, size_t limit, uint16_t size, TLzhHeader& h, size_t& crcAt) {
    const size_t start = at;
    crcAt = 0;
    while (size != 0) {
        if (size < 3 || size > limit - at) Damaged("extension header out of range");
        const uint8_t* ext = data + at;
        const size_t len = size - 3u; // content between the type byte and the next size
        const uint8_t* body = ext + 1;
        switch (ext[0]) {
        case kExtCrc:
            if (len >= 2) crcAt = at + 1;
            break;
        case kExtName: h.Name.assign(reinterpret_cast<const char*>(body), len); break;
        case kExtDir: h.Dir.assign(reinterpret_cast<const char*>(body), len); break;
        case kExtMode:
            if (len >= 2) {
                h.Mode = U16(body);
                h.HasMode = true;
            }
            break;
        case kExtTime:
            if (len >= 4) h.MTime = U32(body);
            break;
        default: break;
        }
        at += size;
        size = U16(ext + size - 2);
    }
    return at - start;
}

void ParseCommon(const uint8_t* p, TLzhHeader& h) {
    h.Method.assign(reinterpret_cast<const char*>(p + 2), 5);
    h.PackedSize = U32(p + 7);
    h.OriginalSize = U32(p + 11);
}

// Levels 0 and 1: a one-byte header size and an additive checksum, the name at 22.
void ParseLevel01(const uint8_t* p, size_t avail, TLzhHeader& h) {
    const size_t base = size_t{p[0]} + 2;
    if (base < 24 || base > avail) Damaged("truncated");
    uint8_t sum = 0;
    for (size_t i = 2; i < base; ++i) sum = static_cast<uint8_t>(sum + p[i]);
    if (sum != p[1]) Damaged("checksum mismatch");
    ParseCommon(p, h);
    h.MTime = DosTimeToUnix(U32(p + 15));
    const size_t nameLen = p[21];
    if (22 + nameLen + 2 > base) Damaged("name out of range");
    h.Name.assign(reinterpret_cast<const char*>(p + 22), nameLen);
    h.Crc = U16(p + 22 + nameLen);
    h.HeaderSize = base;
    if (h.Level == 0) return;

    // Level 1: OS id and the first extension size end the base header; the
    // extension headers follow it and are counted in the packed size.
    if (22 + nameLen + 5 > base) Damaged("truncated");
    size_t crcAt = 0;
    const size_t ext = ReadExtensions(p, base, avail, U16(p + base - 2), h, crcAt);
    if (ext > h.PackedSize) Damaged("extension headers larger than the member");
    h.PackedSize -= ext;
    h.HeaderSize = base + ext;
}

void ParseLevel2(const uint8_t* p, size_t avail, TLzhHeader& h) {
    if (avail < 26) Damaged("truncated");
    const size_t total = U16(p);
    if (total < 26 || total > avail) Damaged("truncated");
    ParseCommon(p, h);
    h.MTime = U32(p + 15);
    h.Crc = U16(p + 21);
    size_t crcAt = 0;
    ReadExtensions(p, 26, total, U16(p + 24), h, crcAt);
    if (crcAt) {
        std::vector<uint8_t> copy(p, p + total);
        copy[crcAt] = copy[crcAt + 1] = 0;
        if (Crc16(copy.data(), copy.size()) != U16(p + crcAt)) Damaged("header CRC mismatch");
    }
    h.HeaderSize = total;
}

} // namespace

bool ParseHeader(const uint8_t* data, size_t avail, TLzhHeader& header) {
    if (avail == 0 || data[0] == 0) return false;
    if (avail < 21) Damaged("truncated");
    header = TLzhHeader{};
    header.Level = data[20];
    switch (header.Level) {
    case 0:
    case 1: ParseLevel01(data, avail, header); break;
    case 2: ParseLevel2(data, avail, header); break;
    default: throw EUnlhaError(UNLHA_UNSUPPORTED, "unsupported header level " + std::to_string(header.Level));
    }
    if (header.PackedSize > avail - header.HeaderSize) Damaged("member data truncated");
    return true;
}

std::vector<uint8_t> MakeLevel2Header(const TLzhHeader& h) {
    std::vector<uint8_t> out(26, 0);
    size_t lastNextSize = 24; // where the size of the next extension header goes
    auto addExt = [&](uint8_t type, const void* body, size_t len) {
        const size_t size = len + 3;
        PutU16(out, lastNextSize, static_cast<uint32_t>(size));
        out.push_back(type);
        const auto* b = static_cast<const uint8_t*>(body);
        out.insert(out.end(), b, b + len);
        lastNextSize = out.size();
        out.push_back(0);
        out.push_back(0);
    };
    const uint8_t zero[2] = {0, 0};
    addExt(kExtCrc, zero, 2);
    const size_t crcAt = 27;
    addExt(kExtName, h.Name.data(), h.Name.size());
    if (!h.Dir.empty()) addExt(kExtDir, h.Dir.data(), h.Dir.size());
    if (h.HasMode) {
        const uint8_t mode[2] = {static_cast<uint8_t>(h.Mode), static_cast<uint8_t>(h.Mode >> 8)};
        addExt(kExtMode, mode, 2);
    }
    // A total size with a low byte of 0 would read as the end of the archive to a
    // reader that looks at the first byte only: one padding byte avoids it.
    if ((out.size() & 0xFF) == 0) out.push_back(0);
    if (out.size() > 0xFFFF) throw EUnlhaError(UNLHA_WRITE_FAILED, "member name too long");

    PutU16(out, 0, static_cast<uint32_t>(out.size()));
    for (size_t i = 0; i < 5 && i < h.Method.size(); ++i) out[2 + i] = static_cast<uint8_t>(h.Method[i]);
    PutU32(out, 7, static_cast<uint32_t>(h.PackedSize));
    PutU32(out, 11, static_cast<uint32_t>(h.OriginalSize));
    PutU32(out, 15, static_cast<uint32_t>(h.MTime));
    out[19] = 0x20;
    out[20] = 2;
    PutU16(out, 21, h.Crc);
    out[23] = 'U';
    PutU16(out, crcAt, Crc16(out.data(), out.size()));
    return out;
}

} // namespace zev::unlha
