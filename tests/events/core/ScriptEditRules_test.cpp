// The script list's menu rules, the clipboard block of script lines and the paste
// filter of map events.
#include "events/core/ScriptClipboard.h"
#include "events/core/ScriptEditRules.h"

#include "EventFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace zev;
using zevtest::MakeLine;

namespace {

// Tests the script list's menu states, its clipboard block and its paste filters on small scripts
// written as code, indent and text. Script turns such a table into a real line list, the function
// under test reads or changes that list, and Shape turns the result back into tuples that compare
// and print well. Indents carry the nesting, so bodies and companion lines in the tables have to
// be indented consistently for a rule to recognise a block.
struct TL {
    int32_t Code;
    int32_t Indent;
    const char* Text = "";
};

// Builds lines without parameters; the list takes ownership of each one.
TNoxEventScriptList Script(std::initializer_list<TL> lines) {
    TNoxEventScriptList s;
    // MakeLine takes the text before the indent, the reverse of the order in TL.
    for (const TL& l : lines) s.Add(std::make_unique<TNoxEventScriptLine>(MakeLine(l.Code, {}, l.Text, l.Indent)));
    return s;
}

// Reduces a list to code, indent and UTF-8 text. Parameters are left out, so a test that cares
// about them has to look at the lines or the bytes itself.
std::vector<std::tuple<int32_t, int32_t, std::string>> Shape(const TNoxEventScriptList& s) {
    std::vector<std::tuple<int32_t, int32_t, std::string>> out;
    for (int i = 0; i < s.Count(); ++i)
        out.emplace_back(s.Lines(i).Code, s.Lines(i).Indent, zevtest::Utf8(s.Lines(i).Text));
    return out;
}

// ----------------------------------------------------------------- menu rules

struct TMenuCase {
    const char* Name;
    // A view of an array that lives as long as the case table it is written in. Copying a case
    // elsewhere would not copy these lines.
    std::initializer_list<TL> Lines;
    // Both ends are inclusive; -1 for both means that nothing is selected.
    int SelStart, SelEnd;
    bool Clip;
    TScriptMenuState Want;
};

TEST(ScriptMenuState, FollowsTheSelection) {
    //                     Insert Edit   Cut    Copy   Paste  Delete SelectAll
    const TMenuCase cases[] = {
        {"end line only", {{0, 0}}, 0, 0, false, {true, false, false, false, false, false, false}},
        {"end line only, block on the clipboard",
         {{0, 0}},
         0,
         0,
         true,
         {true, false, false, false, true, false, false}},
        {"command plus end line", {{12410, 0}, {0, 0}}, 0, 1, false, {false, false, false, false, false, false, true}},
        {"one command", {{12410, 0}, {0, 0}}, 0, 0, true, {true, true, true, true, true, true, true}},
        {"two commands", {{12410, 0}, {11340, 0}, {0, 0}}, 0, 1, false, {false, false, true, true, false, true, true}},
        {"a command with its companions",
         {{12210, 0}, {10, 1}, {22210, 0}, {0, 0}},
         0,
         2,
         false,
         {true, true, true, true, false, true, true}},
        {"an empty line at the selection's indent",
         {{12210, 0}, {10, 1}, {22210, 0}, {0, 0}},
         1,
         1,
         false,
         {true, false, false, false, false, false, true}},
        {"nothing selected", {{12410, 0}, {0, 0}}, -1, -1, true, {false, false, false, false, false, false, true}},
        {"nothing selected on one line", {{0, 0}}, -1, -1, true, {}},
    };
    for (const TMenuCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TNoxEventScriptList s = Script(c.Lines);
        const TScriptMenuState got = ScriptMenuState(s, c.SelStart, c.SelEnd, c.Clip);
        // Compared entry by entry, so a failure names the menu item that differs.
        EXPECT_EQ(got.Insert, c.Want.Insert);
        EXPECT_EQ(got.Edit, c.Want.Edit);
        EXPECT_EQ(got.Cut, c.Want.Cut);
        EXPECT_EQ(got.Copy, c.Want.Copy);
        EXPECT_EQ(got.Paste, c.Want.Paste);
        EXPECT_EQ(got.Delete, c.Want.Delete);
        EXPECT_EQ(got.SelectAll, c.Want.SelectAll);
    }
}

// ----------------------------------------------------------------- the block

TEST(ScriptBlock, HoldsTheExactBytes) {
    TNoxEventScriptList s;
    s.Add(std::make_unique<TNoxEventScriptLine>(MakeLine(12410, {}, "B")));
    // The leading four bytes count the bytes after them, not the whole block: six here, in a block
    // of ten.
    EXPECT_EQ(MakeScriptBlock(s, 0, 0), (TBytes{0x06, 0, 0, 0, 0xE0, 0x7A, 0x00, 0x01, 0x42, 0x00}));

    TNoxEventScriptList t;
    t.Add(std::make_unique<TNoxEventScriptLine>(MakeLine(11010, {-1})));
    const TBytes block = MakeScriptBlock(t, 0, 0);
    // Looks at the end of the block alone, where the negative parameter is stored, so the check
    // does not depend on the fields before it.
    const TBytes tail(block.end() - 5, block.end());
    EXPECT_EQ(tail, (TBytes{0x8F, 0xFF, 0xFF, 0xFF, 0x7F}));
}

TEST(ScriptBlock, CopyThenReadGivesTheLines) {
    // Has to be in place before the first clipboard call; the test counts on finding no script
    // there at the start.
    zev::TScopedMemoryClipboard board;
    TNoxEventScriptList s = Script({{11340, 0}, {12210, 2}, {10, 3}, {22210, 2}, {0, 0}});
    // Gives a text to a line outside the copied range 1 to 3, so it would show up below if the
    // range were off by one.
    s.Lines(0).Text = zevtest::Cp("说明");
    EXPECT_FALSE(ClipboardHasScript());
    CopyScriptLines(s, 1, 3);
    ASSERT_TRUE(ClipboardHasScript());
    TNoxEventScriptList read;
    ASSERT_TRUE(ReadClipboardScript(read));
    // Indents come back as they were, 2, 3, 2; copying does not shift them to zero.
    EXPECT_EQ(Shape(read), (decltype(Shape(read)){{12210, 2, ""}, {10, 3, ""}, {22210, 2, ""}}));
}

TEST(ScriptBlock, DamagedBlocksGiveNoLines) {
    TNoxEventScriptList two = Script({{12410, 0, "A"}, {12410, 1, "B"}});
    const TBytes good = MakeScriptBlock(two, 0, 1);
    // Returns a copy of the good block with its count replaced, leaving the rest valid so that the
    // count alone is at fault.
    auto withCount = [&](int32_t n) {
        TBytes b = good;
        std::memcpy(b.data(), &n, 4);
        return b;
    };
    // The count is lowered by one along with the byte removed, so the block agrees with its count
    // and the failure has to come from reading the last line.
    TBytes truncatedLine = withCount(int32_t(good.size() - 4 - 1));
    truncatedLine.pop_back();
    TBytes negativeIndent;
    {
        TNoxEventScriptList bad = Script({{12410, -1}});
        // The block is built without complaint from an indent of -1; it is the reading side that
        // refuses it.
        negativeIndent = MakeScriptBlock(bad, 0, 0);
    }
    const struct {
        const char* Name;
        TBytes Block;
    } cases[] = {
        {"count beyond the block", withCount(int32_t(good.size()))},
        {"negative count", withCount(-1)},
        {"shorter than its count", TBytes{0x06, 0, 0}},
        {"a line cut off", truncatedLine},
        {"negative indent", negativeIndent},
        {"huge parameter count", TBytes{0x05, 0, 0, 0, 0x0A, 0x00, 0x00, 0x8F, 0x7F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts with a line in the list, so a count of 0 shows that a refused block empties it
        // and leaves no half-read lines.
        TNoxEventScriptList lines = Script({{12410, 0}});
        EXPECT_FALSE(ParseScriptBlock(c.Block, lines));
        EXPECT_EQ(lines.Count(), 0);
    }
    TNoxEventScriptList lines;
    // The undamaged block still parses, which ties the failures above to the damage.
    EXPECT_TRUE(ParseScriptBlock(good, lines));
    EXPECT_EQ(lines.Count(), 2);
}

TEST(ScriptBlock, IndentsMustFitWhereTheyGo) {
    // Lines move by the target indent less the first line's indent. From 0 to 3 the second line
    // lands exactly on the largest int32; at 4 it would overflow.
    const TNoxEventScriptList deep = Script({{12410, 0}, {12410, std::numeric_limits<int32_t>::max() - 3}});
    EXPECT_TRUE(IndentsFitAt(deep, 3));
    EXPECT_FALSE(IndentsFitAt(deep, 4));
    // Here the first line is the deeper one. Moved to 5 the second stays at 0; moved to 4 it would
    // fall to -1.
    const TNoxEventScriptList shallow = Script({{12410, 5}, {12410, 0}});
    EXPECT_TRUE(IndentsFitAt(shallow, 5));
    EXPECT_FALSE(IndentsFitAt(shallow, 4));
}

// ----------------------------------------------------------------- paste filter

TEST(PasteFilter, DropsBattleCommandsWithTheirBodies) {
    // A dropped command takes its deeper lines and its companions with it, up to the closing
    // 23311, and the next line at its own indent stays. In the second case the empty line at
    // indent 1 survives because it belongs to the enclosing branch.
    const struct {
        const char* Name;
        std::initializer_list<TL> In;
        std::vector<std::tuple<int32_t, int32_t, std::string>> Out;
    } cases[] = {
        {"a battle branch with body, else and end",
         {{10110, 0, "x"}, {13310, 0}, {11410, 1}, {10, 1}, {23311, 0}, {12410, 0, "C"}},
         {{10110, 0, "x"}, {12410, 0, "C"}}},
        {"a battle command inside a branch body",
         {{12010, 0}, {1006, 1}, {10, 1}, {22011, 0}},
         {{12010, 0, ""}, {10, 1, ""}, {22011, 0, ""}}},
        {"the end line", {{12410, 0, "A"}, {0, 0}}, {{12410, 0, "A"}}},
        {"every line dropped", {{13410, 0}, {1005, 0}}, {}},
        {"nothing to drop", {{12410, 0, "A"}, {11340, 0}}, {{12410, 0, "A"}, {11340, 0, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoxEventScriptList s = Script(c.In);
        // Works on the list in place, and may leave it empty.
        FilterPastedLines(s, MapEventPasteFilter());
        EXPECT_EQ(Shape(s), c.Out);
    }
}

// 11410 is kept when it stands alone or inside a battle branch, yet goes when it lies in the body
// of the refused 10810: the block is dropped as a whole, without asking about the commands in it.
// The other way round, 12010 inside a kept branch goes with its lines at indents 2 and 1, and the
// branch's own empty line remains.
TEST(PasteFilter, BattleEventsKeepOnlyTheirCommandsWithTheirBlocks) {
    const struct {
        const char* Name;
        std::initializer_list<TL> In;
        std::vector<std::tuple<int32_t, int32_t, std::string>> Out;
    } cases[] = {
        {"a battle branch with bodies, else and end is kept whole",
         {{13310, 0}, {11410, 1}, {10, 1}, {23310, 0}, {10210, 1}, {10, 1}, {23311, 0}},
         {{13310, 0, ""}, {11410, 1, ""}, {10, 1, ""}, {23310, 0, ""}, {10210, 1, ""}, {10, 1, ""}, {23311, 0, ""}}},
        {"a map command goes with its body and companions; the next command stays",
         {{10810, 0}, {11410, 1}, {10, 1}, {20810, 0}, {12410, 0, "C"}},
         {{12410, 0, "C"}}},
        {"gold and level changes and the end line go", {{10310, 0}, {11410, 0}, {10420, 0}, {0, 0}}, {{11410, 0, ""}}},
        {"a refused command inside a kept body",
         {{13310, 0}, {12010, 1}, {10, 2}, {22011, 1}, {10, 1}, {23311, 0}},
         {{13310, 0, ""}, {10, 1, ""}, {23311, 0, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoxEventScriptList s = Script(c.In);
        FilterPastedLines(s, BattleEventPasteFilter());
        EXPECT_EQ(Shape(s), c.Out);
    }
}

} // namespace
