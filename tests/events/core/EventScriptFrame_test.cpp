// The frame of every text (indentation, the head mark, unknown codes, damage), the
// converter's own name lookups, the move-route tail and lines shorter than their command.
#include "EventFixture.h"

#include "ZEV_RT/ND_MoveRoute.h"

#include <climits>

using namespace zev;
using namespace zevtest;

namespace {

using EventScriptFrame = TEventFixture;

TEST_F(EventScriptFrame, IndentIsIdeographicSpacesBeforeTheBody) {
    EXPECT_EQ(Text(10110, {}, "早安", 3), "　　　◇文章：早安");
    EXPECT_EQ(Text(10, {}, "", 1), "　◇");
    EXPECT_EQ(Text(0, {}, "", 2), "　　◇");
    EXPECT_EQ(Text(12345, {}, "", 2), "　　◇未知的指令");
    EXPECT_EQ(Text(20141, {}, "", 1), "　: 分歧结束");
    EXPECT_EQ(Text(10110, {}, "早安", -1), "◇文章：早安");
    EXPECT_EQ(Conv.LineText(MakeLine(10110, {}, "", 2)).substr(0, 4), "\xA1\xA1\xA1\xA1");
}

TEST_F(EventScriptFrame, TextAndNamesAreAppendedAsTheirBytes) {
    TNoxEventScriptLine line = MakeLine(10110, {});
    line.Text = "\x81\x40?\xFE"; // any bytes, even a lone lead byte at the end
    EXPECT_EQ(Conv.LineText(line), Cp("◇文章：") + "\x81\x40?\xFE");
}

TEST_F(EventScriptFrame, DamageGivesTheDamageTextWithoutIndent) {
    // A route whose graphic change (34) ends before the picture name it announces.
    EXPECT_EQ(Text(11330, {10005, 3, 0, 0, 34, 5}, "", 1), "◇资料毁损");
    EXPECT_THROW(Conv.BuildLineText(MakeLine(11330, {10005, 3, 0, 0, 34, 5})), EReadError);
    // An indentation no script can have is damage too, not a text of gigabytes.
    EXPECT_EQ(Text(10110, {}, "", INT32_MAX), "◇资料毁损");
    EXPECT_EQ(Text(10, {}, "", TEventScriptConverter::kMaxIndent), [] {
        std::string s;
        for (int i = 0; i < TEventScriptConverter::kMaxIndent; ++i) s += "　";
        return s + "◇";
    }());
}

TEST_F(EventScriptFrame, LookupErrorsOutsideTheEditorModeGiveTheDamageText) {
    TScopedApplicationTag plain(0);
    EXPECT_EQ(Text(10740, {9, 0, 0}), "◇资料毁损"); // actor 9 does not exist
    EXPECT_EQ(Text(10740, {1, 0, 0}), "◇输入名称的处理:阿明");
}

TEST_F(EventScriptFrame, EventNamesComeFromTheMapAndTheEditedCopy) {
    World.UseEditedEvent(Conv);
    EXPECT_EQ(Text(10870, {3, 10005}), "◇交换事件的位置：新名字,这个事件");
    EXPECT_EQ(Text(10870, {7, 10001}), "◇交换事件的位置：?,主角");
    EXPECT_EQ(Text(10870, {5, 10002}), "◇交换事件的位置：宝箱,小型船");
    EXPECT_EQ(Text(10870, {10003, 10004}), "◇交换事件的位置：大型船,飞行船");
    // The edited id counts only for an event the map holds.
    Conv.Context.EventId = 7;
    EXPECT_EQ(Text(10870, {7, 3}), "◇交换事件的位置：?,门卫");
    // Without the working copy the map's own name is shown.
    Conv.Context.EventId = 3;
    Conv.Context.Event = nullptr;
    EXPECT_EQ(Text(10870, {3, 5}), "◇交换事件的位置：门卫,宝箱");
    Conv.Context.Map = nullptr;
    Conv.Context.Event = &World.WorkingEvent;
    EXPECT_EQ(Text(10870, {3, 5}), "◇交换事件的位置：?,?");
    EXPECT_EQ(Text(10870, {10005, 0}), "◇交换事件的位置：这个事件,?");
}

TEST_F(EventScriptFrame, EnemyNamesWithAndWithoutTroop) {
    EXPECT_EQ(Text(13120, {-1, 0, 0, 5}), "◇敌角色MP的增减：0:?的MP5回复");
    EXPECT_EQ(Text(13150, {2}), "◇敌方角色的出现：3:?");
    World.UseTroop(Conv);
    EXPECT_EQ(Text(13150, {-1}), "◇敌方角色的出现：全敌人群体");
    EXPECT_EQ(Text(13150, {0}), "◇敌方角色的出现：1:史莱姆");
    EXPECT_EQ(Text(13150, {2}), "◇敌方角色的出现：3:?"); // enemy 99 does not exist
    EXPECT_EQ(Text(13150, {3}), "◇敌方角色的出现：4:?"); // beyond the members
    EXPECT_EQ(Text(13150, {INT32_MIN}), "◇敌方角色的出现：全敌人群体");
    EXPECT_EQ(Text(13110, {1, 0, 2, 7, 0}), "◇敌角色HP的增减：2:蝙蝠的HP  7%回复");
}

TEST_F(EventScriptFrame, MapNames) {
    EXPECT_EQ(Text(11830, {1, 0, 0}), "◇逃脱位置的设定:0001:? (000,000)"); // no map tree
    World.UseMap(Conv);
    EXPECT_EQ(Text(11830, {1, 0, 0}), "◇逃脱位置的设定:0001:MAP0001 (000,000)");
    EXPECT_EQ(Text(11830, {0, 0, 0}), "◇逃脱位置的设定:0000:? (000,000)"); // the root is no map
    EXPECT_EQ(Text(11830, {-3, 1, 2}), "◇逃脱位置的设定:-0003:? (001,002)");
    EXPECT_EQ(Text(11830, {77, 1, 2}), "◇逃脱位置的设定:0077:? (001,002)");
    EXPECT_EQ(Conv.MapName(1), "MAP0001");
    EXPECT_EQ(Conv.MapName(0), "?");
}

// Route bytes of one-byte commands; the parameters of a 11330 line hold them from p4 on.
TNoxEventScriptLine RouteLine(const std::vector<int32_t>& commands, int32_t indent = 0) {
    std::vector<int32_t> params = {10005, 3, 0, 0};
    params.insert(params.end(), commands.begin(), commands.end());
    return MakeLine(11330, params, "", indent);
}

// The number of commands whose names the tail shows: appended until the body (head,
// event name and ", name" per command) reaches 120 bytes in the given measure.
size_t NamesShown(const std::vector<int32_t>& commands, size_t (*measure)(const std::string&)) {
    size_t body = measure("◇角色的动作指定：这个事件");
    size_t n = 0;
    while (n < commands.size() && body < 120) body += measure("," + Utf8(MoveCommandName(commands[n++])));
    return n;
}

size_t Cp936Bytes(const std::string& utf8) { return Cp(utf8).size(); }
size_t Utf8Bytes(const std::string& utf8) { return utf8.size(); }

std::string ExpectedRoute(const std::vector<int32_t>& commands, size_t shown) {
    std::string s = "◇角色的动作指定：这个事件";
    for (size_t i = 0; i < shown; ++i) s += "," + Utf8(MoveCommandName(commands[i]));
    return s;
}

TEST_F(EventScriptFrame, MoveRouteTailStopsAt120Cp936Bytes) {
    // 40 turns of two characters each ("面上" ...), then 40 of five ("向右上移动" ...).
    std::vector<int32_t> shortNames, mixed;
    for (int i = 0; i < 40; ++i) shortNames.push_back(12 + i % 4);
    for (int i = 0; i < 40; ++i) mixed.push_back(i % 3 == 0 ? 4 + i % 4 : 12 + i % 4);
    for (const auto& route : {shortNames, mixed}) {
        const size_t shown = NamesShown(route, &Cp936Bytes);
        ASSERT_LT(shown, route.size());
        // Counting UTF-8 bytes would stop at another command, so this tells the two apart.
        ASSERT_NE(shown, NamesShown(route, &Utf8Bytes));
        const std::string body = Conv.LineText(RouteLine(route, 2)).substr(4); // without the indent
        EXPECT_EQ(Utf8(body), ExpectedRoute(route, shown));
        EXPECT_GE(body.size(), 120u);
        EXPECT_LT(body.size() - MoveCommandName(route[shown - 1]).size() - 1, 120u);
    }
}

TEST_F(EventScriptFrame, MoveRouteReadsTheLowByteOfEachParameterAndCommandsWithOperands) {
    // 268 = 256 + 12; switch ON with its switch id; a graphic change "A", index 3; a
    // sound "S" with volume, tempo and balance.
    EXPECT_EQ(Text(RouteLine({268, 32, 300, 34, 1, 'A', 3, 35, 1, 'S', 100, 100, 50, 15})),
              "◇角色的动作指定：这个事件,面上,开关ON,图片变更,播放音效,面左");
    // Bytes that end inside the switch id.
    EXPECT_EQ(Text(RouteLine({12, 33}, 1)), "◇资料毁损");
    EXPECT_EQ(Text(RouteLine({34, 5}, 1)), "◇资料毁损");
}

TEST_F(EventScriptFrame, ShortLinesReadMissingParametersAsZero) {
    TNoxEventScriptLine wait = MakeLine(11410, {25});
    ASSERT_EQ(wait.ParamCount(), 1);
    EXPECT_EQ(Text(wait), "◇等待:2.5秒");
    // A battle line of 6 parameters: mode p6 and terrain p8 read as 0.
    EXPECT_EQ(Text(10710, {0, 1, 2, 0, 0, 1}), "◇战斗的处理：一般,Slimes,?,先制攻击");
    // A branch of 3: the comparison p4 reads as 0 (equal), written out against a variable.
    EXPECT_EQ(Text(12010, {1, 2, 1}), "◇条件分岐：变量[0002:score]为V[0000]等值");
    EXPECT_EQ(Text(10220, {}), "◇变量的操作:[?]代入,0");
}

TEST_F(EventScriptFrame, NamedPieces) {
    EXPECT_EQ(TEventScriptConverter::VariableRef(5), "V[0005]");
    EXPECT_EQ(TEventScriptConverter::VariableRef(12345), "V[12345]");
    EXPECT_EQ(TEventScriptConverter::VariableRef(-5), "V[-0005]");
    EXPECT_EQ(TEventScriptConverter::OperandText(0, -3), "-3");
    EXPECT_EQ(TEventScriptConverter::OperandText(1, 3), "V[0003]");
    EXPECT_EQ(TEventScriptConverter::OperandText(2, 3), "");
    EXPECT_EQ(Utf8(TEventScriptConverter::TargetText(0, 9)), "队员全体");
    EXPECT_EQ(Utf8(TEventScriptConverter::TargetText(1, 2)), "小红");
    EXPECT_EQ(TEventScriptConverter::TargetText(2, 2), "V[0002]");
    EXPECT_EQ(TEventScriptConverter::TargetText(-1, 2), "");
    EXPECT_EQ(Utf8(TEventScriptConverter::ClockText(3599)), "59分59秒");
    EXPECT_EQ(Utf8(TEventScriptConverter::ClockText(INT32_MIN)), "-35791394分-08秒");
    EXPECT_EQ(Utf8(TEventScriptConverter::Tenths(INT32_MIN)), "-214748364.-8秒");
    EXPECT_EQ(TEventScriptConverter::WaitMark(1), "(W)");
    EXPECT_EQ(TEventScriptConverter::WaitMark(2), "");
    EXPECT_EQ(Utf8(Conv.ActorOrPartyName(-1)), "全主角群体");
    EXPECT_EQ(Utf8(Conv.ActorOrPartyName(0)), "?");
    EXPECT_EQ(TEventScriptConverter::EraseTransitionName(-2), "");
    EXPECT_EQ(TEventScriptConverter::ShowTransitionName(20), "");
}

} // namespace
