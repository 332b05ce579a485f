/*
 * Applies equipment, parameter, learned-skill and battle command rules to the records it is handed
 * and keeps no state between calls. UsableBy filters both the lists EquipmentLists offers and the
 * bonuses NowValue adds, so an item the actor may not use is neither offered nor counted. The
 * two-handed functions edit only the first two equipment slots, where 0 means empty.
 * RebuildCommandSlots and ReflectClass overwrite their first argument in place, so a caller that
 * needs the earlier values must copy them first.
 */
#include "database/core/ActorRules.h"
#include "database/core/SystemSlotRules.h"

#include <algorithm>
#include <span>

namespace zev {

namespace {
constexpr int kWeapon = 0, kShield = 1; // the first two equipment slots
} // namespace

int EffectiveClassId(const TNoxPlayerItem& actor, int classCount) {
    return actor.ClassId >= 1 && actor.ClassId <= classCount ? actor.ClassId : 0;
}

bool UsableBy(const TNoxItemItem& item, const TNoxPlayerItem& actor, bool equipByClass, int classCount) {
    // With 5 classes, ClassId 3 reads flag 4, while a stale ClassId 9 counts as class 0 and reads
    // flag 1.
    if (equipByClass) return item.GetClassFlag(EffectiveClassId(actor, classCount) + 1) != 0;
    return item.GetActorFlag(actor.Id) != 0;
}

TEquipmentLists EquipmentLists(const TNoxPlayerItem& actor, const TNoxItem& items, bool equipByClass, int classCount) {
    TEquipmentLists lists;
    for (const auto& entry : items) {
        const auto& item = static_cast<const TNoxItemItem&>(*entry);
        // This test must stay ahead of the subtraction below, which would index outside the lists
        // for other item types.
        if (item.ItemType < itWeapon || item.ItemType > itAccessory) continue;
        if (!UsableBy(item, actor, equipByClass, classCount)) continue;
        lists[static_cast<size_t>(item.ItemType - itWeapon)].push_back(item.Id);
    }
    // Runs after the loop because it replaces whatever the second list gathered there.
    if (actor.TwoWeapons) lists[1] = lists[0];
    return lists;
}

bool IsTwoHandedWeapon(const TNoxItem& items, int itemId) {
    // An id of 0 or below skips the lookup, and an id that is not found counts as one-handed, so
    // an empty or dangling slot blocks nothing.
    const TNoxItemItem* item = itemId > 0 ? items.Find(itemId) : nullptr;
    return item && item->IsWeapon() && item->TwoHanded;
}

bool TwoHandedCorrection(TNoxPlayerItem& actor, const TNoxItem& items) {
    bool changed = false;
    auto eitherTwoHanded = [&] {
        return IsTwoHandedWeapon(items, actor.GetInitialEquip(kWeapon)) ||
               IsTwoHandedWeapon(items, actor.GetInitialEquip(kShield));
    };
    // The second slot is emptied whichever of the two holds the two-handed weapon, so a one-handed
    // weapon in the first slot survives. A two-handed weapon beside an empty second slot is left
    // alone.
    if (eitherTwoHanded() && actor.GetInitialEquip(kShield) != 0) {
        actor.SetInitialEquip(kShield, 0);
        changed = true;
    }
    if (actor.GetInitialEquip(kShield) != 0 && eitherTwoHanded()) {
        actor.SetInitialEquip(kWeapon, 0);
        changed = true;
    }
    return changed;
}

bool WeaponChosen(TNoxPlayerItem& actor, int weaponId, const TNoxItem& items) {
    actor.SetInitialEquip(kWeapon, weaponId);
    // The second slot still holds its old item here, and that item can force the clearing too. A
    // two-handed weapon answers true even when the second slot was already 0.
    if (!IsTwoHandedWeapon(items, weaponId) && !IsTwoHandedWeapon(items, actor.GetInitialEquip(kShield))) return false;
    actor.SetInitialEquip(kShield, 0);
    return true;
}

bool ShieldChosen(TNoxPlayerItem& actor, int itemId, const TNoxItem& items) {
    actor.SetInitialEquip(kShield, itemId);
    // The itemId != 0 test lets the user empty the second box without losing a two-handed weapon
    // from the first.
    const bool clear =
        (itemId != 0 && IsTwoHandedWeapon(items, actor.GetInitialEquip(kWeapon))) || IsTwoHandedWeapon(items, itemId);
    if (clear) actor.SetInitialEquip(kWeapon, 0);
    return clear;
}

int NowValue(const TNoxPlayerItem& actor, int param, const TNoxItem& items, bool equipByClass, int classCount) {
    // A damaged initial level names no value, so there is nothing to add to.
    if (actor.InitialLevel < 1 || actor.InitialLevel > TParamCurves::MaxLevel) return 0;
    // Summed in 64 bits so that several large changes cannot overflow before the final clamp.
    long long value = actor.GetParam(param, actor.InitialLevel);
    if (param < TParamCurves::paramAttack || param > TParamCurves::paramAgility) return static_cast<int>(value);
    for (int slot = 0; slot < TNoxPlayerItem::EquipSlots; ++slot) {
        const int id = actor.GetInitialEquip(slot);
        const TNoxItemItem* item = id > 0 ? items.Find(id) : nullptr;
        // An item the actor may no longer use stays in its slot but adds nothing. The same item in
        // two slots counts twice.
        if (!item || !UsableBy(*item, actor, equipByClass, classCount)) continue;
        switch (param) {
        case TParamCurves::paramAttack: value += item->AttackChange; break;
        case TParamCurves::paramDefense: value += item->DefenseChange; break;
        case TParamCurves::paramSpirit: value += item->SpiritChange; break;
        default: value += item->AgilityChange; break;
        }
    }
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

void SortLearnings(TCatalog& learnings) {
    // The casts are unchecked, so the catalog must hold only skill learning rows. Rows (level 5,
    // skill 12), (3, 40), (5, 2) end up as (3, 40), (5, 2), (5, 12).
    learnings.Sort([](const TCatalogBaseItem& a, const TCatalogItem& b) {
        const auto& x = static_cast<const TNoxSkillLearningItem&>(a);
        const auto& y = static_cast<const TNoxSkillLearningItem&>(b);
        if (x.Level != y.Level) return x.Level < y.Level ? -1 : 1;
        if (x.SkillId != y.SkillId) return x.SkillId < y.SkillId ? -1 : 1;
        return 0;
    });
}

TLearningChoices LearningChoices(int skillCount, const std::vector<int>& excluded, int rememberedSkill) {
    // Indexed by skill id, so element 0 is unused and a negative count still gives a valid
    // one-element vector.
    std::vector<bool> out(static_cast<size_t>(std::max(skillCount, 0)) + 1, false);
    for (int id : excluded)
        if (id >= 1 && id <= skillCount) out[static_cast<size_t>(id)] = true;
    TLearningChoices choices;
    for (int id = 1; id <= skillCount; ++id) {
        if (out[static_cast<size_t>(id)]) continue;
        // Taken before the push, so the size is the line this id will get. With 5 skills, 2 and 3
        // excluded and 3 remembered, Ids is 1, 4, 5 and Selected is 1.
        if (choices.Selected < 0 && id >= rememberedSkill) choices.Selected = static_cast<int>(choices.Ids.size());
        choices.Ids.push_back(id);
    }
    if (choices.Selected < 0 && !choices.Ids.empty()) choices.Selected = 0;
    return choices;
}

TCommandSlotView RebuildCommandSlots(TBattleCommandSlots& slots, int commandCount) {
    constexpr int kSlots = TBattleCommandSlots::UsedSlots;
    TCommandSlotView view;
    // Counting stops at the first slot without a command, so commands after a gap are dropped.
    // With 8 commands, slots 2, 5, 0, 3, -1, -1 give Valid 2 and become 2, 5, 0, -1, -1, -1.
    while (view.Valid < kSlots) {
        const int32_t id = slots.GetCommand(view.Valid);
        if (id < 1 || id > commandCount) break;
        ++view.Valid;
    }
    std::array<int32_t, kSlots> kept{};
    for (int s = 0; s < kSlots; ++s) {
        const int32_t value = s < view.Valid ? slots.GetCommand(s) : s == view.Valid ? 0 : -1;
        slots.SetCommand(s, value);
        kept[static_cast<size_t>(s)] = value;
    }
    // Covers the kept slots and the one empty slot after them. The second bound matters when every
    // slot is valid and no empty one follows.
    for (int s = 0; s <= view.Valid && s < kSlots; ++s) {
        view.Enabled[static_cast<size_t>(s)] = true;
        std::vector<int>& ids = view.Candidates[static_cast<size_t>(s)];
        ids.push_back(0);
        for (const int32_t id : SlotCandidates(std::span(kept).first(static_cast<size_t>(view.Valid)), s, commandCount))
            ids.push_back(id);
    }
    return view;
}

void ReflectClass(TNoxPlayerItem& actor, const TNoxJobItem& job, int stateCount, int attribCount) {
    actor.TwoWeapons = job.TwoWeapons;
    actor.FixedEquipment = job.FixedEquipment;
    actor.AiControl = job.AiControl;
    actor.StrongDefense = job.StrongDefense;
    // Resizing comes first because the loop below runs over the new count.
    actor.StateRanks.Resize(stateCount, actor.StateRanks.Default());
    for (int id = 1; id <= actor.StateRanks.Count(); ++id) actor.SetStateRank(id, job.GetStateRank(id));
    actor.AttribRanks.Resize(attribCount, actor.AttribRanks.Default());
    for (int id = 1; id <= actor.AttribRanks.Count(); ++id) actor.SetAttribRank(id, job.GetAttribRank(id));
    actor.Parameters = job.Parameters;
    actor.ExpBase = job.ExpBase;
    actor.ExpIncrease = job.ExpIncrease;
    actor.ExpCorrection = job.ExpCorrection;
    // Without the clearing, reflecting a class twice would list its skills twice.
    actor.Learning.Clear();
    for (int i = 0; i < job.Learning.Count(); ++i) {
        TNoxPlayerLearningItem& learning = actor.Learning.Append();
        learning.Level = job.Learning[i].Level;
        learning.SkillId = job.Learning[i].SkillId;
    }
    actor.BattlerAnimation = job.BattlerAnimation;
    for (int slot = 0; slot < TBattleCommandSlots::UsedSlots; ++slot)
        actor.SetBattleCommand(slot, job.GetBattleCommand(slot));
}

} // namespace zev
