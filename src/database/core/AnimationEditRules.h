#pragma once
// The editing rules of the battle animation page, free of Qt: the edit view's geometry,
// the cells of a frame (snapping, slots, dragging, layers, pasting, hit tests), the
// record-wide shifts of Y, the timing rows' order and texts, inserting and deleting
// frames, the three whole-animation operations (tween, bulk settings, frame tool) and
// the steps of playback.
//
// Cell values come from files and may be anything: every sum and product is computed
// in 64 bits (double for the rectangle) and limited to the 32-bit range before it is
// stored, and frame and slot numbers are checked before use.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_Animation.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zev {

// ---------------------------------------------------------------- geometry

// The edit view's canvas, the visible part, and the positions the bars open at (the
// canvas centre is then the visible point (160, 80)).
inline constexpr int kAnimCanvasWidth = 960;
inline constexpr int kAnimCanvasHeight = 800;
inline constexpr int kAnimViewWidth = 320;
inline constexpr int kAnimViewHeight = 160;
inline constexpr int kAnimOpeningScroll = 320;
// Cells live in the square -320 (included) .. 320 around the origin.
inline constexpr int kCellReach = 320;
inline constexpr int kCellsPerFrame = 8;
inline constexpr int kAnimPatterns = 25;
inline constexpr int kAnimMaxFrames = 500;
inline constexpr int kAnimMaxTimings = 500;

// The view origin: (480 - hpos, 400 - vpos).
TPoint ViewOrigin(int hpos, int vpos);
// Whether a scope draws a whole-screen animation (any value but 0, damaged ones too).
bool IsWholeScreen(int scope);
// The base line used for drawing and shifting: 0 head, 1 centre, 2 feet; any other
// value counts as feet.
int EffectiveBaseLine(int yBase);
// The origin's y: y0 for a whole-screen animation; for a single target y0 - h div 2
// (head), y0 (centre) or y0 + h div 2 (feet), h the example target's height.
int AnimationOriginY(int y0, int scope, int baseLine, int h);
// The cell rectangle around the centre (cx, cy): half size zoom / 100 x 48 (64 for a
// large picture), each edge rounded to the nearest integer with ties to even and
// limited to the int range. A zoom of 0 or below gives an empty rectangle.
TRect CellRect(int64_t cx, int64_t cy, int64_t zoom, bool large);
// The rectangle of a cell drawn at the origin.
TRect CellRectAt(TPoint origin, const TNoxAnimationCellItem& cell, bool large);
// Whether the point lies in the rectangle (right and bottom excluded; an empty
// rectangle holds nothing).
bool RectHolds(const TRect& r, TPoint p);
// Whether a point relative to the origin lies in the cells' square (-320 <= v < 320).
bool InCellSquare(TPoint relative);

// ---------------------------------------------------------------- cells

// The snapping step: 8 with the grid, else 1.
int SnapStep(bool grid);
// A coordinate snapped: with the grid to the nearest multiple of 8 (a remainder of 4
// goes down), then limited to -320..320.
int32_t SnapCoord(int64_t v, bool grid);
// A 64-bit value limited to the int32 range.
int32_t ClampToInt32(int64_t v);

// Whether the frame has fewer than 8 cells or a cell not in use.
bool HasFreeCell(const TNoxAnimationPatternItem& frame);
// Takes the first cell not in use, else appends one while the frame has fewer than 8,
// and resets it to a new cell's values (in use). Answers its slot (0-based), -1 when
// the frame is full.
int AllocCell(TNoxAnimationPatternItem& frame);
// The cell at a slot, nullptr outside the frame.
TNoxAnimationCellItem* CellAt(const TNoxAnimationPatternItem& frame, int slot);

// One mouse move of a drag of the cell at slot: both axes, then the cell snapped;
// with shift every other cell of the frame (in use or not) moves by the cell's change
// and is snapped. Answers the stored point's change.
TPoint DragCell(TNoxAnimationPatternItem& frame, int slot, TPoint pointer, TPoint& stored, bool grid, bool shift);
// Moves a cell by (dx, dy) and snaps it.
void MoveCell(TNoxAnimationCellItem& cell, int64_t dx, int64_t dy, bool grid);
// Moves every cell of the frame but the one at except (-1: all) by (dx, dy), snapping each.
void MoveFrameCells(TNoxAnimationPatternItem& frame, int except, int64_t dx, int64_t dy, bool grid);

// Marks the cell not in use and removes the unused cells from the end of the list.
// Answers the new selection: the last remaining slot, -1 when none.
int DeleteCell(TNoxAnimationPatternItem& frame, int slot);
// Whether raising / lowering is offered for a slot: raise for slots 0..6 of the
// frame, lower above 0.
bool CanRaiseCell(const TNoxAnimationPatternItem& frame, int slot);
bool CanLowerCell(const TNoxAnimationPatternItem& frame, int slot);
// Swaps the cell with the next one (appending an unused cell when it is the last).
// Answers the new selection (the same slot when it cannot be raised).
int RaiseCell(TNoxAnimationPatternItem& frame, int slot);
// Swaps the cell with the previous one, then removes one unused cell from the end.
// Answers the new selection (the same slot when it cannot be lowered).
int LowerCell(TNoxAnimationPatternItem& frame, int slot);

// Where a cell pasted at point lands: the point snapped, then moved by (+8, +8) while
// another in-use cell (not the one at slot) has exactly that X, Y and the zoom.
TPoint PastePoint(const TNoxAnimationPatternItem& frame, int slot, int32_t zoom, TPoint point, bool grid);
// Pastes a copy of source into a free slot at the paste point, which becomes where it
// landed (before the last snap). Answers the slot, -1 when the frame has none free.
int PasteCell(TNoxAnimationPatternItem& frame, const TNoxAnimationCellItem& source, TPoint& point, bool grid);

// The cell under a view point, searched from the last cell down among the cells in use;
// with ctrl the first hit is passed over for the next lower one (the first stays when
// there is none). Answers the slot, -1 when no cell is hit.
int HitCell(const TNoxAnimationPatternItem& frame, TPoint origin, TPoint point, bool large, bool ctrl);

// ---------------------------------------------------------------- record-wide shifts

// Adds delta to Y of every cell of every frame (limited to the int32 range).
void ShiftAllCellsY(TNoxAnimationItem& anim, int64_t delta);
// The Y change that keeps the cells in place when the scope changes from one value to
// another: single -> whole ((baseLine - 1) x h) div 2, whole -> single the opposite.
int64_t ScopeChangeDelta(int from, int to, int baseLine, int h);
// The Y change of a base line change: ((from - to) x h) div 2.
int64_t BaseLineChangeDelta(int from, int to, int h);

// ---------------------------------------------------------------- timing rows

// The order of the timing rows: frame; then the sound name as unsigned bytes with
// "(OFF)" as the one byte 0xFF (a prefix first); then the shake. <0, 0, >0.
int CompareTimings(const TNoxAnimationTimingItem& a, const TNoxAnimationTimingItem& b);
// Sorts the rows by CompareTimings and numbers them 1..n.
void SortTimings(TNoxAnimationItem& anim);
// The four column texts of a row in code page 936: frame, sound, flash, shake.
std::array<std::string, 4> TimingTexts(const TNoxAnimationTimingItem& row);
// A line of the frame list: " < %3d >".
std::string FrameLineText(int number);
// A line of the bulk dialog's frame list: "< %.3d >".
std::string MarkedFrameLineText(int number);
// The largest frame an edit offers: the frame count, at least 1.
int FrameEditMax(const TNoxAnimationItem& anim);
// The end of a frame range the dialogs remember between openings: this mark stands
// for the last frame of whichever animation is open, any other value for that frame
// number (1-based).
constexpr int kLastFrameMark = 0;
// The frame number an edit shows for a remembered end: last for the mark.
int ShownLastFrame(int remembered, int last);
// The end remembered for a range ending at the 0-based frame end: the mark when that
// is the animation's last frame, else its number.
int RememberedLastFrame(int end, int frameCount);

// ---------------------------------------------------------------- frames

// The frame at a 0-based position, nullptr outside the animation.
TNoxAnimationPatternItem* FrameAt(const TNoxAnimationItem& anim, int index);
// Makes target a copy of source's cells.
void CopyFrame(TNoxAnimationPatternItem& target, const TNoxAnimationPatternItem& source);
// Inserts a copy of the frame at current after it (the later frames move one down)
// and moves every row at frame current + 1 or later one frame later. False (nothing
// done) at 500 frames or outside the animation.
bool InsertFrame(TNoxAnimationItem& anim, int current);
// Removes the frame at current (the later frames move up) and moves every row after
// frame current + 1 one frame earlier. False outside the animation.
bool DeleteFrame(TNoxAnimationItem& anim, int current);
// The frame at current takes a copy of the one before it. False for the first frame.
bool CopyPreviousFrame(TNoxAnimationItem& anim, int current);

// ---------------------------------------------------------------- whole-animation operations

struct TTweenOptions {
    bool Pattern = true;  // "模式编号"
    bool Position = true; // "位置·放大率": X, Y, Zoom
    bool Tone = true;     // "色调·透明度": tones and transparency
};

// round-half-even(t x (b - a) / d + a), limited to the int32 range.
int32_t TweenValue(int64_t a, int64_t b, int64_t t, int64_t d);
// The tween between frames s and e (0-based) over the slots c1..c2 (0-based; both
// ranges put in order, slots limited to 0..7): for each slot in use at both ends,
// frames s .. e - 1 get the values between, appending unused cells as needed; frame e
// stays.
void Tween(TNoxAnimationItem& anim, int s, int e, int c1, int c2, const TTweenOptions& options);

struct TBulkCellOptions {
    bool Pattern = false;
    bool Zoom = false;
    bool Transparency = false;
    bool Tone = false;
};
// The values as the dialog's edits hold them (pattern 1..25).
struct TBulkCellValues {
    int32_t Pattern = 1;
    int32_t Zoom = 100;
    int32_t Transparency = 0;
    int32_t ToneR = 100;
    int32_t ToneG = 100;
    int32_t ToneB = 100;
    int32_t ToneS = 100;
};
// For every marked frame, every checked slot that the frame has in use: the checked
// values. Marks beyond the frames are ignored.
void BulkSetCells(TNoxAnimationItem& anim, std::span<const bool> marks, const std::array<bool, 8>& slots,
                  const TBulkCellOptions& options, const TBulkCellValues& values);

// Copies frames s..e (0-based, put in order) to t..: ascending when t < s, descending
// when t > s, skipping targets past the end; nothing when t = s. The rows stay.
void FrameToolCopy(TNoxAnimationItem& anim, int s, int e, int t);
// Frames s..e (put in order) lose all their cells.
void FrameToolClear(TNoxAnimationItem& anim, int s, int e);

// ---------------------------------------------------------------- playback

inline constexpr int kPlaybackLead = 10; // steps before the first frame and after the last
inline constexpr uint32_t kPlaybackStepMs = 33;

struct TPlaybackStep {
    int Index = 0;           // -10 .. n + 9
    uint32_t Deadline = 0;   // t0 + (Index + 10) x 33 (wrapping like the clock)
    bool PlaysFrame = false; // 0 <= Index < n: the frame's sounds and cells
};
// The steps of playing an animation of n frames from the time t0.
std::vector<TPlaybackStep> PlaybackSteps(int frameCount, uint32_t t0);

} // namespace zev
