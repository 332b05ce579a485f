/*
 * Maps each stored member of a terrain record to a numbered field with its default, and hands that
 * table to the catalog base class through the virtual Fields().
 */
#include "ZEV_RT/ND_Ground.h"

namespace zev {

namespace {
using T = TNoxGroundItem;
using F = TFields<T>;
// The first number is the field's id in the record and must keep its meaning for existing data; a
// second one is the default. Special battle rates carry the bit value of their kind in
// SpecialBattles, so SpecialRate4 goes with bit 4, sbPincer1.
constexpr TFieldDef kFields[] = {
    F::Str<&T::Name>(1),
    F::Int<&T::Damage>(2),
    F::Int<&T::EncounterRate>(3, 100),
    F::Str<&T::BackdropName>(4),
    F::Byte<&T::BoatPass>(5),
    F::Byte<&T::ShipPass>(6),
    F::Byte<&T::AirshipPass>(7, 1),
    F::Byte<&T::AirshipLand>(9, 1),
    F::Fixed<&T::CharDisplay>(11),
    F::Record<&T::StepSound>(15),
    F::Byte<&T::StepSoundOnDamage>(16),
    F::Int<&T::BackdropKind>(17),
    F::Str<&T::BackLayerName>(21),
    F::Byte<&T::BackScrollH>(22),
    F::Byte<&T::BackScrollV>(23),
    F::Int<&T::BackSpeedH>(24),
    F::Int<&T::BackSpeedV>(25),
    F::Byte<&T::FrontLayerOn>(30),
    F::Str<&T::FrontLayerName>(31),
    F::Byte<&T::FrontScrollH>(32),
    F::Byte<&T::FrontScrollV>(33),
    F::Int<&T::FrontSpeedH>(34),
    F::Int<&T::FrontSpeedV>(35),
    F::Int<&T::SpecialBattles>(40),
    F::Int<&T::SpecialRate1>(41, 15),
    F::Int<&T::SpecialRate2>(42, 10),
    F::Int<&T::SpecialRate4>(43, 10),
    F::Int<&T::SpecialRate8>(44, 5),
    F::Int<&T::LayoutMode>(45),
    F::Int<&T::LayoutA>(46, 120),
    F::Int<&T::LayoutB>(47, 392),
    F::Int<&T::LayoutC>(48, 16000),
};
} // namespace

TFieldTable TNoxGroundItem::Fields() const { return kFields; }

} // namespace zev
