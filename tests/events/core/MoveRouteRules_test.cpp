// The move route's row texts, its command line (11330) and one command on the
// clipboard (format 567).
#include "events/core/MoveRouteRules.h"

#include "EventFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zev;
using zevtest::Cp;
using zevtest::Utf8;

namespace {

// Checks the three forms of a move command: the row shown in a list, its bytes inside an 11330
// line, and a clipboard block of one command. The small builders here make commands with only the
// operands their code uses. A route line starts with target, frequency and the two route flags,
// then holds the commands as bytes, one to a parameter. Reading is lenient for route lines, which
// keep what came before the damage, and strict for clipboard blocks, which are refused whole.
TNoxMoveRouteItem Command(int32_t code) {
    TNoxMoveRouteItem c;
    c.Code = code;
    return c;
}

TNoxMoveRouteItem SwitchCommand(int32_t code, int32_t id) {
    TNoxMoveRouteItem c = Command(code);
    c.SwitchId = id;
    return c;
}

TNoxMoveRouteItem Graphic(std::string name, int32_t index) {
    TNoxMoveRouteItem c = Command(mcChangeGraphic);
    c.CharName = std::move(name);
    c.CharIndex = index;
    return c;
}

TNoxMoveRouteItem Sound(std::string name, int32_t volume, int32_t tempo, int32_t balance) {
    TNoxMoveRouteItem c = Command(mcPlaySound);
    c.SoundName = std::move(name);
    c.Volume = volume;
    c.Tempo = tempo;
    c.Balance = balance;
    return c;
}

std::vector<int32_t> Params(const TNoxEventScriptLine& line) { return line.Params(); }

// Every command 0..41 once, with operands of every length the byte form has.
void FillEveryCommand(TNoxMoveRoute& route) {
    for (int32_t code = 0; code < kMoveCommandCount; ++code) {
        TNoxMoveRouteItem c = Command(code);
        if (code == mcSwitchOn) c = SwitchCommand(code, 1);
        // Switch 5000 and the 130-byte name are both above 127, the most that seven bits hold, so
        // they reach the longer number form that switch 1 does not.
        if (code == mcSwitchOff) c = SwitchCommand(code, 5000);
        if (code == mcChangeGraphic) c = Graphic(Cp("勇者"), 7);
        if (code == mcPlaySound) c = Sound(std::string(130, 'x'), 0, 50, 100);
        route.Add(std::make_unique<TNoxMoveRouteItem>(c));
    }
}

std::vector<uint8_t> BytesOf(const TNoxMoveRoute& route) {
    std::vector<uint8_t> bytes;
    route.GetBytes(bytes);
    return bytes;
}

TEST(MoveRouteRules, RowTexts) {
    // Switch ids are padded to four digits and longer ones are shown whole. The graphic row shows
    // the index plus one, so index 2 reads as 3 and -1 as 0. Codes outside 0..41 give the bare
    // mark instead of an error.
    const struct {
        TNoxMoveRouteItem Command;
        const char* Row;
    } cases[] = {
        {Command(1), "◇向右移动"},
        {Command(8), "◇往随机方向移动"},
        {SwitchCommand(mcSwitchOn, 12), "◇开关[0012] 为 ON"},
        {SwitchCommand(mcSwitchOff, 300), "◇开关[0300] 为 OFF"},
        {SwitchCommand(mcSwitchOn, 12345), "◇开关[12345] 为 ON"},
        {Graphic("Hero", 2), "◇变更：Hero-3"},
        {Graphic("", -1), "◇变更：-0"},
        {Sound("(OFF)", 100, 100, 50), "◇效果声音：(OFF)"},
        {Command(41), "◇透明度下降"},
        {Command(50), "◇"},
        {Command(-3), "◇"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8(FormatMoveCommand(c.Command)), c.Row);
}

TEST(MoveRouteRules, RouteLineHoldsOneByteAParameter) {
    TNoxMoveRoute route;
    route.Repeat = 1;
    route.Skip = 1;
    route.Add(std::make_unique<TNoxMoveRouteItem>(Command(1)));
    route.Add(std::make_unique<TNoxMoveRouteItem>(SwitchCommand(mcSwitchOff, 300)));
    route.Add(std::make_unique<TNoxMoveRouteItem>(Graphic("Hero", 2)));
    const TNoxEventScriptLine line = MakeRouteLine({10005, 5}, route);
    EXPECT_EQ(line.Code, 11330);
    EXPECT_EQ(line.Indent, 0);
    EXPECT_EQ(line.Text, "");
    // After the four leading values, 1 is the first command. Switch 300 is 33, 130, 44: the high
    // bit of 130 says another byte follows, and 2 * 128 + 44 = 300. The graphic is 34, the name
    // length 4, its four letters and the index 2.
    EXPECT_EQ(Params(line), (std::vector<int32_t>{10005, 5, 1, 1, 1, 33, 130, 44, 34, 4, 72, 101, 114, 111, 2}));

    TRouteCommand read;
    TNoxMoveRoute back;
    // Cleared so that the 1 expected below can only come from the line.
    back.Repeat = 0;
    EXPECT_TRUE(ReadRouteLine(line, read, back));
    EXPECT_EQ(read.Target, 10005);
    EXPECT_EQ(read.Frequency, 5);
    EXPECT_EQ(back.Repeat, 1);
    EXPECT_EQ(back.Skip, 1);
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Commands(1).SwitchId, 300);
    EXPECT_EQ(back.Commands(2).CharName, "Hero");
}

TEST(MoveRouteRules, EveryCommandMakesTheRoundTrip) {
    TNoxMoveRoute route;
    FillEveryCommand(route);
    const TNoxEventScriptLine line = MakeRouteLine({10001, 8}, route);
    ASSERT_GT(line.ParamCount(), 4);
    // The first four parameters are plain numbers such as 10001; from the fifth on each must fit a
    // byte, because reading keeps only the low byte.
    for (int32_t i = 4; i < line.ParamCount(); ++i) {
        const int32_t p = line.GetParam(i);
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 255);
    }
    TRouteCommand read;
    TNoxMoveRoute back;
    ASSERT_TRUE(ReadRouteLine(line, read, back));
    EXPECT_EQ(back.Count(), kMoveCommandCount);
    EXPECT_EQ(BytesOf(back), BytesOf(route));
    EXPECT_EQ(Params(MakeRouteLine(read, back)), Params(line));
}

TEST(MoveRouteRules, DamagedRouteLinesKeepTheCommandsBeforeTheDamage) {
    const struct {
        const char* Name;
        std::vector<int32_t> Params;
        std::vector<int32_t> Codes;
        std::vector<int32_t> Written;
    } cases[] = {
        // A switch command whose id never comes: the step before it stays.
        {"ends inside a command", {10001, 8, 0, 0, 2, 32}, {2}, {10001, 8, 0, 0, 2}},
        // A name longer than the bytes left.
        {"name past the end", {10001, 8, 1, 0, 0, 34, 9, 65}, {0}, {10001, 8, 1, 0, 0}},
        // A parameter of 300 is the byte 44 (code 44: no name, no operands).
        {"parameter 300", {10001, 8, 0, 0, 300, 1}, {44, 1}, {10001, 8, 0, 0, 44, 1}},
        // Negative parameters are their low byte too.
        {"negative", {10001, 8, 0, 0, -255}, {1}, {10001, 8, 0, 0, 1}},
        // A line shorter than its four values reads the missing ones as 0.
        {"short line", {10003}, {}, {10003, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoxEventScriptLine line;
        line.Code = 11330;
        line.SetParamCount(int32_t(c.Params.size()));
        for (size_t i = 0; i < c.Params.size(); ++i) line.SetParam(int32_t(i), c.Params[i]);
        TRouteCommand read;
        TNoxMoveRoute route;
        // The result is not checked here, because the route is filled with the commands before the
        // damage whatever the call returns. Writing it again then gives a line without the broken
        // tail, and with the four leading values complete.
        ReadRouteLine(line, read, route);
        std::vector<int32_t> codes;
        for (int i = 0; i < route.Count(); ++i) codes.push_back(route.Commands(i).Code);
        EXPECT_EQ(codes, c.Codes);
        EXPECT_EQ(Params(MakeRouteLine(read, route)), c.Written);
    }
}

TEST(MoveRouteRules, ClipboardBlockOfOneCommand) {
    // The block is a 32-bit count, low byte first, then that many command bytes: code 32 (20 in
    // hex) and switch 12 (0C).
    EXPECT_EQ(zevtest::ToHex(MakeMoveCommandBlock(SwitchCommand(mcSwitchOn, 12))), "02 00 00 00 20 0C");
    for (const TNoxMoveRouteItem& c : {Command(0), Command(41), SwitchCommand(mcSwitchOff, 5000),
                                       Graphic(Cp("勇者"), 7), Sound(std::string(130, 'x'), 0, 50, 100)}) {
        // The parsed command is written again and the blocks compared, which covers every operand
        // the byte form carries.
        const auto back = ParseMoveCommandBlock(MakeMoveCommandBlock(c));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(MakeMoveCommandBlock(*back), MakeMoveCommandBlock(c));
    }
}

TEST(MoveRouteRules, DamagedClipboardBlocksHoldNoCommand) {
    // Code 50 is refused here although a route line keeps an unknown code such as 44. In the
    // truncated command, 22 05 announces a name of five bytes that never come. The last case is
    // well formed but holds two commands, and a block must hold exactly one.
    const struct {
        const char* Name;
        const char* Hex;
    } cases[] = {
        {"empty", ""},
        {"short count", "02 00"},
        {"count beyond the block", "03 00 00 00 20 0C"},
        {"negative count", "FF FF FF FF 20 0C"},
        {"count 0", "00 00 00 00"},
        {"truncated command", "02 00 00 00 22 05"},
        {"code 50", "01 00 00 00 32"},
        {"negative code", "05 00 00 00 FF FF FF FF 0F"},
        {"two commands", "02 00 00 00 01 02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(ParseMoveCommandBlock(zevtest::FromHex(c.Hex)).has_value());
    }
    // Bytes after the counted ones are not part of the block.
    EXPECT_TRUE(ParseMoveCommandBlock(zevtest::FromHex("01 00 00 00 0E 99 99")).has_value());
}

} // namespace
