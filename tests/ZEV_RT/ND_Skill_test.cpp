/*
 * Checks the stored form of a skill, its state and attribute flags, and the values Clear restores.
 * The rows fix the bytes of a new skill and of one with its reserved fields set; the tests then
 * save and reload flag arrays and clear a heavily changed skill.
 */
#include "RecordBytes.h"

#include "ZEV_RT/DataBaseLinks.h"
#include "ZEV_RT/ND_Skill.h"

using namespace zev;
using namespace zevtest;

namespace {

// Chunk 10 nests a sound record of 8 bytes, and chunk 32 a list with one entry: count 1, id 1 and
// an empty record.
const TRecordBytesCase kRows[] = {
    {"SkillNew", [] { return std::make_unique<TNoxSkillItem>(); },
     "08 01 00 0C 01 00 10 08 01 05 28 4F 46 46 29 00 2A 00 2C 00 32 03 01 01 00 00"},
    {"SkillReservedFields",
     [] {
         // Each reserved field goes into the chunk of its own number: Reserved39, for example, is
         // chunk 27 in hex.
         auto s = std::make_unique<TNoxSkillItem>();
         s->Reserved3 = "x";
         s->Reserved4 = "y";
         s->Reserved7 = 2;
         s->Reserved39 = 1;
         return s;
     },
     "03 01 78 04 01 79 07 01 02 08 01 00 0C 01 00 10 08 01 05 28 4F 46 46 29 00 27 01 01 2A 00 2C 00 32 03 01 01 "
     "00 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Skill, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(Skill, FlagArraysReadZeroOutsideAndAreCutWhenWritten) {
    // A local object, so the links stay in place for both the save and the load below.
    TScopedDataBaseLinks links({[] { return 4; }, [] { return 3; }, {}});
    TNoxSkillItem s;
    s.SetStateCount(3);
    s.SetStateFlag(3, 1);
    s.SetStateFlag(4, 1); // outside: ignored
    EXPECT_EQ(s.GetStateFlag(0), 0);
    EXPECT_EQ(s.GetStateFlag(s.StateFlags.Count() + 1), 0);
    EXPECT_EQ(s.GetStateFlag(3), 1);
    s.SetAttribCount(3);
    s.SetAttribFlag(1, 1);
    TNoxSkillItem t;
    t.LoadFromBytes(s.SaveToBytes());
    // Three attribute flags 1, 0, 0 come back as one entry, while the state flags 0, 0, 1, whose
    // last entry is set, come back as three.
    EXPECT_EQ(t.AttribFlags.Count(), 1);
    EXPECT_EQ(t.GetAttribFlag(1), 1);
    EXPECT_EQ(t.StateFlags.Count(), 3);
    EXPECT_EQ(t.GetStateFlag(3), 1);
}

TEST(Skill, ClearLeavesExactlyOneBattleAnimationAndTheInitialValues) {
    TNoxSkillItem s;
    s.BattleAnimations.Reset(8);
    // Each value differs from the one Clear restores, so a field that Clear skipped would show up
    // below.
    s.SpiritInfluence = 0, s.Variance = 0, s.SuccessRate = 0, s.UsableOnField = 0, s.PreviewActor = 3;
    s.Sound.Name = "Bell";
    s.SetStateCount(2);
    s.Clear();
    ASSERT_EQ(s.BattleAnimations.Count(), 1);
    EXPECT_EQ(s.BattleAnimations[0].Id, 1);
    EXPECT_EQ((std::vector<int>{s.SpiritInfluence, s.Variance, s.SuccessRate, s.UsableOnField, s.PreviewActor,
                                s.SwitchId, s.BattleAnimation, s.StateFlags.Count()}),
              (std::vector<int>{3, 4, 100, 1, -1, 1, 1, 0}));
    EXPECT_EQ(s.Sound.Name, "(OFF)");
}
