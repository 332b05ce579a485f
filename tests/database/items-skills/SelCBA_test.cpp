// The weapon battle-animation dialog, run directly on an item: the actors it lists, the
// controls' rules, the thrown weapon's "attack all", the picture combos, the scene's
// pixels where the actor, its weapon and a thrown weapon stand, the damaged values
// that must not crash, and what it remembers between openings.
#include "database/items-skills/WeaponWorld.h"
#include "platform_qt/support/UserInput.h"

#include "database/core/BattlerPreviewRules.h"
#include "database/items-skills/SelCBA.h"

#include "controls/SmartListBox.h"
#include "editor/SelPicture.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"
#include "platform/Cp936.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <filesystem>
#include <map>

namespace zevtest {
namespace {

using zev::TFormSelCBA;

// Three actors (the second may not equip the sword), one battler set whose attack pose
// is row 2 of a picture and whose weapons 0 and 1 are rows 0 and 1 of a weapon picture
// (weapon 1 unnamed), a troop of one member standing at (100, 120) and a cleared troop.
class SelCBADialog : public TWeaponWorld {
protected:
    SelCBADialog() {
        auto& sets = zev::DBAnimation2();
        for (int w : {0, 1}) {
            sets[0].Weapons[w].PictureName = "Sword";
            sets[0].Weapons[w].Row = w;
            sets[0].Weapons[w].Name = w == 0 ? "Blade" : "";
        }
        auto& actors = zev::DBPlayer();
        actors.Reset(3);
        const char* names[] = {"Ann", "Bob", "Cid"};
        for (int i = 0; i < 3; ++i) {
            actors[i].Name = names[i];
            actors[i].BattlerAnimation = 1;
        }
        zev::DBItem().Reset(1);
        Sword().ItemType = zev::itWeapon;
        Sword().ActorFlags.Resize(3, 1);
        Sword().ActorFlags.Set(2, 0);
        auto& troops = zev::DBMonGroup();
        troops.Reset(2);
        auto& member = troops[0].Members.Append();
        member.MonsterId = 99; // no such enemy: the blank 64 x 64 sheet
        member.X = 100;
        member.Y = 120;
    }
    static zev::TNoxItemItem& Sword() { return *zev::DBItem().GetById(1); }
    static zev::TNoxCBADataItem& Setting(int actorIndex) { return Sword().BattleAnimations[actorIndex]; }
    static std::vector<std::string> Lines(TFormSelCBA& d) {
        std::vector<std::string> lines;
        for (int i = 0; i < d.DataList->count(); ++i) lines.push_back(d.DataList->item(i)->text().toStdString());
        return lines;
    }
};

TEST_F(SelCBADialog, ListsTheActorsWhoMayEquipNumberedFromOne) {
    struct TCase {
        const char* What;
        bool ByClass;
        std::vector<int> Classes; // each actor's class
        std::vector<int> ClassFlags;
        std::vector<std::string> Lines;
    };
    const TCase cases[] = {
        {"by actor", false, {0, 0, 0}, {}, {"0001:Ann", "0002:Cid"}},
        {"by class: no class is flag 1", true, {0, 1, 2}, {0, 1, 0}, {"0001:Bob"}},
        {"by class: a flag beyond the array", true, {2, 0, 0}, {0}, {"0001:Ann"}},
        {"none may: one unnamed line", true, {0, 0, 0}, {0}, {"0001:"}},
    };
    zev::DBJob().Reset(2);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        zev::DBSystem().EquipByClass = c.ByClass ? 1 : 0;
        for (int i = 0; i < 3; ++i) zev::DBPlayer()[i].ClassId = c.Classes[size_t(i)];
        Sword().ClassFlags.Resize(int32_t(c.ClassFlags.size()), 0);
        for (size_t i = 0; i < c.ClassFlags.size(); ++i) Sword().ClassFlags.SetAt(long(i), uint8_t(c.ClassFlags[i]));
        Sword().PreviewActor = -1;
        TFormSelCBA dialog(&Owner);
        dialog.Setup(Sword());
        EXPECT_EQ(Lines(dialog), c.Lines);
        EXPECT_EQ(Sword().BattleAnimations.Count(), 3); // one setting per actor
        EXPECT_EQ(Sword().PreviewActor, dialog.Actors()[0].ActorIndex);
    }
    // The line of the preview actor is selected; another choice sets it.
    zev::DBSystem().EquipByClass = 0;
    Sword().PreviewActor = 2;
    TFormSelCBA dialog(&Owner);
    dialog.Setup(Sword());
    EXPECT_EQ(dialog.DataList->currentRow(), 1);
    Select(dialog, 0);
    EXPECT_EQ(Sword().PreviewActor, 0);
}

// The after-image buttons show their captions whole inside their group, and the first
// caption's last pixel stays clear of the second button.
TEST_F(SelCBADialog, AfterImageButtonsDoNotTouch) {
    TFormSelCBA dialog(&Owner);
    dialog.Setup(Sword());
    dialog.show();
    const QRadioButton* shown = dialog.RadioButton3;
    const QRadioButton* hidden = dialog.RadioButton4;
    EXPECT_EQ(shown->text().toStdString(), "显示");
    EXPECT_EQ(hidden->text().toStdString(), "不显示");
    // Where each caption ends, in the group's coordinates.
    const auto textEnd = [](const QRadioButton* radio) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return radio->x() + contents.left() + radio->fontMetrics().horizontalAdvance(radio->text());
    };
    for (const QRadioButton* radio : {shown, hidden}) {
        SCOPED_TRACE(radio->text().toStdString());
        EXPECT_LE(textEnd(radio), radio->geometry().right() + 1);
        EXPECT_GE(radio->x(), 0);
        EXPECT_LE(radio->geometry().right(), radio->parentWidget()->contentsRect().right());
    }
    EXPECT_EQ(shown->parentWidget(), hidden->parentWidget());
    EXPECT_GE(hidden->x() - textEnd(shown), 4);
    EXPECT_EQ(shown->y(), hidden->y());
}

// A real click on each after-image caption chooses its button, once, and the choice
// stays when the dialog shows its values again.
TEST_F(SelCBADialog, ClickingTheAfterImageCaptionsChoosesEachOnce) {
    TFormSelCBA dialog(&Owner);
    dialog.Setup(Sword());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Choose(dialog.ComboBox3, 1); // moving, so the after-image radios are enabled
    ASSERT_TRUE(dialog.RadioButton3->isEnabled());
    const struct {
        QRadioButton* Radio;
        int Stored;
    } cases[] = {{dialog.RadioButton3, 1}, {dialog.RadioButton4, 0}, {dialog.RadioButton3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Radio->text().toStdString());
        // The caption's last character: the place where the two buttons came closest.
        const int end = c.Radio->width() - 4;
        UserClick(*c.Radio, QPoint(end, c.Radio->height() / 2));
        EXPECT_EQ(Setting(0).AfterImage, c.Stored);
        dialog.Setup(Sword()); // shows the values again
        EXPECT_TRUE(c.Radio->isChecked());
    }
}

TEST_F(SelCBADialog, MovementKindAndThrowingEnableTheirControls) {
    TFormSelCBA dialog(&Owner);
    dialog.Setup(Sword());
    Setting(0).AfterImage = 1;
    Choose(dialog.ComboBox3, 1);
    dialog.RadioButton3->click();
    EXPECT_EQ(Setting(0).AfterImage, 1);
    EXPECT_TRUE(dialog.RadioButton3->isEnabled());
    // Standing still shows nothing behind the actor.
    Choose(dialog.ComboBox3, 0);
    EXPECT_EQ(Setting(0).AfterImage, 0);
    EXPECT_TRUE(dialog.RadioButton4->isChecked());
    EXPECT_FALSE(dialog.RadioButton3->isEnabled());
    EXPECT_FALSE(dialog.RadioButton4->isEnabled());
    // A battle animation instead of a weapon picture.
    EXPECT_TRUE(dialog.ComboBox2->isEnabled());
    EXPECT_FALSE(dialog.ComboBox4->isEnabled());
    dialog.RadioButton2->click();
    EXPECT_EQ(Setting(0).AnimationKind, 1);
    EXPECT_FALSE(dialog.ComboBox2->isEnabled());
    EXPECT_TRUE(dialog.ComboBox4->isEnabled());
    // The thrown weapon's controls follow "使用".
    for (QComboBox* combo : {dialog.ComboBox7, dialog.ComboBox8, dialog.ComboBox9, dialog.ComboBox10})
        EXPECT_FALSE(combo->isEnabled());
    dialog.CheckBox1->click();
    EXPECT_EQ(Setting(0).Ranged, 1);
    for (QComboBox* combo : {dialog.ComboBox7, dialog.ComboBox8, dialog.ComboBox9, dialog.ComboBox10})
        EXPECT_TRUE(combo->isEnabled());
}

TEST_F(SelCBADialog, AThrownWeaponsTargetsSetAttackAll) {
    TFormSelCBA dialog(&Owner);
    dialog.Setup(Sword());
    Sword().AttackAll = 1;
    dialog.CheckBox1->click();
    const int expected[] = {0, 1, 1, 0};
    for (int target = 3; target >= 0; --target) {
        SCOPED_TRACE(target);
        Choose(dialog.ComboBox9, target);
        EXPECT_EQ(Sword().RangedTarget, target);
        EXPECT_EQ(Sword().AttackAll, expected[target]);
    }
    // Not thrown: the option is the item page's own.
    dialog.CheckBox1->click();
    Sword().AttackAll = 1;
    Choose(dialog.ComboBox3, 2);
    EXPECT_EQ(Sword().AttackAll, 1);
}

TEST_F(SelCBADialog, PictureCombosNameUnnamedWeaponsWithDashes) {
    TFormSelCBA dialog(&Owner);
    dialog.Setup(Sword());
    ASSERT_EQ(dialog.ComboBox2->count(), 1 + zev::TNoxAnimation2Item::WeaponCount);
    EXPECT_EQ(dialog.ComboBox2->itemText(0), QStringLiteral("(无)"));
    EXPECT_EQ(dialog.ComboBox2->itemText(1), QStringLiteral("Blade"));
    EXPECT_EQ(dialog.ComboBox2->itemText(2), QStringLiteral("------------------"));
    EXPECT_EQ(dialog.ComboBox7->itemText(1), QStringLiteral("------------------"));
    // Line k stands for weapon k - 1; "(无)" for none.
    Choose(dialog.ComboBox2, 2);
    EXPECT_EQ(Setting(0).WeaponGraphic, 1);
    Choose(dialog.ComboBox2, 0);
    EXPECT_EQ(Setting(0).WeaponGraphic, -1);
}

TEST_F(SelCBADialog, TheSceneDrawsTheWeaponUnderTheActorAndTheThrownWeaponInFlight) {
    zev::DBItem().GetById(1)->RangedTrajectory = 1; // the boomerang
    TFormSelCBA dialog(&Owner);
    dialog.Setup(Sword());
    Choose(dialog.ComboBox2, 1); // weapon 0: row 0
    zev::TCindralBoard board;
    dialog.RenderScene(board);
    // Pose cell 0 while waiting: battler row 2 cell 0 at (216, 96), weapon cell 0 at
    // (208, 88) under it.
    EXPECT_EQ(board.ScanLine(96)[216], Colour(3 * 2 + 0 + 1));
    EXPECT_EQ(board.ScanLine(88)[208], Colour(20));
    EXPECT_EQ(board.ScanLine(87)[208], 0);
    EXPECT_EQ(board.ScanLine(88)[207], 0);

    // Thrown fast with weapon 1 (row 1): at attack counter 10 the weapon's flying cell
    // 1 is centred at (171, 86).
    dialog.CheckBox1->click();
    Choose(dialog.ComboBox7, 1);
    ASSERT_EQ(dialog.Duration(), 40);
    int guard = 0;
    while (!(dialog.State.Phase == zev::TWeaponPreviewPhase::Attacking && dialog.State.AttackCounter == 10) &&
           ++guard < 500)
        dialog.Timer1Timer();
    ASSERT_LT(guard, 500);
    dialog.RenderScene(board);
    const uint16_t flying = Colour(20 + 3 * 1 + 1);
    EXPECT_EQ(board.ScanLine(86)[171], flying);
    EXPECT_EQ(board.ScanLine(86 - 32)[171 - 32], flying); // the cell's top-left corner
    EXPECT_NE(board.ScanLine(86 - 33)[171 - 32], flying);
    EXPECT_NE(board.ScanLine(86 - 32)[171 - 33], flying);
}

TEST_F(SelCBADialog, DamagedValuesAndAnEmptyTroopNeverCrash) {
    zev::TNoxCBADataItem& s = Setting(0);
    s.RangedSpeed = 7;
    s.WeaponGraphic = 40;
    s.RangedGraphic = -9;
    s.Movement = 12;
    s.Attacks = -4;
    s.AnimationKind = 5;
    s.Ranged = 1;
    Sword().RangedTarget = 3;
    Sword().RangedTrajectory = 9;
    zev::DBPlayer()[0].BattlerAnimation = 40; // beyond the sets: repaired to 1
    TFormSelCBA dialog(&Owner);
    dialog.Setup(Sword());
    EXPECT_EQ(zev::DBPlayer()[0].BattlerAnimation, 1);
    EXPECT_EQ(dialog.Duration(), 40);
    for (QComboBox* combo : {dialog.ComboBox2, dialog.ComboBox3, dialog.ComboBox7, dialog.ComboBox8, dialog.ComboBox10})
        EXPECT_EQ(combo->currentIndex(), -1) << combo->objectName().toStdString();
    // The cleared troop: a whole preview cycle runs on nothing.
    Choose(dialog.ComboBox5, 1);
    for (int tick = 0; tick < 200; ++tick) dialog.Timer1Timer();
    EXPECT_EQ(dialog.State.TargetIndex, 0);
    // And with its member, the sequence too.
    Choose(dialog.ComboBox5, 0);
    for (int tick = 0; tick < 200; ++tick) dialog.Timer1Timer();
    EXPECT_EQ(s.RangedSpeed, 7);
    EXPECT_EQ(s.WeaponGraphic, 40);
    EXPECT_EQ(s.RangedGraphic, -9);
    EXPECT_EQ(s.Movement, 12);
    EXPECT_EQ(Sword().RangedTrajectory, 9);
}

TEST_F(SelCBADialog, RemembersTheListPositionAndTheTroopAcrossOpenings) {
    {
        TFormSelCBA dialog(&Owner);
        dialog.Setup(Sword());
        Choose(dialog.ComboBox5, 1);
        Select(dialog, 1);
    }
    EXPECT_EQ(zev::DataBaseMemory().CBATroopIndex, 1);
    EXPECT_EQ(zev::DataBaseMemory().CBAWeaponList.ItemIndex, 1);
    EXPECT_EQ(Sword().PreviewActor, 2);
    TFormSelCBA dialog(&Owner);
    EXPECT_EQ(dialog.ComboBox5->currentIndex(), 1);
    EXPECT_EQ(dialog.TroopIndex(), 1);
    dialog.Setup(Sword());
    EXPECT_EQ(dialog.DataList->currentRow(), 1);
    // A remembered troop beyond the table starts from the first.
    zev::DBMonGroup().Reset(1);
    TFormSelCBA again(&Owner);
    EXPECT_EQ(again.TroopIndex(), 0);
}

TEST_F(SelCBADialog, ChangingTheBackdropWritesOnlyItsNameAndKeepsThePreviewTerrain) {
    TFormSelCBA dialog(&Owner);
    dialog.Setup(Sword());
    ExpectTheBackdropButtonWritesOnlyTheName(Project.Path(), [&] { dialog.ButtonChangeBackdrop->click(); });
}

// One area's picture fails to decode while it draws: that area turns itself off and is
// not drawn again, the other three go on at every tick, no box is shown, and the
// dialog still takes the user's choices.
TEST_F(SelCBADialog, AnAreaWhosePictureFailsToDecodeTurnsOffAndTheOthersGoOn) {
    const std::function<void()> failing = DamagedPictureDrawing();
    const struct {
        const char* Area;
        zev::TPaintGuard TFormSelCBA::*Guard;
    } cases[] = {
        {"scene", &TFormSelCBA::SceneGuard},
        {"weapon picture", &TFormSelCBA::WeaponGuard},
        {"flying picture", &TFormSelCBA::FlyingGuard},
        {"animation preview", &TFormSelCBA::AnimationGuard},
    };
    constexpr int kTicks = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Area);
        Setting(0).Movement = 0;
        TFormSelCBA dialog(&Owner);
        dialog.Setup(Sword());
        dialog.show();
        std::map<const char*, int> draws;
        for (const auto& area : cases) {
            const char* name = area.Area;
            (dialog.*area.Guard).Probe = [&draws, name, &failing, fails = area.Guard == c.Guard] {
                ++draws[name];
                if (fails) failing();
            };
        }
        for (int tick = 0; tick < kTicks; ++tick) dialog.Timer1Timer();
        for (const auto& area : cases) {
            SCOPED_TRACE(area.Area);
            const bool failed = area.Guard == c.Guard;
            EXPECT_EQ((dialog.*area.Guard).On(), !failed);
            if (failed) EXPECT_EQ(draws[area.Area], 1);
            else EXPECT_GE(draws[area.Area], kTicks);
        }
        EXPECT_TRUE(Boxes.Texts().empty());
        ASSERT_TRUE(UserChooseLine(*dialog.ComboBox3, 2));
        EXPECT_EQ(Setting(0).Movement, 2);
    }
}

} // namespace
} // namespace zevtest
