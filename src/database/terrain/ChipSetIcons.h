#pragma once
// The two icon sheets of the chip set page, drawn by our code: 80 x 48, 8-bit,
// transparent. Row 0 holds the ten 8 x 16 digits; icon k (ChipSetRules' TChipIcon)
// lies at ((k mod 5) x 16, 16 + (k div 5) x 16), 16 x 16. The plain sheet is white
// (drawn at opacity 192), the highlight sheet yellow; both have a black outline.
#include "database/core/ChipSetRules.h"

#include "ZEV_RT/CindralSheet.h"

#include <QImage>

namespace zev {

inline constexpr int kIconSheetWidth = 80, kIconSheetHeight = 48;

void DrawChipSetIcons(TCindralSheet& sheet, bool highlight);

// The source rectangles of a digit and of an icon on the sheets.
TRect DigitRect(int digit);
TRect IconRect(int icon);

// The cell whose picture a mode button carries: digit 1 for the terrains, the
// circle for passage, the up arrow for the sides, the diamond for the counter.
TRect ModeGlyphRect(TChipMode mode);
// One cell of a sheet as a picture: index 0 transparent, the rest in the sheet's
// palette at full opacity.
QImage SheetCellImage(const TCindralSheet& sheet, const TRect& cell);

} // namespace zev
