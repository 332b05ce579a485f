// The skill battle-pose dialog, set up with a skill as its page does: the movements a
// scope offers, the actor of PreviewActor, edits into the per-actor settings, the pose
// picture and the scene read by pixels with a clock the test moves, the troop it starts
// from, and damaged settings.
#include "database/items-skills/SkillWorld.h"

#include "database/items-skills/SelCBASkill.h"

#include "controls/SmartListBox.h"
#include "editor/SelPicture.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace zevtest {
namespace {

using zev::TFormSelCBASkill;

class PoseDialog : public TSkillWorld {
protected:
    // The scene before the troop without members, unless a test chooses another.
    PoseDialog() { zev::DataBaseMemory().CBATroopIndex = 2; }
    std::unique_ptr<TFormSelCBASkill> Open(zev::TNoxSkillItem& skill) {
        auto dialog = std::make_unique<TFormSelCBASkill>(&Owner, Now());
        dialog->Setup(skill);
        return dialog;
    }
    static zev::TNoxCBADataItem& Entry(zev::TNoxSkillItem& skill, int actor) {
        return *skill.BattleAnimations.Items(actor);
    }
    // Moves the clock by ms in steps of the animation timer.
    void Run(TFormSelCBASkill& dialog, uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 33) {
            Ms += 33;
            dialog.AnimationTimerTimer();
            if ((t / 33) % 6 == 5) dialog.Timer1Timer();
        }
    }
};

TEST_F(PoseDialog, MovementsFollowTheScopeAndAnUnofferedMovementShowsNone) {
    struct TCase {
        int Scope;
        int Items;
    };
    for (const TCase c : {TCase{0, 4}, TCase{1, 4}, TCase{2, 3}, TCase{3, 3}, TCase{4, 3}}) {
        SCOPED_TRACE(c.Scope);
        zev::TNoxSkillItem& skill = Skill(1);
        skill.Scope = uint8_t(c.Scope);
        skill.PreviewActor = 0;
        Entry(skill, 0).Movement = 3;
        auto dialog = Open(skill);
        ASSERT_EQ(dialog->ComboBox3->count(), c.Items);
        EXPECT_EQ(dialog->ComboBox3->itemText(2), QStringLiteral("跳前一步"));
        EXPECT_EQ(dialog->ComboBox3->currentIndex(), c.Items == 4 ? 3 : -1);
        EXPECT_EQ(Entry(skill, 0).Movement, 3); // kept until the user chooses
    }
}

TEST_F(PoseDialog, SetupSelectsThePreviewActorOrTheFirst) {
    struct TCase {
        int PreviewActor, Line;
    };
    for (const TCase c : {TCase{-1, 0}, TCase{1, 1}, TCase{2, 0}, TCase{-7, 0}, TCase{0, 0}}) {
        SCOPED_TRACE(c.PreviewActor);
        zev::TNoxSkillItem& skill = Skill(1);
        skill.PreviewActor = c.PreviewActor;
        auto dialog = Open(skill);
        EXPECT_EQ(dialog->DataList->currentRow(), c.Line);
        EXPECT_EQ(dialog->ActorIndex(), c.Line);
        EXPECT_EQ(skill.PreviewActor, c.Line);
        EXPECT_EQ(skill.BattleAnimations.Count(), 2); // one entry per actor
    }
    // Choosing the other actor shows its set's poses and its own entry.
    zev::TNoxSkillItem& skill = Skill(1);
    skill.PreviewActor = 0;
    Entry(skill, 1).Pose = 3;
    auto dialog = Open(skill);
    Select(*dialog, 1);
    EXPECT_EQ(skill.PreviewActor, 1);
    EXPECT_EQ(dialog->ComboBox2->count(), zev::TNoxAnimation2Item::PoseCount);
    EXPECT_EQ(dialog->ComboBox2->currentIndex(), 3);
    EXPECT_EQ(dialog->ComboBox2->itemText(3), QStringLiteral("特殊技能"));
}

TEST_F(PoseDialog, AfterimageFollowsTheMovementAndEditsGoIntoTheEntry) {
    zev::TNoxSkillItem& skill = Skill(1);
    skill.PreviewActor = 0;
    Entry(skill, 0).AfterImage = 1; // not moving: cleared on selection
    auto dialog = Open(skill);
    EXPECT_EQ(Entry(skill, 0).AfterImage, 0);
    EXPECT_TRUE(dialog->RadioButton4->isChecked());
    EXPECT_FALSE(dialog->RadioButton3->isEnabled());
    EXPECT_FALSE(dialog->GroupBox3->isEnabled());

    Choose(dialog->ComboBox3, 2);
    EXPECT_EQ(Entry(skill, 0).Movement, 2);
    EXPECT_TRUE(dialog->RadioButton3->isEnabled());
    EXPECT_TRUE(dialog->GroupBox3->isEnabled());
    dialog->RadioButton3->click();
    EXPECT_EQ(Entry(skill, 0).AfterImage, 1);
    Choose(dialog->ComboBox2, 1);
    EXPECT_EQ(Entry(skill, 0).Pose, 1);
    // The other actor's entry is untouched.
    EXPECT_EQ(Entry(skill, 1).Pose, 3);
    EXPECT_EQ(Entry(skill, 1).Movement, 0);
}

TEST_F(PoseDialog, PosePictureCyclesThreeCellsAndHoldsTheThird) {
    zev::TNoxSkillItem& skill = Skill(1);
    skill.PreviewActor = 0;
    Entry(skill, 0).Pose = 1;
    auto dialog = Open(skill);
    // Counter 0..5: cells 0, 1, 2, 2 (phase 3 draws nothing), then 0, 1. The scene
    // shows cell counter mod 3 at (216, 96).
    const int cells[] = {0, 1, 2, 2, 0, 1};
    const int scene[] = {0, 1, 2, 0, 1, 2};
    for (int counter = 0; counter < 6; ++counter) {
        SCOPED_TRACE(counter);
        EXPECT_EQ(dialog->Counter, counter);
        EXPECT_TRUE(Solid(dialog->PoseBoard, 0, 0, 48, Cell(kPictureRow1, cells[counter])));
        EXPECT_TRUE(Solid(dialog->SceneBoard, 216, 96, 48, Cell(kPictureRow1, scene[counter])));
        dialog->Timer1Timer();
    }
}

TEST_F(PoseDialog, AnAnimationPoseLoopsWithoutAPauseWhileThePictureKeepsCycling) {
    zev::TNoxSkillItem& skill = Skill(1);
    skill.PreviewActor = 0;
    auto dialog = Open(skill);
    Choose(dialog->ComboBox2, kAnimationPose);
    ASSERT_EQ(Entry(skill, 0).Pose, kAnimationPose);
    // Frames 0..4 at 33 ms each from the choice, frame 0 again at 165 ms: red around
    // (240, 120) at every step, no blank frame between the rounds.
    const uint32_t start = Ms;
    const struct {
        uint32_t At;
        int Frame;
    } steps[] = {{0, 0}, {33, 1}, {99, 3}, {164, 4}, {165, 0}, {198, 1}, {330, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.At);
        Ms = start + s.At;
        dialog->AnimationTimerTimer();
        EXPECT_EQ(dialog->Preview.Clock.Frame, s.Frame);
        EXPECT_EQ(dialog->SceneBoard.ScanLine(120)[240], Red());
        EXPECT_EQ(dialog->SceneBoard.ScanLine(120 - 47)[240], Red());
        EXPECT_NE(dialog->SceneBoard.ScanLine(120 - 49)[240], Red());
    }
    // The pose picture cycles the pose's row all the same.
    dialog->Timer1Timer();
    EXPECT_TRUE(Solid(dialog->PoseBoard, 0, 0, 48, Cell(kPictureRow1, 1)));
    // Not a picture in the scene: no cell at (216, 96).
    EXPECT_FALSE(Solid(dialog->SceneBoard, 216, 96, 8, Cell(kPictureRow1, 1)));
}

TEST_F(PoseDialog, ABattlerSetBeyondTheTableIsRepairedOnSelection) {
    struct TCase {
        int32_t Set, Repaired;
    };
    for (const TCase c : {TCase{9, 1}, TCase{3, 1}, TCase{2, 2}, TCase{0, 0}, TCase{-4, -4}}) {
        SCOPED_TRACE(c.Set);
        zev::DBPlayer().GetById(2)->BattlerAnimation = c.Set;
        zev::TNoxSkillItem& skill = Skill(1);
        skill.PreviewActor = 1;
        auto dialog = Open(skill);
        EXPECT_EQ(zev::DBPlayer().GetById(2)->BattlerAnimation, c.Repaired);
        EXPECT_EQ(dialog->ComboBox2->count(), c.Repaired > 0 ? zev::TNoxAnimation2Item::PoseCount : 0);
        // The default pose 3 of the set shown: set 1 row 5, set 2 row 7, none black.
        const int row = c.Repaired == 1 ? kPictureRow3 : kSet2Row3;
        EXPECT_EQ(Solid(dialog->PoseBoard, 0, 0, 48, Cell(row, 0)), c.Repaired > 0);
    }
}

TEST_F(PoseDialog, TheTroopStartsFromTheWeaponDialogsChoiceAndIsNotStored) {
    struct TCase {
        int Remembered, Shown;
    };
    for (const TCase c : {TCase{1, 1}, TCase{2, 2}, TCase{3, 0}, TCase{-1, 0}}) {
        SCOPED_TRACE(c.Remembered);
        zev::DataBaseMemory().CBATroopIndex = c.Remembered;
        auto dialog = Open(Skill(1));
        EXPECT_EQ(dialog->ComboBox5->currentIndex(), c.Shown);
        EXPECT_EQ(dialog->Troop(), zev::DBMonGroup().Items(c.Shown));
        Choose(dialog->ComboBox5, 2);
        EXPECT_EQ(dialog->Troop(), zev::DBMonGroup().Items(2));
        dialog.reset();
        EXPECT_EQ(zev::DataBaseMemory().CBATroopIndex, c.Remembered);
    }
}

TEST_F(PoseDialog, MembersStandInTheSceneAndAnEmptyTroopDrawsNone) {
    // Troop 1: three slimes placed automatically, blue where the picture is not colour 0.
    zev::DataBaseMemory().CBATroopIndex = 0;
    auto dialog = Open(Skill(1));
    auto blues = [&dialog] {
        const uint16_t blue = zev::Rgb565(0, 0, 31);
        int n = 0;
        for (int y = 0; y < zev::kPoseSceneHeight; ++y)
            for (int x = 0; x < zev::kPoseSceneWidth; ++x) n += dialog->SceneBoard.ScanLine(y)[x] == blue;
        return n;
    };
    EXPECT_GE(blues(), 48 * 56); // the members may overlap each other

    Choose(dialog->ComboBox5, 2);
    EXPECT_EQ(blues(), 0);
    Run(*dialog, 2000);
    EXPECT_FALSE(dialog->SceneFailed());
}

TEST_F(PoseDialog, TheListPositionIsRememberedAndThePreviewActorWins) {
    zev::TNoxSkillItem& skill = Skill(1);
    skill.PreviewActor = 1;
    Open(skill).reset();
    EXPECT_EQ(zev::DataBaseMemory().CBASkillList.ItemIndex, 1);
    skill.PreviewActor = 0;
    auto dialog = Open(skill);
    EXPECT_EQ(dialog->DataList->currentRow(), 0);
}

TEST_F(PoseDialog, DamagedSettingsShowNothingRaiseNothingAndStay) {
    // A picture row beyond the picture, poses outside the set, a movement and an
    // afterimage no item stands for.
    zev::DBAnimation2().GetById(1)->Poses.Items(1)->Row = 1000;
    struct TCase {
        int32_t Pose, Movement, AfterImage;
    };
    for (const TCase c : {TCase{-3, 7, 5}, TCase{1, -2, 0}, TCase{32, 1, -1}, TCase{kAnimationPose, 9, 9}}) {
        SCOPED_TRACE(c.Pose);
        zev::TNoxSkillItem& skill = Skill(1);
        skill.PreviewActor = 0;
        zev::TNoxCBADataItem& entry = Entry(skill, 0);
        entry.Pose = c.Pose;
        entry.Movement = c.Movement;
        entry.AfterImage = c.AfterImage;
        auto dialog = Open(skill);
        Run(*dialog, 2000);
        EXPECT_FALSE(dialog->SceneFailed());
        EXPECT_FALSE(dialog->PictureFailed());
        EXPECT_EQ(dialog->ComboBox2->currentIndex(), c.Pose >= 0 && c.Pose < 32 ? c.Pose : -1);
        EXPECT_EQ(dialog->ComboBox3->currentIndex(), c.Movement >= 0 && c.Movement < 4 ? c.Movement : -1);
        EXPECT_EQ(entry.Pose, c.Pose);
        EXPECT_EQ(entry.Movement, c.Movement);
        // A moving actor keeps its afterimage; one standing gets 0 as on every selection.
        EXPECT_EQ(entry.AfterImage, c.Movement < 1 ? 0 : c.AfterImage);
        if (c.Pose == 1) EXPECT_TRUE(Solid(dialog->PoseBoard, 0, 0, 48, 0)); // the row lies outside the picture
    }
}

TEST_F(PoseDialog, ChangingTheBackdropWritesOnlyItsNameAndKeepsThePreviewTerrain) {
    auto dialog = Open(Skill(1));
    ExpectTheBackdropButtonWritesOnlyTheName(Project.Path(), [&] { dialog->ButtonChangeBackdrop->click(); });
}

} // namespace
} // namespace zevtest
