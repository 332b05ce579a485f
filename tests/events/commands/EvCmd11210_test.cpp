// The battle animation on the map (11210): start values, round trips, the animation
// and target fallbacks, the shared wait option, and the preview on a hand-driven
// clock.
#include "events/EvCmdTestSupport.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "controls/ScrollFrame.h"
#include "events/EvCmdList.h"
#include "events/commands/EvCmd11210.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <filesystem>

using namespace zev;
using namespace zevtest;

namespace {

// A project with Battle/burst (the art library's picture): animation 1 has eight
// frames of one cell on it, animation 2 none; 3 animations in all.
class EvCmd11210Test : public TEvCmdTest {
protected:
    EvCmd11210Test() {
        std::filesystem::create_directories(Dir / "Battle");
        SavePngFile(art::BattleAnimationPicture(96), (Dir / "Battle/burst.png").string());
        OldFolder = ProjectFolder();
        SetProjectFolder(Dir.Dir());
        TNoxDataBase& db = DataBase.DataBase();
        TNoxDataBase::ResetTable(db.Animation, 3);
        TNoxAnimationItem& anim = *db.Animation.GetById(1);
        anim.AnimFile = "burst";
        anim.SetFrameCount(8);
        for (int frame = 0; frame < 8; ++frame) {
            TNoxAnimationCellItem& cell = anim.Frames[frame].Cells.GetOrAdd(1);
            cell.Visible = 1;
            cell.CellIndex = frame;
            cell.Zoom = 100;
            cell.ToneR = cell.ToneG = cell.ToneB = cell.ToneS = 100;
        }
    }
    ~EvCmd11210Test() override { SetProjectFolder(OldFolder); }

    static bool Black(const TCindralBoard& board) {
        for (int y = 0; y < board.Height(); ++y)
            for (int x = 0; x < board.Width(); ++x)
                if (board.ScanLine(y)[x] != 0) return false;
        return true;
    }

    // Opens the line (none: a new command) in the edited event's context; answers the
    // lines written, none after Cancel.
    std::vector<TEvLine> Edit(const std::vector<int32_t>* params, std::function<int(TFormEvCmd11210&)> step) {
        TModalScript script;
        script.Then<TFormEvCmd11210>(step);
        TNoxEventScriptList lines = params ? Script({{11210, 1, *params, ""}}) : TNoxEventScriptList();
        if (!Run(11210, lines, World.EditedEventContext())) return {};
        return Lines(lines);
    }
    std::vector<TEvLine> Confirmed(const std::vector<int32_t>& params) {
        return Edit(&params, [](TFormEvCmd11210& f) { return ClickOk(f); });
    }
    static std::vector<TEvLine> Line(std::vector<int32_t> params) { return {{11210, 0, std::move(params), ""}}; }

    TTempFolder Dir;
    std::string OldFolder;
    uint32_t Now = 1000;
};

TEST_F(EvCmd11210Test, LinesComeBackAndDamagedIdsFallBack) {
    struct TCase {
        const char* What;
        std::vector<int32_t> In, Out;
    };
    const TCase cases[] = {
        {"an event of the map", {2, 5, 0, 1}, {2, 5, 0, 1}},
        {"the airship", {1, 10004, 1, 0}, {1, 10004, 1, 0}},
        {"an animation above the count becomes 1", {7, 10001, 1, 0}, {1, 10001, 1, 0}},
        {"an animation of 0 shows none and is written back", {0, 10001, 1, 0}, {0, 10001, 1, 0}},
        {"an event the map lacks becomes the hero", {2, 4, 1, 0}, {2, 10001, 1, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Confirmed(c.In), Line(c.Out));
    }
    // A new command starts from the start values, then from the last confirmed.
    ResetAllLastUsed();
    EXPECT_EQ(Edit(nullptr, [](TFormEvCmd11210& f) { return ClickOk(f); }), Line({1, 10001, 1, 0}));
    Edit(nullptr, [](TFormEvCmd11210& f) {
        auto* animations = Find<QComboBox>(f, "ComboBox1");
        animations->setCurrentIndex(2);
        Q_EMIT animations->activated(2);
        Find<QCheckBox>(f, "CheckBox2")->click();
        return ClickOk(f);
    });
    EXPECT_EQ(Edit(nullptr, [](TFormEvCmd11210& f) { return ClickOk(f); }), Line({3, 10001, 1, 1}));
}

TEST_F(EvCmd11210Test, TheWaitOptionIsShared) {
    // Unticked in the flash dialog: 11210 opens unticked; unticked here, the tint too.
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        Find<QCheckBox>(f, "CheckBox1")->click();
        return ClickOk(f);
    });
    TNoxEventScriptList flash;
    ASSERT_TRUE(Run(11040, flash));
    Edit(nullptr, [](TFormEvCmd11210& f) {
        EXPECT_FALSE(Find<QCheckBox>(f, "CheckBox1")->isChecked());
        Find<QCheckBox>(f, "CheckBox1")->click();
        return ClickOk(f);
    });
    EXPECT_EQ(LastWaitOption().Value, 1);
}

TEST_F(EvCmd11210Test, ThePreviewPlaysOnItsClock) {
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(11210, &Owner);
    auto* f = dynamic_cast<TFormEvCmd11210*>(dialog.get());
    ASSERT_NE(f, nullptr);
    f->Preview.Clock.Now = [this] { return Now; };
    f->AnimationTimer.stop();
    TNoxEventScriptList lines;
    f->Script = &lines;
    f->Context = World.EditedEventContext();
    TModalScript script;
    script.Then<TFormEvCmd11210>([&](TFormEvCmd11210& d) {
        const auto frameAt = [&](uint32_t ms) {
            Now = ms;
            d.AnimationTimerTimer();
            d.AnimationAreaPaint();
            return d.Preview.Clock.Frame;
        };
        // Shown at 1000: black at +100 ms, frame 0 at +340, frame 3 at +440.
        EXPECT_EQ(frameAt(1100), -6);
        EXPECT_TRUE(Black(d.Board()));
        EXPECT_EQ(frameAt(1340), 0);
        EXPECT_FALSE(Black(d.Board()));
        EXPECT_EQ(frameAt(1440), 3);
        // Eight frames up to 263 ms from the start, black from 264, frame 0 again at
        // the first tick at or after 16 periods.
        EXPECT_EQ(frameAt(1330 + 263), 7);
        EXPECT_FALSE(Black(d.Board()));
        EXPECT_EQ(frameAt(1330 + 264), 8);
        EXPECT_TRUE(Black(d.Board()));
        EXPECT_EQ(frameAt(1330 + 527), 15);
        EXPECT_EQ(frameAt(1330 + 528), 0);
        EXPECT_FALSE(Black(d.Board()));
        // Another animation: black at +20 ms, frame 0 at +40 (truncation toward zero).
        auto* animations = Find<QComboBox>(d, "ComboBox1");
        animations->setCurrentIndex(0);
        Now = 5000;
        Q_EMIT animations->activated(0);
        EXPECT_EQ(frameAt(5020), -1);
        EXPECT_TRUE(Black(d.Board()));
        EXPECT_EQ(frameAt(5040), 0);
        EXPECT_FALSE(Black(d.Board()));
        // An animation without frames stays black.
        animations->setCurrentIndex(1);
        Q_EMIT animations->activated(1);
        frameAt(6000);
        EXPECT_TRUE(Black(d.Board()));
        return ClickCancel(d);
    });
    EXPECT_FALSE(f->Execute());
}

TEST_F(EvCmd11210Test, TheMapPaletteReEditsItAndHelpOpensItsTopic) {
    {
        TModalScript modal;
        modal.Then(&ClickOk);
        TFormEvCmdList palette;
        palette.Script = Script({{11210, 1, {2, 10005, 0, 1}, ""}});
        EXPECT_TRUE(palette.EditCommand());
        EXPECT_EQ(Lines(palette.Script), Line({2, 10005, 0, 1}));
    }
    THelpRecorder help;
    EXPECT_TRUE(Edit(nullptr, [](TFormEvCmd11210& f) {
                    Find<QPushButton>(f, "ButtonHelp")->click();
                    return ClickCancel(f);
                }).empty());
    EXPECT_EQ(help.Topics(), std::vector<int>{11210});
}

} // namespace
