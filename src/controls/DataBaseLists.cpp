/*
 * Shows a catalog as the lines of a list box, with row i standing for Items(i), and runs the two
 * dialogs that act on it. Both runs take the same path: load the dialog from the catalog, place
 * it, and on OK repaint the page, work on the catalog and refill the list. A refill clears the
 * list, so the position is read before and set again after, while TListSilence holds back the
 * change signals.
 */
#include "controls/DataBaseLists.h"

#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/HelperUtils.h"
#include "controls/DataMaxChg.h"
#include "controls/DataMultiCopy.h"
#include "platform/BusyCursor.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowPlace.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cstdio>
#include <optional>

namespace zev {

namespace {

// Blocks the change signals of the list and of its selection for its lifetime.
class TListSilence {
public:
    explicit TListSilence(QListWidget& list) : FList(&list) {
        // The selection model is an object of its own with its own signals, so blocking the list
        // alone would let them through.
        if (list.selectionModel()) FSelection.emplace(list.selectionModel());
    }

private:
    QSignalBlocker FList;
    std::optional<QSignalBlocker> FSelection;
};

void SetTopIndex(QListWidget& list, int topIndex) {
    list.doItemsLayout(); // the scroll range follows the new lines at once
    list.verticalScrollBar()->setValue(topIndex);
}

// Places a dialog of the page at (page left + 14, Top) over the page's window, kept on screen.
void PlaceOverPage(QWidget& dialog, QWidget& page, int top) {
    QWidget& owner = *page.window();
    // A page that is itself the window counts as offset 0, because its x() is then a screen
    // position.
    const int pageLeft = &owner == &page ? 0 : page.x();
    const QRect of = owner.frameGeometry();
    const bool sizeable = owner.minimumSize() != owner.maximumSize();
    dialog.adjustSize();
    const QSize size = dialog.frameGeometry().size();
    const TWindowRect placed =
        PlaceNearOwner({0, 0, size.width(), size.height()}, {of.left(), of.top(), of.width(), of.height()}, sizeable,
                       pageLeft + 14, top, ScreenMetricsOf(&owner));
    dialog.move(placed.Left, placed.Top);
}

QString LineOf(TCatalog& catalog, int index, const TListCaption& caption) {
    return FromCp936(caption ? caption(*catalog.Items(index)) : CatalogItemCaption(catalog, index));
}

} // namespace

int ListTopIndex(const QListWidget& list) { return list.verticalScrollBar()->value(); }

void FillListFromCatalog(QListWidget& list, TCatalog& catalog, const TListCaption& caption) {
    TBusyCursor busy;
    if (catalog.Count() == 0) catalog.GetOrAdd(1);
    const int top = ListTopIndex(list), selected = list.currentRow();
    TListSilence silence(list);
    list.setUpdatesEnabled(false);
    list.clear();
    for (int i = 0; i < catalog.Count(); ++i) list.addItem(LineOf(catalog, i, caption));
    list.setUpdatesEnabled(true);
    // With row 9 selected and 6 lines left, row 5 is taken; no selection (-1) stays none.
    list.setCurrentRow(selected < list.count() ? selected : list.count() - 1);
    SetTopIndex(list, top);
}

void RestoreListPosition(QListWidget& list, int topIndex, int itemIndex) {
    TListSilence silence(list);
    SetTopIndex(list, topIndex);
    list.setCurrentRow(itemIndex >= 0 && itemIndex < list.count() ? itemIndex : 0);
    // Set again, so that this value and not the row just selected decides the first visible line.
    list.verticalScrollBar()->setValue(topIndex);
}

bool ChangeCatalogMax(QWidget& page, QListWidget& list, TCatalog& catalog, const TListCaption& caption) {
    TFormDataMaxChange dialog(page.window());
    dialog.Count = catalog.Count();
    dialog.UpdateControls();
    PlaceOverPage(dialog, page, 410);
    if (dialog.ShowModal() != mrOk) return false;
    // Painted at once, before the work below keeps the event loop waiting.
    page.repaint();
    TBusyCursor busy;
    const int count = catalog.Count(), value = dialog.Count;
    // At most one of the two loops runs: from 10 entries, a value of 12 adds 11 and 12, while a
    // value of 7 deletes 10, 9 and 8, from the end down.
    for (int id = count + 1; id <= value; ++id) catalog.GetOrAdd(id);
    for (int id = count; id > value; --id) catalog.Delete(id);
    FillListFromCatalog(list, catalog, caption);
    return true;
}

bool MultiCopyItems(QWidget& page, QListWidget& list, TCatalog& catalog, int format, const TCatalogItem& item,
                    const TListCaption& caption) {
    TFormDataMultiCopy dialog(page.window());
    // Id 8 of 10 entries leaves 8, 9 and 10 to copy, so 3.
    dialog.MaxCount = dialog.Count = catalog.Count() - item.Id + 1;
    dialog.UpdateControls();
    PlaceOverPage(dialog, page, 32);
    if (dialog.ShowModal() != mrOk) return false;
    page.repaint();
    TBusyCursor busy;
    catalog.CopyToClipboard(format, item.Id - 1, dialog.Count);
    FillListFromCatalog(list, catalog, caption);
    return true;
}

void RefreshListItem(QListWidget& list, TCatalog& catalog, const TListCaption& caption) {
    const int row = list.currentRow();
    if (row < 0 || row >= list.count()) return;
    const int top = ListTopIndex(list);
    // The row is used as the catalog index, so list and catalog must be in step here.
    list.item(row)->setText(LineOf(catalog, row, caption));
    if (list.count() == 35 || ListTopIndex(list) != top) list.viewport()->update();
}

} // namespace zev
