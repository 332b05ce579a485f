// The combo rows over database tables: "(无)" first, then the table's entries by
// position.
#include "events/core/DataBaseRows.h"

#include "EventFixture.h"

#include "ZEV_RT/DataBaseObj.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zevtest;

namespace {

TEST(DataBaseRows, ClassOrNoneWithEmptyAndFilledTables) {
    TScopedGlobalDataBase db;
    // The context is empty, so the expected names can only come from the global table filled
    // below.
    const TEventContext context{};
    DBJob().Clear();
    EXPECT_EQ(ClassOrNoneRows(context), (TIdRows{{0, Cp("(无)")}}));
    DBJob().Reset(3);
    DBJob()[0].Name = Cp("战士");
    DBJob()[2].Name = Cp("法师");
    DBJob()[1].Id = 9; // the id a damaged table holds does not matter: the position does
    // An entry's row id is its index plus one, since 0 is taken by the first row. Entry 1 gives
    // {2, ""} in spite of its stored id 9, and an unnamed entry still gets a row, so later ids do
    // not shift.
    EXPECT_EQ(ClassOrNoneRows(context), (TIdRows{{0, Cp("(无)")}, {1, Cp("战士")}, {2, ""}, {3, Cp("法师")}}));
}

TEST(DataBaseRows, ItemOrNoneWithEmptyAndFilledTables) {
    TScopedGlobalDataBase db;
    const TEventContext context{};
    DBItem().Clear();
    EXPECT_EQ(ItemOrNoneRows(context), (TIdRows{{0, Cp("(无)")}}));
    DBItem().Reset(2);
    DBItem()[0].Name = Cp("药草");
    DBItem()[1].Id = 7; // the position gives the id
    EXPECT_EQ(ItemOrNoneRows(context), (TIdRows{{0, Cp("(无)")}, {1, Cp("药草")}, {2, ""}}));
}

TEST(DataBaseRows, CommandOrAllWithEmptyAndFilledTables) {
    TScopedGlobalDataBase db;
    const TEventContext context{};
    // The commands live inside the battle record and are resized through it. With none left, the
    // row for id 0 remains.
    DBBattle().ResetCommands(0);
    EXPECT_EQ(CommandOrAllRows(context), (TIdRows{{0, Cp("(全部)")}}));
    EXPECT_EQ(BattleCommandTable().Count(), 0);
    DBBattle().ResetCommands(2);
    DBBattle().Commands[0].Name = Cp("攻击");
    DBBattle().Commands[1].Name = Cp("防御");
    EXPECT_EQ(CommandOrAllRows(context), (TIdRows{{0, Cp("(全部)")}, {1, Cp("攻击")}, {2, Cp("防御")}}));
    // The table must be the very list inside the battle record, not a copy. The cast gives both
    // pointers the same base type for the comparison.
    EXPECT_EQ(&BattleCommandTable(), static_cast<TCatalog*>(&DBBattle().Commands));
}

// The mode picks the phrase. Modes 4 to 6 look the value up by id and show "?" when nothing has
// it, as skill 7 or item 0. The name counts in mode 1 alone, and modes -1 and 7 give an empty
// text.
TEST(DataBaseRows, ActorConditionSummaryOfEveryMode) {
    TEventWorld world; // skill 1 "火焰", item 3 "药草", condition 1 "毒"
    struct TCase {
        int32_t Mode, Value;
        const char* Name;
        const char* Summary;
    } cases[] = {
        {-1, 5, "x", ""},
        {0, 5, "x", "加入队伍"},
        {1, 5, "勇者", "的名字是勇者"},
        {1, 0, "", "的名字是"},
        {2, 10, "x", "的等级为10以上"},
        {2, -3, "x", "的等级为-3以上"},
        {3, 9999, "x", "的HP为9999以上"},
        {4, 1, "x", "为火焰可使用"},
        {4, 7, "x", "为?可使用"},
        {5, 3, "x", "为药草可装备"},
        {5, 0, "x", "为?可装备"},
        {6, 1, "x", "为毒状态"},
        {6, 2, "x", "为?状态"},
        {7, 1, "x", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ActorConditionSummary(c.Mode, c.Value, Cp(c.Name)), Cp(c.Summary)) << c.Mode << " " << c.Value;
}

} // namespace
