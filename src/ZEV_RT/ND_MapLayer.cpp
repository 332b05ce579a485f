/*
 * Holds the tile grid of one layer and turns a pair of layers into a clipboard block and back.
 * SetSize and Assign change the dimensions and Tiles together, because GetTile and SetTile compute
 * an index from Width and check it against Width and Height alone. Reading a block goes through
 * SetSize and SetTile, once the whole block has been checked.
 */
#include "ZEV_RT/ND_MapLayer.h"

#include "ZEV_RT/MapTileIds.h"

#include <algorithm>
#include <bit>

namespace zev {

// The tiles are handed to the record reader and writer as they lie in memory, which is
// their stored little-endian form only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "map layers are stored little-endian");

namespace {

// value brought into 0..size-1 by whole multiples of size.
int Wrap(int value, int size) {
    int r = value % size;
    // The remainder takes the sign of value: -1 % 20 is -1 and becomes 19, while -20 gives 0 and
    // stays.
    return r < 0 ? r + size : r;
}

void PutWord(std::vector<uint8_t>& block, int value) {
    block.push_back(uint8_t(value & 0xFF));
    block.push_back(uint8_t((value >> 8) & 0xFF));
}

// The result is 0..65535, so callers cast tiles to int16_t to get negative ids back: -1 is stored
// as FF FF and reads as 65535 before the cast.
int GetWord(const std::vector<uint8_t>& block, size_t at) { return block[at] | (block[at + 1] << 8); }

} // namespace

std::vector<uint8_t> MakeChipsBlock(const TNoxMapLayer& lower, const TNoxMapLayer& upper, int width, int height) {
    std::vector<uint8_t> block;
    // Negative sizes count as 0 here, since converted to size_t they would ask for a huge block.
    block.reserve(4 + size_t(4) * size_t(std::max(width, 0)) * size_t(std::max(height, 0)));
    PutWord(block, width);
    PutWord(block, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            PutWord(block, lower.GetTile(x, y));
            PutWord(block, upper.GetTile(x, y));
        }
    return block;
}

bool ReadChipsBlock(const std::vector<uint8_t>& block, TNoxMapLayer& lower, TNoxMapLayer& upper) {
    if (block.size() < 4) return false;
    const int w = GetWord(block, 0), h = GetWord(block, 2);
    // Multiplied as size_t because two 16-bit sizes can exceed the range of int.
    const size_t end = 4 + size_t(4) * size_t(w) * size_t(h);
    if (w < 1 || h < 1 || block.size() < end) return false;
    // A pass of its own before the layers are resized, so that a bad tile in the last cell still
    // leaves both unchanged.
    for (size_t at = 4; at < end; at += 4)
        if (!TileExistsOnLayer(int16_t(GetWord(block, at)), TTileLayer::Lower) ||
            !TileExistsOnLayer(int16_t(GetWord(block, at + 2)), TTileLayer::Upper))
            return false;
    lower.SetSize(w, h);
    upper.SetSize(w, h);
    size_t at = 4;
    // The nesting must match MakeChipsBlock, x outside: with h = 15, cell (1, 0) lies at byte 4 +
    // 4 * 15 = 64.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y, at += 4) {
            lower.SetTile(x, y, int16_t(GetWord(block, at)));
            upper.SetTile(x, y, int16_t(GetWord(block, at + 2)));
        }
    return true;
}

void TNoxMapLayer::Reset() {
    SetSize(20, 15);
    // SetSize keeps the overlapping cells, so they must be overwritten too.
    Fill();
}

void TNoxMapLayer::Fill() { std::fill(Tiles.begin(), Tiles.end(), FillTile); }

int TNoxMapLayer::GetTile(int x, int y) const {
    // Also keeps Wrap from dividing by zero.
    if (Width <= 0 || Height <= 0) return -1;
    if (WrapH && (x < 0 || x >= Width)) x = Wrap(x, Width);
    if (WrapV && (y < 0 || y >= Height)) y = Wrap(y, Height);
    if (x < 0 || x >= Width || y < 0 || y >= Height) return -1;
    return Tiles[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
}

void TNoxMapLayer::SetTile(int x, int y, int tile) {
    if (x < 0 || x >= Width || y < 0 || y >= Height) return;
    Tiles[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)] = static_cast<int16_t>(tile);
}

void TNoxMapLayer::SetSize(int32_t width, int32_t height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The same size keeps every cell: nothing to copy.
    if (width == Width && height == Height && Tiles.size() == static_cast<size_t>(width) * static_cast<size_t>(height))
        return;
    std::vector<int16_t> tiles(static_cast<size_t>(width) * static_cast<size_t>(height), FillTile);
    const int32_t keepW = std::min(width, Width);
    const int32_t keepH = std::min(height, Height);
    for (int32_t y = 0; y < keepH; ++y) {
        // Rows move one by one because the stride changes: from 20 to 30 columns, cell (0, 1) goes
        // from element 20 to 30. Width must still be the old one here.
        auto from = Tiles.begin() + static_cast<std::ptrdiff_t>(y) * Width;
        std::copy(from, from + keepW, tiles.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    Tiles = std::move(tiles);
    Width = width;
    Height = height;
}

void TNoxMapLayer::Assign(const TNoxMapLayer& source) {
    if (&source == this) return;
    Width = source.Width;
    Height = source.Height;
    Tiles = source.Tiles;
    WrapH = source.WrapH;
    WrapV = source.WrapV;
    FillTile = source.FillTile;
}

} // namespace zev
