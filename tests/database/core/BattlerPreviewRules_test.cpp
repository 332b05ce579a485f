// The battler previews' cells, poses, speeds and weapon layers, and an actor's battle
// row move.
#include "database/core/BattleScene.h"
#include "database/core/BattlerPreviewRules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace zev;

// Cells are 48 wide and the counter repeats every four counts, so eight counts show two full
// rounds. The step sequence visits columns 1, 0, 1, 2; the hold sequence runs 0, 1, 2 and stays on
// 2 for one more count.
TEST(BattlerPreviewRules, CellSequences) {
    std::vector<int> step, hold;
    for (int c = 0; c < 8; ++c) {
        step.push_back(CellX(c, kCellsStep));
        hold.push_back(CellX(c, kCellsHold));
    }
    EXPECT_EQ(step, (std::vector<int>{48, 0, 48, 96, 48, 0, 48, 96}));
    EXPECT_EQ(hold, (std::vector<int>{0, 48, 96, 96, 0, 48, 96, 96}));
    EXPECT_EQ(CellX(-1, kCellsStep), 96); // never indexes outside the table
}

// Pose 33 would become attack pose 1 if the value were wrapped at 32, so its false result shows
// that poses are compared as they are.
TEST(BattlerPreviewRules, OnlyTheAttackPosesStepAtTheSetsSpeed) {
    struct TCase {
        int Pose;
        bool AtSpeed;
    };
    // The two attacks, their neighbours, the ends of the pose list and values beyond it.
    for (const TCase c : {TCase{0, false},
                          {1, true},
                          {2, true},
                          {3, false},
                          {11, false},
                          {31, false},
                          {-1, false},
                          {32, false},
                          {33, false}})
        EXPECT_EQ(PoseAtSpeed(c.Pose), c.AtSpeed) << c.Pose;
}

TEST(BattlerPreviewRules, PoseCycleRestartsAtAPoseWithoutPicture) {
    struct TCase {
        int Tick, Pose;
    };
    // Each pose lasts 16 ticks and there are 32 of them: 511 div 16 is 31, and 512 starts again at
    // 0. A negative tick gives pose 0.
    for (const TCase c : {TCase{0, 0}, {15, 0}, {16, 1}, {511, 31}, {512, 0}, {-5, 0}})
        EXPECT_EQ(PoseAt(c.Tick), c.Pose);
    const std::set<int> withPicture{0, 1, 2};
    auto has = [&](int pose) { return withPicture.count(pose) > 0; };
    // 47 div 16 is 2, a pose with a picture, so the tick is left alone.
    int tick = 47;
    EXPECT_EQ(CyclePose(tick, has), 2);
    EXPECT_EQ(tick, 47);
    // 48 div 16 is 3, which has no picture. CyclePose then also sets the caller's tick to 0, so
    // that the next calls count on from pose 0.
    tick = 48;
    EXPECT_EQ(CyclePose(tick, has), 0);
    EXPECT_EQ(tick, 0);
}

TEST(BattlerPreviewRules, SpeedIntervals) {
    struct TCase {
        int Speed, Interval;
    };
    // Speeds 8, 14 and 20 give ten times their value. The other values here fall back to 200; 5
    // does not become 50, and -8 is not taken as 8.
    for (const TCase c : {TCase{8, 80}, {14, 140}, {20, 200}, {5, 200}, {0, 200}, {-8, 200}})
        EXPECT_EQ(SpeedInterval(c.Speed), c.Interval) << c.Speed;
}

TEST(BattlerPreviewRules, WeaponLayers) {
    using L = std::vector<TWeaponLayer>;
    struct TCase {
        int Mode, K;
        L Layers;
    };
    // The order within a list is part of the result: the weapon comes before the right pose but
    // after the left one. Step 3 has no layers at all.
    const TCase cases[] = {
        {wpRightHand, 0, {wlWeapon, wlRightPose}},
        {wpLeftHand, 2, {wlLeftPose, wlWeapon}},
        {wpBothHands, 1, {wlWeapon, wlRightPose}},
        {wpNoActor, 0, {wlWeapon}},
        {wpRightHand, 3, {}},
        {wpNoActor, 3, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(WeaponLayers(c.Mode, c.K), c.Layers) << c.Mode << "/" << c.K;
}

// An origin is index times width, 7 * 64 = 448, for indexes 0 to 7. Outside that range the result
// is empty; INT32_MAX * 64 would not fit in 32 bits.
TEST(BattlerPreviewRules, StripOrigins) {
    EXPECT_EQ(StripOrigin(0, 48), 0);
    EXPECT_EQ(StripOrigin(7, 64), 448);
    EXPECT_FALSE(StripOrigin(8, 48).has_value());
    EXPECT_FALSE(StripOrigin(-1, 48).has_value());
    EXPECT_FALSE(StripOrigin(INT32_MAX, 64).has_value());
}

// A move shifts X by 24 and keeps the result in 24..296: 290 + 24 = 314 is cut to 296, and 30 - 24
// = 6 is raised to 24.
TEST(BattleScene, RowMove) {
    EXPECT_EQ(RowMove(290, true), 296);
    EXPECT_EQ(RowMove(200, true), 224);
    EXPECT_EQ(RowMove(200, false), 176);
    EXPECT_EQ(RowMove(30, false), 24);
}

} // namespace
