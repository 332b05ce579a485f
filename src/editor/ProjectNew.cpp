/*
 * Asks for a folder name, a title and the base path of a new project, and creates the empty
 * project folder on OK. showEvent leads to FormShow, which fills the controls; ButtonOkClick
 * checks and creates, then leaves the results in FolderName and Title. TProjectManager::NewProject
 * reads these two and lets CreateProject fill the folder.
 */
#include "editor/ProjectNew.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/FormBuilder.h"
#include "editor/ProjectBasePath.h"
#include "editor/ProjectManager.h"
#include "editor/core/ProjectRules.h"
#include "platform/qt/QtText.h"

namespace zev {

TFormProjectNew::TFormProjectNew(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormProjectNew;
    BuildForm<F>(
        *this, {"建立新工程", 264, 204},
        {
            {TKind::GroupBox, "GroupBox1", "目录名称", 8, 8, 248, 50},
            {TKind::Edit, Stored("OverEdit1", &F::OverEdit1), "", 12, 20, 224, 21, 0, nullptr, "GroupBox1"},
            {TKind::GroupBox, "GroupBox2", "游戏标题", 8, 62, 248, 50},
            {TKind::Edit, Stored("OverEdit2", &F::OverEdit2), "", 12, 20, 224, 21, 0, nullptr, "GroupBox2"},
            {TKind::GroupBox, "GroupBox3", "工程使用标准路径", 8, 116, 248, 50},
            {TKind::DashBox, Stored("DashBox1", &F::DashBox1), "", 12, 20, 224, 21, 0, &F::DashBox1Click, "GroupBox3"},
            {TKind::Button, "ButtonOk", "确定(&O)", 100, 173, 75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消", 181, 173, 75, 25, cfCancel | cfModalCancel},
        });
    OverEdit1->SetMaxLength(40);
    OverEdit2->SetMaxLength(40);
}

void TFormProjectNew::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    Dispatch([this] { FormShow(); });
}

void TFormProjectNew::FormShow() {
    TUpdating updating(*this);
    const std::string base = ProjectBasePathDir();
    OverEdit1->SetText(Utf8(ProposedProjectName(base)));
    OverEdit2->SetText(Utf8(kProposedTitle));
    DashBox1->SetText(Utf8(base));
}

void TFormProjectNew::DashBox1Click() {
    // Edits a copy, so a cancelled chooser leaves the stored base path alone. The folder name
    // already in OverEdit1 is not proposed again for the new path.
    std::string path = ProjectBasePathDir();
    if (ChooseProjectBasePath(this, path)) SetProjectBasePath(path);
    DashBox1->SetText(Utf8(ProjectBasePathDir()));
}

void TFormProjectNew::ButtonOkClick() {
    // Stays mrNone on both refusals below, so the dialog remains open for another try.
    ModalResult = mrNone;
    const std::string name = OverEdit1->text().toStdString();
    if (!IsAcceptedFolderName(name)) {
        ShowErrorBox("无法使用此文件夹名称", this);
        return;
    }
    const std::string base = ProjectBasePathDir();
    // The last step that can refuse: FolderName and Title are set only once the folder exists.
    if (!CreateProjectFolder(base + name)) {
        ShowErrorBox("无法新建工程文件夹", this);
        return;
    }
    SetProjectBasePath(base);
    FolderName = name;
    Title = ToCp936(OverEdit2->text());
    ModalResult = mrOk;
}

} // namespace zev
