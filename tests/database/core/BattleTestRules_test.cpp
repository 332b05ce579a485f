// The battle test dialog's rules: actor candidates, the party growing, the level range,
// the equipment lists, the two-handed rule and the values with the item bonuses.
#include "database/core/BattleTestRules.h"

#include <gtest/gtest.h>

namespace {

using namespace zev;

class BattleTestRules : public ::testing::Test {
protected:
    BattleTestRules() {
        Actors.Reset(4);
        for (int id = 1; id <= 4; ++id) {
            TNoxPlayerItem& a = *Actors.GetById(id);
            a.InitialLevel = id + 1;
            a.MaxLevel = 50;
            a.SetInitialEquip(0, id == 1 ? 1 : 0);
            a.SetInitialEquip(2, 5);
        }
        // Items: 1, 2 one-handed weapons (attack 5, 8), 3 a shield (attack 3), 4 a
        // two-handed weapon, 5 armour, 6 an ordinary item.
        Items.Reset(6);
        const struct {
            uint8_t Type;
            int32_t Attack, Defense;
            uint8_t TwoHanded;
        } items[] = {{itWeapon, 5, 1, 0},  {itWeapon, 8, 0, 0}, {itShield, 3, 2, 0},
                     {itWeapon, 20, 0, 1}, {itArmour, 1, 4, 0}, {itOrdinary, 50, 50, 0}};
        for (int id = 1; id <= 6; ++id) {
            TNoxItemItem& item = *Items.GetById(id);
            item.ItemType = items[id - 1].Type;
            item.AttackChange = items[id - 1].Attack;
            item.DefenseChange = items[id - 1].Defense;
            item.TwoHanded = items[id - 1].TwoHanded;
        }
        Items.GetById(2)->ActorFlags.Resize(4, 1);
        Items.GetById(2)->ActorFlags.Set(3, 0); // actor 3 may not hold weapon 2
    }
    TNoxPlayer Actors;
    TNoxItem Items;
};

TEST_F(BattleTestRules, CandidatesAndPartyGrowth) {
    TTestParty party;
    party[0].ActorId = 1;
    party[1].ActorId = 3;
    EXPECT_EQ(ActorCandidates(party, 2, 0, Actors), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(ActorCandidates(party, 2, 1, Actors), (std::vector<int32_t>{2, 3, 4}));
    // Growing from 1 to 3 with member 1 on actor 1: actors 2 and 3 at their starts.
    party[1] = {};
    GrowParty(party, 1, 3, Actors);
    EXPECT_EQ(party[1], (TTestMember{2, 3, {0, 0, 5, 0, 0}}));
    EXPECT_EQ(party[2], (TTestMember{3, 4, {0, 0, 5, 0, 0}}));
    // The lowest free id counts from 1.
    party[0].ActorId = 2;
    GrowParty(party, 1, 2, Actors);
    EXPECT_EQ(party[1].ActorId, 1);
    EXPECT_EQ(party[1].Equip[0], 1);
}

TEST_F(BattleTestRules, LevelRangeNeverCrosses) {
    Actors.GetById(2)->MaxLevel = 1; // damaged: below the initial level 3
    EXPECT_EQ(LevelRange(*Actors.GetById(1)).Min, 2);
    EXPECT_EQ(LevelRange(*Actors.GetById(1)).Max, 50);
    EXPECT_EQ(LevelRange(*Actors.GetById(2)).Min, 3);
    EXPECT_EQ(LevelRange(*Actors.GetById(2)).Max, 3);
}

TEST_F(BattleTestRules, EquipmentListsPerSlotAndActor) {
    const TNoxPlayerItem& one = *Actors.GetById(1);
    EXPECT_EQ(EquipmentList(0, one, Items, false), (std::vector<int32_t>{0, 1, 2, 4}));
    EXPECT_EQ(EquipmentList(1, one, Items, false), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(EquipmentList(2, one, Items, false), (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(EquipmentList(0, *Actors.GetById(3), Items, false), (std::vector<int32_t>{0, 1, 4}));
    // A dual-wielder's second slot offers weapons.
    Actors.GetById(1)->TwoWeapons = 1;
    EXPECT_EQ(EquipmentList(1, one, Items, false), (std::vector<int32_t>{0, 1, 2, 4}));
    // By class: flag 1 stands for actors without a class, c + 1 for class c.
    Items.GetById(1)->ClassFlags.Resize(3, 1);
    Items.GetById(1)->ClassFlags.Set(1, 0);
    EXPECT_EQ(EquipmentList(0, one, Items, true), (std::vector<int32_t>{0, 2, 4}));
    Actors.GetById(1)->ClassId = 1;
    EXPECT_EQ(EquipmentList(0, one, Items, true), (std::vector<int32_t>{0, 1, 2, 4}));
}

TEST_F(BattleTestRules, TwoHandedWeaponsEmptyTheOtherSlot) {
    struct TCase {
        std::array<int32_t, 2> Before;
        int Changed;
        std::array<int32_t, 2> After;
    };
    const TCase cases[] = {
        {{4, 3}, 0, {4, 0}}, {{1, 4}, 0, {1, 0}}, {{4, 3}, 1, {0, 3}}, {{1, 4}, 1, {0, 4}},
        {{1, 3}, 0, {1, 3}}, {{4, 0}, 1, {4, 0}}, {{0, 4}, 0, {0, 4}},
    };
    for (const TCase& c : cases) {
        TTestMember m;
        m.Equip[0] = c.Before[0];
        m.Equip[1] = c.Before[1];
        ApplyTwoHanded(m, c.Changed, Items);
        EXPECT_EQ((std::array<int32_t, 2>{m.Equip[0], m.Equip[1]}), c.After)
            << c.Before[0] << "," << c.Before[1] << " slot " << c.Changed;
    }
}

TEST_F(BattleTestRules, ValuesAddTheBonusesOfHeldItems) {
    TNoxPlayerItem& actor = *Actors.GetById(1);
    for (int p = 0; p < 6; ++p) actor.SetParam(p, 5, 100 + p);
    struct TCase {
        std::array<int32_t, 5> Equip;
        std::array<int64_t, 6> Values;
    };
    const TCase cases[] = {
        {{0, 0, 0, 0, 0}, {100, 101, 102, 103, 104, 105}},
        {{1, 2, 0, 0, 0}, {100, 101, 110, 104, 104, 105}}, // two weapons: the larger attack
        {{1, 3, 0, 0, 0}, {100, 101, 110, 106, 104, 105}}, // weapon and shield: the sum
        {{0, 0, 5, 6, 0}, {100, 101, 153, 157, 104, 105}}, // any existing item counts
        {{9, 0, 0, 0, 0}, {100, 101, 102, 103, 104, 105}}, // a missing item adds nothing
    };
    for (const TCase& c : cases) {
        TTestMember m{1, 5, c.Equip};
        EXPECT_EQ(TestValues(m, actor, Items), c.Values) << c.Equip[0] << c.Equip[1] << c.Equip[2];
    }
}

} // namespace
