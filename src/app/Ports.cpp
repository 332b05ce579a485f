#include "app/Ports.h"

namespace zev::app {

void InstallPorts() {
    // TO BE FILLED WHEN THE IMPLEMENTATIONS LAND: the event dialog port
    // (SetEventDialogPort, editor/core/EventDialogPort.h) with the events layer's
    // implementation, and the database window runner of the main window. Until
    // then the editor keeps the commands that need them disabled.
}

} // namespace zev::app
