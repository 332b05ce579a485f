/*
 * Decodes a member block by block into a sliding buffer. Each block header brings three Huffman
 * tables and a count of codes; each code is then either a literal byte or a match length followed
 * by a position, copied from output still in the buffer. The declared original size, not an end
 * mark, stops the loop. Full chunks reach the sink before the stream has been checked to its end,
 * so whoever supplies the sink must discard its output when an exception comes out.
 */
#include "unlha32/LhDecoder.h"

#include "unlha32/BitReader.h"
#include "unlha32/Huffman.h"
#include "unlha32/UnlhaResult.h"

#include <cstring>
#include <memory>

namespace zev::unlha {

namespace {

[[noreturn]] void Damaged(const char* what) { throw EUnlhaError(UNLHA_DAMAGED, what); }

// Output buffer: the last kHistory bytes stay as the window, new bytes are appended
// behind them and handed to the sink once kChunk of them have gathered.
constexpr size_t kHistory = size_t{1} << 17; // at least the largest window plus one
constexpr size_t kChunk = size_t{1} << 20;

class TLhDecoder {
public:
    TLhDecoder(const TLhMethod& method, const uint8_t* data, size_t size) : FMethod(method), FIn(data, size) {}

    void Run(uint64_t originalSize, const TByteSink& sink) {
        // Small members fit whole: no flushing, and no large buffer to allocate.
        const size_t capacity =
            originalSize < kHistory + kChunk ? static_cast<size_t>(originalSize) : kHistory + kChunk;
        // The extra kMaxMatch bytes take a match that starts just below the flush limit and runs
        // past it.
        const std::unique_ptr<uint8_t[]> buffer(new uint8_t[capacity + kMaxMatch]);
        uint8_t* buf = buffer.get();
        size_t pos = 0, flushed = 0;
        uint64_t remaining = originalSize;
        unsigned blockLeft = 0;
        while (remaining > 0) {
            // Testing once per code is enough, since one code adds at most a single match. After
            // the move, pos is kHistory, so the whole window is still reachable behind it.
            if (pos >= kHistory + kChunk) {
                sink(buf + flushed, pos - flushed);
                std::memmove(buf, buf + pos - kHistory, kHistory);
                pos = flushed = kHistory;
            }
            if (blockLeft == 0) {
                blockLeft = ReadBlockHeader();
            }
            --blockLeft;
            // This refill also serves the position code, which DecodePosition decodes without
            // calling Refill again.
            FIn.Refill();
            const unsigned c = FCodes.Decode(FIn);
            if (c < kNumLiterals) {
                buf[pos++] = static_cast<uint8_t>(c);
                --remaining;
                continue;
            }
            unsigned length = c - kNumLiterals + kMinMatch;
            const size_t distance = DecodePosition() + 1;
            // Until the first flush pos equals the bytes produced so far; later it is at least
            // kHistory, which exceeds the window. The test therefore catches exactly the
            // references to bytes that never existed.
            if (distance > pos) Damaged("reference before the start of the data");
            // The last match may claim more than is left; the surplus is dropped so that exactly
            // originalSize bytes come out.
            if (length > remaining) length = static_cast<unsigned>(remaining);
            const uint8_t* from = buf + pos - distance;
            uint8_t* to = buf + pos;
            if (distance >= length) {
                std::memcpy(to, from, length);
            } else {
                // Source and destination overlap here, and the copy must read bytes it has just
                // written: distance 1 with length 5 repeats the last byte five times. memcpy is
                // not defined for that.
                for (unsigned i = 0; i < length; ++i) to[i] = from[i];
            }
            pos += length;
            remaining -= length;
        }
        // Running out of input is tested here and at each block header, not per code. The
        // unflushed tail goes to the sink only after this test.
        if (FIn.Overrun()) Damaged("compressed data ends early");
        if (pos > flushed) sink(buf + flushed, pos - flushed);
    }

private:
    // The code j is the bit width of the position. Values 0 and 1 stand for themselves; above that
    // the top bit is implied and j - 1 lower bits follow. With j = 4 and bits 101 the result is 8
    // + 5 = 13, which Run turns into distance 14.
    unsigned DecodePosition() {
        const unsigned j = FPositions.Decode(FIn);
        if (j <= 1) return j;
        return (1u << (j - 1)) + FIn.Get(j - 1);
    }

    unsigned ReadBlockHeader() {
        if (FIn.Overrun()) Damaged("compressed data ends early");
        const unsigned count = FIn.Get(16);
        if (count == 0) Damaged("empty block");
        // The order is fixed by the stream: the literal and length table is itself coded with
        // FPre, so FPre must be complete first.
        ReadPreLengths(kNT, kTBits, kTSpecial, FPre);
        ReadCodeLengths();
        // The index never equals ~0u, so this table has no field for a run of zeros.
        ReadPreLengths(FMethod.NP, FMethod.PBits, ~0u, FPositions);
        return count;
    }

    // The pre-tree and position tables: a count, then each length in 3 bits, or
    // for 7 and more as a run of ones ended by a zero.
    void ReadPreLengths(unsigned maxCount, unsigned countBits, unsigned special, THuffmanDecoder& table) {
        const unsigned n = FIn.Get(countBits);
        if (n == 0) {
            // A count of zero announces a one-symbol table; decoding that symbol later consumes no
            // bits.
            const unsigned symbol = FIn.Get(countBits);
            if (symbol >= maxCount) Damaged("bad single-code table");
            table.BuildSingle(symbol);
            return;
        }
        if (n > maxCount) Damaged("bad table size");
        uint8_t lengths[kMaxNP + kNT] = {};
        unsigned i = 0;
        while (i < n) {
            FIn.Refill();
            unsigned len = FIn.Peek(3);
            // Length 9 arrives as 111, then 11, then 0: len starts at 7, rises twice, and the
            // closing zero is skipped.
            if (len == 7) {
                FIn.Skip(3);
                while (FIn.Peek(1)) {
                    FIn.Skip(1);
                    if (++len > kMaxCodeLength) Damaged("code length too long");
                }
                FIn.Skip(1);
            } else {
                FIn.Skip(3);
            }
            lengths[i++] = static_cast<uint8_t>(len);
            if (i == special) {
                // The run may reach past n (an encoder counts zeros up to the sixth code).
                unsigned zeros = FIn.Get(2);
                if (i + zeros > maxCount) Damaged("bad table");
                while (zeros--) lengths[i++] = 0;
            }
        }
        if (!table.Build(lengths, maxCount, 8)) Damaged("bad code lengths");
    }

    void ReadCodeLengths() {
        const unsigned n = FIn.Get(kCBits);
        if (n == 0) {
            const unsigned symbol = FIn.Get(kCBits);
            if (symbol >= kNC) Damaged("bad single-code table");
            FCodes.BuildSingle(symbol);
            return;
        }
        if (n > kNC) Damaged("bad table size");
        uint8_t lengths[kNC] = {};
        unsigned i = 0;
        while (i < n) {
            FIn.Refill();
            const unsigned c = FPre.Decode(FIn);
            if (c <= 2) {
                // Codes 0, 1 and 2 are runs of unused symbols; code 1 with extra bits worth 5
                // skips 8 of them. Unlike the run in ReadPreLengths, a run here may not pass n.
                unsigned zeros = c == 0 ? 1 : c == 1 ? FIn.Get(4) + 3 : FIn.Get(kCBits) + 20;
                if (i + zeros > n) Damaged("bad table");
                i += zeros; // lengths are already zero
            } else {
                // Lengths are shifted by two to make room for the run codes, so code 10 means
                // length 8.
                lengths[i++] = static_cast<uint8_t>(c - 2);
            }
        }
        if (!FCodes.Build(lengths, kNC, 12)) Damaged("bad code lengths");
    }

    TLhMethod FMethod;
    TBitReader FIn;
    THuffmanDecoder FPre, FCodes, FPositions;
};

} // namespace

void DecodeLh(const TLhMethod& method, const uint8_t* data, size_t size, uint64_t originalSize, const TByteSink& sink) {
    // An empty member needs no block header, and its sink is never called.
    if (originalSize == 0) return;
    TLhDecoder decoder(method, data, size);
    decoder.Run(originalSize, sink);
}

} // namespace zev::unlha
