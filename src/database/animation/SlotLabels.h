#pragma once
// The slot labels of the battle animation page's edit view: a 128 x 48 picture of
// three rows of eight 16 x 16 labels "1".."8" (normal at y 0, selected at y 16,
// previous frame at y 32; slot i at x 16 i). Each label is a small box with its
// digit, so that it reads on white, red, blue and on a dimmed enemy; palette index 0,
// around the box, is transparent.
#include "ZEV_RT/CindralSheet.h"

namespace zev {

inline constexpr int kSlotLabelSize = 16;
enum class TSlotLabelRow { Normal = 0, Selected = 1, Previous = 2 };

// Draws the picture into the sheet (sized 128 x 48, transparent).
void DrawSlotLabels(TCindralSheet& sheet);
// The label of a slot (0..7) in a row of the picture.
TRect SlotLabelRect(int slot, TSlotLabelRow row);

} // namespace zev
