#pragma once
// The map tree: the root, the maps under it and the areas (rectangles of a map with
// encounters of their own), the order in which the tree view shows them, the selected
// map, the start positions of the party and the vehicles, and the maps removed since
// the last save. It is stored as "ZEV_RT.nmt" in the project folder; saving it also
// commits the temporary copies of modified maps into the project.
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/FixedArrays.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/TreeViewPort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev {

class TNoxMap;

// Private clipboard formats: one map of the tree with its map data, one encounter entry.
inline constexpr int kMapClipboardFormat = 568;
inline constexpr int kEncountClipboardFormat = 569;

// One entry of an encounter list: a troop met there. Name is not used.
class TNoxEncountItem final : public TCatalogItem {
public:
    int32_t Troop = 1;

    TNoxEncountItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxEncount : public TCatalogOf<TNoxEncountItem> {
public:
    int32_t MaxCount() const override { return 500; } // encounters of a map or area
};

enum : uint8_t { ntRoot = 0, ntMap = 1, ntArea = 2 };

// The largest id of a map or area.
inline constexpr int32_t kMaxMapId = 9999;

// One node of the tree: the root (id 0), a map or an area.
class TNoxMapTreeItem final : public TCatalogItem {
public:
    bool Modified = false; // the map's temporary copy holds changes not yet committed
    int32_t ParentId = 0;
    int32_t Level = 0; // depth: root 0, maps under the root 1, ...
    uint8_t NodeType = ntRoot;
    int32_t ScrollX = 0; // the map view's position, pixels at 32 per cell
    int32_t ScrollY = 0;
    uint8_t Expanded = 0;
    uint8_t MusicType = 0; // 0 as the parent map, 1 set by events, 2 Music
    TNoxMusic Music;
    uint8_t BackdropType = 0; // 0 as the parent map, 1 from the terrain, 2 BackdropName
    std::string BackdropName;
    uint8_t Teleport = 0; // 0 as the parent map, 1 allowed, 2 forbidden
    uint8_t Escape = 0;
    uint8_t Save = 0;
    TNoxEncount Encounters;
    int32_t EncounterSteps = 25;
    TFixedArray<int32_t, 4> AreaRect; // left, top, right, bottom in cells; right and bottom exclusive

    TNoxMapTreeItem() { Clear(); }
    TFieldTable Fields() const override;
    // Resets music, backdrop, permissions and encounters; name, place in the tree,
    // scroll position, expanded state and rectangle stay as they are.
    void Clear() override;
};

// The starting places of the party (kind 0) and of the small ship, the large ship and
// the airship (kinds 1 to 3): a map id (0 none) and a cell each.
class TNoxMapStartPosition final : public TCatalogBaseItem {
public:
    static constexpr int KindCount = 4;
    int32_t PartyMapId = 0, PartyX = 0, PartyY = 0;
    int32_t BoatMapId = 0, BoatX = 0, BoatY = 0;
    int32_t ShipMapId = 0, ShipX = 0, ShipY = 0;
    int32_t AirshipMapId = 0, AirshipX = 0, AirshipY = 0;

    TNoxMapStartPosition() { Clear(); }
    TFieldTable Fields() const override;

    // 0 for a kind outside 0..3; the setters ignore such kinds.
    int32_t GetMapId(int kind) const { return Get(kind, 0); }
    int32_t GetX(int kind) const { return Get(kind, 1); }
    int32_t GetY(int kind) const { return Get(kind, 2); }
    void SetMapId(int kind, int32_t value) { Set(kind, 0, value); }
    void SetX(int kind, int32_t value) { Set(kind, 1, value); }
    void SetY(int kind, int32_t value) { Set(kind, 2, value); }

private:
    int32_t Get(int kind, int part) const;
    void Set(int kind, int part, int32_t value);
};

// Committing a map whose temporary copy could not be read: the map was left out, its
// project file untouched and its item still marked modified. Raised by SaveToProject
// after everything else was saved.
class EMapCommitError : public Exception {
public:
    EMapCommitError(std::vector<int32_t> ids, const std::string& message)
        : Exception(message), FailedIds(std::move(ids)) {}
    std::vector<int32_t> FailedIds;
};

class TNoxMapTree : public TCatalogOf<TNoxMapTreeItem> {
public:
    // Item ids in tree-view order (depth first). Levels of the items it names are
    // changed through the members (AddMap keeps a summary of Order's end that it
    // checks against Order's size and storage and the item count).
    std::vector<int32_t> Order;
    std::vector<int32_t> Deleted; // map ids removed since the last save
    int32_t CurrentMap = 0;
    TNoxMapStartPosition StartPositions;

    const char* LookupMessage() const override { return "指定了无效的地图。"; }
    // The root (id 0) and the maps and areas, ids 1..9999.
    int32_t MaxCount() const override { return kMaxMapId + 1; }

    TNoxMapTreeItem* CurrentItem() const { return GetById(CurrentMap); }
    // Some item is modified or some map was deleted.
    bool IsModified() const;
    bool HasMaps() const { return Count() > 0; }
    int OrderIndexOf(int32_t id) const;
    // The lowest id 1..9999 no item has; 0 when all are taken.
    int32_t NewId() const;
    // Frees every item and empties Order (Deleted, CurrentMap and the start positions stay).
    void Clear();

    // Adds (or re-uses) the item of the id under the parent and places it in Order
    // after the parent's whole subtree (before the first later entry no deeper than the
    // parent), never inside the subtree of a later entry, so that deleting another node
    // never takes the new one with it.
    TNoxMapTreeItem& AddMap(int32_t parentId, int32_t id);
    // Removes the item with its subtree (queued in Deleted) and clears the start
    // positions on that map.
    void DeleteMap(int32_t id);

    void FillTreeView(ITreeViewPort& view, bool showAreas) const;
    // Order, parents, depths and expanded states from the view.
    void ReadTreeView(const ITreeViewPort& view);
    void SelectCurrent(ITreeViewPort& view) const;

    // Discards the temporary copies of the items in memory, then reads "ZEV_RT.nmt".
    void LoadFromProject();
    // Commits the modified maps' temporary copies, deletes the files of removed maps
    // and writes "ZEV_RT.nmt". Nothing happens for a tree without items. A map whose
    // temporary copy cannot be read is left out (EMapCommitError at the end).
    void SaveToProject();

    // The file's bytes after the signature, and reading them back.
    void SaveTreeToStream(TMemoryStream& stream) const;
    void LoadTreeFromStream(TMemoryStream& stream);

private:
    // Items are kept in id order: a binary search.
    TNoxMapTreeItem* ItemById(int32_t id) const;

    // The entries of Order that are shallower than every later entry naming an item
    // (Order's end as seen from each depth), in order, with the ids Order names: what
    // lets AddMap append below a node whose subtree ends Order without scanning the
    // subtree. Valid while Order's size and storage and the item count are the ones
    // recorded; rebuilt in one pass otherwise.
    struct TTailEntry {
        size_t Index;
        int32_t Id;
        int32_t Level;
    };
    std::vector<TTailEntry> FTail;
    std::vector<bool> FTailSeen; // ids 0..kMaxMapId that Order names
    bool FTailUnique = true;     // Order names each id once, all in 0..kMaxMapId
    size_t FTailSize = 0;
    const int32_t* FTailData = nullptr;
    int FTailCount = -1;
    bool TailValid() const;
    void RebuildTail();
    void PushTail(size_t index);
    void DropTail() { FTailCount = -1; }
};

// The clipboard block of a map (format 568): a 32-bit byte count, then the map's name
// as a stored string, the map record and the tree item record.
void CopyMapToClipboard(const std::string& name, const TNoxMap& map, const TNoxMapTreeItem& item);
// Reads such a block into name, map and item; false (and nothing changed) when the
// clipboard holds none or the block is damaged.
bool PasteMapFromClipboard(std::string& name, TNoxMap& map, TNoxMapTreeItem& item);

} // namespace zev
