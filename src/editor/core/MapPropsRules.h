#pragma once
// The values the map properties dialog edits and the rules that move them between
// the dialog, the map record and the map tree, without any window: reading and
// writing the map's settings (the builder slots' tiles included), the tree item's
// settings with their resets, and the clean-up after a map got smaller.
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/ND_System.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev {

class TNoxMap;

// The nine builder slots: 0 ceiling, 1 lower wall, 2 upper wall, 3..5 floors A..C,
// 6..8 obstacles A..C (2 x 2 upper-layer cells each).
inline constexpr int kSlotCount = 9;
inline constexpr int kFirstObstacleSlot = 6;
inline constexpr int kSlotTileCount = 18;

// Whether a palette cell can be shown as a slot: column 0..5, row 0..26. A slot
// preview shows the palette's tiles of its cell (ChipIdAt): one lower-layer tile for
// slots 0..5, the 2 x 2 upper-layer tiles for the obstacle slots.
bool IsSlotCell(int column, int row);
// The builder's tile ids of the slot cells: entries 0..5 the lower-layer palette's
// tile (ChipIdAt) of slots 0..5, then four upper-layer tiles for each obstacle slot k at
// 6 + 4 (k - 6) .. 9 + 4 (k - 6): (column, row), (column + 1, row), (column, row + 1),
// (column + 1, row + 1).
std::array<int16_t, kSlotTileCount> SlotTilesOf(const std::array<int32_t, kSlotCount>& columns,
                                                const std::array<int32_t, kSlotCount>& rows);

// The dialog's working values: the map record's settings and the tree item's.
struct TMapProperties {
    bool IsNew = true;
    int32_t MapId = 0;
    bool TopLevel = false;
    std::string MapName; // code page 936
    int32_t ChipSet = 1;
    int32_t MapWidth = 20, MapHeight = 15;
    int32_t ScrollType = 0;
    TNoxEncount Encounters;
    int32_t EncounterSteps = 25;
    bool PanoramaUsed = false;
    std::string PanoramaName;
    bool PanoramaLoopH = false, PanoramaLoopV = false;
    bool PanoramaAutoScrollH = false;
    int32_t PanoramaSpeedH = 0;
    bool PanoramaAutoScrollV = false;
    int32_t PanoramaSpeedV = 0;
    uint8_t MusicType = 0;
    TNoxMusic Music;
    uint8_t BackdropType = 0;
    std::string BackdropName;
    uint8_t Teleport = 0, Escape = 0, Save = 0;
    bool GeneratorUsed = false;
    int32_t GeneratorMode = 0;
    int32_t PassageWidth = 0, RoomWidth = 4, RoomHeight = 2;
    bool SurroundWithWall = true, UseWallHigh = true, UseFloorB = true, UseFloorC = true;
    bool UseObstacleB = true, UseObstacleC = true;
    std::array<int32_t, kSlotCount> SlotColumn{};
    std::array<int32_t, kSlotCount> SlotRow{};
    std::array<int16_t, kSlotTileCount> SlotTiles{};
    int32_t Reserved43 = 0, Reserved45 = 0, Reserved46 = 0, Reserved47 = 0;

    // Whether a slot is in use: its "使用" flag for the five optional slots, else true.
    bool SlotUsed(int slot) const;
};

// The map record's settings into the values: chip set, size, scroll type, panorama,
// builder settings, reserved values and slot cells.
void ReadMapSettings(TMapProperties& p, const TNoxMap& map);
// The reverse through the map's setters (the layers keep their top-left content),
// the slot cells and their tiles (SlotTiles too), TopLevel; the panorama's name is
// emptied when it is not used; the map is marked modified.
void WriteMapSettings(TMapProperties& p, TNoxMap& map);
// The tree item's settings into the values: name, music, backdrop, the three
// permissions, encounters and steps.
void ReadItemSettings(TMapProperties& p, const TNoxMapTreeItem& item);
// The reverse; the music goes back to its defaults unless MusicType is 2 and the
// backdrop's name is emptied unless BackdropType is 2.
void WriteItemSettings(const TMapProperties& p, TNoxMapTreeItem& item);
// After the map's size changed: deletes its events outside the map and clears the
// start positions (party and vehicles) on this map outside it to (0, 0, 0).
void ClipToMapSize(TNoxMap& map, TNoxMapTree& tree);

} // namespace zev
