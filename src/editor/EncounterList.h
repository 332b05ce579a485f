#pragma once
// The encounter list of the map properties and area dialogs: one row per troop met
// there and an empty last row for a new entry, with its menu (edit, cut, copy,
// paste, delete), the keys Enter and Del and the context-menu key, the clipboard
// record block of format 569, and the limit of 500 entries. The dialogs that embed
// it differ only in where the encounter dialog opens: the offset from their client
// origin is given at construction.
#include "ZEV_RT/ND_MapTree.h"

#include <QPoint>
#include <QTreeWidget>

class QAction;
class QMenu;

namespace zev {

// Moves a dialog so that it stands at (dx, dy) from the owner window's client
// origin, kept on the owner's screen.
void PlaceAtClientOffset(QWidget& dialog, QWidget& owner, int dx, int dy);

class TEncounterList : public QTreeWidget {
    Q_OBJECT
public:
    // The most entries one list holds.
    static constexpr int kMaxEntries = 500;

    // dialogOffset: where the encounter dialog opens from the client origin of this
    // list's window.
    TEncounterList(QWidget* parent, QPoint dialogOffset);

    // The entries shown and edited (owned by the dialog). Set before Fill.
    TNoxEncount* Encounters = nullptr;
    QPoint DialogOffset;

    QMenu* PopupMenu1 = nullptr;
    QAction* MenuEdit = nullptr;
    QAction* MenuCut = nullptr;
    QAction* MenuCopy = nullptr;
    QAction* MenuPaste = nullptr;
    QAction* MenuDelete = nullptr;

    // One row per entry (the troop's name, empty for a troop the table lacks), then
    // the empty row; the first row selected.
    void Fill();
    // The selected row, -1 for none.
    int Selected() const;
    void SelectRow(int row);
    // Whether a row shows an entry (the empty last row does not).
    bool HasEntry(int row) const;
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
    // Refills, selects and focuses the row and brings the row after it into view.
    void ShowRow(int row);
    // Runs a command through the window's handler dispatch (error box on failure).
    void Run(void (TEncounterList::*command)());
};

} // namespace zev
