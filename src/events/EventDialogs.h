#pragma once
// The event dialog port over the real windows: the event editor, the teleport command
// dialog and the vehicle choice, each owned by and centred on the main window, and
// freed after its run (also when the run raises). The program installs it at start-up.
#include "editor/core/EventDialogPort.h"

namespace zev {

class TEventDialogs final : public IEventDialogPort {
public:
    void RunEventEditor(TNoxMapTree* mapTree, TNoxMap* map, int32_t eventId, TNoxEventItem& working, bool applyEnabled,
                        const std::function<void(const TNoxEventItem&)>& onApply) override;
    bool RunTeleport(TNoxEventScriptList& script, int32_t eventId, TNoxEventItem* event, TNoxMapTree* mapTree,
                     TNoxMap* map) override;
    std::optional<int> RunVehicleChoice() override;
};

// Installs the port of the real windows (one for the program's life).
void InstallEventDialogPort();

} // namespace zev
