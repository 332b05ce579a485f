/*
 * Maps an actor to numbered record fields with their defaults and restores a cleared actor.
 * Fields() supplies the table to the shared catalogue code. Clear runs the base reset and then
 * sets the curves and command slots, whose starting values the table does not give.
 */
#include "ZEV_RT/ND_Player.h"

#include "ZEV_RT/DataBaseLinks.h"

namespace zev {

namespace {
using T = TNoxPlayerItem;
using F = TFields<T>;
// Rows follow field numbers, not the order of the members in the class. A cleared actor goes from
// level 1 to 99 and can land critical hits, once in 30 attacks. InitialEquipment is a single row
// holding all five 16-bit item ids.
constexpr TFieldDef kFields[] = {
    F::Str<&T::Name>(1),
    F::Str<&T::Title>(2),
    F::Str<&T::CharName>(3),
    F::Int<&T::CharIndex>(4),
    F::Byte<&T::Translucent>(5),
    F::Int<&T::InitialLevel>(7, 1),
    F::Int<&T::MaxLevel>(8, 99),
    F::Byte<&T::CanCritical>(9, 1),
    F::Int<&T::CriticalRate>(10, 30),
    F::Str<&T::FaceName>(15),
    F::Int<&T::FaceIndex>(16),
    F::Byte<&T::TwoWeapons>(21),
    F::Byte<&T::FixedEquipment>(22),
    F::Byte<&T::AiControl>(23),
    F::Byte<&T::StrongDefense>(24),
    F::Fixed<&T::Parameters>(31),
    F::Int<&T::ExpBase>(41, 300),
    F::Int<&T::ExpIncrease>(42, 300),
    F::Int<&T::ExpCorrection>(43),
    F::Fixed<&T::InitialEquipment>(51),
    F::Int<&T::UnarmedAnimation>(56, 1),
    F::Int<&T::ClassId>(57),
    F::Int<&T::Reserved58>(58),
    F::Int<&T::BattleX>(59, 220),
    F::Int<&T::BattleY>(60, 120),
    F::Int<&T::BattlerAnimation>(62, 1),
    F::List<&T::Learning>(63),
    F::Int<&T::Reserved64>(64),
    F::Byte<&T::Reserved66>(66),
    F::Str<&T::Reserved67>(67),
    F::ArrayCount<&T::StateRanks>(71).CutTo(&StatusTableLimit),
    F::ArrayBytes<&T::StateRanks>(72).CutTo(&StatusTableLimit),
    F::ArrayCount<&T::AttribRanks>(73).CutTo(&AttribTableLimit),
    F::ArrayBytes<&T::AttribRanks>(74).CutTo(&AttribTableLimit),
    F::Fixed<&T::BattleCommands>(80),
};
} // namespace

TFieldTable TNoxPlayerItem::Fields() const { return kFields; }

void TNoxPlayerItem::Clear() {
    TNoxRankedItem::Clear();
    Parameters.Reset();
    // Here -1 marks a slot as switched off, so the slots cannot simply be left at zero.
    BattleCommands.Fill(-1);
}

} // namespace zev
