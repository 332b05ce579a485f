#pragma once
// A project on disk for the map tree window and the place picker: the root (the game
// title "Sample"), maps 1 "Town" (40 x 30) and 2 "Field" under the root, map 3 "Cave"
// under map 1, area 4 "Forest" (2, 3) - (6, 9) of map 1, and map 5 "Tower" under
// map 2, and an empty folder of temporary copies. Each map's lower cell (0, 0) holds 5000 + its id. The current
// directory is the project folder while the fixture lives.
#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "editor/core/EditorCoreTestSupport.h"

#include <filesystem>

namespace zevtest {

struct TMapTreeProject {
    TEditorProject Project{40, 30};
    std::filesystem::path OldDir = std::filesystem::current_path();
    zev::TNoxMapTree& Tree = Project.Tree;
    zev::TNoxMap& Map = Project.Map;

    TMapTreeProject() {
        std::filesystem::current_path(Project.Dir.Path());
        // The temporary copies' folder, empty (the main window makes it at start).
        std::filesystem::remove_all(zev::MapTempFolder());
        std::filesystem::create_directories(zev::MapTempFolder());
        zev::WriteGameTitle(".", "Sample");
        Tree.Find(0)->Name = "Root";
        AddMap(0, 1, "Town", 40, 30);
        AddMap(0, 2, "Field", 20, 15);
        AddMap(1, 3, "Cave", 20, 15);
        zev::TNoxMapTreeItem& area = Tree.AddMap(1, 4);
        area.NodeType = zev::ntArea;
        area.Name = "Forest";
        for (int i = 0; i < 4; ++i) area.AreaRect.Set(i, std::array<int, 4>{2, 3, 6, 9}[size_t(i)]);
        AddMap(2, 5, "Tower", 20, 15);
        Tree.CurrentMap = 1;
        Tree.SaveToProject();
    }
    ~TMapTreeProject() { std::filesystem::current_path(OldDir); }

    void AddMap(int32_t parent, int32_t id, const char* name, int width, int height) {
        zev::TNoxMapTreeItem& item = Tree.AddMap(parent, id);
        item.NodeType = zev::ntMap;
        item.Name = name;
        zev::TNoxMap map;
        map.ChipSet = 1;
        map.SetWidth(width);
        map.SetHeight(height);
        map.Lower.Fill();
        map.Upper.Fill();
        map.Lower.SetTile(0, 0, 5000 + id);
        map.SaveToProject(id);
    }
};

} // namespace zevtest
