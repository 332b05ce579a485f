/*
 * Finds, edits, copies and places events and start positions on one cell of a map. A command
 * stores its cell in X and Y and, except for SetVehicleStartAt, calls FindAt, whose answer lands
 * in FoundId and decides the branch: 0 for an empty cell, an event id, or a start-position code.
 * X, Y and FoundId are shared by the commands, so a look-up overwrites what an earlier one left.
 * Commands that change the map or the start positions end in Changed, which runs OnChange. Without
 * a map, or without a port where a window is needed, they leave the data as it is.
 */
#include "editor/core/EventManager.h"

#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/StreamUtils.h"
#include "editor/core/EventDialogPort.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"
#include "platform/Cp936.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace zev {

namespace {
// The names of the party's and the vehicles' start positions (shown as code page 936
// bytes like the events' names).
const std::array<const char*, TNoxMapStartPosition::KindCount> kStartPosNames = {"主角", "小型船", "大型船", "飞行船"};

// Screen effects of the ready-made teleport event: erase before, show after, with the
// transition the runtime uses for teleports.
constexpr int32_t kEraseScreenCode = 11010;
constexpr int32_t kShowScreenCode = 11020;
constexpr int32_t kTeleportTransition = -1;
constexpr uint8_t kTriggerHeroTouch = 1;

std::string DefaultEventName(int32_t id) {
    // Id 7 gives EV0007. Ids up to 5000 fit in four digits, which gives the length of six that
    // TakesDefaultName looks for.
    char buf[16];
    std::snprintf(buf, sizeof buf, "EV%.4d", id);
    return buf;
}

bool IsStartPosCode(int32_t code) {
    // Start codes lie above kMaxEventId, so a single number can stand for either an event or a
    // start position.
    return code >= TNoxEventManager::kStartPosCode &&
           code < TNoxEventManager::kStartPosCode + TNoxMapStartPosition::KindCount;
}

// A pasted event keeps its name unless it is empty or one of the default names
// ("EV" and four characters that read as a number above 0).
bool TakesDefaultName(const std::string& name) {
    if (name.empty()) return true;
    // EV0012 reads as 12 and is replaced by the new id's name; EV0000 and EVabcd come out as 0 and
    // are kept.
    return name.size() == 6 && name.compare(0, 2, "EV") == 0 && StrToIntDef(std::string_view(name).substr(2), 0) > 0;
}

// Inserts one line of the code with one parameter before `index`, at the indent there.
void InsertOneParamLine(TNoxEventScriptList& script, long index, int32_t code, int32_t param) {
    TNoxEventScriptList one;
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = code;
    line->SetParamCount(1);
    line->SetParam(0, param);
    one.Add(std::move(line));
    script.InsertLines(index, one, 0);
}

// The event record or start-position code a format-563 block holds. Anything that does
// not read completely is no block.
struct TCellBlock {
    int32_t Code = 0; // 0 for an event, else the start-position code
    TNoxEventItem Event;
};

bool ReadCellBlock(const TBytes& block, TCellBlock& out) {
    if (block.size() < 4) return false;
    TMemoryStream head(block.data(), 4);
    const int32_t count = head.ReadInt32();
    // The count must fit into what follows the four header bytes: a block of 20 bytes allows at
    // most 16. Bytes after the counted part are ignored.
    if (count < 0 || static_cast<size_t>(count) > block.size() - 4) return false;
    TMemoryStream body(block.data() + 4, static_cast<size_t>(count));
    try {
        out.Code = ReadVarInt(body);
        if (out.Code == 0) {
            out.Event.LoadFromStream(body);
            return true;
        }
    } catch (const Exception&) {
        return false;
    }
    // A code outside the start positions is refused here, so PasteAt can subtract kStartPosCode
    // and get a valid kind.
    return IsStartPosCode(out.Code);
}
} // namespace

int32_t TNoxEventManager::FindAt() {
    FoundId = 0;
    if (!Map) return FoundId;
    for (int i = 0; i < Map->Events.Count(); ++i) {
        const TNoxEventItem* ev = Map->Events.Items(i);
        // The first match ends the search, so an event hides a start position on the same cell.
        if (ev && ev->X == X && ev->Y == Y) return FoundId = ev->Id;
    }
    if (MapTree) {
        const TNoxMapStartPosition& starts = MapTree->StartPositions;
        for (int kind = 0; kind < TNoxMapStartPosition::KindCount; ++kind)
            if (starts.GetMapId(kind) == Map->Id && starts.GetX(kind) == X && starts.GetY(kind) == Y)
                return FoundId = kStartPosCode + kind;
    }
    return FoundId;
}

std::string TNoxEventManager::NameAt(TPoint cell) {
    // A look-up for display also moves X, Y and FoundId, so a command must not rely on them after
    // a dialog has run.
    SetCell(cell);
    const int32_t id = FindAt();
    if (IsStartPosCode(id)) return Utf8ToCp936(kStartPosNames[size_t(id - kStartPosCode)]);
    if (id > 0 && Map)
        if (const TNoxEventItem* ev = Map->Events.Find(id)) return ev->Name;
    return {};
}

int32_t TNoxEventManager::FreeId() const {
    if (!Map) return 0;
    // Gaps are filled first: with 1, 2 and 4 in use the answer is 3.
    for (int32_t id = 1; id <= kMaxEventId; ++id)
        if (!Map->Events.Find(id)) return id;
    return 0;
}

void TNoxEventManager::Changed() {
    if (OnChange) OnChange();
}

void TNoxEventManager::EditAt(TPoint cell, int graphic) {
    IEventDialogPort* port = EventDialogPort();
    if (!Map || !port) return;
    SetCell(cell);
    // Must be taken before FoundId is replaced by a free id, because the state of the Apply button
    // depends on it.
    const bool isNew = FindAt() == 0;
    if (isNew) FoundId = FreeId();
    // A start position has no event to edit.
    if (FoundId <= 0 || IsStartPosCode(FoundId)) return;
    const int32_t id = FoundId;
    // The editor changes this copy and the map's event changes only in ApplyEdit, so closing the
    // editor without applying leaves the map as it was.
    TNoxEventItem working;
    {
        TBusyCursor busy;
        if (const TNoxEventItem* ev = Map->Events.Find(id)) {
            working.Assign(*ev);
        } else {
            working.Name = DefaultEventName(id);
            if (TNoxEventPageItem* page = working.Pages.Find(1)) page->CharIndex = graphic;
        }
        working.X = cell.X;
        working.Y = cell.Y;
    }
    // The cell and id are those of this run, whatever the look-ups in between did.
    port->RunEventEditor(MapTree, Map, id, working, isNew, [this, id, cell](const TNoxEventItem& edited) {
        // Restores the target before each apply. The first apply of a new event adds it to the
        // map, and later ones in the same run update that event, because GetOrAdd gets the same
        // id.
        FoundId = id;
        SetCell(cell);
        ApplyEdit(edited);
    });
}

void TNoxEventManager::ApplyEdit(const TNoxEventItem& working) {
    // The upper bound also keeps out start-position codes, for which GetOrAdd would otherwise be
    // asked to make an event.
    if (!Map || FoundId <= 0 || FoundId > kMaxEventId) return;
    TNoxEventItem& ev = Map->Events.GetOrAdd(FoundId);
    ev.Assign(working);
    ev.X = X;
    ev.Y = Y;
    // Graphics are loaded before Changed, so a listener that redraws the map comes after them.
    Map->LoadCharGraphics();
    Changed();
}

void TNoxEventManager::CopyAt(TPoint cell) {
    SetCell(cell);
    if (FindAt() == 0) return;
    // The body is built first because its byte count has to stand in front of it. FindAt answers 0
    // without a map, so Map is set from here on.
    TMemoryStream body;
    if (IsStartPosCode(FoundId)) {
        WriteVarInt(body, FoundId);
    } else {
        const TNoxEventItem* ev = Map->Events.Find(FoundId);
        if (!ev) return;
        WriteVarInt(body, 0);
        ev->SaveToStream(body);
    }
    TMemoryStream block;
    block.WriteInt32(static_cast<int32_t>(body.Size()));
    block.WriteBuffer(body.Data(), body.Size());
    Clipboard().Put(kClipboardFormat, block.Bytes());
}

void TNoxEventManager::CutAt(TPoint cell) {
    // Copying has to come first, since DeleteAt removes what would be copied.
    CopyAt(cell);
    DeleteAt(cell);
}

bool TNoxEventManager::ClipboardHasCell() { return Clipboard().Has(kClipboardFormat); }

void TNoxEventManager::PasteAt(TPoint cell) {
    if (!Map) return;
    SetCell(cell);
    if (FindAt() != 0) return;
    const int32_t newId = FreeId();
    if (newId == 0) return;
    const std::optional<TBytes> block = Clipboard().Get(kClipboardFormat);
    if (!block) return;
    TCellBlock pasted;
    // Parsing into a local keeps a half-read event out of the map.
    if (!ReadCellBlock(*block, pasted)) return;
    if (pasted.Code != 0) {
        // Code 60003 gives kind 2. A kind has one position in the map tree, so pasting moves it
        // here from wherever it was.
        const int kind = pasted.Code - kStartPosCode;
        if (!MapTree) return;
        MapTree->StartPositions.SetMapId(kind, Map->Id);
        MapTree->StartPositions.SetX(kind, cell.X);
        MapTree->StartPositions.SetY(kind, cell.Y);
    } else {
        TNoxEventItem& ev = Map->Events.GetOrAdd(newId);
        ev.Assign(pasted.Event);
        ev.X = cell.X;
        ev.Y = cell.Y;
        if (TakesDefaultName(ev.Name)) ev.Name = DefaultEventName(newId);
        std::vector<const TNoxEventPageItem*> pages;
        for (int i = 0; i < ev.Pages.Count(); ++i)
            if (const TNoxEventPageItem* page = ev.Pages.Items(i)) pages.push_back(page);
        // Only the pointers are sorted: graphics are acquired in order of page id while the event
        // keeps its own page order.
        std::stable_sort(pages.begin(), pages.end(), [](auto* a, auto* b) { return a->Id < b->Id; });
        for (const TNoxEventPageItem* page : pages)
            if (!page->CharName.empty()) Map->CharSetGraphics.Acquire(page->CharName);
    }
    Changed();
}

void TNoxEventManager::DeleteAt(TPoint cell) {
    if (!Map) return;
    SetCell(cell);
    if (FindAt() == 0) return;
    if (IsStartPosCode(FoundId)) {
        const int kind = FoundId - kStartPosCode;
        // FindAt reports a start position only when there is a map tree, so MapTree is not null
        // here. The entry itself stays and is set to map 0, cell (0, 0).
        MapTree->StartPositions.SetMapId(kind, 0);
        MapTree->StartPositions.SetX(kind, 0);
        MapTree->StartPositions.SetY(kind, 0);
    } else {
        Map->Events.Delete(FoundId);
    }
    Changed();
}

void TNoxEventManager::SetPartyStartAt(TPoint cell) {
    if (!Map || !MapTree) return;
    SetCell(cell);
    if (FindAt() != 0) return;
    MapTree->StartPositions.SetMapId(0, Map->Id);
    MapTree->StartPositions.SetX(0, cell.X);
    MapTree->StartPositions.SetY(0, cell.Y);
    Changed();
}

void TNoxEventManager::SetVehicleStartAt(TPoint cell) {
    IEventDialogPort* port = EventDialogPort();
    if (!Map || !MapTree || !port) return;
    SetCell(cell);
    const std::optional<int> kind = port->RunVehicleChoice();
    // Kind 0 is the party's start, so an answer below 1 is refused like one past the last kind.
    // The cell may already be occupied, as no FindAt check is made here.
    if (!kind || *kind < 1 || *kind >= TNoxMapStartPosition::KindCount) return;
    MapTree->StartPositions.SetMapId(*kind, Map->Id);
    MapTree->StartPositions.SetX(*kind, cell.X);
    MapTree->StartPositions.SetY(*kind, cell.Y);
    Changed();
}

void TNoxEventManager::CreateTeleportEventAt(TPoint cell) {
    IEventDialogPort* port = EventDialogPort();
    if (!Map || !port) return;
    SetCell(cell);
    if (FindAt() != 0) return;
    const int32_t newId = FreeId();
    if (newId == 0) return;
    TNoxEventItem event; // one page with id 1 whose script is the end line
    event.Name = DefaultEventName(newId);
    event.X = cell.X;
    event.Y = cell.Y;
    TNoxEventScriptList teleport;
    // The event is still outside the map while the dialog runs, so cancelling leaves nothing
    // behind and the id stays free.
    if (!port->RunTeleport(teleport, newId, &event, MapTree, Map)) return;
    TNoxEventPageItem* page = event.Pages.Find(1);
    // A dialog that confirms without a line leaves nothing to make.
    if (!page || teleport.Count() == 0) return;
    // With one teleport line T before the end line E, the script grows from T E to erase T E and
    // then to erase T show E. Index 2 counts on that single line and on the erase line already
    // being in place, so the order of the three inserts matters.
    page->Script.InsertLines(0, teleport, 0);
    InsertOneParamLine(page->Script, 0, kEraseScreenCode, kTeleportTransition);
    InsertOneParamLine(page->Script, 2, kShowScreenCode, kTeleportTransition);
    page->Trigger = kTriggerHeroTouch;
    Map->Events.GetOrAdd(newId).Assign(event);
    Map->LoadCharGraphics();
    Changed();
}

} // namespace zev
