/*
 * Makes an extracted game known to the system. RegisterUninstall puts the embedded uninstaller on
 * disk, records title, registry key and shortcut name in the game's ind file, and then writes the
 * uninstall entry to the registry; CreateShortcut writes a desktop entry. Both take the shortcut's
 * name from GetShortcutName, so the recorded name matches the file created for the same title.
 * Text for the ind file is converted to code page 936, while the registry and the desktop entry
 * get it unconverted.
 */
#include "setup/Registration.h"

#include "platform/Cp936.h"
#include "platform/FileEntries.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "setup/SetupFolders.h"
#include "setup/SetupIni.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

extern "C" const unsigned char zev_wipplet_image[];
extern "C" const unsigned char zev_wipplet_image_end[];

namespace zev::setup {

namespace {

// The packed file-date form counts whole 2-second steps.
long long DateSteps(fs::file_time_type t) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    // Integer division truncates toward zero, so one is taken off negative counts to round them
    // down: -3 gives -4 / 2 = -2, and -4 gives -5 / 2 = -2.
    return seconds >= 0 ? seconds / 2 : (seconds - 1) / 2;
}

// Key-file escapes of a string value.
std::string KeyFileEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

std::string_view UninstallerImage() {
    // The length is the distance between the two symbols, so the end symbol must directly follow
    // the image's last byte. The view copies nothing.
    return {reinterpret_cast<const char*>(zev_wipplet_image), size_t(zev_wipplet_image_end - zev_wipplet_image)};
}

void ExtractUninstaller() {
    const std::string target = GetWindowsDir() + "wipplet.exe";
    std::error_code ec;
    const fs::file_time_type date = fs::last_write_time(target, ec);
    // A copy as new as the installer, or newer, is kept. Comparing 2-second steps lets a date that
    // lost its odd second still match: 101 and 100 seconds both give 50.
    if (!ec && DateSteps(date) >= DateSteps(InstallerDate())) return;
    fs::create_directories(GetWindowsDir(), ec);
    const std::string_view image = UninstallerImage();
    WriteFileAtomic(target, image.data(), image.size());
    SetFileMode(target, 0755);
    // The next run compares this date, so the copy carries the installer's date instead of the
    // time it was written.
    fs::last_write_time(target, InstallerDate(), ec);
    if (ec) throw EWriteError("Cannot write file \"" + target + "\". " + ec.message());
}

std::string SafeFileTitle(std::string_view title) {
    std::string out(title);
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
    // replaced like control characters. "A/B" becomes "A_B".
    for (char& c : out)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
    return out;
}

std::string GetShortcutName(std::string_view title) {
    return std::string(kShortcutFolder) + SafeFileTitle(title) + ".desktop";
}

std::string DesktopExec(std::string_view program) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string exec;
    if (program.find_first_of(kReserved) == std::string_view::npos) {
        exec = program;
    } else {
        exec = "\"";
        for (char c : program) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') exec += '\\';
            exec += c;
        }
        exec += '"';
    }
    std::string out;
    // The key-file escapes go over the quoted form, because a reader undoes them first: /g/a$b is
    // quoted as "/g/a\$b" and written as "/g/a\\$b". A percent sign would start a field code, so
    // 100% is written as 100%%.
    for (char c : KeyFileEscaped(exec)) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

std::string DesktopEntry(std::string_view title, std::string_view program) {
    return "[Desktop Entry]\nType=Application\nName=" + KeyFileEscaped(title) + "\nExec=" + DesktopExec(program) +
           "\nTerminal=false\n";
}

std::string UninstallString(const std::string& indPath) {
    std::string program = GetWindowsDir() + "wipplet.exe";
    if (program.find(' ') != std::string::npos) program = "\"" + program + "\"";
    return program + " \"" + indPath + "\"";
}

void RegisterUninstall(const std::string& projectName, const std::string& title, const std::string& indPath,
                       const std::string& gamePath) {
    ExtractUninstaller();
    const std::string key = kUninstallKeyPrefix + projectName;
    TIniFile ind(indPath);
    ind.WriteString("Install Data", "Title", Utf8ToCp936(title));
    ind.WriteString("Install Data", "UninstallKeyName", Utf8ToCp936(key));
    ind.WriteString("Install Data", "ShortcutName", Utf8ToCp936(GetShortcutName(title)));

    TRegistry reg(TRegRoot::LocalMachine);
    try {
        reg.OpenKey(key, true);
    } catch (const Exception&) {
        // The first write below names the value that could not be written.
    }
    reg.WriteString("DisplayName", "ZEV灵构Lumo - " + title);
    reg.WriteString("DisplayIcon", gamePath);
    reg.WriteString("UninstallString", UninstallString(indPath));
}

void CreateShortcut(const std::string& title, const std::string& gamePath) {
    const std::string path = GetProgramsDir() + GetShortcutName(title);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string entry = DesktopEntry(title, gamePath);
    WriteFileAtomic(path, entry.data(), entry.size());
    // Blocks the caller for 1.2 seconds, so the install run reports completion only after this
    // wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
}

} // namespace zev::setup
