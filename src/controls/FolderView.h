#pragma once
// A tree of the file system's folders for choosing a folder: a computer node
// "计算机" holding the drives, then the user's home folder. Drives are "/" and
// every drive of the drive table whose kind DisplayDrives allows; the root folder
// of a hidden drive is left out wherever it appears. Children are the sub-folders
// (hidden ones too, never files), read on a node's first expansion. Nodes keep
// their exact path bytes.
#include "platform/Drives.h"

#include <QTreeWidget>

#include <string>
#include <vector>

namespace zev {

enum TDisplayDrive : unsigned {
    ddRemovable = 0x01,
    ddFixed = 0x02,
    ddRemote = 0x04,
    ddCDRom = 0x08,
    ddRamDisk = 0x10,
    ddUnknown = 0x20,
};
using TDisplayDrives = unsigned;

// The folder tree's plain rules.
namespace foldertree {
// The DisplayDrives kind of a drive kind.
TDisplayDrive KindOf(TDriveKind kind);
// "/" as a fixed drive, then the table's drives (other than "/") in their order.
std::vector<TDrive> DrivesWithRoot(const std::vector<TDrive>& drives);
// The sub-folders of a folder (links to folders count), sorted by name without
// regard to case, then by bytes.
std::vector<std::string> SubFolders(const std::string& folder);
bool HasSubFolder(const std::string& folder);
// A path joined below a folder ("/" + name for the root).
std::string Join(const std::string& folder, const std::string& name);
// The path absolute and lexically normal, without a trailing '/'.
std::string Normal(const std::string& path);
} // namespace foldertree

class TFolderView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TFolderView(QWidget* parent = nullptr);

    TDisplayDrives DisplayDrives() const { return FDisplayDrives; }
    // A change rebuilds the tree.
    void SetDisplayDrives(TDisplayDrives drives);
    // The drives offered (tests inject their own); rebuilds the tree.
    void SetDrives(const std::vector<TDrive>& drives);
    // The folder of the second top node (the home folder by default); rebuilds.
    void SetHomeFolder(const std::string& folder);

    // The selected folder's path; empty with nothing selected and for the computer node.
    std::string GetSelectedPath() const;
    // Selects the folder, expanding the tree along it; a path that is no existing
    // folder changes nothing; a path below a hidden folder selects the deepest node found.
    void SetSelectedPath(const std::string& path);
    // The path a node stands for (empty for the computer node).
    static std::string PathOf(const QTreeWidgetItem* item);
    void Rebuild();

Q_SIGNALS:
    void OnChange();
    void OnMouseDown(Qt::MouseButton button, QPoint at);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTreeWidgetItem* AddFolder(QTreeWidgetItem* parent, const std::string& path, const QString& caption,
                               const QIcon& icon);
    void LoadChildren(QTreeWidgetItem* item);
    bool IsHiddenRoot(const std::string& path) const;

    TDisplayDrives FDisplayDrives = ddRemovable | ddFixed | ddRemote | ddCDRom | ddRamDisk;
    std::vector<TDrive> FDrives;
    std::string FHome;
};

} // namespace zev
