#pragma once
// The folder choosers of the projects: the project base path (fixed drives) and,
// in ProjectDiskPath.h, the game-disk destination (removable and fixed drives).
// Both show a folder tree and the chosen path in Edit1; OK takes the full path of
// the edit's text when the chooser's rules let it, offering to create a folder
// that does not exist.
#include "controls/DialEdits.h"
#include "controls/FolderView.h"
#include "controls/NoxBase.h"
#include "editor/core/ProjectRules.h"

#include <QPushButton>

#include <string>

namespace zev {

class TFormProjectPathBase : public TFormNoxBase {
    Q_OBJECT
public:
    // In and out: the folder shown at first, and the chosen folder with a trailing
    // '/' after OK.
    std::string Path;

    void FormShow();
    void FolderView1Change();
    void Edit1Change();
    void ButtonOkClick();

    TFolderView* FolderView1 = nullptr;
    TOverEdit* Edit1 = nullptr;
    QPushButton* ButtonOk = nullptr;

    TFolderChooser Chooser() const { return FChooser; }

protected:
    TFormProjectPathBase(QWidget* owner, TFolderChooser chooser, const char* caption, TDisplayDrives drives);
    void showEvent(QShowEvent* event) override;

private:
    TFolderChooser FChooser;
};

class TFormProjectBasePath : public TFormProjectPathBase {
    Q_OBJECT
public:
    explicit TFormProjectBasePath(QWidget* owner = nullptr);
};

// Runs the base path chooser owned by and centred on Owner with Path; answers
// true on OK with the chosen folder in Path.
bool ChooseProjectBasePath(QWidget* owner, std::string& path);

} // namespace zev
