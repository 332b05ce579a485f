/*
 * Shows the entries of a list as tree rows, with one blank row after the last entry, and edits
 * them through a popup menu, keys and double clicks. Row numbers double as entry indexes, so a row
 * equal to the entry count is the blank one, where a new entry can be made. The commands take
 * their row from the current selection, change Entries, bring the rows back in step and then call
 * Changed, though an appending paste calls it earlier. SetMenu needs the list to be inside its
 * form already.
 */
#include "controls/EntryRowList.h"

#include "controls/ListMenu.h"
#include "controls/NoxBase.h"
#include "platform/Clipboard.h"
#include "platform/Exceptions.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace zev {

TEntryRowList::TEntryRowList(QWidget* parent) : QTreeWidget(parent) {
    // A stretched last section would fill the remaining space and ignore the width that SetColumns
    // gives it.
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
}

void TEntryRowList::SetColumns(const std::vector<TRowListColumn>& columns) {
    setColumnCount(static_cast<int>(columns.size()));
    QStringList captions;
    for (const auto& column : columns) captions << column.Caption;
    setHeaderLabels(captions);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        header()->resizeSection(i, columns[static_cast<size_t>(i)].Width);
}

void TEntryRowList::SetColumns(const QString& lines) {
    std::vector<TRowListColumn> columns;
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Splitting at the last colon lets a caption contain colons itself: "Time: start:80" gives
        // the caption "Time: start" and the width 80. A line without a colon gets width 0.
        const qsizetype colon = line.lastIndexOf(QLatin1Char(':'));
        if (colon < 0) columns.push_back({line, 0});
        else columns.push_back({line.left(colon), line.mid(colon + 1).toInt()});
    }
    SetColumns(columns);
}

void TEntryRowList::SetMenu(std::span<const TRowMenuItem> items) {
    // The menu items are registered with the form, so a list whose window is not a TFormNoxBase is
    // refused with an exception.
    auto* form = qobject_cast<TFormNoxBase*>(window());
    if (!form) throw EAssertionFailed(__FILE__, __LINE__);
    static constexpr std::pair<TRowCommand, void (TEntryRowList::*)()> kCommands[] = {
        {TRowCommand::Edit, &TEntryRowList::EditClick},     {TRowCommand::Cut, &TEntryRowList::CutClick},
        {TRowCommand::Copy, &TEntryRowList::CopyClick},     {TRowCommand::Paste, &TEntryRowList::PasteClick},
        {TRowCommand::Delete, &TEntryRowList::DeleteClick},
    };
    for (const TRowMenuItem& item : items) {
        void (TEntryRowList::*command)() = nullptr;
        for (const auto& [kind, handler] : kCommands)
            if (kind == item.Command) command = handler;
        QAction* action = AddListMenuItem(
            *form, *PopupMenu1, *this, item.Name, item.Caption, {}, [this] { UpdateMenu(); },
            [this, command] { (this->*command)(); });
        // The keys are shown by the menu and handled by keyPressEvent, so they act
        // whenever the list gets them, focused or not.
        action->setShortcuts(item.Keys);
        FActions.emplace_back(item.Command, action);
    }
    if (!FActions.empty()) PopupMenu1->setDefaultAction(FActions.front().second);
}

QAction* TEntryRowList::MenuAction(TRowCommand command) const {
    for (const auto& [kind, action] : FActions)
        if (kind == command) return action;
    return nullptr;
}

void TEntryRowList::Run(void (TEntryRowList::*command)()) {
    if (auto* form = qobject_cast<TFormNoxBase*>(window())) {
        form->Dispatch([this, command] { (this->*command)(); });
    } else {
        (this->*command)();
    }
}

void TEntryRowList::NotifyChanged() {
    if (Changed) Changed();
}

bool TEntryRowList::HasEntry(int row) const { return Entries && row >= 0 && row < Entries->Count(); }

// A MaxEntries of 0 or more overrides the list's own maximum, so 0 allows no entries; a negative
// one falls back to MaxCount.
int TEntryRowList::Limit() const { return MaxEntries >= 0 ? MaxEntries : Entries ? Entries->MaxCount() : 0; }

bool TEntryRowList::Full() const { return Entries && Entries->Count() >= Limit(); }

// The current item can be unselected, so both states are checked. The result is -1 for no
// selection and the entry count for the blank row.
int TEntryRowList::Selected() const {
    QTreeWidgetItem* item = currentItem();
    return item && item->isSelected() ? indexOfTopLevelItem(item) : -1;
}

void TEntryRowList::SelectRow(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) return;
    setCurrentItem(item);
    item->setSelected(true);
}

void TEntryRowList::Fill() {
    setUpdatesEnabled(false);
    clear();
    if (Entries) {
        QList<QTreeWidgetItem*> rows;
        // One more than the entries, for the blank row. Without RowTexts an entry still gets its
        // row, which keeps rows and indexes aligned.
        rows.reserve(Entries->Count() + 1);
        for (const auto& entry : *Entries)
            rows.push_back(new QTreeWidgetItem(RowTexts ? RowTexts(*entry) : QStringList{}));
        rows.push_back(new QTreeWidgetItem(QStringList{QString()}));
        addTopLevelItems(rows);
    }
    setUpdatesEnabled(true);
    SelectRow(0);
}

// Fill discards the old items and selects row 0, so the wanted row is selected afterwards.
// Scrolling to the row below it keeps that one in view too.
void TEntryRowList::ShowRow(int row) {
    Fill();
    SelectRow(row);
    setFocus();
    if (QTreeWidgetItem* next = topLevelItem(row + 1)) scrollToItem(next);
}

void TEntryRowList::UpdateMenu() {
    const int row = Selected();
    const bool entry = HasEntry(row);
    // Pasting needs a selected row, which may be the blank one, and space for one more entry.
    const bool room = row >= 0 && !Full();
    auto set = [this](TRowCommand command, bool enabled) {
        if (QAction* action = MenuAction(command)) action->setEnabled(enabled);
    };
    set(TRowCommand::Edit, row >= 0 && (entry || !Full()));
    set(TRowCommand::Cut, entry);
    set(TRowCommand::Copy, entry);
    set(TRowCommand::Delete, entry);
    set(TRowCommand::Paste, room && Clipboard().Has(ClipboardFormat));
}

void TEntryRowList::Popup(const QPoint& globalPos) {
    UpdateMenu();
    PopupMenu1->popup(globalPos);
}

void TEntryRowList::EditClick() {
    const int row = Selected();
    if (row < 0 || !Entries || !EditRow) return;
    // With 5 entries and a limit of 5, row 5 is the blank row and is refused, while rows 0 to 4
    // can still be edited.
    if (!HasEntry(row) && Full()) return;
    const int shown = EditRow(row);
    // A negative result from EditRow means there is nothing to show: the rows stay as they are and
    // Changed is not called.
    if (shown < 0) return;
    ShowRow(shown);
    NotifyChanged();
}

void TEntryRowList::DeleteClick() {
    const int row = Selected();
    if (!HasEntry(row)) return;
    Entries->RemoveAt(Entries->Items(row)->Id);
    delete takeTopLevelItem(row);
    // The following row has moved up into this place. Deleting row 2 of 3 entries selects the
    // blank row, now row 2.
    SelectRow(row);
    NotifyChanged();
}

void TEntryRowList::CopyClick() {
    const int row = Selected();
    if (!HasEntry(row)) return;
    Entries->Items(row)->CopyToClipboard(ClipboardFormat);
}

void TEntryRowList::CutClick() {
    if (!HasEntry(Selected())) return;
    // Copying comes first because deleting removes the entry and moves the selection.
    CopyClick();
    DeleteClick();
}

void TEntryRowList::PasteClick() {
    const int row = Selected();
    if (row < 0 || !Entries || Full()) return;
    // Read into a scratch entry first: a block that does not read inserts nothing.
    const auto pasted = Entries->NewItem(0);
    if (!pasted->PasteFromClipboard(ClipboardFormat)) return;
    if (PasteRule == TRowPaste::Append) {
        // The owner orders the entries; the pasted one is shown wherever it went.
        TCatalogItem& added = Entries->Append();
        added.Assign(*pasted);
        // Changed runs before the index is looked up, since the owner may reorder the entries in
        // it. If the entry is no longer found, the last one is shown.
        NotifyChanged();
        const int at = Entries->IndexOf(&added);
        ShowRow(at >= 0 ? at : Entries->Count() - 1);
        return;
    }
    Entries->InsertAt(row + 1).Assign(*pasted);
    ShowRow(row);
    NotifyChanged();
}

void TEntryRowList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu) {
        event->accept();
        Popup(mapToGlobal(QPoint(0, 0)));
        return;
    }
    // A menu key runs the enabling first, then its command when enabled.
    const QKeySequence pressed(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    // A matching key is consumed even when its command is disabled, so the tree's own key handling
    // does not see it. The keypad flag was masked out above, so keypad keys match the same
    // shortcuts.
    for (const auto& [kind, action] : FActions) {
        if (!action->shortcuts().contains(pressed)) continue;
        event->accept();
        UpdateMenu();
        if (action->isEnabled()) action->trigger();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TEntryRowList::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // A mouse request opens the menu only when the list has the focus and a row is selected;
        // the keyboard needs neither check.
        Popup(mapToGlobal(QPoint(0, 0)));
    } else if (hasFocus() && Selected() >= 0) {
        Popup(event->globalPos());
    }
}

void TEntryRowList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (Selected() >= 0) Run(&TEntryRowList::EditClick);
}

} // namespace zev
