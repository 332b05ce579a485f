#pragma once
// A project and a resource package in a temporary folder with one backdrop each:
// "arena" in the project, "castle" only in the package (listed "castle <QRB>").
#include "SeededPicture.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <string>

namespace zevtest {

class TBackdropFolders {
public:
    TBackdropFolders() : FOldFolder(zev::ProjectFolder()) {
        std::filesystem::create_directories(Dir / "project/Backdrop");
        std::filesystem::create_directories(Dir / "package/Backdrop");
        zev::SavePngFile(SeededPicture(8, 8, 1), (Dir / "project/Backdrop/arena.png").string());
        zev::SavePngFile(SeededPicture(8, 8, 2), (Dir / "package/Backdrop/castle.png").string());
        zev::SetProjectFolder(Dir.Dir() + "project/");
        zev::SetQrbPath((Dir / "package").string());
    }
    ~TBackdropFolders() {
        zev::SetQrbPath("");
        zev::SetProjectFolder(FOldFolder);
    }
    TBackdropFolders(const TBackdropFolders&) = delete;
    TBackdropFolders& operator=(const TBackdropFolders&) = delete;

    TTempFolder Dir;

private:
    std::string FOldFolder;
};

} // namespace zevtest
