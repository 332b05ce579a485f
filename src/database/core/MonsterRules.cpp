/*
 * Turns one action of an enemy into its display texts and holds the rules for editing it.
 * ActionRowTexts builds a list row from the content text, the condition text and the priority; the
 * other functions serve a change of type, the check of a range and the repair of a stored number.
 * Nothing is kept between calls, and names are looked up when a text is built. Row texts come out
 * in code page 936, while the layout's labels stay UTF-8.
 */
#include "database/core/MonsterRules.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/EditorUtils.h"
#include "platform/Cp936.h"

namespace zev {

namespace {

// The literals are UTF-8 and must be converted before they are joined to table names; plain ASCII
// such as "]" has the same bytes in both encodings and is added as it is.
std::string Gb(const char* utf8) { return Utf8ToCp936(utf8); }

enum : int { kKindBasic = 0, kKindSkill = 1, kKindTransform = 2 };
enum : int { kTypeAlways, kTypeSwitch, kTypeTurns, kTypeMembers, kTypeHp, kTypeMp, kTypeLevel, kTypeExhaustion };

std::string TurnsText(int32_t a, int32_t b) {
    std::string inner;
    // A is tested first, so 0 and 0 gives "0", 3 and 0 gives "3x", and 3 and 2 gives "3x+2".
    if (a == 0) inner = std::to_string(b);
    else if (b == 0) inner = std::to_string(a) + "x";
    else inner = std::to_string(a) + "x+" + std::to_string(b);
    return Gb("回合数[") + inner + "]";
}

} // namespace

std::string ActionContentText(const TNoxMonsterActItem& action) {
    switch (action.ActionKind) {
    case kKindBasic:
        // The cast turns a negative number into a huge one, so one comparison rejects both ends.
        return size_t(action.BasicAction) < kBasicActionNames.size() ? Gb(kBasicActionNames[action.BasicAction])
                                                                     : std::string();
    case kKindSkill: return SkillName(action.SkillId);
    case kKindTransform: {
        const TNoxMonsterItem* target = DBMonster().Find(action.TransformInto);
        return Gb("变身：") + (target ? target->Name : std::string("?"));
    }
    default: return {};
    }
}

std::string ActionConditionText(const TNoxMonsterActItem& action) {
    const std::string range = FormatRange(action.ConditionMin, action.ConditionMax);
    switch (action.ConditionKind) {
    case kTypeAlways: return Gb("平常");
    case kTypeSwitch: return Gb("开关 [") + SwitchCaption(action.ConditionSwitch) + Gb("] 为 ON");
    case kTypeTurns: return TurnsText(action.ConditionMin, action.ConditionMax);
    case kTypeMembers: return Gb("群体个体数[") + range + Gb("]体");
    case kTypeHp: return Gb("我方的 HP 值[") + range + Gb("]％");
    case kTypeMp: return Gb("我方的 MP 值[") + range + Gb("]％");
    case kTypeLevel: return Gb("主角平均水平 [") + range + "]";
    case kTypeExhaustion: return Gb("主角消耗度[") + range + Gb("]％");
    default: return {};
    }
}

std::array<std::string, 3> ActionRowTexts(const TNoxMonsterActItem& action) {
    return {ActionContentText(action), ActionConditionText(action), std::to_string(action.Priority)};
}

TActionValueLayout ActionValueLayout(int type) {
    struct TRow {
        const char* Label1;
        const char* Label2;
        std::optional<std::array<int32_t, 2>> Range;
    };
    // Indexed by type: the rows must keep the order of the kType numbers.
    static const TRow rows[] = {
        {"", "", std::nullopt},                   // always
        {"", "为 ON", std::nullopt},              // switch
        {"×？ ＋", "转换", std::array{0, 100}},   // turns
        {"体以上", "体以下", std::array{1, 8}},   // members left
        {"％以上", "％以下", std::array{0, 100}}, // own HP
        {"％以上", "％以下", std::array{0, 100}}, // own MP
        {"以上", "以下", std::array{1, 99}},      // party level
        {"％以上", "％以下", std::array{0, 100}}, // party exhaustion
    };
    TActionValueLayout layout;
    if (type < 0 || type >= int(std::size(rows))) return layout;
    const TRow& row = rows[type];
    layout.Caption = type == kTypeAlways ? "" : kConditionTypeNames[size_t(type)];
    layout.Values = type > kTypeSwitch;
    layout.Label2 = type != kTypeAlways;
    layout.Switch = type == kTypeSwitch;
    layout.Label1Text = row.Label1;
    layout.Label2Text = row.Label2;
    layout.Range = row.Range;
    return layout;
}

// The range 1..8 of type 3 gives 1 and 8; the range 0..100 of turns gives 0 and 0.
TActionValues ActionTypeValues(int type, int32_t lo, int32_t hi) { return {lo, type == kTypeTurns ? lo : hi}; }

bool ActionRangeValid(const TNoxMonsterActItem& action) {
    // Turns are left out because A and B are a multiple and an offset there, not bounds: 5x+2 is
    // valid although B is below A.
    const bool ranged = action.ConditionKind >= kTypeMembers && action.ConditionKind <= kTypeExhaustion;
    return !ranged || action.ConditionMax >= action.ConditionMin;
}

void RepairActionContent(TNoxMonsterActItem& action, int skillCount, int enemyCount) {
    switch (action.ActionKind) {
    case kKindBasic:
        // Through the cast a negative basic action is reset too, whereas skill and target ids of 0
        // or below pass the checks further down.
        if (size_t(action.BasicAction) >= kBasicActionNames.size()) action.BasicAction = 0;
        break;
    case kKindSkill:
        if (action.SkillId > skillCount) action.SkillId = 1;
        break;
    case kKindTransform:
        if (action.TransformInto > enemyCount) action.TransformInto = 1;
        break;
    default: break;
    }
}

} // namespace zev
