// The plain rules of the screen and picture effect dialogs, by table.
#include "events/core/ScreenEffectRules.h"

#include "platform/Cp936.h"

#include <gtest/gtest.h>

#include <climits>

namespace zev {
namespace {

TEST(ScreenEffectRules, FlashPreviewColourIsEightTimesThePositionsWithinTheirRange) {
    struct TCase {
        int32_t R, G, B;
        TRgb8 Colour;
    };
    const TCase cases[] = {
        {20, 5, 31, {160, 40, 248}},
        {31, 0, 0, {248, 0, 0}},
        {4, 31, 10, {32, 248, 80}},
        {0, 0, 0, {0, 0, 0}},
        // Damaged positions are taken within 0..31 first: no channel wraps.
        {32, -1, 99, {248, 0, 248}},
        {INT32_MAX, INT32_MIN, 1, {248, 0, 8}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.R << "," << c.G << "," << c.B);
        EXPECT_EQ(FlashPreviewColour(c.R, c.G, c.B), c.Colour);
    }
}

TEST(ScreenEffectRules, PicturePropertiesTextShowsTheToneAndTheChosenEffect) {
    struct TCase {
        int32_t Red, Green, Blue, Saturation, Effect, Speed, Strength;
        const char* Text; // UTF-8
    };
    const TCase cases[] = {
        {100, 100, 100, 100, 0, 5, 3, "色调(R100,G100,B100,S100)"},
        {100, 100, 100, 100, 2, 5, 3, "色调(R100,G100,B100,S100)，波形绘画强度3"},
        {100, 100, 100, 100, 1, 5, 3, "色调(R100,G100,B100,S100)，旋转绘画速度5"},
        // Three digits at least, zeros in front; a fourth digit is shown whole.
        {0, 7, 60, 200, 1, 9, 1, "色调(R000,G007,B060,S200)，旋转绘画速度9"},
        {1000, 0, 0, 0, 0, 1, 1, "色调(R1000,G000,B000,S000)"},
        // Damaged values: another effect shows the tone alone; extremes are shown whole.
        {100, 100, 100, 100, 7, 5, 3, "色调(R100,G100,B100,S100)"},
        {100, 100, 100, 100, -1, 5, 3, "色调(R100,G100,B100,S100)"},
        {INT32_MAX, -5, INT32_MIN, 100, 2, 0, -12, "色调(R2147483647,G-005,B-2147483648,S100)，波形绘画强度-12"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(PicturePropertiesText(c.Red, c.Green, c.Blue, c.Saturation, c.Effect, c.Speed, c.Strength),
                  Utf8ToCp936(c.Text));
    }
}

} // namespace
} // namespace zev
