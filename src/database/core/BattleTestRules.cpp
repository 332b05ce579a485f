/*
 * Works out the party of a test battle: which actors a slot may take, their starting level and
 * equipment, what each equipment slot offers, and the six values that result. Actors are kept
 * distinct by comparing a slot with the others, and equipment id 0 stands for an empty slot
 * throughout. The functions keep no state; they change only the party or member passed in.
 */
#include "database/core/BattleTestRules.h"
#include "database/core/ActorRules.h"

#include <algorithm>

namespace zev {

namespace {

// Looks at slots 0 to end - 1, leaving out skip; a skip of -1 leaves out none. The caller keeps
// end within the party's size.
bool UsedBefore(const TTestParty& party, int end, int skip, int32_t id) {
    for (int i = 0; i < end; ++i)
        if (i != skip && party[size_t(i)].ActorId == id) return true;
    return false;
}

// The slot must already be in range, as the table is read unchecked. Slot 1 takes a second weapon
// instead of a shield for an actor with two weapons.
int SlotKind(int slot, const TNoxPlayerItem& actor) {
    static constexpr int kKinds[kTestEquipSlots] = {itWeapon, itShield, itArmour, itHelmet, itAccessory};
    if (slot == 1 && actor.TwoWeapons) return itWeapon;
    return kKinds[slot];
}

} // namespace

std::vector<int32_t> ActorCandidates(const TTestParty& party, int count, int shown, const TNoxPlayer& actors) {
    std::vector<int32_t> ids;
    const int n = std::clamp(count, 0, kTestPartyMax);
    for (int i = 0; i < actors.Count(); ++i) {
        const int32_t id = actors.Items(i)->Id;
        // The shown slot is left out of the comparison, so its own actor stays in its list.
        if (!UsedBefore(party, n, shown, id)) ids.push_back(id);
    }
    return ids;
}

void ResetToStart(TTestMember& member, const TNoxPlayer& actors) {
    const TNoxPlayerItem* actor = actors.Find(member.ActorId);
    // An id that names no actor gives level 1 and empty slots.
    member.Level = actor ? actor->InitialLevel : 1;
    for (int slot = 0; slot < kTestEquipSlots; ++slot)
        member.Equip[size_t(slot)] = actor ? actor->GetInitialEquip(slot) : 0;
}

void GrowParty(TTestParty& party, int from, int to, const TNoxPlayer& actors) {
    for (int b = std::max(from, 0); b < std::min(to, kTestPartyMax); ++b) {
        // Takes the lowest id from 1 up that no earlier slot holds: after 1, 2 and 4 it is 3. The
        // actor list isn't consulted here.
        int32_t id = 1;
        while (UsedBefore(party, b, -1, id)) ++id;
        party[size_t(b)].ActorId = id;
        ResetToStart(party[size_t(b)], actors);
    }
}

TLevelRange LevelRange(const TNoxPlayerItem& actor) {
    // A maximum below the initial level is raised to it, so the range is never reversed: initial
    // 10 and maximum 5 give 10..10.
    return {actor.InitialLevel, std::max(actor.InitialLevel, actor.MaxLevel)};
}

std::vector<int32_t> EquipmentList(int slot, const TNoxPlayerItem& actor, const TNoxItem& items, bool byClass) {
    std::vector<int32_t> ids{0};
    if (slot < 0 || slot >= kTestEquipSlots) return ids;
    const int kind = SlotKind(slot, actor);
    for (int i = 0; i < items.Count(); ++i) {
        const TNoxItemItem& item = *items.Items(i);
        if (item.ItemType != kind) continue;
        // Class flags are asked for at ClassId + 1, widened first so that the largest id can't
        // overflow; actor flags take the id as it is.
        const bool may =
            byClass ? item.GetClassFlag(int64_t{actor.ClassId} + 1) != 0 : item.GetActorFlag(actor.Id) != 0;
        if (may) ids.push_back(item.Id);
    }
    return ids;
}

// The item just put in wins and the other hand is emptied if either weapon needs both. A shield
// put in slot 1 beside a two-handed weapon clears slot 0. Changes to other slots do nothing.
void ApplyTwoHanded(TTestMember& member, int changedSlot, const TNoxItem& items) {
    const bool first = IsTwoHandedWeapon(items, member.Equip[0]);
    const bool second = IsTwoHandedWeapon(items, member.Equip[1]);
    // An empty weapon slot leaves the second alone, as an empty second slot leaves the
    // first: showing a member again keeps a two-handed weapon in its second slot.
    if (changedSlot == 0 && member.Equip[0] != 0 && (first || second)) member.Equip[1] = 0;
    if (changedSlot == 1 && ((member.Equip[1] != 0 && first) || second)) member.Equip[0] = 0;
}

std::array<int64_t, 6> TestValues(const TTestMember& member, const TNoxPlayerItem& actor, const TNoxItem& items) {
    std::array<int64_t, 6> v{};
    for (int p = 0; p < 6; ++p) v[size_t(p)] = actor.GetParam(p, member.Level);
    const TNoxItemItem* held[kTestEquipSlots] = {};
    for (int slot = 0; slot < kTestEquipSlots; ++slot) {
        const int32_t id = member.Equip[size_t(slot)];
        held[slot] = id > 0 ? items.Find(id) : nullptr;
        if (!held[slot]) continue;
        v[3] += held[slot]->DefenseChange;
        v[4] += held[slot]->SpiritChange;
        v[5] += held[slot]->AgilityChange;
        // Attack from the two hand slots waits until both are known.
        if (slot >= 2) v[2] += held[slot]->AttackChange;
    }
    const int64_t a1 = held[0] ? held[0]->AttackChange : 0;
    const int64_t a2 = held[1] ? held[1]->AttackChange : 0;
    const bool twoWeapons = held[0] && held[1] && held[0]->IsWeapon() && held[1]->IsWeapon();
    // Two weapons count only the stronger attack: 30 and 20 add 30. A weapon of 30 with a shield
    // of 5 adds 35.
    v[2] += twoWeapons ? std::max(a1, a2) : a1 + a2;
    return v;
}

} // namespace zev
