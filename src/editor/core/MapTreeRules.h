#pragma once
// The rules of the map tree window as plain functions: the names of new maps and
// areas, the name a pasted map takes, which drops a drag may make, where the view
// opens on a selected area, how start positions follow a shifted map, and the two
// runs of the automatic map builder that regenerate a map.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/MapDungeon.h"

#include <cstdint>
#include <string>

namespace zev {

class TChipSelector;
class TNoxMap;
class TNoxMapTree;
class TNoxMapStartPosition;

// "MAP%.4d" and "AREA%.4d" of the id.
std::string NewMapName(int32_t id);
std::string NewAreaName(int32_t id);

// The name a pasted map takes under its new id: a name of exactly seven characters,
// "MAP" and four that read as a whole number above 0, becomes NewMapName(newId);
// any other name stays.
std::string PastedMapName(const std::string& name, int32_t newId);

// Whether the node of draggedId may be dropped on the node of targetId (negative:
// no target): the root is never dragged; a map may go onto the root or a map that is
// neither itself nor one of its descendants; an area only onto its own parent map.
bool CanDropNode(const TNoxMapTree& tree, int32_t draggedId, int32_t targetId);

// The scroll position (pixels at 32-pixel cells) that puts the centre of an area's
// rectangle (left, top, right, bottom in cells) in the middle of a view of the size.
TPoint AreaCentreScroll(const TRect& area, int viewWidth, int viewHeight);

// The start positions on the map follow its shift by (dx, dy) with wrap-around.
void ShiftStartPositions(TNoxMapStartPosition& positions, int32_t mapId, int32_t width, int32_t height, int dx, int dy);

// The builder's tiles of the map's nine palette cells (slots 0..5 in lower-layer
// mode, slots 6..8 as four upper-layer tiles each), and the requests of the two runs:
// the upper layer with those tiles, the lower layer with the ceiling, walls and first
// floor from the map's stored tiles 0..3 and no last ObstacleC tile.
TDungeonTiles GeneratorSlotTiles(const TNoxMap& map);
struct TGenerateRequests {
    TDungeonRequest Upper;
    TDungeonRequest Lower;
};
TGenerateRequests GenerateRequests(const TNoxMap& map, const TNoxMapTree* tree, const TDungeonTiles& slotTiles);

// Regenerates the map when its builder is on: the palette (when given) shows the
// lower-layer page, then the upper-layer page while the tiles are read and gets its
// mode back; the upper layer is built, then the lower one; the map is marked
// modified. Answers whether it ran.
bool GenerateMap(TNoxMap& map, const TNoxMapTree* tree, TChipSelector* palette);

} // namespace zev
