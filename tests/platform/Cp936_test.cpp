#include "platform/Cp936.h"
#include "platform/FileNameKey.h"

#include "base/Iconv.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zev;
using zevtest::FromHex;
using zevtest::ToHex;

namespace {

std::string Bytes(std::string_view hex) {
    zevtest::Bytes b = FromHex(hex);
    return std::string(b.begin(), b.end());
}

std::string Hex(const std::string& s) { return ToHex(zevtest::Bytes(s.begin(), s.end())); }

} // namespace

TEST(Cp936, ChineseTextRoundTrips) {
    const std::string utf8 = "中文 Town2 测试é";
    const std::string cp936 = Utf8ToCp936(utf8);
    EXPECT_EQ(Hex(cp936), "D6 D0 CE C4 20 54 6F 77 6E 32 20 B2 E2 CA D4 A8 A6");
    EXPECT_EQ(Cp936ToUtf8(cp936), utf8);
    EXPECT_EQ(Cp936ToUtf8(""), "");
    EXPECT_EQ(Utf8ToCp936(""), "");
}

TEST(Cp936, LongTextConvertsWhole) {
    std::string utf8;
    for (int i = 0; i < 2000; ++i) utf8 += "中a";
    std::string cp936 = Utf8ToCp936(utf8);
    EXPECT_EQ(cp936.size(), 6000u);
    EXPECT_EQ(Cp936ToUtf8(cp936), utf8);
}

// Every character that cannot be converted, and every damaged sequence, becomes
// one "?"; the text around it is kept.
TEST(Cp936, UnconvertibleInputBecomesQuestionMark) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string cp936Hex;
    };
    const Case toCp936[] = {
        {"character outside the code page", "a\u00C4b", "61 3F 62"},
        {"character outside the basic plane", "x\U0001F600y", "78 3F 79"},
        {"two unmappable characters in a row", "\u00C4\u00D6", "3F 3F"},
        {"damaged UTF-8 byte",
         "a\xFF"
         "b",
         "61 3F 62"},
        {"UTF-8 sequence cut off at the end", "a\xE4\xB8", "61 3F"},
    };
    for (const Case& c : toCp936) EXPECT_EQ(Hex(Utf8ToCp936(c.utf8)), c.cp936Hex) << c.what;

    struct Back {
        const char* what;
        std::string cp936;
        std::string utf8;
    };
    const Back toUtf8[] = {
        {"byte that starts nothing", Bytes("41 FF 42"), "A?B"},
        {"lead byte at the end", Bytes("41 D6"), "A?"},
        {"lead byte before a blank keeps the blank", Bytes("81 20 41"), "? A"},
    };
    for (const Back& c : toUtf8) EXPECT_EQ(Cp936ToUtf8(c.cp936), c.utf8) << c.what;
}

// Text of ASCII characters alone (NUL and control characters included) is the same in
// both encodings, as the system's converter has it; one byte of 0x80 or above anywhere,
// also the last, makes the whole text go through the conversion.
TEST(Cp936, AsciiTextIsItselfInBothEncodings) {
    std::string ascii;
    for (int c = 0; c < 0x80; ++c) ascii += char(c);
    std::string viaConverter;
    ASSERT_TRUE(base::TIconv("UTF-8", "CP936").Convert(ascii, viaConverter));
    EXPECT_EQ(viaConverter, ascii);
    EXPECT_EQ(Cp936ToUtf8(ascii), ascii);
    EXPECT_EQ(Utf8ToCp936(ascii), ascii);

    struct Case {
        const char* what;
        std::string cp936;
        std::string utf8;
    };
    const Case cases[] = {
        {"last byte the euro sign", Bytes("54 6F 77 6E 80"), "Town\u20AC"},
        {"first character double-byte", Bytes("D6 D0 41"), "中A"},
        {"lead byte alone at the end", Bytes("41 42 D6"), "AB?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp936ToUtf8(c.cp936), c.utf8) << c.what;
        if (c.utf8.find('?') == std::string::npos) EXPECT_EQ(Hex(Utf8ToCp936(c.utf8)), Hex(c.cp936)) << c.what;
    }
}

TEST(Cp936, ByteLengthCountsCodePageBytes) {
    EXPECT_EQ(Cp936ByteLength("abc"), 3u);
    EXPECT_EQ(Cp936ByteLength("中文a"), 5u);
    EXPECT_EQ(Cp936ByteLength(""), 0u);
}

TEST(Cp936, FileNamesCompareIgnoringCase) {
    struct Case {
        std::string a, b;
        int sign;
    };
    const Case cases[] = {
        {"Town.PNG", "town.png", 0},
        {"\u00C4rger", "\u00E4RGER", 0},                 // Latin letters beyond ASCII
        {"\u0414\u043E\u043C", "\u0434\u043E\u043C", 0}, // Cyrillic
        {"中文", "中文", 0},
        {"apple", "Banana", -1},
        {"Town", "Town2", -1},
        {"town10", "Town1", 1},
        {"a\xFF", "a\xFE", 1}, // damaged bytes compare by value, never equal
    };
    for (const Case& c : cases) {
        int r = CompareFileNamesUtf8(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        int back = CompareFileNamesUtf8(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

// The key made once per name orders and matches names as comparing them does.
TEST(Cp936, FileNameKeysAgreeWithTheComparison) {
    const std::string names[] = {"Town.PNG", "town.png", "中文",         "中文2",        "apple", "Banana",
                                 "town10",   "Town1",    Bytes("81 41"), Bytes("81 61"), ""};
    for (const std::string& a : names)
        for (const std::string& b : names) {
            const int named = CompareFileNamesCp936(a, b);
            const std::u32string ka = FileNameKeyCp936(a), kb = FileNameKeyCp936(b);
            EXPECT_EQ((ka > kb) - (ka < kb), (named > 0) - (named < 0)) << a << " vs " << b;
        }
}

// 0x81 0x41 and 0x81 0x61 are two different characters whose trail bytes are
// 'A' and 'a': a byte-wise case-insensitive comparison would take them for one.
TEST(Cp936, TrailBytesAreNeverCaseFolded) {
    const std::string upperTrail = Bytes("81 41"), lowerTrail = Bytes("81 61");
    EXPECT_FALSE(SameFileNameCp936(upperTrail, lowerTrail));
    EXPECT_FALSE(SameTextAsciiCp936(upperTrail, lowerTrail));
    EXPECT_TRUE(SameFileNameCp936(upperTrail + "Map", upperTrail + "MAP"));
    EXPECT_TRUE(SameTextAsciiCp936(upperTrail + "Key", upperTrail + "kEY"));
    EXPECT_FALSE(SameTextAsciiCp936("Key", "Keys"));
    EXPECT_FALSE(SameTextAsciiCp936("Key1", "Key2"));
}
