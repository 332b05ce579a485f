/*
 * Tests the map record and its two tile layers on three levels: in memory (size, wrapping,
 * clearing, shifting), as record bytes, and as numbered files in a project or temporary folder.
 * The byte tests build chunk streams by hand or with SaveToBytes and feed them to LoadFromBytes.
 * The file tests share the MapFiles fixture, which points the process-wide project folder and
 * chip-set table at its own data and puts them back afterwards. Many tests load a saved map into a
 * second object, so that nothing left in the first can hide a lost value.
 */
#include "RecordBytes.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"
#include "platform/BusyCursor.h"
#include "support/PlatformDoubles.h"

#include <filesystem>

using namespace zev;
using namespace zevtest;

namespace {

// A cleared 20 x 15 map: chunk 11, chunk 50 (2 from Clear), the builder arrays 60, 61
// and 62, the two layers of 600 bytes (lower 0, upper 10000), the empty event list.
std::string ClearedMapHex(const std::string& saveCount = "") {
    // Each chunk is id, length, data. Lengths use seven bits per byte, high group first: 84 58 is
    // 4 x 128 + 88 = 600. Tile values are little-endian 16-bit numbers, so 10 27 is 0x2710 =
    // 10000, repeated for the 300 cells of 20 x 15. saveCount takes a whole chunk and stays empty
    // for a map never saved; the last 00 ends the record.
    return "0B 01 00  32 01 02  3C 24 " + RepeatHex("00", 36) + " 3D 24 " + RepeatHex("00", 36) + " 3E 24 " +
           RepeatHex("00", 36) + " 47 84 58 " + RepeatHex("00", 600) + " 48 84 58 " + RepeatHex("10 27", 300) +
           " 51 01 00 " + saveCount + " 00";
}

// Stands before the record in a map file only; SaveToBytes and LoadFromBytes work without it. The
// leading 0A is the length of the ten bytes that follow.
const char* kSignatureHex = "0A 4E 6F 78 4D 61 70 55 6E 69 74";

// No Clear call is needed here: a newly constructed map must already write the bytes of a cleared
// one.
const TRecordBytesCase kMapRows[] = {
    {"ClearedMap", [] { return std::make_unique<TNoxMap>(); }, ClearedMapHex()},
};

// A project folder, the temporary folder's ZEV_TEMP and a chip-set table for the test.
class MapFiles : public testing::Test {
protected:
    void SetUp() override {
        // The folder setting outlives the test, so the old value is kept for TearDown.
        FOldProject = ProjectFolder();
        SetProjectFolder(Project.Dir());
        // SaveToTemp does not create this folder and raises EWriteError when it is absent.
        std::filesystem::create_directories(TempFolder());
        ChipSets.GetOrAdd(1).ChipSetName = "";
        // Ids 1 and 2 are the whole table. Tests use other ids, such as 5 and 40, to reach the
        // fallback to chip set 1.
        ChipSets.GetOrAdd(2);
        SetMapChipSetTable(&ChipSets);
    }
    void TearDown() override {
        // The table pointer refers to a member of this fixture, so it must be cleared before the
        // fixture is destroyed.
        SetMapChipSetTable(nullptr);
        SetProjectFolder(FOldProject);
        std::filesystem::remove_all(TempFolder());
    }
    static std::string TempFolder() { return GetTempDir() + "ZEV_TEMP"; }

    TTempFolder Project;
    TNoxChipSet ChipSets;

private:
    std::string FOldProject;
};

// Builds the file bytes of a map record given as hex.
Bytes MapFile(const std::string& recordHex) { return FromHex(std::string(kSignatureHex) + recordHex); }

// The returned reference has to survive later appends: the shift test holds references to two
// events at once.
TNoxEventItem& AddEvent(TNoxMap& map, int x, int y) {
    TNoxEventItem& e = map.Events.Append();
    e.X = x;
    e.Y = y;
    return e;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Maps, RecordBytes, testing::ValuesIn(kMapRows), RecordBytesName);

// Reading wraps per axis and only if that axis has its flag; otherwise a position outside gives
// -1. With 20 columns, x = 45 reads column 5 (tile 105) and x = -21 reads column 19 (tile 119).
// With 15 rows, y = -1 and y = 29 both read row 14 (tile 7).
TEST(MapLayer, GetTileWrapsOnlyWhereAsked) {
    TNoxMapLayer layer;
    EXPECT_EQ(layer.GetTile(0, 0), -1); // an empty layer has no cells
    layer.Reset();
    for (int x = 0; x < 20; ++x) layer.SetTile(x, 0, 100 + x);
    layer.SetTile(3, 14, 7);
    layer.SetTile(20, 0, 999); // outside: ignored, no wrapping
    // A wrapped write would land on column 19; the case that expects 119 there shows that it did
    // not.
    layer.SetTile(-1, 0, 999);
    struct {
        int X, Y;
        bool WrapH, WrapV;
        int Tile;
        // clang-format off
    } const cases[] = {
        {-1, 0, true, false, 119}, {-1, 0, false, false, -1}, {45, 0, true, false, 105}, {-21, 0, true, false, 119},
        {20, 0, false, true, -1},  {3, -1, false, true, 7},   {3, 29, false, true, 7},   {3, -1, true, false, -1},
        {19, 0, false, false, 119},
    };
    // clang-format on
    for (const auto& c : cases) {
        layer.WrapH = c.WrapH;
        layer.WrapV = c.WrapV;
        EXPECT_EQ(layer.GetTile(c.X, c.Y), c.Tile) << c.X << "," << c.Y << " wrap " << c.WrapH << c.WrapV;
    }
}

// Growing and shrinking must move rows to the new width, not just lengthen or cut the tile array.
// New cells take the layer's own fill: 0 below, 10000 above.
TEST(MapLayer, ResizeKeepsTopLeftAndFillsNewCells) {
    TNoxMap map;
    map.Lower.SetTile(19, 14, 5001);
    map.Upper.SetTile(0, 0, 10001);
    map.SetWidth(25);
    map.SetHeight(20);
    EXPECT_EQ(map.Width, 25);
    EXPECT_EQ(map.Lower.Width, 25);
    EXPECT_EQ(map.Upper.Height, 20);
    EXPECT_EQ(map.Lower.GetTile(19, 14), 5001);
    EXPECT_EQ(map.Upper.GetTile(0, 0), 10001);
    EXPECT_EQ(map.Lower.GetTile(24, 19), 0);
    EXPECT_EQ(map.Upper.GetTile(24, 0), 10000);
    EXPECT_EQ(map.Upper.GetTile(0, 19), 10000);
    map.SetWidth(19);
    map.SetHeight(15);
    EXPECT_EQ(map.Lower.Tiles.size(), 19u * 15u);
    // The 5001 at column 19 was cut off by the width of 19. Its left neighbour, now the last cell,
    // must still hold its own 0.
    EXPECT_EQ(map.Lower.GetTile(18, 14), 0);
    EXPECT_EQ(map.Upper.GetTile(0, 0), 10001);

    // Assign takes over tiles and fill value, but the target keeps its JoinTile and its owner
    // link, here none.
    TNoxMapLayer copy;
    copy.JoinTile = 33;
    copy.Assign(map.Upper);
    EXPECT_EQ(copy.FillTile, 10000);
    EXPECT_EQ(copy.JoinTile, 33);
    EXPECT_EQ(copy.Tiles, map.Upper.Tiles);
    EXPECT_EQ(copy.Map, nullptr);
}

TEST(Map, ScrollTypeDecidesTheWrapFlagsOfBothLayers) {
    struct {
        uint8_t Type;
        bool H, V;
    } const cases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}};
    // One map goes through all the types, so a flag set by one type must also be cleared by the
    // next: type 2 has to undo the vertical wrap of type 1.
    TNoxMap map;
    for (const auto& c : cases) {
        map.SetScrollType(c.Type);
        EXPECT_EQ(map.WrapsHorizontally(), c.H);
        EXPECT_EQ(map.WrapsVertically(), c.V);
        for (const TNoxMapLayer* layer : {&map.Lower, &map.Upper}) {
            EXPECT_EQ(layer->WrapH, c.H) << int(c.Type);
            EXPECT_EQ(layer->WrapV, c.V) << int(c.Type);
        }
    }
}

TEST(Map, ClearKeepsBuilderTilesAndWrapFlagsUnloadEmpties) {
    TNoxMap map;
    EXPECT_EQ(map.Lower.Map, &map);
    EXPECT_EQ(map.Upper.Map, &map);
    // Each builder array is 36 bytes in the record, which fits 18 entries of 16 bits or nine of 32
    // bits, so 17 and 8 are the last indexes.
    map.SetGenTile16(17, 5040);
    map.SetGenTileA(8, 3);
    map.SetGenTileB(0, 9);
    map.SetScrollType(3);
    map.RoomHeight = 7;
    map.Modified = true;
    map.SetWidth(30);
    AddEvent(map, 1, 1);
    map.Clear();
    EXPECT_EQ(map.GetGenTile16(17), 5040);
    EXPECT_EQ(map.GetGenTileA(8), 3);
    EXPECT_EQ(map.GetGenTileB(0), 9);
    // Clear sets ScrollType back to 0 but leaves the layer flags as type 3 set them, so after
    // Clear the two need not agree.
    EXPECT_TRUE(map.Lower.WrapH);
    EXPECT_EQ(map.ScrollType, 0);
    EXPECT_EQ(map.RoomHeight, 2);
    EXPECT_EQ(map.Width, 20);
    EXPECT_EQ(map.Lower.Width, 20);
    EXPECT_FALSE(map.Modified);
    EXPECT_EQ(map.Events.Count(), 0);

    map.Id = 4;
    AddEvent(map, 1, 1);
    map.Modified = true;
    // Unlike Clear, which returns to an empty 20 x 15 map, Unload goes down to size 0 with no
    // tiles and no chip set.
    map.Unload();
    EXPECT_EQ(map.Id, 0);
    EXPECT_EQ(map.ChipSet, 0);
    EXPECT_EQ(map.Width, 0);
    EXPECT_EQ(map.Lower.Height, 0);
    EXPECT_TRUE(map.Upper.Tiles.empty());
    EXPECT_EQ(map.Events.Count(), 0);
    EXPECT_FALSE(map.Modified);
}

TEST(Map, ShiftRotatesLayersAndEvents) {
    TNoxMap map;
    for (int x = 0; x < 20; ++x) map.Lower.SetTile(x, 0, 5000 + x);
    map.Upper.SetTile(0, 14, 10005);
    TNoxEventItem& e = AddEvent(map, 1, 0);
    TNoxEventItem& f = AddEvent(map, 19, 14);
    const auto lower = map.Lower.Tiles, upper = map.Upper.Tiles;

    // A full turn in either direction, 20 columns or 15 rows, must change nothing.
    map.Shift(20, 0);
    map.Shift(0, -15);
    EXPECT_EQ(map.Lower.Tiles, lower);
    EXPECT_EQ(map.Upper.Tiles, upper);
    EXPECT_EQ(e.X, 1);
    EXPECT_EQ(f.Y, 14);

    // Contents move by the offset and re-enter on the far side. Event e goes from (1, 0) to x = 1
    // - 3 + 20 = 18, y = 1; f goes from (19, 14) to x = 16, y = 15 - 15 = 0. Tile 5003 from column
    // 3 arrives in column 0 of row 1.
    map.Shift(-3, 1);
    EXPECT_EQ(e.X, 18);
    EXPECT_EQ(e.Y, 1);
    EXPECT_EQ(f.X, 16);
    EXPECT_EQ(f.Y, 0);
    EXPECT_EQ(map.Lower.GetTile(0, 1), 5003);
    EXPECT_EQ(map.Lower.GetTile(17, 1), 5000);
    EXPECT_EQ(map.Lower.GetTile(19, 1), 5002);
    EXPECT_EQ(map.Lower.GetTile(0, 0), 0);
    EXPECT_EQ(map.Upper.GetTile(17, 0), 10005);
    // Shifting wraps even on a map that does not scroll round, and must not leave the wrap flags
    // switched on.
    EXPECT_FALSE(map.Lower.WrapH); // the map's own layers keep their flags
}

TEST(Map, LayerChunksTakeTheSizeReadBeforeThem) {
    // Without chunks 2 and 3 the layers are 20 x 15: 600-byte chunks are read, chunks
    // of any other length skipped.
    struct {
        int Length;
        int Lower, Upper;
    } const cases[] = {{600, 0x0102, 0x0304}, {598, 0, 10000}, {602, 0, 10000}, {0, 0, 10000}};
    for (const auto& c : cases) {
        TMemoryStream s;
        for (int id : {71, 72}) {
            WriteVarInt(s, id);
            WriteVarInt(s, c.Length);
            for (int i = 0; i < c.Length / 2; ++i) s.WriteUInt16(id == 71 ? 0x0102 : 0x0304);
            if (c.Length % 2) s.WriteByte(0);
        }
        // Id 0 ends the record.
        WriteVarInt(s, 0);
        TNoxMap map;
        map.LoadFromBytes(s.Bytes());
        EXPECT_EQ(map.Width, 20);
        EXPECT_EQ(map.Lower.Tiles.size(), 300u);
        EXPECT_EQ(map.Lower.GetTile(19, 14), c.Lower) << c.Length;
        EXPECT_EQ(map.Upper.GetTile(0, 0), c.Upper) << c.Length;
    }
    // With a size stated first the chunks are W x H x 2 bytes.
    TNoxMap big;
    big.SetWidth(41);
    big.SetHeight(16);
    big.Lower.SetTile(40, 15, 4321);
    TNoxMap copy;
    // The layer chunks are now 41 x 16 x 2 = 1312 bytes, and are accepted only because the size
    // chunks come before them.
    copy.LoadFromBytes(big.SaveToBytes());
    EXPECT_EQ(copy.Lower.Width, 41);
    EXPECT_EQ(copy.Upper.Height, 16);
    EXPECT_EQ(copy.Lower.GetTile(40, 15), 4321);
    // A size stated without layer chunks still sizes the layers.
    TNoxMap bare;
    // Width 0x1E = 30 and height 0x10 = 16, then the end mark.
    bare.LoadFromBytes(FromHex("02 01 1E 03 01 10 00"));
    EXPECT_EQ(bare.Lower.Width, 30);
    EXPECT_EQ(bare.Upper.Height, 16);
    EXPECT_EQ(bare.Upper.GetTile(29, 15), 10000);
}

TEST(Map, EveryFieldRoundTripsAndRoomHeightOneIsKept) {
    TNoxMap map;
    map.ChipSet = 3;
    map.SetWidth(22);
    map.SetScrollType(2);
    map.PanoramaUsed = 1;
    map.PanoramaName = "Sky";
    map.PanoramaSpeedV = -8;
    map.GeneratorUsed = 1;
    map.Reserved47 = 9;
    // A cleared map has 2 here, so 1 shows that the value is really stored and not replaced by the
    // default.
    map.RoomHeight = 1;
    map.UseFloorC = 0;
    map.SetGenTile16(0, -2);
    // Too large for 16 bits, so a narrower entry would lose part of it.
    map.SetGenTileA(4, 70000);
    map.Upper.SetTile(21, 14, 10143);
    AddEvent(map, 21, 14).Name = "EV0001";
    map.SaveCount = 12;
    const Bytes bytes = map.SaveToBytes();
    TNoxMap copy;
    copy.LoadFromBytes(bytes);
    // Comparing the bytes also covers fields not checked singly, such as Reserved47. It cannot
    // notice a field that is never written, which is why the direct checks follow.
    EXPECT_EQ(ToHex(copy.SaveToBytes()), ToHex(bytes));
    EXPECT_EQ(copy.RoomHeight, 1);
    EXPECT_EQ(copy.GetGenTile16(0), -2);
    EXPECT_EQ(copy.GetGenTileA(4), 70000);
    EXPECT_EQ(copy.Upper.GetTile(21, 14), 10143);
    ASSERT_EQ(copy.Events.Count(), 1);
    EXPECT_EQ(copy.Events[0].X, 21);
    EXPECT_EQ(copy.PanoramaName, "Sky");
    EXPECT_EQ(copy.SaveCount, 12);
}

// Loading accepts widths 20 to 500 and heights 15 to 500. The streams try 19 (13) and 14 (0E), and
// 83 75 = 3 x 128 + 117 = 501. SetWidth is less strict and takes 19 in the resize test.
TEST(Map, SizeOutsideTheAllowedRangeIsADamagedStream) {
    // Width / height chunks of damaged files, with and without layer chunks after them.
    const char* cases[] = {
        "02 01 00 00",
        "02 01 13 00",
        "02 02 83 75 00",
        "03 01 0E 00",
        "03 02 83 75 00",
        "02 05 FF FF FF FF 0F 00",
        "02 05 87 FF FF FF 7F 47 00 00",
        "03 05 84 80 80 80 00 48 00 00",
    };
    // The range has to be checked before the size is multiplied. In the last stream the height is
    // 2^30; times 20 columns and 2 bytes this is a multiple of 2^32, so a 32-bit product would be
    // 0 and match the empty layer chunk.
    for (const char* hex : cases) {
        TNoxMap map;
        EXPECT_THROW(map.LoadFromBytes(FromHex(hex)), EReadError) << hex;
        // What stays behind is still a map whose layers have its size.
        EXPECT_TRUE(IsValidMapSize(map.Width, map.Height)) << hex;
        EXPECT_EQ(map.Lower.Tiles.size(), size_t(map.Width) * size_t(map.Height)) << hex;
        EXPECT_EQ(map.Upper.Tiles.size(), map.Lower.Tiles.size()) << hex;
    }
    TNoxMap largest;
    largest.LoadFromBytes(FromHex("02 02 83 74 03 02 83 74 00")); // 500 x 500
    EXPECT_EQ(largest.Upper.Tiles.size(), 250000u);
}

TEST_F(MapFiles, SavedFileHoldsSignatureRecordAndCountsSaves) {
    TNoxMap map;
    map.Modified = true;
    map.SaveToProject(3);
    EXPECT_EQ(map.Id, 3);
    EXPECT_FALSE(map.Modified);
    const Bytes file = ReadFile(Project / "Map0003.nmu");
    // The counter goes up before the record is written, so the first file already holds 1.
    EXPECT_EQ(ToHex(file), ToHex(MapFile(ClearedMapHex("5B 01 01"))));
    map.SaveToProject(3);
    TNoxMap again;
    again.LoadFromProject(3);
    EXPECT_EQ(again.SaveCount, 2);
    EXPECT_EQ(again.Id, 3);
    // The temporary copy counts its own saves; committing it adds one more.
    again.SaveToTemp(3);
    TNoxMap commit;
    commit.LoadFromTemp(3);
    EXPECT_EQ(commit.SaveCount, 3);
    commit.SaveToProject(3);
    again.LoadFromProject(3);
    EXPECT_EQ(again.SaveCount, 4);
    commit.DeleteFromTemp(3);
    EXPECT_FALSE(std::filesystem::exists(TempFolder() + "/Map0003.nmu"));
    commit.DeleteFromTemp(3); // a missing file is no error
}

// File 2 has a signature of the right length whose last four bytes differ. File 4 is cut off:
// after chip set 5 and width 30 comes the chunk id 91 01 = 17 x 128 + 1 = 2177, and the stream
// ends where its length should be.
TEST_F(MapFiles, MissingOrDamagedFileByMode) {
    WriteFile(Project / "Map0002.nmu", FromHex("0A 4E 6F 78 4D 61 70 54 72 65 65 00"));
    WriteFile(Project / "Map0004.nmu", MapFile("01 01 05 02 01 1E 91 01"));
    struct {
        int Id;
        bool Editor;
        const char* Error; // nullptr: loads; else the message of the raised error
    } const cases[] = {
        {1, true, nullptr},
        {2, true, nullptr},
        {4, true, nullptr},
        {1, false, ""},
        {2, false, "指定了无效的署名。"},
        {4, false, "Stream read error"},
    };
    for (const auto& c : cases) {
        // The optional turns editor mode on for just this row; it ends with the loop pass.
        std::optional<TScopedEditorMode> editor;
        if (c.Editor) editor.emplace();
        TNoxMap map;
        // Leftovers of an earlier map: a load that fails quietly must still drop the chip set, the
        // event and the Modified flag.
        map.ChipSet = 9;
        AddEvent(map, 0, 0);
        map.Modified = true;
        if (!c.Error) {
            EXPECT_NO_THROW(map.LoadFromProject(c.Id));
            EXPECT_EQ(map.Id, c.Id);
            EXPECT_FALSE(map.Modified);
            EXPECT_EQ(map.Events.Count(), 0);
            EXPECT_EQ(map.Height, 15);
            // The damaged map keeps what was read before the damage (width 30; its chip
            // set 5 is not in the table and becomes 1).
            EXPECT_EQ(map.ChipSet, 1);
            EXPECT_EQ(map.Width, c.Id == 4 ? 30 : 20);
            EXPECT_EQ(map.Lower.Width, map.Width);
        } else {
            try {
                map.LoadFromProject(c.Id);
                ADD_FAILURE() << c.Id << " loaded outside the editor";
            } catch (const Exception& e) {
                // The text is compared only where the row gives one.
                if (*c.Error) {
                    EXPECT_STREQ(e.what(), c.Error);
                }
            }
        }
    }
    // Raised errors also in the editor.
    TScopedEditorMode editor;
    TNoxMap map;
    EXPECT_THROW(map.LoadFromProject(1, TMapReadErrors::Raise), EFOpenError);
    EXPECT_THROW(map.LoadFromProject(4, TMapReadErrors::Raise), EReadError);
}

TEST_F(MapFiles, AFileThatDidNotLoadInTheEditorIsKeptAsideBeforeASaveReplacesIt) {
    const Bytes damaged = MapFile("01 01 05 02 01 1E 91 01");
    WriteFile(Project / "Map0004.nmu", damaged);
    TScopedEditorMode editor;
    TNoxMap shown;
    shown.LoadFromProject(4); // shown as what could be read
    shown.SaveToTemp(4);
    // The commit reads the temporary copy into another map and writes the project file.
    TNoxMap commit;
    // This map never met the damaged file, so what was learned when shown was loaded must be known
    // beyond that one object.
    commit.LoadFromTemp(4, TMapReadErrors::Raise);
    commit.SaveToProject(4);
    EXPECT_EQ(ReadFile(Project / "Map0004.nmu.damaged"), damaged);
    TNoxMap read;
    read.LoadFromProject(4, TMapReadErrors::Raise);
    EXPECT_EQ(read.Width, 30);

    // Kept aside once: later saves replace the file they loaded.
    WriteFile(Project / "Map0004.nmu.damaged", Bytes{1});
    read.SaveToProject(4);
    EXPECT_EQ(ReadFile(Project / "Map0004.nmu.damaged"), Bytes{1});
}

TEST_F(MapFiles, TheKeptAsideCopyReplacesALinkPlantedAtItsName) {
    WriteFile(Project / "Map0004.nmu", MapFile("01 01 05 02 01 1E 91 01"));
    TTempFolder other;
    const auto outside = other / "outside.bin";
    WriteFile(outside, Bytes{7, 7});
    std::filesystem::create_symlink(outside, Project / "Map0004.nmu.damaged");
    TScopedEditorMode editor;
    TNoxMap map;
    map.LoadFromProject(4);
    // The copy must take the place of the link itself. Writing through the link would change
    // outside.bin, which lies in another folder.
    map.SaveToProject(4);
    EXPECT_EQ(ReadFile(outside), (Bytes{7, 7}));
    EXPECT_FALSE(std::filesystem::is_symlink(Project / "Map0004.nmu.damaged"));
}

TEST_F(MapFiles, FailedWriteKeepsTheOldFileAndModified) {
    TNoxMap map;
    map.SaveToProject(5);
    const Bytes before = ReadFile(Project / "Map0005.nmu");
    map.Modified = true;
    // The new bytes go to a file beside the map file first; a full disk makes
    // that write fail (also for the super-user).
    zevtest::TScopedFileSizeLimit full(0);
    EXPECT_THROW(map.SaveToProject(5), EWriteError);
    EXPECT_TRUE(map.Modified);
    // The failed save has already raised the counter from 1 to 2, though the file on disk still
    // holds 1.
    EXPECT_EQ(map.SaveCount, 2);
    EXPECT_EQ(ReadFile(Project / "Map0005.nmu"), before);
    // Without ZEV_TEMP the temporary copy cannot be written either.
    std::filesystem::remove_all(TempFolder());
    EXPECT_THROW(map.SaveToTemp(5), EWriteError);
    EXPECT_TRUE(map.Modified);
}

// Needs a file system that tells letter case apart; elsewhere both spellings name the same file
// and the exists check would find it.
TEST_F(MapFiles, ProjectFilesAreFoundWhateverTheirLetterCase) {
    TNoxMap map;
    map.ChipSet = 2;
    map.SaveToProject(7);
    std::filesystem::rename(Project / "Map0007.nmu", Project / "MAP0007.NMU");
    TNoxMap read;
    read.LoadFromProject(7);
    EXPECT_EQ(read.ChipSet, 2);
    read.SaveToProject(7); // into the file as it is spelled
    EXPECT_FALSE(std::filesystem::exists(Project / "Map0007.nmu"));
    WriteFile(Project / "map0007.nmu", ReadFile(Project / "MAP0007.NMU"));
    // Two spellings of the same map are present now, and deleting must remove both, or the other
    // would turn up as map 7 again.
    read.DeleteFromProject(7);
    EXPECT_TRUE(std::filesystem::is_empty(Project.Path()));
    read.DeleteFromProject(7);
}

TEST_F(MapFiles, LoadingBindsTheChipSetAndTheEventsCharacterSets) {
    ChipSets.GetOrAdd(2).ChipSetName = "Dungeon";
    // The index is a position counted from 0, not an id: [1] is the entry with id 2, the one that
    // gets the name Dungeon.
    ChipSets[1].SeaAnimation = 1;
    TScopedEditorMode editor; // missing pictures stay blank
    TNoxMap map;
    map.ChipSet = 2;
    AddEvent(map, 0, 0).Pages[0].CharName = "Hero";
    TNoxEventItem& e = AddEvent(map, 1, 0);
    // A second page on the second event: names must be gathered from all pages, not only the first
    // of each event.
    e.Pages.Append().CharName = "Monster";
    map.SetScrollType(1);
    map.SaveToProject(1);

    TNoxMap read;
    const int busyBefore = BusyCursorDepth();
    read.LoadFromProject(1);
    // The load may show a busy cursor but has to release it as often as it took it.
    EXPECT_EQ(BusyCursorDepth(), busyBefore);
    EXPECT_TRUE(read.Lower.WrapV);
    ASSERT_NE(read.ChipSetGraphic.ChipSet(), nullptr);
    EXPECT_EQ(read.ChipSetGraphic.ChipSet()->ChipSetName, "Dungeon");
    EXPECT_EQ(read.ChipSetGraphic.ChipSet()->SeaAnimation, 1);
    EXPECT_EQ(read.CharSetGraphics.Names, (std::vector<std::string>{"Hero", "Monster"}));

    // A chip set the table lacks becomes 1.
    read.ChipSet = 40;
    // The fallback changes the map's own ChipSet too, so a later save would store 1 instead of 40.
    read.LoadChipGraphic();
    EXPECT_EQ(read.ChipSet, 1);
    EXPECT_EQ(read.ChipSetGraphic.ChipSet()->ChipSetName, "");
    read.FreeChipGraphic();
    EXPECT_EQ(read.ChipSetGraphic.ChipSet(), nullptr);
}

// The ids include both ends of the 16-bit range, -32768 and 32767, so any clamping or sign loss on
// the way would show.
TEST_F(MapFiles, TilesThatNameNoTileAreKeptThroughLoadAndSave) {
    // A damaged or foreign file may hold ids no chip set draws; the editor keeps
    // them as they are, so a save writes back what was read.
    const int16_t lower[] = {9999, -1, -32768, 6000, 5144, 3150};
    const int16_t upper[] = {-1, 9999, 20000, 5144, 32767, 10144};
    TNoxMap map;
    for (int i = 0; i < 6; ++i) {
        map.Lower.SetTile(i, 0, lower[i]);
        map.Upper.SetTile(i, 1, upper[i]);
    }
    map.SaveToProject(7);
    TNoxMap loaded;
    loaded.LoadFromProject(7);
    EXPECT_EQ(loaded.Lower.Tiles, map.Lower.Tiles);
    EXPECT_EQ(loaded.Upper.Tiles, map.Upper.Tiles);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(loaded.Lower.GetTile(i, 0), lower[i]);
        EXPECT_EQ(loaded.Upper.GetTile(i, 1), upper[i]);
    }
    const Bytes first = ReadFile(Project / "Map0007.nmu");
    // This save stores counter 2 instead of 1. Both take one byte, so the file sizes must be equal
    // although the contents differ.
    loaded.SaveToProject(7);
    const Bytes second = ReadFile(Project / "Map0007.nmu");
    TNoxMap again;
    again.LoadFromProject(7);
    EXPECT_EQ(again.Lower.Tiles, loaded.Lower.Tiles);
    EXPECT_EQ(again.Upper.Tiles, loaded.Upper.Tiles);
    // Saved with the first save's counter, the file is the first file byte for byte.
    EXPECT_EQ(first.size(), second.size());
    // The next save raises 0 to 1, the value in the first file. Saving as map 8 also shows that
    // the map's id is not part of the file.
    again.SaveCount = 0;
    again.SaveToProject(8);
    EXPECT_EQ(ReadFile(Project / "Map0008.nmu"), first);
}
