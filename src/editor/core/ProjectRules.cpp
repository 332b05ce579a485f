/*
 * Answers the project dialogs' questions about folders and carries out their creations and
 * renames. The functions keep no state between calls, so each looks at the disk or the drives
 * anew. A chooser's text passes ChooserAccepts, becomes a full path in ChooserFullPath and is
 * judged by CheckChosenFolder; CreateChosenFolder serves the AskCreate answer.
 */
#include "editor/core/ProjectRules.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/HelperUtils.h"
#include "platform/Drives.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>

namespace zev {

namespace fs = std::filesystem;

namespace {

// symlink_status does not follow a link, so a dangling symbolic link counts as an entry too.
bool EntryExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Only ASCII letters change; the bytes of other UTF-8 characters stay as they are.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

} // namespace

bool IsAcceptedFolderName(const std::string& name) {
    if (!name.empty() && name[0] == '.') return false;
    if (name.find('\0') != std::string::npos) return false;
    return name.find_first_of("\\/:?*<>|\"") == std::string::npos;
}

std::string ProposedProjectName(const std::string& basePath) {
    const std::string base = WithTrailingSlash(basePath);
    // With Project1 and Project3 present the answer is Project2: gaps are filled first.
    for (int n = 1;; ++n) {
        const std::string name = "Project" + std::to_string(n);
        if (!DirectoryExists(base + name)) return name;
    }
}

std::vector<TProjectEntry> ListProjects(const std::string& basePath) {
    const std::string base = WithTrailingSlash(basePath);
    std::vector<TProjectEntry> projects;
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // A separate error code lets one unreadable entry be skipped; an error in ec would end the
        // whole listing.
        std::error_code kind;
        if (!it->is_directory(kind)) continue;
        const std::string folder = base + name + "/";
        if (FindExistingCaseInsensitive(folder, "ZEV_RT.exe", TEntryKind::File).empty()) continue;
        projects.push_back({name, ReadGameTitle(folder)});
    }
    std::sort(projects.begin(), projects.end(), [](const TProjectEntry& a, const TProjectEntry& b) {
        const std::string la = Lower(a.Folder), lb = Lower(b.Folder);
        // "Game" and "game" are equal in lower case, so the original bytes decide and the order
        // stays definite.
        return la != lb ? la < lb : a.Folder < b.Folder;
    });
    return projects;
}

bool CreateProjectFolder(const std::string& path) {
    if (path.empty() || EntryExists(path)) return false;
    std::error_code ec;
    return fs::create_directory(path, ec) && !ec;
}

bool RenameProjectFolder(const std::string& basePath, const std::string& oldName, const std::string& newName) {
    const std::string base = WithTrailingSlash(basePath);
    // A rename may replace an empty folder on POSIX systems, hence the check beforehand.
    if (oldName.empty() || newName.empty() || EntryExists(base + newName)) return false;
    std::error_code ec;
    fs::rename(base + oldName, base + newName, ec);
    return !ec;
}

bool ChooserAccepts(TFolderChooser chooser, const std::string& text) {
    if (text.empty() || text[0] != '/') return false;
    return chooser == TFolderChooser::DiskPath || DirectoryExists(text);
}

std::string ChooserFullPath(const std::string& text) {
    fs::path path(text);
    if (path.is_relative()) {
        std::error_code ec;
        path = fs::current_path(ec) / path;
    }
    // "/a/b/../c" becomes "/a/c/"; the text alone is worked on, so links are not resolved.
    return WithTrailingSlash(path.lexically_normal().string());
}

TChooserVerdict CheckChosenFolder(TFolderChooser chooser, const std::string& fullPath) {
    const TDriveTable drives = TDriveTable::FromSystem();
    const std::optional<TDrive> drive = drives.DriveOf(fullPath);
    if (drive && drive->Kind == TDriveKind::Floppy) {
        // The comparison needs fullPath to end in '/', as ChooserFullPath leaves it.
        if (chooser == TFolderChooser::DiskPath && WithTrailingSlash(drive->Root) == fullPath)
            return {TChooserVerdict::Close};
        return {TChooserVerdict::Refuse, kCannotBuildThere};
    }
    if (drive && drive->Kind == TDriveKind::CdRom) return {TChooserVerdict::Refuse, kCannotBuildThere};
    if (!drives.IsReady(fullPath)) return {TChooserVerdict::Refuse, kDriveNotReady};
    if (DirectoryExists(fullPath)) return {TChooserVerdict::Close};
    return {TChooserVerdict::AskCreate};
}

bool CreateChosenFolder(const std::string& fullPath) {
    std::error_code ec;
    fs::create_directories(fullPath, ec);
    // create_directories answers false for a folder that was already there, so the folder itself
    // is looked for.
    return DirectoryExists(fullPath);
}

} // namespace zev
