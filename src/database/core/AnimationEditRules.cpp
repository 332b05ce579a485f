/*
 * Carries out the edits on an animation's cells, frames and timing rows, and works out the texts
 * and playback schedule shown for them. Slots and frame indexes count from 0, but RemoveAt is
 * passed a number one higher than the index that operator[] and Exchange take. A deleted cell is
 * only hidden, so the slots after it keep their numbers; AllocCell reuses hidden slots, and
 * DeleteCell and LowerCell trim them from the end. Sums that could leave the int32_t range are
 * made in 64 bits or as doubles and clamped before they are stored. Inserting or deleting a frame
 * also renumbers the timing rows.
 */
#include "database/core/AnimationEditRules.h"

#include "platform/Cp936.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace zev {

namespace {

// Held as 64-bit values so that wide sums can be compared with them before narrowing.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// The limits are tested before the cast because converting an out-of-range double to int is
// undefined. Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int ClampEdge(double v) {
    const double r = std::nearbyint(v); // the default rounding mode: ties to even
    if (r <= static_cast<double>(kInt32Min)) return static_cast<int>(kInt32Min);
    if (r >= static_cast<double>(kInt32Max)) return static_cast<int>(kInt32Max);
    return static_cast<int>(r);
}

// Ceiling of a / b for a > 0, b > 0.
int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

std::pair<int, int> Ordered(int a, int b) { return a <= b ? std::pair{a, b} : std::pair{b, a}; }

} // namespace

// ---------------------------------------------------------------- geometry

TPoint ViewOrigin(int hpos, int vpos) { return {kAnimCanvasWidth / 2 - hpos, kAnimCanvasHeight / 2 - vpos}; }

bool IsWholeScreen(int scope) { return scope != 0; }

int EffectiveBaseLine(int yBase) { return yBase >= 0 && yBase <= 2 ? yBase : 2; }

int AnimationOriginY(int y0, int scope, int baseLine, int h) {
    if (IsWholeScreen(scope)) return y0;
    switch (EffectiveBaseLine(baseLine)) {
    case 0: return y0 - h / 2;
    case 1: return y0;
    default: return y0 + h / 2;
    }
}

TRect CellRect(int64_t cx, int64_t cy, int64_t zoom, bool large) {
    // The result has no area, and since RectHolds excludes the right and bottom edges, such a cell
    // cannot be hit with the mouse.
    if (zoom <= 0) {
        const int x = ClampToInt32(cx), y = ClampToInt32(cy);
        return {x, y, x, y};
    }
    // This is half the side: zoom 100 gives a square of 96, or 128 when large. A small cell at
    // (10, 0) with zoom 50 has r 24 and spans -14 to 34 across.
    const double r = static_cast<double>(zoom) / 100.0 * (large ? 64.0 : 48.0);
    const double x = static_cast<double>(cx), y = static_cast<double>(cy);
    return {ClampEdge(x - r), ClampEdge(y - r), ClampEdge(x + r), ClampEdge(y + r)};
}

// The sums are widened first because a damaged cell coordinate plus the origin could overflow an
// int.
TRect CellRectAt(TPoint origin, const TNoxAnimationCellItem& cell, bool large) {
    return CellRect(int64_t{origin.X} + cell.X, int64_t{origin.Y} + cell.Y, cell.Zoom, large);
}

bool RectHolds(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

bool InCellSquare(TPoint relative) {
    return relative.X >= -kCellReach && relative.X < kCellReach && relative.Y >= -kCellReach && relative.Y < kCellReach;
}

// ---------------------------------------------------------------- cells

int SnapStep(bool grid) { return grid ? 8 : 1; }

int32_t ClampToInt32(int64_t v) { return static_cast<int32_t>(std::clamp(v, kInt32Min, kInt32Max)); }

int32_t SnapCoord(int64_t v, bool grid) {
    const int64_t s = SnapStep(grid);
    // Adding 1000 steps keeps the remainder from going negative for v down to -1000 * s; anything
    // lower ends at the clamp's lower limit anyway. On the grid 13 leaves 5, which becomes -3, and
    // snaps to 16, while 12 leaves 4 and goes down to 8. Off the grid e is 0 and only the clamp
    // acts.
    int64_t e = (v + 1000 * s) % s;
    if (e > s / 2) e -= s;
    return static_cast<int32_t>(std::clamp<int64_t>(v - e, -kCellReach, kCellReach));
}

namespace {
// Both coordinates of a cell snapped.
void SnapCell(TNoxAnimationCellItem& cell, bool grid) {
    cell.X = SnapCoord(cell.X, grid);
    cell.Y = SnapCoord(cell.Y, grid);
}
} // namespace

// Mirrors AllocCell: true exactly when that function would find a hidden slot or room to append
// one.
bool HasFreeCell(const TNoxAnimationPatternItem& frame) {
    if (frame.Cells.Count() < kCellsPerFrame) return true;
    return std::any_of(frame.Cells.begin(), frame.Cells.end(),
                       [](const auto& c) { return static_cast<const TNoxAnimationCellItem&>(*c).Visible == 0; });
}

// The result can be null, and callers test it before use.
TNoxAnimationCellItem* CellAt(const TNoxAnimationPatternItem& frame, int slot) {
    return slot >= 0 ? frame.Cells.Items(slot) : nullptr;
}

int AllocCell(TNoxAnimationPatternItem& frame) {
    int slot = -1;
    for (int i = 0; i < frame.Cells.Count(); ++i)
        if (frame.Cells[i].Visible == 0) {
            // The lowest hidden slot wins, so a new cell may land below existing ones instead of
            // at the end.
            slot = i;
            break;
        }
    if (slot < 0) {
        if (frame.Cells.Count() >= kCellsPerFrame) return -1;
        frame.Cells.Append();
        slot = frame.Cells.Count() - 1;
    }
    TNoxAnimationCellItem& cell = frame.Cells[slot];
    // A hidden cell still carries its old values, because deleting only turns Visible off.
    cell.Clear();
    cell.Visible = 1;
    return slot;
}

namespace {
// One axis of a drag move: while the pointer is more than s div 2 past the stored
// point and the value is below 320, the stored point and the value go one step s
// towards it (the value down only while at least -319). Answers the stored point's
// change (the hint moves by it). Computed in closed form, so a damaged value far from
// the square costs nothing.
int DragAxis(int pointer, int& stored, int32_t& value, int step) {
    // With step 8, stored point and value 0 and the pointer at 20, h is 4 and k is CeilDiv(16, 8)
    // = 2. Both go to 16, and the pointer is then 4 past, which is no longer more than h.
    const int64_t s = std::max(step, 1);
    const int64_t h = s / 2;
    const int64_t p = pointer, st = stored, v = value;
    int64_t k = 0; // signed number of steps
    if (p - st > h && v < kCellReach) {
        // The second bound counts the steps until the value reaches the limit. The last step may
        // overshoot, as from 316 to 324 on the grid; DragCell snaps it back to 320.
        k = std::min(CeilDiv(p - st - h, s), CeilDiv(kCellReach - v, s));
    } else if (st - p > h && v >= -(kCellReach - 1)) {
        // A step down is allowed while the value is still at least -319, hence the + 1: from -312
        // with step 8 there is one step, to -320.
        k = -std::min(CeilDiv(st - p - h, s), (v + kCellReach - 1) / s + 1);
    }
    stored = ClampToInt32(st + k * s);
    value = ClampToInt32(v + k * s);
    return static_cast<int>(stored - st);
}
} // namespace

// Snaps both axes even when one offset is 0, so an unaligned cell moves onto the grid.
void MoveCell(TNoxAnimationCellItem& cell, int64_t dx, int64_t dy, bool grid) {
    cell.X = SnapCoord(int64_t{cell.X} + dx, grid);
    cell.Y = SnapCoord(int64_t{cell.Y} + dy, grid);
}

// Hidden cells move as well; only the slot named by except stays put.
void MoveFrameCells(TNoxAnimationPatternItem& frame, int except, int64_t dx, int64_t dy, bool grid) {
    for (int i = 0; i < frame.Cells.Count(); ++i)
        if (i != except) MoveCell(frame.Cells[i], dx, dy, grid);
}

TPoint DragCell(TNoxAnimationPatternItem& frame, int slot, TPoint pointer, TPoint& stored, bool grid, bool shift) {
    TNoxAnimationCellItem* cell = CellAt(frame, slot);
    if (!cell) return {};
    // The start position is kept because the other cells must follow the real displacement after
    // snapping, not the pointer's. On the grid a cell at X 3 dragged one step goes to 11 and snaps
    // to 8, so the others move by 5 while the stored point moves by 8.
    const int32_t x0 = cell->X, y0 = cell->Y;
    const int s = SnapStep(grid);
    TPoint moved{DragAxis(pointer.X, stored.X, cell->X, s), DragAxis(pointer.Y, stored.Y, cell->Y, s)};
    SnapCell(*cell, grid);
    if (shift) MoveFrameCells(frame, slot, int64_t{cell->X} - x0, int64_t{cell->Y} - y0, grid);
    return moved;
}

int DeleteCell(TNoxAnimationPatternItem& frame, int slot) {
    if (TNoxAnimationCellItem* cell = CellAt(frame, slot)) cell->Visible = 0;
    // Only the hidden tail is removed, so deleting a middle cell leaves a gap. With three visible
    // cells, deleting slot 1 answers 2; deleting slot 2 afterwards trims both and answers 0. An
    // emptied frame answers -1.
    while (frame.Cells.Count() > 0 && frame.Cells[frame.Cells.Count() - 1].Visible == 0)
        frame.Cells.RemoveAt(frame.Cells.Count());
    return frame.Cells.Count() - 1;
}

// The last cell of a frame can still rise while the slot limit allows it, since RaiseCell adds a
// hidden partner to exchange with.
bool CanRaiseCell(const TNoxAnimationPatternItem& frame, int slot) {
    return slot >= 0 && slot < kCellsPerFrame - 1 && slot < frame.Cells.Count();
}

bool CanLowerCell(const TNoxAnimationPatternItem& frame, int slot) { return slot > 0 && slot < frame.Cells.Count(); }

int RaiseCell(TNoxAnimationPatternItem& frame, int slot) {
    if (!CanRaiseCell(frame, slot)) return slot;
    // The added cell must be hidden: after the exchange it sits below the raised cell as an empty
    // slot.
    if (slot == frame.Cells.Count() - 1) frame.Cells.Append().Visible = 0;
    frame.Cells.Exchange(slot, slot + 1);
    return slot + 1;
}

int LowerCell(TNoxAnimationPatternItem& frame, int slot) {
    if (!CanLowerCell(frame, slot)) return slot;
    frame.Cells.Exchange(slot - 1, slot);
    // If the exchange moved a hidden cell to the end, it is dropped, which undoes the partner
    // RaiseCell appended.
    const int last = frame.Cells.Count() - 1;
    if (frame.Cells[last].Visible == 0) frame.Cells.RemoveAt(last + 1);
    return slot - 1;
}

TPoint PastePoint(const TNoxAnimationPatternItem& frame, int slot, int32_t zoom, TPoint point, bool grid) {
    TPoint p{SnapCoord(point.X, grid), SnapCoord(point.Y, grid)};
    // At most one move per other cell: each move leaves the cell that matched behind.
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < frame.Cells.Count(); ++i) {
            const TNoxAnimationCellItem& c = frame.Cells[i];
            // Only a visible cell with the same position and the same zoom blocks the spot. After
            // a move the scan restarts, as the new point may meet a cell already passed: with
            // cells at (0, 0) and (8, 8), a paste at (0, 0) lands at (16, 16).
            if (i != slot && c.Visible != 0 && c.X == p.X && c.Y == p.Y && c.Zoom == zoom) {
                p.X += 8;
                p.Y += 8;
                moved = true;
                break;
            }
        }
    }
    return p;
}

int PasteCell(TNoxAnimationPatternItem& frame, const TNoxAnimationCellItem& source, TPoint& point, bool grid) {
    // The slot is taken first so that PastePoint can leave it out of the overlap test. A full
    // frame answers -1 and leaves point unchanged.
    const int slot = AllocCell(frame);
    if (slot < 0) return -1;
    TNoxAnimationCellItem& cell = frame.Cells[slot];
    cell.Assign(source);
    // The caller's point receives the shifted position, which may lie past the cell limits; only
    // the cell's own coordinates are clamped below.
    point = PastePoint(frame, slot, cell.Zoom, point, grid);
    cell.X = SnapCoord(point.X, grid);
    cell.Y = SnapCoord(point.Y, grid);
    return slot;
}

int HitCell(const TNoxAnimationPatternItem& frame, TPoint origin, TPoint point, bool large, bool ctrl) {
    int first = -1;
    // Searches from the last slot down. If slots 1, 4 and 6 all lie under the point, a plain click
    // picks 6 and ctrl picks 4. With a single match ctrl falls back to that one.
    for (int i = frame.Cells.Count() - 1; i >= 0; --i) {
        const TNoxAnimationCellItem& c = frame.Cells[i];
        if (c.Visible == 0 || !RectHolds(CellRectAt(origin, c, large), point)) continue;
        if (!ctrl) return i;
        if (first < 0) first = i;
        else return i;
    }
    return first;
}

// ---------------------------------------------------------------- record-wide shifts

void ShiftAllCellsY(TNoxAnimationItem& anim, int64_t delta) {
    if (delta == 0) return;
    for (const auto& f : anim.Frames)
        for (const auto& c : static_cast<TNoxAnimationPatternItem&>(*f).Cells) {
            auto& cell = static_cast<TNoxAnimationCellItem&>(*c);
            // Only the int32_t range limits this shift. There is no snapping and no clamp to the
            // cell square, so hidden and visible cells alike keep their spacing.
            cell.Y = ClampToInt32(int64_t{cell.Y} + delta);
        }
}

int64_t ScopeChangeDelta(int from, int to, int baseLine, int h) {
    const bool wasWhole = IsWholeScreen(from), isWhole = IsWholeScreen(to);
    if (wasWhole == isWhole) return 0;
    const int64_t b = EffectiveBaseLine(baseLine);
    return wasWhole ? ((1 - b) * h) / 2 : ((b - 1) * h) / 2;
}

int64_t BaseLineChangeDelta(int from, int to, int h) {
    return ((int64_t{EffectiveBaseLine(from)} - EffectiveBaseLine(to)) * h) / 2;
}

// ---------------------------------------------------------------- timing rows

namespace {
// The sound name's sort key: "(OFF)" is the one byte 0xFF.
std::string_view SoundKey(const std::string& name) {
    // Static because the returned view points into it. The byte compares above ordinary text, so
    // within a frame rows without a sound come after the named ones. For other names the view
    // borrows the argument, which must outlive it.
    static const std::string off(1, '\xFF');
    return name == "(OFF)" ? std::string_view(off) : std::string_view(name);
}

int Sign(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
} // namespace

// Rows that agree on frame, sound and shake compare equal even when their flash settings differ.
int CompareTimings(const TNoxAnimationTimingItem& a, const TNoxAnimationTimingItem& b) {
    if (a.Frame != b.Frame) return a.Frame < b.Frame ? -1 : 1;
    // string_view compares as unsigned char, a prefix first.
    if (int c = SoundKey(a.Sound.Name).compare(SoundKey(b.Sound.Name)); c != 0) return Sign(c);
    return Sign(int64_t{a.Shake} - b.Shake);
}

void SortTimings(TNoxAnimationItem& anim) {
    anim.Timings.Sort([](const TCatalogBaseItem& a, const TCatalogItem& b) {
        return CompareTimings(static_cast<const TNoxAnimationTimingItem&>(a),
                              static_cast<const TNoxAnimationTimingItem&>(b));
    });
}

// The columns are frame, sound, flash and shake. A sound of "(OFF)" or a scope other than 1 or 2
// leaves its column empty, and the frame number is shown as stored, so 7 reads " < 07 >".
std::array<std::string, 4> TimingTexts(const TNoxAnimationTimingItem& row) {
    std::array<std::string, 4> texts;
    char buf[96];
    std::snprintf(buf, sizeof buf, " < %.2d >", row.Frame);
    texts[0] = buf;
    if (row.Sound.Name != "(OFF)") texts[1] = row.Sound.Name;
    // The list shows model texts: code page 936, as the sound name is.
    static const std::string target = Utf8ToCp936("对像"), screen = Utf8ToCp936("画面");
    const std::string* whom = row.FlashScope == 1 ? &target : row.FlashScope == 2 ? &screen : nullptr;
    if (whom) {
        std::snprintf(buf, sizeof buf, "(R%.2d,G%.2d,B%.2d,V%.2d)", row.FlashR, row.FlashG, row.FlashB, row.FlashV);
        texts[2] = *whom + buf;
    }
    texts[3] = row.Shake == 1 ? target : row.Shake == 2 ? screen : std::string();
    return texts;
}

std::string FrameLineText(int number) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " < %3d >", number);
    return buf;
}

// Zero padding and the missing leading blank set a marked line apart: 7 reads "< 007 >" here and "
// <   7 >" in FrameLineText.
std::string MarkedFrameLineText(int number) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "< %.3d >", number);
    return buf;
}

int FrameEditMax(const TNoxAnimationItem& anim) { return std::max(anim.FrameCount(), 1); }

int ShownLastFrame(int remembered, int last) { return remembered == kLastFrameMark ? last : remembered; }

// An end on the last frame is stored as the mark, so it follows the animation's length. With 10
// frames, end 9 gives the mark and end 4 gives 5, a fixed number that ShownLastFrame returns
// unchanged.
int RememberedLastFrame(int end, int frameCount) { return end == frameCount - 1 ? kLastFrameMark : end + 1; }

// ---------------------------------------------------------------- frames

TNoxAnimationPatternItem* FrameAt(const TNoxAnimationItem& anim, int index) {
    return index >= 0 ? anim.Frames.Items(index) : nullptr;
}

void CopyFrame(TNoxAnimationPatternItem& target, const TNoxAnimationPatternItem& source) {
    if (&target != &source) target.Cells.Assign(source.Cells);
}

namespace {
// atLeast decides whether rows exactly at from move too. With current 2, InsertFrame raises rows
// from 3 upwards, while DeleteFrame lowers only rows above 3 and leaves a row at 3 where it is.
void ShiftRows(TNoxAnimationItem& anim, int64_t from, bool atLeast, int delta) {
    for (const auto& r : anim.Timings) {
        auto& row = static_cast<TNoxAnimationTimingItem&>(*r);
        if (atLeast ? row.Frame >= from : row.Frame > from) row.Frame = ClampToInt32(int64_t{row.Frame} + delta);
    }
}
} // namespace

bool InsertFrame(TNoxAnimationItem& anim, int current) {
    const int n = anim.FrameCount();
    // An animation without frames is refused as well, since no current index can pass the test.
    if (n >= kAnimMaxFrames || current < 0 || current >= n) return false;
    // The new frame at the end moves up to just after the current one; then it takes
    // the current frame's cells.
    anim.Frames.Append();
    // With 5 frames and current 1 the exchanges are (4, 5), (3, 4) and (2, 3). The new frame ends
    // at 2 and the old frames 2 to 4 keep their order at 3 to 5.
    for (int i = n; i > current + 1; --i) anim.Frames.Exchange(i - 1, i);
    CopyFrame(anim.Frames[current + 1], anim.Frames[current]);
    ShiftRows(anim, int64_t{current} + 1, true, 1);
    return true;
}

bool DeleteFrame(TNoxAnimationItem& anim, int current) {
    if (current < 0 || current >= anim.FrameCount()) return false;
    anim.Frames.RemoveAt(current + 1);
    ShiftRows(anim, int64_t{current} + 1, false, -1);
    return true;
}

bool CopyPreviousFrame(TNoxAnimationItem& anim, int current) {
    if (current < 1 || current >= anim.FrameCount()) return false;
    CopyFrame(anim.Frames[current], anim.Frames[current - 1]);
    return true;
}

// ---------------------------------------------------------------- whole-animation operations

int32_t TweenValue(int64_t a, int64_t b, int64_t t, int64_t d) {
    if (d == 0) return ClampToInt32(a);
    // Multiplying before dividing keeps the fraction until the rounding below. From 0 to 5, step 1
    // of 2 is 2.5 and becomes 2; from 0 to 7 it is 3.5 and becomes 4.
    const double v = static_cast<double>(t * (b - a)) / static_cast<double>(d) + static_cast<double>(a);
    const double r = std::nearbyint(v);
    if (r <= static_cast<double>(kInt32Min)) return static_cast<int32_t>(kInt32Min);
    if (r >= static_cast<double>(kInt32Max)) return static_cast<int32_t>(kInt32Max);
    return static_cast<int32_t>(r);
}

namespace {
struct TCellValues {
    int32_t CellIndex, X, Y, Zoom, ToneR, ToneG, ToneB, ToneS, Transparency;
};
// The order must match the fields of TCellValues. They share one type, so a swapped pair would
// compile and mix up values.
TCellValues ValuesOf(const TNoxAnimationCellItem& c) {
    return {c.CellIndex, c.X, c.Y, c.Zoom, c.ToneR, c.ToneG, c.ToneB, c.ToneS, c.Transparency};
}
} // namespace

void Tween(TNoxAnimationItem& anim, int s, int e, int c1, int c2, const TTweenOptions& options) {
    // Reversed ends are swapped, so a tween runs from the lower frame to the higher one. Slots are
    // trimmed to the valid range, but an end frame that does not exist cancels the whole tween.
    std::tie(s, e) = Ordered(s, e);
    std::tie(c1, c2) = Ordered(c1, c2);
    c1 = std::max(c1, 0);
    c2 = std::min(c2, kCellsPerFrame - 1);
    const TNoxAnimationPatternItem* fs = FrameAt(anim, s);
    const TNoxAnimationPatternItem* fe = FrameAt(anim, e);
    const int d = e - s;
    if (!fs || !fe || d == 0) return;
    for (int c = c1; c <= c2; ++c) {
        const TNoxAnimationCellItem* pa = CellAt(*fs, c);
        const TNoxAnimationCellItem* pb = CellAt(*fe, c);
        // A slot must be visible in both end frames; otherwise it is skipped for the whole range.
        if (!pa || !pb || pa->Visible == 0 || pb->Visible == 0) continue;
        const TCellValues a = ValuesOf(*pa), b = ValuesOf(*pb);
        // The end frame is not written. From frame 2 to 6 with X going from 0 to 40, frames 2 to 5
        // get 0, 10, 20 and 30.
        for (int t = 0; t < d; ++t) {
            // Frames with too few cells are padded with hidden ones so that slot c exists; padding
            // below c stays hidden.
            TNoxAnimationPatternItem& frame = anim.Frames[s + t];
            while (frame.Cells.Count() < c + 1) frame.Cells.Append().Visible = 0;
            TNoxAnimationCellItem& cell = frame.Cells[c];
            // The cell appears whichever options are set. Fields of an option that is off keep
            // what the slot already held.
            cell.Visible = 1;
            auto r = [&](int32_t va, int32_t vb) { return TweenValue(va, vb, t, d); };
            if (options.Pattern) cell.CellIndex = r(a.CellIndex, b.CellIndex);
            if (options.Position) {
                cell.X = r(a.X, b.X);
                cell.Y = r(a.Y, b.Y);
                cell.Zoom = r(a.Zoom, b.Zoom);
            }
            if (options.Tone) {
                cell.ToneR = r(a.ToneR, b.ToneR);
                cell.ToneG = r(a.ToneG, b.ToneG);
                cell.ToneB = r(a.ToneB, b.ToneB);
                cell.ToneS = r(a.ToneS, b.ToneS);
                cell.Transparency = r(a.Transparency, b.Transparency);
            }
        }
    }
}

void BulkSetCells(TNoxAnimationItem& anim, std::span<const bool> marks, const std::array<bool, 8>& slots,
                  const TBulkCellOptions& options, const TBulkCellValues& values) {
    const int frames = std::min<int>(anim.FrameCount(), static_cast<int>(marks.size()));
    for (int f = 0; f < frames; ++f) {
        if (!marks[static_cast<size_t>(f)]) continue;
        TNoxAnimationPatternItem& frame = anim.Frames[f];
        // The bound protects the index into slots if a record holds more cells than a frame
        // should. Missing cells are not created.
        const int cells = std::min(frame.Cells.Count(), kCellsPerFrame);
        for (int c = 0; c < cells; ++c) {
            TNoxAnimationCellItem& cell = frame.Cells[c];
            if (!slots[static_cast<size_t>(c)] || cell.Visible == 0) continue;
            // The given pattern counts from 1 and the stored index from 0. The subtraction is
            // widened so that the smallest int cannot overflow.
            if (options.Pattern) cell.CellIndex = ClampToInt32(int64_t{values.Pattern} - 1);
            if (options.Zoom) cell.Zoom = values.Zoom;
            if (options.Transparency) cell.Transparency = values.Transparency;
            if (options.Tone) {
                cell.ToneR = values.ToneR;
                cell.ToneG = values.ToneG;
                cell.ToneB = values.ToneB;
                cell.ToneS = values.ToneS;
            }
        }
    }
}

void FrameToolCopy(TNoxAnimationItem& anim, int s, int e, int t) {
    std::tie(s, e) = Ordered(s, e);
    const int n = anim.FrameCount();
    // Tested after the ends are ordered, so t is compared with the lower one. A negative start
    // refuses the copy, while an end past the last frame is only trimmed.
    if (t == s || s < 0 || t < 0 || s >= n) return;
    e = std::min(e, n - 1);
    const auto copy = [&](int k) {
        // Targets past the last frame are skipped; no frames are added.
        if (int64_t{t} + k < n) CopyFrame(anim.Frames[t + k], anim.Frames[s + k]);
    };
    // The direction protects overlapping ranges. Copying frames 0 to 2 onto 1 runs 2 to 3, 1 to 2,
    // 0 to 1; going forwards would spread frame 0 over all three targets.
    if (t < s)
        for (int k = 0; k <= e - s; ++k) copy(k);
    else
        for (int k = e - s; k >= 0; --k) copy(k);
}

void FrameToolClear(TNoxAnimationItem& anim, int s, int e) {
    std::tie(s, e) = Ordered(s, e);
    // The frames themselves and their timing rows remain; only the cells go. Unlike FrameToolCopy,
    // a negative start is raised to 0.
    for (int f = std::max(s, 0); f <= e && f < anim.FrameCount(); ++f) anim.Frames[f].Cells.Clear();
}

// ---------------------------------------------------------------- playback

std::vector<TPlaybackStep> PlaybackSteps(int frameCount, uint32_t t0) {
    const int n = std::clamp(frameCount, 0, kAnimMaxFrames);
    std::vector<TPlaybackStep> steps;
    steps.reserve(static_cast<size_t>(n + 2 * kPlaybackLead));
    // The schedule has kPlaybackLead extra steps before frame 0 and after the last frame, marked
    // false in the third value. Step times start at t0 and are unsigned, so a t0 near the top of
    // the range wraps round to small values. With no frames only the extra steps remain.
    for (int i = -kPlaybackLead; i < n + kPlaybackLead; ++i)
        steps.push_back({i, t0 + static_cast<uint32_t>(i + kPlaybackLead) * kPlaybackStepMs, i >= 0 && i < n});
    return steps;
}

} // namespace zev
