// The rules of an event page's settings: timers, the graphic switch and the preview.
#include "events/core/PageSettingRules.h"

#include <gtest/gtest.h>

#include <climits>

using namespace zev;

namespace {

// Checks the number rules behind a page's settings: splitting and changing a timer, the layer and
// animation after a graphic change, and the animated preview. The preview tests belong together:
// an interval sets the pace, a counter selects the cell within a character's block, and the
// block's origin places it in the set. Values no valid page would hold are included, and they must
// give a bounded result.
TEST(PageSettingRules, TimersSplitAndChangeOnePart) {
    const struct { int32_t Stored, Minutes, Seconds; } shown[] = {{0, 0, 0}, {59, 0, 59}, {90, 1, 30}, {5999, 99, 59}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.Stored);
        EXPECT_EQ(SplitTimer(c.Stored).Minutes, c.Minutes);
        EXPECT_EQ(SplitTimer(c.Stored).Seconds, c.Seconds);
    }
    // 1:30, the minutes changed to 2, then the seconds to 5.
    EXPECT_EQ(TimerWithMinutes(90, 2), 150);
    EXPECT_EQ(TimerWithSeconds(150, 5), 125);
    EXPECT_EQ(TimerWithMinutes(59, 0), 59);
    EXPECT_EQ(TimerWithSeconds(5999, 0), 5940);
}

TEST(PageSettingRules, GraphicSwitchSetsLayerAndAnimation) {
    // Only a change between character and tile alters anything. The animation then goes to 0, and
    // the layer to 0 for a tile; for a character layer 0 becomes 1. Layer 2 is kept both ways.
    const struct {
        bool OldChar, NewChar;
        uint8_t Layer, Animation, WantLayer, WantAnimation;
    } cases[] = {
        {true, false, 0, 4, 0, 0}, {true, false, 1, 2, 0, 0},  {false, true, 0, 0, 1, 0}, {false, true, 2, 3, 2, 0},
        {true, true, 1, 4, 1, 4},  {false, false, 1, 5, 1, 5}, {true, false, 2, 5, 2, 0},
    };
    for (const auto& c : cases) {
        // The bytes are cast to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << c.OldChar << c.NewChar << int(c.Layer) << int(c.Animation));
        const TGraphicLook look = SwitchGraphicLook(c.OldChar, c.NewChar, {c.Layer, c.Animation});
        EXPECT_EQ(look.Layer, c.WantLayer);
        EXPECT_EQ(look.Animation, c.WantAnimation);
    }
}

TEST(PageSettingRules, PreviewSourceCellFollowsTypeAndCounter) {
    // A cell is 24 x 32, so X is pattern * 24 and Y direction * 32. The moving types use the
    // counter modulo 4: tick 7 of type 3 is step 3, X 48. Pattern is held to -1..3 before
    // multiplying, so INT_MAX gives 72 and INT_MIN -24.
    const struct {
        int32_t Type, Pattern, Direction;
        uint32_t Counter;
        int32_t X, Y;
    } cases[] = {
        // Standing types show the page's pattern and direction at every tick.
        {0, 1, 2, 0, 24, 64},
        {0, 2, 3, 3, 48, 96},
        {2, 0, 1, 1, 0, 32},
        {4, 2, 0, 2, 48, 0},
        // Types 1 and 3 step 24, 0, 24, 48.
        {1, 2, 2, 0, 24, 64},
        {1, 2, 2, 1, 0, 64},
        {1, 2, 2, 2, 24, 64},
        {1, 2, 2, 3, 48, 64},
        {3, 0, 1, 5, 0, 32},
        {3, 0, 1, 7, 48, 32},
        // Type 5 turns up, right, down, left and keeps the pattern.
        {5, 2, 3, 0, 48, 0},
        {5, 2, 3, 1, 48, 32},
        {5, 2, 3, 2, 48, 64},
        {5, 2, 3, 3, 48, 96},
        {5, 0, 0, 6, 0, 64},
        // Values from a damaged page select a cell outside the block, never overflow.
        {0, 5, 7, 0, 72, 128},
        {0, INT_MAX, 0, 0, 72, 0},
        {0, INT_MIN, 0, 0, -24, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " " << c.Pattern << " " << c.Direction << " " << c.Counter);
        const TPreviewCell cell = PreviewSourceCell(c.Type, c.Pattern, c.Direction, c.Counter);
        EXPECT_EQ(cell.X, c.X);
        EXPECT_EQ(cell.Y, c.Y);
    }
}

TEST(PageSettingRules, PreviewIntervalBySpeedAndType) {
    // Indexed by speed - 1. Types 0 to 4 share one table and type 5 has its own; a speed outside
    // 1..6 returns the third argument, the interval given.
    const int32_t walk[] = {266, 200, 166, 133, 116, 100};
    const int32_t spin[] = {400, 266, 200, 133, 100, 66};
    for (int speed = 1; speed <= 6; ++speed) {
        SCOPED_TRACE(speed);
        for (int type = 0; type <= 4; ++type) EXPECT_EQ(PreviewInterval(speed, type, 50), walk[speed - 1]);
        EXPECT_EQ(PreviewInterval(speed, 5, 50), spin[speed - 1]);
    }
    EXPECT_EQ(PreviewInterval(0, 0, 50), 50);
    EXPECT_EQ(PreviewInterval(7, 5, 133), 133);
    EXPECT_EQ(PreviewInterval(-1, 5, 50), 50);
}

TEST(PageSettingRules, SpinStartsAtTheShownDirection) {
    // Type 5 draws direction counter % 4, so starting the counter at 3 shows the direction the
    // page already had. Any other change, and type 5 staying type 5, keeps the running counter.
    EXPECT_EQ(CounterForAnimationChange(0, 5, 3, 17), 3u); // facing left
    EXPECT_EQ(CounterForAnimationChange(5, 5, 3, 17), 17u);
    EXPECT_EQ(CounterForAnimationChange(5, 1, 3, 17), 17u);
    EXPECT_EQ(CounterForAnimationChange(2, 4, 1, 9), 9u);
}

TEST(PageSettingRules, CharacterBlockOrigins) {
    // Columns repeat every four and rows are held at 2, just below the two rows of the set: 9
    // gives 72, 256, and INT_MAX the same row instead of an overflow.
    const struct {
        int32_t Index, X, Y;
    } cases[] = {{0, 0, 0}, {3, 216, 0}, {4, 0, 128}, {7, 216, 128}, {9, 72, 256}, {-1, -72, 0}, {INT_MAX, 216, 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(PreviewBlockOrigin(c.Index).X, c.X);
        EXPECT_EQ(PreviewBlockOrigin(c.Index).Y, c.Y);
    }
}

} // namespace
