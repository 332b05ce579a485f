#pragma once
// Troops: named groups of enemies placed on the battle screen, the terrains on which
// they may be met, and their battle events (pages of event script that run during a
// battle while their start conditions hold).
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/FixedArrays.h"
#include "ZEV_RT/ND_Event.h"

namespace zev {

// One enemy of a troop (its Name is not stored).
class TNoxMonGroupMonsterItem : public TCatalogItem {
public:
    int32_t MonsterId = 0;
    int32_t X = 0; // centre on the battle screen
    int32_t Y = 0;
    uint8_t Invisible = 0; // hidden at the start, shown during the battle

    TNoxMonGroupMonsterItem() { Clear(); }
    TFieldTable Fields() const override;
};

// The members of a troop; GetItem answers nullptr beyond the end.
class TNoxMonGroupMonster : public TCatalogOf<TNoxMonGroupMonsterItem> {
public:
    int32_t MaxCount() const override { return 8; } // members of a troop
};

// Bits of TNoxBattleEventTrigger::Flags: which start conditions apply.
enum : uint16_t {
    btSwitchA = 0x001,
    btSwitchB = 0x002,
    btVariable = 0x004,
    btTurn = 0x008,
    btExhaustion = 0x010,
    btEnemyHp = 0x020,
    btActorHp = 0x040,
    btEnemyTurn = 0x080,
    btActorTurn = 0x100,
    btCommand = 0x200,
};

// The start conditions of a battle event page.
class TNoxBattleEventTrigger : public TCatalogBaseItem {
public:
    TFixedArray<uint16_t, 1> Flags; // bt* bits, two bytes little-endian
    int32_t SwitchA = 0;
    int32_t SwitchB = 0;
    int32_t VariableId = 0;
    int32_t VariableValue = 0; // the variable must be at least this
    int32_t TurnA = 0;         // total turns = A x n + B
    int32_t TurnB = 0;
    int32_t ExhaustionMin = 0; // party exhaustion, percent
    int32_t ExhaustionMax = 0;
    int32_t EnemyIndex = 0; // troop member (0-based) whose HP is tested
    int32_t EnemyHpMin = 0;
    int32_t EnemyHpMax = 0;
    int32_t ActorIdHp = 0;
    int32_t ActorHpMin = 0;
    int32_t ActorHpMax = 0;
    int32_t EnemyTurnIndex = 0; // troop member (0-based) whose own turns are counted
    int32_t EnemyTurnA = 0;
    int32_t EnemyTurnB = 0;
    int32_t ActorIdTurn = 0;
    int32_t ActorTurnA = 0;
    int32_t ActorTurnB = 0;
    int32_t CommandActor = 0; // actor who must choose the battle command
    int32_t CommandId = 0;

    TNoxBattleEventTrigger() { Clear(); }
    TFieldTable Fields() const override;

    int GetFlags() const { return Flags.Get(0); }
    void SetFlags(int value) { Flags.Set(0, static_cast<uint16_t>(value)); }
    bool HasCondition(uint16_t bit) const { return (GetFlags() & bit) != 0; }
    void SetCondition(uint16_t bit, bool on) { SetFlags(on ? GetFlags() | bit : GetFlags() & ~bit); }
};

// One battle event page: start conditions and a script.
class TNoxBattleEventPageItem : public TNoxBaseEventPageItem {
public:
    TNoxBattleEventTrigger Trigger;

    TNoxBattleEventPageItem() { Clear(); }
    explicit TNoxBattleEventPageItem(TMadeForReading tag) : TNoxBaseEventPageItem(tag) { Clear(); }
    TFieldTable Fields() const override;
};

// The pages of a troop; Find answers nullptr for a missing id (never raises).
class TNoxBattleEventPage : public TCatalogOf<TNoxBattleEventPageItem> {
public:
    int32_t MaxCount() const override { return 100; } // battle event pages of a troop
};

class TNoxMonGroupItem : public TCatalogItem {
public:
    TNoxMonGroupMonster Members;
    int32_t Arrangement = 0;    // party placement: 0 manual, 1 automatic
    TByteArray TerrainFlags{1}; // per terrain id: nonzero when the troop may be met there
    uint8_t RandomAppear = 0;
    TNoxBattleEventPage Pages;

    TNoxMonGroupItem() { Clear(); }
    TFieldTable Fields() const override;
    // Empty name, no members, no terrain flags, one cleared page with id 1.
    void Clear() override;

    // Resizes the terrain flags; entries added get 1.
    void SetTerrainCount(int32_t count) { TerrainFlags.Resize(count, 1); }
    // The flag of a 1-based terrain id; 1 for an id without an entry.
    int GetTerrainFlag(long terrainId) const { return TerrainFlags.Get(terrainId); }
    // Ignored for an id without an entry.
    void SetTerrainFlag(long terrainId, int value) { TerrainFlags.Set(terrainId, static_cast<uint8_t>(value)); }
};

class TNoxMonGroup : public TCatalogOf<TNoxMonGroupItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的敌方群体。"; }
};

} // namespace zev
