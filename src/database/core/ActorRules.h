#pragma once
// The rules of the actor and class pages: who may equip an item, the equipment boxes'
// choices and their two-handed clearing, the parameter values shown, the learned
// skills' order and choices, and the battle command slots.
#include "ZEV_RT/BattlerTraits.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Player.h"

#include <array>
#include <vector>

namespace zev {

// The class an actor counts as: its ClassId when that names one of classCount classes,
// else 0 (no class).
int EffectiveClassId(const TNoxPlayerItem& actor, int classCount);

// Whether the actor may equip or use the item: with equipment by class the item's class
// flag at class + 1 (1 standing for no class), else its actor flag at the actor's id;
// a flag outside its array counts as set.
bool UsableBy(const TNoxItemItem& item, const TNoxPlayerItem& actor, bool equipByClass, int classCount);

// The ids each equipment box offers (weapon, shield, armour, helmet, accessory), in
// table order; under TwoWeapons the second box offers the weapons.
using TEquipmentLists = std::array<std::vector<int>, TNoxPlayerItem::EquipSlots>;
TEquipmentLists EquipmentLists(const TNoxPlayerItem& actor, const TNoxItem& items, bool equipByClass, int classCount);

// A weapon of the table that takes both hands.
bool IsTwoHandedWeapon(const TNoxItem& items, int itemId);

// The load repair: a two-handed weapon in either of the first two slots empties the
// second slot. True when a slot changed.
bool TwoHandedCorrection(TNoxPlayerItem& actor, const TNoxItem& items);
// A choice in the weapon box: stores it and empties the second slot when the new weapon
// or the second slot's item takes both hands. True when the second slot was emptied.
bool WeaponChosen(TNoxPlayerItem& actor, int weaponId, const TNoxItem& items);
// A choice in the second box: stores it and empties the weapon slot when the choice is
// an item and the weapon takes both hands, or when the choice itself does. True when the
// weapon slot was emptied.
bool ShieldChosen(TNoxPlayerItem& actor, int itemId, const TNoxItem& items);

// The value a thumbnail shows: the parameter at the initial level, plus, for attack,
// defence, spirit and agility, the matching change of every equipped item the actor may
// use; 0 for an initial level outside 1..99.
int NowValue(const TNoxPlayerItem& actor, int param, const TNoxItem& items, bool equipByClass, int classCount);

// Orders the learned skills by level, then skill id, and renumbers them.
void SortLearnings(TCatalog& learnings);

// The skills the learning dialog offers (ids 1..skillCount not excluded, in order) and
// the line chosen first: the first id at least the remembered one, else line 0; -1 when
// none is offered.
struct TLearningChoices {
    std::vector<int> Ids;
    int Selected = -1;
};
TLearningChoices LearningChoices(int skillCount, const std::vector<int>& excluded, int rememberedSkill);

// The battle command slots made consistent: the leading slots naming a command are
// kept, the next slot is emptied (0) and the rest switched off (-1). Answers each box's
// enabling and candidates: "(无)" (0) first, then the commands none of the other
// leading slots holds (SlotCandidates); empty for a disabled box.
struct TCommandSlotView {
    int Valid = 0; // the leading slots that name a command
    std::array<bool, TBattleCommandSlots::UsedSlots> Enabled{};
    std::array<std::vector<int>, TBattleCommandSlots::UsedSlots> Candidates;
};
TCommandSlotView RebuildCommandSlots(TBattleCommandSlots& slots, int commandCount);

// Copies the class onto the actor: the four options, the condition and attribute ranks
// (the arrays sized to stateCount and attribCount entries, each the class's rank for its
// id), the six curves, the three experience values, the learned skills (in the class's
// order), the battler set and the six used battle command slots. The actor's name,
// pictures, levels, equipment and class stay.
void ReflectClass(TNoxPlayerItem& actor, const TNoxJobItem& job, int stateCount, int attribCount);

} // namespace zev
