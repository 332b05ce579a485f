#pragma once
// The weapon dialog's actor list: the actors who may equip the item, numbered 1..n in
// the list (the numbers are not actor ids), each naming its actor index. It lives only
// while the dialog is open and is never saved.
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Player.h"

namespace zev {

class TNoxSelCBAPlayerItem : public TCatalogItem {
public:
    int32_t ActorIndex = 0; // 0-based position in the actor table

    TNoxSelCBAPlayerItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxSelCBAPlayer : public TCatalogOf<TNoxSelCBAPlayerItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的 SelPlayer。"; }
};

// Fills the list with the actors who may equip the item (see UsableActors). When none
// may, the list holds one unnamed entry standing for the first actor.
void FillSelCBAPlayer(TNoxSelCBAPlayer& list, const TNoxItemItem& item, const TNoxPlayer& actors, bool byClass,
                      int classCount);

// The list line of the entry naming the actor index, 0 when none does.
int SelCBAPlayerLine(const TNoxSelCBAPlayer& list, int actorIndex);

} // namespace zev
