// The rows that dialogs list from their context: a map's events, a troop's members,
// the combos of ids built on them, and the stored order of the "other" values.
#include "events/core/EventRows.h"

#include "EventFixture.h"

#include <gtest/gtest.h>

#include <climits>

using namespace zev;
using namespace zevtest;

namespace {

// The rows with their captions in UTF-8.
std::vector<std::pair<int32_t, std::string>> Shown(const TIdRows& rows) {
    std::vector<std::pair<int32_t, std::string>> shown;
    for (const TIdRow& r : rows) shown.emplace_back(r.Id, Utf8(r.Caption));
    return shown;
}
using TShown = std::vector<std::pair<int32_t, std::string>>;

TEST(EventRows, OtherValuesMapBetweenStoredOrderAndListRows) {
    // stored -> row; the second timer (stored 9) is listed third.
    const std::pair<int32_t, int32_t> toRow[] = {{-1, -1}, {0, 0}, {1, 1},   {2, 3},   {3, 4},
                                                 {8, 9},   {9, 2}, {10, 11}, {11, 12}, {INT32_MIN, INT32_MIN}};
    for (const auto& [stored, row] : toRow) EXPECT_EQ(OpOthersKettaToLumo(stored), row) << stored;
    // Nothing out of the list lands in it: a value outside 0..9 selects no row.
    EXPECT_GT(OpOthersKettaToLumo(INT32_MAX), 9);
    const std::pair<int32_t, int32_t> toStored[] = {{-1, -1}, {0, 0}, {1, 1}, {2, 9}, {3, 2}, {4, 3}, {9, 8}};
    for (const auto& [row, stored] : toStored) EXPECT_EQ(OpOthersLumoToKetta(row), stored) << row;
    // Every row of the list goes there and back.
    for (int32_t row = 0; row <= 9; ++row) EXPECT_EQ(OpOthersKettaToLumo(OpOthersLumoToKetta(row)), row) << row;
}

TEST(EventRows, MapEventsInTheMapsOrderWithTheWorkingCopysName) {
    TEventWorld world;
    world.Map.Events.GetOrAdd(5001).Name = Cp("越界");
    world.Map.Events.GetOrAdd(5000).Name = Cp("最后");
    struct TCase {
        const char* What;
        int32_t EventId;
        const TNoxEventItem* Event;
        TShown Rows;
    } cases[] = {
        {"no working copy", 3, nullptr, {{3, "门卫"}, {5, "宝箱"}, {5000, "最后"}}},
        {"event 3 edited", 3, &world.WorkingEvent, {{3, "新名字"}, {5, "宝箱"}, {5000, "最后"}}},
        {"another event edited", 5, &world.WorkingEvent, {{3, "门卫"}, {5, "新名字"}, {5000, "最后"}}},
    };
    for (const TCase& c : cases) EXPECT_EQ(Shown(MapEventRows(&world.Map, c.EventId, c.Event)), c.Rows) << c.What;
    EXPECT_TRUE(MapEventRows(nullptr, 3, &world.WorkingEvent).empty());
}

TEST(EventRows, TroopMembersNumberedWithTheirEnemysNameOrNone) {
    TEventWorld world;
    EXPECT_EQ(TroopMemberRows(&world.Troop()), (std::vector<std::string>{Cp("1:史莱姆"), Cp("2:蝙蝠"), Cp("3:")}));
    EXPECT_TRUE(TroopMemberRows(nullptr).empty());
}

TEST(EventRows, CharacterAndMemberRowsFromTheContext) {
    TEventWorld world;
    const TShown fixed = {
        {10001, "主角"}, {10002, "小型船"}, {10003, "大型船"}, {10004, "飞型船"}, {10005, "这个事件"}};
    TShown withEvents = fixed;
    withEvents.insert(withEvents.end(), {{3, "新名字"}, {5, "宝箱"}});
    EXPECT_EQ(Shown(CharacterRows({.EventId = 3, .Event = &world.WorkingEvent, .Map = &world.Map})), withEvents);
    EXPECT_EQ(Shown(CharacterRows({.Troop = &world.Troop()})), fixed);
    EXPECT_EQ(Shown(MemberRows({.Troop = &world.Troop()})), (TShown{{0, "1:史莱姆"}, {1, "2:蝙蝠"}, {2, "3:"}}));
    EXPECT_TRUE(MemberRows({.Map = &world.Map}).empty());
}

TEST(EventRows, EventTargetsNameTheAirshipTheirOwnWay) {
    TEventWorld world;
    const TShown fixed = {
        {10001, "主角"}, {10002, "小型船"}, {10003, "大型船"}, {10004, "飞行船"}, {10005, "这个事件"}};
    TShown withEvents = fixed;
    withEvents.insert(withEvents.end(), {{3, "新名字"}, {5, "宝箱"}});
    EXPECT_EQ(Shown(EventTargetRows({.EventId = 3, .Event = &world.WorkingEvent, .Map = &world.Map})), withEvents);
    EXPECT_EQ(Shown(EventTargetRows({.Troop = &world.Troop()})), fixed);
}

} // namespace
