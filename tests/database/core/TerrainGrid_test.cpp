// The battle-floor grid of the terrain page: its lines, the presets it shares with
// the battle settings, the drag of its lines and slant, and the special-rate limit.
#include "database/core/TerrainGrid.h"

#include "ZEV_RT/ND_Battle.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using zev::TGridDrag;

TEST(TerrainGrid, PresetsAndLines) {
    const zev::TBattleGrid low = zev::TNoxBattle::PresetGrid(2);
    EXPECT_EQ(zev::GridBottom(low.Top, low.Angle), 132 + 23);
    EXPECT_EQ(zev::GridSideLines(low.Top, low.Angle, low.Slant)[1].X2, 24 + 24);
    EXPECT_EQ(zev::GridSideLines(low.Top, low.Angle, low.Slant)[4].X2, 296 - 24);
    const zev::TBattleGrid high = zev::TNoxBattle::PresetGrid(1);
    EXPECT_EQ(high.Top, 112);
    EXPECT_EQ(high.Angle, 392);
    EXPECT_EQ(high.Slant, 16000);
    // The inner lines at a third and two thirds of the 120-pixel depth.
    EXPECT_EQ(zev::GridLine(100, 392, 33), 100 + 12);
    EXPECT_EQ(zev::GridLine(100, 392, 66), 100 + 25);
    // Damaged values: no overflow, no NaN.
    EXPECT_EQ(zev::GridBottom(std::numeric_limits<int32_t>::max(), 1571), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(zev::GridAngle(-781), -1570);
    EXPECT_EQ(zev::GridAngle(100000), 1570);
}

TEST(TerrainGrid, StepAndSnap) {
    const struct {
        int64_t Value;
        int32_t Step;
        int64_t Snapped;
    } snaps[] = {{13, 4, 12}, {14, 4, 12}, {15, 4, 16}, {-3, 4, 0}, {-2, 4, 0}, {243, 4, 240}, {7, 1, 7}};
    for (const auto& s : snaps) {
        SCOPED_TRACE(s.Value);
        EXPECT_EQ(zev::SnapToStep(s.Value, s.Step, -100, 240), s.Snapped);
    }
    // 10 pixels down in steps of 4: two steps (the third would need more than 2 past).
    EXPECT_EQ(zev::StepDrag(110, 100, 50, 4, 4, 24, 220).Value, 58);
    EXPECT_EQ(zev::StepDrag(110, 100, 50, 4, 4, 24, 220).Kept, 108);
    // Stepping down stops at 220, up at 24.
    EXPECT_EQ(zev::StepDrag(300, 0, 216, 4, 4, 24, 220).Value, 220);
    EXPECT_EQ(zev::StepDrag(0, 300, 28, 4, 4, 24, 220).Value, 20);
    // Exactly half a step past is not enough; at the bound the kept position stays too.
    EXPECT_EQ(zev::StepDrag(102, 100, 100, 4, 4, 24, 220).Kept, 100);
    EXPECT_EQ(zev::StepDrag(98, 100, 100, 4, 4, 24, 220).Value, 100);
    EXPECT_EQ(zev::StepDrag(400, 100, 220, 1, 1, 24, 220).Kept, 100);
}

// A drag: press at (x, y), then moves, each with or without Shift.
struct TMove {
    int32_t X, Y;
    bool Shift;
};

TEST(TerrainGrid, Drags) {
    const struct {
        const char* Name;
        zev::TBattleGrid Start;
        int32_t PressX, PressY;
        std::vector<TMove> Moves;
        TGridDrag::THeld Held;
        int32_t Y0, Angle, Slant, Y1;
    } cases[] = {
        {"bottom line to y0 + 45",
         {120, 400, 16000},
         10,
         166,
         {{10, 165, true}},
         TGridDrag::hBottom,
         120,
         384,
         16000,
         164},
        {"depth forced below 4",
         {120, 392, 16000},
         10,
         166,
         {{10, 100, false}},
         TGridDrag::hBottom,
         120,
         33,
         16000,
         123},
        {"top line pulled down", {120, 392, 16000}, 10, 120, {{10, 230, false}}, TGridDrag::hTop, 214, 41, 16000, 218},
        {"bottom line below 219",
         {180, 392, 16000},
         10,
         226,
         {{10, 260, false}},
         TGridDrag::hBottom,
         180,
         331,
         16000,
         218},
        {"slant, 5 px right with Shift",
         {120, 392, 16000},
         100,
         140,
         {{105, 140, true}},
         TGridDrag::hSlant,
         120,
         392,
         17000,
         165},
        {"slant pulled far right",
         {120, 392, 60000},
         100,
         140,
         {{400, 140, false}},
         TGridDrag::hSlant,
         120,
         392,
         64000,
         165},
        {"slant pulled far left",
         {120, 392, 2000},
         100,
         140,
         {{-300, 140, false}},
         TGridDrag::hSlant,
         120,
         392,
         0,
         165},
        {"a damaged top line", {1000, 392, 16000}, 10, 1000, {{10, 1004, false}}, TGridDrag::hTop, 214, 41, 16000, 218},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridDrag drag;
        drag.Load(c.Start.Top, c.Start.Angle, c.Start.Slant);
        ASSERT_TRUE(drag.Press(c.PressX, c.PressY, true));
        EXPECT_EQ(drag.Held(), c.Held);
        bool changed = false;
        for (const TMove& m : c.Moves) changed = drag.Move(m.X, m.Y, m.Shift) || changed;
        EXPECT_TRUE(changed);
        EXPECT_EQ(drag.Y0(), c.Y0);
        EXPECT_EQ(drag.Angle(), c.Angle);
        EXPECT_EQ(drag.Slant(), c.Slant);
        EXPECT_EQ(drag.Y1(), c.Y1);
    }
}

TEST(TerrainGrid, ADamagedBottomLineGivesNoNaN) {
    TGridDrag drag;
    drag.Load(1000, 392, 16000);
    // Grid far below the preview: the bottom band at y1.
    ASSERT_TRUE(drag.Press(10, drag.Y1(), true));
    EXPECT_EQ(drag.Held(), TGridDrag::hBottom);
    drag.Move(10, drag.Y1() + 8, false);
    EXPECT_GE(drag.Angle(), -1571);
    EXPECT_LE(drag.Angle(), 1571);
}

TEST(TerrainGrid, PressesAndTheRightPress) {
    TGridDrag drag;
    drag.Load(120, 392, 16000); // bottom line at 165
    EXPECT_FALSE(drag.Press(10, 100, true));
    EXPECT_FALSE(drag.Press(10, 171, true));
    EXPECT_TRUE(drag.Press(10, 162, true));
    EXPECT_EQ(drag.Held(), TGridDrag::hBottom);
    EXPECT_TRUE(drag.Press(10, 116, true));
    EXPECT_EQ(drag.Held(), TGridDrag::hTop);
    // A right press holds without dragging.
    EXPECT_TRUE(drag.Press(10, 140, false));
    EXPECT_FALSE(drag.Move(60, 140, false));
    // Two moves, then the right press puts back the values before the last one.
    ASSERT_TRUE(drag.Press(10, 120, true));
    drag.Move(10, 128, false);
    EXPECT_EQ(drag.Y0(), 128);
    drag.Move(10, 140, false);
    EXPECT_EQ(drag.Y0(), 140);
    drag.Cancel();
    EXPECT_EQ(drag.Y0(), 128);
    EXPECT_EQ(drag.Held(), TGridDrag::hNone);
    // A grid less than 4 deep offers no bottom line: the top line is found.
    drag.Load(120, 20, 16000);
    ASSERT_TRUE(drag.Press(10, 122, true));
    EXPECT_EQ(drag.Held(), TGridDrag::hTop);
}

TEST(TerrainGrid, SpecialRateClamp) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    const struct {
        const char* Name;
        int32_t Flags;
        std::array<int32_t, 4> Rates;
        int32_t Kind, Wanted, Stored;
    } cases[] = {
        {"kinds 2 and 4 set, 80 into rate 2", 2 | 4, {0, 30, 50, 0}, 2, 80, 50},
        {"kinds 1 and 2 set, 95 into rate 2", 1 | 2, {15, 10, 0, 0}, 2, 95, 85},
        {"kind 2 at 100, kind 1 ticked", 1 | 2, {15, 100, 0, 0}, 1, 15, 0},
        {"an unset kind does not count", 4, {0, 100, 0, 0}, 4, 70, 70},
        {"damaged rates sum without overflow", 1 | 2 | 4 | 8, {big, big, big, 5}, 8, 5, 0},
        {"below the limit", 1, {0, 0, 0, 0}, 1, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(zev::ClampSpecialRate(c.Flags, c.Rates, c.Kind, c.Wanted), c.Stored);
    }
}

} // namespace
