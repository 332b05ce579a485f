#pragma once
// Opaque pictures of lower-layer tiles at one cell size, drawn once by the chip-set
// renderer and then copied: at small cell sizes the renderer's per-tile work (up to
// four scaled quarter squares) costs far more than the copy of a few pixels.
#include "ZEV_RT/CindralSheet.h"

#include <cstdint>
#include <vector>

namespace zev {

class TNoxChipSetGraphic;

class TTileCache {
public:
    // Forgets every picture (another chip set, map or picture).
    void Clear();
    // Draws Tile (a lower-layer id) opaque at (X, Y) with the cell size, from the cache;
    // a tile not yet cached is drawn by the renderer with its transparency off first.
    // The cache starts over when it is given another renderer, or the renderer's
    // picture or record changed since the tiles were copied.
    // The renderer's transparency is off afterwards.
    void Draw(TNoxChipSetGraphic& chips, TCindralBoard& board, int x, int y, int size, bool dimmed, int tile);

private:
    int FSize = 0;
    const TNoxChipSetGraphic* FSource = nullptr;
    uint64_t FSourceVersion = 0;
    std::vector<int32_t> FSlots; // per tile id and dimmed flag: offset of its pixels + 1, 0 none
    std::vector<uint16_t> FPixels;
    TCindralBoard FScratch;
};

} // namespace zev
