#pragma once
// The game-disk destination chooser: removable and fixed drives; the root of a
// floppy drive is taken at once.
#include "editor/ProjectBasePath.h"

namespace zev {

class TFormProjectDiskPath : public TFormProjectPathBase {
    Q_OBJECT
public:
    explicit TFormProjectDiskPath(QWidget* owner = nullptr);
};

// Runs the destination chooser owned by and centred on Owner with Path; answers
// true on OK with the chosen folder in Path. This is the chooser the game-disk
// dialog takes: SetDiskPathChooser(ChooseDiskPath).
bool ChooseDiskPath(QWidget* owner, std::string& path);

} // namespace zev
