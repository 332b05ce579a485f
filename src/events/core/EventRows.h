#pragma once
// The rows that command dialogs and the route editor list from their event context:
// the events of a map, the members of a troop, the rows of a combo of ids built on
// them, and the order of the "other" values of the variable operation. Captions are
// code page 936; the windows convert them at their boundary.
#include "events/core/EventContext.h"

#include "ZEV_RT/DataBaseUtils.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev {

// A rows function of the command dialogs: the rows (TIdRow, ZEV_RT/DataBaseUtils.h) a
// combo of ids shows in a context.
using TEvIdRowsFn = TIdRows (*)(const TEventContext& context);

// The events of Map with ids 1..5000, in the map's order (ids outside that range,
// read from a damaged file, are skipped), each with its name; the row of EventId
// shows Event's name when Event is given (the event editor's unsaved working copy).
// A null map gives no rows.
TIdRows MapEventRows(const TNoxMap* map, int32_t eventId, const TNoxEventItem* event);

// One caption per member of Troop, in member order: "n:" and the name of the
// member's enemy, or "n:" alone when the enemy table has no such id (n = index + 1).
// A null troop gives no rows. The script texts write "n:?" for a missing enemy
// (TEventScriptConverter::EnemyName); a dialog's list shows the number alone.
std::vector<std::string> TroopMemberRows(const TNoxMonGroupItem* troop);

// The character ids of the variable operation: 10001 "主角", 10002 "小型船",
// 10003 "大型船", 10004 "飞型船", 10005 "这个事件", then the map's events
// (MapEventRows of the context's map, event id and working copy).
TIdRows CharacterRows(const TEventContext& context);
// The targets of the branch on an event's facing and of the character commands:
// 10001 "主角", 10002 "小型船", 10003 "大型船", 10004 "飞行船", 10005 "这个事件", then
// the map's events as CharacterRows lists them. The two lists differ in the airship's
// caption only, as each was named.
TIdRows EventTargetRows(const TEventContext& context);
// The members of the context's troop: ids 0..n-1 with TroopMemberRows' captions.
TIdRows MemberRows(const TEventContext& context);

// The "other" values of the variable operation are stored in an older order than
// their list shows: stored 0 and 1 are rows 0 and 1, stored 9 (the second timer,
// added last) is row 2, stored k in 2..8 is row k + 1. Values below 2 pass
// unchanged both ways; a value outside 0..9 gives one outside 0..9, which selects
// nothing and is written back as it was.
int32_t OpOthersKettaToLumo(int32_t stored);
int32_t OpOthersLumoToKetta(int32_t row);

} // namespace zev
