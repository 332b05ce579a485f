#pragma once
// The battle previews' rules beside the troop scene's (TroopLayout) and the stepped
// drag (TerrainGrid): an enemy's picture (the troop and battle screen pages) and an
// actor's row move.

namespace zev {

class TCindralSheet;

// Loads an enemy's picture ("Monster") with its hue turned; an empty sheet of
// kTroopPlaceholderSize (64 x 64) when the id names no enemy or its picture does not
// load. Nothing raises.
void LoadMonsterSheet(TCindralSheet& sheet, int monsterId);

// An actor's x after choosing the front (-24) or back (+24) row, kept in 24..296.
int RowMove(int x, bool back);

} // namespace zev
