// The map editor's event mode and its menus and keys: the cursor cell, dragging
// start positions and events, the drop rule and its consistency failure, double
// clicks, the two menus' states, the key rules by mode and tool, and the arrow keys'
// scrolling.
#include "editor/core/EditorFixture.h"
#include "editor/core/EventDialogPort.h"
#include "editor/core/MapEditorWindow.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace zev;
using zevtest::TEditorFixture;

namespace {

// Records the event editor's runs and answers Cancel everywhere.
class TRecordingPort final : public IEventDialogPort {
public:
    // Puts itself in as the global port and keeps the one it replaced, which the destructor
    // restores. The class shares its name with one in another test file; the unnamed namespace
    // keeps the two apart.
    TRecordingPort() : FOld(SetEventDialogPort(this)) {}
    ~TRecordingPort() override { SetEventDialogPort(FOld); }
    std::vector<int32_t> EditorRuns;
    int TeleportRuns = 0, VehicleRuns = 0;

    // Leaves onApply uncalled, so the map stays as it was and a test can look at the ids of the
    // runs alone.
    void RunEventEditor(TNoxMapTree*, TNoxMap*, int32_t eventId, TNoxEventItem&, bool,
                        const std::function<void(const TNoxEventItem&)>&) override {
        EditorRuns.push_back(eventId);
    }
    // Counts the call and answers Cancel, so no teleport event is added.
    bool RunTeleport(TNoxEventScriptList&, int32_t, TNoxEventItem*, TNoxMapTree*, TNoxMap*) override {
        ++TeleportRuns;
        return false;
    }
    std::optional<int> RunVehicleChoice() override {
        ++VehicleRuns;
        return std::nullopt;
    }

private:
    IEventDialogPort* FOld;
};

// An editor in event mode on a map with events 1 at (7, 7) and 2 at (9, 3), the
// party's start at (2, 2) and the airship's at (4, 4) on this map.
struct TEventFixture : TEditorFixture {
    zevtest::TRecordingWindow Window;
    // Declared in the fixture so that the clipboard is replaced for exactly as long as the editor
    // under test lives.
    TScopedMemoryClipboard Board;
    TRecordingPort Port;

    // The base has left the editor in a layer mode with the pen. Events and start positions are
    // written past the editor here, so the grid has to be rebuilt before it shows them.
    TEventFixture() {
        Ed.Window = &Window;
        AddEvent(1, 7, 7);
        AddEvent(2, 9, 3);
        TNoxMapStartPosition& starts = Project.Tree.StartPositions;
        starts.SetMapId(0, 1);
        starts.SetX(0, 2);
        starts.SetY(0, 2);
        starts.SetMapId(3, 1);
        starts.SetX(3, 4);
        starts.SetY(3, 4);
        Ed.SetEditMode(emEvent);
        Ed.RebuildEvents();
        // Comes last, so that a set flag in a test means the test's own action changed the map and
        // not this preparation.
        Map().Modified = false;
    }
    void AddEvent(int32_t id, int x, int y) {
        TNoxEventItem& ev = Map().Events.GetOrAdd(id);
        ev.X = x;
        ev.Y = y;
    }
    TNoxMapStartPosition& Starts() { return Project.Tree.StartPositions; }
    // What the grid shows on a cell: 0 for nothing, the id of an event, or 60001 plus the kind of
    // a start position, so 60001 for the party and 60004 for the airship.
    int Code(int x, int y) const { return Ed.EventGrid.EventAt(x, y); }
    // Presses at a cell and drags to another, released there.
    void Drag(TPoint from, TPoint to) {
        // On an occupied cell the press takes the capture, and the move and the release then go
        // through the capture box. If the press started no drag, Release does nothing.
        Press(from.X, from.Y);
        MoveTo(to.X, to.Y);
        Release();
    }
};

} // namespace

TEST(MapEditorEventMode, PressSetsTheCursorCell) {
    TEventFixture f;
    // Building the fixture may already have raised the counter, so the test compares with its
    // value now and not with 0.
    const int moves = f.CursorMoves;
    f.Press(5, 6);
    EXPECT_EQ(f.Ed.CursorRect.Left, 5);
    // The rectangle is in cells and excludes its right and bottom edges: cell (5, 6) gives Left 5
    // and Bottom 7.
    EXPECT_EQ(f.Ed.CursorRect.Bottom, 7);
    EXPECT_EQ(f.Ed.CursorCell, (TPoint{5, 6}));
    EXPECT_GT(f.CursorMoves, moves);
    EXPECT_FALSE(f.Ed.Captured()); // an empty cell starts no drag
    f.Press(3, 3, TMouseButton::Right);
    // A right press in event mode opens menu 2, and it also sets the cursor cell, since the menu's
    // commands act on that cell.
    EXPECT_EQ(f.Window.Menus, std::vector<int>{2});
    EXPECT_EQ(f.Ed.CursorRect.Left, 3);
}

TEST(MapEditorEventMode, DraggingStartPositionsAndEvents) {
    {
        TEventFixture f;
        // Dropping on a free cell changes x and y and keeps the map id; the grid must show the
        // code on the new cell and nothing on the old one.
        f.Drag({2, 2}, {5, 5});
        EXPECT_EQ(f.Starts().GetX(0), 5);
        EXPECT_EQ(f.Starts().GetY(0), 5);
        EXPECT_EQ(f.Starts().GetMapId(0), 1);
        EXPECT_EQ(f.Code(5, 5), 60001);
        EXPECT_EQ(f.Code(2, 2), 0);
        EXPECT_EQ(f.Ed.CursorRect.Left, 5);
        EXPECT_TRUE(f.Map().Modified);
        EXPECT_FALSE(f.Ed.Captured());
    }
    {
        TEventFixture f;
        f.Drag({7, 7}, {8, 1});
        EXPECT_EQ(f.Map().Events.Find(1)->X, 8);
        EXPECT_EQ(f.Map().Events.Find(1)->Y, 1);
        EXPECT_EQ(f.Code(8, 1), 1); // the grid was rebuilt
        EXPECT_EQ(f.Code(7, 7), 0);
    }
    // Onto an event, onto a start position, outside the map, or cancelled by a
    // press of the other button: nothing moves.
    using TStep = void (*)(TEventFixture&);
    // Each step gets a fixture of its own and starts from the party's mark on (2, 2), so the same
    // checks can follow every one of them.
    const std::pair<const char*, TStep> refused[] = {
        {"onto an event",
         [](TEventFixture& f) {
             f.Drag({2, 2}, {9, 3});
         }},
        {"onto the airship",
         [](TEventFixture& f) {
             f.Drag({2, 2}, {4, 4});
         }},
        {"outside the map",
         [](TEventFixture& f) {
             // The map has 20 columns, so column 25 lies beyond its right edge.
             f.Drag({2, 2}, {25, 3});
         }},
        {"cancelled",
         [](TEventFixture& f) {
             f.Press(2, 2);
             f.MoveTo(5, 5);
             // The drag holds the capture, so this press goes to the capture box and ends the drag
             // there. The release after it must not count as a drop.
             f.Press(5, 5, TMouseButton::Right);
             f.Release();
         }},
    };
    for (const auto& [name, step] : refused) {
        SCOPED_TRACE(name);
        TEventFixture f;
        step(f);
        EXPECT_EQ(f.Starts().GetX(0), 2);
        EXPECT_EQ(f.Starts().GetY(0), 2);
        EXPECT_EQ(f.Code(2, 2), 60001);
        EXPECT_FALSE(f.Ed.EventDragging);
        EXPECT_FALSE(f.Map().Modified);
        // A refused drop leaves the cursor on the cell where the drag began and not on the cell
        // under the mouse.
        EXPECT_EQ(f.Ed.CursorCell, (TPoint{2, 2}));
    }
}

TEST(MapEditorEventMode, DragTargetFrameIsGreyAndOnePixelLargerUpAndLeft) {
    TEventFixture f;
    f.Press(7, 7);
    // The button stays down: the frame belongs to a running drag and would be gone after a
    // release.
    f.MoveTo(3, 5);
    // The surface refers to the board's own pixels, so the read after the later move sees the
    // redrawn picture without fetching it again.
    const TSurface16 s = f.Ed.FrontBoard->Surface();
    auto pixel = [&](int x, int y) { return s.ScanLine(y)[x]; };
    const TRect r = f.Ed.CellRectToClient({3, 5, 4, 6});
    // The board holds 16-bit pixels, so the colours are converted the same way and can be compared
    // exactly.
    const uint16_t grey = ColorTo565(160, 160, 160), black = ColorTo565(0, 0, 0), white = ColorTo565(255, 255, 255);
    // From outside to inside the frame is black, grey, white. On the left and top the black line
    // lies one pixel outside the cell; on the right it is the cell's last pixel column. The offset
    // of 10 keeps the samples clear of the corners.
    EXPECT_EQ(pixel(r.Left - 1, r.Top + 10), black);
    EXPECT_EQ(pixel(r.Left, r.Top + 10), grey);
    EXPECT_EQ(pixel(r.Left + 1, r.Top + 10), white);
    EXPECT_EQ(pixel(r.Left + 10, r.Top - 1), black);
    EXPECT_EQ(pixel(r.Left + 10, r.Top), grey);
    EXPECT_EQ(pixel(r.Right - 1, r.Top + 10), black);
    EXPECT_EQ(pixel(r.Right - 2, r.Top + 10), grey);
    // Moving on erases it.
    f.MoveTo(12, 12);
    // What lies under the frame depends on the map's picture, so the test asks only that the grey
    // is gone.
    EXPECT_NE(pixel(r.Left, r.Top + 10), grey);
}

TEST(MapEditorEventMode, DropOfAnEventMissingFromTheMapIsAConsistencyFailure) {
    TEventFixture f;
    f.Press(9, 3);
    f.MoveTo(10, 10);
    // Removes the event behind the editor's back while the drag still refers to it, so the drop
    // finds no event to move.
    f.Map().Events.Delete(2);
    try {
        f.Ed.DummyPaintBoxMouseUp({});
        // FAIL records the failure and returns from the test; it throws nothing, so the handler
        // below does not catch it.
        FAIL() << "no failure";
    } catch (const EAssertionFailed& e) {
        // Only parts of the message are matched, the unit's name and the number, so the rest of
        // its wording is free to change.
        EXPECT_NE(std::string(e.what()).find("MapEditor"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("1654"), std::string::npos);
    }
}

TEST(MapEditorEventMode, DoubleClicksEditOrCreate) {
    TEventFixture f;
    // Replays the order of mouse events in a double click. On an occupied cell the last press
    // would start a drag if it were not skipped, and the editor would be left holding the capture.
    auto dbl = [&](int x, int y) {
        f.Press(x, y);
        f.Release();
        f.Ed.PaintBoxDblClick();
        f.Press(x, y); // the double click's own press is skipped
    };
    dbl(12, 12);
    dbl(7, 7);
    dbl(2, 2);
    // The empty cell offers a new event with id 3, as 1 and 2 are taken; (7, 7) opens event 1. The
    // start position on (2, 2) opens nothing, so there is no third entry.
    EXPECT_EQ(f.Port.EditorRuns, (std::vector<int32_t>{3, 1}));
    EXPECT_FALSE(f.Ed.Captured());
}

TEST(MapEditorMenus, TileMenuStates) {
    for (bool selection : {false, true})
        for (bool block : {false, true}) {
            SCOPED_TRACE(testing::Message() << selection << block);
            TEditorFixture f;
            TScopedMemoryClipboard board;
            f.Ed.SetTool(etSelect);
            if (selection) f.Ed.SelectAll();
            // Eight bytes are a block of a single cell: four of header and four for the tile. The
            // other branch puts an event cell there, which must not enable the tile paste.
            if (block) board.Board().Put(kChipsClipboardFormat, {1, 0, 1, 0, 0, 0, 0, 0});
            else board.Board().Put(563, {0, 0, 0, 0});
            // The states are worked out when the menu pops up, so the selection and the clipboard
            // must be ready before this call.
            f.Ed.PopupMenu1Popup();
            EXPECT_EQ(f.Ed.MenuState(TEditorMenuItem::MapChipsCut).Enabled, selection);
            EXPECT_EQ(f.Ed.MenuState(TEditorMenuItem::MapChipsCopy).Enabled, selection);
            EXPECT_EQ(f.Ed.MenuState(TEditorMenuItem::MapChipsClear).Enabled, selection);
            EXPECT_EQ(f.Ed.MenuState(TEditorMenuItem::MapChipsPaste).Enabled, block);
            EXPECT_TRUE(f.Ed.MenuState(TEditorMenuItem::MapChipsSelectAll).Enabled);
        }
}

TEST(MapEditorMenus, EventMenuStates) {
    using I = TEditorMenuItem;
    struct Case {
        const char* Name;
        TPoint Cell;
        bool Block;
        // Visible New/Edit, default New/Edit, enabled: Edit, Cut/Copy/Delete, Paste, the three of an empty cell.
        bool NewShown, EditEnabled, Occupied, PasteEnabled;
    };
    // Each kind of cell comes without and with a cell block on the clipboard. Paste needs both the
    // block and an empty cell, so it is enabled in the second case alone.
    const Case cases[] = {
        {"empty", {12, 12}, false, true, true, false, false}, {"empty, block", {12, 12}, true, true, true, false, true},
        {"event", {7, 7}, false, false, true, true, false},   {"event, block", {7, 7}, true, false, true, true, false},
        {"start", {2, 2}, false, false, false, true, false},  {"start, block", {2, 2}, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TEventFixture f;
        // Without a cell block the clipboard is not left empty but holds another format, so a
        // disabled Paste shows that the format is checked.
        f.Board.Board().Put(c.Block ? 563 : kChipsClipboardFormat, {1, 0, 0, 0, 0});
        // Press and release on the same cell set the cursor cell and leave the event or start
        // position where it is.
        f.Press(c.Cell.X, c.Cell.Y);
        f.Release();
        f.Ed.PopupMenu2Popup();
        const TMenuItemState &n = f.Ed.MenuState(I::EventNew), &e = f.Ed.MenuState(I::EventEdit);
        EXPECT_EQ(n.Visible, c.NewShown);
        EXPECT_EQ(n.Default, c.NewShown);
        EXPECT_EQ(e.Visible, !c.NewShown);
        EXPECT_EQ(e.Default, !c.NewShown);
        EXPECT_EQ(e.Enabled, c.EditEnabled);
        for (I item : {I::EventCut, I::EventCopy, I::EventDelete}) EXPECT_EQ(f.Ed.MenuState(item).Enabled, c.Occupied);
        EXPECT_EQ(f.Ed.MenuState(I::EventPaste).Enabled, c.PasteEnabled);
        for (I item : {I::EventMoveEvent, I::SetPartyPosition, I::SetShipPosition})
            EXPECT_EQ(f.Ed.MenuState(item).Enabled, !c.Occupied);
    }
}

TEST(MapEditorMenus, DialogCommandsNeedTheEventWindows) {
    TEventFixture f;
    SetEventDialogPort(nullptr);
    // On an empty cell the dialog commands are otherwise enabled, so here the lack of a port is
    // what disables them.
    f.Press(12, 12);
    f.Release();
    f.Ed.PopupMenu2Popup();
    using I = TEditorMenuItem;
    for (I item : {I::EventNew, I::EventEdit, I::EventMoveEvent, I::SetShipPosition})
        EXPECT_FALSE(f.Ed.MenuState(item).Enabled);
    // The party's position is set without a dialog, so the command does not depend on the port.
    EXPECT_TRUE(f.Ed.MenuState(I::SetPartyPosition).Enabled);
    SetEventDialogPort(&f.Port);
}

TEST(MapEditorMenus, EventCommandsRunOnTheCursorCell) {
    TEventFixture f;
    f.Press(7, 7);
    f.Release();
    f.Ed.PopupMenu2Popup();
    // Taken after the press and the popup, so that the one move expected below comes from the
    // command itself.
    const int moves = f.CursorMoves;
    f.Ed.ClickMenuItem(TEditorMenuItem::EventCut);
    EXPECT_EQ(f.Map().Events.Find(1), nullptr);
    EXPECT_TRUE(f.Board.Board().Has(563));
    EXPECT_EQ(f.Code(7, 7), 0); // RebuildEvents ran
    EXPECT_EQ(f.CursorMoves, moves + 1);
    EXPECT_EQ(f.Window.Updates, 1);
    f.Press(12, 12);
    f.Release();
    f.Ed.PopupMenu2Popup();
    f.Ed.ClickMenuItem(TEditorMenuItem::EventPaste);
    // A code above 0 and below 60001 is an event's id, which shows that an event was pasted and
    // not a start position.
    EXPECT_GT(f.Code(12, 12), 0);
    EXPECT_LT(f.Code(12, 12), 60001);
    // The paste has filled the cell, so the menu must pop up again to work out the new states; the
    // click that follows then meets a disabled item.
    f.Ed.PopupMenu2Popup();
    f.Ed.ClickMenuItem(TEditorMenuItem::SetPartyPosition); // occupied now: disabled
    EXPECT_EQ(f.Starts().GetX(0), 2);
}

TEST(MapEditorKeys, RulesByModeAndTool) {
    // Layer mode with the select tool: Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V, Del.
    {
        TEditorFixture f;
        TScopedMemoryClipboard board;
        f.Ed.SetTool(etSelect);
        // The second field of the shift state is Ctrl. The result tells whether the editor made
        // use of the key.
        EXPECT_TRUE(f.Ed.CMChildKey(TEditorKey::A, {false, true}));
        EXPECT_TRUE(f.Ed.HasSelection());
        EXPECT_TRUE(f.Ed.CMChildKey(TEditorKey::C, {false, true}));
        // Copying takes the selection away, so the one found after Ctrl+V can only be the pasted
        // block's.
        EXPECT_FALSE(f.Ed.HasSelection());
        // The whole map was selected: a header of 4 bytes and 4 for each of its 20 * 15 cells,
        // 1204 in all.
        EXPECT_EQ(board.Board().Get(kChipsClipboardFormat)->size(), 4u + 4 * 20 * 15);
        f.Ed.CMChildKey(TEditorKey::V, {false, true});
        EXPECT_TRUE(f.Ed.HasSelection());
        EXPECT_EQ(f.Ed.UndoRing.Depth, 1);
        // Acts on the selection that the paste left, and adds the second undo step after the
        // paste's own.
        f.Ed.CMChildKey(TEditorKey::Delete, {});
        EXPECT_FALSE(f.Ed.HasSelection());
        EXPECT_EQ(f.Ed.UndoRing.Depth, 2);
        f.Ed.CMChildKey(TEditorKey::A, {false, true});
        // The block from Ctrl+C is removed, so the one found after Ctrl+X must have been written
        // by the cut.
        board.Board().Clear();
        f.Ed.CMChildKey(TEditorKey::X, {false, true});
        EXPECT_TRUE(board.Board().Has(kChipsClipboardFormat));
        EXPECT_EQ(f.Ed.UndoRing.Depth, 3);
        // Ctrl+Z in any mode.
        EXPECT_TRUE(f.Ed.CMChildKey(TEditorKey::Z, {false, true}));
        // Undo takes back the cut and leaves the steps of the paste and the delete.
        EXPECT_EQ(f.Ed.UndoRing.Depth, 2);
        // Without Ctrl the letters do nothing.
        EXPECT_FALSE(f.Ed.CMChildKey(TEditorKey::A, {}));
        EXPECT_FALSE(f.Ed.HasSelection());
    }
    // Layer mode with the pen tool: Ctrl+C leaves the clipboard alone.
    {
        TEditorFixture f;
        TScopedMemoryClipboard board;
        // A mark under an unrelated format: finding it still there afterwards shows that the key
        // did not touch the clipboard.
        board.Board().Put(99, {1});
        EXPECT_FALSE(f.Ed.CMChildKey(TEditorKey::C, {false, true}));
        EXPECT_FALSE(f.Ed.CMChildKey(TEditorKey::A, {false, true}));
        EXPECT_TRUE(board.Board().Has(99));
        EXPECT_FALSE(f.Ed.HasSelection());
    }
    // Event mode.
    {
        TEventFixture f;
        // No cursor cell: nothing.
        for (TEditorKey key : {TEditorKey::C, TEditorKey::X, TEditorKey::V, TEditorKey::Delete, TEditorKey::Enter})
            EXPECT_FALSE(f.Ed.CMChildKey(key, {false, true}));
        EXPECT_TRUE(f.Port.EditorRuns.empty());
        f.Press(12, 12);
        f.Release();
        // Enter on an empty cell offers a new event, here with the free id 3. The port cancels, so
        // the map keeps its two events.
        f.Ed.CMChildKey(TEditorKey::Enter, {});
        EXPECT_EQ(f.Port.EditorRuns, std::vector<int32_t>{3});
        f.Press(2, 2);
        f.Release();
        f.Ed.CMChildKey(TEditorKey::Enter, {});
        EXPECT_EQ(f.Port.EditorRuns.size(), 1u); // a start position: no dialog
        f.Press(9, 3);
        f.Release();
        f.Ed.CMChildKey(TEditorKey::C, {false, true});
        EXPECT_TRUE(f.Board.Board().Has(563));
        f.Ed.CMChildKey(TEditorKey::Delete, {});
        EXPECT_EQ(f.Map().Events.Find(2), nullptr);
        EXPECT_EQ(f.Code(9, 3), 0);
    }
}

TEST(MapEditorKeys, ArrowsMoveTheCursorAndScrollTheCrossedEdge) {
    TEventFixture f; // 20 x 15 at 32 pixels in a 640 x 480 view: all of it shown
    // The view shrinks to 10 columns by 7.5 rows, which leaves 320 pixels to scroll across and 240
    // down. MapFrameResize must follow, or the bars would keep their former page.
    f.Host.Client = {320, 240};
    f.Ed.MapFrameResize();
    ASSERT_EQ(f.Host.Page(TBarKind::Horizontal), 320);
    struct Case {
        TPoint From;
        TEditorKey Key;
        TPoint Scroll; // the bars before the key
        TPoint To;
        TPoint ScrollAfter;
    };
    // Scrolling goes just far enough to show the new cell. Right to column 10: its right edge is
    // at 352, 32 past the view of 320, so the bar goes to 32. Down to row 8: the bottom edge 288
    // less 240 gives 48. Left to column 4: its left edge 128 becomes the position.
    const Case cases[] = {
        {{9, 3}, TEditorKey::Right, {0, 0}, {10, 3}, {10 * 32 + 32 - 320, 0}},
        {{5, 3}, TEditorKey::Left, {160, 0}, {4, 3}, {128, 0}},
        {{5, 7}, TEditorKey::Down, {0, 0}, {5, 8}, {0, 8 * 32 + 32 - 240}},
        {{5, 5}, TEditorKey::Up, {0, 160}, {5, 4}, {0, 128}},
        {{6, 3}, TEditorKey::Right, {0, 0}, {7, 3}, {0, 0}},
        {{19, 3}, TEditorKey::Right, {320, 0}, {19, 3}, {320, 0}}, // the map's border
        {{0, 0}, TEditorKey::Up, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << " " << int(c.Key));
        f.Host.SetPosition(TBarKind::Horizontal, c.Scroll.X);
        f.Host.SetPosition(TBarKind::Vertical, c.Scroll.Y);
        // The cursor is set directly and not by a press, so no mouse handling or drag gets mixed
        // into the case.
        f.Ed.CursorRect = {c.From.X, c.From.Y, c.From.X + 1, c.From.Y + 1};
        // The key counts as handled at the map's border too, where neither the cursor nor the bars
        // move.
        EXPECT_TRUE(f.Ed.CMChildKey(c.Key, {}));
        EXPECT_EQ(f.Ed.CursorRect.Left, c.To.X);
        EXPECT_EQ(f.Ed.CursorRect.Top, c.To.Y);
        EXPECT_EQ(f.Host.Position(TBarKind::Horizontal), c.ScrollAfter.X);
        EXPECT_EQ(f.Host.Position(TBarKind::Vertical), c.ScrollAfter.Y);
    }
}
