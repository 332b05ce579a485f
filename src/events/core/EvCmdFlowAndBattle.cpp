// Texts of the flow commands (12010..12510), the battle-event commands (13110..13410),
// the four-digit commands (1005..1009), their companions, and of the end line (0) and
// the empty line (10).
#include "events/core/EvCmdCatalog.h"
#include "events/core/EvCmdTextParts.h"
#include "events/core/EventScript.h"

#include "ZEV_RT/DataBaseUtils.h"

namespace zev {

namespace {

using C = TEventScriptConverter;

// Pick(n, words) takes the word whose position is the value of parameter n, so the order of a word
// list is part of the command format: here 0 is at least and 1 is at most.
const TWords& AtLeastAtMost() { return WORDS("以上", "以下"); }
const TWords& RecoverReduce() { return WORDS("回复", "减少"); }

void HeadMark(TCmdText& t) { t << CP("◇"); }
void ElseBranch(TCmdText& t) { t << CP(":之外的情形"); }
void BranchesEnd(TCmdText& t) { t << CP(": 分歧结束"); }

// Condition kinds 0 (switch) and 1 (variable), shared by both conditional branches.
void SwitchOrVariableCondition(TCmdText& t) {
    // Callers come here with p0 = 0 or 1, so anything that is not a switch is treated as a
    // variable. For a switch, p1 is its number and p2 = 0 stands for ON, 1 for OFF.
    if (t.P(0) == 0) {
        t << CP("开关[") << SwitchCaption(t.P(1)) << CP("]为");
        t.Pick(2, WORDS("ON", "OFF"));
        return;
    }
    t << CP("变量[") << VariableCaption(t.P(1)) << CP("]为") << C::OperandText(t.P(2), t.P(3));
    // Equality is written out only against a variable; against a constant nothing.
    if (t.P(4) == 0) {
        if (t.P(2) == 1) t << CP("等值");
        return;
    }
    // The empty first word keeps the positions in step with p4, whose value 0 has already returned
    // above; p4 = 2 gives "以下".
    t.Pick(4, WORDS("", "以上", "以下", "更大", "更小", "之外"));
}

// p1 is the actor, p2 the kind of test and p3 its operand. Kind 1 compares with the line's Text
// instead of p3, which is why the 12010 row is marked as using Text.
void ActorCondition(TCmdText& t) {
    t << ActorName(t.P(1));
    switch (t.P(2)) {
    case 0: t << CP("加入队伍"); break;
    case 1: t << CP("的名字为") << t.Line.Text; break;
    case 2: (t << CP("的等级为")).Dec(t.P(3)) << CP("以上"); break;
    case 3: (t << CP("的HP为")).Dec(t.P(3)) << CP("以上"); break;
    case 4: t << CP("把") << SkillName(t.P(3)) << CP("可使用"); break;
    case 5: t << CP("把") << ItemName(t.P(3)) << CP("可装备"); break;
    case 6: t << CP("把") << ConditionName(t.P(3)) << CP("可成为"); break;
    default: break;
    }
}

// p0 selects the kind of condition, and the meaning of p1 and p2 changes with it. An unknown kind
// leaves the heading alone. p5 does not show in this text: it decides whether an else branch
// follows, through kConditionBranches.
void Text12010(TCmdText& t) {
    t << CP("◇条件分岐：");
    switch (t.P(0)) {
    case 0:
    case 1: SwitchOrVariableCondition(t); break;
    case 2:
        t << CP("计时器1为") << C::ClockText(t.P(1));
        t.Pick(2, AtLeastAtMost());
        break;
    case 3: (t << CP("持有金钱")).Dec(t.P(1)).Pick(2, AtLeastAtMost()); break;
    case 4:
        t << ItemName(t.P(1));
        t.Pick(2, WORDS("持有", "未持有"));
        break;
    case 5: ActorCondition(t); break;
    case 6:
        t << t.Conv.EventName(t.P(1)) << CP("把");
        // p2 runs clockwise from up: 0 up, 1 right, 2 down, 3 left.
        t.Pick(2, WORDS("上", "右", "下", "左")) << CP("向");
        break;
    case 7: t.Pick(1, WORDS("小型船", "大型船", "飞行船")) << CP("搭乘"); break;
    case 8: t << CP("以确定键开始这个事件"); break;
    // A condition on the music that is playing: it has finished playing once.
    case 9: t << CP("播放中的背景音乐已播完"); break;
    case 10:
        t << CP("计时器2为") << C::ClockText(t.P(1));
        t.Pick(2, AtLeastAtMost());
        break;
    default: break;
    }
}

void Text12110(TCmdText& t) { (t << CP("◇标签的设定：")).Dec(t.P(0)) << CP("号"); }
void Text12120(TCmdText& t) { (t << CP("◇跳至指定标签：")).Dec(t.P(0)) << CP("号"); }
void Text12210(TCmdText& t) { t << CP("◇重复处理"); }
void Text22210(TCmdText& t) { t << CP(":重复以上"); }
void Text12220(TCmdText& t) { t << CP("◇重复处理的中断"); }
void Text12310(TCmdText& t) { t << CP("◇事件处理的中断"); }
void Text12320(TCmdText& t) { t << CP("◇事件的暂时消除"); }

// p0 tells how the event is named: 0 a common event p1, 1 an event p1 with p2 in brackets, 2 both
// numbers taken from variables. For p0 = 2, p1 = 5 and p2 = 6 the text ends in "V[5][V[6]]".
void Text12330(TCmdText& t) {
    t << CP("◇事件的呼叫：");
    switch (t.P(0)) {
    case 0: t << CommonEventName(t.P(1)); break;
    case 1: (t << t.Conv.EventName(t.P(1)) << "[").Dec(t.P(2)) << "]"; break;
    case 2:
        (t << "V[").Dec(t.P(1)) << "]"
                                << "[V[";
        t.Dec(t.P(2)) << "]]";
        break;
    default: break;
    }
}

void Text12410(TCmdText& t) { t << CP("◇注解：") << t.Line.Text; }
// The 12410 row has no block, so EvCmdBlockLines does not produce this companion for a 12410 line;
// the row serves its display text.
void Text22410(TCmdText& t) { t << CP("：　　：") << t.Line.Text; }
void Text12420(TCmdText& t) { t << CP("◇游戏结束"); }
void Text12510(TCmdText& t) { t << CP("◇回到标题画面"); }

// p0 is the enemy, p2 the kind of amount (0 constant, 1 variable, 2 percentage) and p3 the amount.
// The direction p1 is written last because the wording puts it after the amount: p1 = 1, p2 = 0,
// p3 = 50 gives 50 followed by "减少".
void Text13110(TCmdText& t) {
    t << CP("◇敌角色HP的增减：") << t.Conv.EnemyName(t.P(0)) << CP("的HP");
    switch (t.P(2)) {
    case 0: t.Dec(t.P(3)); break;
    case 1: t << C::VariableRef(t.P(3)); break;
    case 2:
        AppendBlankPadded(t.Out, t.P(3), 3);
        t << "%";
        break;
    default: break;
    }
    t.Pick(1, RecoverReduce());
}

void Text13120(TCmdText& t) {
    t << CP("◇敌角色MP的增减：") << t.Conv.EnemyName(t.P(0)) << CP("的MP") << C::OperandText(t.P(2), t.P(3));
    t.Pick(1, RecoverReduce());
}

// p1 is used twice, and both words have to come from the same value to form a phrase: 0 puts the
// condition between "为" and "状态", 1 between "的" and "解除".
void Text13130(TCmdText& t) {
    t << CP("◇敌角色状态的变更：") << t.Conv.EnemyName(t.P(0));
    t.Pick(1, WORDS("为", "的")) << ConditionName(t.P(2));
    t.Pick(1, WORDS("状态", "解除"));
}

void Text13150(TCmdText& t) { t << CP("◇敌方角色的出现：") << t.Conv.EnemyName(t.P(0)); }
void Text13210(TCmdText& t) { t << CP("◇战斗背景的变更：") << t.Line.Text; }

void Text13260(TCmdText& t) {
    t << CP("◇战斗动画的显示：") << AnimationName(t.P(0)) << ",";
    // p3 decides how p1 is read: nonzero makes it an actor or the party, zero an enemy. Swapping
    // the two calls would name the wrong side.
    t << (t.P(3) != 0 ? t.Conv.ActorOrPartyName(t.P(1)) : t.Conv.EnemyName(t.P(1))) << C::WaitMark(t.P(2));
}

// Kinds 0 and 1 are shared with 12010, but from 2 on the numbering is separate: 2 is an actor able
// to act here and timer 1 there. The two switches cannot be merged.
void Text13310(TCmdText& t) {
    t << CP("◇条件分岐：");
    switch (t.P(0)) {
    case 0:
    case 1: SwitchOrVariableCondition(t); break;
    case 2: t << ActorName(t.P(1)) << CP("可以行动"); break;
    case 3: t << t.Conv.EnemyName(t.P(1)) << CP("可以行动"); break;
    case 4: t << t.Conv.EnemyName(t.P(1)) << CP("为目标"); break;
    case 5: t << "[" << ActorName(t.P(1)) << CP("]选篑[") << BattleCommandName(t.P(2)) << "]"; break;
    default: break;
    }
}

void Text13410(TCmdText& t) { t << CP("◇战斗的中断"); }

void Text01005(TCmdText& t) { t << CP("◇命令事件的呼叫：") << CommonEventName(t.P(0)); }

// p1 counts for p0 = 2 alone, where it names the single enemy; 0 is the whole party and 1 all
// enemies.
void Text01006(TCmdText& t) {
    t << CP("◇100％脱出：");
    switch (t.P(0)) {
    case 0: t << CP("队员全体"); break;
    case 1: t << CP("敌方全体"); break;
    case 2: t << t.Conv.EnemyName(t.P(1)); break;
    default: break;
    }
}

void Text01007(TCmdText& t) {
    t << CP("◇连续攻击：") << ActorName(t.P(0)) << CP(" 为 ") << BattleCommandName(t.P(1)) << CP(" 选篑时 ");
    (t << CP("重复")).Dec(t.P(2)) << CP("次");
}

// The actor is in p1, not p0, and p2 = 0 means no job. The first two word lists carry their own
// trailing blanks, which separate one part from the next; trimming them would run the parts
// together.
void Text01008(TCmdText& t) {
    t << CP("◇职业的变更：") << ActorName(t.P(1)) << "   ";
    if (t.P(2) != 0) t << JobName(t.P(2)) << "   ";
    else t << CP("为无职业 ");
    t.Pick(3, WORDS("Lv：不变     ", "Lv：降为1   "));
    t.Pick(4, WORDS("特殊技能:不变     ", "特殊技能:升级时习得 ", "特殊技能:追加学得   "));
    t.Pick(5, WORDS("能力值:不变", "能力值:减半 ", "能力值:降为Lv1 ", "能力值:随等级提升 "));
}

void Text01009(TCmdText& t) {
    t << CP("◇战斗指令的变更:") << ActorName(t.P(1)) << CP(" 的战斗指令");
    // A p2 of zero or below stands for all battle commands, so no name is looked up for it.
    if (t.P(2) > 0) t << BattleCommandName(t.P(2)) << CP(" 为");
    else t << CP("全部");
    t.Pick(3, WORDS("退出", "加入"));
}

// Conditional branches: the body, the else head and its body when p5 = 1, the end.
constexpr TEvCmdBranch kConditionBranches[] = {
    {22010, TEvCmdWhen::ParamIs, 5, 1, -1, true},
    {22011, TEvCmdWhen::Always, -1, 0, -1, false},
};
// The -1 in PresentParam makes EvCmdBlockLines skip its presence test, so the end line is written
// whatever p5 holds. With p5 = 1 the command is followed by its body, 22010, the else body and
// 22011; with p5 = 0 by its body and 22011.
constexpr TEvCmdBlock kConditionBlock{true, {-1, -1}, {0, 0}, kConditionBranches};

// Same shape as the branches of 12010 under codes of its own. Read matches heads against the block
// of the command it was given, so a 22010 line at the indent of a 13310 command opens no body.
constexpr TEvCmdBranch kBattleConditionBranches[] = {
    {23310, TEvCmdWhen::ParamIs, 5, 1, -1, true},
    {23311, TEvCmdWhen::Always, -1, 0, -1, false},
};
constexpr TEvCmdBlock kBattleConditionBlock{true, {-1, -1}, {0, 0}, kBattleConditionBranches};

// Loops: the body, then the end of the loop body.
constexpr TEvCmdBranch kLoopBranches[] = {
    {22210, TEvCmdWhen::Always, -1, 0, -1, false},
};
// The loop body belongs to the command line, so it is kept under code 12210 and parameter -1. The
// closing 22210 has no body, and deeper lines after it are dropped on reading.
constexpr TEvCmdBlock kLoopBlock{true, {-1, -1}, {0, 0}, kLoopBranches};

constexpr TEvCmdKind kCmd = TEvCmdKind::Command;
constexpr TEvCmdKind kCompanion = TEvCmdKind::Companion;

// The fields are given by position, so a new column in TEvCmdRow has to be added to each row. The
// order of rows is free because AllRows sorts them, but a code must not occur in another family
// too, which its assertion checks. The parameter count must reach the parameters that the block
// tests: 12010 has 6, so that p5 exists.
constexpr TEvCmdRow kRows[] = {
    // code, kind, parameters, one per item/byte more, Text used, text, block
    {0, TEvCmdKind::ScriptEnd, 0, false, false, &HeadMark, nullptr},
    {10, TEvCmdKind::Empty, 0, false, false, &HeadMark, nullptr},
    {1005, kCmd, 1, false, false, &Text01005, nullptr},
    {1006, kCmd, 3, false, false, &Text01006, nullptr},
    {1007, kCmd, 3, false, false, &Text01007, nullptr},
    {1008, kCmd, 7, false, false, &Text01008, nullptr},
    {1009, kCmd, 4, false, false, &Text01009, nullptr},
    {12010, kCmd, 6, false, true, &Text12010, &kConditionBlock},
    {12110, kCmd, 1, false, false, &Text12110, nullptr},
    {12120, kCmd, 1, false, false, &Text12120, nullptr},
    {12210, kCmd, 0, false, false, &Text12210, &kLoopBlock},
    {12220, kCmd, 0, false, false, &Text12220, nullptr},
    {12310, kCmd, 0, false, false, &Text12310, nullptr},
    {12320, kCmd, 0, false, false, &Text12320, nullptr},
    {12330, kCmd, 3, false, false, &Text12330, nullptr},
    {12410, kCmd, 0, false, true, &Text12410, nullptr},
    {12420, kCmd, 0, false, false, &Text12420, nullptr},
    {12510, kCmd, 0, false, false, &Text12510, nullptr},
    {13110, kCmd, 5, false, false, &Text13110, nullptr},
    {13120, kCmd, 4, false, false, &Text13120, nullptr},
    {13130, kCmd, 3, false, false, &Text13130, nullptr},
    {13150, kCmd, 1, false, false, &Text13150, nullptr},
    {13210, kCmd, 0, false, true, &Text13210, nullptr},
    {13260, kCmd, 5, false, false, &Text13260, nullptr},
    {13310, kCmd, 6, false, false, &Text13310, &kBattleConditionBlock},
    {13410, kCmd, 0, false, false, &Text13410, nullptr},
    {22010, kCompanion, 0, false, false, &ElseBranch, nullptr},
    {22011, kCompanion, 0, false, false, &BranchesEnd, nullptr},
    {22210, kCompanion, 0, false, false, &Text22210, nullptr},
    {22410, kCompanion, 0, false, true, &Text22410, nullptr},
    {23310, kCompanion, 0, false, false, &ElseBranch, nullptr},
    {23311, kCompanion, 0, false, false, &BranchesEnd, nullptr},
};

} // namespace

// The table lasts for the whole run, so the span stays valid. AllRows copies the rows, and the
// copies still point to the blocks and text functions here.
std::span<const TEvCmdRow> EvCmdRowsFlowAndBattle() { return kRows; }

} // namespace zev
