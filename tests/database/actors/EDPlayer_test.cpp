// The actor page through the database window on its tab: the load repairs, the
// equipment boxes and their two-handed clearing, the "双刀流" toggle, the crossing
// level limits, copying a class, the learned skills, the thumbnails and their curve
// dialog, the experience dialog, the pickers, the previews, the rank lists, a
// selection round trip and damaged stored values.
#include "database/DataBaseFixture.h"
#include "platform_qt/support/UserInput.h"

#include "database/actors/EDPlayer.h"
#include "database/actors/EDPlayer2.h"
#include "database/actors/EDPlayerExp.h"
#include "database/actors/EDPlayerLearning.h"

#include "controls/DialEdits.h"
#include "controls/EntryRowList.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/SmartListBox.h"
#include "events/commands/AppearancePreview.h"
#include "events/pickers/SelChar.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_System.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>

#include <filesystem>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDPlayer;
using zev::TNoxPlayerItem;

// The order matters: the fixture fills the item with a given id from entry id - 1 of its own list,
// so kBuckler = 3 takes the third entry. A new name in one place needs its match in the other.
enum : int { kSword = 1, kAxe, kBuckler, kMail, kCap, kRing }; // item ids; the axe takes both hands

// Builds small tables whose sizes the tests count on: six items, two classes, six skills, three
// actors, three conditions, three entries in DBAnimation and two in DBAnimation2. An id just past
// an end, such as class 3, therefore stands for a missing entry. A test changes the records first
// and then opens the page on them.
class ActorPage : public TDataBaseFixture {
protected:
    ActorPage() {
        // The remembered values outlast a single window, so the tab is set here and no test
        // depends on the one another test left behind.
        zev::DataBaseMemory().Tab = 0;
        zev::DBItem().Reset(6);
        const struct {
            const char* Name;
            uint8_t Type;
        } items[] = {{"Sword", zev::itWeapon}, {"Axe", zev::itWeapon}, {"Buckler", zev::itShield},
                     {"Mail", zev::itArmour},  {"Cap", zev::itHelmet}, {"Ring", zev::itAccessory}};
        // Ids start at 1 and the array at 0, hence the id - 1. The type decides which equipment
        // box lists the item: "Mail" shows up in box 2, "Cap" in box 3 and "Ring" in box 4.
        for (int id = 1; id <= 6; ++id) {
            zev::TNoxItemItem& item = *zev::DBItem().GetById(id);
            item.Name = items[id - 1].Name;
            item.ItemType = items[id - 1].Type;
        }
        zev::DBItem().GetById(kAxe)->TwoHanded = 1;
        // This bonus makes equipment visible in the third thumbnail: a curve value of 1 reads
        // "Now:8" with the sword counted and "Now:1" without it.
        zev::DBItem().GetById(kSword)->AttackChange = 7;
        zev::DBJob().Reset(2);
        zev::DBSkill().Reset(6);
        for (int id = 1; id <= 6; ++id) zev::DBSkill().GetById(id)->Name = "S" + std::to_string(id);
        zev::DBAnimation().Reset(3);
        zev::DBAnimation2().Reset(2);
        zev::DBStatus().Reset(3);
        zev::DBPlayer().Reset(3);
        for (int id = 1; id <= 3; ++id) Actor(id).Name = "A" + std::to_string(id);
    }
    // Returns the table's own record, not a copy, so a test sees what the page stored straight
    // after an action. The result of GetById is dereferenced unchecked, so the id must be one of
    // the three the constructor made.
    static TNoxPlayerItem& Actor(int id) { return *zev::DBPlayer().GetById(id); }
    void OnPage(const std::function<void(TFormDataBase&, TFormEDPlayer&)>& step) { RunPage<TFormEDPlayer>(step); }
    // Collects the lines in display order, the "(无)" line included. toStdString gives UTF-8, which
    // is what the expected literals are compared in.
    static std::vector<std::string> Lines(QComboBox* box) {
        std::vector<std::string> lines;
        for (int i = 0; i < box->count(); ++i) lines.push_back(box->itemText(i).toStdString());
        return lines;
    }
    static QComboBox* Combo(TFormEDPlayer& page, const char* name) { return page.Component<QComboBox>(name); }
};

// The repair during loading writes to the record itself: slot 1 goes from the buckler to 0 because
// slot 0 holds the axe. It does not count as a user's edit, so Apply has to stay off.
TEST_F(ActorPage, LoadingEmptiesTheShieldBesideATwoHandedWeaponWithoutApply) {
    Actor(1).SetInitialEquip(0, kAxe);
    Actor(1).SetInitialEquip(1, kBuckler);
    OnPage([](TFormDataBase& w, TFormEDPlayer& page) {
        EXPECT_EQ(Actor(1).GetInitialEquip(0), kAxe);
        EXPECT_EQ(Actor(1).GetInitialEquip(1), 0);
        EXPECT_EQ(page.EquipBoxes[0]->currentText(), QStringLiteral("Axe"));
        EXPECT_EQ(page.EquipBoxes[1]->currentIndex(), 0);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
}

TEST_F(ActorPage, EquipmentBoxesListWhatTheActorMayEquipAndClearTheOtherHand) {
    // Actor 2 may not use the ring; every other flag lies outside its array (set).
    zev::DBItem().GetById(kRing)->ActorFlags.Resize(3, 1);
    // The flags are numbered by actor id. Resizing to 3 with 1 sets them first and this clears the
    // one for actor 2, so the ring is missing from box 4 for that actor.
    zev::DBItem().GetById(kRing)->ActorFlags.Set(2, 0);
    OnPage([](TFormDataBase& w, TFormEDPlayer& page) {
        // Rows count from 0 and ids from 1, so row 1 is actor 2. The same shift applies wherever a
        // test selects a row.
        Select(page, 1);
        EXPECT_EQ(Lines(page.EquipBoxes[0]), (std::vector<std::string>{"(无)", "Sword", "Axe"}));
        EXPECT_EQ(Lines(page.EquipBoxes[1]), (std::vector<std::string>{"(无)", "Buckler"}));
        EXPECT_EQ(Lines(page.EquipBoxes[2]), (std::vector<std::string>{"(无)", "Mail"}));
        EXPECT_EQ(Lines(page.EquipBoxes[3]), (std::vector<std::string>{"(无)", "Cap"}));
        EXPECT_EQ(Lines(page.EquipBoxes[4]), (std::vector<std::string>{"(无)"}));
        EXPECT_EQ(page.LabelEquip2->text(), QStringLiteral("盾牌:"));

        struct TCase {
            int Weapon, Second; // the slots before the choice
            int Box, Line;      // the choice
            int WeaponAfter, SecondAfter;
        };
        const TCase cases[] = {
            {kSword, kBuckler, 0, 2, kAxe, 0},     // a two-handed weapon empties the shield
            {kAxe, 0, 1, 1, 0, kBuckler},          // a shield beside a two-handed weapon empties the weapon
            {kAxe, 0, 1, 0, kAxe, 0},              // "(无)" in the shield box clears nothing
            {0, kBuckler, 0, 1, kSword, kBuckler}, // a one-handed weapon keeps the shield
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Weapon << " " << c.Second << " box " << c.Box);
            Actor(2).SetInitialEquip(0, c.Weapon);
            Actor(2).SetInitialEquip(1, c.Second);
            // The slots were written behind the page's back, so it has to load the actor again
            // before the choice; otherwise the boxes would still show the previous case.
            page.Reselect();
            Choose(page.EquipBoxes[size_t(c.Box)], c.Line);
            EXPECT_EQ(Actor(2).GetInitialEquip(0), c.WeaponAfter);
            EXPECT_EQ(Actor(2).GetInitialEquip(1), c.SecondAfter);
            // Compares the box with the record in both directions: "(无)" must show exactly when
            // the slot is 0. That catches a slot emptied in the record but left standing in its
            // box.
            EXPECT_EQ(page.EquipBoxes[0]->currentIndex() == 0, c.WeaponAfter == 0);
            EXPECT_EQ(page.EquipBoxes[1]->currentIndex() == 0, c.SecondAfter == 0);
        }
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(ActorPage, ByClassTheChosenClassDecidesTheBoxes) {
    // Class 2 (flag 3) may not use the sword; the actor's own flag would allow it.
    zev::DBSystem().EquipByClass = 1;
    // Class 2 is looked up at flag 3, one above its id, so three flags are needed. The loop clears
    // flag 3 and sets the other two, which leaves the sword open to class 1.
    zev::DBItem().GetById(kSword)->SetClassCount(3);
    for (int flag = 1; flag <= 3; ++flag) zev::DBItem().GetById(kSword)->SetClassFlag(flag, flag != 3);
    Actor(1).ClassId = 1;
    Actor(1).SetInitialEquip(0, kSword);
    OnPage([](TFormDataBase&, TFormEDPlayer& page) {
        EXPECT_EQ(Lines(page.EquipBoxes[0]), (std::vector<std::string>{"(无)", "Sword", "Axe"}));
        // The curve holds 1 at the actor's level and the sword adds 7, giving 8. After the switch
        // to class 2 the same slot still holds the sword but the sum falls back to 1.
        EXPECT_EQ(page.Thumbs->Text(2), QStringLiteral("Now:8"));
        Choose(Combo(page, "ComboBox7"), 2);
        EXPECT_EQ(Actor(1).ClassId, 2);
        EXPECT_EQ(Lines(page.EquipBoxes[0]), (std::vector<std::string>{"(无)", "Axe"}));
        // The sword stays stored until the user chooses; it adds nothing now.
        EXPECT_EQ(page.EquipBoxes[0]->currentIndex(), 0);
        EXPECT_EQ(Actor(1).GetInitialEquip(0), kSword);
        EXPECT_EQ(page.Thumbs->Text(2), QStringLiteral("Now:1"));
    });
}

// Separates a user's toggle from a load. Toggling refills the second box and empties a slot whose
// item the new list lacks; loading an actor with the same mismatch leaves the stored item alone.
TEST_F(ActorPage, TwoWeaponsToggleListsWeaponsAndEmptiesASlotItsBoxCannotShow) {
    Actor(1).SetInitialEquip(0, kSword);
    Actor(1).SetInitialEquip(1, kBuckler);
    // Loaded with "双刀流" set, a shield in the second slot shows "(无)" and stays.
    Actor(2).TwoWeapons = 1;
    Actor(2).SetInitialEquip(1, kBuckler);
    OnPage([](TFormDataBase& w, TFormEDPlayer& page) {
        auto* toggle = page.Component<QCheckBox>("CheckBox3");
        toggle->click();
        EXPECT_EQ(Actor(1).TwoWeapons, 1);
        EXPECT_EQ(page.LabelEquip2->text(), QStringLiteral("武器 :"));
        EXPECT_EQ(Lines(page.EquipBoxes[1]), (std::vector<std::string>{"(无)", "Sword", "Axe"}));
        // The buckler is not among the weapons now listed, so its slot was emptied along with the
        // change of list.
        EXPECT_EQ(Actor(1).GetInitialEquip(1), 0);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        Choose(page.EquipBoxes[1], 1);
        EXPECT_EQ(Actor(1).GetInitialEquip(1), kSword);
        toggle->click();
        EXPECT_EQ(Lines(page.EquipBoxes[1]), (std::vector<std::string>{"(无)", "Buckler"}));
        EXPECT_EQ(Actor(1).GetInitialEquip(1), 0);
        EXPECT_EQ(Actor(1).GetInitialEquip(0), kSword);

        Select(page, 1);
        EXPECT_EQ(page.EquipBoxes[1]->currentIndex(), 0);
        EXPECT_EQ(Actor(2).GetInitialEquip(1), kBuckler);
    });
}

// Each level bounds the other: the initial level is the lower limit of DialEdit2 and the maximum
// level is the upper limit of DialEdit1. Both limits belong to the selected actor and must be set
// anew on a change of selection.
TEST_F(ActorPage, LevelLimitsCross) {
    Actor(2).InitialLevel = 10;
    Actor(2).MaxLevel = 60;
    OnPage([](TFormDataBase&, TFormEDPlayer& page) {
        page.DialEdit1->SetValue(50);
        EXPECT_EQ(Actor(1).InitialLevel, 50);
        EXPECT_EQ(page.DialEdit2->MinValue(), 50);
        // 20 lies below the limit of 50 that the initial level has just set, so 50 is stored and
        // shown instead.
        page.DialEdit2->SetValue(20);
        EXPECT_EQ(Actor(1).MaxLevel, 50);
        EXPECT_EQ(page.DialEdit2->text(), QStringLiteral("50"));
        // Actor 2 holds 10 and 60. Limits left over from actor 1, 50 on both sides, would squeeze
        // those values on loading.
        Select(page, 1);
        EXPECT_EQ(page.DialEdit1->MaxValue(), 60);
        EXPECT_EQ(page.DialEdit2->MinValue(), 10);
        page.DialEdit2->SetValue(50);
        EXPECT_EQ(page.DialEdit1->MaxValue(), 50);
        // Back on the first actor, the limits are its own again.
        Select(page, 0);
        EXPECT_EQ(page.DialEdit1->MaxValue(), 50);
        EXPECT_EQ(page.DialEdit2->MinValue(), 50);
        EXPECT_EQ(page.DialEdit1->text(), QStringLiteral("50"));
    });
}

// Typed as a user types: each level edit's change limits the other edit only, so a
// maximum typed digit by digit above the initial level is not turned into it.
TEST_F(ActorPage, TypedLevelsStayAsTyped) {
    Actor(1).InitialLevel = 42;
    Actor(1).MaxLevel = 50;
    OnPage([](TFormDataBase&, TFormEDPlayer& page) {
        // The first key alone makes 6, which is below the initial level of 42. Raising it to 42 at
        // that moment would leave the second key to be added to the wrong number, so the text must
        // survive until it reads 63.
        zevtest::UserType(*page.DialEdit2, QStringLiteral("63"));
        EXPECT_EQ(page.DialEdit2->text(), QStringLiteral("63"));
        EXPECT_EQ(Actor(1).MaxLevel, 63);
        EXPECT_EQ(page.DialEdit1->MaxValue(), 63);
        zevtest::UserType(*page.DialEdit1, QStringLiteral("17"));
        EXPECT_EQ(page.DialEdit1->text(), QStringLiteral("17"));
        EXPECT_EQ(page.DialEdit2->MinValue(), 17);
        // Going to another actor and back loads the edits from the record again, which shows that
        // 17 and 63 were stored and not merely left standing in the edits.
        Select(page, 1);
        Select(page, 0);
        EXPECT_EQ(page.DialEdit1->text(), QStringLiteral("17"));
        EXPECT_EQ(page.DialEdit2->text(), QStringLiteral("63"));
        EXPECT_EQ(std::vector<int>({Actor(1).InitialLevel, Actor(1).MaxLevel}), std::vector<int>({17, 63}));
    });
}

// Gives the class and the actor different values wherever both have one, so that a part copied by
// mistake shows up as clearly as a part left out. The name, levels, equipment and unarmed
// animation must come through untouched.
TEST_F(ActorPage, CopyingAClassReplacesItsPartsAndKeepsTheActorsOwn) {
    zev::TNoxJobItem& job = *zev::DBJob().GetById(1);
    job.TwoWeapons = 1;
    job.AiControl = 1;
    // The formula gives a different number for each parameter and level, since the level stays
    // below 100: parameter 2 at level 50 is 250. A swapped parameter or a shifted level would
    // therefore fail the later check.
    for (int p = 0; p < 6; ++p)
        for (int level = 1; level <= 99; ++level) job.SetParam(p, level, 100 * p + level);
    job.ExpBase = 500;
    job.ExpIncrease = 600;
    job.ExpCorrection = 700;
    for (const auto& [level, skill] : {std::pair{3, 2}, std::pair{5, 4}}) {
        auto& learning = job.Learning.Append();
        learning.Level = level;
        learning.SkillId = skill;
    }
    job.SetStateRankCount(1);
    // The actor starts with rank 4 for its three conditions. The copy takes 0 for condition 1 and
    // gives 2 to conditions 2 and 3, which the class does not store, so none of the old 4s may
    // remain.
    job.SetStateRank(1, 0); // conditions 2 and 3 lie beyond the class's array
    job.SetAttribRankCount(5);
    // Ids 1 to 5 get ranks 1, 2, 3, 4 and 0, so the five attributes differ from one another.
    for (int id = 1; id <= 5; ++id) job.SetAttribRank(id, id % 5);
    job.BattlerAnimation = 2;
    // Slots 0 and 1 get commands 1 and 2, slot 2 gets 0 and slots 3 to 5 get -1. The copy must
    // keep 0 and -1 apart and not turn one into the other.
    for (int slot = 0; slot < 6; ++slot) job.SetBattleCommand(slot, slot < 2 ? slot + 1 : (slot == 2 ? 0 : -1));

    TNoxPlayerItem& actor = Actor(1);
    actor.ClassId = 1;
    actor.InitialLevel = 5;
    actor.MaxLevel = 50;
    actor.SetInitialEquip(0, kSword);
    actor.SetInitialEquip(1, kBuckler);
    actor.UnarmedAnimation = 2;
    actor.SetStateRankCount(3);
    for (int id = 1; id <= 3; ++id) actor.SetStateRank(id, 4);
    auto& own = actor.Learning.Append();
    own.Level = 1;
    own.SkillId = 1;
    // The second class has no learnings: copying it empties the list.
    Actor(2).ClassId = 2;
    // One learning is added so that the emptying can be seen; with an empty list from the start
    // the later count of 0 would prove nothing.
    Actor(2).Learning.Append();

    OnPage([&job](TFormDataBase& w, TFormEDPlayer& page) {
        // A click on a disabled button does nothing, and the checks below would then fail one
        // after another. The assertion leaves this lambda at once instead.
        ASSERT_TRUE(page.ButtonJobReflect->isEnabled());
        page.ButtonJobReflect->click();
        const TNoxPlayerItem& a = Actor(1);
        EXPECT_EQ(int(a.TwoWeapons), 1);
        EXPECT_EQ(int(a.AiControl), 1);
        EXPECT_EQ(int(a.FixedEquipment), 0);
        EXPECT_TRUE(page.Component<QCheckBox>("CheckBox3")->isChecked());
        EXPECT_TRUE(page.Component<QCheckBox>("CheckBox5")->isChecked());
        for (int p = 0; p < 6; ++p)
            for (int level : {1, 50, 99}) EXPECT_EQ(a.GetParam(p, level), 100 * p + level);
        EXPECT_EQ(std::vector<int>({a.ExpBase, a.ExpIncrease, a.ExpCorrection}), std::vector<int>({500, 600, 700}));
        // Asserted rather than expected, because the next lines read entry 1. The actor's own
        // single learning has been replaced, not merged with the two from the class.
        ASSERT_EQ(a.Learning.Count(), 2);
        EXPECT_EQ(a.Learning[1].Level, 5);
        EXPECT_EQ(a.Learning[1].SkillId, 4);
        EXPECT_EQ(page.ListView1->topLevelItem(1)->text(1), QStringLiteral("S4"));
        EXPECT_EQ(a.StateRanks.Count(), 3);
        EXPECT_EQ(std::vector<int>({a.GetStateRank(1), a.GetStateRank(2), a.GetStateRank(3)}),
                  std::vector<int>({0, 2, 2}));
        EXPECT_EQ(a.AttribRanks.Count(), 5);
        EXPECT_EQ(a.GetAttribRank(4), 4);
        EXPECT_EQ(page.MarkListBox1->GetMark(0), 0);
        EXPECT_EQ(a.BattlerAnimation, 2);
        // This box has no "(无)" line, so its index is the id less one: animation 2 is at index 1.
        // The class box differs, as there the line equals the class id.
        EXPECT_EQ(page.Component<QComboBox>("ComboBox9")->currentIndex(), 1);
        for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(a.GetBattleCommand(slot), job.GetBattleCommand(slot)) << slot;
        EXPECT_EQ(a.Name, "A1");
        EXPECT_EQ(std::vector<int>({a.InitialLevel, a.MaxLevel, a.UnarmedAnimation}), std::vector<int>({5, 50, 2}));
        EXPECT_EQ(a.GetInitialEquip(0), kSword);
        EXPECT_EQ(a.GetInitialEquip(1), kBuckler);
        EXPECT_TRUE(w.ButtonApply->isEnabled());

        Select(page, 1);
        page.ButtonJobReflect->click();
        EXPECT_EQ(Actor(2).Learning.Count(), 0);
        EXPECT_EQ(page.ListView1->topLevelItemCount(), 1); // only the empty row
    });
}

TEST_F(ActorPage, CopyingAClassNeedsAClassOfTheTable) {
    // The class box shows "(无)" above the classes and nothing below 0; the value stays.
    struct TCase {
        int ClassId;
        bool Enabled;
        int Line;
    };
    // With two classes in the table, id 2 is the last valid one. Id 3 falls on the "(无)" line
    // although the record still says 3, and -1 has no line at all. Copying is possible for the
    // valid id alone.
    const TCase cases[] = {{0, false, 0}, {2, true, 2}, {3, false, 0}, {-1, false, -1}};
    OnPage([&cases](TFormDataBase& w, TFormEDPlayer& page) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.ClassId);
            Actor(1).ClassId = c.ClassId;
            page.Reselect();
            EXPECT_EQ(page.ButtonJobReflect->isEnabled(), c.Enabled);
            EXPECT_EQ(Combo(page, "ComboBox7")->currentIndex(), c.Line);
            EXPECT_EQ(Actor(1).ClassId, c.ClassId);
        }
        EXPECT_EQ(Lines(Combo(page, "ComboBox7")), (std::vector<std::string>{"(无)", "", ""}));
        // The loop loaded four actors' worth of odd values without an edit by the user, so Apply
        // is still off; the choice below is the first real change.
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        Choose(Combo(page, "ComboBox7"), 1);
        EXPECT_EQ(Actor(1).ClassId, 1);
        EXPECT_TRUE(page.ButtonJobReflect->isEnabled());
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// Covers the full list and the order of a short one. Actor 1 is filled to kMaxLearnings, while
// actor 2 gets level 20 before level 5 so that sorting has something to move.
TEST_F(ActorPage, LearnedSkillsStaySortedAndKeepTheirLimit) {
    for (int i = 0; i < zev::kMaxLearnings; ++i) {
        auto& learning = Actor(1).Learning.Append();
        // The remainders keep the values valid however large the limit is: levels run from 1 to 99
        // and start over, skills from 1 to 6. Entry 99, for example, gets level 1 and skill 4.
        learning.Level = 1 + i % 99;
        learning.SkillId = 1 + i % 6;
    }
    for (const auto& [level, skill] : {std::pair{20, 3}, std::pair{5, 1}}) {
        auto& learning = Actor(2).Learning.Append();
        learning.Level = level;
        learning.SkillId = skill;
    }
    OnPage([](TFormDataBase& w, TFormEDPlayer& page) {
        zev::TEntryRowList& list = *page.ListView1;
        QAction* edit = list.MenuAction(zev::TRowCommand::Edit);
        // The entries take rows 0 to kMaxLearnings - 1, so this is the empty row that would add
        // one more. Editing is off there because the list is full, yet stays on for row 0, where
        // it only changes an entry.
        list.SelectRow(zev::kMaxLearnings);
        list.UpdateMenu();
        EXPECT_FALSE(edit->isEnabled());
        list.SelectRow(0);
        list.UpdateMenu();
        EXPECT_TRUE(edit->isEnabled());

        // An edit sorts by level; the dialog lists none of the other entries' skills.
        Select(page, 1);
        list.SelectRow(0);
        TModalScript script;
        // The step has to be queued before EditClick, which does not return until the modal dialog
        // is closed. Row 0 is the level 20 entry with skill 3, so the other entry's skill 1 is the
        // one excluded.
        script.Then<zev::TFormEDPlayerLearning>([](zev::TFormEDPlayerLearning& d) {
            EXPECT_EQ(d.Excluded, std::vector<int>{1});
            EXPECT_EQ(d.ComboBox1->findText(QStringLiteral("S1")), -1);
            d.DialEdit1->SetValue(30);
            return ClickOk(d);
        });
        list.EditClick();
        // Shows that the dialog did open. Without this the checks inside the step could be skipped
        // unnoticed.
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(Actor(2).Learning[0].Level, 5);
        EXPECT_EQ(Actor(2).Learning[1].Level, 30);
        // Level 30 now sorts behind level 5, so the edited entry moves from row 0 to row 1 and the
        // selection goes with it.
        EXPECT_EQ(list.Selected(), 1);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // Delete selects the row now in its place.
        list.SelectRow(0);
        list.DeleteClick();
        ASSERT_EQ(Actor(2).Learning.Count(), 1);
        EXPECT_EQ(Actor(2).Learning[0].Level, 30);
        EXPECT_EQ(list.Selected(), 0);
        EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("L30"));
    });
}

TEST_F(ActorPage, ThumbnailsDrawTheCurvesAndShowTheValueNow) {
    Actor(1).SetParam(0, 1, 1200);
    Actor(1).SetParam(2, 1, 40);
    Actor(1).SetInitialEquip(0, kSword);
    Actor(2).SetParam(2, 1, 40);
    Actor(2).SetInitialEquip(0, kSword);
    zev::DBItem().GetById(kSword)->ActorFlags.Resize(2, 1);
    // Resizing to two flags set to 1 leaves the sword usable by actor 1. Both actors have 40 on
    // the curve and the sword in slot 0, so the texts differ by the bonus alone: 47 against 40.
    zev::DBItem().GetById(kSword)->ActorFlags.Set(2, 0); // actor 2 may not use the sword
    OnPage([](TFormDataBase&, TFormEDPlayer& page) {
        // Each pixel column is one level, starting with level 1 at x 0. Rows count downwards, so
        // the black at row 40 and the colour at row 50 place the top of the bar for 1200 between
        // them.
        const QImage hp = page.PaintBoxCurve[0]->grab().toImage();
        EXPECT_EQ(hp.pixelColor(0, 40), QColor(0, 0, 0));
        const QColor bar = hp.pixelColor(0, 50);
        EXPECT_NEAR(bar.red(), 255, 8);
        EXPECT_NEAR(bar.green(), 85, 4);
        EXPECT_NEAR(bar.blue(), 51, 8);
        // Level 2 (column 1) holds 1: no bar above row 54.
        EXPECT_EQ(hp.pixelColor(1, 50), QColor(0, 0, 0));
        EXPECT_EQ(page.Thumbs->Text(0), QStringLiteral("Now:1200"));
        EXPECT_EQ(page.Thumbs->Text(2), QStringLiteral("Now:47"));
        Select(page, 1);
        EXPECT_EQ(page.Thumbs->Text(2), QStringLiteral("Now:40"));
    });
}

TEST_F(ActorPage, CurveDialogOpensOnTheThumbnailsParameter) {
    struct TCase {
        int Param;
        bool DoubleClick; // else Enter
        bool Ok;
    };
    // The cancelled case comes last on purpose of the check: Apply is already on by then, and
    // cancelling must neither switch it off nor store the value. The first two cases cover both
    // ways of opening the dialog.
    const TCase cases[] = {{2, true, true}, {0, false, true}, {4, true, false}};
    OnPage([&cases](TFormDataBase& w, TFormEDPlayer& page) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Param);
            // Declared as an object, not a reference, so it can be compared with the record after
            // the dialog has closed.
            const zev::TParamCurves before = Actor(1).Parameters;
            const bool applyBefore = w.ButtonApply->isEnabled();
            TModalScript script;
            script.Then<zev::TFormEDPlayerParameter>([&c](zev::TFormEDPlayerParameter& d) {
                EXPECT_EQ(d.TabControl1->currentIndex(), c.Param);
                // Changes the dialog's own curves. The 321 reaches the actor when OK is clicked;
                // after Cancel level 10 must read as before.
                d.Values.SetParam(c.Param, 10, 321);
                return c.Ok ? ClickOk(d) : ClickCancel(d);
            });
            zev::TOpaquePaintBox* box = page.PaintBoxCurve[size_t(c.Param)];
            if (c.DoubleClick) QTest::mouseDClick(box, Qt::LeftButton);
            else QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(script.Pending(), 0u);
            EXPECT_EQ(Actor(1).GetParam(c.Param, 10), c.Ok ? 321 : before.GetParam(c.Param, 10));
            EXPECT_EQ(w.ButtonApply->isEnabled(), applyBefore || c.Ok);
        }
    });
}

TEST_F(ActorPage, ExperienceDialogTakesAndGivesTheThreeValues) {
    Actor(1).ExpBase = 10;
    Actor(1).ExpIncrease = 20;
    Actor(1).ExpCorrection = 30;
    OnPage([](TFormDataBase& w, TFormEDPlayer& page) {
        EXPECT_EQ(page.Panel2->text(), QStringLiteral("基本值 = 10 ; 增加度 = 20 ; 修正值 = 30"));
        // Cancel has to come first. After OK the base would be 400, so a second opening would no
        // longer start from 10, 20, 30, and Apply would already be on.
        for (const bool ok : {false, true}) {
            TModalScript script;
            script.Then<zev::TFormEDPlayerExp>([ok](zev::TFormEDPlayerExp& d) {
                EXPECT_EQ(std::vector<int>({d.ExpBase, d.ExpIncrease, d.ExpCorrection}),
                          std::vector<int>({10, 20, 30}));
                d.DialEdit1->SetValue(400);
                return ok ? ClickOk(d) : ClickCancel(d);
            });
            page.Component<QPushButton>("ButtonExp")->click();
            EXPECT_EQ(script.Pending(), 0u);
            EXPECT_EQ(Actor(1).ExpBase, ok ? 400 : 10);
            EXPECT_EQ(w.ButtonApply->isEnabled(), ok);
        }
        EXPECT_EQ(page.Panel2->text(), QStringLiteral("基本值 = 400 ; 增加度 = 20 ; 修正值 = 30"));
    });
}

// A character set whose cells (24 x 32) each have their own colour: column c, row r
// of block 0 takes palette entry 1 + c + 3r, coloured (40c + 20, 50r + 10, 200).
void WriteCellSheet(const std::filesystem::path& file) {
    // The sheet is four blocks wide and two high, each 72 x 128 with three columns and four rows
    // of cells. Only the top left block is painted; the rest keeps palette entry 0.
    zev::TBitmap picture(288, 256, zev::TPixelFormat::pf8bit);
    picture.Palette.resize(256);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            picture.Palette[size_t(1 + c + 3 * r)] = {uint8_t(40 * c + 20), uint8_t(50 * r + 10), 200, 0};
    // The pixel at x 30, y 70 lies in column 1, row 2, so it gets 1 + 1 + 3 * 2 = 8, the entry
    // coloured (60, 110, 200).
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 288; ++x)
            picture.ScanLine(y)[x] = x < 72 && y < 128 ? uint8_t(1 + x / 24 + 3 * (y / 32)) : 0;
    SaveBitmap(picture, file);
}

TEST_F(ActorPage, GraphicPickersWriteBothValues) {
    // The pickers open on files that exist.
    WriteCellSheet(Project / "CharSet" / "Old.png");
    WriteCellSheet(Project / "FaceSet" / "OldFace.png");
    Actor(1).CharName = "Old";
    Actor(1).CharIndex = 2;
    Actor(1).FaceName = "OldFace";
    Actor(1).FaceIndex = 5;
    OnPage([](TFormDataBase& w, TFormEDPlayer& page) {
        TModalScript script;
        script.Then<zev::TFormSelChar>([](zev::TFormSelChar& d) {
            EXPECT_EQ(d.FileName, "Old");
            EXPECT_EQ(d.CharIndex, 2);
            d.FileName = "Hero";
            d.CharIndex = 6;
            return int(zev::mrOk);
        });
        script.Then<zev::TFormSelFace>([](zev::TFormSelFace& d) {
            EXPECT_EQ(d.FileName, "OldFace");
            EXPECT_EQ(d.FaceIndex, 5);
            d.FileName = "HeroFace";
            d.FaceIndex = 9;
            return int(zev::mrOk);
        });
        // Moves the walking preview off 0 first, so that the check after the click shows the
        // picker really set it back.
        page.Timer1Timer();
        page.Component<QPushButton>("ButtonChar")->click();
        EXPECT_EQ(page.WalkTick, 0u);
        page.Component<QPushButton>("ButtonFace")->click();
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(Actor(1).CharName, "Hero");
        EXPECT_EQ(Actor(1).CharIndex, 6);
        EXPECT_EQ(Actor(1).FaceName, "HeroFace");
        EXPECT_EQ(Actor(1).FaceIndex, 9);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(ActorPage, WalkingPreviewStepsAndTurnsAndTheBattlerRestarts) {
    WriteCellSheet(Project / "CharSet" / "Cells.png");
    Actor(1).CharName = "Cells";
    zev::TNoxAnimation2Item& set = *zev::DBAnimation2().GetById(1);
    // Poses 0 and 1 have a picture and pose 2 is the first without one. At 16 ticks a pose, the
    // battler preview has 32 ticks before it must start over.
    for (int pose = 0; pose < 32; ++pose) set.Poses.Items(pose)->PictureName = pose < 2 ? "Hero" : "";
    Actor(1).BattlerAnimation = 1;
    OnPage([](TFormDataBase&, TFormEDPlayer& page) {
        // The cell's column and row at each tick: frames 24, 0, 24, 48, facing rows
        // 64, 96, 0, 32 every 16 ticks.
        const struct {
            uint32_t Tick;
            int Column, Row;
        } cases[] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 2}, {3, 2, 2}, {16, 1, 3}};
        uint32_t tick = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Tick);
            // The timer is stepped by hand up to the wanted tick, so the cases must be in
            // ascending order. Tick 16 is again the first of four frames, hence column 1, but the
            // facing has moved on from row 2 to row 3.
            while (tick < c.Tick) {
                page.Timer1Timer();
                ++tick;
            }
            EXPECT_EQ(page.WalkTick, c.Tick);
            // The middle of the doubled cell, drawn at x 4.
            const uint16_t shown = page.Walk->Board().ScanLine(32)[4 + 24];
            // The board holds 16-bit colours, so the expected one loses its low bits in the same
            // way: column 1, row 2 is (60, 110, 200) and becomes (7, 27, 25).
            EXPECT_EQ(shown, zev::Rgb565((40 * c.Column + 20) >> 3, (50 * c.Row + 10) >> 2, 200 >> 3));
        }
        // Pose 2 has no picture: at tick 32 the battler preview starts again.
        while (tick < 31) {
            page.Timer1Timer();
            ++tick;
        }
        EXPECT_EQ(page.Battler.Tick(), 31);
        page.Timer1Timer();
        EXPECT_EQ(page.Battler.Tick(), 0);
    });
}

TEST_F(ActorPage, MarkClickStoresEveryRankOfTheList) {
    OnPage([](TFormDataBase& w, TFormEDPlayer& page) {
        ASSERT_EQ(page.MarkListBox1->count(), 3);
        EXPECT_EQ(page.MarkListBox2->count(), 5);
        EXPECT_EQ(page.MarkListBox2->item(0)->text(), QStringLiteral("火"));
        // Row 1 is condition 2, which goes from 2 to 3. The click stores ranks for the whole list,
        // so condition 3 is written too, with the 2 it was showing.
        page.MarkListBox1->ClickMark(1, true);
        EXPECT_EQ(Actor(1).StateRanks.Count(), 3);
        EXPECT_EQ(Actor(1).GetStateRank(2), 3);
        EXPECT_EQ(Actor(1).GetStateRank(3), 2);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// The records hold values that need no repair, some at the edge: 3 and 2 are the last ids of the
// two animation tables. Loading and leaving them must not write anything, which is checked on the
// saved file as a whole.
TEST_F(ActorPage, SelectingEveryActorChangesNoByte) {
    Actor(1).SetInitialEquip(0, kSword);
    Actor(1).SetInitialEquip(1, kBuckler);
    Actor(2).ClassId = 2;
    Actor(2).TwoWeapons = 1;
    Actor(2).SetInitialEquip(1, kSword);
    Actor(3).UnarmedAnimation = 3;
    Actor(3).BattlerAnimation = 2;
    const int32_t count = zev::DBSystem().SaveCount;
    Save();
    const Bytes before = SavedFile();
    OnPage([](TFormDataBase& w, TFormEDPlayer& page) {
        // Returning to row 0 makes the page leave actor 3 as well, so a write on leaving would
        // show for each of the three.
        for (int row : {0, 1, 2, 0}) Select(page, row);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
    // The save count is the only byte a save itself moves.
    zev::DBSystem().SaveCount = count;
    Save();
    EXPECT_EQ(SavedFile(), before);
}

TEST_F(ActorPage, TheListPositionIsKeptForTheRun) {
    // The window is closed after this call and a new one is opened by the next, so the row can
    // only come from what is remembered outside the page.
    OnPage([](TFormDataBase&, TFormEDPlayer& page) { Select(page, 2); });
    OnPage([](TFormDataBase&, TFormEDPlayer& page) {
        EXPECT_EQ(page.DataList->currentRow(), 2);
        EXPECT_EQ(page.Component<QLineEdit>("OverEdit1")->text(), QStringLiteral("A3"));
    });
}

// Each case spoils the record before the page opens and then checks both what is shown and what is
// stored. Only the animations past their tables are changed in the record; the other values stay
// as they were, and Apply stays off throughout.
TEST_F(ActorPage, DamagedValuesLoadWithoutWriting) {
    struct TCase {
        const char* What;
        std::function<void(TNoxPlayerItem&)> Damage;
        std::function<void(TFormEDPlayer&, const TNoxPlayerItem&)> Check;
    };
    const TCase cases[] = {
        {"animations beyond their tables become 1",
         [](TNoxPlayerItem& a) {
             a.UnarmedAnimation = 9;
             a.BattlerAnimation = 7;
         },
         [](TFormEDPlayer& p, const TNoxPlayerItem& a) {
             EXPECT_EQ(a.UnarmedAnimation, 1);
             EXPECT_EQ(a.BattlerAnimation, 1);
             EXPECT_EQ(Combo(p, "ComboBox6")->currentIndex(), 0);
             EXPECT_EQ(Combo(p, "ComboBox9")->currentIndex(), 0);
         }},
        {"animations of 0 and below show none and stay",
         [](TNoxPlayerItem& a) {
             a.UnarmedAnimation = 0;
             a.BattlerAnimation = -3;
         },
         [](TFormEDPlayer& p, const TNoxPlayerItem& a) {
             EXPECT_EQ(a.UnarmedAnimation, 0);
             EXPECT_EQ(a.BattlerAnimation, -3);
             EXPECT_EQ(Combo(p, "ComboBox6")->currentIndex(), -1);
             EXPECT_EQ(Combo(p, "ComboBox9")->currentIndex(), -1);
             // The middle of the board has the same colour as its corner, so no battler was drawn.
             EXPECT_EQ(p.Battler.Board().ScanLine(24)[24], p.Battler.Board().ScanLine(0)[0]);
         }},
        {"graphic indexes outside their sheets",
         [](TNoxPlayerItem& a) {
             a.CharName = "Cells";
             // A sheet has eight blocks, 0 to 7, so 12 points past it. The preview then stays
             // blank, seen by comparing the cell's middle with the corner, while the record keeps
             // 12.
             a.CharIndex = 12;
             a.FaceIndex = 40;
         },
         [](TFormEDPlayer& p, const TNoxPlayerItem& a) {
             EXPECT_EQ(a.CharIndex, 12);
             EXPECT_EQ(p.Walk->Board().ScanLine(32)[28], p.Walk->Board().ScanLine(0)[0]);
         }},
        {"levels outside 1..99",
         [](TNoxPlayerItem& a) {
             a.InitialLevel = 0;
             a.MaxLevel = 150;
         },
         [](TFormEDPlayer& p, const TNoxPlayerItem& a) {
             EXPECT_EQ(p.DialEdit1->text(), QStringLiteral("1"));
             EXPECT_EQ(p.DialEdit2->text(), QStringLiteral("99"));
             // Level 0 has no place on the curve, so the value now is 0. The edits show the
             // nearest allowed levels, 1 and 99, without storing them.
             EXPECT_EQ(p.Thumbs->Text(0), QStringLiteral("Now:0"));
             EXPECT_EQ(std::vector<int>({a.InitialLevel, a.MaxLevel}), std::vector<int>({0, 150}));
         }},
        {"curve values up to 65535, experience beyond its range",
         [](TNoxPlayerItem& a) {
             a.SetParam(0, 1, 65535);
             a.ExpBase = 99999;
         },
         [](TFormEDPlayer& p, const TNoxPlayerItem& a) {
             EXPECT_EQ(p.PaintBoxCurve[0]->grab().toImage().pixelColor(0, 1).red() > 200, true);
             EXPECT_EQ(a.ExpBase, 99999);
         }},
        {"a learning of a missing skill, equipment of missing items",
         [](TNoxPlayerItem& a) {
             a.Learning.Append().SkillId = 99;
             a.SetInitialEquip(2, 65535);
         },
         [](TFormEDPlayer& p, const TNoxPlayerItem& a) {
             EXPECT_EQ(p.ListView1->topLevelItem(0)->text(1), QStringLiteral("?"));
             EXPECT_EQ(p.EquipBoxes[2]->currentIndex(), 0);
             EXPECT_EQ(a.GetInitialEquip(2), 65535);
         }},
    };
    WriteCellSheet(Project / "CharSet" / "Cells.png");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Puts the record back to its defaults, so the damage of one case does not reach the next.
        Actor(1).Clear();
        c.Damage(Actor(1));
        OnPage([&c](TFormDataBase& w, TFormEDPlayer& page) {
            c.Check(page, Actor(1));
            EXPECT_FALSE(w.ButtonApply->isEnabled());
        });
        EXPECT_TRUE(Boxes.Shown().empty());
    }
}

} // namespace
} // namespace zevtest
