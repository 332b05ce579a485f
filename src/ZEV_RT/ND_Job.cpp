/*
 * Describes the stored form of a class record and its reset state, in which one battle command
 * slot survives clearing.
 */
#include "ZEV_RT/ND_Job.h"

#include "ZEV_RT/DataBaseLinks.h"

namespace zev {

namespace {
using T = TNoxJobItem;
using F = TFields<T>;
// Rank arrays are stored as a count followed by bytes, with the same limit on both halves.
constexpr TFieldDef kFields[] = {
    F::Str<&T::Name>(1),
    F::Str<&T::Reserved2>(2),
    F::Byte<&T::TwoWeapons>(21),
    F::Byte<&T::FixedEquipment>(22),
    F::Byte<&T::AiControl>(23),
    F::Byte<&T::StrongDefense>(24),
    F::Fixed<&T::Parameters>(31),
    F::Int<&T::ExpBase>(41, 300),
    F::Int<&T::ExpIncrease>(42, 300),
    F::Int<&T::ExpCorrection>(43),
    F::Int<&T::BattlerAnimation>(62, 1),
    F::List<&T::Learning>(63),
    F::ArrayCount<&T::StateRanks>(71).CutTo(&StatusTableLimit),
    F::ArrayBytes<&T::StateRanks>(72).CutTo(&StatusTableLimit),
    F::ArrayCount<&T::AttribRanks>(73).CutTo(&AttribTableLimit),
    F::ArrayBytes<&T::AttribRanks>(74).CutTo(&AttribTableLimit),
    F::Fixed<&T::BattleCommands>(80),
};
} // namespace

TFieldTable TNoxJobItem::Fields() const { return kFields; }

void TNoxJobItem::Clear() {
    // Read before anything is reset, because Fill(-1) below covers the slots and this one has to
    // be put back last. Parameters.Reset() follows the base Clear() so that its starting curves
    // are the ones that stay.
    int32_t carried = BattleCommands.Get(TBattleCommandSlots::UsedSlots);
    TNoxRankedItem::Clear();
    Parameters.Reset();
    BattleCommands.Fill(-1);
    BattleCommands.Set(TBattleCommandSlots::UsedSlots, carried);
}

} // namespace zev
