#pragma once
// The plain rules of the picture pickers and the chip picker, without windows.
#include "ZEV_RT/CindralSheet.h"

#include <optional>
#include <string>
#include <vector>

namespace zev {

// The line a material list opens on, and the line scrolled to the top so that
// it shows as the given visible row (the seventh in the picture pickers).
struct TListPick {
    int Index = -1;    // -1: the list is empty
    int TopIndex = -1; // Index - (VisibleRow - 1); the list limits it to its range
    bool operator==(const TListPick&) const = default;
};

// The entry spelled Name (ASCII letters in either case), else Name + " <QRB>",
// else the first entry, shown as visible row VisibleRow (1: the top line).
TListPick PickListEntry(const std::vector<std::string>& entries, const std::string& name, int visibleRow = 7);

// The chip picker: slots 6..8 of the builder take obstacles, 2 x 2 blocks of
// upper-layer tiles; the others one lower-layer tile.
bool IsObstacleSlot(int slot);
// The palette rows of a slot's board (24 or 27) and its height in pixels.
int ChipPickerRows(int slot);
int ChipPickerHeight(int slot);
// The tile a cell of the slot's board shows.
int ChipPickerTile(int slot, int column, int row);
// The cell a press at (x, y) of the board chooses; none for an obstacle slot's
// last column, where a 2 x 2 block would not fit.
std::optional<TPoint> ChipPickerHit(int slot, int x, int y);
// The selection frame's rectangle around a chosen cell: 32 x 32, or 64 x 64 for
// an obstacle slot.
TRect ChipPickerFrame(int slot, int column, int row);

} // namespace zev
