#pragma once
// The uninstaller's work: removes one installed game (its folder, its menu
// shortcut and its uninstall entry) named by the path of its install-data file
// "ZEV_RT.ind". The one question goes through the message-box port; nothing else
// is reported. Everything read from the install-data file is checked before it
// names something to delete, since that file lies in a folder the player can
// write.
#include <string>
#include <string_view>

namespace zev::uninstall {

// Caption and text of the confirmation box (%s is the game title).
inline constexpr const char* kConfirmCaption = "アンインストールの確認";
inline constexpr const char* kConfirmText = "%s をアンインストールしますか？";
// Section of the install-data file and the parent of every uninstall entry.
inline constexpr const char* kInstallDataSection = "Install Data";
inline constexpr const char* kUninstallKeyRoot = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// The current user's menu folder of programs with a trailing '/':
// XdgDataHome() + "applications/".
std::string GetProgramsDir();

// Deletes the folder's content depth first and then the folder itself, as far as
// it can, and reports nothing. A file without its owner-write bit is read-only
// and stays (and with it the folders that hold it); folders whose name begins
// with '.' stay with their content; a link is removed itself and never entered.
void DeleteFolderTree(const std::string& folder);

// Whether the uninstall entry may be deleted: a key strictly below
// kUninstallKeyRoot (at least one more non-empty component).
bool IsUninstallKeyName(std::string_view key);
// Whether the shortcut may be deleted: a relative name without empty, "." or ".."
// components that ends in ".desktop".
bool IsShortcutName(std::string_view name);

// The whole removal for the install-data file at IndPath (made absolute first).
// Ends without a box when the file has no title (a missing file has none), and
// without deleting anything when its folder may not be deleted (IsDeletableFolder),
// is a link, or does not hold the file. Asks once; only Yes deletes: the game
// folder, then the shortcut with its two folders when they are empty, then the key.
void Uninstall(const std::string& indPath);

// The program entry: runs Uninstall on the first argument; no argument ends at once.
int WippletMain(int argc, char** argv);

} // namespace zev::uninstall
