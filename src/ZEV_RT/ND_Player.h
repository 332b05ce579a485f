#pragma once
// Actors: the playable characters, with names and graphics, levels, the same groups of
// fields as a class (options, curves, learned skills, ranks, battle commands, battler
// animation), initial equipment, class and battle position.
#include "ZEV_RT/BattlerTraits.h"

namespace zev {

class TNoxPlayerLearningItem : public TNoxSkillLearningItem {};

class TNoxPlayerLearning : public TCatalogOf<TNoxPlayerLearningItem> {
public:
    int32_t MaxCount() const override { return 500; } // skills learned by level
};

class TNoxPlayerItem : public TNoxRankedItem<2, 2> {
public:
    static constexpr int EquipSlots = 5; // weapon, shield, armour, helmet, accessory

    std::string Title;
    std::string CharName; // walking graphic, "CharSet" material
    int32_t CharIndex = 0;
    uint8_t Translucent = 0;
    int32_t InitialLevel = 0;
    int32_t MaxLevel = 0;
    uint8_t CanCritical = 0;
    int32_t CriticalRate = 0; // a critical hit once in this many attacks
    std::string FaceName;     // "FaceSet" material
    int32_t FaceIndex = 0;
    uint8_t TwoWeapons = 0;
    uint8_t FixedEquipment = 0;
    uint8_t AiControl = 0;
    uint8_t StrongDefense = 0;
    TParamCurves Parameters;
    int32_t ExpBase = 0;
    int32_t ExpIncrease = 0;
    int32_t ExpCorrection = 0;
    TFixedArray<uint16_t, EquipSlots> InitialEquipment; // item ids, 0 none
    int32_t UnarmedAnimation = 0;                       // battle animation of an attack without a weapon
    TNoxPlayerLearning Learning;
    uint8_t Reserved66 = 0;
    std::string Reserved67;
    int32_t ClassId = 0; // 0 none
    int32_t BattlerAnimation = 0;
    int32_t Reserved58 = 0;
    TBattleCommandSlots BattleCommands;
    int32_t BattleX = 0; // battle position when actors are placed by hand
    int32_t BattleY = 0;
    int32_t Reserved64 = 0;

    TNoxPlayerItem() { Clear(); }
    TFieldTable Fields() const override;
    // Defaults everywhere, curves 1 (max MP 0), all seven command slots switched off.
    void Clear() override;

    int GetParam(int param, int level) const { return Parameters.GetParam(param, level); }
    void SetParam(int param, int level, int value) { Parameters.SetParam(param, level, value); }
    // The item id in slot 0..4 (unsigned 16-bit), 0 for any other slot.
    int GetInitialEquip(int slot) const { return InitialEquipment.Get(slot); }
    // Stores the low 16 bits; ignored for a slot outside 0..4.
    void SetInitialEquip(int slot, int itemId) { InitialEquipment.Set(slot, static_cast<uint16_t>(itemId)); }
    int32_t GetBattleCommand(int slot) const { return BattleCommands.GetCommand(slot); }
    void SetBattleCommand(int slot, int32_t commandId) { BattleCommands.SetCommand(slot, commandId); }
};

class TNoxPlayer : public TCatalogOf<TNoxPlayerItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的主角。"; }
};

} // namespace zev
