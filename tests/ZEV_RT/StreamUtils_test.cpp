/*
 * Checks how integers, strings and length-prefixed bodies are laid out in a stream. Small helpers
 * write a value to a memory stream or read one from hex, so a test compares exact bytes in both
 * directions. Strings and bodies use the same variable-length integer as their count, and input
 * that ends too early must raise a read error.
 */
#include "ZEV_RT/StreamUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zevtest;

namespace {

struct VarIntCase {
    int32_t Value;
    const char* Hex;
};

// Each byte carries seven bits, highest group first, and its top bit says that another byte
// follows: 300 is 2 * 128 + 44, so 82 2C. Negative values are written as unsigned 32-bit numbers
// and take five bytes; the first one holds the top four bits, hence 8F.
const VarIntCase kVarInts[] = {
    {0, "00"},
    {127, "7F"},
    {128, "81 00"},
    {300, "82 2C"},
    {5000, "A7 08"},
    {16384, "81 80 00"},
    {268435456, "81 80 80 80 00"},
    {2147483647, "87 FF FF FF 7F"},
    {-1, "8F FF FF FF 7F"},
    {-100, "8F FF FF FF 1C"},
};

TBytes Written(int32_t v, bool withLength = false) {
    TMemoryStream s;
    WriteVarInt(s, v, withLength);
    return s.Bytes();
}

int32_t Read(const char* hex) {
    TMemoryStream s(FromHex(hex));
    return ReadVarInt(s);
}

} // namespace

TEST(VarInt, WritesAndReadsTheDocumentedExamples) {
    for (const VarIntCase& c : kVarInts) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(ToHex(Written(c.Value)), c.Hex);
        EXPECT_EQ(Read(c.Hex), c.Value);
        EXPECT_EQ(VarIntSize(c.Value), static_cast<int>(FromHex(c.Hex).size()));
    }
}

TEST(VarInt, LengthPrefixedFormIsTheIntegerChunkBody) {
    EXPECT_EQ(ToHex(Written(-1, true)), "05 8F FF FF FF 7F");
    EXPECT_EQ(ToHex(Written(20, true)), "01 14");
}

TEST(VarInt, ReaderAcceptsOverlongEncodingsWithoutLimit) {
    EXPECT_EQ(Read("80 05"), 5);
    EXPECT_EQ(Read("80 80 80 80 80 05"), 5);
    // Bits shifted out at the top are lost: six groups of 0x7F keep the low 32 bits.
    EXPECT_EQ(Read("FF FF FF FF FF 7F"), -1);
}

TEST(VarInt, TruncatedInputRaisesReadError) {
    // The top bit of 81 promises another byte, and the stream ends instead.
    EXPECT_THROW(Read("81"), EReadError);
    EXPECT_THROW(Read(""), EReadError);
}

TEST(VarString, StoredStringIsCountThenBytes) {
    TMemoryStream s;
    WriteVarString(s, "");
    WriteVarString(s, "abc");
    EXPECT_EQ(ToHex(s.Bytes()), "00 03 61 62 63");
    s.Seek(0);
    EXPECT_EQ(ReadVarString(s), "");
    EXPECT_EQ(ReadVarString(s), "abc");
}

TEST(VarString, CountBeyondTheStreamIsRefusedBeforeAllocating) {
    // A count of 2^31-1 with three bytes behind it: refused, nothing huge allocated.
    TMemoryStream s(FromHex("87 FF FF FF 7F 61 62 63"));
    EXPECT_THROW(ReadVarString(s), EReadError);
    // This count decodes to -1 and must be refused as well, not turned into a huge unsigned size.
    TMemoryStream neg(FromHex("8F FF FF FF 7F"));
    EXPECT_THROW(ReadVarString(neg), EReadError);
}

TEST(VarInt, LengthPrefixedBodiesAtEveryPrefixWidth) {
    // The sizes lie on both sides of each change in prefix width: 127 needs one byte, 128 and
    // 16383 need two, 16384 needs three.
    for (size_t size : {size_t(0), size_t(127), size_t(128), size_t(16383), size_t(16384)}) {
        SCOPED_TRACE(size);
        TMemoryStream s;
        // A body that starts past offset 0 shows that the prefix is placed relative to where
        // writing began.
        s.WriteByte(0xEE); // something before the body
        WriteLengthPrefixed(s, [&] {
            for (size_t i = 0; i < size; ++i) s.WriteByte(static_cast<uint8_t>(i));
        });
        TMemoryStream expected;
        expected.WriteByte(0xEE);
        WriteVarInt(expected, static_cast<int32_t>(size));
        for (size_t i = 0; i < size; ++i) expected.WriteByte(static_cast<uint8_t>(i));
        EXPECT_EQ(s.Bytes(), expected.Bytes());
        EXPECT_EQ(s.Position(), s.Size());
    }
}
