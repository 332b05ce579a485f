// The map tree's rules by table: new ids and names, the pasted map's name, the drop
// rule, the area centring, the shift of start positions and the builder's tiles
// and requests.
#include "editor/core/MapTreeRules.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "editor/core/ChipSelector.h"
#include "editor/core/EditorCoreTestSupport.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Root 0; maps 1 (under the root), 2 (under 1), 3 (under 2), 4 (under the root);
// area 5 of map 1, area 6 of map 4.
void FillSampleTree(TNoxMapTree& tree) {
    // Parents are added before their children, starting with the root, which names itself as its
    // parent.
    tree.AddMap(0, 0);
    // AddMap returns the new node by reference, so the type is set on the node in the tree.
    auto add = [&](int32_t parent, int32_t id, uint8_t type) { tree.AddMap(parent, id).NodeType = type; };
    add(0, 1, ntMap);
    add(1, 2, ntMap);
    add(2, 3, ntMap);
    add(0, 4, ntMap);
    add(1, 5, ntArea);
    add(4, 6, ntArea);
}

} // namespace

TEST(MapTreeRules, NewIdsAreSharedByMapsAndAreasAndNamedByTheirKind) {
    TNoxMapTree tree;
    tree.AddMap(0, 0);
    for (int32_t id : {1, 2, 4}) tree.AddMap(0, id).NodeType = ntMap;
    // The lowest free id is taken, so the gap at 3 is filled before 5 is used.
    const int32_t id = tree.NewId();
    EXPECT_EQ(id, 3);
    EXPECT_EQ(NewMapName(id), "MAP0003");
    EXPECT_EQ(NewAreaName(id), "AREA0003");
    EXPECT_EQ(NewMapName(9999), "MAP9999");
    for (int32_t i = 1; i <= kMaxMapId; ++i) tree.AddMap(0, i);
    // With every id up to kMaxMapId taken the result is 0. That is the root's id, so a caller can
    // tell it from a usable new one.
    EXPECT_EQ(tree.NewId(), 0);
}

TEST(MapTreeRules, PastedNameTakesTheNewIdOnlyForTheNumberedPattern) {
    struct TCase {
        const char* Name;
        const char* Expected;
    };
    // The pattern is exactly MAP in capitals and four digits that are not all zero. "MAP-001" has
    // the right length and would parse as a number, but the minus sign is no digit; "MAP00071" has
    // one digit too many.
    const TCase cases[] = {
        {"MAP0007", "MAP0012"},   {"MAP9999", "MAP0012"},
        {"MAP0000", "MAP0000"},   {"Dungeon", "Dungeon"},
        {"MAP00071", "MAP00071"}, {"MAP007", "MAP007"},
        {"MAPabcd", "MAPabcd"},   {"map0007", "map0007"},
        {"MAP-001", "MAP-001"},   {"", ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(PastedMapName(c.Name, 12), c.Expected) << c.Name;
}

TEST(MapTreeRules, DropRule) {
    TNoxMapTree tree;
    FillSampleTree(tree);
    struct TCase {
        int32_t Dragged, Target;
        bool Allowed;
        const char* What;
    };
    // In the sample tree maps 2 and 3 lie below map 1, so dropping 1 on either would make a loop.
    // An area may go only to the map it already belongs to: 5 is accepted on 1 and refused on 4.
    const TCase cases[] = {
        {4, 1, true, "map onto another map"},
        {3, 0, true, "map onto the root"},
        {2, 4, true, "map with its subtree onto another branch"},
        {1, 2, false, "map onto its child"},
        {1, 3, false, "map onto a deeper descendant"},
        {1, 1, false, "map onto itself"},
        {4, 5, false, "map onto an area"},
        {5, 1, true, "area onto its own parent"},
        {5, 4, false, "area onto another map"},
        {5, 0, false, "area onto the root"},
        {0, 1, false, "the root"},
        {1, -1, false, "no target"},
        {1, 77, false, "a target the tree lacks"},
    };
    for (const TCase& c : cases) EXPECT_EQ(CanDropNode(tree, c.Dragged, c.Target), c.Allowed) << c.What;
}

TEST(MapTreeRules, AreaCentreTruncatesTheHalves) {
    struct TCase {
        TRect Area;
        int W, H;
        TPoint Expected;
    };
    // The area's centre in 32-pixel cells is 16 x (Left + Right), less half the client. For the
    // first row x = 16 x 8 - 200 = -72 and y = 16 x 12 - 150 = 42; the negative value is returned
    // as it is. An odd width drops its half pixel: 401 div 2 = 200.
    const TCase cases[] = {
        {{2, 3, 6, 9}, 400, 300, {16 * 8 - 200, 16 * 12 - 150}},
        {{2, 3, 6, 9}, 401, 301, {16 * 8 - 200, 16 * 12 - 150}},
        {{0, 0, 1, 1}, 0, 0, {16, 16}},
        {{0, 0, 1, 1}, 641, 481, {16 - 320, 16 - 240}},
    };
    for (const TCase& c : cases) EXPECT_EQ(AreaCentreScroll(c.Area, c.W, c.H), c.Expected) << c.W;
}

TEST(MapTreeRules, StartPositionsOnTheShiftedMapWrap) {
    TNoxMapStartPosition positions;
    positions.SetMapId(0, 7);
    positions.SetX(0, 18);
    positions.SetY(0, 4);
    positions.SetMapId(1, 7);
    positions.SetX(1, 2);
    positions.SetY(1, 0);
    positions.SetMapId(2, 8); // another map
    positions.SetX(2, 18);
    positions.SetY(2, 4);

    // On the 20 x 15 map, 18 + 5 = 23 wraps to 3 and 0 - 1 wraps to 14. The % operator alone would
    // leave -1 negative. Position 2 has the same coordinates as position 0 but is on map 8, so it
    // must not move.
    ShiftStartPositions(positions, 7, 20, 15, 5, -1);
    EXPECT_EQ(positions.GetX(0), 3);
    EXPECT_EQ(positions.GetY(0), 3);
    EXPECT_EQ(positions.GetX(1), 7);
    EXPECT_EQ(positions.GetY(1), 14);
    EXPECT_EQ(positions.GetX(2), 18);
    EXPECT_EQ(positions.GetY(2), 4);

    // 3 - 20 = -17 wraps back to 3, and 3 + 15 = 18 does too.
    ShiftStartPositions(positions, 7, 20, 15, -20, 15); // the full width and height
    EXPECT_EQ(positions.GetX(0), 3);
    EXPECT_EQ(positions.GetY(0), 3);
}

TEST(MapTreeRules, SlotTilesComeFromThePalettePages) {
    TNoxMap map;
    map.SetGenTileA(3, 0); // slot 3 at (0, 3): the palette's 19th lower cell
    map.SetGenTileB(3, 3);
    map.SetGenTileA(7, 2); // slot 7 at (2, 1)
    map.SetGenTileB(7, 1);
    // Slots that were not set are at (0, 0): slot 0 then gives lower tile 49, and slot 6 the upper
    // block from 10000. The first six slots read palette page 0, the obstacles page 1.
    const TDungeonTiles tiles = GeneratorSlotTiles(map);
    EXPECT_EQ(tiles.Ceiling, 49); // slot 0 at (0, 0)
    EXPECT_EQ(tiles.FloorA, 5000);
    EXPECT_EQ(tiles.ObstacleA, (std::array<int, 4>{10000, 10001, 10006, 10007}));
    // Slot 7 names the top left cell; the block is listed row by row, left before right.
    EXPECT_EQ(tiles.ObstacleB,
              (std::array<int, 4>{ChipIdAt(1, 2, 1), ChipIdAt(1, 3, 1), ChipIdAt(1, 2, 2), ChipIdAt(1, 3, 2)}));
}

TEST(MapTreeRules, TheTwoRunsUpperWithTheSlotsLowerWithTheStoredTiles) {
    TNoxMap map;
    map.GeneratorMode = dmMaze;
    // The stored tiles become 3000, 3050, 3100 and 3150, far from the slot values below, so the
    // checks can tell which source a request used.
    for (int i = 0; i < 4; ++i) map.SetGenTile16(i, 3000 + 50 * i);
    TNoxMapTree tree;
    TDungeonTiles slots;
    // Each value differs from the others, so two fields swapped on the way would show.
    slots.Ceiling = 1;
    slots.WallLow = 2;
    slots.WallHigh = 3;
    slots.FloorA = 4;
    slots.FloorB = 5;
    slots.FloorC = 6;
    slots.ObstacleA = {7, 8, 9, 10};
    slots.ObstacleC = {11, 12, 13, 14};
    // The lower run replaces only the ceiling, the two walls and floor A with the stored tiles;
    // floors B and C and the obstacles still come from the slots.
    const TGenerateRequests r = GenerateRequests(map, &tree, slots);

    EXPECT_EQ(r.Upper.LayerMode, dlUpperLayer);
    EXPECT_EQ(r.Lower.LayerMode, dlLowerLayer);
    for (const TDungeonRequest* q : {&r.Upper, &r.Lower}) {
        EXPECT_EQ(q->Mode, dmMaze);
        EXPECT_EQ(q->AnchorX, -1);
        EXPECT_EQ(q->AnchorY, -1);
        // The requests point at the map's own events and at the caller's tree and do not copy
        // them, so both must outlive the requests.
        EXPECT_EQ(q->Events, &map.Events);
        EXPECT_EQ(q->Tree, &tree);
        EXPECT_EQ(q->Tiles.FloorB, 5);
        EXPECT_EQ(q->Tiles.FloorC, 6);
        EXPECT_EQ(q->Tiles.ObstacleA, slots.ObstacleA);
    }
    EXPECT_EQ(r.Upper.Tiles.Ceiling, 1);
    EXPECT_EQ(r.Upper.Tiles.FloorA, 4);
    EXPECT_EQ(r.Upper.Tiles.ObstacleC, slots.ObstacleC);
    EXPECT_EQ(r.Lower.Tiles.Ceiling, 3000);
    EXPECT_EQ(r.Lower.Tiles.WallLow, 3050);
    EXPECT_EQ(r.Lower.Tiles.WallHigh, 3100);
    EXPECT_EQ(r.Lower.Tiles.FloorA, 3150);
    // The lower run has 0 as the fourth tile of obstacle C, where the upper run keeps the slots'
    // 14.
    EXPECT_EQ(r.Lower.Tiles.ObstacleC, (std::array<int, 4>{11, 12, 13, 0}));
}

TEST(MapTreeRules, GenerateRunsOnlyWithTheBuilderOnAndGivesThePaletteItsModeBack) {
    zevtest::TEditorProject project(30, 20);
    zevtest::TRecordingHost host;
    TChipSelector palette(host);
    palette.Map = &project.Map;
    // Mode 2 is neither of the two modes the generator switches to, so giving it back is visible.
    // It is set before OnSelect is installed and is therefore not recorded.
    palette.SetMode(2);
    std::vector<int> modes;
    palette.OnSelect = [&] { modes.push_back(palette.Mode); };
    TNoxMap& map = project.Map;
    map.Modified = false;

    // With the builder off the call returns false before it touches the map or the palette.
    EXPECT_FALSE(GenerateMap(map, &project.Tree, &palette));
    EXPECT_FALSE(map.Modified);
    EXPECT_TRUE(modes.empty());

    map.GeneratorUsed = 1;
    map.GeneratorMode = dmPassages;
    // Column 0 of rows 3..6 holds palette cells 18, 24, 30 and 36, which are the single tiles
    // 5000, 5006, 5012 and 5018.
    for (int i = 0; i < 4; ++i) map.SetGenTile16(i, ChipIdAt(0, 0, 3 + i));
    TNoxMapLayer before;
    // The generator writes into the map's own layer, so the comparison needs a copy taken
    // beforehand.
    before.Assign(map.Lower);
    EXPECT_TRUE(GenerateMap(map, &project.Tree, &palette));
    EXPECT_TRUE(map.Modified);
    // The palette passes through modes 0 and 1 and then returns to 2; OnSelect runs when Mode
    // already has its new value.
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(palette.Mode, 2);
    // One differing cell is enough; the check does not depend on the pattern that was generated.
    bool changed = false;
    for (int y = 0; y < map.Height && !changed; ++y)
        for (int x = 0; x < map.Width && !changed; ++x) changed = map.Lower.GetTile(x, y) != before.GetTile(x, y);
    EXPECT_TRUE(changed);
}
