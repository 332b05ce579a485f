/*
 * Ties the members of troops, their enemies, battle event pages and start conditions to numbered
 * record fields. The tables nest: rows 2 and 11 of a troop are lists whose items bring their own
 * tables, and row 2 of a page is the trigger record. Fields() hands the table of its class to the
 * shared catalogue code, and a troop's Clear also puts its first page in place.
 */
#include "ZEV_RT/ND_MonGroup.h"

namespace zev {

namespace {
using M = TNoxMonGroupMonsterItem;
using FM = TFields<M>;
constexpr TFieldDef kMemberFields[] = {
    FM::Int<&M::MonsterId>(1, 1),
    FM::Int<&M::X>(2),
    FM::Int<&M::Y>(3),
    FM::Byte<&M::Invisible>(4),
};

using B = TNoxBattleEventTrigger;
using FB = TFields<B>;
// The second argument is the default, so a cleared HP or exhaustion range runs from 0 to 100. Ids
// default to 1, but EnemyIndex and EnemyTurnIndex to 0, being 0-based positions.
constexpr TFieldDef kTriggerFields[] = {
    FB::Fixed<&B::Flags>(1),
    FB::Int<&B::SwitchA>(2, 1),
    FB::Int<&B::SwitchB>(3, 1),
    FB::Int<&B::VariableId>(4, 1),
    FB::Int<&B::VariableValue>(5),
    FB::Int<&B::TurnA>(6),
    FB::Int<&B::TurnB>(7),
    FB::Int<&B::ExhaustionMin>(8),
    FB::Int<&B::ExhaustionMax>(9, 100),
    FB::Int<&B::EnemyIndex>(10),
    FB::Int<&B::EnemyHpMin>(11),
    FB::Int<&B::EnemyHpMax>(12, 100),
    FB::Int<&B::ActorIdHp>(13, 1),
    FB::Int<&B::ActorHpMin>(14),
    FB::Int<&B::ActorHpMax>(15, 100),
    FB::Int<&B::EnemyTurnIndex>(16),
    FB::Int<&B::EnemyTurnA>(17),
    FB::Int<&B::EnemyTurnB>(18),
    FB::Int<&B::ActorIdTurn>(19, 1),
    FB::Int<&B::ActorTurnA>(20),
    FB::Int<&B::ActorTurnB>(21),
    FB::Int<&B::CommandActor>(22, 1),
    FB::Int<&B::CommandId>(23, 1),
};

using P = TNoxBattleEventPageItem;
using FP = TFields<P>;
constexpr TFieldDef kPageFields[] = {
    FP::Record<&P::Trigger>(2),
    TNoxBaseEventPageItem::ScriptSizeRow<P>(11),
    TNoxBaseEventPageItem::ScriptBytesRow<P>(12),
};

using T = TNoxMonGroupItem;
using FT = TFields<T>;
// Rows 4 and 5 are the count and the bytes of one array, so both must name the same member.
constexpr TFieldDef kTroopFields[] = {
    FT::Str<&T::Name>(1),
    FT::List<&T::Members>(2),
    FT::Int<&T::Arrangement>(3),
    FT::ArrayCount<&T::TerrainFlags>(4),
    FT::ArrayBytes<&T::TerrainFlags>(5),
    FT::Byte<&T::RandomAppear>(6),
    FT::List<&T::Pages>(11),
};
} // namespace

TFieldTable TNoxMonGroupMonsterItem::Fields() const { return kMemberFields; }
TFieldTable TNoxBattleEventTrigger::Fields() const { return kTriggerFields; }
TFieldTable TNoxBattleEventPageItem::Fields() const { return kPageFields; }
TFieldTable TNoxMonGroupItem::Fields() const { return kTroopFields; }

void TNoxMonGroupItem::Clear() {
    TCatalogItem::Clear();
    // The constructor calls Clear as well, so a new troop already has this page.
    Pages.Reset(1);
}

} // namespace zev
