#pragma once
// The entry-list page: a page that edits a list table is its tables written as
// data. The declaration names the table, its clipboard format, the remembered
// list position, the menu captions and the table-size button's caption; the field
// bindings name each control, the record member it shows and its kind. From them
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

// One control bound to one member of the record: a binding of the binding core and
// the member's key (controls/FormRow.h), through which the page reads and writes the
// current record. Every combo row of a page takes the binding core's page option
// (bfShowOnly): showing a record never writes it.
struct TFieldBinding {
    const char* Component;
    TBinding Binding;
    std::vector<int32_t> Entries{}; // Combo: the value of each entry
    // The member shown (Member<&R::M>(), or a key of the page's own over a part of the
    // record). The page mirrors every two bindings on one key: a change of one shows
    // in the other.
    const TMemberKey* Member = nullptr;
    bool RedrawsLine = false; // the record's name: the list line follows it
    // The value to store for the control's value, given the record (a limit that
    // depends on other members); the control is set back when they differ.
    std::function<int32_t(const TCatalogItem&, int32_t)> Filter{};
    // Runs after the control's value was written, before DataChanged.
    std::function<void(TEntryListPage&)> After{};
    // IdCombo: the rows the combo lists (over the database's tables), filled when the
    // page is made.
    TIdRowsFn Rows = nullptr;
    // The enable rule over the current record's members (always when empty).
    TWhen Enabled = {};
};

namespace pagebind {

// A binding of a member's key.
inline TFieldBinding KeyBinding(const char* component, const TMemberKey* key, TBinding binding) {
    TFieldBinding b{component, binding};
    b.Member = key;
    return b;
}
template <auto M>
TFieldBinding IntBinding(const char* component, TBinding binding) {
    return KeyBinding(component, Member<M>(), binding);
}

// The record's name in a byte-limited edit; its list line follows it.
inline TFieldBinding Name(const char* component, int limit) {
    TFieldBinding b = KeyBinding(component, Member<&TCatalogItem::Name>(), {TBindKind::Text, limit});
    b.RedrawsLine = true;
    return b;
}

template <auto M>
TFieldBinding Text(const char* component, int limit) {
    return KeyBinding(component, Member<M>(), {TBindKind::Text, limit});
}

// A dial edit; its limits come from the form's row. It shows the member + offset and
// writes the edit's value - offset.
template <auto M>
TFieldBinding Dial(const char* component, int offset = 0) {
    return IntBinding<M>(component, {TBindKind::Dial, offset});
}

// A colour picker of a colour index; an index outside its colours shows none and is
// kept.
template <auto M>
TFieldBinding ColorPicker(const char* component) {
    return IntBinding<M>(component, {TBindKind::ColorPicker});
}

// A radio button standing for one value.
template <auto M>
TFieldBinding Radio(const char* component, int tag) {
    return IntBinding<M>(component, {TBindKind::Radio, tag});
}

template <auto M>
TFieldBinding Check(const char* component) {
    return IntBinding<M>(component, {TBindKind::Check});
}

// A check box standing for one bit of a member.
template <auto M>
TFieldBinding Bit(const char* component, int32_t mask) {
    return IntBinding<M>(component, {TBindKind::Check, mask});
}

// A combo box whose entries stand for the values given, in order; a value no entry
// stands for shows no selection and is kept.
template <auto M>
TFieldBinding Combo(const char* component, std::initializer_list<int32_t> values) {
    TFieldBinding b = IntBinding<M>(component, {TBindKind::WordCombo});
    b.Entries = values;
    return b;
}

// A combo box of a table's names, the value being the line + 1; an id the table
// lacks shows no selection and is kept.
template <auto M>
TFieldBinding TableCombo(const char* component, TCatalog& (*table)()) {
    return IntBinding<M>(component, {.Kind = TBindKind::TableCombo, .Table = table});
}

// A combo box of rows that each stand for an id (a rows function of the database's
// tables); a value above every row's id shows the fallback's row, another value no
// row carries shows no selection; either is kept until the user chooses.
template <auto M>
TFieldBinding IdCombo(const char* component, TIdRowsFn rows, int32_t fallback) {
    TFieldBinding b = IntBinding<M>(component, {TBindKind::IdCombo, fallback});
    b.Rows = rows;
    return b;
}

// A check-mode mark list over a byte array member: line i shows flag i + 1; a mark
// click resizes the array to the line count (new entries 0) and writes every line.
// The lines are the names of table when given, else the page fills them.
template <auto M>
TFieldBinding Flags(const char* component, TCatalog& (*table)() = nullptr) {
    return IntBinding<M>(component, {.Kind = TBindKind::Flags, .Table = table});
}

// The binding enabled while the rule over the record's members holds; disabled, it
// still shows its value.
inline TFieldBinding PlainWhile(TFieldBinding b, TWhen rule) {
    b.Binding.Flags |= bfPlainEnable;
    b.Enabled = rule;
    return b;
}

} // namespace pagebind

class TEntryListPage : public TFormDataBaseBase {
    Q_OBJECT
public:
    TEntryListPage(QWidget* owner, const TEntryListDecl& decl, std::vector<TFieldBinding> bindings);
    // A page declared as rows: builds its form from them (the list and the table-size
    // button are rows the declaration names).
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
    // Called by the page's constructor after BuildForm: wires the list, the table-size
    // button ("ButtonMax") and the bound controls, fills the list, restores its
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
    // One bound control, from a row or a field binding.
    struct TPageField {
        QWidget* Control;
        const char* Name;
        TBinding Binding;
        const TMemberKey* Member;
        bool ListLine;
        std::function<int32_t(const TCatalogItem&, int32_t)> Filter;
        std::function<void(TEntryListPage&)> After;
        TIdRowsFn Rows;
        TWhen Enabled;
    };
    std::vector<TPageField> Fields() const;
    int BindField(const TPageField& field);
    std::vector<QAction*> FMenuItems; // the declaration's extra items, in order
    TIntAccess IntAccess(const TPageField& field);

    TEntryListDecl FDecl;
    std::vector<TFieldBinding> FBindings;
    std::span<const TPageFormRow> FRows;
    TRowStore FStore{*this, "an entry-list page"};
    std::vector<TPageField> FFields;
    TFieldBinder& Binder() { return FRows.empty() ? FBinder : FStore.Binder(); }
    TFieldBinder FBinder{*this};
    bool FHasRules = false; // a binding has an enable rule: a write shows every field again
    int FCurrent = -1;
};

} // namespace zev
