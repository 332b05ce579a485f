// The block codec: the bodies of a re-edited block command kept and written back one
// level below their heads, for every block shape of the catalogue, and the lines of a
// damaged block that belong to no branch dropped.
#include "EventFixture.h"

#include "events/core/EvBlockCodec.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zev;
using zevtest::Lines;
using zevtest::MakeLine;
using zevtest::Script;
using zevtest::TEvLine;

namespace {

// What a dialog does on OK without changes: keep the bodies, write the same command
// line at indent 0 and the block after it.
std::vector<TEvLine> Rewrite(const TNoxEventScriptList& given) {
    TEvBlockBodies bodies;
    bodies.Read(given);
    // A copy is taken, so setting its indent to 0 leaves the given script as it was.
    TNoxEventScriptLine command = given.Lines(0);
    command.Indent = 0;
    TNoxEventScriptList out;
    out.Add(std::make_unique<TNoxEventScriptLine>(command));
    // The command is already in the list, so Write adds only what follows it: the heads, the
    // bodies and the closing line. The command's own values decide which branches there are.
    bodies.Write(out, command);
    return Lines(out);
}

// A body with a nested loop, at depth 1 below its head; marks where it goes in a shape.
constexpr int32_t kBody = -1;
// The inner loop closes with 22210 at depth 1, the same code that closes an outer loop at depth 0.
// A codec that looked at codes without depths would end the outer body too early.
const std::vector<TEvLine> kNested = {{12410, 1, {}, "x"}, {12210, 1, {}, ""}, {12410, 2, {}, "y"},
                                      {10, 2, {}, ""},     {22210, 1, {}, ""}, {10, 1, {}, ""}};

struct TShape {
    const char* Name;
    TEvLine Command;
    std::vector<TEvLine> Rest; // companions at indent 0; kBody stands for a nested body
};

// Puts the command first and replaces each marker with the whole nested body. The marker's own
// code therefore never reaches the codec.
std::vector<TEvLine> Expand(const TShape& shape) {
    std::vector<TEvLine> lines{shape.Command};
    for (const TEvLine& l : shape.Rest) {
        if (l.Code == kBody) lines.insert(lines.end(), kNested.begin(), kNested.end());
        else lines.push_back(l);
    }
    return lines;
}

const TEvLine B{kBody, 0, {}, ""};

// The command's values must agree with the companions listed, because Write derives the heads from
// them. In the choices shape, value 5 calls for the extra head with parameter 4. In the battle
// shape, [3] = 2 and [4] = 1 call for 20711 and 20712. In both condition shapes, [5] = 1 calls for
// the second branch.
const TShape kShapes[] = {
    {"choices",
     {10140, 0, {5}, "a/b/c"},
     {{20140, 0, {0}, "a"},
      B,
      {20140, 0, {1}, "b"},
      B,
      {20140, 0, {2}, "c"},
      B,
      {20140, 0, {4}, ""},
      B,
      {20141, 0, {}, ""}}},
    {"battle",
     {10710, 0, {0, 0, 0, 2, 1, 0, 0, 0, 0}, ""},
     {{20710, 0, {}, ""}, B, {20711, 0, {}, ""}, B, {20712, 0, {}, ""}, B, {20713, 0, {}, ""}}},
    {"shop", {10720, 0, {0, 0, 1, 0}, ""}, {{20720, 0, {}, ""}, B, {20721, 0, {}, ""}, B, {20722, 0, {}, ""}}},
    {"inn", {10730, 0, {0, 0, 1}, ""}, {{20730, 0, {}, ""}, B, {20731, 0, {}, ""}, B, {20732, 0, {}, ""}}},
    {"condition", {12010, 0, {0, 1, 0, 0, 0, 1}, ""}, {B, {22010, 0, {}, ""}, B, {22011, 0, {}, ""}}},
    {"battle condition", {13310, 0, {0, 1, 0, 0, 0, 1}, ""}, {B, {23310, 0, {}, ""}, B, {23311, 0, {}, ""}}},
    {"loop", {12210, 0, {}, ""}, {B, {22210, 0, {}, ""}}},
};

TEST(EvBlockCodec, EveryShapeRoundTripsItsBodiesAtAnyIndent) {
    for (const TShape& shape : kShapes) {
        const std::vector<TEvLine> expected = Expand(shape);
        // The stored block moves to indents 0, 2 and 5 while the expected lines stay at 0. Body
        // lines must therefore be placed by their depth below the command, not by their stored
        // indent.
        for (int32_t indent : {0, 2, 5})
            EXPECT_EQ(Rewrite(Script(expected, indent)), expected) << shape.Name << " at indent " << indent;
    }
}

// Write works without a Read before it. Each of the two branches then gets one line of code 10 at
// indent 1, while the closing 22011 gets none.
TEST(EvBlockCodec, AnEmptyBranchGetsOneEmptyLineBelowItsHead) {
    // A new command: nothing kept.
    TEvBlockBodies none;
    TNoxEventScriptList out;
    TNoxEventScriptLine command = MakeLine(12010, {0, 1, 0, 0, 0, 1});
    out.Add(std::make_unique<TNoxEventScriptLine>(command));
    none.Write(out, command);
    EXPECT_EQ(Lines(out), (std::vector<TEvLine>{{12010, 0, {0, 1, 0, 0, 0, 1}, ""},
                                                {10, 1, {}, ""},
                                                {22010, 0, {}, ""},
                                                {10, 1, {}, ""},
                                                {22011, 0, {}, ""}}));
}

// Clearing [5] removes the 22010 head, and the body kept for it is not written anywhere else. The
// first body survives and moves from indent 4 to 1, as its command moves from 3 to 0.
TEST(EvBlockCodec, ABranchTheNewLineNoLongerHasLosesItsBody) {
    TEvBlockBodies bodies;
    bodies.Read(Script({{12010, 3, {0, 1, 0, 0, 0, 1}, ""},
                        {12410, 4, {}, "then"},
                        {10, 4, {}, ""},
                        {22010, 3, {}, ""},
                        {12410, 4, {}, "else"},
                        {10, 4, {}, ""},
                        {22011, 3, {}, ""}}));
    TNoxEventScriptList out;
    TNoxEventScriptLine command = MakeLine(12010, {0, 1, 0, 0, 0, 0}); // no else branch now
    out.Add(std::make_unique<TNoxEventScriptLine>(command));
    bodies.Write(out, command);
    EXPECT_EQ(Lines(out),
              (std::vector<TEvLine>{
                  {12010, 0, {0, 1, 0, 0, 0, 0}, ""}, {12410, 1, {}, "then"}, {10, 1, {}, ""}, {22011, 0, {}, ""}}));
}

// Given is the stored block with its damage. Written is the whole block expected after a rewrite,
// command line included.
struct TDamage {
    const char* Name;
    std::vector<TEvLine> Given;
    std::vector<TEvLine> Written;
};

// Write also fills in what the damaged block lacks: in the first case [4] = 1 calls for 20712, so
// that head appears with an empty line. In the 32-bit case the command sits at the lowest int32,
// so depths must be taken in a wider type: -1 minus that minimum is 2147483647 and still fits,
// while "far" would need 4294967295 and is dropped. The last case shows that uneven depths 3 and 1
// inside one body are kept, not levelled.
const TDamage kDamage[] = {
    {"deeper lines before the first head of a command without its own body",
     {{10710, 2, {0, 0, 0, 0, 1, 0, 0, 0, 0}, ""},
      {12410, 3, {}, "stray"},
      {20710, 2, {}, ""},
      {12410, 3, {}, "won"},
      {10, 3, {}, ""},
      {20713, 2, {}, ""}},
     {{10710, 0, {0, 0, 0, 0, 1, 0, 0, 0, 0}, ""},
      {20710, 0, {}, ""},
      {12410, 1, {}, "won"},
      {10, 1, {}, ""},
      {20712, 0, {}, ""},
      {10, 1, {}, ""},
      {20713, 0, {}, ""}}},
    {"a choice head naming no choice, dropped with its body",
     {{10140, 0, {0}, "a/b"},
      {20140, 0, {7}, ""},
      {12410, 1, {}, "bad"},
      {20140, 0, {0}, ""},
      {12410, 1, {}, "A"},
      {10, 1, {}, ""},
      {20140, 0, {-1}, ""},
      {12410, 1, {}, "bad too"},
      {20141, 0, {}, ""},
      {12410, 1, {}, "after the end"}},
     {{10140, 0, {0}, "a/b"},
      {20140, 0, {0}, "a"},
      {12410, 1, {}, "A"},
      {10, 1, {}, ""},
      {20140, 0, {1}, "b"},
      {10, 1, {}, ""},
      {20141, 0, {}, ""}}},
    {"lines shallower than the command",
     {{12210, 4, {}, ""}, {12410, 1, {}, "outside"}, {12410, 5, {}, "inside"}, {22210, 4, {}, ""}},
     {{12210, 0, {}, ""}, {12410, 1, {}, "inside"}, {22210, 0, {}, ""}}},
    {"depths beyond 32 bits",
     {{12210, std::numeric_limits<int32_t>::min(), {}, ""},
      {12410, std::numeric_limits<int32_t>::max(), {}, "far"},
      {12410, -1, {}, "deep"}},
     {{12210, 0, {}, ""}, {12410, std::numeric_limits<int32_t>::max(), {}, "deep"}, {22210, 0, {}, ""}}},
    {"a body whose first line is deeper than the next stays below its head",
     {{12210, 0, {}, ""}, {12410, 3, {}, "a"}, {12410, 1, {}, "b"}, {22210, 0, {}, ""}},
     {{12210, 0, {}, ""}, {12410, 3, {}, "a"}, {12410, 1, {}, "b"}, {22210, 0, {}, ""}}},
};

TEST(EvBlockCodec, DamagedBlocksDropTheLinesOfNoBranch) {
    for (const TDamage& d : kDamage) EXPECT_EQ(Rewrite(Script(d.Given)), d.Written) << d.Name;
}

} // namespace
