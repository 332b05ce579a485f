// The project dialogs, the folder choosers and the wait window of test play.
#include "ScreenRegistry.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/ProcessWait.h"
#include "editor/ProjectBasePath.h"
#include "editor/ProjectDiskPath.h"
#include "editor/ProjectNew.h"
#include "editor/ProjectOpen.h"
#include "editor/ProjectRename.h"
#include "editor/TestPlay.h"
#include "platform/Cp936.h"
#include "platform/qt/QtText.h"

#include <filesystem>
#include <fstream>
#include <memory>

using namespace zev;
using zevscreens::TSampleProject;

namespace {

// A base path beside the sample project holding three projects and a folder that
// is no project; it becomes the registry's base path.
std::string ProjectBase(TSampleProject& project) {
    const std::string base = project.Folder() + "Projects/";
    const struct {
        const char* Folder;
        const char* Title; // UTF-8; none for a project without an ini file
    } projects[] = {{"Project1", "勇者之旅"}, {"Project2", nullptr}, {"LakeTown", "湖畔小镇的传说"}};
    for (const auto& p : projects) {
        std::filesystem::create_directories(base + p.Folder);
        std::ofstream(base + p.Folder + "/ZEV_RT.exe").put('\n');
        if (p.Title) WriteGameTitle(base + p.Folder + "/", Utf8ToCp936(p.Title));
    }
    std::filesystem::create_directories(base + "Backup");
    SetProjectBasePath(base);
    return base;
}

template <class TForm>
std::unique_ptr<QWidget> Chooser(TSampleProject& project) {
    auto form = std::make_unique<TForm>();
    form->Path = ProjectBase(project) + "Project1/";
    return form;
}

std::unique_ptr<QWidget> Rename(TSampleProject& project) {
    ProjectBase(project);
    auto form = std::make_unique<TFormProjectRename>();
    form->FolderName = "LakeTown";
    form->Title = Utf8ToCp936("湖畔小镇的传说");
    return form;
}

std::unique_ptr<QWidget> ProcessWait(TSampleProject&) {
    auto form = std::make_unique<TFormProcessWait>();
    form->setWindowTitle(Utf8(kTestPlayCaption));
    return form;
}

} // namespace

ZEV_SCREEN(TFormProjectNew, [](TSampleProject& project) {
    ProjectBase(project);
    return std::make_unique<TFormProjectNew>();
});
ZEV_SCREEN(TFormProjectOpen, [](TSampleProject& project) {
    ProjectBase(project);
    return std::make_unique<TFormProjectOpen>();
});
ZEV_SCREEN(TFormProjectRename, Rename);
ZEV_SCREEN(TFormProjectBasePath, Chooser<TFormProjectBasePath>);
ZEV_SCREEN(TFormProjectDiskPath, Chooser<TFormProjectDiskPath>);
ZEV_SCREEN(TFormProcessWait, ProcessWait);
