#pragma once
// The rules of a troop's battle event pages that only the troop page uses: the
// one-line summary of a page's start conditions and the check of their ranges before OK.
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"

#include <string>

namespace zev {

// "(无)" without a condition, else the parts of the set conditions in bit order joined
// by "; " (code page 936). A missing switch or variable makes its part "?"; a member
// index outside the troop, a missing enemy, actor or command shows "?" as the name.
std::string TriggerSummary(const TNoxBattleEventTrigger& trigger, const TNoxMonGroupItem& troop,
                           const TNoxMonster& monsters);

// False when a set exhaustion, enemy HP or actor HP condition has its minimum above
// its maximum; conditions not set are not looked at.
bool TriggerRangesValid(const TNoxBattleEventTrigger& trigger);

} // namespace zev
