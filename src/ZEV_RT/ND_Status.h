#pragma once
// Conditions: the states an actor or enemy can be in. Condition 1 is the knocked-out
// state: created or cleared with id 1 it lasts outside battle, has colour 5, priority 100
// and cannot act, and loading it always empties its third and fourth message.
#include "ZEV_RT/Catalog.h"

namespace zev {

class TNoxStatusItem : public TCatalogItem {
public:
    uint8_t StatusKind = 0;  // 0 lasts only in battle, 1 lasts outside battle
    int32_t Colour = 0;      // index into the colour picker's palette
    int32_t Priority = 0;    // 0..100
    uint8_t Restriction = 0; // 0 none, 1 cannot act, 2 attacks enemies, 3 attacks allies
    int32_t RateA = 0;       // affliction chance in percent against resistance ranks A..E
    int32_t RateB = 0;
    int32_t RateC = 0;
    int32_t RateD = 0;
    int32_t RateE = 0;
    int32_t RecoveryTurns = 0;  // natural recovery after this many turns ...
    int32_t RecoveryChance = 0; // ... with this chance per turn
    int32_t ShockRecovery = 0;  // recovery chance when hit by a physical attack
    int32_t ParamChange = 0;    // 0 halved, 1 doubled, 2 no change
    uint8_t AffectAttack = 0;   // the parameters ParamChange acts on
    uint8_t AffectDefense = 0;
    uint8_t AffectMind = 0;
    uint8_t AffectAgility = 0;
    int32_t HitRate = 0;
    uint8_t EvadeAll = 0;
    uint8_t ReflectMagic = 0;
    uint8_t FixedEquipment = 0;
    int32_t BattlerAnimation = 0; // battler pose shown, 0..31
    uint8_t RestrictPhysical = 0;
    int32_t PhysicalLimit = 0;
    uint8_t RestrictMental = 0;
    int32_t MentalLimit = 0;
    int32_t HpChangeKind = 0; // 0 decrease, 1 increase, 2 no change
    int32_t MpChangeKind = 0;
    std::string Message1; // the five message texts
    std::string Message2;
    std::string Message3;
    std::string Message4;
    std::string Message5;
    int32_t HpBattlePercent = 0;
    int32_t HpBattlePoints = 0;
    int32_t HpMapSteps = 0;
    int32_t HpMapPoints = 0;
    int32_t MpBattlePercent = 0;
    int32_t MpBattlePoints = 0;
    int32_t MpMapSteps = 0;
    int32_t MpMapPoints = 0;

    TNoxStatusItem() { Clear(); }
    TFieldTable Fields() const override;
    // A record numbered for the first time takes the initial values of its id.
    void SetId(int32_t value) override;
    void Clear() override;
    void DescribeStoredField(int id, TCatalogFieldView& v) const override;

protected:
    void Loaded() override;
};

class TNoxStatus : public TCatalogOf<TNoxStatusItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的状态。"; }
};

} // namespace zev
