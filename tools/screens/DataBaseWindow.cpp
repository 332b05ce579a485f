/*
 * Builds the database window on a tab taken from the shared window memory, and hooks the map's
 * chip reload to the window's destruction.
 */
#include "DataBaseWindow.h"

#include "database/DataBaseMemory.h"

namespace zevscreens {

std::unique_ptr<zev::TFormDataBase> DataBaseWindowOn(TSampleProject& project, int tab) {
    zev::DataBaseMemory().Tab = tab;
    auto window = std::make_unique<zev::TFormDataBase>();
    window->MapTree = &project.Tree();
    window->Map = &project.Map();
    // The lambda holds the project by reference, so the project must outlive the window.
    QObject::connect(window.get(), &QObject::destroyed, [&project] { project.Map().LoadChipGraphic(); });
    return window;
}

} // namespace zevscreens
