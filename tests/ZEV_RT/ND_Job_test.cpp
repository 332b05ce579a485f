/*
 * Checks the stored bytes of class records and their skill learning entries through the shared
 * RecordBytes suite, then tests battle command slots and clearing directly. Slot 6 gets special
 * attention because it has to survive loading, saving and clearing although the accessors do not
 * expose it.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Job.h"

using namespace zev;
using namespace zevtest;

namespace {

const TRecordBytesCase kRows[] = {
    {"JobNew", [] { return std::make_unique<TNoxJobItem>(); },
     NewParameterCurvesHex() + "3F 01 00 48 00 4A 00 50 1C " + RepeatHex("FF", 24) + "00 00 00 00 00"},
    {"JobLearningNew", [] { return std::make_unique<TNoxJobLearningItem>(); }, "00"},
    {"JobEdited",
     [] {
         auto j = std::make_unique<TNoxJobItem>();
         j->Name = "K";
         j->Reserved2 = "R";
         j->TwoWeapons = 1, j->StrongDefense = 1;
         j->ExpBase = 10, j->ExpCorrection = 2, j->BattlerAnimation = 3;
         TNoxJobLearningItem& l = j->Learning.Append();
         l.Level = 5, l.SkillId = 7;
         j->SetStateRankCount(1);
         j->SetStateRank(1, 4);
         // Commands are stored as seven four-byte integers, 1C (28) bytes in all. Slot 0 becomes
         // 01 00 00 00, slots 1 to 5 stay -1 as twenty FF bytes, and slot 6 is 0.
         j->SetBattleCommand(0, 1);
         return j;
     },
     "01 01 4B 02 01 52 15 01 01 18 01 01 " + NewParameterCurvesHex() +
         "29 01 0A 2B 01 02 3E 01 03 3F 09 01 01 01 01 05 02 01 07 00 " + "47 01 01 48 01 04 4A 00 50 1C 01 00 00 00 " +
         RepeatHex("FF", 20) + "00 00 00 00 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Job, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

// Outside the parameter curves a new class has 38 bytes, so the curves account for the other 1191.
TEST(Job, NewClassIs1229Bytes) { EXPECT_EQ(TNoxJobItem().SaveToBytes().size(), 1229u); }

TEST(Job, CommandSlotSixIsCarriedButNeverAnswered) {
    TNoxJobItem job;
    // Writes to the array directly, since SetBattleCommand does not accept this slot.
    job.BattleCommands.Set(6, 5); // as a file holds it
    job.SetBattleCommand(6, 9);   // ignored
    TNoxJobItem reread;
    reread.LoadFromBytes(job.SaveToBytes());
    EXPECT_EQ(reread.GetBattleCommand(6), -1);
    EXPECT_EQ(reread.BattleCommands.Get(6), 5);
    EXPECT_EQ(reread.SaveToBytes(), job.SaveToBytes());
    // Clearing a class switches off slots 0..5 and keeps slot 6.
    reread.SetBattleCommand(2, 4);
    reread.Clear();
    EXPECT_EQ((std::vector<int32_t>{reread.GetBattleCommand(2), reread.BattleCommands.Get(6)}),
              (std::vector<int32_t>{-1, 5}));
}

TEST(Job, ClearResetsCurvesLearningAndRanks) {
    TNoxJobItem job;
    job.SetParam(1, 10, 500);
    // The curves reset to different values: parameter 0 returns to 1 and parameter 1 to 0.
    job.SetParam(0, 99, 9999);
    job.Learning.Append();
    job.SetAttribRankCount(3);
    job.ExpIncrease = 1;
    job.Clear();
    EXPECT_EQ((std::vector<int>{job.GetParam(1, 10), job.GetParam(0, 99), job.Learning.Count(), job.AttribRanks.Count(),
                                job.ExpIncrease}),
              (std::vector<int>{0, 1, 0, 0, 300}));
}
