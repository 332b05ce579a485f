// Texts of the battle, shop, inn, place, screen, picture, character, music, map-setting,
// teleport, save and menu commands (10710..11960) and of the battle, shop and inn
// companions.
#include "events/core/EvCmdCatalog.h"
#include "events/core/EvCmdTextParts.h"
#include "events/core/EventScript.h"

#include "ZEV_RT/DataBaseUtils.h"

namespace zev {

namespace {

using C = TEventScriptConverter;

// Stored 0 reads 禁止 and 1 reads 允许; other values add nothing. The list is built once and shared by
// the four permission commands, so the returned reference stays valid.
const TWords& ForbidAllow() { return WORDS("禁止", "允许"); }
const TWords& Vehicles() { return WORDS("小型船", "大型船", "飞行船"); }

// "%.4d:%s (%.3d,%.3d)" of a map and a cell.
void MapPlace(TCmdText& t, int32_t map, int32_t x, int32_t y) {
    (t.Zero(map, 4) << ":" << t.Conv.MapName(map) << " (").Zero(x, 3) << ",";
    t.Zero(y, 3) << ")";
}

// "V[%.4d] (V[%.4d],V[%.4d])" of the variables of a map and a cell.
void VariablePlace(TCmdText& t, int32_t map, int32_t x, int32_t y) {
    (t << "V[").Zero(map, 4) << "] (V[";
    (t.Zero(x, 4) << "],V[").Zero(y, 4) << "])";
}

// Mode 0: "(%.3d,%.3d)" (padded) or "(%d,%d)" (plain) of x and y; mode 1
// "(V[%.4d],V[%.4d])" of the variables holding them; other modes nothing.
void Position(TCmdText& t, int32_t mode, int32_t x, int32_t y, bool padded) {
    // The cases share one signature because the mode is a stored parameter that callers pass
    // straight through. Text a caller has already written, such as a separating comma, stays even
    // when the mode matches neither case.
    if (mode == 0) {
        t << "(";
        // With padding, 5 becomes "005" and 1234 stays "1234", since the width is a minimum.
        // Without padding, 5 stays "5".
        padded ? t.Zero(x, 3) : t.Dec(x);
        t << ",";
        padded ? t.Zero(y, 3) : t.Dec(y);
        t << ")";
    } else if (mode == 1) {
        (t << "(V[").Zero(x, 4) << "],V[";
        t.Zero(y, 4) << "])";
    }
}

// Builds the caption from the arrangement (p6), the troop source (p0 and p1), the background (p2)
// and the first strike (p5). Each part after the arrangement brings its own leading comma, so a
// part that is left out leaves no gap.
void Text10710(TCmdText& t) {
    t << CP("◇战斗的处理：");
    t.Pick(6, WORDS("一般", "背后攻击（敌←我）", "背后攻击（我←敌）", "侧边攻击（敌←我）", "侧边攻击（我←敌）"));
    // p0 decides how p1 is read: as a troop id for 0, as a variable number for 1. Another p0 shows
    // no troop at all.
    if (t.P(0) == 0) t << "," << TroopName(t.P(1));
    else if (t.P(0) == 1) t << "," << C::VariableRef(t.P(1));
    // The line's own text is shown only for p2 = 1; for p2 = 2 the terrain id comes from p8.
    if (t.P(2) == 1) t << "," << t.Line.Text;
    else if (t.P(2) == 2) t << "," << TerrainName(t.P(8));
    // The first strike is named only with the ordinary arrangement (p6 = 0). With p5 = 1 and p6 =
    // 2 the text ends without it.
    if (t.P(5) == 1 && t.P(6) == 0) t << "," << CP("先制攻击");
}

// Companion texts are fixed captions that start with a colon and read no parameters; the choice of
// which ones belong to a command lies in the block tables below.
void Text20710(TCmdText& t) { t << CP(":获胜时"); }
void Text20711(TCmdText& t) { t << CP(":逃走时"); }
void Text20712(TCmdText& t) { t << CP(":战败时"); }
// Shared by the end rows of battle, shop and inn (20713, 20722 and 20732), which therefore read
// alike.
void BranchesEnd(TCmdText& t) { t << CP(": 分歧结束"); }

void Text10720(TCmdText& t) {
    t << CP("◇商店的处理:");
    // The first entry is empty because p0 = 0, both buying and selling, needs no remark.
    t.Pick(0, WORDS("", "(只有买)", "(只有卖) "));
    // A shop that only sells off the party's goods (p0 = 2) has no stock to list, so the text
    // stops before the items.
    if (t.P(0) > 1) return;
    // The stock starts at p4 and runs to the end of the parameters, one item id each. A line with
    // 6 parameters lists p4 and p5 as "A,B"; one with 4 lists nothing.
    for (int32_t i = 4; i < t.Line.ParamCount(); ++i) {
        if (i > 4) t << ",";
        t << ItemName(t.P(i));
    }
}

void Text20720(TCmdText& t) { t << CP(":买卖时"); }
void Text20721(TCmdText& t) { t << CP(":没有买卖时"); }

// The parentheses are needed because a member call binds tighter than <<; without them Dec would
// be looked up on the string instead of on the text being built.
void Text10730(TCmdText& t) { (t << CP("◇旅馆的处理:") << CP("住宿费用")).Dec(t.P(1)); }
void Text20730(TCmdText& t) { t << CP(":住宿时"); }
void Text20731(TCmdText& t) { t << CP(":不住宿时"); }

void Text10740(TCmdText& t) { t << CP("◇输入名称的处理:") << ActorName(t.P(0)); }

// p0 to p2 are the map and cell, p3 the facing afterwards. Map 3, cell 5,12 and p3 = 2 give
// "0003:", the map's name, then " (005,012),右".
void Text10810(TCmdText& t) {
    t << CP("◇场所移动:");
    MapPlace(t, t.P(0), t.P(1), t.P(2));
    t << ",";
    t.Pick(3, WORDS("不指定", "上", "右", "下", "左"));
}

// Shows the three numbers alone, without the "V[" that 10830 puts before them: 7, 8 and 9 give
// "[0007]，[0008]，[0009]".
void Text10820(TCmdText& t) {
    (t << CP("◇记忆目前的场所:") << "[").Zero(t.P(0), 4) << CP("]，[");
    (t.Zero(t.P(1), 4) << CP("]，[")).Zero(t.P(2), 4) << "]";
}

void Text10830(TCmdText& t) {
    t << CP("◇移动至记忆的场所：");
    VariablePlace(t, t.P(0), t.P(1), t.P(2));
}

void Text10840(TCmdText& t) { t << CP("◇交通工具乘降"); }

// p1 tells whether p2 to p4 are a map and cell or the variables that hold them. With p0 = 1, p1 =
// 1 and 7, 8, 9 the text ends in "大型船,V[0007] (V[0008],V[0009])".
void Text10850(TCmdText& t) {
    t << CP("◇设定交通工具的位置：");
    t.Pick(0, Vehicles()) << ",";
    // The same three parameters serve both forms, so p1 must be tested before they are read as a
    // map id; another p1 leaves the text at the comma.
    if (t.P(1) == 0) MapPlace(t, t.P(2), t.P(3), t.P(4));
    else if (t.P(1) == 1) VariablePlace(t, t.P(2), t.P(3), t.P(4));
}

// p1 is the position mode, so p2 and p3 are coordinates for 0 and variable numbers for 1.
void Text10860(TCmdText& t) {
    t << CP("◇设定事件的位置：") << t.Conv.EventName(t.P(0)) << ",";
    Position(t, t.P(1), t.P(2), t.P(3), true);
}

void Text10870(TCmdText& t) {
    t << CP("◇交换事件的位置：") << t.Conv.EventName(t.P(0)) << "," << t.Conv.EventName(t.P(1));
}

// 10910 and 10920: the place and the variable that receives the id.
void PlaceAndVariable(TCmdText& t) {
    // p0 is the mode and p1, p2 the place; p3 is a variable in either mode, because it receives
    // the result. The values 0, 4, 9, 12 give "(004,009),[" and the caption of variable 12.
    Position(t, t.P(0), t.P(1), t.P(2), true);
    t << ","
      << "[" << VariableCaption(t.P(3)) << "]";
}

void Text10910(TCmdText& t) {
    t << CP("◇取得指定位置的地形ID：");
    PlaceAndVariable(t);
}

void Text10920(TCmdText& t) {
    t << CP("◇取得指定位置的事件ID：");
    PlaceAndVariable(t);
}

void Text11010(TCmdText& t) { t << CP("◇画面的消除：") << C::EraseTransitionName(t.P(0)); }
void Text11020(TCmdText& t) { t << CP("◇画面的显示：") << C::ShowTransitionName(t.P(0)); }

// "(R..,G..,B..,S|V..)，%d.%d秒" of p0..p4 with the given padding and last letter.
void ColourAndTime(TCmdText& t, int digits, const char* last) {
    (t << "(R").Zero(t.P(0), digits) << ",G";
    (t.Zero(t.P(1), digits) << ",B").Zero(t.P(2), digits) << "," << last;
    // The width is only a minimum, so a value of 100 is printed in full even when two digits are
    // asked for. The time in p4 goes through Tenths like the other durations here.
    t.Zero(t.P(3), digits) << ")" << CP("，") << C::Tenths(t.P(4));
    t << C::WaitMark(t.P(5));
}

// Uses three digits per component: 100, 100, 100, 100 gives "(R100,G100,B100,S100)" before the
// time.
void Text11030(TCmdText& t) {
    t << CP("◇画面的色调变更：");
    ColourAndTime(t, 3, "S");
}

// p6 is the mode. The colour, time and wait mark in p0 to p5 are shown for a single flash (0)
// only; 1 and 2 just say that flashing starts or ends.
void Text11040(TCmdText& t) {
    t << CP("◇画面的闪烁：");
    switch (t.P(6)) {
    // Two digits and the letter V set this apart from the tone change: 31, 31, 31, 5 gives
    // "(R31,G31,B31,V05)".
    case 0: ColourAndTime(t, 2, "V"); break;
    case 1: t << CP("开始"); break;
    case 2: t << CP("结束"); break;
    default: break;
    }
}

// The mode is the last parameter, p4. Only mode 0 has a duration, so p0 to p3 go unread for the
// start (1) and the end (2).
void Text11050(TCmdText& t) {
    t << CP("◇画面的摇晃：");
    switch (t.P(4)) {
    case 0:
        (t << CP("强度")).Dec(t.P(0)) << CP("，速度");
        t.Dec(t.P(1)) << CP("，") << C::Tenths(t.P(2)) << C::WaitMark(t.P(3));
        break;
    case 1: t << CP("开始"); break;
    case 2: t << CP("结束"); break;
    default: break;
    }
}

// p0 is the action: 0 fixes the screen, 1 releases it, 2 shifts it and 3 returns it. A shift with
// p1 = 1, p2 = 3, p3 = 4 reads "右向3位移，速度4" and then the wait mark.
void Text11060(TCmdText& t) {
    t << CP("◇画面的卷动：");
    // The entry for 2 is empty because the text of a shift is put together from its direction and
    // distance in the next step.
    t.Pick(0, WORDS("固定", "解除固定", "", "回到原位，"));
    if (t.P(0) == 2) {
        // Only the low byte of p1 selects the direction, so 0x101 counts as 1 and reads 右. Pick
        // cannot be used here, as it looks up the parameter unmasked.
        t << WORDS("上", "右", "下", "左").Of(t.P(1) & 0xFF);
        (t << CP("向")).Dec(t.P(2)) << CP("位移，");
    }
    // Speed and wait mark belong to the two moving actions; fixing and releasing end after their
    // word.
    if (t.P(0) >= 2) (t << CP("速度")).Dec(t.P(3)) << C::WaitMark(t.P(4));
}

void Text11070(TCmdText& t) {
    t << CP("◇天气效果的设定:");
    t.Pick(0, WORDS("无", "雨", "雪", "雾", "沙暴"));
    // Strength has a meaning only when there is weather, so p1 is ignored for 无: 1 and 2 read
    // "雨,强", 0 and 2 just "无".
    if (t.P(0) >= 1) (t << ",").Pick(1, WORDS("弱", "中", "强"));
}

void Text11110(TCmdText& t) {
    (t << CP("◇图片的显示:")).Dec(t.P(0)) << "," << t.Line.Text << ",";
    // Picture positions are unpadded, so mode 0 with 160 and 8 reads "(160,8)".
    Position(t, t.P(1), t.P(2), t.P(3), false);
}

// The position comes from the same parameters as in 11110, but the duration and wait flag sit far
// behind it, in p14 and p15.
void Text11120(TCmdText& t) {
    (t << CP("◇图片的移动：")).Dec(t.P(0)) << ",";
    Position(t, t.P(1), t.P(2), t.P(3), false);
    t << CP("，") << C::Tenths(t.P(14)) << C::WaitMark(t.P(15));
}

void Text11130(TCmdText& t) { (t << CP("◇图片的消除：")).Dec(t.P(0)); }

void Text11210(TCmdText& t) {
    t << CP("◇战斗动画的显示：") << AnimationName(t.P(0)) << "," << t.Conv.EventName(t.P(1));
    t << C::WaitMark(t.P(2));
}

void Text11310(TCmdText& t) {
    t << CP("◇主角透明状态的变更：");
    t.Pick(0, WORDS("变更为透明状态", "解除透明状态"));
}

void Text11320(TCmdText& t) {
    t << CP("◇角色的闪烁：") << t.Conv.EventName(t.P(0)) << "," << C::Tenths(t.P(5)) << C::WaitMark(t.P(6));
}

// AppendMoveRoute writes into Out directly instead of returning a string. BodyStart tells it where
// the indentation ends and this line's own text begins.
void Text11330(TCmdText& t) {
    t << CP("◇角色的动作指定：") << t.Conv.EventName(t.P(0));
    t.Conv.AppendMoveRoute(t.Line, t.Out, t.BodyStart);
}

void Text11340(TCmdText& t) { t << CP("◇执行全部指定动作"); }
void Text11350(TCmdText& t) { t << CP("◇解除全部指定动作"); }

// A nonzero p1 means waiting for a key, and the time in p0 is then left out.
void Text11410(TCmdText& t) {
    t << CP("◇等待:");
    if (t.P(1) != 0) t << CP("输入键等待");
    else t << C::Tenths(t.P(0));
}

void Text11510(TCmdText& t) { t << CP("◇背景音乐:") << t.Line.Text; }
// The integer division drops the part below a second: 2500 shows as 2秒 and 999 as 0秒.
void Text11520(TCmdText& t) { (t << CP("◇背景音乐的淡出:")).Dec(t.P(0) / 1000) << CP("秒"); }
void Text11530(TCmdText& t) { t << CP("◇记忆目前背景乐"); }
void Text11540(TCmdText& t) { t << CP("◇播放记忆背景音乐"); }
void Text11550(TCmdText& t) { t << CP("◇音效的播放:") << t.Line.Text; }

// p0 applies only to the first pair, p1 and p2. The second pair, p3 and p4, is shown with a fixed
// mode 0, so it reads as plain numbers even when the first pair names variables.
void Text11560(TCmdText& t) {
    t << CP("◇影片的播放:") << t.Line.Text << ",";
    Position(t, t.P(0), t.P(1), t.P(2), false);
    t << ",";
    Position(t, 0, t.P(3), t.P(4), false);
}

void Text11610(TCmdText& t) { t << CP("◇输入键的处理:") << "[" << VariableCaption(t.P(0)) << "]"; }

void Text11710(TCmdText& t) { t << CP("◇地图元件的变更:") << ChipSetName(t.P(0)); }

// ",loop" and, with auto-scroll on, "(+n)" or "(-n)" of the speed.
void PanoramaLoop(TCmdText& t, const std::string& loop, int autoScroll, int speed) {
    // autoScroll and speed are parameter indexes, not values; this lets one function serve both
    // axes.
    t << "," << loop;
    if (t.P(autoScroll) != 1) return;
    // The value is widened first so that negating the lowest 32-bit number cannot overflow. The
    // sign is written by hand to give positive speeds a plus: 3 reads "(+3)", -3 "(-3)" and 0
    // "(+0)".
    const int64_t v = t.P(speed);
    (t << (v >= 0 ? "(+" : "(-")).Dec(v >= 0 ? v : -v) << ")";
}

void Text11720(TCmdText& t) {
    t << CP("◇远景的变更:") << t.Line.Text;
    // The horizontal axis has its flag in p0 and its auto-scroll pair in p2 and p3; the vertical
    // one uses p1 with p4 and p5. An axis that does not loop adds nothing, even if its pair is
    // set.
    if (t.P(0) == 1) PanoramaLoop(t, CP("横向循环"), 2, 3);
    if (t.P(1) == 1) PanoramaLoop(t, CP("纵向循环"), 4, 5);
}

void Text11740(TCmdText& t) { (t << CP("◇敌出现步数的变更：")).Dec(t.P(0)) << CP("步"); }

// The tile numbers are stored from 0 but shown from 1, so p1 = 0 and p2 = 2 read "001号换成003号".
// They are widened before the addition, which keeps the largest 32-bit value from overflowing.
void Text11750(TCmdText& t) {
    t << CP("◇地图元件的置换");
    t.Pick(0, WORDS("下层元件", "上层元件"));
    (t << CP("的")).Zero(int64_t(t.P(1)) + 1, 3) << CP("号换成");
    t.Zero(int64_t(t.P(2)) + 1, 3) << CP("号");
}

// Adding (p0 = 0) shows map and cell, while removing (p0 = 1) names the map alone, as p2 and p3
// are not read then.
void Text11810(TCmdText& t) {
    t << CP("◇传送位置的增减：");
    if (t.P(0) == 0) {
        t << CP("增加，");
        MapPlace(t, t.P(1), t.P(2), t.P(3));
    } else if (t.P(0) == 1) {
        (t << CP("删除，")).Zero(t.P(1), 4) << ":" << t.Conv.MapName(t.P(1));
    }
}

void Text11820(TCmdText& t) { t << CP("◇传送许可的变更：") << ForbidAllow().Of(t.P(0)); }

void Text11830(TCmdText& t) {
    t << CP("◇逃脱位置的设定:");
    MapPlace(t, t.P(0), t.P(1), t.P(2));
}

void Text11840(TCmdText& t) { t << CP("◇逃脱许可的变更:") << ForbidAllow().Of(t.P(0)); }
void Text11910(TCmdText& t) { t << CP("◇存档画面的呼叫"); }
void Text11930(TCmdText& t) { t << CP("◇存档许可的变更：") << ForbidAllow().Of(t.P(0)); }
void Text11950(TCmdText& t) { t << CP("◇选单画面的呼叫"); }
void Text11960(TCmdText& t) { t << CP("◇选单画面许可的变更：") << ForbidAllow().Of(t.P(0)); }

// Battle: the won branch, the escape branch when escaping has its own (p3 = 2), the
// defeat branch when defeat has its own (p4 = 1), the end; all only when p3 = 2 or p4 = 1.
constexpr TEvCmdBranch kBattleBranches[] = {
    {20710, TEvCmdWhen::Always, -1, 0, -1, true},
    {20711, TEvCmdWhen::ParamIs, 3, 2, -1, true},
    {20712, TEvCmdWhen::ParamIs, 4, 1, -1, true},
    {20713, TEvCmdWhen::Always, -1, 0, -1, false},
};
// The two lists pair up by position: p3 with 2 and p4 with 1. With p3 = 2 and p4 = 0 the command
// gets 20710, 20711 and 20713, but not the defeat branch 20712.
constexpr TEvCmdBlock kBattleBlock{false, {3, 4}, {2, 1}, kBattleBranches};

// Shop and inn: both branches and the end, only with their own branches (p2 = 1).
constexpr TEvCmdBranch kShopBranches[] = {
    {20720, TEvCmdWhen::Always, -1, 0, -1, true},
    {20721, TEvCmdWhen::Always, -1, 0, -1, true},
    {20722, TEvCmdWhen::Always, -1, 0, -1, false},
};
// The second pair is a filler with index -1, which leaves p2 = 1 as the sole condition.
constexpr TEvCmdBlock kShopBlock{false, {2, -1}, {1, 0}, kShopBranches};

// Same shape as the shop's table: both branches come together or not at all, so no entry tests a
// parameter.
constexpr TEvCmdBranch kInnBranches[] = {
    {20730, TEvCmdWhen::Always, -1, 0, -1, true},
    {20731, TEvCmdWhen::Always, -1, 0, -1, true},
    {20732, TEvCmdWhen::Always, -1, 0, -1, false},
};
constexpr TEvCmdBlock kInnBlock{false, {2, -1}, {1, 0}, kInnBranches};

constexpr TEvCmdKind kCmd = TEvCmdKind::Command;
constexpr TEvCmdKind kCompanion = TEvCmdKind::Companion;

// Joins each code to its parameter count, text function and block. The text flag is true for just
// those rows whose function reads Line.Text, and the flag for extra parameters for the shop's
// items and the move route, so both must follow a change of the function or the line's layout.
// Companions have no parameters and open no block of their own.
constexpr TEvCmdRow kRows[] = {
    // code, kind, parameters, one per item/byte more, Text used, text, block
    {10710, kCmd, 9, false, true, &Text10710, &kBattleBlock},
    {10720, kCmd, 4, true, false, &Text10720, &kShopBlock},
    {10730, kCmd, 3, false, false, &Text10730, &kInnBlock},
    {10740, kCmd, 3, false, false, &Text10740, nullptr},
    {10810, kCmd, 4, false, false, &Text10810, nullptr},
    {10820, kCmd, 3, false, false, &Text10820, nullptr},
    {10830, kCmd, 3, false, false, &Text10830, nullptr},
    {10840, kCmd, 0, false, false, &Text10840, nullptr},
    {10850, kCmd, 6, false, false, &Text10850, nullptr},
    {10860, kCmd, 5, false, false, &Text10860, nullptr},
    {10870, kCmd, 2, false, false, &Text10870, nullptr},
    {10910, kCmd, 4, false, false, &Text10910, nullptr},
    {10920, kCmd, 4, false, false, &Text10920, nullptr},
    {11010, kCmd, 1, false, false, &Text11010, nullptr},
    {11020, kCmd, 1, false, false, &Text11020, nullptr},
    {11030, kCmd, 6, false, false, &Text11030, nullptr},
    {11040, kCmd, 7, false, false, &Text11040, nullptr},
    {11050, kCmd, 5, false, false, &Text11050, nullptr},
    {11060, kCmd, 5, false, false, &Text11060, nullptr},
    {11070, kCmd, 2, false, false, &Text11070, nullptr},
    // The show-picture row defines p0..p14; the dialog writes a 16th, p15, as 0.
    {11110, kCmd, 16, false, true, &Text11110, nullptr},
    {11120, kCmd, 17, false, false, &Text11120, nullptr},
    {11130, kCmd, 1, false, false, &Text11130, nullptr},
    {11210, kCmd, 4, false, false, &Text11210, nullptr},
    {11310, kCmd, 1, false, false, &Text11310, nullptr},
    {11320, kCmd, 7, false, false, &Text11320, nullptr},
    {11330, kCmd, 4, true, false, &Text11330, nullptr},
    {11340, kCmd, 0, false, false, &Text11340, nullptr},
    {11350, kCmd, 0, false, false, &Text11350, nullptr},
    {11410, kCmd, 2, false, false, &Text11410, nullptr},
    {11510, kCmd, 4, false, true, &Text11510, nullptr},
    {11520, kCmd, 1, false, false, &Text11520, nullptr},
    {11530, kCmd, 0, false, false, &Text11530, nullptr},
    {11540, kCmd, 0, false, false, &Text11540, nullptr},
    {11550, kCmd, 3, false, true, &Text11550, nullptr},
    {11560, kCmd, 5, false, true, &Text11560, nullptr},
    {11610, kCmd, 14, false, false, &Text11610, nullptr},
    {11710, kCmd, 1, false, false, &Text11710, nullptr},
    {11720, kCmd, 6, false, true, &Text11720, nullptr},
    {11740, kCmd, 1, false, false, &Text11740, nullptr},
    {11750, kCmd, 3, false, false, &Text11750, nullptr},
    {11810, kCmd, 6, false, false, &Text11810, nullptr},
    {11820, kCmd, 1, false, false, &Text11820, nullptr},
    {11830, kCmd, 5, false, false, &Text11830, nullptr},
    {11840, kCmd, 1, false, false, &Text11840, nullptr},
    {11910, kCmd, 0, false, false, &Text11910, nullptr},
    {11930, kCmd, 1, false, false, &Text11930, nullptr},
    {11950, kCmd, 0, false, false, &Text11950, nullptr},
    {11960, kCmd, 1, false, false, &Text11960, nullptr},
    {20710, kCompanion, 0, false, false, &Text20710, nullptr},
    {20711, kCompanion, 0, false, false, &Text20711, nullptr},
    {20712, kCompanion, 0, false, false, &Text20712, nullptr},
    {20713, kCompanion, 0, false, false, &BranchesEnd, nullptr},
    {20720, kCompanion, 0, false, false, &Text20720, nullptr},
    {20721, kCompanion, 0, false, false, &Text20721, nullptr},
    {20722, kCompanion, 0, false, false, &BranchesEnd, nullptr},
    {20730, kCompanion, 0, false, false, &Text20730, nullptr},
    {20731, kCompanion, 0, false, false, &Text20731, nullptr},
    {20732, kCompanion, 0, false, false, &BranchesEnd, nullptr},
};

} // namespace

// The span views a constant array with static lifetime, so callers may keep it without copying the
// rows.
std::span<const TEvCmdRow> EvCmdRowsScenesAndPlaces() { return kRows; }

} // namespace zev
