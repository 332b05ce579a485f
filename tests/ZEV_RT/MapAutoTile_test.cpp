// Tile joining: the two tables against their written form, the routines through a
// map whose chip set links autotile kinds, wrapping, the outside rule and the guard
// against negative tiles. Hand-worked layer cases live in tests/data/mapedit.
#include "ZEV_RT/MapAutoTile.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RandomSource.h"
#include "ZEV_RT/RuntimeData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

using namespace zev;

namespace {

// The sixteen rows of the mask table as written (masks 16r .. 16r+15).
const char* const kMaskTableRows[16] = {
    "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15",           "16 16 17 17 18 18 19 19 16 16 17 17 18 18 19 19",
    "20 20 20 20 21 21 21 21 22 22 22 22 23 23 23 23", "34 34 34 34 35 35 35 35 34 34 34 34 35 35 35 35",
    "24 26 24 26 24 26 24 26 25 27 25 27 25 27 25 27", "32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32",
    "36 36 36 36 36 36 36 36 37 37 37 37 37 37 37 37", "42 42 42 42 42 42 42 42 42 42 42 42 42 42 42 42",
    "28 29 30 31 28 29 30 31 28 29 30 31 28 29 30 31", "40 40 41 41 40 40 41 41 40 40 41 41 40 40 41 41",
    "33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33", "43 43 43 43 43 43 43 43 43 43 43 43 43 43 43 43",
    "38 39 38 39 38 39 38 39 38 39 38 39 38 39 38 39", "44 44 44 44 44 44 44 44 44 44 44 44 44 44 44 44",
    "45 45 45 45 45 45 45 45 45 45 45 45 45 45 45 45", "46 46 46 46 46 46 46 46 46 46 46 46 46 46 46 46",
};

TNoxMapLayer& Field(TNoxMap& map, int w, int h, int tile) {
    map.SetWidth(w);
    map.SetHeight(h);
    for (int16_t& t : map.Lower.Tiles) t = int16_t(tile);
    return map.Lower;
}

} // namespace

TEST(MapAutoTile, MaskTableMatchesItsWrittenRows) {
    for (int r = 0; r < 16; ++r) {
        std::string row;
        for (int i = 0; i < 16; ++i) row += (i ? " " : "") + std::to_string(kMaskToVariant[size_t(r * 16 + i)]);
        EXPECT_EQ(row, kMaskTableRows[r]) << "masks " << r * 16;
    }
}

TEST(MapAutoTile, VariantMaskIsInverseOfMaskVariant) {
    for (int v = 0; v <= 46; ++v) EXPECT_EQ(kMaskToVariant[kVariantToMask[size_t(v)]], v) << v;
    for (int v = 47; v < 50; ++v) EXPECT_EQ(kVariantToMask[size_t(v)], 0) << v;
    // The corners next to an open side are counted open: variant 16 (left open) is
    // mask 25 = left + below-left + above-left.
    EXPECT_EQ(kVariantToMask[16], nbLeft | nbBelowLeft | nbAboveLeft);
    EXPECT_EQ(kVariantToMask[46], 255);
}

TEST(MapAutoTile, NeighbourRejoinMasksRecomputeTheBitsFacingTheCentre) {
    // Each neighbour recomputes the bit that points back at the centre and, for side
    // neighbours, the two corners beside it.
    const uint8_t expected[8] = {4, 140, 8, 70, 25, 2, 35, 1};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(kNeighbourRejoins[i].Recompute, expected[i]) << i;
    EXPECT_EQ(kNeighbourRejoins[1].Recompute, nbBelow | nbBelowLeft | nbBelowRight);
}

TEST(MapAutoTile, SingleAndUpperTilesKeepTheirId) {
    TNoxMap map;
    TNoxMapLayer& layer = Field(map, 5, 5, 4000);
    PutAutoTile(layer, 2, 2, 5007, 255);
    EXPECT_EQ(layer.GetTile(2, 2), 5007);
    PutAutoTile(layer, 1, 1, 10003, 255);
    EXPECT_EQ(layer.GetTile(1, 1), 10003);
    // A joining request stands for its kind's first id before the joining.
    PutAutoTile(layer, 3, 3, 4049, 0);
    EXPECT_EQ(layer.GetTile(3, 3), 4000);
}

TEST(MapAutoTile, OutsideCellsAndNegativeTilesAreIgnored) {
    TNoxMap map;
    TNoxMapLayer& layer = Field(map, 4, 3, 5000);
    const auto before = layer.Tiles;
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) PutAutoTile(layer, x, y, 4049, 255);
    PutAutoTile(layer, 1, 1, -1, 255); // a negative tile has no variant to look up
    PutAutoTile(layer, 1, 1, -51, 255);
    EXPECT_EQ(layer.Tiles, before);
    EXPECT_EQ(JoinedTile(layer, TAutoTileLinks(), 1, 1, -7, 255), -7);
}

TEST(MapAutoTile, WrappedPlacementBringsTheCellIntoTheLayer) {
    TNoxMap map;
    TNoxMapLayer& layer = Field(map, 4, 3, 5000);
    layer.WrapH = true;
    PutAutoTileWrapped(layer, -1, 1, 4049, 255); // lands in column 3
    EXPECT_EQ(layer.GetTile(3, 1), 4046);
    PutAutoTileWrapped(layer, 1, -1, 4049, 255); // no vertical wrap: nothing
    EXPECT_EQ(layer.GetTile(1, 2), 5000);
    layer.WrapV = true;
    PutAutoTileWrapped(layer, 1, -1, 4049, 255);
    EXPECT_EQ(layer.GetTile(1, 2), 4046);
}

TEST(MapAutoTile, AroundOnAWrappingLayerRejoinsAcrossTheEdge) {
    TNoxMap map;
    TNoxMapLayer& layer = Field(map, 4, 3, 5000);
    layer.WrapH = true;
    layer.SetTile(3, 1, 4046); // a lone autotile in the last column
    layer.JoinTile = 4049;
    PutAutoTileAround(layer, 0, 1);
    // The two now join across the edge: the new cell has above, right and below
    // open (45); the old one was re-joined on its right and has above, below and
    // left open (43).
    EXPECT_EQ(layer.GetTile(0, 1), 4045);
    EXPECT_EQ(layer.GetTile(3, 1), 4043);
}

TEST(MapAutoTile, OutsideCountsAsOpenWhenAsked) {
    TNoxMap map;
    TNoxMapLayer& layer = Field(map, 3, 3, 4000);
    const TAutoTileLinks none;
    EXPECT_EQ(JoinedTile(layer, none, 0, 0, 4049, 255), 4000);
    // Corner cell with the outside open: left, above and the three outer corners
    // (and above-right, below-left) open -> sides above and left -> 34 + below-right.
    EXPECT_EQ(JoinedTile(layer, none, 0, 0, 4049, 255, false), 4034);
}

TEST(MapAutoTile, WaterCornerCodesOfDeepWaterAtTheEdge) {
    // Deep water in the top-left corner of shallow water: outside counts as kind -1,
    // which is below 2 for the deep-water rule, so every corner is coded.
    TNoxMap map;
    TNoxMapLayer& layer = Field(map, 3, 3, 0);
    PutAutoTile(layer, 0, 0, 2049, 255);
    EXPECT_EQ(layer.GetTile(0, 0), 2000 + 50 * 15);
    // Shallow water: a corner is coded when both sides beside it are deep water and
    // the corner itself joins (any water kind), whatever its own kind.
    layer.SetTile(0, 0, 5000);
    layer.SetTile(1, 0, 2000);
    layer.SetTile(0, 1, 2000);
    PutAutoTile(layer, 1, 1, 49, 255);
    EXPECT_EQ(layer.GetTile(1, 1), 1); // above-left does not join: variant 1, no corner
    layer.SetTile(0, 0, 0);
    PutAutoTile(layer, 1, 1, 49, 255);
    EXPECT_EQ(layer.GetTile(1, 1), 50);
    PutAutoTile(layer, 0, 2, 49, 255); // the left side lies outside: not deep water
    EXPECT_EQ(layer.GetTile(0, 2), 0);
}

TEST(MapAutoTile, LinksComeFromTheMapsChipSet) {
    // A chip set whose autotile block 7 repeats the top-left square of block 6 beside
    // its own origin: the renderer links kind 7 to kind 6, and joining follows it.
    zevtest::TTempFolder dir;
    std::filesystem::create_directories(dir / "ChipSet");
    struct TRestoreFolder {
        std::string Old = ProjectFolder();
        ~TRestoreFolder() { SetProjectFolder(Old); }
    } restore;
    SetProjectFolder(dir.Dir());
    TBitmap b(480, 256, TPixelFormat::pf8bit);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 480; ++x) b.ScanLine(y)[x] = uint8_t(1 + (x * 7 + y * 13) % 251);
    b.Palette.resize(256);
    const TChipCell o6 = BlockOrigins()[6], o7 = BlockOrigins()[7];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            b.ScanLine(o7.Y * 8 + y)[o7.X * 8 + 16 + x] = b.ScanLine(o6.Y * 8 + y)[o6.X * 8 + x];
    SavePngFile(b, (dir / "ChipSet" / "Linked.png").string());

    TNoxMap map;
    TNoxChipSetItem info;
    info.ChipSetName = "Linked";
    map.ChipSetGraphic.SetChipSet(&info);
    ASSERT_EQ(map.ChipSetGraphic.GetAutoTileLink(7), 6);
    ASSERT_NE(map.ChipSetGraphic.GetAutoTileLink(6), 7);
    EXPECT_EQ(TAutoTileLinks::Of(map.Lower).LinkOf(7), 6);

    TNoxMapLayer& layer = Field(map, 3, 3, 5000);
    layer.SetTile(0, 1, 4096);
    layer.SetTile(2, 1, 4096);
    PutAutoTile(layer, 1, 1, 4049, 255);
    EXPECT_EQ(layer.GetTile(1, 1), 4000 + 33); // left and right join: above and below open
    // The link is one way: a kind-7 cell does not join the kind-6 cell on its right
    // (above, right and below open; the left side lies outside).
    PutAutoTile(layer, 0, 1, 4099, 255);
    EXPECT_EQ(layer.GetTile(0, 1), 4050 + 45);
}

namespace {

// PutAutoTileAround as written: the centre, then the eight neighbours one by one.
void AroundOneByOne(TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y) {
    PutAutoTileWrapped(layer, links, x, y, layer.JoinTile, 255);
    for (const TNeighbourRejoin& n : kNeighbourRejoins)
        PutAutoTileWrapped(layer, links, x + n.Dx, y + n.Dy, layer.GetTile(x + n.Dx, y + n.Dy), n.Recompute);
}

} // namespace

TEST(MapAutoTile, AroundEqualsTheCellByCellPlacementOnRandomLayers) {
    // Layers of every kind (requests, water with corner codes, ids between the
    // ranges, negative cells), with and without wrapping and links: the fast path
    // for inner cells must store exactly what the nine placements store.
    const int tiles[] = {0,    49,   1023, 1049, 2000, 2049, 2750, 3000, 3049,  3120, 3170,
                         4000, 4027, 4049, 4099, 4146, 4620, 5000, 5003, 10002, -1};
    TSeededRandom random(11);
    TAutoTileLinks links;
    links.Links[7] = 6;
    links.Links[8] = 8;
    for (int round = 0; round < 40; ++round) {
        TNoxMap map;
        TNoxMapLayer& a = Field(map, 3 + random.Next(9), 3 + random.Next(7), 0);
        a.WrapH = round % 3 == 1;
        a.WrapV = round % 4 == 2;
        // Blobs, so that cells have neighbours of their own kind as well as others.
        for (int16_t& t : a.Tiles) t = int16_t(tiles[random.Next(3)]);
        for (int i = 0; i < 12; ++i) a.SetTile(random.Next(a.Width), random.Next(a.Height), tiles[random.Next(21)]);
        TNoxMapLayer b;
        b.Assign(a);
        const TAutoTileLinks& use = round % 2 ? links : TAutoTileLinks();
        for (int step = 0; step < 30; ++step) {
            const int x = random.Next(a.Width), y = random.Next(a.Height);
            a.JoinTile = b.JoinTile = int16_t(tiles[random.Next(20)]);
            PutAutoTileAround(a, use, x, y);
            AroundOneByOne(b, use, x, y);
            ASSERT_EQ(a.Tiles, b.Tiles) << "round " << round << " step " << step << " at " << x << "," << y;
        }
    }
}

TEST(MapAutoTile, JoiningEachCellOnceEqualsPlacingAroundInRowOrder) {
    // Joined layers of every kind, then a plan that places tiles on a random share of
    // the cells (all of them, most, a few, none; negative entries too): the one pass
    // must store what PutAutoTileAround of each planned cell in row order stores, and
    // leave JoinTile at the last planned tile. Sizes from 1 x 1 (placed one by one)
    // to 12 x 9, every wrap, with and without links.
    const int tiles[] = {0,    49,   1023, 1049, 2000, 2049, 2750, 3000, 3049,  3120, 3170,
                         4000, 4027, 4049, 4099, 4146, 4620, 5000, 5003, 10002, -1};
    const int shares[] = {16, 12, 8, 2, 0};
    TSeededRandom random(23);
    TAutoTileLinks links;
    links.Links[7] = 6;
    links.Links[8] = 8;
    for (int round = 0; round < 120; ++round) {
        TNoxMap map;
        const int w = round < 8 ? 1 + round % 4 : 3 + random.Next(10),
                  h = round < 8 ? 1 + round / 4 : 3 + random.Next(7);
        TNoxMapLayer& want = Field(map, w, h, 0);
        want.WrapH = round % 3 == 1;
        want.WrapV = round % 4 == 2;
        const TAutoTileLinks& use = round % 2 ? links : TAutoTileLinks();
        for (int16_t& t : want.Tiles) t = int16_t(tiles[random.Next(4)]);
        for (int i = 0; i < 10; ++i) want.SetTile(random.Next(w), random.Next(h), tiles[random.Next(21)]);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) PutAutoTile(want, use, x, y, want.GetTile(x, y), 255);
        TNoxMapLayer got;
        got.Assign(want);
        want.JoinTile = got.JoinTile = 77; // Assign copies no JoinTile

        std::vector<int16_t> plan(size_t(w) * size_t(h), 0);
        const int share = shares[round % 5];
        for (int16_t& t : plan)
            if (random.Next(16) < share) t = int16_t(tiles[1 + random.Next(20)]);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (const int16_t t = plan[size_t(y) * size_t(w) + size_t(x)]; t != 0) {
                    want.JoinTile = t;
                    PutAutoTileAround(want, use, x, y);
                }
        PutAutoTilesAround(got, use, plan);
        ASSERT_EQ(got.Tiles, want.Tiles) << "round " << round << ", " << w << " x " << h;
        EXPECT_EQ(got.JoinTile, want.JoinTile) << "round " << round;
    }
}
