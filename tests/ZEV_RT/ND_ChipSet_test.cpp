/*
 * Covers the chip set record with its three arrays: 162 terrain ids, 162 lower flags and 144 upper
 * flags. Setters change entries in memory, and a save writes an array as a whole once an entry
 * that counts differs from its initial value. Reading accepts an array only at its exact length,
 * so each save must write all of its entries.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_ChipSet.h"

using namespace zev;
using namespace zevtest;

namespace {

// Chunk id, length 324 (82 02), then the 162 little-endian terrain ids (all 1, entry 5 is 2).
std::string TerrainChunkWithEntry5Is2() {
    // The length bytes 82 44 give 2 times 128 plus 68, or 324: two bytes for each of 162 entries.
    std::string hex = "03 82 44";
    for (int i = 0; i < 162; ++i) hex += i == 5 ? " 02 00" : " 01 00";
    return hex + " 00";
}

const TRecordBytesCase kRows[] = {
    {"ChipSetNew", [] { return std::make_unique<TNoxChipSetItem>(); }, "00"},
    {"ChipSetOneTerrainEntry",
     [] {
         auto c = std::make_unique<TNoxChipSetItem>();
         c->SetTerrain(5, 2);
         return c;
     },
     TerrainChunkWithEntry5Is2()},
    {"ChipSetNamesAndSea",
     [] {
         auto c = std::make_unique<TNoxChipSetItem>();
         c->Name = "A";
         c->ChipSetName = "B";
         c->SeaAnimation = 1;
         c->SeaSpeed = 1;
         return c;
     },
     "01 01 41 02 01 42 0B 01 01 0C 01 01 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(ChipSet, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(ChipSet, AccessorsAnswerZeroAndIgnoreWritesOutsideTheArrays) {
    TNoxChipSetItem c;
    // These writes aim one place past either end. The checks below show that they change neither
    // the neighbouring entries nor the Has answers.
    c.SetUpperFlags(144, 0);
    c.SetLowerFlags(-1, 0);
    c.SetTerrain(162, 9);
    struct Case {
        const char* Name;
        int Got, Want;
        // clang-format off
    } cases[] = {
        {"terrain -1", c.GetTerrain(-1), 0},       {"terrain 162", c.GetTerrain(162), 0},
        {"terrain 161", c.GetTerrain(161), 1},     {"lower 162", c.GetLowerFlags(162), 0},
        {"lower 0", c.GetLowerFlags(0), 15},       {"upper 0", c.GetUpperFlags(0), 31},
        {"upper 143", c.GetUpperFlags(143), 15},   {"upper 144", c.GetUpperFlags(144), 0},
    };
    // clang-format on
    for (const Case& k : cases) EXPECT_EQ(k.Got, k.Want) << k.Name;
    EXPECT_FALSE(c.HasTerrain() || c.HasLowerFlags() || c.HasUpperFlags());
    c.SetTerrain(0, 0xFFFF);
    // The value comes back as 65535 and not -1, so entries are read as unsigned.
    EXPECT_EQ(c.GetTerrain(0), 0xFFFF); // 16-bit entries
}

TEST(ChipSet, EachArrayIsWrittenOnlyWhenItDiffersAndReadOnlyAtItsSize) {
    TNoxChipSetItem c;
    c.SetUpperFlags(0, 0); // entry 0 is not looked at
    EXPECT_EQ(ToHex(c.SaveToBytes()), "00");
    c.SetLowerFlags(161, cpCounter);
    // One changed entry past the first brings out the whole array, and with it the 0 that entry 0
    // was given above.
    c.SetUpperFlags(143, cpDown);
    TBytes bytes = c.SaveToBytes();
    TNoxChipSetItem d;
    d.LoadFromBytes(bytes);
    EXPECT_EQ(d.GetLowerFlags(161), cpCounter);
    EXPECT_EQ(d.GetUpperFlags(143), cpDown);
    EXPECT_EQ(d.GetUpperFlags(0), 0); // chunk 5 carries entry 0 as it was
    EXPECT_FALSE(d.HasTerrain());
    EXPECT_EQ(ToHex(d.SaveToBytes()), ToHex(bytes));

    // Chunks of the wrong length are skipped: the arrays keep their initial values.
    d.LoadFromBytes(FromHex("03 02 05 00  04 03 00 00 00  05 01 00  00"));
    EXPECT_EQ(d.GetTerrain(0), 1);
    EXPECT_EQ(d.GetLowerFlags(0), 15);
    // Entry 0 was 0 before this read, so 31 shows that the read restores the initial values before
    // it looks at the chunks.
    EXPECT_EQ(d.GetUpperFlags(0), 31);
}
