// The battler previews' cells, poses, speeds and weapon layers, and the battle screen
// preview's member placement and stepped dragging.
#include "database/core/BattleScene.h"
#include "database/core/BattlerPreviewRules.h"

#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Ground.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace zev;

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

TEST(BattlerPreviewRules, PoseCycleRestartsAtAPoseWithoutPicture) {
    struct TCase {
        int Tick, Pose;
    };
    for (const TCase c : {TCase{0, 0}, {15, 0}, {16, 1}, {511, 31}, {512, 0}, {-5, 0}})
        EXPECT_EQ(PoseAt(c.Tick), c.Pose);
    const std::set<int> withPicture{0, 1, 2};
    auto has = [&](int pose) { return withPicture.count(pose) > 0; };
    int tick = 47;
    EXPECT_EQ(CyclePose(tick, has), 2);
    EXPECT_EQ(tick, 47);
    tick = 48;
    EXPECT_EQ(CyclePose(tick, has), 0);
    EXPECT_EQ(tick, 0);
}

TEST(BattlerPreviewRules, SpeedIntervals) {
    struct TCase {
        int Speed, Interval;
    };
    for (const TCase c : {TCase{8, 80}, {14, 140}, {20, 200}, {5, 200}, {0, 200}, {-8, 200}})
        EXPECT_EQ(SpeedInterval(c.Speed), c.Interval) << c.Speed;
}

TEST(BattlerPreviewRules, WeaponLayers) {
    using L = std::vector<TWeaponLayer>;
    struct TCase {
        int Mode, K;
        L Layers;
    };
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

TEST(BattlerPreviewRules, StripOrigins) {
    EXPECT_EQ(StripOrigin(0, 48), 0);
    EXPECT_EQ(StripOrigin(7, 64), 448);
    EXPECT_FALSE(StripOrigin(8, 48).has_value());
    EXPECT_FALSE(StripOrigin(-1, 48).has_value());
    EXPECT_FALSE(StripOrigin(INT32_MAX, 64).has_value());
}

TEST(BattleScene, SortTroopMembersBackToFront) {
    std::vector<TMonsterOrder> members{{0, 10, 120}, {1, 20, 100}, {2, 30, 120}, {3, 40, 100}};
    SortTroopMembers(members);
    std::vector<int> order;
    for (const auto& m : members) order.push_back(m.Member);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 0}));
}

TEST(BattleScene, PlaceTroopMember) {
    const TNoxGround terrains;
    struct TCase {
        TMemberInput Member;
        int Span;
        TMemberPlace Expected; // left, top, bottom, centre, opacity
    };
    // A 64 x 41 sheet at (100, 80): bottom 80 + 20.
    const TMemberInput odd{0, 1, 100, 80, 64, 41, false, false};
    TMemberInput hidden = odd, faint = odd, both = odd, low = odd, high = odd;
    hidden.Hidden = true;
    faint.Translucent = true;
    both.Hidden = both.Translucent = true;
    low.Y = 300;
    high.Y = -50;
    const TCase cases[] = {
        {odd, 40, {68, 60, 100, 100, 255}}, // the battle screen page: 2 (h div 2)
        {odd, 41, {68, 59, 100, 100, 255}}, // the troop page: h
        {hidden, 40, {68, 60, 100, 100, 80}}, {faint, 40, {68, 60, 100, 100, 160}},
        {both, 40, {68, 60, 100, 100, 80}},   {low, 40, {68, 190, 230, 100, 255}}, // the bottom stays at 230
        {high, 41, {68, 0, 41, 100, 255}},                                         // and at least the span
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.Member.Y << " span " << c.Span << " hidden " << c.Member.Hidden);
        const auto got = PlaceTroopMember(c.Member, false, c.Span, 0, terrains);
        EXPECT_EQ(got.Left, c.Expected.Left);
        EXPECT_EQ(got.Top, c.Expected.Top);
        EXPECT_EQ(got.Bottom, c.Expected.Bottom);
        EXPECT_EQ(got.CentreX, c.Expected.CentreX);
        EXPECT_EQ(got.Opacity, c.Expected.Opacity);
    }
    // Automatic placement takes the formation's place, whatever the stored position.
    TMemberInput second{1, 3, 0, 0, 64, 41, false, false}, moved = second;
    moved.X = 250;
    moved.Y = 10;
    const auto a = PlaceTroopMember(second, true, 40, 0, terrains);
    const auto b = PlaceTroopMember(moved, true, 40, 0, terrains);
    EXPECT_EQ(a.CentreX, b.CentreX);
    EXPECT_EQ(a.Bottom, b.Bottom);
    EXPECT_EQ(a.CentreX, TNoxBattle::PositionX(0, 1, 32, 1, 3, 0, terrains));
    EXPECT_EQ(a.Left, a.CentreX - 32);
}

TEST(BattleScene, StepDragAndSnap) {
    struct TCase {
        int Pointer, Kept, Value, Step;
        int ExpectKept, ExpectValue, Snapped;
    };
    const TCase cases[] = {
        {110, 100, 100, 4, 108, 108, 108},                                    // 10 past: two steps
        {102, 100, 100, 4, 100, 100, 100},                                    // half a step is not enough
        {103, 100, 100, 4, 104, 104, 104}, {90, 100, 101, 4, 92, 93, 92},     // remainder 1 snaps down
        {90, 100, 103, 4, 92, 95, 96},                                        // remainder 3 snaps up
        {500, 100, 290, 4, 108, 298, 296},                                    // stops at the first step past the bound
        {0, 100, 26, 4, 96, 22, 24},                                          // and below the lower bound
        {110, 100, 100, 1, 110, 110, 110},                                    // Shift: steps of 1
        {0, 100, 30, 1, 94, 24, 24},       {400, 100, 296, 1, 100, 296, 296}, // already at the bound: nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Pointer << " " << c.Kept << " " << c.Value << " step " << c.Step);
        int kept = c.Kept, value = c.Value;
        StepDrag(c.Pointer, kept, value, c.Step, 24, 296);
        EXPECT_EQ(kept, c.ExpectKept);
        EXPECT_EQ(value, c.ExpectValue);
        EXPECT_EQ(SnapToStep(value, c.Step, 24, 296), c.Snapped);
    }
    EXPECT_EQ(SnapToStep(26, 4, 24, 296), 24); // exactly half rounds down
    EXPECT_EQ(SnapToStep(194, 4, 24, 192), 192);
}

TEST(BattleScene, RowMove) {
    EXPECT_EQ(RowMove(290, true), 296);
    EXPECT_EQ(RowMove(200, true), 224);
    EXPECT_EQ(RowMove(200, false), 176);
    EXPECT_EQ(RowMove(30, false), 24);
}

} // namespace
