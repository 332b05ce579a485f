// The first database of new projects: a reset database, written by the build.
#include "ZEV_RT/DataBaseObj.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zevtest;

namespace {

// The bytes a reset database saves (its save counter then reads 1).
TBytes ResetDataBaseBytes() {
    TNoxDataBase db;
    TMemoryStream s;
    db.SaveToStream(s);
    return s.TakeBytes();
}

// The bytes a database saves with its save counter put back to what a reset one holds.
TBytes SavedAsFresh(TNoxDataBase& db) {
    db.System.SaveCount = 0;
    TMemoryStream s;
    db.SaveToStream(s);
    return s.TakeBytes();
}

} // namespace

TEST(FirstDataBase, ResetBytesLoadBackIntoTheResetStateOverAnyContents) {
    TNoxDataBase db;
    db.Player.Reset(4);
    db.Player[2].Name = "Hero";
    db.Item.Reset(3);
    db.Item[0].Price = 120;
    db.Animation[0].SetFrameCount(3);
    db.CommonEvent.Reset(2);
    db.Switch.Reset(50);
    db.System.Edition = kOwnEdition;
    db.Battle.DefeatMapId = 7;
    const int32_t resetDefeatMap = TNoxBattle().DefeatMapId;

    TBytes reset = ResetDataBaseBytes();
    TMemoryStream in(reset);
    db.LoadFromStream(in);

    EXPECT_EQ(db.System.SaveCount, 1);
    EXPECT_EQ(db.System.Edition, kEarlierEdition);
    for (TCatalog* table :
         {static_cast<TCatalog*>(&db.Player), static_cast<TCatalog*>(&db.Item), static_cast<TCatalog*>(&db.Animation),
          static_cast<TCatalog*>(&db.CommonEvent), static_cast<TCatalog*>(&db.Switch)}) {
        ASSERT_EQ(table->Count(), 1);
        EXPECT_EQ(table->Items(0)->Id, 1);
    }
    EXPECT_EQ(db.Player[0].Name, "");
    EXPECT_EQ(db.Animation[0].FrameCount(), TNoxAnimationItem::NewFrameCount);
    EXPECT_EQ(db.Battle.DefeatMapId, resetDefeatMap);
    EXPECT_EQ(ToHex(SavedAsFresh(db)), ToHex(reset));
}

// The expected template: fixed bytes, not the model's own output, so that a change of
// what a reset database holds or writes shows here. Its layout: the stored string
// "NoxDataBase", then sections 11 to 32 in order, 26, 27, 28 and 31 empty; each table
// one entry with id 1, the system record's save counter 1.
namespace {
Bytes ExpectedTemplate() { return ReadFile(std::string(ZEV_TEST_DATA_DIR) + "/firstdb/ZEV_RT.ndb.dat"); }
} // namespace

TEST(FirstDataBase, ResetDatabaseWritesTheExpectedTemplate) {
    EXPECT_EQ(ToHex(ResetDataBaseBytes()), ToHex(ExpectedTemplate()));
}

#ifdef ZEV_FIRST_DATABASE_FILE
// The built template is a reset database but for three names: its first chip set's
// name and picture and its system graphic, the shared resource package's materials
// (a chip set without a name is a blank entry in the lists that offer it); and for
// the terms, filled (tests/database/core/FirstTerms_test.cpp checks them).
TEST(FirstDataBase, TheBuiltTemplateIsAResetDatabaseNamingThePackagesMaterials) {
    TBytes file = ReadFile(ZEV_FIRST_DATABASE_FILE);
    TNoxDataBase db;
    TMemoryStream in(file);
    db.LoadFromStream(in);
    ASSERT_EQ(db.ChipSet.Count(), 1);
    EXPECT_EQ(db.ChipSet[0].ChipSetName, "Field");
    EXPECT_EQ(db.ChipSet[0].Name, "Field");
    EXPECT_EQ(db.System.SystemName, "Blue");
    EXPECT_EQ(db.System.SaveCount, 1);

    db.ChipSet[0].Name.clear();
    db.ChipSet[0].ChipSetName.clear();
    db.System.SystemName.clear();
    db.Vocabulary.Clear();
    EXPECT_EQ(ToHex(SavedAsFresh(db)), ToHex(ExpectedTemplate()));
}
#endif
