#pragma once
// What a new project folder holds: the nineteen material folders, the game runtime
// and the first database copied from the editor's templates, the title in the
// project's ini file, and a map tree with the root and one map "MAP0001" of
// 100 x 100 cells.
#include "editor/core/Materials.h"

#include <array>
#include <string>

namespace zev {

class TNoxMap;
class TNoxMapTree;

// The material folders of a project, in the order they are created.
inline constexpr std::array<const char*, kMaterialFolderCount> kProjectMaterialFolders =
    MaterialFoldersInCreationOrder();

// The templates in the editor's folder and the names of their copies in a project.
inline constexpr const char* kRuntimeTemplate = "ZEV_RT.exe.dat";
inline constexpr const char* kRuntimeFile = "ZEV_RT.exe";
inline constexpr const char* kDataBaseTemplate = "ZEV_RT.ndb.dat";
inline constexpr const char* kDataBaseFile = "ZEV_RT.ndb";

// The name and size of the first map.
inline constexpr const char* kFirstMapName = "MAP0001";
inline constexpr int kFirstMapSize = 100;

// Fills the existing project folder Folder (with a trailing '/'):
//  1. creates the material folders in order, stopping at the first that cannot be
//     created (one level; an existing folder fails);
//  2. copies the two templates from ApplicationPath (overwriting, with their
//     permissions, so the runtime stays executable);
// and answers false when any of that failed (nothing more is done). Then writes
// Title (code page 936) as GameTitle of the ini file, builds Tree (the root named
// Title, map 1 "MAP0001" under it), writes Map reset to 100 x 100 as map 1's
// working copy and commits it with the tree; a failure there raises. The project
// files are written into Folder: ProjectFolder() is Folder meanwhile and put back
// afterwards.
bool CreateProjectContent(const std::string& folder, const std::string& title, const std::string& applicationPath,
                          TNoxMapTree& tree, TNoxMap& map);
// The same with a tree and a map of its own.
bool CreateProjectContent(const std::string& folder, const std::string& title, const std::string& applicationPath);

} // namespace zev
