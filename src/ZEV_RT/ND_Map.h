#pragma once
// Maps: the map record with its two tile layers and its events, the map file
// "Map%.4d.nmu" (the stored string "NoxMapUnit" followed by the record) in the project
// folder, and its temporary copy of the same name in ZEV_TEMP below the temporary
// folder, where the editor keeps a map's edits until the project is saved.
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/FixedArrays.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_MapLayer.h"
#include "ZEV_RT/NoxCharSetGraphic.h"
#include "platform/Files.h"

#include <cstdint>
#include <string>

namespace zev {

// The sizes a map may have (the map properties dialog offers no others). A file that
// states another size is damaged.
inline constexpr int32_t kMapMinWidth = 20, MapMaxWidth = 500;
inline constexpr int32_t kMapMinHeight = 15, MapMaxHeight = 500;
bool IsValidMapSize(int32_t width, int32_t height);

// "Map%.4d.nmu" of the id.
std::string MapFileName(int32_t id);
// A file of the project folder; an existing file whose name differs only in letter
// case (a project made on Windows) is answered as spelled on disk.
std::string ProjectFilePath(const std::string& name);
// The map file of the id in the project folder (as ProjectFilePath) and its temporary
// copy in ZEV_TEMP below the temporary folder.
std::string MapProjectPath(int32_t id);
std::string MapTempPath(int32_t id);
// The folder of the temporary copies, with a trailing '/'.
std::string MapTempFolder();
// Deletes the file and every file of its folder whose name differs from it only in
// letter case; a missing file is no error.
void DeleteMapFile(const std::string& path);

// The chip-set table maps look their chip set up in (the database installs its table).
// Without one a map keeps whatever chip-set id it holds and binds no picture.
void SetMapChipSetTable(const TNoxChipSet* table);
const TNoxChipSet* MapChipSetTable();

// How a map file reader treats a file it cannot read.
enum class TMapReadErrors {
    ByMode, // raised outside the editor; in the editor swallowed (a missing file is a cleared map)
    Raise,  // always raised, a missing file included
};

// A record kept in a file of its own per id. Name is not used and not stored.
class TNoxBaseMapUnit : public TCatalogItem {
public:
    bool Modified = false; // the record differs from its files

    // Clears the record, then reads the signature "NoxMapUnit" and the record. A wrong
    // signature raises EReadError "指定了无效的署名。". With ByMode in the editor a
    // missing file leaves the record cleared and a damaged one keeps what was read; the
    // damaged file is then kept aside as "<file>.damaged" before a save replaces it
    // (DamagedFiles.h).
    virtual void LoadFromFile(const std::string& fileName, TMapReadErrors errors);
    void LoadFromFile(const std::string& fileName) { LoadFromFile(fileName, TMapReadErrors::ByMode); }
    // Writes the signature and the record to a temporary file renamed over the file;
    // clears Modified only when that succeeded. A failed write leaves the old file.
    // Scratch skips the disk flush (the working copies in ZEV_TEMP).
    virtual void SaveToFile(const std::string& fileName, TWriteMode mode = TWriteMode::Durable);

    // The same on the project's map file and on the temporary copy; each ends by
    // setting Id. Deleting a missing file is no error.
    void LoadFromProject(int32_t id, TMapReadErrors errors = TMapReadErrors::ByMode);
    void SaveToProject(int32_t id);
    void DeleteFromProject(int32_t id);
    void LoadFromTemp(int32_t id, TMapReadErrors errors = TMapReadErrors::ByMode);
    void SaveToTemp(int32_t id);
    void DeleteFromTemp(int32_t id);

    void Clear() override;
};

class TNoxMap : public TNoxBaseMapUnit {
public:
    int32_t ChipSet = 1;
    int32_t Width = 20;
    int32_t Height = 15;
    uint8_t ScrollType = 0; // 0 none, 1 vertical loop, 2 horizontal loop, 3 both
    uint8_t PanoramaUsed = 0;
    std::string PanoramaName;
    uint8_t PanoramaLoopH = 0;
    uint8_t PanoramaLoopV = 0;
    uint8_t PanoramaAutoScrollH = 0;
    int32_t PanoramaSpeedH = 0; // -8..8
    uint8_t PanoramaAutoScrollV = 0;
    int32_t PanoramaSpeedV = 0;
    TNoxMapLayer Lower;
    TNoxMapLayer Upper;
    TNoxEvent Events;
    TNoxChipSetGraphic ChipSetGraphic;
    TNoxCharSetGraphic CharSetGraphics;
    int32_t SaveCount = 0; // writes of the map file
    // Settings of the automatic map builder.
    uint8_t GeneratorUsed = 0;
    int32_t GeneratorMode = 0; // 0 passages, 1 rooms, 2 maze, 3 obstacles
    uint8_t TopLevel = 0;      // the map hangs directly under the root (as last confirmed)
    int32_t Reserved43 = 0, Reserved44 = 0, Reserved45 = 0, Reserved46 = 0, Reserved47 = 0;
    int32_t PassageWidth = 0; // 0 one cell, 1 two cells
    int32_t RoomWidth = 4;
    int32_t RoomHeight = 2;
    uint8_t SurroundWithWall = 1;
    uint8_t UseWallHigh = 1, UseFloorB = 1, UseFloorC = 1, UseObstacleB = 1, UseObstacleC = 1;
    TFixedArray<int16_t, 18> GenTiles; // tile ids of the builder slots
    TFixedArray<int32_t, 9> GenTileA;  // palette column of each builder slot
    TFixedArray<int32_t, 9> GenTileB;  // palette row of each builder slot

    TNoxMap();
    TFieldTable Fields() const override;
    // The layer chunks: the layers are sized from Width and Height before they are read.
    void DescribeField(int id, TCatalogVarData& v) override;
    void DescribeStoredField(int id, TCatalogFieldView& v) const override;
    // Resets the record; the builder tiles and the layers' wrap flags stay as they are.
    void Clear() override;
    void LoadFromStream(TMemoryStream& stream) override;

    using TNoxBaseMapUnit::LoadFromFile;
    // Reads the file, then makes the wrap flags follow the scroll type, binds the chip
    // set's picture and loads the events' character sets.
    void LoadFromFile(const std::string& fileName, TMapReadErrors errors) override;
    // Counts the save in SaveCount, then writes.
    void SaveToFile(const std::string& fileName, TWriteMode mode = TWriteMode::Durable) override;

    // No map: Modified off, Id 0, both layers 0 x 0, no events, chip set 0.
    void Unload();
    // Resize both layers (keeping the top-left part), then store the size.
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    void SetScrollType(uint8_t type);
    bool WrapsHorizontally() const { return ScrollType == 2 || ScrollType == 3; }
    bool WrapsVertically() const { return ScrollType == 1 || ScrollType == 3; }
    // Moves both layers and every event by (dx, dy) cells with wrap-around.
    void Shift(int dx, int dy);

    int GetGenTile16(int i) const { return GenTiles.Get(i); }
    void SetGenTile16(int i, int value) { GenTiles.Set(i, static_cast<int16_t>(value)); }
    int GetGenTileA(int i) const { return GenTileA.Get(i); }
    void SetGenTileA(int i, int value) { GenTileA.Set(i, value); }
    int GetGenTileB(int i) const { return GenTileB.Get(i); }
    void SetGenTileB(int i, int value) { GenTileB.Set(i, value); }

    // ChipSet becomes 1 when the chip-set table has no record of it.
    void CheckChipSet();
    // CheckChipSet; the renderer emptied and bound to the chip set's record.
    void LoadChipGraphic();
    void FreeChipGraphic();
    // Acquires the character set of every event page; drops the cached ones no longer used.
    void LoadCharGraphics();

protected:
    // A stream that stated a size outside the allowed range is damaged.
    void Loaded() override;

private:
    // CheckChipSet, then binds the renderer to the chip set's record.
    void BindChipSet();
    // Keeps the size in range and both layers at the map's size after a failed read.
    void RepairSize();
};

} // namespace zev
