/*
 * Maps a skill to numbered record fields and restores its cleared state. One table serves the four
 * skill types, so fields such as SwitchId are present whatever SkillType says. The sound is a
 * nested record and the battle animations a nested list, to which Clear gives a first entry.
 */
#include "ZEV_RT/ND_Skill.h"

#include "ZEV_RT/DataBaseLinks.h"

namespace zev {

namespace {
using T = TNoxSkillItem;
using F = TFields<T>;
// A cleared skill is usable on the field but not in battle, and takes its influence from spirit
// (3) rather than attack (0). MpCost and MpCostPercent have separate rows, so both values are kept
// whichever MpCostKind selects. PreviewActor defaults to -1 because it is an index, where 0 could
// be a real choice.
constexpr TFieldDef kFields[] = {
    F::Str<&T::Name>(1),
    F::Str<&T::Description>(2),
    F::Str<&T::Reserved3>(3),
    F::Str<&T::Reserved4>(4),
    F::Int<&T::Reserved7>(7),
    F::Fixed<&T::SkillType>(8),
    F::Int<&T::MpCostKind>(9),
    F::Int<&T::MpCostPercent>(10),
    F::Int<&T::MpCost>(11),
    F::Fixed<&T::Scope>(12),
    F::Int<&T::SwitchId>(13, 1),
    F::Int<&T::BattleAnimation>(14, 1),
    F::Record<&T::Sound>(16),
    F::Byte<&T::UsableOnField>(18, 1),
    F::Byte<&T::UsableInBattle>(19),
    F::Int<&T::StateEffect>(20),
    F::Int<&T::AttackInfluence>(21),
    F::Int<&T::SpiritInfluence>(22, 3),
    F::Int<&T::Variance>(23, 4),
    F::Int<&T::BaseEffect>(24),
    F::Int<&T::SuccessRate>(25, 100),
    F::Byte<&T::AffectHp>(31),
    F::Byte<&T::AffectMp>(32),
    F::Byte<&T::AffectAttack>(33),
    F::Byte<&T::AffectDefense>(34),
    F::Byte<&T::AffectSpirit>(35),
    F::Byte<&T::AffectAgility>(36),
    F::Byte<&T::Absorb>(37),
    F::Byte<&T::IgnoreDefense>(38),
    F::Byte<&T::Reserved39>(39),
    F::ArrayCount<&T::StateFlags>(41).CutTo(&StatusTableLimit),
    F::ArrayBytes<&T::StateFlags>(42).CutTo(&StatusTableLimit),
    F::ArrayCount<&T::AttribFlags>(43).CutTo(&AttribTableLimit),
    F::ArrayBytes<&T::AttribFlags>(44).CutTo(&AttribTableLimit),
    F::Byte<&T::AffectAttribDefense>(45),
    F::Int<&T::PreviewActor>(49, -1),
    F::List<&T::BattleAnimations>(50),
};
} // namespace

TFieldTable TNoxSkillItem::Fields() const { return kFields; }

void TNoxSkillItem::Clear() {
    TCatalogItem::Clear();
    // Leaves one entry with id 1; the constructor comes through here too, so a new skill starts
    // with it.
    BattleAnimations.Reset(1);
}

} // namespace zev
