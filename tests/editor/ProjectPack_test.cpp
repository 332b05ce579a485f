// The game-disk dialog, driven through its Start button: the list file, the
// archiver call and the project's FullPackageFlag (with a spy library in the
// archiver's place), floppies, failures, and a real disk made with the real
// archiver library and installer of the editor folder.
#include "editor/ProjectPack.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/core/GameDiskPacker.h"
#include "platform/Cp936.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using namespace zev;
using namespace zevtest;

namespace {

// The order matters: Nineteen() turns this array into list-file lines that are compared byte for
// byte, so moving a name here breaks the comparison even if the set stays the same.
const char* const kNineteen[] = {"Backdrop",      "Battle",       "CharSet", "ChipSet", "FaceSet",
                                 "GameOver",      "Monster",      "Movie",   "Music",   "Panorama",
                                 "Picture",       "Sound",        "System",  "Title",   "Battle2",
                                 "BattleCharSet", "BattleWeapon", "Frame",   "System2"};

// Ends every line with CR LF, the last one too, so the number of newline characters in the result
// equals the number of lines given.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string Nineteen() {
    std::string text;
    for (const char* name : kNineteen) text += std::string(name) + "\r\n";
    return text;
}

// A project folder named in Chinese with its ini file, the editor folder the
// program runs from, and the archiver library loaded from there.
struct TPackFixture : ::testing::Test {
    // Members are destroyed in reverse order, so ProgramFolder is undone while the folders
    // declared above it still exist.
    TTempFolder Base;
    TTempFolder ExeDir;
    TTempFolder Dest;
    fs::path Project;
    TMessageBoxResponder Boxes;
    std::optional<TScopedProgramFolder> ProgramFolder;

    // Can be called again within a test to switch to a second project: it replaces Project and the
    // global project folder, while the earlier folder stays under Base.
    void MakeProject(const std::string& name) {
        Project = Base / name;
        fs::create_directories(Project);
        WriteText(Project / "ZEV_RT.ini", Utf8ToCp936("[ZEV_RT]\r\nGameTitle=勇者之旅\r\n"));
        SetProjectFolder(Project.string());
    }
    // The program folder must be set before HelperUtilsStartup, which loads the archiver library
    // from it; the library file has to be in place by then.
    void UseExeDir(const std::string& folder) {
        ProgramFolder.emplace(folder);
        HelperUtilsStartup();
    }
    // Undoes the process-wide state a test leaves: the loaded library, the project folder and the
    // user's registry file. The error_code form of remove keeps a missing registry file from
    // throwing.
    void TearDown() override {
        HelperUtilsShutdown();
        SetProjectFolder("");
        std::error_code ec;
        fs::remove(RegistryFileName(TRegRoot::CurrentUser), ec);
    }

    // Runs the dialog: Start with the destination and the option; answers the result.
    int Pack(const std::string& destination, bool includeQrb) {
        // ShowModal blocks until the dialog closes, so the work on the form is queued first and
        // runs once the dialog is open.
        TModalScript script;
        script.Then<TFormProjectPack>([&](TFormProjectPack& form) {
            // Set with the dialog already open, because showing it fills Destination with the
            // floppy or the home folder and would overwrite an earlier value.
            form.Destination = destination;
            form.CheckBox1->setChecked(includeQrb);
            Find<QPushButton>(form, "ButtonStart")->click();
            return form.result();
        });
        return TFormProjectPack().ShowModal();
    }
};

// The spy library in the archiver's place.
struct TSpyPack : TPackFixture {
    // Configure takes the path of the project's ini file, the size of the archive to produce and
    // the answer of the archiver call. List and Ini return bytes and store their length through
    // the pointer. The pointers stay null until SetUp has looked them up.
    void (*Configure)(const char*, long long, int) = nullptr;
    int (*Calls)() = nullptr;
    const char* (*Command)() = nullptr;
    const char* (*List)(unsigned long*) = nullptr;
    const char* (*Ini)(unsigned long*) = nullptr;

    // The spy has to lie in the folder under the archiver's file name before UseExeDir loads it.
    void SetUp() override {
        MakeProject("任务");
        fs::copy_file(ZEV_UNLHA_SPY_PATH, ExeDir / "UNLHA32.DLL");
        WriteText(ExeDir / "Setup.exe.dat", "installer");
        WriteText(ExeDir / "UNLHA32.TXT", "archiver notes");
        UseExeDir(ExeDir.Dir());
        void* library = UnlhaLibrary();
        ASSERT_NE(library, nullptr);
        // Looked up through the handle the program itself loaded, so these functions share their
        // state with the archiver call made by the dialog.
        Configure = reinterpret_cast<decltype(Configure)>(dlsym(library, "UnlhaSpyConfigure"));
        Calls = reinterpret_cast<decltype(Calls)>(dlsym(library, "UnlhaSpyCalls"));
        Command = reinterpret_cast<decltype(Command)>(dlsym(library, "UnlhaSpyCommand"));
        List = reinterpret_cast<decltype(List)>(dlsym(library, "UnlhaSpyList"));
        Ini = reinterpret_cast<decltype(Ini)>(dlsym(library, "UnlhaSpyIni"));
        // A failed assertion here ends SetUp and the test body is then not run, so no test calls a
        // null pointer.
        ASSERT_TRUE(Configure && Calls && Command && List && Ini);
        Configure((Project / "ZEV_RT.ini").c_str(), 1000, 0);
    }
    // Returns the list file as the spy kept it from the archiver call, since the work folder is
    // gone once Pack returns. The size is passed along, so the text need not end in a zero byte.
    std::string ListAtCall() const {
        unsigned long size = 0;
        const char* bytes = List(&size);
        return std::string(bytes, size);
    }
    std::string IniAtCall() const {
        unsigned long size = 0;
        const char* bytes = Ini(&size);
        return std::string(bytes, size);
    }
    bool FlagInProjectIni() const {
        return TIniFile((Project / "ZEV_RT.ini").string()).ValueExists("ZEV_RT", "FullPackageFlag");
    }
};

// Without the package the list has 1 folder line, 19 names and 5 file names or patterns, 25 lines
// in all.
TEST_F(TSpyPack, ListFileBytesWithAndWithoutThePackage) {
    const std::string projectLine = "\"" + Utf8ToCp936(Project.string()) + "/\"";
    const std::string project = Lines({projectLine}) + Nineteen() +
                                Lines({"ZEV_RT.exe", "ZEV_RT.ndb", "ZEV_RT.ini", "ZEV_RT.nmt", "Map????.nmu"});
    // The folder's name is in code page 936 in the list: 任务 is C8CE CEF1.
    EXPECT_NE(projectLine.find("\xC8\xCE\xCE\xF1/\""), std::string::npos);

    ASSERT_EQ(Pack(Dest.Dir(), false), mrOk);
    EXPECT_EQ(ListAtCall(), project);
    EXPECT_EQ(std::count(project.begin(), project.end(), '\n'), 25);

    const fs::path package = Base / "QRB";
    fs::create_directories(package);
    SetQrbPath(package.string());
    ASSERT_EQ(Pack(Dest.Dir(), true), mrOk);
    const std::string packageLine = "\"" + package.string() + "/\"";
    // With the package, its folder line and the 19 names go first, then the whole project list,
    // then the package line once more: 1 + 19 + 25 + 1 = 46 lines.
    const std::string expected = Lines({packageLine}) + Nineteen() + project + Lines({packageLine});
    EXPECT_EQ(ListAtCall(), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 46);
    // The ticked box of the last run is remembered as the option.
    EXPECT_TRUE(GetIncludeQrbOption());
}

// Runs the four pairs of option and archiver answer; 7 plays a failing archiver. The flag must be
// in the ini file during the call just when the package is included, and be absent afterwards even
// if the archiver failed.
TEST_F(TSpyPack, ArchiverCallAndTheFullPackageFlag) {
    for (const bool includeQrb : {false, true}) {
        for (const int answer : {0, 7}) {
            SCOPED_TRACE(std::to_string(includeQrb) + " answer " + std::to_string(answer));
            Configure((Project / "ZEV_RT.ini").c_str(), 1000, answer);
            Boxes.ClearShown();
            EXPECT_EQ(Pack(Dest.Dir(), includeQrb), answer == 0 ? mrOk : mrCancel);
            const std::string work = GameDiskWorkFolder();
            // The command line is compared as UTF-8, unlike the list file, whose names are in code
            // page 936.
            EXPECT_EQ(std::string(Command()), "a -+ -r2 -d \"" + work + "/任务.lzh\" @" + work + "/Response.lst");
            EXPECT_EQ(IniAtCall().find("FullPackageFlag=1") != std::string::npos, includeQrb);
            EXPECT_FALSE(FlagInProjectIni());
            EXPECT_FALSE(fs::exists(work));
            EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{answer == 0 ? kPackDone : kPackInterrupted});
        }
    }
}

// The archive's 1000 bytes come from Configure in SetUp. Setup.exe is stored as Setup.exe.dat in
// the editor folder, and a disk made in a folder gets DiskNumber=0, where three floppies give 3.
TEST_F(TSpyPack, FolderDiskHoldsTheFiveFiles) {
    ASSERT_EQ(Pack(Dest.Dir(), false), mrOk);
    EXPECT_EQ(EntryNames(Dest.Path()),
              (std::vector<std::string>{"Setup.exe", "Setup.ini", "UNLHA32.DLL", "UNLHA32.TXT", "任务.lzh"}));
    EXPECT_EQ(fs::file_size(Dest / "任务.lzh"), 1000u);
    EXPECT_EQ(ReadText(Dest / "Setup.ini"),
              Utf8ToCp936("[Setup]\r\nProjectName=任务\r\nGameTitle=勇者之旅\r\nDiskNumber=0\r\n"));
}

// Plays a user who presses OK for disk 2 before changing the floppy, so that disk is asked for
// twice. One folder stands in for the drive, and changing the disk means recording its entries and
// emptying it.
TEST_F(TSpyPack, FloppyDisksOneAfterAnother) {
    const fs::path floppy = Base / "fd";
    fs::create_directories(floppy);
    TScopedEnv drives("ZEV_FLOPPY_DRIVES", floppy.string());
    Configure((Project / "ZEV_RT.ini").c_str(), 2000000, 0);
    std::map<int, std::vector<std::string>> disks;
    std::string setupIni;
    // The returned callback runs later, with its box, so k is copied into it; the references go to
    // locals of the test, which are still alive then.
    auto takeDisk = [&](int k) {
        return [&, k] {
            disks[k] = EntryNames(floppy);
            if (k == 1) setupIni = ReadText(floppy / "Setup.ini");
            for (const auto& entry : fs::directory_iterator(floppy)) fs::remove(entry.path());
        };
    };
    // Leaves the files in place, since the size of the last part is checked after packing.
    auto keepDisk = [&](int k) { return [&, k] { disks[k] = EntryNames(floppy); }; };
    // Answers are used up in order, one for each box, so this sequence must match the texts
    // expected below.
    Boxes.Answer(IDOK);              // three floppies
    Boxes.Answer(IDOK);              // disk 1
    Boxes.Answer(IDOK);              // disk 2: still holds disk 1
    Boxes.Answer(IDOK, takeDisk(1)); // disk 2, now empty
    Boxes.Answer(IDOK, takeDisk(2)); // disk 3
    Boxes.Answer(IDOK, keepDisk(3)); // done
    ASSERT_EQ(Pack(floppy.string() + "/", false), mrOk);
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"约需要 3 片 1.44MB 软盘。", "请放入第 1 片已格式化的软盘。",
                                                       "请放入第 2 片已格式化的软盘。", "请放入第 2 片已格式化的软盘。",
                                                       "请放入第 3 片已格式化的软盘。", kPackDone}));
    EXPECT_EQ(Boxes.Shown()[1].Flags, unsigned(MB_OKCANCEL));
    EXPECT_EQ(disks[1], (std::vector<std::string>{"Setup.exe", "Setup.ini", "UNLHA32.DLL", "UNLHA32.TXT", "任务.001"}));
    EXPECT_NE(setupIni.find("DiskNumber=3\r\n"), std::string::npos);
    EXPECT_EQ(disks[2], std::vector<std::string>{"任务.002"});
    EXPECT_EQ(disks[3], std::vector<std::string>{"任务.003"});
    // Of the 2,000,000 bytes set above, 80,000 are left for the third part, so the first two hold
    // the other 1,920,000.
    EXPECT_EQ(fs::file_size(floppy / "任务.003"), 80000u);
    EXPECT_FALSE(fs::exists(GameDiskWorkFolder()));
}

// The answers are OK to the number of floppies, OK to disk 1 and Cancel to disk 2. The work folder
// must be removed on this path too.
TEST_F(TSpyPack, CancelAtTheSecondFloppyInterrupts) {
    const fs::path floppy = Base / "fd";
    fs::create_directories(floppy);
    TScopedEnv drives("ZEV_FLOPPY_DRIVES", floppy.string());
    Configure((Project / "ZEV_RT.ini").c_str(), 2000000, 0);
    Boxes.Answer(IDOK);
    Boxes.Answer(IDOK);
    Boxes.Answer(IDCANCEL);
    EXPECT_EQ(Pack(floppy.string() + "/", false), mrCancel);
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"约需要 3 片 1.44MB 软盘。", "请放入第 1 片已格式化的软盘。",
                                                       "请放入第 2 片已格式化的软盘。", kPackInterrupted}));
    EXPECT_EQ(Boxes.Shown().back().Flags, unsigned(MB_ICONERROR));
    EXPECT_FALSE(fs::exists(GameDiskWorkFolder()));
}

TEST_F(TSpyPack, DestinationThroughAFileIsNoDisk) {
    WriteText(Dest / "file", "x");
    // A regular file in the middle of the path means that no folder can be created below it,
    // whatever rights the tests run with.
    EXPECT_EQ(Pack((Dest / "file").string() + "/sub/", false), mrCancel);
    const std::vector<std::string> texts = Boxes.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The copier's error box names what it could not write.
    EXPECT_EQ(texts[0].rfind("无法复制", 0), 0u);
    EXPECT_NE(texts[0].find((Dest / "file").string()), std::string::npos);
    EXPECT_EQ(texts[1], kPackInterrupted);
    EXPECT_FALSE(fs::exists(GameDiskWorkFolder()));
}

// An unexpected error: the clean-up and the interruption first, then the dialog
// closes and the error itself is shown.
TEST_F(TSpyPack, ErrorIsShownAfterTheInterruption) {
    // A folder under the ini file's name cannot be opened as a file. The failure comes before the
    // archiver is called, hence the count of 0 below.
    fs::remove(Project / "ZEV_RT.ini");
    fs::create_directories(Project / "ZEV_RT.ini");
    EXPECT_EQ(Pack(Dest.Dir(), true), mrCancel);
    EXPECT_EQ(Calls(), 0);
    const std::vector<std::string> texts = Boxes.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], kPackInterrupted);
    EXPECT_NE(texts[1].find("ZEV_RT.ini"), std::string::npos);
    EXPECT_FALSE(fs::exists(GameDiskWorkFolder()));
    EXPECT_TRUE(EntryNames(Dest.Path()).empty());
}

TEST_F(TSpyPack, FolderThatTheListFileCannotNameStopsBeforeTheArchiver) {
    // The four-byte UTF-8 sequence is a character above U+FFFF, which code page 936 cannot hold,
    // so the folder's line cannot be written into the list. This project replaces the one from
    // SetUp.
    MakeProject("游戏\xF0\x9F\x8E\xAE");
    EXPECT_EQ(Pack(Dest.Dir(), false), mrCancel);
    EXPECT_EQ(Calls(), 0);
    const std::vector<std::string> texts = Boxes.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find(Project.string()), std::string::npos);
    EXPECT_EQ(texts[1], kPackInterrupted);
    EXPECT_TRUE(EntryNames(Dest.Path()).empty());
}

TEST_F(TSpyPack, FormShowTakesTheFloppyElseTheHomeFolder) {
    SetIncludeQrbOption(true);
    {
        // This form is gone before a floppy drive is set up below, so it falls back to the home
        // folder.
        TFormProjectPack form;
        form.show();
        EXPECT_EQ(form.Destination, std::string(getenv("HOME")) + "/");
        EXPECT_EQ(form.DashBox1->Text().toStdString(), form.Destination);
        EXPECT_TRUE(form.CheckBox1->isChecked());
    }
    const fs::path floppy = Base / "fd";
    fs::create_directories(floppy);
    TScopedEnv drives("ZEV_FLOPPY_DRIVES", floppy.string());
    SetIncludeQrbOption(false);
    TFormProjectPack form;
    form.show();
    EXPECT_EQ(form.Destination, floppy.string() + "/");
    EXPECT_FALSE(form.CheckBox1->isChecked());
}

// The real archiver library and installer of the editor folder.
struct TRealPack : TPackFixture {
    void SetUp() override {
        MakeProject("Quest");
        UseExeDir(ZEV_EDITOR_FOLDER);
        ASSERT_NE(UnlhaEntry(), nullptr);
    }
};

// The package has every folder but Frame, which the project lacks too, and the project has no
// ZEV_RT.nmt: listed names that match nothing must not fail the packing.
TEST_F(TRealPack, DiskExtractsToTheProjectAndThePackage) {
    const fs::path package = Base / "QRB";
    for (const char* name : kNineteen)
        if (std::string(name) != "Frame") fs::create_directories(package / name);
    // theme.mid exists in both places and only.wav just in the package, so the extracted files
    // show that the project's copy wins and the package fills the gaps.
    WriteText(package / "Music/theme.mid", "package theme");
    WriteText(package / "Sound/only.wav", "package only");
    SetQrbPath(package.string());
    WriteText(Project / "Music/theme.mid", "project theme");
    WriteText(Project / "CharSet/主角.png", "hero");
    WriteText(Project / "Picture/sub/deep.png", "deep");
    WriteText(Project / "ZEV_RT.exe", "game");
    WriteText(Project / "ZEV_RT.ndb", "database");
    WriteText(Project / "Map0001.nmu", "map");
    WriteText(Project / "notes.txt", "stray");

    ASSERT_EQ(Pack(Dest.Dir(), true), mrOk);
    EXPECT_EQ(EntryNames(Dest.Path()),
              (std::vector<std::string>{"Quest.lzh", "Setup.exe", "Setup.ini", "UNLHA32.DLL", "UNLHA32.TXT"}));
    EXPECT_EQ(ModeOf(Dest / "Setup.exe") & 0111, 0111u);
    EXPECT_EQ(fs::last_write_time(Dest / "Setup.exe"),
              fs::last_write_time(fs::path(ZEV_EDITOR_FOLDER) / "Setup.exe.dat"));

    TTempFolder out;
    const std::string command = "x -+ \"" + (Dest / "Quest.lzh").string() + "\" \"" + out.Dir() + "\"";
    // Unpacks with the same library, with no window and no output buffer; 0 means success.
    ASSERT_EQ(UnlhaEntry()(nullptr, command.c_str(), nullptr, 0), 0);
    EXPECT_EQ(ReadText(out / "Music/theme.mid"), "project theme");
    EXPECT_EQ(ReadText(out / "Sound/only.wav"), "package only");
    EXPECT_EQ(ReadText(out / "CharSet/主角.png"), "hero");
    EXPECT_EQ(ReadText(out / "Picture/sub/deep.png"), "deep");
    EXPECT_EQ(ReadText(out / "ZEV_RT.exe"), "game");
    EXPECT_EQ(ReadText(out / "Map0001.nmu"), "map");
    EXPECT_NE(ReadText(out / "ZEV_RT.ini").find("FullPackageFlag=1"), std::string::npos);
    EXPECT_FALSE(fs::exists(out / "notes.txt"));
    EXPECT_FALSE(fs::exists(out / "Frame"));
    EXPECT_FALSE(TIniFile((Project / "ZEV_RT.ini").string()).ValueExists("ZEV_RT", "FullPackageFlag"));
}

TEST_F(TRealPack, LinksOutOfTheProjectAreLeftOutAndNamed) {
    const fs::path outside = Base / "private";
    WriteText(outside / "diary.txt", "private");
    WriteText(Project / "CharSet/hero.png", "hero");
    WriteText(Project / "ZEV_RT.exe", "game");
    fs::create_symlink(outside / "diary.txt", Project / "CharSet/leak.png");
    fs::create_symlink("hero.png", Project / "CharSet/twin.png");
    // A relative target is resolved from the folder that holds the link, so "." is the project
    // folder itself, and following the link would pack the project into its own Picture folder.
    fs::create_directory_symlink(".", Project / "Picture"); // the project itself

    ASSERT_EQ(Pack(Dest.Dir(), false), mrOk);
    // The link that leads outside is named by its path relative to the project; twin.png points
    // inside and is packed with its target's content.
    EXPECT_EQ(Boxes.Texts(),
              std::vector<std::string>{std::string(kPackDone) + "\n\n" + kPackLeftOut + "\nCharSet/leak.png"});

    TTempFolder out;
    const std::string command = "x -+ \"" + (Dest / "Quest.lzh").string() + "\" \"" + out.Dir() + "\"";
    ASSERT_EQ(UnlhaEntry()(nullptr, command.c_str(), nullptr, 0), 0);
    EXPECT_FALSE(fs::exists(out / "CharSet/leak.png"));
    EXPECT_EQ(ReadText(out / "CharSet/twin.png"), "hero");
    EXPECT_EQ(ReadText(out / "ZEV_RT.exe"), "game");
    // The link back to the project is not walked: no second copy of the project.
    EXPECT_FALSE(fs::exists(out / "Picture/CharSet"));
    // An independent reader lists the archive alike, when it is installed.
    if (std::system("command -v lha >/dev/null 2>&1") == 0) {
        // The listing goes through a file because std::system returns only a status; the single
        // quotes keep the shell from splitting the paths.
        const fs::path listing = Base / "listing.txt";
        const std::string list = "lha l '" + (Dest / "Quest.lzh").string() + "' >'" + listing.string() + "'";
        ASSERT_EQ(std::system(list.c_str()), 0);
        const std::string text = ReadText(listing);
        EXPECT_NE(text.find("twin.png"), std::string::npos) << text;
        EXPECT_EQ(text.find("leak.png"), std::string::npos) << text;
        EXPECT_EQ(text.find("diary"), std::string::npos) << text;
    }
}

} // namespace
