#pragma once
// What the map editor's event mode does on one cell of the edited map: look-ups for
// the status bar, the event editor for a cell, cut, copy, paste and delete of events
// and start positions (clipboard format 563), the start positions of the party and
// the vehicles, and the ready-made teleport event. The windows it opens are reached
// through the event dialog port (editor/core/EventDialogPort.h).
#include "ZEV_RT/CindralSheet.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev {

class TNoxMap;
class TNoxMapTree;
class TNoxEventItem;

using TNotifyEvent = std::function<void()>;

class TNoxEventManager {
public:
    // The codes of the start positions on the event grid: 60001 + kind.
    static constexpr int kStartPosCode = 60001;
    // The clipboard format of one map cell: int32 count N, then N bytes holding the
    // varint 0 and an event record, or the varint of a start-position code alone.
    static constexpr int kClipboardFormat = 563;
    // Event ids run from 1 to this.
    static constexpr int32_t kMaxEventId = 5000;

    explicit TNoxEventManager(void* owner = nullptr) : Owner(owner) {}

    void* Owner = nullptr; // the window that owns the dialogs the manager opens
    TNotifyEvent OnChange;
    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t FoundId = 0;

    // What stands on (X, Y): the first event of the map's list there, else the first
    // start position (party, small ship, large ship, airship) on this map and cell as
    // 60001 + kind, else 0. The result is also kept in FoundId.
    int32_t FindAt();
    // The status bar's name of what stands on the cell, code page 936 bytes ("" for
    // nothing).
    std::string NameAt(TPoint cell);

    // The lowest event id 1..5000 the map does not use, 0 when all are taken.
    int32_t FreeId() const;

    // Opens the event editor for the event on the cell, or for a new event there whose
    // first page shows the upper-layer tile 10000 + graphic. Nothing without a free id
    // or without an installed dialog port.
    void EditAt(TPoint cell, int graphic);
    // The event editor's apply: the map's event FoundId takes `working` at (X, Y).
    void ApplyEdit(const TNoxEventItem& working);

    void CutAt(TPoint cell);
    void CopyAt(TPoint cell);
    // Pastes the clipboard's cell onto an empty cell. A damaged block changes nothing.
    void PasteAt(TPoint cell);
    void DeleteAt(TPoint cell);
    // Whether the clipboard holds a block of format 563 (the menu's Paste state).
    static bool ClipboardHasCell();

    // Moves the party's start onto an empty cell.
    void SetPartyStartAt(TPoint cell);
    // Asks for a vehicle and moves its start onto the cell.
    void SetVehicleStartAt(TPoint cell);
    // Makes an event on an empty cell that teleports to a place the user picks.
    void CreateTeleportEventAt(TPoint cell);

private:
    void Changed();
    void SetCell(TPoint cell) {
        X = cell.X;
        Y = cell.Y;
    }
};

} // namespace zev
