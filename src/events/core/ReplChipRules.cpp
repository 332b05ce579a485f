#include "events/core/ReplChipRules.h"

#include "ZEV_RT/MapTileIds.h"

#include <algorithm>

namespace zev {

namespace {

// The picker scrolls so that four rows show above the chosen one.
constexpr int kRowsAbove = 4;
// The single lower tiles and the upper tiles: both ranges are tiles every chip set has
// a picture for, from the first to the last number of the grid.
constexpr int kFirstLower = 5000, kFirstUpper = 10000;
static_assert(IsLowerLayerTile(kFirstLower) && IsLowerLayerTile(kFirstLower + kReplChipCount - 1) &&
              !IsLowerLayerTile(kFirstLower + kReplChipCount));
static_assert(IsUpperTile(kFirstUpper) && IsUpperTile(kFirstUpper + kReplChipCount - 1) &&
              !IsUpperTile(kFirstUpper + kReplChipCount));

} // namespace

int ReplChipScroll(int tile) {
    if (!IsReplChip(tile)) return 0;
    return std::clamp((tile / kReplChipColumns - kRowsAbove) * kReplChipCell, 0,
                      kReplChipScrollRange - kReplChipScrollPage);
}

int ReplChipHit(int x, int y) {
    if (x < 0 || x >= kReplChipWidth || y < 0 || y >= kReplChipHeight) return -1;
    return (y / kReplChipCell) * kReplChipColumns + x / kReplChipCell;
}

std::optional<TRect> ReplChipFrame(int tile) {
    if (!IsReplChip(tile)) return std::nullopt;
    return Bounds((tile % kReplChipColumns) * kReplChipCell, (tile / kReplChipColumns) * kReplChipCell, kReplChipCell,
                  kReplChipCell);
}

std::optional<int> ReplChipTileId(int layer, int tile) {
    if (!IsReplChip(tile) || (layer != 0 && layer != 1)) return std::nullopt;
    return (layer == 0 ? kFirstLower : kFirstUpper) + tile;
}

} // namespace zev
