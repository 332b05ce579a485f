#pragma once
// The rules of the item and skill pages: the per-actor battle animation list kept one
// entry per actor, the stale references repaired when an entry is selected, the skill
// kinds offered, the captions by skill scope and by item kind, which panels each kind
// shows, and who may equip an item.
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zev {

// Appends cleared entries with the next ids until the list holds one per actor (entry i
// for actor i + 1). Never removes. Answers the number of entries added.
int TopUpCBAData(TNoxCBAData& data, int actorCount);

// What a repair at selection changed.
struct TItemRepairs {
    bool BattleAnimation = false;
    bool SkillId = false;
    bool PreviewActor = false;
};
// The item page's repairs: a weapon's BattleAnimation above the animations becomes 1;
// a SkillId above the skills becomes 1; a PreviewActor at or beyond the actors becomes
// -1. Ids of 0 or below are kept (they show no selection).
TItemRepairs RepairItemOnSelect(TNoxItemItem& item, int animationCount, int skillCount, int actorCount);

struct TSkillRepairs {
    bool SkillType = false;
    bool BattleAnimation = false;
    bool PreviewActor = false;
};
// The skill page's repairs: a SkillType not below the kind combo's item count becomes
// 0; a BattleAnimation above the animations becomes 1; a PreviewActor at or beyond the
// actors becomes 0.
TSkillRepairs RepairSkillOnSelect(TNoxSkillItem& skill, int kindCount, int animationCount, int actorCount);

// The skill kinds offered: the four fixed kinds, then the name of every battle command
// used for subdivided skills, in command order (in the model's text encoding).
std::vector<std::string> SkillKindNames(const TNoxBattle& battle);

// The captions that follow the skill's scope: enemies (0, 1) are lowered and attacked,
// the user and allies (2..4) raised and defended; the condition radios swap meaning.
struct TSkillScopeCaptions {
    const char* ParameterGroup;
    const char* AttributeGroup;
    const char* AttributeDefense; // the check box under the attribute list
    const char* StateRadio0;      // the radio of Tag 0
    const char* StateRadio1;      // the radio of Tag 1
};
TSkillScopeCaptions SkillScopeCaptions(int scope);

// One panel of a page and the kinds it is shown for (bit k: kind k).
struct TKindPanel {
    const char* Component;
    uint32_t Kinds;
    // Skills only: also shown for every kind from 4 on (the subdivided commands).
    bool FromFour = false;
};
std::span<const TKindPanel> ItemKindPanels();
std::span<const TKindPanel> SkillKindPanels();
// Whether a panel of the table is shown for the kind; a kind the table does not know
// (negative, or beyond the item kinds) shows nothing unless the row runs from 4 on.
bool PanelShown(const TKindPanel& panel, int kind);

// The captions and the rate edit that follow the item's kind and condition mode.
struct TItemKindCaptions {
    const char* UsabilityGroup;
    const char* AttributeGroup; // empty where the kind has no attribute list
    const char* StateRadio0;
    const char* StateRadio1;
    const char* RateGroup;
    bool RateEnabled = false;
    // Only equipment keeps an attached skill; other kinds clear InvokesSkill.
    bool KeepsInvokesSkill = false;
};
TItemKindCaptions ItemKindCaptions(int kind, int stateMode);

// The lines of the usability list: the actor names, or "(无)" then the class names (in
// the model's text encoding).
std::vector<std::string> UsabilityLines(bool byClass, const TNoxPlayer& actors, const TNoxJob& classes);

// The actor indexes (0-based, table order) that may equip the item: by class the item's
// class flag of the actor's class + 1 (an unknown class counts as none), else the actor
// flag; a flag beyond its array counts as set.
std::vector<int> UsableActors(const TNoxItemItem& item, const TNoxPlayer& actors, bool byClass, int classCount);

// The movements the skill pose dialog offers: moving in front of the enemy only for a
// skill aimed at enemies (scopes 0 and 1).
std::vector<const char*> PoseMovementNames(int scope);

// A battler set's pose or weapon graphic by its stored 0-based position; nullptr outside
// the set (a damaged or negative value shows and draws nothing).
const TNoxBattleMyCharacterItem* PoseOf(const TNoxAnimation2Item& set, int pose);
const TNoxCBAWeaponItem* WeaponOf(const TNoxAnimation2Item& set, int weapon);

// An actor's battler set beyond the sets becomes set 1 (ids of 0 or below are kept:
// they show nothing). Answers whether it changed.
bool RepairBattlerSet(int32_t& setId, int setCount);

// The pose of a battler set an actor attacks with ("右手攻击"), a 0-based position.
inline constexpr int kAttackPose = 1;
// The battle animation a pose plays: its Animation when the pose is a battle
// animation (PoseKind 1); none for a picture pose or no pose.
std::optional<int32_t> PoseAnimationId(const TNoxBattleMyCharacterItem* pose);
// The battle animation an actor's attack with a weapon plays: the setting's Animation
// when the setting chooses one (AnimationKind 1), else the animation of the battler
// set's attack pose; none without a setting.
std::optional<int32_t> AttackAnimationId(const TNoxCBADataItem* setting, const TNoxAnimation2Item* set);

} // namespace zev
