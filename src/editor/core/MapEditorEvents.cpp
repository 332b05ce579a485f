// The map editor's event mode (the cursor cell, dragging events and start
// positions), the two context menus' states and commands, and the keys.
#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "editor/core/EventDialogPort.h"
#include "editor/core/MapEditor.h"
#include "platform/Clipboard.h"
#include "platform/Exceptions.h"

namespace zev {

namespace {

constexpr uint32_t kDragTargetColour = 0xA0A0A0; // grey (160, 160, 160)
// Start positions share one code space with event ids in the grid. Kind 0 has the code
// kStartPosFirst, kind 1 the next one, and so on, hence the - 1 in the last code. Subtracting
// kStartPosFirst from a code gives the kind back.
constexpr int kStartPosFirst = TNoxEventManager::kStartPosCode;
constexpr int kStartPosLast = TNoxEventManager::kStartPosCode + TNoxMapStartPosition::KindCount - 1;
// The line of the consistency check of a drop whose event is missing.
constexpr int kDropAssertLine = 1654;

} // namespace

// ------------------------------------------------------------------ events on the map

void TMapEditor::RebuildEvents() {
    if (!Map) return;
    // EventAt answers from this grid, not from Map->Events, so a change to an event's cell or to a
    // start position shows up only after a rebuild.
    EventGrid.Build(MapTree, *Map);
    RedrawAll();
    Host().InvalidatePaintBox(ClientRect());
    // A rebuild counts as an edit. Calling this for a mere repaint would mark an untouched map as
    // changed.
    Map->Modified = true;
}

// Gives -1 without a map, without a cursor, or while the grid still belongs to another map.
// Otherwise it is the grid's code for the cell: 0 for a free one, above 0 for an event or a start
// position.
int TMapEditor::CursorCode() const {
    if (!Map || EventGrid.Map() != Map || CursorRect.Left < 0) return -1;
    return EventGrid.EventAt(CursorRect.Left, CursorRect.Top);
}

int TMapEditor::NewEventGraphic() {
    // Graphics are chips counted from 10000: chip 10005 gives 5 and 10143 gives 143, while 9999 or
    // 10144 falls outside the range and gives 0.
    const int graphic = Pens[emEvent].GetChip(0, 0) - 10000;
    return graphic >= 0 && graphic <= 143 ? graphic : 0;
}

void TMapEditor::SetCursorTo(TPoint cell) {
    // The old cursor is erased while CursorRect still names its cell; after the assignment that
    // place would be lost.
    EraseCursor();
    CursorRect = {cell.X, cell.Y, cell.X + 1, cell.Y + 1};
    CursorCell = cell;
    DrawCursor();
    if (OnCursorMove) OnCursorMove();
}

void TMapEditor::EventMouseDown(TMouseButton button, int x, int y) {
    if (button == TMouseButton::Middle) return;
    const TPoint c = PixelToCell(x, y);
    // A right press moves the cursor too, so the menu opened below acts on the cell under the
    // mouse.
    SetCursorTo(c);
    if (button == TMouseButton::Left) {
        // Codes above 0 include the start positions, so they can be dragged just like events.
        if (EventGrid.Map() == Map && EventGrid.EventAt(c.X, c.Y) > 0) {
            EventDragging = true;
            DragTarget = c;
            Capture();
        }
    } else if (Window) {
        Window->PopupMenu(2);
    }
}

void TMapEditor::EventMouseMove(int x, int y) {
    if (!EventDragging) return;
    // Erasing needs the old DragTarget, so it comes before the new cell is stored.
    EraseDragTarget();
    DragTarget = PixelToCell(x, y);
    // Only CursorCell follows the mouse. CursorRect stays on the cell where the drag began, and
    // the drop reads from it what is being moved.
    CursorCell = DragTarget;
    DrawDragTarget();
    DrawCursor();
}

void TMapEditor::EventMouseUp() {
    if (!EventDragging) return;
    EraseDragTarget();
    EventDragging = false;
    // Only a free cell takes the drop. Letting go over another event, or over the starting cell
    // itself, changes nothing.
    if (Map && EventGrid.Map() == Map && EventGrid.EventAt(DragTarget.X, DragTarget.Y) == 0) {
        const int code = CursorCode();
        // A start position is stored in the map tree by its kind, an event in the map by its id,
        // so the code decides which record gets the new cell.
        if (code >= kStartPosFirst && code <= kStartPosLast) {
            if (MapTree) {
                MapTree->StartPositions.SetX(code - kStartPosFirst, DragTarget.X);
                MapTree->StartPositions.SetY(code - kStartPosFirst, DragTarget.Y);
            }
        } else {
            TNoxEventItem* event = Map->Events.Find(code);
            // The grid named an event that the list does not have. EventDragging is already false
            // here, so the exception does not leave a drag open.
            if (!event) throw EAssertionFailed("MapEditor", kDropAssertLine);
            event->X = DragTarget.X;
            event->Y = DragTarget.Y;
        }
        // The cursor goes along with the moved event, and does so before RebuildEvents repaints.
        CursorRect = {DragTarget.X, DragTarget.Y, DragTarget.X + 1, DragTarget.Y + 1};
        RebuildEvents();
    }
    // Reached for accepted and refused drops alike: CursorCell leaves the drag target and agrees
    // with the cursor again.
    CursorCell = CursorPoint();
    DrawCursor();
    if (OnCursorMove) OnCursorMove();
}

void TMapEditor::EventCancelDrag() {
    // Nothing has to be rolled back, because events and CursorRect change only on a drop.
    EraseDragTarget();
    EventDragging = false;
    CursorCell = CursorPoint();
    DrawCursor();
    if (OnCursorMove) OnCursorMove();
}

void TMapEditor::EventDblClick() {
    // ClickMenuItem obeys the stored states, which are stale unless the menu was just opened, so
    // they are worked out first. EventEdit is hidden on a free cell but still enabled when the
    // dialogs are there, so a double click there goes through too; on a start position it is
    // disabled.
    PopupMenu2Popup();
    ClickMenuItem(TEditorMenuItem::EventEdit);
}

void TMapEditor::DrawDragTarget() {
    // The board was drawn for another scroll position, so client coordinates of the current view
    // would not fit its picture.
    if (DrawnX != ViewX || DrawnY != ViewY) return;
    TRect r = CellRectToClient({DragTarget.X, DragTarget.Y, DragTarget.X + 1, DragTarget.Y + 1});
    --r.Left;
    --r.Top;
    DrawSelectionFrame(*FrontBoard, kDragTargetColour, r);
    Host().InvalidatePaintBox(r);
}

void TMapEditor::EraseDragTarget() {
    if (DrawnX != ViewX || DrawnY != ViewY) return;
    // The frame reaches one pixel into the cells to the left and above.
    const TRect cells{DragTarget.X - 1, DragTarget.Y - 1, DragTarget.X + 1, DragTarget.Y + 1};
    // For a target at (5, 3) this repaints columns 4 and 5 of rows 2 and 3. It also wipes whatever
    // else was drawn there, so the area frame and the cursor are put back afterwards.
    RedrawCellRect(cells);
    DrawAreaFrame();
    if (EditMode == emEvent && CursorRect.Left >= 0) DrawCursor();
}

// ------------------------------------------------------------------ the menus

void TMapEditor::PopupMenu1Popup() {
    auto set = [this](TEditorMenuItem item, bool enabled) { MenuStates[size_t(item)] = {true, enabled, false}; };
    const bool selected = HasSelection();
    set(TEditorMenuItem::MapChipsCut, selected);
    set(TEditorMenuItem::MapChipsCopy, selected);
    set(TEditorMenuItem::MapChipsPaste, Clipboard().Has(kChipsClipboardFormat));
    set(TEditorMenuItem::MapChipsClear, selected);
    set(TEditorMenuItem::MapChipsSelectAll, true);
}

void TMapEditor::PopupMenu2Popup() {
    const int a = CursorCode();
    // The commands that open a window need the event windows' port.
    const bool dialogs = EventDialogPort() != nullptr;
    // EventNew and EventEdit take turns: a code of 0 or less shows the first, a code above 0 the
    // second, and the one shown is the default. Start position codes leave EventEdit disabled.
    auto set = [this](TEditorMenuItem item, bool visible, bool enabled, bool isDefault) {
        MenuStates[size_t(item)] = {visible, enabled, isDefault};
    };
    set(TEditorMenuItem::EventNew, a <= 0, dialogs, a <= 0);
    set(TEditorMenuItem::EventEdit, a > 0, dialogs && a<kStartPosFirst, a> 0);
    set(TEditorMenuItem::EventCut, true, a > 0, false);
    set(TEditorMenuItem::EventCopy, true, a > 0, false);
    set(TEditorMenuItem::EventPaste, true, a <= 0 && TNoxEventManager::ClipboardHasCell(), false);
    set(TEditorMenuItem::EventDelete, true, a > 0, false);
    set(TEditorMenuItem::EventMoveEvent, true, dialogs && a <= 0, false);
    set(TEditorMenuItem::SetPartyPosition, true, a <= 0, false);
    set(TEditorMenuItem::SetShipPosition, true, dialogs && a <= 0, false);
}

void TMapEditor::ClickMenuItem(TEditorMenuItem item) {
    // The state is the one left by the last PopupMenu1Popup or PopupMenu2Popup, so callers that
    // skip the menu must run the matching one first.
    if (!MenuState(item).Enabled) return;
    switch (item) {
    case TEditorMenuItem::MapChipsCut: Menu_MapChips_CutClick(); break;
    case TEditorMenuItem::MapChipsCopy: Menu_MapChips_CopyClick(); break;
    case TEditorMenuItem::MapChipsPaste: Menu_MapChips_PasteClick(); break;
    case TEditorMenuItem::MapChipsClear: Menu_MapChips_ClearClick(); break;
    case TEditorMenuItem::MapChipsSelectAll: Menu_MapChips_SelectAllClick(); break;
    case TEditorMenuItem::EventNew:
    case TEditorMenuItem::EventEdit: Menu_Event_EditClick(); break;
    case TEditorMenuItem::EventCut: Menu_Event_CutClick(); break;
    case TEditorMenuItem::EventCopy: Menu_Event_CopyClick(); break;
    case TEditorMenuItem::EventPaste: Menu_Event_PasteClick(); break;
    case TEditorMenuItem::EventDelete: Menu_Event_DeleteClick(); break;
    case TEditorMenuItem::EventMoveEvent: Menu_Event_MoveEventClick(); break;
    case TEditorMenuItem::SetPartyPosition: Menu_SetPartyPositionClick(); break;
    case TEditorMenuItem::SetShipPosition: Menu_SetShipPositionClick(); break;
    }
}

void TMapEditor::Menu_MapChips_CutClick() {
    // The order matters: ClearChips ends by dropping the selection, and CopyChips does nothing
    // without one.
    CopyChips();
    ClearChips();
}

void TMapEditor::Menu_MapChips_CopyClick() {
    CopyChips();
    ClearSelection();
}

void TMapEditor::Menu_MapChips_PasteClick() { PasteChips(); }

void TMapEditor::Menu_MapChips_ClearClick() { ClearChips(); }

void TMapEditor::Menu_MapChips_SelectAllClick() { SelectAll(); }

namespace {
// Ends a drag and paints at once before an event command runs.
void Prepare(TMapEditor& editor, bool cancelDrag) {
    if (cancelDrag) editor.CancelDrag();
    if (editor.Window) editor.Window->UpdateNow();
}
} // namespace

void TMapEditor::Menu_Event_EditClick() {
    Prepare(*this, true);
    EventManager.EditAt(CursorPoint(), NewEventGraphic());
}

void TMapEditor::Menu_Event_CutClick() {
    Prepare(*this, true);
    EventManager.CutAt(CursorPoint());
    // The cursor has not moved, but what lies under it may have changed, so listeners are told to
    // look again. Copying leaves the cell alone and skips this.
    if (OnCursorMove) OnCursorMove();
}

void TMapEditor::Menu_Event_CopyClick() {
    Prepare(*this, true);
    EventManager.CopyAt(CursorPoint());
}

void TMapEditor::Menu_Event_PasteClick() {
    Prepare(*this, true);
    EventManager.PasteAt(CursorPoint());
    if (OnCursorMove) OnCursorMove();
}

void TMapEditor::Menu_Event_DeleteClick() {
    Prepare(*this, true);
    EventManager.DeleteAt(CursorPoint());
    if (OnCursorMove) OnCursorMove();
}

void TMapEditor::Menu_Event_MoveEventClick() {
    Prepare(*this, false);
    EventManager.CreateTeleportEventAt(CursorPoint());
}

void TMapEditor::Menu_SetPartyPositionClick() {
    Prepare(*this, false);
    EventManager.SetPartyStartAt(CursorPoint());
}

void TMapEditor::Menu_SetShipPositionClick() {
    Prepare(*this, false);
    EventManager.SetVehicleStartAt(CursorPoint());
}

// ------------------------------------------------------------------ keys

bool TMapEditor::CMChildKey(TEditorKey key, TShiftState shift) {
    // Tested before the modes, so undo works in each of them.
    if (key == TEditorKey::Z && shift.Ctrl) {
        Undo();
        return true;
    }
    auto click = [this](TEditorMenuItem item) {
        ClickMenuItem(item);
        // The key counts as handled even when the item is disabled and nothing happens.
        return true;
    };
    if (IsTileMode()) {
        if (Tool != etSelect) return false;
        // Refreshes the enabled states that ClickMenuItem checks, as the menu itself was not
        // opened.
        PopupMenu1Popup();
        if (key == TEditorKey::Delete) return click(TEditorMenuItem::MapChipsClear);
        if (!shift.Ctrl) return false;
        switch (key) {
        case TEditorKey::A: return click(TEditorMenuItem::MapChipsSelectAll);
        case TEditorKey::C: return click(TEditorMenuItem::MapChipsCopy);
        case TEditorKey::V: return click(TEditorMenuItem::MapChipsPaste);
        case TEditorKey::X: return click(TEditorMenuItem::MapChipsCut);
        default: return false;
        }
    }
    if (EditMode != emEvent || CursorRect.Left < 0) return false;
    switch (key) {
    case TEditorKey::Left:
    case TEditorKey::Right:
    case TEditorKey::Up:
    // An arrow key is consumed even at the map's edge, where the cursor stays put.
    case TEditorKey::Down: MoveCursorByKey(key); return true;
    default: break;
    }
    PopupMenu2Popup();
    if (key == TEditorKey::Delete) return click(TEditorMenuItem::EventDelete);
    if (key == TEditorKey::Enter) return click(TEditorMenuItem::EventEdit);
    if (!shift.Ctrl) return false;
    switch (key) {
    case TEditorKey::C: return click(TEditorMenuItem::EventCopy);
    case TEditorKey::V: return click(TEditorMenuItem::EventPaste);
    case TEditorKey::X: return click(TEditorMenuItem::EventCut);
    default: return false;
    }
}

void TMapEditor::MoveCursorByKey(TEditorKey key) {
    TPoint n = CursorPoint();
    switch (key) {
    case TEditorKey::Left: --n.X; break;
    case TEditorKey::Right: ++n.X; break;
    case TEditorKey::Up: --n.Y; break;
    default: ++n.Y; break;
    }
    // Both scroll positions are read before anything moves, so the four tests below compare with
    // the same view.
    const int h = Host().Position(TBarKind::Horizontal), hp = Host().Page(TBarKind::Horizontal);
    const int v = Host().Position(TBarKind::Vertical), vp = Host().Page(TBarKind::Vertical);
    if (!InsideMap(n.X, n.Y)) return;
    SetCursorTo(n);
    // Scrolls just far enough to show the whole cell. With CellSize 16, position 8 and page 320,
    // column 20 is cut off: 328 / 16 is 20, so the position becomes 20 * 16 + 16 - 320 = 16.
    if (n.X >= (h + hp) / CellSize) Host().SetPosition(TBarKind::Horizontal, n.X * CellSize + CellSize - hp);
    if (n.Y >= (v + vp) / CellSize) Host().SetPosition(TBarKind::Vertical, n.Y * CellSize + CellSize - vp);
    // The same for the near edge: at position 40 column 2 is partly hidden, 40 / 16 is 2, and the
    // position goes back to 32.
    if (h / CellSize >= n.X) Host().SetPosition(TBarKind::Horizontal, n.X * CellSize);
    if (v / CellSize >= n.Y) Host().SetPosition(TBarKind::Vertical, n.Y * CellSize);
}

} // namespace zev
