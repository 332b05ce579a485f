// The commands without a window: one line written at once, nothing shown; the loop
// keeping its body one level below its head.
#include "events/EvCmdTestSupport.h"

using namespace zev;
using namespace zevtest;

namespace {

using EvCmdNoWindow = TEvCmdTest;

// Codes that need no parameters: each is expected to write one line with an empty parameter list
// and no text.
const int kSingleLineCodes[] = {10840, 11340, 11350, 11530, 11540, 11910, 11950,
                                12220, 12310, 12320, 12420, 12510, 13410};

TEST_F(EvCmdNoWindow, EachSingleLineCommandReplacesTheLinesWithItsOwn) {
    TModalScript noRuns; // fails on any modal run
    for (int code : kSingleLineCodes) {
        // The old lines differ from the result in code, indent, parameters, text and number, so
        // anything left over from them would show in the comparison.
        TNoxEventScriptList lines = Script({{12410, 3, {7, 8}, "junk"}, {22410, 3, {}, "more"}});
        EXPECT_TRUE(Run(code, lines)) << code;
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{code, 0, {}, ""}})) << code;
    }
}

TEST_F(EvCmdNoWindow, ANewLoopHoldsOneEmptyLine) {
    TModalScript noRuns;
    // An empty list asks for a new loop: a head, one line of code 10 a level deeper, and the end
    // 22210 level with the head.
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(12210, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12210, 0, {}, ""}, {10, 1, {}, ""}, {22210, 0, {}, ""}}));
}

// Every line moves up by the head's old indent of 2, so 2, 3 and 4 become 0, 1 and 2. The inner
// loop has the same codes as the outer one, and its end at indent 3 must not be taken for the end
// of the outer loop.
TEST_F(EvCmdNoWindow, AReEditedLoopKeepsItsBodyOneLevelBelow) {
    TModalScript noRuns;
    TNoxEventScriptList lines = Script({{12210, 2, {}, ""},
                                        {12410, 3, {}, "x"},
                                        {12210, 3, {}, ""},
                                        {10, 4, {}, ""},
                                        {22210, 3, {}, ""},
                                        {10, 3, {}, ""},
                                        {22210, 2, {}, ""}});
    EXPECT_TRUE(Run(12210, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{12210, 0, {}, ""},
                                                  {12410, 1, {}, "x"},
                                                  {12210, 1, {}, ""},
                                                  {10, 2, {}, ""},
                                                  {22210, 1, {}, ""},
                                                  {10, 1, {}, ""},
                                                  {22210, 0, {}, ""}}));
}

} // namespace
