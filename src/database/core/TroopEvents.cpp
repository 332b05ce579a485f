/*
 * Describes a battle event's trigger in one line and checks its percentage ranges. TriggerSummary
 * collects one phrase per condition that is set, in a fixed order, and joins them with "; "; the
 * small helpers format turns and troop members. Both public functions read only the conditions
 * that are set, so values left in the others have no effect. The summary is in code page 936, as
 * the names in it are.
 */
#include "database/core/TroopEvents.h"

#include "platform/Cp936.h"

#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/EditorUtils.h"

#include <vector>

namespace zev {

namespace {

std::string Gb(const char* utf8) { return Utf8ToCp936(utf8); }

// "[A]" alone when A is 0 (the argument B), "[Ax+B]", or "[Ax]" when B is 0.
std::string TurnPart(int32_t a, int32_t b) {
    // This case comes first, so 0 and 0 gives "[0]"; 2 and 3 gives "[2x+3]".
    if (a == 0) return "[" + std::to_string(b) + "]";
    if (b == 0) return "[" + std::to_string(a) + "x]";
    return "[" + std::to_string(a) + "x+" + std::to_string(b) + "]";
}

// The member's number (64-bit: a damaged index + 1 does not overflow) and its enemy's
// name, "?" for an index outside the troop or a missing enemy.
std::string MemberPart(int32_t index, const TNoxMonGroupItem& troop, const TNoxMonster& monsters) {
    std::string name = "?";
    // The stored index counts from 0 and the text from 1: index 2 in a troop of two members gives
    // "[3:?]". The bounds test must come before Items is called.
    if (index >= 0 && index < troop.Members.Count())
        if (const TNoxMonsterItem* monster = monsters.Find(troop.Members.Items(index)->MonsterId)) name = monster->Name;
    return "[" + std::to_string(int64_t{index} + 1) + ":" + name + "]";
}

} // namespace

std::string TriggerSummary(const TNoxBattleEventTrigger& t, const TNoxMonGroupItem& troop,
                           const TNoxMonster& monsters) {
    // Only a trigger without flags gets this text; if flags are set but none of the conditions
    // below matches, the summary is empty.
    if (t.GetFlags() == 0) return Gb("(无)");
    std::vector<std::string> parts;
    auto switchPart = [](int32_t id) {
        const std::string caption = SwitchCaption(id);
        // A caption of "?" stands alone as the whole phrase, without the words around it; the
        // variable condition does the same.
        return caption == "?" ? caption : Gb("开关 [") + caption + Gb("]为ON");
    };
    if (t.HasCondition(btSwitchA)) parts.push_back(switchPart(t.SwitchA));
    if (t.HasCondition(btSwitchB)) parts.push_back(switchPart(t.SwitchB));
    if (t.HasCondition(btVariable)) {
        const std::string caption = VariableCaption(t.VariableId);
        parts.push_back(caption == "?"
                            ? caption
                            : Gb("变量[") + caption + Gb("]的值为[") + std::to_string(t.VariableValue) + Gb("]以上"));
    }
    if (t.HasCondition(btTurn)) parts.push_back(Gb("回合数") + TurnPart(t.TurnA, t.TurnB));
    if (t.HasCondition(btExhaustion))
        parts.push_back(Gb("消耗度[") + FormatRange(t.ExhaustionMin, t.ExhaustionMax) + Gb("]％"));
    if (t.HasCondition(btEnemyHp))
        parts.push_back(Gb("敌方角色") + MemberPart(t.EnemyIndex, troop, monsters) + "HP[" +
                        FormatRange(t.EnemyHpMin, t.EnemyHpMax) + Gb("]％"));
    if (t.HasCondition(btActorHp))
        parts.push_back(Gb("主角[") + ActorName(t.ActorIdHp) + "]HP[" + FormatRange(t.ActorHpMin, t.ActorHpMax) +
                        Gb("]％"));
    if (t.HasCondition(btEnemyTurn))
        parts.push_back(Gb("敌方角色") + MemberPart(t.EnemyTurnIndex, troop, monsters) + Gb("回合数") +
                        TurnPart(t.EnemyTurnA, t.EnemyTurnB));
    if (t.HasCondition(btActorTurn))
        parts.push_back(Gb("主角[") + ActorName(t.ActorIdTurn) + "]" + Gb("回合数") +
                        TurnPart(t.ActorTurnA, t.ActorTurnB));
    if (t.HasCondition(btCommand))
        parts.push_back(Gb("战斗指令[") + ActorName(t.CommandActor) + Gb("]选择[") + BattleCommandName(t.CommandId) +
                        Gb("]指令"));
    std::string summary;
    // The separator is added only once the summary has text, so none leads or trails.
    for (const std::string& part : parts) summary += (summary.empty() ? "" : "; ") + part;
    return summary;
}

// Equal bounds pass, so 50 to 50 is valid and 60 to 50 is not. Turn conditions are not in the
// table because their A and B are a multiple and an offset, not a lower and an upper bound.
bool TriggerRangesValid(const TNoxBattleEventTrigger& t) {
    const struct {
        uint16_t Bit;
        int32_t Min, Max;
    } ranges[] = {{btExhaustion, t.ExhaustionMin, t.ExhaustionMax},
                  {btEnemyHp, t.EnemyHpMin, t.EnemyHpMax},
                  {btActorHp, t.ActorHpMin, t.ActorHpMax}};
    for (const auto& r : ranges)
        if (t.HasCondition(r.Bit) && r.Min > r.Max) return false;
    return true;
}

} // namespace zev
