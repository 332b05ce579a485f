/*
 * Checks the helper functions for paths, window placement, message boxes, drives, file splitting,
 * folder deletion and the archiver library against real files and scripted answers. File tests
 * build their input in a temporary folder, call the helper and then look at what is left on disk.
 * Process-wide state such as environment variables, the application title, the cursor hook and the
 * working folder is changed for a test and then put back, mostly by scoped objects whose order of
 * declaration matters. The deletion tests care as much about what must survive as about what must
 * go.
 */
#include "ZEV_RT/HelperUtils.h"

#include "platform/Application.h"
#include "platform/Environment.h"
#include "platform/Exceptions.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zev;
using zevtest::Bytes;

namespace {

// Points GetExeDir at a folder for the object's lifetime and unbinds the archiver after.
class TScopedExeDir {
public:
    explicit TScopedExeDir(const std::string& dir) : FFolder(dir) {}
    // The body runs before FFolder is destroyed, so the library is released while the program
    // folder is still overridden.
    ~TScopedExeDir() { HelperUtilsShutdown(); }

private:
    TScopedProgramFolder FFolder;
};

Bytes Pattern(size_t size) {
    Bytes data(size);
    // i * 7 alone repeats every 256 bytes; the i / 251 term shifts later stretches. Byte 0 is 0
    // while byte 256 is 1793 & 0xFF = 1, so volumes joined in the wrong order or at the wrong
    // offset are noticed.
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xFF);
    return data;
}

uintmax_t SizeOf(const fs::path& p) { return fs::file_size(p); }

} // namespace

// --- Paths ----------------------------------------------------------------------------

TEST(HelperUtils, AddBackslash) {
    // A slash is added just when the last character is not one already. An empty name therefore
    // becomes the root "/", and a doubled slash is kept as it is.
    const std::pair<std::string, std::string> cases[] = {{"a", "a/"},       {"a/", "a/"}, {"", "/"},
                                                         {"/x/y", "/x/y/"}, {"/", "/"},   {"a//", "a//"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(AddBackslash(in), out) << in;
}

TEST(HelperUtils, ExeDirIsTheProgramFolderUnlessOverridden) {
    const std::string dir = GetExeDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    // Finding the running test program in the folder proves that it is the program's own folder
    // and not, say, the working folder.
    EXPECT_TRUE(fs::is_regular_file(dir + program_invocation_short_name)) << dir;
    {
        TScopedExeDir scoped("/some/folder");
        EXPECT_EQ(GetExeDir(), "/some/folder/");
    }
    EXPECT_EQ(GetExeDir(), dir);
}

TEST(HelperUtils, TempDirIsThePerUserTemporaryFolder) {
    zevtest::TTempFolder tmp;
    // Declared after tmp, so TMPDIR is put back before the folder it names is removed.
    zevtest::TScopedEnv env("TMPDIR", tmp.Path().string());
    EXPECT_EQ(GetTempDir(), tmp.Dir() + "zevlumo-" + std::to_string(::geteuid()) + "/");
}

// --- Small helpers ----------------------------------------------------------------------

TEST(HelperUtils, ClampTestsTheMinimumFirst) {
    // Do not replace Clamp by std::clamp, whose behaviour is undefined for crossed bounds. With 10
    // and 5, the value 7 is below the minimum and gives 10 before the maximum is looked at, while
    // 12 passes the first test and is cut to 5.
    struct Case {
        int value, min, max, expected;
    } cases[] = {
        {5, 0, 10, 5},
        {-1, 0, 10, 0},
        {11, 0, 10, 10},
        {0, 0, 10, 0},
        {10, 0, 10, 10},
        // Crossed bounds: below the minimum gives the minimum, even though it is above the maximum.
        {7, 10, 5, 10},
        {3, 10, 5, 10},
        {12, 10, 5, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Clamp(c.value, c.min, c.max), c.expected) << c.value << " " << c.min << " " << c.max;
}

TEST(HelperUtils, IsAlphaAndIsDigitTakeAsciiOnly) {
    // Covers all byte values. From 128 on the cast gives a negative number where char is signed,
    // which the C library's isalpha does not accept and which must not count as a letter here.
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        EXPECT_EQ(IsAlpha(ch), (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << c;
        EXPECT_EQ(IsDigit(ch), c >= '0' && c <= '9') << c;
    }
}

namespace {
// A global counter, because the hook is a plain function without arguments or state of its own.
int gRefreshCount = 0;
void CountRefresh() { ++gRefreshCount; }
} // namespace

TEST(HelperUtils, RefreshMouseCursorRunsTheInstalledHook) {
    RefreshMouseCursor(); // no hook: nothing happens
    const auto old = SetRefreshMouseCursorHook(CountRefresh);
    RefreshMouseCursor();
    EXPECT_EQ(gRefreshCount, 1);
    // Installing a hook returns the one it replaces. That puts the previous state back and also
    // proves that CountRefresh was the one installed, after which the count must stay at 1.
    EXPECT_EQ(SetRefreshMouseCursorHook(old), &CountRefresh);
    RefreshMouseCursor();
    EXPECT_EQ(gRefreshCount, 1);
}

// --- Placement --------------------------------------------------------------------------

TEST(HelperUtils, PlacementTable) {
    TScreenMetrics screen; // work area 800 x 600
    screen.SizeFrameX = 4;
    screen.SizeFrameY = 5;
    screen.FixedFrameX = 3;
    screen.FixedFrameY = 2;
    screen.CaptionHeight = 19;
    const TWindowRect dialog{700, 500, 300, 200};

    // The right and bottom edges would lie at 1000 and 700, so the window moves back to 800 - 300
    // = 500 and 600 - 200 = 400 and keeps its size.
    EXPECT_EQ(KeepOnScreen(dialog, screen), (TWindowRect{500, 400, 300, 200}));
    EXPECT_EQ(KeepOnScreen({-20, -1, 300, 200}, screen), (TWindowRect{0, 0, 300, 200}));
    EXPECT_EQ(KeepOnScreen({10, 20, 300, 200}, screen), (TWindowRect{10, 20, 300, 200}));
    // Larger than the work area: the left/top edge wins.
    EXPECT_EQ(KeepOnScreen({100, 100, 900, 700}, screen), (TWindowRect{0, 0, 900, 700}));

    // Owner left -5 and width 101 with an own width of 50: -5 + 50 - 25 = 20.
    EXPECT_EQ(CenterOnOwner({0, 0, 50, 31}, {-5, 100, 101, 201}, screen), (TWindowRect{20, 100 + 100 - 15, 50, 31}));
    // Centring alone gives 600 + 200 - 150 = 650 and 450 + 150 - 100 = 500; the result is then
    // kept on the screen.
    EXPECT_EQ(CenterOnOwner({0, 0, 300, 200}, {600, 450, 400, 300}, screen), (TWindowRect{500, 400, 300, 200}));

    const TWindowRect owner{100, 50, 400, 300};
    // The offset counts from inside the owner's frame and caption: 100 + 4 + 10 = 114 across and
    // 50 + 5 + 19 + 20 = 94 down. The flag picks the sizing frame; without it the fixed frame
    // applies and gives 113 and 91.
    EXPECT_EQ(PlaceNearOwner({0, 0, 100, 80}, owner, true, 10, 20, screen),
              (TWindowRect{4 + 100 + 10, 5 + 50 + 19 + 20, 100, 80}));
    EXPECT_EQ(PlaceNearOwner({0, 0, 100, 80}, owner, false, 10, 20, screen),
              (TWindowRect{3 + 100 + 10, 2 + 50 + 19 + 20, 100, 80}));
    EXPECT_EQ(PlaceNearOwner({0, 0, 300, 200}, {700, 500, 50, 50}, true, 0, 0, screen),
              (TWindowRect{500, 400, 300, 200}));
}

// --- Message boxes ------------------------------------------------------------------------

TEST(HelperUtils, MessageBoxesCarryTitleFlagsOwnerAndAnswer) {
    const std::string oldTitle = ApplicationTitle();
    SetApplicationTitle("安装程序");
    TMessageBoxResponder responder;
    // Its address merely serves as a recognisable owner handle.
    int owner = 0;
    // Answers are used up in order, one for each box. The five queued here serve the first five
    // boxes, so the sixth finds none and gets IDNO.
    responder.Answer(IDCANCEL);
    responder.Answer(IDYES);
    responder.Answer(IDNO);
    responder.Answer(IDYES);
    responder.Answer(IDNO);

    EXPECT_EQ(ShowMessageBox("plain", MB_OKCANCEL, &owner), IDCANCEL);
    EXPECT_EQ(ShowErrorBox("error"), IDYES); // the box answers whatever was pressed
    EXPECT_EQ(ShowInfoBox("info", &owner), IDNO);
    EXPECT_EQ(AskYesNo("ask"), IDYES);
    EXPECT_FALSE(AskYesNoBool("ask no"));
    EXPECT_EQ(AskYesNo("unanswered"), IDNO);
    responder.Answer(IDYES);
    EXPECT_TRUE(AskYesNoBool("ask yes"));

    const auto& shown = responder.Shown();
    ASSERT_EQ(shown.size(), 7u);
    // The values are written as numbers to pin the Windows constants too: OK/Cancel is 0x01, the
    // error icon 0x10, the information icon 0x40, and 0x24 is Yes/No (0x04) with the question icon
    // (0x20).
    const unsigned flags[] = {0x01, 0x10, 0x40, 0x24, 0x24, 0x24, 0x24};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].Caption, "安装程序");
        EXPECT_EQ(shown[i].Flags, flags[i]) << shown[i].Text;
    }
    EXPECT_EQ(shown[0].Owner, &owner);
    EXPECT_EQ(shown[1].Owner, nullptr);
    EXPECT_EQ(shown[2].Owner, &owner);
    EXPECT_EQ(responder.Texts()[3], "ask");
    SetApplicationTitle(oldTitle);
}

// --- Drives -------------------------------------------------------------------------------

TEST(HelperUtils, DrivesFromTheEnvironmentLists) {
    zevtest::TTempFolder tmp;
    for (const char* name : {"fd0", "fd1", "cd"}) fs::create_directory(tmp / name);
    const std::string fd0 = (tmp / "fd0").string(), fd1 = (tmp / "fd1").string(), cd = (tmp / "cd").string();
    // The list is separated by colons. The first entry ends in a slash on purpose, and
    // FindFloppyDrive must still return it without one.
    zevtest::TScopedEnv floppies("ZEV_FLOPPY_DRIVES", fd0 + "/:" + fd1);
    zevtest::TScopedEnv cdroms("ZEV_CDROM_DRIVES", cd);
    // Unset, so that a value from the surrounding environment cannot add drives to the test.
    zevtest::TScopedEnv removables("ZEV_REMOVABLE_DRIVES", std::nullopt);

    EXPECT_TRUE(IsFloppyDrive(fd0 + "/games/disk1/x.lzh"));
    EXPECT_TRUE(IsFloppyDrive(fd1));
    EXPECT_FALSE(IsFloppyDrive(cd + "/x"));
    // A drive matches by whole path parts, not by leading text: fd0x is not inside fd0.
    EXPECT_FALSE(IsFloppyDrive(tmp.Dir() + "fd0x"));
    EXPECT_EQ(FindFloppyDrive(), fd0);

    // The folder sub does not exist. The question is about the drive that holds the path, not
    // about the path itself.
    EXPECT_TRUE(IsDriveReady(fd0 + "/sub"));
    EXPECT_TRUE(IsDriveEmpty(fd0 + "/sub"));
    zevtest::WriteText(tmp / "fd1" / ".hidden", "");
    EXPECT_FALSE(IsDriveEmpty(fd1));

    // Renaming the folder stands for taking the medium out. A drive that is not ready is not
    // reported as empty either, so callers cannot mistake a missing disk for a blank one.
    fs::rename(tmp / "fd0", tmp / "elsewhere");
    EXPECT_FALSE(IsDriveReady(fd0 + "/sub"));
    EXPECT_FALSE(IsDriveEmpty(fd0 + "/sub"));
    EXPECT_TRUE(IsFloppyDrive(fd0)); // the drive keeps its kind without a medium
    EXPECT_EQ(FindFloppyDrive(), fd0);
}

// --- SplitFile ------------------------------------------------------------------------------

TEST(HelperUtils, SplitFileVolumeTable) {
    // The first volume has its own limit and the later ones share another: 3000000 - 1400000 -
    // 1457664 leaves 142336 for the third. An exact fit makes no empty last volume, and an empty
    // file makes none at all and returns 0.
    struct Case {
        size_t fileSize;
        int first, next;
        std::vector<uintmax_t> volumes;
    } cases[] = {
        {3000000, 1400000, 1457664, {1400000, 1457664, 142336}},
        {2000000, 480000, 1440000, {480000, 1440000, 80000}},
        {1920000, 480000, 1440000, {480000, 1440000}},
        {100, 480000, 1440000, {100}},
        {0, 480000, 1440000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileSize);
        zevtest::TTempFolder tmp;
        fs::create_directory(tmp / "out");
        const Bytes source = Pattern(c.fileSize);
        zevtest::WriteFile(tmp / "Game.lzh", source);

        EXPECT_EQ(SplitFile((tmp / "Game.lzh").string(), (tmp / "out").string(), c.first, c.next),
                  static_cast<int>(c.volumes.size()));
        Bytes joined;
        for (size_t i = 0; i < c.volumes.size(); ++i) {
            const fs::path volume = tmp / "out" / ("Game.00" + std::to_string(i + 1));
            ASSERT_TRUE(fs::exists(volume));
            EXPECT_EQ(SizeOf(volume), c.volumes[i]);
            const Bytes part = zevtest::ReadFile(volume);
            joined.insert(joined.end(), part.begin(), part.end());
        }
        // Joining the volumes in number order must give back the source byte for byte, which sizes
        // alone would not show.
        EXPECT_EQ(joined, source);
        // Nothing else was written (no empty extra volume).
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp / "out"), fs::directory_iterator()),
                  static_cast<long>(c.volumes.size()));
    }
}

TEST(HelperUtils, SplitFileNamesVolumesAndOverwritesStaleOnes) {
    zevtest::TTempFolder tmp;
    fs::create_directory(tmp / "out");
    zevtest::WriteFile(tmp / "My.Game.lzh", Pattern(250));
    // Volume 2 needs just 100 bytes, so the old 5000 must be cut off; overwriting from the start
    // alone would leave a tail that spoils the joined file.
    zevtest::WriteFile(tmp / "out" / "My.Game.002", Pattern(5000)); // longer leftover of an earlier run

    // Only the last extension is replaced by the number, so My.Game.lzh gives My.Game.001. The
    // target folder may end in a slash or not.
    EXPECT_EQ(SplitFile((tmp / "My.Game.lzh").string(), tmp.Dir() + "out/", 100, 100), 3);
    EXPECT_EQ(SizeOf(tmp / "out" / "My.Game.001"), 100u);
    EXPECT_EQ(SizeOf(tmp / "out" / "My.Game.002"), 100u);
    EXPECT_EQ(SizeOf(tmp / "out" / "My.Game.003"), 50u);
    const Bytes source = Pattern(250);
    EXPECT_EQ(zevtest::ReadFile(tmp / "out" / "My.Game.002"), Bytes(source.begin() + 100, source.begin() + 200));

    zevtest::WriteFile(tmp / "NoExt", Pattern(10));
    EXPECT_EQ(SplitFile((tmp / "NoExt").string(), (tmp / "out").string(), 100, 100), 1);
    EXPECT_TRUE(fs::exists(tmp / "out" / "NoExt.001"));
}

TEST(HelperUtils, SplitFileFailuresRaise) {
    zevtest::TTempFolder tmp;
    zevtest::WriteFile(tmp / "a.lzh", Pattern(300));
    EXPECT_THROW(SplitFile((tmp / "missing.lzh").string(), tmp.Dir(), 100, 100), EFOpenError);
    // A missing target folder is an error; SplitFile does not create it.
    EXPECT_THROW(SplitFile((tmp / "a.lzh").string(), (tmp / "no-folder").string(), 100, 100), EFOpenError);
    // A volume whose write fails (the device is full) is an error, not a success.
    fs::create_directory(tmp / "full");
    // On Linux /dev/full can be opened, but writing to it fails as if the disk were full. The link
    // has the name of volume 2, so volume 1 succeeds and the error comes midway.
    fs::create_symlink("/dev/full", tmp / "full" / "a.002");
    EXPECT_THROW(SplitFile((tmp / "a.lzh").string(), (tmp / "full").string(), 100, 100), EWriteError);
}

// --- DeleteFolder ---------------------------------------------------------------------------

TEST(HelperUtils, DeleteFolderRemovesTheTreeButNotDotFoldersOrLinkTargets) {
    zevtest::TTempFolder tmp;
    const fs::path root = tmp / "root";
    fs::create_directories(root / "a" / "b");
    zevtest::WriteText(root / "a" / "b" / "deep.txt", "x");
    zevtest::WriteText(root / "readonly.txt", "x");
    ::chmod((root / "readonly.txt").c_str(), 0444);
    fs::create_directories(root / "locked");
    // Must be written before the folder loses its write permission below. Removing an entry needs
    // write permission on its folder, so for an ordinary user DeleteFolder has to lift that first.
    zevtest::WriteText(root / "locked" / "in.txt", "x");
    ::chmod((root / "locked").c_str(), 0555);
    zevtest::WriteText(root / ".dotfile", "x");
    // Folders whose name starts with a dot are kept with their contents, while a file such as
    // .dotfile is deleted.
    fs::create_directories(root / "sub" / ".keep");
    zevtest::WriteText(root / "sub" / ".keep" / "x", "kept");
    zevtest::WriteText(root / "sub" / "gone.txt", "x");
    fs::create_directories(tmp / "outside");
    zevtest::WriteText(tmp / "outside" / "precious.txt", "x");
    fs::create_directory_symlink(tmp / "outside", root / "link");
    fs::create_symlink(tmp / "outside" / "precious.txt", root / "filelink");

    DeleteFolder(root.string() + "/");

    EXPECT_TRUE(fs::exists(root / "sub" / ".keep" / "x"));
    EXPECT_FALSE(fs::exists(root / "sub" / "gone.txt"));
    EXPECT_FALSE(fs::exists(root / "a"));
    EXPECT_FALSE(fs::exists(root / "locked"));
    EXPECT_FALSE(fs::exists(root / "readonly.txt"));
    EXPECT_FALSE(fs::exists(root / ".dotfile"));
    // symlink_status looks at the link itself, so a link left behind is noticed even if its target
    // is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "link")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "filelink")));
    EXPECT_EQ(zevtest::ReadText(tmp / "outside" / "precious.txt"), "x");
    // The root stays because sub still holds .keep. Once that is removed, the second call below
    // can take away the rest.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1); // only "sub"

    fs::remove_all(root / "sub" / ".keep");
    DeleteFolder(root.string());
    EXPECT_FALSE(fs::exists(root));
    DeleteFolder(root.string()); // missing: no error
    DeleteFolder((tmp / "missing" / "deeper").string());
}

TEST(HelperUtils, DeleteFolderOfALinkRemovesOnlyTheLink) {
    zevtest::TTempFolder tmp;
    fs::create_directory(tmp / "target");
    zevtest::WriteText(tmp / "target" / "f", "x");
    fs::create_directory_symlink(tmp / "target", tmp / "link");
    // A trailing slash makes the system follow a link to its target, so it must be dropped before
    // the path is examined; otherwise the contents of target would be deleted.
    DeleteFolder((tmp / "link").string() + "/");
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp / "link")));
    EXPECT_TRUE(fs::exists(tmp / "target" / "f"));
}

TEST(HelperUtils, DeleteFolderRefusesEmptyRelativeRootAndHome) {
    // The guard itself, for paths that must never reach the deletion.
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home && *home);
    // Paths are judged after resolving dot parts: "/tmp/.." is the root and "/sub/.." below the
    // home folder is the home folder again.
    for (const std::string& path :
         {std::string(), std::string("/"), std::string("//"), std::string("/tmp/.."), std::string("relative"),
          std::string("./x"), std::string(home), std::string(home) + "/", std::string(home) + "/sub/.."})
        EXPECT_FALSE(IsDeletableFolder(path)) << path;
    EXPECT_TRUE(IsDeletableFolder(std::string(home) + "/sub"));

    // And through DeleteFolder: the home folder and a relative name stay.
    zevtest::WriteText(fs::path(home) / "keep.txt", "x");
    DeleteFolder(home);
    DeleteFolder(std::string(home) + "/");
    EXPECT_TRUE(fs::exists(fs::path(home) / "keep.txt"));

    zevtest::TTempFolder tmp;
    fs::create_directory(tmp / "victim");
    zevtest::WriteText(tmp / "victim" / "f", "x");
    const fs::path oldCwd = fs::current_path();
    // With this working folder the name "victim" does lead to an existing folder, so its survival
    // shows that relative names are refused and not just missed.
    fs::current_path(tmp.Path());
    DeleteFolder("victim");
    DeleteFolder("");
    // The working folder belongs to the whole process, so it is put back before the temporary
    // folder is removed.
    fs::current_path(oldCwd);
    EXPECT_TRUE(fs::exists(tmp / "victim" / "f"));
}

// Deleting a folder that holds the home folder deletes the user's files and, for
// the folder of all homes, other users' files: every such folder is refused, also
// through a link. Without $HOME the password database names the home folder.
TEST(HelperUtils, DeleteFolderRefusesEveryFolderHoldingTheHomeFolder) {
    zevtest::TTempFolder tmp;
    const fs::path users = tmp / "users";
    const fs::path home = users / "someone";
    fs::create_directories(home);
    zevtest::WriteText(home / "keep.txt", "x");
    fs::create_directories(users / "other");
    zevtest::WriteText(users / "other" / "theirs.txt", "x");
    fs::create_directory_symlink(users, tmp / "alias");
    {
        // The trailing slash checks that the home folder is recognised however $HOME is written.
        zevtest::TScopedEnv env("HOME", home.string() + "/");
        for (const fs::path& path : {users, tmp.Path(), tmp.Path().parent_path(), tmp / "alias", users / "other" / "..",
                                     fs::path(home.string() + "/")})
            EXPECT_FALSE(IsDeletableFolder(path.string())) << path;
        EXPECT_TRUE(IsDeletableFolder((users / "other").string()));
        // Folders beside or inside the home folder stay deletable. This one was never created, so
        // the guard does not require the path to exist.
        EXPECT_TRUE(IsDeletableFolder((home / "sub").string()));
        DeleteFolder(users.string());
        DeleteFolder(tmp.Path().string());
        // A link to a folder is normally just unlinked, but this one leads to a folder holding the
        // home folder, so even the link stays.
        DeleteFolder((tmp / "alias").string() + "/");
        EXPECT_TRUE(fs::exists(home / "keep.txt"));
        EXPECT_TRUE(fs::exists(users / "other" / "theirs.txt"));
        EXPECT_TRUE(fs::is_symlink(tmp / "alias"));
    }
    zevtest::TScopedEnv noHome("HOME", std::nullopt);
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_TRUE(entry && entry->pw_dir && *entry->pw_dir);
    // Copied because getpwuid returns storage that a later call, possibly inside the functions
    // under test, may overwrite.
    const std::string passwordHome = entry->pw_dir;
    EXPECT_FALSE(IsDeletableFolder(passwordHome));
    EXPECT_FALSE(IsDeletableFolder(fs::path(passwordHome).parent_path().string()));
    EXPECT_EQ(fs::path(HomeFolder()).lexically_normal(), fs::path(passwordHome).lexically_normal());
}

// --- Archiver binding -------------------------------------------------------------------------

TEST(HelperUtils, ArchiverBinding) {
    zevtest::TTempFolder tmp;
    // Declared after tmp, so the library is released before the folder containing it is removed.
    TScopedExeDir exeDir(tmp.Path().string());

    HelperUtilsStartup(); // no UNLHA32.DLL beside the program
    EXPECT_EQ(UnlhaLibrary(), nullptr);
    EXPECT_EQ(UnlhaEntry(), nullptr);

    fs::copy_file(ZEV_UNLHA_NOENTRY_PATH, tmp / "UNLHA32.DLL");
    HelperUtilsStartup();
    // A library without the expected entry point still counts as loaded, so callers must test
    // UnlhaEntry and not just UnlhaLibrary.
    EXPECT_NE(UnlhaLibrary(), nullptr);
    EXPECT_EQ(UnlhaEntry(), nullptr);

    // copy_file raises an error if the target already exists, so the first library has to go
    // before the second takes its name.
    fs::remove(tmp / "UNLHA32.DLL");
    fs::copy_file(ZEV_UNLHA_STUB_PATH, tmp / "UNLHA32.DLL");
    // A further start replaces the earlier binding without a shutdown in between.
    HelperUtilsStartup();
    ASSERT_NE(UnlhaLibrary(), nullptr);
    ASSERT_NE(UnlhaEntry(), nullptr);
    // Exactly large enough: the command has 7 characters plus the closing zero. The stub copies it
    // back and returns 4242, which shows that the arguments and the result pass through the bound
    // entry correctly.
    char out[8] = {};
    EXPECT_EQ(UnlhaEntry()(nullptr, "l x.lzh", out, sizeof out), 4242);
    EXPECT_STREQ(out, "l x.lzh");

    HelperUtilsShutdown();
    EXPECT_EQ(UnlhaLibrary(), nullptr);
    EXPECT_EQ(UnlhaEntry(), nullptr);
}
