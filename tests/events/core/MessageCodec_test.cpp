// The message and choice codecs: memo lines to 10110/20110 and back, the choices of
// a show-choices command read from its heads and written with their bodies by the
// block codec, at any indent, and damaged heads passed over.
#include "EventFixture.h"

#include "events/core/EvBlockCodec.h"
#include "events/core/MessageCodec.h"
#include "platform/Cp936.h"

#include <gtest/gtest.h>

using namespace zev;
using zevtest::MakeLine;
using zevtest::TEvLine;
using zevtest::Utf8Lines;
using zevtest::Utf8Script;

namespace {

// Drives the message and choice codecs with scripts written as UTF-8 literals, while the strings
// they hold are in code page 936. Message tests write memo lines to a script and read them back.
// Choice tests read a choice set from the heads (20140) of a block, then pass it through
// WriteChoices, which joins the command line built from the set to the bodies kept from the old
// block. Expected scripts stand at indent 0, since the written block is relative to its own
// command line.
std::vector<std::string> Cp936(std::initializer_list<const char*> texts) {
    std::vector<std::string> out;
    for (const char* t : texts) out.push_back(Utf8ToCp936(t));
    return out;
}

// What the choice dialog does on OK: the bodies kept, the command line from the
// choices, the heads and bodies after it.
TNoxEventScriptList WriteChoices(const TChoiceSet& choices, const TNoxEventScriptList& given) {
    // The bodies come from the old block and the heads from the new command, so an edited choice
    // keeps the lines under it. The command must be in the list before Write, which puts the
    // heads, bodies and closing 20141 after what is already there.
    TEvBlockBodies bodies;
    bodies.Read(given);
    const TNoxEventScriptLine command = ChoiceCommandLine(choices);
    TNoxEventScriptList out;
    out.Add(std::make_unique<TNoxEventScriptLine>(command));
    bodies.Write(out, command);
    return out;
}

TEST(MessageCodec, MemoLinesBecomeOneMessageLineAndOneCompanionPerFurtherLine) {
    TNoxEventScriptList script;
    WriteMessage(script, Cp936({"早上好", "今天", "晴"}));
    EXPECT_EQ(Utf8Lines(script),
              (std::vector<TEvLine>{{10110, 0, {}, "早上好"}, {20110, 0, {}, "今天"}, {20110, 0, {}, "晴"}}));
    EXPECT_EQ(MessageMemoLines(script), Cp936({"早上好", "今天", "晴"}));

    // The same list is used again: WriteMessage replaces the three earlier lines and does not
    // append to them. No memo lines still give one 10110 with empty text, and that lone empty line
    // reads back as no lines at all.
    WriteMessage(script, {});
    EXPECT_EQ(Utf8Lines(script), (std::vector<TEvLine>{{10110, 0, {}, ""}}));
    EXPECT_TRUE(MessageMemoLines(script).empty());
}

TEST(MessageCodec, AStoredMessageOpensWithItsFirstFourLines) {
    // Indent 2 makes no difference to reading; only the codes and texts count.
    const TNoxEventScriptList four =
        Utf8Script({{10110, 2, {}, "一"}, {20110, 2, {}, "二"}, {20110, 2, {}, "三"}, {20110, 2, {}, "四"}});
    EXPECT_EQ(MessageMemoLines(four), Cp936({"一", "二", "三", "四"}));
    const TNoxEventScriptList six = Utf8Script({{10110, 0, {}, "一"},
                                                {20110, 0, {}, "二"},
                                                {20110, 0, {}, "三"},
                                                {20110, 0, {}, "四"},
                                                {20110, 0, {}, "五"},
                                                {20110, 0, {}, "六"}});
    // The fifth and sixth companion lines are left out of the memo lines, so writing these back
    // would give a four-line message.
    EXPECT_EQ(MessageMemoLines(six), Cp936({"一", "二", "三", "四"}));
    // An empty first line followed by others keeps its place.
    const TNoxEventScriptList gap = Utf8Script({{10110, 0, {}, ""}, {20110, 0, {}, "二"}});
    EXPECT_EQ(MessageMemoLines(gap), Cp936({"", "二"}));
}

// The count is the place of the last choice with text, and at least 1. An empty choice before it
// still counts, as in 甲, empty, 丙, which gives 3 and the text with two slashes in a row; four
// empty choices give 1 and an empty text.
TEST(ChoiceCodec, TheCountDropsOnlyTrailingEmptyChoices) {
    const struct {
        std::array<const char*, 4> Texts;
        int32_t Cancel;
        int Count;
        const char* Text;
    } cases[] = {
        {{"去", "留", "", "想想"}, 5, 4, "去/留//想想"}, {{"好", "", "", ""}, 3, 1, "好"},
        {{"甲", "", "丙", ""}, 1, 3, "甲//丙"},          {{"", "", "", ""}, 0, 1, ""},
        {{"确定", "取消", "", ""}, 2, 2, "确定/取消"},
    };
    for (const auto& c : cases) {
        TChoiceSet choices;
        for (size_t i = 0; i < 4; ++i) choices.Texts[i] = Utf8ToCp936(c.Texts[i]);
        choices.Cancel = c.Cancel;
        EXPECT_EQ(ChoiceCount(choices), c.Count) << c.Text;
        const TNoxEventScriptLine line = ChoiceCommandLine(choices);
        EXPECT_EQ(line.Code, 10140);
        EXPECT_EQ(line.Params(), std::vector<int32_t>{c.Cancel}); // a cancel beyond the count stays
        EXPECT_EQ(Cp936ToUtf8(line.Text), c.Text);
    }
}

TEST(ChoiceCodec, ANewCommandWritesEveryHeadWithAnEmptyBody) {
    TChoiceSet choices;
    choices.Texts = {Utf8ToCp936("去"), Utf8ToCp936("留"), "", Utf8ToCp936("想想")};
    choices.Cancel = 5;
    // With no old block, each head gets a body of one code 10 line, one indent deeper. Cancel 5
    // asks for a branch of its own, so a fifth head with parameter 4 and no text follows the four
    // choices, although the command text names only four.
    EXPECT_EQ(Utf8Lines(WriteChoices(choices, {})), (std::vector<TEvLine>{{10140, 0, {5}, "去/留//想想"},
                                                                          {20140, 0, {0}, "去"},
                                                                          {10, 1, {}, ""},
                                                                          {20140, 0, {1}, "留"},
                                                                          {10, 1, {}, ""},
                                                                          {20140, 0, {2}, ""},
                                                                          {10, 1, {}, ""},
                                                                          {20140, 0, {3}, "想想"},
                                                                          {10, 1, {}, ""},
                                                                          {20140, 0, {4}, ""},
                                                                          {10, 1, {}, ""},
                                                                          {20141, 0, {}, ""}}));
    EXPECT_EQ(NewChoiceSet().Texts, (std::array<std::string, 4>{Utf8ToCp936("确定"), Utf8ToCp936("取消"), "", ""}));
    EXPECT_EQ(NewChoiceSet().Cancel, 2);
}

TEST(ChoiceCodec, AReEditAtAnyIndentWritesTheSameBlockRelativeToItsHead) {
    // The texts come from the heads; the command line's own text is not read.
    const std::vector<TEvLine> block = {
        {10140, 0, {5}, "旧/旧"}, {20140, 0, {0}, "去"},  {12210, 1, {}, ""},    {10, 2, {}, ""},
        {22210, 1, {}, ""},       {10, 1, {}, ""},        {20140, 0, {1}, "留"}, {10, 1, {}, ""},
        {20140, 0, {4}, ""},      {10110, 1, {}, "再见"}, {10, 1, {}, ""},       {20141, 0, {}, ""},
    };
    for (int32_t indent : {0, 2, 5}) {
        // Utf8Script shifts the whole block by the indent, while the expected lines stay as typed:
        // the nesting inside survives and the shift does not.
        const TNoxEventScriptList given = Utf8Script(block, indent);
        const TChoiceSet choices = ReadChoiceSet(given);
        EXPECT_EQ(choices.Texts, (std::array<std::string, 4>{Utf8ToCp936("去"), Utf8ToCp936("留"), "", ""}));
        EXPECT_EQ(choices.Cancel, 5);
        std::vector<TEvLine> expected = block;
        // The two heads replace the stale 旧/旧, and this is the only line that differs after the
        // round trip.
        expected[0].Text = "去/留";
        EXPECT_EQ(Utf8Lines(WriteChoices(choices, given)), expected) << indent;
    }
}

TEST(ChoiceCodec, DamagedHeadsAndLinesBeforeTheFirstHeadArePassedOver) {
    const TNoxEventScriptList given = Utf8Script({
        {10140, 2, {0}, "a/b"},
        {10110, 3, {}, "stray"}, // before the first head
        {20140, 2, {0}, "a"},
        {10, 3, {}, ""},
        {20140, 2, {7}, "bad"}, // no such branch: its body goes with it
        {10110, 3, {}, "lost"},
        {20140, 2, {-1}, "bad"},
        {20140, 2, {1}, "b"},
        {10110, 3, {}, "kept"},
        {20141, 2, {}, ""},
    });
    const TChoiceSet choices = ReadChoiceSet(given);
    EXPECT_EQ(choices.Texts, (std::array<std::string, 4>{"a", "b", "", ""}));
    // Branches 0 and 1 survive and cancel 0 adds no fifth head. The body of branch 1 had no
    // closing code 10 line and none is added; only a branch with no kept body gets one.
    EXPECT_EQ(Utf8Lines(WriteChoices(choices, given)), (std::vector<TEvLine>{{10140, 0, {0}, "a/b"},
                                                                             {20140, 0, {0}, "a"},
                                                                             {10, 1, {}, ""},
                                                                             {20140, 0, {1}, "b"},
                                                                             {10110, 1, {}, "kept"},
                                                                             {20141, 0, {}, ""}}));
}

} // namespace
