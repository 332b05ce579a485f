#pragma once
// Writes bit fields most significant bit first, the order of the lh5 bitstream.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zev::unlha {

class TBitWriter {
public:
    explicit TBitWriter(std::vector<uint8_t>& out) : FOut(out) {}

    // Appends the low n bits of value (n at most 32).
    void Put(unsigned n, uint32_t value) {
        FAcc = (FAcc << n) | (value & ((uint64_t{1} << n) - 1));
        FBits += n;
        if (FBits >= 32) {
            FBits -= 32;
            const uint32_t w = static_cast<uint32_t>(FAcc >> FBits);
            const uint8_t b[4] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w)};
            FOut.insert(FOut.end(), b, b + 4);
        }
    }
    // Pads the last byte with zero bits and writes out everything still held.
    void Flush() {
        while (FBits >= 8) {
            FBits -= 8;
            FOut.push_back(static_cast<uint8_t>(FAcc >> FBits));
        }
        if (FBits > 0) {
            FOut.push_back(static_cast<uint8_t>(FAcc << (8 - FBits)));
            FBits = 0;
        }
    }
    // Bytes written so far, counting a partly filled last byte.
    size_t ByteCount() const { return FOut.size() + (FBits + 7) / 8; }

private:
    std::vector<uint8_t>& FOut;
    uint64_t FAcc = 0;
    unsigned FBits = 0;
};

} // namespace zev::unlha
