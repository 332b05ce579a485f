// The slot lists of the party and the menu order, the transition names and the
// record's slots by index.
#include "database/core/SystemSlotRules.h"

#include "ZEV_RT/ND_System.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

using zev::BuildSlots;
using zev::TSlotBuild;

// Gives the numbers of the enabled slots in ascending order, so a gap in the enabled run would
// show up in the comparison.
std::vector<int> EnabledSlots(const TSlotBuild& b) {
    std::vector<int> enabled;
    for (size_t s = 0; s < b.Slots.size(); ++s)
        if (b.Slots[s].Enabled) enabled.push_back(int(s));
    return enabled;
}

// The id each enabled slot shows (0 for "(无)").
std::vector<int32_t> Shown(const TSlotBuild& b) {
    std::vector<int32_t> shown;
    for (const auto& slot : b.Slots)
        if (slot.Enabled) shown.push_back(slot.Candidates.at(size_t(slot.Selected)));
    // at() is deliberate: a Selected of -1 on an enabled slot becomes a huge index and throws,
    // which fails the test instead of reading outside the list.
    return shown;
}

// Slots are enabled from the front up to and including the first one that shows 0, and Count is
// the number of members before that cut. For {1, 9, 2} with five actors, slot 0 shows 1, slot 1
// cannot show 9 and falls to 0, and slots 2 and 3 stay disabled, so Count is 1. For {2, 2} each
// slot finds its actor held by the other, so the cut comes at slot 0.
TEST(SystemSlotRules, PartySlots) {
    const struct {
        const char* Name;
        std::vector<int32_t> Members;
        std::vector<int> Enabled;
        std::vector<int32_t> Shown;
        int64_t Count;
    } cases[] = {
        {"one member", {3}, {0, 1}, {3, 0}, 1},
        {"two members", {3, 4}, {0, 1, 2}, {3, 4, 0}, 2},
        {"none", {}, {0}, {0}, 0},
        {"an actor the table lacks cuts there, once", {1, 9, 2}, {0, 1}, {1, 0}, 1},
        {"a zero member cuts", {2, 0, 3}, {0, 1}, {2, 0}, 1},
        {"a repeated actor cuts at its first slot", {2, 2}, {0}, {0}, 0},
        {"four members fill every slot", {5, 4, 3, 2}, {0, 1, 2, 3}, {5, 4, 3, 2}, 4},
        {"members past the slots count as holders", {1, 2, 3, 4, 5}, {0, 1, 2, 3}, {1, 2, 3, 4}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSlotBuild b = BuildSlots(c.Members, 4, 5);
        ASSERT_EQ(b.Slots.size(), 4u);
        EXPECT_EQ(EnabledSlots(b), c.Enabled);
        EXPECT_EQ(Shown(b), c.Shown);
        // Count is not limited by the number of slots: five valid members in four slots give 5.
        EXPECT_EQ(b.Count, c.Count);
        for (const auto& slot : b.Slots) {
            if (slot.Enabled) continue;
            EXPECT_TRUE(slot.Candidates.empty());
            EXPECT_EQ(slot.Selected, -1);
        }
    }
}

TEST(SystemSlotRules, CandidatesLeaveOutWhatOtherSlotsHold) {
    // A slot keeps its own id but loses those of the others. With {3, 1}, slot 0 lacks only 1,
    // slot 1 lacks only 3, and the free slot 2 lacks both.
    const TSlotBuild b = BuildSlots(std::vector<int32_t>{3, 1}, 4, 5);
    EXPECT_EQ(b.Slots[0].Candidates, (std::vector<int32_t>{0, 2, 3, 4, 5}));
    EXPECT_EQ(b.Slots[1].Candidates, (std::vector<int32_t>{0, 1, 2, 4, 5}));
    EXPECT_EQ(b.Slots[2].Candidates, (std::vector<int32_t>{0, 2, 4, 5}));
    // After "(无)" in slot 0 the party is empty: slot 0 lists every actor.
    const TSlotBuild empty = BuildSlots({}, 4, 5);
    EXPECT_EQ(empty.Slots[0].Candidates, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST(SystemSlotRules, CandidatesIgnoreIdsBeyondTheTable) {
    // SlotCandidates returns ids without the leading 0 that the built slots carry. For slot 1 the
    // others hold 2, 2 and 1, which leaves 3. In the second call the first three members are 2, 9,
    // 2: slot 0 loses its own 2 because slot 2 holds it as well, and 9 removes nothing from a
    // table of three.
    const std::vector<int32_t> members{2, 9, 2, 1};
    EXPECT_EQ(zev::SlotCandidates(members, 1, 3), (std::vector<int32_t>{3}));
    EXPECT_EQ(zev::SlotCandidates(std::span(members).first(3), 0, 3), (std::vector<int32_t>{1, 3}));
}

TEST(SystemSlotRules, ADamagedCountBuildsWithoutStalling) {
    std::vector<int32_t> members;
    // The ids run 1 to 5 over and over, so the input is long while the table stays tiny. The time
    // limit below guards against work that grows with the square of the member count.
    for (int i = 0; i < 100000; ++i) members.push_back(1 + i % 5);
    const auto start = std::chrono::steady_clock::now();
    const TSlotBuild b = BuildSlots(members, 4, 5);
    const auto took = std::chrono::steady_clock::now() - start;
    // Every id is held by another slot: slot 0 has none of them and cuts the party.
    EXPECT_EQ(EnabledSlots(b), std::vector<int>{0});
    EXPECT_EQ(Shown(b), std::vector<int32_t>{0});
    EXPECT_EQ(b.Count, 0);
    EXPECT_LT(took, std::chrono::seconds(1));
}

TEST(SystemSlotRules, MenuSlots) {
    // Eight commands, each once: no slot disabled, each slot lists only its own id.
    const std::vector<int32_t> all{8, 7, 6, 5, 4, 3, 2, 1};
    const TSlotBuild full = BuildSlots(all, 8, 8);
    EXPECT_EQ(EnabledSlots(full), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Shown(full), all);
    // With all eight ids in use, the other seven slots hold everything except the slot's own id,
    // so the only choices left are 0 and that id.
    for (size_t s = 0; s < 8; ++s) EXPECT_EQ(full.Slots[s].Candidates, (std::vector<int32_t>{0, all[s]}));
    // Five commands: each id appears in the lists of free slots only once per slot.
    const TSlotBuild five = BuildSlots(std::vector<int32_t>{1, 2, 3, 5, 8}, 8, 8);
    // Five commands fill slots 0 to 4, and slot 5 is the open one showing 0. It offers the unused
    // ids 4, 6 and 7.
    EXPECT_EQ(EnabledSlots(five), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(five.Slots[5].Candidates, (std::vector<int32_t>{0, 4, 6, 7}));
    for (const auto& slot : five.Slots) {
        const std::set<int32_t> unique(slot.Candidates.begin(), slot.Candidates.end());
        EXPECT_EQ(unique.size(), slot.Candidates.size());
    }
    EXPECT_EQ(EnabledSlots(BuildSlots({}, 8, 8)), std::vector<int>{0});
}

TEST(SystemSlotRules, TransitionNames) {
    const auto erase = zev::EraseTransitionNames();
    const auto show = zev::ShowTransitionNames();
    // The sizes are asserted first because the checks below index up to the last entry, 20 in one
    // list and 19 in the other.
    ASSERT_EQ(erase.size(), 21u);
    ASSERT_EQ(show.size(), 20u);
    EXPECT_STREQ(erase[0], "淡出画面");
    EXPECT_STREQ(erase[20], "光泽画面");
    EXPECT_STREQ(show[1], "全体随机画面");
    EXPECT_STREQ(show[2], "从下随机画面");
    EXPECT_STREQ(show[19], "没有变化");
}

TEST(SystemSlotRules, RecordSlotsInFieldOrder) {
    zev::TNoxSystem system;
    // Addresses are compared, not values: the fields of a fresh record may well be equal, so only
    // the pointer proves that an index reaches the right field.
    EXPECT_EQ(zev::MusicSlot(system, 0), &system.TitleMusic);
    EXPECT_EQ(zev::MusicSlot(system, 2), &system.BattleEndMusic);
    EXPECT_EQ(zev::MusicSlot(system, 7), &system.GameOverMusic);
    EXPECT_EQ(zev::SoundSlot(system, 0), &system.CursorSound);
    EXPECT_EQ(zev::SoundSlot(system, 11), &system.ItemUseSound);
    EXPECT_EQ(zev::TransitionSlot(system, 3), &system.BattleStartShow);
    EXPECT_EQ(zev::VehicleGraphic(system, 1).Name, &system.ShipName);
    EXPECT_EQ(zev::VehicleGraphic(system, 2).Index, &system.AirshipIndex);
    // These loops fix the valid ranges: 0 to 7 for music, 0 to 11 for sounds, 0 to 5 for
    // transitions and 0 to 2 for vehicles. Just outside them the answer is null.
    for (const int outside : {-1, 8}) EXPECT_EQ(zev::MusicSlot(system, outside), nullptr);
    for (const int outside : {-1, 12}) EXPECT_EQ(zev::SoundSlot(system, outside), nullptr);
    for (const int outside : {-1, 6}) EXPECT_EQ(zev::TransitionSlot(system, outside), nullptr);
    for (const int outside : {-1, 3}) EXPECT_EQ(zev::VehicleGraphic(system, outside).Name, nullptr);
}

} // namespace
