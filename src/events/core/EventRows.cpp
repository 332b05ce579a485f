/*
 * Turns the editing context into lists of ids and captions for combos, and maps stored "other"
 * values to list rows and back. The character lists are built by one helper that adds the map's
 * events after five fixed entries, and the member list numbers the troop captions. Missing context
 * gives shorter or empty lists, not an error.
 */
#include "EventRows.h"

#include "ZEV_RT/DataBaseObj.h"
#include "events/core/EvCmdTextParts.h"
#include "platform/Cp936.h"

#include <climits>
#include <iterator>

namespace zev {

namespace {

constexpr int32_t kFirstEventId = 1;
constexpr int32_t kLastEventId = 5000;
constexpr int32_t kFirstCharacter = 10001;
constexpr int32_t kSecondTimerStored = 9;
constexpr int32_t kSecondTimerRow = 2;

// The five characters (captions as given), then the events of the context's map.
TIdRows CharactersThenEvents(const TEventContext& context, const std::string& airship) {
    TIdRows rows;
    // Ids are counted up from 10001 in caption order, so the airship must stay fourth to get
    // 10004. Reordering the captions would change what a choice means.
    int32_t id = kFirstCharacter;
    for (const std::string* caption : {&CP("主角"), &CP("小型船"), &CP("大型船"), &airship, &CP("这个事件")})
        rows.push_back({id++, *caption});
    TIdRows events = MapEventRows(context.Map, context.EventId, context.Event);
    rows.insert(rows.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    return rows;
}

} // namespace

TIdRows MapEventRows(const TNoxMap* map, int32_t eventId, const TNoxEventItem* event) {
    TIdRows rows;
    if (!map) return rows;
    rows.reserve(size_t(map->Events.Count()));
    for (int i = 0; i < map->Events.Count(); ++i) {
        const TNoxEventItem& ev = map->Events[i];
        if (ev.Id < kFirstEventId || ev.Id > kLastEventId) continue;
        // The working copy replaces the name only in the row of the edited event; without a copy
        // the map's name is shown.
        rows.push_back({ev.Id, ev.Id == eventId && event ? event->Name : ev.Name});
    }
    return rows;
}

std::vector<std::string> TroopMemberRows(const TNoxMonGroupItem* troop) {
    std::vector<std::string> rows;
    if (!troop) return rows;
    const TNoxMonGroupMonster& members = troop->Members;
    rows.reserve(size_t(members.Count()));
    for (int i = 0; i < members.Count(); ++i) {
        std::string row;
        // Numbers count from 1 while MemberRows' ids count from 0, so id 0 is captioned "1:".
        AppendDec(row, int64_t(i) + 1);
        row += ':';
        if (const TNoxMonsterItem* enemy = DBMonster().Find(members[i].MonsterId)) row += enemy->Name;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Passes its own airship caption; the rest is shared with EventTargetRows.
TIdRows CharacterRows(const TEventContext& context) { return CharactersThenEvents(context, CP("飞型船")); }

TIdRows EventTargetRows(const TEventContext& context) { return CharactersThenEvents(context, CP("飞行船")); }

TIdRows MemberRows(const TEventContext& context) {
    TIdRows rows;
    int32_t index = 0;
    // The captions belong to a temporary that lives until the loop ends, so they can be moved out.
    for (std::string& caption : TroopMemberRows(context.Troop)) rows.push_back({index++, std::move(caption)});
    return rows;
}

int32_t OpOthersKettaToLumo(int32_t stored) {
    if (stored < 2) return stored;
    if (stored == kSecondTimerStored) return kSecondTimerRow;
    // Makes room for the second timer at row 2: stored 2 becomes row 3 and 8 becomes 9. The
    // largest value has no successor and stays.
    return int32_t(int64_t(stored) + 1 > INT32_MAX ? stored : stored + 1);
}

int32_t OpOthersLumoToKetta(int32_t row) {
    if (row < 2) return row;
    if (row == kSecondTimerRow) return kSecondTimerStored;
    // Closes the gap again: row 3 gives 2, row 9 gives 8.
    return row - 1;
}

} // namespace zev
