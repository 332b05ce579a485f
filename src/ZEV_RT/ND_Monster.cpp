/*
 * Maps enemies and their action patterns to numbered record fields with default values. An enemy's
 * row 42 is a list whose items use the action table, so one enemy record carries its whole set of
 * patterns. Clear restores the defaults and then adds a first action, which gives a new enemy
 * something to choose.
 */
#include "ZEV_RT/ND_Monster.h"

#include "ZEV_RT/DataBaseLinks.h"

namespace zev {

namespace {
using A = TNoxMonsterActItem;
using FA = TFields<A>;
constexpr TFieldDef kActFields[] = {
    FA::Fixed<&A::ActionKind>(1),     FA::Fixed<&A::BasicAction>(2),      FA::Int<&A::SkillId>(3, 1),
    FA::Int<&A::TransformInto>(4, 1), FA::Fixed<&A::ConditionKind>(5),    FA::Int<&A::ConditionMin>(6),
    FA::Int<&A::ConditionMax>(7),     FA::Int<&A::ConditionSwitch>(8, 1), FA::Byte<&A::SwitchOnAfter>(9),
    FA::Int<&A::SwitchOnId>(10, 1),   FA::Byte<&A::SwitchOffAfter>(11),   FA::Int<&A::SwitchOffId>(12, 1),
    FA::Int<&A::Priority>(13, 50),
};

using T = TNoxMonsterItem;
using F = TFields<T>;
// DropChance defaults to 100 while DropItem defaults to 0, which means none, so a cleared enemy
// still drops nothing. The rank rows take the address of a limit, not a number, and the count and
// bytes rows of one array must share it.
constexpr TFieldDef kFields[] = {
    F::Str<&T::Name>(1),
    F::Str<&T::PictureName>(2),
    F::Int<&T::Hue>(3),
    F::Int<&T::MaxHp>(4, 10),
    F::Int<&T::MaxMp>(5, 10),
    F::Int<&T::Attack>(6, 10),
    F::Int<&T::Defense>(7, 10),
    F::Int<&T::Spirit>(8, 10),
    F::Int<&T::Agility>(9, 10),
    F::Byte<&T::Translucent>(10),
    F::Int<&T::Exp>(11),
    F::Int<&T::Gold>(12),
    F::Int<&T::DropItem>(13),
    F::Int<&T::DropChance>(14, 100),
    F::Byte<&T::CanCritical>(21),
    F::Int<&T::CriticalRate>(22, 30),
    F::Byte<&T::MissOften>(26),
    F::Byte<&T::Flying>(28),
    F::ArrayCount<&T::StateRanks>(31).CutTo(&StatusTableLimit),
    F::ArrayBytes<&T::StateRanks>(32).CutTo(&StatusTableLimit),
    F::ArrayCount<&T::AttribRanks>(33).CutTo(&AttribTableLimit),
    F::ArrayBytes<&T::AttribRanks>(34).CutTo(&AttribTableLimit),
    F::List<&T::Actions>(42),
};
} // namespace

TFieldTable TNoxMonsterActItem::Fields() const { return kActFields; }
TFieldTable TNoxMonsterItem::Fields() const { return kFields; }

void TNoxMonsterItem::Clear() {
    TNoxRankedItem::Clear();
    // Must follow the base call, which empties the list; that way repeated clearing still leaves
    // exactly one action.
    Actions.Append();
}

} // namespace zev
