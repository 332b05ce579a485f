/*
 * Decides what the item and skill pages show for a kind and mends record values that point past
 * the end of their tables. A panel entry pairs a name with a bit mask of kinds, which PanelShown
 * tests. The repair functions change the record in place and report which fields differed. The
 * pose, weapon and animation lookups answer null or no value for what is missing.
 */
#include "database/core/ItemSkillRules.h"

#include "database/core/ActorRules.h"
#include "platform/Cp936.h"

#include <initializer_list>

namespace zev {

namespace {

// Bit n stands for kind n, so kinds 1 and 3 give 0x0A. A kind must lie in 0..31 for the shift to
// be valid.
constexpr uint32_t Kinds(std::initializer_list<int> kinds) {
    uint32_t mask = 0;
    for (int kind : kinds) mask |= 1u << kind;
    return mask;
}
constexpr uint32_t KindRange(int first, int last) {
    uint32_t mask = 0;
    for (int kind = first; kind <= last; ++kind) mask |= 1u << kind;
    return mask;
}

constexpr uint32_t kWeapon = Kinds({itWeapon});
constexpr uint32_t kArmour = KindRange(itShield, itAccessory);
constexpr uint32_t kEquipment = kWeapon | kArmour;

// Panels sharing a place on the item page; empty frames fill the rest.
constexpr TKindPanel kItemPanels[] = {
    {"GroupUses", KindRange(itMedicine, itSwitch)},
    {"GroupHand", kWeapon},
    {"GroupWeaponValues", kWeapon},
    {"GroupWeaponOptions", kWeapon},
    {"GroupBattleAnimation", kWeapon},
    {"GroupAttackAnimation", kWeapon},
    {"GroupParameters", kEquipment},
    {"GroupInvokesSkill", kEquipment},
    {"GroupAttributes", kEquipment},
    {"GroupStates", kEquipment},
    {"GroupArmourOptions", kArmour},
    {"GroupUsability", KindRange(itWeapon, itSpecial)},
    {"GroupMedicineRange", Kinds({itMedicine})},
    {"GroupMedicine", Kinds({itMedicine})},
    {"GroupBookSkill", Kinds({itBook})},
    {"GroupSeed", Kinds({itSeed})},
    {"GroupSpecialSkill", Kinds({itSpecial})},
    {"GroupMessage", Kinds({itSpecial})},
    {"GroupSwitch", Kinds({itSwitch})},
    {"GroupPlaces", Kinds({itSwitch})},
};

// The trailing true is FromFour, which extends a panel to kinds 4 and up, the skill subsets listed
// by SkillKindNames, without a bit for them.
constexpr TKindPanel kSkillPanels[] = {
    {"GroupPose", Kinds({stOrdinary}), true},
    {"GroupEffect", Kinds({stOrdinary}), true},
    {"GroupBattleAnimation", Kinds({stOrdinary}), true},
    {"GroupSound", Kinds({stTeleport, stEscape, stSwitch})},
    {"GroupSwitch", Kinds({stSwitch})},
    {"GroupPlaces", Kinds({stSwitch})},
};

// Changes a value and answers whether it differed.
template <class T>
bool Repair(T& value, T to) {
    // A value already at its target is no repair: SkillId 1 with an empty skill table stays 1 and
    // reports false.
    if (value == to) return false;
    value = to;
    return true;
}

} // namespace

int TopUpCBAData(TNoxCBAData& data, int actorCount) {
    int added = 0;
    // The second bound ends the loop at the table limit, so the data may still hold fewer than
    // actorCount entries afterwards.
    while (data.Count() < actorCount && data.Count() < kMaxTableCount) {
        data.Append();
        ++added;
    }
    return added;
}

TItemRepairs RepairItemOnSelect(TNoxItemItem& item, int animationCount, int skillCount, int actorCount) {
    TItemRepairs done;
    if (item.IsWeapon() && item.BattleAnimation > animationCount)
        done.BattleAnimation = Repair(item.BattleAnimation, 1);
    if (item.SkillId > skillCount) done.SkillId = Repair(item.SkillId, 1);
    // PreviewActor counts from 0, so a value equal to actorCount is already outside; the ids above
    // count from 1 and may equal their count.
    if (item.PreviewActor >= actorCount) done.PreviewActor = Repair(item.PreviewActor, -1);
    return done;
}

TSkillRepairs RepairSkillOnSelect(TNoxSkillItem& skill, int kindCount, int animationCount, int actorCount) {
    TSkillRepairs done;
    // The type is spelt out because the literal 0 is an int and would clash with the uint8_t field
    // in template deduction.
    if (skill.SkillType >= kindCount) done.SkillType = Repair<uint8_t>(skill.SkillType, 0);
    if (skill.BattleAnimation > animationCount) done.BattleAnimation = Repair(skill.BattleAnimation, 1);
    if (skill.PreviewActor >= actorCount) done.PreviewActor = Repair(skill.PreviewActor, 0);
    return done;
}

std::vector<std::string> SkillKindNames(const TNoxBattle& battle) {
    std::vector<std::string> names;
    // The four fixed names take kinds 0 to 3, so the first subset command becomes kind 4.
    for (const char* fixed : {"一般", "传送", "逃走", "开关"}) names.push_back(Utf8ToCp936(fixed));
    for (const auto& entry : battle.Commands) {
        const auto& command = static_cast<const TNoxBattleCMDItem&>(*entry);
        if (command.Kind == bckSkillSubset) names.push_back(command.Name);
    }
    return names;
}

TSkillScopeCaptions SkillScopeCaptions(int scope) {
    if (scope < ssUser) return {"降低能力值", "攻击属性", "降低属性防御", "变化", "治疗"};
    return {"提升能力值", "防御属性", "提升属性防御", "治疗", "变化"};
}

std::span<const TKindPanel> ItemKindPanels() { return kItemPanels; }
std::span<const TKindPanel> SkillKindPanels() { return kSkillPanels; }

bool PanelShown(const TKindPanel& panel, int kind) {
    if (kind < 0) return false;
    // Tested before the mask, as subset kinds have no bit there and may exceed 31, where the shift
    // would be undefined.
    if (kind >= 4 && panel.FromFour) return true;
    return kind < 32 && (panel.Kinds >> kind & 1u) != 0;
}

TItemKindCaptions ItemKindCaptions(int kind, int stateMode) {
    if (kind == itWeapon)
        return {"设定装备可能", "攻击属性", "变化", "治疗", stateMode == 0 ? "状态变化几率" : "状态治疗几率",
                true,           true};
    if (kind >= itShield && kind <= itAccessory)
        return {"设定装备可能", "防御属性", "防止", "变化", "状态防止几率", stateMode == 0, true};
    return {"设定使用可能", "", "", "", "", false, false};
}

std::vector<std::string> UsabilityLines(bool byClass, const TNoxPlayer& actors, const TNoxJob& classes) {
    std::vector<std::string> lines;
    if (byClass) {
        lines.push_back(Utf8ToCp936("(无)"));
        for (const auto& entry : classes) lines.push_back(entry->Name);
    } else {
        for (const auto& entry : actors) lines.push_back(entry->Name);
    }
    return lines;
}

std::vector<int> UsableActors(const TNoxItemItem& item, const TNoxPlayer& actors, bool byClass, int classCount) {
    std::vector<int> usable;
    for (int index = 0; index < actors.Count(); ++index)
        if (UsableBy(item, actors[index], byClass, classCount)) usable.push_back(index);
    return usable;
}

std::vector<const char*> PoseMovementNames(int scope) {
    std::vector<const char*> names{"不会移动", "向前一步", "跳前一步"};
    // Added last, so the first three names keep their indexes whatever the scope.
    if (scope < ssUser) names.push_back("到敌前移动");
    return names;
}

const TNoxBattleMyCharacterItem* PoseOf(const TNoxAnimation2Item& set, int pose) {
    return pose >= 0 ? set.Poses.Items(pose) : nullptr;
}

const TNoxCBAWeaponItem* WeaponOf(const TNoxAnimation2Item& set, int weapon) {
    return weapon >= 0 ? set.Weapons.Items(weapon) : nullptr;
}

bool RepairBattlerSet(int32_t& setId, int setCount) {
    // Set 1 is the fallback itself, so it counts as unchanged even when there are no sets.
    if (setId <= setCount || setId == 1) return false;
    setId = 1;
    return true;
}

std::optional<int32_t> PoseAnimationId(const TNoxBattleMyCharacterItem* pose) {
    if (!pose || pose->PoseKind != 1) return std::nullopt;
    return pose->Animation;
}

std::optional<int32_t> AttackAnimationId(const TNoxCBADataItem* setting, const TNoxAnimation2Item* set) {
    if (!setting) return std::nullopt;
    // The setting's own animation wins; otherwise the set's attack pose decides, and a missing set
    // passes null on, which ends in no value.
    if (setting->AnimationKind == 1) return setting->Animation;
    return PoseAnimationId(set ? PoseOf(*set, kAttackPose) : nullptr);
}

} // namespace zev
