/*
 * Reads and writes the editor's settings and turns material names into file paths. Settings go to
 * the registry and per-project values to an ini file; the state kept in memory here is the project
 * folder, which SetProjectFolder must set before project materials can be found. Listing and
 * lookup share the rule that turns a table and a last index into a count of extensions to try.
 * FindMaterialFile and MaterialFileToLoad both wrap LocateMaterialFile and differ in how they
 * answer when it finds nothing.
 */
#include "ZEV_RT/RuntimeData.h"

#include "ZEV_RT/HelperUtils.h"
#include "platform/BusyCursor.h"
#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "platform/FileNameKey.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

#include <algorithm>
#include <unordered_set>

namespace zev {

namespace {

std::string gProjectFolder;

constexpr const char* kProjectIniName = "ZEV_RT.ini";
constexpr const char* kProjectIniSection = "ZEV_RT";

// The editor's key; every value lies directly in it.
TRegistryIniFile Settings() { return TRegistryIniFile(kEditorRegistryKey); }

// Each call builds a temporary TRegistryIniFile, so these helpers hold no value between calls.
std::string ReadSetting(const char* name, const std::string& def) { return Settings().ReadString("", name, def); }
void WriteSetting(const char* name, const std::string& value) { Settings().WriteString("", name, value); }
bool ReadFlag(const char* name, bool def) { return Settings().ReadBool("", name, def); }
void WriteFlag(const char* name, bool value) { Settings().WriteBool("", name, value); }

// Number of table entries to try: High + 1, at most the table's size.
size_t UsedExtensions(TExtensionTable extensions, int high) {
    // Must come before the cast: -2 would turn into a huge unsigned number and select the whole
    // table. For a table of three, high 1 gives 2 and high 9 gives 3.
    if (high < 0) return 0;
    return std::min(extensions.size(), static_cast<size_t>(high) + 1);
}

// ASCII lower case; extensions are compared on UTF-8 file names, whose non-ASCII
// bytes are never ASCII letters.
std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The material names (code page 936) of the files of one folder whose extension
// is one of the used table entries, once per name, in natural order.
std::vector<std::string> ListMaterialFiles(const std::string& base, const std::string& folder,
                                           TExtensionTable extensions, int high) {
    std::vector<std::string> names;
    std::unordered_set<std::u32string> seen; // the names listed, once per file name
    size_t used = UsedExtensions(extensions, high);
    if (used == 0) return names;
    std::string dir = FindExistingPathCaseInsensitive(base, folder, TEntryKind::Folder);
    if (dir.empty()) return names;
    for (const std::string& file : ListRegularFiles(dir)) {
        // The last dot splits the name, so "a.b.png" is the material "a.b" with the extension
        // "png". A file without a dot cannot be a material.
        size_t dot = file.rfind('.');
        if (dot == std::string::npos) continue;
        std::string ext = AsciiLower(file.substr(dot + 1));
        if (std::none_of(extensions.begin(), extensions.begin() + static_cast<long>(used),
                         [&](const char* e) { return ext == e; }))
            continue;
        std::string name = Utf8ToCp936(file.substr(0, dot));
        // Files that differ only in extension, such as Town.bmp and Town.png, give the same key,
        // so the first one met is listed and the second is dropped.
        if (seen.insert(FileNameKeyCp936(name)).second) names.push_back(std::move(name));
    }
    // Each name's key is made once; the order is CompareFileNamesCp936's of the
    // natural-order keys.
    std::vector<std::pair<std::u32string, std::string>> keyed;
    keyed.reserve(names.size());
    // The key is computed before emplace_back takes over the string's contents, because std::move
    // is only a cast; NaturalOrderKey therefore still reads the full name.
    for (std::string& n : names) keyed.emplace_back(FileNameKeyCp936(NaturalOrderKey(n)), std::move(n));
    // Names with equal keys, such as "Town2" and "Town02", keep the order in which the folder
    // listing gave them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    names.clear();
    for (auto& k : keyed) names.push_back(std::move(k.second));
    return names;
}

// The first existing file Base/Folder/Name.ext over the used extensions, or "".
std::string FindInFolder(const std::string& base, const std::string& folder, const std::string& utf8Name,
                         TExtensionTable extensions, size_t used) {
    std::string dir = FindExistingPathCaseInsensitive(base, folder, TEntryKind::Folder);
    if (dir.empty()) return {};
    // Table order decides between files of one name: with the picture table, Town.bmp is returned
    // even if Town.png is there too.
    for (size_t i = 0; i < used; ++i) {
        std::string found = FindExistingCaseInsensitive(dir, utf8Name + "." + extensions[i], TEntryKind::File);
        if (!found.empty()) return found;
    }
    return {};
}

} // namespace

// --- The open project ---

const std::string& ProjectFolder() { return gProjectFolder; }

void SetProjectFolder(const std::string& folder) { gProjectFolder = folder.empty() ? folder : AddBackslash(folder); }

// --- Registry settings ---

std::string GetQrbPath() {
    std::string path = ReadSetting("RuntimePackagePath", "");
    if (path.empty()) {
        // This getter can write to the registry. Once the folder is stored, later calls read it
        // back and skip this search, so a stored path is kept even if the folder is moved.
        std::string qrb = FindExistingCaseInsensitive(GetExeDir(), "QRB", TEntryKind::Folder);
        if (!qrb.empty()) {
            path = qrb;
            WriteSetting("RuntimePackagePath", path);
        }
    }
    return path.empty() ? path : AddBackslash(path);
}

void SetQrbPath(const std::string& path) { WriteSetting("RuntimePackagePath", path); }

bool GetFullScreenFlag() { return ReadFlag("FullScreenFlag", true); }
void SetFullScreenFlag(bool value) { WriteFlag("FullScreenFlag", value); }
bool GetShowTitleFlag() { return ReadFlag("ShowTitleFlag", false); }
void SetShowTitleFlag(bool value) { WriteFlag("ShowTitleFlag", value); }
std::string GetProjectBasePath() { return ReadSetting("ProjectBasePath", GetExeDir()); }
void SetProjectBasePath(const std::string& path) { WriteSetting("ProjectBasePath", path); }
std::string GetOpenedProjectFolder() { return ReadSetting("OpenedProjectFolder", GetExeDir()); }
void SetOpenedProjectFolder(const std::string& path) { WriteSetting("OpenedProjectFolder", path); }
std::string GetApplicationPath() { return ReadSetting("ApplicationPath", ""); }
void SetApplicationPath(const std::string& path) { WriteSetting("ApplicationPath", path); }
bool GetIncludeQrbOption() { return ReadFlag("IncludeQrbOption", false); }
void SetIncludeQrbOption(bool value) { WriteFlag("IncludeQrbOption", value); }
std::string GetMaterialPath() { return ReadSetting("MaterialPath", ""); }
void SetMaterialPath(const std::string& path) { WriteSetting("MaterialPath", path); }

// --- Project ini file ---

std::string ProjectIniFileName(const std::string& folder) {
    // Answering the existing spelling lets a write update that file; on a case-sensitive file
    // system the fixed spelling would create a second ini file beside it.
    std::string found = FindExistingCaseInsensitive(folder, kProjectIniName, TEntryKind::File);
    return found.empty() ? JoinPath(folder, kProjectIniName) : found;
}

void SetFullPackageFlag(bool value) {
    TIniFile ini(ProjectIniFileName(ProjectFolder()));
    if (value) ini.WriteString(kProjectIniSection, "FullPackageFlag", "1");
    else ini.DeleteKey(kProjectIniSection, "FullPackageFlag");
}

namespace {
int ReadRangedValue(const std::string& folder, const char* key, int max) {
    int v = TIniFile(ProjectIniFileName(folder)).ReadInteger(kProjectIniSection, key, 0);
    // A value out of range is replaced, not clamped: with max 2, a stored 3 gives 0, not 2.
    return v >= 0 && v <= max ? v : 0;
}
} // namespace

int ReadMapEditMode(const std::string& folder) { return ReadRangedValue(folder, "MapEditMode", 2); }
int ReadMapEditZoom(const std::string& folder) { return ReadRangedValue(folder, "MapEditZoom", 3); }

void WriteMapEditSettings(const std::string& folder, int mode, int zoom) {
    TIniFile ini(ProjectIniFileName(folder));
    ini.WriteInteger(kProjectIniSection, "MapEditMode", mode);
    ini.WriteInteger(kProjectIniSection, "MapEditZoom", zoom);
}

// --- Materials ---

std::string NaturalOrderKey(const std::string& name) {
    // Splits off the trailing digits, drops their leading zeros and pads them to ten places, so
    // that plain string comparison puts "Town2" before "Town10". Digits elsewhere in the name stay
    // as text.
    size_t split = name.size();
    while (split > 0 && name[split - 1] >= '0' && name[split - 1] <= '9') --split;
    std::string digits = name.substr(split);
    // For no digits or only zeros find_first_not_of answers npos, which min cuts to the length, so
    // the part becomes empty. "Town", "Town0" and "Town00" thus all get the key "Town0000000000".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // Numbers that still have more than ten digits are left at their full length.
    if (digits.size() < 10) digits.insert(0, 10 - digits.size(), '0');
    return name.substr(0, split) + digits;
}

void ListMaterials(std::vector<std::string>& strings, const std::string& folder, TExtensionTable extensions, int high) {
    TBusyCursor busy;
    std::vector<std::string> project = ListMaterialFiles(ProjectFolder(), folder, extensions, high);
    std::vector<std::string> package = ListMaterialFiles(GetQrbPath(), folder, extensions, high);
    // Holds keys of the bare names, and package names are looked up before the suffix is added. A
    // project Town.png therefore hides a package Town.bmp, which matches what LocateMaterialFile
    // would open.
    std::unordered_set<std::u32string> inProject;
    for (const std::string& name : project) inProject.insert(FileNameKeyCp936(name));
    // Whatever the caller's list held before is replaced.
    strings = project;
    for (const std::string& name : package)
        if (!inProject.count(FileNameKeyCp936(name))) strings.push_back(name + kQrbSuffix);
}

bool IsQrbMaterial(const std::string& name) { return name.ends_with(kQrbSuffix); }

std::string StripQrbSuffix(const std::string& name) {
    // The suffix is six characters long, so "Town <QRB>" is cut from ten characters to "Town". It
    // is removed once, from the end.
    return IsQrbMaterial(name) ? name.substr(0, name.size() - std::char_traits<char>::length(kQrbSuffix)) : name;
}

// The suffix of a listed package name is not removed here, so callers pass such names through
// StripQrbSuffix first.
std::string LocateMaterialFile(const std::string& name, const std::string& folder, TExtensionTable extensions,
                               int high) {
    if (name.empty()) return {};
    std::string utf8Name = Cp936ToUtf8(name);
    // A name from a project file or the clipboard that would leave the material
    // folder resolves to nothing.
    if (!IsSafeMaterialName(utf8Name)) return {};
    size_t used = UsedExtensions(extensions, high);
    // The project is tried with all used extensions before the package is looked at, so a project
    // Town.xyz wins over a package Town.bmp.
    std::string found = FindInFolder(ProjectFolder(), folder, utf8Name, extensions, used);
    // A negative high makes used 0, so nothing was found above and the answer is empty without
    // asking for the package folder.
    if (!found.empty() || high < 0) return found;
    return FindInFolder(GetQrbPath(), folder, utf8Name, extensions, used);
}

std::string FindMaterialFile(const std::string& name, const std::string& folder, TExtensionTable extensions, int high) {
    std::string found = LocateMaterialFile(name, folder, extensions, high);
    // The two answers differ in encoding: a found path is UTF-8, while the bare name is still in
    // code page 936.
    return found.empty() ? name : found;
}

std::string MaterialFileToLoad(const std::string& name, const std::string& folder, TExtensionTable extensions,
                               bool raiseNotFound) {
    std::string found = LocateMaterialFile(name, folder, extensions);
    // An empty name means that no material is chosen and never raises. A name refused by
    // IsSafeMaterialName comes back empty as well, so it raises like a missing file.
    if (found.empty() && !name.empty() && raiseNotFound)
        throw EFOpenError("Cannot find the material \"" + Cp936ToUtf8(name) + "\" in the folder \"" + folder + "\".");
    return found;
}

} // namespace zev
