/*
 * Shows folders as a tree that is read from disk level by level, with only a probe for sub-folders
 * ahead of that. Each node carries its path as bytes and a flag telling whether its children were
 * read; an empty path marks the computer node. Rebuild makes the top nodes afresh when the drives,
 * the shown kinds or the home folder are set. LoadChildren fills in the rest, both when a node is
 * expanded and when SetSelectedPath walks down to a folder.
 */
#include "controls/FolderView.h"

#include "platform/BusyCursor.h"
#include "platform/qt/QtText.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zev {

namespace foldertree {

TDisplayDrive KindOf(TDriveKind kind) {
    switch (kind) {
    case TDriveKind::Floppy:
    case TDriveKind::Removable: return ddRemovable;
    case TDriveKind::CdRom: return ddCDRom;
    case TDriveKind::Remote: return ddRemote;
    case TDriveKind::RamDisk: return ddRamDisk;
    case TDriveKind::Fixed: return ddFixed;
    }
    // A kind without a case above ends here, and ddUnknown is not among the kinds shown by
    // default.
    return ddUnknown;
}

std::vector<TDrive> DrivesWithRoot(const std::vector<TDrive>& drives) {
    std::vector<TDrive> out{TDrive{"/", TDriveKind::Fixed, false}};
    for (const auto& d : drives)
        if (d.Root != "/") out.push_back(d);
    return out;
}

std::string Join(const std::string& folder, const std::string& name) {
    // The folder must not end in '/', except for the root itself, which would otherwise give
    // "//name".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string Normal(const std::string& path) {
    std::error_code ec;
    // "/data/a/../b/" becomes "/data/b/" here and "/data/b" below. The work is on the text alone,
    // so links are not resolved.
    std::string s = std::filesystem::absolute(path, ec).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

namespace {
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

template <class F>
void EachSubFolder(const std::string& folder, F visit) {
    std::error_code ec;
    // An error when opening or advancing ends the loop without an exception, so an unreadable
    // folder looks as if it had no sub-folders. The visitor answers false to stop early.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsFolder(Join(folder, name)) && !visit(name)) break;
    }
}
} // namespace

std::vector<std::string> SubFolders(const std::string& folder) {
    std::vector<std::string> names;
    EachSubFolder(folder, [&names](const std::string& name) {
        names.push_back(name);
        return true;
    });
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = Lower(a), lb = Lower(b);
        // Names equal but for case are ordered by bytes, "Ab" before "ab", so the result does not
        // depend on the order the directory gives.
        return la != lb ? la < lb : a < b;
    });
    return names;
}

bool HasSubFolder(const std::string& folder) {
    bool found = false;
    EachSubFolder(folder, [&found](const std::string&) {
        found = true;
        // One hit is enough, so the rest of the directory is not read.
        return false;
    });
    return found;
}

} // namespace foldertree

namespace {
constexpr int kPathRole = Qt::UserRole;
constexpr int kLoadedRole = Qt::UserRole + 1;
} // namespace

TFolderView::TFolderView(QWidget* parent) : QTreeWidget(parent) {
    resize(121, 97);
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy Qt hands right clicks to mousePressEvent, which reports them.
    setContextMenuPolicy(Qt::PreventContextMenu);
    FDrives = foldertree::DrivesWithRoot(TDriveTable::FromSystem().AllDrives());
    const char* home = std::getenv("HOME");
    // Without HOME the path stays empty and Rebuild adds no home node.
    FHome = home ? foldertree::Normal(home) : std::string();
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        LoadChildren(item);
        // The computer node, with neither parent nor path, keeps its own icon.
        if (item->parent() || !PathOf(item).empty()) item->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (!PathOf(item).empty() && item->parent() && item->parent()->parent())
            item->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { Q_EMIT OnChange(); });
    Rebuild();
}

void TFolderView::SetDisplayDrives(TDisplayDrives drives) {
    // Returning early keeps the expanded nodes and the selection, which a rebuild throws away.
    if (drives == FDisplayDrives) return;
    FDisplayDrives = drives;
    Rebuild();
}

void TFolderView::SetDrives(const std::vector<TDrive>& drives) {
    FDrives = foldertree::DrivesWithRoot(drives);
    Rebuild();
}

void TFolderView::SetHomeFolder(const std::string& folder) {
    FHome = folder.empty() ? folder : foldertree::Normal(folder);
    Rebuild();
}

std::string TFolderView::PathOf(const QTreeWidgetItem* item) {
    if (!item) return {};
    return item->data(0, kPathRole).toByteArray().toStdString();
}

bool TFolderView::IsHiddenRoot(const std::string& path) const {
    return std::any_of(FDrives.begin(), FDrives.end(), [&](const TDrive& d) {
        // With ddCDRom off, a CD drive at "/media/disc" makes that path hidden, also when it turns
        // up as a sub-folder of "/media". The paths must match exactly.
        return d.Root == path && !(FDisplayDrives & foldertree::KindOf(d.Kind));
    });
}

QTreeWidgetItem* TFolderView::AddFolder(QTreeWidgetItem* parent, const std::string& path, const QString& caption,
                                        const QIcon& icon) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, caption);
    item->setIcon(0, icon);
    // Stored as bytes because a decoded caption may not turn back into the same file name.
    item->setData(0, kPathRole, QByteArray::fromStdString(path));
    // The children are not loaded yet, so Qt would show no expand arrow unless told to.
    item->setChildIndicatorPolicy(foldertree::HasSubFolder(path) ? QTreeWidgetItem::ShowIndicator
                                                                 : QTreeWidgetItem::DontShowIndicator);
    return item;
}

void TFolderView::LoadChildren(QTreeWidgetItem* item) {
    // A node is read once; folders created later do not appear under it until the tree is rebuilt.
    if (item->data(0, kLoadedRole).toBool()) return;
    item->setData(0, kLoadedRole, true);
    const std::string folder = PathOf(item);
    if (folder.empty()) return;
    TBusyCursor busy;
    const QIcon icon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const std::string& name : foldertree::SubFolders(folder)) {
        const std::string path = foldertree::Join(folder, name);
        if (IsHiddenRoot(path)) continue;
        AddFolder(item, path, QFile::decodeName(QByteArray::fromStdString(name)), icon);
    }
    // The probe in AddFolder may have counted a hidden drive or a folder gone since, so the arrow
    // is taken away.
    if (item->childCount() == 0) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void TFolderView::Rebuild() {
    // A rebuild emits no OnChange, though it moves the selection to the computer node. The
    // expansion at the end is silent as well, so LoadChildren is not called for it.
    const QSignalBlocker quiet(this);
    clear();
    auto* computer = new QTreeWidgetItem(this);
    computer->setText(0, Utf8("计算机"));
    computer->setIcon(0, style()->standardIcon(QStyle::SP_ComputerIcon));
    computer->setData(0, kLoadedRole, true);
    for (const TDrive& d : FDrives) {
        // The root drive counts as fixed, so turning ddFixed off removes "/" too.
        if (!(FDisplayDrives & foldertree::KindOf(d.Kind))) continue;
        QStyle::StandardPixmap pixmap = QStyle::SP_DriveHDIcon;
        if (d.Kind == TDriveKind::Floppy) pixmap = QStyle::SP_DriveFDIcon;
        else if (d.Kind == TDriveKind::CdRom) pixmap = QStyle::SP_DriveCDIcon;
        else if (d.Kind == TDriveKind::Remote) pixmap = QStyle::SP_DriveNetIcon;
        AddFolder(computer, d.Root, QFile::decodeName(QByteArray::fromStdString(d.Root)),
                  style()->standardIcon(pixmap));
    }
    if (!FHome.empty() && !IsHiddenRoot(FHome))
        AddFolder(nullptr, FHome, QFile::decodeName(QByteArray::fromStdString(FHome)),
                  style()->standardIcon(QStyle::SP_DirHomeIcon));
    setCurrentItem(computer);
    computer->setExpanded(true);
}

std::string TFolderView::GetSelectedPath() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? std::string() : PathOf(selected.front());
}

void TFolderView::SetSelectedPath(const std::string& path) {
    if (path.empty() || !foldertree::IsFolder(path)) return;
    const std::string target = foldertree::Normal(path);
    auto holds = [&target](const std::string& root) {
        // The prefix must end at a '/': "/data" holds "/data/x" but not "/data2".
        return root == "/" || target == root ||
               (target.size() > root.size() && target.compare(0, root.size(), root) == 0 && target[root.size()] == '/');
    };
    // The deepest shown drive that holds the path.
    QTreeWidgetItem* node = nullptr;
    QTreeWidgetItem* computer = topLevelItem(0);
    for (int i = 0; computer && i < computer->childCount(); ++i) {
        const std::string root = PathOf(computer->child(i));
        // For "/media/disk/a" a drive "/media/disk" wins over "/", its root being longer. The home
        // node is not searched, so a folder inside it is selected under its drive.
        if (holds(root) && (!node || root.size() > PathOf(node).size())) node = computer->child(i);
    }
    if (!node) return;
    // Then folder by folder.
    while (PathOf(node) != target) {
        // The loop below needs the children now; the second call, made through itemExpanded,
        // returns at once.
        LoadChildren(node);
        node->setExpanded(true);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < node->childCount() && !next; ++i)
            if (holds(PathOf(node->child(i)))) next = node->child(i);
        // No child leads further, so the walk stops at this node. Otherwise each step takes a
        // longer path that still holds the target: from "/" to "/data" to "/data/x".
        if (!next) break;
        node = next;
    }
    setCurrentItem(node);
    scrollToItem(node);
}

void TFolderView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        Q_EMIT OnMouseDown(event->button(), event->position().toPoint());
        // The base class does not see the right button, so such a press leaves the selection
        // alone.
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

} // namespace zev
