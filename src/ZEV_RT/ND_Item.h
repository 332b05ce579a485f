#pragma once
// Items: everything the party can own (ordinary items, weapons, four kinds of armour,
// medicine, books, seeds, special and switch items), and the per-actor battle animation
// of a weapon or skill (TNoxCBADataItem, kept per actor id in a TNoxCBAData).
#include "ZEV_RT/Catalog.h"

namespace zev {

// The battle animation of a weapon or skill for one actor (its Id is the actor id; its
// Name is not stored).
class TNoxCBADataItem : public TCatalogItem {
public:
    int32_t Reserved2 = 0;
    int32_t Pose = 0;          // skills: position of the battler pose used
    int32_t AnimationKind = 0; // 0 a battler weapon graphic, 1 a battle animation
    int32_t WeaponGraphic = 0; // position of the weapon graphic in the actor's battler set
    int32_t Animation = 0;     // battle animation id when AnimationKind is 1
    int32_t Movement = 0;      // 0 stays, 1 a step forward, 2 jumps forward, 3 in front of the target
    int32_t AfterImage = 0;
    int32_t Attacks = 0; // number of attacks minus 1
    uint8_t Ranged = 0;
    int32_t RangedGraphic = 0;
    int32_t RangedSpeed = 0; // 0 fast, 1 normal, 2 slow

    TNoxCBADataItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxCBAData : public TCatalogOf<TNoxCBADataItem> {
public:
    const char* LookupMessage() const override { return "没有指定任何 CBAData 。"; }
};

enum TNoxItemType : uint8_t {
    itOrdinary = 0,
    itWeapon,
    itShield,
    itArmour,
    itHelmet,
    itAccessory,
    itMedicine,
    itBook,
    itSeed,
    itSpecial,
    itSwitch,
};

class TNoxItemItem : public TCatalogItem {
public:
    std::string Description;
    uint8_t ItemType = 0;
    int32_t Price = 0;
    int32_t Uses = 0; // 0 unlimited
    int32_t AttackChange = 0;
    int32_t DefenseChange = 0;
    int32_t SpiritChange = 0;
    int32_t AgilityChange = 0;
    uint8_t TwoHanded = 0;
    int32_t MpCost = 0;
    int32_t HitRate = 0;
    int32_t CriticalBonus = 0;
    int32_t BattleAnimation = 0;
    uint8_t Preemptive = 0;
    uint8_t AttackTwice = 0;
    uint8_t AttackAll = 0;
    uint8_t OneHitKill = 0;
    uint8_t PreventOneHitKill = 0;
    uint8_t RaiseEvasion = 0;
    uint8_t HalfMpCost = 0;
    uint8_t NoTerrainDamage = 0;
    uint8_t MedicineRange = 0; // 0 one actor, 1 the whole party
    int32_t HpRecoveryRate = 0;
    int32_t HpRecovery = 0;
    int32_t MpRecoveryRate = 0;
    int32_t MpRecovery = 0;
    uint8_t FieldOnly = 0;
    uint8_t DeadOnly = 0;
    int32_t MaxHpGain = 0;
    int32_t MaxMpGain = 0;
    int32_t AttackGain = 0;
    int32_t DefenseGain = 0;
    int32_t SpiritGain = 0;
    int32_t AgilityGain = 0;
    uint8_t UseSkillMessage = 0;
    int32_t SkillId = 0;
    int32_t SwitchId = 0;
    uint8_t UsableOnField = 0;
    uint8_t UsableInBattle = 0;
    TByteArray ActorFlags{1};  // per actor id: may equip or use
    TByteArray StateFlags{0};  // per condition id
    TByteArray AttribFlags{0}; // per attribute id
    int32_t StateChance = 0;
    TNoxCBAData BattleAnimations; // per actor id
    uint8_t InvokesSkill = 0;
    // Flag 1: actors without a class; flag c + 1: class c.
    TByteArray ClassFlags{1};
    uint8_t Cursed = 0;
    int32_t StateEffect = 0;
    int32_t RangedTrajectory = 0;
    int32_t RangedTarget = 0;
    int32_t PreviewActor = 0; // actor index last chosen in the battle animation dialog, -1 none

    TNoxItemItem() { Clear(); }
    TFieldTable Fields() const override;
    // Defaults everywhere, no flag arrays, one default battle animation entry (id 1).
    void Clear() override;

    bool IsWeapon() const { return ItemType == itWeapon; }

    // 1 (allowed) for an id outside the arrays.
    int GetActorFlag(long id) const { return ActorFlags.Get(id); }
    int GetClassFlag(long id) const { return ClassFlags.Get(id); }
    // The array that the equipment-by-class setting selects: ClassFlags or ActorFlags.
    void SetUserCount(int32_t count);
    void SetUserFlag(long id, int value);
    void SetClassCount(int32_t count) { ClassFlags.Resize(count, 0); }
    void SetClassFlag(long id, int value) { ClassFlags.Set(id, static_cast<uint8_t>(value)); }

    // 0 for an id outside the arrays.
    void SetStateCount(int32_t count) { StateFlags.Resize(count, 0); }
    int GetStateFlag(long id) const { return StateFlags.Get(id); }
    void SetStateFlag(long id, int value) { StateFlags.Set(id, static_cast<uint8_t>(value)); }
    void SetAttribCount(int32_t count) { AttribFlags.Resize(count, 0); }
    int GetAttribFlag(long id) const { return AttribFlags.Get(id); }
    void SetAttribFlag(long id, int value) { AttribFlags.Set(id, static_cast<uint8_t>(value)); }

private:
    TByteArray& UserFlags();
};

class TNoxItem : public TCatalogOf<TNoxItemItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的物品。"; }
};

} // namespace zev
