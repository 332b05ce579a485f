#pragma once
// The plain rules of the graphic pickers: where their lists open, which cell a
// press on a preview chooses, and where the selection frame stands.
#include "ZEV_RT/CindralSheet.h"

namespace zev {

// The event picker lists three tile pages of 48 upper-layer tiles (8 rows of 6)
// before the character sets.
inline constexpr int kTilePageCount = 3, kTilesPerPage = 48, kTilePageColumns = 6;
inline constexpr int kUpperTileCount = kTilePageCount * kTilesPerPage;

// The line scrolled to the top so that the selection is the seventh visible
// line: Selection - 6, never below 0.
int PickerTopLine(int selection);

// A tile number outside 0..143 (read from a map file) becomes 0, so that the
// picker opens on a tile page and never on a character-set line.
int SoundTileOffset(int tileOffset);
// The page of a tile number 0..143.
int TilePageOf(int tileOffset);
// The same cell on page Page: Page x 48 + TileOffset mod 48.
int TileOnPage(int page, int tileOffset);

// The cell a press at (X, Y) of a preview chooses; -1 outside the cells.
// Characters: 4 x 2 cells of 48 x 64; faces: 4 x 4 cells of 48 x 48; tiles:
// 6 x 8 cells of 32 x 32 of page Page, numbered Page x 48 + row x 6 + column.
int CharPreviewHit(int x, int y);
int FacePreviewHit(int x, int y);
int TilePreviewHit(int page, int x, int y);

// The selection frames of the three previews.
TRect CharPreviewFrame(int charIndex);
TRect FacePreviewFrame(int faceIndex);
TRect TilePreviewFrame(int tileOffset);

} // namespace zev
