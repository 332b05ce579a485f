#pragma once
// The game-disk dialog: where the disk goes and whether the shared resource
// package goes with it. Start packs through TGameDiskPacker with the dialog's
// file operation as the copier; the dialog only forwards and shows.
#include "controls/DashBox.h"
#include "controls/FileOperation.h"
#include "controls/NoxBase.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <string>

namespace zev {

class TFormProjectPack : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormProjectPack(QWidget* owner = nullptr);

    std::string Destination; // a folder with a trailing '/'
    bool IncludeQrb = false;

    void FormShow();
    void DashBox1Click();
    void ButtonStartClick();

    QLabel* Label1 = nullptr;
    TDashBox* DashBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TFileOperation* FileOperation1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// The destination chooser DashBox1 opens: shows Path, answers true on OK with the
// chosen folder in Path. The project windows install theirs; without one the
// click does nothing.
using TDiskPathChooser = std::function<bool(QWidget* owner, std::string& path)>;
TDiskPathChooser SetDiskPathChooser(TDiskPathChooser chooser);

// Runs the dialog owned by Owner and centred on it; answers whether a disk was made.
bool RunProjectPackDialog(QWidget* owner);

} // namespace zev
