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
    for (TCatalog* table : {static_cast<TCatalog*>(&db.Player), static_cast<TCatalog*>(&db.Item),
                            static_cast<TCatalog*>(&db.Animation), static_cast<TCatalog*>(&db.CommonEvent),
                            static_cast<TCatalog*>(&db.Switch)}) {
        ASSERT_EQ(table->Count(), 1);
        EXPECT_EQ(table->Items(0)->Id, 1);
    }
    EXPECT_EQ(db.Player[0].Name, "");
    EXPECT_EQ(db.Animation[0].FrameCount(), TNoxAnimationItem::NewFrameCount);
    EXPECT_EQ(db.Battle.DefeatMapId, resetDefeatMap);
    EXPECT_EQ(ToHex(SavedAsFresh(db)), ToHex(reset));
}

#ifdef ZEV_FIRST_DATABASE_FILE
TEST(FirstDataBase, TheBuiltTemplateHoldsTheModelsResetDatabase) {
    Bytes file = ReadFile(ZEV_FIRST_DATABASE_FILE);
    EXPECT_EQ(ToHex(file), ToHex(ResetDataBaseBytes()));
}
#endif
