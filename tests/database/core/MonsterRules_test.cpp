// The enemy page's action rules: the row texts over kinds, missing entries and
// condition types, the value group's layout per type, the values a type change
// writes, the range check and the content repairs.
#include "database/core/MonsterRules.h"

#include "platform/Cp936.h"
#include "support/PlatformDoubles.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Switch.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace zev;

class MonsterRules : public ::testing::Test {
protected:
    // The members are built before this body runs, so the entries go into the scoped database. In
    // each table just the last id gets a name, which lets the row texts prove that ids are
    // one-based.
    MonsterRules() {
        DBSkill().Reset(2);
        DBSkill().GetById(2)->Name = Utf8ToCp936("火焰");
        DBMonster().Reset(3);
        DBMonster().GetById(3)->Name = "Dragon";
        DBSwitch().Reset(5);
        DBSwitch().GetById(5)->Name = "Gate";
    }
    TScopedEditorMode Editor; // look-ups answer null for a missing id
    TScopedGlobalDataBase DataBase;
};

// An action "正常攻击" / "平常" / 50, then the case's changes.
void MakeAction(TNoxMonsterActItem& a, const std::function<void(TNoxMonsterActItem&)>& set) {
    // Sets each field the default texts depend on, so a case names only what it changes. SkillId,
    // TransformInto and ConditionSwitch are left alone; a case that reads one sets it itself.
    a.ActionKind = 0;
    a.BasicAction = 0;
    a.ConditionKind = 0;
    a.ConditionMin = a.ConditionMax = 0;
    a.Priority = 50;
    set(a);
}

// A row has three texts: content, condition and priority. An id without an entry gives "?" in its
// place, while an unknown action or condition kind gives an empty text.
TEST_F(MonsterRules, RowTexts) {
    struct TCase {
        const char* Content;   // UTF-8
        const char* Condition; // UTF-8
        std::function<void(TNoxMonsterActItem&)> Set;
    };
    // For the turn condition the two values are not a range: the minimum is the factor and the
    // maximum the offset. So 3 and 2 give "3x+2", a zero offset gives "2x", and a zero factor
    // leaves just the offset, down to "0". For the real ranges equal ends shrink to one number, as
    // in "[10]", and reversed ends are shown as stored, as in "80～20".
    const TCase cases[] = {
        {"正常攻击", "平常", [](TNoxMonsterActItem&) {}},
        {"什么都不做", "平常", [](TNoxMonsterActItem& a) { a.BasicAction = 7; }},
        {"", "平常", [](TNoxMonsterActItem& a) { a.BasicAction = 8; }},
        {"火焰", "平常", [](TNoxMonsterActItem& a) { a.ActionKind = 1, a.SkillId = 2; }},
        {"?", "平常", [](TNoxMonsterActItem& a) { a.ActionKind = 1, a.SkillId = 9; }},
        {"?", "平常", [](TNoxMonsterActItem& a) { a.ActionKind = 1, a.SkillId = -1; }},
        {"变身：Dragon", "平常", [](TNoxMonsterActItem& a) { a.ActionKind = 2, a.TransformInto = 3; }},
        {"变身：?", "平常", [](TNoxMonsterActItem& a) { a.ActionKind = 2, a.TransformInto = 4; }},
        {"", "平常", [](TNoxMonsterActItem& a) { a.ActionKind = 3; }},
        {"正常攻击", "开关 [0005:Gate] 为 ON",
         [](TNoxMonsterActItem& a) { a.ConditionKind = 1, a.ConditionSwitch = 5; }},
        {"正常攻击", "开关 [?] 为 ON", [](TNoxMonsterActItem& a) { a.ConditionKind = 1, a.ConditionSwitch = 6; }},
        {"正常攻击", "回合数[3]", [](TNoxMonsterActItem& a) { a.ConditionKind = 2, a.ConditionMax = 3; }},
        {"正常攻击", "回合数[3x+2]",
         [](TNoxMonsterActItem& a) { a.ConditionKind = 2, a.ConditionMin = 3, a.ConditionMax = 2; }},
        {"正常攻击", "回合数[2x]", [](TNoxMonsterActItem& a) { a.ConditionKind = 2, a.ConditionMin = 2; }},
        {"正常攻击", "回合数[0]", [](TNoxMonsterActItem& a) { a.ConditionKind = 2; }},
        {"正常攻击", "群体个体数[1～8]体",
         [](TNoxMonsterActItem& a) { a.ConditionKind = 3, a.ConditionMin = 1, a.ConditionMax = 8; }},
        {"正常攻击", "我方的 HP 值[20～80]％",
         [](TNoxMonsterActItem& a) { a.ConditionKind = 4, a.ConditionMin = 20, a.ConditionMax = 80; }},
        {"正常攻击", "我方的 MP 值[80～20]％",
         [](TNoxMonsterActItem& a) { a.ConditionKind = 5, a.ConditionMin = 80, a.ConditionMax = 20; }},
        {"正常攻击", "主角平均水平 [10]",
         [](TNoxMonsterActItem& a) { a.ConditionKind = 6, a.ConditionMin = 10, a.ConditionMax = 10; }},
        {"正常攻击", "主角消耗度[0～100]％", [](TNoxMonsterActItem& a) { a.ConditionKind = 7, a.ConditionMax = 100; }},
        {"正常攻击", "", [](TNoxMonsterActItem& a) { a.ConditionKind = 8; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Condition);
        TNoxMonsterActItem a;
        MakeAction(a, c.Set);
        const auto row = ActionRowTexts(a);
        // The rules return texts in the code page. They are converted back here, so the table can
        // stay in UTF-8 and a failure prints readable text.
        EXPECT_EQ(Cp936ToUtf8(row[0]), c.Content);
        EXPECT_EQ(Cp936ToUtf8(row[1]), c.Condition);
        // The row must agree with the two functions that build a single text, so the list and any
        // other place using them cannot drift apart.
        EXPECT_EQ(row[0], ActionContentText(a));
        EXPECT_EQ(row[1], ActionConditionText(a));
    }
    TNoxMonsterActItem rated;
    MakeAction(rated, [](TNoxMonsterActItem& a) { a.Priority = 7; });
    EXPECT_EQ(ActionRowTexts(rated)[2], "7");
}

// An empty range means the type has no pair of numbers to limit. That holds for type 1, which
// shows the switch and the second label instead, and for 0, 8 and -1, which share one blank
// layout.
TEST(MonsterRulesLayout, ValueGroupPerType) {
    using TRange = std::optional<std::array<int32_t, 2>>;
    struct TCase {
        int Type;
        const char* Caption;
        bool Values, Label2, Switch;
        const char* Label1Text;
        const char* Label2Text;
        TRange Range;
    };
    // The limits differ by type: 1 to 8 for the group size, 1 to 99 for the level, 0 to 100 for
    // the others with numbers.
    const TCase cases[] = {
        {0, "", false, false, false, "", "", std::nullopt},
        {1, "开关", false, true, true, "", "为 ON", std::nullopt},
        {2, "回合数", true, true, false, "×？ ＋", "转换", std::array{0, 100}},
        {3, "群体个体数", true, true, false, "体以上", "体以下", std::array{1, 8}},
        {4, "自已的HP值", true, true, false, "％以上", "％以下", std::array{0, 100}},
        {5, "自已的MP值", true, true, false, "％以上", "％以下", std::array{0, 100}},
        {6, "队伍平均等级", true, true, false, "以上", "以下", std::array{1, 99}},
        {7, "主角消耗度", true, true, false, "％以上", "％以下", std::array{0, 100}},
        {8, "", false, false, false, "", "", std::nullopt},
        {-1, "", false, false, false, "", "", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        const TActionValueLayout l = ActionValueLayout(c.Type);
        EXPECT_EQ(l.Caption, c.Caption);
        EXPECT_EQ(l.Values, c.Values);
        EXPECT_EQ(l.Label2, c.Label2);
        EXPECT_EQ(l.Switch, c.Switch);
        EXPECT_EQ(l.Label1Text, c.Label1Text);
        EXPECT_EQ(l.Label2Text, c.Label2Text);
        EXPECT_EQ(l.Range, c.Range);
    }
}

// On a type change the new values are normally the ends of the type's range, as with 1 and 8 for
// type 3. Type 2 starts at 0 and 0 instead, since its numbers are a factor and an offset and not
// two ends. Type 0 has no range of its own and passes on the one it was given.
TEST(MonsterRulesLayout, TypeChangeValuesAndRangeCheck) {
    EXPECT_EQ(ActionTypeValues(3, 1, 8), (TActionValues{1, 8}));
    EXPECT_EQ(ActionTypeValues(2, 0, 100), (TActionValues{0, 0}));
    EXPECT_EQ(ActionTypeValues(6, 1, 99), (TActionValues{1, 99}));
    EXPECT_EQ(ActionTypeValues(0, 1, 99), (TActionValues{1, 99})); // the range shown before

    struct TCase {
        uint8_t Type;
        int32_t A, B;
        bool Valid;
    };
    // Only types with a real range are checked, and equal ends are valid. Type 2 accepts 5 and 1,
    // because an offset may be smaller than its factor; types 0, 1 and 8 accept 9 and 1.
    const TCase cases[] = {
        {4, 80, 20, false}, {4, 20, 80, true}, {4, 50, 50, true}, {3, 5, 4, false}, {7, 1, 0, false},
        {2, 0, 0, true},    {2, 5, 1, true},   {1, 9, 1, true},   {0, 9, 1, true},  {8, 9, 1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Type) << " " << c.A << ".." << c.B);
        TNoxMonsterActItem a;
        a.ConditionKind = c.Type;
        a.ConditionMin = c.A;
        a.ConditionMax = c.B;
        EXPECT_EQ(ActionRangeValid(a), c.Valid);
    }
}

// Only the field that the action kind uses is repaired. A basic action above 7 becomes 0, and a
// skill or target above its count becomes 1. Values below 1 are kept, as on the item page.
TEST(MonsterRulesRepair, ContentOfTheKindShownOnly) {
    struct TCase {
        const char* What;
        uint8_t Kind;
        uint8_t Basic;
        int32_t Skill, Target;
        uint8_t BasicAfter;
        int32_t SkillAfter, TargetAfter;
    };
    // Two skills, three enemies.
    const TCase cases[] = {
        {"basic in range", 0, 7, 9, 9, 7, 9, 9},       {"basic beyond: 0, the others kept", 0, 8, 9, 9, 0, 9, 9},
        {"skill beyond: 1", 1, 9, 3, 9, 9, 1, 9},      {"skill at the count", 1, 9, 2, 9, 9, 2, 9},
        {"skill below 1 kept", 1, 9, -4, 9, 9, -4, 9}, {"target beyond: 1", 2, 9, 9, 4, 9, 9, 1},
        {"target 0 kept", 2, 9, 9, 0, 9, 9, 0},        {"another kind: nothing", 5, 9, 9, 9, 9, 9, 9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TNoxMonsterActItem a;
        a.ActionKind = c.Kind;
        a.BasicAction = c.Basic;
        a.SkillId = c.Skill;
        a.TransformInto = c.Target;
        // The counts are passed as skills first, then enemies: skill 3 of 2 and target 4 of 3 both
        // become 1.
        RepairActionContent(a, 2, 3);
        EXPECT_EQ(a.BasicAction, c.BasicAfter);
        EXPECT_EQ(a.SkillId, c.SkillAfter);
        EXPECT_EQ(a.TransformInto, c.TargetAfter);
    }
}

} // namespace
