// The whole chain on one project: the editor's pack dialog makes a game disk in a
// folder and on fake floppies with the real archiver library and installer of the
// editor folder; the installer installs from both; the uninstall entry's command
// line, run by the shell, removes the first install and nothing else.
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/DialEdits.h"
#include "editor/ProjectPack.h"
#include "platform/Cp936.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/TempDir.h"
#include "platform_qt/support/QtTestSupport.h"
#include "setup/Background.h"
#include "setup/InstallForms.h"
#include "setup/InstallRun.h"
#include "setup/Registration.h"
#include "setup/SetupFolders.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

namespace fs = std::filesystem;
using namespace zev;
using namespace zev::setup;
using namespace zevtest;

namespace {

// What a folder tree holds: relative path -> kind, size and content hash.
using TSnapshot = std::map<std::string, std::string>;

TSnapshot Snapshot(const fs::path& root) {
    TSnapshot snapshot;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        const std::string rel = fs::relative(path, root).string();
        if (it->is_symlink()) {
            snapshot[rel] = "link " + fs::read_symlink(path).string();
        } else if (it->is_directory()) {
            snapshot[rel] = "folder";
        } else {
            const std::string bytes = ReadText(path);
            snapshot[rel] = "file " + std::to_string(bytes.size()) + " " +
                            std::to_string(std::hash<std::string>{}(bytes)) + " " + std::to_string(ModeOf(path));
        }
    }
    return snapshot;
}

// The entries of Snapshot below Prefix (the prefix itself included), removed from it.
TSnapshot Take(TSnapshot& snapshot, const std::string& prefix) {
    TSnapshot taken;
    for (auto it = snapshot.begin(); it != snapshot.end();) {
        if (it->first == prefix || it->first.rfind(prefix + "/", 0) == 0) {
            taken.insert(*it);
            it = snapshot.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

// Bytes that do not compress.
std::string Noise(size_t size) {
    std::string text(size, ' ');
    uint32_t x = 2463534242u;
    for (char& c : text) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return text;
}

void MoveEntries(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) fs::rename(entry.path(), to / entry.path().filename());
}

void CopyEntries(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from))
        fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::copy_symlinks);
}

int PackWithTheDialog(const std::string& destination) {
    TModalScript script;
    script.Then<TFormProjectPack>([&](TFormProjectPack& form) {
        form.Destination = destination;
        form.CheckBox1->setChecked(true);
        Find<QPushButton>(form, "ButtonStart")->click();
        return form.result();
    });
    return TFormProjectPack().ShowModal();
}

// Runs the installer from the disk folder as its program does after reading
// Setup.ini; Choose works the options dialog before Start is pressed, and Script
// (already holding that step) plays the dialogs it opens.
void Install(const fs::path& disk, TModalScript& script, const std::function<void(TFormFirstDialog&)>& choose) {
    SetInstallerProgram((disk / "Setup.exe").string());
    TScopedProgramFolder folder(disk.string());
    TSetupIni ini;
    ASSERT_TRUE(ReadSetupIni((disk / "Setup.ini").string(), ini));
    script.Then<TFormFirstDialog>([&](TFormFirstDialog& form) {
        choose(form);
        Find<QPushButton>(form, "ButtonStart")->click();
        return form.result();
    });
    EXPECT_EQ(RunSetup(ini), 0);
    EXPECT_EQ(script.Pending(), 0u);
    SetInstallerProgram("");
}

TEST(GameDisk, PackInstallUninstall) {
    const fs::path sandbox = RunFolder();
    // The uninstall entry's command line must quote a folder with a blank.
    TScopedEnv windows("ZEV_WINDOWS_DIR", (sandbox / "win dows").string());
    TMessageBoxResponder boxes;

    // 1. The project and a package made here.
    const fs::path base = sandbox / "projects";
    const fs::path project = base / "Quest";
    const std::string noise = Noise(700000);
    const std::map<std::string, std::string> projectFiles = {
        {"ZEV_RT.ndb", "database"},   {"ZEV_RT.nmt", "map tree"},          {"Map0001.nmu", "map one"},
        {"CharSet/主角.png", "hero"}, {"Picture/town/night.png", "night"}, {"Music/theme.mid", "project theme"},
        {"Movie/opening.avi", noise},
    };
    for (const auto& [name, bytes] : projectFiles) {
        fs::create_directories((project / name).parent_path());
        WriteText(project / name, bytes);
    }
    WriteText(project / "ZEV_RT.exe", "#!/bin/sh\necho game\n");
    fs::permissions(project / "ZEV_RT.exe", fs::perms(0755));
    WriteText(project / "ZEV_RT.ini", Utf8ToCp936("[ZEV_RT]\r\nGameTitle=勇者之旅\r\n"));
    WriteText(project / "notes.txt", "not for the disk");
    fs::create_directories(project / "Sound");
    const fs::path package = sandbox / "QRB";
    WriteText(package / "Music/theme.mid", "package theme");
    WriteText(package / "System/window.png", "package window");
    fs::create_directories(package / "Battle");
    SetProjectFolder(project.string());
    SetQrbPath(package.string());

    // 2. A disk in a plain folder, through the dialog, with the editor folder's programs.
    const fs::path disk = sandbox / "disk";
    fs::create_directories(disk);
    {
        TScopedProgramFolder editor(ZEV_EDITOR_FOLDER);
        HelperUtilsStartup();
        ASSERT_EQ(PackWithTheDialog(disk.string() + "/"), mrOk);
        EXPECT_EQ(EntryNames(disk),
                  (std::vector<std::string>{"Quest.lzh", "Setup.exe", "Setup.ini", "UNLHA32.DLL", "UNLHA32.TXT"}));

        // 3. The same on fake floppies; each disk is moved out at the next prompt.
        const fs::path floppy = sandbox / "fd";
        fs::create_directories(floppy);
        TScopedEnv drives("ZEV_FLOPPY_DRIVES", floppy.string());
        const auto archive = fs::file_size(disk / "Quest.lzh");
        const int volumes = archive <= 480000 ? 1 : 1 + int((archive - 480000 + 1439999) / 1440000);
        ASSERT_GE(volumes, 2);
        boxes.Answer(IDOK); // the number of floppies
        boxes.Answer(IDOK); // disk 1
        for (int k = 2; k <= volumes + 1; ++k)
            boxes.Answer(IDOK, [&, k] { MoveEntries(floppy, sandbox / ("floppy" + std::to_string(k - 1))); });
        ASSERT_EQ(PackWithTheDialog(floppy.string() + "/"), mrOk);
        EXPECT_EQ(boxes.Texts().back(), "游戏生成文件已经制作完成。");
        EXPECT_EQ(EntryNames(sandbox / "floppy2"), std::vector<std::string>{"Quest.002"});
        HelperUtilsShutdown();
    }
    boxes.ClearShown();

    // 4. Install from the folder with both options, into a root typed and created on Yes.
    const fs::path root1 = sandbox / "games one/nested";
    {
        TModalScript script;
        Install(disk, script, [&](TFormFirstDialog& form) {
            script.Then<TFormInstallPath>([&](TFormInstallPath& path) {
                path.Edit1->setText(QString::fromStdString(root1.string()));
                boxes.Answer(IDYES);
                path.ButtonOk->click();
                return path.result();
            });
            form.DashBox1->Button()->click();
            form.CheckBox1->setChecked(true);
            form.CheckBox2->setChecked(true);
        });
    }
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"文件夹不存在。要创建它吗?", "安装已经完成。"}));
    const fs::path game1 = root1 / "Quest";
    for (const auto& [name, bytes] : projectFiles) EXPECT_EQ(ReadText(game1 / name), bytes) << name;
    EXPECT_EQ(ReadText(game1 / "ZEV_RT.exe"), "#!/bin/sh\necho game\n");
    EXPECT_EQ(ModeOf(game1 / "ZEV_RT.exe") & 0111, 0111u);
    EXPECT_TRUE(fs::is_directory(game1 / "Sound"));
    EXPECT_TRUE(fs::is_directory(game1 / "Battle"));
    EXPECT_EQ(ReadText(game1 / "System/window.png"), "package window");
    EXPECT_FALSE(fs::exists(game1 / "notes.txt"));
    const TIniFile ind((game1 / "ZEV_RT.ind").string());
    EXPECT_EQ(Cp936ToUtf8(ind.ReadString("Install Data", "Title", "")), "勇者之旅");
    EXPECT_EQ(Cp936ToUtf8(ind.ReadString("Install Data", "ShortcutName", "")), "ZEV灵构Lumo/游戏/勇者之旅.desktop");
    const std::string key = std::string(kUninstallKeyPrefix) + "Quest";
    TRegistry machine(TRegRoot::LocalMachine);
    ASSERT_TRUE(machine.OpenKeyReadOnly(key));
    EXPECT_EQ(machine.ReadString("DisplayName"), "ZEV灵构Lumo - 勇者之旅");
    EXPECT_EQ(machine.ReadString("DisplayIcon"), (game1 / "ZEV_RT.exe").string());
    const std::string uninstall = machine.ReadString("UninstallString");
    EXPECT_EQ(uninstall,
              "\"" + (sandbox / "win dows/wipplet.exe").string() + "\" \"" + (game1 / "ZEV_RT.ind").string() + "\"");
    const fs::path shortcut = GetProgramsDir() + "ZEV灵构Lumo/游戏/勇者之旅.desktop";
    EXPECT_NE(ReadText(shortcut).find("Name=勇者之旅\n"), std::string::npos);
    EXPECT_EQ(fs::last_write_time(sandbox / "win dows/wipplet.exe"), fs::last_write_time(disk / "Setup.exe"));
    {
        TRegistry options(TRegRoot::CurrentUser);
        ASSERT_TRUE(options.OpenKeyReadOnly(kOptionsKey));
        EXPECT_EQ(options.ReadString("RegisterProgramOption"), "1");
        EXPECT_EQ(options.ReadString("PrepareUninstallOption"), "1");
    }
    EXPECT_FALSE(fs::exists(WorkFolder()));

    // 5. Install from the floppies with no options; each prompt swaps the next disk in.
    const std::string machineFile = ReadText(RegistryFileName(TRegRoot::LocalMachine));
    const fs::path drive = sandbox / "drive";
    fs::create_directories(drive);
    CopyEntries(sandbox / "floppy1", drive);
    const fs::path root2 = sandbox / "games two";
    fs::create_directories(root2);
    boxes.ClearShown();
    for (int k = 2; fs::exists(sandbox / ("floppy" + std::to_string(k))); ++k)
        boxes.Answer(IDOK, [&, k] { CopyEntries(sandbox / ("floppy" + std::to_string(k)), drive); });
    {
        TModalScript script;
        Install(drive, script, [&](TFormFirstDialog& form) {
            form.InstallRoot = root2.string() + "/";
            form.CheckBox1->setChecked(false);
            form.CheckBox2->setChecked(false);
        });
    }
    EXPECT_EQ(boxes.Texts().front(), "请插入编号为 2 的游戏磁盘。 ");
    EXPECT_EQ(boxes.Texts().back(), "安装已经完成。");
    TSnapshot first = Snapshot(game1);
    first.erase("ZEV_RT.ind");
    EXPECT_EQ(Snapshot(root2 / "Quest"), first);
    EXPECT_EQ(ReadText(RegistryFileName(TRegRoot::LocalMachine)), machineFile);

    // 6. The uninstall entry's command line, run by the shell; its box is answered Yes.
    WriteText(sandbox / "answers", "Yes\n");
    TScopedEnv script("ZEV_MESSAGEBOX_SCRIPT", (sandbox / "answers").string());
    TScopedEnv log("ZEV_MESSAGEBOX_LOG", (sandbox / "boxes.log").string());
    TSnapshot before = Snapshot(sandbox);
    before.erase("answers");
    const std::string registryDir = fs::relative(RegistryFileName(TRegRoot::LocalMachine), sandbox).string();
    before.erase(registryDir);
    ASSERT_EQ(std::system(("/bin/sh -c '" + uninstall + "'").c_str()), 0);
    EXPECT_EQ(ReadText(sandbox / "boxes.log"), "アンインストールの確認\t勇者之旅 をアンインストールしますか？\t6\n");
    TSnapshot after = Snapshot(sandbox);
    after.erase("answers");
    after.erase("boxes.log");
    after.erase(registryDir);
    const std::string programs = fs::relative(GetProgramsDir() + "ZEV灵构Lumo", sandbox).string();
    EXPECT_FALSE(Take(before, fs::relative(game1, sandbox).string()).empty());
    EXPECT_EQ(Take(before, programs).size(), 3u); // the shortcut and its two folders
    EXPECT_EQ(after, before);
    EXPECT_FALSE(fs::exists(game1));
    EXPECT_FALSE(fs::exists(GetProgramsDir() + "ZEV灵构Lumo"));
    EXPECT_FALSE(TRegistry(TRegRoot::LocalMachine).KeyExists(key));
    fs::remove(sandbox / "boxes.log");

    // 7. The disk's own installer with a Setup.ini that names no title: it ends at
    // once, shows no box and writes nothing.
    WriteText(disk / "Setup.ini", "[Setup]\r\nProjectName=Quest\r\n");
    const TSnapshot quiet = Snapshot(sandbox);
    ASSERT_EQ(std::system(((disk / "Setup.exe").string() + " > /dev/null 2>&1").c_str()), 0);
    EXPECT_FALSE(fs::exists(sandbox / "boxes.log"));
    EXPECT_EQ(Snapshot(sandbox), quiet);
    SetProjectFolder("");
}

} // namespace
