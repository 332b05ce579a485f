/*
 * Builds the list of actors able to equip an item by copying name and index for each result of
 * UsableActors, and maps an actor index back to its line.
 */
#include "database/core/SelCBAPlayer.h"

#include "database/core/ItemSkillRules.h"

namespace zev {

namespace {
using K = TNoxSelCBAPlayerItem;
using FK = TFields<K>;
constexpr TFieldDef kFields[] = {FK::Str<&K::Name>(1), FK::Int<&K::ActorIndex>(5)};
} // namespace

TFieldTable TNoxSelCBAPlayerItem::Fields() const { return kFields; }

void FillSelCBAPlayer(TNoxSelCBAPlayer& list, const TNoxItemItem& item, const TNoxPlayer& actors, bool byClass,
                      int classCount) {
    list.Clear();
    for (int index : UsableActors(item, actors, byClass, classCount)) {
        auto& entry = list.Append();
        entry.Name = actors[index].Name;
        entry.ActorIndex = index;
    }
    if (list.Count() == 0) list.Append();
}

int SelCBAPlayerLine(const TNoxSelCBAPlayer& list, int actorIndex) {
    for (int line = 0; line < list.Count(); ++line)
        if (list[line].ActorIndex == actorIndex) return line;
    return 0;
}

} // namespace zev
