/*
 * Checks the stored form of monsters and of the actions nested in them. The rows fix the exact
 * bytes for new and fully edited records, and the tests then cover the action list, which a new or
 * cleared monster starts with one entry. Actions are written inside the monster's chunk 2A as a
 * count followed by an id and a record for each.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Monster.h"

using namespace zev;
using namespace zevtest;

namespace {

// Chunks 01, 02 and 05 of an action are written even at 0, while a priority of 50 is left out.
// MonsterNew's chunk 2A therefore has 0C = 12 bytes: count, id, three chunks of 3 bytes and the
// closing 0.
const TRecordBytesCase kRows[] = {
    {"MonsterNew", [] { return std::make_unique<TNoxMonsterItem>(); },
     "20 00 22 00 2A 0C 01 01 01 01 00 02 01 00 05 01 00 00 00"},
    {"MonsterActNew", [] { return std::make_unique<TNoxMonsterActItem>(); }, "01 01 00 02 01 00 05 01 00 00"},
    {"MonsterActEveryField",
     [] {
         auto a = std::make_unique<TNoxMonsterActItem>();
         a->Name = "not stored";
         a->ActionKind = 1, a->BasicAction = 7, a->SkillId = 2, a->TransformInto = 3, a->ConditionKind = 4;
         a->ConditionMin = 10, a->ConditionMax = 90, a->ConditionSwitch = 4, a->SwitchOnAfter = 1, a->SwitchOnId = 5;
         a->SwitchOffAfter = 1, a->SwitchOffId = 6, a->Priority = 100;
         return a;
     },
     "01 01 01 02 01 07 03 01 02 04 01 03 05 01 04 06 01 0A 07 01 5A 08 01 04 09 01 01 0A 01 05 0B 01 01 0C 01 06 "
     "0D 01 64 00"},
    {"MonsterEdited",
     [] {
         auto m = std::make_unique<TNoxMonsterItem>();
         // Large values show the variable-length form: 359 = 2 * 128 + 103 gives 82 67, and 99999
         // gives 86 8D 1F.
         m->Name = "E", m->PictureName = "P", m->Hue = 359, m->MaxHp = 99999, m->MaxMp = 0, m->Attack = 1;
         m->Defense = 2, m->Spirit = 3, m->Agility = 4, m->Translucent = 1, m->Exp = 5, m->Gold = 6, m->DropItem = 7;
         m->DropChance = 0, m->CanCritical = 1, m->CriticalRate = 1, m->MissOften = 1, m->Flying = 1;
         m->SetAttribRankCount(1);
         m->SetAttribRank(1, 0);
         // The appended action gets id 2 and adds 0D 01 01 for its priority, so chunk 2A grows to
         // 1 + 11 + 14 = 26 bytes (1A).
         m->Actions.Append().Priority = 1;
         return m;
     },
     "01 01 45 02 01 50 03 02 82 67 04 03 86 8D 1F 05 01 00 06 01 01 07 01 02 08 01 03 09 01 04 0A 01 01 0B 01 05 "
     "0C 01 06 0D 01 07 0E 01 00 15 01 01 16 01 01 1A 01 01 1C 01 01 20 00 21 01 01 22 01 00 "
     "2A 1A 02 01 01 01 00 02 01 00 05 01 00 00 02 01 01 00 02 01 00 05 01 00 0D 01 01 00 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Monster, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(Monster, ClearLeavesExactlyOneActionWithIdOne) {
    TNoxMonsterItem m;
    for (int i = 0; i < 4; ++i) m.Actions.Append().Priority = 1;
    m.Actions[0].ActionKind = 2;
    // Four appended actions plus the one a new monster starts with.
    ASSERT_EQ(m.Actions.Count(), 5);
    m.Clear();
    ASSERT_EQ(m.Actions.Count(), 1);
    EXPECT_EQ(m.Actions[0].Id, 1);
    // An action's own bytes do not include its id, so it can be compared with a free-standing new
    // action.
    EXPECT_EQ(ToHex(m.Actions[0].SaveToBytes()), ToHex(TNoxMonsterActItem().SaveToBytes()));
}

TEST(Monster, ActionsReadFromAFileReplaceTheClearedOne) {
    TNoxMonsterItem m;
    // Chunk 42 with two actions (ids 1 and 2), the second of priority 1.
    m.LoadFromBytes(FromHex("2A 08 02 01 00 02 0D 01 01 00 00"));
    ASSERT_EQ(m.Actions.Count(), 2);
    EXPECT_EQ(m.Actions[1].Priority, 1);
    // The first action is just 01 00, an id and an empty record, so its priority falls back to 50.
    EXPECT_EQ(m.Actions[0].Priority, 50);
}
