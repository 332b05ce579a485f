// Texts of the message, switch, variable, timer, party, actor and system-setting
// commands (10110..10690) and of the message companions.
#include "events/core/EvCmdCatalog.h"
#include "events/core/EvCmdTextParts.h"
#include "events/core/EventScript.h"

#include "ZEV_RT/DataBaseUtils.h"

namespace zev {

namespace {

using C = TEventScriptConverter;

// In this list and the next two, position 0 is the gain and 1 the loss. The commands keep that
// value in different parameters: p0 for money and items, p2 for the changes to actors.
const TWords& IncreaseDecrease() { return WORDS("增加", "减少"); }
const TWords& RaiseLower() { return WORDS("上升", "下降"); }
const TWords& RecoverReduce() { return WORDS("回复", "减少"); }
// Shared so that 10650 can test whether p0 has a word before it picks the same word.
const TWords& Vehicles() { return WORDS("小型船", "大型船", "飞行船"); }

// The six blanks that end the texts of 10610..10670.
const std::string& Blanks6() { return CP("      "); }

// Text "-" and index + 1 (10630, 10640, 10650).
void GraphicAndIndex(TCmdText& t, int index) { (t << t.Line.Text << "-").Dec(int64_t(t.P(index)) + 1) << Blanks6(); }

// The switches or variables p0..p2 name: one by caption, a range, or one through a variable.
void TargetRange(TCmdText& t, std::string (*caption)(int32_t)) {
    // p0 is the way of naming: 0 is the single target p1, 1 the range p1 to p2, 2 the target whose
    // number is in variable p1. With p0 = 1, p1 = 3 and p2 = 12 the range runs from 3 to 12. The
    // caption function is needed for case 0 alone, which lets switches and variables share the
    // rest.
    switch (t.P(0)) {
    case 0: t << "[" << caption(t.P(1)) << "]"; break;
    case 1:
        (t << "[").Zero(t.P(1), 4) << CP("～");
        t.Zero(t.P(2), 4) << "]";
        break;
    case 2: (t << "[V[").Zero(t.P(1), 4) << "]]"; break;
    default: break;
    }
}

void Text10110(TCmdText& t) { t << CP("◇文章：") << t.Line.Text; }
void Text20110(TCmdText& t) { t << CP("：　　：") << t.Line.Text; }

void Text10120(TCmdText& t) {
    t << CP("◇文章选项变更：");
    // Each word here ends with its own comma, so the four settings need no separators between the
    // calls.
    t.Pick(0, WORDS("一般，", "透明，")).Pick(1, WORDS("上，", "中，", "下，")).Pick(2, WORDS("固定，", "自动，"));
    t.Pick(3, WORDS("禁止事件移动", "允许事件移动"));
}

void Text10130(TCmdText& t) {
    t << CP("◇脸部图片设定:");
    // An empty Text is the command's way of removing the face, so the index, side and mirroring
    // are left out. Otherwise the index is shown counted from 1: p0 = 3 reads as 4. It is widened
    // to 64 bits before the addition, so that the largest 32-bit value cannot overflow.
    if (t.Line.Text.empty()) {
        t << CP("消除");
        return;
    }
    (t << t.Line.Text << ",").Dec(int64_t(t.P(0)) + 1) << ",";
    t.Pick(1, WORDS("左，", "右，")).Pick(2, WORDS("无翻转", "翻转"));
}

void Text10140(TCmdText& t) { t << CP("◇选项的显示：") << t.Line.Text; }

void Text20140(TCmdText& t) {
    // p0 = 4 is tested first because the cancel head is written with an empty Text, and would
    // otherwise show as an empty pair of brackets.
    if (t.P(0) == 4) t << CP("：取消时");
    else t << CP("：[") << t.Line.Text << CP("]时");
}

void Text20141(TCmdText& t) { t << CP(": 分歧结束"); }

void Text10150(TCmdText& t) {
    (t << CP("◇输入数值的处理:")).Dec(t.P(0)) << CP("位数") << "[" << VariableCaption(t.P(1)) << "]";
}

// TargetRange uses up p0 to p2, which leaves p3 for the action: 0 on, 1 off, 2 toggle.
void Text10210(TCmdText& t) {
    t << CP("◇开关的操作:");
    TargetRange(t, &SwitchCaption);
    t.Pick(3, WORDS("设为ON", "设为OFF", "设为ON/OFF切换"));
}

void Text10220(TCmdText& t) {
    t << CP("◇变量的操作:");
    TargetRange(t, &VariableCaption);
    t.Pick(3, WORDS("代入", "加", "减", "乘", "除", "余")) << ",";
    // p4 is the kind of operand and p5 its main value; p6 is a second value whose meaning depends
    // on the kind. With p3 = 1, p4 = 3, p5 = 1 and p6 = 6 the text ends in "加,随机[1～6]".
    const int32_t v = t.P(5);
    switch (t.P(4)) {
    case 0: t.Dec(v); break;
    case 1: (t << CP("变量[")).Zero(v, 4) << CP("]的值"); break;
    case 2: (t << CP("变量[V[")).Zero(v, 4) << CP("]]的值"); break;
    case 3:
        (t << CP("随机[")).Dec(v) << CP("～");
        t.Dec(t.P(6)) << "]";
        break;
    case 4:
        t << ItemName(v);
        t.Pick(6, WORDS("的持有数", "的装备数"));
        break;
    case 5:
        t << ActorName(v) << CP("的");
        // Positions follow p6: 0 is the level, 2 the HP, 9 the agility, and 10 to 14 are the
        // equipment numbers.
        t.Pick(6, WORDS("等级", "经验值", "HP", "MP", "最大HP", "最大MP", "攻击力", "防御力", "精神力", "敏捷度",
                        "武器No.", "盾牌No", "铠甲No", "头盔No", "装饰No."));
        break;
    case 6:
        t << t.Conv.EventName(v) << CP("的");
        t.Pick(6, WORDS("地图ID", "X座标", "Y座标", "面向", "画面X", "画面Y"));
        break;
    case 7:
        // This kind has no object to name, so p5 itself selects the value and p6 is not read.
        t.Pick(5, WORDS("持有金", "计时器1的剩余秒数", "队伍人数", "储存次数", "战斗次数", "战胜次数", "战败次数",
                        "逃走次数", "MIDI播放位置(Tick)", "计时器2的剩余秒数"));
        break;
    case 8:
        t << t.Conv.EnemyName(v) << CP("的");
        // Enemies have no level or experience entry, so each value sits two places lower than in
        // the actor list: HP is 0 here and 2 there. The lists cannot be shared.
        t.Pick(6, WORDS("HP", "MP", "最大HP", "最大MP", "攻击力", "防御力", "精神力", "敏捷度"));
        break;
    default: break;
    }
}

// p5 = 0 is timer 1 and any other value timer 2. p1 and p2 matter when p0 = 0 sets the time: p1 =
// 0 takes p2 as a clock value, p1 = 1 as a variable number.
void Text10230(TCmdText& t) {
    t << (t.P(5) == 0 ? CP("◇计时器1的操作：") : CP("◇计时器2的操作："));
    switch (t.P(0)) {
    case 0:
        t << CP("值的设定，");
        if (t.P(1) == 0) t << C::ClockText(t.P(2));
        else if (t.P(1) == 1) t << C::VariableRef(t.P(2));
        break;
    case 1: t << CP("开始运作"); break;
    case 2: t << CP("停止运作"); break;
    default: break;
    }
}

void Text10310(TCmdText& t) {
    t << CP("◇持有金钱的增减") << CP("持有金钱") << C::OperandText(t.P(1), t.P(2));
    t.Pick(0, IncreaseDecrease());
}

// Two pairs of kind and value: p1 and p2 say which item, p3 and p4 how many. p0 is the direction
// and comes last in the wording. An item kind other than 0 or 1 leaves the name out.
void Text10320(TCmdText& t) {
    t << CP("◇物品的增减:");
    if (t.P(1) == 0) t << ItemName(t.P(2));
    else if (t.P(1) == 1) t << C::VariableRef(t.P(2));
    t << CP("为") << C::OperandText(t.P(3), t.P(4));
    t.Pick(0, IncreaseDecrease());
}

void Text10330(TCmdText& t) {
    t << CP("◇队员的变动:");
    if (t.P(1) == 0) t << ActorName(t.P(2));
    else if (t.P(1) == 1) t << C::VariableRef(t.P(2));
    t << CP("为");
    t.Pick(0, WORDS("加入", "退出"));
}

// "head" TargetText(p0, p1) "middle" OperandText(p3, p4) and the word of p2.
void TargetOperand(TCmdText& t, const std::string& head, const std::string& middle, const TWords& words) {
    // Fits commands whose direction p2 stands between the target pair p0, p1 and the amount pair
    // p3, p4. Parameters after p4 do not show in the text, so 10460 with 6 parameters and 10470
    // with 5 can both use it.
    t << head << C::TargetText(t.P(0), t.P(1)) << middle << C::OperandText(t.P(3), t.P(4));
    t.Pick(2, words);
}

void Text10410(TCmdText& t) { TargetOperand(t, CP("◇经验值的增减:"), CP("的经验值"), IncreaseDecrease()); }
void Text10420(TCmdText& t) { TargetOperand(t, CP("◇等级的增减:"), CP("的等级"), RaiseLower()); }

// The ability in p3 moves the amount on to p4 and p5, so TargetOperand would read the wrong
// parameters here.
void Text10430(TCmdText& t) {
    t << CP("◇能力值的增减:") << C::TargetText(t.P(0), t.P(1)) << CP("的");
    t.Pick(3, WORDS("最大HP", "最大MP", "攻击力", "防御力", "精神力", "敏捷度"));
    t << CP("为") << C::OperandText(t.P(4), t.P(5));
    t.Pick(2, RaiseLower());
}

void Text10440(TCmdText& t) {
    t << CP("◇特殊技能的增减:") << C::TargetText(t.P(0), t.P(1)) << CP("把");
    if (t.P(3) == 0) t << SkillName(t.P(4));
    else if (t.P(3) == 1) t << C::VariableRef(t.P(4));
    t << CP("为");
    t.Pick(2, WORDS("学会了", "遗忘了"));
}

void Text10450(TCmdText& t) {
    t << CP("◇装备的变更") << C::TargetText(t.P(0), t.P(1)) << CP("把");
    // p2 changes the meaning of p3. When equipping (0), p3 tells whether p4 is an item or a
    // variable; when removing (1), p3 is the slot, with 5 for all of them, and p4 is not read.
    if (t.P(2) == 0) {
        if (t.P(3) == 0) t << ItemName(t.P(4));
        else if (t.P(3) == 1) t << C::VariableRef(t.P(4));
        t << CP("装备完成");
    } else if (t.P(2) == 1) {
        t.Pick(3, WORDS("武器", "盾", "铠", "盔", "装饰", "所有")) << CP("的装备卸下");
    }
}

void Text10460(TCmdText& t) { TargetOperand(t, CP("◇HP的增减:"), CP("的HP"), RecoverReduce()); }
void Text10470(TCmdText& t) { TargetOperand(t, CP("◇MP的增减:"), CP("的MP"), RecoverReduce()); }

// p2 supplies the words on both sides of the condition p3, so the two Pick calls have to stay on
// the same parameter.
void Text10480(TCmdText& t) {
    t << CP("◇状态的变更:") << C::TargetText(t.P(0), t.P(1));
    t.Pick(2, WORDS("为", "的")) << ConditionName(t.P(3));
    t.Pick(2, WORDS("状态", "解除"));
}

void Text10490(TCmdText& t) { t << CP("◇全部回复") << C::TargetText(t.P(0), t.P(1)) << CP("全部回复"); }

void Text10500(TCmdText& t) {
    (t << CP("◇伤害的处理:") << C::TargetText(t.P(0), t.P(1)) << CP("受到攻击力")).Dec(t.P(2)) << CP("的伤害");
}

void Text10610(TCmdText& t) {
    t << CP("◇主角名称的变更:") << ActorName(t.P(0)) << CP("  变为  ") << t.Line.Text << Blanks6();
}

void Text10620(TCmdText& t) {
    t << CP("◇主角头衔的变更:") << ActorName(t.P(0)) << CP("的头衔变为") << t.Line.Text << Blanks6();
}

void Text10630(TCmdText& t) {
    t << CP("◇主角步行图片的变更：") << ActorName(t.P(0)) << CP("为");
    // The 1 is the number of the parameter holding the index, not the index itself: Text "x" with
    // p1 = 0 shows as "x-1" followed by the blanks.
    GraphicAndIndex(t, 1);
}

void Text10640(TCmdText& t) {
    t << CP("◇主角脸部图片的变更：") << ActorName(t.P(0)) << CP("为");
    GraphicAndIndex(t, 1);
}

void Text10650(TCmdText& t) {
    t << CP("◇交通工具图片的变更：");
    // Tests for a word first, so that a p0 outside the list drops the joining "为" together with
    // the vehicle name.
    if (!Vehicles().Of(t.P(0)).empty()) t.Pick(0, Vehicles()) << CP("为");
    GraphicAndIndex(t, 1);
}

void Text10660(TCmdText& t) {
    t << CP("◇系统背景音乐的变更:");
    t.Pick(0, WORDS("战斗", "战斗结束", "旅馆", "小型船", "大型船", "飞行船", "游戏结束"));
    t << CP("为") << t.Line.Text << Blanks6();
}

void Text10670(TCmdText& t) {
    t << CP("◇系统音效的变更:");
    // p0 is the sound's slot, counted from 0 for the cursor to 11 for using an item; a new word
    // belongs at the end, as one inserted earlier would rename the slots after it.
    t.Pick(0, WORDS("游标移动", "确定", "取消", "汽笛", "战斗开始", "逃走", "敌一般攻击", "敌伤害", "我方伤害", "回避",
                    "敌消灭", "使用物品"));
    t << CP("为") << t.Line.Text << Blanks6();
}

void Text10680(TCmdText& t) { t << CP("◇系统图片的变更：") << t.Line.Text; }

void Text10690(TCmdText& t) {
    t << CP("◇画面切换方式的变更：");
    t.Pick(0,
           WORDS("场所移动/消除", "场所移动/显示", "战斗开始/消除", "战斗开始/显示", "战斗结束/消除", "战斗结束/显示"));
    t << ",";
    // The slots alternate between erasing and showing, so the parity of p0 picks the list of names
    // for p1: p0 = 3 is the showing half of the battle start. A negative odd p0 leaves a remainder
    // of -1 and gets no name.
    if (t.P(0) % 2 == 0) t << C::EraseTransitionName(t.P(1));
    else if (t.P(0) % 2 == 1) t << C::ShowTransitionName(t.P(1));
}

// Show choices: one head per choice, the cancel head when cancel has its own branch
// (p0 = 5), then the end of the branches.
constexpr TEvCmdBranch kChoiceBranches[] = {
    {20140, TEvCmdWhen::PerChoice, -1, 0, 0, true},
    {20140, TEvCmdWhen::ParamIs, 0, 5, 4, true},
    {20141, TEvCmdWhen::Always, -1, 0, -1, false},
};
// No body follows the command line itself, so Read drops deeper lines before the first head. With
// Text "是/否" and p0 = 5 the lines are 20140 with p0 = 0, 20140 with 1, 20140 with 4, then 20141.
// Bodies go by that number and not by the choice's text, so reordering the choices does not move
// them.
constexpr TEvCmdBlock kChoiceBlock{false, {-1, -1}, {0, 0}, kChoiceBranches};

constexpr TEvCmdKind kCmd = TEvCmdKind::Command;
constexpr TEvCmdKind kCompanion = TEvCmdKind::Companion;

// The count of 1 for 20140 agrees with the single parameter that TEvBlockBodies::Write gives a
// head. A block pointer belongs on the command's row, since EvCmdBlockLines and Read look it up by
// the command's code; the companion rows serve their own display.
constexpr TEvCmdRow kRows[] = {
    // code, kind, parameters, one per item/byte more, Text used, text, block
    {10110, kCmd, 0, false, true, &Text10110, nullptr},        {10120, kCmd, 4, false, false, &Text10120, nullptr},
    {10130, kCmd, 3, false, true, &Text10130, nullptr},        {10140, kCmd, 1, false, true, &Text10140, &kChoiceBlock},
    {10150, kCmd, 2, false, false, &Text10150, nullptr},       {10210, kCmd, 4, false, false, &Text10210, nullptr},
    {10220, kCmd, 7, false, false, &Text10220, nullptr},       {10230, kCmd, 6, false, false, &Text10230, nullptr},
    {10310, kCmd, 3, false, false, &Text10310, nullptr},       {10320, kCmd, 5, false, false, &Text10320, nullptr},
    {10330, kCmd, 3, false, false, &Text10330, nullptr},       {10410, kCmd, 6, false, false, &Text10410, nullptr},
    {10420, kCmd, 6, false, false, &Text10420, nullptr},       {10430, kCmd, 6, false, false, &Text10430, nullptr},
    {10440, kCmd, 5, false, false, &Text10440, nullptr},       {10450, kCmd, 5, false, false, &Text10450, nullptr},
    {10460, kCmd, 6, false, false, &Text10460, nullptr},       {10470, kCmd, 5, false, false, &Text10470, nullptr},
    {10480, kCmd, 4, false, false, &Text10480, nullptr},       {10490, kCmd, 2, false, false, &Text10490, nullptr},
    {10500, kCmd, 8, false, false, &Text10500, nullptr},       {10610, kCmd, 1, false, true, &Text10610, nullptr},
    {10620, kCmd, 1, false, true, &Text10620, nullptr},        {10630, kCmd, 3, false, true, &Text10630, nullptr},
    {10640, kCmd, 2, false, true, &Text10640, nullptr},        {10650, kCmd, 2, false, true, &Text10650, nullptr},
    {10660, kCmd, 5, false, true, &Text10660, nullptr},        {10670, kCmd, 4, false, true, &Text10670, nullptr},
    {10680, kCmd, 2, false, true, &Text10680, nullptr},        {10690, kCmd, 2, false, false, &Text10690, nullptr},
    {20110, kCompanion, 0, false, true, &Text20110, nullptr},  {20140, kCompanion, 1, false, true, &Text20140, nullptr},
    {20141, kCompanion, 0, false, false, &Text20141, nullptr},
};

} // namespace

// AllRows merges these rows with the other families on first use, so callers should look codes up
// through FindEvCmd instead of searching this part.
std::span<const TEvCmdRow> EvCmdRowsMessagesAndActors() { return kRows; }

} // namespace zev
