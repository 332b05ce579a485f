#include "events/core/DataBaseRows.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "events/core/EvCmdTextParts.h"

namespace zev {

namespace {

// A first row of id 0, then every entry of the table with its name, the id being
// its position + 1 (the id a damaged table holds does not matter).
template <class TTable>
TEvIdRows FirstThenEntries(const TTable& table, const std::string& first) {
    TEvIdRows rows;
    rows.reserve(static_cast<size_t>(table.Count()) + 1);
    rows.push_back({0, first});
    for (int i = 0; i < table.Count(); ++i) rows.push_back({i + 1, table[i].Name});
    return rows;
}

} // namespace

TEvIdRows ClassOrNoneRows(const TEventContext& /*context*/) { return FirstThenEntries(DBJob(), CP("(无)")); }

TEvIdRows ItemOrNoneRows(const TEventContext& /*context*/) { return FirstThenEntries(DBItem(), CP("(无)")); }

TEvIdRows CommandOrAllRows(const TEventContext& /*context*/) {
    return FirstThenEntries(DBBattle().Commands, CP("(全部)"));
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
