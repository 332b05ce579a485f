#pragma once
// The entry-list page: a page that edits a list table is its tables written as
// data. The declaration names the table, its clipboard format, the remembered
// list position, the menu captions and the table-size button's caption; the page's
// rows place each control and bind it to the record member it shows. From them
// this base builds the list ("%.4d:%s" lines, position kept for the run), the
// loading of the current entry, the edits writing back, the context menu (copy,
// paste, clear, cut, multi-copy) and the table-size button. Pages add hooks
// (AfterLoad, UpdateView, their own handlers) and never copy this.
#include "database/DataBaseBase.h"
#include "database/DataBaseMemory.h"

#include "controls/DataBaseLists.h"
#include "controls/FieldBinding.h"
#include "controls/FormRow.h"
#include "controls/RowStore.h"

#include "ZEV_RT/Catalog.h"

#include <QKeySequence>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace zev {

class TEntryListPage;
class TSmartListBox;

struct TEntryListMenu {
    const char* Copy;
    const char* Paste;
    const char* Clear;
    const char* Cut;
    const char* MultiCopy;
};

class TEntryListPage;

// A menu item of the list beyond the pattern's five: enabled with an entry, its key
// acting while the list has the focus, ticked while Checked answers true.
struct TEntryMenuItem {
    const char* Component;
    const char* Caption;
    QKeySequence Key;
    std::function<void(TEntryListPage&)> Handler;
    std::function<bool(const TCatalogItem&)> Checked = {};
};

struct TEntryListDecl {
    TCatalog& (*Table)();
    int Format;                    // the records' clipboard format
    TListMemory* Memory = nullptr; // the list position kept for the run
    TEntryListMenu Menu;
    const char* MaxCaption; // the table-size button
    // The line of an entry when it differs from "%.4d:%s" (empty: the default); every
    // line written (fill, refill, redraw) follows it.
    TListCaption ListCaption = {};
    std::vector<TEntryMenuItem> MenuItems = {}; // after the five of the pattern
    // The page's caption and size, and the rows of its entry list and its table-size
    // button (RowNamed over the page's rows; -1: no table-size button).
    TFormHead Head = {};
    int ListRow = -1;
    int MaxRow = -1;
};

// A row of a page (controls/FormRow.h): keyed by the current record's members, its
// handler given the page. Every combo row takes the binding core's page option
// (bfShowOnly): showing a record never writes it. Two rows on one member are mirrors:
// a change of one shows in the other. A row's rule is over the record's members; a
// page with rules enables and shows every row again after each write.
using TPageFormRow = TFormRow<TEntryListPage, TIdRowsFn>;

class TEntryListPage : public TFormDataBaseBase {
    Q_OBJECT
public:
    // Builds the page's form from its rows (the list and the table-size button are rows
    // the declaration names) and binds them.
    TEntryListPage(QWidget* owner, const TEntryListDecl& decl, std::span<const TPageFormRow> rows);

    // The control of a row of the page's declaration.
    QWidget* Control(int row) const { return FStore.Control(row); }
    // Stores the control of a row (RowNamed) into a field of the page's class; a field
    // of another class than the row's control raises EInvalidCast naming it.
    template <class W>
    void StoreControl(int row, W*& field) const {
        FStore.StoreControl(row, field);
    }
    ~TEntryListPage() override;

    TSmartListBox* DataList = nullptr;
    QMenu* DataListPopupMenu = nullptr;
    QAction* Menu_DataCopy = nullptr;
    QAction* Menu_DataPaste = nullptr;
    QAction* Menu_DataClear = nullptr;
    QAction* Menu_DataCut = nullptr;
    QAction* Menu_DataMultiCopy = nullptr;

    // The table the list edits: the declaration's, or a dialog's own working copy.
    virtual TCatalog& Table() const { return FDecl.Table(); }
    // The current entry's index, -1 for none; the record at it.
    int CurrentIndex() const { return FCurrent; }
    TCatalogItem* Current() const;

    void DataListClick();
    // Forgets the current entry and runs the click: reloads after the table changed.
    void Reselect();
    void ButtonMaxClick();
    void DataListPopupMenuPopup();
    void Menu_DataCopyClick();
    void Menu_DataPasteClick();
    void Menu_DataClearClick();
    void Menu_DataCutClick();
    void Menu_DataMultiCopyClick();
    void SelectPrevious() override;
    void SelectNext() override;
    // Writes the current entry's list line again.
    void RedrawLine();

protected:
    // Called by the page's constructor once it stored its controls: wires the list and
    // the table-size button the declaration names, fills the list, restores its
    // position and loads the entry.
    void Start();
    // Sets the bound controls from the current record (the binding core: under
    // Updating, a control changes only when its value differs), then AfterLoad.
    void LoadControls();
    // Runs under the same Updating before the bindings show the current record: the
    // page's repairs of stored values and the limits that depend on the record.
    virtual void BeforeLoad() {}
    virtual void AfterLoad() {}
    // Runs before the record is copied to the clipboard or multi-copied: a page whose
    // records keep their read bytes marks the record changed here, so that the copy
    // is taken from its fields.
    virtual void PrepareCopy(TCatalogItem& /*record*/) {}
    // Shows every bound member of the current record again (under Updating, a control
    // changing only where its value differs): after an edit that moved many members.
    void ShowFields();
    // Shows the current record's values in these bound controls again: for a rule or
    // a picker that changed their members, or a control whose lines were refilled.
    void ShowBound(std::initializer_list<const QWidget*> controls);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QAction*> FMenuItems; // the declaration's extra items, in order

    TEntryListDecl FDecl;
    std::span<const TPageFormRow> FRows;
    TRowStore FStore{*this, "an entry-list page"};
    TFieldBinder& Binder() { return FStore.Binder(); }
    int FCurrent = -1;
};

} // namespace zev
