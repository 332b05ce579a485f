#pragma once
// Two small forms declared with the form builder, as the editor's dialogs are:
// a sample dialog with working values, and a picker it opens from its dash box.
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"

#include <QCheckBox>
#include <QListWidget>

#include <string>

namespace zevtest {

class TFormSamplePick : public zev::TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormSamplePick(QWidget* owner);
    QString Chosen;

    void ListFilesDblClick();
    void ButtonOkClick();

    QListWidget* ListFiles = nullptr;
};

class TFormSample : public zev::TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormSample(QWidget* owner = nullptr);

    // Working values.
    int Count = 5;
    std::string Name; // code page 936
    QString FileName;
    bool Flag = false;
    bool Modified = false;

    void UpdateControls();

    void DialCountChange();
    void EditNameChange();
    void CheckFlagClick();
    void DashFileClick();
    void ButtonOkClick();
    void ButtonHelpClick();

    zev::TDialEdit* DialCount;
    zev::TOverEdit* EditName;
    zev::TDashBox* DashFile;
    QCheckBox* CheckFlag;
};

} // namespace zevtest
