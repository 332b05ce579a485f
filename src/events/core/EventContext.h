#pragma once
// What a command dialog, a palette or the route editor may know of the script it
// edits: the map event with its working copy, the map tree and the open map, or
// the troop whose battle events are edited. The windows hand it on whole, one
// assignment from the editor to the palette to the dialog. Nothing is owned; a
// field the editing window cannot give stays 0 or null.
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/ND_MonGroup.h"

#include <cstdint>

namespace zev {

struct TEventContext {
    int32_t EventId = 0;               // the edited map event; 0 outside the map event editor
    TNoxEventItem* Event = nullptr;    // its working copy (current, unsaved name and pages)
    TNoxMapTree* MapTree = nullptr;    // the project's maps
    TNoxMap* Map = nullptr;            // the map open in the map editor; null in battle events
    TNoxMonGroupItem* Troop = nullptr; // the troop whose battle events are edited
};

} // namespace zev
