/*
 * Describes how items and their per-actor battle animations are stored, and lets permission flags
 * be written without knowing whether they count by actor or by class. Each record type returns its
 * own field table through Fields(). SetUserCount and SetUserFlag both go through UserFlags(),
 * which asks for the equipment setting on every call, so the setting must not change between
 * sizing and filling the flags.
 */
#include "ZEV_RT/ND_Item.h"

#include "ZEV_RT/DataBaseLinks.h"

namespace zev {

namespace {
using C = TNoxCBADataItem;
using FC = TFields<C>;
// Id and Name have no entry here. An animation id defaults to 1 and a pose to 3, although the
// member initialisers say 0.
constexpr TFieldDef kCBAFields[] = {
    FC::Int<&C::Reserved2>(2),     FC::Int<&C::AnimationKind>(3), FC::Int<&C::WeaponGraphic>(4),
    FC::Int<&C::Movement>(5),      FC::Int<&C::AfterImage>(6),    FC::Int<&C::Attacks>(7),
    FC::Byte<&C::Ranged>(8),       FC::Int<&C::RangedGraphic>(9), FC::Int<&C::RangedSpeed>(12),
    FC::Int<&C::Animation>(13, 1), FC::Int<&C::Pose>(14, 3),
};

using T = TNoxItemItem;
using F = TFields<T>;
// Flag arrays take two neighbouring fields, the count before the bytes, such as 61 and 62. Both
// halves of the condition and attribute arrays carry the same CutTo limit and must stay paired.
constexpr TFieldDef kItemFields[] = {
    F::Str<&T::Name>(1),
    F::Str<&T::Description>(2),
    F::Fixed<&T::ItemType>(3),
    F::Int<&T::Price>(5),
    F::Int<&T::Uses>(6, 1),
    F::Int<&T::AttackChange>(11),
    F::Int<&T::DefenseChange>(12),
    F::Int<&T::SpiritChange>(13),
    F::Int<&T::AgilityChange>(14),
    F::Fixed<&T::TwoHanded>(15),
    F::Int<&T::MpCost>(16),
    F::Int<&T::HitRate>(17, 90),
    F::Int<&T::CriticalBonus>(18),
    F::Int<&T::BattleAnimation>(20, 1),
    F::Byte<&T::Preemptive>(21),
    F::Byte<&T::AttackTwice>(22),
    F::Byte<&T::AttackAll>(23),
    F::Byte<&T::OneHitKill>(24),
    F::Byte<&T::PreventOneHitKill>(25),
    F::Byte<&T::RaiseEvasion>(26),
    F::Byte<&T::HalfMpCost>(27),
    F::Byte<&T::NoTerrainDamage>(28),
    F::Byte<&T::Cursed>(29),
    F::Fixed<&T::MedicineRange>(31),
    F::Int<&T::HpRecoveryRate>(32),
    F::Int<&T::HpRecovery>(33),
    F::Int<&T::MpRecoveryRate>(34),
    F::Int<&T::MpRecovery>(35),
    F::Byte<&T::FieldOnly>(37),
    F::Byte<&T::DeadOnly>(38),
    F::Int<&T::MaxHpGain>(41),
    F::Int<&T::MaxMpGain>(42),
    F::Int<&T::AttackGain>(43),
    F::Int<&T::DefenseGain>(44),
    F::Int<&T::SpiritGain>(45),
    F::Int<&T::AgilityGain>(46),
    F::Fixed<&T::UseSkillMessage>(51),
    F::Int<&T::SkillId>(53, 1),
    F::Int<&T::SwitchId>(55, 1),
    F::Byte<&T::UsableOnField>(57, 1),
    F::Byte<&T::UsableInBattle>(58),
    F::ArrayCount<&T::ActorFlags>(61),
    F::ArrayBytes<&T::ActorFlags>(62),
    F::ArrayCount<&T::StateFlags>(63).CutTo(&StatusTableLimit),
    F::ArrayBytes<&T::StateFlags>(64).CutTo(&StatusTableLimit),
    F::ArrayCount<&T::AttribFlags>(65).CutTo(&AttribTableLimit),
    F::ArrayBytes<&T::AttribFlags>(66).CutTo(&AttribTableLimit),
    F::Int<&T::StateChance>(67),
    F::Int<&T::StateEffect>(68),
    F::Int<&T::PreviewActor>(69, -1),
    F::List<&T::BattleAnimations>(70),
    F::Byte<&T::InvokesSkill>(71),
    F::ArrayCount<&T::ClassFlags>(72),
    F::ArrayBytes<&T::ClassFlags>(73),
    F::Int<&T::RangedTrajectory>(75),
    F::Int<&T::RangedTarget>(76),
};
} // namespace

TFieldTable TNoxCBADataItem::Fields() const { return kCBAFields; }
TFieldTable TNoxItemItem::Fields() const { return kItemFields; }

// The base Clear() runs first, so that the single default animation entry made by Reset(1) is what
// remains.
void TNoxItemItem::Clear() {
    TCatalogItem::Clear();
    BattleAnimations.Reset(1);
}

// The meaning of an id follows the chosen array: for ActorFlags it is the actor id, for ClassFlags
// the class id plus 1. Class 3 is therefore flag 4, and flag 1 stands for actors without a class.
TByteArray& TNoxItemItem::UserFlags() { return IsEquipByClass() ? ClassFlags : ActorFlags; }

// Only the selected array is resized; the other keeps its size and flags.
void TNoxItemItem::SetUserCount(int32_t count) { UserFlags().Resize(count, 0); }

// The value is narrowed to one byte, so 256 would be stored as 0.
void TNoxItemItem::SetUserFlag(long id, int value) { UserFlags().Set(id, static_cast<uint8_t>(value)); }

} // namespace zev
