#pragma once
// The chip-set renderer: turns a map tile id into pixels of the 480 x 256 chip-set
// picture, assembling water and autotiles from 8 x 8 cells, animating water and
// the animated tiles from a counter the caller keeps, and drawing the result
// scaled to any cell size onto a board.
//
// Positions in the picture are counted in 8-pixel cells.
#include "ZEV_RT/CindralSheet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zev {

// The renderer reads of its chip-set record the picture name and the sea animation
// (order 0 "1-2-3-2", 1 "1-2-3"; speed 0 slow, non-zero fast).
class TNoxChipSetItem;

struct TChipCell {
    int X = 0, Y = 0;
    bool operator==(const TChipCell&) const = default;
};
using TQuadCells = std::array<TChipCell, 4>; // top-left, top-right, bottom-left, bottom-right

// The fixed tables: the origins of the 18 water, animated and autotile blocks, the
// cells of the 50 patterns of each water kind and of the autotiles (offsets from
// the block origin), and the edge cells of the three water kinds.
const std::array<TChipCell, 18>& BlockOrigins();
const TQuadCells& WaterQuads(int kind, int pattern);
const TQuadCells& AutoTileQuads(int pattern);
const TQuadCells& WaterEdgeCells(int kind);

class TNoxChipSetGraphic {
public:
    static constexpr int SheetWidth = 480, SheetHeight = 256;
    static constexpr int BlockCount = 162, UpperCount = 144;

    struct TBlock {
        TChipCell Origin;
        int AutoTileLink = 0;
        bool Blank = false;
    };
    struct TUpper {
        TChipCell Origin;
        bool Blank = false;
    };

    // In editor mode the renderer also keeps a dimmed copy of the picture.
    TNoxChipSetGraphic();
    virtual ~TNoxChipSetGraphic() = default;
    TNoxChipSetGraphic(const TNoxChipSetGraphic&) = delete;
    TNoxChipSetGraphic& operator=(const TNoxChipSetGraphic&) = delete;

    // Forgets the picture name and the bound record; clears both sheets.
    void Clear();
    // Binds the record (nullptr allowed, it is read again on every water tile) and
    // loads its picture from the "ChipSet" materials unless that name is loaded.
    void SetChipSet(const TNoxChipSetItem* item);
    // -1 for a block outside 0..17, else the block's autotile link.
    int GetAutoTileLink(int block) const;
    void SetTransparent(bool value);
    // Opacity 255 - 30 x Level on both sheets.
    void SetFadeLevel(int level);
    // Draws TileId into the Size x Size square at (X, Y). Dimmed draws from the
    // dimmed copy (editor mode only). Raises EAssertionFailed with no bound record.
    // An id that names no tile (negative, 3150..3999, 4600..4999, 5144..9999) and ids
    // from 20000 on draw nothing.
    void DrawTile(TCindralBoard& board, int x, int y, int size, bool dimmed, int tileId, int animCounter);

    const std::string& FileName() const { return FFileName; }
    const TNoxChipSetItem* ChipSet() const { return FChipSet; }
    TCindralSheet& Sheet() { return FSheet; }
    TCindralSheet* DimSheet() { return FDimSheet.get(); }
    const TBlock& Block(int index) const { return FBlocks[size_t(index)]; }
    const TUpper& Upper(int index) const { return FUppers[size_t(index)]; }
    // Counts the changes of what the renderer draws from (the picture or the bound
    // record): a copy of drawn tiles is valid while this stays the same.
    uint64_t Version() const { return FVersion; }

protected:
    // Every drawing step ends here: one stretched copy of a sheet rectangle.
    virtual void StretchCell(TCindralBoard& board, const TRect& dest, TCindralSheet& sheet, const TRect& src);

private:
    void SetFileName(const std::string& name);
    void BuildTables();
    void DrawCell16(TCindralSheet& sheet, TChipCell origin, int x, int y, int size, TCindralBoard& board);
    void DrawQuadrants(TCindralSheet& sheet, TChipCell origin, int x, int y, int half, TCindralBoard& board,
                       const TQuadCells& quads);

    const TNoxChipSetItem* FChipSet = nullptr;
    std::string FFileName;
    TCindralSheet FSheet;
    std::unique_ptr<TCindralSheet> FDimSheet;
    std::array<TBlock, BlockCount> FBlocks{};
    std::array<TUpper, UpperCount> FUppers{};
    uint64_t FVersion = 0;
};

} // namespace zev
