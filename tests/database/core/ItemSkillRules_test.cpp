// The item and skill pages' rules: the per-actor list top-up, the repairs at selection,
// the skill kinds, the captions by scope and kind, the panels by kind, and usability.
#include "database/core/ItemSkillRules.h"

#include "platform/Cp936.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace zev;

// The model keeps its names in the code page; the tests write them in UTF-8.
std::vector<std::string> Gb(std::initializer_list<const char*> texts) {
    // Keeps the order of the texts, so comparing a result with Gb(...) checks the position of each
    // name as well as its spelling.
    std::vector<std::string> out;
    for (const char* text : texts) out.push_back(Utf8ToCp936(text));
    return out;
}

// TopUpCBAData returns how many entries it appended, not the new size: with actor 1 present and 5
// wanted it adds 4. A wanted count at or below the present one adds nothing and returns 0.
TEST(ItemSkillRules, TopUpAppendsClearedEntriesAndNeverRemoves) {
    TNoxCBAData data;
    data.Clear();
    // The checks after the top-up read through data[0] and not through this reference, so the test
    // does not depend on the entries staying in place while the list grows.
    auto& first = data.GetOrAdd(1);
    first.Pose = 7;
    first.RangedSpeed = 2;
    EXPECT_EQ(TopUpCBAData(data, 5), 4);
    ASSERT_EQ(data.Count(), 5);
    // Ids are one-based and follow the position without gaps, so index 4 holds actor 5.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(data[i].Id, i + 1);
    EXPECT_EQ(data[0].Pose, 7);
    EXPECT_EQ(data[0].RangedSpeed, 2);
    // Compared with a default-constructed item and not with a literal, so the test keeps holding
    // if the default pose changes.
    EXPECT_EQ(data[4].Pose, TNoxCBADataItem().Pose);
    EXPECT_EQ(TopUpCBAData(data, 3), 0);
    EXPECT_EQ(data.Count(), 5);
    EXPECT_EQ(TopUpCBAData(data, 0), 0);
}

// The fields count differently. Animation and skill are one-based ids, so the count itself is
// still valid: 3 of 3 animations is kept and 4 becomes 1. The preview actor is a zero-based index,
// so with 2 actors 1 is kept and 2 becomes -1.
TEST(ItemSkillRules, ItemRepairsAtSelection) {
    // 3 animations, 4 skills, 2 actors.
    struct Case {
        int kind, animation, skill, preview;
        int wantAnimation, wantSkill, wantPreview;
    };
    // Only values above the range are repaired; 0 and negative ones stay as they are. The medicine
    // row keeps animation 999, but its skill 2 lies within the 4 skills, so that row says nothing
    // about repairing the skill of other kinds.
    const Case cases[] = {
        {itWeapon, 999, 999, 7, 1, 1, -1},  {itWeapon, 3, 4, 1, 3, 4, 1}, // at the edges: kept
        {itWeapon, 4, 5, 2, 1, 1, -1},                                    // one beyond: repaired
        {itWeapon, 0, 0, -1, 0, 0, -1},                                   // none: kept
        {itWeapon, -5, -2, -3, -5, -2, -3},                               // below: kept, not repaired
        {itMedicine, 999, 2, 0, 999, 2, 0},                               // only weapons repair their animation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " animation " << c.animation << " skill " << c.skill
                                        << " preview " << c.preview);
        TNoxItemItem item;
        item.ItemType = static_cast<uint8_t>(c.kind);
        item.BattleAnimation = c.animation;
        item.SkillId = c.skill;
        item.PreviewActor = c.preview;
        // The arguments are the counts of animations, skills and actors, in that order. The item
        // is changed in place, and the result holds one flag for each of the three fields.
        const auto done = RepairItemOnSelect(item, 3, 4, 2);
        EXPECT_EQ(item.BattleAnimation, c.wantAnimation);
        EXPECT_EQ(item.SkillId, c.wantSkill);
        EXPECT_EQ(item.PreviewActor, c.wantPreview);
        // The expected flags come from the table itself: a flag must be set exactly when the
        // wanted value differs from the input. The row with -5, -2 and -3 therefore also proves
        // that a kept odd value is not reported as a repair.
        EXPECT_EQ(done.BattleAnimation, c.animation != c.wantAnimation);
        EXPECT_EQ(done.SkillId, c.skill != c.wantSkill);
        EXPECT_EQ(done.PreviewActor, c.preview != c.wantPreview);
    }
}

// The skill type is a zero-based index here, so of 6 kinds 5 is kept and 6 becomes 0. The
// animation is a one-based id, so 3 of 3 is kept and 4 becomes 1. A preview actor past the end
// becomes 0, unlike the item's, which becomes -1; a preview of -1 is kept.
TEST(ItemSkillRules, SkillRepairsAtSelection) {
    // 6 kinds, 3 animations.
    struct Case {
        int type, animation, preview, actors;
        int wantType, wantAnimation, wantPreview;
    };
    // In the last row preview 0 is already past the end of an empty actor list, yet the repaired
    // value is 0 again. Nothing changes, so the flag must stay false; a flag set merely because
    // the range test failed would break this row.
    const Case cases[] = {
        {5, 3, 1, 2, 5, 3, 1},     {6, 4, 2, 2, 0, 1, 0},
        {255, 999, 7, 2, 0, 1, 0}, {0, 0, -1, 2, 0, 0, -1}, // nothing to repair below the tables
        {1, 1, 0, 0, 1, 1, 0},                              // no actors: 0 stays 0, nothing reported
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " animation " << c.animation << " preview "
                                        << c.preview);
        TNoxSkillItem skill;
        skill.SkillType = static_cast<uint8_t>(c.type);
        skill.BattleAnimation = c.animation;
        skill.PreviewActor = c.preview;
        const auto done = RepairSkillOnSelect(skill, 6, 3, c.actors);
        EXPECT_EQ(skill.SkillType, c.wantType);
        EXPECT_EQ(skill.BattleAnimation, c.wantAnimation);
        EXPECT_EQ(skill.PreviewActor, c.wantPreview);
        // As with the items, a flag means the value changed, not that it was looked at.
        EXPECT_EQ(done.SkillType, c.type != c.wantType);
        EXPECT_EQ(done.BattleAnimation, c.animation != c.wantAnimation);
        EXPECT_EQ(done.PreviewActor, c.preview != c.wantPreview);
    }
}

// The first four names are fixed texts. After them come the names of the commands of kind
// bckSkillSubset, in command order. Here the attack command and the plain skills command are left
// out, so "魔法" lands at position 4 and "召唤" at position 5. Reordering the commands would therefore
// move the names to other positions.
TEST(ItemSkillRules, SkillKindsAreTheFixedFourThenSubdividedCommands) {
    TNoxBattle battle;
    battle.Clear();
    // The command list gets its size first, because the loop below writes to Commands[0] to
    // Commands[3] directly.
    battle.ResetCommands(4);
    const int kinds[] = {bckAttack, bckSkillSubset, bckSkills, bckSkillSubset};
    const char* names[] = {"攻击", "魔法", "技能", "召唤"};
    for (int i = 0; i < 4; ++i) {
        battle.Commands[i].Kind = kinds[i];
        battle.Commands[i].Name = Utf8ToCp936(names[i]);
    }
    EXPECT_EQ(SkillKindNames(battle), Gb({"一般", "传送", "逃走", "开关", "魔法", "召唤"}));
    // Without commands only the fixed four remain.
    battle.ResetCommands(0);
    EXPECT_EQ(SkillKindNames(battle).size(), 4u);
}

// The captions depend on just one split, between scopes 0 and 1 and scopes 2 to 4. The two state
// radio buttons do not get new words across it but swap them: "变化" is first on the enemy side and
// second on the other.
TEST(ItemSkillRules, SkillScopeCaptions) {
    for (int scope = 0; scope <= 4; ++scope) {
        SCOPED_TRACE(scope);
        const auto c = SkillScopeCaptions(scope);
        // PoseMovementsByScope splits the scopes at the same value.
        const bool enemies = scope < 2;
        EXPECT_STREQ(c.ParameterGroup, enemies ? "降低能力值" : "提升能力值");
        EXPECT_STREQ(c.AttributeGroup, enemies ? "攻击属性" : "防御属性");
        EXPECT_STREQ(c.AttributeDefense, enemies ? "降低属性防御" : "提升属性防御");
        EXPECT_STREQ(c.StateRadio0, enemies ? "变化" : "治疗");
        EXPECT_STREQ(c.StateRadio1, enemies ? "治疗" : "变化");
    }
}

// The item panels written out kind by kind, against the table the page declares.
TEST(ItemSkillRules, ItemKindPanels) {
    // Each entry pairs a panel's component name with the item kinds that show it. The order
    // counts, since the loop compares entry by entry. Kind 0 is in none of the sets, so it shows
    // no panel at all, and kind 10 has its own panels but no GroupUsability.
    const std::vector<std::pair<std::string, std::set<int>>> expected = {
        {"GroupUses", {6, 7, 8, 9, 10}},
        {"GroupHand", {1}},
        {"GroupWeaponValues", {1}},
        {"GroupWeaponOptions", {1}},
        {"GroupBattleAnimation", {1}},
        {"GroupAttackAnimation", {1}},
        {"GroupParameters", {1, 2, 3, 4, 5}},
        {"GroupInvokesSkill", {1, 2, 3, 4, 5}},
        {"GroupAttributes", {1, 2, 3, 4, 5}},
        {"GroupStates", {1, 2, 3, 4, 5}},
        {"GroupArmourOptions", {2, 3, 4, 5}},
        {"GroupUsability", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"GroupMedicineRange", {6}},
        {"GroupMedicine", {6}},
        {"GroupBookSkill", {7}},
        {"GroupSeed", {8}},
        {"GroupSpecialSkill", {9}},
        {"GroupMessage", {9}},
        {"GroupSwitch", {10}},
        {"GroupPlaces", {10}},
    };
    const auto panels = ItemKindPanels();
    // This has to stop the test on a mismatch, because the loop runs over the panels and uses the
    // same index into the expected list.
    ASSERT_EQ(panels.size(), expected.size());
    for (size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(panels[i].Component, expected[i].first);
        // The range runs past both ends of the kinds in the table, so -1, 11 and 12 must show
        // nothing. A rule written as "kind 6 and above" would fail here.
        for (int kind = -1; kind <= 12; ++kind)
            EXPECT_EQ(PanelShown(panels[i], kind), expected[i].second.count(kind) == 1) << "kind " << kind;
    }
}

// Kinds from 4 on come from the battle commands, so their number is open. The panels must treat
// each of them like kind 0, and a new subdivided command then needs no new panel entry.
TEST(ItemSkillRules, SkillKindPanelsTreatSubdividedKindsAsOrdinary) {
    for (const auto& panel : SkillKindPanels()) {
        SCOPED_TRACE(panel.Component);
        // The sample holds the first two subdivided kinds, one far beyond the usual, and 255, the
        // largest value an 8-bit type can hold.
        for (int kind : {4, 5, 17, 255}) EXPECT_EQ(PanelShown(panel, kind), PanelShown(panel, 0)) << kind;
        // A negative kind shows no panel; it must not fall into the same branch as the kinds from
        // 4 on.
        EXPECT_FALSE(PanelShown(panel, -1));
    }
    // Looks a panel up by name. A missing name is recorded as a failure before false is returned;
    // otherwise a renamed panel would pass wherever the table expects it hidden.
    auto shown = [](const std::string& name, int kind) {
        for (const auto& panel : SkillKindPanels())
            if (panel.Component == name) return PanelShown(panel, kind);
        ADD_FAILURE() << "no panel " << name;
        return false;
    };
    // Three flags cover five panels: GroupPose goes with GroupEffect, and GroupPlaces with
    // GroupSwitch. Kind 3 shows the sound panel and the switch panels together.
    const struct {
        int kind;
        bool effect, sound, switchBox;
    } cases[] = {{0, true, false, false},
                 {1, false, true, false},
                 {2, false, true, false},
                 {3, false, true, true},
                 {4, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(shown("GroupEffect", c.kind), c.effect);
        EXPECT_EQ(shown("GroupPose", c.kind), c.effect);
        EXPECT_EQ(shown("GroupSound", c.kind), c.sound);
        EXPECT_EQ(shown("GroupSwitch", c.kind), c.switchBox);
        EXPECT_EQ(shown("GroupPlaces", c.kind), c.switchBox);
    }
}

// The mode matters in two ways. For a weapon it changes the rate caption from "状态变化几率" to
// "状态治疗几率". For an accessory in mode 1 the caption stays "状态防止几率" but the rate is switched off.
TEST(ItemSkillRules, ItemKindCaptions) {
    struct Case {
        int kind, mode;
        const char *usability, *attributes, *radio0, *radio1, *rate;
        bool rateEnabled, keepsSkill;
    };
    // Kinds without attributes and states get empty captions, not null ones; EXPECT_STREQ tells
    // the two apart. The number 200 gives the same result as an ordinary item.
    const Case cases[] = {
        {itWeapon, 0, "设定装备可能", "攻击属性", "变化", "治疗", "状态变化几率", true, true},
        {itWeapon, 1, "设定装备可能", "攻击属性", "变化", "治疗", "状态治疗几率", true, true},
        {itShield, 0, "设定装备可能", "防御属性", "防止", "变化", "状态防止几率", true, true},
        {itAccessory, 1, "设定装备可能", "防御属性", "防止", "变化", "状态防止几率", false, true},
        {itOrdinary, 0, "设定使用可能", "", "", "", "", false, false},
        {itMedicine, 0, "设定使用可能", "", "", "", "", false, false},
        {itSwitch, 1, "设定使用可能", "", "", "", "", false, false},
        {200, 0, "设定使用可能", "", "", "", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode);
        const auto got = ItemKindCaptions(c.kind, c.mode);
        EXPECT_STREQ(got.UsabilityGroup, c.usability);
        EXPECT_STREQ(got.AttributeGroup, c.attributes);
        EXPECT_STREQ(got.StateRadio0, c.radio0);
        EXPECT_STREQ(got.StateRadio1, c.radio1);
        EXPECT_STREQ(got.RateGroup, c.rate);
        EXPECT_EQ(got.RateEnabled, c.rateEnabled);
        EXPECT_EQ(got.KeepsInvokesSkill, c.keepsSkill);
    }
}

// Actors 1..3 of classes 0 (none), 2 and 9 (unknown: counts as none) of 2 classes.
struct UsabilityFixture : testing::Test {
    TNoxPlayer actors;
    TNoxJob classes;
    // The class ids are chosen to reach each path: 0 is no class, 2 is the last one present, and 9
    // has no entry. The actors get ids 1 to 3 but are reported by index 0 to 2.
    void SetUp() override {
        actors.Clear();
        classes.Clear();
        const int classOf[] = {0, 2, 9};
        const char* names[] = {"甲", "乙", "丙"};
        for (int i = 0; i < 3; ++i) {
            auto& actor = actors.GetOrAdd(i + 1);
            actor.Name = Utf8ToCp936(names[i]);
            actor.ClassId = classOf[i];
        }
        classes.GetOrAdd(1).Name = Utf8ToCp936("剑士");
        classes.GetOrAdd(2).Name = Utf8ToCp936("法师");
    }
};

TEST_F(UsabilityFixture, LinesByActorOrByClass) {
    EXPECT_EQ(UsabilityLines(false, actors, classes), Gb({"甲", "乙", "丙"}));
    // By class the list starts with a line for "no class", so there is one line more than classes,
    // and line k, counted from 0, belongs to class k. The flags of the next test follow the same
    // shift.
    EXPECT_EQ(UsabilityLines(true, actors, classes), Gb({"(无)", "剑士", "法师"}));
}

// The result holds zero-based actor positions. By class the flag read is the class id plus one.
// With flags 1, 0, 0 the first actor reads flag 1, the second (class 2) reads flag 3 and is out,
// and the third (class 9, counted as none) reads flag 1 again, which gives positions 0 and 2.
TEST_F(UsabilityFixture, UsableActorsByActorAndByClass) {
    struct Case {
        bool byClass;
        std::vector<uint8_t> flags; // flag 1 first
        std::vector<int> want;
    };
    // A flag past the end of the array counts as set. By class, the flags 0, 1 leave out both
    // actors without a known class, while class 2 looks for the absent flag 3 and is let in.
    const Case cases[] = {
        {false, {1, 0, 1}, {0, 2}}, {false, {0}, {1, 2}},      // flags beyond the array read 1
        {false, {0, 0, 0}, {}},     {true, {1, 0, 0}, {0, 2}}, // flag 1: no class, also the unknown class 9
        {true, {0, 0, 1}, {1}},                                // class 2: flag 3
        {true, {0, 1}, {1}},                                   // class 2 beyond the array reads 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "by class " << c.byClass << " flags " << c.flags.size());
        TNoxItemItem item;
        item.ItemType = itWeapon;
        auto& flags = c.byClass ? item.ClassFlags : item.ActorFlags;
        // The array gets exactly the case's length. Padding it with zeros to the number of actors
        // or classes would turn "absent, so usable" into "not usable".
        flags.Resize(static_cast<int32_t>(c.flags.size()), 0);
        // Set counts from 1, hence the shift from the vector's index.
        for (size_t i = 0; i < c.flags.size(); ++i) flags.Set(static_cast<long>(i + 1), c.flags[i]);
        EXPECT_EQ(UsableActors(item, actors, c.byClass, classes.Count()), c.want);
    }
}

// The extra movement for scopes 0 and 1 comes last, so positions 0 to 2 mean the same movement for
// each scope.
TEST(ItemSkillRules, PoseMovementsByScope) {
    const std::vector<std::string> allyMoves{"不会移动", "向前一步", "跳前一步"};
    for (int scope = 0; scope <= 4; ++scope) {
        SCOPED_TRACE(scope);
        auto want = allyMoves;
        if (scope < 2) want.push_back("到敌前移动");
        const auto names = PoseMovementNames(scope);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), want);
    }
}

// Positions count from 0, and one that is out of range gives a null pointer instead of a read
// beyond the array. Weapon 31 is still valid and 32 is not.
TEST(ItemSkillRules, PoseAndWeaponOfASetByPosition) {
    TNoxAnimation2Item set;
    set.Clear();
    set.Poses[3].Row = 5;
    set.Weapons[31].Row = 7;
    for (int position : {-3, -1, 32, 1000}) {
        EXPECT_EQ(PoseOf(set, position), nullptr) << position;
        EXPECT_EQ(WeaponOf(set, position), nullptr) << position;
    }
    // The pointer is checked with an assertion that ends the test, since the next line
    // dereferences it.
    ASSERT_NE(PoseOf(set, 3), nullptr);
    EXPECT_EQ(PoseOf(set, 3)->Row, 5);
    ASSERT_NE(WeaponOf(set, 31), nullptr);
    EXPECT_EQ(WeaponOf(set, 31)->Row, 7);
}

// Only kind 1 makes the pose's number an animation id. The number itself is not checked: 0 and -2
// come back unchanged, so a caller must still handle an id that has no entry.
TEST(ItemSkillRules, APoseNamesAnAnimationOnlyWhenItIsOne) {
    const struct {
        int32_t Kind, Animation;
        std::optional<int32_t> Id;
    } cases[] = {{1, 7, 7}, {1, 0, 0}, {1, -2, -2}, {0, 7, std::nullopt}, {2, 7, std::nullopt}, {-1, 7, std::nullopt}};
    for (const auto& c : cases) {
        TNoxBattleMyCharacterItem pose;
        pose.PoseKind = c.Kind;
        pose.Animation = c.Animation;
        EXPECT_EQ(PoseAnimationId(&pose), c.Id) << "kind " << c.Kind;
    }
    // A null pose gives no id, so the result of PoseOf can be passed on without a check in
    // between.
    EXPECT_FALSE(PoseAnimationId(nullptr).has_value());
}

// A set whose attack pose plays animation 9 (or shows its picture row), and a
// setting that chooses animation 4 or a weapon picture.
TEST(ItemSkillRules, AWeaponAttackPlaysTheChosenAnimationElseTheAttackPoses) {
    // The setting is looked at first. If its kind is 1, its own animation 4 wins, even without a
    // set. Any other kind, including the damaged 5, falls back to the set's attack pose, which
    // gives 9 only if that pose is itself an animation. Without a setting there is no fallback:
    // the result is empty although the pose would offer 9.
    const struct {
        const char* Name;
        bool Setting;
        int32_t SettingKind;
        bool Set;
        int32_t PoseKind;
        int AttackPoseAt; // where the animation pose lies in the set
        std::optional<int32_t> Id;
    } cases[] = {
        {"chosen animation", true, 1, true, 1, kAttackPose, 4},
        {"chosen animation, no set", true, 1, false, 1, kAttackPose, 4},
        {"weapon picture, animation pose", true, 0, true, 1, kAttackPose, 9},
        {"weapon picture, picture pose", true, 0, true, 0, kAttackPose, std::nullopt},
        {"weapon picture, no set", true, 0, false, 1, kAttackPose, std::nullopt},
        {"another pose is the animation", true, 0, true, 1, kAttackPose + 1, std::nullopt},
        {"damaged kind counts as the picture", true, 5, true, 1, kAttackPose, 9},
        {"no setting", false, 1, true, 1, kAttackPose, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoxAnimation2Item set;
        set.Clear();
        // Only this one pose is filled in. When it lies at kAttackPose + 1, the attack pose itself
        // stays cleared, which shows that no other pose is searched.
        set.Poses[c.AttackPoseAt].PoseKind = c.PoseKind;
        set.Poses[c.AttackPoseAt].Animation = 9;
        TNoxCBADataItem setting;
        setting.AnimationKind = c.SettingKind;
        setting.Animation = 4;
        EXPECT_EQ(AttackAnimationId(c.Setting ? &setting : nullptr, c.Set ? &set : nullptr), c.Id);
    }
}

// Only an id above the count is replaced, and always by 1. The count itself is valid, and 0 and
// negative ids are kept.
TEST(ItemSkillRules, ABattlerSetBeyondTheSetsBecomesTheFirst) {
    // With no sets, 2 becomes 1 although no set 1 exists, and 1 stays 1 and is not reported as
    // changed.
    const struct {
        int32_t Id;
        int Count;
        int32_t Want;
    } cases[] = {{1, 3, 1},   {3, 3, 3}, {4, 3, 1}, {999, 3, 1},       {0, 3, 0},
                 {-5, 3, -5}, {1, 0, 1}, {2, 0, 1}, {INT32_MAX, 3, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        // The repair works in place, so each case passes a copy and keeps the original for the
        // messages.
        int32_t id = c.Id;
        EXPECT_EQ(RepairBattlerSet(id, c.Count), c.Want != c.Id) << c.Id << " of " << c.Count;
        EXPECT_EQ(id, c.Want) << c.Id << " of " << c.Count;
    }
}

} // namespace
