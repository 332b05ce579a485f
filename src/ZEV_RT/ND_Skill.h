#pragma once
// Skills: the special abilities actors learn, items teach or fire and enemies use. One
// record class serves the four skill types; each skill carries its own per-actor battle
// animation list.
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_System.h"

namespace zev {

enum TNoxSkillType : uint8_t { stOrdinary = 0, stTeleport, stEscape, stSwitch };
enum TNoxSkillScope : uint8_t { ssOneEnemy = 0, ssAllEnemies, ssUser, ssOneAlly, ssAllAllies };

class TNoxSkillItem : public TCatalogItem {
public:
    std::string Description;
    std::string Reserved3;
    std::string Reserved4;
    int32_t Reserved7 = 0;
    uint8_t SkillType = 0;
    int32_t MpCost = 0;
    uint8_t Scope = 0;
    int32_t SwitchId = 0;
    int32_t BattleAnimation = 0;
    TNoxSound Sound;
    uint8_t UsableOnField = 0;
    uint8_t UsableInBattle = 0;
    int32_t AttackInfluence = 0;
    int32_t SpiritInfluence = 0;
    int32_t Variance = 0;
    int32_t BaseEffect = 0;
    int32_t SuccessRate = 0;
    uint8_t AffectHp = 0;
    uint8_t AffectMp = 0;
    uint8_t AffectAttack = 0;
    uint8_t AffectDefense = 0;
    uint8_t AffectSpirit = 0;
    uint8_t AffectAgility = 0;
    uint8_t Absorb = 0;
    uint8_t IgnoreDefense = 0;
    TByteArray StateFlags{0};  // per condition id
    TByteArray AttribFlags{0}; // per attribute id
    uint8_t AffectAttribDefense = 0;
    int32_t MpCostKind = 0; // 0 in points, 1 in percent
    int32_t MpCostPercent = 0;
    int32_t StateEffect = 0;
    uint8_t Reserved39 = 0;
    TNoxCBAData BattleAnimations; // per actor id
    int32_t PreviewActor = 0;     // actor index last chosen in the battle animation dialog, -1 none

    TNoxSkillItem() { Clear(); }
    TFieldTable Fields() const override;
    // Defaults everywhere, no flag arrays, one default battle animation entry (id 1).
    void Clear() override;

    // 0 for an id outside the arrays; setting outside is ignored.
    void SetStateCount(int32_t count) { StateFlags.Resize(count, 0); }
    int GetStateFlag(long id) const { return StateFlags.Get(id); }
    void SetStateFlag(long id, int value) { StateFlags.Set(id, static_cast<uint8_t>(value)); }
    void SetAttribCount(int32_t count) { AttribFlags.Resize(count, 0); }
    int GetAttribFlag(long id) const { return AttribFlags.Get(id); }
    void SetAttribFlag(long id, int value) { AttribFlags.Set(id, static_cast<uint8_t>(value)); }
};

class TNoxSkill : public TCatalogOf<TNoxSkillItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的特殊技能。"; }
};

} // namespace zev
