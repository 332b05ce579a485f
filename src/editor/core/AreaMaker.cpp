/*
 * Turns a mouse drag into a rectangle of map cells and keeps a frame drawn around it. A left press
 * sets the anchor and takes the grab; until EndCapture, moves recompute the selection, a release
 * keeps it and a cancelling press empties it. Selection is the wanted rectangle and FFramed the
 * one last drawn, and painting brings the second in line with the first.
 */
#include "editor/core/AreaMaker.h"

#include "ZEV_RT/ND_Map.h"

#include <algorithm>
#include <cstdio>

namespace zev {

namespace {
constexpr TRect kNoSelection{0, 0, 0, 0};
// The width of the cursor frame in pixels (its outer and inner double lines).
constexpr int kFrameWidth = 6;

bool SameRect(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}
} // namespace

TRect AreaSelection(TPoint anchor, TPoint corner, int mapWidth, int mapHeight) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const int x = std::clamp(corner.X, 0, std::max(0, mapWidth));
    const int y = std::clamp(corner.Y, 0, std::max(0, mapHeight));
    // Anchor (5,5) and corner (-2,9) on a 20 x 8 map: the corner becomes (0,8) and the result
    // (0,5,5,8), shown by AreaRectText as (000,005) - (004,007).
    const TRect r{std::min(anchor.X, x), std::min(anchor.Y, y), std::max(anchor.X, x), std::max(anchor.Y, y)};
    return AreaRectEmpty(r) ? kNoSelection : r;
}

std::string AreaRectText(const TRect& rect) {
    if (AreaRectEmpty(rect)) return {};
    char text[64];
    std::snprintf(text, sizeof text, "(%.3d,%.3d) - (%.3d,%.3d)", rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1);
    return text;
}

TAreaMaker::TAreaMaker(TViewHost& host) : TMapViewer(host) { host.SetCursorId(crSelectCursor); }

void TAreaMaker::SetSelection(const TRect& selection) {
    // The old cells are invalidated as well as the new ones, since both change their look.
    InvalidateCells(Selection);
    Selection = selection;
    InvalidateCells(Selection);
}

void TAreaMaker::PaintBoxMouseDown(TMouseButton button, int x, int y) {
    BackgroundMouseDown(button);
    if (Host().OtherHasCapture()) return;
    Host().FocusFrame();
    if (button != TMouseButton::Left) return;
    FCaptured = true;
    Host().CaptureMouse();
    InvalidateCells(Selection);
    Selection = kNoSelection;
    Anchor = PixelToCorner(x, y);
    InvalidateCells({Anchor.X - 1, Anchor.Y - 1, Anchor.X + 1, Anchor.Y + 1});
    Host().StartTimer(TViewTimer::AutoScroll);
    if (OnChange) OnChange();
}

void TAreaMaker::DummyPaintBoxMouseMove(int x, int y) {
    if (!FCaptured || !Map) return;
    const TRect selection = AreaSelection(Anchor, PixelToCorner(x, y), Map->Width, Map->Height);
    // Moves that stay nearest the same corner end here, without repaint or OnChange.
    if (SameRect(selection, Selection)) return;
    SetSelection(selection);
    if (OnChange) OnChange();
}

void TAreaMaker::EndCapture() {
    FCaptured = false;
    Host().ReleaseMouse();
    Host().StopTimer(TViewTimer::AutoScroll);
}

void TAreaMaker::DummyPaintBoxMouseUp() {
    if (!FCaptured) return;
    EndCapture();
    if (OnChange) OnChange();
}

void TAreaMaker::DummyPaintBoxMouseDown(TMouseButton button) {
    if (!FCaptured || button == TMouseButton::Middle) return;
    EndCapture();
    SetSelection(kNoSelection);
    if (OnChange) OnChange();
}

void TAreaMaker::EraseFrame() {
    if (AreaRectEmpty(FFramed)) return;
    // Rounds up to whole cells: 16-pixel cells give a band of 1, 4-pixel cells a band of 2.
    const int band = (kFrameWidth + CellSize - 1) / CellSize;
    const TRect& r = FFramed;
    // The last column and row are passed as inclusive, hence the - 1; min and max keep the band
    // inside a thin rectangle.
    DrawCells({r.Left, r.Top, r.Right - 1, std::min(r.Top + band, r.Bottom) - 1});
    DrawCells({r.Left, std::max(r.Bottom - band, r.Top), r.Right - 1, r.Bottom - 1});
    DrawCells({r.Left, r.Top, std::min(r.Left + band, r.Right) - 1, r.Bottom - 1});
    DrawCells({std::max(r.Right - band, r.Left), r.Top, r.Right - 1, r.Bottom - 1});
    FFramed = kNoSelection;
}

void TAreaMaker::RedrawAll() {
    TMapViewer::RedrawAll();
    FFramed = kNoSelection;
}

void TAreaMaker::PaintBoxPaint() {
    TMapViewer::PaintBoxPaint();
    // Must run before the new frame is drawn, or it would wipe parts of it where the two overlap.
    EraseFrame();
    if (AreaRectEmpty(Selection)) return;
    DrawCursorFrame(FrontBoard->Surface(), CellRectToClient(Selection));
    FFramed = Selection;
}

} // namespace zev
