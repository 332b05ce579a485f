#pragma once
// The project manager: whether a project is open and under which folder name. A
// project is one folder directly under the project base path (registry value
// "ProjectBasePath"). While a project is open the process's current directory is
// its folder and ProjectFolder() names it; after a close the current directory is
// the base path and ProjectFolder() is empty. The loading, creating and unloading
// itself is done by the three handlers of the main window.
//
// Folder names are file names on disk (UTF-8); titles are model strings (code page
// 936 bytes).
#include <functional>
#include <string>

class QWidget;

namespace zev {

class TProjectManager {
public:
    // Fills a new project folder (ProjectFolder()); leaves Success false when it failed.
    using TCreateHandler = std::function<void(TProjectManager& sender, const std::string& title, bool& success)>;
    // Loads the project of ProjectFolder(); sets Success when it is loaded.
    using TOpenHandler = std::function<void(TProjectManager& sender, bool& success)>;
    // Unloads the open project.
    using TCloseHandler = std::function<void(TProjectManager& sender)>;

    // Stores the owner and writes the editor's own folder to "ApplicationPath".
    explicit TProjectManager(QWidget* owner);
    TProjectManager(const TProjectManager&) = delete;
    TProjectManager& operator=(const TProjectManager&) = delete;

    // Owner of the dialogs the manager opens.
    QWidget* Owner = nullptr;
    TCreateHandler OnCreate;
    TOpenHandler OnOpen;
    TCloseHandler OnClose;

    bool IsOpen() const { return FIsOpen; }
    // The folder name of the current project, relative to the base path (after a
    // failed open, the folder that was tried).
    const std::string& Name() const { return FName; }

    // Fills the folder base path + Name (made by the new-project dialog) through
    // OnCreate and opens it. Nothing happens while a project is open. On failure
    // the folder is deleted and Exception("工程建立失败。") is raised.
    void CreateProject(const std::string& name, const std::string& title);
    // Makes base path + Name the current directory and loads it through OnOpen.
    // Nothing happens while a project is open, for an empty name, or when the folder
    // cannot be entered. A handler that fails or raises leaves no project open and the
    // base path current; its exception goes on to the caller.
    void OpenProject(const std::string& name);
    // Unloads through OnClose; the base path becomes current, ProjectFolder() and
    // "OpenedProjectFolder" empty. Nothing happens without an open project.
    void CloseProject();
    // OpenProject with "OpenedProjectFolder"; every exception is swallowed.
    void OpenLastProject();
    // The new-project dialog; on OK CreateProject and the system record's edition
    // value set to this editor's.
    void NewProject();
    // The open-project dialog; on OK OpenProject with the chosen folder.
    void OpenProjectDialog();
    // The game-disk dialog.
    void PackProject();

private:
    bool FIsOpen = false;
    std::string FName;
};

// The project base path with a trailing '/'.
std::string ProjectBasePathDir();

} // namespace zev
