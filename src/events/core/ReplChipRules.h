#pragma once
// The plain rules of the tile picker of the tile replacement command: a grid of six
// columns and 24 rows of 32-pixel cells holding the 144 tiles of one layer (tile n at
// column n mod 6, row n div 6), seen through a frame that scrolls it vertically.
#include "ZEV_RT/CindralSheet.h"

#include <optional>

namespace zev {

inline constexpr int kReplChipColumns = 6, kReplChipRows = 24, kReplChipCell = 32;
inline constexpr int kReplChipCount = kReplChipColumns * kReplChipRows; // 144
inline constexpr int kReplChipWidth = kReplChipColumns * kReplChipCell; // 192
inline constexpr int kReplChipHeight = kReplChipRows * kReplChipCell;   // 768
// The frame's scroll range and page: the range is the classic 864, so at the bottom
// position the last 96 visible pixels lie below the grid.
inline constexpr int kReplChipScrollRange = 864, kReplChipScrollPage = 352;

// Whether a tile number is one of the grid's 0..143.
constexpr bool IsReplChip(int tile) { return tile >= 0 && tile < kReplChipCount; }

// The scroll position that shows the tile's row as the fifth visible one: Clamp((tile
// div 6) x 32 - 128, 0, 864 - 352); 0 for a tile outside the grid.
int ReplChipScroll(int tile);
// The tile under a press at (X, Y) of the grid: (Y div 32) x 6 + X div 32 inside the
// 192 x 768 grid, -1 elsewhere.
int ReplChipHit(int x, int y);
// The 32 x 32 cell of a tile on the grid; none outside 0..143.
std::optional<TRect> ReplChipFrame(int tile);
// The map tile id a tile of a layer draws: 5000 + tile on the lower layer (0), 10000 +
// tile on the upper (1); none for another layer or a tile outside the grid.
std::optional<int> ReplChipTileId(int layer, int tile);

} // namespace zev
