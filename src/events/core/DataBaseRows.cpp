#include "events/core/DataBaseRows.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "events/core/EvCmdTextParts.h"

namespace zev {

TEvIdRows ClassOrNoneRows(const TEventContext& /*context*/) {
    const TNoxJob& classes = DBJob();
    TEvIdRows rows;
    rows.reserve(static_cast<size_t>(classes.Count()) + 1);
    rows.push_back({0, CP("(无)")});
    for (int i = 0; i < classes.Count(); ++i) rows.push_back({i + 1, classes[i].Name});
    return rows;
}

TEvIdRows CommandOrAllRows(const TEventContext& /*context*/) {
    const TNoxBattleCMD& commands = DBBattle().Commands;
    TEvIdRows rows;
    rows.reserve(static_cast<size_t>(commands.Count()) + 1);
    rows.push_back({0, CP("(全部)")});
    for (int i = 0; i < commands.Count(); ++i) rows.push_back({i + 1, commands[i].Name});
    return rows;
}

TCatalog& BattleCommandTable() { return DBBattle().Commands; }

std::string ActorConditionSummary(int32_t mode, int32_t value, const std::string& name) {
    std::string text;
    switch (mode) {
    case 0: return CP("加入队伍");
    case 1: return CP("的名字是") + name;
    case 2:
    case 3:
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
