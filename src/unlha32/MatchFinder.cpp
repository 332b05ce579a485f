/*
 * Searches hash chains of earlier positions for the longest match, comparing eight bytes at a
 * time. Find only reads the tables that Insert fills, so the caller must insert each position
 * after searching it, or later searches cannot see it.
 */
#include "unlha32/MatchFinder.h"

#include "unlha32/LhFormat.h"

#include <algorithm>
#include <cstring>

namespace zev::unlha {

TMatchFinder::TMatchFinder(const uint8_t* data, size_t size, unsigned windowBits, size_t maxDistance,
                           const TMatchOptions& options)
    : FData(data), FSize(size), FMask((size_t{1} << windowBits) - 1), FMaxDistance(std::min(maxDistance, FMask)),
      FOptions(options), FHead(size_t{1} << kHashBits, 0), FPrev(size_t{1} << windowBits, 0) {}

unsigned TMatchFinder::MatchLength(size_t a, size_t b, unsigned maxLength) const {
    unsigned n = 0;
    while (n + 8 <= maxLength) {
        uint64_t x, y;
        std::memcpy(&x, FData + a + n, 8);
        std::memcpy(&y, FData + b + n, 8);
        // On a little-endian machine the lowest differing bit lies in the first differing byte:
        // bit 19 gives 19 >> 3 = 2 more equal bytes.
        if (x != y) return n + (__builtin_ctzll(x ^ y) >> 3);
        n += 8;
    }
    while (n < maxLength && FData[a + n] == FData[b + n]) ++n;
    return n;
}

unsigned TMatchFinder::Find(size_t pos, unsigned longerThan, size_t& distance) const {
    if (pos + kMinMatch > FSize) return 0;
    const unsigned maxLength = static_cast<unsigned>(std::min<size_t>(kMaxMatch, FSize - pos));
    // Starting at 2 or more means that any improvement is at least 3 long.
    unsigned best = std::max(longerThan, kMinMatch - 1);
    if (best >= maxLength) return 0;
    unsigned chain = FOptions.MaxChain;
    if (longerThan >= FOptions.GoodLength) chain >>= 2;
    const unsigned nice = std::min(FOptions.NiceLength, maxLength);
    unsigned found = 0;
    size_t candidate = FHead[Hash(pos)];
    while (candidate != 0 && chain-- > 0) {
        const size_t cand = candidate - 1;
        if (pos - cand > FMaxDistance) break;
        // A longer match must also agree at offset best, so this cheap test skips most full
        // comparisons; best < maxLength keeps the read in bounds.
        if (FData[cand + best] == FData[pos + best] && FData[cand] == FData[pos]) {
            const unsigned len = MatchLength(cand, pos, maxLength);
            if (len > best) {
                best = found = len;
                distance = pos - cand;
                if (len >= nice) break;
            }
        }
        const size_t next = FPrev[cand & FMask];
        if (next >= candidate) break; // stale slot: the chain has left the window
        candidate = next;
    }
    return found;
}

} // namespace zev::unlha
