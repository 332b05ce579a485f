/*
 * Derives the condition page's state from one record and supplies the positions and pose checks
 * for its previews. ConditionView reads the record and changes nothing in it; ConditionSetAt picks
 * a set from the tick counter, and PoseHasPicture tells whether a pose of a set has a file to
 * show.
 */
#include "database/core/ConditionRules.h"

#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/RuntimeData.h"

namespace zev {

namespace {

// A change mode that acts: 0 decreases (or halves), 1 increases (or doubles); every
// other value, 2 included, changes nothing.
bool ModeActs(int32_t mode) { return mode == 0 || mode == 1; }

} // namespace

TConditionView ConditionView(const TNoxStatusItem& record, bool isFirst) {
    const bool other = !isFirst;
    TConditionView v;
    v.Options = v.Priority = v.Restriction = v.Recovery = v.ParamModes = v.HitRate = v.SkillLimits = v.Pose =
        v.HpModes = v.MpModes = other;
    v.ParamChecks = other && ModeActs(record.ParamChange);
    v.PhysicalLimit = other && record.RestrictPhysical != 0;
    v.MentalLimit = other && record.RestrictMental != 0;
    const bool onMap = record.StatusKind == 1;
    v.HpBattle = other && ModeActs(record.HpChangeKind);
    // A map group needs both an acting mode and StatusKind 1, so it is off whenever its battle
    // group is.
    v.HpMap = v.HpBattle && onMap;
    v.MpBattle = other && ModeActs(record.MpChangeKind);
    v.MpMap = v.MpBattle && onMap;
    // Only "decrease" says so; "increase" and "no change" both read "increase".
    const char* hp = record.HpChangeKind == 0 ? "减少" : "增加";
    const char* mp = record.MpChangeKind == 0 ? "减少" : "增加";
    v.HpBattleCaption = std::string("战斗中每回合") + hp + "的 HP 值";
    v.HpMapCaption = std::string("在地图移动中") + hp + "的 HP 值";
    v.MpBattleCaption = std::string("战斗中每回合") + mp + "的 MP 值";
    v.MpMapCaption = std::string("在地图移动时") + mp + "的 MP 值";
    return v;
}

// Ten colours to a row, in steps of 16 pixels: k = 13 gives (48, 72).
TColourPoint ConditionColourPoint(int k) { return {16 * (k % 10), 56 + 16 * (k / 10)}; }

std::optional<int> ConditionSetAt(int counter, int setCount) {
    if (setCount <= 0 || counter < 0) return std::nullopt;
    // With 3 sets, tick 40 gives set 2 and tick 48 starts again at set 0.
    return (counter / kTicksPerSet) % setCount;
}

bool PoseHasPicture(const TNoxAnimation2Item* set, int pose) {
    if (!set || pose < 0) return false;
    const TNoxBattleMyCharacterItem* item = set->Poses.Items(pose);
    return item && !LocateMaterialFile(item->PictureName, "BattleCharSet", kPictureExtensions).empty();
}

} // namespace zev
