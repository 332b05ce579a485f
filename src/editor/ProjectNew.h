#pragma once
// The new-project dialog: the folder name (proposed "Project" + n), the game title
// and the base path; OK creates the project folder (one level).
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/NoxBase.h"

#include <string>

namespace zev {

class TFormProjectNew : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormProjectNew(QWidget* owner = nullptr);

    // After OK: the created folder's name (UTF-8) and the title (code page 936).
    std::string FolderName;
    std::string Title;

    void FormShow();
    void DashBox1Click();
    void ButtonOkClick();

    TOverEdit* OverEdit1 = nullptr;
    TOverEdit* OverEdit2 = nullptr;
    TDashBox* DashBox1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zev
