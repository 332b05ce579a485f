/*
 * Fills an existing project folder in stages: material folders and template copies first, then the
 * title, the map tree and the first map. A failure in the first two stages answers false and
 * leaves what was already made in place. The tree and map writes take their paths from the global
 * project folder, so a scope object points it at the new folder before the first save and puts it
 * back on leaving. The tree is saved with its root alone, then again once map 1's working copy
 * exists.
 */
#include "editor/core/ProjectContent.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <filesystem>

namespace zev {

namespace {

// ProjectFolder() is the folder while the project files are written (the tree and
// the maps build their paths from it) and what it was afterwards.
class TProjectFolderScope {
public:
    // FOld is initialised before the body runs, so it still reads the previous folder.
    explicit TProjectFolderScope(const std::string& folder) : FOld(ProjectFolder()) { SetProjectFolder(folder); }
    ~TProjectFolderScope() { SetProjectFolder(FOld); }
    TProjectFolderScope(const TProjectFolderScope&) = delete;
    TProjectFolderScope& operator=(const TProjectFolderScope&) = delete;

private:
    std::string FOld;
};

bool CreateMaterialFolders(const std::string& folder) {
    for (const char* name : kProjectMaterialFolders) {
        std::error_code ec;
        // create_directory answers false with ec clear for a folder that already exists, so the
        // result is tested as well as ec.
        if (!std::filesystem::create_directory(folder + name, ec) || ec) return false;
    }
    return true;
}

bool CopyTemplate(const std::string& applicationPath, const char* source, const std::string& target) {
    try {
        CopyFileAtomic(applicationPath + source, target);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

bool CreateProjectContent(const std::string& folder, const std::string& title, const std::string& applicationPath,
                          TNoxMapTree& tree, TNoxMap& map) {
    const std::string dir = WithTrailingSlash(folder);
    const std::string app = WithTrailingSlash(applicationPath);
    if (!CreateMaterialFolders(dir)) return false;
    if (!CopyTemplate(app, kRuntimeTemplate, dir + kRuntimeFile)) return false;
    if (!CopyTemplate(app, kDataBaseTemplate, dir + kDataBaseFile)) return false;

    WriteGameTitle(dir, title);

    const TProjectFolderScope scope(dir);
    // The tree comes from the caller and may still hold another project's entries.
    tree.Clear();
    tree.Order.clear();
    tree.Deleted.clear();
    tree.StartPositions.Clear();
    TNoxMapTreeItem& root = tree.AddMap(0, 0);
    root.ParentId = 0;
    root.NodeType = ntRoot;
    root.Name = title;
    tree.CurrentMap = 0;
    tree.SaveToProject();

    TNoxMapTreeItem& item = tree.AddMap(0, 1);
    item.NodeType = ntMap;
    item.Name = kFirstMapName;
    item.MusicType = 1;    // set by events
    item.BackdropType = 1; // from the terrain
    item.Teleport = 1;     // allowed
    item.Escape = 1;
    item.Save = 1;
    item.EncounterSteps = 25;
    item.Modified = true;

    map.Clear();
    map.SetWidth(kFirstMapSize);
    map.SetHeight(kFirstMapSize);
    std::error_code ec;
    std::filesystem::create_directories(MapTempFolder(), ec); // the editor made it; a tool may not have
    // The working copy has to be on disk before the second SaveToProject commits it.
    map.SaveToTemp(1);

    tree.CurrentMap = 1;
    tree.SaveToProject();
    return true;
}

// The local tree and map are dropped on return; only the files written remain.
bool CreateProjectContent(const std::string& folder, const std::string& title, const std::string& applicationPath) {
    TNoxMapTree tree;
    TNoxMap map;
    return CreateProjectContent(folder, title, applicationPath, tree, map);
}

} // namespace zev
