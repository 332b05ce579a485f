#pragma once
// The map editor: the map view turned into the editor of the lower layer, the upper
// layer and the events. This part holds the state, the drawing on top of the view and
// the layer modes' mouse handling: the select, zoom, pen, rectangle, ellipse and fill
// tools with automatic tile joining, the right-button pick, undo and cancel. The
// selection, clipboard, keys and event mode hook in through the virtual operations
// at the end, which do nothing here.
#include "ZEV_RT/HighColorDIB.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_MapLayer.h"
#include "editor/core/EventManager.h"
#include "editor/core/MapViewer.h"

#include <array>
#include <cstdint>

namespace zev {

enum TEditMode : uint8_t { emLower = 0, emUpper = 1, emEvent = 2, emNone = 3 };
enum TEditTool : uint8_t { etSelect = 0, etZoom = 1, etPen = 2, etRectangle = 3, etEllipse = 4, etFill = 5 };

class TMapEditor : public TMapViewer {
public:
    explicit TMapEditor(TViewHost& host, void* owner = nullptr);

    TNotifyEvent OnCursorMove;
    TNotifyEvent OnPenPicked;
    TNotifyEvent OnModeToggle;
    uint8_t EditMode = emNone;
    uint8_t Tool = etSelect;
    TRect CursorRect{-1, -1, -1, -1};
    int PenOffsetX = 0, PenOffsetY = 0;
    int SavedOffsetX = 0, SavedOffsetY = 0;
    TPoint CursorCell{-1, -1};
    bool EventDragging = false;
    TPoint DragTarget;
    TRect Selection;
    TPoint DragStart;
    TPoint PenAnchor;
    TPoint SelectCorner;
    bool Painting = false;
    bool Picking = false;
    bool SkipNextPress = false;
    bool MovingSelection = false;
    TPoint MovePoint;
    bool Lifted = false;
    bool ShiftDown = false;
    bool CtrlDown = false;
    std::array<TNoxCurrentChip, 4> Pens;
    TNoxMapEditUndoManager UndoRing;
    TNoxEventManager EventManager;
    THighColorDIB Mask;
    TNoxMapLayer BeforeLower;
    TNoxMapLayer BeforeUpper;
    TNoxMapLayer* BeforeCurrent = &BeforeLower;
    TNoxMapLayer FloatLower;
    TNoxMapLayer FloatUpper;

    // Operations the main window uses.
    void Reload() override;
    void SetEditMode(int mode);
    void SetTool(int tool);
    TNoxCurrentChip& CurrentPen() { return Pens[EditMode & 3]; }
    void ResetPenOffset();
    bool IsTileMode() const { return EditMode == emLower || EditMode == emUpper; }
    void Undo();
    void EndDrag();
    void HideCursor();

    // Overrides of the view.
    void DrawCell(int col, int row) override;
    void RedrawAll() override;
    void ScrollUpdate() override;
    void PaintBoxPaint() override;

    void DrawCursor();
    void EraseCursor();
    void DrawAreaFrame();

    // Mouse handling. The form sends presses, moves and releases to the Dummy
    // handlers while the editor holds the mouse grab (Captured).
    void PaintBoxMouseMove(int x, int y, TShiftState shift);
    void PaintBoxMouseDown(TMouseButton button, int x, int y, TShiftState shift);
    void DummyPaintBoxMouseDown(TMouseButton button, TShiftState shift);
    void DummyPaintBoxMouseMove(int x, int y, TShiftState shift);
    void DummyPaintBoxMouseUp(TShiftState shift);
    void PaintBoxDblClick();
    void PaintBoxRightDblClick();
    void TriggerTimerTimer();
    void CancelDrag();
    // The mouse left the editor.
    void MouseLeave() { HideCursor(); }
    bool Captured() const { return FCaptured; }
    // The cursor id over the paint box for the present mode and tool.
    int ToolCursor() const;

    // Painting.
    void ZoomAt(int x, int y, TMouseButton button);
    void PlaceChip(int x, int y, bool redraw, bool join, uint8_t recompute, int tile);
    void PlaceChipWrapped(int x, int y, bool redraw, bool join, uint8_t recompute, int tile);
    int PenTileAt(int x, int y);
    void PutBrushCell(int x, int y);
    void StampPen(int x, int y);
    void StrokeLine(TPoint from, TPoint to);
    int BackgroundTile() const;
    void ApplyMask(const TRect& rect, bool restore);
    void ApplyRectangle(const TRect& newRect, const TRect& oldRect);
    void ApplyEllipse(const TRect& newRect, const TRect& oldRect);
    void SeedFill(TPoint cell);

    // The selection, the clipboard and the event mode: nothing here.
    virtual void ClearSelection() {}
    virtual void ShowSelection() {}
    virtual void LiftSelection() {}
    virtual void SelectionMouseDown(int, int) {}
    virtual void SelectionMouseMove(int, int) {}
    virtual void PopupMenu1At(int, int) {}
    virtual void EventMouseDown(TMouseButton, int, int) {}
    virtual void EventMouseMove(int, int) {}
    virtual void EventMouseUp() {}
    virtual void EventDblClick() {}

private:
    bool PenEmpty();
    TRect PenRectAt(TPoint cell);
    void Capture();
    void Release();
    void CopyLayers(TNoxMapLayer& lower, TNoxMapLayer& upper, const TNoxMapLayer& fromLower,
                    const TNoxMapLayer& fromUpper);
    uint16_t& MaskAt(int x, int y);
    void ClipMaskRect(TRect& rect) const;
    void MaskFillRect(const TRect& rect);
    void MaskFillEllipse(const TRect& rect);
    void ApplyShape(const TRect& newRect, const TRect& oldRect, bool ellipse);

    bool FCaptured = false;
};

} // namespace zev
