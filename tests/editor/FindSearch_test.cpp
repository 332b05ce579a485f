// The search of uses of variables and switches, and of events by name.
#include "editor/FindSearch.h"

#include "SearchProject.h"
#include "ZEV_RT/DamagedFiles.h"
#include "platform/Cp936.h"
#include "platform/Files.h"
#include "support/PlatformDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

using namespace zev;
using namespace zevtest;

namespace {

using Lines = std::vector<std::string>;

// One script line and one id to look for in it, with the expected answer. What is printed when the
// row fails. The variable table and the switch table share this type.
struct TUseCase {
    const char* What;
    int32_t Code;
    std::vector<int32_t> Params;
    int32_t Id;
    bool Uses;
};

// One positive and one negative line for every row of the variable table.
const TUseCase kVariableCases[] = {
    {"number input", 10150, {0, 8}, 8, true},
    {"number input other", 10150, {8, 9}, 8, false},
    {"switch op by variable", 10210, {2, 8}, 8, true},
    {"switch op single", 10210, {0, 8}, 8, false},
    {"variable op target", 10220, {0, 7, 0, 0, 1, 12}, 7, true},
    {"variable op operand", 10220, {0, 7, 0, 0, 1, 12}, 12, true},
    {"variable op other", 10220, {0, 7, 0, 0, 1, 12}, 8, false},
    {"variable op indirect target", 10220, {2, 7}, 7, true},
    {"variable op pointer operand", 10220, {0, 1, 0, 0, 2, 9}, 9, true},
    {"variable op constant operand", 10220, {0, 1, 0, 0, 0, 9}, 9, false},
    {"variable range ends", 10220, {1, 3, 9, 0, 0, 0}, 3, false},
    {"variable range inside", 10220, {1, 3, 9, 0, 0, 0}, 5, false},
    {"variable range operand", 10220, {1, 3, 9, 0, 1, 20}, 20, true},
    {"timer by variable", 10230, {0, 1, 4}, 4, true},
    {"timer constant", 10230, {0, 0, 4}, 4, false},
    {"timer stop", 10230, {1, 1, 4}, 4, false},
    {"gold", 10310, {0, 1, 4}, 4, true},
    {"gold constant", 10310, {0, 0, 4}, 4, false},
    {"party", 10330, {0, 1, 4}, 4, true},
    {"party constant", 10330, {0, 0, 4}, 4, false},
    {"items kind", 10320, {0, 1, 4}, 4, true},
    {"items count", 10320, {0, 0, 0, 1, 4}, 4, true},
    {"items constants", 10320, {0, 0, 4, 0, 4}, 4, false},
    {"exp actor", 10410, {2, 6}, 6, true},
    {"level value", 10420, {0, 0, 0, 1, 6}, 6, true},
    {"skills actor constant", 10440, {1, 6, 0, 0, 6}, 6, false},
    {"equipment value", 10450, {0, 0, 0, 1, 6}, 6, true},
    {"hp actor", 10460, {2, 6}, 6, true},
    {"mp constant", 10470, {0, 6, 0, 0, 6}, 6, false},
    {"stats actor", 10430, {2, 6}, 6, true},
    {"stats value", 10430, {0, 0, 0, 0, 1, 6}, 6, true},
    {"stats p3 is not the flag", 10430, {0, 0, 0, 1, 6, 0}, 6, false},
    {"condition", 10480, {2, 6}, 6, true},
    {"recovery", 10490, {2, 6}, 6, true},
    {"damage constant", 10500, {1, 6}, 6, false},
    {"battle by variable", 10710, {1, 6}, 6, true},
    {"battle constant", 10710, {0, 6}, 6, false},
    {"memorize place", 10820, {1, 2, 6}, 6, true},
    {"go to memorized", 10830, {6, 2, 3}, 6, true},
    {"memorize other", 10820, {1, 2, 3}, 6, false},
    {"vehicle place", 10850, {0, 1, 0, 0, 6}, 6, true},
    {"vehicle place p1 0", 10850, {0, 0, 6, 6, 6}, 6, false},
    {"event place", 10860, {0, 1, 0, 6}, 6, true},
    {"event place p1 0", 10860, {0, 0, 6, 6}, 6, false},
    {"terrain id at", 10910, {1, 6, 0}, 6, true},
    {"terrain id p0 0", 10910, {0, 6, 6}, 6, false},
    {"event id at target", 10920, {0, 0, 0, 6}, 6, true},
    {"show picture", 11110, {0, 1, 0, 6}, 6, true},
    {"move picture p1 0", 11120, {0, 0, 6, 6}, 6, false},
    {"movie", 11560, {1, 0, 6}, 6, true},
    {"movie p0 0", 11560, {0, 6, 6}, 6, false},
    {"key input target", 11610, {6}, 6, true},
    {"key input time", 11610, {0, 0x101, 0, 0, 0, 0, 0, 6, 0x201}, 6, true},
    {"key input low byte of p1 0", 11610, {0, 0x100, 0, 0, 0, 0, 0, 6, 1}, 6, false},
    {"key input low byte of p8 0", 11610, {0, 1, 0, 0, 0, 0, 0, 6, 0x300}, 6, false},
    {"branch variable", 12010, {1, 5, 1, 9}, 5, true},
    {"branch operand variable", 12010, {1, 5, 1, 9}, 9, true},
    {"branch operand constant", 12010, {1, 5, 0, 9}, 9, false},
    {"branch switch", 12010, {0, 5}, 5, false},
    {"call event by variables", 12330, {2, 6, 1}, 6, true},
    {"call event map event", 12330, {1, 6, 6}, 6, false},
    {"message", 10110, {6, 6, 6}, 6, false},
};

// Most rows pair a flag with the parameter it governs. In 10220 with {0, 7, 0, 0, 1, 12}, 7 is the
// target, and the 1 at index 4 makes the 12 at index 5 a variable too; with 0 there it would be a
// constant. In 10430 the flag sits at index 4, not 3. The time of 11610 counts only if the low
// bytes of parameters 1 and 8 are both non-zero: 0x101 and 0x201 pass, 0x100 or 0x300 fails.
TEST(FindVariable, EveryRowOfTheTable) {
    for (const TUseCase& c : kVariableCases) EXPECT_EQ(IsFindVariable(Line(c.Code, c.Params), c.Id), c.Uses) << c.What;
}

// clang-format off
const TUseCase kSwitchCases[] = {
    {"single", 10210, {0, 4}, 4, true},           {"single other", 10210, {0, 4}, 5, false},
    {"range first", 10210, {1, 3, 9}, 3, true},   {"range last", 10210, {1, 3, 9}, 9, true},
    {"range inside", 10210, {1, 3, 9}, 5, false}, {"by variable", 10210, {2, 4}, 4, false},
    {"branch on switch", 12010, {0, 4}, 4, true}, {"branch on variable", 12010, {1, 4}, 4, false},
    {"other command", 10220, {0, 4}, 4, false},
};
// clang-format on

TEST(FindSwitch, RangeEndsCountTheInsideDoesNot) {
    // For {1, 3, 9} the ids 3 and 9 are uses and 5 is not, whereas the same kind of range in a
    // variable operation reports not even its first id. A first parameter of 2 in 10210 means the
    // number names a variable, so it is no switch use.
    for (const TUseCase& c : kSwitchCases) EXPECT_EQ(IsFindSwitch(Line(c.Code, c.Params), c.Id), c.Uses) << c.What;
}

// GoogleTest builds a new fixture for each test, so changes to the project's tree and maps in
// memory do not carry over. Within a test one Search serves all calls, so the expectations also
// show that no finds of one call are left in the next.
class FindSearch : public ::testing::Test {
protected:
    TSearchProject P;
    TFindSearch Search;
};

// The scope decides the form of a line: within the current map it gives just the event's name and
// page, over all maps also the map's name and the event's id. Finds are not merged, so common
// event 2 is listed twice for variable 4. No finds give the single line kNothingFound, not an
// empty list.
TEST_F(FindSearch, VariableInEachScope) {
    EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsCurrentMap, 7),
              (Lines{"事件名称:Door 分页:1", "事件名称:Chest 分页:1"}));
    EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsCurrentMap, 9), (Lines{"事件名称:Door 分页:2"}));
    EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsCommonEvents, 4),
              (Lines{"命令事件名称:0002:Name", "命令事件名称:0002:Name"}));
    EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsAllMaps, 7),
              (Lines{"地图名称:MAP0001 事件名称:0001:Door 分页:1", "地图名称:MAP0001 事件名称:0002:Chest 分页:1",
                     "地图名称:MAP0002 事件名称:0001:DOOR 分页:3"}));
    EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsCommonEvents, 7), (Lines{kNothingFound}));
}

// Over all maps the common events come first, then the maps in tree order. The current map, here
// 2, has no influence on that scope.
TEST_F(FindSearch, SwitchCommonEventsBeforeTheMaps) {
    EXPECT_EQ(Search.SearchSwitch(P.Tree, 2, P.CommonEvents, fsAllMaps, 3),
              (Lines{"命令事件名称:0001", "地图名称:MAP0001 事件名称:0002:Chest 分页:1"}));
    EXPECT_EQ(Search.SearchSwitch(P.Tree, 2, P.CommonEvents, fsCurrentMap, 6), (Lines{"事件名称:DOOR 分页:1"}));
    EXPECT_EQ(Search.SearchSwitch(P.Tree, 2, P.CommonEvents, fsCurrentMap, 4), (Lines{kNothingFound}));
}

// Common events are not searched by name: common event 2 is called "Name", as its finds in the
// variable search show, and still nothing is found. Coordinates are padded to three places, so 5
// is written as two spaces and a 5.
TEST_F(FindSearch, EventNamesIgnoreCase) {
    EXPECT_EQ(Search.SearchEventName(P.Tree, 1, P.CommonEvents, fsAllMaps, "door"),
              (Lines{"地图名称:MAP0001 坐标:(  5, 12)", "地图名称:MAP0002 坐标:( 10,  3)"}));
    EXPECT_EQ(Search.SearchEventName(P.Tree, 1, P.CommonEvents, fsCurrentMap, "DoOr"), (Lines{"坐标:(  5, 12)"}));
    EXPECT_EQ(Search.SearchEventName(P.Tree, 1, P.CommonEvents, fsCommonEvents, "Name"), (Lines{kNothingFound}));
}

TEST_F(FindSearch, AnAreaSearchesItsMapAndTheRootNothing) {
    EXPECT_EQ(Search.SearchVariable(P.Tree, 3, P.CommonEvents, fsCurrentMap, 12), (Lines{"事件名称:Door 分页:1"}));
    EXPECT_EQ(Search.SearchVariable(P.Tree, 0, P.CommonEvents, fsCurrentMap, 12), (Lines{kNothingFound}));
}

// The tree has an entry for map 4 but there is no file for it. That counts as a map without events
// and raises no error, even outside the editor mode, unlike a file that is damaged.
TEST_F(FindSearch, AMissingMapFileHasNoEvents) {
    EXPECT_EQ(Search.SearchEventName(P.Tree, 4, P.CommonEvents, fsCurrentMap, "Door"), (Lines{kNothingFound}));
}

// Variable 77 is used nowhere in the project's own file of map 1, so a find proves that the
// temporary copy was read. The Modified mark of the tree's entry makes the choice: once it is
// cleared, the same search finds nothing.
TEST_F(FindSearch, AModifiedMapIsReadFromItsTemporaryCopy) {
    TNoxMap edited;
    AddEvent(edited, 1, "Door", 5, 12, {{Line(10150, {0, 77})}});
    P.EditMap1(edited);
    EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsCurrentMap, 77), (Lines{"事件名称:Door 分页:1"}));
    EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsAllMaps, 77),
              (Lines{"地图名称:MAP0001 事件名称:0001:Door 分页:1"}));
    P.Tree.GetById(1)->Modified = false; // the project file is read again
    EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsCurrentMap, 77), (Lines{kNothingFound}));
}

// Map 2 gets a second event whose page first uses variable 7, then ends inside its
// last line: the line's last parameter byte is turned into one that says more bytes
// follow.
void DamageMap2(TSearchProject& p) {
    // The text is there as a marker by which the line can be found again in the saved bytes.
    TNoxEventScriptLine last = Line(10110, {0x55});
    last.Text = "DAMAGE";
    AddEvent(p.Map2, 2, "Bad", 1, 1, {{Line(10150, {0, 7}), last}});
    p.Map2.SaveToProject(2);
    TBytes bytes = ReadWholeFile(MapProjectPath(2));
    const std::string mark = "DAMAGE";
    const auto at = std::search(bytes.begin(), bytes.end(), mark.begin(), mark.end());
    // These checks stop before a byte is changed in the wrong place. ASSERT macros return from the
    // function they stand in, so a failure ends just this helper and the calling test runs on.
    ASSERT_NE(at, bytes.end());
    ASSERT_EQ(at[6], 1); // the count of parameters
    ASSERT_EQ(at[7], 0x55);
    // 0xD5 is 0x55 with its top bit set, the bit that announces another byte of the same number.
    // No such byte follows, so the reader runs into the end of the script.
    at[7] = 0xD5;
    WriteWholeFile(MapProjectPath(2), bytes.data(), bytes.size());
}

// A whole read of a map whose script ends inside a line drops every event of the map;
// the search, which reads the lines one by one, finds nothing there either, also not
// the uses before the damage, and notes the file as damaged. Outside the editor both
// raise the error.
TEST_F(FindSearch, AScriptThatEndsInsideALineLeavesItsMapWithoutFinds) {
    // Both passes read the same damaged file, the editor's first. Keeping the file aside must
    // therefore leave the original in place, or the second pass would have no damage to raise an
    // error for.
    DamageMap2(P);
    for (const bool editor : {true, false}) {
        SCOPED_TRACE(editor ? "editor" : "outside the editor");
        // The optional holds the editor mode for one pass only: it is filled when wanted and
        // destroyed at the end of the pass, so the mode is off again for the next.
        std::optional<TScopedEditorMode> mode;
        if (editor) mode.emplace();
        if (!editor) {
            EXPECT_THROW(Search.ReadMap(P.Tree, 2), EReadError);
            EXPECT_THROW(Search.SearchVariable(P.Tree, 2, P.CommonEvents, fsCurrentMap, 7), EReadError);
            // Map 1 is the current map here and is intact, yet the search of all maps still fails,
            // because map 2 is among those it reads.
            EXPECT_THROW(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsAllMaps, 7), EReadError);
            continue;
        }
        Search.ReadMap(P.Tree, 2);
        // Not just the added event is gone but also DOOR, which was in the map before the damage.
        EXPECT_EQ(Search.SearchMap.Events.Count(), 0);
        EXPECT_EQ(Search.SearchVariable(P.Tree, 2, P.CommonEvents, fsCurrentMap, 7), (Lines{kNothingFound}));
        EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsAllMaps, 7),
                  (Lines{"地图名称:MAP0001 事件名称:0001:Door 分页:1", "地图名称:MAP0001 事件名称:0002:Chest 分页:1"}));
        // The note makes the next save keep the file aside.
        const std::string path = MapProjectPath(2);
        KeepDamagedFileAside(path);
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    }
}

// Enough maps for the search to spread them over threads, added to the tree in an
// order unlike their ids, some with Chinese names, and one damaged map among them:
// the finds come in the tree's order, the same in every run, the damaged map gives
// none in the editor and raises the read error outside it.
TEST_F(FindSearch, ManyMapsGiveTheirFindsInTheTreesOrder) {
    std::vector<int32_t> order;
    // 17 and 40 have no common factor, so k * 17 % 40 takes each value from 0 to 39 once. The ids
    // are 10 to 49 without repeats, beginning 10, 27, 44, 21.
    for (int k = 0; k < 40; ++k) order.push_back(10 + (k * 17) % 40);
    // 25 * 17 % 40 is 25, so this is map 35, with intact maps before and after it in the tree.
    const int32_t damaged = order[25];
    // The expected finds, collected in tree order while the maps are made. The maps of the fixture
    // add nothing to them, as they have no use of variable 8 and no event of the name searched
    // for.
    Lines uses, names;
    // Builds the id and name as a find shows them, the id padded with zeros to four digits: 2
    // becomes "0002:" and then the name.
    const auto caption = [](int32_t id, const char* name) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4d:%s", id, name);
        return std::string(text);
    };
    for (const int32_t id : order) {
        TNoxMapTreeItem& node = P.Tree.AddMap(0, id);
        node.NodeType = ntMap;
        const std::string name = (id % 5 == 0 ? "地图" : "MAP") + std::to_string(id);
        // The tree keeps names in code page 936 while the finds are UTF-8, so the unconverted name
        // is kept for the expected lines.
        node.Name = Utf8ToCp936(name);
        TNoxMap map;
        for (int32_t e = 1; e <= 3; ++e) {
            const char* eventName = e == 2 ? "宝箱" : "Ev";
            std::vector<std::vector<TNoxEventScriptLine>> pages(2);
            for (int p = 0; p < 2; ++p) {
                pages[size_t(p)].push_back(Line(10110, {8})); // a message: no use
                // Spreads the uses unevenly. Map 10 has them in event 1 on page 2 (10 + 1 + 1 =
                // 12) and in event 2 on page 1 (10 + 2 + 0 = 12), and nowhere else. Each map gets
                // two, so a map whose finds are lost or misplaced shows up in the comparison.
                if ((id + e + p) % 3 != 0) continue;
                pages[size_t(p)].push_back(Line(10150, {0, 8}));
                if (id != damaged)
                    uses.push_back("地图名称:" + name + " 事件名称:" + caption(e, eventName) +
                                   " 分页:" + std::to_string(p + 1));
            }
            AddEvent(map, e, eventName, e, 2 * e, pages);
        }
        // One line for each map: only event 2 has the searched name, and events stand at (e, 2 *
        // e), here (2, 4).
        if (id != damaged) names.push_back("地图名称:" + name + " 坐标:(  2,  4)");
        map.SaveToProject(id);
    }
    ASSERT_FALSE(uses.empty());
    const std::string bad = "not a map";
    // This has to follow the loop, which saves a sound file for the damaged map like for the
    // others.
    WriteWholeFile(MapProjectPath(damaged), bad.data(), bad.size());
    {
        // The block ends the editor mode before the two checks below, which need it to be off.
        TScopedEditorMode mode;
        // The second run repeats the search on the same files, so an order that depended on which
        // thread finished first could show as a difference between the runs.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsAllMaps, 8), uses) << run;
            EXPECT_EQ(Search.SearchEventName(P.Tree, 1, P.CommonEvents, fsAllMaps, Utf8ToCp936("宝箱")), names) << run;
        }
    }
    // Outside the editor one damaged map among forty is enough to make the whole search raise the
    // error, whichever kind of search it is.
    EXPECT_THROW(Search.SearchVariable(P.Tree, 1, P.CommonEvents, fsAllMaps, 8), EReadError);
    EXPECT_THROW(Search.SearchEventName(P.Tree, 1, P.CommonEvents, fsAllMaps, Utf8ToCp936("宝箱")), EReadError);
}

// The page still carries the name of its picture, "Hero", but the map's list of character graphics
// stays empty. The search needs just the events and their scripts, so ReadMap fills those and the
// id.
TEST_F(FindSearch, TheMapsPicturesAreNotLoaded) {
    Search.ReadMap(P.Tree, 1);
    EXPECT_EQ(Search.SearchMap.Events.Count(), 2);
    EXPECT_EQ(Search.SearchMap.Id, 1);
    EXPECT_EQ(Search.SearchMap.Events.Find(1)->Pages.Find(1)->CharName, "Hero");
    EXPECT_EQ(Search.SearchMap.CharSetGraphics.Count(), 0);
}

} // namespace
