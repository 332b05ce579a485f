/*
 * Compresses a buffer in one pass with lazy matching. EncodeLh5 chooses between literals and
 * matches and queues them in the encoder, which counts symbol frequencies along the way. When the
 * queue is full, and once more at the end, SendBlock derives the Huffman codes from those counts,
 * writes the tables and then replays the queue. The tables must go out before the codes, which is
 * why a block is held back until it is complete. Output is appended to the caller's vector, and
 * encoding gives up once it outgrows the limit.
 */
#include "unlha32/LhEncoder.h"

#include "unlha32/BitWriter.h"
#include "unlha32/Huffman.h"
#include "unlha32/LhFormat.h"

#include <algorithm>
#include <bit>

namespace zev::unlha {

namespace {

constexpr TLhMethod kMethod = kLh5;
constexpr size_t kMaxDistance = (size_t{1} << kMethod.DictBits) - 1; // position values up to 8190

// One alphabet's code: lengths and canonical codes.
struct TCode {
    std::vector<uint8_t> Len;
    std::vector<uint16_t> Bits;
    int Single = -1; // the one symbol of a table sent without lengths, else -1

    void Make(const uint32_t* freq, unsigned n) {
        Len = MakeCodeLengths(freq, n);
        Bits = MakeCanonicalCodes(Len);
        Single = -1;
        // No lengths means fewer than two symbols were used. Single then names the one used, or 0
        // if there was none, as for the positions of a block without matches.
        if (std::all_of(Len.begin(), Len.end(), [](uint8_t l) { return l == 0; })) {
            const uint32_t* used = std::find_if(freq, freq + n, [](uint32_t f) { return f != 0; });
            Single = used == freq + n ? 0 : static_cast<int>(used - freq);
        }
    }
    // For a one-symbol table the length is 0, so no bits are written; the decoder yields the
    // symbol without reading any.
    void Put(TBitWriter& out, unsigned symbol) const { out.Put(Len[symbol], Bits[symbol]); }
};

class TLh5Encoder {
public:
    TLh5Encoder(std::vector<uint8_t>& out, const TLh5Options& options) : FOut(out), FOptions(options) {
        FCodes.reserve(options.BlockCodes);
        FPositions.reserve(options.BlockCodes);
    }

    void Literal(uint8_t c) {
        FCodes.push_back(c);
        ++FCFreq[c];
    }
    // The shortest match gets the first code after the literals. Positions are counted by bit
    // width, since only the width is Huffman coded: distance 14 is position 13 and counts under 4.
    void Match(unsigned length, size_t distance) {
        const unsigned c = kNumLiterals + length - kMinMatch;
        const unsigned p = static_cast<unsigned>(distance - 1);
        FCodes.push_back(static_cast<uint16_t>(c));
        FPositions.push_back(static_cast<uint16_t>(p));
        ++FCFreq[c];
        ++FPFreq[std::bit_width(p)];
    }
    bool BlockFull() const { return FCodes.size() >= FOptions.BlockCodes; }
    size_t ByteCount() const { return FOut.ByteCount(); }

    void SendBlock() {
        // An empty block must not be sent, as the decoder takes a count of 0 for damage.
        if (FCodes.empty()) return;
        FC.Make(FCFreq, kNC);
        FP.Make(FPFreq, kMethod.NP);
        // The count has 16 bits, so BlockCodes must not exceed 65535. EncodeLh5 adds at most one
        // code between two BlockFull tests, so the queue does not grow past that setting.
        FOut.Put(16, static_cast<uint32_t>(FCodes.size()));
        if (FC.Single < 0) {
            uint32_t tFreq[kNT] = {};
            // The pre-tree codes the lengths held in FC, so FC must be made first. Counting and
            // writing share ForEachPreCode, which guarantees that each code written has been
            // counted.
            CountPreFrequencies(tFreq);
            FT.Make(tFreq, kNT);
            WritePreLengths(FT, kNT, kTBits, kTSpecial);
            WriteCodeLengths();
        } else {
            // With a single symbol there are no lengths to code: the pre-tree goes out as an
            // unused one-symbol table, followed by a zero count and the symbol.
            FOut.Put(kTBits, 0);
            FOut.Put(kTBits, 0);
            FOut.Put(kCBits, 0);
            FOut.Put(kCBits, static_cast<uint32_t>(FC.Single));
        }
        WritePreLengths(FP, kMethod.NP, kMethod.PBits, ~0u);

        size_t m = 0;
        for (uint16_t c : FCodes) {
            FC.Put(FOut, c);
            if (c >= kNumLiterals) {
                const unsigned p = FPositions[m++];
                const unsigned j = static_cast<unsigned>(std::bit_width(p));
                FP.Put(FOut, j);
                // The top bit of p is implied by j, so only the lower j - 1 bits belong in the
                // stream: p = 13 has j = 4 and sends 101. This relies on Put taking just the low
                // bits.
                if (j > 1) FOut.Put(j - 1, p);
            }
        }
        // Queues and counts describe the same block and must be cleared together, or the next
        // tables would be built from stale frequencies.
        FCodes.clear();
        FPositions.clear();
        std::fill(std::begin(FCFreq), std::end(FCFreq), 0);
        std::fill(std::begin(FPFreq), std::end(FPFreq), 0);
    }

    void Finish() { FOut.Flush(); }

private:
    // Number of character/length lengths to send: up to the last non-zero one.
    unsigned UsedCodeCount() const {
        unsigned n = kNC;
        while (n > 0 && FC.Len[n - 1] == 0) --n;
        return n;
    }

    // Walks the character/length lengths as the pre-tree sends them: runs of zeros
    // as codes 0 (one zero), 1 (3..18 zeros, 4 more bits), 2 (20 and more, 9 more
    // bits); a run of 19 as a single zero and a run of 18; a length L as code L + 2.
    template <class F>
    void ForEachPreCode(F&& emit) const {
        // Trailing zero lengths are not sent. The last length sent is therefore non-zero, and no
        // run of zeros can reach past the count, which the decoder would reject.
        const unsigned n = UsedCodeCount();
        unsigned i = 0;
        while (i < n) {
            const unsigned k = FC.Len[i++];
            if (k != 0) {
                emit(k + 2, 0, 0);
                continue;
            }
            unsigned run = 1;
            while (i < n && FC.Len[i] == 0) {
                ++i;
                ++run;
            }
            if (run <= 2) {
                for (unsigned r = 0; r < run; ++r) emit(0, 0, 0);
            } else if (run <= 18) {
                emit(1, 4, run - 3);
            } else if (run == 19) {
                emit(0, 0, 0);
                emit(1, 4, 15);
            } else {
                emit(2, kCBits, run - 20);
            }
        }
    }

    void CountPreFrequencies(uint32_t* tFreq) const {
        ForEachPreCode([&](unsigned code, unsigned, unsigned) { ++tFreq[code]; });
    }

    void WriteCodeLengths() {
        FOut.Put(kCBits, UsedCodeCount());
        ForEachPreCode([&](unsigned code, unsigned extraBits, unsigned extra) {
            FT.Put(FOut, code);
            if (extraBits) FOut.Put(extraBits, extra);
        });
    }

    // A pre-tree or position table: count, then lengths (below 7 in 3 bits, else
    // that many minus 4 ones and a zero); after the `special`-th length a 2-bit
    // count of following zero lengths.
    void WritePreLengths(const TCode& code, unsigned n, unsigned countBits, unsigned special) {
        if (code.Single >= 0) {
            FOut.Put(countBits, 0);
            FOut.Put(countBits, static_cast<uint32_t>(code.Single));
            return;
        }
        while (n > 0 && code.Len[n - 1] == 0) --n;
        FOut.Put(countBits, n);
        unsigned i = 0;
        while (i < n) {
            const unsigned k = code.Len[i++];
            if (k <= 6) {
                FOut.Put(3, k);
            } else {
                // For k = 9 this puts 6 bits of value 62, that is 111110: the 3-bit prefix 111,
                // two more ones and the closing zero.
                FOut.Put(k - 3, (1u << (k - 3)) - 2);
            }
            if (i == special) {
                unsigned zeros = 0;
                // At most three zeros are counted, the largest number the 2-bit field holds. The
                // lengths passed over here are not sent again.
                while (i < n && i < special + 3 && code.Len[i] == 0) {
                    ++i;
                    ++zeros;
                }
                FOut.Put(2, zeros);
            }
        }
    }

    TBitWriter FOut;
    TLh5Options FOptions;
    std::vector<uint16_t> FCodes;
    // One entry per match code in FCodes, in the same order; SendBlock steps through both in
    // parallel.
    std::vector<uint16_t> FPositions;
    uint32_t FCFreq[kNC] = {};
    uint32_t FPFreq[kMaxNP] = {};
    TCode FC, FT, FP;
};

} // namespace

bool EncodeLh5(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t limit, const TLh5Options& options) {
    // out may already hold data, so sizes are measured against this starting point. When the
    // result is false, the bytes appended so far stay in out.
    const size_t base = out.size();
    TLh5Encoder enc(out, options);
    TMatchFinder finder(data, size, kMethod.DictBits, kMaxDistance, options.Match);

    // Lazy evaluation: a match found at i - 1 is kept back until the search at i
    // shows whether a longer match starts one byte later.
    size_t i = 0;
    // While set, byte i - 1 is in the finder but not yet in the output. prevLen and prevDist
    // describe the match starting there; length 0 means it can only become a literal.
    bool havePrev = false;
    unsigned prevLen = 0;
    size_t prevDist = 0;
    for (;;) {
        if (enc.BlockFull()) {
            enc.SendBlock();
            if (enc.ByteCount() - base > limit) return false;
        }
        // The pass at the end of the data searches nothing; it just releases what is still
        // pending.
        const bool atEnd = i >= size;
        unsigned len = 0;
        size_t dist = 0;
        if (!atEnd) {
            // A kept match of MaxLazy or more is taken without another search: len stays 0 and the
            // test below accepts it.
            if (!(havePrev && prevLen >= options.MaxLazy)) len = finder.Find(i, havePrev ? prevLen : 0, dist);
            // Inserted after the search, so that a position cannot find itself, and even when the
            // search was skipped, so that later matches can refer to it.
            finder.Insert(i);
            // A shortest match from far away can cost more position bits than it saves, so it
            // counts as none.
            if (len == kMinMatch && dist > options.FarThreshold) len = 0;
        }
        if (havePrev && prevLen >= kMinMatch && len <= prevLen) {
            enc.Match(prevLen, prevDist);
            const size_t end = i - 1 + prevLen;
            // The match began at i - 1, and that position and i are already inserted. With i = 11
            // and prevLen = 5 it covers 10 to 14, so 12 to 14 are added and i becomes 15.
            for (size_t p = i + 1; p < end; ++p) finder.Insert(p);
            i = end;
            havePrev = false;
            prevLen = 0;
            continue;
        }
        // Either nothing usable started at i - 1 or a longer match starts at i, so the pending
        // byte goes out alone and i becomes the new candidate.
        if (havePrev) enc.Literal(data[i - 1]);
        if (atEnd) break;
        havePrev = true;
        prevLen = len;
        prevDist = dist;
        ++i;
    }
    enc.SendBlock();
    // The last bits must be flushed before the size is compared, or the final bytes would escape
    // the limit.
    enc.Finish();
    return out.size() - base <= limit;
}

} // namespace zev::unlha
