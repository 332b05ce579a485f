#pragma once
// The encounter list of the map properties and area dialogs: one row per troop met
// there and an empty last row for a new entry, with its menu (edit, cut, copy,
// paste, delete), the keys Enter and Del and the context-menu key, the clipboard
// record block of format 569, and the limit of 500 entries. The dialogs that embed
// it differ only in where the encounter dialog opens: the offset from their client
// origin is given at construction.
#include "ZEV_RT/ND_MapTree.h"

#include "controls/EntryRowList.h"

#include <QPoint>

class QAction;

namespace zev {

// Moves a dialog so that it stands at (dx, dy) from the owner window's client
// origin, kept on the owner's screen.
void PlaceAtClientOffset(QWidget& dialog, QWidget& owner, int dx, int dy);

class TEncounterList : public TEntryRowList {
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

    QAction* MenuEdit = nullptr;
    QAction* MenuCut = nullptr;
    QAction* MenuCopy = nullptr;
    QAction* MenuPaste = nullptr;
    QAction* MenuDelete = nullptr;

    // One row per entry (the troop's name, empty for a troop the table lacks), then
    // the empty row; the first row selected.
    void Fill();

private:
    // Runs the encounter dialog on a row; answers the row of the entry it changed.
    int EditEncounter(int row);
};

} // namespace zev
