/*
 * Builds two modal dialogs from tables of controls and keeps their results in plain fields. In the
 * larger one UpdateControls carries the fields to the controls, and the change handlers copy each
 * edit back and set Modified. Its dash box runs the picker and takes the chosen text only when
 * that closes with mrOk. Edits reach the fields at once, so cancelling the dialog does not bring
 * the old values back.
 */
#include "SampleForms.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

namespace zevtest {

using namespace zev;

TFormSamplePick::TFormSamplePick(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormSamplePick;
    BuildForm<F>(*this, {"选择文件", 200, 150},
                 {
                     {TKind::ListBox, Stored("ListFiles", &F::ListFiles), "a.png\nb.png", 8, 8, 184, 100},
                     {TKind::Button, "ButtonOk", "确定", 36, 116, 75, 25, cfDefault, &F::ButtonOkClick},
                     {TKind::Button, "ButtonCancel", "取消", 117, 116, 75, 25, cfCancel | cfModalCancel},
                 });
    // The list's row names no handler, so the double click is connected by hand and sent through
    // Dispatch.
    connect(ListFiles, &QListWidget::itemDoubleClicked, this, [this] { Dispatch([this] { ListFilesDblClick(); }); });
}

void TFormSamplePick::ListFilesDblClick() { ButtonOkClick(); }

void TFormSamplePick::ButtonOkClick() {
    // With nothing selected the modal result stays unset and the picker stays open.
    if (!ListFiles->currentItem()) return;
    Chosen = ListFiles->currentItem()->text();
    ModalResult = mrOk;
}

TFormSample::TFormSample(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormSample;
    BuildForm<F>(
        *this, {"示例", 320, 160},
        {
            {TKind::Label, "LabelCount", "数量:", 8, 12, 60, 14},
            {TKind::DialEdit, Stored("DialCount", &F::DialCount), "1..99,1", 72, 8, 89, 20, 0, &F::DialCountChange},
            {TKind::Label, "LabelName", "名称:", 8, 40, 60, 14},
            {TKind::Edit, Stored("EditName", &F::EditName), "", 72, 36, 121, 20, 0, &F::EditNameChange},
            {TKind::DashBox, Stored("DashFile", &F::DashFile), "", 72, 64, 121, 20, 0, &F::DashFileClick},
            {TKind::CheckBox, Stored("CheckFlag", &F::CheckFlag), "有效", 72, 92, 100, 17, 0, &F::CheckFlagClick},
            {TKind::Button, "ButtonOk", "确定", 232, 8, 75, 25, cfDefault | cfModalOk, &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消", 232, 40, 75, 25, cfCancel | cfModalCancel},
            {TKind::Button, "ButtonHelp", "帮助", 232, 72, 75, 25, 0, &F::ButtonHelpClick},
        });
    EditName->SetMaxLength(8);
    UpdateControls();
}

void TFormSample::UpdateControls() {
    // Lives to the end of the method and so covers all four settings; a change handler run by one
    // of them would mark the form as modified.
    TUpdating updating(*this);
    DialCount->SetValue(Count);
    EditName->SetText(FromCp936(Name));
    DashFile->SetText(FileName);
    CheckFlag->setChecked(Flag);
}

void TFormSample::DialCountChange() {
    Count = DialCount->GetValue();
    Modified = true;
}

void TFormSample::EditNameChange() {
    Name = ToCp936(EditName->text());
    Modified = true;
}

void TFormSample::CheckFlagClick() {
    Flag = CheckFlag->isChecked();
    Modified = true;
}

void TFormSample::DashFileClick() {
    TFormSamplePick pick(this);
    // Any other result leaves FileName and Modified as they were.
    if (pick.ShowModal() != mrOk) return;
    FileName = pick.Chosen;
    DashFile->SetText(FileName);
    Modified = true;
}

void TFormSample::ButtonOkClick() {
    if (Name.empty()) {
        ShowMessageBoxPort({ApplicationTitle(), "请输入名称。", MB_OK | MB_ICONERROR, this});
        // The button's cfModalOk flag asks for closing, so the result is taken back to keep the
        // dialog open until a name is given.
        ModalResult = mrNone;
    }
}

void TFormSample::ButtonHelpClick() { ShowHelp(77); }

} // namespace zevtest
