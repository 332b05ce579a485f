#pragma once
// What the map editor's event mode does on one cell of the edited map. This part
// holds the look-ups: what stands on a cell and the name the status bar shows.
#include "editor/core/MapViewer.h"

#include <cstdint>
#include <string>

namespace zev {

class TNoxMap;
class TNoxMapTree;

class TNoxEventManager {
public:
    // The codes of the start positions on the event grid: 60001 + kind.
    static constexpr int kStartPosCode = 60001;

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
};

} // namespace zev
