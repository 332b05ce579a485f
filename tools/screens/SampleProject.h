#pragma once
// The sample project the screens open their windows on: a private temporary
// folder with the first database written by the model (installed as the global
// database and the open project), a few materials from the art library, and a map
// tree with the root and map 1 (40 x 30, painted with joined shapes, two events and
// the party's start) on chip set 1, the art library's chip set.
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"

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
    zev::TNoxMapTree& Tree() { return FTree; }
    zev::TNoxMap& Map() { return FMap; }

private:
    std::string FFolder;
    zev::TNoxDataBase FDataBase;
    zev::TNoxDataBase* FOldDataBase;
    zev::TNoxMapTree FTree;
    zev::TNoxMap FMap;

    void MakeMap();
};

} // namespace zevscreens
