/*
 * Lists the members of an LZH archive in memory and decodes them one at a time. ReadMembers walks
 * the headers and records where each member's data starts; DecodeMember later uses that offset, so
 * it must be given the same archive bytes. Both classify the method through KindOf.
 */
#include "unlha32/ArchiveReader.h"

#include "unlha32/Crc16.h"
#include "unlha32/MemberPath.h"
#include "unlha32/UnlhaResult.h"

#include <algorithm>

namespace zev::unlha {

namespace {

enum class TKind { Stored, Compressed, Folder, Unsupported };

// Fills params only for the compressed kinds; otherwise they stay as the caller set them.
TKind KindOf(const std::string& method, TLhMethod& params) {
    if (method == "-lh0-") return TKind::Stored;
    if (method == "-lhd-") return TKind::Folder;
    if (method == "-lh5-") params = kLh5;
    else if (method == "-lh6-") params = kLh6;
    else if (method == "-lh7-") params = kLh7;
    else return TKind::Unsupported;
    return TKind::Compressed;
}

// The method text comes from the archive, so bytes outside printable ASCII become '?' in the
// message.
std::string Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    return out;
}

} // namespace

std::vector<TArchiveMember> ReadMembers(const uint8_t* archive, size_t size) {
    std::vector<TArchiveMember> members;
    size_t offset = 0;
    TArchiveMember m;
    while (ParseHeader(archive + offset, size - offset, m.Header)) {
        TLhMethod params{};
        const TKind kind = KindOf(m.Header.Method, params);
        if (kind == TKind::Unsupported)
            throw EUnlhaError(UNLHA_UNSUPPORTED, "unsupported method " + Printable(m.Header.Method));
        if (kind == TKind::Stored && m.Header.PackedSize != m.Header.OriginalSize)
            throw EUnlhaError(UNLHA_DAMAGED, "stored member with differing sizes");
        m.DataOffset = offset + m.Header.HeaderSize;
        m.Components = MemberComponents(m.Header);
        // The next header follows the packed data: a 40-byte header at 0 with 100 packed bytes
        // puts the data at 40 and the next header at 140.
        offset = m.DataOffset + static_cast<size_t>(m.Header.PackedSize);
        members.push_back(std::move(m));
        // Starts the next header from default fields, as m was moved from.
        m = TArchiveMember{};
    }
    return members;
}

void DecodeMember(const uint8_t* archive, const TArchiveMember& member, const TByteSink& sink) {
    const TLzhHeader& h = member.Header;
    const uint8_t* data = archive + member.DataOffset;
    uint16_t crc = 0;
    // Data reaches the sink before the final CRC comparison, so a caller must be ready to discard
    // output when this throws.
    auto checked = [&](const uint8_t* p, size_t n) {
        crc = Crc16(p, n, crc);
        sink(p, n);
    };
    TLhMethod params{};
    switch (KindOf(h.Method, params)) {
    case TKind::Folder: return;
    case TKind::Unsupported: throw EUnlhaError(UNLHA_UNSUPPORTED, "unsupported method " + Printable(h.Method));
    case TKind::Stored:
        // Passes on pieces of at most 1 MiB; an empty member makes no sink call and keeps the CRC
        // at 0.
        for (size_t done = 0; done < h.PackedSize;) {
            const size_t n = std::min<size_t>(size_t{1} << 20, static_cast<size_t>(h.PackedSize) - done);
            checked(data + done, n);
            done += n;
        }
        break;
    case TKind::Compressed: DecodeLh(params, data, static_cast<size_t>(h.PackedSize), h.OriginalSize, checked); break;
    }
    if (crc != h.Crc) throw EUnlhaError(UNLHA_DAMAGED, "CRC error");
}

} // namespace zev::unlha
