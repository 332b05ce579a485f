/*
 * Loads, saves and deletes map files in the project and in a temporary folder, and keeps a map's
 * tiles, events and graphics consistent. A load clears the unit, checks the signature and reads
 * the fields; the map size must arrive before the two tile layers, whose byte counts depend on it.
 * TNoxMap then derives the wrap flags, binds the chip set and collects the character graphics.
 * Width and Height are held by the map and by both layers, so they have to change together. The
 * chip set table is shared by all maps.
 */
#include "ZEV_RT/ND_Map.h"

#include "ZEV_RT/DamagedFiles.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "ZEV_RT/StreamUtils.h"
#include "platform/Application.h"
#include "platform/BusyCursor.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace zev {

namespace {

constexpr const char* kMapSignature = "NoxMapUnit";
constexpr const char* kBadSignature = "指定了无效的署名。";

// Borrowed, never deleted here: whoever sets it must keep the table alive while maps use it. Null
// means that chip set ids are not checked.
const TNoxChipSet* gChipSetTable = nullptr;

using F = TFields<TNoxMap>;
// Width and Height stand before fields 71 and 72 because they decide the layers' size. The Custom
// entries name no member; DescribeField and DescribeStoredField supply their buffers.
constexpr TFieldDef kMapFields[] = {
    F::Int<&TNoxMap::ChipSet>(1, 1),
    F::Int<&TNoxMap::Width>(2, 20),
    F::Int<&TNoxMap::Height>(3, 15),
    F::Fixed<&TNoxMap::ScrollType>(11),
    F::Byte<&TNoxMap::PanoramaUsed>(31),
    F::Str<&TNoxMap::PanoramaName>(32),
    F::Byte<&TNoxMap::PanoramaLoopH>(33),
    F::Byte<&TNoxMap::PanoramaLoopV>(34),
    F::Byte<&TNoxMap::PanoramaAutoScrollH>(35),
    F::Int<&TNoxMap::PanoramaSpeedH>(36),
    F::Byte<&TNoxMap::PanoramaAutoScrollV>(37),
    F::Int<&TNoxMap::PanoramaSpeedV>(38),
    F::Byte<&TNoxMap::GeneratorUsed>(40),
    F::Int<&TNoxMap::GeneratorMode>(41),
    F::Byte<&TNoxMap::TopLevel>(42),
    F::Int<&TNoxMap::Reserved43>(43),
    F::Int<&TNoxMap::Reserved44>(44),
    F::Int<&TNoxMap::Reserved45>(45),
    F::Int<&TNoxMap::Reserved46>(46),
    F::Int<&TNoxMap::Reserved47>(47),
    F::Int<&TNoxMap::PassageWidth>(48),
    F::Int<&TNoxMap::RoomWidth>(49, 4),
    F::Int<&TNoxMap::RoomHeight>(50, 1, 2), // cleared to 2, chunk default 1
    F::Byte<&TNoxMap::SurroundWithWall>(51, 1),
    F::Byte<&TNoxMap::UseWallHigh>(52, 1),
    F::Byte<&TNoxMap::UseFloorB>(53, 1),
    F::Byte<&TNoxMap::UseFloorC>(54, 1),
    F::Byte<&TNoxMap::UseObstacleB>(55, 1),
    F::Byte<&TNoxMap::UseObstacleC>(56, 1),
    F::Fixed<&TNoxMap::GenTileA>(60),
    F::Fixed<&TNoxMap::GenTileB>(61),
    F::Fixed<&TNoxMap::GenTiles>(62),
    F::Custom(71), // lower layer: Width x Height x 2 bytes
    F::Custom(72), // upper layer
    F::List<&TNoxMap::Events>(81),
    F::Int<&TNoxMap::SaveCount>(91),
};

bool IsValidMapWidth(int32_t w) { return w >= kMapMinWidth && w <= MapMaxWidth; }
bool IsValidMapHeight(int32_t h) { return h >= kMapMinHeight && h <= MapMaxHeight; }

// The folder part of a path ("" for a bare name).
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // The slash stays in the result, so "a/b.nmu" gives "a/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file as spelled on disk when one differs only in case, else the path as given.
std::string ExistingSpelling(const std::string& folder, const std::string& name) {
    std::string found = FindExistingCaseInsensitive(folder, name, TEntryKind::File);
    // With no match the plain joined path is returned, which lets a new file be created under the
    // given name.
    return found.empty() ? JoinPath(folder, name) : found;
}

} // namespace

bool IsValidMapSize(int32_t width, int32_t height) { return IsValidMapWidth(width) && IsValidMapHeight(height); }

std::string MapFileName(int32_t id) {
    char buf[32];
    // Pads to at least four digits: 7 gives Map0007.nmu, 12345 gives Map12345.nmu. The longest
    // int32_t takes 11 characters, which fits the buffer.
    std::snprintf(buf, sizeof buf, "Map%.4d.nmu", id);
    return buf;
}

std::string ProjectFilePath(const std::string& name) { return ExistingSpelling(ProjectFolder(), name); }

std::string MapProjectPath(int32_t id) { return ProjectFilePath(MapFileName(id)); }

// Temporary copies are only ever written by the editor, under their exact name.
std::string MapTempFolder() { return GetTempDir() + "ZEV_TEMP/"; }

std::string MapTempPath(int32_t id) { return MapTempFolder() + MapFileName(id); }

void DeleteMapFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // A project from Windows may hold the same name in other letter cases: on Windows
    // they were one file.
    const std::string folder = FolderOf(path), name = NameOf(path);
    // Each pass removes one other spelling. A failed removal must end the loop, since the same
    // file would be found again forever.
    for (;;) {
        std::string other = FindExistingCaseInsensitive(folder, name, TEntryKind::File);
        if (other.empty() || !std::filesystem::remove(other, ec)) break;
    }
}

void SetMapChipSetTable(const TNoxChipSet* table) { gChipSetTable = table; }
const TNoxChipSet* MapChipSetTable() { return gChipSetTable; }

// ---------------------------------------------------------------- TNoxBaseMapUnit

void TNoxBaseMapUnit::Clear() {
    TCatalogItem::Clear();
    Modified = false;
}

// Outside the editor every error is thrown, whatever the caller asked for. In the editor's lenient
// mode a missing file just leaves a cleared unit, while an unreadable one is noted as damaged and
// the unit keeps what was read.
void TNoxBaseMapUnit::LoadFromFile(const std::string& fileName, TMapReadErrors errors) {
    Clear();
    const bool raise = errors == TMapReadErrors::Raise || !IsEditorMode();
    try {
        if (raise || FileExists(fileName)) {
            TMemoryStream stream(ReadWholeFile(fileName));
            // Checked before any field is read, so a file of another kind is not parsed as a map.
            if (ReadVarString(stream) != kMapSignature) throw EReadError(kBadSignature);
            LoadFromStream(stream);
        }
        ForgetDamagedFile(fileName);
    } catch (const Exception&) {
        if (raise) throw;
        NoteDamagedFile(fileName);
    }
}

// The whole record is built in memory before the disk is touched. A damaged file is put aside
// before the write replaces it, and Modified is reset only after the write, so a write that throws
// leaves the unit marked as changed.
void TNoxBaseMapUnit::SaveToFile(const std::string& fileName, TWriteMode mode) {
    TMemoryStream stream;
    WriteVarString(stream, kMapSignature);
    SaveToStream(stream);
    KeepDamagedFileAside(fileName);
    WriteFileAtomic(fileName, stream.Bytes(), mode);
    KeepStoredForm();
    Modified = false;
}

void TNoxBaseMapUnit::LoadFromProject(int32_t id, TMapReadErrors errors) {
    LoadFromFile(MapProjectPath(id), errors);
    // The id comes from the caller, not from the file, and is not assigned when the load throws.
    Id = id;
}

void TNoxBaseMapUnit::SaveToProject(int32_t id) {
    SaveToFile(MapProjectPath(id));
    Id = id;
}

// Only the file goes; the contents in memory stay.
void TNoxBaseMapUnit::DeleteFromProject(int32_t id) {
    DeleteMapFile(MapProjectPath(id));
    Id = id;
}

void TNoxBaseMapUnit::LoadFromTemp(int32_t id, TMapReadErrors errors) {
    LoadFromFile(MapTempPath(id), errors);
    Id = id;
}

// Goes through SaveToFile, so a temporary copy also resets Modified.
void TNoxBaseMapUnit::SaveToTemp(int32_t id) {
    SaveToFile(MapTempPath(id), TWriteMode::Scratch);
    Id = id;
}

void TNoxBaseMapUnit::DeleteFromTemp(int32_t id) {
    std::error_code ec;
    // The error code overload does not throw on a file system error, and a missing copy is no
    // error.
    std::filesystem::remove(MapTempPath(id), ec);
    Id = id;
}

// ---------------------------------------------------------------- TNoxMap

TNoxMap::TNoxMap() {
    // The fill tiles are set before Clear() resets the layers: 0 below, 10000 above.
    Lower.FillTile = 0;
    Upper.FillTile = 10000;
    Lower.Map = this;
    Upper.Map = this;
    Clear();
}

TFieldTable TNoxMap::Fields() const { return kMapFields; }

void TNoxMap::DescribeField(int id, TCatalogVarData& v) {
    if (id != 71 && id != 72) {
        TNoxBaseMapUnit::DescribeField(id, v);
        return;
    }
    TNoxMapLayer& layer = id == 71 ? Lower : Upper;
    // The size read so far decides the chunk's size: a damaged size must not decide an
    // allocation.
    if (!IsValidMapSize(Width, Height)) throw EReadError();
    // Resizing comes before TileBytes() and ByteSize() are asked for, as both must describe the
    // new buffer. A 20 x 15 map takes 600 bytes per layer.
    layer.SetSize(Width, Height);
    v.Define(cdtFixed, layer.TileBytes(), layer.ByteSize());
}

// Neither checks nor resizes: it relies on the layers already having the size in Width and Height.
void TNoxMap::DescribeStoredField(int id, TCatalogFieldView& v) const {
    if (id != 71 && id != 72) {
        TNoxBaseMapUnit::DescribeStoredField(id, v);
        return;
    }
    const TNoxMapLayer& layer = id == 71 ? Lower : Upper;
    v.Define(cdtFixed, layer.TileBytes(), layer.ByteSize());
}

void TNoxMap::Clear() {
    // The generator's tile choices outlive a Clear(), so they are copied before the base class
    // resets the table's fields and put back afterwards.
    const auto genTiles = GenTiles;
    const auto genTileA = GenTileA;
    const auto genTileB = GenTileB;
    TNoxBaseMapUnit::Clear();
    GenTiles = genTiles;
    GenTileA = genTileA;
    GenTileB = genTileB;
    Lower.Reset();
    Upper.Reset();
}

void TNoxMap::LoadFromStream(TMemoryStream& stream) {
    try {
        TNoxBaseMapUnit::LoadFromStream(stream);
    } catch (...) {
        // A lenient LoadFromFile swallows the exception, so the half-read map must be left with a
        // valid size and matching layers.
        RepairSize();
        throw;
    }
}

void TNoxMap::Loaded() {
    // Needed besides the check in DescribeField, which a record without fields 71 and 72 never
    // reaches.
    if (!IsValidMapSize(Width, Height)) throw EReadError();
    // A record without layer chunks still has layers of its size.
    Lower.SetSize(Width, Height);
    Upper.SetSize(Width, Height);
}

// Each dimension is repaired on its own, to the same defaults as in kMapFields: a bad width
// becomes 20 while a valid height is kept.
void TNoxMap::RepairSize() {
    if (!IsValidMapWidth(Width)) Width = 20;
    if (!IsValidMapHeight(Height)) Height = 15;
    Lower.SetSize(Width, Height);
    Upper.SetSize(Width, Height);
}

void TNoxMap::LoadFromFile(const std::string& fileName, TMapReadErrors errors) {
    std::optional<TBusyCursor> busy;
    // Lives to the end of the function, so it also covers loading the graphics.
    if (IsEditorMode()) busy.emplace();
    TNoxBaseMapUnit::LoadFromFile(fileName, errors);
    // Reading fills ScrollType directly, so it is passed through its own setter to bring the
    // layers' wrap flags up to date.
    SetScrollType(ScrollType);
    BindChipSet();
    LoadCharGraphics();
}

void TNoxMap::SaveToFile(const std::string& fileName, TWriteMode mode) {
    // Counts on past 2147483647 by wrapping (a file may hold any value).
    SaveCount = static_cast<int32_t>(static_cast<uint32_t>(SaveCount) + 1u);
    TNoxBaseMapUnit::SaveToFile(fileName, mode);
}

// Leaves an empty 0 x 0 map. The setters do no range check, and the loaded graphics are not
// released here.
void TNoxMap::Unload() {
    Modified = false;
    Id = 0;
    SetWidth(0);
    SetHeight(0);
    Events.Clear();
    ChipSet = 0;
}

// The layers and the stored field must agree, or a save would write layer data that does not match
// the recorded width.
void TNoxMap::SetWidth(int32_t width) {
    Lower.SetWidth(width);
    Upper.SetWidth(width);
    Width = width;
}

void TNoxMap::SetHeight(int32_t height) {
    Lower.SetHeight(height);
    Upper.SetHeight(height);
    Height = height;
}

void TNoxMap::SetScrollType(uint8_t type) {
    // Assigned first because the two Wraps calls take no argument and go by the map's own state.
    ScrollType = type;
    Lower.WrapH = Upper.WrapH = WrapsHorizontally();
    Lower.WrapV = Upper.WrapV = WrapsVertically();
}

// Moves tiles and events by the same offset, with whatever leaves one edge coming back at the
// other. Tiles are read from copies, since an in-place move would read tiles already overwritten.
void TNoxMap::Shift(int dx, int dy) {
    TNoxMapLayer lower, upper;
    lower.Assign(Lower);
    upper.Assign(Upper);
    // Wrapping is turned on only in the copies, whatever the map's scroll type. With width 20 and
    // dx 3, column 0 reads column -3, which is 17.
    lower.WrapH = lower.WrapV = upper.WrapH = upper.WrapV = true;
    for (int y = 0; y < Lower.Height; ++y)
        for (int x = 0; x < Lower.Width; ++x) {
            Lower.SetTile(x, y, lower.GetTile(x - dx, y - dy));
            Upper.SetTile(x, y, upper.GetTile(x - dx, y - dy));
        }
    // An empty map would make the remainder below divide by zero.
    if (Width <= 0 || Height <= 0) return;
    auto wrap = [](int64_t v, int32_t size) {
        // The remainder keeps the sign of v: -2 in a width of 20 gives -2, then 18. The 64-bit sum
        // keeps a large offset from overflowing.
        int64_t r = v % size;
        return static_cast<int32_t>(r < 0 ? r + size : r);
    };
    for (auto& item : Events) {
        auto& event = static_cast<TNoxEventItem&>(*item);
        event.X = wrap(int64_t(event.X) + dx, Width);
        event.Y = wrap(int64_t(event.Y) + dy, Height);
    }
}

void TNoxMap::CheckChipSet() {
    const TNoxChipSet* table = MapChipSetTable();
    // An id that the table lacks falls back to 1; without a table it is left alone.
    if (table && !table->Find(ChipSet)) ChipSet = 1;
}

void TNoxMap::BindChipSet() {
    CheckChipSet();
    const TNoxChipSet* table = MapChipSetTable();
    // Looked up after CheckChipSet(), which may have changed the id. The record is null without a
    // table, or when even id 1 is absent.
    const TNoxChipSetItem* record = table ? table->Find(ChipSet) : nullptr;
    ChipSetGraphic.SetChipSet(record);
}

void TNoxMap::LoadChipGraphic() {
    std::optional<TBusyCursor> busy;
    if (IsEditorMode()) busy.emplace();
    ChipSetGraphic.Clear();
    BindChipSet();
}

void TNoxMap::FreeChipGraphic() { ChipSetGraphic.Clear(); }

// Marks and sweeps the cache: usage is reset, the graphics named by event pages are acquired, and
// the rest is purged. Graphics still in use thus stay cached between maps.
void TNoxMap::LoadCharGraphics() {
    CharSetGraphics.ResetUsage();
    struct TPurge {
        TNoxCharSetGraphic& Cache;
        // Purging in a destructor makes it happen even when Acquire throws halfway.
        ~TPurge() { Cache.PurgeUnused(); }
    } purge{CharSetGraphics};
    for (auto& event : Events)
        for (auto& page : static_cast<TNoxEventItem&>(*event).Pages) {
            const std::string& name = static_cast<TNoxEventPageItem&>(*page).CharName;
            if (!name.empty()) CharSetGraphics.Acquire(name);
        }
}

} // namespace zev
