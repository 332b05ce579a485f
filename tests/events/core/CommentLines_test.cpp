// The lines of a comment: what the memo shows of a stored comment and what it writes.
#include "events/core/CommentLines.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace zev;

namespace {

using TLine = std::tuple<int32_t, int32_t, std::string>; // code, indent, text

// Builds a script list from code, indent and text alone, so its lines are given no parameters.
// Each line is its own heap object, and ownership moves into the list.
TNoxEventScriptList Script(const std::vector<TLine>& lines) {
    TNoxEventScriptList script;
    for (const auto& [code, indent, text] : lines) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = code;
        line->Indent = indent;
        line->Text = text;
        script.Add(std::move(line));
    }
    return script;
}

// Turns a list back into tuples, in list order, so one EXPECT_EQ compares codes, indents and texts
// together.
std::vector<TLine> Lines(const TNoxEventScriptList& script) {
    std::vector<TLine> out;
    for (int i = 0; i < script.Count(); ++i)
        out.emplace_back(script.Lines(i).Code, script.Lines(i).Indent, script.Lines(i).Text);
    return out;
}

TEST(CommentLines, TheMemoShowsTheFirstLinesOfAStoredComment) {
    using TTexts = std::vector<std::string>;
    EXPECT_EQ(CommentMemoLines(TNoxEventScriptList(), 4), TTexts{});
    // A lone empty head line gives no memo lines at all, but an empty head with a line after it
    // keeps its place, so "b" stays in the second row.
    EXPECT_EQ(CommentMemoLines(Script({{12410, 0, ""}}), 4), TTexts{});
    EXPECT_EQ(CommentMemoLines(Script({{12410, 0, ""}, {22410, 0, "b"}}), 4), (TTexts{"", "b"}));
    const TNoxEventScriptList five =
        Script({{12410, 1, "1"}, {22410, 1, "2"}, {22410, 1, "3"}, {22410, 1, "4"}, {22410, 1, "5"}});
    EXPECT_EQ(CommentMemoLines(five, 4), (TTexts{"1", "2", "3", "4"}));
}

TEST(CommentLines, TheMemoWritesOneHeadLineAndOneLinePerFurtherLine) {
    // Trailing empty lines are not stored: "a", "" writes only the head. An empty memo still
    // writes one head with empty text.
    const struct {
        std::vector<std::string> Memo;
        std::vector<TLine> Written;
    } rows[] = {
        {{"a", "b", "c"}, {{12410, 0, "a"}, {22410, 0, "b"}, {22410, 0, "c"}}},
        {{"a", ""}, {{12410, 0, "a"}}},
        {{}, {{12410, 0, ""}}},
        {{""}, {{12410, 0, ""}}},
        {{"", "b"}, {{12410, 0, ""}, {22410, 0, "b"}}},
    };
    for (const auto& r : rows) {
        // Starting from an unrelated line at indent 3 shows that writing replaces the old content
        // and that the new lines start at indent 0.
        TNoxEventScriptList script = Script({{10, 3, "old"}});
        WriteCommentLines(script, r.Memo);
        EXPECT_EQ(Lines(script), r.Written);
    }
}

} // namespace
