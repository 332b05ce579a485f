/*
 * Lists the projects under the base path and lets the user pick, rename or delete one. FillList
 * rebuilds the list from disk and keeps the raw folder and title bytes in the items, from where
 * the button handlers read them back through FolderOf and TitleOf. Rename and delete change the
 * disk first and then refill, so an item pointer must not be used after FillList. Opening is left
 * to the caller, which takes FolderName after mrOk.
 */
#include "editor/ProjectOpen.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/FormBuilder.h"
#include "controls/Placement.h"
#include "editor/ProjectBasePath.h"
#include "editor/ProjectManager.h"
#include "editor/ProjectRename.h"
#include "editor/core/ProjectRules.h"
#include "platform/BusyCursor.h"
#include "platform/Paths.h"
#include "platform/qt/QtText.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>

#include <filesystem>

namespace zev {

namespace {

// One role serves two values: column 0 holds the folder bytes, column 1 the title bytes.
constexpr int kFolderRole = Qt::UserRole;

// The item picture: a small game cartridge on a folder.
QPixmap ProjectItemStrip() {
    QPixmap strip(16, 16);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(255, 208, 64));
    // With a pen, drawRect covers one pixel more than its width and height: this one fills columns
    // 0 to 14 and rows 3 to 14. The cartridge below, 9 wide from 6, ends at column 15, the last of
    // the picture. The white squares are drawn without a pen and are exactly 2 by 2.
    p.drawRect(0, 3, 14, 11);
    p.drawRect(0, 1, 6, 2);
    p.setPen(QColor(0, 0, 96));
    p.setBrush(QColor(64, 96, 224));
    p.drawRect(6, 6, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(8, 8, 2, 2);
    p.drawRect(12, 11, 2, 2);
    return strip;
}

} // namespace

TFormProjectOpen::TFormProjectOpen(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormProjectOpen;
    QWidget* group = nullptr;
    QWidget* buttonOk = nullptr;
    BuildForm<F>(
        *this, {"开启游戏工程", 372, 272},
        {
            {TKind::GroupBox, Stored("GroupBox1", group), "路径工程", 8, 8, 261, 202},
            {TKind::GroupBox, "GroupBox2", "工程使用标准路径", 8, 216, 261, 50},
            {TKind::DashBox, Stored("DashBox1", &F::DashBox1), "", 10, 20, 241, 21, 0, &F::DashBox1Click, "GroupBox2"},
            {TKind::Button, Stored("ButtonOk", buttonOk), "确定(&O)", 277, 14, 87, 25, cfDefault | cfModalOk,
             &F::ButtonOkClick},
            {TKind::Button, "ButtonCancel", "取消", 277, 45, 87, 25, cfCancel | cfModalCancel},
            {TKind::Button, "ButtonRename", "变更名称(&R)", 277, 91, 87, 25, 0, &F::ButtonRenameClick},
            {TKind::Button, "ButtonDelete", "删除(&D)", 277, 122, 87, 25, 0, &F::ButtonDeleteClick},
        });

    // The report view is not one of the builder's kinds: made here, in the first group.
    ListView1 = new QTreeWidget(group);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(10, 20, 241, 172);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("目录名称"), QStringLiteral("游戏标题")});
    // The columns take 88 + 149 = 237 of the view's 241 pixels; the stretched last section fits
    // the title column to the room that is really there.
    ListView1->setColumnWidth(0, 88);
    ListView1->setColumnWidth(1, 149);
    ListView1->header()->setStretchLastSection(true);
    ListView1->header()->setSectionsMovable(false);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setIconSize(QSize(16, 16));
    // The view is created after the builder's controls and would come last in the tab order; these
    // two calls put it before the path box and the OK button.
    setTabOrder(ListView1, DashBox1);
    setTabOrder(DashBox1, buttonOk);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { Dispatch([this] { ListView1DblClick(); }); });

    // FillList cuts the item icon from this label's pixmap, so the label must exist before the
    // first FormShow, though it is never visible.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ProjectItemStrip());
    Image1->hide();
}

void TFormProjectOpen::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    Dispatch([this] { FormShow(); });
}

void TFormProjectOpen::FormShow() {
    DashBox1->SetText(Utf8(ProjectBasePathDir()));
    FillList();
    ListView1->setFocus();
}

std::string TFormProjectOpen::FolderOf(const QTreeWidgetItem* item) {
    const QByteArray bytes = item->data(0, kFolderRole).toByteArray();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::string TFormProjectOpen::TitleOf(const QTreeWidgetItem* item) {
    const QByteArray bytes = item->data(1, kFolderRole).toByteArray();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Throws away the old items and reads the base path again. The first project ends up selected;
// with no projects, topLevelItem(0) is null and nothing is selected, which makes OK, rename and
// delete do nothing.
void TFormProjectOpen::FillList() {
    TUpdating updating(*this);
    ListView1->clear();
    const QIcon icon(Image1->pixmap().copy(0, 0, 16, 16)); // image 0 of the strip
    for (const TProjectEntry& project : ListProjects(ProjectBasePathDir())) {
        auto* item = new QTreeWidgetItem(ListView1, {Utf8(project.Folder), FromCp936(project.Title)});
        // The exact bytes are stored beside the displayed text, so that paths and the rename
        // dialog work with what the disk holds and not with a text converted to Unicode and back.
        item->setData(0, kFolderRole, QByteArray(project.Folder.data(), qsizetype(project.Folder.size())));
        item->setData(1, kFolderRole, QByteArray(project.Title.data(), qsizetype(project.Title.size())));
        item->setIcon(0, icon);
    }
    if (QTreeWidgetItem* first = ListView1->topLevelItem(0)) {
        ListView1->setCurrentItem(first);
        first->setSelected(true);
    }
}

QTreeWidgetItem* TFormProjectOpen::Selected() const {
    const QList<QTreeWidgetItem*> items = ListView1->selectedItems();
    return items.isEmpty() ? nullptr : items.front();
}

// Looks the folder up by its exact bytes. When no item matches, the selection made by FillList
// stays.
void TFormProjectOpen::SelectFolder(const std::string& folder) {
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (FolderOf(item) != folder) continue;
        ListView1->setCurrentItem(item);
        item->setSelected(true);
        ListView1->scrollToItem(item);
        return;
    }
}

void TFormProjectOpen::DashBox1Click() {
    // The path is compared before and after, so that the list is refilled, and the user's
    // selection lost, only when the base path really changed.
    const std::string before = ProjectBasePathDir();
    std::string path = before;
    if (ChooseProjectBasePath(this, path)) SetProjectBasePath(path);
    DashBox1->SetText(Utf8(ProjectBasePathDir()));
    if (ProjectBasePathDir() != before) FillList();
}

void TFormProjectOpen::ButtonOkClick() {
    // Without a selection the result stays mrNone and the dialog remains open; a double click
    // takes the same way.
    ModalResult = mrNone;
    const QTreeWidgetItem* item = Selected();
    if (!item) return;
    // Writes the base path back with its trailing '/'. FolderName is relative to it, and
    // OpenProject joins the two again.
    SetProjectBasePath(ProjectBasePathDir());
    FolderName = FolderOf(item);
    ModalResult = mrOk;
}

void TFormProjectOpen::ListView1DblClick() { ButtonOkClick(); }

void TFormProjectOpen::ButtonRenameClick() {
    const QTreeWidgetItem* item = Selected();
    if (!item) return;
    TFormProjectRename rename(this);
    CenterOnOwnerWindow(rename, this);
    rename.FolderName = FolderOf(item);
    rename.Title = TitleOf(item);
    if (rename.ShowModal() != mrOk) return;
    // The rename dialog has already changed the disk. The refill selects the first project, so the
    // renamed one is looked up again under its new name.
    FillList();
    SelectFolder(rename.FolderName);
}

void TFormProjectOpen::ButtonDeleteClick() {
    const QTreeWidgetItem* item = Selected();
    if (!item) return;
    // Copied out of the item, since the name is needed for the question and for the deletion.
    const std::string folder = FolderOf(item);
    const std::string text = "工程 '" + folder + "' 删除后不能恢复。真的确定删除吗？";
    if (ShowMessageBox(text, MB_YESNO | MB_ICONWARNING, this) != IDYES) return;
    {
        TBusyCursor busy;
        const std::string base = ProjectBasePathDir();
        std::error_code ec;
        // Leaves the project's folder before it is deleted, because the process may have it as its
        // current directory. The error code form keeps a failure here from raising.
        std::filesystem::current_path(base, ec);
        // A name from the listing is one plain folder of the base path.
        if (IsSafeMaterialName(folder)) DeleteFolder(base + folder);
    }
    FillList();
}

} // namespace zev
