/*
 * Removes an installed game after one confirmation, driven by the values in its install-data file.
 * Uninstall resolves the path, reads the title, key name and shortcut name, checks the folder and
 * asks; only then does it delete the folder tree, the shortcut and the registry key, in that
 * order. The two names are validated by IsShortcutName and IsUninstallKeyName just before use, and
 * a refused name skips its own step without stopping the others.
 */
#include "uninstall/Uninstall.h"

#include "platform/Cp936.h"
#include "platform/FileEntries.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/TempDir.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace zev::uninstall {

namespace {

// The components of a Sep-separated text, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view text, char sep) {
    // The parts are views into the text, which must outlive them. "a//b" gives "a", "" and "b",
    // and an empty text gives one empty part, so callers can detect doubled separators.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Folds only A to Z, independent of the locale; other bytes must match exactly.
bool SameAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Removes the shortcut file and then the folders of its name that became empty,
// innermost first, never the programs folder itself.
void DeleteShortcut(const std::string& name) {
    const std::string programs = GetProgramsDir();
    const std::string file = programs + name;
    const TEntryType type = EntryTypeOf(file);
    // A link is removed like a file. When the shortcut is already gone, its folders are still
    // tried below.
    if (type != TEntryType::None && type != TEntryType::Folder) RemoveFileEntry(file);
    std::string relative = name;
    // Climbs at most two levels: "a/b/c.desktop" tries "a/b" and then "a", while a name without a
    // slash returns at once.
    for (int level = 0; level < 2; ++level) {
        const size_t slash = relative.rfind('/');
        if (slash == std::string::npos) return;
        relative.resize(slash);
        const std::string folder = programs + relative;
        if (EntryTypeOf(folder) != TEntryType::Folder) return;
        RemoveEmptyFolder(folder);
    }
}

// A missing key yields an empty string, which Uninstall treats as not given.
std::string ReadInstallData(const TIniFile& ind, const char* key) {
    return Cp936ToUtf8(ind.ReadString(kInstallDataSection, key, ""));
}

// Inserts the value as plain text at the first "%s" only, so percent signs in a game title are not
// interpreted.
std::string Format(const std::string& pattern, const std::string& value) {
    const size_t at = pattern.find("%s");
    return at == std::string::npos ? pattern : pattern.substr(0, at) + value + pattern.substr(at + 2);
}

} // namespace

std::string GetProgramsDir() { return XdgDataHome() + "applications/"; }

void DeleteFolderTree(const std::string& folder) {
    for (const std::string& name : FolderEntryNames(folder)) {
        const std::string path = folder + "/" + name;
        switch (EntryTypeOf(path)) {
        case TEntryType::None: break;
        case TEntryType::Folder:
            // The dot test covers folders only; a file whose name begins with a dot is deleted
            // like any other.
            if (name.front() != '.') DeleteFolderTree(path);
            break;
        case TEntryType::Link: RemoveFileEntry(path); break;
        default:
            // unlink ignores the file's own mode: read-only is kept by looking.
            if (IsOwnerWritable(path)) RemoveFileEntry(path);
        }
    }
    // Comes after the loop, since the folder can be empty only once its entries are gone.
    RemoveEmptyFolder(folder);
}

bool IsUninstallKeyName(std::string_view key) {
    while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
    while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
    const std::vector<std::string_view> parts = SplitAt(key, '\\');
    const std::vector<std::string_view> root = SplitAt(kUninstallKeyRoot, '\\');
    // The root has five components, so a key needs at least six. This refuses the root itself,
    // whose deletion would take every program's entry with it.
    if (parts.size() <= root.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) return false;
        if (i < root.size() && !SameAscii(parts[i], root[i])) return false;
    }
    return true;
}

bool IsShortcutName(std::string_view name) {
    constexpr std::string_view kExt = ".desktop";
    // A NUL would end the path early in C calls, so that the name checked would differ from the
    // name used.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    // The <= also refuses a bare ".desktop", which has no name before the extension.
    if (name.size() <= kExt.size() || name.substr(name.size() - kExt.size()) != kExt) return false;
    // Refusing ".." keeps the joined path below the programs folder: "x/../../y.desktop" would
    // otherwise climb out of it.
    for (std::string_view part : SplitAt(name, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

void Uninstall(const std::string& indPath) {
    if (indPath.empty()) return;
    std::error_code ec;
    // A bare file name has no parent path, so it is made absolute before the game folder is
    // derived from it.
    const fs::path ind = fs::absolute(indPath, ec).lexically_normal();
    if (ec || !ind.has_filename()) return;

    const TIniFile data(ind.string());
    // All three values are copied out now, because the file lies in the folder deleted later.
    const std::string title = ReadInstallData(data, "Title");
    const std::string keyName = ReadInstallData(data, "UninstallKeyName");
    const std::string shortcutName = ReadInstallData(data, "ShortcutName");
    if (title.empty()) return;

    // The game folder is the one that holds the install-data file itself: never a
    // link, never one the guard of folder deletion refuses.
    const std::string folder = ind.parent_path().string();
    if (!IsDeletableFolder(folder)) return;
    if (EntryTypeOf(folder) != TEntryType::Folder) return;
    if (EntryTypeOf(ind.string()) != TEntryType::File) return;

    TMessageBoxRequest box;
    box.Caption = kConfirmCaption;
    box.Text = Format(kConfirmText, title);
    box.Flags = MB_YESNO | MB_ICONQUESTION;
    if (ShowMessageBoxPort(box) != IDYES) return;

    DeleteFolderTree(folder);
    if (!shortcutName.empty() && IsShortcutName(shortcutName)) DeleteShortcut(shortcutName);
    if (!keyName.empty() && IsUninstallKeyName(keyName)) {
        try {
            TRegistry(TRegRoot::LocalMachine).DeleteKey(keyName);
        } catch (const Exception&) {
            // No step's failure is reported.
        }
    }
}

int WippletMain(int argc, char** argv) {
    // The exit code is 0 even when nothing was removed.
    if (argc >= 2) Uninstall(argv[1]);
    return 0;
}

} // namespace zev::uninstall
