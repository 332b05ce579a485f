#pragma once
// One tile layer of a map: Width x Height 16-bit tile ids, row by row (cell (x, y) is
// element x + y * Width), with the flags that make it loop at its edges.
#include <cstdint>
#include <vector>

namespace zev {

class TNoxMap;

class TNoxMapLayer {
public:
    int32_t Width = 0;
    int32_t Height = 0;
    bool WrapH = false;
    bool WrapV = false;
    std::vector<int16_t> Tiles;
    int16_t FillTile = 0;   // what new and cleared cells receive
    int16_t JoinTile = 0;   // what the joined placement puts down (set by its caller)
    TNoxMap* Map = nullptr; // the owning map (not owned)

    // 20 x 15, every cell FillTile.
    void Reset();
    // Every cell becomes FillTile.
    void Fill();
    // The tile of a cell. Outside the layer, X is brought into the layer by whole
    // widths when WrapH is set and Y by whole heights when WrapV is set; a cell still
    // outside (and every cell of an empty layer) answers -1.
    int GetTile(int x, int y) const;
    // Stores the tile; a cell outside the layer is ignored (no wrapping).
    void SetTile(int x, int y, int tile);
    // New size, all FillTile, keeping the cells that lie in both sizes (the top-left
    // part). Negative sizes count as 0.
    void SetSize(int32_t width, int32_t height);
    void SetWidth(int32_t width) { SetSize(width, Height); }
    void SetHeight(int32_t height) { SetSize(Width, height); }
    // Size, tiles, wrap flags and FillTile of the source (not JoinTile, not Map).
    void Assign(const TNoxMapLayer& source);

    // The stored form of the tiles: Width * Height little-endian 16-bit values.
    int32_t ByteSize() const { return Width * Height * 2; }
    void* TileBytes() { return Tiles.data(); }
    const void* TileBytes() const { return Tiles.data(); }
};

// The clipboard block of a rectangle of both layers (format 562): its width and height
// as 16-bit little-endian words, then column by column, row by row, the lower and the
// upper tile of each cell as 16-bit words. Cells are read from the two layers at
// (0, 0) .. (Width - 1, Height - 1); a cell outside a layer gives -1.
std::vector<uint8_t> MakeChipsBlock(const TNoxMapLayer& lower, const TNoxMapLayer& upper, int width, int height);
// Reads a block into the two layers, resized to the block's size. False, changing
// nothing, for a block without a cell, shorter than its cells (extra bytes are
// ignored) or holding a tile that its layer cannot hold (TileExistsOnLayer).
bool ReadChipsBlock(const std::vector<uint8_t>& block, TNoxMapLayer& lower, TNoxMapLayer& upper);

} // namespace zev
