/*
 * Supplies the folder chooser for the game-disk dialog: the caller's path is shown as the starting
 * choice and is overwritten only when the dialog closes with mrOk.
 */
#include "editor/ProjectDiskPath.h"

#include "controls/Placement.h"
#include "editor/ProjectManager.h"

namespace zev {

TFormProjectDiskPath::TFormProjectDiskPath(QWidget* owner)
    : TFormProjectPathBase(owner, TFolderChooser::DiskPath, "游戏封包储存路径", ddRemovable | ddFixed) {}

bool ChooseDiskPath(QWidget* owner, std::string& path) {
    TFormProjectDiskPath dialog(owner);
    CenterOnOwnerWindow(dialog, owner);
    dialog.Path = path;
    if (dialog.ShowModal() != mrOk) return false;
    path = dialog.Path;
    return true;
}

} // namespace zev
