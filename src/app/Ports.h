#pragma once
// The ports and runners through which the editor layer reaches the windows of the
// layers above it (the event editor and its dialogs, the database window).

namespace zev::app {

// Installs every port and runner for the program's whole run. Called first thing
// in main, before the start-up creates any window.
void InstallPorts();

} // namespace zev::app
