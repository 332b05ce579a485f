// The start conditions of a troop's battle event pages: the summary line, with "?"
// for what the tables or the troop lack, and the range check before OK.
#include "database/core/TroopEvents.h"

#include "platform/Cp936.h"
#include "support/PlatformDoubles.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Switch.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using namespace zev;

class TroopEvents : public ::testing::Test {
protected:
    // Leaves deliberate gaps for the "?" cases: switches end at 5, actors at 2 and monsters at 1,
    // so the second member's monster 7 has no record. No variables are set up at all.
    TroopEvents() {
        DBSwitch().Reset(5);
        DBSwitch().GetById(4)->Name = "Gate";
        DBBattle().ResetCommands(5);
        DBBattle().Commands.GetById(2)->Name = Utf8ToCp936("必杀");
        DBPlayer().Reset(2);
        DBPlayer().GetById(1)->Name = "Hero";
        Monsters.Reset(1);
        Monsters.GetById(1)->Name = "Slime";
        for (int32_t id : {1, 7}) Troop.Members.Append().MonsterId = id;
    }
    // Members are constructed before the constructor body runs, so editor mode and the database
    // scope are already in place when the body fills the tables through DBSwitch(), DBBattle() and
    // DBPlayer().
    TScopedEditorMode Editor; // look-ups answer null for a missing id
    TScopedGlobalDataBase DataBase;
    TNoxMonster Monsters;
    TNoxMonGroupItem Troop;
};

// Set conditions are joined by "; ". A turn condition prints A and B as "Ax+B" and leaves out a
// zero part, so A 3 with B 2 gives 3x+2, B 5 alone gives 5 and A 4 alone gives 4x. A missing
// switch or variable turns its whole condition into "?", while a missing enemy or actor replaces
// only the name and keeps the rest.
TEST_F(TroopEvents, Summary) {
    struct TCase {
        const char* Expected; // UTF-8
        std::function<void(TNoxBattleEventTrigger&)> Set;
    };
    const TCase cases[] = {
        {"(无)", [](TNoxBattleEventTrigger&) {}},
        {"开关 [0004:Gate]为ON; 回合数[3x+2]",
         [](TNoxBattleEventTrigger& t) {
             t.SetFlags(btSwitchA | btTurn);
             t.SwitchA = 4;
             t.TurnA = 3;
             t.TurnB = 2;
         }},
        {"回合数[5]", [](TNoxBattleEventTrigger& t) { t.SetFlags(btTurn), t.TurnB = 5; }},
        {"回合数[4x]", [](TNoxBattleEventTrigger& t) { t.SetFlags(btTurn), t.TurnA = 4; }},
        {"消耗度[20]％",
         [](TNoxBattleEventTrigger& t) { t.SetFlags(btExhaustion), t.ExhaustionMin = 20, t.ExhaustionMax = 20; }},
        {"消耗度[5～60]％",
         [](TNoxBattleEventTrigger& t) { t.SetFlags(btExhaustion), t.ExhaustionMin = 5, t.ExhaustionMax = 60; }},
        {"敌方角色[1:Slime]HP[0～100]％", [](TNoxBattleEventTrigger& t) { t.SetFlags(btEnemyHp); }},
        {"敌方角色[2:?]HP[0～100]％",
         [](TNoxBattleEventTrigger& t) { // a missing enemy
             t.SetFlags(btEnemyHp), t.EnemyIndex = 1;
         }},
        {"敌方角色[4:?]HP[0～100]％", [](TNoxBattleEventTrigger& t) { t.SetFlags(btEnemyHp), t.EnemyIndex = 3; }},
        {"?; 开关 [0004:Gate]为ON",
         [](TNoxBattleEventTrigger& t) { // a missing switch
             t.SetFlags(btSwitchA | btSwitchB), t.SwitchA = 9, t.SwitchB = 4;
         }},
        {"?", [](TNoxBattleEventTrigger& t) { t.SetFlags(btVariable), t.VariableId = 3; }},
        {"敌方角色[0:?]HP[0～100]％; 敌方角色[2147483648:?]回合数[1]",
         [](TNoxBattleEventTrigger& t) {
             // Enemy indexes are zero-based and shown plus one. Index -1 therefore prints 0, and
             // INT32_MAX prints 2147483648, which needs the addition done in more than 32 bits.
             t.SetFlags(btEnemyHp | btEnemyTurn);
             t.EnemyIndex = -1;
             t.EnemyTurnIndex = INT32_MAX;
             t.EnemyTurnB = 1;
         }},
        {"主角[Hero]HP[10～90]％; 主角[?]回合数[2x+1]",
         [](TNoxBattleEventTrigger& t) {
             t.SetFlags(btActorHp | btActorTurn);
             t.ActorIdHp = 1, t.ActorHpMin = 10, t.ActorHpMax = 90;
             t.ActorIdTurn = 3, t.ActorTurnA = 2, t.ActorTurnB = 1;
         }},
        {"战斗指令[Hero]选择[必杀]指令",
         [](TNoxBattleEventTrigger& t) { t.SetFlags(btCommand), t.CommandActor = 1, t.CommandId = 2; }},
        {"(无)", [](TNoxBattleEventTrigger& t) { t.SetFlags(0x8000), t.SetFlags(0); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        // A fresh trigger for each case keeps the defaults of untouched fields, such as the 0 to
        // 100 HP range that the enemy cases expect.
        TNoxBattleEventTrigger trigger;
        c.Set(trigger);
        EXPECT_EQ(TriggerSummary(trigger, Troop, Monsters), Utf8ToCp936(c.Expected));
    }
}

// Equal bounds are valid and a minimum above the maximum is not, but only where the condition
// owning that range is set. Thus 50 to 40 fails under btEnemyHp and passes with no flags, or with
// turn and command, which have no such range.
TEST_F(TroopEvents, RangesAreCheckedOnlyForSetConditions) {
    struct TCase {
        uint16_t Flags;
        int32_t Min, Max;
        bool Valid;
    };
    const TCase cases[] = {
        {btEnemyHp, 50, 40, false},    {0, 50, 40, true},          {btEnemyHp, 40, 40, true},
        {btExhaustion, 50, 40, false}, {btActorHp, 50, 40, false}, {btTurn | btCommand, 50, 40, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Flags);
        TNoxBattleEventTrigger t;
        t.SetFlags(c.Flags);
        // All three ranges receive the same bounds, so the flags alone decide whether a bad one is
        // noticed.
        t.ExhaustionMin = t.EnemyHpMin = t.ActorHpMin = c.Min;
        t.ExhaustionMax = t.EnemyHpMax = t.ActorHpMax = c.Max;
        EXPECT_EQ(TriggerRangesValid(t), c.Valid);
    }
}

} // namespace
