#pragma once
// What makes an installed game removable and reachable: the uninstaller in the
// Windows folder, the install-data file "ZEV_RT.ind", the uninstall entry below
// the local machine's root and the menu shortcut (a freedesktop .desktop file).
// Every routine raises the failing layer's error.
#include <string>
#include <string_view>

namespace zev::setup {

inline constexpr const char* kUninstallKeyPrefix =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZEV灵构 Lumo";
inline constexpr const char* kShortcutFolder = "ZEV灵构Lumo/游戏/";

// The uninstaller program built into the installer.
std::string_view UninstallerImage();

// Writes the uninstaller to GetWindowsDir() + "wipplet.exe" (mode 0755) with the
// installer's date, unless a file there is not older than the installer (dates
// compared in whole 2-second steps).
void ExtractUninstaller();

// The title as a file name: '/', '\', NUL and control characters become '_'.
std::string SafeFileTitle(std::string_view title);
// "ZEV灵构Lumo/游戏/" + SafeFileTitle(title) + ".desktop".
std::string GetShortcutName(std::string_view title);
// The program path as the Exec value of a desktop entry: quoted when it holds a
// reserved character, then with the key-file escapes and '%' written as "%%".
std::string DesktopExec(std::string_view program);
// The content of the shortcut file.
std::string DesktopEntry(std::string_view title, std::string_view program);
// The uninstaller's command line for an install-data file.
std::string UninstallString(const std::string& indPath);

// ExtractUninstaller, then the install-data file (code page 936: Title,
// UninstallKeyName, ShortcutName), then the key kUninstallKeyPrefix + ProjectName
// with DisplayName, DisplayIcon and UninstallString.
void RegisterUninstall(const std::string& projectName, const std::string& title, const std::string& indPath,
                       const std::string& gamePath);
// Writes GetProgramsDir() + GetShortcutName(title) and waits 1200 ms.
void CreateShortcut(const std::string& title, const std::string& gamePath);

} // namespace zev::setup
