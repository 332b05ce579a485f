#pragma once
// The editor's settings and the material resolver.
//
// Settings live in the current user's registry key "Software\Corvantis\ZevLumo"
// and in the small ini file "ZEV_RT.ini" of each project folder (section
// "ZEV_RT"). Materials (pictures, music, sound effects, movies) are named by
// folder and base name only; they are looked up first in the open project's
// folder and then in the shared resource package (the QRB folder).
//
// Material names are model strings (code page 936 bytes); paths are UTF-8. Names
// are converted when they are joined into a path and when files are listed. Files
// and folders are found whatever the case of their letters, as on Windows.
#include <span>
#include <string>
#include <vector>

namespace zev {

// --- The open project ---

// The open project's folder with a trailing '/'; empty before the first project
// is opened and after a project is closed.
const std::string& ProjectFolder();
// Sets the folder; a non-empty folder gets a trailing '/'.
void SetProjectFolder(const std::string& folder);

// --- Registry settings (HKCU "Software\Corvantis\ZevLumo") ---

inline constexpr const char* kEditorRegistryKey = "Software\\Corvantis\\ZevLumo";

// The shared resource package folder with a trailing '/', or "". While
// "RuntimePackagePath" is empty and a folder "QRB" is beside the program, that
// folder is the answer and is stored (without the trailing '/').
std::string GetQrbPath();
void SetQrbPath(const std::string& path);

bool GetFullScreenFlag(); // default true
void SetFullScreenFlag(bool value);
bool GetShowTitleFlag(); // default false
void SetShowTitleFlag(bool value);
std::string GetProjectBasePath(); // default: the program's folder
void SetProjectBasePath(const std::string& path);
std::string GetOpenedProjectFolder(); // default: the program's folder
void SetOpenedProjectFolder(const std::string& path);
std::string GetApplicationPath(); // default ""
void SetApplicationPath(const std::string& path);
bool GetIncludeQrbOption(); // default false
void SetIncludeQrbOption(bool value);
std::string GetMaterialPath(); // default ""
void SetMaterialPath(const std::string& path);

// --- Project ini file ---

// Folder + "ZEV_RT.ini", or the existing file of that name in another letter case.
std::string ProjectIniFileName(const std::string& folder);

// Writes "FullPackageFlag=1" (true) into or deletes the key (false) from the ini
// file of ProjectFolder; the file is written at once.
void SetFullPackageFlag(bool value);

// The map editor's mode (0 lower layer, 1 upper layer, 2 events) and zoom (0 full
// size .. 3 eighth) of the ini file in Folder; a missing or other value gives 0.
int ReadMapEditMode(const std::string& folder);
int ReadMapEditZoom(const std::string& folder);
// Writes both values; raises when the file cannot be written.
void WriteMapEditSettings(const std::string& folder, int mode, int zoom);

// --- Materials ---

// Extension tables by material kind, in search order. Callers pass a table and the
// index of its last entry to use; a negative index tries no extension.
using TExtensionTable = std::span<const char* const>;
inline constexpr const char* kPictureExtensionList[] = {"bmp", "png", "xyz"};
inline constexpr const char* kMusicExtensionList[] = {"mid", "wav", "mp3"};
inline constexpr const char* kSoundExtensionList[] = {"wav"};
inline constexpr const char* kMovieExtensionList[] = {"avi", "mpg"};
inline constexpr TExtensionTable kPictureExtensions{kPictureExtensionList};
inline constexpr TExtensionTable kMusicExtensions{kMusicExtensionList};
inline constexpr TExtensionTable kSoundExtensions{kSoundExtensionList};
inline constexpr TExtensionTable kMovieExtensions{kMovieExtensionList};

// Suffix of names found only in the resource package.
inline constexpr const char* kQrbSuffix = " <QRB>";

// The material names of one kind: the project's names in natural order, then, in
// the package's order, each package name the project lacks with " <QRB>"
// appended. Shows the hourglass meanwhile.
void ListMaterials(std::vector<std::string>& strings, const std::string& folder, TExtensionTable extensions, int high);
inline void ListMaterials(std::vector<std::string>& strings, const std::string& folder, TExtensionTable extensions) {
    ListMaterials(strings, folder, extensions, static_cast<int>(extensions.size()) - 1);
}

// Whether Name ends with " <QRB>", and Name without that suffix.
bool IsQrbMaterial(const std::string& name);
std::string StripQrbSuffix(const std::string& name);

// The path of a material's file: the project's file with the first extension of
// the table that exists, else (unless High < 0) the package's; "" when there is
// none. A name that is not a plain file name (empty, holding a path separator,
// "." or "..") is never joined into a path and is not found.
std::string LocateMaterialFile(const std::string& name, const std::string& folder, TExtensionTable extensions,
                               int high);
inline std::string LocateMaterialFile(const std::string& name, const std::string& folder, TExtensionTable extensions) {
    return LocateMaterialFile(name, folder, extensions, static_cast<int>(extensions.size()) - 1);
}

// LocateMaterialFile, answering the bare Name when the material is not found ("" for
// an empty name). The bare name is for showing; it is never a path to open.
std::string FindMaterialFile(const std::string& name, const std::string& folder, TExtensionTable extensions, int high);
inline std::string FindMaterialFile(const std::string& name, const std::string& folder, TExtensionTable extensions) {
    return FindMaterialFile(name, folder, extensions, static_cast<int>(extensions.size()) - 1);
}

// The file a loader opens for a material: its path, or "" (nothing to load) for an
// empty name. A material that is not found raises EFOpenError naming it when
// RaiseNotFound, else answers "" too, so that no loader ever opens a bare name as
// a path.
std::string MaterialFileToLoad(const std::string& name, const std::string& folder, TExtensionTable extensions,
                               bool raiseNotFound);

// The natural-order key of a name: the part up to its last non-digit followed by
// the value of the trailing digits in ten digits ("Town2" -> "Town0000000002").
std::string NaturalOrderKey(const std::string& name);

} // namespace zev
