#pragma once
// The chip palette: the tiles of the edited map's chip set in six columns of 32-pixel
// cells, one page per edit mode (lower layer, upper layer, events, none) with its own
// selected block of up to 6 x 6 cells and its own scroll position.
#include "ZEV_RT/CindralSheet.h"
#include "editor/core/MapViewer.h"
#include "editor/core/ViewHost.h"

#include <array>
#include <cstdint>

namespace zev {

class TNoxMap;

// The frame colour of an edit mode (red in the low byte): the editor's cursor and
// the palette's block. Modes outside 0..2 are black.
uint32_t EditModeColor(int mode);

// Palette geometry of a mode: 6 x 27 (lower layer), 6 x 24 (upper layer, events),
// 0 x 0 (none and any other value).
int PaletteColumns(int mode);
int PaletteRows(int mode);
// The tile id of a palette cell in a mode (the map dialogs compute the builder's
// tiles with it too).
int ChipIdAt(int mode, int col, int row);
// The palette cell showing a tile in a mode; (-1, -1) when none shows it.
TPoint FindChip(int mode, int tileId);

class TChipSelector {
public:
    static constexpr int kCell = 32;
    static constexpr int kBoardWidth = 192, kBoardHeight = 1536;

    explicit TChipSelector(TViewHost& host);

    TNotifyEvent OnSelect;
    TCindralBoard Board;
    uint8_t Mode = 3;
    bool Dragging = false;
    TPoint DragStart;
    std::array<int, 4> ScrollX{};
    std::array<int, 4> ScrollY{};
    std::array<TRect, 4> Block{};
    TNoxMap* Map = nullptr;
    TRect SavedBlock;

    void SetMode(int mode);
    int ChipIdAt(int col, int row) const { return zev::ChipIdAt(Mode, col, row); }
    TPoint FindChip(int tileId) const { return zev::FindChip(Mode, tileId); }
    TRect GetBlock() const { return Block[Mode]; }
    void SetBlock(const TRect& rect);
    void ResetAll();
    void Reload() { Relayout(); }
    void Redraw();
    void EndDrag();

    void Relayout();
    void RedrawChips();
    void DrawChip(int col, int row);
    void DrawBlock();
    void EraseBlock();
    TPoint PixelToCell(int x, int y) const;

    // Handlers the form forwards.
    void ScrollFrame1Resize();
    void ScrollFrame1Change();
    void PaintBoxMouseDown(TMouseButton button, int x, int y);
    void DummyPaintBoxMouseDown(TMouseButton button);
    void DummyPaintBoxMouseMove(int x, int y);
    void DummyPaintBoxMouseUp() { EndDrag(); }
    void Timer1Timer();
    void Timer2Timer();
    // A wheel turn of Delta (positive up) when no control holds the mouse grab.
    void FormMouseWheel(int delta);
    void WheelMaster1Scrolled();

private:
    bool HasPage() const;
    TPoint LimitToPalette(TPoint cell) const;
    void InvalidateBlockArea(const TRect& cells);

    TViewHost& FHost;
    bool FSettingBars = false;
};

} // namespace zev
