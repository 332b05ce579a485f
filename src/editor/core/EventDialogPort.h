#pragma once
// The windows the map editor's event manager opens: the event editor, the teleport
// command dialog and the vehicle choice. The manager holds no window code; it reaches
// them through this port, which the program installs at start-up (the windows live in
// the events layer, above the editor) and tests replace with a recording fake.
#include "ZEV_RT/ND_Event.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace zev {

class TNoxMap;
class TNoxMapTree;

class IEventDialogPort {
public:
    virtual ~IEventDialogPort() = default;

    // Runs the event editor on `working` (a copy the editor changes). `onApply` is
    // called with the editor's working event each time the user applies it (Apply or
    // OK). `applyEnabled` enables the Apply button (only for a new event).
    virtual void RunEventEditor(TNoxMapTree* mapTree, TNoxMap* map, int32_t eventId, TNoxEventItem& working,
                                bool applyEnabled, const std::function<void(const TNoxEventItem&)>& onApply) = 0;

    // Runs the teleport command dialog on `script` (empty for a new line) and answers
    // what its Execute answered; on true `script` holds the new line.
    virtual bool RunTeleport(TNoxEventScriptList& script, int32_t eventId, TNoxEventItem* event, TNoxMapTree* mapTree,
                             TNoxMap* map) = 0;

    // Asks which vehicle's start position to set: 1 small ship, 2 large ship,
    // 3 airship; nothing after Cancel.
    virtual std::optional<int> RunVehicleChoice() = 0;
};

// The installed port, or null when none is installed (the editor then keeps the
// commands that need it disabled).
IEventDialogPort* EventDialogPort();
// Installs `port` (null removes it) and answers the port installed before.
IEventDialogPort* SetEventDialogPort(IEventDialogPort* port);

} // namespace zev
