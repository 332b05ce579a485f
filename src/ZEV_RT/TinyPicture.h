#pragma once
// The 48 x 48 picture of the third battle layout (also shown by the main window):
// a crossed sword and shield on a transparent ground, drawn by our code as an 8-bit
// picture with a palette, index 0 its background.
#include "ZEV_RT/CindralBitmap.h"

namespace zev {

inline constexpr int kTinyPictureSize = 48;

TBitmap MakeTinyBattlePicture();

} // namespace zev
