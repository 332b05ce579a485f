#pragma once
// Path helpers. Paths are UTF-8 with '/' as separator. Projects and the resource
// package come from Windows, where names are found whatever the case of their
// letters, so existing files and folders are looked up case-insensitively here.
#include <string>
#include <string_view>
#include <vector>

namespace zev {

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

} // namespace zev
