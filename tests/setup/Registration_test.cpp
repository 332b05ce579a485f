// The uninstaller in the Windows folder, the install-data file, the uninstall
// entry and the shortcut file.
#include "setup/Registration.h"

#include "platform/Cp936.h"
#include "platform/Registry.h"
#include "setup/SetupFixture.h"
#include "setup/SetupFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using namespace zev;
using namespace zev::setup;
using namespace zevtest;

namespace {

// The project name follows the fixed prefix with no separator, so kQuestKey + "2" is the key for
// project "Quest2".
const std::string kQuestKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZEV灵构 LumoQuest";

// Gives each test an empty Windows folder, registry store and programs folder, plus an installer
// file with a known date, since the code under test works on these shared places and not on
// arguments.
struct TRegistrationFixture : ::testing::Test {
    TTempFolder Sandbox;
    TMessageBoxResponder Boxes;
    fs::file_time_type InstallerDate;

    void SetUp() override {
        // TearDown clears as well; clearing here too keeps what an aborted run left behind out of
        // the first test.
        Clear();
        WriteText(Sandbox / "Setup.exe", "installer");
        // A day back, so a file that merely got written during the test cannot match this date by
        // chance, and InstallerDate + 1 hour still lies in the past.
        InstallerDate = fs::file_time_type::clock::now() - std::chrono::hours(24);
        fs::last_write_time(Sandbox / "Setup.exe", InstallerDate);
        SetInstallerProgram((Sandbox / "Setup.exe").string());
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the path into Sandbox is
        // replaced while that folder still exists.
        SetInstallerProgram("");
        Clear();
    }
    static void Clear() {
        std::error_code ec;
        // The error_code overloads keep a failed removal from throwing; the result is ignored on
        // purpose of a best-effort cleanup.
        fs::remove_all(GetWindowsDir(), ec);
        fs::remove(RegistryFileName(TRegRoot::LocalMachine), ec);
        fs::remove_all(GetProgramsDir(), ec);
    }
    // Opens the key anew on each call, so the result comes from the current store. The check is an
    // EXPECT because ASSERT macros need a function returning void; the key is printed as several
    // keys are read this way.
    static std::string Value(const std::string& key, const char* name) {
        TRegistry reg(TRegRoot::LocalMachine);
        EXPECT_TRUE(reg.OpenKeyReadOnly(key)) << key;
        return reg.ReadString(name);
    }
};

TEST_F(TRegistrationFixture, ExtractUninstallerKeepsAnUninstallerThatIsNotOlder) {
    using namespace std::chrono;
    // GetWindowsDir() already ends with a separator, so the file name is appended directly.
    const std::string target = GetWindowsDir() + "wipplet.exe";
    // The third row rounds the installer's date to an even second: with a positive count, 101.7 s
    // floors to 101, and / 2 * 2 gives 100. That file is 1.7 s older than the installer and must
    // still be kept, so dates are not compared more finely than two seconds.
    struct TCase {
        const char* Name;
        // No value means that no uninstaller exists before the call.
        std::optional<fs::file_time_type> Existing;
        bool Replaced;
    } const cases[] = {
        {"absent", std::nullopt, true},
        {"newer", InstallerDate + hours(1), false},
        {"same two-second step", fs::file_time_type(floor<seconds>(InstallerDate.time_since_epoch()) / 2 * 2), false},
        {"older", InstallerDate - hours(1), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, the uninstaller left by the row before would decide the outcome of the
        // next one.
        Clear();
        if (c.Existing) {
            fs::create_directories(GetWindowsDir());
            WriteText(target, "old uninstaller");
            // Must follow the write, which sets the modification time to now.
            fs::last_write_time(target, *c.Existing);
        }
        ExtractUninstaller();
        if (c.Replaced) {
            EXPECT_EQ(ReadText(target), std::string(UninstallerImage()));
            EXPECT_EQ(ModeOf(target), 0755u);
            // The copy takes the installer's date, not the time of copying; by the table's rule a
            // second run of the same installer then leaves it alone.
            EXPECT_EQ(fs::last_write_time(target), InstallerDate);
        } else {
            EXPECT_EQ(ReadText(target), "old uninstaller");
            // The unchanged date shows that the file was not rewritten at all, which equal text
            // alone would not prove.
            EXPECT_EQ(fs::last_write_time(target), *c.Existing);
        }
    }
    // The image is the built uninstaller program.
    EXPECT_EQ(std::string(UninstallerImage()), ReadText(ZEV_WIPPLET_PROGRAM));
}

TEST_F(TRegistrationFixture, GoldenRegistration) {
    const std::string ind = (Sandbox / "Quest/ZEV_RT.ind").string();
    // No file is created at this path: registration has to work from the name alone.
    const std::string game = (Sandbox / "Quest/ZEV_RT.exe").string();
    fs::create_directories(Sandbox / "Quest");
    RegisterUninstall("Quest", "勇者之旅", ind, game);
    // The install data is stored in code page 936 with CRLF line ends, so the UTF-8 literal is
    // converted before the byte comparison. The registry values below are compared as UTF-8.
    EXPECT_EQ(ReadText(ind), Utf8ToCp936("[Install Data]\r\nTitle=勇者之旅\r\nUninstallKeyName=" + kQuestKey +
                                         "\r\nShortcutName=ZEV灵构Lumo/游戏/勇者之旅.desktop\r\n"));
    TRegistry reg(TRegRoot::LocalMachine);
    ASSERT_TRUE(reg.OpenKeyReadOnly(kQuestKey));
    // The comparison covers the order of the values too, not just their presence.
    EXPECT_EQ(reg.GetValueNames(), (std::vector<std::string>{"DisplayName", "DisplayIcon", "UninstallString"}));
    EXPECT_EQ(reg.ReadString("DisplayName"), "ZEV灵构Lumo - 勇者之旅");
    EXPECT_EQ(reg.ReadString("DisplayIcon"), game);
    // The program path has no blank here and stays unquoted, while the argument is quoted
    // regardless.
    EXPECT_EQ(reg.ReadString("UninstallString"), GetWindowsDir() + "wipplet.exe \"" + ind + "\"");
    EXPECT_TRUE(fs::exists(GetWindowsDir() + "wipplet.exe"));

    // "Quest2" begins with "Quest", so this shows that keys are matched by their full name and the
    // first entry survives.
    RegisterUninstall("Quest2", "续篇", ind + "2", game + "2");
    EXPECT_EQ(Value(kQuestKey, "DisplayName"), "ZEV灵构Lumo - 勇者之旅");
    EXPECT_EQ(Value(kQuestKey + "2", "DisplayName"), "ZEV灵构Lumo - 续篇");

    // Registering the same project again replaces the values in place; a count of 3 afterwards
    // rules out added duplicates.
    RegisterUninstall("Quest", "新标题", ind, game);
    EXPECT_EQ(Value(kQuestKey, "DisplayName"), "ZEV灵构Lumo - 新标题");
    // Reopened so that the names are read from the store as it is after the later registrations.
    reg.OpenKeyReadOnly(kQuestKey);
    EXPECT_EQ(reg.GetValueNames().size(), 3u);
}

TEST_F(TRegistrationFixture, UninstallStringQuotesAProgramPathWithABlank) {
    // Declared before env, so the environment variable is restored before this folder is deleted.
    TTempFolder windows;
    fs::create_directories(windows / "my windows");
    TScopedEnv env("ZEV_WINDOWS_DIR", (windows / "my windows").string());
    EXPECT_EQ(UninstallString("/g/ZEV_RT.ind"),
              "\"" + (windows / "my windows").string() + "/wipplet.exe\" \"/g/ZEV_RT.ind\"");
}

// Reads the Exec value back the way a launcher does: the key-file escapes undone,
// "%%" as "%", and the rest parsed by the shell's double-quote rules.
std::string ExecReadBack(const std::string& exec) {
    std::string unescaped;
    for (size_t i = 0; i < exec.size(); ++i) {
        // A single pass consumes both characters of an escape. An escaped backslash followed by
        // "n" thus yields a backslash and an "n", where separate replacements could turn it into a
        // line feed.
        if (exec[i] == '\\' && i + 1 < exec.size()) {
            const char next = exec[++i];
            unescaped += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
        } else if (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            unescaped += '%';
            ++i;
        } else {
            unescaped += exec[i];
        }
    }
    TTempFolder folder;
    // The command goes into a script file, as passing it through std::system directly would add
    // another level of quoting. printf '%s' adds no line feed and joins several arguments without
    // blanks, so a path split at a blank comes back without it and fails the comparison.
    WriteText(folder / "exec.sh", "printf '%s' " + unescaped + "\n");
    const std::string command = "/bin/sh " + (folder / "exec.sh").string() + " > " + (folder / "out").string();
    // Unbalanced quotes make the shell exit with a nonzero status, which is caught here.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadText(folder / "out");
}

TEST_F(TRegistrationFixture, ShortcutIsADesktopEntryTheShellReadsBack) {
    // Holds a blank, a percent sign, double quotes, a dollar sign, backquotes and a backslash. If
    // one layer of escaping is missed, $HOME expands, x runs as a command or a character is lost,
    // and the path read back differs.
    const std::string game = Sandbox.Dir() + "My Game 100%/\"$HOME\"`x`\\/ZEV_RT.exe";
    CreateShortcut("勇者之旅", game);
    const fs::path file = fs::path(GetProgramsDir()) / "ZEV灵构Lumo/游戏/勇者之旅.desktop";
    const std::string text = ReadText(file);
    const std::string head = "[Desktop Entry]\nType=Application\nName=勇者之旅\nExec=";
    // Fatal, like the check of the tail, because the substr lengths below are right only if both
    // parts are present.
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::string tail = "\nTerminal=false\n";
    ASSERT_EQ(text.substr(text.size() - tail.size()), tail);
    const std::string exec = text.substr(head.size(), text.size() - head.size() - tail.size());
    EXPECT_EQ(ExecReadBack(exec), game);
    // A path without special characters is written bare, with no quotes.
    EXPECT_EQ(DesktopExec("/opt/game/ZEV_RT.exe"), "/opt/game/ZEV_RT.exe");
}

TEST_F(TRegistrationFixture, TitleNeverLeavesTheShortcutFolder) {
    // Path separators, a bare parent reference and a control character, each of which could move
    // or break the file name if used as it is.
    for (const char* title : {"../../evil", "a/b", "..", "tab\there"}) {
        SCOPED_TRACE(title);
        CreateShortcut(title, "/g/ZEV_RT.exe");
        const std::string name = GetShortcutName(title);
        const fs::path file = fs::path(GetProgramsDir() + name);
        EXPECT_TRUE(fs::is_regular_file(file));
        // parent_path() works on the text of the path, so a ".." component surviving in the name
        // would make this differ.
        EXPECT_EQ(file.parent_path(), fs::path(GetProgramsDir()) / "ZEV灵构Lumo/游戏");
        EXPECT_NE(ReadText(file).find("Name="), std::string::npos);
    }
    EXPECT_EQ(GetShortcutName("a/b\\c"), "ZEV灵构Lumo/游戏/a_b_c.desktop");
}

// Fixes the order inside RegisterUninstall: the uninstaller and the install data are written
// before the registry, and a registry failure removes neither.
TEST_F(TRegistrationFixture, UnwritableRegistryKeepsUninstallerAndInstallData) {
    fs::create_directories(RegistryFileName(TRegRoot::LocalMachine)); // a folder: the store cannot be written
    const std::string ind = (Sandbox / "ZEV_RT.ind").string();
    try {
        RegisterUninstall("Quest", "勇者之旅", ind, "/g/ZEV_RT.exe");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // DisplayName is the first value in the order checked by GoldenRegistration, so it is the
        // one the error has to name.
        EXPECT_NE(std::string(e.what()).find("DisplayName"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::exists(ind));
    EXPECT_TRUE(fs::exists(GetWindowsDir() + "wipplet.exe"));
    fs::remove_all(RegistryFileName(TRegRoot::LocalMachine));
}

} // namespace
