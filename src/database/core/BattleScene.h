#pragma once
// The battle screen preview's placement rules: the drawing order and place of troop
// members, and the stepped dragging of a battler within bounds.
#include "ZEV_RT/ND_Ground.h"

#include <vector>

namespace zev {

class TCindralSheet;

// A troop member to draw: its index in the troop, centre x and bottom.
struct TMonsterOrder {
    int Member = 0;
    int X = 0;
    int Bottom = 0;
};
// Back to front: bottom ascending, ties the higher member index first.
void SortTroopMembers(std::vector<TMonsterOrder>& members);

// Where a member is drawn: the sheet's left and top and its opacity (80 hidden, 160
// semi-transparent, 255 otherwise). Automatic placement takes the formation position
// of the member among `count`; manual placement the stored centre x and y. The bottom
// is kept in span..230 and the top lies span above it (callers pass their own span).
struct TMemberPlace {
    int Left = 0, Top = 0, Bottom = 0, CentreX = 0;
    int Opacity = 255;
};
struct TMemberInput {
    int Index = 0, Count = 1;
    int X = 0, Y = 0;
    int Width = 0, Height = 0;
    bool Hidden = false, Translucent = false;
};
TMemberPlace PlaceTroopMember(const TMemberInput& member, bool automatic, int span, int terrain,
                              const TNoxGround& terrains);

// One move of a stepped drag on one axis: while the pointer is more than half a step
// past the kept point, the value and the kept point move by a step, the value staying
// in lo..hi.
void StepDrag(int pointer, int& kept, int& value, int step, int lo, int hi);
// The value moved to the nearest multiple of the step (a remainder of exactly half
// rounds down), kept in lo..hi.
int SnapToStep(int value, int step, int lo, int hi);

// Loads an enemy's picture ("Monster") with its hue turned; an empty 64 x 64 sheet
// when the id names no enemy or its picture does not load. Nothing raises.
void LoadMonsterSheet(TCindralSheet& sheet, int monsterId);

// An actor's x after choosing the front (-24) or back (+24) row, kept in 24..296.
int RowMove(int x, bool back);

} // namespace zev
