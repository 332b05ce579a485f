#pragma once
// Shared routines of the editor's windows that need no window system: the game
// title of a project's ZEV_RT.ini, rectangle arithmetic for cells and pictures,
// the fitted preview, outlines and the selection frame drawn on a board, the auto-scroll step, the text of a
// numeric range and the phase of the animated dashed outline.
#include "ZEV_RT/CindralSheet.h"

#include <cstdint>
#include <string>

namespace zev {

// A width and a height.
struct TExtent {
    int Width = 0, Height = 0;
    bool operator==(const TExtent&) const = default;
};

// The key GameTitle of section ZEV_RT of the folder's ZEV_RT.ini (found whatever
// the case of its letters); "Untitled" when the file or the key is missing. The
// value is code page 936 bytes as the file holds them.
std::string ReadGameTitle(const std::string& folder);
// Writes the key; the file is written at once (raises when it cannot be).
void WriteGameTitle(const std::string& folder, const std::string& title);

// The one-pixel outline of Rect (right and bottom exclusive) on the board, clipped to
// it; an empty rectangle draws nothing, one a pixel high or wide draws a line.
void DrawOutline(TCindralBoard& board, uint16_t colour, const TRect& rect);
// Four nested one-pixel rings on the board, clipped to it: black on Rect, Colour
// (red in the low byte) inset by 1, white inset by 2, black inset by 3. Rect's
// right and bottom are exclusive; a ring that has shrunk to nothing is not drawn.
void DrawSelectionFrame(TCindralBoard& board, uint32_t colour, const TRect& rect);

// Every coordinate multiplied by Factor.
TRect ScaleRect(const TRect& source, int factor);
// The rectangle spanning two cells given in either order, right and bottom exclusive.
TRect RectFromCells(TPoint a, TPoint b);
// A picture of Size fitted into Area keeping its proportions (a picture that fits
// keeps its size), centred; the divisions truncate towards zero.
TRect FitRect(TExtent area, TExtent size);
// The fitted preview of a picture: the board cleared to black, then the sheet drawn
// whole into FitRect of the board's size, by nearest pixel, through the sheet's own
// transparency (index 0 is not drawn while the sheet is transparent). An empty
// sheet leaves the board black.
void DrawFittedPicture(TCindralBoard& board, TCindralSheet& sheet);
// The scroll step of the auto-scrolling timers: Distance div 2 limited to 0..20.
int AutoScrollStep(int distance);
// "First" when both are equal, else "First～Last" (code page 936 bytes).
std::string FormatRange(int first, int last);

// The phase of the marching ants: Counter x Scale / 1024 with a 64-bit
// intermediate, halves rounded away from zero (the system's MulDiv, which answers
// -1 for a result beyond 32 bits), then mod 96 keeping the sign of the remainder.
int MarchingAntsPhase(int counter, int scale);

} // namespace zev
