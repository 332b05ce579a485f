/*
 * Maps tile ids to squares of the chip-set picture and draws them. A fixed table set, built once
 * and shared by all renderers, gives block origins and quarter-cell patterns. SetChipSet binds a
 * record and, when the picture name changes, reloads the sheets and rebuilds the tables of block
 * links, origins and blank flags. DrawTile picks the id range, works out source cells and hands
 * them to DrawCell16 or DrawQuadrants, which both end in StretchCell. A record must be bound
 * before anything is drawn.
 */
#include "ZEV_RT/GR_ChipSet.h"

#include "ZEV_RT/MapTileIds.h"
#include "ZEV_RT/ND_ChipSet.h"

#include "ZEV_RT/RuntimeData.h"
#include "platform/Application.h"

#include <algorithm>

namespace zev {

namespace {

constexpr int kCellPixels = 8;

// Row y of the four cells (top-left, top-right, bottom-left, bottom-right) of each
// pattern of the first water kind; the left cells lie in column 0, the right in 1.
// clang-format off
constexpr uint8_t kWaterRows[50][4] = {
    {8, 8, 9, 9}, {6, 8, 9, 9}, {8, 6, 9, 9}, {6, 6, 9, 9}, {8, 8, 9, 7},
    {6, 8, 9, 7}, {8, 6, 9, 7}, {6, 6, 9, 7}, {8, 8, 7, 9}, {6, 8, 7, 9},
    {8, 6, 7, 9}, {6, 6, 7, 9}, {8, 8, 7, 7}, {6, 8, 7, 7}, {8, 6, 7, 7},
    {6, 6, 7, 7}, {2, 8, 3, 9}, {2, 6, 3, 9}, {2, 8, 3, 7}, {2, 6, 3, 7},
    {4, 4, 9, 9}, {4, 4, 9, 7}, {4, 4, 7, 9}, {4, 4, 7, 7}, {8, 2, 9, 3},
    {8, 2, 7, 3}, {6, 2, 9, 3}, {6, 2, 7, 3}, {8, 8, 5, 5}, {6, 8, 5, 5},
    {8, 6, 5, 5}, {6, 6, 5, 5}, {2, 2, 3, 3}, {4, 4, 5, 5}, {0, 4, 3, 9},
    {0, 4, 3, 7}, {4, 0, 9, 3}, {4, 0, 7, 3}, {8, 2, 5, 1}, {6, 2, 5, 1},
    {2, 8, 1, 5}, {2, 6, 1, 5}, {0, 0, 3, 3}, {0, 4, 1, 5}, {2, 2, 1, 1},
    {4, 0, 5, 1}, {0, 0, 1, 1}, {8, 8, 9, 9}, {8, 8, 9, 9}, {0, 0, 1, 1},
};
// clang-format on

// clang-format off
constexpr TChipCell kAutoTileCells[50][4] = {
    {{2, 4}, {3, 4}, {2, 5}, {3, 5}}, {{4, 0}, {3, 4}, {2, 5}, {3, 5}},
    {{2, 4}, {5, 0}, {2, 5}, {3, 5}}, {{4, 0}, {5, 0}, {2, 5}, {3, 5}},
    {{2, 4}, {3, 4}, {2, 5}, {5, 1}}, {{4, 0}, {3, 4}, {2, 5}, {5, 1}},
    {{2, 4}, {5, 0}, {2, 5}, {5, 1}}, {{4, 0}, {5, 0}, {2, 5}, {5, 1}},
    {{2, 4}, {3, 4}, {4, 1}, {3, 5}}, {{4, 0}, {3, 4}, {4, 1}, {3, 5}},
    {{2, 4}, {5, 0}, {4, 1}, {3, 5}}, {{4, 0}, {5, 0}, {4, 1}, {3, 5}},
    {{2, 4}, {3, 4}, {4, 1}, {5, 1}}, {{4, 0}, {3, 4}, {4, 1}, {5, 1}},
    {{2, 4}, {5, 0}, {4, 1}, {5, 1}}, {{4, 0}, {5, 0}, {4, 1}, {5, 1}},
    {{0, 4}, {1, 4}, {0, 5}, {1, 5}}, {{0, 4}, {5, 0}, {0, 5}, {1, 5}},
    {{0, 4}, {1, 4}, {0, 5}, {5, 1}}, {{0, 4}, {5, 0}, {0, 5}, {5, 1}},
    {{2, 2}, {3, 2}, {2, 3}, {3, 3}}, {{2, 2}, {3, 2}, {2, 3}, {5, 1}},
    {{2, 2}, {3, 2}, {4, 1}, {3, 3}}, {{2, 2}, {3, 2}, {4, 1}, {5, 1}},
    {{4, 4}, {5, 4}, {4, 5}, {5, 5}}, {{4, 4}, {5, 4}, {4, 1}, {5, 5}},
    {{4, 0}, {5, 4}, {4, 5}, {5, 5}}, {{4, 0}, {5, 4}, {4, 1}, {5, 5}},
    {{2, 6}, {3, 6}, {2, 7}, {3, 7}}, {{4, 0}, {3, 6}, {2, 7}, {3, 7}},
    {{2, 6}, {5, 0}, {2, 7}, {3, 7}}, {{4, 0}, {5, 0}, {2, 7}, {3, 7}},
    {{0, 4}, {5, 4}, {0, 5}, {5, 5}}, {{2, 2}, {3, 2}, {2, 7}, {3, 7}},
    {{0, 2}, {1, 2}, {0, 3}, {1, 3}}, {{0, 2}, {1, 2}, {0, 3}, {5, 1}},
    {{4, 2}, {5, 2}, {4, 3}, {5, 3}}, {{4, 2}, {5, 2}, {4, 1}, {5, 3}},
    {{4, 6}, {5, 6}, {4, 7}, {5, 7}}, {{4, 0}, {5, 6}, {4, 7}, {5, 7}},
    {{0, 6}, {1, 6}, {0, 7}, {1, 7}}, {{0, 6}, {5, 0}, {0, 7}, {1, 7}},
    {{0, 2}, {5, 2}, {0, 3}, {5, 3}}, {{0, 2}, {1, 2}, {0, 7}, {1, 7}},
    {{0, 6}, {5, 6}, {0, 7}, {5, 7}}, {{4, 2}, {5, 2}, {4, 7}, {5, 7}},
    {{0, 2}, {5, 2}, {0, 7}, {5, 7}}, {{2, 4}, {3, 4}, {2, 5}, {3, 5}},
    {{2, 4}, {3, 4}, {2, 5}, {3, 5}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
};
// clang-format on

// Tone of the dimmed copy: every channel at 90 %, saturation 60 %.
constexpr int kDimTone = 90, DimGray = 60;

// Turns a cell position into pixels: cell {2, 4} with 2 cells a side gives the 16 x 16 square at
// (16, 32).
TRect CellRect(TChipCell cell, int cells) {
    return Bounds(cell.X * kCellPixels, cell.Y * kCellPixels, cells * kCellPixels, cells * kCellPixels);
}

struct TTables {
    // clang-format off
    std::array<TChipCell, 18> Origins = {{
        {0, 0}, {0, 0}, {0, 0}, {6, 8}, {8, 8}, {10, 8},
        {0, 16}, {6, 16}, {0, 24}, {6, 24}, {12, 0}, {18, 0},
        {12, 8}, {18, 8}, {12, 16}, {18, 16}, {12, 24}, {18, 24},
    }};
    // clang-format on
    TQuadCells Water[3][50];
    // Holds offsets from a block origin, so one pattern table serves blocks 6 to 17.
    TQuadCells AutoTile[50];
    TQuadCells Edges[3] = {{{{0, 10}, {1, 10}, {0, 11}, {1, 11}}},
                           {{{0, 10}, {1, 10}, {0, 11}, {1, 11}}},
                           {{{0, 12}, {1, 12}, {0, 13}, {1, 13}}}};

    TTables() {
        for (int p = 0; p < 50; ++p)
            for (int c = 0; c < 4; ++c) {
                // Bit 0 of c is the column, since the corners run top-left, top-right,
                // bottom-left, bottom-right. Pattern 1 gives (0, 6), (1, 8), (0, 9), (1, 9).
                const TChipCell base{c & 1, kWaterRows[p][c]};
                Water[0][p][size_t(c)] = base;
                // The second kind takes its upper cells from six columns to the right.
                Water[1][p][size_t(c)] = {base.X + (base.Y < 8 ? 6 : 0), base.Y};
                // The third kind has its own full-water cells in rows 12..15.
                int y = base.Y == 8 ? 14 : base.Y == 9 ? 15 : base.Y;
                // Pattern 49 has base rows 0 and 1, which the line above leaves alone, so it is
                // set apart here to land on rows 12 and 13.
                if (p == 49) y = c < 2 ? 12 : 13;
                Water[2][p][size_t(c)] = {base.X, y};
                AutoTile[p][size_t(c)] = kAutoTileCells[p][c];
            }
    }
};

// Built on the first call and kept until the program ends, so the references handed out below stay
// valid.
const TTables& Tables() {
    static const TTables tables;
    return tables;
}

} // namespace

const std::array<TChipCell, 18>& BlockOrigins() { return Tables().Origins; }
// The indexes are not checked: kind must be 0..2 and pattern 0..49, which DrawTile ensures by its
// id range and the remainder by 50.
const TQuadCells& WaterQuads(int kind, int pattern) { return Tables().Water[kind][pattern]; }
const TQuadCells& AutoTileQuads(int pattern) { return Tables().AutoTile[pattern]; }
const TQuadCells& WaterEdgeCells(int kind) { return Tables().Edges[kind]; }

TNoxChipSetGraphic::TNoxChipSetGraphic() {
    FSheet.SetSize(SheetWidth, SheetHeight);
    // The mode is read here once for the dimmed copy. A renderer built outside editor mode never
    // gets one, which is why the other methods test the pointer.
    if (IsEditorMode()) {
        FDimSheet = std::make_unique<TCindralSheet>();
        FDimSheet->SetSize(SheetWidth, SheetHeight);
    }
}

void TNoxChipSetGraphic::Clear() {
    ++FVersion;
    FFileName.clear();
    // With no record bound, DrawTile raises until SetChipSet binds one again.
    FChipSet = nullptr;
    FSheet.Clear();
    if (FDimSheet) FDimSheet->Clear();
}

void TNoxChipSetGraphic::SetChipSet(const TNoxChipSetItem* item) {
    // A different record counts as a change even when it names the same picture, because its sea
    // settings alter how water is drawn. If the name differs too, the version rises twice, which
    // is harmless as only a difference matters.
    if (item != FChipSet) ++FVersion;
    FChipSet = item;
    SetFileName(item ? item->ChipSetName : std::string());
}

void TNoxChipSetGraphic::SetFileName(const std::string& name) {
    // Only the name is compared, so a picture changed on disk under the same name is not read
    // again until Clear has forgotten the name.
    if (name == FFileName) return;
    ++FVersion;
    FFileName = name;
    FSheet.Clear();
    if (FDimSheet) FDimSheet->Clear();
    const std::string path = MaterialFileToLoad(name, "ChipSet", kPictureExtensions, !IsEditorMode());
    FSheet.LoadFromFile(path, !IsEditorMode());
    if (FDimSheet) {
        FDimSheet->LoadFromFile(path, false);
        FDimSheet->ColorControl1.SetTone(kDimTone, kDimTone, kDimTone, DimGray, true);
    }
    // Must follow the loading, since the links and blank flags are read from the pixels of the new
    // sheet.
    BuildTables();
}

void TNoxChipSetGraphic::BuildTables() {
    const auto& origins = BlockOrigins();
    // Autotile blocks start at 6; the water and animated blocks before them are drawn straight
    // from BlockOrigins.
    for (int i = 6; i < 18; ++i) {
        TBlock& block = FBlocks[size_t(i)];
        block.Origin = origins[size_t(i)];
        // The second 16-pixel square of the block, cells (2, 0) to (3, 1), which no autotile
        // pattern draws. Its pixels name another autotile by repeating that block's first square.
        const TRect beside = Bounds(block.Origin.X * kCellPixels + 16, block.Origin.Y * kCellPixels, 16, 16);
        block.AutoTileLink = -1;
        // The lowest matching block wins, and a block may link to itself. If the second square of
        // block 8 equals the first square of block 10 and of no earlier one, the link is 10.
        for (int j = 6; j < 18; ++j)
            if (FSheet.SameContent(beside, CellRect(origins[size_t(j)], 2))) {
                block.AutoTileLink = j;
                break;
            }
    }
    for (int c = 18; c < BlockCount; ++c) {
        const int k = c - 18;
        TBlock& block = FBlocks[size_t(c)];
        // Tiles lie six to a row and 16 rows to a column of 96, starting at cell column 24. For k
        // = 100 this gives X = 12 + 8 + 24 = 44 and Y = 0, pixel (352, 0).
        block.Origin = {(k / 96) * 12 + (k % 6) * 2 + 24, ((k % 96) / 6) * 2};
        block.Blank = FSheet.IsRectBlank(CellRect(block.Origin, 2));
    }
    for (int u = 0; u < UpperCount; ++u) {
        TUpper& upper = FUppers[size_t(u)];
        // Upper tiles carry on where the lower ones stop, halfway down the second column, hence
        // the shift by 48. Tile 0 sits at cell (36, 16), tile 48 at (48, 0) and tile 143 at (58,
        // 30), the last square of the sheet.
        upper.Origin = {((u + 48) / 96) * 12 + (u % 6) * 2 + 36, (((u + 48) % 96) / 6) * 2};
        upper.Blank = FSheet.IsRectBlank(CellRect(upper.Origin, 2));
    }
}

// The answer -1 also stands for an autotile block whose second square matched nothing, so a caller
// cannot tell that from a block out of range.
int TNoxChipSetGraphic::GetAutoTileLink(int block) const {
    if (block < 0 || block > 17) return -1;
    return FBlocks[size_t(block)].AutoTileLink;
}

void TNoxChipSetGraphic::SetTransparent(bool value) {
    FSheet.Transparent = value;
    if (FDimSheet) FDimSheet->Transparent = value;
}

void TNoxChipSetGraphic::SetFadeLevel(int level) {
    // Level 3 gives 165 and level 8 gives 15. The result is not clamped here, so levels should
    // stay within 0..8.
    FSheet.Opacity = 255 - 30 * level;
    if (FDimSheet) FDimSheet->Opacity = 255 - 30 * level;
}

void TNoxChipSetGraphic::StretchCell(TCindralBoard& board, const TRect& dest, TCindralSheet& sheet, const TRect& src) {
    board.StretchDrawSheet(dest, sheet, src);
}

void TNoxChipSetGraphic::DrawCell16(TCindralSheet& sheet, TChipCell origin, int x, int y, int size,
                                    TCindralBoard& board) {
    StretchCell(board, Bounds(x, y, size, size), sheet, CellRect(origin, 2));
}

void TNoxChipSetGraphic::DrawQuadrants(TCindralSheet& sheet, TChipCell origin, int x, int y, int half,
                                       TCindralBoard& board, const TQuadCells& q) {
    const TChipCell tl = q[0];
    // When the four cells form one unbroken 16 x 16 square, as in water pattern 0, a single copy
    // replaces four.
    if (q[1] == TChipCell{tl.X + 1, tl.Y} && q[2] == TChipCell{tl.X, tl.Y + 1} &&
        q[3] == TChipCell{tl.X + 1, tl.Y + 1}) {
        StretchCell(board, Bounds(x, y, 2 * half, 2 * half), sheet, CellRect({origin.X + tl.X, origin.Y + tl.Y}, 2));
        return;
    }
    const int dx[4] = {0, half, 0, half}, dy[4] = {0, 0, half, half};
    for (size_t i = 0; i < 4; ++i)
        StretchCell(board, Bounds(x + dx[i], y + dy[i], half, half), sheet,
                    CellRect({origin.X + q[i].X, origin.Y + q[i].Y}, 1));
}

void TNoxChipSetGraphic::DrawTile(TCindralBoard& board, int x, int y, int size, bool dimmed, int tileId,
                                  int animCounter) {
    // Checked before the id is looked at, so even an id that draws nothing needs a bound record.
    ZEV_ASSERT(FChipSet != nullptr);
    // An id below the upper tiles that names no tile (a negative one, 3150..3999,
    // 4600..4999, 5144..9999) can come from a damaged map file, which keeps it: it is
    // drawn blank.
    if (tileId < 10000 && !IsLowerLayerTile(tileId)) return;
    TCindralSheet& sheet = dimmed && FDimSheet && IsEditorMode() ? *FDimSheet : FSheet;
    const auto& origins = BlockOrigins();

    if (tileId < 3000) {
        const int kind = tileId / 1000;
        // A copy, because the edge cells and the animation shift below change it and the shared
        // table must stay as it is.
        TQuadCells quads = WaterQuads(kind, tileId % 50);
        // Each of the low four bits swaps one corner for its edge cell. Tile 1123 is kind 1,
        // pattern 23, flags 2, so only the top-right corner is replaced.
        const int flags = (tileId % 1000) / 50;
        for (size_t bit = 0; bit < 4; ++bit)
            if (flags & (1 << bit)) quads[bit] = WaterEdgeCells(kind)[bit];
        const int t = animCounter / (FChipSet->SeaSpeed != 0 ? 12 : 24);
        int frame = FChipSet->SeaAnimation == 0 ? (t % 4) * 2 : (t % 3) * 2;
        // Turns the fourth step of the 1-2-3-2 order back into the second picture. With slow speed
        // and counter 80, t is 3, the shift 6 becomes 2, and the cells move 16 pixels right.
        if (frame == 6) frame = 2;
        // Done after the edges are put in, so that they move with the water.
        for (TChipCell& cell : quads) cell.X += frame;
        DrawQuadrants(sheet, origins[size_t(kind)], x, y, size / 2, board, quads);
    } else if (tileId < 4000) {
        TChipCell origin = origins[size_t(3 + (tileId - 3000) / 50)];
        // The four pictures of an animated tile stand below each other, 16 pixels apart, and each
        // lasts 6 counts. Counter 20 shows the fourth, six cells down.
        origin.Y += 2 * ((animCounter / 6) % 4);
        DrawCell16(sheet, origin, x, y, size, board);
    } else if (tileId < 5000) {
        DrawQuadrants(sheet, origins[size_t(6 + (tileId - 4000) / 50)], x, y, size / 2, board,
                      AutoTileQuads(tileId % 50));
    } else if (tileId < 10000) {
        const int c = tileId - 5000 + 18;
        const TBlock& block = FBlocks[size_t(c)];
        // A blank tile can be skipped only while the sheet is transparent; an opaque one must
        // still paint its background over what the board holds.
        if (block.Blank && FSheet.Transparent) return;
        DrawCell16(sheet, block.Origin, x, y, size, board);
    } else if (tileId < 20000) {
        // Ids 10144..19999 all fall on the last upper tile, which keeps the index inside FUppers.
        const int u = std::min(tileId - 10000, UpperCount - 1);
        const TUpper& upper = FUppers[size_t(u)];
        if (upper.Blank && FSheet.Transparent) return;
        DrawCell16(sheet, upper.Origin, x, y, size, board);
    }
}

} // namespace zev
