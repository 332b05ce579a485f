// The command catalogue: the parameter count each command's dialog writes, which lines
// use their Text, the kinds, and the companion lines of the block commands.
#include "EventFixture.h"

#include "events/core/EvCmdCatalog.h"

#include <map>
#include <set>

using namespace zev;
using namespace zevtest;

namespace {

// Parameter counts written for a new line, by code ("4 + 1 per item" and "4 + route
// bytes" are 4 here and marked as having a tail).
// clang-format off
const std::map<int32_t, int32_t> kParamCounts = {
    {0, 0},      {10, 0},     {1005, 1},   {1006, 3},   {1007, 3},   {1008, 7},   {1009, 4},   {10110, 0},
    {10120, 4},  {10130, 3},  {10140, 1},  {10150, 2},  {10210, 4},  {10220, 7},  {10230, 6},  {10310, 3},
    {10320, 5},  {10330, 3},  {10410, 6},  {10420, 6},  {10430, 6},  {10440, 5},  {10450, 5},  {10460, 6},
    {10470, 5},  {10480, 4},  {10490, 2},  {10500, 8},  {10610, 1},  {10620, 1},  {10630, 3},  {10640, 2},
    {10650, 2},  {10660, 5},  {10670, 4},  {10680, 2},  {10690, 2},  {10710, 9},  {10720, 4},  {10730, 3},
    {10740, 3},  {10810, 4},  {10820, 3},  {10830, 3},  {10840, 0},  {10850, 6},  {10860, 5},  {10870, 2},
    {10910, 4},  {10920, 4},  {11010, 1},  {11020, 1},  {11030, 6},  {11040, 7},  {11050, 5},  {11060, 5},
    {11070, 2},  {11110, 16}, {11120, 17}, {11130, 1},  {11210, 4},  {11310, 1},  {11320, 7},  {11330, 4},
    {11340, 0},  {11350, 0},  {11410, 2},  {11510, 4},  {11520, 1},  {11530, 0},  {11540, 0},  {11550, 3},
    {11560, 5},  {11610, 14}, {11710, 1},  {11720, 6},  {11740, 1},  {11750, 3},  {11810, 6},  {11820, 1},
    {11830, 5},  {11840, 1},  {11910, 0},  {11930, 1},  {11950, 0},  {11960, 1},  {12010, 6},  {12110, 1},
    {12120, 1},  {12210, 0},  {12220, 0},  {12310, 0},  {12320, 0},  {12330, 3},  {12410, 0},  {12420, 0},
    {12510, 0},  {13110, 5},  {13120, 4},  {13130, 3},  {13150, 1},  {13210, 0},  {13260, 5},  {13310, 6},
    {13410, 0},  {20110, 0},  {20140, 1},  {20141, 0},  {20710, 0},  {20711, 0},  {20712, 0},  {20713, 0},
    {20720, 0},  {20721, 0},  {20722, 0},  {20730, 0},  {20731, 0},  {20732, 0},  {22010, 0},  {22011, 0},
    {22210, 0},  {22410, 0},  {23310, 0},  {23311, 0},
};
// clang-format on

// Lines whose Text is part of the command.
const std::set<int32_t> kTextCodes = {
    10110, 10130, 10140, 10610, 10620, 10630, 10640, 10650, 10660, 10670, 10680, 10710,
    11110, 11510, 11550, 11560, 11720, 12010, 12410, 13210, 20110, 20140, 22410,
};

TEST(EvCmdCatalog, ParameterCountsKindsAndTextUse) {
    // Equal sizes matter together with the checks in the loop: the codes rise strictly and each is
    // in the map, so no code of the map can be absent from the catalogue.
    ASSERT_EQ(EvCmdRows().size(), kParamCounts.size());
    int commands = 0, companions = 0;
    // Starts below 0 so that the first row, code 0, passes the strict comparison.
    int32_t previous = -1;
    for (const TEvCmdRow& row : EvCmdRows()) {
        SCOPED_TRACE(row.Code);
        EXPECT_GT(row.Code, previous); // ascending, each code once
        previous = row.Code;
        // This must stop the test, because at() on the next lines throws for a code the map does
        // not hold.
        ASSERT_EQ(kParamCounts.count(row.Code), 1u);
        EXPECT_EQ(row.ParamCount, kParamCounts.at(row.Code));
        EXPECT_EQ(row.ParamTail, row.Code == 10720 || row.Code == 11330);
        EXPECT_EQ(row.UsesText, kTextCodes.count(row.Code) == 1);
        // Compares addresses, so the lookup has to return the catalogue's own row. The loop
        // variable must stay a reference for this to hold.
        EXPECT_EQ(FindEvCmd(row.Code), &row);
        // Codes 0 and 10 each have a kind of their own. Ordinary commands lie between 10 and
        // 20000, and companions start at 20000.
        switch (row.Kind) {
        case TEvCmdKind::Command:
            ++commands;
            EXPECT_TRUE(row.Code < 20000 && row.Code > 10);
            break;
        case TEvCmdKind::Companion:
            ++companions;
            EXPECT_GE(row.Code, 20000);
            break;
        case TEvCmdKind::ScriptEnd: EXPECT_EQ(row.Code, 0); break;
        case TEvCmdKind::Empty: EXPECT_EQ(row.Code, 10); break;
        }
    }
    // With the two special rows, 103 commands and 19 companions make up the 124 entries of the
    // map. A new command needs this number changed as well as a map entry.
    EXPECT_EQ(commands, 98 + 5);
    EXPECT_EQ(companions, 19);
    // 12345 lies between existing codes and -1 lies below them all; both must give null rather
    // than a neighbouring row.
    EXPECT_EQ(FindEvCmd(12345), nullptr);
    EXPECT_EQ(FindEvCmd(-1), nullptr);
}

// A row's Block pointer is null unless the command opens a block, so it is tested before use.
// CommandBody is true where a body follows the command line directly, as in conditions and loops,
// and false where the bodies come only after heads, as in choices and battles.
TEST(EvCmdCatalog, BlockCommandsAreTheSeven) {
    std::set<int32_t> blocks;
    for (const TEvCmdRow& row : EvCmdRows())
        if (row.Block) blocks.insert(row.Code);
    EXPECT_EQ(blocks, (std::set<int32_t>{10140, 10710, 10720, 10730, 12010, 12210, 13310}));
    EXPECT_TRUE(FindEvCmd(12010)->Block->CommandBody);
    EXPECT_TRUE(FindEvCmd(13310)->Block->CommandBody);
    EXPECT_TRUE(FindEvCmd(12210)->Block->CommandBody);
    EXPECT_FALSE(FindEvCmd(10140)->Block->CommandBody);
    EXPECT_FALSE(FindEvCmd(10710)->Block->CommandBody);
}

// "code" for a line with a body after it, "code." for a closing line; a head's own p0 and
// Text in brackets.
std::string Shape(const TNoxEventScriptLine& command) {
    // Writes the block lines as one short string, so a case fits on one row. A negative HeadParam
    // means the line has no parameter of its own, and its text is then not shown. For choices
    // "是/否" with value 2 this gives two heads numbered 0 and 1, then "20141." with a dot because
    // no body follows it.
    std::string s;
    for (const TEvCmdBlockLine& line : EvCmdBlockLines(command)) {
        if (!s.empty()) s += " ";
        s += std::to_string(line.Code);
        if (line.HeadParam >= 0) {
            s += "[" + std::to_string(line.HeadParam);
            if (!line.Text.empty()) s += ":" + Utf8(line.Text);
            s += "]";
        }
        if (!line.Body) s += ".";
    }
    return s;
}

// Lines holds the expected string in the notation of Shape; an empty one means the command brings
// no companion lines.
struct TBlockCase {
    int32_t Code;
    std::vector<int32_t> Params;
    const char* Text;
    const char* Lines;
};

// An empty choice between slashes keeps its number, while a slash at the end adds none: "甲//丙/"
// has heads 0, 1 and 2. Even an empty text leaves one choice. A battle adds 20711 when [3] is 2
// but not when it is 1, and adds 20712 when [4] is 1; with both 0 there is no block at all. Shop
// and inn depend on [2]. Conditions always close, and [5] adds the second branch.
const TBlockCase kBlockCases[] = {
    {10140, {2}, "是/否", "20140[0:是] 20140[1:否] 20141."},
    {10140, {5}, "是/否/也许", "20140[0:是] 20140[1:否] 20140[2:也许] 20140[4] 20141."},
    {10140, {0}, "甲//丙/", "20140[0:甲] 20140[1] 20140[2:丙] 20141."},
    {10140, {5}, "", "20140[0] 20140[4] 20141."},
    {10710, {0, 1, 0, 0, 0, 0, 0, 1, 0}, "", ""},
    {10710, {0, 1, 0, 2, 0, 0, 0, 1, 0}, "", "20710 20711 20713."},
    {10710, {0, 1, 0, 1, 1, 0, 0, 1, 0}, "", "20710 20712 20713."},
    {10710, {0, 1, 0, 2, 1, 0, 0, 1, 0}, "", "20710 20711 20712 20713."},
    {10720, {0, 0, 0, 0, 1}, "", ""},
    {10720, {0, 0, 1, 0, 1}, "", "20720 20721 20722."},
    {10730, {0, 10, 0}, "", ""},
    {10730, {0, 10, 1}, "", "20730 20731 20732."},
    {12010, {0, 1, 0, 0, 0, 0}, "", "22011."},
    {12010, {0, 1, 0, 0, 0, 1}, "", "22010 22011."},
    {13310, {2, 1, 0, 0, 0, 0}, "", "23311."},
    {13310, {2, 1, 0, 0, 0, 1}, "", "23310 23311."},
    {12210, {}, "", "22210."},
    {10110, {}, "", ""},
};

// The last case, 10110, is a command without a block: asking for its block lines gives an empty
// list, not a failure.
TEST(EvCmdCatalog, BlockLinesFollowTheCommandsValues) {
    for (const TBlockCase& c : kBlockCases)
        EXPECT_EQ(Shape(MakeLine(c.Code, c.Params, c.Text)), c.Lines) << c.Code << " " << c.Text;
}

} // namespace
