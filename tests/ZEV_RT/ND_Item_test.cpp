/*
 * Checks how item records and their battle animation entries are stored, and how an item's flag
 * arrays behave in memory. Byte rows go to the shared RecordBytes suite, while the tests below set
 * flags, save, reread and compare. Several results depend on process-wide state, namely the
 * database table sizes, the actor-or-class equipment setting and the editor mode, so the tests
 * install these through scoped objects before the calls that read them.
 */
#include "RecordBytes.h"

#include "ZEV_RT/DataBaseLinks.h"
#include "ZEV_RT/ND_Item.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"

using namespace zev;
using namespace zevtest;

namespace {

// The lambdas capture by value because they are called after this function has returned, when its
// parameters no longer exist.
TDataBaseLinks Tables(int32_t conditions, int32_t attributes, bool byClass = false) {
    return {[=] { return conditions; }, [=] { return attributes; }, [=] { return byClass; }};
}

const TRecordBytesCase kRows[] = {
    {"ItemNew", [] { return std::make_unique<TNoxItemItem>(); },
     "03 01 00 0F 01 00 1F 01 00 33 01 00 3E 00 40 00 42 00 46 03 01 01 00 49 00 00"},
    {"CBADataNew", [] { return std::make_unique<TNoxCBADataItem>(); }, "00"},
    {"CBADataEveryField",
     [] {
         auto c = std::make_unique<TNoxCBADataItem>();
         c->Name = "not stored";
         // The -1 takes five bytes, 8F FF FF FF 7F: seven bits per byte, highest group first, with
         // the top bit set on all but the last. The name set above appears nowhere in the expected
         // bytes.
         c->Reserved2 = 1, c->AnimationKind = 1, c->WeaponGraphic = -1, c->Movement = 3, c->AfterImage = 1;
         c->Attacks = 2, c->Ranged = 1, c->RangedGraphic = 4, c->RangedSpeed = 2, c->Animation = 5, c->Pose = 0;
         return c;
     },
     "02 01 01 03 01 01 04 05 8F FF FF FF 7F 05 01 03 06 01 01 07 01 02 08 01 01 09 01 04 0C 01 02 0D 01 05 0E 01 00 "
     "00"},
    {"ItemFlagsAndPreview",
     [] {
         auto i = std::make_unique<TNoxItemItem>();
         i->ItemType = itWeapon;
         // The count and the flags are separate chunks: 3D 01 02 holds the count and 3E 02 00 01
         // the two flags. A new item leaves out the zero count but still writes the empty flag
         // chunk, 3E 00.
         i->SetUserCount(2);
         i->SetUserFlag(2, 1);
         i->SetClassCount(1);
         // Actor 0 is a real value that must be stored, as 45 01 00; the unset value is -1, which
         // writes no chunk.
         i->PreviewActor = 0;
         return i;
     },
     "03 01 01 0F 01 00 1F 01 00 33 01 00 3D 01 02 3E 02 00 01 40 00 42 00 45 01 00 46 03 01 01 00 48 01 01 49 01 "
     "00 00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Item, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(Item, ConditionAndAttributeFlagsAreCutToTheTablesWhenWritten) {
    // Trailing zeros are dropped before the table limit applies. With limit 1, the states 0 1 0 0
    // first shrink to 0 1 and are then cut to a single 0, so the count is 1. Cutting first would
    // leave a lone 0 to be dropped, giving 0.
    struct Case {
        int32_t Conditions;
        std::vector<int> States;
        int WantCount;
    } cases[] = {
        {10, {0, 1, 0, 0}, 2},
        {1, {0, 1, 0, 0}, 1},
        {10, {0, 0, 0}, 0},
        {INT32_MAX, {1, 0, 1}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Conditions);
        TScopedDataBaseLinks links(Tables(k.Conditions, 1));
        TNoxItemItem item;
        item.SetStateCount(static_cast<int32_t>(k.States.size()));
        for (size_t i = 0; i < k.States.size(); ++i) item.SetStateFlag(static_cast<long>(i + 1), k.States[i]);
        item.SetAttribCount(3);
        item.SetAttribFlag(3, 1); // beyond the one attribute
        TNoxItemItem reread;
        // Saving through the non-const item is what shortens its arrays, so the checks on the item
        // itself must come after this line.
        reread.LoadFromBytes(item.SaveToBytes());
        EXPECT_EQ(reread.StateFlags.Count(), k.WantCount);
        EXPECT_EQ(item.StateFlags.Count(), k.WantCount); // the record in memory is cut too
        EXPECT_EQ(item.AttribFlags.Count(), 1);          // the one attribute's entry, 0
        EXPECT_EQ(item.GetAttribFlag(1), 0);
    }
}

TEST(Item, UserFlagsFollowTheEquipmentSetting) {
    for (bool byClass : {false, true}) {
        SCOPED_TRACE(byClass);
        TScopedDataBaseLinks links(Tables(0, 0, byClass));
        TNoxItemItem item;
        // The setting decides which array the user calls reach: with classes in use the five
        // entries go to ClassFlags and ActorFlags stays empty, otherwise the reverse.
        item.SetUserCount(5);
        item.SetUserFlag(3, 1);
        item.SetUserFlag(6, 1); // outside: ignored
        const TByteArray& used = byClass ? item.ClassFlags : item.ActorFlags;
        const TByteArray& other = byClass ? item.ActorFlags : item.ClassFlags;
        EXPECT_EQ(used.Count(), 5);
        EXPECT_EQ(other.Count(), 0);
        EXPECT_EQ(used.Get(1), 0); // new entries forbid
        EXPECT_EQ(used.Get(3), 1);
        // Ids outside the array are allowed.
        EXPECT_EQ(item.GetActorFlag(7), 1);
        EXPECT_EQ(item.GetClassFlag(7), 1);
        // Ids start at 1, so 0 is outside the array too and gets the same permissive answer as 7.
        EXPECT_EQ(item.GetActorFlag(0), 1);
    }
}

TEST(Item, ClassFlagOneIsActorsWithoutAClassAndFlagCPlusOneIsClassC) {
    TNoxItemItem item;
    const int classes = 3;
    // One entry more than there are classes, because entry 1 is taken by actors without a class;
    // class 3 therefore sits at entry 4.
    item.SetClassCount(classes + 1);
    item.SetClassFlag(1, 1);     // actors without a class
    item.SetClassFlag(2 + 1, 1); // class 2
    EXPECT_EQ(item.GetClassFlag(1), 1);
    EXPECT_EQ(item.GetClassFlag(1 + 1), 0);
    EXPECT_EQ(item.GetClassFlag(2 + 1), 1);
    EXPECT_EQ(item.GetClassFlag(3 + 1), 0);
}

TEST(Item, ClearResetsEveryFieldAndLeavesOneBattleAnimation) {
    TNoxItemItem item;
    for (uint8_t* flag : {&item.Preemptive, &item.AttackTwice, &item.AttackAll, &item.OneHitKill,
                          &item.PreventOneHitKill, &item.RaiseEvasion, &item.HalfMpCost, &item.NoTerrainDamage,
                          &item.Cursed, &item.ItemType, &item.TwoHanded, &item.MedicineRange, &item.UseSkillMessage})
        *flag = 1;
    item.PreviewActor = 2;
    item.SetStateCount(3);
    item.SetClassCount(2);
    item.BattleAnimations.Reset(4);
    item.BattleAnimations[0].Pose = 0;
    // Taken from a separate new record, so the comparison shows that a cleared item stores exactly
    // what an untouched one does.
    TBytes fresh = TNoxItemItem().SaveToBytes();
    item.Clear();
    EXPECT_EQ(ToHex(item.SaveToBytes()), ToHex(fresh));
    EXPECT_EQ(item.PreviewActor, -1);
    ASSERT_EQ(item.BattleAnimations.Count(), 1);
    EXPECT_EQ(item.BattleAnimations[0].Id, 1);
    EXPECT_EQ(item.BattleAnimations[0].Pose, 3);
    EXPECT_FALSE(item.IsWeapon());
    item.ItemType = itWeapon;
    EXPECT_TRUE(item.IsWeapon());
}

TEST(Item, BattleAnimationLookupRaisesOnlyOutsideTheEditor) {
    TNoxItemItem item;
    // The argument is a position, not an id: the single entry has id 1, yet it is found at 0 and
    // missed at 1.
    EXPECT_NE(item.BattleAnimations.GetItem(0), nullptr);
    try {
        item.BattleAnimations.GetItem(1);
        ADD_FAILURE() << "no exception";
    } catch (const ECatalogLookupError& e) {
        EXPECT_STREQ(e.what(), "没有指定任何 CBAData 。");
    }
    TScopedEditorMode editor;
    EXPECT_EQ(item.BattleAnimations.GetItem(1), nullptr);
}

TEST(Item, AConstItemWritesTheCutFlagsWithoutChangingItself) {
    TScopedDataBaseLinks links(Tables(2, 1));
    TNoxItemItem item;
    item.SetStateCount(4);
    item.SetStateFlag(1, 1);
    item.SetAttribCount(2);
    const TNoxItemItem& constItem = item;
    // The const overload is chosen through the reference. These checks must precede the non-const
    // save further down, which shortens the arrays.
    const TBytes written = constItem.SaveToBytes();
    EXPECT_EQ(item.StateFlags.Count(), 4); // nothing in memory changed
    EXPECT_EQ(item.AttribFlags.Count(), 2);
    // The same bytes as a save through the record, which then keeps them cut.
    EXPECT_EQ(ToHex(item.SaveToBytes()), ToHex(written));
    // States 1 0 0 0 lose three trailing zeros and keep one entry; the two attribute flags are
    // both 0, so none remain.
    EXPECT_EQ(item.StateFlags.Count(), 1);
    EXPECT_EQ(item.AttribFlags.Count(), 0);
    TNoxItemItem reread;
    reread.LoadFromBytes(written);
    EXPECT_EQ(reread.StateFlags.Count(), 1);
    EXPECT_EQ(reread.GetStateFlag(1), 1);
}
