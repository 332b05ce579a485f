#include "app/Ports.h"

#include "database/DataBase.h"
#include "editor/MainRunners.h"
#include "editor/ProjectDiskPath.h"
#include "editor/ProjectPack.h"
#include "events/EventDialogs.h"

namespace zev::app {

void InstallPorts() {
    // The map editor's event editor, teleport dialog and vehicle choice.
    InstallEventDialogPort();
    // The main window's database command.
    SetDataBaseRunner(&RunDataBaseWindow);
    // The packer dialog's destination chooser.
    SetDiskPathChooser(&ChooseDiskPath);
}

} // namespace zev::app
