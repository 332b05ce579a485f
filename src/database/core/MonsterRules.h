#pragma once
// The enemy page's and the action pattern dialog's rules: the texts of an action's
// row, the layout of the condition value group for a condition type, the values a
// type change writes, the range check of OK and the repairs of an action's content.
// No Qt: the page and the dialog apply them.
#include "ZEV_RT/ND_Monster.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zev {

// The eight basic actions and the eight condition types, in their numbers' order
// (UTF-8): the dialog's combo lines.
inline constexpr std::array<const char*, 8> kBasicActionNames = {"正常攻击", "连续攻击", "防御", "待机",
                                                                 "储积能量", "自爆",     "逃跑", "什么都不做"};
inline constexpr std::array<const char*, 8> kConditionTypeNames = {
    "一般", "开关", "回合数", "群体个体数", "自已的HP值", "自已的MP值", "队伍平均等级", "主角消耗度"};

// The texts below are code page 936 (they hold table names).
// "行动内容": the basic action's name, the skill's name ("?" for a missing skill),
// "变身：" + the target enemy's name ("?" for a missing one); empty for another kind or
// basic number.
std::string ActionContentText(const TNoxMonsterActItem& action);
// "行动条件": by condition type, with the range of A and B (FormatRange); empty for
// another type.
std::string ActionConditionText(const TNoxMonsterActItem& action);
// A row of the action list: content, condition and the rating in decimal.
std::array<std::string, 3> ActionRowTexts(const TNoxMonsterActItem& action);

// The value group laid out for a condition type (texts UTF-8).
struct TActionValueLayout {
    std::string Caption;                         // the type's combo line, empty for type 0
    bool Values = false;                         // DialEdit1, DialEdit2 and Label1 visible
    bool Label2 = false;                         // Label2 visible
    bool Switch = false;                         // DashBox3 visible
    std::string Label1Text;                      // between the edits
    std::string Label2Text;                      // after them
    std::optional<std::array<int32_t, 2>> Range; // both edits' range; none: unchanged
};
// Types 0..7; any other type shows nothing and keeps the range.
TActionValueLayout ActionValueLayout(int type);

// The A and B a change to the type writes, the edits' range being lo..hi: the lower
// bound, then the lower bound for turns (type 2) and the upper bound otherwise.
struct TActionValues {
    int32_t A = 0;
    int32_t B = 0;
    bool operator==(const TActionValues&) const = default;
};
TActionValues ActionTypeValues(int type, int32_t lo, int32_t hi);

// Whether OK may take the action: false only for types 3..7 with B below A.
bool ActionRangeValid(const TNoxMonsterActItem& action);

// The repairs of showing the content: for the kind shown, a basic action not below 8
// becomes 0, a skill above the skill count 1, a target above the enemy count 1.
// Values below the lists are kept (no line stands for them).
void RepairActionContent(TNoxMonsterActItem& action, int skillCount, int enemyCount);

} // namespace zev
