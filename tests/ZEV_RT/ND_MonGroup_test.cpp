/*
 * Checks how a troop record turns into bytes and back, and how its terrain flags, members and
 * pages react to edits. Table rows pass a factory and the expected hex to the shared RecordBytes
 * suite; the other tests edit a record, save it and load the bytes into a second one. A record is
 * a run of chunks (id, length, content) closed by a 0 byte.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_MonGroup.h"

using namespace zev;
using namespace zevtest;

namespace {

// In TroopNew, chunk 0B has 0x13 = 19 bytes: a count of 1, page id 1, the nested trigger, then the
// script's size (4) and its 4 zero bytes.
const TRecordBytesCase kRows[] = {
    {"TroopNew", [] { return std::make_unique<TNoxMonGroupItem>(); },
     "02 01 00 05 00 0B 13 01 01 02 05 01 02 00 00 00 0B 01 04 0C 04 00 00 00 00 00 00"},
    {"TriggerSwitchAAndCommand",
     [] {
         auto t = std::make_unique<TNoxBattleEventTrigger>();
         t->SetCondition(btSwitchA, true);
         t->SetCondition(btCommand, true);
         t->CommandId = 3;
         return t;
     },
     "01 02 01 02 17 01 03 00"},
    {"TroopMember",
     [] {
         auto m = std::make_unique<TNoxMonGroupMonsterItem>();
         m->Name = "not stored";
         // 160 takes two bytes as a variable-length number, 1 * 128 + 32, hence 81 20. Y is 0 and
         // leaves no chunk.
         m->MonsterId = 2, m->X = 160, m->Y = 0, m->Invisible = 1;
         return m;
     },
     "01 01 02 02 02 81 20 04 01 01 00"},
};

std::vector<int> Flags(const TNoxMonGroupItem& t) {
    std::vector<int> v;
    // Flag ids start at 1, so the last valid id equals the count.
    for (int id = 1; id <= t.TerrainFlags.Count(); ++id) v.push_back(t.GetTerrainFlag(id));
    return v;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Troop, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(Troop, TerrainFlagsGrowWithOnesAndAnswerOneWithoutAnEntry) {
    TNoxMonGroupItem t;
    t.SetTerrainCount(3);
    t.SetTerrainFlag(1, 0);
    t.SetTerrainFlag(3, 0);
    t.SetTerrainFlag(4, 0); // no entry: ignored
    EXPECT_EQ(Flags(t), (std::vector<int>{0, 1, 0}));
    // Growing from 3 to 5 keeps 0, 1, 0 and fills the new entries with 1, the same answer a
    // missing entry gives.
    t.SetTerrainCount(5);
    EXPECT_EQ(Flags(t), (std::vector<int>{0, 1, 0, 1, 1}));
    t.SetTerrainCount(2);
    EXPECT_EQ(Flags(t), (std::vector<int>{0, 1}));
    EXPECT_EQ(t.GetTerrainFlag(0), 1);
    EXPECT_EQ(t.GetTerrainFlag(t.TerrainFlags.Count() + 1), 1);
    TNoxMonGroupItem u;
    u.LoadFromBytes(t.SaveToBytes());
    EXPECT_EQ(Flags(u), (std::vector<int>{0, 1}));
}

TEST(Troop, PagesCarryTheirScriptAndTriggerAndClearLeavesOnePage) {
    TNoxMonGroupItem t;
    t.Name = "T";
    t.Members.Append().MonsterId = 4;
    // A new troop already has one page, so this one becomes page 2.
    TNoxBattleEventPageItem& page = t.Pages.Append();
    page.Trigger.SetCondition(btTurn, true);
    page.Trigger.TurnA = 2;
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = 10110;
    line->Text = "hi";
    // A new page's script starts with one line; without this Clear the script would end up with
    // three lines instead of two.
    page.Script.Clear();
    page.Script.Add(std::move(line));
    page.Script.Add(std::make_unique<TNoxEventScriptLine>());

    TNoxMonGroupItem u;
    u.LoadFromBytes(t.SaveToBytes());
    ASSERT_EQ(u.Pages.Count(), 2);
    const TNoxBattleEventPageItem& p2 = *u.Pages.Find(2);
    EXPECT_TRUE(p2.Trigger.HasCondition(btTurn));
    EXPECT_FALSE(p2.Trigger.HasCondition(btSwitchA));
    EXPECT_EQ(p2.Trigger.TurnA, 2);
    ASSERT_EQ(p2.Script.Count(), 2);
    EXPECT_EQ(p2.Script.Lines(0).Code, 10110);
    EXPECT_EQ(p2.Script.Lines(0).Text, "hi");
    EXPECT_EQ(u.Members[0].MonsterId, 4);

    u.Clear();
    EXPECT_TRUE(u.Name.empty());
    EXPECT_EQ(u.Members.Count(), 0);
    ASSERT_EQ(u.Pages.Count(), 1);
    EXPECT_EQ(u.Pages[0].Id, 1);
    EXPECT_EQ(u.Pages[0].Script.Count(), 1);
    EXPECT_EQ(u.Pages.Find(2), nullptr);      // a missing page is no error
    EXPECT_EQ(u.Members.GetItem(0), nullptr); // nor is a member beyond the end, even outside the editor
}
