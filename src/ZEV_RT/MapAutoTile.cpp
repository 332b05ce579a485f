#include "ZEV_RT/MapAutoTile.h"

#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_Map.h"

namespace zev {

namespace {

// The variant of a mask: with no side open the open corners (variants 0..15);
// otherwise the open sides choose a group in which only the corners between two
// joined sides count.
constexpr uint8_t VariantOfMask(int mask) {
    const int al = mask & nbAboveLeft ? 1 : 0, ar = mask & nbAboveRight ? 1 : 0;
    const int br = mask & nbBelowRight ? 1 : 0, bl = mask & nbBelowLeft ? 1 : 0;
    int v = 0;
    switch (mask & 0xF0) {
    case 0: v = mask & 15; break;
    case nbLeft: v = 16 + ar + 2 * br; break;
    case nbAbove: v = 20 + br + 2 * bl; break;
    case nbRight: v = 24 + bl + 2 * al; break;
    case nbBelow: v = 28 + al + 2 * ar; break;
    case nbLeft | nbRight: v = 32; break;
    case nbAbove | nbBelow: v = 33; break;
    case nbAbove | nbLeft: v = 34 + br; break;
    case nbAbove | nbRight: v = 36 + bl; break;
    case nbBelow | nbRight: v = 38 + al; break;
    case nbBelow | nbLeft: v = 40 + ar; break;
    case nbAbove | nbLeft | nbRight: v = 42; break;
    case nbAbove | nbBelow | nbLeft: v = 43; break;
    case nbBelow | nbLeft | nbRight: v = 44; break;
    case nbBelow | nbRight | nbAbove: v = 45; break;
    default: v = 46; break; // all four sides open
    }
    return uint8_t(v);
}

constexpr std::array<uint8_t, 256> BuildMaskToVariant() {
    std::array<uint8_t, 256> t{};
    for (int m = 0; m < 256; ++m) t[size_t(m)] = VariantOfMask(m);
    return t;
}

// Kind of every 16-bit tile value (negative values: -1), for the hot loops.
struct TKindTable {
    std::array<int16_t, 65536> Kinds{};
    TKindTable() {
        for (int v = 0; v < 65536; ++v) Kinds[size_t(v)] = int16_t(ChipKindOfTile(int(int16_t(uint16_t(v)))));
    }
};
const TKindTable KindTable;

inline int KindOf(int tile) {
    return tile >= -32768 && tile <= 32767 ? KindTable.Kinds[uint16_t(int16_t(tile))] : ChipKindOfTile(tile);
}

// The eight neighbours in mask-bit order (above-left, above-right, below-right,
// below-left, left, above, right, below).
constexpr int kNeighbourDx[8] = {-1, 1, 1, -1, -1, 0, 1, 0};
constexpr int kNeighbourDy[8] = {-1, -1, 1, 1, 0, -1, 0, 1};

} // namespace

const std::array<uint8_t, 256> kMaskToVariant = BuildMaskToVariant();

const std::array<uint8_t, 50> kVariantToMask = {
    0,  1,  2,  3,   4,   5,   6,   7,  8,   9,  10, 11,  12,  13,  14,  15,  25,  27,  29,  31,  35,  39,  43, 47, 70,
    78, 71, 79, 140, 141, 142, 143, 95, 175, 59, 63, 103, 111, 206, 207, 157, 159, 127, 191, 223, 239, 255, 0,  0,  0,
};

const std::array<TNeighbourRejoin, 8> kNeighbourRejoins = {{
    {-1, -1, 4},
    {0, -1, 140},
    {1, -1, 8},
    {-1, 0, 70},
    {1, 0, 25},
    {-1, 1, 2},
    {0, 1, 35},
    {1, 1, 1},
}};

TAutoTileLinks TAutoTileLinks::Of(const TNoxMapLayer& layer) {
    TAutoTileLinks links;
    if (layer.Map)
        for (int k = 0; k < 18; ++k) links.Links[size_t(k)] = layer.Map->ChipSetGraphic.GetAutoTileLink(k);
    return links;
}

namespace {

// Joins a tile already freed of a joining request, of kind K below 18, with the
// kinds of its eight neighbours (mask-bit order; -1 outside the layer): every
// neighbour named in `recompute` sets its mask bit when it does not join (outside
// the layer as `outsideJoins` says), the mask picks the tile's variant, and the
// water kinds add the code of the corners that meet deeper or shallower water.
int JoinWithKinds(const int kinds[8], const TAutoTileLinks& links, int tile, int k, uint8_t recompute,
                  bool outsideJoins) {
    int mask = kVariantToMask[size_t(tile % 50)] & ~recompute & 0xFF;
    for (int i = 0; i < 8; ++i) {
        if (!(recompute & (1 << i))) continue;
        const int n = kinds[i];
        const bool joins = n == -1 ? outsideJoins : (n == k || links.LinkOf(n) == k || (k < 6 && n < 6));
        if (!joins) mask |= 1 << i;
    }
    int result = FirstTileOfKind(k) + kMaskToVariant[size_t(mask)];
    if (k < 3) {
        // Corner code of water: which corners touch deeper (kinds 0, 1) or shallower
        // (kind 2) water on both sides.
        bool flag[8];
        for (int i = 0; i < 8; ++i) {
            if (k == 2) flag[i] = kinds[i] < 2;
            else if (i >= 4) flag[i] = kinds[i] == 2;
            else flag[i] = (mask & (1 << i)) == 0;
        }
        const bool al = flag[0], ar = flag[1], br = flag[2], bl = flag[3];
        const bool l = flag[4], a = flag[5], r = flag[6], b = flag[7];
        int c = 0;
        if (al && a && l) c += 1;
        if (ar && a && r) c += 2;
        if (bl && b && l) c += 4;
        if (br && b && r) c += 8;
        result += 50 * c;
    }
    return result;
}

} // namespace

int JoinedTile(const TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y, int tile, uint8_t recompute,
               bool outsideJoins) {
    if (tile < 0) return tile;
    if (IsJoiningRequest(tile)) tile -= 49;
    const int k = KindOf(tile);
    // Single and upper-layer tiles keep their id whatever the neighbours are.
    if (k >= 18) return FirstTileOfKind(k);

    int kinds[8];
    const int w = layer.Width, h = layer.Height;
    if (x >= 1 && y >= 1 && x < w - 1 && y < h - 1) {
        const int16_t* row = layer.Tiles.data() + size_t(y) * size_t(w) + size_t(x);
        for (int i = 0; i < 8; ++i) kinds[i] = KindOf(row[kNeighbourDy[i] * w + kNeighbourDx[i]]);
    } else {
        for (int i = 0; i < 8; ++i) kinds[i] = KindOf(layer.GetTile(x + kNeighbourDx[i], y + kNeighbourDy[i]));
    }
    return JoinWithKinds(kinds, links, tile, k, recompute, outsideJoins);
}

void PutAutoTile(TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y, int tile, uint8_t recompute) {
    if (x < 0 || y < 0 || x >= layer.Width || y >= layer.Height || tile < 0) return;
    const int joined = JoinedTile(layer, links, x, y, tile, recompute);
    int16_t& cell = layer.Tiles[size_t(y) * size_t(layer.Width) + size_t(x)];
    if (joined != cell) cell = int16_t(joined);
}

void PutAutoTile(TNoxMapLayer& layer, int x, int y, int tile, uint8_t recompute) {
    PutAutoTile(layer, TAutoTileLinks::Of(layer), x, y, tile, recompute);
}

namespace {

int WrapInto(int v, int size) {
    if (size <= 0) return v;
    const int r = v % size;
    return r < 0 ? r + size : r;
}

} // namespace

void PutAutoTileWrapped(TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y, int tile, uint8_t recompute) {
    if (layer.WrapH) x = WrapInto(x, layer.Width);
    if (layer.WrapV) y = WrapInto(y, layer.Height);
    PutAutoTile(layer, links, x, y, tile, recompute);
}

void PutAutoTileWrapped(TNoxMapLayer& layer, int x, int y, int tile, uint8_t recompute) {
    PutAutoTileWrapped(layer, TAutoTileLinks::Of(layer), x, y, tile, recompute);
}

namespace {

// PutAutoTileAround for a cell whose eight neighbours lie inside the layer. Re-joining
// never changes a cell's kind, so once the centre is placed the kinds of its 3 x 3
// window stay fixed while the neighbours are re-joined; and the bits a neighbour
// recomputes all face cells of that window. Water neighbours, whose corner code looks
// at all their neighbours, take the general path.
void PutAroundInside(TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y) {
    const int w = layer.Width;
    int16_t* centre = layer.Tiles.data() + size_t(y) * size_t(w) + size_t(x);
    int window[3][3]; // [dy + 1][dx + 1]
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) window[dy + 1][dx + 1] = KindOf(centre[dy * w + dx]);

    int tile = layer.JoinTile;
    if (tile >= 0) {
        if (IsJoiningRequest(tile)) tile -= 49;
        const int k = KindOf(tile);
        window[1][1] = k;
        int joined = FirstTileOfKind(k);
        if (k < 18) {
            int kinds[8];
            for (int i = 0; i < 8; ++i) kinds[i] = window[kNeighbourDy[i] + 1][kNeighbourDx[i] + 1];
            joined = JoinWithKinds(kinds, links, tile, k, 255, true);
        }
        if (joined != *centre) *centre = int16_t(joined);
    }

    for (const TNeighbourRejoin& n : kNeighbourRejoins) {
        int16_t& cell = centre[n.Dy * w + n.Dx];
        tile = cell;
        if (tile < 0) continue;
        if (IsJoiningRequest(tile)) tile -= 49;
        const int k = KindOf(tile);
        int joined = FirstTileOfKind(k);
        if (k < 3) {
            joined = JoinedTile(layer, links, x + n.Dx, y + n.Dy, tile, n.Recompute);
        } else if (k < 18) {
            int kinds[8];
            for (int i = 0; i < 8; ++i) {
                const int wx = n.Dx + kNeighbourDx[i], wy = n.Dy + kNeighbourDy[i];
                kinds[i] = wx >= -1 && wx <= 1 && wy >= -1 && wy <= 1 ? window[wy + 1][wx + 1] : -1;
            }
            joined = JoinWithKinds(kinds, links, tile, k, n.Recompute, true);
        }
        if (joined != cell) cell = int16_t(joined);
    }
}

} // namespace

void PutAutoTileAround(TNoxMapLayer& layer, const TAutoTileLinks& links, int x, int y) {
    if (x >= 1 && y >= 1 && x < layer.Width - 1 && y < layer.Height - 1) {
        PutAroundInside(layer, links, x, y);
        return;
    }
    PutAutoTileWrapped(layer, links, x, y, layer.JoinTile, 255);
    for (const TNeighbourRejoin& n : kNeighbourRejoins) {
        const int nx = x + n.Dx, ny = y + n.Dy;
        PutAutoTileWrapped(layer, links, nx, ny, layer.GetTile(nx, ny), n.Recompute);
    }
}

void PutAutoTileAround(TNoxMapLayer& layer, int x, int y) { PutAutoTileAround(layer, TAutoTileLinks::Of(layer), x, y); }

void PutAutoTilesAround(TNoxMapLayer& layer, const TAutoTileLinks& links, const std::vector<int16_t>& placed) {
    const int w = layer.Width, h = layer.Height;
    if (w <= 0 || h <= 0 || placed.size() != size_t(w) * size_t(h)) return;
    if (w < 3 || h < 3) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (const int16_t tile = placed[size_t(y) * size_t(w) + size_t(x)]; tile != 0) {
                    layer.JoinTile = tile;
                    PutAutoTileAround(layer, links, x, y);
                }
        return;
    }
    bool any = false;
    int16_t last = 0;
    for (size_t c = 0; c < placed.size(); ++c) {
        const int16_t tile = placed[c];
        if (tile == 0) continue;
        any = true;
        last = tile;
        // Only the kind counts until the cell is joined below; a joining request
        // stands for its kind's first id.
        if (tile > 0) layer.Tiles[c] = int16_t(IsJoiningRequest(tile) ? tile - 49 : tile);
    }
    if (!any) return;
    layer.JoinTile = last;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            PutAutoTile(layer, links, x, y, layer.Tiles[size_t(y) * size_t(w) + size_t(x)], 255);
}

} // namespace zev
