/*
 * Changes the folder name and the game title of one project. The caller sets FolderName and Title
 * before ShowModal, FormShow copies them into the edits, and ButtonOkClick renames the folder,
 * writes the title and puts the new values back into the same two fields. The caller can then find
 * the project under its new name.
 */
#include "editor/ProjectRename.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/HelperUtils.h"
#include "controls/FormBuilder.h"
#include "editor/ProjectManager.h"
#include "editor/core/ProjectRules.h"
#include "platform/qt/QtText.h"

namespace zev {

TFormProjectRename::TFormProjectRename(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormProjectRename;
    BuildForm<F>(
        *this, {"更改游戏标题", 264, 150},
        {
            {TKind::GroupBox, "GroupBox1", "目录名称", 8, 8, 248, 50},
            {TKind::Edit, Stored("OverEdit1", &F::OverEdit1), "", 12, 20, 224, 21, 0, nullptr, "GroupBox1"},
            {TKind::GroupBox, "GroupBox2", "游戏标题", 8, 62, 248, 50},
            {TKind::Edit, Stored("OverEdit2", &F::OverEdit2), "", 12, 20, 224, 21, 0, nullptr, "GroupBox2"},
            {TKind::Button, "ButtonOk", "确定(&O)", 100, 119, 75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消", 181, 119, 75, 25, cfCancel | cfModalCancel},
        });
    OverEdit1->SetMaxLength(40);
    OverEdit2->SetMaxLength(40);
}

void TFormProjectRename::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    Dispatch([this] { FormShow(); });
}

void TFormProjectRename::FormShow() {
    TUpdating updating(*this);
    // Remembers the name on disk, because FolderName is replaced on OK while the rename needs both
    // names.
    FOldName = FolderName;
    OverEdit1->SetText(Utf8(FolderName));
    OverEdit2->SetText(FromCp936(Title));
}

void TFormProjectRename::ButtonOkClick() {
    ModalResult = mrNone;
    const std::string name = OverEdit1->text().toStdString();
    if (!IsAcceptedFolderName(name)) {
        ShowErrorBox("无法使用此工程文件夹名称", this);
        return;
    }
    const std::string base = ProjectBasePathDir();
    // An unchanged name skips the rename, so that the title alone can be edited. The title is
    // written only after this step, since its path is built from the new name.
    if (name != FOldName && !RenameProjectFolder(base, FOldName, name)) {
        ShowErrorBox("无法更改此工程文件夹名称。", this);
        return;
    }
    FolderName = name;
    Title = ToCp936(OverEdit2->text());
    // The folder exists now under its new name, and a plain one: a refused name was
    // stopped above.
    WriteGameTitle(base + name + "/", Title);
    ModalResult = mrOk;
}

} // namespace zev
