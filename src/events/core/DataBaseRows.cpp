/*
 * Fits database tables to the command dialogs' row functions and words actor conditions from a
 * mode and its value.
 */
#include "events/core/DataBaseRows.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "events/core/EvCmdTextParts.h"

namespace zev {

// The call without arguments picks the overload that takes no context, so these wrappers do not
// call themselves.
TIdRows ClassOrNoneRows(const TEventContext& /*context*/) { return ClassOrNoneRows(); }
TIdRows ItemOrNoneRows(const TEventContext& /*context*/) { return ItemOrNoneRows(); }
TIdRows CommandOrAllRows(const TEventContext& /*context*/) { return CommandOrAllRows(); }

TCatalog& BattleCommandTable() { return DBBattle().Commands; }

std::string ActorConditionSummary(int32_t mode, int32_t value, const std::string& name) {
    std::string text;
    switch (mode) {
    case 0: return CP("加入队伍");
    // The name is appended as it comes, so it must already be code page 936.
    case 1: return CP("的名字是") + name;
    case 2:
    case 3:
        // Level and HP differ only in their opening words: mode 2 with value 10 gives "的等级为10以上".
        text = mode == 2 ? CP("的等级为") : CP("的HP为");
        AppendDec(text, value);
        return text + CP("以上");
    case 4: return CP("为") + SkillName(value) + CP("可使用");
    case 5: return CP("为") + ItemName(value) + CP("可装备");
    case 6: return CP("为") + ConditionName(value) + CP("状态");
    default: return text;
    }
}

} // namespace zev
