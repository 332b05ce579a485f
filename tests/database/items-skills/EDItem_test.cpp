// The item page through the database window on its tab: the panels and captions by
// kind, the usability list by actor or by class, the mirrored controls, the repairs
// at selection (and nothing written where none is needed), the animation preview's
// lead-in, the attack preview's pixels, and the weapon dialog run from "设定".
#include "database/items-skills/WeaponWorld.h"
#include "platform_qt/support/UserInput.h"

#include "database/core/BattlerPreviewRules.h"
#include "database/core/ItemSkillRules.h"
#include "database/items-skills/EDItem.h"
#include "database/items-skills/SelCBA.h"
#include "events/pickers/SelSwitch.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/MarkListBox.h"
#include "controls/SmartListBox.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_Switch.h"
#include "ZEV_RT/ND_System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <map>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDItem;
using zev::TNoxItemItem;

// Items: 1 a weapon, 2 a shield, 3 a medicine, 4 a book; two actors with the one
// battler set (attack pose: row 2 of a picture; weapon 0: row 0 of a weapon picture),
// two classes, three conditions, two skills, and animations of 3 and 40 frames.
class ItemPage : public TWeaponWorld {
protected:
    ItemPage() {
        zev::DataBaseMemory().Tab = 3;
        auto& actors = zev::DBPlayer();
        actors.Reset(2);
        actors[0].Name = "Ann";
        actors[1].Name = "Bob";
        for (int i = 0; i < 2; ++i) actors[i].BattlerAnimation = 1;
        zev::DBJob().Reset(2);
        zev::DBJob()[0].Name = "Knight";
        zev::DBJob()[1].Name = "Monk";
        zev::DBStatus().Reset(3);
        zev::DBSkill().Reset(2);
        zev::DBAnimation().Reset(2);
        zev::DBAnimation()[0].SetFrameCount(3);
        zev::DBAnimation()[1].SetFrameCount(40);
        zev::DBItem().Reset(4);
        const uint8_t kinds[] = {zev::itWeapon, zev::itShield, zev::itMedicine, zev::itBook};
        for (int i = 0; i < 4; ++i) zev::DBItem()[i].ItemType = kinds[i];
        Item(1).PreviewActor = 0;
        Save();
    }
    static TNoxItemItem& Item(int id) { return *zev::DBItem().GetById(id); }
    void OnPage(const std::function<void(TFormDataBase&, TFormEDItem&)>& step) { RunPage<TFormEDItem>(step); }
    static bool Shown(TFormEDItem& page, const char* name) { return page.Component<QWidget>(name)->isVisibleTo(&page); }
    static QString Title(TFormEDItem& page, const char* name) {
        return page.Component<zev::TFakeGroupBox>(name)->Caption();
    }
    // The item table as the file stores it.
    static zev::TBytes Stored() { return StreamBytes(zev::DBItem()); }
};

TEST_F(ItemPage, EachKindShowsItsPanelsAndCaptions) {
    struct TCase {
        int Row;
        std::vector<const char*> Shown, Hidden;
        const char* Usability;
        const char* Attributes;
        const char* Radio0;
        const char* Rate;
        bool RateEnabled;
    };
    const TCase cases[] = {
        {0,
         {"GroupHand", "GroupWeaponValues", "GroupWeaponOptions", "GroupStates", "GroupAttackAnimation"},
         {"GroupArmourOptions", "GroupMedicine", "GroupUses"},
         "设定装备可能",
         "攻击属性",
         "变化",
         "状态变化几率",
         true},
        {1,
         {"GroupArmourOptions", "GroupStates", "GroupUsability"},
         {"GroupHand", "GroupWeaponOptions", "GroupBattleAnimation"},
         "设定装备可能",
         "防御属性",
         "防止",
         "状态防止几率",
         true},
        {2,
         {"GroupMedicine", "GroupMedicineRange", "GroupUses", "GroupUsability"},
         {"GroupStates", "GroupParameters", "GroupInvokesSkill"},
         "设定使用可能",
         "",
         "",
         "",
         false},
        {3, {"GroupBookSkill", "GroupUses"}, {"GroupMedicine", "GroupSeed"}, "设定使用可能", "", "", "", false},
    };
    OnPage([&](TFormDataBase& w, TFormEDItem& page) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Row);
            Select(page, c.Row);
            for (const char* name : c.Shown) EXPECT_TRUE(Shown(page, name)) << name;
            for (const char* name : c.Hidden) EXPECT_FALSE(Shown(page, name)) << name;
            EXPECT_EQ(Title(page, "GroupUsability"), QString::fromUtf8(c.Usability));
            EXPECT_EQ(Title(page, "GroupAttributes"), QString::fromUtf8(c.Attributes));
            EXPECT_EQ(page.RadioButton3->text(), QString::fromUtf8(c.Radio0));
            EXPECT_EQ(page.GroupRate->Caption(), QString::fromUtf8(c.Rate));
            EXPECT_EQ(page.GroupRate->isEnabled(), c.RateEnabled);
        }
        EXPECT_FALSE(w.ButtonApply->isEnabled()); // showing wrote nothing
        // The armour's rate edit is for mode 0 only.
        Select(page, 1);
        page.RadioButton4->click();
        EXPECT_FALSE(page.GroupRate->isEnabled());
    });
}

TEST_F(ItemPage, AWeaponTurnedMedicineHidesItsPanelsAndDropsTheAttachedSkill) {
    Item(1).InvokesSkill = 1;
    Item(1).HitRate = 77;
    Item(1).Preemptive = 1;
    OnPage([&](TFormDataBase& w, TFormEDItem& page) {
        Select(page, 0);
        EXPECT_TRUE(page.ComboBox4->isEnabled());
        Choose(page.Component<QComboBox>("ComboBox1"), zev::itMedicine);
        EXPECT_EQ(Item(1).ItemType, zev::itMedicine);
        EXPECT_FALSE(Shown(page, "GroupWeaponValues"));
        EXPECT_FALSE(Shown(page, "GroupWeaponOptions"));
        EXPECT_TRUE(Shown(page, "GroupMedicine"));
        EXPECT_EQ(Title(page, "GroupUsability"), QStringLiteral("设定使用可能"));
        EXPECT_EQ(Item(1).InvokesSkill, 0);
        EXPECT_EQ(Item(1).HitRate, 77);
        EXPECT_EQ(Item(1).Preemptive, 1);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(ItemPage, UsabilityByActorOrByClass) {
    OnPage([&](TFormDataBase& w, TFormEDItem& page) {
        Select(page, 0);
        ASSERT_EQ(page.MarkListBox3->count(), 2);
        EXPECT_EQ(page.MarkListBox3->item(1)->text(), QStringLiteral("Bob"));
        EXPECT_TRUE(page.MarkListBox3->GetChecked(1)); // a flag beyond the array reads 1
        page.MarkListBox3->ClickMark(1, true);
        EXPECT_EQ(Item(1).ActorFlags.Count(), 2);
        EXPECT_EQ(Item(1).GetActorFlag(2), 0);
        EXPECT_EQ(Item(1).ClassFlags.Count(), 0);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // "职业": the whole database lists by class, "(无)" first.
        page.RadioButton6->click();
        EXPECT_EQ(zev::DBSystem().EquipByClass, 1);
        ASSERT_EQ(page.MarkListBox3->count(), 3);
        EXPECT_EQ(page.MarkListBox3->item(0)->text(), QStringLiteral("(无)"));
        EXPECT_EQ(page.MarkListBox3->item(2)->text(), QStringLiteral("Monk"));
        page.MarkListBox3->ClickMark(0, true);
        EXPECT_EQ(Item(1).ClassFlags.Count(), 3);
        EXPECT_EQ(Item(1).GetClassFlag(1), 0); // "(无)" is class flag 1
        EXPECT_EQ(Item(1).GetClassFlag(3), 1);
        EXPECT_EQ(Item(1).ActorFlags.Count(), 2); // the other mode's array untouched
        page.RadioButton5->click();
        EXPECT_EQ(zev::DBSystem().EquipByClass, 0);
        EXPECT_EQ(page.MarkListBox3->count(), 2);
    });
}

TEST_F(ItemPage, MirroredControlsFollowEachOther) {
    OnPage([&](TFormDataBase&, TFormEDItem& page) {
        Select(page, 0);
        auto* weaponStates = page.Component<zev::TMarkListBox>("MarkListBox2");
        auto* medicineStates = page.Component<zev::TMarkListBox>("MarkListBox4");
        weaponStates->ClickMark(2, true);
        EXPECT_EQ(Item(1).GetStateFlag(3), 1);
        EXPECT_TRUE(medicineStates->GetChecked(2));
        auto* book = page.Component<QComboBox>("ComboBox5");
        Choose(book, 1);
        EXPECT_EQ(Item(1).SkillId, 2);
        EXPECT_EQ(page.ComboBox4->currentIndex(), 1);
        EXPECT_EQ(page.Component<QComboBox>("ComboBox6")->currentIndex(), 1);
        page.Component<QCheckBox>("CheckBox5")->click();
        EXPECT_EQ(Item(1).Cursed, 1);
        EXPECT_TRUE(page.Component<QCheckBox>("CheckBox10")->isChecked());
    });
}

TEST_F(ItemPage, StaleReferencesAreRepairedAtSelectionAndNothingElseIsWritten) {
    // Entries that need no repair (their settings topped up): selecting them writes nothing.
    for (int id = 1; id <= 4; ++id) zev::TopUpCBAData(Item(id).BattleAnimations, 2);
    const zev::TBytes before = Stored();
    OnPage([&](TFormDataBase& w, TFormEDItem& page) {
        for (int row : {1, 2, 3, 0}) Select(page, row);
        EXPECT_EQ(Stored(), before);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });

    Item(1).BattleAnimation = 999;
    Item(1).SkillId = 999;
    Item(1).PreviewActor = 7;
    Item(3).BattleAnimation = 999;
    Item(3).SkillId = 0;
    OnPage([&](TFormDataBase& w, TFormEDItem& page) {
        Select(page, 0);
        EXPECT_EQ(Item(1).BattleAnimation, 1);
        EXPECT_EQ(page.Component<QComboBox>("ComboBox3")->currentIndex(), 0);
        EXPECT_EQ(Item(1).SkillId, 1);
        EXPECT_EQ(Item(1).PreviewActor, -1);
        Select(page, 2);
        EXPECT_EQ(Item(3).BattleAnimation, 999); // only a weapon's animation is repaired
        EXPECT_EQ(Item(3).SkillId, 0);
        EXPECT_EQ(page.ComboBox4->currentIndex(), -1);
        EXPECT_FALSE(w.ButtonApply->isEnabled()); // repairs are no edits
    });
}

TEST_F(ItemPage, TheAnimationPreviewWaitsTenFramesAfterASelection) {
    uint32_t now = 1000;
    Item(1).BattleAnimation = 1;
    OnPage([&](TFormDataBase&, TFormEDItem& page) {
        page.SetClock([&now] { return now; });
        Select(page, 1);
        Select(page, 0);
        struct TCase {
            uint32_t After;
            int Frame;
        };
        // Ten blank frames (the clock truncates toward zero), the three frames, five blank
        // ones and frame 0 again.
        for (const TCase c : {TCase{0, -10}, TCase{296, -1}, TCase{330, 0}, TCase{396, 2}, TCase{429, 3}, TCase{561, 7},
                              TCase{594, 0}, TCase{627, 1}}) {
            SCOPED_TRACE(c.After);
            now = 1000 + c.After;
            page.AnimationTimerTimer();
            EXPECT_EQ(page.Preview.Clock.Frame, c.Frame);
        }
        // Another animation: two frames of black.
        now = 5000;
        Choose(page.Component<QComboBox>("ComboBox3"), 1);
        EXPECT_EQ(page.Preview.Clock.Frame, -2);
        EXPECT_EQ(page.Preview.Animation(), zev::DBAnimation().Items(1));
    });
}

TEST_F(ItemPage, TheAttackPreviewDrawsTheWeaponUnderTheActorsCells) {
    OnPage([&](TFormDataBase&, TFormEDItem& page) {
        Select(page, 0);
        zev::TCindralBoard board;
        // Cells 0, 1, 2, 2 at 200 ms steps: battler row 2 at (8, 8), weapon row 0 at (0, 0).
        const int cells[] = {0, 1, 2, 2, 0};
        for (int step = 0; step < 5; ++step) {
            SCOPED_TRACE(step);
            page.RenderAttackPreview(board);
            EXPECT_EQ(board.ScanLine(8)[8], Colour(3 * 2 + cells[step] + 1));
            EXPECT_EQ(board.ScanLine(0)[0], Colour(20 + cells[step]));
            EXPECT_EQ(board.ScanLine(7)[63], Colour(20 + cells[step]));
            page.Timer1Timer();
        }
        // No preview actor: black.
        Item(1).PreviewActor = -1;
        page.RenderAttackPreview(board);
        EXPECT_EQ(board.ScanLine(8)[8], 0);
    });
}

// The actor's "右手攻击" is battle animation 1, whose cell is a 96-pixel square with a
// lit 8-pixel square at its middle. With the weapon picture (setting kind 0) the weapon
// stays all around the animation's frame, which is drawn at full size around (32, 32);
// with the setting's own battle animation (kind 1) the frame's screen flash, black
// here, fills the square first.
TEST_F(ItemPage, TheAttackPoseAnimationIsDrawnOverTheWeapon) {
    constexpr zev::TPaletteEntry kDot{0, 0, 248, 0};
    zev::TBitmap dot(480, 96, zev::TPixelFormat::pf8bit);
    dot.Palette.assign(256, {});
    dot.Palette[1] = kDot;
    for (int y = 44; y < 52; ++y)
        for (int x = 44; x < 52; ++x) dot.ScanLine(y)[x] = 1;
    SaveBitmap(dot, Project / "Battle" / "Dot.png");
    zev::TNoxAnimationItem& animation = zev::DBAnimation()[0];
    animation.AnimFile = "Dot";
    for (int frame = 0; frame < animation.FrameCount(); ++frame) {
        zev::TNoxAnimationCellItem& cell = animation.Frames[frame].Cells.Append();
        cell.Visible = 1;
        cell.Zoom = 100;
        cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
    }
    zev::DBAnimation2()[0].Poses[1].PoseKind = 1;
    zev::DBAnimation2()[0].Poses[1].Animation = 1;
    zev::TopUpCBAData(Item(1).BattleAnimations, 2);
    const struct {
        int Kind;
        uint16_t Around;
    } cases[] = {{0, Colour(20)}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        Item(1).BattleAnimations[0].AnimationKind = c.Kind;
        Item(1).BattleAnimations[0].Animation = 1;
        uint32_t now = 0;
        OnPage([&](TFormDataBase&, TFormEDItem& page) {
            page.SetClock([&now] { return now; });
            Select(page, 1);
            Select(page, 0); // the clocks restart on the set clock
            for (int tick = 0; tick < 40 && page.AttackPreview.Clock.Frame != 1; ++tick) {
                now += 11;
                page.AnimationTimerTimer();
            }
            ASSERT_EQ(page.AttackPreview.Clock.Frame, 1);
            zev::TCindralBoard board;
            page.RenderAttackPreview(board);
            for (const auto& [x, y] : {std::pair{2, 2}, std::pair{27, 27}, std::pair{36, 36}, std::pair{63, 63}})
                EXPECT_EQ(board.ScanLine(y)[x], c.Around) << x << ", " << y;
            for (const auto& [x, y] : {std::pair{28, 28}, std::pair{32, 32}, std::pair{35, 35}})
                EXPECT_EQ(board.ScanLine(y)[x], Rgb(kDot)) << x << ", " << y;
        });
    }
}

// A preview whose picture fails to decode while it draws: the battle animation preview
// turns itself off and is not drawn again, the attack preview swallows the failure and
// tries again at every step; the other preview goes on, no box is shown, and the page
// still takes what the user types.
TEST_F(ItemPage, APreviewWhosePictureFailsToDecodeLeavesThePageWorking) {
    uint32_t now = 1000;
    Item(1).BattleAnimation = 1;
    const std::function<void()> failing = DamagedPictureDrawing();
    const struct {
        const char* Preview;
        zev::TPaintGuard TFormEDItem::*Guard;
        bool TurnsOff;
    } cases[] = {
        {"battle animation", &TFormEDItem::AnimationGuard, true},
        {"attack", &TFormEDItem::AttackGuard, false},
    };
    constexpr int kSteps = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Preview);
        Item(1).HitRate = 90;
        OnPage([&](TFormDataBase&, TFormEDItem& page) {
            page.SetClock([&now] { return now; });
            Select(page, 0);
            std::map<const char*, int> draws;
            for (const auto& other : cases) {
                const char* name = other.Preview;
                (page.*other.Guard).Probe = [&draws, name, &failing, fails = other.Guard == c.Guard] {
                    ++draws[name];
                    if (fails) failing();
                };
            }
            // Past the animation's lead-in of ten frames, so that both previews draw.
            for (int step = 0; step < kSteps; ++step) {
                now += 33;
                page.AnimationTimerTimer();
                page.Timer1Timer();
            }
            for (const auto& other : cases) {
                SCOPED_TRACE(other.Preview);
                const bool failed = other.Guard == c.Guard;
                EXPECT_EQ((page.*other.Guard).On(), !(failed && c.TurnsOff));
                if (failed && c.TurnsOff) EXPECT_EQ(draws[other.Preview], 1);
                else EXPECT_GE(draws[other.Preview], kSteps / 2);
            }
            EXPECT_TRUE(Boxes.Texts().empty());
            zevtest::UserType(*page.Component<zev::TDialEdit>("DialEdit7"), QStringLiteral("85"));
            EXPECT_EQ(Item(1).HitRate, 85);
        });
    }
}

// Typed as a user types, several digits stay on every kind's edits; the page shows
// its kind's panels again after every key.
TEST_F(ItemPage, TypedNumbersStay) {
    const struct {
        int Kind;
        const char* Edit;
        const char* Typed;
        int32_t TNoxItemItem::*Member;
    } cases[] = {
        {zev::itOrdinary, "DialEdit1", "150", &TNoxItemItem::Price},
        {zev::itWeapon, "DialEdit7", "85", &TNoxItemItem::HitRate},
        {zev::itMedicine, "DialEdit11", "432", &TNoxItemItem::HpRecovery},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Edit);
        Item(1).ItemType = uint8_t(c.Kind);
        OnPage([&](TFormDataBase&, TFormEDItem& page) {
            auto* edit = page.Component<zev::TDialEdit>(c.Edit);
            zevtest::UserType(*edit, QString::fromLatin1(c.Typed));
            Select(page, 1);
            Select(page, 0);
            EXPECT_EQ(edit->text().toStdString(), c.Typed);
            EXPECT_EQ(std::to_string(Item(1).*c.Member), c.Typed);
        });
    }
}

TEST_F(ItemPage, TheWeaponDialogEditsTheItemAndOnlyOkMarksThePageChanged) {
    struct TCase {
        int Result;
        bool Applied;
    };
    for (const TCase c : {TCase{zev::mrCancel, false}, TCase{zev::mrOk, true}}) {
        SCOPED_TRACE(c.Result);
        Item(1).AttackAll = 0;
        OnPage([&](TFormDataBase& w, TFormEDItem& page) {
            Select(page, 0);
            TModalScript modal;
            modal.Then<zev::TFormSelCBA>([&](zev::TFormSelCBA& dialog) {
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CBA(武器: 的设定)"));
                EXPECT_TRUE(page.DialogOpen());
                dialog.CheckBox1->click();
                Choose(dialog.ComboBox9, 1);
                return c.Result;
            });
            page.Button2->click();
            EXPECT_EQ(modal.Pending(), 0u);
            EXPECT_FALSE(page.DialogOpen());
            EXPECT_EQ(Item(1).BattleAnimations[0].Ranged, 1); // kept either way
            EXPECT_EQ(Item(1).AttackAll, 1);
            EXPECT_EQ(w.ButtonApply->isEnabled(), c.Applied);
            if (c.Applied) {
                EXPECT_TRUE(page.Component<QCheckBox>("CheckBox3")->isChecked());
            }
        });
        Item(1).BattleAnimations[0].Ranged = 0;
    }
}

// Every check box, radio button, combo box and number edit of the page touched and set
// back to its own value, and the weapon dialog's choices made again with OK: after
// Apply the item table is byte-equal to before.
TEST_F(ItemPage, ControlsSetBackToTheirValuesLeaveTheFileAsItWas) {
    for (int id = 1; id <= 4; ++id) zev::TopUpCBAData(Item(id).BattleAnimations, 2);
    Item(1).Price = 480;
    Item(1).HitRate = 90;
    Item(3).HpRecovery = 50;
    Save();
    const zev::TBytes before = Stored();
    OnPage([&](TFormDataBase& w, TFormEDItem& page) {
        for (int row : {0, 1, 2, 3}) {
            SCOPED_TRACE(row);
            Select(page, row);
            for (QCheckBox* box : page.findChildren<QCheckBox*>()) {
                if (!box->isVisibleTo(&page) || !box->isEnabled()) continue;
                box->click();
                box->click();
            }
            for (QRadioButton* radio : page.findChildren<QRadioButton*>())
                if (radio->isVisibleTo(&page) && radio->isChecked()) radio->click();
            for (QComboBox* combo : page.findChildren<QComboBox*>())
                if (combo->isVisibleTo(&page) && combo->isEnabled() && combo->currentIndex() >= 0)
                    Choose(combo, combo->currentIndex());
            for (zev::TDialEdit* dial : page.findChildren<zev::TDialEdit*>()) {
                if (!dial->isVisibleTo(&page) || !dial->isEnabled()) continue;
                const int value = dial->Value();
                dial->SetValue(value < dial->MaxValue() ? value + 1 : value - 1);
                dial->SetValue(value);
            }
            if (!page.Button2->isVisibleTo(&page)) continue;
            TModalScript modal;
            modal.Then<zev::TFormSelCBA>([](zev::TFormSelCBA& d) {
                for (QComboBox* combo : d.findChildren<QComboBox*>())
                    if (combo->isEnabled() && combo->currentIndex() >= 0) Choose(combo, combo->currentIndex());
                return int(zev::mrOk);
            });
            page.Button2->click();
            EXPECT_EQ(modal.Pending(), 0u);
        }
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        w.ButtonApply->click();
    });
    EXPECT_EQ(Stored(), before);
}

TEST_F(ItemPage, ABlockPastedOnTheLastEntriesKeepsWhatFits) {
    Item(1).Name = "Axe";
    Item(2).Name = "Shield";
    Item(3).Name = "Potion";
    zev::DBItem().CopyToClipboard(576, 0, 3);
    zev::DBItem().Reset(5000);
    OnPage([&](TFormDataBase& w, TFormEDItem& page) {
        Select(page, 4998);
        page.Menu_DataPasteClick();
        EXPECT_EQ(zev::DBItem().Count(), 5000);
        EXPECT_EQ(Item(4999).Name, "Axe");
        EXPECT_EQ(Item(5000).Name, "Shield");
        EXPECT_EQ(page.DataList->item(4999)->text(), QStringLiteral("5000:Shield"));
        EXPECT_EQ(Item(5000).ItemType, zev::itShield);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// Damaged stored values of a weapon: the page and the weapon dialog open, the previews
// run two seconds of fake time, nothing is raised and the values stay as they were.
TEST_F(ItemPage, DamagedValuesNeverCrashAndAreKept) {
    zev::TopUpCBAData(Item(1).BattleAnimations, 2);
    zev::TNoxCBADataItem& s = Item(1).BattleAnimations[0];
    s.RangedSpeed = 7;
    s.WeaponGraphic = 40;
    s.AnimationKind = 14;
    s.Ranged = 1;
    Item(1).RangedTarget = 9;
    Item(1).StateFlags.Resize(9, 1); // longer than the three conditions
    Item(2).ItemType = 14;           // no such kind
    Item(3).PreviewActor = -5;
    zev::DBAnimation2()[0].Poses[1].Row = 1000;
    zev::DBAnimation()[0].AnimFile = "Nowhere"; // a picture the project lacks: black
    Item(1).BattleAnimation = 1;
    uint32_t now = 0;
    OnPage([&](TFormDataBase&, TFormEDItem& page) {
        page.SetClock([&now] { return now; });
        for (int row : {0, 1, 2}) {
            SCOPED_TRACE(row);
            Select(page, row);
            if (row == 1) {
                EXPECT_EQ(page.Component<QComboBox>("ComboBox1")->currentIndex(), -1); // kind 14
            }
            for (now = 0; now < 2000; now += 33) {
                page.AnimationTimerTimer();
                if (now % 198 == 0) page.Timer1Timer();
            }
        }
        Select(page, 0);
        TModalScript modal;
        modal.Then<zev::TFormSelCBA>([&](zev::TFormSelCBA& dialog) {
            for (int tick = 0; tick < 100; ++tick) dialog.Timer1Timer();
            EXPECT_EQ(dialog.ComboBox10->currentIndex(), -1);
            return int(zev::mrOk);
        });
        page.Button2->click();
    });
    EXPECT_EQ(s.RangedSpeed, 7);
    EXPECT_EQ(s.WeaponGraphic, 40);
    EXPECT_EQ(s.AnimationKind, 14);
    EXPECT_EQ(Item(1).RangedTarget, 9);
    EXPECT_EQ(Item(1).StateFlags.Count(), 9);
    EXPECT_EQ(Item(2).ItemType, 14);
    EXPECT_EQ(Item(3).PreviewActor, -5);
}

TEST_F(ItemPage, ASwitchItemsSwitchBoxRunsThePicker) {
    Item(4).ItemType = zev::itSwitch;
    Item(4).SwitchId = 9; // beyond the switches: shown empty, kept
    zev::DBSwitch().Reset(3);
    zev::DBSwitch()[1].Name = "Door";
    OnPage([&](TFormDataBase& w, TFormEDItem& page) {
        Select(page, 3);
        auto* box = page.Component<zev::TDashBox>("DashBox4");
        EXPECT_TRUE(Shown(page, "GroupSwitch"));
        EXPECT_TRUE(box->Text().isEmpty());
        EXPECT_EQ(Item(4).SwitchId, 9);
        TModalScript modal;
        modal.Then<zev::TFormSelSwitch>([](zev::TFormSelSwitch& picker) {
            picker.SelectedId = 2;
            return int(zev::mrOk);
        });
        box->ButtonClick();
        EXPECT_EQ(modal.Pending(), 0u);
        EXPECT_EQ(Item(4).SwitchId, 2);
        EXPECT_EQ(box->Text(), QStringLiteral("0002:Door"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

} // namespace
} // namespace zevtest
