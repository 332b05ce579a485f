#pragma once
// The condition page's rules: which controls a condition enables, the captions of its
// HP and MP groups, where the colour picker samples the system graphic, and which
// battler set the pose preview shows at a tick. No Qt: the page applies the view.
#include "ZEV_RT/ND_Status.h"

#include <optional>
#include <string>

namespace zev {

// What the condition page enables for a condition, and its four group captions.
// Name, usage, colour and the five affliction rates are enabled for every condition.
struct TConditionView {
    bool Options = false;       // "选项" and its three check boxes
    bool Priority = false;      // "优先度"
    bool Restriction = false;   // "行动限制"
    bool Recovery = false;      // "治疗方式" with both sub-groups
    bool ParamModes = false;    // the three radios of "变更能力值"
    bool ParamChecks = false;   // its four parameter check boxes
    bool HitRate = false;       // "命中变化值"
    bool SkillLimits = false;   // "限制可用的特殊技能" and its two check boxes
    bool PhysicalLimit = false; // the physical limit's edit and its label
    bool MentalLimit = false;   // the mental limit's edit and its label
    bool Pose = false;          // the pose edit
    bool HpModes = false;       // the radios of "HP"
    bool MpModes = false;       // the radios of "MP"
    bool HpBattle = false;      // the HP battle group with its edits and labels
    bool HpMap = false;         // the HP map group
    bool MpBattle = false;
    bool MpMap = false;
    std::string HpBattleCaption, HpMapCaption, MpBattleCaption, MpMapCaption;
};

// The view of a condition; isFirst for the knocked-out condition (entry 1). An unknown
// change mode counts as "no change" (2), an unknown usage as battle only (0).
TConditionView ConditionView(const TNoxStatusItem& record, bool isFirst);

// The system graphic pixel whose palette colour is display colour k (0..19).
struct TColourPoint {
    int X = 0;
    int Y = 0;
};
inline constexpr int kConditionColours = 20;
TColourPoint ConditionColourPoint(int k);

// The pose preview shows each battler set for 16 ticks, in order: the set at a tick;
// none without sets.
inline constexpr int kTicksPerSet = 16;
std::optional<int> ConditionSetAt(int counter, int setCount);

} // namespace zev

namespace zev {

class TNoxAnimation2Item;

// Whether a battler set's pose has a picture file in "BattleCharSet" (none for a
// missing set or pose).
bool PoseHasPicture(const TNoxAnimation2Item* set, int pose);

} // namespace zev
