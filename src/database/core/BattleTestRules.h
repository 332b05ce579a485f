#pragma once
// The battle test dialog's rules: the actors a party member may be, a member reset to
// its actor's start, the party growing, the level range, the items each equipment
// slot offers, the two-handed rule and the six values shown.
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Player.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zev {

inline constexpr int kTestPartyMax = 4;
inline constexpr int kTestEquipSlots = 5; // weapon, shield (or second weapon), armour, helmet, accessory

// A working entry of the test party.
struct TTestMember {
    int32_t ActorId = 1;
    int32_t Level = 1;
    std::array<int32_t, kTestEquipSlots> Equip{};
    bool operator==(const TTestMember&) const = default;
};
using TTestParty = std::array<TTestMember, kTestPartyMax>;

// The actor ids 1..count of the table that none of the other members (of the first
// Count) uses, in id order.
std::vector<int32_t> ActorCandidates(const TTestParty& party, int count, int shown, const TNoxPlayer& actors);
// Level := the actor's initial level; the slots := its initial equipment (a missing
// actor: level 1, nothing equipped).
void ResetToStart(TTestMember& member, const TNoxPlayer& actors);
// Members From..To-1 each take the lowest actor id that none before them uses, at its start.
void GrowParty(TTestParty& party, int from, int to, const TNoxPlayer& actors);

// The levels a member may have: the actor's initial level up to its maximum (never
// below the initial level, for a damaged actor).
struct TLevelRange {
    int32_t Min = 1;
    int32_t Max = 1;
};
TLevelRange LevelRange(const TNoxPlayerItem& actor);

// The items a slot offers: 0 (none) first, then in id order every item of the slot's
// kind the actor may equip (per class with ByClass, else per actor). A dual-wielding
// actor's second slot offers weapons.
std::vector<int32_t> EquipmentList(int slot, const TNoxPlayerItem& actor, const TNoxItem& items, bool byClass);

// After slot 0 or 1 changed and holds an item: a two-handed weapon in one of the two
// empties the other.
void ApplyTwoHanded(TTestMember& member, int changedSlot, const TNoxItem& items);

// Max HP, max MP, attack, defence, spirit, agility at the member's level, with the
// bonuses of the items it holds: defence, spirit and agility of all five, attack of
// slots 3 to 5, and of the first two the larger when both are weapons, else the sum.
std::array<int64_t, 6> TestValues(const TTestMember& member, const TNoxPlayerItem& actor, const TNoxItem& items);

} // namespace zev
