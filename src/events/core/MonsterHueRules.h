#pragma once
// The plain rules of the monster picker's hue: the slider's position of a stored
// hue, the hue of a position, and the hue strip that moves under the slider.

namespace zev {

// The hue slider runs 0..36 in steps of 10 degrees; its middle, 18, is hue 0.
inline constexpr int kHueSliderMin = 0, kHueSliderMax = 36, kHueSliderMiddle = 18, kHueSliderPage = 3;
// The hue strip under the slider: 432 x 16, seen through a window of 216.
inline constexpr int kHueStripWidth = 432, kHueStripHeight = 16, kHueStripWindow = 216;

// The slider position of a stored hue: ((Hue + 180) mod 360) div 10. A stored hue
// comes from a file, so any value is taken: the hue is reduced to 0..359 first
// (-90 is 270), and the position is always in 0..35.
int HueSliderPosition(int hue);
// The hue a slider position stands for: (Position x 10 + 180) mod 360.
int HueOfSliderPosition(int position);
// The left of the hue strip at a slider position: 6 x Position - 216.
int HueStripLeft(int position);
// The hue the strip shows at its column X. The strip repeats every 216 columns, so
// the window always shows one whole turn of the hue circle, and the window's
// centre column shows the hue of the slider's position (position 18: hue 0 at
// column 216).
int HueStripHueAt(int x);

} // namespace zev
