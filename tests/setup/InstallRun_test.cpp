// The install run after the options dialog: single archive and volumes, the disk
// prompts, the failures and the clean-up of the work folder.
#include "setup/InstallRun.h"

#include "platform/Cp936.h"
#include "platform/Registry.h"
#include "platform/TempDir.h"
#include "setup/Registration.h"
#include "setup/SetupFixture.h"
#include "setup/SetupFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace zev;
using namespace zev::setup;
using namespace zevtest;
using setuptest::TDisk;

namespace {

// Copies one file into one folder and keeps only the outcome. Its signature is that of
// TInstallRun::TCopier, so a test can put a lambda in its place to force a failure.
TCopyOutcome PlainCopy(const std::string& source, const std::string& folder) {
    return CopyFiles({source}, {folder}, {}, {}).Outcome;
}

// Removes what a run may leave outside its sandbox: the uninstaller, the
// registry files and the shortcuts.
void ClearInstallTraces() {
    // Absent files are the usual case here, so the error is taken into ec and ignored instead of
    // thrown.
    std::error_code ec;
    fs::remove(GetWindowsDir() + "wipplet.exe", ec);
    fs::remove(RegistryFileName(TRegRoot::LocalMachine), ec);
    fs::remove(RegistryFileName(TRegRoot::CurrentUser), ec);
    fs::remove_all(GetProgramsDir(), ec);
}

// Shared ground of the run tests: a fresh install root, answers for the message boxes, and a
// clean-up before and after each test. The clean-up before it matters when an earlier program was
// broken off and left registry files or shortcuts behind.
struct TRunFixture : ::testing::Test {
    TTempFolder Root;
    TMessageBoxResponder Boxes;
    void SetUp() override { ClearInstallTraces(); }
    void TearDown() override { ClearInstallTraces(); }

    // Both options are off unless a test asks for them. The first flag is stored as
    // RegisterProgramOption, the second as PrepareUninstallOption.
    TInstallChoice Choice(bool shortcut = false, bool uninstall = false) const {
        return {Root.Dir(), shortcut, uninstall};
    }
    // Reads Setup.ini from the disk at each call, so a test can change the disk or the ini
    // beforehand. SpyUnlha takes the archiver's place and records each command in gCommands, which
    // lets tests see whether extraction was reached.
    bool Run(const TDisk& disk, const TInstallChoice& choice, TInstallRun::TCopier copier = PlainCopy) {
        TSetupIni ini;
        EXPECT_TRUE(ReadSetupIni(disk.Dir() + "Setup.ini", ini));
        TInstallRun run(ini, setuptest::SpyUnlha, nullptr, std::move(copier));
        return run.Run(choice);
    }
    std::string Option(const char* name) const {
        TRegistry reg(TRegRoot::CurrentUser);
        reg.OpenKeyReadOnly(kOptionsKey);
        return reg.ReadString(name);
    }
    void ExpectWorkFolderGone() const {
        EXPECT_FALSE(fs::exists(WorkFolder()));
        // Only the run's own folder has to go; its parent ZEV_TEMP stays.
        EXPECT_TRUE(fs::is_directory(GetTempDir() + "ZEV_TEMP"));
    }
    // Compares the contents too, so a file cut short or mixed up in extraction is noticed, not
    // only a missing one.
    void ExpectGameInstalled(const std::string& project) const {
        for (const auto& [name, text] : setuptest::kGameFiles) EXPECT_EQ(ReadText(Root / project / name), text) << name;
    }
};

// A missing disk number, 0 and a negative number all mean one archive, Quest.lzh, and no prompt
// for a disk.
TEST_F(TRunFixture, SingleArchiveWhateverTheDiskNumberSaysBelowOne) {
    for (const char* disks : {static_cast<const char*>(nullptr), "0", "-2"}) {
        SCOPED_TRACE(disks ? disks : "missing");
        TDisk disk("Quest", "勇者之旅", 0);
        disk.WriteIni("Quest", "勇者之旅", disks);
        Boxes.ClearShown();
        EXPECT_TRUE(Run(disk, Choice(false, true)));
        ExpectGameInstalled("Quest");
        EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"安装已经完成。"});
        EXPECT_EQ(Boxes.Shown()[0].Flags, MB_ICONINFORMATION);
        ASSERT_EQ(setuptest::gCommands.size(), 1u);
        // The archiver works on the copy in the work folder, not on the disk. Both paths stand in
        // quotes, and the target ends in a slash.
        EXPECT_EQ(setuptest::gCommands[0], "x -+ \"" + WorkFolder() + "/Quest.lzh\" \"" + Root.Dir() + "Quest/\"");
        EXPECT_EQ(Option("RegisterProgramOption"), "0");
        EXPECT_EQ(Option("PrepareUninstallOption"), "1");
        ExpectWorkFolderGone();
        // Removes the game so that the next case cannot pass on files left by this one.
        fs::remove_all(Root / "Quest");
    }
}

// With three volumes two prompts are due, for disks 2 and 3: the first volume is taken from the
// disk already in place.
TEST_F(TRunFixture, VolumesAskOnceForEveryLaterDiskAndJoinTheArchive) {
    TDisk disk("Quest", "勇者之旅", 3);
    Boxes.Answer(IDOK);
    Boxes.Answer(IDOK);
    EXPECT_TRUE(Run(disk, Choice()));
    const std::vector<std::string> expected = {"请插入编号为 2 的游戏磁盘。 ", "请插入编号为 3 的游戏磁盘。 ",
                                               "安装已经完成。"};
    EXPECT_EQ(Boxes.Texts(), expected);
    EXPECT_EQ(Boxes.Shown()[0].Flags, MB_OKCANCEL);
    // The archive as the archiver found it must equal the undivided one, byte for byte, so the
    // volumes were joined in order before the call.
    EXPECT_EQ(setuptest::gArchiveAtCall, disk.Archive());
    ExpectGameInstalled("Quest");
    ExpectWorkFolderGone();
}

// Each OK leads to another look for the volume, and the same prompt returns while it is missing.
// Here disk 2 is found at once and disk 3 is asked for three times.
TEST_F(TRunFixture, PromptRepeatsUntilTheVolumeIsThere) {
    TDisk disk("Quest", "勇者之旅", 3);
    fs::rename(disk / "Quest.003", disk / "away");
    Boxes.Answer(IDOK);
    Boxes.Answer(IDOK);
    Boxes.Answer(IDOK);
    // The fourth answer moves the third volume back before the run looks again. The second and
    // third answers still found it missing.
    Boxes.Answer(IDOK, [&] { fs::rename(disk / "away", disk / "Quest.003"); });
    EXPECT_TRUE(Run(disk, Choice()));
    const std::vector<std::string> expected = {"请插入编号为 2 的游戏磁盘。 ", "请插入编号为 3 的游戏磁盘。 ",
                                               "请插入编号为 3 的游戏磁盘。 ", "请插入编号为 3 的游戏磁盘。 ",
                                               "安装已经完成。"};
    EXPECT_EQ(Boxes.Texts(), expected);
    ExpectGameInstalled("Quest");
}

// The choices are stored before the volumes are gathered, so they survive a cancel at disk 2. The
// archiver is not called and no game folder is made.
TEST_F(TRunFixture, CancelAtADiskInterruptsAfterTheOptionsWereWritten) {
    TDisk disk("Quest", "勇者之旅", 3);
    Boxes.Answer(IDCANCEL);
    EXPECT_FALSE(Run(disk, Choice(true, false)));
    const std::vector<std::string> expected = {"请插入编号为 2 的游戏磁盘。 ", "安装已经中断。"};
    EXPECT_EQ(Boxes.Texts(), expected);
    EXPECT_EQ(Boxes.Shown()[1].Flags, MB_ICONERROR);
    EXPECT_EQ(Option("RegisterProgramOption"), "1");
    EXPECT_TRUE(setuptest::gCommands.empty());
    EXPECT_FALSE(fs::exists(Root / "Quest"));
    ExpectWorkFolderGone();
}

// Without volume 1 there is nothing to wait for: the run reports the full path of the file and
// then the interruption, with no disk prompt.
TEST_F(TRunFixture, MissingFirstVolumeNamesItWithoutAPrompt) {
    TDisk disk("Quest", "勇者之旅", 3);
    fs::remove(disk / "Quest.001");
    EXPECT_FALSE(Run(disk, Choice()));
    ASSERT_EQ(Boxes.Texts().size(), 2u);
    EXPECT_NE(Boxes.Texts()[0].find(disk.Dir() + "Quest.001"), std::string::npos) << Boxes.Texts()[0];
    EXPECT_EQ(Boxes.Texts()[1], "安装已经中断。");
    ExpectWorkFolderGone();
}

// Both options are on, so the missing index file, uninstall key and shortcut are due to the failed
// extraction and not to the choice.
TEST_F(TRunFixture, DamagedArchiveRegistersNothing) {
    TDisk disk("Quest", "勇者之旅", 0);
    Bytes archive = disk.Archive();
    // An exclusive or with a value other than 0 changes the byte whatever it was, so the damage is
    // certain.
    archive[archive.size() / 2] ^= 0x55; // inside the largest member's data
    WriteFile(disk / "Quest.lzh", archive);
    EXPECT_FALSE(Run(disk, Choice(true, true)));
    EXPECT_EQ(Boxes.Texts().back(), "安装已经中断。");
    EXPECT_FALSE(fs::exists(Root / "Quest/ZEV_RT.ind"));
    EXPECT_FALSE(TRegistry(TRegRoot::LocalMachine).KeyExists(std::string(kUninstallKeyPrefix) + "Quest"));
    EXPECT_FALSE(fs::exists(GetProgramsDir() + GetShortcutName("勇者之旅")));
    ExpectWorkFolderGone();
}

// A failed extraction removes the folders this run made for the game and nothing
// that was there before: an existing game folder keeps its files, the install root
// and a linked folder on the way stay.
TEST_F(TRunFixture, FailedExtractionRemovesOnlyTheFoldersItMade) {
    TTempFolder elsewhere;
    struct TCase {
        const char* Name;
        std::string Root;          // the install root chosen, under Root
        std::string ExpectedGone;  // relative to Root, "" when nothing may go
        std::string ExpectedStays; // relative to Root
    };
    // ExpectedGone names the topmost folder that the run had to make. For the root Games/Old/ that
    // is Games, so its disappearance covers Old and Quest below it as well.
    const TCase cases[] = {
        {"new game folder", Root.Dir(), "Quest", ""},
        {"new install root", Root.Dir() + "Games/Old/", "Games", ""},
        {"existing game folder", Root.Dir(), "", "Quest/mine.txt"},
        {"root through a link", Root.Dir() + "link/", "link/Quest", "link"},
    };
    // The cases hold only path texts, so the link can be made after them; it has to exist before
    // the first run.
    fs::create_symlink(elsewhere.Path(), Root / "link");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Only the case of the existing game folder needs a file laid down first, as the link is
        // already there.
        if (!c.ExpectedStays.empty() && c.ExpectedStays != "link") {
            fs::create_directories((Root / c.ExpectedStays).parent_path());
            WriteText(Root / c.ExpectedStays, "the user's own");
        }
        TDisk disk("Quest", "勇者之旅", 0);
        Bytes archive = disk.Archive();
        archive[archive.size() / 2] ^= 0x55; // inside the largest member's data
        WriteFile(disk / "Quest.lzh", archive);
        Boxes.ClearShown();
        TInstallChoice choice = Choice(true, true);
        choice.InstallRoot = c.Root;
        EXPECT_FALSE(Run(disk, choice));
        EXPECT_EQ(Boxes.Texts().back(), "安装已经中断。");
        if (!c.ExpectedGone.empty()) {
            // symlink_status looks at the entry itself. Plain exists() would follow a link and
            // call a dangling one absent.
            EXPECT_FALSE(fs::exists(fs::symlink_status(Root / c.ExpectedGone)));
            // Looks at the link's target directly, since a folder made through the link would lie
            // there.
            EXPECT_FALSE(fs::exists(elsewhere / "Quest"));
        }
        // The chosen root existed before the run, so it stays even when everything below it was
        // removed.
        EXPECT_TRUE(fs::is_directory(Root.Path()));
        if (c.ExpectedStays == "link") {
            EXPECT_TRUE(fs::is_symlink(Root / "link"));
            EXPECT_TRUE(fs::is_directory(elsewhere.Path()));
        } else if (!c.ExpectedStays.empty()) {
            EXPECT_EQ(ReadText(Root / c.ExpectedStays), "the user's own");
        }
        std::error_code ec;
        // Clears the user's file of the third case, so that the link case starts without a game
        // folder in the root.
        fs::remove_all(Root / "Quest", ec);
        ExpectWorkFolderGone();
    }
}

// The copier returns the outcome without touching a file. For both outcomes the run shows just the
// interruption, with no message of its own about the copy, and never reaches the archiver.
TEST_F(TRunFixture, FailedOrAbortedCopyInterrupts) {
    for (TCopyOutcome outcome : {TCopyOutcome::Failed, TCopyOutcome::Aborted}) {
        TDisk disk("Quest", "勇者之旅", 0);
        Boxes.ClearShown();
        EXPECT_FALSE(Run(disk, Choice(), [&](const std::string&, const std::string&) { return outcome; }));
        EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"安装已经中断。"});
        EXPECT_TRUE(setuptest::gCommands.empty());
        ExpectWorkFolderGone();
    }
}

// The target is put between quotes in the archiver's command, so a quote inside it would end the
// argument early. The run names the refused folder, then reports the interruption.
TEST_F(TRunFixture, QuoteInTheTargetIsRefusedBeforeTheArchiver) {
    TDisk disk("Quest", "勇者之旅", 0);
    TInstallChoice choice = Choice();
    choice.InstallRoot += "a\"b/";
    EXPECT_FALSE(Run(disk, choice));
    ASSERT_EQ(Boxes.Texts().size(), 2u);
    EXPECT_NE(Boxes.Texts()[0].find(choice.InstallRoot + "Quest/"), std::string::npos);
    EXPECT_EQ(Boxes.Texts()[1], "安装已经中断。");
    EXPECT_TRUE(setuptest::gCommands.empty());
}

// The counterpart of the runs with options: the installation succeeds, yet index file, uninstaller
// and uninstall key must all be absent.
TEST_F(TRunFixture, BothOptionsOffWritesNoRegistration) {
    TDisk disk("Quest", "勇者之旅", 0);
    EXPECT_TRUE(Run(disk, Choice(false, false)));
    EXPECT_FALSE(fs::exists(Root / "Quest/ZEV_RT.ind"));
    EXPECT_FALSE(fs::exists(GetWindowsDir() + "wipplet.exe"));
    EXPECT_FALSE(TRegistry(TRegRoot::LocalMachine).KeyExists(std::string(kUninstallKeyPrefix) + "Quest"));
}

// --- JoinVolumes and Setup.ini -------------------------------------------------------

TEST(JoinVolumes, BlockEdgesAndTruncation) {
    // The sizes lie around 8192, and each part gets i more bytes. The first round thus has parts
    // of 8192, 8193 and 8194 bytes, the last round 8194 to 8196.
    for (size_t size : {size_t(8191), size_t(8192), size_t(8193)}) {
        SCOPED_TRACE(size);
        TTempFolder src, out;
        Bytes all;
        for (int i = 1; i <= 3; ++i) {
            Bytes part(size + i);
            // The pattern depends on the part's number, so parts joined in the wrong order would
            // not compare equal. The cast wraps the values at 256.
            for (size_t k = 0; k < part.size(); ++k) part[k] = uint8_t(k * 7 + i);
            WriteFile(src / ("G.00" + std::to_string(i)), part);
            all.insert(all.end(), part.begin(), part.end());
        }
        // An older file of 100000 bytes is longer than any joined result, at most 24585 bytes
        // here, so a tail left standing would show in the comparison.
        WriteFile(out / "G.lzh", Bytes(100000, 1));
        JoinVolumes(src.Dir() + "G.lzh", out.Dir(), 3);
        EXPECT_EQ(ReadFile(out / "G.lzh"), all);
        // With a count of 0 no volume is read, yet the output is still emptied.
        JoinVolumes(src.Dir() + "G.lzh", out.Dir(), 0);
        EXPECT_TRUE(ReadFile(out / "G.lzh").empty());
    }
    TTempFolder empty;
    // The volume is missing in both calls; the first also names an output folder that does not
    // exist. Either way the error is EFOpenError.
    EXPECT_THROW(JoinVolumes(empty.Dir() + "G.lzh", empty.Dir() + "out", 1), EFOpenError);
    EXPECT_THROW(JoinVolumes(empty.Dir() + "G.lzh", empty.Dir(), 1), EFOpenError);
}

// Both names are required, and the project name must be usable as a single folder name. "." and
// "..", separators, colon, quote and star are refused; a space inside, as in "My Quest", is
// allowed.
TEST(SetupIni, NamesThatEndTheInstallerSilently) {
    struct TCase {
        const char* Text;
        bool Accepted;
    } const cases[] = {
        {"[Setup]\r\nProjectName=Quest\r\nGameTitle=勇者之旅\r\n", true},
        {"[Setup]\r\nProjectName=Quest\r\n", false},
        {"[Setup]\r\nGameTitle=勇者之旅\r\n", false},
        {"[Setup]\r\nProjectName=..\r\nGameTitle=T\r\n", false},
        {"[Setup]\r\nProjectName=.\r\nGameTitle=T\r\n", false},
        {"[Setup]\r\nProjectName=../../x\r\nGameTitle=T\r\n", false},
        {"[Setup]\r\nProjectName=a\\b\r\nGameTitle=T\r\n", false},
        {"[Setup]\r\nProjectName=a:b\r\nGameTitle=T\r\n", false},
        {"[Setup]\r\nProjectName=a\"b\r\nGameTitle=T\r\n", false},
        {"[Setup]\r\nProjectName=a*b\r\nGameTitle=T\r\n", false},
        {"[Setup]\r\nProjectName=My Quest\r\nGameTitle=T\r\n", true},
    };
    TTempFolder folder;
    for (const TCase& c : cases) {
        // Setup.ini is stored in code page 936, so the UTF-8 text of the case is converted before
        // writing.
        WriteText(folder / "Setup.ini", Utf8ToCp936(c.Text));
        TSetupIni ini;
        EXPECT_EQ(ReadSetupIni((folder / "Setup.ini").string(), ini), c.Accepted) << c.Text;
    }
    TSetupIni ini;
    // A file that is not there gives the same false as a refused name, and nothing is thrown.
    EXPECT_FALSE(ReadSetupIni((folder / "none.ini").string(), ini));
    EXPECT_EQ(SetupIniPath("/disk/Setup.exe"), "/disk/Setup.ini");
}

} // namespace
