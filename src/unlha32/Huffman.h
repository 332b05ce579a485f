#pragma once
// Canonical Huffman codes as the lh5 format uses them: code lengths of at most
// 16 bits, codes assigned by increasing length and, within one length, by
// increasing symbol. The encoder side builds length-limited lengths from
// frequencies; the decoder side turns lengths into a lookup table.
#include "unlha32/BitReader.h"

#include <cstdint>
#include <vector>

namespace zev::unlha {

constexpr unsigned kMaxCodeLength = 16;

// Optimal code lengths for the given frequencies, no longer than maxLength. Symbols
// with frequency 0 get length 0. With fewer than two used symbols every length is 0
// (the format sends such a table as its single symbol).
std::vector<uint8_t> MakeCodeLengths(const uint32_t* freq, unsigned count, unsigned maxLength = kMaxCodeLength);

// The canonical codes for the lengths (right-aligned values).
std::vector<uint16_t> MakeCanonicalCodes(const std::vector<uint8_t>& lengths);

// Decodes one alphabet. Codes up to kTableBits long resolve with one lookup; longer
// ones fall back to a canonical search by length.
class THuffmanDecoder {
public:
    // Builds the table; false when the lengths over-subscribe the code space or
    // exceed 16 bits. Unused parts of an incomplete code decode as an error.
    bool Build(const uint8_t* lengths, unsigned count, unsigned tableBits);
    // A table that yields `symbol` without consuming bits.
    void BuildSingle(unsigned symbol);

    // The next symbol; the reader must hold at least 16 valid bits.
    unsigned Decode(TBitReader& in) const {
        const uint32_t e = FTable[in.Peek(FTableBits)];
        if (e < kLong) {
            in.Skip(e >> 16);
            return e & 0xFFFF;
        }
        return DecodeLong(in);
    }

private:
    static constexpr uint32_t kLong = 0xFFFF0000u;
    static constexpr uint32_t kInvalid = 0xFFFFFFFFu;
    unsigned DecodeLong(TBitReader& in) const;

    unsigned FTableBits = 1;
    std::vector<uint32_t> FTable; // (length << 16) | symbol, or kLong / kInvalid
    uint16_t FFirstCode[kMaxCodeLength + 2] = {};
    uint16_t FCount[kMaxCodeLength + 1] = {};
    uint16_t FOffset[kMaxCodeLength + 1] = {};
    std::vector<uint16_t> FSorted; // symbols ordered by (length, symbol)
};

} // namespace zev::unlha
