/*
 * Fills a map layer with a random dungeon, or with scattered obstacles on the upper layer. Run
 * sets up two scratch grids and a shuffled list of anchors, the cells that must stay reachable or
 * free, then hands over to the builder for the requested layer. For the lower layer the shape is
 * carved into FWork, where 0 is solid and anything else is the floor tile to place; only then is
 * it joined into the layer and given walls. Every choice draws from one random source, so adding,
 * dropping or reordering a draw changes all that follows.
 */
#include "ZEV_RT/MapDungeon.h"

#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <utility>

namespace zev {

namespace {

// Clockwise order matters: MazeWalker takes (d + 2) % 4 as the opposite direction and (d + 1) % 4
// as a right turn, and the values index the two step tables.
enum : int { dirUp = 0, dirRight = 1, dirDown = 2, dirLeft = 3 };
constexpr int kDirDx[4] = {0, 1, 0, -1};
constexpr int kDirDy[4] = {-1, 0, 1, 0};

// Equal ends give -1, but RoomCorridor's loops finish before stepping in that case.
int StepTowards(int from, int to) { return from < to ? 1 : -1; }

// A coordinate outside 0..size-1 (an event or start position left outside after the
// map was made smaller, or a random anchor on a tiny map) is clamped into the inner
// part of the map; coordinates inside stay as they are.
int ClampIntoMap(int v, int size) {
    if (v >= 0 && v < size) return v;
    // std::clamp needs lo <= hi, hence the max. Size 10 gives 1..8, so 12 becomes 8; size 2 gives
    // 1..1 and size 1 gives 0..0.
    const int lo = std::min(1, size - 1);
    const int hi = std::max(lo, size - 2);
    return std::clamp(v, lo, hi);
}

} // namespace

// The 5 guarantees slots behind the events for the requested anchor (index eventCount) and the
// three start positions (eventCount + 1 to 3). Three events on a 100 x 80 map give 3 + 1 + 5 = 9.
int DungeonAnchorCount(int eventCount, int width, int height) { return eventCount + (width + height) / 100 + 5; }

TDungeonBuilder::TDungeonBuilder(TNoxMapLayer& layer, TRandomSource& random) : FLayer(layer), FRandom(random) {}

int TDungeonBuilder::WorkAt(int x, int y) const { return WorkOrSolid(x, y); }

int TDungeonBuilder::RoomAt(int x, int y) const {
    return Inside(x, y) ? FRooms[size_t(y) * size_t(FW) + size_t(x)] : EmptyRoom;
}

void TDungeonBuilder::Run(const TDungeonRequest& request) {
    ZEV_ASSERT(FLayer.Map != nullptr);
    const TNoxMap& map = *FLayer.Map;
    FW = FLayer.Width;
    FH = FLayer.Height;
    FLinks = TAutoTileLinks::Of(FLayer);
    FTiles = request.Tiles;
    // Switched-off floors become floor A, so the floor variety step needs no test of its own and
    // draws equally often either way.
    if (!map.UseFloorB) FTiles.FloorB = FTiles.FloorA;
    if (!map.UseFloorC) FTiles.FloorC = FTiles.FloorA;
    FWallRows = map.UseWallHigh ? 2 : 1;
    FWork.assign(size_t(FW) * size_t(FH), 0);
    FRooms.assign(size_t(FW) * size_t(FH), EmptyRoom);
    FAnchors.clear();
    if (FW <= 0 || FH <= 0) return;

    PrepareAnchors(request);
    if (request.LayerMode == dlUpperLayer) BuildUpper(request);
    else if (request.LayerMode == dlLowerLayer) BuildLower(request);
}

// Slots are filled events first, then random points, some of which are overwritten by start
// positions and the requested anchor. Overwriting after drawing keeps the number of draws
// independent of what is supplied.
void TDungeonBuilder::PrepareAnchors(const TDungeonRequest& request) {
    const int eventCount = request.Events ? request.Events->Count() : 0;
    const int count = DungeonAnchorCount(eventCount, FW, FH);
    FAnchors.assign(size_t(count), {});
    for (int i = 0; i < eventCount; ++i) {
        const TNoxEventItem& e = (*request.Events)[i];
        TAnchor& a = FAnchors[size_t(i)];
        // An event on the border is pulled one cell inwards: on a map 50 wide, X 0 becomes 1 and
        // 49 becomes 48. Positions beyond the border are left to the clamp below.
        a.X = e.X == 0 ? 1 : e.X == FW - 1 ? FW - 2 : e.X;
        a.Y = e.Y == 0 ? 1 : e.Y == FH - 1 ? FH - 2 : e.Y;
    }
    for (int i = eventCount; i < count; ++i) {
        FAnchors[size_t(i)].X = FRandom.Next(FW - 2) + 1;
        FAnchors[size_t(i)].Y = FRandom.Next(FH - 3) + 2;
    }
    if (request.Tree) {
        const TNoxMapStartPosition& starts = request.Tree->StartPositions;
        for (int kind = 1; kind <= 3; ++kind)
            if (starts.GetMapId(kind) == FLayer.Map->Id)
                FAnchors[size_t(eventCount + kind)] = {starts.GetX(kind), starts.GetY(kind)};
    }
    if (request.AnchorX >= 0) FAnchors[size_t(eventCount)] = {request.AnchorX, request.AnchorY};
    for (TAnchor& a : FAnchors) {
        a.X = ClampIntoMap(a.X, FW);
        a.Y = ClampIntoMap(a.Y, FH);
    }
    // Corridors link consecutive anchors, so this shuffle decides the route. It must come last,
    // because the steps above address slots by index.
    for (int i = 0; i < count; ++i) std::swap(FAnchors[size_t(i)], FAnchors[size_t(FRandom.Next(count))]);
}

void TDungeonBuilder::BuildUpper(const TDungeonRequest& request) {
    FLayer.Fill();
    if (request.Mode != dmObstacles) return;
    const TNoxMap& map = *FLayer.Map;
    const int fill = FLayer.FillTile;
    // Here FWork records occupied cells; marking the anchors keeps obstacles from starting on
    // events and start positions.
    for (const TAnchor& a : FAnchors) Work(a.X, a.Y) = 1;

    struct TAttempt {
        const std::array<int, 4>* Tiles;
        bool Used;
        int Odds;
    };
    const TAttempt attempts[3] = {
        {&FTiles.ObstacleA, true, 32},
        {&FTiles.ObstacleB, map.UseObstacleB != 0, 64},
        {&FTiles.ObstacleC, map.UseObstacleC != 0, 128},
    };
    bool place = false; // set by a winning draw, cleared only by a blocked cell
    for (int y = FWallRows; y <= FH - 3; ++y)
        for (int x = 1; x <= FW - 3; ++x)
            for (const TAttempt& attempt : attempts) {
                const std::array<int, 4>& t = *attempt.Tiles;
                // An obstacle in use draws at every cell, blocked or not; one that is switched off
                // draws nothing.
                if (attempt.Used && FRandom.Next(attempt.Odds) == 0) place = true;
                if (Work(x, y) != 0) place = false;
                // The top-left cell must always be free, but the other three matter only where the
                // 2 x 2 block has something other than the fill tile.
                if (t[1] != fill && Work(x + 1, y) != 0) place = false;
                if (t[2] != fill && Work(x, y + 1) != 0) place = false;
                if (t[3] != fill && Work(x + 1, y + 1) != 0) place = false;
                if (!place) continue;
                const int cells[4][2] = {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
                for (size_t c = 0; c < 4; ++c) {
                    FLayer.SetTile(cells[c][0], cells[c][1], t[c]);
                    Work(cells[c][0], cells[c][1]) = int16_t(t[c]);
                }
            }
}

void TDungeonBuilder::BuildLower(const TDungeonRequest& request) {
    const TNoxMap& map = *FLayer.Map;
    const int floorA = FTiles.FloorA;
    std::fill(FLayer.Tiles.begin(), FLayer.Tiles.end(), int16_t(FTiles.Ceiling));

    switch (request.Mode) {
    case dmPassages: JoinAnchorsByCorridors(floorA); break;
    case dmRooms: {
        const int count = int(FAnchors.size());
        // Neighbouring corridors carry different marks, which is how RoomCorridor notices that it
        // crosses an earlier one. The anchor rooms come afterwards and also cover the last
        // corridor's end cell.
        for (int i = 0; i + 1 < count; ++i)
            RoomCorridor(FAnchors[size_t(i)].X, FAnchors[size_t(i)].Y, FAnchors[size_t(i + 1)].X,
                         FAnchors[size_t(i + 1)].Y, RoomMarkBase + i);
        for (int i = 0; i < count; ++i) CarveRoom(FAnchors[size_t(i)].X, FAnchors[size_t(i)].Y, RoomMarkBase + i);
        for (size_t c = 0; c < FWork.size(); ++c)
            if (FRooms[c] != EmptyRoom) FWork[c] = int16_t(floorA);
        break;
    }
    case dmMaze: {
        // Walkers stop at dug cells, so a ring marked as floor fences them in. It is made solid
        // again once the maze and corridors are done.
        SetOuterRing(floorA);
        const int stepX = 4;
        const int stepY = map.PassageWidth == 0 ? (map.UseWallHigh ? 8 : 6) : (map.UseWallHigh ? 6 : 5);
        for (int y = 1; y < FH - 1; y += stepY) {
            MazeWalker(1, y, dirRight, stepX, stepY, floorA);
            // The last grid column reached from 1 in steps of 4: a width of 20 gives 18 / 4 * 4 +
            // 1 = 17.
            MazeWalker(((FW - 2) / stepX) * stepX + 1, y, dirLeft, stepX, stepY, floorA);
        }
        for (int x = 1; x < FW - 1; x += stepX) {
            MazeWalker(x, 1, dirDown, stepX, stepY, floorA);
            MazeWalker(x, ((FH - 2) / 4) * 4 + 1, dirUp, stepX, stepY, floorA);
        }
        JoinAnchorsByCorridors(floorA);
        SetOuterRing(0);
        break;
    }
    case dmObstacles:
        for (int y = FWallRows; y < FH; ++y)
            for (int x = 1; x < FW; ++x) Work(x, y) = int16_t(floorA);
        break;
    default: break;
    }

    // The all-ceiling layer in its joined shapes: PutAutoTileAround on every cell.
    // Every cell holds the ceiling's kind and joining never changes a kind, so each
    // cell ends as the full join of the ceiling tile among cells of its own kind,
    // whatever the order: one join per cell gives the same layer.
    FLayer.JoinTile = int16_t(FTiles.Ceiling);
    // This also meets the condition of PutAutoTilesAround below, which expects a layer whose cells
    // are all fully joined.
    for (int y = 0; y < FH; ++y)
        for (int x = 0; x < FW; ++x) PutAutoTile(FLayer, FLinks, x, y, FTiles.Ceiling, 255);

    if (map.PassageWidth >= 1) {
        // Widens passages by one cell to the left, then upwards. Ascending order reads each
        // neighbour before it is changed: floor at 5 fills 4 but not 3, while descending order
        // would smear it along the row.
        for (int y = 1; y < FH; ++y)
            for (int x = 1; x <= FW - 2; ++x)
                if (Work(x + 1, y) != 0) Work(x, y) = Work(x + 1, y);
        for (int y = 1; y <= FH - 2; ++y)
            for (int x = 1; x < FW; ++x)
                if (Work(x, y + 1) != 0) Work(x, y) = Work(x, y + 1);
    }
    for (const TAnchor& a : FAnchors)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0) SetWork(a.X + dx, a.Y + dy, floorA);
    if (map.SurroundWithWall) SetOuterRing(0);
    // Anchors are opened after the ring is closed, so one lying on the border remains floor.
    for (const TAnchor& a : FAnchors) Work(a.X, a.Y) = int16_t(floorA);

    // Floor variety: 3 in 16 floor B, 1 in 16 floor C.
    for (int16_t& cell : FWork)
        if (cell == floorA) {
            const int r = FRandom.Next(16);
            if (r >= 1 && r <= 3) cell = int16_t(FTiles.FloorB);
            else if (r == 4) cell = int16_t(FTiles.FloorC);
        }

    // Every floor cell joined into the all-ceiling layer, each cell joined once.
    PutAutoTilesAround(FLayer, FLinks, FWork);

    // Walls below the ceiling over every floor cell: a low wall, and with high walls a
    // second row above it; a gap of one or two solid rows between floors is floored.
    for (int y = 1; y < FH; ++y)
        for (int x = 0; x < FW; ++x) {
            // Only FWork is tested and JoinAt changes only the layer, so walls already placed
            // never influence later decisions.
            if (Work(x, y) == 0) continue;
            int low = 0, high = 0;
            if (Work(x, y - 1) == 0) {
                // With floor at rows 10 and 8, the single solid row 9 becomes floor, having no
                // room for a wall and ceiling.
                low = y >= 2 && Work(x, y - 2) != 0 ? floorA : FTiles.WallLow;
                if (map.UseWallHigh && y >= 2 && Work(x, y - 2) == 0) {
                    high = FTiles.WallHigh;
                    // With high walls, floor at rows 10 and 7 turns both 9 and 8 into floor.
                    // Without them, row 9 gets a low wall and row 8 stays ceiling.
                    if (y >= 3 && Work(x, y - 3) != 0) high = low = floorA;
                }
            }
            if (low != 0) JoinAt(x, y - 1, low);
            if (high != 0) JoinAt(x, y - 2, high);
        }
}

// PutAutoTileAround takes its tile from the layer's JoinTile, so that has to be set first.
void TDungeonBuilder::JoinAt(int x, int y, int tile) {
    FLayer.JoinTile = int16_t(tile);
    PutAutoTileAround(FLayer, FLinks, x, y);
}

void TDungeonBuilder::JoinAnchorsByCorridors(int tile) {
    TPoint2 from{FAnchors[0].X, FAnchors[0].Y};
    for (size_t i = 0; i + 1 < FAnchors.size(); ++i) {
        const TAnchor& to = FAnchors[i + 1];
        // Anchors sharing a row or column take the branching form without a draw; otherwise it is
        // an even chance. The next corridor starts wherever this one returns, which may be partway
        // along it.
        if (from.X == to.X || from.Y == to.Y || FRandom.Next(2) == 0)
            from = BranchingCorridor(from.X, from.Y, to.X, to.Y, tile);
        else from = PlainCorridor(from.X, from.Y, to.X, to.Y, tile);
    }
}

// Runs along the left end's row, then down or up the right end's column: (2,8) to (6,3) digs row 8
// from 2 to 6 and column 6 from 3 to 8. Each row cell has a 1 in 16 chance to become the returned
// start, a later hit replacing an earlier one.
TDungeonBuilder::TPoint2 TDungeonBuilder::BranchingCorridor(int x0, int y0, int x1, int y1, int tile) {
    TPoint2 branch{x1, y1};
    const int rowY = x0 < x1 ? y0 : y1, colX = x0 < x1 ? x1 : x0;
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
        SetWork(x, rowY, tile);
        if (FRandom.Next(16) == 15) branch = {x, rowY};
    }
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) SetWork(colX, y, tile);
    return branch;
}

// Uses the opposite corner of the same rectangle: (2,8) to (6,3) digs column 2, then row 3, and
// always returns the target.
TDungeonBuilder::TPoint2 TDungeonBuilder::PlainCorridor(int x0, int y0, int x1, int y1, int tile) {
    const int colX = x0 < x1 ? x0 : x1, rowY = x0 < x1 ? y1 : y0;
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) SetWork(colX, y, tile);
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) SetWork(x, rowY, tile);
    return {x1, y1};
}

void TDungeonBuilder::RoomCorridor(int x0, int y0, int x1, int y1, int mark) {
    auto visit = [&](int x, int y) {
        if (!Inside(x, y)) return;
        const int v = Room(x, y);
        // Meeting another mark opens a room at the crossing. The room takes the new mark, so the
        // next cells inside it do not open more.
        if (v != EmptyRoom && v != mark) CarveRoom(x, y, mark);
        Room(x, y) = mark;
    };
    // The end cell is left out: (2,3) to (5,6) visits x 2 to 4 on row 3, then y 3 to 5 on column
    // 5.
    for (int x = x0; x != x1; x += StepTowards(x0, x1)) visit(x, y0);
    for (int y = y0; y != y1; y += StepTowards(y0, y1)) visit(x1, y);
}

void TDungeonBuilder::CarveRoom(int x, int y, int mark) {
    const TNoxMap& map = *FLayer.Map;
    const int halfW = map.RoomWidth / 2, halfH = map.RoomHeight / 2;
    // Each side reaches half the room size plus 0 or 1, drawn separately and cut at the map edge.
    // A RoomWidth of 6 gives 7 to 9 columns.
    const int left = std::max(0, x - (FRandom.Next(2) + halfW));
    const int top = std::max(0, y - (FRandom.Next(2) + halfH));
    const int right = std::min(x + FRandom.Next(2) + halfW, FW - 1);
    const int bottom = std::min(y + FRandom.Next(2) + halfH, FH - 1);
    for (int ry = top; ry <= bottom; ++ry)
        for (int rx = left; rx <= right; ++rx) Room(rx, ry) = mark;
}

// Digs legs of one grid step until it meets a dug cell or the map edge. Draws 4 to 7 mean the
// original direction, so the path keeps drifting that way even after turns.
void TDungeonBuilder::MazeWalker(int x, int y, int dir, int stepX, int stepY, int tile) {
    int back = (dir + 2) % 4;
    for (bool first = true;; first = false) {
        int d = FRandom.Next(8);
        if (d > 3) d = dir;
        // Never doubles back, since the leg just dug would stop it at once.
        if (d == back) d = (d + 1) % 4;
        // The first leg must follow the given direction, which 5 of the 8 draws allow; otherwise
        // this start digs nothing.
        if (first && d != dir) return;
        back = (d + 2) % 4;
        const int length = kDirDx[d] != 0 ? stepX : stepY;
        bool stopped = false;
        for (int i = 0; i < length; ++i) {
            const int cx = x + kDirDx[d] * i, cy = y + kDirDy[d] * i;
            // A cell outside the map stops the dig like a dug cell.
            if (!Inside(cx, cy) || Work(cx, cy) != 0) {
                stopped = true;
                break;
            }
            Work(cx, cy) = int16_t(tile);
        }
        // The next leg begins on the cell just past this one, so that cell is tested and dug there
        // and not twice.
        x += kDirDx[d] * length;
        y += kDirDy[d] * length;
        if (stopped) return;
    }
}

void TDungeonBuilder::SetOuterRing(int value) {
    for (int x = 0; x < FW; ++x) {
        Work(x, 0) = int16_t(value);
        Work(x, FH - 1) = int16_t(value);
    }
    for (int y = 0; y < FH; ++y) {
        Work(0, y) = int16_t(value);
        Work(FW - 1, y) = int16_t(value);
    }
}

void GenerateDungeon(TNoxMapLayer& layer, const TDungeonRequest& request, TRandomSource& random) {
    TDungeonBuilder(layer, random).Run(request);
}

// Draws from the shared generator; pass a source of your own to the other overload to control the
// sequence.
void GenerateDungeon(TNoxMapLayer& layer, const TDungeonRequest& request) {
    GenerateDungeon(layer, request, CommonRandom());
}

} // namespace zev
