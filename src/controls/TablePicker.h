#pragma once
// The pickers of a named table (switches, variables): pages of 20 ids in one
// list, the entries of the page in another, the name of the selected entry in an
// edit. The picker works on a copy of the names ("working names"); the editing
// pickers write them into the table with ApplyNames (OK with pending edits, or
// Apply) and may change the number of entries; the find pickers only choose.
// The logic is written once, over the table's base class; TTablePicker<TTable>
// gives the typed table to the forms of the two tables.
#include "ZEV_RT/Catalog.h"
#include "controls/NoxBase.h"
#include "controls/Placement.h"

#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace zev {

class TOverEdit;
class TSmartListBox;

// What differs between the pickers built on this form.
struct TTablePickerOptions {
    const char* Caption;      // the window's caption
    const char* TableCaption; // DeluxeLabel1
    // The editing pickers: ButtonMax and ButtonApply, typing renames, OK applies.
    // Without it the picker never changes the table.
    bool Editable = true;
    // Opening the menu selects the entry under it and enables Paste only while the
    // clipboard holds text.
    bool MenuSelectsEntry = true;
    // Paste and Delete redraw the entry's line.
    bool RefreshAfterEdit = true;
};

class TTablePickerBase : public TFormNoxBase {
    Q_OBJECT
public:
    TTablePickerBase(QWidget* owner, TCatalog& table, const TTablePickerOptions& options);

    // One name per entry of the table (code page 936), index = id - 1.
    std::vector<std::string> Names;
    // In: the id to show; out: the id of the selected entry.
    int SelectedId = 0;
    // Set when the working names and count were written into the table.
    bool DbChanged = false;

    // Pages of 20: "[ %.4d - %.4d ]", the last page ending at the last id.
    static QString PageText(int page, int count);
    // "%.4d:%s".
    QString EntryText(int id) const;

    void ApplyNames();
    void RebuildGroups();
    void RebuildPage();
    void DataListClick();
    void RefreshEntry();
    void GroupListChange();
    void OverEdit1Change();
    void ButtonMaxClick();
    virtual void ButtonOkClick();
    void ButtonApplyClick();
    void DataListDblClick();
    void DataListPopupMenuPopup();
    void Menu_DataCopyClick();
    void Menu_DataPasteClick();
    void Menu_DataClearClick();
    void Action_F4Execute();
    void Action_F5Execute();
    // The form's show: the page and entry of SelectedId.
    void FormShow();

    QListWidget* GroupList = nullptr;
    TSmartListBox* DataList = nullptr;
    QLabel* Label1 = nullptr;
    TOverEdit* OverEdit1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonApply = nullptr; // editing pickers only
    QMenu* DataListPopupMenu = nullptr;
    QAction* Menu_DataCopy = nullptr;
    QAction* Menu_DataPaste = nullptr;
    QAction* Menu_DataClear = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    TCatalog& FTable;

private:
    void BuildMenu();
    void BuildActions();
    bool HasSelection() const;
    const TTablePickerOptions FOptions;
    bool FShown = false;
};

// The picker over one table class.
template <class TTable>
class TTablePicker : public TTablePickerBase {
public:
    TTablePicker(QWidget* owner, TTable& table, const TTablePickerOptions& options)
        : TTablePickerBase(owner, table, options) {}
    TTable& Table() const { return static_cast<TTable&>(FTable); }
};

// How a caller places the picker before the run: by default centred on its owner.
using TPickerPlacement = std::function<void(QWidget& picker, QWidget& owner)>;

// The callers' protocol in one call: the picker (of class TForm, owned by the
// owner) is placed, shown at *id, and run; on OK *id becomes the chosen id.
// Answers whether the table changed (DbChanged), whatever the result of the run.
template <class TForm>
bool RunTablePicker(QWidget& owner, int& id, const TPickerPlacement& place = &CenterPickerOnOwner) {
    TForm picker(&owner);
    place(picker, owner);
    picker.SelectedId = id;
    if (picker.ShowModal() == mrOk) id = picker.SelectedId;
    return picker.DbChanged;
}

} // namespace zev
