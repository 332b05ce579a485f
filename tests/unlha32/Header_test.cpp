// Member headers: the exact level-2 bytes we write, and levels 0 to 2 as read.
#include "UnlhaTestSupport.h"

#include "unlha32/ArchiveReader.h"
#include "unlha32/Crc16.h"
#include "unlha32/LzhHeader.h"
#include "unlha32/UnlhaResult.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace zev::unlha;
using namespace zevtest;

namespace {

// Turns the outcome of ParseHeader into a plain number that a table of cases can compare: the code
// of a thrown EUnlhaError, or 0 when nothing was thrown. The bool result is dropped, so 0 does not
// tell true from false.
int ParseError(const Bytes& bytes) {
    try {
        TLzhHeader h;
        ParseHeader(bytes.data(), bytes.size(), h);
    } catch (const EUnlhaError& e) {
        return e.Code();
    }
    return 0;
}

// Low byte first, as LZH headers store numbers: 0x1234 is appended as 34 12.
void PutU16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// The low half goes first, so that the four bytes are little-endian too: 0x00056789 becomes 89 67
// 05 00.
void PutU32(Bytes& b, uint32_t v) {
    PutU16(b, static_cast<uint16_t>(v));
    PutU16(b, static_cast<uint16_t>(v >> 16));
}

// A level-0 or level-1 header as DOS archivers wrote them; `ext` (level 1 only)
// is the extension chain placed after the base header, firstExt the size of its first header.
Bytes OldHeader(int level, const std::string& name, const std::string& content, const Bytes& ext = {},
                uint16_t firstExt = 0) {
    // The two leading zeros keep the places of the header size and the checksum, which can be
    // filled in only once the bytes after them are known.
    Bytes b = {0, 0, '-', 'l', 'h', '0', '-'};
    // At level 1 this field counts the extension chain as well as the content; at level 0 ext is
    // empty and adds nothing.
    PutU32(b, static_cast<uint32_t>(content.size() + ext.size()));
    PutU32(b, static_cast<uint32_t>(content.size()));
    // DOS date in the high half (years since 1980, month, day), time in the low half. Seconds are
    // stored halved, so the 10 stands for 12:30:20.
    PutU32(b, (uint32_t(((2021 - 1980) << 9) | (3 << 5) | 14) << 16) | (12 << 11) | (30 << 5) | 10);
    b.push_back(0x20);
    b.push_back(static_cast<uint8_t>(level));
    b.push_back(static_cast<uint8_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    PutU16(b, Crc16(content.data(), content.size()));
    if (level == 1) {
        b.push_back('M');
        PutU16(b, firstExt);
    }
    // The size byte leaves out itself and the checksum, and covers the base header alone, so it
    // must be set before ext and content are appended. A 14-character name at level 0 gives 38
    // bytes and stores 36.
    b[0] = static_cast<uint8_t>(b.size() - 2);
    uint8_t sum = 0;
    // Sum of the bytes after the first two, modulo 256.
    for (size_t i = 2; i < b.size(); ++i) sum = static_cast<uint8_t>(sum + b[i]);
    b[1] = sum;
    b.insert(b.end(), ext.begin(), ext.end());
    b.insert(b.end(), content.begin(), content.end());
    return b;
}

} // namespace

TEST(LzhHeader, Level2GoldenBytes) {
    TLzhHeader h;
    h.Method = "-lh5-";
    h.PackedSize = 0x1234;
    h.OriginalSize = 0x56789;
    h.MTime = 0x5F5E1000;
    h.Crc = 0xBEEF;
    // 0xFF separates the folders of a stored path and also ends it.
    h.Dir = "CharSet\xFF";
    h.Name = "Hero.png";
    h.Mode = 0100644;
    h.HasMode = true;
    const Bytes bytes = MakeLevel2Header(h);
    // 3A is the whole header: 26 + 5 + 11 + 11 + 5 = 58 bytes. An extension's size counts its type
    // byte, its data and the two-byte size of the next one: "Hero.png" gives 1 + 8 + 2 = 0B.
    EXPECT_EQ(ToHex(bytes),
              "3A 00 2D 6C 68 35 2D 34 12 00 00 89 67 05 00 00 10 5E 5F 20 02 EF BE 55 05 00 " // base
              "00 A3 63 0B 00 "                                                                // header CRC
              "01 48 65 72 6F 2E 70 6E 67 0B 00 "                                              // name
              "02 43 68 61 72 53 65 74 FF 05 00 "                                              // folder
              "50 A4 81 00 00");                                                               // mode, end
    // The stored header CRC is the CRC of the whole header with that field zeroed.
    Bytes zeroed = bytes;
    zeroed[27] = zeroed[28] = 0;
    EXPECT_EQ(Crc16(zeroed.data(), zeroed.size()), bytes[27] | (bytes[28] << 8));

    TLzhHeader back;
    Bytes withData = bytes;
    // The header promises 0x1234 packed bytes, and a packed size beyond the end of the buffer is
    // refused as damaged.
    withData.resize(bytes.size() + 0x1234);
    ASSERT_TRUE(ParseHeader(withData.data(), withData.size(), back));
    EXPECT_EQ(back.Method, "-lh5-");
    EXPECT_EQ(back.PackedSize, 0x1234u);
    EXPECT_EQ(back.OriginalSize, 0x56789u);
    EXPECT_EQ(back.MTime, 0x5F5E1000);
    EXPECT_EQ(back.Crc, 0xBEEF);
    EXPECT_EQ(back.Dir, h.Dir);
    EXPECT_EQ(back.Name, h.Name);
    EXPECT_EQ(back.Mode, 0100644);
    EXPECT_EQ(back.HeaderSize, bytes.size());
}

// A size of 256 would put 0 in the first byte, which marks the end of an LZH archive. With the
// padding it is 257, or 01 01.
TEST(LzhHeader, SizeWithLowByteZeroIsPadded) {
    // 26 + 5 (CRC) + 3 + name + 5 (mode) = 256 for a 217-byte name: one padding byte follows.
    TLzhHeader h;
    h.Method = "-lh0-";
    h.Name = std::string(217, 'n');
    h.HasMode = true;
    const Bytes bytes = MakeLevel2Header(h);
    EXPECT_EQ(bytes.size(), 257u);
    EXPECT_EQ(bytes[0], 1);
    TLzhHeader back;
    ASSERT_TRUE(ParseHeader(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back.Name, h.Name);
    EXPECT_EQ(back.HeaderSize, 257u);
}

TEST(LzhHeader, ReadsLevel0And1) {
    const Bytes l0 = OldHeader(0, "DOC\\README.TXT", "hello");
    TLzhHeader h;
    ASSERT_TRUE(ParseHeader(l0.data(), l0.size(), h));
    EXPECT_EQ(h.Level, 0);
    EXPECT_EQ(h.Name, "DOC\\README.TXT");
    EXPECT_EQ(h.PackedSize, 5u);
    // DOS times carry no zone and are read as local time. mktime with tm_isdst at -1 works out the
    // same instant, whatever zone the test runs in.
    std::tm tm{};
    tm.tm_year = 121, tm.tm_mon = 2, tm.tm_mday = 14, tm.tm_hour = 12, tm.tm_min = 30, tm.tm_sec = 20;
    tm.tm_isdst = -1;
    EXPECT_EQ(h.MTime, static_cast<int64_t>(std::mktime(&tm)));

    // Level 1: the name and folder come from extension headers counted in the packed size.
    Bytes chain = {0x01, 'm', 'a', 'p', '.', 'b', 'i', 'n'};
    // Size of the folder header that follows: 1 type byte + 5 for the folder + 2 = 8. The name
    // header before it has 1 + 7 + 2 = 10, passed below as firstExt. The 0 after the folder ends
    // the chain.
    PutU16(chain, 8);
    chain.insert(chain.end(), {0x02, 'M', 'a', 'p', 's', 0xFF});
    PutU16(chain, 0);
    const Bytes l1 = OldHeader(1, "", "data!", chain, 10);
    const Bytes archive = ArchiveOf({l1});
    const std::vector<TArchiveMember> members = ReadMembers(archive.data(), archive.size());
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].Header.Level, 1);
    // The header stores 23, 18 bytes of chain and 5 of content; the reader takes the chain off
    // again.
    EXPECT_EQ(members[0].Header.PackedSize, 5u);
    EXPECT_EQ(members[0].Components, (std::vector<std::string>{"Maps", "map.bin"}));
    std::string content;
    DecodeMember(archive.data(), members[0], [&](const uint8_t* p, size_t n) { content.append(p, p + n); });
    EXPECT_EQ(content, "data!");
}

TEST(LzhHeader, DamagedHeadersAreRefused) {
    const Bytes good = StoredMember("", "a.txt", "abc");
    struct TCase {
        const char* What;
        Bytes Data;
        int Code;
    };
    Bytes badCrc = good;
    badCrc[30] ^= 1; // a name byte: the header CRC no longer matches
    Bytes bigSize = good;
    // Lowest byte of the packed size: the header now claims at least 64 bytes where 3 follow.
    bigSize[7] = 0x40; // packed size beyond the end
    Bytes shortHeader(good.begin(), good.begin() + 20);
    Bytes level3 = good;
    // The level byte sits at offset 20. The header CRC is not redone here, so the expected code
    // also shows that the level is judged first.
    level3[20] = 3;
    Bytes l0 = OldHeader(0, "x", "abc");
    l0[1] ^= 0x55; // checksum
    Bytes extLoop = good;
    extLoop[24] = 0xFF; // first extension runs past the header
    for (const TCase& c :
         {TCase{"header CRC", badCrc, UNLHA_DAMAGED}, TCase{"packed size", bigSize, UNLHA_DAMAGED},
          TCase{"truncated", shortHeader, UNLHA_DAMAGED}, TCase{"level 3", level3, UNLHA_UNSUPPORTED},
          TCase{"level-0 checksum", l0, UNLHA_DAMAGED}, TCase{"extension size", extLoop, UNLHA_DAMAGED}})
        EXPECT_EQ(ParseError(c.Data), c.Code) << c.What;
    // The untouched header must parse, or the refusals above would prove nothing.
    EXPECT_EQ(ParseError(good), 0);
}
