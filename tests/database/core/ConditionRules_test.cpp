// The condition page's rules: enabling and captions by change mode, usage and entry,
// the colour sample points, and the set the pose preview shows at a tick.
#include "database/core/ConditionRules.h"

#include <gtest/gtest.h>

namespace {

using zev::ConditionView;
using zev::TNoxStatusItem;

// A condition with the given HP and MP modes and usage, the rest at its defaults.
void SetModes(TNoxStatusItem& c, int32_t hpMode, int32_t mpMode, uint8_t usage) {
    c.HpChangeKind = hpMode;
    c.MpChangeKind = mpMode;
    // Usage 1 opens the map fields beside the battle fields. Usage 0 and the unknown 9 open the
    // battle fields only.
    c.StatusKind = usage;
}

// Modes 0 and 1 enable a group, while 2 and unknown modes disable it. The caption's word follows
// the mode alone: 0 gives "减少" and anything else here gives "增加", even where the first entry has
// the fields switched off.
TEST(ConditionViewRules, HpAndMpGroupsFollowModeUsageAndEntry) {
    struct Case {
        int32_t mode;
        uint8_t usage;
        bool first;
        bool battle, map;
        const char* word;
    };
    const Case cases[] = {
        {0, 0, false, true, false, "减少"},
        {0, 1, false, true, true, "减少"},
        {1, 0, false, true, false, "增加"},
        {1, 1, false, true, true, "增加"},
        {2, 0, false, false, false, "增加"},
        {2, 1, false, false, false, "增加"},
        {0, 1, true, false, false, "减少"},
        {1, 1, true, false, false, "增加"},
        {2, 1, true, false, false, "增加"},
        // Damaged values: an unknown mode changes nothing, an unknown usage is battle only.
        {7, 1, false, false, false, "增加"},
        {-1, 1, false, false, false, "增加"},
        {0, 9, false, true, false, "减少"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " usage " << int(c.usage) << " first " << c.first);
        // HP carries the case's mode with MP at "no change", then the other way round.
        TNoxStatusItem r;
        // MP is put on mode 2, which enables nothing, so an MP flag that turns on here could only
        // have come from the HP mode.
        SetModes(r, c.mode, 2, c.usage);
        const auto hp = ConditionView(r, c.first);
        EXPECT_EQ(hp.HpBattle, c.battle);
        EXPECT_EQ(hp.HpMap, c.map);
        EXPECT_FALSE(hp.MpBattle);
        EXPECT_FALSE(hp.MpMap);
        EXPECT_EQ(hp.HpBattleCaption, std::string("战斗中每回合") + c.word + "的 HP 值");
        EXPECT_EQ(hp.HpMapCaption, std::string("在地图移动中") + c.word + "的 HP 值");
        // Both modes are written again, so the condition can be reused without leftovers from the
        // HP half.
        SetModes(r, 2, c.mode, c.usage);
        const auto mp = ConditionView(r, c.first);
        EXPECT_EQ(mp.MpBattle, c.battle);
        EXPECT_EQ(mp.MpMap, c.map);
        EXPECT_FALSE(mp.HpBattle);
        EXPECT_EQ(mp.MpBattleCaption, std::string("战斗中每回合") + c.word + "的 MP 值");
        // The map captions are not the same text with HP and MP exchanged: this one has "移动时"
        // where the HP caption has "移动中".
        EXPECT_EQ(mp.MpMapCaption, std::string("在地图移动时") + c.word + "的 MP 值");
    }
}

TEST(ConditionViewRules, FirstConditionLeavesOnlyTheAlwaysEnabledFields) {
    TNoxStatusItem c;
    // These modes, the usage and the three settings below would enable every flag in the list.
    // Whatever is off in the first pass of the list's check for the first entry is therefore off
    // because of the entry itself, not because of its data.
    SetModes(c, 0, 0, 1);
    c.ParamChange = 0;
    c.RestrictPhysical = 1;
    c.RestrictMental = 1;
    for (bool first : {false, true}) {
        SCOPED_TRACE(first);
        const auto v = ConditionView(c, first);
        // The same data must give all of these flags on for an ordinary entry and all off for the
        // first one.
        for (bool flag : {v.Options, v.Priority, v.Restriction, v.Recovery, v.ParamModes, v.ParamChecks, v.HitRate,
                          v.SkillLimits, v.PhysicalLimit, v.MentalLimit, v.Pose, v.HpModes, v.MpModes})
            EXPECT_EQ(flag, !first);
    }
}

TEST(ConditionViewRules, ChecksAndLimitsFollowTheirSwitches) {
    struct Case {
        int32_t paramMode;
        uint8_t physical, mental;
        bool checks, physicalOn, mentalOn;
    };
    // The parameter checks are open in modes 0 and 1 and closed in 2 and in the unknown 5. Each
    // limit follows its own switch, whatever the parameter mode or the other switch says.
    const Case cases[] = {
        {0, 0, 0, true, false, false},
        {1, 1, 0, true, true, false},
        {2, 0, 1, false, false, true},
        {5, 1, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paramMode);
        TNoxStatusItem r;
        r.ParamChange = c.paramMode;
        r.RestrictPhysical = c.physical;
        r.RestrictMental = c.mental;
        const auto v = ConditionView(r, false);
        EXPECT_EQ(v.ParamChecks, c.checks);
        EXPECT_EQ(v.PhysicalLimit, c.physicalOn);
        EXPECT_EQ(v.MentalLimit, c.mentalOn);
    }
}

TEST(ConditionColourRules, SamplePointsCoverTwoRowsOfTen) {
    struct Case {
        int k, x, y;
    };
    // Points lie 16 apart, ten to a row: X is k mod 10 * 16 and Y is 56 + k div 10 * 16. So k = 19
    // gives 9 * 16 = 144 and 56 + 16 = 72, and k = 10 starts the second row.
    const Case cases[] = {{0, 0, 56}, {1, 16, 56}, {9, 144, 56}, {10, 0, 72}, {19, 144, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(zev::ConditionColourPoint(c.k).X, c.x);
        EXPECT_EQ(zev::ConditionColourPoint(c.k).Y, c.y);
    }
}

TEST(ConditionPreviewRules, EachSetShowsForSixteenTicks) {
    struct Case {
        int counter, sets;
        std::optional<int> set;
    };
    // The set is counter div 16, taken modulo the number of sets: 47 gives 2, and 48 gives 3,
    // which wraps to 0. With a single set, 100 gives 6 and still shows set 0. No sets or a
    // negative number gives no set, which also keeps a zero out of the modulo.
    const Case cases[] = {
        {0, 3, 0},  {15, 3, 0}, {16, 3, 1},  {31, 3, 1},           {32, 3, 2},
        {47, 3, 2}, {48, 3, 0}, {100, 1, 0}, {0, 0, std::nullopt}, {5, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << " of " << c.sets);
        EXPECT_EQ(zev::ConditionSetAt(c.counter, c.sets), c.set);
    }
}

} // namespace
