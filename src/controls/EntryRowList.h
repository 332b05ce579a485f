#pragma once
// A report list of the entries of a list (TCatalog): one row per entry and an empty
// last row for a new one, read-only with whole-row selection. Its context menu is
// made from a table of items (edit, cut, copy, paste, delete); each item's keys act on
// the list after the items' states are set, as opening the menu sets them.
// The owner supplies the rows' texts, runs the edit of a row and hears of changes.
#include "ZEV_RT/Catalog.h"

#include <QKeySequence>
#include <QList>
#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QMenu;

namespace zev {

struct TRowListColumn {
    QString Caption;
    int Width = 0;
};

enum class TRowCommand { Edit, Cut, Copy, Paste, Delete };

// Where a pasted entry goes: after the selected row, or at the end of the entries
// (the owner's Changed then puts the entries in their order).
enum class TRowPaste { AfterRow, Append };

struct TRowMenuItem {
    const char* Name;
    const char* Caption;
    QList<QKeySequence> Keys;
    TRowCommand Command;
};

class TEntryRowList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TEntryRowList(QWidget* parent = nullptr);

    // The columns; from "caption:width" lines (the builder's caption of the kind).
    void SetColumns(const std::vector<TRowListColumn>& columns);
    void SetColumns(const QString& lines);
    // Makes PopupMenu1 from the table (the first item the default). The list must sit
    // on its window (a TFormNoxBase), whose dispatch runs the commands.
    void SetMenu(std::span<const TRowMenuItem> items);
    // The item of a command, nullptr when the table has none.
    QAction* MenuAction(TRowCommand command) const;

    TCatalog* Entries = nullptr; // the entries shown (the owner's)
    int ClipboardFormat = 0;     // the record block format of Copy and Paste
    int MaxEntries = -1;         // the most entries; -1: the list's MaxCount()
    TRowPaste PasteRule = TRowPaste::AfterRow;
    // The texts of an entry's row, one per column.
    std::function<QStringList(const TCatalogItem& entry)> RowTexts;
    // Edits the entry of a row (the empty row: a new one); answers the row to show
    // afterwards, -1 when nothing changed.
    std::function<int(int row)> EditRow;
    // Runs after every change the list makes.
    std::function<void()> Changed;

    QMenu* PopupMenu1 = nullptr;

    // One row per entry, then the empty row; the first row selected.
    void Fill();
    // Refills, selects and focuses the row, and brings the row after it into view.
    void ShowRow(int row);
    // The selected row, -1 for none.
    int Selected() const;
    void SelectRow(int row);
    // Whether a row shows an entry (the empty last row does not).
    bool HasEntry(int row) const;
    int Limit() const;
    bool Full() const;

    // The enabled states of the menu's items for the selected row and the clipboard.
    void UpdateMenu();
    // Opens the menu (states updated) at a point of the screen.
    void Popup(const QPoint& globalPos);

    // The menu's commands on the selected row.
    void EditClick();
    void CutClick();
    void CopyClick();
    void PasteClick();
    void DeleteClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Run(void (TEntryRowList::*command)());
    void NotifyChanged();

    std::vector<std::pair<TRowCommand, QAction*>> FActions;
};

} // namespace zev
