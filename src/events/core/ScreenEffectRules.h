#pragma once
// The plain rules of the screen and picture effect dialogs: the colour a flash's
// slider positions show, and the one-line text of a picture's further display
// properties.
#include <cstdint>
#include <string>

namespace zev {

// A colour of 8 bits a channel.
struct TRgb8 {
    uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const TRgb8&, const TRgb8&) = default;
};

// The colour of a flash: (8 r, 8 g, 8 b) of slider positions, each taken within
// 0..31 first, so a channel is 0..248.
TRgb8 FlashPreviewColour(int32_t r, int32_t g, int32_t b);

// The text of a picture's further display properties, in code page 936:
// "色调(R100,G100,B100,S100)" (each tone at least three digits), followed for effect 1
// by "，旋转绘画速度" and the speed, for effect 2 by "，波形绘画强度" and the strength.
// Any other effect (only a damaged line holds one) gives the tone part alone. Values
// are shown as they are, however damaged.
std::string PicturePropertiesText(int32_t red, int32_t green, int32_t blue, int32_t saturation, int32_t effect,
                                  int32_t speed, int32_t strength);

} // namespace zev
