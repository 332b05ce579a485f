#pragma once
// The page operations of the event editor on a map event and of the troop page on a
// troop's battle events: new, paste and delete page, and which of the page buttons are
// enabled. Tab index t shows the page of id t + 1.
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_MonGroup.h"

namespace zev {

inline constexpr int kPageClipboardFormat = 564;
inline constexpr int kBattlePageClipboardFormat = 565;
inline constexpr int kMaxEventPages = 100;

struct TPageButtons {
    bool New = false;
    bool Copy = true;
    bool Paste = false;
    bool Delete = false;
};
TPageButtons PageButtonState(int pageCount, bool clipboardHasPage);

// Inserts a page after the one of tab index tab, taking its graphic, movement,
// trigger, layer, animation, speed and a copy of its move route; the new page keeps
// default start conditions and a script of the end line alone. Null at the page limit.
TNoxEventPageItem* InsertNewPage(TNoxEventItem& event, int tab);
// Inserts a copy of the clipboard's page (format 564) after the one of tab index tab.
// Null, inserting nothing, at the page limit or without a readable block.
TNoxEventPageItem* PastePage(TNoxEventItem& event, int tab);
// Copies the page of tab index tab to the clipboard.
void CopyPage(const TNoxEventItem& event, int tab);
// Removes the page of tab index tab; answers the tab index to show afterwards (the
// same one, or the new last), or -1 when the event has fewer than two pages.
int DeletePage(TNoxEventItem& event, int tab);

// A troop's battle event pages. The tabs: one per id from 1 up to the first id the
// troop lacks.
int PageTabCount(const TNoxMonGroupItem& troop);
// Inserts a cleared page (no condition, the end line alone) after the one of tab
// index tab. Null at the page limit.
TNoxBattleEventPageItem* InsertNewPage(TNoxMonGroupItem& troop, int tab);
// Inserts a copy of the clipboard's page (format 565) after the one of tab index tab.
// Null, inserting nothing, at the page limit or without a readable block.
TNoxBattleEventPageItem* PastePage(TNoxMonGroupItem& troop, int tab);
// Copies the page of tab index tab (when the troop has it) to the clipboard.
void CopyPage(const TNoxMonGroupItem& troop, int tab);
// Removes the page of tab index tab; answers the tab index to show afterwards (the
// same one, or the new last), or -1 when nothing was removed.
int DeletePage(TNoxMonGroupItem& troop, int tab);

} // namespace zev
