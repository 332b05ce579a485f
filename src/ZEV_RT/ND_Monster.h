#pragma once
// Enemies and their action patterns: picture, stats, rewards, ranks against conditions
// (default rank B) and attributes (default rank C), and the actions the enemy chooses
// from with the conditions under which each may be chosen.
#include "ZEV_RT/BattlerTraits.h"

namespace zev {

// One action pattern (its Name is not stored).
class TNoxMonsterActItem : public TCatalogItem {
public:
    uint8_t ActionKind = 0;  // 0 a basic action, 1 a skill, 2 transformation
    uint8_t BasicAction = 0; // 0 attack, 1 double attack, 2 defend, 3 wait, 4 charge,
                             // 5 self-destruct, 6 flee, 7 do nothing
    int32_t SkillId = 0;
    int32_t TransformInto = 0; // enemy id
    uint8_t ConditionKind = 0; // 0 always, 1 switch, 2 turn, 3 members left, 4 own HP,
                               // 5 own MP, 6 party level, 7 party exhaustion
    int32_t ConditionMin = 0;
    int32_t ConditionMax = 0;
    int32_t ConditionSwitch = 0; // the switch of condition kind 1
    uint8_t SwitchOnAfter = 0;
    int32_t SwitchOnId = 0;
    uint8_t SwitchOffAfter = 0;
    int32_t SwitchOffId = 0;
    int32_t Priority = 0; // 1..100

    TNoxMonsterActItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxMonsterAct : public TCatalogOf<TNoxMonsterActItem> {
public:
    int32_t MaxCount() const override { return 500; } // action patterns of an enemy
};

class TNoxMonsterItem : public TNoxRankedItem<1, 2> {
public:
    std::string PictureName; // "Monster" material
    int32_t Hue = 0;         // hue rotation in degrees
    int32_t MaxHp = 0;
    int32_t MaxMp = 0;
    int32_t Attack = 0;
    int32_t Defense = 0;
    int32_t Spirit = 0;
    int32_t Agility = 0;
    uint8_t Translucent = 0;
    int32_t Exp = 0;
    int32_t Gold = 0;
    int32_t DropItem = 0; // item id, 0 none
    int32_t DropChance = 0;
    uint8_t CanCritical = 0;
    int32_t CriticalRate = 0;
    uint8_t MissOften = 0;
    uint8_t Flying = 0;
    TNoxMonsterAct Actions;

    TNoxMonsterItem() { Clear(); }
    TFieldTable Fields() const override;
    // Defaults everywhere, no ranks, exactly one action (id 1) in its cleared state.
    void Clear() override;
};

class TNoxMonster : public TCatalogOf<TNoxMonsterItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的敌方角色。"; }
};

} // namespace zev
