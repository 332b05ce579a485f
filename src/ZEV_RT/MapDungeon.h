#pragma once
// The automatic map builder: fills a map's lower layer with ceiling, floors and walls
// laid out as passages, rooms, a maze or an open floor, or its upper layer with
// scattered 2 x 2 obstacles, around anchor cells taken from the events, the vehicles'
// start positions and random draws. The draws come from an injected random source;
// their order is part of the contract.
#include "ZEV_RT/MapAutoTile.h"
#include "ZEV_RT/RandomSource.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zev {

class TNoxEvent;
class TNoxMapTree;

enum : int { dlLowerLayer = 0, dlUpperLayer = 1 };
enum : int { dmPassages = 0, dmRooms = 1, dmMaze = 2, dmObstacles = 3 };

// The tiles a run puts down: lower-layer tile ids, and per obstacle four upper-layer
// ids (top-left, top-right, bottom-left, bottom-right).
struct TDungeonTiles {
    int Ceiling = 0, WallLow = 0, WallHigh = 0;
    int FloorA = 0, FloorB = 0, FloorC = 0;
    std::array<int, 4> ObstacleA{}, ObstacleB{}, ObstacleC{};
};

// What a run is asked to do. AnchorX >= 0 adds the extra anchor (AnchorX, AnchorY).
struct TDungeonRequest {
    int LayerMode = dlLowerLayer;
    int Mode = dmPassages;
    int32_t AnchorX = -1;
    int32_t AnchorY = -1;
    const TNoxEvent* Events = nullptr; // the map's events (none when null)
    const TNoxMapTree* Tree = nullptr; // whose start positions are read (none when null)
    TDungeonTiles Tiles;
};

// Number of anchors of a map: events + (width + height) div 100 + 5.
int DungeonAnchorCount(int eventCount, int width, int height);

// One run of the builder on a layer that belongs to a map (the map gives the builder
// settings and the chip set's links). The work data stay readable after Run.
class TDungeonBuilder {
public:
    static constexpr int EmptyRoom = 32767;
    static constexpr int RoomMarkBase = 30000;

    TDungeonBuilder(TNoxMapLayer& layer, TRandomSource& random);
    void Run(const TDungeonRequest& request);

    struct TAnchor {
        int X = 0, Y = 0;
        bool operator==(const TAnchor&) const = default;
    };
    // After Run: the anchors (after the shuffle), the work grid (0 solid, else the
    // floor tile of the cell) and the room grid.
    const std::vector<TAnchor>& Anchors() const { return FAnchors; }
    int WorkAt(int x, int y) const;
    int RoomAt(int x, int y) const;

private:
    struct TPoint2 {
        int X, Y;
    };
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < FW && y < FH; }
    int16_t& Work(int x, int y) { return FWork[size_t(y) * size_t(FW) + size_t(x)]; }
    int32_t& Room(int x, int y) { return FRooms[size_t(y) * size_t(FW) + size_t(x)]; }
    void SetWork(int x, int y, int value) {
        if (Inside(x, y)) Work(x, y) = int16_t(value);
    }
    int WorkOrSolid(int x, int y) const { return Inside(x, y) ? FWork[size_t(y) * size_t(FW) + size_t(x)] : 0; }

    void PrepareAnchors(const TDungeonRequest& request);
    void BuildUpper(const TDungeonRequest& request);
    void BuildLower(const TDungeonRequest& request);
    void JoinAnchorsByCorridors(int tile);
    TPoint2 BranchingCorridor(int x0, int y0, int x1, int y1, int tile);
    TPoint2 PlainCorridor(int x0, int y0, int x1, int y1, int tile);
    void RoomCorridor(int x0, int y0, int x1, int y1, int mark);
    void CarveRoom(int x, int y, int mark);
    void MazeWalker(int x, int y, int dir, int stepX, int stepY, int tile);
    void SetOuterRing(int value);
    void JoinAt(int x, int y, int tile);

    TNoxMapLayer& FLayer;
    TRandomSource& FRandom;
    TAutoTileLinks FLinks;
    int FW = 0, FH = 0;
    int FWallRows = 1;
    TDungeonTiles FTiles;
    std::vector<TAnchor> FAnchors;
    std::vector<int16_t> FWork;
    std::vector<int32_t> FRooms;
};

// Builds the layer (see TDungeonBuilder) with the given random source.
void GenerateDungeon(TNoxMapLayer& layer, const TDungeonRequest& request, TRandomSource& random);
// The same with the editor's common random source.
void GenerateDungeon(TNoxMapLayer& layer, const TDungeonRequest& request);

} // namespace zev
