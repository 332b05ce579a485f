#pragma once
// The sample project the screens open their windows on, made as the editor makes
// a new project: by the project manager from the templates and the resource
// package of the build's editor folder, in a private temporary base path, with its
// settings in a private registry store. Then extended: a few materials of its own
// from the art library (among them the panorama "mountains", the backdrop
// "field", the character sets "travellers" and "townsfolk" and the face set
// "faces"), three actors drawn with them, the enemy "史莱姆" (enemy 1, the monster picture "jelly", the
// animation page's example target), the test backdrop "field", four troops, and
// the map tree: the root "Sample"; map 1 "MAP0001"
// (40 x 30, painted with joined shapes, two events, the party's start, the
// panorama, the backdrop and two encounters) on chip set 1, the package's chip
// set; its sub-map 2 "Cave" (20 x 15); and its area 3 "Lakeshore". The project is
// open (its folder the current directory) and its database installed.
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
    std::string FBase; // the base path, with the project and the registry store
    std::string FFolder;
    std::string FOldProgramFolder;
    zev::TNoxDataBase FDataBase;
    zev::TNoxDataBase* FOldDataBase;
    zev::TNoxMapTree FTree;
    zev::TNoxMap FMap;

    void MakeMap();
    void MakeTree();
};

} // namespace zevscreens
