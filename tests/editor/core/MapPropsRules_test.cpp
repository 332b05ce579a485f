// The map properties rules without a window: the builder slots' tiles, the map and
// item settings with their resets, and the clean-up after a map got smaller.
#include "editor/core/MapPropsRules.h"

#include "ZEV_RT/ND_Map.h"
#include "editor/core/ChipSelector.h"

#include <gtest/gtest.h>

using namespace zev;

TEST(MapPropsRules, SlotCellsGiveTheBuildersTiles) {
    TMapProperties p;
    // Column and row are parallel arrays indexed by slot. Slots 0..5 give one tile each, slots
    // 6..8 give the four tiles of a 2 x 2 block whose top left cell they name. The palette is six
    // cells wide, so slot 7 at (4, 22) is cell 22 x 6 + 4 = 136 and gives 10136, its right
    // neighbour 10137, and 10142 and 10143 below.
    p.SlotColumn = {0, 1, 2, 0, 5, 0, 0, 4, 3};
    p.SlotRow = {0, 0, 0, 3, 2, 1, 0, 22, 5};
    const std::array<int16_t, kSlotTileCount> tiles = SlotTilesOf(p.SlotColumn, p.SlotRow);
    const std::array<int16_t, kSlotTileCount> expected = {
        49,    1049,  2049,  5000,  4599, 4049, // slots 0..5 through the lower-layer palette
        10000, 10001, 10006, 10007,             // obstacle A at (0, 0)
        10136, 10137, 10142, 10143,             // obstacle B at (4, 22)
        10033, 10034, 10039, 10040,             // obstacle C at (3, 5)
    };
    EXPECT_EQ(tiles, expected);
    // Lower-layer cells: n below 2, 2, 3..5, 6..17, 18 on.
    const std::pair<TPoint, int> lower[] = {{{0, 0}, 49},   {{1, 0}, 1049}, {{2, 0}, 2049},
                                            {{3, 0}, 3000}, {{5, 0}, 3100}, {{0, 1}, 4049},
                                            {{5, 2}, 4599}, {{0, 3}, 5000}, {{5, 26}, 5143}};
    // With n = 6 x row + column, cell (5, 2) is n = 17 and gives 4049 + 11 x 50 = 4599, while (5,
    // 26) is n = 161 and gives 5000 + 161 - 18 = 5143.
    for (const auto& [cell, tile] : lower) EXPECT_EQ(ChipIdAt(0, cell.X, cell.Y), tile) << cell.X << "," << cell.Y;
}

TEST(MapPropsRules, SlotCellsOutsideThePaletteAreNotShown) {
    EXPECT_TRUE(IsSlotCell(0, 0));
    // The last valid cell: columns run 0..5 and rows 0..26, and the checks below step just past
    // each limit.
    EXPECT_TRUE(IsSlotCell(5, 26));
    EXPECT_FALSE(IsSlotCell(6, 0));
    EXPECT_FALSE(IsSlotCell(0, 27));
    EXPECT_FALSE(IsSlotCell(-1, 3));
}

TEST(MapPropsRules, WritingTheSettingsResizesStoresTheSlotsAndEmptiesAnUnusedPanorama) {
    TNoxMap map;
    map.Id = 4;
    map.SetWidth(30);
    map.SetHeight(20);
    map.Lower.Fill();
    // The marked cell lies inside both the old 30 x 20 and the new 40 x 15 size, so it must
    // survive the resize at the same coordinates.
    map.Lower.SetTile(2, 3, 5005);
    map.Reserved44 = 7;
    TMapProperties p;
    // Reading first gives the properties the map's own values, so writing them back changes just
    // what is set below.
    ReadMapSettings(p, map);
    EXPECT_EQ(p.MapWidth, 30);
    p.MapWidth = 40;
    p.MapHeight = 15;
    p.ScrollType = 3;
    p.TopLevel = true;
    p.PanoramaName = "Sky";
    // The write empties the map's panorama name but leaves the name in the properties; that is why
    // turning the flag on again further down is enough to bring "Sky" back.
    p.PanoramaUsed = false;
    p.Reserved43 = 11;
    p.Reserved47 = 13;
    p.RoomWidth = 9;
    p.UseFloorC = false;
    p.SlotColumn[3] = 0, p.SlotRow[3] = 3;
    p.SlotColumn[6] = 0, p.SlotRow[6] = 0;
    WriteMapSettings(p, map);
    EXPECT_EQ(map.Width, 40);
    EXPECT_EQ(map.Height, 15);
    EXPECT_EQ(map.Lower.GetTile(2, 3), 5005);
    EXPECT_TRUE(map.WrapsHorizontally() && map.WrapsVertically());
    EXPECT_TRUE(map.PanoramaName.empty());
    EXPECT_EQ(map.TopLevel, 1);
    EXPECT_EQ(map.Reserved43, 11);
    EXPECT_EQ(map.Reserved44, 7); // not the dialog's
    EXPECT_EQ(map.Reserved47, 13);
    EXPECT_EQ(map.RoomWidth, 9);
    EXPECT_EQ(map.UseFloorC, 0);
    // This getter counts tiles, not slots: 0..5 are the single tiles and 6..9 belong to slot 6, so
    // index 9 is the last tile of the block at (0, 0), 10007. GetGenTileB counts slots and gives
    // the row.
    EXPECT_EQ(map.GetGenTile16(3), 5000);
    EXPECT_EQ(map.GetGenTileB(3), 3);
    EXPECT_EQ(map.GetGenTile16(9), 10007);
    // The write also refreshes the tiles held in the properties, so its first argument is changed
    // too.
    EXPECT_EQ(p.SlotTiles[9], 10007);
    EXPECT_TRUE(map.Modified);

    TMapProperties back;
    ReadMapSettings(back, map);
    EXPECT_EQ(back.SlotRow, p.SlotRow);
    EXPECT_EQ(back.Reserved43, 11);
    EXPECT_FALSE(back.UseFloorC);
    p.PanoramaUsed = true;
    WriteMapSettings(p, map);
    EXPECT_EQ(map.PanoramaName, "Sky");
}

TEST(MapPropsRules, ItemSettingsResetMusicAndBackdropUnlessChosen) {
    struct TCase {
        uint8_t MusicType, BackdropType;
        const char* Music;
        const char* Backdrop;
    };
    // Only type 2 keeps the chosen name. For types 0 and 1 music falls back to "(OFF)" at volume
    // 100, and the backdrop to an empty name.
    const TCase cases[] = {{2, 2, "Theme", "Cave"}, {1, 1, "(OFF)", ""}, {0, 0, "(OFF)", ""}};
    for (const TCase& c : cases) {
        TMapProperties p;
        p.MapName = "Town";
        p.MusicType = c.MusicType;
        p.Music.Name = "Theme";
        p.Music.Volume = 40;
        p.BackdropType = c.BackdropType;
        p.BackdropName = "Cave";
        p.Escape = 2;
        p.EncounterSteps = 7;
        p.Encounters.Append().Troop = 3;
        TNoxMapTreeItem item;
        WriteItemSettings(p, item);
        EXPECT_EQ(item.Name, "Town");
        // A uint8_t would be streamed as a character, so it is cast to print as a number.
        EXPECT_EQ(item.Music.Name, c.Music) << int(c.MusicType);
        EXPECT_EQ(item.Music.Volume, c.MusicType == 2 ? 40 : 100);
        EXPECT_EQ(item.BackdropName, c.Backdrop);
        EXPECT_EQ(item.Escape, 2);
        EXPECT_EQ(item.EncounterSteps, 7);
        ASSERT_EQ(item.Encounters.Count(), 1);
        EXPECT_EQ(item.Encounters[0].Troop, 3);

        TMapProperties back;
        // The reset is stored in the item itself, so reading it back gives "(OFF)" and not the
        // name chosen before.
        ReadItemSettings(back, item);
        EXPECT_EQ(back.MapName, "Town");
        EXPECT_EQ(back.Music.Name, c.Music);
        EXPECT_EQ(back.Encounters.Count(), 1);
    }
}

TEST(MapPropsRules, ShrinkingDeletesEventsOutsideAndClearsStartPositionsOnThisMapOnly) {
    TNoxMap map;
    map.Id = 3;
    map.SetWidth(40);
    map.SetHeight(30);
    // Against the new size of 20 x 15, (19, 14) is the last cell inside, while (20, 0) and (0, 15)
    // are the first ones outside to the right and below.
    const TPoint cells[] = {{19, 14}, {20, 0}, {39, 29}, {0, 15}, {5, 5}, {10, 29}};
    for (const TPoint& cell : cells) {
        TNoxEventItem& event = map.Events.Append();
        event.X = cell.X, event.Y = cell.Y;
    }
    TNoxMapTree tree;
    TNoxMapStartPosition& starts = tree.StartPositions;
    // Each row is map id, x, y. On map 3, x = 25 and y = 16 are outside the new size and (4, 4) is
    // inside; (30, 20) would be outside too, but it belongs to map 8 and must stay.
    const int32_t before[4][3] = {{3, 25, 3}, {3, 4, 4}, {8, 30, 20}, {3, 2, 16}};
    for (int kind = 0; kind < 4; ++kind) {
        starts.SetMapId(kind, before[kind][0]);
        starts.SetX(kind, before[kind][1]);
        starts.SetY(kind, before[kind][2]);
    }
    TMapProperties p;
    ReadMapSettings(p, map);
    p.MapWidth = 20;
    p.MapHeight = 15;
    WriteMapSettings(p, map);
    // The clean-up gets no size of its own and goes by the map's, so the new size has to be
    // written first.
    ClipToMapSize(map, tree);

    std::vector<int32_t> kept;
    for (int i = 0; i < map.Events.Count(); ++i) kept.push_back(map.Events[i].Id);
    // The events were numbered from 1 as they were appended; the survivors (19, 14) and (5, 5)
    // keep their ids 1 and 5 and are not renumbered.
    EXPECT_EQ(kept, (std::vector<int32_t>{1, 5}));
    // A cleared start position loses its map id as well as its coordinates.
    const int32_t after[4][3] = {{0, 0, 0}, {3, 4, 4}, {8, 30, 20}, {0, 0, 0}};
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(starts.GetMapId(kind), after[kind][0]) << kind;
        EXPECT_EQ(starts.GetX(kind), after[kind][1]) << kind;
        EXPECT_EQ(starts.GetY(kind), after[kind][2]) << kind;
    }
}
