// Bit-exact pieces of the codec: CRC, Huffman code lengths, and lh5 round trips.
#include "UnlhaTestSupport.h"

#include "unlha32/BitReader.h"
#include "unlha32/BitWriter.h"
#include "unlha32/Crc16.h"
#include "unlha32/Huffman.h"
#include "unlha32/LhDecoder.h"
#include "unlha32/LhEncoder.h"
#include "unlha32/UnlhaResult.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace zev::unlha;
using namespace zevtest;

namespace {

Bytes Decode(const Bytes& packed, size_t originalSize, const TLhMethod& method = kLh5) {
    Bytes out;
    DecodeLh(method, packed.data(), packed.size(), originalSize,
             [&](const uint8_t* p, size_t n) { out.insert(out.end(), p, p + n); });
    return out;
}

int DecodeError(const Bytes& packed, size_t originalSize) {
    try {
        Decode(packed, originalSize);
    } catch (const EUnlhaError& e) {
        return e.Code();
    }
    return 0;
}

} // namespace

TEST(Crc16, CheckValueAndChunking) {
    const std::string check = "123456789";
    EXPECT_EQ(Crc16(check.data(), check.size()), 0xBB3D);
    // Running over pieces gives the same value as one pass (the sliced and bytewise paths agree).
    const Bytes data = RandomBytes(1001, 7);
    const uint16_t whole = Crc16(data.data(), data.size());
    uint16_t pieces = 0;
    for (size_t at = 0, step = 1; at < data.size(); at += step, step = step % 13 + 1)
        pieces = Crc16(data.data() + at, std::min(step, data.size() - at), pieces);
    EXPECT_EQ(pieces, whole);
}

TEST(BitIo, FieldsComeBackInOrder) {
    Bytes out;
    TBitWriter w(out);
    const std::vector<std::pair<unsigned, uint32_t>> fields = {{1, 1},     {3, 5},  {16, 0xBEEF}, {9, 300}, {0, 0},
                                                               {13, 4097}, {5, 31}, {2, 2},       {7, 100}};
    for (auto [n, v] : fields) w.Put(n, v);
    w.Flush();
    EXPECT_EQ(out.size(), (1 + 3 + 16 + 9 + 13 + 5 + 2 + 7 + 7) / 8u);
    EXPECT_EQ(out[0], 0xDB); // 1, 101, then the top four bits of 0xBEEF (1011)
    TBitReader r(out.data(), out.size());
    for (auto [n, v] : fields) EXPECT_EQ(r.Get(n), v) << n;
    EXPECT_FALSE(r.Overrun());
    r.Get(8);
    EXPECT_TRUE(r.Overrun());
}

TEST(Huffman, LengthsAreLimitedAndComplete) {
    // Fibonacci frequencies make the deepest possible tree: unlimited it would need 30 bits.
    std::vector<uint32_t> freq(31);
    freq[0] = freq[1] = 1;
    for (size_t i = 2; i < freq.size(); ++i) freq[i] = freq[i - 1] + freq[i - 2];
    const std::vector<uint8_t> len = MakeCodeLengths(freq.data(), static_cast<unsigned>(freq.size()));
    uint64_t kraft = 0;
    for (size_t i = 0; i < len.size(); ++i) {
        ASSERT_GE(len[i], 1);
        ASSERT_LE(len[i], 16);
        kraft += uint64_t{1} << (16 - len[i]);
        if (i > 0) {
            EXPECT_LE(len[i], len[i - 1]) << "a more frequent symbol got a longer code";
        }
    }
    EXPECT_EQ(kraft, uint64_t{1} << 16);

    // Small case with a known optimum; unused symbols get no code; one used symbol gives none.
    const uint32_t small[5] = {5, 0, 1, 1, 2};
    EXPECT_EQ(MakeCodeLengths(small, 5), (std::vector<uint8_t>{1, 0, 3, 3, 2}));
    const uint32_t single[3] = {0, 9, 0};
    EXPECT_EQ(MakeCodeLengths(single, 3), (std::vector<uint8_t>{0, 0, 0}));
}

TEST(Huffman, CanonicalCodesDecode) {
    const std::vector<uint8_t> len = {3, 3, 3, 3, 3, 2, 4, 4};
    const std::vector<uint16_t> codes = MakeCanonicalCodes(len);
    EXPECT_EQ(codes, (std::vector<uint16_t>{2, 3, 4, 5, 6, 0, 14, 15}));
    THuffmanDecoder dec;
    ASSERT_TRUE(dec.Build(len.data(), 8, 3)); // codes longer than the table take the slow path
    Bytes out;
    TBitWriter w(out);
    const unsigned symbols[] = {7, 5, 0, 6, 4, 1};
    for (unsigned s : symbols) w.Put(len[s], codes[s]);
    w.Flush();
    TBitReader r(out.data(), out.size());
    for (unsigned s : symbols) {
        r.Refill();
        EXPECT_EQ(dec.Decode(r), s);
    }
    // Over-subscribed lengths are refused.
    const std::vector<uint8_t> bad = {1, 1, 1};
    EXPECT_FALSE(dec.Build(bad.data(), 3, 8));
}

struct TRoundTrip {
    const char* Name;
    Bytes Data;
};

class Lh5RoundTrip : public testing::TestWithParam<TRoundTrip> {};

TEST_P(Lh5RoundTrip, DecodesToTheInput) {
    const Bytes& data = GetParam().Data;
    Bytes packed;
    const bool smaller = EncodeLh5(data.data(), data.size(), packed, SIZE_MAX);
    ASSERT_TRUE(smaller);
    EXPECT_EQ(Decode(packed, data.size()), data);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A block of 300 random bytes, repeated exactly 8191 bytes later: only the
// window's farthest distance finds it.
Bytes FarMatch() {
    const Bytes head = RandomBytes(300, 1);
    return Concat({head, RandomBytes(8191 - 300, 2), head});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Lh5RoundTrip,
    testing::Values(TRoundTrip{"Empty", {}}, TRoundTrip{"OneByte", {0x41}},
                    TRoundTrip{"Zeros100000", Bytes(100000, 0)}, // single-symbol tables
                    TRoundTrip{"Random", RandomBytes(50000, 3)}, TRoundTrip{"Text", TextBytes(200000)},
                    TRoundTrip{"LongRuns", Concat({Bytes(1000, 'a'), Bytes(257, 'b'), Bytes(513, 'c'), Bytes(3, 'd')})},
                    TRoundTrip{"FarMatch", FarMatch()}, TRoundTrip{"Window8193", RandomBytes(8193, 4)},
                    // Many short blocks: matches reach back across block boundaries.
                    TRoundTrip{"AcrossBlocks", Concat({TextBytes(70000), RandomBytes(20000, 5), TextBytes(90000)})},
                    TRoundTrip{"TwoSymbols", Concat({Bytes(5000, 'x'), Bytes(1, 'y')})}),
    [](const testing::TestParamInfo<TRoundTrip>& info) { return std::string(info.param.Name); });

TEST(Lh5Encoder, UsesTheFarthestDistanceAndSmallBlocks) {
    // The repeat in FarMatch is only found at distance 8191; without it the data would not shrink.
    const Bytes far = FarMatch();
    Bytes packed;
    ASSERT_TRUE(EncodeLh5(far.data(), far.size(), packed, SIZE_MAX));
    EXPECT_LT(packed.size(), far.size() - 200);

    // Tiny blocks: every table rule is exercised many times; output must still decode.
    TLh5Options options;
    options.BlockCodes = 7;
    const Bytes text = TextBytes(30000);
    packed.clear();
    ASSERT_TRUE(EncodeLh5(text.data(), text.size(), packed, SIZE_MAX, options));
    EXPECT_EQ(Decode(packed, text.size()), text);
}

TEST(Lh5Encoder, StopsWhenTheOutputGrowsPastTheLimit) {
    const Bytes random = RandomBytes(100000, 9);
    Bytes packed;
    EXPECT_FALSE(EncodeLh5(random.data(), random.size(), packed, random.size() - 1));
    const Bytes zeros(100000, 0);
    packed.clear();
    EXPECT_TRUE(EncodeLh5(zeros.data(), zeros.size(), packed, zeros.size() - 1));
    EXPECT_LT(packed.size(), 100u);
}

TEST(LhDecoder, DamagedStreamsAreRefused) {
    const Bytes text = TextBytes(20000);
    Bytes packed;
    ASSERT_TRUE(EncodeLh5(text.data(), text.size(), packed, SIZE_MAX));
    // Truncated: the data ends long before the original size is reached.
    EXPECT_EQ(DecodeError(Bytes(packed.begin(), packed.begin() + packed.size() / 2), text.size()), UNLHA_DAMAGED);
    // An original size larger than the stream holds.
    EXPECT_EQ(DecodeError(packed, text.size() * 4), UNLHA_DAMAGED);
    // Made by hand: one block of one code whose tables each hold a single symbol:
    // the match code 256 (length 3) at position code 5 (distance 17..32), before the start.
    Bytes hand;
    TBitWriter w(hand);
    w.Put(16, 1);
    w.Put(5, 0), w.Put(5, 0);
    w.Put(9, 0), w.Put(9, 256);
    w.Put(4, 0), w.Put(4, 5);
    w.Put(4, 0);
    w.Flush();
    EXPECT_EQ(DecodeError(hand, 3), UNLHA_DAMAGED);
    // Garbage of every length up to 64 bytes never crashes and never yields more than asked.
    for (size_t n = 0; n <= 64; ++n) {
        const Bytes junk = RandomBytes(n, static_cast<uint32_t>(n) + 100);
        try {
            EXPECT_LE(Decode(junk, 1000).size(), 1000u);
        } catch (const EUnlhaError& e) {
            EXPECT_EQ(e.Code(), UNLHA_DAMAGED);
        }
    }
}
