#pragma once
// The two icon sheets of the chip set page, drawn by our code: 80 x 48, 8-bit,
// transparent. Row 0 holds the ten 8 x 16 digits; icon k (ChipSetRules' TChipIcon)
// lies at ((k mod 5) x 16, 16 + (k div 5) x 16), 16 x 16. The plain sheet is white
// (drawn at opacity 192), the highlight sheet yellow; both have a black outline.
#include "ZEV_RT/CindralSheet.h"

namespace zev {

inline constexpr int kIconSheetWidth = 80, kIconSheetHeight = 48;

void DrawChipSetIcons(TCindralSheet& sheet, bool highlight);

// The source rectangles of a digit and of an icon on the sheets.
TRect DigitRect(int digit);
TRect IconRect(int icon);

} // namespace zev
