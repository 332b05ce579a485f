#pragma once
// The small marks with which the event grid shows start positions and events: four
// transparent sheets for the cell sizes 32, 16, 8 and 4 pixels, each holding five
// square marks side by side (0 party, 1 small ship, 2 large ship, 3 airship, 4 event).
// The marks are drawn in code at each size.
#include "ZEV_RT/CindralSheet.h"

#include <array>
#include <memory>

namespace zev {

class TStartPosMark {
public:
    static constexpr int KindCount = 5;
    enum : int { mkParty = 0, mkSmallShip = 1, mkLargeShip = 2, mkAirship = 3, mkEvent = 4 };

    TStartPosMark();
    TStartPosMark(const TStartPosMark&) = delete;
    TStartPosMark& operator=(const TStartPosMark&) = delete;

    // Mark Kind with its top-left corner at (X, Y); half transparent when Dimmed.
    // Sizes other than 32, 16, 8 and 4 draw nothing.
    void Draw(TCindralBoard& board, int x, int y, int size, int kind, bool dimmed);

    // The sheet of a cell size (32 -> 0, 16 -> 1, 8 -> 2, 4 -> 3), -1 for others.
    static int SheetIndexOf(int size);
    TCindralSheet& Sheet(int index) { return *Sheets[size_t(index)]; }

    std::array<std::unique_ptr<TCindralSheet>, 4> Sheets;
};

} // namespace zev
