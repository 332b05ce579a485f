// The options dialog and the install-root chooser, driven through their controls.
#include "setup/InstallForms.h"

#include "controls/DialEdits.h"
#include "platform/Registry.h"
#include "platform/TempDir.h"
#include "platform_qt/support/QtTestSupport.h"
#include "setup/InstallRun.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace zev;
using namespace zev::setup;
using namespace zevtest;

namespace {

// Removes the whole current-user registry file, not just the options key, so the form meets a user
// without any stored settings.
void ClearOptions() {
    std::error_code ec;
    fs::remove(RegistryFileName(TRegRoot::CurrentUser), ec);
}

// Passing true lets OpenKey create the key, so an option can be set right after ClearOptions.
void SetOption(const char* name, const char* value) {
    TRegistry reg(TRegRoot::CurrentUser);
    reg.OpenKey(kOptionsKey, true);
    reg.WriteString(name, value);
}

// One form is shown again and again, and each show must read the registry anew. The hide between
// is needed because show() on a visible widget sends no show event.
TEST(FormFirstDialog, FormShowProposesTheRootAndReadsTheOptions) {
    ClearOptions();
    TFormFirstDialog form;
    form.ProjectName = "Quest";
    form.GameTitle = "勇者之旅";
    form.show();
    EXPECT_EQ(form.Label1->text().toStdString(), "将安装 勇者之旅 。");
    EXPECT_EQ(form.Label2->text().toStdString(), "在路径「Quest」下生成新文件夹。");
    // With no ApplicationPath stored, the proposal falls back to a folder below the user's data
    // directory.
    EXPECT_EQ(form.InstallRoot, XdgDataHome() + "Corvantis/ZevLumo/");
    EXPECT_EQ(form.DashBox1->Text().toStdString(), form.InstallRoot);
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_FALSE(form.CheckBox2->isChecked());
    form.hide();

    SetOption("ApplicationPath", "/x/y");
    form.show();
    // The stored path has no slash at its end; the form adds it, since the project folder's name
    // is appended to the root as plain text.
    EXPECT_EQ(form.InstallRoot, "/x/y/");
    form.hide();

    // "2" counts as on like "1", while "0" and an empty value count as off.
    const std::pair<const char*, bool> options[] = {{"1", true}, {"0", false}, {"2", true}, {"", false}};
    for (const auto& [value, on] : options) {
        SCOPED_TRACE(value);
        SetOption("RegisterProgramOption", value);
        SetOption("PrepareUninstallOption", value);
        form.show();
        EXPECT_EQ(form.CheckBox1->isChecked(), on);
        EXPECT_EQ(form.CheckBox2->isChecked(), on);
        EXPECT_EQ(form.AddShortcut, on);
        form.hide();
    }
    ClearOptions();
}

// Cancelling the chooser must leave both the root and the text shown in the dialog as they were,
// even after another path was typed.
TEST(FormFirstDialog, CancelInTheChooserKeepsTheRoot) {
    ClearOptions();
    TModalScript script;
    TFormFirstDialog form;
    script
        .Then<TFormFirstDialog>([](TFormFirstDialog& f) {
            const std::string root = f.InstallRoot;
            // This click opens the chooser inside the running handler, so the second scripted step
            // is served before click() returns. The steps therefore stand in the order in which
            // the dialogs open.
            f.DashBox1->Button()->click();
            EXPECT_EQ(f.InstallRoot, root);
            EXPECT_EQ(f.DashBox1->Text().toStdString(), root);
            Find<QPushButton>(f, "ButtonCancel")->click();
            return f.result();
        })
        .Then<TFormInstallPath>([](TFormInstallPath& p) {
            EXPECT_EQ(p.windowTitle().toStdString(), "默认安装路径");
            p.Edit1->setText(QStringLiteral("/somewhere/else"));
            Find<QPushButton>(p, "ButtonCancel")->click();
            return p.result();
        });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

// The button follows the text as it changes. A path must start with a slash, so a drive-letter
// path such as C:\x is refused like a relative one, while "/" alone is enough.
TEST(FormInstallPath, OkIsEnabledForAbsolutePathsOnly) {
    TFormInstallPath form;
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"relative/x", false}, {"C:\\x", false}, {"/", true}, {"/home/u/x", true}};
    for (const auto& [text, enabled] : cases) {
        form.Edit1->setText(QString::fromUtf8(text));
        EXPECT_EQ(form.ButtonOk->isEnabled(), enabled) << text;
    }
}

// Runs the chooser with a text typed and OK pressed; answers whether it closed with OK.
struct TChooserRun {
    // Kept across calls of Ok, so texts pile up and answers can be queued beforehand. A test calls
    // ClearShown where it wants to count afresh.
    TMessageBoxResponder Boxes;
    bool Ok(const std::string& text, std::string* edit = nullptr, std::string* path = nullptr) {
        TModalScript script;
        TFormInstallPath form;
        form.Path = "/";
        script.Then<TFormInstallPath>([&](TFormInstallPath& p) {
            p.Edit1->setText(QString::fromStdString(text));
            p.ButtonOk->click();
            // Edit text and path are copied out here because the form is gone once Ok returns.
            if (edit) *edit = p.Edit1->text().toStdString();
            if (path) *path = p.Path;
            const int result = p.result();
            // When the chooser refuses the path, its result is not mrOk. Answering mrCancel then
            // gives the modal run a definite end, and Ok returns false.
            return result == mrOk ? result : int(mrCancel);
        });
        return form.ShowModal() == mrOk;
    }
};

TEST(FormInstallPath, OkChecksTheDriveAndTheFolder) {
    TTempFolder sandbox;
    // The folders exist beforehand, so a refusal below comes from the kind of drive and not from a
    // missing folder.
    for (const char* name : {"floppy/games", "cdrom/games", "usb", "fixed/there"})
        fs::create_directories(sandbox / name);
    TScopedEnv floppy("ZEV_FLOPPY_DRIVES", (sandbox / "floppy").string());
    TScopedEnv cdrom("ZEV_CDROM_DRIVES", (sandbox / "cdrom").string());
    TScopedEnv removable("ZEV_REMOVABLE_DRIVES", (sandbox / "usb").string());
    TChooserRun run;

    EXPECT_FALSE(run.Ok((sandbox / "floppy/games").string()));
    EXPECT_FALSE(run.Ok((sandbox / "cdrom/games").string()));
    // This folder does not exist, yet the quote must be refused with the same message as the
    // drives and without the offer to create it.
    EXPECT_FALSE(run.Ok((sandbox / "fixed/a\"b").string()));
    EXPECT_EQ(run.Boxes.Texts(), std::vector<std::string>(3, "无法设置指定的路径"));
    run.Boxes.ClearShown();

    // With its root moved away the removable drive counts as not ready, which has a message of its
    // own.
    fs::rename(sandbox / "usb", sandbox / "usb-away");
    EXPECT_FALSE(run.Ok((sandbox / "usb/games").string()));
    EXPECT_EQ(run.Boxes.Texts(), std::vector<std::string>{"设备没有准备好。"});
    run.Boxes.ClearShown();

    std::string path;
    // The accepted path is stored in normal form: "there/../there" becomes "there", with a slash
    // added at the end.
    EXPECT_TRUE(run.Ok((sandbox / "fixed/there/../there").string(), nullptr, &path));
    EXPECT_EQ(path, (sandbox / "fixed/there").string() + "/");
    EXPECT_TRUE(run.Boxes.Texts().empty());

    const std::string missing = (sandbox / "fixed/new/deep").string();
    std::string edit;
    // Answering No keeps the chooser open with the typed text untouched and creates nothing.
    run.Boxes.Answer(IDNO);
    EXPECT_FALSE(run.Ok(missing, &edit));
    EXPECT_EQ(edit, missing);
    EXPECT_FALSE(fs::exists(missing));
    // Answering Yes creates both missing levels, "new" and "deep". The two questions counted below
    // come from this run and the one before it.
    run.Boxes.Answer(IDYES);
    EXPECT_TRUE(run.Ok(missing));
    EXPECT_TRUE(fs::is_directory(missing));
    EXPECT_EQ(run.Boxes.Texts(), std::vector<std::string>(2, "文件夹不存在。要创建它吗?"));
    EXPECT_EQ(run.Boxes.Shown()[0].Flags, MB_YESNO | MB_ICONQUESTION);
    run.Boxes.ClearShown();

    // A plain file stands where a parent folder would be needed, so creation fails for any user,
    // whatever the rights. The question is shown first, hence the look at the last text only.
    WriteText(sandbox / "fixed/file", "x");
    run.Boxes.Answer(IDYES);
    EXPECT_FALSE(run.Ok((sandbox / "fixed/file/sub").string()));
    EXPECT_EQ(run.Boxes.Texts().back(), "创建文件夹失败。");
}

} // namespace
