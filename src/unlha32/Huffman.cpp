#include "unlha32/Huffman.h"

#include <algorithm>

namespace zev::unlha {

std::vector<uint8_t> MakeCodeLengths(const uint32_t* freq, unsigned count, unsigned maxLength) {
    std::vector<uint8_t> lengths(count, 0);
    std::vector<unsigned> used;
    for (unsigned i = 0; i < count; ++i)
        if (freq[i]) used.push_back(i);
    if (used.size() < 2) return lengths;

    // Symbols by increasing frequency (ties by symbol, for reproducible output).
    std::sort(used.begin(), used.end(),
              [&](unsigned a, unsigned b) { return freq[a] != freq[b] ? freq[a] < freq[b] : a < b; });
    const size_t n = used.size();

    // Two-queue Huffman construction: leaves in sorted order, internal nodes in the
    // order they are made (their weights never decrease).
    std::vector<uint64_t> weight(2 * n);
    std::vector<size_t> parent(2 * n, 0);
    for (size_t i = 0; i < n; ++i) weight[i] = freq[used[i]];
    size_t leaf = 0, inner = n, next = n;
    auto takeSmallest = [&]() {
        if (leaf < n && (inner >= next || weight[leaf] <= weight[inner])) return leaf++;
        return inner++;
    };
    for (; next < 2 * n - 1; ++next) {
        const size_t a = takeSmallest();
        const size_t b = takeSmallest();
        weight[next] = weight[a] + weight[b];
        parent[a] = parent[b] = next;
    }
    // Depths: the root is the last node made.
    std::vector<unsigned> depth(2 * n - 1, 0);
    for (size_t i = 2 * n - 2; i-- > 0;) depth[i] = depth[parent[i]] + 1;

    // Count leaves per length, clipping at maxLength, then repair the Kraft sum by
    // moving leaves down from the longest shorter level (each move frees room for two).
    std::vector<unsigned> perLength(std::max<unsigned>(maxLength, 64) + 1, 0);
    for (size_t i = 0; i < n; ++i) ++perLength[std::min<unsigned>(depth[i], maxLength)];
    uint64_t kraft = 0;
    for (unsigned l = 1; l <= maxLength; ++l) kraft += uint64_t(perLength[l]) << (maxLength - l);
    const uint64_t full = uint64_t{1} << maxLength;
    while (kraft > full) {
        unsigned l = maxLength - 1;
        while (perLength[l] == 0) --l;
        --perLength[l];
        perLength[l + 1] += 2;
        --perLength[maxLength];
        kraft -= 1; // one leaf at l split into two at l+1 (net 0), one at maxLength removed
    }
    // Longest codes to the rarest symbols.
    size_t i = 0;
    for (unsigned l = maxLength; l >= 1; --l)
        for (unsigned k = 0; k < perLength[l]; ++k) lengths[used[i++]] = static_cast<uint8_t>(l);
    return lengths;
}

std::vector<uint16_t> MakeCanonicalCodes(const std::vector<uint8_t>& lengths) {
    unsigned count[kMaxCodeLength + 1] = {};
    for (uint8_t l : lengths) ++count[l];
    count[0] = 0;
    uint16_t next[kMaxCodeLength + 2] = {};
    uint32_t code = 0;
    for (unsigned l = 1; l <= kMaxCodeLength; ++l) {
        code = (code + count[l - 1]) << 1;
        next[l] = static_cast<uint16_t>(code);
    }
    std::vector<uint16_t> codes(lengths.size(), 0);
    for (size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s]) codes[s] = next[lengths[s]]++;
    return codes;
}

bool THuffmanDecoder::Build(const uint8_t* lengths, unsigned count, unsigned tableBits) {
    FTableBits = tableBits;
    FTable.assign(size_t{1} << tableBits, kInvalid);
    std::fill(std::begin(FCount), std::end(FCount), 0);
    for (unsigned s = 0; s < count; ++s) {
        if (lengths[s] > kMaxCodeLength) return false;
        ++FCount[lengths[s]];
    }
    FCount[0] = 0;
    // Kraft check and first code of every length (left-aligned to the length).
    uint32_t code = 0;
    unsigned offset = 0;
    for (unsigned l = 1; l <= kMaxCodeLength; ++l) {
        FFirstCode[l] = static_cast<uint16_t>(code);
        FOffset[l] = static_cast<uint16_t>(offset);
        offset += FCount[l];
        code += FCount[l];
        if (code > (1u << l)) return false;
        code <<= 1;
    }
    FSorted.assign(offset, 0);
    uint16_t fill[kMaxCodeLength + 1];
    std::copy(std::begin(FOffset), std::end(FOffset), fill);
    for (unsigned s = 0; s < count; ++s)
        if (lengths[s]) FSorted[fill[lengths[s]]++] = static_cast<uint16_t>(s);

    // Table entries for short codes; prefixes of long codes are marked for the slow path.
    for (unsigned l = 1; l <= kMaxCodeLength; ++l) {
        for (unsigned k = 0; k < FCount[l]; ++k) {
            const uint32_t c = FFirstCode[l] + k;
            if (l <= tableBits) {
                const uint32_t first = c << (tableBits - l), span = 1u << (tableBits - l);
                const uint32_t entry = (l << 16) | FSorted[FOffset[l] + k];
                std::fill_n(FTable.begin() + first, span, entry);
            } else {
                FTable[c >> (l - tableBits)] = kLong;
            }
        }
    }
    return true;
}

void THuffmanDecoder::BuildSingle(unsigned symbol) {
    FTableBits = 1;
    FTable.assign(2, symbol & 0xFFFF);
    std::fill(std::begin(FCount), std::end(FCount), 0);
    FSorted.clear();
}

unsigned THuffmanDecoder::DecodeLong(TBitReader& in) const {
    if (FTable[in.Peek(FTableBits)] == kInvalid) throw EUnlhaError(UNLHA_DAMAGED, "invalid Huffman code");
    const uint32_t bits = in.Peek(kMaxCodeLength);
    for (unsigned l = FTableBits + 1; l <= kMaxCodeLength; ++l) {
        const uint32_t c = bits >> (kMaxCodeLength - l);
        if (c - FFirstCode[l] < FCount[l]) {
            in.Skip(l);
            return FSorted[FOffset[l] + (c - FFirstCode[l])];
        }
    }
    throw EUnlhaError(UNLHA_DAMAGED, "invalid Huffman code");
}

} // namespace zev::unlha
