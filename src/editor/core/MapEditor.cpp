/*
 * Lets the user edit a map's tile layers with the mouse, drawing on the board that the base view
 * keeps. A left press copies both layers into BeforeLower and BeforeUpper, and the tools then
 * write straight into the map while the drag goes on. EndDrag turns that copy into one undo step,
 * whereas CancelDrag writes it back. The pen places cells directly; rectangle, ellipse and fill
 * first mark cells in Mask, and ApplyMask turns the marks into joined tiles. Cursor, selection and
 * area frame are painted over the cells, so code that redraws cells has to put them back.
 */
#include "editor/core/MapEditor.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/MapAutoTile.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "editor/core/ChipSelector.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace zev {

namespace {

// Value mod Size brought to 0 .. Size - 1.
int Wrap(int value, int size) {
    // The C++ remainder takes the sign of the dividend, so -1 with size 20 gives -1 here and 19
    // after the correction. Size must not be zero.
    const int r = value % size;
    return r < 0 ? r + size : r;
}

// The mark for a cell that belongs to the shape. ApplyMask only tests for non-zero and later
// replaces the mark by 1 or 2.
constexpr uint16_t kMaskSet = 0xFFFF;
constexpr uint16_t kBlack = 0;
// Has no width or height, so loops over its cells do nothing.
constexpr TRect kNoCursor{-1, -1, -1, -1};

} // namespace

TMapEditor::TMapEditor(TViewHost& host, void* owner) : TMapViewer(host), EventManager(owner) {
    // The callback holds this object's address, so the editor has to stay where it was
    // constructed.
    EventManager.OnChange = [this] { RebuildEvents(); };
    // The count is cut to 32 bits and starts again at zero after about 49.7 days; only unsigned
    // differences between two readings are meaningful.
    Clock = [] {
        using namespace std::chrono;
        return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
}

// ------------------------------------------------------------------ state

void TMapEditor::Reload() {
    // The selection goes before the buffers are resized for the new map.
    ClearSelection();
    EventManager.MapTree = MapTree;
    EventManager.Map = Map;
    const int w = Map ? Map->Width : 0, h = Map ? Map->Height : 0;
    BeforeLower.SetSize(w, h);
    BeforeUpper.SetSize(w, h);
    UndoRing.SetSize(w, h);
    // Mask has one pixel per map cell. Without cells it is freed, and ApplyShape, ApplyMask and
    // SeedFill then stop at their HasImage test.
    if (w > 0 && h > 0) Mask.SetSize(w, h);
    else Mask.FreeDIB();
    CursorRect = kNoCursor;
    CursorCell = {-1, -1};
    TMapViewer::Reload();
    // Undo steps belong to the map that was shown before and must not be applied to this one.
    UndoRing.Depth = 0;
    if (OnCursorMove) OnCursorMove();
}

// Switching to the present mode does nothing, so a selection survives it. In a real switch the
// selection is cleared while EditMode still names the old mode.
void TMapEditor::SetEditMode(int mode) {
    if (mode == EditMode) return;
    ClearSelection();
    EditMode = uint8_t(mode);
    // ApplyMask restores cells from this layer, so it must name the snapshot of the layer that
    // PlaceChip writes: lower in emLower, upper otherwise.
    BeforeCurrent = mode != emLower ? &BeforeUpper : &BeforeLower;
    if (mode == emEvent) {
        CursorRect = kNoCursor;
        CursorCell = {-1, -1};
    } else {
        RefreshMouseCursor();
    }
    if (OnCursorMove) OnCursorMove();
    RedrawAll();
    Host().InvalidatePaintBox(ClientRect());
}

void TMapEditor::SetTool(int tool) {
    ClearSelection();
    Tool = uint8_t(tool);
    RedrawAll();
    Host().InvalidatePaintBox(ClientRect());
}

void TMapEditor::ResetPenOffset() {
    PenOffsetX = 0;
    PenOffsetY = 0;
    if (Lifted) LiftSelection();
}

void TMapEditor::Undo() {
    if (UndoRing.Depth == 0 || !Map) return;
    THostBusyCursor busy(Host());
    UndoRing.Undo(*Map);
    ClearSelection();
    RedrawAll();
    Host().InvalidatePaintBox(ClientRect());
}

int TMapEditor::ToolCursor() const {
    // Indexed by the TEditTool value, so the order must follow that enum, and a new tool needs
    // both an entry here and a higher bound below.
    static constexpr int kToolCursors[] = {crSelectCursor,    crZoomCursor,    crPenCursor,
                                           crRectangleCursor, crEllipseCursor, crFillCursor};
    if (!IsTileMode()) return crDefaultCursor;
    return Tool < 6 ? kToolCursors[Tool] : crDefaultCursor;
}

bool TMapEditor::PenEmpty() {
    const TNoxCurrentChip& pen = CurrentPen();
    return pen.Width <= 0 || pen.Height <= 0;
}

TRect TMapEditor::PenRectAt(TPoint cell) {
    const TNoxCurrentChip& pen = CurrentPen();
    return {cell.X, cell.Y, cell.X + pen.Width, cell.Y + pen.Height};
}

void TMapEditor::Capture() {
    FCaptured = true;
    Host().CaptureMouse();
}

void TMapEditor::Release() {
    FCaptured = false;
    Host().ReleaseMouse();
    Host().SetScreenCursor(crDefaultCursor);
}

// Copies the part both layers have in common and never resizes the target. Each index uses its own
// layer's width: cell (2, 1) is index 12 in a layer 10 wide and index 10 in one 8 wide.
void TMapEditor::CopyLayers(TNoxMapLayer& lower, TNoxMapLayer& upper, const TNoxMapLayer& fromLower,
                            const TNoxMapLayer& fromUpper) {
    auto copy = [](TNoxMapLayer& to, const TNoxMapLayer& from) {
        const int w = std::min(to.Width, from.Width), h = std::min(to.Height, from.Height);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) to.Tiles[size_t(x + y * to.Width)] = from.Tiles[size_t(x + y * from.Width)];
    };
    copy(lower, fromLower);
    copy(upper, fromUpper);
}

// ------------------------------------------------------------------ drawing

void TMapEditor::DrawCell(int col, int row) {
    int x = 0, y = 0;
    if (!BeginCell(col, row, x, y)) return;
    TNoxChipSetGraphic& chips = Map->ChipSetGraphic;
    TCindralSheet* dim = chips.DimSheet();
    // Select and zoom flag neither layer; a drawing tool flags the layer that is not being edited.
    const bool layerTool = Tool != etSelect && Tool != etZoom;
    if (dim) dim->Opacity = 255;
    DrawLowerTile(col, row, x, y, EditMode == emUpper && layerTool);
    chips.SetTransparent(true);
    // The opacity belongs to the shared sheet and stays set after the call, which is why it is
    // assigned before each of the two layers is drawn.
    if (dim) dim->Opacity = 160;
    chips.DrawTile(*FrontBoard, x, y, CellSize, EditMode == emLower && layerTool, Map->Upper.GetTile(col, row), 0);
    if (EditMode == emEvent) DrawCellGridLines(FrontBoard->Surface(), x, y, CellSize, kBlack);
    // The grid may still have been built for another map; its codes would then put events on the
    // wrong cells.
    if (EventGrid.Map() == Map) {
        const int code = EventGrid.EventAt(col, row);
        if (code > 0) EventGrid.DrawEvent(*FrontBoard, x, y, CellSize, code, EditMode != emEvent);
    }
}

void TMapEditor::RedrawAll() {
    TMapViewer::RedrawAll();
    // The base class has just painted plain cells over everything, so the overlays have to follow
    // it.
    ShowSelection();
    DrawAreaFrame();
    if (EditMode == emEvent) DrawCursor();
}

void TMapEditor::ScrollUpdate() {
    if (ViewX == DrawnX && ViewY == DrawnY) return;
    TMapViewer::ScrollUpdate();
    ShowSelection();
    DrawAreaFrame();
    DrawCursor();
}

void TMapEditor::PaintBoxPaint() {
    TMapViewer::PaintBoxPaint();
    // A move dropped while this paint was pending is handled now.
    if (Painting || MovingSelection) RefreshMouseCursor();
}

void TMapEditor::DrawCursor() {
    // The frame is placed by ViewX and ViewY. While the board still shows another scroll position
    // it would land on the wrong cells; ScrollUpdate draws the cursor once the board has caught
    // up.
    if (DrawnX != ViewX || DrawnY != ViewY) return;
    if (IsTileMode() && (Host().IsWheelScrolling() || Tool == etSelect || Tool == etZoom)) return;
    TRect r = ScaleRect(CursorRect, CellSize);
    r = {r.Left - ViewX, r.Top - ViewY, r.Right - ViewX, r.Bottom - ViewY};
    // The event frame starts one pixel further left and up. With 32-pixel cells and the view at
    // (16, 16), cursor cell (3, 2) gives 80, 48, 112, 80, and in event mode 79, 47, 112, 80.
    if (EditMode == emEvent) {
        --r.Left;
        --r.Top;
    }
    DrawSelectionFrame(*FrontBoard, EditModeColor(EditMode), r);
    InvalidateCells(CursorRect);
    DrawAreaFrame();
}

// Removes the frame by drawing the cells under it again. It works from CursorRect, so callers must
// erase before they change that rectangle, or the old frame stays on the board.
void TMapEditor::EraseCursor() {
    if (DrawnX != ViewX || DrawnY != ViewY) return;
    if (!(EditMode == emEvent || (IsTileMode() && Tool != etSelect && Tool != etZoom))) return;
    for (int row = CursorRect.Top; row < CursorRect.Bottom; ++row)
        for (int col = CursorRect.Left; col < CursorRect.Right; ++col) DrawCell(col, row);
    InvalidateCells(CursorRect);
    DrawAreaFrame();
}

void TMapEditor::DrawAreaFrame() {
    const TNoxMapTreeItem* node = CurrentNode();
    if (!node) return;
    const TRect area{node->AreaRect.Get(0), node->AreaRect.Get(1), node->AreaRect.Get(2), node->AreaRect.Get(3)};
    // An empty rectangle means that the map has no area to frame.
    if (area.Right <= area.Left || area.Bottom <= area.Top) return;
    DrawCursorFrame(FrontBoard->Surface(), CellRectToClient(area));
}

void TMapEditor::HideCursor() {
    // During a pick CursorRect is the picked rectangle itself, which EndDrag still has to read.
    if (EditMode == emEvent || Picking) return;
    EraseCursor();
    CursorRect = kNoCursor;
    CursorCell = {-1, -1};
    if (OnCursorMove) OnCursorMove();
}

// ------------------------------------------------------------------ mouse

void TMapEditor::PaintBoxMouseMove(int x, int y, TShiftState shift) {
    ShiftDown = shift.Shift;
    CtrlDown = shift.Ctrl;
    if (EditMode == emEvent) {
        Host().SetCursorId(crDefaultCursor);
        return;
    }
    if (!Map) return;
    Host().SetCursorId(ToolCursor());
    EraseCursor();
    const TPoint c = PixelToCell(x, y);
    // The offset keeps the mouse on the same cell of the pen. A 3 x 2 pen with offset (2, 1) and
    // the mouse on cell (10, 5) covers columns 8 to 10 and rows 4 to 5.
    CursorRect = PenRectAt({c.X - PenOffsetX, c.Y - PenOffsetY});
    CursorCell = c;
    DrawCursor();
    if (OnCursorMove) OnCursorMove();
}

void TMapEditor::PaintBoxMouseDown(TMouseButton button, int x, int y, TShiftState shift) {
    if (button == TMouseButton::Middle) {
        if (IsTileMode()) EraseCursor();
        Host().StartWheelScroll();
        return;
    }
    ShiftDown = shift.Shift;
    CtrlDown = shift.Ctrl;
    // Set by PaintBoxDblClick and used up by one press. A middle press has already returned above
    // and leaves the flag standing.
    if (SkipNextPress) {
        SkipNextPress = false;
        CancelDrag();
        return;
    }
    if (Host().OtherHasCapture()) return;
    Host().FocusFrame();
    if (!Map) return;
    if (EditMode == emEvent) {
        EventMouseDown(button, x, y);
        return;
    }
    if (!IsTileMode()) return;
    if (Tool == etZoom) {
        ZoomAt(x, y, button);
        return;
    }
    // Brings CursorRect to the place of the press; the code below reads its corner as the pen's
    // position.
    PaintBoxMouseMove(x, y, shift);
    Capture();
    DragStart = {CursorRect.Left, CursorRect.Top};
    if (button == TMouseButton::Left) {
        EraseCursor();
        // Must come before the tool's first write: undo, cancel, the restoring of shapes and the
        // key cell of SeedFill all rely on this state.
        CopyLayers(BeforeLower, BeforeUpper, Map->Lower, Map->Upper);
        const TPoint cell = PixelToCell(x, y);
        const TPoint p{cell.X - PenOffsetX, cell.Y - PenOffsetY};
        // Fixes where the pen's pattern starts for the whole drag; PenTileAt counts from here.
        PenAnchor = p;
        switch (Tool) {
        case etSelect: SelectionMouseDown(x, y); break;
        case etPen: StampPen(CursorRect.Left, CursorRect.Top); break;
        case etRectangle:
        case etEllipse:
            // Shapes grow from the cell under the mouse, not from the pen's top left corner. The
            // single cell placed here is the whole shape until the first move.
            DragStart = cell;
            PutBrushCell(cell.X, cell.Y);
            break;
        case etFill:
            DragStart = cell;
            SeedFill(cell);
            break;
        default: break;
        }
        Painting = true;
        DrawCursor();
    } else if (Tool == etSelect) {
        ClearSelection();
        if (Window) Window->PopupMenu(1);
    } else {
        Picking = true;
        // Kept for CancelDrag. A completed pick keeps its new offsets instead.
        SavedOffsetX = PenOffsetX;
        SavedOffsetY = PenOffsetY;
        Host().SetScreenCursor(crPickCursor);
        EraseCursor();
        // Adding the offsets back to the corner gives the cell under the mouse, so they must be
        // read before they are set to zero.
        const TPoint cell{CursorRect.Left + PenOffsetX, CursorRect.Top + PenOffsetY};
        CursorRect = {cell.X, cell.Y, cell.X + 1, cell.Y + 1};
        DragStart = cell;
        PenOffsetX = 0;
        PenOffsetY = 0;
        DrawCursor();
        // While this timer runs, moves do not stretch the pick, so a short click with a slight
        // slip still takes one cell. When it fires, TriggerTimerTimer catches up with the mouse.
        Host().StartTimer(TViewTimer::Trigger);
    }
}

void TMapEditor::TriggerTimerTimer() {
    Host().StopTimer(TViewTimer::Trigger);
    RefreshMouseCursor();
}

void TMapEditor::DummyPaintBoxMouseMove(int x, int y, TShiftState shift) {
    ShiftDown = shift.Shift;
    CtrlDown = shift.Ctrl;
    if (!Map) return;
    if (Painting && IsTileMode()) {
        // Dropped while the paint box still has to be painted; the paint re-posts it.
        if (Host().PaintPending()) return;
        EraseCursor();
        // The pen and shape tools leave CursorRect at the mouse cell minus the offset, so adding
        // the offset yields the cell of the last handled move.
        const TPoint prev{CursorRect.Left + PenOffsetX, CursorRect.Top + PenOffsetY};
        TPoint c = PixelToCell(x, y);
        const TPoint offsetC{c.X - PenOffsetX, c.Y - PenOffsetY};
        switch (Tool) {
        case etPen:
            StrokeLine({prev.X - PenOffsetX, prev.Y - PenOffsetY}, offsetC);
            DrawAreaFrame();
            c = offsetC;
            break;
        case etRectangle:
        case etEllipse:
            // The previous rectangle goes along so that cells the shape no longer covers get their
            // old tiles back.
            ApplyShape(RectFromCells(DragStart, c), RectFromCells(DragStart, prev), Tool == etEllipse);
            DrawAreaFrame();
            c = offsetC;
            break;
        case etSelect: SelectionMouseMove(x, y); break;
        default: break;
        }
        CursorRect = PenRectAt(c);
        CursorCell = PixelToCell(x, y);
        if (Tool == etPen) DrawCursor();
    } else if (Picking && IsTileMode() && !Host().TimerActive(TViewTimer::Trigger)) {
        EraseCursor();
        TPoint c = PixelToCell(x, y);
        // Limits the pick to five cells either side of the start, six in all: from column 10 on a
        // map 100 wide, a mouse at column 40 counts as 15.
        c.X = std::clamp(std::clamp(c.X, 0, Map->Width - 1), DragStart.X - 5, DragStart.X + 5);
        c.Y = std::clamp(std::clamp(c.Y, 0, Map->Height - 1), DragStart.Y - 5, DragStart.Y + 5);
        CursorRect = RectFromCells(DragStart, c);
        CursorCell = c;
        // Keeps the mouse on the pen cell where the pick ended. From column 10 to 12 the offset is
        // 2, the last of three columns; from 10 to 8 it is 0, because the mouse is then on the
        // first column.
        PenOffsetX = std::max(0, c.X - DragStart.X);
        PenOffsetY = std::max(0, c.Y - DragStart.Y);
        DrawCursor();
    } else if (EditMode == emEvent) {
        EventMouseMove(x, y);
    }
    if (OnCursorMove) OnCursorMove();
}

void TMapEditor::DummyPaintBoxMouseUp(TShiftState shift) {
    ShiftDown = shift.Shift;
    CtrlDown = shift.Ctrl;
    EndDrag();
}

// The guard makes a release without a drag harmless. The mouse is released first, then the drag is
// completed according to the flag that is set.
void TMapEditor::EndDrag() {
    if (!FCaptured && !Painting && !Picking) return;
    Release();
    if (Painting && Map) {
        Painting = false;
        if (Tool != etSelect) {
            // Pushes the layers as they were at the press, so one undo takes back the whole drag
            // however many moves it had.
            UndoRing.PushLayers(*Map, BeforeLower, BeforeUpper);
            Map->Modified = true;
        } else {
            Host().StopTimer(TViewTimer::AutoScroll);
            LiftSelection();
        }
    }
    if (Picking && Map) {
        Picking = false;
        TNoxCurrentChip& pen = CurrentPen();
        pen.Width = std::clamp(CursorRect.Width(), 0, TNoxCurrentChip::MaxSize);
        pen.Height = std::clamp(CursorRect.Height(), 0, TNoxCurrentChip::MaxSize);
        for (int i = 0; i < pen.Width; ++i)
            for (int j = 0; j < pen.Height; ++j) {
                const int x = CursorRect.Left + i, y = CursorRect.Top + j;
                int tile = 0;
                if (EditMode == emUpper) {
                    tile = Map->Upper.GetTile(x, y);
                } else {
                    tile = Map->Lower.GetTile(x, y);
                    // Replaces a joined tile by its group's joining request, which PlaceChip
                    // resolves anew wherever it is painted: 2317 becomes 2049 and 3127 becomes
                    // 3149. Tiles from 5000 up stay as they are, and Shift keeps the exact
                    // variant.
                    if (!ShiftDown && tile >= 0) {
                        if (tile < 3000) tile = tile / 1000 * 1000 + 49;
                        else if (tile < 5000) tile = tile / 50 * 50 + 49;
                    }
                }
                pen.SetChip(i, j, tile);
            }
        if (OnPenPicked) OnPenPicked();
    }
    if (EditMode == emEvent) EventMouseUp();
}

void TMapEditor::DummyPaintBoxMouseDown(TMouseButton button, TShiftState shift) {
    if (button == TMouseButton::Middle) return;
    ShiftDown = shift.Shift;
    CtrlDown = shift.Ctrl;
    // Pressing another button during a drag gives the drag up; the middle button is ignored.
    CancelDrag();
}

void TMapEditor::CancelDrag() {
    if (!FCaptured && !Painting && !Picking) return;
    Release();
    if (EventDragging) EventCancelDrag();
    if (Painting && Map) {
        Painting = false;
        EraseCursor();
        // The snapshot goes back into the map and no undo step is pushed, so the abandoned drag
        // leaves no trace in the ring.
        CopyLayers(Map->Lower, Map->Upper, BeforeLower, BeforeUpper);
        RedrawAll();
        Host().InvalidatePaintBox(ClientRect());
        if (Tool == etSelect) {
            ClearSelection();
            DrawAreaFrame();
            Host().StopTimer(TViewTimer::AutoScroll);
        }
    }
    if (Picking) {
        Picking = false;
        EraseCursor();
        // The pen is written only in EndDrag, so it still has its old size here and the cursor
        // takes that size again.
        CursorRect = PenRectAt({CursorRect.Left, CursorRect.Top});
        PenOffsetX = SavedOffsetX;
        PenOffsetY = SavedOffsetY;
    }
}

void TMapEditor::PaintBoxDblClick() {
    // The zoom tool is left out so that quick clicks go on zooming.
    if (EditMode == emEvent || Tool != etZoom) SkipNextPress = true;
    if (EditMode == emEvent) EventDblClick();
}

void TMapEditor::PaintBoxRightDblClick() {
    if (Tool == etZoom) return;
    if (EditMode == emLower) SetEditMode(emUpper);
    else if (EditMode == emUpper) SetEditMode(emLower);
    if (OnModeToggle) OnModeToggle();
}

void TMapEditor::ZoomAt(int x, int y, TMouseButton button) {
    if (button == TMouseButton::Middle) return;
    // Expresses the point under the mouse at 32 pixels per cell, which does not depend on the
    // zoom. With x 100, bar position 60 and cell size 16 this is 320.
    const int px = (x + Host().Position(TBarKind::Horizontal)) * 32 / CellSize;
    const int py = (y + Host().Position(TBarKind::Vertical)) * 32 / CellSize;
    const TRect before = Host().PaintBoxBounds();
    int size = CellSize;
    // A left click doubles the size up to 32, the other button halves it down to 4; at either end
    // the size stays.
    if (button == TMouseButton::Left) size = size == 4 ? 8 : size == 8 ? 16 : 32;
    else size = size == 8 ? 4 : size == 16 ? 8 : size == 32 ? 16 : 4;
    SetCellSize(size);
    const TRect after = Host().PaintBoxBounds();
    // Scrolls so that the same map point is under the mouse again, allowing for a paint box that
    // moved with the new size. In the example above, going to cell size 32 gives 320 - 100 = 220
    // when the box stayed in place.
    Host().SetPosition(TBarKind::Horizontal, px * CellSize / 32 + after.Left - x - before.Left);
    Host().SetPosition(TBarKind::Vertical, py * CellSize / 32 + after.Top - y - before.Top);
}

// ------------------------------------------------------------------ painting

void TMapEditor::PlaceChip(int x, int y, bool redraw, bool join, uint8_t recompute, int tile) {
    // Cells outside the map and negative tiles are ignored, so callers may pass PenTileAt's -1 for
    // an empty pen.
    if (!Map || x < 0 || y < 0 || x >= Map->Width || y >= Map->Height || tile < 0) return;
    if (ShiftDown) join = false;
    if (EditMode != emLower) {
        if (Map->Upper.GetTile(x, y) == tile) return;
        Map->Upper.SetTile(x, y, tile);
    } else {
        // A request is its group's first tile plus 49, so 3149 becomes 3100. This happens with
        // Shift too, where the first tile is then placed without joining.
        if (IsJoiningRequest(tile)) tile -= 49;
        if (join) tile = JoinedTile(Map->Lower, TAutoTileLinks::Of(Map->Lower), x, y, tile, recompute, !CtrlDown);
        // Compared after joining, since only the final variant tells whether the cell changes and
        // needs drawing.
        if (Map->Lower.GetTile(x, y) == tile) return;
        Map->Lower.SetTile(x, y, tile);
    }
    if (redraw) DrawCell(x, y);
}

void TMapEditor::PlaceChipWrapped(int x, int y, bool redraw, bool join, uint8_t recompute, int tile) {
    // Wrap divides by these sizes, so an empty map has to stop here.
    if (!Map || Map->Width <= 0 || Map->Height <= 0) return;
    // Only an axis on which the map wraps is folded; on the other one PlaceChip drops what lies
    // outside.
    if (Map->WrapsHorizontally()) x = Wrap(x, Map->Width);
    if (Map->WrapsVertically()) y = Wrap(y, Map->Height);
    PlaceChip(x, y, redraw, join, recompute, tile);
}

// Repeats the pen over the map, counted from PenAnchor. With a 2 x 2 pen anchored at (5, 5), cell
// (8, 4) takes chip (1, 1): 3 mod 2 is 1, and -1 wraps to 1.
int TMapEditor::PenTileAt(int x, int y) {
    const TNoxCurrentChip& pen = CurrentPen();
    if (pen.Width <= 0 || pen.Height <= 0) return -1;
    return pen.GetChip(Wrap(x - PenAnchor.X, pen.Width), Wrap(y - PenAnchor.Y, pen.Height));
}

void TMapEditor::PutBrushCell(int x, int y) {
    if (PenEmpty()) return;
    PlaceChipWrapped(x, y, true, true, 255, PenTileAt(x, y));
    if (EditMode != emLower) return;
    // The neighbours come after the centre because their variants depend on the tile just placed.
    // Each one keeps its own tile and is only joined again.
    for (const TNeighbourRejoin& n : kNeighbourRejoins)
        PlaceChipWrapped(x + n.Dx, y + n.Dy, true, true, n.Recompute, Map->Lower.GetTile(x + n.Dx, y + n.Dy));
}

// Covers the pen's area at (x, y), but the tiles come from PenTileAt. Overlapping stamps of one
// stroke therefore continue a single pattern instead of starting the pen afresh at each step.
void TMapEditor::StampPen(int x, int y) {
    if (!Map) return;
    const TNoxCurrentChip& pen = CurrentPen();
    for (int i = 0; i < pen.Width; ++i)
        for (int j = 0; j < pen.Height; ++j) {
            const int cx = x + i, cy = y + j;
            if (cx >= 0 && cy >= 0 && cx < Map->Width && cy < Map->Height) PutBrushCell(cx, cy);
        }
}

void TMapEditor::StrokeLine(TPoint from, TPoint to) {
    const TNoxCurrentChip& pen = CurrentPen();
    TRect r = RectFromCells(from, to);
    // The extra cell on every side covers neighbours that PutBrushCell joins again, and the pen's
    // size covers stamps reaching right and down from the line.
    InvalidateCells({r.Left - 1, r.Top - 1, r.Right + 1 + pen.Width, r.Bottom + 1 + pen.Height});
    int dx = std::abs(to.X - from.X), dy = std::abs(to.Y - from.Y);
    const int sx = to.X >= from.X ? 1 : -1, sy = to.Y >= from.Y ? 1 : -1;
    int x = from.X, y = from.Y;
    // Steps along the longer axis and moves on the other when the error falls below zero, so fast
    // mouse moves leave no gaps. From (0, 0) to (4, 2) it stamps (0, 0), (1, 0), (2, 1), (3, 1)
    // and (4, 2), both ends included.
    if (dx < dy) {
        int e = dy / 2;
        for (int i = 0; i <= dy; ++i) {
            StampPen(x, y);
            y += sy;
            e -= dx;
            if (e < 0) {
                e += dy;
                x += sx;
            }
        }
    } else {
        int e = dx / 2;
        for (int i = 0; i <= dx; ++i) {
            StampPen(x, y);
            e -= dy;
            if (e < 0) {
                y += sy;
                e += dx;
            }
            x += sx;
        }
    }
}

// Reads the lower pen whatever the mode is. Below 5000 the tile is brought down to the first of
// its group of 50, so 3149 gives 3100.
int TMapEditor::BackgroundTile() const {
    const int tile = Pens[emLower].GetChip(0, 0);
    return tile < 5000 ? tile - tile % 50 : tile;
}

// Wraps on both axes even when the map does not, so column -1 is the last column. Mask must have
// an image.
uint16_t& TMapEditor::MaskAt(int x, int y) { return Mask.ScanLine(Wrap(y, Mask.Height()))[Wrap(x, Mask.Width())]; }

// A rectangle wholly outside the mask comes out with no cells, so the loops of MaskFillRect do
// nothing.
void TMapEditor::ClipMaskRect(TRect& rect) const {
    rect.Left = std::max(rect.Left, 0);
    rect.Top = std::max(rect.Top, 0);
    rect.Right = std::min(rect.Right, Mask.Width());
    rect.Bottom = std::min(rect.Bottom, Mask.Height());
}

void TMapEditor::MaskFillRect(const TRect& rect) {
    TRect r = rect;
    ClipMaskRect(r);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) Mask.ScanLine(y)[x] = kMaskSet;
}

// A filled ellipse inscribed in Rect: every row keeps the cells whose centres lie
// inside the ellipse, and at least its middle cell or cells, so the shape reaches
// all four sides and is symmetric about both axes.
void TMapEditor::MaskFillEllipse(const TRect& rect) {
    const int w = rect.Width(), h = rect.Height();
    const double rx = w / 2.0, ry = h / 2.0;
    for (int j = 0; j < h; ++j) {
        const double dy = (j + 0.5 - ry) / ry;
        // Half the width of the ellipse at this row's centre. In a 5 x 5 box the top row gets 1.5
        // and keeps the middle three cells; the next row gets about 2.29 and keeps all five.
        double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        // With an even width the two middle centres lie 0.5 from the axis. The top row of a 4 x 40
        // box gets only about 0.44 and would stay empty without this minimum.
        if (w % 2 == 0) half = std::max(half, 0.5);
        const int y = rect.Top + j;
        if (y < 0 || y >= Mask.Height()) continue;
        for (int i = 0; i < w; ++i) {
            const int x = rect.Left + i;
            if (x < 0 || x >= Mask.Width()) continue;
            if (std::abs(i + 0.5 - rx) <= half) Mask.ScanLine(y)[x] = kMaskSet;
        }
    }
}

// Turns the marks into tiles in three passes: sort marked cells into edge and inner, give them the
// right kind while restoring unmarked ones, then place the joined tiles. The passes cannot be
// merged, because joining looks at neighbours that must already have their new kind or their old
// tile.
void TMapEditor::ApplyMask(const TRect& rect, bool restore) {
    if (!Map || !Mask.HasImage() || PenEmpty()) return;
    const int w = Map->Width, h = Map->Height;
    // Rect reaches at most one cell beyond the map.
    const TRect r{std::max(rect.Left, -1), std::max(rect.Top, -1), std::min(rect.Right, w + 1),
                  std::min(rect.Bottom, h + 1)};
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            uint16_t& m = MaskAt(x, y);
            if (m == 0) continue;
            bool inner = true;
            for (int ny = -1; ny <= 1 && inner; ++ny)
                for (int nx = -1; nx <= 1; ++nx)
                    if ((nx || ny) && MaskAt(x + nx, y + ny) == 0) {
                        inner = false;
                        break;
                    }
            // 2 means that all eight neighbours are marked, 1 that the cell is on the edge.
            // Neither is zero, so changing marks in place does not disturb the tests of cells
            // still to come.
            m = inner ? 2 : 1;
        }
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const int mx = Wrap(x, w), my = Wrap(y, h);
            if (MaskAt(mx, my) != 0) {
                if (EditMode != emLower) continue;
                const int penKind = ChipKindOfTile(PenTileAt(mx, my));
                if (penKind != ChipKindOfTile(Map->Lower.GetTile(mx, my))) {
                    // A stand-in of the new kind for the neighbour tests below; single
                    // tiles stand for themselves (variant 48 exists only for joined kinds).
                    const int first = FirstTileOfKind(penKind);
                    Map->Lower.SetTile(mx, my, penKind < 18 ? first + 48 : first);
                }
            } else if (restore) {
                // Puts the tile from before the drag back without joining it, so the variant
                // returns exactly as it was.
                PlaceChip(mx, my, false, false, 255, BeforeCurrent->GetTile(mx, my));
            }
        }
    for (int x = r.Left; x < r.Right; ++x)
        for (int y = r.Top; y < r.Bottom; ++y) {
            const int mx = Wrap(x, w), my = Wrap(y, h);
            const uint16_t m = MaskAt(mx, my);
            // An edge cell also has to rejoin neighbours outside the shape. An inner cell has only
            // marked neighbours, which are placed in this pass themselves, so joining it alone is
            // enough.
            if (m == 1) PutBrushCell(mx, my);
            else if (m == 2) PlaceChip(mx, my, false, true, 255, PenTileAt(mx, my));
        }
    // A rectangle reaching past the map has also changed cells on the opposite side through Wrap,
    // so the whole map is drawn.
    if (r.Left < 0 || r.Top < 0 || r.Right > w || r.Bottom > h) DrawCells({0, 0, w - 1, h - 1});
    else DrawCells(r);
    ShowSelection();
    DrawAreaFrame();
    InvalidateCells(r);
}

void TMapEditor::ApplyShape(const TRect& newRect, const TRect& oldRect, bool ellipse) {
    if (!Map || !Mask.HasImage() || PenEmpty()) return;
    // Covers both shapes plus one cell around them, because the old shape had also rejoined its
    // outer neighbours. If the right bound shrinks from 8 to 6, columns 6 and 7 are restored and
    // so is column 8 beside them.
    const TRect u{std::min(newRect.Left, oldRect.Left) - 1, std::min(newRect.Top, oldRect.Top) - 1,
                  std::max(newRect.Right, oldRect.Right) + 1, std::max(newRect.Bottom, oldRect.Bottom) + 1};
    Mask.Clear();
    if (newRect.Width() == 1 && newRect.Height() == 1) MaskFillRect(newRect);
    else if (ellipse && newRect.Width() > 2 && newRect.Height() > 2) MaskFillEllipse(newRect);
    else MaskFillRect(newRect);
    ApplyMask(u, true);
}

void TMapEditor::ApplyRectangle(const TRect& newRect, const TRect& oldRect) { ApplyShape(newRect, oldRect, false); }

void TMapEditor::ApplyEllipse(const TRect& newRect, const TRect& oldRect) { ApplyShape(newRect, oldRect, true); }

void TMapEditor::SeedFill(TPoint cell) {
    if (!Map || !Mask.HasImage() || PenEmpty()) return;
    const int w = Map->Width, h = Map->Height;
    if (cell.X < 0 || cell.Y < 0 || cell.X >= w || cell.Y >= h) return;
    THostBusyCursor busy(Host());
    const bool lower = EditMode == emLower;
    auto keyOf = [&](const TNoxMapLayer& lowerLayer, const TNoxMapLayer& upperLayer, int x, int y) {
        // On the lower layer cells match by kind, so differently joined variants of one terrain
        // fill together; on the upper layer the tile numbers must be equal.
        return lower ? ChipKindOfTile(lowerLayer.GetTile(x, y)) : upperLayer.GetTile(x, y);
    };
    const int key = keyOf(BeforeLower, BeforeUpper, cell.X, cell.Y);
    Mask.Clear();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (keyOf(Map->Lower, Map->Upper, x, y) == key) Mask.ScanLine(y)[x] = 3;
    // Flood through the four edge neighbours, bounded by the cells that are 0.
    std::vector<TPoint> stack{cell};
    if (Mask.ScanLine(cell.Y)[cell.X] == 3) Mask.ScanLine(cell.Y)[cell.X] = kMaskSet;
    while (!stack.empty()) {
        const TPoint p = stack.back();
        stack.pop_back();
        const TPoint next[] = {{p.X - 1, p.Y}, {p.X + 1, p.Y}, {p.X, p.Y - 1}, {p.X, p.Y + 1}};
        for (const TPoint& n : next) {
            // The flood stops at the map's edges, even on a map that wraps.
            if (n.X < 0 || n.Y < 0 || n.X >= w || n.Y >= h) continue;
            uint16_t& m = Mask.ScanLine(n.Y)[n.X];
            if (m == 3) {
                // Marked when pushed, not when popped, so no cell enters the stack twice.
                m = kMaskSet;
                stack.push_back(n);
            }
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Mask.ScanLine(y)[x] == 3) Mask.ScanLine(y)[x] = 0;
    // Nothing to restore: a fill is applied once per press and has no earlier shape to take back.
    ApplyMask({0, 0, w, h}, false);
}

} // namespace zev
