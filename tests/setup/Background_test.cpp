// The installer as its program runs it after reading Setup.ini: the background,
// the archiver binding, the options dialog and the run; and the program itself.
#include "setup/Background.h"

#include "platform/Registry.h"
#include "platform_qt/support/QtTestSupport.h"
#include "setup/InstallRun.h"
#include "setup/Registration.h"
#include "setup/SetupFixture.h"
#include "setup/SetupFolders.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using namespace zev;
using namespace zev::setup;
using namespace zevtest;
using setuptest::TDisk;

namespace {

// Removes what a run writes outside the temporary folders, so that neither an earlier test nor a
// broken-off one can satisfy or spoil the checks. The error_code overloads keep a file that is not
// there from throwing.
void ClearTraces() {
    std::error_code ec;
    fs::remove(GetWindowsDir() + "wipplet.exe", ec);
    fs::remove(RegistryFileName(TRegRoot::LocalMachine), ec);
    fs::remove(RegistryFileName(TRegRoot::CurrentUser), ec);
    fs::remove_all(GetProgramsDir(), ec);
}

// Reads Setup.ini back from the prepared disk, so the tests go through the same parsing as the
// installer. EXPECT is used because ASSERT cannot stand in a function that returns a value.
TSetupIni IniOf(const TDisk& disk) {
    TSetupIni ini;
    EXPECT_TRUE(ReadSetupIni(disk.Dir() + "Setup.ini", ini));
    return ini;
}

// Goes the whole way from the dialog to the registered game. Both boxes are ticked, so the
// uninstall key and the shortcut must exist beside the extracted program, while the work folder
// must be gone.
TEST(Setup, FullRunWithBothOptions) {
    ClearTraces();
    TDisk disk("Quest", "勇者之旅", 0);
    TTempFolder root;
    TMessageBoxResponder boxes;
    TModalScript script;
    // The step is queued before RunSetup, which opens the dialog itself and blocks in it; the
    // lambda is the only place where the test can reach the form.
    script.Then<TFormFirstDialog>([&](TFormFirstDialog& f) {
        EXPECT_EQ(ApplicationTitle(), "安装程序");
        f.InstallRoot = root.Dir();
        f.CheckBox1->setChecked(true);
        f.CheckBox2->setChecked(true);
        Find<QPushButton>(f, "ButtonStart")->click();
        return f.result();
    });
    EXPECT_EQ(RunSetup(IniOf(disk)), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"安装已经完成。"});
    EXPECT_EQ(ReadText(root / "Quest/ZEV_RT.exe"), "game program");
    EXPECT_TRUE(fs::exists(root / "Quest/ZEV_RT.ind"));
    EXPECT_TRUE(TRegistry(TRegRoot::LocalMachine).KeyExists(std::string(kUninstallKeyPrefix) + "Quest"));
    EXPECT_TRUE(fs::exists(GetProgramsDir() + GetShortcutName("勇者之旅")));
    EXPECT_FALSE(fs::exists(WorkFolder()));
    ClearTraces();
}

TEST(Setup, CancelInTheOptionsDialogWritesNothing) {
    ClearTraces();
    TDisk disk("Quest", "勇者之旅", 0);
    TMessageBoxResponder boxes;
    TModalScript script;
    script.Then<TFormFirstDialog>([](TFormFirstDialog& f) {
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    RunSetup(IniOf(disk));
    // A cancelled dialog must end the run without any message, and neither registry file may come
    // into being. ClearTraces at the start makes their absence meaningful.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(fs::exists(RegistryFileName(TRegRoot::CurrentUser)));
    EXPECT_FALSE(fs::exists(RegistryFileName(TRegRoot::LocalMachine)));
}

TEST(Setup, ArchiverLibraryErrors) {
    // The first case leaves the disk without the library; the second puts a file there that is
    // found but is expected to be refused with the other message.
    const std::pair<const char*, const char*> cases[] = {{nullptr, "无法装载 UNLHA32.DLL 。"},
                                                         {ZEV_UNLHA_NOENTRY_PATH, "UNLHA32.DLL 文件错误。"}};
    for (const auto& [library, message] : cases) {
        SCOPED_TRACE(message);
        ClearTraces();
        TDisk disk("Quest", "勇者之旅", 0);
        fs::remove(disk / "UNLHA32.DLL");
        if (library) fs::copy_file(library, disk / "UNLHA32.DLL");
        TMessageBoxResponder boxes;
        TModalScript script; // no dialog may open
        RunSetup(IniOf(disk));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{message});
        EXPECT_EQ(boxes.Shown()[0].Flags, MB_ICONERROR);
        // The options are not stored either, so the library has to be checked before the run
        // writes anything to the registry.
        EXPECT_FALSE(fs::exists(RegistryFileName(TRegRoot::CurrentUser)));
    }
}

TEST(Setup, BackgroundGradient) {
    TFormFirstDialog first;
    TFormBackground background(TSetupIni{"Quest", "T", 0}, first);
    background.setFixedSize(640, 480);
    background.OpaquePaintBox1->setGeometry(0, 0, 640, 480);
    const QImage image = background.OpaquePaintBox1->grab().toImage();
    ASSERT_EQ(image.height(), 480);
    EXPECT_EQ(QColor(image.pixel(10, 0)), QColor(0, 0, 128));
    EXPECT_EQ(QColor(image.pixel(10, 479)), QColor(252, 252, 254));
    // Line 32 lies at y = 32 * 480 / 63 = 243 and is 480 / 64 + 2 = 9 pixels wide.
    EXPECT_EQ(QColor(image.pixel(639, 240)), QColor(128, 128, 128 + 2 * 32));
}

// The program ends without a window, and without touching the registry, when
// Setup.ini names no game or a name that is not a plain folder name. (No display
// is needed: the application object is never made.)
TEST(SetupProgram, RefusedIniEndsWithoutAWindow) {
    ClearTraces();
    // The registry file is made with a known key first, so that the comparison in the loop has
    // real content to find unchanged.
    WriteText(RegistryFileName(TRegRoot::CurrentUser), "");
    TRegistry(TRegRoot::CurrentUser).OpenKey("Software\\Corvantis\\ZevLumo", true);
    const std::string registry = ReadText(RegistryFileName(TRegRoot::CurrentUser));
    const char* inis[] = {nullptr, "[Setup]\r\nProjectName=Quest\r\n", "[Setup]\r\nGameTitle=T\r\n",
                          "[Setup]\r\nProjectName=../..\r\nGameTitle=T\r\n"};
    for (const char* ini : inis) {
        SCOPED_TRACE(ini ? ini : "no Setup.ini");
        TTempFolder disk;
        // Each case gets its own folder with a copy of the program, because Setup.ini is looked
        // for beside the program.
        fs::copy_file(ZEV_SETUP_PROGRAM, disk / "Setup.exe");
        if (ini) WriteText(disk / "Setup.ini", ini);
        // Without a display and with a platform plugin that does not exist, making a QApplication
        // would abort the program. An exit status of 0 thus shows that it ended before that point.
        TScopedEnv display("DISPLAY", std::nullopt);
        TScopedEnv platform("QT_QPA_PLATFORM", "none-such");
        const std::string command = (disk / "Setup.exe").string() + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(ReadText(RegistryFileName(TRegRoot::CurrentUser)), registry);
    }
    ClearTraces();
}

// The installer links no sound library and nothing of the editor.
TEST(SetupProgram, NeedsNoSoundLibrary) {
    // readelf -d lists the libraries the program is linked to directly; those that its libraries
    // pull in do not appear.
    TTempFolder folder;
    const std::string command = "readelf -d " + std::string(ZEV_SETUP_PROGRAM) + " > " + (folder / "needed").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string needed = ReadText(folder / "needed");
    // Finding Qt proves that the listing was really captured. With an empty text every check below
    // would pass for nothing.
    EXPECT_NE(needed.find("libQt6Widgets"), std::string::npos);
    for (const char* library : {"SDL", "sndfile", "fluidsynth", "mpg123", "openal", "unlha", "UNLHA"})
        EXPECT_EQ(needed.find(library), std::string::npos) << library;
}

} // namespace
