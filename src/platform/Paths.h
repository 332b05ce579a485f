#pragma once
// Path helpers. Paths are UTF-8 with '/' as separator. Projects and the resource
// package come from Windows, where names are found whatever the case of their
// letters, so existing files and folders are looked up case-insensitively here.
#include <string>
#include <string_view>
#include <vector>

namespace zev {

// Path unchanged when it ends with '/', else Path followed by '/'; "" gives "/".
std::string WithTrailingSlash(std::string path);

// The folder of the running program with a trailing '/': the folder set by
// SetProgramFolder when one is set, else the folder of the program's executable
// (the current folder when that cannot be read).
std::string ProgramFolder();
// Sets the folder ProgramFolder answers (a trailing '/' is added); an empty path
// returns to the executable's folder. Answers the folder set before ("" for none).
std::string SetProgramFolder(const std::string& folder);

// Folder and name joined with exactly one '/'; an empty folder leaves the name
// as it is (relative to the current directory).
std::string JoinPath(std::string_view folder, std::string_view name);

enum class TEntryKind { Any, File, Folder };

// Whether the path names a regular file / a folder (links followed).
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// The existing entry of Folder whose name equals Name apart from letter case:
// Folder joined with the name as spelled on disk, or "" when there is none (or
// Name is empty or holds a '/'). An entry of exactly that spelling wins; among
// several that differ only in case the byte-wise smallest name, so the answer
// does not depend on the order of the folder listing. An empty Folder is the
// current directory. Kind limits the match to regular files or to folders.
std::string FindExistingCaseInsensitive(const std::string& folder, const std::string& name,
                                        TEntryKind kind = TEntryKind::Any);

// Resolves Relative ('/'-separated components) below Folder one component at a
// time as above; the last component must be of the given kind, the others folders.
std::string FindExistingPathCaseInsensitive(const std::string& folder, const std::string& relative,
                                            TEntryKind kind = TEntryKind::Any);

// Names of the regular files of a folder (links to regular files included),
// hidden ones (leading dot) left out, in no particular order; a missing or
// unreadable folder gives an empty list.
std::vector<std::string> ListRegularFiles(const std::string& folder);

// Whether a name taken from a project file or the clipboard may be joined into a
// path: false for an empty name, a name holding '/', '\\' or a NUL byte, and for
// "." and "..". Name is UTF-8 (code page 936 names are converted first: a
// double-byte character may have the byte of '\\' as its trail byte).
bool IsSafeMaterialName(std::string_view name);

// Deletes a folder tree as far as it can and reports nothing: files (made writable
// first) and sub-folders are deleted, except sub-folders whose name begins with '.',
// which stay with their content (and so do the folders that hold them); then the
// folder itself is removed. Symbolic links are removed themselves and never
// followed. A folder IsDeletableFolder refuses is left alone; a missing folder is
// no error.
void DeleteFolderTree(const std::string& path);
// The guard of DeleteFolderTree: false for an empty or relative path, for "/", for
// the home folder (HomeFolder: $HOME, else the password database's) and for every
// folder that holds it, also when written differently or reached through a link.
bool IsDeletableFolder(const std::string& path);

} // namespace zev
