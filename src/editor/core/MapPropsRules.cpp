/*
 * Carries map settings between a TMapProperties and the two records that store them, the map and
 * its item in the map tree. The Read functions fill the properties, the Write functions put them
 * back and empty names and music that the chosen type or switch does not use. The generator's
 * tiles are not edited directly: they are worked out from each slot's palette column and row when
 * the map is written. ClipToMapSize compares with the map's own size, so it has to run after
 * WriteMapSettings has stored a new one.
 */
#include "MapPropsRules.h"

#include "ZEV_RT/ND_Map.h"
#include "editor/core/ChipSelector.h"
#include "editor/core/MapEditor.h"

#include <vector>

namespace zev {

namespace {
constexpr int kPaletteColumns = 6;
constexpr int kPaletteRows = 27;
} // namespace

// Columns run from 0 to 5 and rows from 0 to 26, so (5, 26) passes and (6, 0) does not.
bool IsSlotCell(int column, int row) {
    return column >= 0 && column < kPaletteColumns && row >= 0 && row < kPaletteRows;
}

// Slots before kFirstObstacleSlot give one lower tile each. Every later slot gives a block of four
// upper tiles, so the result is longer than the slot list.
std::array<int16_t, kSlotTileCount> SlotTilesOf(const std::array<int32_t, kSlotCount>& columns,
                                                const std::array<int32_t, kSlotCount>& rows) {
    std::array<int16_t, kSlotTileCount> tiles{};
    for (int i = 0; i < kFirstObstacleSlot; ++i)
        tiles[size_t(i)] = int16_t(ChipIdAt(emLower, columns[size_t(i)], rows[size_t(i)]));
    for (int k = kFirstObstacleSlot; k < kSlotCount; ++k) {
        const int col = columns[size_t(k)], row = rows[size_t(k)];
        // The first obstacle slot starts at kFirstObstacleSlot, the next one four places on. Each
        // block is stored as top left, top right, bottom left, bottom right, with the given column
        // and row as its top left.
        const size_t at = size_t(kFirstObstacleSlot + 4 * (k - kFirstObstacleSlot));
        tiles[at] = int16_t(ChipIdAt(emUpper, col, row));
        tiles[at + 1] = int16_t(ChipIdAt(emUpper, col + 1, row));
        tiles[at + 2] = int16_t(ChipIdAt(emUpper, col, row + 1));
        tiles[at + 3] = int16_t(ChipIdAt(emUpper, col + 1, row + 1));
    }
    return tiles;
}

// Only the slots listed have a switch; any other number counts as used.
bool TMapProperties::SlotUsed(int slot) const {
    switch (slot) {
    case 2: return UseWallHigh;
    case 4: return UseFloorB;
    case 5: return UseFloorC;
    case 7: return UseObstacleB;
    case 8: return UseObstacleC;
    default: return true;
    }
}

void ReadMapSettings(TMapProperties& p, const TNoxMap& map) {
    p.ChipSet = map.ChipSet;
    p.MapWidth = map.Width;
    p.MapHeight = map.Height;
    p.ScrollType = map.ScrollType;
    p.PanoramaUsed = map.PanoramaUsed != 0;
    p.PanoramaName = map.PanoramaName;
    p.PanoramaLoopH = map.PanoramaLoopH != 0;
    p.PanoramaLoopV = map.PanoramaLoopV != 0;
    p.PanoramaAutoScrollH = map.PanoramaAutoScrollH != 0;
    p.PanoramaSpeedH = map.PanoramaSpeedH;
    p.PanoramaAutoScrollV = map.PanoramaAutoScrollV != 0;
    p.PanoramaSpeedV = map.PanoramaSpeedV;
    p.GeneratorUsed = map.GeneratorUsed != 0;
    p.GeneratorMode = map.GeneratorMode;
    // The reserved values are carried along unchanged, so reading and writing back keeps them.
    p.Reserved43 = map.Reserved43;
    p.Reserved45 = map.Reserved45;
    p.Reserved46 = map.Reserved46;
    p.Reserved47 = map.Reserved47;
    p.PassageWidth = map.PassageWidth;
    p.RoomWidth = map.RoomWidth;
    p.RoomHeight = map.RoomHeight;
    p.SurroundWithWall = map.SurroundWithWall != 0;
    p.UseWallHigh = map.UseWallHigh != 0;
    p.UseFloorB = map.UseFloorB != 0;
    p.UseFloorC = map.UseFloorC != 0;
    p.UseObstacleB = map.UseObstacleB != 0;
    p.UseObstacleC = map.UseObstacleC != 0;
    for (int i = 0; i < kSlotCount; ++i) {
        p.SlotColumn[size_t(i)] = map.GetGenTileA(i);
        p.SlotRow[size_t(i)] = map.GetGenTileB(i);
    }
    // Taken as the map stores them, without checking them against the columns and rows;
    // WriteMapSettings works them out anew.
    for (int i = 0; i < kSlotTileCount; ++i) p.SlotTiles[size_t(i)] = int16_t(map.GetGenTile16(i));
}

void WriteMapSettings(TMapProperties& p, TNoxMap& map) {
    map.ChipSet = p.ChipSet;
    map.SetWidth(p.MapWidth);
    map.SetHeight(p.MapHeight);
    map.SetScrollType(uint8_t(p.ScrollType));
    map.PanoramaUsed = p.PanoramaUsed;
    map.PanoramaName = p.PanoramaName;
    map.PanoramaLoopH = p.PanoramaLoopH;
    map.PanoramaLoopV = p.PanoramaLoopV;
    map.PanoramaAutoScrollH = p.PanoramaAutoScrollH;
    map.PanoramaSpeedH = p.PanoramaSpeedH;
    map.PanoramaAutoScrollV = p.PanoramaAutoScrollV;
    map.PanoramaSpeedV = p.PanoramaSpeedV;
    map.GeneratorUsed = p.GeneratorUsed;
    map.GeneratorMode = p.GeneratorMode;
    // ReadMapSettings does not fill TopLevel, so the caller has to set it before writing.
    map.TopLevel = p.TopLevel;
    map.Reserved43 = p.Reserved43;
    map.Reserved45 = p.Reserved45;
    map.Reserved46 = p.Reserved46;
    map.Reserved47 = p.Reserved47;
    map.PassageWidth = p.PassageWidth;
    map.RoomWidth = p.RoomWidth;
    map.RoomHeight = p.RoomHeight;
    map.SurroundWithWall = p.SurroundWithWall;
    map.UseWallHigh = p.UseWallHigh;
    map.UseFloorB = p.UseFloorB;
    map.UseFloorC = p.UseFloorC;
    map.UseObstacleB = p.UseObstacleB;
    map.UseObstacleC = p.UseObstacleC;
    // This is why p is not const: its old SlotTiles are replaced, so that the tiles written below
    // match the columns and rows.
    p.SlotTiles = SlotTilesOf(p.SlotColumn, p.SlotRow);
    for (int i = 0; i < kSlotCount; ++i) {
        map.SetGenTileA(i, p.SlotColumn[size_t(i)]);
        map.SetGenTileB(i, p.SlotRow[size_t(i)]);
    }
    for (int i = 0; i < kSlotTileCount; ++i) map.SetGenTile16(i, p.SlotTiles[size_t(i)]);
    map.Modified = true;
    // Only the map loses the name. It stays in p, so turning the panorama on again and writing
    // once more brings it back.
    if (!p.PanoramaUsed) map.PanoramaName.clear();
}

void ReadItemSettings(TMapProperties& p, const TNoxMapTreeItem& item) {
    p.MapName = item.Name;
    p.MusicType = item.MusicType;
    p.Music.Assign(item.Music);
    p.BackdropType = item.BackdropType;
    p.BackdropName = item.BackdropName;
    p.Teleport = item.Teleport;
    p.Escape = item.Escape;
    p.Save = item.Save;
    p.Encounters.Assign(item.Encounters);
    p.EncounterSteps = item.EncounterSteps;
}

void WriteItemSettings(const TMapProperties& p, TNoxMapTreeItem& item) {
    item.Name = p.MapName;
    item.MusicType = p.MusicType;
    item.Music.Assign(p.Music);
    // Only type 2 keeps music of its own. The copy in p is left alone.
    if (item.MusicType != 2) item.Music.Clear();
    item.BackdropType = p.BackdropType;
    item.BackdropName = p.BackdropType == 2 ? p.BackdropName : std::string();
    item.Teleport = p.Teleport;
    item.Escape = p.Escape;
    item.Save = p.Save;
    item.Encounters.Assign(p.Encounters);
    item.EncounterSteps = p.EncounterSteps;
}

void ClipToMapSize(TNoxMap& map, TNoxMapTree& tree) {
    // Ids are collected first and deleted afterwards, so the loop over indexes does not run on a
    // list that is shrinking.
    std::vector<int32_t> outside;
    for (int i = 0; i < map.Events.Count(); ++i) {
        const TNoxEventItem& event = map.Events[i];
        // Cells count from 0: on a map 20 wide, an event at column 19 stays and one at column 20
        // goes.
        if (event.X >= map.Width || event.Y >= map.Height) outside.push_back(event.Id);
    }
    for (int32_t id : outside) map.Events.Delete(id);
    if (map.Id == 0) return; // start positions with map 0 lie on no map
    TNoxMapStartPosition& starts = tree.StartPositions;
    for (int kind = 0; kind < TNoxMapStartPosition::KindCount; ++kind) {
        if (starts.GetMapId(kind) != map.Id) continue;
        // A start position inside both limits is kept; being outside in one direction is enough to
        // reset it to map 0, cell (0, 0).
        if (starts.GetX(kind) < map.Width && starts.GetY(kind) < map.Height) continue;
        starts.SetMapId(kind, 0);
        starts.SetX(kind, 0);
        starts.SetY(kind, 0);
    }
}

} // namespace zev
