#pragma once
// Constants of the static-Huffman LZ77 block format shared by the -lh5-, -lh6-
// and -lh7- methods. They differ only in the window size and so in the number of
// position codes and the width of their count field.
#include <cstdint>

namespace zev::unlha {

constexpr unsigned kMinMatch = 3;
constexpr unsigned kMaxMatch = 256;
constexpr unsigned kNumLiterals = 256;
constexpr unsigned kNC = kNumLiterals + kMaxMatch - kMinMatch + 1; // 510 character/length codes
constexpr unsigned kCBits = 9;                                     // width of the character/length code count
constexpr unsigned kNT = 19;      // codes of the pre-tree that sends the character/length lengths
constexpr unsigned kTBits = 5;    // width of the pre-tree code count
constexpr unsigned kTSpecial = 3; // after this many pre-tree lengths a 2-bit run of zeros follows
constexpr unsigned kMaxNP = 17;

struct TLhMethod {
    unsigned DictBits; // window size is 1 << DictBits
    unsigned NP;       // number of position codes
    unsigned PBits;    // width of the position code count
};

constexpr TLhMethod kLh5{13, 14, 4};
constexpr TLhMethod kLh6{15, 16, 5};
constexpr TLhMethod kLh7{16, 17, 5};

} // namespace zev::unlha
