#pragma once
// Combo rows of ids over tables of the database, for command dialogs and database
// pages alike. Captions are code page 936.
#include "events/core/EventRows.h"

#include <cstdint>
#include <string>

namespace zev {
class TCatalog;
}

namespace zev {

// The rows over the database's tables (ZEV_RT/DataBaseUtils.h) as rows functions of
// the command dialogs: the context plays no part. A value no row carries shows the
// first row (fallback 0).
TIdRows ClassOrNoneRows(const TEventContext& context);
TIdRows ItemOrNoneRows(const TEventContext& context);
TIdRows CommandOrAllRows(const TEventContext& context);

// The battle settings' commands (DBBattle().Commands), as the table of a combo of
// table entries.
TCatalog& BattleCommandTable();

// The text of an actor condition of the map branch (code page 936): mode 0 "加入队伍",
// 1 "的名字是" + name, 2 "的等级为" + value + "以上", 3 "的HP为" + value + "以上",
// 4 "为" + the skill's name + "可使用", 5 "为" + the item's name + "可装备", 6 "为" +
// the condition's name + "状态"; a missing entry's name is "?", any other mode "".
std::string ActorConditionSummary(int32_t mode, int32_t value, const std::string& name);

} // namespace zev
