#include "editor/EncounterList.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "controls/NoxBase.h"
#include "editor/EDMapEncount.h"
#include "platform/Clipboard.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowPlace.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace zev {

void PlaceAtClientOffset(QWidget& dialog, QWidget& owner, int dx, int dy) {
    QWidget& window = *owner.window();
    const QPoint client = window.mapToGlobal(QPoint(0, 0));
    dialog.adjustSize();
    const QSize size = dialog.frameGeometry().size();
    TWindowRect placed{client.x() + dx, client.y() + dy, size.width(), size.height()};
    placed = KeepOnScreen(placed, ScreenMetricsOf(&window));
    dialog.move(placed.Left, placed.Top);
}

TEncounterList::TEncounterList(QWidget* parent, QPoint dialogOffset) : QTreeWidget(parent), DialogOffset(dialogOffset) {
    setObjectName("ListView1");
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("敌方群体")});
    header()->setStretchLastSection(false);
    header()->resizeSection(0, 133);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    struct TItem {
        QAction** Action;
        const char* Name;
        const char* Caption;
        QKeySequence Keys;
        void (TEncounterList::*Command)();
    };
    const TItem items[] = {
        {&MenuEdit, "MenuEdit", "编辑(&E)", QKeySequence(Qt::Key_Return), &TEncounterList::EditClick},
        {&MenuCut, "MenuCut", "剪切(&T)", QKeySequence(Qt::CTRL | Qt::Key_X), &TEncounterList::CutClick},
        {&MenuCopy, "MenuCopy", "复制(&C)", QKeySequence(Qt::CTRL | Qt::Key_C), &TEncounterList::CopyClick},
        {&MenuPaste, "MenuPaste", "粘贴(&P)", QKeySequence(Qt::CTRL | Qt::Key_V), &TEncounterList::PasteClick},
        {&MenuDelete, "MenuDelete", "删除(&L)", QKeySequence(Qt::Key_Delete), &TEncounterList::DeleteClick},
    };
    for (const TItem& item : items) {
        QAction* action = PopupMenu1->addAction(Utf8(item.Caption));
        action->setObjectName(item.Name);
        // The keys are the list's own (keyPressEvent); the menu only shows them.
        action->setShortcut(item.Keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, command = item.Command] { Run(command); });
        *item.Action = action;
    }
    PopupMenu1->setDefaultAction(MenuEdit);
}

void TEncounterList::Run(void (TEncounterList::*command)()) {
    if (auto* form = qobject_cast<TFormNoxBase*>(window())) {
        form->Dispatch([this, command] { (this->*command)(); });
    } else {
        (this->*command)();
    }
}

bool TEncounterList::HasEntry(int row) const { return Encounters && row >= 0 && row < Encounters->Count(); }

bool TEncounterList::Full() const { return Encounters && Encounters->Count() >= kMaxEntries; }

int TEncounterList::Selected() const {
    QTreeWidgetItem* item = currentItem();
    return item && item->isSelected() ? indexOfTopLevelItem(item) : -1;
}

void TEncounterList::SelectRow(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) return;
    setCurrentItem(item);
    item->setSelected(true);
}

void TEncounterList::Fill() {
    setUpdatesEnabled(false);
    clear();
    if (Encounters) {
        const TNoxMonGroup* troops = GlobalDataBase() ? &DBMonGroup() : nullptr;
        QList<QTreeWidgetItem*> rows;
        for (int i = 0; i < Encounters->Count(); ++i) {
            const TNoxMonGroupItem* troop = troops ? troops->Find((*Encounters)[i].Troop) : nullptr;
            rows.push_back(new QTreeWidgetItem(QStringList{troop ? FromCp936(troop->Name) : QString()}));
        }
        rows.push_back(new QTreeWidgetItem(QStringList{QString()}));
        addTopLevelItems(rows);
    }
    setUpdatesEnabled(true);
    SelectRow(0);
}

void TEncounterList::ShowRow(int row) {
    Fill();
    SelectRow(row);
    setFocus();
    if (QTreeWidgetItem* next = topLevelItem(row + 1)) scrollToItem(next);
}

void TEncounterList::UpdateMenu() {
    const int row = Selected();
    const bool entry = HasEntry(row);
    MenuEdit->setEnabled(row >= 0 && (entry || !Full()));
    MenuCut->setEnabled(entry);
    MenuCopy->setEnabled(entry);
    MenuDelete->setEnabled(entry);
    MenuPaste->setEnabled(row >= 0 && !Full() && Clipboard().Has(kEncountClipboardFormat));
}

void TEncounterList::Popup(const QPoint& globalPos) {
    UpdateMenu();
    PopupMenu1->popup(globalPos);
}

void TEncounterList::EditClick() {
    const int row = Selected();
    if (row < 0 || !Encounters) return;
    const bool entry = HasEntry(row);
    if (!entry && Full()) return;
    TFormEDMapEncount dialog(window());
    PlaceAtClientOffset(dialog, *this, DialogOffset.x(), DialogOffset.y());
    if (entry) dialog.Troop = (*Encounters)[row].Troop;
    if (dialog.ShowModal() != mrOk) return;
    TNoxEncountItem& item = entry ? (*Encounters)[row] : Encounters->Append();
    item.Troop = dialog.Troop;
    ShowRow(Encounters->IndexOf(&item));
}

void TEncounterList::DeleteClick() {
    const int row = Selected();
    if (!HasEntry(row)) return;
    Encounters->RemoveAt((*Encounters)[row].Id);
    delete takeTopLevelItem(row);
    SelectRow(row);
}

void TEncounterList::CopyClick() {
    const int row = Selected();
    if (!HasEntry(row)) return;
    (*Encounters)[row].CopyToClipboard(kEncountClipboardFormat);
}

void TEncounterList::CutClick() {
    if (!HasEntry(Selected())) return;
    CopyClick();
    DeleteClick();
}

void TEncounterList::PasteClick() {
    const int row = Selected();
    if (row < 0 || !Encounters || Full()) return;
    // Read into a scratch entry first: a block that does not read inserts nothing.
    TNoxEncountItem pasted;
    if (!pasted.PasteFromClipboard(kEncountClipboardFormat)) return;
    TNoxEncountItem& item = Encounters->InsertAt(row + 1);
    item.Assign(pasted);
    ShowRow(row);
}

void TEncounterList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu) {
        event->accept();
        Popup(mapToGlobal(QPoint(0, 0)));
        return;
    }
    // The menu's keys work without the menu: Enter (either key), Del, Ctrl+X, C, V.
    const Qt::Key key = event->key() == Qt::Key_Enter ? Qt::Key_Return : Qt::Key(event->key());
    const QKeySequence pressed(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, key));
    for (QAction* action : PopupMenu1->actions()) {
        if (action->shortcut() != pressed) continue;
        event->accept();
        UpdateMenu();
        if (action->isEnabled()) action->trigger();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TEncounterList::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        Popup(mapToGlobal(QPoint(0, 0)));
    } else if (hasFocus() && Selected() >= 0) {
        Popup(event->globalPos());
    }
}

void TEncounterList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (Selected() >= 0) Run(&TEncounterList::EditClick);
}

} // namespace zev
