/*
 * Pins the byte form of battler animation sets, poses and weapons: the rows go through the shared
 * RecordBytes suite, and two tests look at a whole set by hand. A record is a run of chunks, each
 * an id, a length and its data, closed by 00. A list inside a chunk starts with its entry count,
 * and its entries are records behind their ids.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Animation2.h"
#include "platform/Cp936.h"

using namespace zev;
using namespace zevtest;

namespace {

// A new set: chunk 10 (32 poses, the first twelve named), chunk 11 (32 empty weapons).
std::string NewSetHex() {
    // The length 81 2B is 1 times 128 plus 43, or 171: the count, two bytes for each of 32 poses,
    // and a chunk id, a length and the text for the twelve named ones.
    std::string hex = "0A 81 2B 20";
    for (int id = 1; id <= 32; ++id) {
        char buf[4];
        std::snprintf(buf, sizeof buf, " %02X", id);
        hex += buf;
        if (id <= 12) {
            const std::string& name = StandardPoseName(id - 1);
            std::snprintf(buf, sizeof buf, " %02X", static_cast<int>(name.size()));
            hex += " 01" + std::string(buf) + " " + ToHex(Bytes(name.begin(), name.end()));
        }
        hex += " 00";
    }
    hex += " 0B 41 20";
    for (int id = 1; id <= 32; ++id) {
        char buf[8];
        std::snprintf(buf, sizeof buf, " %02X 00", id);
        hex += buf;
    }
    return hex + " 00";
}

const TRecordBytesCase kRows[] = {
    {"BattlerSetNew", [] { return std::make_unique<TNoxAnimation2Item>(); }, NewSetHex()},
    {"PoseNew", [] { return std::make_unique<TNoxBattleMyCharacterItem>(); }, "00"},
    {"PoseAnimation",
     [] {
         auto p = std::make_unique<TNoxBattleMyCharacterItem>();
         p->PictureName = "P";
         p->Row = 2;
         p->PoseKind = 1;
         p->Animation = 3;
         return p;
     },
     "02 01 50 03 01 02 04 01 01 05 01 03 00"},
    {"WeaponGraphic",
     [] {
         auto w = std::make_unique<TNoxCBAWeaponItem>();
         w->Name = "W";
         w->Row = 7;
         return w;
     },
     "01 01 57 03 01 07 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(BattlerAnimation, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(BattlerAnimation, NewSetIs242BytesWithTheStandardPoseNamesInCodePage936) {
    TNoxAnimation2Item set;
    TBytes bytes = set.SaveToBytes();
    // Chunk 10 takes 174 bytes with its id and length, chunk 11 takes 67, and the end mark is one
    // more.
    EXPECT_EQ(bytes.size(), 242u);
    EXPECT_EQ(ToHex(TBytes(bytes.begin(), bytes.begin() + 22)),
              "0A 81 2B 20 01 01 0E BB F9 B1 BE B6 AF D7 F7 28 B4 FD BB FA 29 00");
    EXPECT_EQ(Cp936ToUtf8(set.Poses[3].Name), "特殊技能");
    EXPECT_EQ(Cp936ToUtf8(set.Poses[11].Name), "道具");
    EXPECT_TRUE(set.Poses[12].Name.empty());
    EXPECT_EQ(set.Weapons.Count(), 32);
    EXPECT_EQ(set.Speed, 20);
}

TEST(BattlerAnimation, FileListsReplaceTheInitialOnesAndSpeedIsWrittenWhenChanged) {
    TNoxAnimation2Item set;
    // chunk 2 speed 14, chunk 10 with five empty poses, no chunk 11
    set.LoadFromBytes(FromHex("02 01 0E 0A 0B 05 01 00 02 00 03 00 04 00 05 00 00"));
    EXPECT_EQ(set.Speed, 14);
    EXPECT_EQ(set.Poses.Count(), 5);
    EXPECT_TRUE(set.Poses[0].Name.empty());
    // Without chunk 11 in the data the 32 initial weapons stay, while the five poses read replaced
    // all 32.
    EXPECT_EQ(set.Weapons.Count(), 32);
    TBytes bytes = set.SaveToBytes();
    // Chunk 2 is written because 14 differs from the initial 20; an unchanged set starts with
    // chunk 10.
    EXPECT_EQ(ToHex(TBytes(bytes.begin(), bytes.begin() + 3)), "02 01 0E");
}
