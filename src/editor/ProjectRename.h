#pragma once
// The rename dialog of the project list: a project's folder name and game title.
#include "controls/DialEdits.h"
#include "controls/NoxBase.h"

#include <string>

namespace zev {

class TFormProjectRename : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormProjectRename(QWidget* owner = nullptr);

    // In: the project's folder name (UTF-8) and title (code page 936); after OK the
    // new ones. The folder lies under the project base path.
    std::string FolderName;
    std::string Title;

    void FormShow();
    void ButtonOkClick();

    TOverEdit* OverEdit1 = nullptr;
    TOverEdit* OverEdit2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string FOldName;
};

} // namespace zev
