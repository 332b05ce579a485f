#pragma once
// The sample project the screens open their windows on: a private temporary
// folder with the first database written by the model (installed as the global
// database and the open project), a few materials from the art library (among
// them the panorama "mountains", the backdrop "field", the character sets
// "travellers" and "townsfolk" and the face set "faces"), four troops, and a map
// tree written to the project: the root; map 1 (40 x 30, painted with joined
// shapes, two events, the party's start, the panorama, the backdrop and two
// encounters) on chip set 1, the art library's chip set; its sub-map 2 "Cave"
// (20 x 15); and its area 3 "Lakeshore".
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
    void MakeTree();
};

} // namespace zevscreens
