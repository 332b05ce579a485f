// The weapon dialog's attack preview without drawing: flight positions, picture cells
// and the attack cycle driven paint by paint.
#include "database/core/WeaponPreview.h"

#include "ZEV_RT/ND_Ground.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace zev;

TEST(WeaponPreview, FlightPositions) {
    struct Case {
        int path, a, b, d, n, x, y;
    };
    const Case cases[] = {
        {1, 100, 120, 40, 10, 171, 86},  // boomerang: out over the top
        {0, 100, 200, 40, 20, 170, 160}, // straight, half way
        {0, 100, 120, 40, 7, 216, 120},  // -140 x 7 div 40 = -24 (toward zero)
        {0, 300, 60, 40, 0, 240, 120},   // starts at the thrower
        {5, 100, 200, 40, 20, 170, 160}, // an unknown path throws straight
        {0, 100, 200, 0, 20, 100, 200},  // no duration: at the target
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "path " << c.path << " to " << c.a << "," << c.b << " n " << c.n);
        const auto p = FlightPosition(c.path, c.n, c.d, c.a, c.b);
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
    }
}

// A target 10 pixels left of the thrower: the boomerang keeps to an ellipse of radius 5
// around x 235, between the target and the thrower, and its height is half its width.
TEST(WeaponPreview, BoomerangStaysOnItsEllipse) {
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE(n);
        const auto p = FlightPosition(1, n, 40, 230, 120);
        EXPECT_LE(std::abs(p.X - 235), 5);
        EXPECT_LE(std::abs(p.Y - 120), 2);
    }
    EXPECT_EQ(FlightPosition(1, 0, 40, 230, 120).X, 240);  // leaves from the thrower
    EXPECT_LT(FlightPosition(1, 10, 40, 230, 120).Y, 120); // out over the top
    EXPECT_GT(FlightPosition(1, 30, 40, 230, 120).Y, 120); // back along the bottom
}

TEST(WeaponPreview, DurationsCellsAndAttackAll) {
    const int durations[][2] = {{0, 40}, {1, 80}, {2, 120}, {7, 40}, {-1, 40}};
    for (const auto& c : durations) EXPECT_EQ(FlightDuration(c[0]), c[1]) << "speed " << c[0];
    const bool all[] = {false, true, true, false, false};
    for (int target = 0; target < 5; ++target) EXPECT_EQ(AttackAllFromTarget(target), all[target]) << target;
    const int flying[] = {1, 0, 1, 2, 1};
    for (int phase = 0; phase < 5; ++phase) EXPECT_EQ(FlyingPictureCell(phase * 10 + 9), flying[phase]) << phase;
    const int weapon[] = {0, 1, 2, 0};
    for (int phase = 0; phase < 4; ++phase) EXPECT_EQ(WeaponPictureCell(phase * 10), weapon[phase]) << phase;
    // The three cells run twice per flight.
    std::vector<int> cells;
    for (int counter = 0; counter < 40; counter += 4) cells.push_back(FlyingCell(counter, 40));
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 1, 1, 2, 0, 0, 1, 1, 2}));
    EXPECT_EQ(FlyingCell(10, 0), 0);
}

// Members (x, y, height): the drawing order sorts by half the height + y, ties with the
// higher index first; a bottom below 230 is kept there.
TEST(WeaponPreview, FlightTargetsInDrawingOrder) {
    TNoxMonster monsters;
    monsters.Reset(1);
    TNoxGround terrains;
    TNoxMonGroupItem troop;
    const int members[][3] = {{100, 100, 40}, {200, 50, 20}, {300, 500, 30}, {150, 90, 60}};
    std::vector<TMemberSize> sizes;
    for (const auto& m : members) {
        auto& member = troop.Members.Append();
        member.MonsterId = 1;
        member.X = m[0];
        member.Y = m[1];
        sizes.push_back({41, m[2]});
    }
    const TTroopScene scene{troop, monsters, terrains, 0, sizes};
    const auto targets = FlightTargets(scene);
    const int want[][2] = {{200, 50}, {150, 90}, {100, 100}, {300, 215}};
    ASSERT_EQ(targets.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(targets[i].X, want[i][0]) << i;
        EXPECT_EQ(targets[i].Y, want[i][1]) << i;
    }
    troop.Members.Clear();
    EXPECT_TRUE(FlightTargets(TTroopScene{troop, monsters, terrains, 0, {}}).empty());
}

// Paints the scene once per timer tick until the attack cycle ends (back to waiting),
// answering the target index each finished hit aimed at.
struct Cycle {
    std::vector<int> hitTargets;
    std::vector<std::vector<TPoint>> flights;
    int ticks = 0;
};
Cycle RunCycle(TWeaponPreviewState& state, const TWeaponPreviewInputs& in) {
    Cycle cycle;
    while (state.Phase != TWeaponPreviewPhase::Attacking) {
        state.Tick();
        state.Step(in);
        if (++cycle.ticks > 1000) return cycle;
    }
    for (int guard = 0; guard < 100000 && state.Phase == TWeaponPreviewPhase::Attacking; ++guard) {
        const int target = state.TargetIndex, hits = state.HitCounter;
        auto step = state.Step(in);
        if (!step.Flights.empty()) cycle.flights.push_back(step.Flights);
        if (state.HitCounter != hits || state.Phase != TWeaponPreviewPhase::Attacking)
            cycle.hitTargets.push_back(target);
        state.Tick();
    }
    return cycle;
}

TWeaponPreviewInputs Thrown(int target, int members) {
    TWeaponPreviewInputs in;
    in.Attacks = 2;
    in.Flying = true;
    in.FlyingTarget = target;
    in.Duration = 40;
    for (int i = 0; i < members; ++i) in.Targets.push_back({40 + 30 * i, 100 + 10 * i});
    return in;
}

TEST(WeaponPreviewState, WaitsUntilTheCounterExceeds120ThenRestartsTheClock) {
    TWeaponPreviewState state;
    const auto in = Thrown(0, 1);
    for (int tick = 0; tick < 60; ++tick) {
        state.Tick();
        EXPECT_FALSE(state.Step(in).RestartClock);
        ASSERT_EQ(state.Phase, TWeaponPreviewPhase::Waiting) << "counter " << state.AttackCounter;
    }
    state.Tick(); // 122
    state.Step(in);
    EXPECT_EQ(state.Phase, TWeaponPreviewPhase::Restarting);
    EXPECT_EQ(state.AttackCounter, 0);
    EXPECT_TRUE(state.Step(in).RestartClock);
    EXPECT_EQ(state.Phase, TWeaponPreviewPhase::Attacking);
}

TEST(WeaponPreviewState, HitsFollowTheTargetMode) {
    struct Case {
        int target, members;
        std::vector<int> firstCycle, secondCycle;
    };
    const Case cases[] = {
        {3, 4, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}},
        {0, 4, {0, 0, 0}, {1, 1, 1}},
        {2, 3, {0, 0, 0}, {1, 1, 1}},
        {9, 2, {0, 0, 0}, {1, 1, 1}}, // an unknown target counts as one enemy
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " members " << c.members);
        TWeaponPreviewState state;
        const auto in = Thrown(c.target, c.members);
        EXPECT_EQ(RunCycle(state, in).hitTargets, c.firstCycle);
        EXPECT_EQ(RunCycle(state, in).hitTargets, c.secondCycle);
    }
}

TEST(WeaponPreviewState, FlightsPerTargetMode) {
    struct Case {
        int target;
        size_t flights;
        TPoint to; // where the flights of the first hit land
    };
    // Members at (40, 100), (70, 110), (100, 120); the centre is (70, 110).
    const Case cases[] = {{0, 1, {40, 100}}, {1, 1, {70, 110}}, {2, 3, {100, 120}}, {3, 1, {40, 100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        TWeaponPreviewState state;
        auto in = Thrown(c.target, 3);
        const auto cycle = RunCycle(state, in);
        ASSERT_FALSE(cycle.flights.empty());
        EXPECT_EQ(cycle.flights.front().size(), c.flights);
        // The first hit's flight runs from counter 2 to 38: its last position is one
        // step short of the target.
        const auto& last = cycle.flights[18];
        const auto expected = FlightPosition(0, 38, 40, c.to.X, c.to.Y);
        EXPECT_EQ(last.back().X, expected.X);
        EXPECT_EQ(last.back().Y, expected.Y);
    }
}

TEST(WeaponPreviewState, WhenAHitEnds) {
    struct Case {
        const char* name;
        int kind, animationFrames, poseFrames, frame, flying, duration;
        int counterAtEnd; // the attack counter of the paint that ends the first hit
    };
    const Case cases[] = {
        {"picture pose", 0, 0, 0, 0, false, 40, 60},
        {"fast throw ends with the swing", 0, 0, 0, 0, true, 40, 60},
        {"slow throw waits for its flight", 0, 0, 0, 0, true, 120, 120},
        {"pose animation not at its end", 0, 0, 5, 3, false, 40, -1},
        {"pose animation at its end", 0, 0, 5, 4, false, 40, 60},
        {"battle animation at its end", 1, 4, 0, 3, false, 40, 0},
        {"battle animation running", 1, 4, 0, 2, false, 40, -1},
        {"unknown kind counts as a weapon", 7, 4, 0, 3, false, 40, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWeaponPreviewState state;
        state.Phase = TWeaponPreviewPhase::Attacking;
        TWeaponPreviewInputs in;
        in.Kind = c.kind;
        in.AnimationFrames = c.animationFrames;
        in.PoseFrames = c.poseFrames;
        in.Frame = c.frame;
        in.Flying = c.flying != 0;
        in.Duration = c.duration;
        in.Targets = {{100, 120}};
        int ended = -1;
        for (int counter = 0; counter <= 200 && ended < 0; counter += 2) {
            state.AttackCounter = counter;
            state.Step(in);
            if (state.HitCounter > 0) ended = counter;
        }
        EXPECT_EQ(ended, c.counterAtEnd);
    }
}

TEST(WeaponPreviewState, PoseCellsAdvanceEvery200Ms) {
    TWeaponPreviewState state;
    state.Phase = TWeaponPreviewPhase::Attacking;
    TWeaponPreviewInputs in;
    in.Attacks = 5;
    const std::pair<int, int> cells[] = {{0, 0}, {18, 0}, {20, 1}, {40, 2}, {58, 2}};
    for (const auto& [counter, cell] : cells) {
        state.AttackCounter = counter;
        state.Step(in);
        EXPECT_EQ(state.PoseCell, cell) << counter;
    }
}

TEST(WeaponPreviewState, DamagedInputsNeverFailOrFly) {
    struct Case {
        const char* name;
        int target, members, attacks;
        size_t hits;
    };
    const Case cases[] = {
        {"cleared troop, one after another", 3, 0, 2, 3},
        {"cleared troop, all at once", 2, 0, 2, 3},
        {"negative hit count is one hit", 0, 2, -4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWeaponPreviewState state;
        auto in = Thrown(c.target, c.members);
        in.Attacks = c.attacks;
        const auto cycle = RunCycle(state, in);
        EXPECT_EQ(cycle.hitTargets.size(), c.hits);
        if (c.members == 0) {
            EXPECT_TRUE(cycle.flights.empty());
        }
        EXPECT_EQ(state.TargetIndex, c.members > 0 ? 1 : 0);
    }
    // A troop that shrank under the preview: the index falls back to the first member.
    TWeaponPreviewState state;
    state.TargetIndex = 5;
    const auto cycle = RunCycle(state, Thrown(0, 2));
    EXPECT_EQ(cycle.hitTargets, (std::vector<int>{0, 0, 0}));
}

} // namespace
