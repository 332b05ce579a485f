// The monster picker's hue slider and the hue strip under it.
#include "events/core/MonsterHueRules.h"

#include <gtest/gtest.h>

#include <climits>

using namespace zev;

namespace {

// Checks the mapping between a hue in degrees, a slider position and the left edge of a strip
// drawn under the slider. A position is worth 10 degrees and 6 columns, with hue 0 in the middle
// at 18. The tests go from hue to position, back again, and then to the strip, whose window centre
// must show the same hue as the slider.
TEST(MonsterHueRules, AStoredHueGivesItsSliderPosition) {
    // A hue is brought into 0..359, divided by 10 and moved half a turn, modulo 36: 135 gives 13 +
    // 18 = 31, and -10 becomes 350, then 53 - 36 = 17. Position 36 is not produced, since 180 maps
    // to 0.
    const struct {
        int Hue, Position;
    } cases[] = {
        {0, 18},  {5, 18},   {9, 18},    {10, 19},      {90, 27},     {135, 31}, {179, 35},
        {180, 0}, {190, 1},  {350, 17},  {359, 17},     {360, 18},    {725, 18}, {-10, 17},
        {-90, 9}, {-180, 0}, {-365, 17}, {INT_MAX, 30}, {INT_MIN, 5}, // 127 and 232 degrees
    };
    for (const auto& c : cases) EXPECT_EQ(HueSliderPosition(c.Hue), c.Position) << c.Hue;
    for (int hue = -1000; hue <= 1000; ++hue) {
        const int position = HueSliderPosition(hue);
        ASSERT_GE(position, kHueSliderMin) << hue;
        ASSERT_LE(position, kHueSliderMax) << hue;
    }
}

TEST(MonsterHueRules, ASliderPositionGivesItsHueAndStripLeft) {
    // The hue is 180 + 10 * position modulo 360 and the left edge 6 * position - 216, so 27 gives
    // 450 - 360 = 90 and -54.
    const struct {
        int Position, Hue, Left;
    } cases[] = {
        {0, 180, -216}, {1, 190, -210}, {17, 350, -114}, {18, 0, -108},
        {19, 10, -102}, {27, 90, -54},  {31, 130, -30},  {36, 180, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HueOfSliderPosition(c.Position), c.Hue) << c.Position;
        EXPECT_EQ(HueStripLeft(c.Position), c.Left) << c.Position;
    }
    // Every position's hue leads back to the position (36 and 0 are both 180).
    for (int position = kHueSliderMin; position < kHueSliderMax; ++position)
        EXPECT_EQ(HueSliderPosition(HueOfSliderPosition(position)), position);
}

TEST(MonsterHueRules, TheStripWindowsCentreShowsThePositionsHue) {
    for (int position = kHueSliderMin; position <= kHueSliderMax; ++position) {
        const int left = HueStripLeft(position);
        // The whole window lies on the strip.
        EXPECT_LE(left, 0);
        // At position 0 the strip is pushed 216 columns left, so it needs a second full turn to
        // fill the window.
        EXPECT_GE(left + kHueStripWidth, kHueStripWindow);
        EXPECT_EQ(HueStripHueAt(kHueStripWindow / 2 - left), HueOfSliderPosition(position)) << position;
    }
    EXPECT_EQ(HueStripHueAt(216), 0);
    // One whole turn in every 216 columns, repeating.
    for (int x = 0; x < kHueStripWindow; ++x) {
        EXPECT_EQ(HueStripHueAt(x), HueStripHueAt(x + kHueStripWindow)) << x;
        EXPECT_GE(HueStripHueAt(x), 0);
        EXPECT_LT(HueStripHueAt(x), 360);
    }
}

} // namespace
