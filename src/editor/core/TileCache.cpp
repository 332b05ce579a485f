#include "editor/core/TileCache.h"

#include "ZEV_RT/GR_ChipSet.h"

#include <algorithm>
#include <cstring>

namespace zev {

namespace {
// Lower-layer ids are below 5144; larger ones (never stored in a lower layer by the
// editor) are drawn by the renderer directly.
constexpr int kLowerIds = 5144;
} // namespace

void TTileCache::Clear() {
    FSize = 0;
    FSlots.clear();
    FPixels.clear();
}

void TTileCache::Draw(TNoxChipSetGraphic& chips, TCindralBoard& board, int x, int y, int size, bool dimmed, int tile) {
    chips.SetTransparent(false);
    if (tile < 0 || tile >= kLowerIds || size <= 0) {
        chips.DrawTile(board, x, y, size, dimmed, tile, 0);
        return;
    }
    if (size != FSize || &chips != FSource || chips.Version() != FSourceVersion) {
        Clear();
        FSource = &chips;
        FSourceVersion = chips.Version();
        FSize = size;
        FSlots.assign(size_t(kLowerIds) * 2, 0);
    }
    int32_t& slot = FSlots[size_t(tile) * 2 + (dimmed ? 1 : 0)];
    const size_t cell = size_t(size) * size_t(size);
    if (slot == 0) {
        // The scratch starts blank: an id the chip set has no picture for (3150..3999,
        // 4600..4999) draws nothing, and must show blank, not the previous tile.
        FScratch.SetSize(size, size);
        for (int row = 0; row < size; ++row) std::memset(FScratch.ScanLine(row), 0, size_t(size) * 2);
        chips.DrawTile(FScratch, 0, 0, size, dimmed, tile, 0);
        slot = int32_t(FPixels.size()) + 1;
        FPixels.resize(FPixels.size() + cell);
        uint16_t* to = FPixels.data() + (slot - 1);
        for (int row = 0; row < size; ++row)
            std::memcpy(to + size_t(row) * size_t(size), FScratch.ScanLine(row), size_t(size) * 2);
    }
    // Copy clipped to the board.
    const int left = std::max(x, 0), right = std::min(x + size, board.Width());
    const int top = std::max(y, 0), bottom = std::min(y + size, board.Height());
    if (left >= right || top >= bottom) return;
    const uint16_t* from = FPixels.data() + (slot - 1) + size_t(top - y) * size_t(size) + size_t(left - x);
    const size_t width = size_t(right - left);
    for (int row = top; row < bottom; ++row, from += size) {
        uint16_t* to = board.ScanLine(row) + left;
        // Whole rows at 4 and 8 pixels per cell are copied by fixed-size copies the
        // compiler does in place: a call to memcpy would cost more than the copy.
        switch (width) {
        case 4: std::memcpy(to, from, 4 * 2); break;
        case 8: std::memcpy(to, from, 8 * 2); break;
        default: std::memcpy(to, from, width * 2); break;
        }
    }
}

} // namespace zev
