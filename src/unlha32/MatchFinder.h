#pragma once
// Finds earlier occurrences of the bytes at a position inside the sliding window:
// a hash of the next three bytes leads to a chain of earlier positions with the
// same hash, newest first, which is searched up to a bounded number of steps.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zev::unlha {

struct TMatchOptions {
    unsigned MaxChain = 64;    // chain steps per search
    unsigned GoodLength = 8;   // a previous match this long quarters the chain for the next search
    unsigned NiceLength = 128; // a match this long ends the search
};

class TMatchFinder {
public:
    // maxDistance: the farthest a match may reach back (window size minus one or less).
    TMatchFinder(const uint8_t* data, size_t size, unsigned windowBits, size_t maxDistance,
                 const TMatchOptions& options);

    // The longest match at pos that is longer than `longerThan` (and at least 3), or 0.
    // pos must not have been inserted yet.
    unsigned Find(size_t pos, unsigned longerThan, size_t& distance) const;
    // Enters pos into the chains (positions must be inserted in increasing order).
    void Insert(size_t pos) {
        if (pos + 3 > FSize) return;
        const uint32_t h = Hash(pos);
        FPrev[pos & FMask] = FHead[h];
        FHead[h] = static_cast<uint32_t>(pos + 1);
    }

private:
    static constexpr unsigned kHashBits = 15;
    uint32_t Hash(size_t pos) const {
        const uint32_t v = FData[pos] | (FData[pos + 1] << 8) | (FData[pos + 2] << 16);
        return (v * 0x9E3779B1u) >> (32 - kHashBits);
    }
    unsigned MatchLength(size_t a, size_t b, unsigned maxLength) const;

    const uint8_t* FData;
    size_t FSize;
    size_t FMask;
    size_t FMaxDistance;
    TMatchOptions FOptions;
    std::vector<uint32_t> FHead; // position + 1 of the newest entry per hash, 0 for none
    std::vector<uint32_t> FPrev; // position + 1 of the next older entry, by position in the window
};

} // namespace zev::unlha
