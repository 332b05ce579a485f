/*
 * Checks status conditions, above all the special treatment of id 1. An entry with id 1 starts
 * with other values than the rest, and loading it also drops two of its messages. The tests create
 * entries alone and through a table, then renumber, save and reload them.
 */
#include "RecordBytes.h"

#include "ZEV_RT/ND_Status.h"

using namespace zev;
using namespace zevtest;

namespace {

std::unique_ptr<TNoxStatusItem> Condition(int id) {
    // What a table does when it creates an entry.
    auto r = std::make_unique<TNoxStatusItem>();
    // The id has to be set for the entry to take the values that belong to it. Colour 6 and
    // priority 50 leave no chunk, so id 2 writes less than id 1.
    r->SetId(id);
    return r;
}

const TRecordBytesCase kRows[] = {
    {"StatusNewId1", [] { return Condition(1); }, "02 01 01 03 01 05 04 01 64 05 01 01 00"},
    {"StatusNewId2", [] { return Condition(2); }, "02 01 00 05 01 00 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Status, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(Status, TheFirstConditionOfATableTakesItsOwnInitialValues) {
    TNoxStatus table;
    table.Reset(2);
    const TNoxStatusItem& first = table[0];
    const TNoxStatusItem& second = table[1];
    EXPECT_EQ((std::vector<int>{first.StatusKind, first.Colour, first.Priority, first.Restriction}),
              (std::vector<int>{1, 5, 100, 1}));
    EXPECT_EQ((std::vector<int>{second.StatusKind, second.Colour, second.Priority, second.Restriction}),
              (std::vector<int>{0, 6, 50, 0}));
    EXPECT_EQ((std::vector<int>{second.RateA, second.RateB, second.RateC, second.RateD, second.RateE}),
              (std::vector<int>{100, 80, 60, 30, 0}));
    // Renumbering keeps what an entry holds: the second condition becomes the first.
    table.RemoveAt(1);
    EXPECT_EQ(table[0].Id, 1);
    EXPECT_EQ(table[0].Colour, 6);
    // An entry created with id 1 takes the values of id 1.
    table.InsertAt(1);
    EXPECT_EQ(table[0].Colour, 5);
    EXPECT_EQ(table[1].Colour, 6);
}

TEST(Status, ConditionOneKeepsTheChunkDefaultsAcrossASaveAndLoad) {
    TNoxStatus table;
    table.Reset(2);
    // 6 and 50 are the values the stored form leaves out. Loading must fall back to them for id 1
    // too, and not to its initial 5 and 100.
    for (TNoxStatusItem* c : {table.Find(1), table.Find(2)}) {
        c->Colour = 6;
        c->Priority = 50;
    }
    TMemoryStream s;
    table.SaveToStream(s);
    TNoxStatus again;
    s.Seek(0);
    again.LoadFromStream(s);
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(again.Find(id)->Colour, 6);
        EXPECT_EQ(again.Find(id)->Priority, 50);
    }
}

TEST(Status, LoadingConditionOneEmptiesItsThirdAndFourthMessage) {
    // Chunks 51..55 each hold one letter.
    const Bytes data = FromHex("33 01 61 34 01 62 35 01 63 36 01 64 37 01 65 00");
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        TNoxStatusItem c;
        // The bytes hold no id, so it must be set before loading for the rule about id 1 to apply.
        c.SetId(id);
        c.LoadFromBytes(data);
        bool first = id == 1;
        EXPECT_EQ(c.Message1 + c.Message2 + c.Message5, "abe");
        EXPECT_EQ(c.Message3, first ? "" : "c");
        EXPECT_EQ(c.Message4, first ? "" : "d");
    }
}
