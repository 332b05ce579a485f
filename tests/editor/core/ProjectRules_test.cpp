// The project dialogs' plain rules: refused folder names, the proposed name, the
// project list, making and renaming folders, and the folder choosers' rules on
// drives of the environment lists.
#include "editor/core/ProjectRules.h"

#include "ZEV_RT/EditorUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace zev;
using namespace zevtest;

namespace {

// The s suffix keeps each literal's full length: "a\0b"s is three bytes, while a plain const char*
// would stop at the zero byte and "\0" would arrive as an empty string.
TEST(ProjectRules, RefusesTheNineCharactersANulByteAndALeadingDot) {
    using namespace std::string_literals;
    // A leading dot hides the folder from the project list; a NUL byte would cut the
    // name short at the system call and make a folder of another name.
    for (const std::string& name : {"a\\b"s, "a/b"s, "a:b"s, "a?b"s, "a*b"s, "a<b"s, "a>b"s, "a|b"s, "a\"b"s, ":"s,
                                    "."s, ".."s, ".hidden"s, "..x"s, "a\0b"s, "\0"s, "ab\0"s})
        EXPECT_FALSE(IsAcceptedFolderName(name)) << name;
    // Dots count only in first place, so "a.", "a..b" and even " .a" pass, as does a name of
    // nothing but blanks.
    for (const char* name : {"   ", "Project1", "中文游戏", "a.b", "a'b", "a.", " .a", "a..b"})
        EXPECT_TRUE(IsAcceptedFolderName(name)) << name;
}

TEST(ProjectRules, ProposesTheSmallestFreeProjectNumber) {
    TTempFolder base;
    EXPECT_EQ(ProposedProjectName(base.Dir()), "Project1");
    fs::create_directory(base / "Project1");
    fs::create_directory(base / "Project3");
    // With 1 and 3 taken the gap is filled: the answer is neither the number of folders plus one
    // nor the highest number plus one, which would be 4.
    EXPECT_EQ(ProposedProjectName(base.Dir()), "Project2");
    fs::create_directory(base / "Project2");
    WriteText(base / "Project4", "a file is no folder");
    // Folders 1 to 3 exist by now, and the plain file Project4 does not make its number count as
    // taken.
    EXPECT_EQ(ProposedProjectName(base.Path().string()), "Project4") << "without a trailing '/' too";
}

TEST(ProjectRules, ListsFoldersHoldingTheRuntimeSortedWithTheirTitles) {
    TTempFolder base;
    // Of these six, .hid is left out for its leading dot although it holds the runtime, and
    // NoRuntime because the file is missing; the other four must be listed.
    for (const char* folder : {"beta", "Alpha", ".hid", "Gamma", "NoRuntime", "Delta"})
        fs::create_directory(base / folder);
    for (const char* folder : {"beta", "Alpha", ".hid", "Gamma"}) WriteText(base / folder / "ZEV_RT.exe", "");
    WriteText(base / "Delta" / "zev_rt.EXE", ""); // found whatever the letter case
    WriteText(base / "Stray", "");
    fs::create_directory(base / "Folder.exe");
    fs::create_directory(base / "Folder.exe" / "ZEV_RT.exe");  // a folder is not the runtime
    // The title is stored as code page 936 bytes, two per character, and must come back as the
    // same bytes, not converted to UTF-8.
    WriteGameTitle(base.Dir() + "Alpha/", "\xD3\xC2\xD5\xDF"); // 勇者
    const std::vector<TProjectEntry> projects = ListProjects(base.Dir());
    // This has to stop the test on a wrong count, because the lines below index up to projects[3].
    ASSERT_EQ(projects.size(), 4u);
    EXPECT_EQ(projects[0].Folder, "Alpha");
    EXPECT_EQ(projects[0].Title, "\xD3\xC2\xD5\xDF");
    // The order ignores letter case; a plain byte comparison would put "beta" last, after "Gamma".
    EXPECT_EQ(projects[1].Folder, "beta");
    EXPECT_EQ(projects[1].Title, "Untitled");
    EXPECT_EQ(projects[2].Folder, "Delta");
    EXPECT_EQ(projects[3].Folder, "Gamma");
    EXPECT_TRUE(ListProjects(base.Dir() + "missing/").empty());
}

TEST(ProjectRules, CreatesOneLevelAndNeverAnExistingFolder) {
    TTempFolder base;
    EXPECT_TRUE(CreateProjectFolder(base.Dir() + "New"));
    EXPECT_TRUE(fs::is_directory(base / "New"));
    EXPECT_FALSE(CreateProjectFolder(base.Dir() + "New")) << "exists";
    WriteText(base / "File", "");
    EXPECT_FALSE(CreateProjectFolder(base.Dir() + "File"));
    EXPECT_FALSE(CreateProjectFolder(base.Dir() + "missing/New")) << "one level only";
    // The refused call must not leave the missing parent behind as a half-made path.
    EXPECT_FALSE(fs::exists(base / "missing"));
}

TEST(ProjectRules, RenamesButNeverOntoAnExistingEntry) {
    TTempFolder base;
    fs::create_directory(base / "Old");
    WriteText(base / "Old" / "ZEV_RT.exe", "runtime");
    fs::create_directory(base / "Empty");
    // POSIX rename() silently replaces an empty target directory, so a bare rename would succeed
    // here; the target's existence has to be ruled out separately.
    EXPECT_FALSE(RenameProjectFolder(base.Dir(), "Old", "Empty")) << "an empty folder is not replaced";
    EXPECT_TRUE(fs::exists(base / "Old" / "ZEV_RT.exe"));
    EXPECT_TRUE(fs::is_empty(base / "Empty"));
    EXPECT_FALSE(RenameProjectFolder(base.Dir(), "Missing", "Other"));
    EXPECT_TRUE(RenameProjectFolder(base.Dir(), "Old", "New"));
    EXPECT_EQ(ReadText(base / "New" / "ZEV_RT.exe"), "runtime");
    EXPECT_FALSE(fs::exists(base / "Old"));
}

TEST(ProjectRules, ChooserEnablesOkByItsRule) {
    TTempFolder base;
    const std::string existing = base.Path().string();
    // Each text is tried under both rules. They part only at "/missing": BasePath needs a folder
    // that exists, while DiskPath also takes an absolute path still to be created. "C:\\Games"
    // does not begin with '/' and fails both.
    const struct {
        std::string Text;
        bool BasePath, DiskPath;
    } cases[] = {
        {existing, true, true},      {existing + "/", true, true},    {existing + "/missing", false, true},
        {"/", true, true},           {"relative/path", false, false}, {"", false, false},
        {"C:\\Games", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooserAccepts(TFolderChooser::BasePath, c.Text), c.BasePath) << c.Text;
        EXPECT_EQ(ChooserAccepts(TFolderChooser::DiskPath, c.Text), c.DiskPath) << c.Text;
    }
    // The full path has "..", "." and doubled slashes resolved and ends in exactly one '/', so the
    // root stays "/" and does not become "//".
    EXPECT_EQ(ChooserFullPath("/a/b/../c"), "/a/c/");
    EXPECT_EQ(ChooserFullPath("/a/./b//"), "/a/b/");
    EXPECT_EQ(ChooserFullPath("/"), "/");
}

// Drives from the environment lists: a floppy, a CD-ROM and a removable drive whose
// folder is missing (not ready).
struct ChooserDrives : ::testing::Test {
    // Members are initialised in the order declared, so Root must stay first: the three paths are
    // built from it, and the environment entries from those paths. Destruction runs the other way,
    // so the entries end before the folder does.
    TTempFolder Root;
    std::string Floppy = Root.Dir() + "floppy";
    std::string CdRom = Root.Dir() + "cdrom";
    std::string Gone = Root.Dir() + "gone";
    TScopedEnv FloppyList{"ZEV_FLOPPY_DRIVES", Floppy};
    TScopedEnv CdRomList{"ZEV_CDROM_DRIVES", CdRom};
    TScopedEnv RemovableList{"ZEV_REMOVABLE_DRIVES", Gone};
    ChooserDrives() {
        fs::create_directories(Floppy + "/games");
        fs::create_directories(CdRom + "/games");
        // This folder is in none of the three lists, so it stands for an ordinary disk.
        fs::create_directory(Root / "fixed");
    }
};

TEST_F(ChooserDrives, RefuseFloppyCdRomAndDrivesNotReadyAndAskForMissingFolders) {
    using A = TChooserVerdict::TAction;
    // The drive is judged before the folder: "floppy/new/" and "gone/sub/" do not exist, yet they
    // are refused and not offered for creation. The two choosers differ in one row only, the
    // floppy's root, which DiskPath accepts and BasePath refuses.
    const struct {
        std::string Path;
        A BaseAction;
        const char* BaseText;
        A DiskAction;
        const char* DiskText;
    } cases[] = {
        {Floppy + "/", A::Refuse, kCannotBuildThere, A::Close, nullptr},
        {Floppy + "/games/", A::Refuse, kCannotBuildThere, A::Refuse, kCannotBuildThere},
        {Floppy + "/new/", A::Refuse, kCannotBuildThere, A::Refuse, kCannotBuildThere},
        {CdRom + "/", A::Refuse, kCannotBuildThere, A::Refuse, kCannotBuildThere},
        {CdRom + "/games/", A::Refuse, kCannotBuildThere, A::Refuse, kCannotBuildThere},
        {Gone + "/", A::Refuse, kDriveNotReady, A::Refuse, kDriveNotReady},
        {Gone + "/sub/", A::Refuse, kDriveNotReady, A::Refuse, kDriveNotReady},
        {Root.Dir() + "fixed/", A::Close, nullptr, A::Close, nullptr},
        {Root.Dir() + "fixed/new/deeper/", A::AskCreate, nullptr, A::AskCreate, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const TChooserVerdict base = CheckChosenFolder(TFolderChooser::BasePath, c.Path);
        EXPECT_EQ(base.Action, c.BaseAction);
        // EXPECT_STREQ treats a null pointer and "" as different, so both sides are mapped to ""
        // and a verdict without text matches a nullptr row.
        EXPECT_STREQ(base.Text ? base.Text : "", c.BaseText ? c.BaseText : "");
        const TChooserVerdict disk = CheckChosenFolder(TFolderChooser::DiskPath, c.Path);
        EXPECT_EQ(disk.Action, c.DiskAction);
        EXPECT_STREQ(disk.Text ? disk.Text : "", c.DiskText ? c.DiskText : "");
    }
    // Unlike CreateProjectFolder, this makes every missing level, here both "new" and "deeper".
    EXPECT_TRUE(CreateChosenFolder(Root.Dir() + "fixed/new/deeper/"));
    EXPECT_TRUE(fs::is_directory(Root / "fixed" / "new" / "deeper"));
}

} // namespace
