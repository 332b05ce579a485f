#pragma once
// Reads bit fields most significant bit first from a byte range. Reading runs on
// past the end with zero bits (a code near the end may look ahead); Overrun()
// tells whether more bits were consumed than the range holds, and the reader
// raises a damage error once the consumption is clearly beyond the end, so a
// hostile stream cannot spin on padding.
#include "unlha32/UnlhaResult.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zev::unlha {

class TBitReader {
public:
    TBitReader(const uint8_t* data, size_t size) : FPos(data), FEnd(data + size), FSize(size) { Refill(); }

    // The next n bits (1..32) without consuming them.
    uint32_t Peek(unsigned n) const { return static_cast<uint32_t>(FBuf >> (64 - n)); }
    // Consumes n bits (at most the 56 bits a refill guarantees).
    void Skip(unsigned n) {
        FBuf <<= n;
        FCount -= n;
    }
    uint32_t Get(unsigned n) {
        if (n == 0) return 0;
        Refill();
        const uint32_t v = Peek(n);
        Skip(n);
        return v;
    }
    // Tops the buffer up to at least 56 valid bits.
    void Refill() {
        if (FEnd - FPos >= 8) {
            uint64_t v;
            std::memcpy(&v, FPos, 8);
            v = __builtin_bswap64(v);
            FBuf |= v >> FCount;
            FPos += (63 - FCount) >> 3;
            FCount |= 56;
        } else {
            RefillSlow();
        }
    }
    // Bits consumed beyond the end of the range.
    bool Overrun() const { return ConsumedBits() > uint64_t(FSize) * 8; }
    uint64_t ConsumedBits() const { return (uint64_t(FSize) - uint64_t(FEnd - FPos) + FPadding) * 8 - FCount; }

private:
    void RefillSlow() {
        while (FCount <= 56) {
            uint64_t byte = 0;
            if (FPos < FEnd) {
                byte = *FPos++;
            } else if (++FPadding > 16) {
                throw EUnlhaError(UNLHA_DAMAGED, "compressed data ends early");
            }
            FBuf |= byte << (56 - FCount);
            FCount += 8;
        }
    }

    const uint8_t* FPos;
    const uint8_t* FEnd;
    size_t FSize;
    uint64_t FBuf = 0;
    unsigned FCount = 0;
    size_t FPadding = 0;
};

} // namespace zev::unlha
