/*
 * Turns effect settings into what a dialog shows, a preview colour or a line of text, from the
 * arguments alone.
 */
#include "ScreenEffectRules.h"

#include "events/core/EvCmdTextParts.h"

#include <algorithm>
#include <cstdio>

namespace zev {

TRgb8 FlashPreviewColour(int32_t r, int32_t g, int32_t b) {
    // Limiting the position before multiplying keeps the product within a byte: 40 counts as 31
    // and gives 248, -5 gives 0.
    const auto channel = [](int32_t position) { return uint8_t(std::clamp(position, 0, 31) * 8); };
    return {channel(r), channel(g), channel(b)};
}

std::string PicturePropertiesText(int32_t red, int32_t green, int32_t blue, int32_t saturation, int32_t effect,
                                  int32_t speed, int32_t strength) {
    // "%.3d" of a 32-bit value: at most a sign and ten digits each.
    char tone[64];
    // The longest result is 44 characters of numbers, 9 fixed ones and the closing zero, 54 of the
    // 64 bytes.
    std::snprintf(tone, sizeof tone, "(R%.3d,G%.3d,B%.3d,S%.3d)", int(red), int(green), int(blue), int(saturation));
    std::string text = CP("色调") + tone;
    if (effect == 1) text += CP("，旋转绘画速度") + std::to_string(speed);
    else if (effect == 2) text += CP("，波形绘画强度") + std::to_string(strength);
    return text;
}

} // namespace zev
