// The weapon dialog's actor list: who is listed, what each line names, and the typed
// look-up's answer outside the list.
#include "database/core/SelCBAPlayer.h"

#include "platform/Cp936.h"
#include "support/PlatformDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zev;

// Actors 1..3 ("甲" of no class, "乙" of class 2, "丙" of class 1) and 2 classes.
struct SelCBAPlayerTest : testing::Test {
    TNoxPlayer actors;
    TNoxSelCBAPlayer list;
    void SetUp() override {
        actors.Clear();
        const int classOf[] = {0, 2, 1};
        const char* names[] = {"甲", "乙", "丙"};
        for (int i = 0; i < 3; ++i) {
            auto& actor = actors.GetOrAdd(i + 1);
            // The literals are UTF-8 but the records hold CP936 text, so names are converted on
            // the way in and Lines() converts them back for comparison.
            actor.Name = Utf8ToCp936(names[i]);
            actor.ClassId = classOf[i];
        }
    }
    // "number:name actorIndex" per line.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < list.Count(); ++i)
            lines.push_back(std::to_string(list[i].Id) + ":" + Cp936ToUtf8(list[i].Name) + " " +
                            std::to_string(list[i].ActorIndex));
        return lines;
    }
};

TEST_F(SelCBAPlayerTest, ListsOnlyActorsWhoMayEquipNumberedFromOne) {
    struct Case {
        bool byClass;
        std::vector<uint8_t> flags;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false, {0, 1, 1}, {"1:乙 1", "2:丙 2"}},
        {true, {0, 0, 1}, {"1:乙 1"}},           // class 2 is flag 3
        {true, {1, 1, 0}, {"1:甲 0", "2:丙 2"}}, // flag 1: no class
        {false, {0, 0, 0}, {"1: 0"}},            // nobody: one unnamed line for the first actor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "by class " << c.byClass);
        TNoxItemItem item;
        item.ItemType = itWeapon;
        auto& flags = c.byClass ? item.ClassFlags : item.ActorFlags;
        flags.Resize(static_cast<int32_t>(c.flags.size()), 0);
        for (size_t i = 0; i < c.flags.size(); ++i) flags.Set(static_cast<long>(i + 1), c.flags[i]);
        // The same list is filled again for each case, so a fill has to replace the earlier lines
        // or the later comparisons would fail.
        FillSelCBAPlayer(list, item, actors, c.byClass, 2);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(SelCBAPlayerTest, LineOfAnActorIndex) {
    TNoxItemItem item;
    item.ActorFlags.Resize(3, 0);
    item.ActorFlags.Set(2, 1);
    item.ActorFlags.Set(3, 1);
    FillSelCBAPlayer(list, item, actors, false, 2);
    const int want[][2] = {{1, 0}, {2, 1}, {0, 0}, {-1, 0}, {7, 0}};
    for (const auto& c : want) EXPECT_EQ(SelCBAPlayerLine(list, c[0]), c[1]) << "actor index " << c[0];
}

TEST_F(SelCBAPlayerTest, TypedLookupOutsideTheList) {
    TNoxItemItem item;
    FillSelCBAPlayer(list, item, actors, false, 2);
    ASSERT_NE(list.GetItem(2), nullptr);
    try {
        list.GetItem(3);
        ADD_FAILURE() << "no exception";
    } catch (const ECatalogLookupError& e) {
        EXPECT_STREQ(e.what(), "指定了无效的 SelPlayer。");
    }
    // Editor mode begins only after the throwing look-up above, because under it the same missing
    // key answers null instead of raising the exception.
    TScopedEditorMode editor;
    EXPECT_EQ(list.GetItem(3), nullptr);
}

} // namespace
