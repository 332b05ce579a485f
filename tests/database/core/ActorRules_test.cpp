// The actor and class pages' rules: usability, the equipment boxes and their two-handed
// clearing, the values the thumbnails show, learned skills, battle command slots and a
// class copied onto an actor.
#include "database/core/ActorRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

using namespace zev;

// The size of the class table handed to the rules. A class id above it, such as 5, or a negative
// one is treated as no class.
constexpr int kClassCount = 2;

// 1 weapon for actor 1 and class 1 (+10 attack); 2 a two-handed weapon for everyone;
// 3 a shield for actor 2 and for no class and class 1 (the latter beyond its array);
// 4..6 armour, helmet, accessory; 7..9 kinds that are no equipment.
void FillItems(TNoxItem& items) {
    // Gets or creates the item with this id and sets its kind. Each returned reference is used up
    // before the next add, so none has to survive the table growing.
    auto add = [&](int id, int kind) -> TNoxItemItem& {
        auto& item = items.GetOrAdd(id);
        item.ItemType = static_cast<uint8_t>(kind);
        return item;
    };
    auto& sword = add(1, itWeapon);
    sword.AttackChange = 10;
    sword.SpiritChange = 3;
    // The actor flags become {1, 0}: actor 1 may use the sword and actor 2 may not. Actor 3 lies
    // beyond the array and is therefore allowed.
    sword.ActorFlags.Resize(2, 0);
    sword.ActorFlags.Set(1, 1);
    // Class flags are shifted by one: flag 1 stands for "no class" and flag 2 for class 1. The
    // sword ends with {0, 1}, so it is refused without a class and allowed to class 1.
    sword.ClassFlags.Resize(2, 0);
    sword.ClassFlags.Set(2, 1);
    // The axe's flag arrays are left alone, which makes it usable by all the actors and classes
    // tried here.
    auto& axe = add(2, itWeapon);
    axe.TwoHanded = 1;
    axe.AttackChange = 20;
    auto& shield = add(3, itShield);
    shield.DefenseChange = 7;
    // One flag of 0 refuses actor 1 and leaves actor 2 beyond the array, so allowed. The class
    // array holds a single 1 for "no class", and class 1 is allowed by lying beyond it.
    shield.ActorFlags.Resize(1, 0);
    shield.ClassFlags.Resize(1, 1);
    add(4, itArmour);
    add(5, itHelmet);
    add(6, itAccessory);
    add(7, itOrdinary);
    add(8, itMedicine);
    add(9, itSwitch);
}

// Gives each test a freshly filled item table. googletest builds a new fixture object per test, so
// changes to Items cannot leak into the next one.
class ActorRules : public testing::Test {
protected:
    void SetUp() override { FillItems(Items); }
    // Builds an actor with just the fields the rules look at. The caller owns it and must hold the
    // pointer for as long as it uses a reference to the actor.
    std::unique_ptr<TNoxPlayerItem> Actor(int id, int classId = 0, bool twoWeapons = false) {
        auto actor = std::make_unique<TNoxPlayerItem>();
        actor->Id = id;
        actor->ClassId = classId;
        actor->TwoWeapons = twoWeapons;
        return actor;
    }
    TNoxItem Items;
};

// Checks which item ids each of the five equipment boxes offers. ByClass chooses between the actor
// flags and the class flags, and TwoWeapons replaces the shields in the second box with the
// weapons. The ordinary, medicine and switch items 7 to 9 must appear nowhere.
TEST_F(ActorRules, EquipmentLists) {
    using V = std::vector<int>;
    struct TCase {
        int ActorId, ClassId;
        bool ByClass, TwoWeapons;
        V Weapons, Shields;
    };
    // Take actor 2 with class 1, by class: the sword's flag 2 is 1, so weapons are {1, 2}, though
    // the actor flags would refuse the sword. With class 5 the id falls back to flag 1, which is 0
    // for the sword, and only the axe is left.
    const TCase cases[] = {
        {1, 0, false, false, {1, 2}, {}},
        {2, 0, false, false, {2}, {3}},
        {3, 0, false, false, {1, 2}, {3}}, // beyond the actor arrays: allowed
        {1, 0, true, false, {2}, {3}},     // no class: flag 1
        {2, 1, true, false, {1, 2}, {3}},
        {1, 5, true, false, {2}, {3}}, // a class beyond the table counts as none
        {1, -1, true, false, {2}, {3}},
        {2, 0, false, true, {2}, {2}}, // two weapons: the second box lists the weapons
        {1, 1, true, true, {1, 2}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "actor " << c.ActorId << " class " << c.ClassId << " byClass " << c.ByClass
                                        << " two " << c.TwoWeapons);
        // The temporary actor lives until the end of this statement, and the lists are held by
        // value, so they can be read afterwards.
        const auto lists = EquipmentLists(*Actor(c.ActorId, c.ClassId, c.TwoWeapons), Items, c.ByClass, kClassCount);
        EXPECT_EQ(lists[0], c.Weapons);
        EXPECT_EQ(lists[1], c.Shields);
        EXPECT_EQ(lists[2], V{4});
        EXPECT_EQ(lists[3], V{5});
        EXPECT_EQ(lists[4], V{6});
    }
}

// A two-handed weapon cannot share the first two boxes with another item. On loading, the second
// box gives way; after a choice, the box just chosen keeps its item and the other is emptied. The
// return value tells whether a clearing took place.
TEST_F(ActorRules, TwoHandedRules) {
    enum TAction { load, weapon, shield };
    struct TCase {
        TAction Action;
        int Weapon, Shield, Chosen;
        int ExpectWeapon, ExpectShield;
        bool Cleared;
    };
    // In "load 1, 2" the axe sits in the second box and is removed there, while the sword stays.
    // Item 99 does not exist and counts as one-handed, so 99 and 3 are both kept. Choosing the axe
    // in the second box returns true even when the weapon box was already 0, whereas loading the
    // axe with an empty second box returns false.
    const TCase cases[] = {
        {load, 2, 3, 0, 2, 0, true},    {load, 1, 3, 0, 1, 3, false},   {load, 1, 2, 0, 1, 0, true},
        {load, 2, 0, 0, 2, 0, false},   {load, 0, 0, 0, 0, 0, false},   {load, 99, 3, 0, 99, 3, false},
        {weapon, 1, 3, 2, 2, 0, true},  {weapon, 0, 2, 1, 1, 0, true},  {weapon, 0, 3, 1, 1, 3, false},
        {shield, 2, 0, 3, 0, 3, true},  {shield, 2, 0, 0, 2, 0, false}, {shield, 1, 0, 2, 0, 2, true},
        {shield, 1, 0, 3, 1, 3, false}, {shield, 0, 0, 2, 0, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Action << ": " << c.Weapon << "/" << c.Shield << " <- " << c.Chosen);
        const auto owner = Actor(1);
        TNoxPlayerItem& actor = *owner;
        actor.SetInitialEquip(0, c.Weapon);
        actor.SetInitialEquip(1, c.Shield);
        // The armour box is filled as a control: none of the three functions may touch it.
        actor.SetInitialEquip(2, 4);
        bool cleared = false;
        switch (c.Action) {
        // Chosen has no meaning for a load and is 0 in those rows; the correction works on the
        // stored pair alone.
        case load: cleared = TwoHandedCorrection(actor, Items); break;
        case weapon: cleared = WeaponChosen(actor, c.Chosen, Items); break;
        case shield: cleared = ShieldChosen(actor, c.Chosen, Items); break;
        }
        EXPECT_EQ(actor.GetInitialEquip(0), c.ExpectWeapon);
        EXPECT_EQ(actor.GetInitialEquip(1), c.ExpectShield);
        EXPECT_EQ(actor.GetInitialEquip(2), 4);
        EXPECT_EQ(cleared, c.Cleared);
    }
}

// The value is the parameter at the initial level plus the bonuses of the equipped items the actor
// may use. Actor 1 gets 50 + 3 = 53 spirit from the sword. Actor 2 gets 50 + 7 = 57 defence from
// the shield but no attack from the sword, although it is equipped.
TEST_F(ActorRules, NowValueAddsTheBonusesOfUsableItems) {
    struct TCase {
        int ActorId, InitialLevel, Param, Expected;
    };
    // At levels 0 and 100 the result is 0 and not 10: a level outside the curve drops the item
    // bonuses too, even with the usable sword equipped.
    const TCase cases[] = {
        {1, 5, TParamCurves::paramAttack, 50 + 10}, // the sword is usable by actor 1
        {2, 5, TParamCurves::paramAttack, 50},      // and not by actor 2
        {1, 5, TParamCurves::paramSpirit, 53},      {2, 5, TParamCurves::paramDefense, 57}, // the shield is actor 2's
        {1, 5, TParamCurves::paramMaxHp, 500},                                              // no bonus on HP
        {1, 0, TParamCurves::paramAttack, 0},                                               // a damaged level reads 0
        {1, 100, TParamCurves::paramAttack, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "actor " << c.ActorId << " L" << c.InitialLevel << " p" << c.Param);
        const auto owner = Actor(c.ActorId);
        TNoxPlayerItem& actor = *owner;
        actor.InitialLevel = c.InitialLevel;
        // Values are written at level 5 alone, the level of the valid cases, so reading a wrong
        // level would not give the expected sums.
        actor.SetParam(TParamCurves::paramMaxHp, 5, 500);
        for (int p = 2; p < 6; ++p) actor.SetParam(p, 5, 50);
        actor.SetInitialEquip(0, 1);
        actor.SetInitialEquip(1, 3);
        // An equipped id without an item must be passed over and add nothing.
        actor.SetInitialEquip(4, 77); // no such item
        EXPECT_EQ(NowValue(actor, c.Param, Items, false, kClassCount), c.Expected);
    }
}

// Two entries share level 5 and are appended with the higher skill first, so the order by skill
// within a level is really tested. The ids are then given anew from 1 in the sorted order.
TEST(ActorLearning, SortOrdersByLevelThenSkillAndRenumbers) {
    TNoxPlayerLearning list;
    for (auto [level, skill] : {std::pair{5, 3}, {2, 9}, {5, 1}}) {
        auto& entry = list.Append();
        entry.Level = level;
        entry.SkillId = skill;
    }
    SortLearnings(list);
    std::vector<std::tuple<int, int, int>> got;
    for (int i = 0; i < list.Count(); ++i) got.emplace_back(list[i].Id, list[i].Level, list[i].SkillId);
    EXPECT_EQ(got, (std::vector<std::tuple<int, int, int>>{{1, 2, 9}, {2, 5, 1}, {3, 5, 3}}));
}

TEST(ActorLearning, Choices) {
    struct TCase {
        int SkillCount;
        std::vector<int> Excluded;
        int Remembered;
        std::vector<int> Ids;
        int Selected;
    };
    const TCase cases[] = {
        {6, {5, 0, 11, -3}, 5, {1, 2, 3, 4, 6}, 4}, // ids outside 1..count ignored
        {6, {}, 20, {1, 2, 3, 4, 5, 6}, 0},         // none at least the remembered: line 0
        {3, {1, 2, 3}, 1, {}, -1},
        {0, {}, 1, {}, -1},
    };
    for (const auto& c : cases) {
        const auto got = LearningChoices(c.SkillCount, c.Excluded, c.Remembered);
        EXPECT_EQ(got.Ids, c.Ids);
        EXPECT_EQ(got.Selected, c.Selected);
    }
}

// Slots are used from the front: valid commands, then a single 0 as the next free slot, then -1 in
// the rest. The first value that is not a valid command becomes that 0, and what follows is
// dropped even if it is valid.
TEST(CommandSlots, Rebuild) {
    using S = std::array<int32_t, 6>;
    using E = std::array<bool, 6>;
    struct TCase {
        S Stored;
        int Commands;
        S Result;
        E Enabled;
    };
    // With five commands, {4, 9, 2, ...} keeps 4, turns 9 into 0 and loses the 2. A full row of
    // six has no free slot and stays as it is. A row of -1 still gets a 0 in front, so the first
    // slot can always be filled.
    const TCase cases[] = {
        {{4, 9, 2, 0, 0, 0}, 5, {4, 0, -1, -1, -1, -1}, {true, true, false, false, false, false}},
        {{1, 2, 9, 3, 0, 0}, 5, {1, 2, 0, -1, -1, -1}, {true, true, true, false, false, false}},
        {{1, 3, 0, -1, -1, -1}, 2, {1, 0, -1, -1, -1, -1}, {true, true, false, false, false, false}},
        {{0, 3, 2, 1, 0, 0}, 5, {0, -1, -1, -1, -1, -1}, {true, false, false, false, false, false}},
        {{1, 2, 3, 4, 5, 6}, 6, {1, 2, 3, 4, 5, 6}, {true, true, true, true, true, true}},
        {{-1, -1, -1, -1, -1, -1}, 0, {0, -1, -1, -1, -1, -1}, {true, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        TBattleCommandSlots slots;
        for (int s = 0; s < 6; ++s) slots.SetCommand(s, c.Stored[static_cast<size_t>(s)]);
        // Index 6 lies behind the six slots shown, and its value must come through the rebuild
        // untouched.
        slots.Set(6, 77);
        const auto view = RebuildCommandSlots(slots, c.Commands);
        S got{};
        for (int s = 0; s < 6; ++s) got[static_cast<size_t>(s)] = slots.GetCommand(s);
        EXPECT_EQ(got, c.Result);
        EXPECT_EQ(view.Enabled, c.Enabled);
        EXPECT_EQ(slots.Get(6), 77); // the unused slot is carried as it was
        // A slot has candidates exactly when it is enabled, the free slot included.
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(view.Candidates[static_cast<size_t>(s)].empty(), !c.Enabled[static_cast<size_t>(s)]) << s;
    }
}

// The slots hold 1, 3 and a free 0, with four commands. Slot 0 leaves out 3 but keeps its own 1,
// slot 1 leaves out 1 but keeps its own 3, and the free slot leaves out both. The 0 stays on offer
// in all three, so a slot can be emptied again.
TEST(CommandSlots, CandidatesLeaveOutTheOtherSlotsCommands) {
    TBattleCommandSlots slots;
    for (int s = 0; s < 6; ++s) slots.SetCommand(s, std::array{1, 3, 0, -1, -1, -1}[static_cast<size_t>(s)]);
    const auto view = RebuildCommandSlots(slots, 4);
    EXPECT_EQ(view.Candidates[0], (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(view.Candidates[1], (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(view.Candidates[2], (std::vector<int>{0, 2, 4}));
}

// Ranks as stored, id 1 first.
std::vector<int> Ranks(const TByteArray& ranks) {
    // Get counts from id 1 here, while the SetAt used to fill the arrays in the test below counts
    // from 0.
    std::vector<int> out;
    for (int id = 1; id <= ranks.Count(); ++id) out.push_back(ranks.Get(id));
    return out;
}

// The actor's rank arrays take the length of the state and attribute lists, with the class's ranks
// in front and the default 2 behind. Class states {0, 4} over four states give {0, 4, 2, 2}. The
// actor's former ranks play no part, whether there were more or fewer.
TEST(ReflectClass, RanksTakeTheListLengthsAndTheClassRanks) {
    using V = std::vector<int>;
    struct TCase {
        V ActorStates, JobStates;
        int StateCount;
        V ActorAttribs, JobAttribs;
        int AttribCount;
        V States, Attribs;
    };
    const TCase cases[] = {
        // The class's ranks over the lists' lengths; ids beyond its arrays the default.
        {{}, {0, 4}, 4, {}, {1}, 3, {0, 4, 2, 2}, {1, 2, 2}},
        // Longer actor arrays are cut to the lists; the actor's own ranks are all replaced.
        {{4, 4, 4, 4, 4}, {1, 0}, 2, {0, 0, 0, 0}, {}, 1, {1, 0}, {2}},
        // A class with more ranks than the lists gives only the listed ones.
        {{3}, {0, 1, 2, 3}, 3, {3}, {4, 3, 1}, 2, {0, 1, 2}, {4, 3}},
        // Empty lists leave empty arrays.
        {{1, 1}, {3}, 0, {1}, {3}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "counts " << c.StateCount << ", " << c.AttribCount);
        TNoxPlayerItem actor;
        TNoxJobItem job;
        // The array is first sized with its own default and then overwritten from index 0, so its
        // length is that of the given values.
        auto fill = [](TByteArray& ranks, const V& values) {
            ranks.Resize(static_cast<int32_t>(values.size()), ranks.Default());
            for (size_t i = 0; i < values.size(); ++i)
                ranks.SetAt(static_cast<long>(i), static_cast<uint8_t>(values[i]));
        };
        fill(actor.StateRanks, c.ActorStates);
        fill(actor.AttribRanks, c.ActorAttribs);
        fill(job.StateRanks, c.JobStates);
        fill(job.AttribRanks, c.JobAttribs);
        ReflectClass(actor, job, c.StateCount, c.AttribCount);
        EXPECT_EQ(Ranks(actor.StateRanks), c.States);
        EXPECT_EQ(Ranks(actor.AttribRanks), c.Attribs);
    }
}

// Values differ between class and actor wherever both are set, so the checks can tell a copied
// field from a kept one. ClassId is the exception: it is 3, the job's own id, and must stay.
TEST(ReflectClass, CopiesTheClassFieldsAndKeepsTheActorsOwn) {
    TNoxJobItem job;
    job.Id = 3;
    job.Name = "knight";
    job.TwoWeapons = 1;
    // The class has 0 where the actor below has 1, so the flag must be really overwritten and not
    // merely switched on.
    job.FixedEquipment = 0;
    job.AiControl = 1;
    job.StrongDefense = 1;
    job.Parameters.SetParam(TParamCurves::paramMaxHp, 1, 999);
    job.Parameters.SetParam(TParamCurves::paramAttack, 10, 321);
    job.ExpBase = 11;
    job.ExpIncrease = 22;
    job.ExpCorrection = 33;
    job.BattlerAnimation = 5;
    const int commands[] = {2, 1, 0, -1, -1, -1};
    for (int s = 0; s < TBattleCommandSlots::UsedSlots; ++s) job.SetBattleCommand(s, commands[s]);
    // The class's seventh value is 88 and the actor's 55. Copying the whole slot array instead of
    // the used slots would bring the 88 across.
    job.BattleCommands.Set(6, 88);

    struct TCase {
        const char* Name;
        std::vector<std::pair<int, int>> ActorLearning, JobLearning;
    };
    // The first case has levels 5 and 2 in that order and expects them unsorted, so the copy must
    // not sort. It also has fewer entries than the actor, which shows that no old entry stays
    // behind the new ones.
    const TCase cases[] = {
        {"replaced in the class's order", {{1, 9}, {2, 8}, {3, 7}}, {{5, 4}, {2, 6}}},
        {"an empty class list empties the actor's", {{1, 9}}, {}},
        {"into an empty list", {}, {{1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The job is shared by the cases, so its list is emptied first; the actor is built anew in
        // each round.
        job.Learning.Clear();
        for (const auto& [level, skill] : c.JobLearning) {
            auto& entry = job.Learning.Append();
            entry.Level = level;
            entry.SkillId = skill;
        }
        TNoxPlayerItem actor;
        actor.Id = 7;
        actor.Name = "hero";
        actor.ClassId = 3;
        actor.InitialLevel = 4;
        actor.FixedEquipment = 1;
        actor.SetInitialEquip(0, 12);
        actor.BattleCommands.Set(6, 55);
        for (const auto& [level, skill] : c.ActorLearning) {
            auto& entry = actor.Learning.Append();
            entry.Level = level;
            entry.SkillId = skill;
        }
        ReflectClass(actor, job, 1, 1);

        EXPECT_EQ(std::vector<int>({actor.TwoWeapons, actor.FixedEquipment, actor.AiControl, actor.StrongDefense}),
                  std::vector<int>({1, 0, 1, 1}));
        EXPECT_EQ(actor.GetParam(TParamCurves::paramMaxHp, 1), 999);
        EXPECT_EQ(actor.GetParam(TParamCurves::paramAttack, 10), 321);
        // The whole table is compared, not just the two values set above. ASSERT ends the test at
        // the first difference, where EXPECT could print one message for each level of each
        // parameter.
        for (int param = 0; param < TParamCurves::ParamCount; ++param)
            for (int level = 1; level <= TParamCurves::MaxLevel; ++level)
                ASSERT_EQ(actor.GetParam(param, level), job.GetParam(param, level)) << param << " L" << level;
        EXPECT_EQ(std::vector<int>({actor.ExpBase, actor.ExpIncrease, actor.ExpCorrection}),
                  std::vector<int>({11, 22, 33}));
        EXPECT_EQ(actor.BattlerAnimation, 5);
        for (int s = 0; s < TBattleCommandSlots::UsedSlots; ++s) EXPECT_EQ(actor.GetBattleCommand(s), commands[s]) << s;
        EXPECT_EQ(actor.BattleCommands.Get(6), 55); // the unused slot stays the actor's
        std::vector<std::pair<int, int>> learned;
        for (int i = 0; i < actor.Learning.Count(); ++i)
            learned.emplace_back(actor.Learning[i].Level, actor.Learning[i].SkillId);
        EXPECT_EQ(learned, c.JobLearning);
        // The actor's identity, starting level and equipment are not the class's to give, and must
        // survive the copy.
        EXPECT_EQ(actor.Id, 7);
        EXPECT_EQ(actor.Name, "hero");
        EXPECT_EQ(actor.ClassId, 3);
        EXPECT_EQ(actor.InitialLevel, 4);
        EXPECT_EQ(actor.GetInitialEquip(0), 12);
    }
}

} // namespace
