// Removal of an installed game through the uninstaller's entry. Every case takes a
// snapshot of the whole test-run folder (registry files, data, Windows and home
// folders, the sandbox) before and after, so what did not go is seen to stay.
#include "uninstall/Uninstall.h"

#include "platform/Cp936.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/TempDir.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

namespace fs = std::filesystem;
using namespace zev;
using namespace zevtest;

namespace {

// Runs the uninstaller against throwaway installations and judges it mainly by comparing snapshots
// of the run folder taken before and after. Install sets up a game folder with its install-data
// file, shortcut and registry key, while TInstallerTraces adds the uninstaller file and an options
// key. A test queues its answer in TMessageBoxResponder before it calls the uninstaller, then
// passes both snapshots to Removed, which returns what vanished and fails on what changed or
// appeared. Games share one LocalMachine registry file, so tests that expect a key to go let that
// file change and check the keys themselves.
const std::string kKeyQuest = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZEV灵构 LumoQuest";
const std::string kKeyOther = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZEV灵构 LumoOther";

// Type, size and content hash (link target for links) of every entry below Root.
using TSnapshot = std::map<std::string, std::string>;

// The walk lists links without entering them, and lstat describes the link rather than its target.
// Times and folder permissions are not recorded, so rewriting a file with the same bytes and mode
// counts as no change.
TSnapshot Snapshot(const fs::path& root = RunFolder()) {
    TSnapshot snap;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& p = it->path();
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) continue;
        std::string what;
        if (S_ISLNK(st.st_mode)) {
            what = "link " + fs::read_symlink(p).string();
        } else if (S_ISDIR(st.st_mode)) {
            what = "dir";
        } else {
            // The mode is printed in decimal, so a 0444 file ends in 292. For a file holding
            // "game" the text starts with "file 4".
            what = "file " + std::to_string(st.st_size) + " " + std::to_string(std::hash<std::string>{}(ReadText(p))) +
                   " " + std::to_string(st.st_mode & 0777);
        }
        // fs::relative would resolve links first and file a link under its target's path, so the
        // prefix is cut off as plain text instead.
        snap[p.lexically_relative(root).string()] = what; // links themselves, not resolved
    }
    return snap;
}

// The entries of Before that After lacks; fails when After has anything new or changed.
std::vector<std::string> Removed(const TSnapshot& before, const TSnapshot& after,
                                 const std::vector<std::string>& mayChange = {}) {
    std::vector<std::string> removed;
    // The map iterates in path order, so the result comes out sorted and callers must sort their
    // expected lists to match. A path in mayChange may differ in content, but its loss is still
    // reported.
    for (const auto& [path, what] : before) {
        auto it = after.find(path);
        if (it == after.end()) {
            removed.push_back(path);
        } else if (it->second != what && std::find(mayChange.begin(), mayChange.end(), path) == mayChange.end()) {
            ADD_FAILURE() << path << " changed";
        }
    }
    // A new entry fails the test even when mayChange names it.
    for (const auto& [path, what] : after)
        if (!before.count(path)) ADD_FAILURE() << path << " appeared";
    return removed;
}

// Gives the registry file the same relative form as the snapshot's keys, because Removed compares
// mayChange entries as exact text.
std::string RegistryEntry(TRegRoot root) { return fs::relative(RegistryFileName(root), RunFolder()).string(); }

// One installed game in the sandbox: folder, install-data file, shortcut and key.
struct TGame {
    fs::path Folder;
    // Full path of the install-data file, which is the argument the uninstaller takes.
    std::string Ind;
    std::string Shortcut; // relative to the programs folder
};

// The tests hold these values in UTF-8, but the file stores them in CP936. A second call on the
// same file replaces the values, which the empty-title case relies on.
void WriteInd(const std::string& ind, const std::string& title, const std::string& key, const std::string& shortcut) {
    TIniFile file(ind);
    file.WriteString("Install Data", "Title", Utf8ToCp936(title));
    file.WriteString("Install Data", "UninstallKeyName", Utf8ToCp936(key));
    file.WriteString("Install Data", "ShortcutName", Utf8ToCp936(shortcut));
}

// Consults the uninstaller's own name checks before it creates a shortcut or key, so a name they
// refuse ends up in the install-data file only and nothing is written outside the usual places.
TGame Install(const fs::path& folder, const std::string& title, const std::string& key, const std::string& shortcut) {
    fs::create_directories(folder);
    WriteText(folder / "ZEV_RT.exe", "game");
    TGame game{folder, (folder / "ZEV_RT.ind").string(), shortcut};
    WriteInd(game.Ind, title, key, shortcut);
    if (!shortcut.empty() && uninstall::IsShortcutName(shortcut)) {
        // Plain string joining, so GetProgramsDir has to end in a separator. The shortcut may name
        // subfolders, which is why its parent is created first.
        const fs::path link = uninstall::GetProgramsDir() + shortcut;
        fs::create_directories(link.parent_path());
        WriteText(link, "[Desktop Entry]\n");
    }
    TRegistry reg(TRegRoot::LocalMachine);
    if (uninstall::IsUninstallKeyName(key)) {
        reg.OpenKey(key, true);
        reg.WriteString("DisplayName", "ZEV灵构Lumo - " + title);
    }
    return game;
}

// What an installer leaves besides the game: the uninstaller and the options.
struct TInstallerTraces {
    TInstallerTraces() {
        fs::create_directories(WindowsDir());
        WriteText(WindowsDir() + "wipplet.exe", "uninstaller");
        // No test lists the CurrentUser registry file in mayChange, so a snapshot comparison fails
        // if uninstalling a game touches these options.
        TRegistry user(TRegRoot::CurrentUser);
        user.OpenKey("Software\\Corvantis\\ZevLumo", true);
        user.WriteBool("RegisterProgramOption", true);
    }
    // Shortcuts and keys must not leak into the next test or loop pass. The error_code overloads
    // keep a failed removal from throwing out of the destructor, which would end the whole test
    // program.
    ~TInstallerTraces() {
        std::error_code ec;
        fs::remove_all(uninstall::GetProgramsDir(), ec);
        fs::remove(RegistryFileName(TRegRoot::LocalMachine), ec);
        fs::remove(RegistryFileName(TRegRoot::CurrentUser), ec);
    }
};

// Lies two folders deep, so a test can tell whether emptied parent folders are cleared and whether
// shared ones are kept.
const std::string kShortcut = "ZEV灵构Lumo/游戏/勇者之旅.desktop";

// --- No change at all --------------------------------------------------------------

struct TQuietCase {
    // Not just a label: the loop compares it with "empty title" to decide whether to blank the
    // title, so both places must be changed together.
    const char* Name;
    // Number of message boxes the run must show, 0 where the uninstaller has to stop before
    // asking.
    int Boxes;
    std::function<void(const TGame&, TMessageBoxResponder&)> Run;
};

TEST(Uninstall, CasesWithoutDeletionChangeNothing) {
    const TQuietCase cases[] = {
        {"no argument", 0,
         [](const TGame&, TMessageBoxResponder&) {
             char name[] = "wipplet";
             char* argv[] = {name, nullptr};
             EXPECT_EQ(uninstall::WippletMain(1, argv), 0);
         }},
        {"missing install-data file", 0,
         [](const TGame& g, TMessageBoxResponder&) { uninstall::Uninstall((g.Folder / "none.ind").string()); }},
        {"empty title", 0, [](const TGame& g, TMessageBoxResponder&) { uninstall::Uninstall(g.Ind); }},
        {"answer No", 1,
         [](const TGame& g, TMessageBoxResponder& boxes) {
             boxes.Answer(IDNO);
             // argv needs writable characters, so the const path is copied into a local string
             // that outlives the call.
             std::string arg = g.Ind;
             char name[] = "wipplet";
             char* argv[] = {name, arg.data(), nullptr};
             uninstall::WippletMain(2, argv);
         }},
        {"box closed", 1,
         [](const TGame& g, TMessageBoxResponder& boxes) {
             // Closing the box must count as a refusal: only IDYES may start the deletion.
             boxes.Answer(IDCANCEL);
             uninstall::Uninstall(g.Ind);
         }},
    };
    for (const TQuietCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TInstallerTraces traces;
        TTempFolder sandbox;
        const TGame game = Install(sandbox / "Quest", "勇者之旅", kKeyQuest, kShortcut);
        if (std::string(c.Name) == "empty title") WriteInd(game.Ind, "", kKeyQuest, kShortcut);
        // Taken after the setup, including the blanked title, so that only the uninstaller's own
        // effects can show up as a difference.
        const TSnapshot before = Snapshot();
        TMessageBoxResponder boxes;
        c.Run(game, boxes);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(static_cast<int>(boxes.Shown().size()), c.Boxes);
    }
}

// --- Yes ----------------------------------------------------------------------------

TEST(Uninstall, YesDeletesAllButReadOnlyFilesDotFoldersAndLinkTargets) {
    TInstallerTraces traces;
    TTempFolder sandbox;
    const TGame game = Install(sandbox / "Quest", "勇者之旅", kKeyQuest, kShortcut);
    const fs::path& g = game.Folder;
    fs::create_directories(g / "a/b");
    WriteText(g / "a/b/ro.txt", "keep");
    // A read-only file is kept, and with it the folders above it: a/b, a and the game folder
    // itself cannot become empty.
    fs::permissions(g / "a/b/ro.txt", fs::perms(0444));
    WriteText(g / "a/b/rw.txt", "go");
    WriteText(g / "a/save.dat", "go");
    fs::create_directories(g / "Music/deep");
    WriteText(g / "Music/deep/x.mid", "go");
    fs::create_directories(g / ".cache/inner");
    WriteText(g / ".cache/inner/c", "stays");
    fs::create_directories(sandbox / "outside");
    WriteText(sandbox / "outside/keep.txt", "outside");
    // One link to a folder and one to a file outside the game. Both links have to go, while
    // following either would delete or alter something in "outside" and show up in the snapshot.
    fs::create_directory_symlink(sandbox / "outside", g / "link");
    fs::create_symlink(sandbox / "outside/keep.txt", g / "filelink");
    // The key of a second game, next to the one being deleted, shows that only the named key is
    // removed.
    TRegistry(TRegRoot::LocalMachine).OpenKey(kKeyOther, true);

    const TSnapshot before = Snapshot();
    TMessageBoxResponder boxes;
    boxes.Answer(IDYES);
    uninstall::Uninstall(game.Ind);

    // Stops the test here if no box was shown, since the next lines index the first one.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Caption, "アンインストールの確認");
    EXPECT_EQ(boxes.Shown()[0].Text, "勇者之旅 をアンインストールしますか？");
    EXPECT_EQ(boxes.Shown()[0].Flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(boxes.Shown()[0].Owner, nullptr);

    const std::string q = fs::relative(g, RunFolder()).string() + "/";
    const std::string apps = fs::relative(uninstall::GetProgramsDir(), RunFolder()).string() + "/";
    // What is absent from this list is thereby proven to stay: the game folder, a, a/b, ro.txt,
    // the whole .cache tree and everything in "outside". Music does go, because nothing in it is
    // kept.
    std::vector<std::string> expected = {
        q + "Music",      q + "Music/deep",     q + "Music/deep/x.mid",    q + "ZEV_RT.exe",
        q + "ZEV_RT.ind", q + "a/b/rw.txt",     q + "a/save.dat",          q + "filelink",
        q + "link",       apps + "ZEV灵构Lumo", apps + "ZEV灵构Lumo/游戏", apps + "ZEV灵构Lumo/游戏/勇者之旅.desktop",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Removed(before, Snapshot(), {RegistryEntry(TRegRoot::LocalMachine)}), expected);
    EXPECT_FALSE(TRegistry(TRegRoot::LocalMachine).KeyExists(kKeyQuest));
    EXPECT_TRUE(TRegistry(TRegRoot::LocalMachine).KeyExists(kKeyOther));
}

// Other.desktop keeps both shortcut folders in use, so only the first game's .desktop file may go.
// Here the game folder vanishes too, as it holds nothing that must be kept.
TEST(Uninstall, TwoGamesShareTheShortcutFolders) {
    TInstallerTraces traces;
    TTempFolder sandbox;
    const TGame quest = Install(sandbox / "Quest", "勇者之旅", kKeyQuest, kShortcut);
    Install(sandbox / "Other", "Other", kKeyOther, "ZEV灵构Lumo/游戏/Other.desktop");
    const TSnapshot before = Snapshot();
    TMessageBoxResponder boxes;
    boxes.Answer(IDYES);
    uninstall::Uninstall(quest.Ind);

    const std::string q = fs::relative(quest.Folder, RunFolder()).string();
    const std::string apps = fs::relative(uninstall::GetProgramsDir(), RunFolder()).string() + "/";
    std::vector<std::string> expected = {apps + "ZEV灵构Lumo/游戏/勇者之旅.desktop", q, q + "/ZEV_RT.exe",
                                         q + "/ZEV_RT.ind"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Removed(before, Snapshot(), {RegistryEntry(TRegRoot::LocalMachine)}), expected);
    EXPECT_FALSE(TRegistry(TRegRoot::LocalMachine).KeyExists(kKeyQuest));
    EXPECT_TRUE(TRegistry(TRegRoot::LocalMachine).KeyExists(kKeyOther));
}

// With no shortcut to remove, the uninstaller must still go on to the folder and the key instead
// of giving up early.
TEST(Uninstall, EmptyShortcutNameStillDeletesTheKey) {
    TInstallerTraces traces;
    TTempFolder sandbox;
    const TGame quest = Install(sandbox / "Quest", "勇者之旅", kKeyQuest, "");
    TMessageBoxResponder boxes;
    boxes.Answer(IDYES);
    uninstall::Uninstall(quest.Ind);
    EXPECT_FALSE(fs::exists(quest.Folder));
    EXPECT_FALSE(TRegistry(TRegRoot::LocalMachine).KeyExists(kKeyQuest));
}

// --- Safety ---------------------------------------------------------------------------

TEST(Uninstall, RelativeArgumentRemovesOnlyThatGameFolder) {
    TInstallerTraces traces;
    TTempFolder sandbox;
    const TGame quest = Install(sandbox / "Quest", "勇者之旅", kKeyQuest, "");
    // Sits beside the game folder, so it would be lost if a bare file name were resolved to the
    // wrong folder.
    WriteText(sandbox / "neighbour.txt", "stays");
    const TSnapshot before = Snapshot();
    const fs::path old = fs::current_path();
    fs::current_path(quest.Folder);
    TMessageBoxResponder boxes;
    boxes.Answer(IDYES);
    uninstall::Uninstall("ZEV_RT.ind");
    // The uninstaller has just deleted the current folder, so the test goes back before anything
    // asks for it.
    fs::current_path(old);
    const std::string q = fs::relative(quest.Folder, RunFolder()).string();
    std::vector<std::string> expected = {q, q + "/ZEV_RT.exe", q + "/ZEV_RT.ind"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Removed(before, Snapshot(), {RegistryEntry(TRegRoot::LocalMachine)}), expected);
}

// Covers the home folder named directly, through a link and through "..", then a game reached
// through a link and a path with a trailing slash.
TEST(Uninstall, RefusedFoldersDeleteNothingAndAskNothing) {
    TInstallerTraces traces;
    TTempFolder sandbox;
    const fs::path home = getenv("HOME");
    fs::create_directories(home);
    WriteText(home / "notes.txt", "mine");
    // A complete install-data file in the home folder, so a refusal there cannot be put down to a
    // missing file or an empty title.
    WriteInd((home / "ZEV_RT.ind").string(), "勇者之旅", kKeyQuest, kShortcut);
    Install(sandbox / "Quest", "勇者之旅", kKeyQuest, kShortcut);
    fs::create_directory_symlink(home, sandbox / "homelink");
    fs::create_directory_symlink(sandbox / "Quest", sandbox / "gamelink");
    const std::string cases[] = {
        (home / "ZEV_RT.ind").string(),           (sandbox / "homelink/ZEV_RT.ind").string(),
        (home / "sub/../ZEV_RT.ind").string(),    (sandbox / "gamelink/ZEV_RT.ind").string(),
        (sandbox / "Quest/ZEV_RT.ind/").string(),
    };
    for (const std::string& ind : cases) {
        SCOPED_TRACE(ind);
        const TSnapshot before = Snapshot();
        TMessageBoxResponder boxes;
        // A Yes is waiting on purpose: if a box did come up, the deletion would go ahead and the
        // snapshot would reveal it.
        boxes.Answer(IDYES);
        uninstall::Uninstall(ind);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(boxes.Shown().empty());
    }
    // The home folder lies outside the sandbox and no destructor here clears it, so these files
    // are removed by hand.
    fs::remove(home / "ZEV_RT.ind");
    fs::remove(home / "notes.txt");
}

TEST(Uninstall, UntrustedKeyAndShortcutNamesAreSkipped) {
    TInstallerTraces traces;
    TTempFolder sandbox;
    {
        // The block ends the TRegistry object before the registry file is read as text below.
        TRegistry reg(TRegRoot::LocalMachine);
        // Bait for the bad key names: this key would go if "Software" were deleted, and kKeyOther
        // if the Uninstall key itself were.
        reg.OpenKey("Software\\Corvantis\\ZevLumo", true);
        reg.WriteString("Keep", "1");
        reg.OpenKey(kKeyOther, true);
    }
    // The programs folder must exist for "../.." to lead anywhere through it. Otherwise deleting
    // the planted file would fail by itself and the check would prove nothing.
    fs::create_directories(uninstall::GetProgramsDir());
    const fs::path planted = fs::path(uninstall::GetProgramsDir() + "../../x.desktop").lexically_normal();
    WriteText(planted, "stays");
    const std::pair<std::string, std::string> cases[] = {
        {"Software", "../../x.desktop"},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", "/x.desktop"},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\\\", "a/./x.desktop"},
    };
    for (const auto& [key, shortcut] : cases) {
        SCOPED_TRACE(key + " " + shortcut);
        const fs::path folder = sandbox / "Quest";
        fs::create_directories(folder);
        WriteInd((folder / "ZEV_RT.ind").string(), "勇者之旅", key, shortcut);
        const std::string registry = ReadText(RegistryFileName(TRegRoot::LocalMachine));
        TMessageBoxResponder boxes;
        boxes.Answer(IDYES);
        uninstall::Uninstall((folder / "ZEV_RT.ind").string());
        // A refused name skips only its own step: the game folder is still deleted, while the
        // registry text and the planted file stay as they were.
        EXPECT_FALSE(fs::exists(folder));
        EXPECT_EQ(ReadText(RegistryFileName(TRegRoot::LocalMachine)), registry);
        EXPECT_EQ(ReadText(planted), "stays");
    }
    fs::remove(planted);
}

// A key must name something directly below Uninstall; case is ignored and one backslash at either
// end is accepted. A shortcut must be a relative path without ".." or empty parts, ending in
// .desktop with a name before it.
TEST(Uninstall, NameChecks) {
    const std::pair<const char*, bool> keys[] = {
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZEV灵构 LumoQuest", true},
        {"\\software\\MICROSOFT\\windows\\currentversion\\uninstall\\x\\", true},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", false},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\", false},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\\\x", false},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstallx\\y", false},
        {"Software", false},
        {"", false},
    };
    for (const auto& [key, ok] : keys) EXPECT_EQ(uninstall::IsUninstallKeyName(key), ok) << key;
    const std::pair<const char*, bool> shortcuts[] = {
        {"ZEV灵构Lumo/游戏/勇者之旅.desktop", true},
        {"x.desktop", true},
        {"../../x.desktop", false},
        {"a/../x.desktop", false},
        {"/abs/x.desktop", false},
        {"a//x.desktop", false},
        {".desktop", false},
        {"x.lnk", false},
        {"", false},
    };
    for (const auto& [name, ok] : shortcuts) EXPECT_EQ(uninstall::IsShortcutName(name), ok) << name;
}

} // namespace
