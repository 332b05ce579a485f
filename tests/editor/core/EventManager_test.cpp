// The event manager: the look-ups of a cell, the event editor through a recording
// dialog port, cut, copy and paste of cells (format 563, also damaged blocks), the
// start positions and the ready-made teleport event.
#include "editor/core/EventManager.h"

#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/StreamUtils.h"
#include "editor/core/EditorCoreTestSupport.h"
#include "editor/core/EventDialogPort.h"
#include "platform/Clipboard.h"
#include "platform/Cp936.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zev;

namespace {
// Expected names are written here as UTF-8 literals, while the manager returns its names in code
// page 936, so they are converted before the comparison of bytes.
std::string Cp936(const char* utf8) { return Utf8ToCp936(utf8); }

// Records what the manager asks of its windows and answers as the test says.
class TRecordingPort final : public IEventDialogPort {
public:
    // SetEventDialogPort hands back the port it replaces; the destructor puts that one in again.
    // FOld is declared last, so the fields above it are constructed before the manager can reach
    // this port.
    TRecordingPort() : FOld(SetEventDialogPort(this)) {}
    ~TRecordingPort() override { SetEventDialogPort(FOld); }

    // A snapshot of the working event as the manager handed it over. CharIndex stays -1 when the
    // event has no page 1, which sets that case apart from graphic 0.
    struct TEditorRun {
        int32_t EventId = 0;
        std::string Name;
        int32_t X = 0, Y = 0, CharIndex = -1;
        bool ApplyEnabled = false;
    };
    std::vector<TEditorRun> EditorRuns;
    // What the user does in the editor: change the working event and apply (or not).
    std::function<void(TNoxEventItem&, const std::function<void(const TNoxEventItem&)>&)> InEditor;

    // ScriptLines starts at -1 so that a recorded 0 really means an empty script was passed. Map
    // is kept as a pointer because the test checks its identity.
    struct TTeleportRun {
        int ScriptLines = -1;
        int32_t EventId = 0;
        std::string EventName;
        int32_t EventX = 0, EventY = 0;
        TNoxMap* Map = nullptr;
    };
    std::vector<TTeleportRun> TeleportRuns;
    // The answer of RunTeleport: false plays the user's Cancel.
    bool TeleportOk = true;

    int VehicleRuns = 0;
    // An empty value plays Cancel in the vehicle choice; otherwise the number is the kind of start
    // position to set.
    std::optional<int> Vehicle;

    void RunEventEditor(TNoxMapTree*, TNoxMap*, int32_t eventId, TNoxEventItem& working, bool applyEnabled,
                        const std::function<void(const TNoxEventItem&)>& onApply) override {
        const TNoxEventPageItem* page = working.Pages.Find(1);
        // Recorded before InEditor runs, so the entry shows what the manager passed in and not
        // what the test's user made of it.
        EditorRuns.push_back({eventId, working.Name, working.X, working.Y, page ? page->CharIndex : -1, applyEnabled});
        // Without an InEditor the run ends with onApply uncalled, which is how a test gets Cancel.
        if (InEditor) InEditor(working, onApply);
    }
    bool RunTeleport(TNoxEventScriptList& script, int32_t eventId, TNoxEventItem* event, TNoxMapTree*,
                     TNoxMap* map) override {
        // The run is recorded before the Cancel check, so a cancelled dialog counts as well and a
        // test can tell "opened and cancelled" from "not opened".
        TeleportRuns.push_back({script.Count(), eventId, event->Name, event->X, event->Y, map});
        if (!TeleportOk) return false;
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = 10810;
        line->SetParamCount(4);
        // Parameters 0 to 3 become 3, 5, 1 and 4, the values the teleport test expects to find
        // again in the stored script.
        for (int32_t i = 0; i < 4; ++i) line->SetParam(i, std::array{3, 5, 1, 4}[size_t(i)]);
        // The list takes over ownership of the line; the local pointer is empty afterwards.
        script.Add(std::move(line));
        return true;
    }
    std::optional<int> RunVehicleChoice() override {
        ++VehicleRuns;
        return Vehicle;
    }

private:
    IEventDialogPort* FOld;
};

// A project whose map 1 holds events of the given ids (event i on cell (i, 0)), a
// manager on it counting its change notifications, the port and the clipboard.
class EventManagerTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the manager goes first, while the project it
    // points into and the port and clipboard it uses still exist.
    zevtest::TEditorProject Project;
    TScopedMemoryClipboard Board;
    TRecordingPort Port;
    TNoxEventManager Manager;
    int Changes = 0;

    EventManagerTest() {
        Project.Tree.AddMap(0, 2);
        Manager.MapTree = &Project.Tree;
        Manager.Map = &Project.Map;
        Manager.OnChange = [this] { ++Changes; };
    }
    // Writes straight into the map, past the manager, so Changes stays as it was and the names
    // stay empty. With event i on (i, 0) a test can derive the cell from the id.
    void AddEvents(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) {
            TNoxEventItem& ev = Project.Map.Events.GetOrAdd(id);
            ev.X = id;
            ev.Y = 0;
        }
    }
    TNoxEventItem* Event(int32_t id) { return Project.Map.Events.Find(id); }
    TNoxMapStartPosition& Starts() { return Project.Tree.StartPositions; }
    // Puts raw bytes under the manager's format without its copy code, which lets a test offer
    // blocks that CopyAt would not produce.
    void PutBlock(const TBytes& block) { Clipboard().Put(TNoxEventManager::kClipboardFormat, block); }
    // Gives an empty block when the clipboard holds nothing in this format.
    TBytes Block() { return Clipboard().Get(TNoxEventManager::kClipboardFormat).value_or(TBytes{}); }
    // The map's events as (id, x, y, name).
    std::vector<std::tuple<int32_t, int32_t, int32_t, std::string>> Events() {
        // The tuples follow the list's own order, so comparing them checks the order of the events
        // too.
        std::vector<std::tuple<int32_t, int32_t, int32_t, std::string>> out;
        for (int i = 0; i < Project.Map.Events.Count(); ++i) {
            const TNoxEventItem& ev = *Project.Map.Events.Items(i);
            out.emplace_back(ev.Id, ev.X, ev.Y, ev.Name);
        }
        return out;
    }
    // Map id, x and y of kinds 0 to 3 in turn, twelve numbers in all; twelve zeros mean that no
    // start position is set.
    std::vector<int32_t> StartValues() {
        std::vector<int32_t> out;
        for (int kind = 0; kind < 4; ++kind)
            out.insert(out.end(), {Starts().GetMapId(kind), Starts().GetX(kind), Starts().GetY(kind)});
        return out;
    }
};

// Puts the four-byte length in front of the body, as the manager's blocks have it: a body of one
// byte 0x00 becomes 01 00 00 00 00.
TBytes CellBlock(const TBytes& body) {
    TMemoryStream s;
    s.WriteInt32(int32_t(body.size()));
    s.WriteBytes(body);
    return s.Bytes();
}

} // namespace

TEST(EventManager, NamesOfEventsAndStartPositions) {
    zevtest::TEditorProject project;
    TNoxEventItem& chest = project.Map.Events.GetOrAdd(7);
    chest.Name = "Chest";
    chest.X = 3;
    chest.Y = 4;
    TNoxEventItem& door = project.Map.Events.GetOrAdd(2);
    door.Name = "Door";
    door.X = 9;
    door.Y = 9;
    TNoxMapStartPosition& starts = project.Tree.StartPositions;
    for (int kind = 0; kind < 4; ++kind) {
        starts.SetMapId(kind, 1);
        starts.SetX(kind, 10 + kind);
        starts.SetY(kind, 2);
    }
    starts.SetX(3, 9); // the airship on the door's cell
    starts.SetY(3, 9);
    TNoxEventManager manager;
    manager.MapTree = &project.Tree;
    manager.Map = &project.Map;

    // A start position is found as 60001 plus its kind, an event as its own id. On (9, 9) the door
    // and the airship both stand, and the event wins.
    const struct {
        TPoint Cell;
        int Found;
        std::string Name;
    } rows[] = {
        {{3, 4}, 7, "Chest"},
        {{10, 2}, 60001, Cp936("主角")},
        {{11, 2}, 60002, Cp936("小型船")},
        {{12, 2}, 60003, Cp936("大型船")},
        {{9, 9}, 2, "Door"},
        {{0, 0}, 0, ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(manager.NameAt(r.Cell), r.Name) << r.Cell.X << "," << r.Cell.Y;
        // FoundId is a side effect of the NameAt call just above. The last row follows a hit on
        // event 2, so its 0 shows that a miss resets the field.
        EXPECT_EQ(manager.FoundId, r.Found);
    }
    // The door hid the airship in the table above; on a free cell its own name can be checked.
    starts.SetX(3, 14);
    starts.SetY(3, 2);
    EXPECT_EQ(manager.NameAt({14, 2}), Cp936("飞行船"));
    // The grid shows the start position where both stand; the look-up finds the event.
    starts.SetX(0, 3);
    starts.SetY(0, 4);
    TNoxEventMap grid;
    // Built after the party's start moved onto the chest, because the grid is a snapshot of the
    // tree and the map at the time of the call.
    grid.Build(&project.Tree, project.Map);
    EXPECT_EQ(grid.EventAt(3, 4), 60001);
    EXPECT_EQ(manager.NameAt({3, 4}), "Chest");
    // Start positions on another map are not found.
    starts.SetMapId(1, 2);
    EXPECT_EQ(manager.NameAt({11, 2}), "");
}

TEST_F(EventManagerTest, ANewEventTakesTheLowestFreeIdItsDefaultNameAndTheGraphic) {
    AddEvents({1, 2, 3, 5});
    // The gap at 4 is filled before 6 is used, and the default name pads that id to four digits:
    // EV0004.
    EXPECT_EQ(Manager.FreeId(), 4);
    Manager.EditAt({7, 9}, 12);
    ASSERT_EQ(Port.EditorRuns.size(), 1u);
    const auto& run = Port.EditorRuns[0];
    EXPECT_EQ(run.EventId, 4);
    EXPECT_EQ(run.Name, "EV0004");
    EXPECT_EQ(run.CharIndex, 12);
    EXPECT_EQ(std::make_pair(run.X, run.Y), std::make_pair(7, 9));
    EXPECT_TRUE(run.ApplyEnabled);
    // Cancel: the editor never applied, the map is untouched.
    EXPECT_EQ(Event(4), nullptr);
    EXPECT_EQ(Changes, 0);
}

TEST_F(EventManagerTest, AnExistingEventOpensAsACopyWithApplyDisabledAndOkStoresIt) {
    AddEvents({1, 2});
    // The name and the page are set directly on the map's event, so the manager sees them as
    // already stored data. A new event comes with page 1, hence the unchecked Find(1).
    Event(2)->Name = "Door";
    Event(2)->Pages.Find(1)->CharName = "Hero";
    // Changes the working copy and then applies it. The 99 must not reach the map: the stored
    // event is expected on (2, 0), the cell given to EditAt.
    Port.InEditor = [](TNoxEventItem& working, const auto& apply) {
        working.Name = "Gate";
        working.X = 99; // the cell of the run wins
        apply(working);
    };
    Manager.EditAt({2, 0}, 5);
    ASSERT_EQ(Port.EditorRuns.size(), 1u);
    EXPECT_EQ(Port.EditorRuns[0].EventId, 2);
    EXPECT_EQ(Port.EditorRuns[0].Name, "Door");
    EXPECT_EQ(Port.EditorRuns[0].CharIndex, 0); // the graphic is only for a new event
    EXPECT_FALSE(Port.EditorRuns[0].ApplyEnabled);
    EXPECT_EQ(Events(), (decltype(Events()){{1, 1, 0, ""}, {2, 2, 0, "Gate"}}));
    // One apply gives one notification; opening the editor gives none.
    EXPECT_EQ(Changes, 1);
    EXPECT_GE(Project.Map.CharSetGraphics.IndexOf("Hero"), 0); // LoadCharGraphics ran
}

TEST_F(EventManagerTest, ApplyOfANewEventStoresItOnTheCellEvenAfterOtherLookUps) {
    Port.InEditor = [this](TNoxEventItem& working, const auto& apply) {
        // This look-up finds nothing and so overwrites FoundId with 0. The apply still has to
        // reach id 1 on (4, 6), so it must rest on what EditAt kept for the run and not on the
        // last look-up.
        Manager.NameAt({0, 0}); // the status bar looks elsewhere meanwhile
        apply(working);
    };
    Manager.EditAt({4, 6}, 3);
    EXPECT_EQ(Events(), (decltype(Events()){{1, 4, 6, "EV0001"}}));
    EXPECT_EQ(Event(1)->Pages.Find(1)->CharIndex, 3);
    EXPECT_EQ(Changes, 1);
}

TEST_F(EventManagerTest, NothingNewWithoutAFreeId) {
    // Ids 1 to 5000 are taken, after which FreeId answers 0, the sign for "no id left".
    for (int32_t id = 1; id <= 5000; ++id) Project.Map.Events.Append().Id = id;
    // The events are moved to column 100, so (1, 1) is an empty cell and the commands below are
    // not refused for being on an occupied one.
    for (int i = 0; i < Project.Map.Events.Count(); ++i) Project.Map.Events.Items(i)->X = 100;
    EXPECT_EQ(Manager.FreeId(), 0);
    PutBlock(CellBlock({0x00}));
    Manager.EditAt({1, 1}, 0);
    Manager.PasteAt({1, 1});
    Manager.CreateTeleportEventAt({1, 1});
    EXPECT_TRUE(Port.EditorRuns.empty());
    EXPECT_TRUE(Port.TeleportRuns.empty());
    EXPECT_EQ(Project.Map.Events.Count(), 5000);
    EXPECT_EQ(Changes, 0);
}

TEST_F(EventManagerTest, PastedEventsTakeTheNewIdAndKeepOnlyTheirOwnNames) {
    // The copied event is number 12 and the pasted one 21. An empty name, or EV with four
    // characters that pass as a number other than 0, becomes EV0021; a wrong length, lower case,
    // 0000 or a stray letter keeps the name as it is.
    const struct {
        const char* Copied;
        const char* Pasted;
    } rows[] = {
        {"EV0012", "EV0021"}, {"Door", "Door"},     {"EV0000", "EV0000"},   {"", "EV0021"},
        {"EV$00A", "EV0021"}, {"EV12a4", "EV12a4"}, {"EV00123", "EV00123"}, {"ev0012", "ev0012"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Copied);
        // Every row starts again with events 1 to 20, so the pasted event gets id 21 each time.
        Project.Map.Events.Clear();
        for (int32_t id = 1; id <= 20; ++id) {
            TNoxEventItem& ev = Project.Map.Events.GetOrAdd(id);
            ev.X = id;
            ev.Y = 1;
        }
        Event(12)->Name = r.Copied;
        // Page 2 gets its character set before page 1 does, so finding Hero ahead of Ship below
        // shows that the cache is filled in page order and not in the order of these writes.
        Event(12)->Pages.GetOrAdd(2).CharName = "Ship";
        Event(12)->Pages.Find(1)->CharName = "Hero";
        Manager.CopyAt({12, 1});
        // Drops the count of the rows before, so that the 1 expected below is this paste alone.
        Changes = 0;
        Manager.PasteAt({3, 7});
        const TNoxEventItem* pasted = Event(21);
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(pasted->Name, r.Pasted);
        EXPECT_EQ(std::make_pair(pasted->X, pasted->Y), std::make_pair(3, 7));
        EXPECT_EQ(pasted->Pages.Count(), 2);
        EXPECT_EQ(Changes, 1);
        // The pages' character sets, in page order, are in the map's cache.
        ASSERT_EQ(Project.Map.CharSetGraphics.Count(), 2);
        EXPECT_EQ(Project.Map.CharSetGraphics.Names[0], "Hero");
        EXPECT_EQ(Project.Map.CharSetGraphics.Names[1], "Ship");
        // Unmarks the cached sets and purges them, so the two names in the next row have to come
        // from that row's own paste.
        Project.Map.CharSetGraphics.ResetUsage();
        Project.Map.CharSetGraphics.PurgeUnused();
    }
}

TEST_F(EventManagerTest, StartPositionsCopyAsTheirCodeAndPasteOntoThisMap) {
    for (int kind = 0; kind < 4; ++kind) {
        Starts().SetMapId(kind, 1);
        Starts().SetX(kind, 10 + kind);
        Starts().SetY(kind, 2);
    }
    Manager.CopyAt({11, 2});
    // The first four bytes count the three that follow. Of those the last one steps with the kind:
    // 0x62 for kind 1, 0x63 for kind 2 and 0x64 for kind 3.
    EXPECT_EQ(Block(), (TBytes{0x03, 0x00, 0x00, 0x00, 0x83, 0xD4, 0x62}));
    Manager.CopyAt({13, 2});
    EXPECT_EQ(Block(), (TBytes{0x03, 0x00, 0x00, 0x00, 0x83, 0xD4, 0x64}));
    // The copy of the airship replaced the block, so the small ship is copied again for the pastes
    // below.
    Manager.CopyAt({11, 2});

    // Another map: the small ship moves there and its mark leaves map 1.
    TNoxMap other;
    other.Id = 2;
    // Event 1 stands on (4, 0), the cell of the first paste, which must therefore be refused.
    other.Events.GetOrAdd(1).X = 4;
    TNoxEventManager there;
    // Both managers share one tree and so the same start positions; what one pastes the other sees
    // at its next look-up.
    there.MapTree = &Project.Tree;
    there.Map = &other;
    there.OnChange = [this] { ++Changes; };
    there.PasteAt({4, 0}); // occupied by an event
    EXPECT_EQ(Starts().GetMapId(1), 1);
    EXPECT_EQ(Changes, 0);
    there.PasteAt({6, 3});
    EXPECT_EQ((std::vector{Starts().GetMapId(1), Starts().GetX(1), Starts().GetY(1)}), (std::vector{2, 6, 3}));
    EXPECT_EQ(Manager.NameAt({11, 2}), "");
    // Pasting a start position only moves it; the map gains no event.
    EXPECT_EQ(other.Events.Count(), 1);
    EXPECT_EQ(Changes, 1);

    // Delete puts it on no map; Cut is Copy then Delete.
    Manager.DeleteAt({10, 2});
    EXPECT_EQ((std::vector{Starts().GetMapId(0), Starts().GetX(0), Starts().GetY(0)}), (std::vector{0, 0, 0}));
    Manager.CutAt({12, 2});
    EXPECT_EQ(Block(), (TBytes{0x03, 0x00, 0x00, 0x00, 0x83, 0xD4, 0x63}));
    EXPECT_EQ(Starts().GetMapId(2), 0);
    // The paste, the delete and the cut each notified once. Copies and the refused paste did not
    // count.
    EXPECT_EQ(Changes, 3);
    Manager.DeleteAt({0, 5}); // nothing there
    EXPECT_EQ(Changes, 3);
}

TEST_F(EventManagerTest, EventsCutAndDeleteThroughTheirCell) {
    AddEvents({1, 4});
    Event(4)->Name = "Chest";
    Manager.CutAt({4, 0});
    EXPECT_EQ(Events(), (decltype(Events()){{1, 1, 0, ""}}));
    const TBytes block = Block();
    ASSERT_GE(block.size(), 5u);
    EXPECT_EQ(block[4], 0x00); // the varint 0 of an event
    // The count is stored with its lowest byte first and covers what follows it, so it is the
    // block's size less its own four bytes.
    EXPECT_EQ(size_t(block[0] | block[1] << 8 | block[2] << 16 | block[3] << 24), block.size() - 4);
    // Event 4 is gone from the map and 1 is still there, so the paste takes id 2 from the
    // clipboard's copy and keeps the name Chest.
    Manager.PasteAt({8, 8});
    EXPECT_EQ(Events(), (decltype(Events()){{1, 1, 0, ""}, {2, 8, 8, "Chest"}}));
    EXPECT_EQ(Changes, 2);
}

TEST_F(EventManagerTest, DamagedBlocksPasteNothing) {
    AddEvents({1});
    Event(1)->Name = "Door";
    Manager.CopyAt({1, 0});
    const TBytes good = Block();
    TBytes truncated(good.begin(), good.end() - 3);
    // The count is made to match the shortened block. Otherwise the length check would refuse it
    // and the reading of a cut-off event record would not be reached.
    truncated[0] = uint8_t(truncated.size() - 4);
    TMemoryStream seven;
    // 7 is neither the 0 that introduces an event nor the code of a start position.
    WriteVarInt(seven, 7);
    const std::vector<std::pair<const char*, TBytes>> rows = {
        {"shorter than the count", {0x03, 0x00, 0x00}},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF, 0x83, 0xD4, 0x62}},
        {"count beyond the block", {0x09, 0x00, 0x00, 0x00, 0x83, 0xD4, 0x62}},
        {"no varint", {0x00, 0x00, 0x00, 0x00}},
        {"first varint 7", CellBlock(seven.Bytes())},
        {"truncated event record", truncated},
    };
    for (const auto& [what, block] : rows) {
        // A refused paste leaves the map, the start positions and the counter alone, so the rows
        // need no reset between them.
        SCOPED_TRACE(what);
        PutBlock(block);
        Manager.PasteAt({5, 5});
        EXPECT_EQ(Events(), (decltype(Events()){{1, 1, 0, "Door"}}));
        EXPECT_EQ(StartValues(), std::vector<int32_t>(12, 0));
        EXPECT_EQ(Changes, 0);
    }
    // A block under another format number does not count as a cell, whatever its bytes are.
    Clipboard().Put(562, {0, 0, 0, 0});
    EXPECT_FALSE(TNoxEventManager::ClipboardHasCell());
    Manager.PasteAt({5, 5});
    EXPECT_EQ(Changes, 0);
    PutBlock(good);
    EXPECT_TRUE(TNoxEventManager::ClipboardHasCell());
}

TEST_F(EventManagerTest, PartyAndVehicleStarts) {
    AddEvents({3});
    // Event 3 stands on this cell, so the start position is refused and stays unset.
    Manager.SetPartyStartAt({3, 0});
    EXPECT_EQ(StartValues(), std::vector<int32_t>(12, 0));
    Manager.SetPartyStartAt({6, 2});
    EXPECT_EQ((std::vector{Starts().GetMapId(0), Starts().GetX(0), Starts().GetY(0)}), (std::vector{1, 6, 2}));
    EXPECT_EQ(Changes, 1);

    Port.Vehicle = std::nullopt; // Cancel
    Manager.SetVehicleStartAt({8, 1});
    EXPECT_EQ(Starts().GetMapId(2), 0);
    Port.Vehicle = 2;
    Manager.SetVehicleStartAt({8, 1});
    EXPECT_EQ((std::vector{Starts().GetMapId(2), Starts().GetX(2), Starts().GetY(2)}), (std::vector{1, 8, 1}));
    // The dialog was opened both times, the cancelled run included, but only the second changed
    // anything.
    EXPECT_EQ(Port.VehicleRuns, 2);
    EXPECT_EQ(Changes, 2);
    Manager.EditAt({6, 2}, 0); // a start position has no event to edit
    EXPECT_TRUE(Port.EditorRuns.empty());
}

TEST_F(EventManagerTest, TheTeleportEventErasesMovesAndShowsWhenTheHeroTouchesIt) {
    AddEvents({1, 2});
    Manager.CreateTeleportEventAt({2, 9});
    ASSERT_EQ(Port.TeleportRuns.size(), 1u);
    const auto& run = Port.TeleportRuns[0];
    // The dialog gets an empty script. The lines around its own one are the manager's and are not
    // visible to it.
    EXPECT_EQ(run.ScriptLines, 0);
    EXPECT_EQ(run.EventId, 3);
    EXPECT_EQ(run.EventName, "EV0003");
    EXPECT_EQ(std::make_pair(run.EventX, run.EventY), std::make_pair(2, 9));
    EXPECT_EQ(run.Map, &Project.Map);
    const TNoxEventItem* ev = Event(3);
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->Name, "EV0003");
    EXPECT_EQ(std::make_pair(ev->X, ev->Y), std::make_pair(2, 9));
    const TNoxEventPageItem& page = *ev->Pages.Find(1);
    EXPECT_EQ(page.Trigger, 1);
    const TNoxEventScriptList& script = page.Script;
    ASSERT_EQ(script.Count(), 4);
    // The second line is the one the port added; the manager puts one line before it and two after
    // it, the last with code 0 and no parameters.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> want = {
        {11010, {-1}}, {10810, {3, 5, 1, 4}}, {11020, {-1}}, {0, {}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(script.Lines(i).Code, want[size_t(i)].first);
        EXPECT_EQ(script.Lines(i).Params(), want[size_t(i)].second);
        EXPECT_EQ(script.Lines(i).Indent, 0);
    }
    EXPECT_EQ(Changes, 1);

    // Cancel adds nothing; an occupied cell opens nothing.
    Port.TeleportOk = false;
    Manager.CreateTeleportEventAt({5, 5});
    EXPECT_EQ(Port.TeleportRuns.size(), 2u);
    // The cell holds the event made above. The count of runs stays at 2, so the refusal comes
    // before the dialog opens.
    Manager.CreateTeleportEventAt({2, 9});
    EXPECT_EQ(Port.TeleportRuns.size(), 2u);
    EXPECT_EQ(Project.Map.Events.Count(), 3);
    EXPECT_EQ(Changes, 1);
}

TEST(EventManagerWithoutPort, CommandsThatNeedAWindowDoNothing) {
    zevtest::TEditorProject project;
    // The fixture would install a recording port, so this test builds its own project and manager
    // and takes the port away itself.
    IEventDialogPort* old = SetEventDialogPort(nullptr);
    TNoxEventManager manager;
    manager.MapTree = &project.Tree;
    manager.Map = &project.Map;
    int changes = 0;
    manager.OnChange = [&] { ++changes; };
    manager.EditAt({1, 1}, 0);
    manager.CreateTeleportEventAt({1, 1});
    manager.SetVehicleStartAt({1, 1});
    EXPECT_EQ(project.Map.Events.Count(), 0);
    EXPECT_EQ(changes, 0);
    // The port is global, so the former one is put back for the tests that run later in the same
    // process.
    SetEventDialogPort(old);
}
