/*
 * Adds, pastes, copies and deletes pages, once for map events and once for troops. Each insertion
 * checks the page limit first and puts the new page at id tab + 2, right behind the shown one.
 * Pasting reads the clipboard into a local page before touching the list, so a failed read changes
 * nothing.
 */
#include "events/core/EventPageOps.h"

#include "platform/Clipboard.h"

#include <algorithm>

namespace zev {

TPageButtons PageButtonState(int pageCount, bool clipboardHasPage) {
    TPageButtons b;
    b.New = pageCount < kMaxEventPages;
    // Pasting also adds a page, so it needs room as well as a clipboard page.
    b.Paste = b.New && clipboardHasPage;
    b.Delete = pageCount > 1;
    return b;
}

TNoxEventPageItem* InsertNewPage(TNoxEventItem& event, int tab) {
    if (event.Pages.Count() >= kMaxEventPages) return nullptr;
    const TNoxEventPageItem& from = event.Pages[tab];
    // Copied before the insertion moves the pages after it.
    TNoxEventPageItem model;
    // Only these fields are taken over; what is not listed keeps the defaults of a fresh page.
    model.CharName = from.CharName;
    model.CharIndex = from.CharIndex;
    model.CharDirection = from.CharDirection;
    model.CharPattern = from.CharPattern;
    model.Translucent = from.Translucent;
    model.MoveType = from.MoveType;
    model.MoveFrequency = from.MoveFrequency;
    model.Trigger = from.Trigger;
    model.Layer = from.Layer;
    model.NoOverlap = from.NoOverlap;
    model.AnimationType = from.AnimationType;
    model.MoveSpeed = from.MoveSpeed;
    model.MoveRoute.Assign(from.MoveRoute);
    // Tab 0 shows id 1, so its new neighbour gets id 2.
    TNoxEventPageItem& page = event.Pages.InsertAt(tab + 2);
    page.Assign(model);
    return &page;
}

TNoxEventPageItem* PastePage(TNoxEventItem& event, int tab) {
    if (event.Pages.Count() >= kMaxEventPages) return nullptr;
    TNoxEventPageItem pasted;
    if (!pasted.PasteFromClipboard(kPageClipboardFormat)) return nullptr;
    TNoxEventPageItem& page = event.Pages.InsertAt(tab + 2);
    page.Assign(pasted);
    return &page;
}

// The page is taken by position without a check, so tab must be an existing one.
void CopyPage(const TNoxEventItem& event, int tab) { event.Pages[tab].CopyToClipboard(kPageClipboardFormat); }

int DeletePage(TNoxEventItem& event, int tab) {
    const int count = event.Pages.Count();
    if (count < 2) return -1;
    event.Pages.RemoveAt(tab + 1);
    // count is the number before removal. Of 3 pages, deleting tab 2 shows tab 1; deleting tab 1
    // keeps tab 1.
    return tab < count - 1 ? tab : count - 2;
}

int PageTabCount(const TNoxMonGroupItem& troop) {
    // Stops at the first gap: ids 1, 2 and 4 give two tabs.
    int tabs = 0;
    while (tabs < kMaxEventPages && troop.Pages.Find(tabs + 1)) ++tabs;
    return tabs;
}

TNoxBattleEventPageItem* InsertNewPage(TNoxMonGroupItem& troop, int tab) {
    if (troop.Pages.Count() >= kMaxEventPages) return nullptr;
    return &troop.Pages.InsertAt(tab + 2);
}

TNoxBattleEventPageItem* PastePage(TNoxMonGroupItem& troop, int tab) {
    if (troop.Pages.Count() >= kMaxEventPages) return nullptr;
    TNoxBattleEventPageItem pasted;
    if (!pasted.PasteFromClipboard(kBattlePageClipboardFormat)) return nullptr;
    TNoxBattleEventPageItem& page = troop.Pages.InsertAt(tab + 2);
    page.Assign(pasted);
    return &page;
}

void CopyPage(const TNoxMonGroupItem& troop, int tab) {
    if (const TNoxBattleEventPageItem* page = troop.Pages.Find(tab + 1))
        page->CopyToClipboard(kBattlePageClipboardFormat);
}

int DeletePage(TNoxMonGroupItem& troop, int tab) {
    if (troop.Pages.Count() < 2 || !troop.Pages.Find(tab + 1)) return -1;
    troop.Pages.RemoveAt(tab + 1);
    // Tabs are counted again after the removal, and the result never falls below 0, even if id 1
    // is absent.
    return std::max(0, std::min(tab, PageTabCount(troop) - 1));
}

} // namespace zev
