// The battler animation page through the database window on its tab: the speed and its
// timer, the topping up of short sets, the three sub-pages and what they remember, the
// pose and weapon previews in pixels, the animation pose's clock, the pickers, guarded
// drawing, damaged values, and the window's previous and next keys doing nothing.
#include "database/DataBaseFixture.h"

#include "database/battlers/EDCBA.h"
#include "database/battlers/EDCBAExtra.h"
#include "database/battlers/EDCBAStandard.h"
#include "database/battlers/EDCBAWeapon.h"

#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/OpaquePaint.h"
#include "controls/SmartListBox.h"
#include "events/pickers/SelCBAStandard.h"
#include "events/pickers/SelCBAWeapon.h"
#include "platform/Cp936.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"

#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include <filesystem>
#include <stdexcept>
#include <tuple>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDCBA;
using zev::TFormEDCBAExtra;
using zev::TFormEDCBAStandard;
using zev::TFormEDCBAWeapon;

constexpr zev::TPaletteEntry kBack{0, 40, 0, 0}, kPose{200, 0, 0, 0}, kWeapon{0, 0, 200, 0};
constexpr zev::TPaletteEntry kFrames[] = {{250, 250, 0, 0}, {0, 250, 250, 0}, {250, 0, 250, 0}};

class CbaPage : public TDataBaseFixture {
protected:
    CbaPage() {
        zev::DataBaseMemory().Tab = 9;
        zev::DBAnimation2().Reset(3);
    }
    // Runs the window on the page, with the sub-page of the given tab, over the
    // database as it stands (closing reads it back).
    void OnPage(int subTab, const std::function<void(TFormDataBase&, TFormEDCBA&)>& step) {
        zev::DataBaseMemory().Tab = 9;
        zev::DataBaseMemory().CbaTab = subTab;
        Save();
        RunPage<TFormEDCBA>(step);
        Flush();
    }
    template <class TSub>
    static TSub& Sub(TFormEDCBA& page) {
        auto* sub = dynamic_cast<TSub*>(page.Page());
        if (!sub) throw std::logic_error("another sub-page is shown");
        return *sub;
    }
    static zev::TNoxAnimation2Item& Set(int index) { return *zev::DBAnimation2().Items(index); }
    static zev::TBytes Stored() { return StreamBytes(zev::DBAnimation2()); }
    // A picture of the folder whose every pixel is palette entry `fill`, or, with
    // `byFrame`, entry 1 + the frame (column of `cell` pixels); entry 0 is kBack.
    void Picture(const char* folder, const char* name, int w, int h, int cell, bool byFrame, zev::TPaletteEntry fill) {
        zev::TBitmap picture(w, h, zev::TPixelFormat::pf8bit);
        picture.Palette.assign(256, kBack);
        picture.Palette[1] = fill;
        for (int f = 0; f < 3; ++f) picture.Palette[size_t(2 + f)] = kFrames[f];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) picture.ScanLine(y)[x] = uint8_t(byFrame ? 2 + x / cell : 1);
        SaveBitmap(picture, Project / folder / (std::string(name) + ".png"));
    }
};

TEST_F(CbaPage, SpeedShowsItsButtonAndSetsTheInterval) {
    const struct {
        int stored;
        const char* checked;
        int interval;
    } cases[] = {
        {5, "RadioButton1", 200}, {14, "RadioButton2", 140}, {8, "RadioButton3", 80}, {20, "RadioButton1", 200}};
    zev::DBAnimation2().Reset(int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) Set(int(i)).Speed = cases[i].stored;
    OnPage(0, [&](TFormDataBase& w, TFormEDCBA& page) {
        for (int i = int(std::size(cases)) - 1; i >= 0; --i) {
            SCOPED_TRACE(cases[i].stored);
            Select(page, i);
            EXPECT_TRUE(page.findChild<QRadioButton*>(QString::fromLatin1(cases[i].checked))->isChecked());
            EXPECT_EQ(page.Timer2->interval(), cases[i].interval);
        }
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        EXPECT_EQ(Set(0).Speed, 5); // shown as slow, kept
        // A click writes the speed, restarts the counters and the interval.
        page.TimerStep(page.Counter1);
        page.TimerStep(page.Counter2);
        page.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->click();
        EXPECT_EQ(Set(0).Speed, 14);
        EXPECT_EQ(page.Timer2->interval(), 140);
        EXPECT_EQ(page.Counter1, 0);
        EXPECT_EQ(page.Counter2, 0);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(CbaPage, AShortSetIsToppedUpToThirtyTwoWithoutApply) {
    Set(1).Poses.Reset(10);
    Set(1).Weapons.Reset(3);
    zev::DataBaseMemory().CbaStandardTab = 3;
    OnPage(1, [](TFormDataBase& w, TFormEDCBA& page) {
        Select(page, 1);
        EXPECT_EQ(Set(1).Poses.Count(), 32);
        EXPECT_EQ(Set(1).Weapons.Count(), 32);
        EXPECT_EQ(Set(1).Poses.Items(31)->Id, 32);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        auto& sub = Sub<TFormEDCBAStandard>(page);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(sub.GroupBoxes[size_t(k)]->Caption(), QString::number(25 + k)) << k;
            EXPECT_FALSE(sub.OverEdits[size_t(k)]->isReadOnly()) << k;
        }
    });
}

TEST_F(CbaPage, StandardPoseNamesAreReadOnlyAndTheOthersEditable) {
    OnPage(1, [](TFormDataBase& w, TFormEDCBA& page) {
        auto& sub = Sub<TFormEDCBAStandard>(page);
        // Pose 5 on the first tab, pose 13 on the second.
        EXPECT_TRUE(sub.OverEdits[4]->isReadOnly());
        EXPECT_EQ(sub.OverEdits[4]->text(), QStringLiteral("死亡"));
        sub.OverEdits[4]->setText(QStringLiteral("倒下"));
        EXPECT_EQ(Set(0).Poses.Items(4)->Name, zev::StandardPoseName(4));
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        sub.TabControl1->setCurrentIndex(1);
        EXPECT_EQ(zev::DataBaseMemory().CbaStandardTab, 1);
        EXPECT_EQ(sub.GroupBoxes[4]->Caption(), QStringLiteral("13"));
        EXPECT_FALSE(sub.OverEdits[4]->isReadOnly());
        sub.OverEdits[4]->setText(QStringLiteral("跳跃"));
        EXPECT_EQ(Set(0).Poses.Items(12)->Name, zev::Utf8ToCp936("跳跃"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// A pose strip of three coloured frames: the picture preview shows frames 1, 2, 3, 3;
// the two attack poses step with the speed timer, the others with the 200 ms timer.
TEST_F(CbaPage, PosePreviewHoldsTheThirdFrameOnItsOwnCounter) {
    Picture("BattleCharSet", "Frames", 144, 384, 48, true, kPose);
    for (int pose : {0, 1, 2, 3}) Set(0).Poses.Items(pose)->PictureName = "Frames";
    const struct {
        int slot;
        bool speedTimer;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    OnPage(1, [&](TFormDataBase&, TFormEDCBA& page) {
        auto& sub = Sub<TFormEDCBAStandard>(page);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.slot);
            page.Reselect();
            for (int step = 0; step < 5; ++step) {
                EXPECT_EQ(sub.Board(c.slot).ScanLine(24)[24], Rgb(kFrames[std::min(step % 4, 2)])) << step;
                // The other timer moves nothing.
                (c.speedTimer ? page.TimerStep(page.Counter1) : page.TimerStep(page.Counter2));
                EXPECT_EQ(sub.Board(c.slot).ScanLine(24)[24], Rgb(kFrames[std::min(step % 4, 2)])) << step;
                (c.speedTimer ? page.TimerStep(page.Counter2) : page.TimerStep(page.Counter1));
                (c.speedTimer ? page.Counter1 : page.Counter2) = 0;
            }
        }
    });
}

// Solid pose and weapon pictures: the layer on top shows at the middle of the preview.
TEST_F(CbaPage, WeaponModesLayerThePoseAndTheWeapon) {
    Picture("BattleCharSet", "Pose", 144, 384, 48, false, kPose);
    Picture("BattleWeapon", "Sword", 192, 512, 64, false, kWeapon);
    for (int pose : {1, 2}) Set(0).Poses.Items(pose)->PictureName = "Pose";
    Set(0).Weapons.Items(0)->PictureName = "Sword";
    const struct {
        int mode;
        zev::TPaletteEntry middle;
    } cases[] = {{0, kPose}, {1, kWeapon}, {2, kPose}, {3, kWeapon}};
    OnPage(0, [&](TFormDataBase& w, TFormEDCBA& page) {
        auto& sub = Sub<TFormEDCBAWeapon>(page);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.mode);
            Choose(sub.ComboBox1, c.mode);
            EXPECT_EQ(zev::DataBaseMemory().CbaWeaponMode, c.mode);
            EXPECT_EQ(sub.Board(0).ScanLine(32)[32], Rgb(c.middle));
            // Outside the pose, the weapon; a slot without a picture shows the fill.
            EXPECT_EQ(sub.Board(0).ScanLine(2)[2], Rgb(kWeapon));
            EXPECT_EQ(sub.Board(1).ScanLine(2)[2], 0);
        }
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        // The fourth speed step draws nothing: the right-hand picture stays.
        Choose(sub.ComboBox1, 0);
        for (int i = 0; i < 3; ++i) page.TimerStep(page.Counter2);
        Choose(sub.ComboBox1, 1);
        EXPECT_EQ(sub.Board(0).ScanLine(32)[32], Rgb(kPose));
        page.TimerStep(page.Counter2);
        EXPECT_EQ(sub.Board(0).ScanLine(32)[32], Rgb(kWeapon));
    });
    // The mode is remembered for the next showing.
    OnPage(0, [](TFormDataBase&, TFormEDCBA& page) {
        EXPECT_EQ(Sub<TFormEDCBAWeapon>(page).ComboBox1->currentIndex(), 1);
    });
}

TEST_F(CbaPage, SubTabAndInnerTabsAreRemembered) {
    OnPage(0, [](TFormDataBase& w, TFormEDCBA& page) {
        EXPECT_NE(dynamic_cast<TFormEDCBAWeapon*>(page.Page()), nullptr);
        Sub<TFormEDCBAWeapon>(page).TabControl1->setCurrentIndex(2);
        page.TabControl->setCurrentIndex(2);
        Flush();
        EXPECT_NE(dynamic_cast<TFormEDCBAExtra*>(page.Page()), nullptr);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
    EXPECT_EQ(zev::DataBaseMemory().CbaTab, 2);
    zev::DataBaseMemory().Tab = 9;
    Run([](TFormDataBase& w) {
        auto* page = dynamic_cast<TFormEDCBA*>(w.Page());
        EXPECT_TRUE(page && dynamic_cast<TFormEDCBAExtra*>(page->Page()));
        return int(zev::mrCancel);
    });
    Flush();
    OnPage(0, [](TFormDataBase&, TFormEDCBA& page) {
        auto& sub = Sub<TFormEDCBAWeapon>(page);
        EXPECT_EQ(sub.TabControl1->currentIndex(), 2);
        EXPECT_EQ(sub.GroupBoxes[0]->Caption(), QStringLiteral("17"));
    });
}

TEST_F(CbaPage, PreviousAndNextKeysChangeNothing) {
    OnPage(0, [](TFormDataBase& w, TFormEDCBA& page) {
        Select(page, 1);
        w.Action_F5Execute();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(page.CurrentIndex(), 1);
        w.Action_F4Execute();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(page.CurrentIndex(), 1);
    });
}

TEST_F(CbaPage, PickersStoreTheFileAndRowOnOkOnly) {
    Picture("BattleCharSet", "Pose", 144, 384, 48, false, kPose);
    Picture("BattleWeapon", "Sword", 192, 512, 64, false, kWeapon);
    Set(0).Poses.Items(5)->Row = 3;
    for (int result : {int(zev::mrCancel), int(zev::mrOk)}) {
        SCOPED_TRACE(result);
        OnPage(1, [&](TFormDataBase& w, TFormEDCBA& page) {
            auto& sub = Sub<TFormEDCBAStandard>(page);
            TModalScript script;
            script.Then<zev::TFormSelCBAStandard>([&](zev::TFormSelCBAStandard& p) {
                EXPECT_EQ(p.Row, 3);
                p.FileName = "Pose";
                p.Row = 6;
                return result;
            });
            sub.Buttons[5]->click();
            EXPECT_EQ(script.Pending(), 0u);
            const bool ok = result == zev::mrOk;
            EXPECT_EQ(Set(0).Poses.Items(5)->PictureName, ok ? "Pose" : "");
            EXPECT_EQ(Set(0).Poses.Items(5)->Row, ok ? 6 : 3);
            EXPECT_EQ(sub.Board(5).ScanLine(24)[24], ok ? Rgb(kPose) : 0);
            EXPECT_EQ(w.ButtonApply->isEnabled(), ok);
        });
        OnPage(0, [&](TFormDataBase& w, TFormEDCBA& page) {
            auto& sub = Sub<TFormEDCBAWeapon>(page);
            TModalScript script;
            script.Then<zev::TFormSelCBAWeapon>([&](zev::TFormSelCBAWeapon& p) {
                p.FileName = "Sword";
                p.Row = 7;
                return result;
            });
            // A double click on the preview runs the button.
            QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              {});
            QCoreApplication::sendEvent(sub.PaintBoxes[2], &click);
            EXPECT_EQ(script.Pending(), 0u);
            const bool ok = result == zev::mrOk;
            EXPECT_EQ(Set(0).Weapons.Items(2)->PictureName, ok ? "Sword" : "");
            EXPECT_EQ(Set(0).Weapons.Items(2)->Row, ok ? 7 : 0);
            EXPECT_EQ(w.ButtonApply->isEnabled(), ok);
        });
    }
}

// Battle animations of 3 and 40 frames on a set clock: each runs its frames, then a
// pause of Max(5, Min(n, 20)) frame times in black, then starts again.
TEST_F(CbaPage, AnimationPoseRunsItsFramesThenPauses) {
    zev::DBAnimation().Reset(2);
    zev::DBAnimation().Items(0)->SetFrameCount(3);
    zev::DBAnimation().Items(1)->SetFrameCount(40);
    auto& pose = *Set(0).Poses.Items(0);
    pose.PoseKind = 1;
    const struct {
        int animation;
        uint32_t ms;
        int frame;
    } cases[] = {
        {1, 0, 0}, {1, 98, 2}, {1, 99, 3}, {1, 263, 7}, {1, 264, 0}, {2, 1286, 38}, {2, 1979, 59}, {2, 1980, 0},
    };
    uint32_t now = 0;
    OnPage(2, [&](TFormDataBase& w, TFormEDCBA& page) {
        auto& sub = Sub<TFormEDCBAExtra>(page);
        sub.Preview.Clock.Now = [&now] { return now; };
        sub.PageShown();
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.animation << " at " << c.ms);
            if (pose.Animation != c.animation) {
                now = 0;
                Choose(sub.ComboBox1, c.animation - 1);
                EXPECT_EQ(pose.Animation, c.animation);
            }
            EXPECT_TRUE(sub.AnimationTimer->isActive());
            now = c.ms;
            sub.AnimationTimerTimer();
            EXPECT_EQ(sub.Preview.Clock.Frame, c.frame);
        }
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // "一般" stops drawing the animation and disables the box; an animation the
        // table lacks runs no timer.
        sub.RadioButton1->click();
        EXPECT_EQ(pose.PoseKind, 0);
        EXPECT_FALSE(sub.ComboBox1->isEnabled());
        pose.Animation = 9;
        sub.PageShown();
        EXPECT_FALSE(sub.AnimationTimer->isActive());
        EXPECT_EQ(sub.ComboBox1->currentIndex(), -1);
    });
}

// Left, top, right and bottom of a rectangle, printable.
std::tuple<int, int, int, int> Edges(const zev::TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// The bounds of the board's pixels that are not black.
zev::TRect Lit(const zev::TCindralBoard& board) {
    zev::TRect lit{board.Width(), board.Height(), 0, 0};
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            if (board.ScanLine(y)[x] != 0)
                lit = {std::min(lit.Left, x), std::min(lit.Top, y), std::max(lit.Right, x + 1),
                       std::max(lit.Bottom, y + 1)};
    return lit;
}

// Pose 1 plays a one-target battle animation of two frames whose cell is a 96-pixel
// square holding a lit 24-pixel square at its middle. "基本" draws frame 1 at full size
// around its 48 x 48 slot's centre whatever the base line; "扩张图" draws it at full size
// around the centre of its 320 x 240 area, moved to the top edge for the head and to the
// bottom edge for the feet.
TEST_F(CbaPage, AnimationPosesAreDrawnAtFullSizeAroundTheirOrigin) {
    zev::TBitmap square(480, 96, zev::TPixelFormat::pf8bit);
    square.Palette.assign(256, {});
    square.Palette[1] = kPose;
    for (int y = 36; y < 60; ++y)
        for (int x = 36; x < 60; ++x) square.ScanLine(y)[x] = 1;
    SaveBitmap(square, Project / "Battle" / "Square.png");
    zev::DBAnimation().Reset(1);
    zev::TNoxAnimationItem& animation = zev::DBAnimation()[0];
    animation.AnimFile = "Square";
    animation.Scope = 0;
    animation.SetFrameCount(2);
    for (int frame = 0; frame < 2; ++frame) {
        zev::TNoxAnimationCellItem& cell = animation.Frames[frame].Cells.Append();
        cell.Visible = 1;
        cell.Zoom = 100;
        cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
    }
    auto& pose = *Set(0).Poses.Items(0);
    pose.PoseKind = 1;
    pose.Animation = 1;
    zev::DataBaseMemory().CbaStandardTab = 0;
    zev::DataBaseMemory().CbaExtraPose = 0;
    const struct {
        int SubTab, BaseLine;
        zev::TRect Square;
    } cases[] = {
        {1, 0, zev::Bounds(12, 12, 24, 24)},   {1, 1, zev::Bounds(12, 12, 24, 24)},
        {1, 2, zev::Bounds(12, 12, 24, 24)},   {2, 0, zev::Bounds(148, 0, 24, 12)},
        {2, 1, zev::Bounds(148, 108, 24, 24)}, {2, 2, zev::Bounds(148, 228, 24, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-page " << c.SubTab << ", base line " << c.BaseLine);
        animation.YBase = uint8_t(c.BaseLine);
        uint32_t now = 0;
        OnPage(c.SubTab, [&](TFormDataBase&, TFormEDCBA& page) {
            zev::TCindralBoard board;
            if (c.SubTab == 1) {
                auto& sub = Sub<TFormEDCBAStandard>(page);
                sub.Previews[0]->Clock.Now = [&now] { return now; };
                page.Reselect();
                now = 40;
                sub.AnimationTimerTimer();
                board = sub.Board(0);
            } else {
                auto& sub = Sub<TFormEDCBAExtra>(page);
                sub.Preview.Clock.Now = [&now] { return now; };
                sub.PageShown();
                now = 40;
                sub.AnimationTimerTimer();
                board = sub.AnimationBoard;
            }
            EXPECT_EQ(board.Width(), c.SubTab == 1 ? 48 : 320);
            EXPECT_EQ(board.Height(), c.SubTab == 1 ? 48 : 240);
            EXPECT_EQ(Edges(Lit(board)), Edges(c.Square));
            EXPECT_EQ(board.ScanLine(c.Square.Top)[c.Square.Left], Rgb(kPose));
        });
    }
}

TEST_F(CbaPage, ExtraListsThePosesAndRemembersTheChosenOne) {
    Set(1).Poses.Items(14)->Name = zev::Utf8ToCp936("跳跃");
    OnPage(2, [](TFormDataBase& w, TFormEDCBA& page) {
        auto& sub = Sub<TFormEDCBAExtra>(page);
        EXPECT_EQ(sub.ListBox1->count(), 32);
        EXPECT_EQ(sub.ListBox1->item(1)->text(), QStringLiteral("右手攻击"));
        Select(page, 1);
        EXPECT_EQ(sub.ListBox1->item(14)->text(), QStringLiteral("跳跃"));
        sub.ListBox1->setCurrentRow(14);
        EXPECT_EQ(zev::DataBaseMemory().CbaExtraPose, 14);
        EXPECT_EQ(sub.Pose(), 14);
        sub.RadioButton2->click();
        EXPECT_EQ(Set(1).Poses.Items(14)->PoseKind, 1);
        EXPECT_TRUE(sub.ComboBox1->isEnabled());
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
    OnPage(2,
           [](TFormDataBase&, TFormEDCBA& page) { EXPECT_EQ(Sub<TFormEDCBAExtra>(page).ListBox1->currentRow(), 14); });
}

TEST_F(CbaPage, AFailingPreviewStopsItselfUntilTheSubPageIsMadeAgain) {
    OnPage(1, [this](TFormDataBase&, TFormEDCBA& page) {
        auto& sub = Sub<TFormEDCBAStandard>(page);
        int calls = 0;
        sub.PaintProbe = [&calls] {
            ++calls;
            throw std::runtime_error("broken strip");
        };
        page.TimerStep(page.Counter1);
        EXPECT_EQ(calls, 8);
        page.TimerStep(page.Counter1);
        page.TimerStep(page.Counter2);
        EXPECT_EQ(calls, 8);
        EXPECT_FALSE(sub.Drawing(0));
        EXPECT_TRUE(Boxes.Texts().empty());
        page.TabControl->setCurrentIndex(0);
        page.TabControl->setCurrentIndex(1);
        Flush();
        EXPECT_TRUE(Sub<TFormEDCBAStandard>(page).Drawing(0));
    });
}

// Damaged stored values load without a box, show as far as they can, and are kept;
// browsing every entry on every sub-page writes nothing.
TEST_F(CbaPage, DamagedValuesAreShownAndKept) {
    Picture("BattleCharSet", "Pose", 144, 384, 48, false, kPose);
    zev::DBAnimation().Reset(2);
    auto& set = Set(1);
    set.Speed = -7;
    set.Poses.Items(0)->Row = 9;
    set.Poses.Items(1)->PoseKind = 5;
    for (int pose : {0, 1, 2}) set.Poses.Items(pose)->PictureName = "Pose";
    set.Poses.Items(2)->PoseKind = 1;
    set.Poses.Items(2)->Animation = -3;
    Picture("BattleWeapon", "Sword", 192, 512, 64, false, kWeapon);
    set.Weapons.Items(0)->Row = -1;
    set.Weapons.Items(0)->PictureName = "Sword";
    set.Poses.GetOrAdd(40).Name = "extra";
    const zev::TBytes before = Stored();
    for (int tab : {0, 1, 2}) {
        SCOPED_TRACE(tab);
        OnPage(tab, [&](TFormDataBase& w, TFormEDCBA& page) {
            for (int row : {1, 0, 2, 1}) Select(page, row);
            EXPECT_TRUE(page.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());
            if (tab == 0) {
                // A row outside the picture loads no strip.
                EXPECT_NE(Sub<TFormEDCBAWeapon>(page).Board(0).ScanLine(2)[2], Rgb(kWeapon));
            }
            if (tab == 1) {
                auto& sub = Sub<TFormEDCBAStandard>(page);
                for (int slot : {0, 1, 2}) EXPECT_NE(sub.Board(slot).ScanLine(24)[24], Rgb(kPose)) << slot;
            }
            if (tab == 2) {
                // Kind 5 checks neither button; an animation the table lacks selects none
                // and runs no clock.
                const struct {
                    int pose;
                    bool picture, animation;
                    int combo;
                    bool clock;
                } cases[] = {{0, true, false, 0, true}, {1, false, false, 0, true}, {2, false, true, -1, false}};
                auto& sub = Sub<TFormEDCBAExtra>(page);
                for (const auto& c : cases) {
                    SCOPED_TRACE(c.pose);
                    sub.ListBox1->setCurrentRow(c.pose);
                    EXPECT_EQ(sub.RadioButton1->isChecked(), c.picture);
                    EXPECT_EQ(sub.RadioButton2->isChecked(), c.animation);
                    EXPECT_EQ(sub.ComboBox1->currentIndex(), c.combo);
                    EXPECT_EQ(sub.AnimationTimer->isActive(), c.clock);
                    EXPECT_NE(sub.PictureBoard.ScanLine(24)[24], Rgb(kPose));
                }
            }
            EXPECT_TRUE(Boxes.Texts().empty());
            EXPECT_FALSE(w.ButtonApply->isEnabled());
            EXPECT_EQ(Stored(), before);
            EXPECT_EQ(Set(1).Poses.Count(), 33); // the pose beyond 32 is kept, never shown
        });
    }
}

} // namespace
} // namespace zevtest
