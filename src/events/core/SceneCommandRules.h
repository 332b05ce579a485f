#pragma once
// Rules of the commands that hand control to a game scene and of the battle
// animation command: the shop's goods list, the message sets of shops and inns,
// the rows of the call-event command, and the target of a battle animation as the
// line stores it. Texts are code page 936.
#include "ZEV_RT/ND_Event.h"
#include "events/core/EventRows.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zev {

// A shop sells at most this many goods (by adding; a stored line with more keeps them).
inline constexpr int kMaxGoods = 100;

// The goods list's line of an item: its name left-aligned in 20 bytes and its price
// right-aligned in 6 ("%-20s%6d" counted in code page 936 bytes, nothing cut when
// longer), or "?" when no item has the id.
std::string GoodsLine(int32_t itemId);
// Appends item id index + 1 for each selected entry of the item list, top to bottom,
// while the goods hold fewer than kMaxGoods. Answers how many were added (the last one
// added is the goods list's current entry).
int AddGoods(std::vector<int32_t>& goods, std::span<const int> selectedItemIndexes);
// Removes the selected rows (rows outside the list ignored), keeping the order of the rest.
void RemoveGoods(std::vector<int32_t>& goods, std::span<const int> selectedRows);

// "模式A", "模式B", "模式C", each followed by the greeting of shop set 0, 1, 2.
std::vector<std::string> ShopMessageRows();
// "模式A", "模式B", each followed by inn set i's offer before the price, "x", the
// currency unit, the offer after the price and the next line's offer.
std::vector<std::string> InnMessageRows();

// The targets of a battle animation in the context's troop of n members: -1
// "敌方全体", 0..n-1 the members, n "全主角群体", then n + 1 + j for the actor at
// table position j (names only).
TIdRows AnimationTargetRows(const TEventContext& context);

struct TAnimationTargetParams {
    int32_t P1 = 0, P3 = 0, P4 = 0;
    bool operator==(const TAnimationTargetParams&) const = default;
};
// p1, p3 and p4 of a target in a troop of n members: an enemy-side target (below n)
// gives (target, 0, target); the whole party (n) gives (-1, 1, n); an actor (above
// n) gives (the actor's id, 1, target).
TAnimationTargetParams WriteAnimationTarget(int32_t target, int32_t memberCount);
// The target of a stored line: p1 for a line of at most 3 parameters or p3 = 0 (the
// enemy side) when it is -1 or a member 0..n-1, else the first member (-1 without
// members), so that a troop that lost members never turns it into a party row; for
// the party side (p3 not 0) the target follows p1, not the stored row p4, so that a
// troop whose members changed keeps the actor: -1 is the whole party (n) and an
// actor id a of 1..actorCount is n + a. p4 only when p1 names neither.
int32_t ReadAnimationTarget(const TNoxEventScriptLine& line, int32_t memberCount, int32_t actorCount);

// The events a call-event command calls directly: 10005 "这个事件", then the map's
// events (the edited one under its working name).
TIdRows CallEventRows(const TEventContext& context);
// The highest page of a call-event command's event (at least 1): the working copy's
// page count for 10005 or the edited event (1 without a working copy), else the
// map's event's.
int32_t CallEventPageMax(const TEventContext& context, int32_t eventId);

} // namespace zev
