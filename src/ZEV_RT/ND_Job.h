#pragma once
// Classes: growth and experience curves, skills learned by level, ranks against
// conditions and attributes, options, battle commands and the battler animation set that
// actors of the class take over.
#include "ZEV_RT/BattlerTraits.h"

namespace zev {

class TNoxJobLearningItem : public TNoxSkillLearningItem {};

class TNoxJobLearning : public TCatalogOf<TNoxJobLearningItem> {
public:
    int32_t MaxCount() const override { return 500; } // skills learned by level
};

class TNoxJobItem : public TNoxRankedItem<2, 2> {
public:
    std::string Reserved2;
    uint8_t TwoWeapons = 0;     // two weapons instead of weapon and shield
    uint8_t FixedEquipment = 0; // the equipment cannot be changed
    uint8_t AiControl = 0;      // acts by itself in battle
    uint8_t StrongDefense = 0;
    TParamCurves Parameters;
    int32_t ExpBase = 0;
    int32_t ExpIncrease = 0;
    int32_t ExpCorrection = 0;
    TNoxJobLearning Learning;
    int32_t BattlerAnimation = 0; // battler animation set id
    TBattleCommandSlots BattleCommands;

    TNoxJobItem() { Clear(); }
    TFieldTable Fields() const override;
    // Defaults everywhere, curves 1 (max MP 0), command slots 0..5 switched off; slot 6
    // keeps what it holds.
    void Clear() override;

    int GetParam(int param, int level) const { return Parameters.GetParam(param, level); }
    void SetParam(int param, int level, int value) { Parameters.SetParam(param, level, value); }
    int32_t GetBattleCommand(int slot) const { return BattleCommands.GetCommand(slot); }
    void SetBattleCommand(int slot, int32_t commandId) { BattleCommands.SetCommand(slot, commandId); }
};

class TNoxJob : public TCatalogOf<TNoxJobItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的职业。"; }
};

} // namespace zev
