#pragma once
// Groups of fields that classes, actors and enemies share: growth curves, battle command
// slots, ranks against conditions and attributes, and the skills learned by level.
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/DataBaseLinks.h"
#include "ZEV_RT/FixedArrays.h"

#include <cstdint>

namespace zev {

// Growth curves: 6 parameters x 99 levels of unsigned 16-bit values, parameter-major
// (parameter p, level L at element 99p + L - 1), stored as one fixed chunk.
struct TParamCurves : TFixedArray<uint16_t, 6 * 99> {
    static constexpr int ParamCount = 6;
    static constexpr int MaxLevel = 99;
    enum : int { paramMaxHp = 0, paramMaxMp, paramAttack, paramDefense, paramSpirit, paramAgility };

    // 0 when the parameter is outside 0..5 or the level outside 1..99.
    int GetParam(int param, int level) const;
    // Stores the low 16 bits; ignored outside those ranges.
    void SetParam(int param, int level, int value);
    // Every value 1, except max MP, 0.
    void Reset();
};
static_assert(sizeof(TParamCurves) == 1188);

// Battle commands: seven 32-bit slots. Slots 0..5 hold battle command ids (0 none,
// -1 switched off); slot 6 is carried in the file and nothing reads or sets it.
struct TBattleCommandSlots : TFixedArray<int32_t, 7> {
    static constexpr int UsedSlots = 6;

    // -1 for a slot outside 0..5.
    int32_t GetCommand(int slot) const { return slot >= 0 && slot < UsedSlots ? Get(slot) : -1; }
    // Ignored for a slot outside 0..5.
    void SetCommand(int slot, int32_t commandId) {
        if (slot >= 0 && slot < UsedSlots) Set(slot, commandId);
    }
};
static_assert(sizeof(TBattleCommandSlots) == 28);

// A table entry with ranks against conditions and attributes (0..4, shown as A..E): one
// byte per 1-based condition or attribute id; ids outside an array answer its default
// rank. Each array is stored cut to the smaller of the size of the table it indexes and
// the position of its last entry that differs from the default (the rows of the record
// classes' field tables say so with CutTo); a save through the record cuts it in memory
// too.
template <uint8_t StateDefault, uint8_t AttribDefault>
class TNoxRankedItem : public TCatalogItem {
public:
    TByteArray StateRanks{StateDefault};
    TByteArray AttribRanks{AttribDefault};

    void SetStateRankCount(int32_t count) { StateRanks.Resize(count, StateDefault); }
    int GetStateRank(long id) const { return StateRanks.Get(id); }
    void SetStateRank(long id, int rank) { StateRanks.Set(id, static_cast<uint8_t>(rank)); }
    void SetAttribRankCount(int32_t count) { AttribRanks.Resize(count, AttribDefault); }
    int GetAttribRank(long id) const { return AttribRanks.Get(id); }
    void SetAttribRank(long id, int rank) { AttribRanks.Set(id, static_cast<uint8_t>(rank)); }
};

// One skill learned at a level (the entries of a class's or an actor's learning list).
class TNoxSkillLearningItem : public TCatalogItem {
public:
    int32_t Level = 1;
    int32_t SkillId = 1;

    TNoxSkillLearningItem() { Clear(); }
    TFieldTable Fields() const override;
};

} // namespace zev
