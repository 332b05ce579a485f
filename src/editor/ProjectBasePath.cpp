/*
 * Runs a folder chooser in which the tree and the edit lead to one path. A tree selection is
 * copied into the edit, each edit change decides whether OK is enabled, and OK checks the edit's
 * text again before it takes the full path. The chooser kind passed to the constructor selects the
 * rules, so a derived dialog only supplies the kind, caption and drives.
 */
#include "editor/ProjectBasePath.h"

#include "ZEV_RT/HelperUtils.h"
#include "controls/FormBuilder.h"
#include "controls/Placement.h"
#include "editor/ProjectManager.h"
#include "platform/BusyCursor.h"
#include "platform/qt/QtText.h"

namespace zev {

TFormProjectPathBase::TFormProjectPathBase(QWidget* owner, TFolderChooser chooser, const char* caption,
                                           TDisplayDrives drives)
    : TFormNoxBase(owner), FChooser(chooser) {
    using F = TFormProjectPathBase;
    BuildForm<F>(
        *this, {caption, 296, 318},
        {
            {TKind::FolderView, Stored("FolderView1", &F::FolderView1), "", 8, 8, 280, 240, 0, &F::FolderView1Change},
            {TKind::Edit, Stored("Edit1", &F::Edit1), "", 8, 256, 280, 21, 0, &F::Edit1Change},
            {TKind::Button, Stored("ButtonOk", &F::ButtonOk), "确定(&O)", 132, 285, 75, 25, cfDefault | cfModalOk,
             &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消", 213, 285, 75, 25, cfCancel | cfModalCancel},
        });
    FolderView1->SetDisplayDrives(drives);
    Edit1->SetMaxLength(250);
    // Stays off until FormShow or an edit change has checked a path.
    ButtonOk->setEnabled(false);
}

void TFormProjectPathBase::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    Dispatch([this] { FormShow(); });
}

void TFormProjectPathBase::FormShow() {
    TUpdating updating(*this);
    {
        TBusyCursor busy;
        FolderView1->SetSelectedPath(Path);
        // Not at the bottom edge: the folders below the chosen one show too.
        if (QTreeWidgetItem* item = FolderView1->currentItem())
            FolderView1->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
    Edit1->SetText(Utf8(Path));
    // Set directly from Path, so the button's state does not depend on Edit1Change having run.
    ButtonOk->setEnabled(ChooserAccepts(FChooser, Path));
}

void TFormProjectPathBase::FolderView1Change() {
    const std::string path = FolderView1->GetSelectedPath();
    // An empty selection leaves the typed text alone.
    if (!path.empty()) Edit1->SetText(Utf8(path)); // runs Edit1Change
}

void TFormProjectPathBase::Edit1Change() {
    ButtonOk->setEnabled(ChooserAccepts(FChooser, Edit1->text().toStdString()));
}

void TFormProjectPathBase::ButtonOkClick() {
    // The button carries the modal OK flag, so the result is cleared first; each early return
    // below then keeps the dialog open for another try.
    ModalResult = mrNone;
    const std::string text = Edit1->text().toStdString();
    if (!ChooserAccepts(FChooser, text)) return;
    const std::string path = ChooserFullPath(text);
    const TChooserVerdict verdict = CheckChosenFolder(FChooser, path);
    if (verdict.Action == TChooserVerdict::Refuse) {
        ShowErrorBox(verdict.Text, this);
        return;
    }
    if (verdict.Action == TChooserVerdict::AskCreate) {
        // Answering no returns to the dialog with nothing created and Path unchanged.
        if (!AskYesNoBool(kAskCreateFolder, this)) return;
        bool created;
        {
            // The inner block ends the busy cursor before an error box can appear.
            TBusyCursor busy;
            created = CreateChosenFolder(path);
        }
        if (!created) {
            ShowErrorBox(kCannotCreateFolder, this);
            return;
        }
    }
    // Path changes only after every check has passed and a missing folder has been created.
    Path = path;
    ModalResult = mrOk;
}

TFormProjectBasePath::TFormProjectBasePath(QWidget* owner)
    : TFormProjectPathBase(owner, TFolderChooser::BasePath, "工程标准路径", ddFixed) {}

bool ChooseProjectBasePath(QWidget* owner, std::string& path) {
    TFormProjectBasePath dialog(owner);
    CenterOnOwnerWindow(dialog, owner);
    dialog.Path = path;
    // On cancel the caller's path stays as it was, since the dialog worked on its own copy.
    if (dialog.ShowModal() != mrOk) return false;
    path = dialog.Path;
    return true;
}

} // namespace zev
