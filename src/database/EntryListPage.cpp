/*
 * Keeps a list of a table's entries in step with the controls bound to the selected entry. The
 * constructor builds the controls from the declared rows; Start must follow, as it wires the list
 * and menu, fills the list and makes the first selection. A selection takes effect in
 * DataListClick, which moves FCurrent, loads the controls and updates the view. Menu items and
 * list keys end in the same handlers. Paste, clear and a changed maximum finish with Reselect,
 * then DataChanged.
 */
#include "database/EntryListPage.h"

#include "controls/DataBaseLists.h"
#include "controls/ListMenu.h"
#include "controls/SmartListBox.h"
#include "platform/Clipboard.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/HelperUtils.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include <stdexcept>

namespace zev {

namespace {

// The list keys of the context menu; they act through the menu's rules, not as
// shortcuts of their own, so that the enabling runs first.
struct TMenuKey {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    bool NeedsBlock; // acts only while the clipboard holds the page's format
    void (TEntryListPage::*Handler)();
};

// clang-format off
const TMenuKey kMenuKeys[] = {
    {Qt::Key_C,      Qt::ControlModifier, false, &TEntryListPage::Menu_DataCopyClick},
    {Qt::Key_V,      Qt::ControlModifier, true,  &TEntryListPage::Menu_DataPasteClick},
    {Qt::Key_Delete, Qt::NoModifier,      false, &TEntryListPage::Menu_DataClearClick},
    {Qt::Key_X,      Qt::ControlModifier, false, &TEntryListPage::Menu_DataCutClick},
};
// clang-format on

} // namespace

TEntryListPage::TEntryListPage(QWidget* owner, const TEntryListDecl& decl, std::span<const TPageFormRow> rows)
    : TFormDataBaseBase(owner), FDecl(decl), FRows(rows) {
    // The store gets a function, not a pointer, because the record it edits changes with each
    // selection.
    FStore.SetRecord([this] { return Current(); });
    FStore.SetEvents({.Written =
                          [this](int row) {
                              // A row flagged efListLine redraws the selected line once its value
                              // is written, so the list does not keep showing the old text.
                              if (FRows[size_t(row)].Is.Flags & efListLine) RedrawLine();
                          },
                      .Changed = [this] { DataChanged(); }});
    FStore.Build<TEntryListPage, TIdRowsFn>(*this, decl.Head, rows);
    // Start uses DataList without a null check, so a declaration that names no list row has to
    // stop here.
    if (decl.ListRow < 0) throw EDeclarationError("An entry-list page without its list row");
    StoreControl(decl.ListRow, DataList);
}

TEntryListPage::~TEntryListPage() {
    // The memory belongs to the declaration's side and outlives the page, so the next page can
    // take up the same scroll position and row in Start.
    if (DataList && FDecl.Memory) *FDecl.Memory = {ListTopIndex(*DataList), DataList->currentRow()};
}

TCatalogItem* TEntryListPage::Current() const {
    // Both ends are checked: -1 stands for no selection, and an index of 9 in a table cut to 5
    // entries gives null instead of an access past the end.
    if (FCurrent < 0 || FCurrent >= Table().Count()) return nullptr;
    return Table().Items(FCurrent);
}

void TEntryListPage::Start() {
    connect(DataList, &TSmartListBox::OnClick, this, [this] { Dispatch([this] { DataListClick(); }); });
    DataList->installEventFilter(this);
    DataList->setContextMenuPolicy(Qt::CustomContextMenu);

    DataListPopupMenu = new QMenu(DataList);
    DataListPopupMenu->setObjectName(QStringLiteral("DataListPopupMenu"));
    const struct {
        QAction* TEntryListPage::*Field;
        const char* Name;
        const char* Caption;
        QKeySequence Shown;
        void (TEntryListPage::*Handler)();
    } items[] = {
        {&TEntryListPage::Menu_DataCopy, "Menu_DataCopy", FDecl.Menu.Copy, QKeySequence(Qt::CTRL | Qt::Key_C),
         &TEntryListPage::Menu_DataCopyClick},
        {&TEntryListPage::Menu_DataPaste, "Menu_DataPaste", FDecl.Menu.Paste, QKeySequence(Qt::CTRL | Qt::Key_V),
         &TEntryListPage::Menu_DataPasteClick},
        {&TEntryListPage::Menu_DataClear, "Menu_DataClear", FDecl.Menu.Clear, QKeySequence(Qt::Key_Delete),
         &TEntryListPage::Menu_DataClearClick},
        {&TEntryListPage::Menu_DataCut, "Menu_DataCut", FDecl.Menu.Cut, QKeySequence(Qt::CTRL | Qt::Key_X),
         &TEntryListPage::Menu_DataCutClick},
        {&TEntryListPage::Menu_DataMultiCopy, "Menu_DataMultiCopy", FDecl.Menu.MultiCopy, QKeySequence(),
         &TEntryListPage::Menu_DataMultiCopyClick},
    };
    for (const auto& item : items) {
        QAction* action = DataListPopupMenu->addAction(Utf8(item.Caption));
        action->setObjectName(Utf8(item.Name));
        action->setShortcut(item.Shown); // shown only: the keys go through eventFilter
        action->setShortcutContext(Qt::WidgetShortcut);
        // The handler is copied into the lambda because the items array is gone once Start
        // returns.
        connect(action, &QAction::triggered, this, [this, h = item.Handler] { Dispatch([this, h] { (this->*h)(); }); });
        this->*item.Field = action;
    }
    // Cut stays out of sight in the menu, yet Ctrl+X still reaches its handler through kMenuKeys.
    Menu_DataCut->setVisible(false);
    for (const TEntryMenuItem& item : FDecl.MenuItems) {
        QAction* action = AddListMenuItem(
            *this, *DataListPopupMenu, *DataList, item.Component, item.Caption, {item.Key},
            [this] { DataListPopupMenuPopup(); }, [this, h = item.Handler] { h(*this); });
        action->setCheckable(bool(item.Checked));
        // Pushed in the order of FDecl.MenuItems, since DataListPopupMenuPopup pairs the two by
        // index.
        FMenuItems.push_back(action);
    }
    connect(DataList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The rules run before the menu opens, so its enabled and checked states match the row
        // selected now.
        Dispatch([this] { DataListPopupMenuPopup(); });
        DataListPopupMenu->popup(DataList->viewport()->mapToGlobal(at));
    });

    if (FDecl.MaxRow >= 0) {
        QPushButton* max = nullptr;
        StoreControl(FDecl.MaxRow, max);
        max->setText(Utf8(FDecl.MaxCaption));
        connect(max, &QPushButton::clicked, this, [this] { Dispatch([this] { ButtonMaxClick(); }); });
    }
    Binder().SetDbChanged([this] { DataChanged(); }); // a picker renamed entries, whatever its result
    Binder().FillTables(); // a page is made anew each time its tab shows, so the names are current

    // A failure while filling leaves the page with what it had filled and says why in
    // one error box, as a failing preview does: the page opens, so the entries that load
    // can still be edited, and the user knows the list may be incomplete.
    try {
        FillListFromCatalog(*DataList, Table(), FDecl.ListCaption);
        if (FDecl.Memory) RestoreListPosition(*DataList, FDecl.Memory->TopIndex, FDecl.Memory->ItemIndex);
        // Comes after the position is restored, so that the remembered row is the one loaded.
        DataListClick();
        if (!Current()) Binder().EnableAll(); // an empty table: the rows with rules are disabled
    } catch (const std::exception& e) {
        ShowErrorBox(e.what());
    }
}

// Shows the record's values again without the BeforeLoad and AfterLoad steps that LoadControls
// takes.
void TEntryListPage::ShowFields() {
    if (Current()) Binder().ShowAll();
    else Binder().EnableAll(); // nothing to show: the rows with rules are disabled
}

void TEntryListPage::ShowBound(std::initializer_list<const QWidget*> controls) {
    if (!Current()) return;
    TFieldBinder& binder = Binder();
    // Walks the bound fields, not the given controls: a control bound to two fields is shown for
    // both, and one bound to none is passed over.
    for (int field = 0; field < binder.Count(); ++field)
        if (std::find(controls.begin(), controls.end(), binder.Control(field)) != controls.end()) binder.Show(field);
}

void TEntryListPage::LoadControls() {
    if (!Current()) {
        Binder().EnableAll();
        return;
    }
    {
        // The guard lasts only to the end of this block, so it covers BeforeLoad and the filling
        // of the controls, while AfterLoad runs outside it.
        TUpdating updating(*this);
        BeforeLoad();
        Binder().ShowAll();
    }
    AfterLoad();
}

void TEntryListPage::RedrawLine() { RefreshListItem(*DataList, Table(), FDecl.ListCaption); }

void TEntryListPage::DataListClick() {
    const int index = DataList->currentRow();
    // Makes repeated calls cheap and harmless; the popup and key paths call this first without
    // knowing whether the row moved.
    if (index == FCurrent) return;
    // Must be set before LoadControls, which finds the record through Current().
    FCurrent = index;
    LoadControls();
    UpdateView();
    update();
}

void TEntryListPage::Reselect() {
    // No real row equals -1, so DataListClick gets past its early return and reloads a row whose
    // contents changed in place.
    FCurrent = -1;
    DataListClick();
}

void TEntryListPage::ButtonMaxClick() {
    const int before = Table().Count();
    ChangeCatalogMax(*this, *DataList, Table(), FDecl.ListCaption);
    // An unchanged count, such as 20 before and after, counts as no edit, so the page is not
    // marked changed.
    if (Table().Count() != before) {
        Reselect();
        DataChanged();
    }
}

void TEntryListPage::DataListPopupMenuPopup() {
    // Takes over the list's present row first, so the states below are worked out for that entry.
    DataListClick();
    const bool has = Current() != nullptr;
    Menu_DataCopy->setEnabled(has);
    Menu_DataPaste->setEnabled(has && Clipboard().Has(FDecl.Format));
    Menu_DataClear->setEnabled(has);
    Menu_DataCut->setEnabled(has);
    Menu_DataMultiCopy->setEnabled(has);
    for (size_t i = 0; i < FMenuItems.size(); ++i) {
        FMenuItems[i]->setEnabled(has);
        // An item without a rule is skipped, and has is tested first so that Current() is not
        // dereferenced when null.
        if (const auto& checked = FDecl.MenuItems[i].Checked) FMenuItems[i]->setChecked(has && checked(*Current()));
    }
}

void TEntryListPage::Menu_DataCopyClick() {
    TCatalogItem* record = Current();
    if (!record) return;
    // Gives the derived page its chance to ready the record before its contents are taken.
    PrepareCopy(*record);
    record->CopyToClipboard(FDecl.Format);
}

void TEntryListPage::Menu_DataPasteClick() {
    if (FCurrent < 0) return;
    // The result is the number of entries pasted: 0 leaves everything alone, 1 redraws the
    // selected line, and more, say 3, refills the whole list because other lines changed too.
    const int pasted = Table().PasteFromClipboard(FDecl.Format, FCurrent);
    if (pasted == 0) return;
    if (pasted == 1) {
        RedrawLine();
        DataList->setFocus();
    } else {
        FillListFromCatalog(*DataList, Table(), FDecl.ListCaption);
    }
    Reselect();
    DataChanged();
}

void TEntryListPage::Menu_DataClearClick() {
    TCatalogItem* record = Current();
    if (!record) return;
    record->Clear();
    RedrawLine();
    Reselect();
    DataChanged();
}

void TEntryListPage::Menu_DataCutClick() {
    // The copy has to come first, as clearing empties the record it reads. Without a record both
    // calls return at once.
    Menu_DataCopyClick();
    Menu_DataClearClick();
}

void TEntryListPage::Menu_DataMultiCopyClick() {
    TCatalogItem* record = Current();
    if (!record) return;
    PrepareCopy(*record);
    MultiCopyItems(*this, *DataList, Table(), FDecl.Format, *record, FDecl.ListCaption);
}

void TEntryListPage::SelectPrevious() {
    // The key press is queued, so the row moves only after control returns to the event loop.
    // eventFilter has no entry for this key and passes it on to the list. Qt deletes the posted
    // event, hence the plain new.
    QApplication::postEvent(DataList, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
}

void TEntryListPage::SelectNext() {
    QApplication::postEvent(DataList, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
}

bool TEntryListPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DataList && event->type() == QEvent::KeyPress && !Updating) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const auto& k : kMenuKeys) {
            // Modifiers must match exactly: Ctrl+Shift+C is not a copy and goes on to the list.
            if (key->key() != k.Key || key->modifiers() != k.Modifiers) continue;
            // The menu's rules first, as when it opens.
            Dispatch([this, &k] {
                DataListPopupMenuPopup();
                // The handler is called directly, not through its menu action, so a disabled
                // action would not stop it and the conditions are tested again.
                if (!Current() || (k.NeedsBlock && !Clipboard().Has(FDecl.Format))) return;
                (this->*k.Handler)();
            });
            // The key is consumed even when nothing was done, so Ctrl+V without a fitting
            // clipboard block does not reach the list's own key handling.
            return true;
        }
    }
    return TFormDataBaseBase::eventFilter(watched, event);
}

} // namespace zev
