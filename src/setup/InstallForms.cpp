/*
 * Collects the installer's choices in two modal dialogs. The options dialog needs ProjectName and
 * GameTitle before it is shown, loads its other fields from the registry on showing, and leaves
 * the choices in those fields for the caller to read after OK. Its path box opens the chooser,
 * which receives the current root through Path and hands back a new one only on mrOk. In the
 * chooser the folder view fills the edit, the edit's text decides whether OK is enabled, and the
 * OK handler checks that text further.
 */
#include "setup/InstallForms.h"

#include "ZEV_RT/HelperUtils.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "platform/BusyCursor.h"
#include "platform/Drives.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowPlace.h"
#include "setup/InstallRun.h"
#include "setup/SetupFolders.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace zev::setup {

namespace {

// Replaces the first "%s" only and returns a pattern without one unchanged. The value is inserted
// as plain text, so a percent sign in a game title has no effect.
std::string Format(const char* pattern, const std::string& value) {
    std::string text = pattern;
    const size_t at = text.find("%s");
    return at == std::string::npos ? text : text.replace(at, 2, value);
}

} // namespace

// The empty test must come first, because front() is undefined on an empty string. "/opt" passes;
// "opt" and "" do not.
bool IsInstallRootText(const std::string& text) { return !text.empty() && text.front() == '/'; }

// --- TFormFirstDialog ------------------------------------------------------------------

TFormFirstDialog::TFormFirstDialog(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormFirstDialog;
    BuildForm<F>(
        *this, {"安装", 360, 232},
        {
            {TKind::Label, Stored("Label1", &F::Label1), "", 8, 8, 344, 16},
            {TKind::Label, Stored("Label2", &F::Label2), "", 8, 28, 344, 16},
            {TKind::GroupBox, "GroupBox1", "默认安装路径", 8, 52, 344, 52},
            {TKind::DashBox, Stored("DashBox1", &F::DashBox1), "", 12, 22, 320, 20, 0, &F::DashBox1Click, "GroupBox1"},
            {TKind::GroupBox, "GroupBox2", "选项", 8, 112, 344, 72},
            {TKind::CheckBox, Stored("CheckBox1", &F::CheckBox1), "添加游戏的快捷方式到开始菜单", 12, 22, 320, 18, 0,
             nullptr, "GroupBox2"},
            {TKind::CheckBox, Stored("CheckBox2", &F::CheckBox2), "包含游戏的卸载功能", 12, 44, 320, 18, 0, nullptr,
             "GroupBox2"},
            {TKind::Button, "ButtonStart", "开始安装", 188, 196, 80, 25, cfDefault | cfModalOk, &F::ButtonStartClick},
            {TKind::Button, "ButtonCancel", "取消", 272, 196, 80, 25, cfCancel | cfModalCancel},
        });
    Label1->setAlignment(Qt::AlignHCenter);
    Label2->setAlignment(Qt::AlignHCenter);
}

void TFormFirstDialog::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    Dispatch([this] { FormShow(); });
}

void TFormFirstDialog::FormShow() {
    TUpdating updating(*this);
    Label1->setText(zev::Utf8(Format("将安装 %s 。", GameTitle)));
    Label2->setText(zev::Utf8(Format("在路径「%s」下生成新文件夹。", ProjectName)));
    const TRegistryIniFile options(kOptionsKey);
    // A root the caller set before showing the dialog is overwritten here. AddBackslash keeps the
    // field's rule of a trailing '/' even when the stored path lacks one.
    InstallRoot = AddBackslash(options.ReadString("", "ApplicationPath", GetProgramFilesDir() + "Corvantis/ZevLumo/"));
    AddShortcut = options.ReadInteger("", "RegisterProgramOption", 0) != 0;
    PrepareUninstall = options.ReadInteger("", "PrepareUninstallOption", 0) != 0;
    DashBox1->SetText(zev::Utf8(InstallRoot));
    CheckBox1->setChecked(AddShortcut);
    CheckBox2->setChecked(PrepareUninstall);
}

void TFormFirstDialog::DashBox1Click() {
    TFormInstallPath chooser(this);
    const TWindowRect place = CenterOnOwner(WindowRectOf(&chooser), WindowRectOf(this), ScreenMetricsOf(this));
    MoveWindow(&chooser, place.Left, place.Top);
    // Path goes in before ShowModal, because the chooser's FormShow selects it in the folder view.
    chooser.Path = InstallRoot;
    if (chooser.ShowModal() != mrOk) return;
    InstallRoot = chooser.Path;
    DashBox1->SetText(zev::Utf8(InstallRoot));
}

// The check boxes reach the fields only here, so after Cancel the fields still hold what FormShow
// loaded.
void TFormFirstDialog::ButtonStartClick() {
    AddShortcut = CheckBox1->isChecked();
    PrepareUninstall = CheckBox2->isChecked();
}

// --- TFormInstallPath --------------------------------------------------------------------

TFormInstallPath::TFormInstallPath(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormInstallPath;
    BuildForm<F>(
        *this, {"默认安装路径", 320, 320},
        {
            {TKind::FolderView, Stored("FolderView1", &F::FolderView1), "", 8, 8, 304, 240, 0, &F::FolderView1Change},
            {TKind::Edit, Stored("Edit1", &F::Edit1), "", 8, 256, 304, 20, 0, &F::Edit1Change},
            {TKind::Button, Stored("ButtonOk", &F::ButtonOk), "确定(&O)", 152, 286, 78, 25, cfDefault,
             &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消", 234, 286, 78, 25, cfCancel | cfModalCancel},
        });
    FolderView1->SetDisplayDrives(ddRemovable | ddFixed | ddRemote);
    Edit1->setMaxLength(250);
    ButtonOk->setEnabled(false);
}

void TFormInstallPath::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    Dispatch([this] { FormShow(); });
}

void TFormInstallPath::FormShow() {
    TBusyCursor busy;
    FolderView1->SetSelectedPath(Path);
}

void TFormInstallPath::FolderView1Change() { Edit1->setText(zev::Utf8(FolderView1->GetSelectedPath())); }

void TFormInstallPath::Edit1Change() { ButtonOk->setEnabled(IsInstallRootText(Edit1->text().toStdString())); }

void TFormInstallPath::ButtonOkClick() {
    const std::string text = Edit1->text().toStdString();
    // Repeats the test that enables the button, so the rule holds however this handler is reached.
    if (!IsInstallRootText(text)) return;
    // The checks below and the caller get the normalized form: "/games/../opt/zev" becomes
    // "/opt/zev/".
    Path = AddBackslash(fs::absolute(text).lexically_normal().string());
    // A quote would break out of the archiver's quoted target; floppy and CD-ROM
    // drives cannot take a game.
    const std::optional<TDrive> drive = TDriveTable::FromSystem().DriveOf(Path);
    if (text.find('"') != std::string::npos || !drive || drive->Kind == TDriveKind::Floppy ||
        drive->Kind == TDriveKind::CdRom) {
        ShowErrorBox(kPathRefused, this);
        return;
    }
    // Tested before the folder, so that a drive that is not ready gets its own message instead of
    // an offer to create the folder.
    if (!IsDriveReady(Path)) {
        ShowErrorBox(kDriveNotReady, this);
        return;
    }
    if (!DirectoryExists(Path)) {
        if (!AskYesNoBool(kAskCreateFolder, this)) return;
        std::error_code ec;
        fs::create_directories(Path, ec);
        // Success is judged by whether the folder exists now, not by ec, so a folder that
        // something else made in the meantime counts too.
        if (!DirectoryExists(Path)) {
            ShowErrorBox(kCreateFolderFailed, this);
            return;
        }
    }
    // The OK button carries no cfModalOk, so the dialog is accepted only from here; each return
    // above leaves it open for another try.
    ModalResult = mrOk;
}

} // namespace zev::setup
