#pragma once
// The open-project dialog: the projects under the base path (folders holding
// ZEV_RT.exe) with their titles, the base path, and renaming and deleting a project.
#include "controls/DashBox.h"
#include "controls/NoxBase.h"

#include <QLabel>
#include <QTreeWidget>

#include <string>

namespace zev {

class TFormProjectOpen : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormProjectOpen(QWidget* owner = nullptr);

    // After OK: the chosen project's folder name (UTF-8).
    std::string FolderName;

    void FormShow();
    // Refills the list from the base path; the first item is selected.
    void FillList();
    void DashBox1Click();
    void ButtonOkClick();
    void ButtonRenameClick();
    void ButtonDeleteClick();
    void ListView1DblClick();

    // The folder name of an item.
    static std::string FolderOf(const QTreeWidgetItem* item);
    // The title of an item as its ini file holds it (code page 936).
    static std::string TitleOf(const QTreeWidgetItem* item);

    // Report view: folder name and title, whole rows, sorted by folder name.
    QTreeWidget* ListView1 = nullptr;
    TDashBox* DashBox1 = nullptr;
    // The hidden picture strip the list's item picture comes from.
    QLabel* Image1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTreeWidgetItem* Selected() const;
    void SelectFolder(const std::string& folder);
};

} // namespace zev
