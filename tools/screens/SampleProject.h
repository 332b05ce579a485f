#pragma once
// The sample project the screens open their windows on: a private temporary
// folder with the first database written by the model (installed as the global
// database and the open project) and a few materials from the art library.
#include "ZEV_RT/DataBaseObj.h"

#include <string>

namespace zevscreens {

class TSampleProject {
public:
    TSampleProject();
    ~TSampleProject();
    TSampleProject(const TSampleProject&) = delete;
    TSampleProject& operator=(const TSampleProject&) = delete;

    // The project folder with a trailing '/'.
    const std::string& Folder() const { return FFolder; }
    zev::TNoxDataBase& DataBase() { return FDataBase; }

private:
    std::string FFolder;
    zev::TNoxDataBase FDataBase;
    zev::TNoxDataBase* FOldDataBase;
};

} // namespace zevscreens
