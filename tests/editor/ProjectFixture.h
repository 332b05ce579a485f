#pragma once
// The surroundings of the project tests: an editor folder with the two templates
// (the runtime a small executable script), an empty project base path stored in the
// registry, no last project, no open project folder, and the current directory and
// the temporary copies' folder put back afterwards.
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/core/ProjectContent.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zevtest {

struct TProjectSurroundings {
    std::filesystem::path OldDir = std::filesystem::current_path();
    TTempFolder Editor;
    TTempFolder Base;
    zev::TScopedProgramFolder Program{Editor.Dir()};
    std::string OldFolder = zev::ProjectFolder();

    TProjectSurroundings() {
        WriteText(Editor / zev::kRuntimeTemplate, "#!/bin/sh\nexit 0\n");
        std::filesystem::permissions(Editor / zev::kRuntimeTemplate, std::filesystem::perms(0755));
        WriteText(Editor / zev::kDataBaseTemplate, "first database");
        zev::SetProjectBasePath(Base.Dir());
        zev::SetOpenedProjectFolder("");
        zev::SetProjectFolder("");
        std::filesystem::remove_all(zev::MapTempFolder());
        std::filesystem::create_directories(zev::MapTempFolder());
    }
    ~TProjectSurroundings() {
        std::filesystem::current_path(OldDir);
        zev::SetProjectFolder(OldFolder);
    }
    TProjectSurroundings(const TProjectSurroundings&) = delete;
    TProjectSurroundings& operator=(const TProjectSurroundings&) = delete;

    static std::filesystem::path Cwd() { return std::filesystem::current_path(); }
    // A folder of the base path that the project list offers, with its title.
    void AddProject(const std::string& folder, const char* title = nullptr) const;
};

} // namespace zevtest
