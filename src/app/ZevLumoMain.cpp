// The editor program. It takes no arguments: it installs the ports of the layers
// above the editor and runs the start-up, which makes the application object (with
// the message-box answer file of $ZEV_MESSAGEBOX_SCRIPT in force when it is set),
// checks, creates the windows and runs the message loop.
#include "app/MainWindow.h"
#include "app/Ports.h"
#include "editor/Startup.h"
#include "platform/Memory.h"

int main(int argc, char** argv) {
    // Before anything is allocated: maps loaded and dropped reuse the heap they freed.
    zev::KeepFreedHeap();
    zev::app::InstallPorts();
    return zev::RunEditorStartup(argc, argv, zev::EditorStartupParts(zev::app::MakeMainWindow));
}
