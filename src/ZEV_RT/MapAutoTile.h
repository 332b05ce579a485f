#pragma once
// Automatic tile joining in a map layer. Water, animated and autotile ids are stored
// as one of 47 shape variants (id mod 50), chosen from which of the eight neighbours
// belong to the same kind; water ids carry in addition a corner code (id mod 1000
// div 50) for the corners that touch deep water. Placing such a tile recomputes its
// own variant and, through PutAutoTileAround, those of its neighbours. The dungeon
// builder and the map editor's pen share these routines and tables.
#include "ZEV_RT/ND_MapLayer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zev {

// Neighbour mask bits: a set bit means that neighbour does NOT join the cell.
enum : uint8_t {
    nbAboveLeft = 1,
    nbAboveRight = 2,
    nbBelowRight = 4,
    nbBelowLeft = 8,
    nbLeft = 16,
    nbAbove = 32,
    nbRight = 64,
    nbBelow = 128,
};

// Mask -> shape variant 0..46.
extern const std::array<uint8_t, 256> kMaskToVariant;
// Variant -> the mask it stands for (corners next to an open side counted open);
// variants 47 to 49 stand for 0.
extern const std::array<uint8_t, 50> kVariantToMask;

// An id below 5000 whose variant is 49 asks for its kind to be joined.
constexpr bool IsJoiningRequest(int tile) { return tile >= 0 && tile < 5000 && tile % 50 == 49; }

// Which kind each water, animated and autotile kind (0..17) counts as joined with,
// as the map's chip-set renderer links them; -1 for every other kind.
struct TAutoTileLinks {
    std::array<int, 18> Links;
    TAutoTileLinks() { Links.fill(-1); }
    int LinkOf(int kind) const { return kind >= 0 && kind < 18 ? Links[std::size_t(kind)] : -1; }
    // The links of the renderer of the layer's map; none for a layer without a map.
    static TAutoTileLinks Of(const TNoxMapLayer& layer);
};

// The joined form of Tile at (X, Y) without storing it: the neighbour mask from the
// layer (the bits of Recompute from the current neighbours, the others from Tile's
// own variant), the variant from the tables and, for water, the corner code. A
// neighbour outside the layer counts as joined unless OutsideJoins is off. A joining
// request stands for its kind's first id; single and upper-layer tiles keep their id.
// A negative Tile answers itself.
int JoinedTile(const TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y, int tile, uint8_t recompute,
               bool outsideJoins = true);

// Places Tile at (X, Y) in its joined form; nothing for a cell outside the layer or
// a negative Tile.
void PutAutoTile(TNoxMapLayer& layer, int x, int y, int tile, uint8_t recompute);
// The same after bringing X (with WrapH) and Y (with WrapV) into the layer.
void PutAutoTileWrapped(TNoxMapLayer& layer, int x, int y, int tile, uint8_t recompute);
// Places the layer's JoinTile at (X, Y) fully joined, then re-joins the eight
// neighbours with their current tiles, each recomputing the bits that face the cell.
void PutAutoTileAround(TNoxMapLayer& layer, int x, int y);

// The neighbour order of PutAutoTileAround with each neighbour's Recompute mask.
struct TNeighbourRejoin {
    int Dx, Dy;
    uint8_t Recompute;
};
extern const std::array<TNeighbourRejoin, 8> kNeighbourRejoins;

// The same three with the links read once by the caller (for whole-layer passes).
void PutAutoTile(TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y, int tile, uint8_t recompute);
void PutAutoTileWrapped(TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y, int tile, uint8_t recompute);
void PutAutoTileAround(TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y);

// On a layer where every cell holds its full join (as PutAutoTile with Recompute 255
// on every cell leaves it), the same as PutAutoTileAround with JoinTile = Placed[i] at
// every cell i, in row order, whose entry is not 0 (Placed holds Width x Height entries
// in row order); JoinTile ends as the last of them. Each cell is joined once: a cell's
// joined form follows from the kinds of its 3 x 3 window, the placements only change
// kinds, and every bit of a cell is recomputed when it or the cell the bit looks at is
// placed (with the corners next to a side whenever the side is), so the last join of
// each cell sees the final kinds. Layers narrower than 3 cells take the placements one
// by one.
void PutAutoTilesAround(TNoxMapLayer& layer, const TAutoTileLinks& links, const std::vector<int16_t>& placed);

} // namespace zev
