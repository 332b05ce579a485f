#pragma once
// The database window of the screens, as the main window opens it on the sample
// project.
#include "SampleProject.h"

#include "database/DataBase.h"

#include <memory>

namespace zevscreens {

// The window on the tab (the rest of the window's memory as the caller left it),
// with the project's map tree and map. Closing reads the database back; the map then
// binds its chip set again, as the main window does after its database command.
std::unique_ptr<zev::TFormDataBase> DataBaseWindowOn(TSampleProject& project, int tab);

} // namespace zevscreens
