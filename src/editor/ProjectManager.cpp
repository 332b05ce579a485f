#include "editor/ProjectManager.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/Placement.h"
#include "editor/ProjectNew.h"
#include "editor/ProjectOpen.h"
#include "editor/ProjectPack.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"

#include <QWidget>

#include <filesystem>

namespace zev {

namespace {

void SetCurrentDir(const std::string& folder) {
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
}

bool TrySetCurrentDir(const std::string& folder) {
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    return !ec;
}

} // namespace

std::string ProjectBasePathDir() { return AddBackslash(GetProjectBasePath()); }

TProjectManager::TProjectManager(QWidget* owner) : Owner(owner) { SetApplicationPath(GetExeDir()); }

void TProjectManager::CreateProject(const std::string& name, const std::string& title) {
    if (FIsOpen) return;
    const std::string base = ProjectBasePathDir();
    FName = name;
    SetProjectFolder(base + name + "/");
    // Only one plain folder below the base path is a project: an empty name or "."
    // would fill and then delete the base path itself.
    bool success = IsSafeMaterialName(name);
    try {
        if (success && OnCreate) OnCreate(*this, title, success);
        if (success) {
            OpenProject(name);
            success = FIsOpen; // an open that failed without raising is a failed creation too
        }
    } catch (...) {
        success = false;
    }
    if (success) return;
    SetCurrentDir(base);
    if (IsSafeMaterialName(name)) DeleteFolder(base + name);
    FName.clear();
    SetProjectFolder("");
    throw Exception("工程建立失败。");
}

void TProjectManager::OpenProject(const std::string& name) {
    if (FIsOpen || name.empty()) return;
    const std::string base = ProjectBasePathDir();
    if (!TrySetCurrentDir(base + name)) return;
    SetProjectFolder(base + name + "/");
    FName = name;
    bool success = false;
    try {
        if (OnOpen) OnOpen(*this, success);
    } catch (...) {
        SetCurrentDir(base);
        throw;
    }
    if (success) {
        FIsOpen = true;
        SetOpenedProjectFolder(name);
    } else {
        SetCurrentDir(base);
    }
}

void TProjectManager::CloseProject() {
    if (!FIsOpen) return;
    if (OnClose) OnClose(*this);
    SetCurrentDir(ProjectBasePathDir());
    SetProjectFolder("");
    SetOpenedProjectFolder("");
    FIsOpen = false;
}

void TProjectManager::OpenLastProject() {
    // At start-up a last project whose folder is gone (moved, deleted, another base
    // path) opens nothing without a word: OpenProject does not raise for it, and the
    // user simply starts without a project. A project that is there but fails to open
    // (a damaged map tree) says why in one error box; the editor then starts without
    // an open project, as after any failed open.
    try {
        OpenProject(GetOpenedProjectFolder());
    } catch (const std::exception& e) {
        ShowErrorBox(e.what());
    }
}

void TProjectManager::NewProject() {
    TFormProjectNew dialog(Owner);
    CenterOnOwnerWindow(dialog, Owner);
    if (dialog.ShowModal() != mrOk) return;
    CreateProject(dialog.FolderName, dialog.Title);
    // The first database's template holds the earlier edition's value; the new
    // project's file gets this edition's, so that a later run does not take the
    // project for one the earlier editor made and ask to convert it.
    if (TNoxDataBase* db = GlobalDataBase()) {
        db->System.Edition = kOwnEdition;
        db->SaveToFile(TNoxDataBase::ProjectDataBaseFile(ProjectFolder()));
    }
}

void TProjectManager::OpenProjectDialog() {
    TFormProjectOpen dialog(Owner);
    CenterOnOwnerWindow(dialog, Owner);
    if (dialog.ShowModal() != mrOk) return;
    OpenProject(dialog.FolderName);
}

void TProjectManager::PackProject() { RunProjectPackDialog(Owner); }

} // namespace zev
