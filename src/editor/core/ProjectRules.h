#pragma once
// The plain rules of the project dialogs: which folder names are refused, the
// proposed name of a new project, the projects under a base path, making and
// renaming a project folder, and the folder choosers' rules for the base path and
// the game-disk destination. Folder names and paths are UTF-8; titles code page 936.
#include <string>
#include <vector>

namespace zev {

// False when the name holds one of \ / : ? * < > | and the double quote, when it
// holds a NUL byte (the system would cut the name there and make another folder),
// or when it begins with '.' (such a folder is hidden and never listed as a project).
bool IsAcceptedFolderName(const std::string& name);

// "Project" + n for the smallest n from 1 for which BasePath + name is no folder.
std::string ProposedProjectName(const std::string& basePath);

inline constexpr const char* kProposedTitle = "未命名";

struct TProjectEntry {
    std::string Folder; // the sub-folder's name
    std::string Title;  // its GameTitle ("Untitled" without one)
};
// Every sub-folder of BasePath whose name does not begin with '.' and which holds
// the file "ZEV_RT.exe", sorted by name (letter case ignored, then by bytes).
std::vector<TProjectEntry> ListProjects(const std::string& basePath);

// Creates one folder whose parent exists; false when it exists already (as any
// entry) or cannot be made.
bool CreateProjectFolder(const std::string& path);
// Renames the folder Base + OldName to Base + NewName; false when an entry of the
// new name exists (a folder is never replaced) or the rename fails.
bool RenameProjectFolder(const std::string& basePath, const std::string& oldName, const std::string& newName);

// --- The folder choosers ---

enum class TFolderChooser { BasePath, DiskPath };

inline constexpr const char* kCannotBuildThere = "无法在指定的目标建立。";
inline constexpr const char* kDriveNotReady = "没有完成工程的准备。";
inline constexpr const char* kAskCreateFolder = "文件夹不存在，是否新建文件夹？";
inline constexpr const char* kCannotCreateFolder = "无法新建文件夹。";

// Whether OK is enabled for the edit's text: an absolute path, naming an existing
// folder for the base path.
bool ChooserAccepts(TFolderChooser chooser, const std::string& text);

// The full path of the edit's text: absolute, lexically normal, with a trailing '/'.
std::string ChooserFullPath(const std::string& text);

// What OK does with a full path, in this order: a floppy drive refuses (the
// destination accepts the floppy's root at once), a CD-ROM refuses, a drive that
// is not ready refuses; an existing folder closes the dialog, another path asks
// whether to create the folder.
struct TChooserVerdict {
    enum TAction { Close, Refuse, AskCreate } Action = Close;
    const char* Text = nullptr; // the refusal's text
};
TChooserVerdict CheckChosenFolder(TFolderChooser chooser, const std::string& fullPath);

// Creates the folder with every missing parent; answers whether it exists now.
bool CreateChosenFolder(const std::string& fullPath);

} // namespace zev
