#pragma once
// The list routines of the database pages: a table shown as lines "%.4d:%s" in a
// list box, its position kept over a refill, the table-size and multi-copy runs.
// The lists scroll by whole lines, so the vertical scroll value is the first
// visible line (TopIndex). Selections set here fire no change handler.
#include "ZEV_RT/Catalog.h"

#include <functional>
#include <string>

class QListWidget;
class QWidget;

namespace zev {

// The line of an entry when it differs from "%.4d:%s" (empty: the default).
using TListCaption = std::function<std::string(const TCatalogItem&)>;

// Refills the list with one line per entry, with the hourglass shown; an empty
// table first gets entry 1. The selection and the first visible line stay; a
// selection past the end becomes the last line.
void FillListFromCatalog(QListWidget& list, TCatalog& catalog, const TListCaption& caption = {});
// Sets the first visible line and the selection; a selection that does not exist
// becomes line 0.
void RestoreListPosition(QListWidget& list, int topIndex, int itemIndex);
// Runs the table-size dialog near the page's window and resizes the table: adds
// the entries count+1..value or deletes value+1..count, then refills the list.
// Answers true on OK (also when the count stayed), false on Cancel.
bool ChangeCatalogMax(QWidget& page, QListWidget& list, TCatalog& catalog, const TListCaption& caption = {});
// Runs the multi-copy dialog (1 .. the entries from Item to the end) and puts a
// block of that many records from Item on on the clipboard in Format. Answers
// whether it was confirmed.
bool MultiCopyItems(QWidget& page, QListWidget& list, TCatalog& catalog, int format, const TCatalogItem& item,
                    const TListCaption& caption = {});
// The selected line takes the current caption of its entry; the whole list is
// repainted when it holds exactly 35 lines or its first visible line changed.
void RefreshListItem(QListWidget& list, TCatalog& catalog, const TListCaption& caption = {});

// The first visible line of a list that scrolls by whole lines.
int ListTopIndex(const QListWidget& list);

} // namespace zev
