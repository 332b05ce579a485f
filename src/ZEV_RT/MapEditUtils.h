#pragma once
// What the map view, the map editor, the chip palette and the place pickers share:
// tile kinds, the two cursor frames, the pen, the three-step undo ring and the event
// grid that records which event or start position stands on each cell and draws it.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_MapLayer.h"
#include "ZEV_RT/StartPosMark.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zev {

class TNoxMap;
class TNoxMapTree;

// Tile ids and chip kinds:
//   0..2999      water kinds 0..2 (1000 ids each: 50 x corner code + variant)
//   3000..3149   animated kinds 3..5 (50 ids each)
//   4000..4599   autotile kinds 6..17 (50 ids each)
//   5000..5143   single lower tiles, kinds 18..161
//   10000..10143 upper tiles, kinds 5018..5161
// A negative id (no cell) has kind -1. The formulas run on for ids between the ranges.
constexpr int ChipKindOfTile(int id) {
    if (id < 0) return -1;
    if (id < 3000) return id / 1000;
    if (id < 4000) return (id - 3000) / 50 + 3;
    if (id < 5000) return (id - 4000) / 50 + 6;
    return id - 5000 + 18;
}

// The first id (variant 0) of a kind; the inverse of ChipKindOfTile for single tiles.
constexpr int FirstTileOfKind(int kind) {
    if (kind < 3) return kind * 1000;
    if (kind < 6) return (kind - 3) * 50 + 3000;
    if (kind < 18) return (kind - 6) * 50 + 4000;
    return kind - 18 + 5000;
}

// RGB565 of an 8-bit-per-channel colour (each channel cut to its top bits).
constexpr uint16_t ColorTo565(int r, int g, int b) { return Rgb565(r >> 3, g >> 2, b >> 3); }

// Fills Rect of the surface with a colour, clipped to the surface.
void FillSurfaceRect(const TSurface16& canvas, const TRect& rect, uint16_t color);
// A one-pixel border on the inside of Rect (right and bottom exclusive), clipped to
// the surface; an empty rectangle draws nothing.
void FrameSurfaceRect(const TSurface16& canvas, const TRect& rect, uint16_t color);
// The grid lines of the cell of Size pixels at (X, Y) in event mode: its bottom row
// and its right column, clipped to the surface.
void DrawCellGridLines(const TSurface16& canvas, int x, int y, int size, uint16_t color);

// The map editor's cursor and selection frame: light yellow at the rectangle and four
// pixels inside, dark grey one and five pixels inside.
void DrawCursorFrame(const TSurface16& canvas, const TRect& rect);
// The place picker's cell cursor: dark grey, white, white, dark grey at insets 0..3.
void DrawCursorFrame2(const TSurface16& canvas, const TRect& rect);

// The pen: up to 6 x 6 tiles stored column by column (column c, row r at c x 6 + r).
// A new pen is 0 x 0 until the palette fills it.
class TNoxCurrentChip {
public:
    static constexpr int MaxSize = 6;
    std::array<int16_t, 36> Chips{};
    int32_t Width = 0;
    int32_t Height = 0;

    // A column or row outside 0..5 is an internal consistency failure.
    int16_t GetChip(int column, int row) const;
    void SetChip(int column, int row, int tile);
};

// The map editor's undo ring: three snapshots of both layers, each taken before a
// change. Snapshots copy cell by cell over the cells that the map, its layers and
// the snapshot all have, so a map resized since the last SetSize is never overrun.
class TNoxMapEditUndoManager {
public:
    static constexpr int SlotCount = 3;
    std::array<TNoxMapLayer, SlotCount> Lower;
    std::array<TNoxMapLayer, SlotCount> Upper;
    int32_t Next = 0;  // the slot the next push writes
    int32_t Depth = 0; // snapshots that can be undone

    // Resizes all six snapshot layers.
    void SetSize(int32_t width, int32_t height);
    // Snapshot of the map's layers into slot Next.
    void Push(const TNoxMap& map);
    // The same from two given layers; the map gives the size.
    void PushLayers(const TNoxMap& map, const TNoxMapLayer& lowerCopy, const TNoxMapLayer& upperCopy);
    // Brings back the last snapshot; nothing when none is left.
    void Undo(TNoxMap& map);
};

// The event grid of the shown map: 0 no event, 1..5000 an event id, 60001..60004 the
// start position of the party, small ship, large ship or airship (60001 + kind).
class TNoxEventMap {
public:
    static constexpr int StartPosCode = 60001;

    TNoxEventMap();

    // Rebuilds the grid from the map's events and the tree's start positions on the
    // tree's current map. A start position replaces an event on its cell.
    void Build(const TNoxMapTree* tree, TNoxMap& map);
    // The grid value; -1 outside the map. Before the first Build an internal
    // consistency failure.
    int EventAt(int x, int y) const;
    // Draws grid value Code of the cell whose top-left corner is (X, Y) at a cell size
    // of Size pixels: start positions and (below 16 pixels or dimmed) events as marks,
    // otherwise the event's first page: its upper tile or its character in a white frame.
    void DrawEvent(TCindralBoard& board, int x, int y, int size, int code, bool dimmed);

    int GridWidth() const { return FWidth; }
    int GridHeight() const { return FHeight; }
    const TNoxMapTree* Tree() const { return FTree; }
    TNoxMap* Map() const { return FMap; }
    TStartPosMark& Marks() { return FMarks; }

private:
    std::vector<uint16_t> FGrid;
    int FWidth = 0, FHeight = 0;
    const TNoxMapTree* FTree = nullptr;
    TNoxMap* FMap = nullptr;
    TStartPosMark FMarks;
    TCindralBoard FScratch;
};

} // namespace zev
