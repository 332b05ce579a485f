#include "ZEV_RT/ND_Status.h"

namespace zev {

namespace {
using T = TNoxStatusItem;
using F = TFields<T>;
constexpr TFieldDef kFields[] = {
    F::Str<&T::Name>(1),
    F::Fixed<&T::StatusKind>(2),
    F::Int<&T::Colour>(3, 6),
    F::Int<&T::Priority>(4, 50),
    F::Fixed<&T::Restriction>(5),
    F::Int<&T::RateA>(11, 100),
    F::Int<&T::RateB>(12, 80),
    F::Int<&T::RateC>(13, 60),
    F::Int<&T::RateD>(14, 30),
    F::Int<&T::RateE>(15, 0),
    F::Int<&T::RecoveryTurns>(21),
    F::Int<&T::RecoveryChance>(22),
    F::Int<&T::ShockRecovery>(23),
    F::Int<&T::ParamChange>(30),
    F::Byte<&T::AffectAttack>(31),
    F::Byte<&T::AffectDefense>(32),
    F::Byte<&T::AffectMind>(33),
    F::Byte<&T::AffectAgility>(34),
    F::Int<&T::HitRate>(35, 100),
    F::Byte<&T::EvadeAll>(36),
    F::Byte<&T::ReflectMagic>(37),
    F::Byte<&T::FixedEquipment>(38),
    F::Int<&T::BattlerAnimation>(39, 6),
    F::Byte<&T::RestrictPhysical>(41),
    F::Int<&T::PhysicalLimit>(42),
    F::Byte<&T::RestrictMental>(43),
    F::Int<&T::MentalLimit>(44),
    F::Int<&T::HpChangeKind>(45),
    F::Int<&T::MpChangeKind>(46),
    F::Str<&T::Message1>(51),
    F::Str<&T::Message2>(52),
    F::Str<&T::Message3>(53),
    F::Str<&T::Message4>(54),
    F::Str<&T::Message5>(55),
    F::Int<&T::HpBattlePercent>(61),
    F::Int<&T::HpBattlePoints>(62),
    F::Int<&T::HpMapSteps>(63),
    F::Int<&T::HpMapPoints>(64),
    F::Int<&T::MpBattlePercent>(65),
    F::Int<&T::MpBattlePoints>(66),
    F::Int<&T::MpMapSteps>(67),
    F::Int<&T::MpMapPoints>(68),
};
} // namespace

TFieldTable TNoxStatusItem::Fields() const { return kFields; }

void TNoxStatusItem::SetId(int32_t value) {
    bool fresh = Id == 0;
    TCatalogItem::SetId(value);
    // A list numbers a record right after creating it: that is its creation with this
    // id. Renumbering (insert, remove, sort) keeps the values it holds.
    if (fresh) Clear();
}

void TNoxStatusItem::Clear() {
    TCatalogItem::Clear();
    if (Id == 1) {
        StatusKind = 1;
        Colour = 5;
        Priority = 100;
        Restriction = 1;
    }
}

void TNoxStatusItem::DescribeStoredField(int id, TCatalogFieldView& v) const {
    TCatalogItem::DescribeStoredField(id, v);
    // Condition 1 starts with values other than the chunk defaults: holding a default
    // it must still write it, or it would read back as its initial value.
    if (Id == 1 && (id == 3 || id == 4)) v.AlwaysWrite = true;
}

void TNoxStatusItem::Loaded() {
    if (Id == 1) {
        Message3.clear();
        Message4.clear();
    }
}

} // namespace zev
