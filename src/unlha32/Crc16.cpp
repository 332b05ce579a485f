/*
 * Computes the CRC four bytes at a time from tables that are built once, on first use, and then
 * shared read-only by later calls. The whole state is the 16-bit running value, so a buffer fed in
 * pieces gives the same result as in one call.
 */
#include "unlha32/Crc16.h"

#include <array>

namespace zev::unlha {

namespace {

// Four tables for slicing by four bytes: T[k][b] is the CRC of byte b followed by k zero bytes.
struct TCrcTables {
    std::array<std::array<uint16_t, 256>, 4> T{};
    TCrcTables() {
        for (unsigned b = 0; b < 256; ++b) {
            uint16_t c = static_cast<uint16_t>(b);
            for (int i = 0; i < 8; ++i)
                c = (c & 1) ? static_cast<uint16_t>((c >> 1) ^ 0xA001) : static_cast<uint16_t>(c >> 1);
            T[0][b] = c;
        }
        for (unsigned b = 0; b < 256; ++b)
            for (int k = 1; k < 4; ++k) T[k][b] = static_cast<uint16_t>((T[k - 1][b] >> 8) ^ T[0][T[k - 1][b] & 0xFF]);
    }
};

const TCrcTables& Tables() {
    static const TCrcTables tables;
    return tables;
}

} // namespace

uint16_t Crc16(const void* data, size_t size, uint16_t crc) {
    const auto& t = Tables().T;
    auto p = static_cast<const uint8_t*>(data);
    while (size >= 4) {
        // Just these two bytes mix with the old CRC. They are joined explicitly, so host byte
        // order and alignment do not matter.
        uint16_t a = static_cast<uint16_t>(crc ^ (p[0] | (p[1] << 8)));
        crc = static_cast<uint16_t>(t[3][a & 0xFF] ^ t[2][a >> 8] ^ t[1][p[2]] ^ t[0][p[3]]);
        p += 4;
        size -= 4;
    }
    while (size--) crc = static_cast<uint16_t>((crc >> 8) ^ t[0][(crc ^ *p++) & 0xFF]);
    return crc;
}

} // namespace zev::unlha
