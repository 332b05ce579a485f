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
#include <functional>

namespace zev {

enum TEditMode : uint8_t { emLower = 0, emUpper = 1, emEvent = 2, emNone = 3 };
enum TEditTool : uint8_t { etSelect = 0, etZoom = 1, etPen = 2, etRectangle = 3, etEllipse = 4, etFill = 5 };

// The private clipboard format of a block of tiles: uint16 W, uint16 H, then for
// each column x and each row y the lower and the upper tile as uint16, all
// little-endian (4 x W x H + 4 bytes).
inline constexpr int kChipsClipboardFormat = 562;

// The items of the two context menus: PopupMenu1 (tiles) and PopupMenu2 (events).
enum class TEditorMenuItem : uint8_t {
    MapChipsCut,
    MapChipsCopy,
    MapChipsPaste,
    MapChipsClear,
    MapChipsSelectAll,
    EventNew,
    EventEdit,
    EventCut,
    EventCopy,
    EventPaste,
    EventDelete,
    EventMoveEvent,
    SetPartyPosition,
    SetShipPosition,
};
inline constexpr int kEditorMenuItemCount = 14;

struct TMenuItemState {
    bool Visible = true;
    bool Enabled = true;
    bool Default = false;
};

// The keys the editor acts on (with Ctrl where the rule says so).
enum class TEditorKey : uint8_t { Other, Z, A, C, V, X, Delete, Enter, Left, Right, Up, Down };

// What the editor asks of its form beyond the view's host: the selection's mouse
// area, the repaint of the ants, the context menus and an immediate repaint.
class IMapEditorWindow {
public:
    virtual ~IMapEditorWindow() = default;
    // Places SelectArea over the pixel rectangle of the paint box and shows it, or hides it.
    virtual void ShowSelectArea(const TRect& bounds, bool visible) = 0;
    // Asks for a repaint of the outline of the rectangle only; this request does not
    // count as a pending paint.
    virtual void InvalidateAnts(const TRect& rect) = 0;
    // Opens PopupMenu1 (1) or PopupMenu2 (2) at the mouse.
    virtual void PopupMenu(int menu) = 0;
    // Paints what is pending at once.
    virtual void UpdateNow() = 0;
};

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
    // The form's side of the editor (none in tests that do not look at it).
    IMapEditorWindow* Window = nullptr;
    // The millisecond clock of the ants' counter (a steady clock unless replaced).
    std::function<uint32_t()> Clock;
    std::array<TMenuItemState, kEditorMenuItemCount> MenuStates{};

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

    // The selection of tiles.
    bool HasSelection() const {
        return Selection.Left != 0 || Selection.Top != 0 || Selection.Right != 0 || Selection.Bottom != 0;
    }
    void ClearSelection();
    void ShowSelection();
    void LiftSelection();
    void CopyChips();
    void PasteChips();
    void ClearChips();
    void SelectAll();
    void DrawAnts();
    void AnimateSelectionTimerTimer() { DrawAnts(); }
    // The ants are painted over the board: with the select tool and a selection,
    // around AntsRect with the clock's counter.
    bool AntsShown() const { return Tool == etSelect && HasSelection(); }
    TRect AntsRect() const { return CellRectToClient(Selection); }
    uint32_t AntsCounter() const;
    // The select tool's drag (the press, the moves while painting).
    void SelectionMouseDown(int x, int y);
    void SelectionMouseMove(int x, int y);
    // Moving the selection through SelectArea; positions are screen coordinates.
    void SelectAreaMouseDown(TMouseButton button, TPoint screen);
    void SelectAreaMouseMove(TPoint screen);
    void SelectAreaMouseUp();

    // The events of the map changed: the grid is rebuilt and the map redrawn.
    void RebuildEvents();
    // The event mode's mouse.
    void EventMouseDown(TMouseButton button, int x, int y);
    void EventMouseMove(int x, int y);
    void EventMouseUp();
    void EventCancelDrag();
    void EventDblClick();
    void DrawDragTarget();
    void EraseDragTarget();
    // The grid code of the cursor cell (-1 without one or outside the map).
    int CursorCode() const;
    // The graphic a new event gets: the event pen's tile minus 10000, 0 when that
    // is not a character of the sheet.
    int NewEventGraphic();

    // The menus: the popup handlers set MenuStates; a click does nothing on a
    // disabled item.
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    const TMenuItemState& MenuState(TEditorMenuItem item) const { return MenuStates[size_t(item)]; }
    void ClickMenuItem(TEditorMenuItem item);
    void Menu_MapChips_CutClick();
    void Menu_MapChips_CopyClick();
    void Menu_MapChips_PasteClick();
    void Menu_MapChips_ClearClick();
    void Menu_MapChips_SelectAllClick();
    void Menu_Event_EditClick();
    void Menu_Event_CutClick();
    void Menu_Event_CopyClick();
    void Menu_Event_PasteClick();
    void Menu_Event_DeleteClick();
    void Menu_Event_MoveEventClick();
    void Menu_SetPartyPositionClick();
    void Menu_SetShipPositionClick();
    // A key pressed in any control of the editor; answers whether a rule acted.
    bool CMChildKey(TEditorKey key, TShiftState shift);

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
    bool InsideMap(int x, int y) const;
    TPoint CursorPoint() const { return {CursorRect.Left, CursorRect.Top}; }
    void SetCursorTo(TPoint cell);
    void MoveCursorByKey(TEditorKey key);
    void RedrawCellRect(const TRect& cells);

    bool FCaptured = false;
};

} // namespace zev
