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
    const TEventContext context{};
    DBJob().Clear();
    EXPECT_EQ(ClassOrNoneRows(context), (TEvIdRows{{0, Cp("(无)")}}));
    DBJob().Reset(3);
    DBJob()[0].Name = Cp("战士");
    DBJob()[2].Name = Cp("法师");
    DBJob()[1].Id = 9; // the id a damaged table holds does not matter: the position does
    EXPECT_EQ(ClassOrNoneRows(context), (TEvIdRows{{0, Cp("(无)")}, {1, Cp("战士")}, {2, ""}, {3, Cp("法师")}}));
}

} // namespace
