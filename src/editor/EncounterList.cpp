/*
 * Fits the generic entry-row list to encounters: the constructor hands the base class a column, a
 * clipboard format, an entry limit, a menu and callbacks for row text and editing. The dialog then
 * sets Encounters and calls Fill. Editing a row runs the encounter dialog and writes the chosen
 * troop into the row's entry or a new one.
 */
#include "editor/EncounterList.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "editor/EDMapEncount.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowPlace.h"

namespace zev {

void PlaceAtClientOffset(QWidget& dialog, QWidget& owner, int dx, int dy) {
    QWidget& window = *owner.window();
    const QPoint client = window.mapToGlobal(QPoint(0, 0));
    // The size is settled first because KeepOnScreen needs the whole frame, and the dialog may not
    // have been shown yet.
    dialog.adjustSize();
    const QSize size = dialog.frameGeometry().size();
    TWindowRect placed{client.x() + dx, client.y() + dy, size.width(), size.height()};
    placed = KeepOnScreen(placed, ScreenMetricsOf(&window));
    dialog.move(placed.Left, placed.Top);
}

TEncounterList::TEncounterList(QWidget* parent, QPoint dialogOffset)
    : TEntryRowList(parent), DialogOffset(dialogOffset) {
    setObjectName("ListView1");
    SetColumns({{QStringLiteral("敌方群体"), 133}});
    ClipboardFormat = kEncountClipboardFormat;
    MaxEntries = kMaxEntries;
    RowTexts = [](const TCatalogItem& entry) {
        // Without a loaded database the troop table is not asked for, and the row text is empty.
        const TNoxMonGroup* troops = GlobalDataBase() ? &DBMonGroup() : nullptr;
        const TNoxMonGroupItem* troop =
            troops ? troops->Find(static_cast<const TNoxEncountItem&>(entry).Troop) : nullptr;
        return QStringList{troop ? FromCp936(troop->Name) : QString()};
    };
    EditRow = [this](int row) { return EditEncounter(row); };
    const TRowMenuItem items[] = {
        {"MenuEdit", "编辑(&E)", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, TRowCommand::Edit},
        {"MenuCut", "剪切(&T)", {QKeySequence(Qt::CTRL | Qt::Key_X)}, TRowCommand::Cut},
        {"MenuCopy", "复制(&C)", {QKeySequence(Qt::CTRL | Qt::Key_C)}, TRowCommand::Copy},
        {"MenuPaste", "粘贴(&P)", {QKeySequence(Qt::CTRL | Qt::Key_V)}, TRowCommand::Paste},
        {"MenuDelete", "删除(&L)", {QKeySequence(Qt::Key_Delete)}, TRowCommand::Delete},
    };
    SetMenu(items);
    MenuEdit = MenuAction(TRowCommand::Edit);
    MenuCut = MenuAction(TRowCommand::Cut);
    MenuCopy = MenuAction(TRowCommand::Copy);
    MenuPaste = MenuAction(TRowCommand::Paste);
    MenuDelete = MenuAction(TRowCommand::Delete);
}

void TEncounterList::Fill() {
    // The base class fills its rows from Entries while EditEncounter writes through Encounters, so
    // both must point at the same list.
    Entries = Encounters;
    TEntryRowList::Fill();
}

int TEncounterList::EditEncounter(int row) {
    const bool entry = HasEntry(row);
    TFormEDMapEncount dialog(window());
    PlaceAtClientOffset(dialog, *this, DialogOffset.x(), DialogOffset.y());
    // A new entry keeps the troop set by the dialog's constructor: after a last choice of 7 it
    // opens at 7, while an existing entry with troop 3 opens at 3.
    if (entry) dialog.Troop = (*Encounters)[row].Troop;
    if (dialog.ShowModal() != mrOk) return -1;
    // Appending waits until OK, so a cancelled dialog leaves no blank entry behind.
    TNoxEncountItem& item = entry ? (*Encounters)[row] : Encounters->Append();
    item.Troop = dialog.Troop;
    return Encounters->IndexOf(&item);
}

} // namespace zev
