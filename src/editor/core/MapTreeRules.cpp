/*
 * Names new and pasted maps, judges drags in the map tree, centres the view on an area, moves
 * start positions with a shifted map and rebuilds a map with the dungeon builder.
 * ShiftStartPositions and GenerateMap write to the objects they are given, while the other public
 * functions only answer a value. GenerateMap ties the builder functions together:
 * GeneratorSlotTiles turns the map's palette cells into tile ids, GenerateRequests puts them into
 * two requests, and GenerateDungeon runs once for the upper layer and then once for the lower.
 */
#include "MapTreeRules.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "editor/core/ChipSelector.h"

#include <cstdio>

namespace zev {

namespace {

// The precision pads to at least four digits but does not cut: id 7 gives "MAP0007", id 12345
// gives "MAP12345". The latter has eight characters, so PastedMapName does not take it for a
// numbered name. The format must hold exactly one int conversion.
std::string NumberedName(const char* format, int32_t id) {
    char text[32];
    std::snprintf(text, sizeof text, format, int(id));
    return text;
}

// The four characters as a whole number (an optional sign, then digits only).
bool ReadsAsNumber(const std::string& text, int& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        // No overflow check is made here, so the text must stay short; PastedMapName passes four
        // characters, at most 9999.
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    return true;
}

} // namespace

std::string NewMapName(int32_t id) { return NumberedName("MAP%.4d", id); }
std::string NewAreaName(int32_t id) { return NumberedName("AREA%.4d", id); }

std::string PastedMapName(const std::string& name, int32_t newId) {
    int number = 0;
    // The length test comes first, so substr(3) has exactly four characters. "MAP0012" and
    // "MAP+012" are renamed; "MAP0000", "MAP-001" and "MAP12a4" keep their names.
    if (name.size() == 7 && name.compare(0, 3, "MAP") == 0 && ReadsAsNumber(name.substr(3), number) && number > 0)
        return NewMapName(newId);
    return name;
}

bool CanDropNode(const TNoxMapTree& tree, int32_t draggedId, int32_t targetId) {
    const TNoxMapTreeItem* dragged = tree.Find(draggedId);
    // A negative target id skips the search and is refused below like an id that is not in the
    // tree.
    const TNoxMapTreeItem* target = targetId >= 0 ? tree.Find(targetId) : nullptr;
    if (!dragged || !target || dragged->Id == 0 || dragged->NodeType == ntRoot) return false;
    if (target->NodeType == ntArea) return false;
    if (dragged->NodeType == ntArea) return target->Id == dragged->ParentId;
    // Neither the node itself nor one of its descendants (a chain of parents that
    // does not end at the root is cut after as many steps as there are items).
    const TNoxMapTreeItem* node = target;
    for (int steps = 0; node && steps <= tree.Count(); ++steps) {
        if (node->Id == dragged->Id) return false;
        if (node->Id == 0) break;
        // A parent id that is not in the tree gives null and ends the walk, which then counts as
        // not meeting the dragged node.
        node = tree.Find(node->ParentId);
    }
    return true;
}

TPoint AreaCentreScroll(const TRect& area, int viewWidth, int viewHeight) {
    // The centre in cells is (Left + Right) / 2, times 32 pixels, hence the factor 16. Cells 10 to
    // 20 in a view 640 wide give 16 * 30 - 320 = 160. An area near the top left can give a
    // negative position; no limit is applied here.
    return {16 * (area.Left + area.Right) - viewWidth / 2, 16 * (area.Top + area.Bottom) - viewHeight / 2};
}

void ShiftStartPositions(TNoxMapStartPosition& positions, int32_t mapId, int32_t width, int32_t height, int dx,
                         int dy) {
    if (width <= 0 || height <= 0) return;
    for (int kind = 0; kind < TNoxMapStartPosition::KindCount; ++kind) {
        if (positions.GetMapId(kind) != mapId) continue;
        // Adding the width before the remainder keeps the sum from going negative for a shift of
        // up to one map width: x 1, dx -3, width 20 gives 18 % 20 = 18.
        positions.SetX(kind, (positions.GetX(kind) + dx + width) % width);
        positions.SetY(kind, (positions.GetY(kind) + dy + height) % height);
    }
}

TDungeonTiles GeneratorSlotTiles(const TNoxMap& map) {
    TDungeonTiles tiles;
    int* const lower[6] = {&tiles.Ceiling, &tiles.WallLow, &tiles.WallHigh,
                           &tiles.FloorA,  &tiles.FloorB,  &tiles.FloorC};
    for (int slot = 0; slot < 6; ++slot) *lower[slot] = ChipIdAt(0, map.GetGenTileA(slot), map.GetGenTileB(slot));
    std::array<int, 4>* const upper[3] = {&tiles.ObstacleA, &tiles.ObstacleB, &tiles.ObstacleC};
    for (int slot = 6; slot < 9; ++slot) {
        const int col = map.GetGenTileA(slot), row = map.GetGenTileB(slot);
        *upper[slot - 6] = {ChipIdAt(1, col, row), ChipIdAt(1, col + 1, row), ChipIdAt(1, col, row + 1),
                            ChipIdAt(1, col + 1, row + 1)};
    }
    return tiles;
}

TGenerateRequests GenerateRequests(const TNoxMap& map, const TNoxMapTree* tree, const TDungeonTiles& slotTiles) {
    TGenerateRequests requests;
    TDungeonRequest base;
    base.Mode = map.GeneratorMode;
    base.AnchorX = -1;
    base.AnchorY = -1;
    // The requests point at the map's own event list, so the map must outlive them.
    base.Events = &map.Events;
    base.Tree = tree;
    base.Tiles = slotTiles;
    requests.Upper = base;
    requests.Upper.LayerMode = dlUpperLayer;
    requests.Lower = base;
    requests.Lower.LayerMode = dlLowerLayer;
    // Only these four tiles and the one ObstacleC entry differ from the slot tiles; the other
    // floors and obstacles stay as copied from the base request.
    requests.Lower.Tiles.Ceiling = map.GetGenTile16(0);
    requests.Lower.Tiles.WallLow = map.GetGenTile16(1);
    requests.Lower.Tiles.WallHigh = map.GetGenTile16(2);
    requests.Lower.Tiles.FloorA = map.GetGenTile16(3);
    requests.Lower.Tiles.ObstacleC[3] = 0;
    return requests;
}

bool GenerateMap(TNoxMap& map, const TNoxMapTree* tree, TChipSelector* palette) {
    if (!map.GeneratorUsed) return false;
    // The palette passes through the two pages the tiles come from (lower layer for
    // slots 0..5, upper layer for 6..8) and gets its mode back; each switch announces
    // the palette's selection, which refills the editor's pen.
    const int oldMode = palette ? palette->Mode : 0;
    if (palette) palette->SetMode(0);
    const TDungeonTiles slotTiles = GeneratorSlotTiles(map);
    if (palette) palette->SetMode(1);
    if (palette) palette->SetMode(oldMode);
    const TGenerateRequests requests = GenerateRequests(map, tree, slotTiles);
    GenerateDungeon(map.Upper, requests.Upper);
    GenerateDungeon(map.Lower, requests.Lower);
    map.Modified = true;
    return true;
}

} // namespace zev
