// The dungeon builder on random seeds: anchor counts and placement, what every mode
// leaves in the layers, the optional floors and obstacles, and maps whose events or
// start positions lie outside their current size. Hand-worked grids with scripted
// draws live in tests/data/mapedit.
#include "ZEV_RT/MapDungeon.h"

#include "ScriptedRandom.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"

#include <gtest/gtest.h>

#include <set>

using namespace zev;

namespace {

// Autotile ceiling and floors so that joining is at work; single-tile walls.
TDungeonTiles Tiles() {
    TDungeonTiles t;
    t.Ceiling = 4049; // kind 6
    t.WallLow = 5010;
    t.WallHigh = 5011;
    t.FloorA = 4149; // kind 8
    t.FloorB = 4199; // kind 9
    t.FloorC = 5012;
    t.ObstacleA = {10001, 10002, 10003, 10004};
    // Obstacles without fill tiles never overlap (a fill cell of a block may lie
    // over another block; the hand-worked case shows that).
    t.ObstacleB = {10005, 10006, 10009, 10010};
    t.ObstacleC = {10007, 10008, 10011, 10012};
    return t;
}

TDungeonRequest Request(int layerMode, int mode, const TNoxMap& map, const TNoxMapTree* tree = nullptr) {
    TDungeonRequest r;
    r.LayerMode = layerMode;
    r.Mode = mode;
    r.Events = &map.Events;
    r.Tree = tree;
    r.Tiles = Tiles();
    return r;
}

void Resize(TNoxMap& map, int w, int h) {
    map.SetWidth(w);
    map.SetHeight(h);
}

} // namespace

TEST(MapDungeon, AnchorCountFollowsEventsAndSize) {
    EXPECT_EQ(DungeonAnchorCount(0, 20, 15), 5);
    EXPECT_EQ(DungeonAnchorCount(0, 100, 100), 7);
    EXPECT_EQ(DungeonAnchorCount(3, 500, 500), 18);

    TNoxMap map;
    Resize(map, 100, 100);
    TSeededRandom random(5);
    TDungeonBuilder builder(map.Lower, random);
    builder.Run(Request(dlLowerLayer, dmPassages, map));
    EXPECT_EQ(builder.Anchors().size(), 7u);
    // Drawn anchors lie in x 1..W-2 and y 2..H-2; each ends as floor.
    for (const auto& a : builder.Anchors()) {
        EXPECT_GE(a.X, 1);
        EXPECT_LE(a.X, 98);
        EXPECT_GE(a.Y, 2);
        EXPECT_LE(a.Y, 98);
        EXPECT_NE(builder.WorkAt(a.X, a.Y), 0);
    }
}

TEST(MapDungeon, EventsAreAnchorsMovedOffTheBorder) {
    TNoxMap map; // 20 x 15
    const int pos[][2] = {{0, 0}, {19, 14}, {7, 9}};
    for (int i = 0; i < 3; ++i) {
        TNoxEventItem& e = map.Events.GetOrAdd(i + 1);
        e.X = pos[i][0];
        e.Y = pos[i][1];
    }
    // No shuffle (each anchor swaps with itself) and the drawn anchors at (1, 2).
    std::vector<zevtest::TScriptedRandom::TDraw> draws;
    for (int i = 0; i < 5; ++i) draws.insert(draws.end(), {{18, 0}, {12, 0}});
    for (int i = 0; i < 8; ++i) draws.push_back({8, i});
    zevtest::TScriptedRandom random(draws);
    TDungeonBuilder builder(map.Upper, random);
    TDungeonRequest r = Request(dlUpperLayer, dmPassages, map);
    builder.Run(r);
    EXPECT_TRUE(random.Errors.empty());
    EXPECT_EQ(random.Used(), draws.size());
    using A = TDungeonBuilder::TAnchor;
    const std::vector<A> want = {{1, 1}, {18, 13}, {7, 9}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}};
    EXPECT_EQ(builder.Anchors(), want);
    // Other modes leave the upper layer all fill tile.
    for (int16_t t : map.Upper.Tiles) ASSERT_EQ(t, 10000);
}

TEST(MapDungeon, VehicleStartsAndTheExtraAnchorOverrideDrawnAnchors) {
    TNoxMap map;
    map.Id = 4;
    TNoxMapTree tree;
    tree.StartPositions.SetMapId(0, 4); // the party's start is no anchor
    tree.StartPositions.SetX(0, 9);
    tree.StartPositions.SetMapId(2, 4); // the large ship: anchor 0 + 2
    tree.StartPositions.SetX(2, 0);     // taken as it is, also on the border
    tree.StartPositions.SetY(2, 0);
    tree.StartPositions.SetMapId(3, 5); // on another map
    std::vector<zevtest::TScriptedRandom::TDraw> draws;
    for (int i = 0; i < 5; ++i) draws.insert(draws.end(), {{18, 4}, {12, 4}});
    for (int i = 0; i < 5; ++i) draws.push_back({5, i});
    zevtest::TScriptedRandom random(draws);
    TDungeonBuilder builder(map.Upper, random);
    TDungeonRequest r = Request(dlUpperLayer, dmRooms, map, &tree);
    r.AnchorX = 11;
    r.AnchorY = 3;
    builder.Run(r);
    EXPECT_TRUE(random.Errors.empty());
    using A = TDungeonBuilder::TAnchor;
    const std::vector<A> want = {{11, 3}, {5, 6}, {0, 0}, {5, 6}, {5, 6}};
    EXPECT_EQ(builder.Anchors(), want);
}

TEST(MapDungeon, EveryModeOnRandomSeedsKeepsItsInvariants) {
    for (int mode = 0; mode <= 3; ++mode)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " seed " + std::to_string(seed));
            TNoxMap map;
            Resize(map, 20 + int(seed % 3) * 7, 15 + int(seed % 4) * 5);
            map.PassageWidth = int(seed % 2);
            map.UseWallHigh = uint8_t(seed % 3 != 0);
            map.SurroundWithWall = uint8_t(seed % 5 != 0);
            TSeededRandom random(seed);
            TDungeonBuilder upper(map.Upper, random);
            upper.Run(Request(dlUpperLayer, mode, map));
            TDungeonBuilder lower(map.Lower, random);
            lower.Run(Request(dlLowerLayer, mode, map));

            ASSERT_EQ(map.Lower.Tiles.size(), size_t(map.Width) * size_t(map.Height));
            const std::set<int> lowerKinds = {
                6, 8, 9, ChipKindOfTile(5010), ChipKindOfTile(5011), ChipKindOfTile(5012)};
            int floors = 0;
            for (int y = 0; y < map.Height; ++y)
                for (int x = 0; x < map.Width; ++x) {
                    const int kind = ChipKindOfTile(map.Lower.GetTile(x, y));
                    ASSERT_TRUE(lowerKinds.count(kind)) << x << "," << y << ": " << map.Lower.GetTile(x, y);
                    if (lower.WorkAt(x, y) != 0) {
                        ++floors;
                        ASSERT_NE(kind, 6) << "floor cell left as ceiling at " << x << "," << y;
                    }
                    // Joined: no joining request is ever stored.
                    ASSERT_FALSE(IsJoiningRequest(map.Lower.GetTile(x, y)));
                }
            EXPECT_GT(floors, 0);
            if (map.SurroundWithWall) {
                for (int x = 0; x < map.Width; ++x) ASSERT_EQ(lower.WorkAt(x, 0), 0);
            }
            // Obstacles only in mode 3, never on an anchor, always as whole blocks.
            std::set<int> upperTiles(map.Upper.Tiles.begin(), map.Upper.Tiles.end());
            if (mode != dmObstacles) {
                EXPECT_EQ(upperTiles, std::set<int>{10000});
            }
            for (const auto& a : upper.Anchors()) ASSERT_EQ(map.Upper.GetTile(a.X, a.Y), 10000);
            for (int y = 0; y < map.Height; ++y)
                for (int x = 0; x < map.Width; ++x)
                    if (map.Upper.GetTile(x, y) == 10001) {
                        ASSERT_EQ(map.Upper.GetTile(x + 1, y), 10002);
                        ASSERT_EQ(map.Upper.GetTile(x, y + 1), 10003);
                        ASSERT_EQ(map.Upper.GetTile(x + 1, y + 1), 10004);
                    }
        }
}

TEST(MapDungeon, WithoutFloorsBAndCEveryFloorIsFloorA) {
    for (int mode = 0; mode <= 3; ++mode)
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            TNoxMap map;
            map.UseFloorB = 0;
            map.UseFloorC = 0;
            TSeededRandom random(seed * 31 + uint32_t(mode));
            TDungeonBuilder lower(map.Lower, random);
            lower.Run(Request(dlLowerLayer, mode, map));
            for (int y = 0; y < map.Height; ++y)
                for (int x = 0; x < map.Width; ++x) {
                    const int kind = ChipKindOfTile(map.Lower.GetTile(x, y));
                    ASSERT_NE(kind, 9);
                    ASSERT_NE(kind, ChipKindOfTile(5012));
                    if (lower.WorkAt(x, y) != 0) {
                        ASSERT_EQ(kind, 8) << mode << ": " << x << "," << y;
                    }
                }
        }
}

TEST(MapDungeon, ObstaclesOfTheFillTileLeaveTheUpperLayerEmpty) {
    TNoxMap map;
    TDungeonRequest r = Request(dlUpperLayer, dmObstacles, map);
    r.Tiles.ObstacleA = r.Tiles.ObstacleB = r.Tiles.ObstacleC = {10000, 10000, 10000, 10000};
    TSeededRandom random(3);
    GenerateDungeon(map.Upper, r, random);
    for (int16_t t : map.Upper.Tiles) ASSERT_EQ(t, 10000);
    // With real obstacles the same run places some.
    TSeededRandom again(3);
    GenerateDungeon(map.Upper, Request(dlUpperLayer, dmObstacles, map), again);
    EXPECT_NE(std::count(map.Upper.Tiles.begin(), map.Upper.Tiles.end(), 10001), 0);
}

TEST(MapDungeon, SameSeedSameDungeon) {
    TNoxMap a, b;
    Resize(a, 60, 40);
    Resize(b, 60, 40);
    for (int mode = 0; mode <= 3; ++mode) {
        TSeededRandom ra(77), rb(77);
        GenerateDungeon(a.Lower, Request(dlLowerLayer, mode, a), ra);
        GenerateDungeon(b.Lower, Request(dlLowerLayer, mode, b), rb);
        EXPECT_EQ(a.Lower.Tiles, b.Lower.Tiles) << mode;
    }
}

TEST(MapDungeon, EventsAndStartsOutsideAShrunkenMapAreClampedIn) {
    TNoxMap map;
    Resize(map, 60, 50);
    map.Id = 2;
    const int pos[][2] = {{55, 45}, {-3, 7}, {59, -1}, {200, 300}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        TNoxEventItem& e = map.Events.GetOrAdd(i + 1);
        e.X = pos[i][0];
        e.Y = pos[i][1];
    }
    TNoxMapTree tree;
    for (int kind = 0; kind < 4; ++kind) {
        tree.StartPositions.SetMapId(kind, 2);
        tree.StartPositions.SetX(kind, kind == 1 ? 0 : 58 + kind);
        tree.StartPositions.SetY(kind, kind == 1 ? 0 : 48 - kind);
    }
    Resize(map, 20, 15); // the map was made smaller after the events were placed
    for (int mode = 0; mode <= 3; ++mode)
        for (int layerMode : {dlUpperLayer, dlLowerLayer}) {
            TSeededRandom random(uint32_t(mode * 2 + layerMode));
            TDungeonBuilder builder(layerMode == dlUpperLayer ? map.Upper : map.Lower, random);
            TDungeonRequest r = Request(layerMode, mode, map, &tree);
            r.AnchorX = 70000;
            r.AnchorY = -5;
            builder.Run(r);
            ASSERT_EQ(builder.Anchors().size(), 10u);
            for (const auto& a : builder.Anchors()) {
                ASSERT_GE(a.X, 0);
                ASSERT_LT(a.X, 20);
                ASSERT_GE(a.Y, 0);
                ASSERT_LT(a.Y, 15);
            }
            // The small ship's start at (0, 0) lies inside and is used as it is.
            bool corner = false;
            for (const auto& a : builder.Anchors()) corner |= a.X == 0 && a.Y == 0;
            EXPECT_TRUE(corner);
        }
}

TEST(MapDungeon, TinyAndOddLayersStayInBounds) {
    // Layers far below the map sizes the editor allows, a water floor (tile 0, which
    // the maze's outer ring cannot mark) and empty layers: nothing is written
    // outside (checked by the address sanitizer builds) and every run ends.
    for (int w = 0; w <= 5; ++w)
        for (int h = 0; h <= 5; ++h)
            for (int mode = 0; mode <= 4; ++mode) {
                TNoxMap map;
                Resize(map, w, h);
                TSeededRandom random(uint32_t(w * 100 + h * 10 + mode));
                TDungeonRequest r = Request(dlLowerLayer, mode, map);
                if (mode == dmMaze) r.Tiles.FloorA = 0;
                GenerateDungeon(map.Lower, r, random);
                r.LayerMode = dlUpperLayer;
                GenerateDungeon(map.Upper, r, random);
                ASSERT_EQ(map.Lower.Tiles.size(), size_t(w * h));
            }
}

TEST(MapDungeon, CeilingPassEqualsJoiningAroundEveryCell) {
    // With a mode that carves nothing and a floor of tile 0 (0 is solid in the work
    // grid) only the ceiling pass changes the lower layer; it must equal
    // PutAutoTileAround on every cell, for every kind of ceiling, wrapping or not.
    for (int ceiling : {0, 49, 1049, 2049, 2000, 3049, 4049, 4027, 4120, 5003, -3})
        for (int wrap = 0; wrap < 4; ++wrap) {
            TNoxMap map;
            Resize(map, 7, 6);
            map.SetScrollType(uint8_t(wrap));
            map.UseFloorB = map.UseFloorC = 0;
            TDungeonRequest r = Request(dlLowerLayer, 4, map);
            r.Tiles.Ceiling = ceiling;
            r.Tiles.FloorA = 0;
            TSeededRandom random(1);
            GenerateDungeon(map.Lower, r, random);

            TNoxMapLayer want;
            want.Assign(map.Lower);
            want.Map = &map;
            for (int16_t& t : want.Tiles) t = int16_t(ceiling);
            want.JoinTile = int16_t(ceiling);
            for (int y = 0; y < want.Height; ++y)
                for (int x = 0; x < want.Width; ++x) PutAutoTileAround(want, x, y);
            EXPECT_EQ(map.Lower.Tiles, want.Tiles) << "ceiling " << ceiling << " scroll type " << wrap;
        }
}
