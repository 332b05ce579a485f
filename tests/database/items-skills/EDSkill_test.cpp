// The skill page, opened on its tab: the kinds and their panels, the captions by scope,
// loading without writing, the sliders, the places and the sound, the repairs at
// selection, the two previews with a clock the test moves, and the pose dialog opened
// from "设定".
#include "database/items-skills/SkillWorld.h"

#include "database/items-skills/EDSkill.h"
#include "database/items-skills/SelCBASkill.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/MarkListBox.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"
#include "controls/SmartListBox.h"
#include "editor/SelSound.h"
#include "events/pickers/SelSwitch.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_Switch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDSkill;

// The tab index that OnPage stores before the window opens, so that it comes up on the skill page.
constexpr int kSkillTab = 2;

// Fixture for the skill page. Tests prepare records through Skill(id), call Save, then act inside
// the step given to OnPage. Record ids start at 1 and list rows at 0, so row r shows Skill(r + 1).
class SkillPage : public TSkillWorld {
protected:
    // The tab has to be in the memory record before RunPage opens the window. The result defaults
    // to mrCancel; tests that also want the accepting path pass mrOk.
    void OnPage(const std::function<void(TFormDataBase&, TFormEDSkill&)>& step, int result = zev::mrCancel) {
        zev::DataBaseMemory().Tab = kSkillTab;
        RunPage<TFormEDSkill>(step, result);
    }
    // Selects an entry with the clock set to the test's.
    void Select(TFormEDSkill& page, int row) {
        // Both clocks are replaced before the row changes, because the selection starts the
        // previews and their start time must come from the test's clock. Installed later, they
        // would measure from real time and the frame checks would drift.
        page.Preview.Clock.Now = Now();
        page.PosePreview.Clock.Now = Now();
        page.DataList->setCurrentRow(row);
        page.Reselect();
    }
    template <class T>
    static T* C(TFormEDSkill& page, const char* name) {
        return Find<T>(page, name);
    }
    // The skills and actors as the model writes them.
    static zev::TBytes Records() {
        // Serialises the live tables, not the saved file, so two calls can be compared byte for
        // byte. Actors are included because opening the page can repair them too.
        zev::TMemoryStream s;
        zev::DBSkill().SaveToStream(s);
        zev::DBPlayer().SaveToStream(s);
        return s.Bytes();
    }
    static std::vector<bool> PanelsShown(const TFormEDSkill& page) {
        std::vector<bool> shown;
        for (size_t i = 0; i < page.Panels.size(); ++i) {
            // A panel and the filler with the same index take turns: exactly one of the two is
            // visible. isVisibleTo asks about visibility relative to the page, so the check does
            // not depend on the page itself being on screen.
            EXPECT_NE(page.Panels[i]->isVisibleTo(&page), page.Fillers[i]->isVisibleTo(&page)) << i;
            shown.push_back(page.Panels[i]->isVisibleTo(&page));
        }
        return shown;
    }
};

TEST_F(SkillPage, KindsAreTheFixedFourAndTheSubdividedCommands) {
    Skill(1).SkillType = 5;
    Save();
    OnPage([](TFormDataBase& w, TFormEDSkill& page) {
        QComboBox& kinds = *page.ComboBox1;
        // Four fixed kinds at 0 to 3, followed by one entry for each subdivided battle command,
        // here two. The stored SkillType is the index in this list, so 5 means "Arts".
        ASSERT_EQ(kinds.count(), 6);
        EXPECT_EQ(kinds.itemText(0), QStringLiteral("一般"));
        EXPECT_EQ(kinds.itemText(3), QStringLiteral("开关"));
        EXPECT_EQ(kinds.itemText(4), QStringLiteral("Magic"));
        EXPECT_EQ(kinds.itemText(5), QStringLiteral("Arts"));
        EXPECT_EQ(kinds.currentIndex(), 5);
        // Panels in the order pose, effect, battle animation, sound, switch, places.
        struct TCase {
            int Kind;
            std::vector<bool> Shown;
        };
        // A kind taken from a command (4 or 5) shows the same panels as kind 0.
        const std::vector<bool> ordinary{true, true, true, false, false, false};
        const TCase cases[] = {{0, ordinary},
                               {1, {false, false, false, true, false, false}},
                               {2, {false, false, false, true, false, false}},
                               {3, {false, false, false, true, true, true}},
                               {4, ordinary},
                               {5, ordinary}};
        // The walk starts on the stored kind 5, visits every entry and ends on 5 again, so each
        // choice is a real change of the selection.
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Kind);
            Choose(kinds, c.Kind);
            EXPECT_EQ(Skill(1).SkillType, c.Kind);
            EXPECT_EQ(PanelsShown(page), c.Shown);
        }
        // The last case put the saved kind 5 back, yet Apply stays enabled: it tells that an edit
        // took place, not that the values differ from the saved ones.
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(SkillPage, AKindWhoseCommandWasDeletedReadsZeroAndIsStored) {
    // With one of the two commands deleted the list has 4 + 1 = 5 entries, so the highest valid
    // kind is 4 and a stored 5 points past the end.
    Skill(1).SkillType = 5;
    zev::DBBattle().Commands.Delete(4); // "Arts" is gone
    Save();
    OnPage([](TFormDataBase& w, TFormEDSkill& page) {
        EXPECT_EQ(page.ComboBox1->count(), 5);
        // The repair goes into the record in memory as the page opens, not just into the combo
        // box.
        EXPECT_EQ(Skill(1).SkillType, 0);
        EXPECT_EQ(page.ComboBox1->currentIndex(), 0);
        EXPECT_FALSE(w.ButtonApply->isEnabled()); // a repair is no edit
    });
}

TEST_F(SkillPage, CaptionsFollowTheScopeAndTheStateModeStays) {
    // The value is not the default end of the pair, so a scope change that reset the mode would be
    // noticed.
    Skill(1).StateEffect = 1;
    Save();
    OnPage([](TFormDataBase&, TFormEDSkill& page) {
        struct TCase {
            int Scope;
            const char *Params, *Attribs, *Defense, *Radio0, *Radio1;
        };
        // Scopes 0 and 1 share one set of captions and scopes 2 to 4 the other. The two radio
        // captions trade places between the sets.
        const TCase cases[] = {
            {0, "降低能力值", "攻击属性", "降低属性防御", "变化", "治疗"},
            {1, "降低能力值", "攻击属性", "降低属性防御", "变化", "治疗"},
            {2, "提升能力值", "防御属性", "提升属性防御", "治疗", "变化"},
            {3, "提升能力值", "防御属性", "提升属性防御", "治疗", "变化"},
            {4, "提升能力值", "防御属性", "提升属性防御", "治疗", "变化"},
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Scope);
            Choose(*C<QComboBox>(page, "ComboBox2"), c.Scope);
            EXPECT_EQ(Skill(1).Scope, c.Scope);
            EXPECT_EQ(page.GroupParams->Caption(), QString::fromUtf8(c.Params));
            EXPECT_EQ(page.GroupAttrib->Caption(), QString::fromUtf8(c.Attribs));
            EXPECT_EQ(page.CheckBox9->text(), QString::fromUtf8(c.Defense));
            EXPECT_EQ(page.RadioButton3->text(), QString::fromUtf8(c.Radio0));
            EXPECT_EQ(page.RadioButton4->text(), QString::fromUtf8(c.Radio1));
            // StateEffect is stored by button position, not by meaning. The value 1 keeps
            // RadioButton4 checked throughout, which reads "治疗" for scopes 0 and 1 and "变化" for
            // scopes 2 to 4. A change of scope therefore reverses what the stored number stands
            // for without touching it.
            EXPECT_EQ(Skill(1).StateEffect, 1);
            EXPECT_TRUE(page.RadioButton4->isChecked());
        }
    });
}

TEST_F(SkillPage, LoadingWritesNothing) {
    // A percentage of 0 shows 1; sliders show their numbers; the record stays.
    Skill(1).MpCostKind = 1;
    // The edit cannot show 0, so the shown value and the stored value differ here. Copying the
    // control back into the record while loading would turn 0 into 1.
    Skill(1).MpCostPercent = 0;
    Skill(1).SpiritInfluence = 9;
    // Kinds 3 and 1 make the walk over the rows load the other panel sets as well.
    Skill(2).SkillType = 3;
    Skill(3).SkillType = 1;
    Save();
    const Bytes before = SavedFile();
    // The page is closed with mrOk, so the byte comparison below also covers accepting the window
    // without having edited anything.
    OnPage(
        [](TFormDataBase& w, TFormEDSkill& page) {
            auto* percent = static_cast<zev::TDialEdit*>(page.DialEdit2);
            EXPECT_EQ(percent->GetValue(), 1);
            EXPECT_TRUE(percent->isEnabled());
            // MpCostKind 1 selects the percentage: DialEdit2 is enabled and the fixed cost in
            // DialEdit1 is disabled.
            EXPECT_FALSE(page.DialEdit1->isEnabled());
            EXPECT_EQ(page.Sliders[1]->Position(), 9);
            EXPECT_EQ(page.SliderText[1]->text(), QStringLiteral("9"));
            EXPECT_EQ(Skill(1).MpCostPercent, 0);
            // Row 0 is shown first, so the order 1, 2, 0 leaves every entry once and comes back to
            // the one with the zero percentage.
            for (int row : {1, 2, 0}) {
                page.DataList->setCurrentRow(row);
                // setCurrentRow is no mouse click, so the click handler is called by hand to run
                // that path too.
                page.DataListClick();
            }
            EXPECT_FALSE(w.ButtonApply->isEnabled());
        },
        zev::mrOk);
    EXPECT_EQ(SavedFile(), before);
}

TEST_F(SkillPage, SlidersPlacesAndMpModeWriteAndEnableApply) {
    OnPage([](TFormDataBase& w, TFormEDSkill& page) {
        // Setting the position from code passes through the same change handling as a drag:
        // record, number label and Apply all follow.
        page.Sliders[1]->SetPosition(7);
        EXPECT_EQ(Skill(1).SpiritInfluence, 7);
        EXPECT_EQ(page.SliderText[1]->text(), QStringLiteral("7"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
    OnPage([](TFormDataBase& w, TFormEDSkill& page) {
        // Kind 3 is the one that shows the places panel, so it is chosen before the box for use in
        // battle is clicked.
        Choose(*page.ComboBox1, 3);
        C<QCheckBox>(page, "CheckBox11")->click();
        EXPECT_EQ(Skill(1).UsableInBattle, 1);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        C<QRadioButton>(page, "RadioButton2")->click();
        EXPECT_EQ(Skill(1).MpCostKind, 1);
        EXPECT_TRUE(page.DialEdit2->isEnabled());
        EXPECT_FALSE(page.DialEdit1->isEnabled());
    });
}

TEST_F(SkillPage, MarkListsResizeTheirArraysToTheLines) {
    // Five attributes; a stored array shorter than the list reads 0 past its end.
    Skill(1).SetAttribCount(3);
    Skill(1).SetAttribFlag(2, 1);
    Save();
    OnPage([](TFormDataBase& w, TFormEDSkill& page) {
        zev::TMarkListBox& attribs = *page.MarkListBox2;
        ASSERT_EQ(attribs.count(), 5);
        EXPECT_EQ(attribs.item(0)->text(), QStringLiteral("火"));
        std::vector<bool> marks;
        for (int i = 0; i < attribs.count(); ++i) marks.push_back(attribs.GetChecked(i));
        EXPECT_EQ(marks, (std::vector<bool>{false, true, false, false, false}));
        // Rows 3 and 4 have no stored flag and read as unmarked; filling that gap for display is
        // no edit.
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        // Marking row 4 needs flag 5, so the array grows from 3 to 5 entries. Flag 2 must survive
        // the resize.
        attribs.ClickMark(4, true);
        EXPECT_EQ(Skill(1).AttribFlags.Count(), 5);
        EXPECT_EQ(Skill(1).GetAttribFlag(2), 1);
        EXPECT_EQ(Skill(1).GetAttribFlag(5), 1);
        EXPECT_EQ(Skill(1).StateFlags.Count(), 0); // the condition list is another array
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // The condition list writes its own array.
        zev::TMarkListBox& states = *page.MarkListBox1;
        ASSERT_GT(states.count(), 0);
        states.ClickMark(0, true);
        // The first mark takes the empty condition array from 0 entries to the full length of the
        // list.
        EXPECT_EQ(Skill(1).StateFlags.Count(), states.count());
        EXPECT_EQ(Skill(1).GetStateFlag(1), 1);
    });
}

TEST_F(SkillPage, TheSwitchBoxRunsTheSwitchPicker) {
    zev::DBSwitch().Reset(8);
    zev::DBSwitch().GetById(7)->Name = "Door";
    Skill(2).SkillType = zev::stSwitch;
    Skill(2).SwitchId = 40; // no such switch: the box is empty, the id stays
    Save();
    OnPage([this](TFormDataBase& w, TFormEDSkill& page) {
        auto* box = C<zev::TDashBox>(page, "DashBox2");
        // Row 1 is Skill(2), the entry with the missing switch 40.
        Select(page, 1);
        EXPECT_TRUE(box->isVisibleTo(&page));
        EXPECT_TRUE(box->Text().isEmpty());
        // Cancel runs first because the second pass stores 7 and enables Apply, after which an
        // ignored cancel could no longer be told apart.
        for (const int result : {int(zev::mrCancel), int(zev::mrOk)}) {
            // The script must be in place before ButtonClick, since the picker is modal and the
            // click does not return until it closes.
            TModalScript modal;
            modal.Then<zev::TFormSelSwitch>([result](zev::TFormSelSwitch& picker) {
                // The picker holds 7 in both passes, so it is the result alone that decides
                // whether 40 is replaced.
                picker.SelectedId = 7;
                return result;
            });
            box->ButtonClick();
            EXPECT_EQ(Skill(2).SwitchId, result == zev::mrOk ? 7 : 40);
            EXPECT_EQ(w.ButtonApply->isEnabled(), result == zev::mrOk);
        }
        // The box shows the id padded to four digits, a colon and the name.
        EXPECT_EQ(box->Text(), QStringLiteral("0007:Door"));
    });
}

TEST_F(SkillPage, TheSoundPickerWorksOnACopy) {
    OnPage([](TFormDataBase& w, TFormEDSkill& page) {
        zev::TNoxSkillItem& r = Skill(1);
        for (const int result : {int(zev::mrCancel), int(zev::mrOk)}) {
            TModalScript script;
            script.Then<zev::TFormSelSound>([&r, result](zev::TFormSelSound& p) {
                // The picker starts with equal values in a separate object. If it shared the
                // record's, the values set below would reach the skill even on cancel.
                EXPECT_NE(&p.Sound, &r.Sound);
                EXPECT_EQ(p.Sound.Name, r.Sound.Name);
                p.Sound.Name = "zap";
                p.Sound.Volume = 80;
                p.Sound.Tempo = 120;
                p.Sound.Balance = 30;
                return result;
            });
            C<zev::TDashBox>(page, "DashBox1")->ButtonClick();
            if (result == zev::mrCancel) {
                // The first pass has already changed the picker's name to "zap", so "(OFF)" in the
                // record shows that the copy was dropped.
                EXPECT_EQ(r.Sound.Name, "(OFF)");
                EXPECT_FALSE(w.ButtonApply->isEnabled());
            }
        }
        EXPECT_EQ(r.Sound.Name, "zap");
        EXPECT_EQ(r.Sound.Volume, 80);
        EXPECT_EQ(r.Sound.Tempo, 120);
        EXPECT_EQ(r.Sound.Balance, 30);
        EXPECT_EQ(C<zev::TDashBox>(page, "DashBox1")->Text(), QStringLiteral("zap"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(SkillPage, TheBattleAnimationPreviewLeadsInAndPauses) {
    // Animations of 3 and 40 frames take the pause formula to both of its limits.
    Skill(1).BattleAnimation = kRedAnimation3;
    Skill(2).BattleAnimation = kRedAnimation40;
    Save();
    OnPage([this](TFormDataBase&, TFormEDSkill& page) {
        // One tick and one paint, then a look at the centre pixel. The width check comes first so
        // that a board not yet allocated counts as not red instead of being read.
        const auto red = [&page, this] {
            page.AnimationTimerTimer();
            page.AnimationAreaPaint();
            const zev::TCindralBoard& b = page.AnimationBoard;
            return b.Width() > 0 && b.ScanLine(b.Height() / 2)[b.Width() / 2] == Red();
        };
        for (const int row : {0, 1}) {
            SCOPED_TRACE(row);
            const int frames = row == 0 ? 3 : 40;
            Select(page, row);
            const uint32_t start = Ms;
            // Frames below 0 are the lead-in. Ten of them at 33 ms make 330 ms, so at 296 ms the
            // count is still negative and at 330 ms it reaches frame 0.
            EXPECT_EQ(page.Preview.Clock.Frame, -10);
            Ms = start + 296;
            EXPECT_FALSE(red()); // about 300 ms of black
            Ms = start + 330;
            EXPECT_TRUE(red());
            EXPECT_EQ(page.Preview.Clock.Frame, 0);
            // Past the last frame a pause of Max(5, Min(n, 20)) blank frames.
            const int pause = std::max(5, std::min(frames, 20));
            // The first blank frame, at 330 + 3 * 33 = 429 ms for the short animation.
            Ms = start + 330 + uint32_t(frames) * 33;
            EXPECT_FALSE(red());
            // The last blank frame, at 330 + 7 * 33 = 561 ms for the short animation. One step
            // later, at 594 ms, it starts again at frame 0 without a new lead-in.
            Ms = start + 330 + uint32_t(frames + pause - 1) * 33;
            EXPECT_FALSE(red());
            Ms = start + 330 + uint32_t(frames + pause) * 33;
            EXPECT_TRUE(red());
            EXPECT_EQ(page.Preview.Clock.Frame, 0);
        }
        // Another animation: a lead-in of 2 frames.
        Choose(*C<QComboBox>(page, "ComboBox3"), 0);
        // Animation ids start at 1, so combo index 0 stores 1. Row 1 is still selected, hence
        // Skill(2).
        EXPECT_EQ(Skill(2).BattleAnimation, 1);
        EXPECT_EQ(page.Preview.Clock.Frame, -2);
    });
}

TEST_F(SkillPage, ThePosePreviewShowsThePreviewActorsPose) {
    Skill(1).BattleAnimations.Items(0)->Pose = 1;
    Skill(1).PreviewActor = 0;
    Skill(2).BattleAnimations.Items(0)->Pose = kAnimationPose;
    Skill(2).PreviewActor = 0;
    Skill(3).PreviewActor = -1;
    Save();
    OnPage([this](TFormDataBase&, TFormEDSkill& page) {
        Select(page, 0);
        // A picture pose: cells 0, 1, 2, 2 at 200 ms steps.
        for (const int cell : {0, 1, 2, 2, 0}) {
            EXPECT_TRUE(Solid(page.PoseBoard, 0, 0, 48, Cell(kPictureRow1, cell))) << page.Counter;
            page.Timer1Timer();
        }
        // An animation pose: its frame centred at (24, 24) after the page's clock.
        Select(page, 1);
        // Ms has not moved since the selection, yet red is expected at once: the pose preview has
        // no black lead-in like that of the battle animation.
        page.AnimationTimerTimer();
        EXPECT_EQ(page.PoseBoard.ScanLine(24)[24], Red());
        // Centred at 24, a 96-pixel cell reaches from -24 to 72 and so fills the 48-pixel area up
        // to its corner.
        EXPECT_EQ(page.PoseBoard.ScanLine(0)[0], Red()); // the 96-pixel cell covers the area
        const int counter = page.Counter;
        page.Timer1Timer();
        EXPECT_EQ(page.Counter, counter); // the picture's counter rests
        // No preview actor: black, and no dialog choice written.
        Select(page, 2);
        // Selecting an entry without a preview actor must also clear the red left by the one
        // before.
        EXPECT_TRUE(Solid(page.PoseBoard, 0, 0, 48, 0));
        EXPECT_EQ(Skill(3).PreviewActor, -1);
    });
}

TEST_F(SkillPage, ADeletedActorShowsTheFirstActorsPose) {
    Skill(1).BattleAnimations.Items(0)->Pose = 3;
    // PreviewActor counts from 0 while actor ids count from 1. After the reset to one actor, index
    // 1 has nobody behind it and only index 0, the actor with id 1, is left.
    Skill(1).PreviewActor = 1;
    zev::DBPlayer().Reset(1);
    zev::DBPlayer().GetById(1)->BattlerAnimation = 9; // beyond the sets
    Save();
    OnPage([this](TFormDataBase& w, TFormEDSkill& page) {
        Select(page, 0);
        // Two repairs in different tables: the skill falls back to the first actor, and that
        // actor's animation set 9 becomes 1. The pose can be drawn only after both, and neither
        // counts as an edit.
        EXPECT_EQ(Skill(1).PreviewActor, 0);
        EXPECT_EQ(zev::DBPlayer().GetById(1)->BattlerAnimation, 1);
        EXPECT_TRUE(Solid(page.PoseBoard, 0, 0, 48, Cell(kPictureRow3, 0)));
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
}

TEST_F(SkillPage, ThePoseDialogEditsTheSkillAndCancelKeepsTheEdit) {
    zev::DataBaseMemory().CBATroopIndex = 1;
    Skill(1).Scope = zev::ssAllAllies;
    Save();
    OnPage([this](TFormDataBase& w, TFormEDSkill& page) {
        Select(page, 0);
        bool black = false;
        // The probe is called while the button's click is still running and notes the state at
        // that moment; after the click DialogOpen is false again, so it could not be read there.
        page.DialogProbe = [&page, &black] { black = page.DialogOpen(); };
        TModalScript script;
        script.Then<zev::TFormSelCBASkill>([](zev::TFormSelCBASkill& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("CBA(特殊技能:Fire 设定)"));
            EXPECT_EQ(d.ComboBox3->count(), 3);
            // The dialog opens on the troop remembered in CBATroopIndex.
            EXPECT_EQ(d.ComboBox5->currentIndex(), 1);
            EXPECT_EQ(d.ActorIndex(), 0); // PreviewActor -1 becomes the first actor
            Choose(d.ComboBox2, 1);
            return int(zev::mrCancel);
        });
        page.Button4->click();
        EXPECT_TRUE(black);
        EXPECT_FALSE(page.DialogOpen());
        EXPECT_EQ(Skill(1).PreviewActor, 0);
        // The dialog writes its choices straight into the skill, so mrCancel does not take them
        // back. This is unlike the sound picker, which edits a copy.
        EXPECT_EQ(Skill(1).BattleAnimations.Items(0)->Pose, 1);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // The pose preview shows the new pose at once.
        EXPECT_TRUE(Solid(page.PoseBoard, 0, 0, 48, Cell(kPictureRow1, 0)));
        EXPECT_EQ(zev::DataBaseMemory().CBATroopIndex, 1);
    });
}

// Every control touched and set back to its own value, in the page and in the pose
// dialog: after Apply the file is byte-equal to before.
TEST_F(SkillPage, ControlsSetBackToTheirValuesLeaveTheFileAsItWas) {
    // Three conditions match the state arrays of length 3 set below, and the attribute arrays get
    // the full 5. With shorter arrays the first click on a mark would lengthen them and the bytes
    // would differ.
    zev::DBStatus().Reset(3);
    for (int id = 1; id <= 3; ++id) {
        zev::TNoxSkillItem& skill = Skill(id);
        // Skills 1 and 2 are ordinary and skill 3 is a switch, so both panel layouts are gone
        // through.
        skill.SkillType = uint8_t(id == 3 ? zev::stSwitch : zev::stOrdinary);
        skill.Scope = uint8_t(id);
        skill.SetStateCount(3);
        skill.SetStateFlag(2, 1);
        skill.SetAttribCount(5);
        skill.SetAttribFlag(5, 1);
        skill.AttackInfluence = 3;
        skill.MpCost = 40;
        skill.BattleAnimation = kRedAnimation40;
        skill.BattleAnimations.Items(0)->Movement = 1;
        skill.BattleAnimations.Items(0)->AfterImage = 1;
        // Opening the pose dialog turns a preview actor of -1 into 0, which would be a lasting
        // change, so the records start at 0.
        skill.PreviewActor = 0;
    }
    Save();
    const zev::TBytes before = Records();
    OnPage([this](TFormDataBase& w, TFormEDSkill& page) {
        for (int row : {0, 1, 2}) {
            SCOPED_TRACE(row);
            Select(page, row);
            zev::TNoxSkillItem& skill = Skill(row + 1);
            for (QCheckBox* box : page.findChildren<QCheckBox*>()) {
                // Hidden controls belong to panels the current kind does not use; a user could not
                // touch them, so they are left out.
                if (!box->isVisibleTo(&page)) continue;
                // Two clicks bring the box back to its first state, and each one writes to the
                // record.
                box->click();
                box->click();
            }
            for (QRadioButton* radio : page.findChildren<QRadioButton*>())
                if (radio->isChecked()) radio->click();
            for (QComboBox* combo : page.findChildren<QComboBox*>())
                if (combo->isVisibleTo(&page) && combo->currentIndex() >= 0) Choose(*combo, combo->currentIndex());
            for (zev::TSlider* slider : page.Sliders) {
                // The slider goes one step up and back, so the attack influence moves 3, 4, 3 and
                // has to end on 3.
                const int at = slider->Position();
                slider->SetPosition(at + 1);
                slider->SetPosition(at);
            }
            EXPECT_EQ(skill.AttackInfluence, 3);
            auto* mp = static_cast<zev::TDialEdit*>(page.DialEdit1);
            mp->SetValue(41);
            EXPECT_EQ(skill.MpCost, 41); // the edit writes
            mp->SetValue(40);
            for (zev::TMarkListBox* list : {page.MarkListBox1, page.MarkListBox2}) {
                // Each call flips the mark, so row 0 goes from off to on and back. Flag 2 lies on
                // row 1 and must not be disturbed by it.
                list->ClickMark(0, true);
                list->ClickMark(0, true);
            }
            EXPECT_EQ(skill.GetStateFlag(2), 1);
            // The pose dialog: the pose, the movement and the afterimage chosen again.
            if (!page.Button4->isVisibleTo(&page)) continue;
            TModalScript script;
            script.Then<zev::TFormSelCBASkill>([](zev::TFormSelCBASkill& d) {
                Choose(*d.ComboBox2, d.ComboBox2->currentIndex());
                Choose(*d.ComboBox3, d.ComboBox3->currentIndex());
                d.RadioButton3->click();
                return int(zev::mrOk);
            });
            page.Button4->click();
        }
        // Every value is back where it was, but the edits on the way have enabled Apply; clicking
        // it disables it again.
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        w.ButtonApply->click();
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
    // Compares the tables in memory before the page opened with those left after Apply and
    // closing.
    EXPECT_EQ(Records(), before);
}

TEST_F(SkillPage, DamagedValuesOpenRunAndStay) {
    // A negative kind, a pose outside the set, a row beyond the picture, a movement no
    // item stands for, a preview actor below -1.
    Skill(1).BattleAnimations.Items(0)->Pose = -3;
    Skill(1).BattleAnimations.Items(0)->Movement = 14;
    Skill(1).PreviewActor = 0;
    Skill(2).PreviewActor = -5;
    Skill(2).Scope = 9;
    Skill(3).BattleAnimations.Items(0)->Pose = 1;
    Skill(3).PreviewActor = 0;
    // Skill 3 uses pose 1, so the damaged row in this set is reached through an otherwise valid
    // pose number.
    zev::DBAnimation2().GetById(1)->Poses.Items(1)->Row = 1000;
    Save();
    OnPage(
        [this](TFormDataBase&, TFormEDSkill& page) {
            for (int row : {0, 1, 2}) {
                SCOPED_TRACE(row);
                Select(page, row);
                // Sixty steps of 33 ms run the previews for almost two seconds. The picture timer
                // fires on every sixth step, about each 198 ms, which gives ten ticks and more
                // than two rounds of the four cells.
                for (int t = 0; t < 60; ++t) {
                    Ms += 33;
                    page.AnimationTimerTimer();
                    if (t % 6 == 0) page.Timer1Timer();
                }
                page.AnimationAreaPaint();
                EXPECT_FALSE(page.PoseFailed());
                EXPECT_FALSE(page.AnimationFailed());
                // All three entries must end black, each for its own reason: a pose of -3, a
                // preview actor of -5, and a picture row of 1000.
                EXPECT_TRUE(Solid(page.PoseBoard, 0, 0, 48, 0));
            }
            TModalScript script;
            script.Then<zev::TFormSelCBASkill>([](zev::TFormSelCBASkill& d) {
                // The loop left row 2 selected, so the dialog opens on skill 3 and has to offer
                // its pose 1 even though the picture cannot be drawn.
                EXPECT_EQ(d.ComboBox2->currentIndex(), 1);
                return int(zev::mrOk);
            });
            page.Button4->click();
        },
        zev::mrOk);
    // A preview actor below -1 is kept, whereas an index past the last actor is repaired to 0. The
    // other odd values also outlast selection, the previews and closing with mrOk.
    EXPECT_EQ(Skill(2).PreviewActor, -5);
    EXPECT_EQ(Skill(2).Scope, 9);
    EXPECT_EQ(Skill(1).BattleAnimations.Items(0)->Pose, -3);
    EXPECT_EQ(Skill(1).BattleAnimations.Items(0)->Movement, 14);
}

} // namespace
} // namespace zevtest
