#pragma once
// Encoder of the -lh5- bitstream: LZ77 with an 8 KiB window (hash chains, lazy
// matching) and blocks with their own canonical Huffman tables.
#include "unlha32/MatchFinder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zev::unlha {

struct TLh5Options {
    TMatchOptions Match;
    unsigned MaxLazy = 16;        // a match this long is taken without looking one byte further
    unsigned FarThreshold = 4096; // a 3-byte match farther back than this costs more than literals
    unsigned BlockCodes = 8192;   // codes per block (the block header counts them in 16 bits)
};

// Appends the compressed form of data to out. Answers false, and leaves out in an
// unspecified state, as soon as the output would be longer than `limit` bytes.
bool EncodeLh5(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t limit,
               const TLh5Options& options = {});

} // namespace zev::unlha
