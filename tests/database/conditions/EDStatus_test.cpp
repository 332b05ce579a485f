// The condition page through the database window on its tab: the knocked-out
// condition's pose and enabling, the HP and MP groups by mode and usage, the defaults
// of a cleared condition, the pose edit, the guarded preview and its lazy strips.
#include "database/DataBaseFixture.h"

#include "database/conditions/EDStatus.h"
#include "database/core/ConditionRules.h"

#include "controls/ColorPicker.h"
#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/SmartListBox.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_System.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <stdexcept>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDStatus;

// Sets up the condition page for the tests below. A test prepares the global tables, OnPage opens
// the window on that page, and the step selects rows and reads controls by name. Row n of the list
// stands for condition id n + 1, so row 0 is the knocked-out condition with its special rules.
class StatusPage : public TDataBaseFixture {
protected:
    // The tab must be set before RunPage opens the window, since it decides which page comes up.
    // Reset(3) gives ids 1 to 3, so rows 0, 1 and 2 exist in every test here.
    StatusPage() {
        zev::DataBaseMemory().Tab = 7;
        zev::DBStatus().Reset(3);
    }
    void OnPage(const std::function<void(TFormDataBase&, TFormEDStatus&)>& step) { RunPage<TFormEDStatus>(step); }
    static QString Text(TFormEDStatus& page, const char* name) { return page.Component<QLineEdit>(name)->text(); }
    static bool On(TFormEDStatus& page, const char* name) { return page.Component<QWidget>(name)->isEnabled(); }
};

// The pose edit shows the stored value plus one. The stored 9 is replaced by 4 and shown as 5, and
// this correction does not count as a user's edit: Apply stays disabled although the table has
// changed.
TEST_F(StatusPage, KnockedOutConditionShowsPoseFiveAndOnlyItsOwnFields) {
    zev::DBStatus().GetById(1)->BattlerAnimation = 9;
    OnPage([](TFormDataBase& w, TFormEDStatus& page) {
        Select(page, 0);
        EXPECT_EQ(zev::DBStatus().GetById(1)->BattlerAnimation, 4);
        EXPECT_EQ(Text(page, "DialEdit11"), QStringLiteral("5"));
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        for (const char* name : {"OverEdit1", "ComboBox1", "ColorPicker1", "DialEdit2", "DialEdit6"})
            EXPECT_TRUE(On(page, name)) << name;
        // These controls include members of the radio and check box groups, so a group that stays
        // enabled on condition 1 is caught as well as a single edit.
        for (const char* name : {"DialEdit1", "ComboBox2", "DialEdit7", "RadioButton1", "DialEdit10", "CheckBox5",
                                 "CheckBox8", "DialEdit11", "RadioButton4", "RadioButton7"})
            EXPECT_FALSE(On(page, name)) << name;
        // The other conditions enable them again, and the disabled values stayed shown.
        Select(page, 1);
        EXPECT_TRUE(On(page, "DialEdit1"));
        EXPECT_EQ(Text(page, "DialEdit1"), QStringLiteral("50"));
    });
}

// The cases run one after another on the same page and entry, so their order matters: what one
// case leaves in the controls is the start of the next.
TEST_F(StatusPage, HpGroupsFollowModeAndUsage) {
    struct Case {
        const char* usage; // the ComboBox1 line chosen
        const char* mode;  // the HP radio clicked
        bool battle, map;
        const char* battleCaption;
    };
    // The usage decides whether the map group joins the battle group, and the mode sets the
    // caption or turns both groups off. The last case expects the "increase" caption because
    // RadioButton6 leaves the text that RadioButton5 set in the case before; moved to the front,
    // it would need another caption.
    const Case cases[] = {
        {"战斗时有效", "RadioButton4", true, false, "战斗中每回合减少的 HP 值"},
        {"移动时有效", "RadioButton4", true, true, "战斗中每回合减少的 HP 值"},
        {"移动时有效", "RadioButton5", true, true, "战斗中每回合增加的 HP 值"},
        {"移动时有效", "RadioButton6", false, false, "战斗中每回合增加的 HP 值"},
    };
    OnPage([&](TFormDataBase& w, TFormEDStatus& page) {
        Select(page, 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.usage << " " << c.mode);
            auto* usage = page.Component<QComboBox>("ComboBox1");
            usage->setCurrentIndex(usage->findText(QString::fromUtf8(c.usage)));
            // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is
            // sent by hand. Without it a handler connected to activated would not see the new
            // usage.
            Q_EMIT usage->activated(usage->currentIndex());
            page.Component<QRadioButton>(c.mode)->click();
            EXPECT_EQ(On(page, "DialEdit14"), c.battle);
            EXPECT_EQ(On(page, "DialEdit16"), c.map);
            EXPECT_EQ(page.Component<zev::TFakeGroupBox>("GroupBoxHpBattle")->Caption(),
                      QString::fromUtf8(c.battleCaption));
        }
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// Both priorities start at 3, a value neither set of defaults uses, so the 100 and 50 read later
// must come from the clear. Entry 1 has its own defaults, which is why both rows are cleared. The
// checks run after the window has closed and read the global table.
TEST_F(StatusPage, ClearGivesTheDefaultsOfEachEntry) {
    zev::DBStatus().GetById(1)->Priority = 3;
    zev::DBStatus().GetById(2)->Priority = 3;
    OnPage([](TFormDataBase&, TFormEDStatus& page) {
        for (int row : {0, 1}) {
            Select(page, row);
            page.Menu_DataClearClick();
        }
    });
    const auto& first = *zev::DBStatus().GetById(1);
    EXPECT_EQ(int(first.StatusKind), 1);
    EXPECT_EQ(first.Colour, 5);
    EXPECT_EQ(first.Priority, 100);
    EXPECT_EQ(int(first.Restriction), 1);
    const auto& other = *zev::DBStatus().GetById(2);
    // The five rates are compared as one vector, so a failure prints them together and a swapped
    // pair is easy to see.
    EXPECT_EQ(std::vector<int>({other.RateA, other.RateB, other.RateC, other.RateD, other.RateE}),
              std::vector<int>({100, 80, 60, 30, 0}));
    EXPECT_EQ(other.Priority, 50);
    EXPECT_EQ(other.Colour, 6);
    EXPECT_EQ(other.HitRate, 100);
}

// The edit counts poses from 1 and the record from 0: 12 typed is stored as 11. The new pose must
// also start from its first frame, hence the counter check.
TEST_F(StatusPage, PoseEditWritesValueMinusOneAndRestartsThePreview) {
    zev::DBAnimation2().Reset(3);
    OnPage([](TFormDataBase& w, TFormEDStatus& page) {
        Select(page, 1);
        // The ticks run before the edit so that the preview has been working, rather than standing
        // untouched since the selection.
        for (int i = 0; i < 20; ++i) page.Timer1Timer();
        page.Component<zev::TDialEdit>("DialEdit11")->SetValue(12);
        EXPECT_EQ(zev::DBStatus().GetById(2)->BattlerAnimation, 11);
        EXPECT_EQ(page.Counter, 0);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// An exception thrown while painting must not leave the timer handler, and must not bring up a new
// box at each tick. The first tick fails and reports it; the ten that follow find PreviewFailed
// set and stay silent, which leaves one box for eleven ticks.
TEST_F(StatusPage, FailingPreviewShowsOneBoxAndStops) {
    OnPage([this](TFormDataBase&, TFormEDStatus& page) {
        Select(page, 1);
        // The probe is installed after the selection, so the failure is met by the timer ticks
        // that the test counts.
        page.PaintProbe = [] { throw std::runtime_error("broken strip"); };
        page.Timer1Timer();
        for (int i = 0; i < 10; ++i) page.Timer1Timer();
        EXPECT_TRUE(page.PreviewFailed());
        EXPECT_EQ(Boxes.Texts().size(), 1u);
    });
}

// Three battler sets whose pose 6 is a plain strip of its own colour; set 1's pose 7
// has no file.
TEST_F(StatusPage, PreviewShowsEachSetForSixteenTicksAndRestartsAtAMissingFile) {
    const zev::TPaletteEntry colours[] = {{200, 0, 0, 0}, {0, 200, 0, 0}, {0, 0, 200, 0}};
    zev::DBAnimation2().Reset(3);
    for (int set = 0; set < 3; ++set) {
        zev::TBitmap strip(144, 384, zev::TPixelFormat::pf8bit);
        // All 256 palette entries get the set's colour, so any pixel of the strip shows it
        // whatever its index. The test then needs no knowledge of which frame is being drawn.
        strip.Palette.assign(256, colours[set]);
        const std::string name = "Set" + std::to_string(set);
        SaveBitmap(strip, Project / "BattleCharSet" / (name + ".png"));
        auto& poses = zev::DBAnimation2().Items(set)->Poses;
        // Set 1 gets a picture name for pose 6 but not for pose 7. The null check covers a pose
        // index the set does not hold.
        for (int pose : {6, 7})
            if (auto* item = poses.Items(pose); item && (pose == 6 || set != 1)) item->PictureName = name;
    }
    // One pixel of the painted board is enough to tell the sets apart, because their strips are
    // plain.
    auto shown = [](TFormEDStatus& page) { return page.Board.ScanLine(24)[24]; };
    OnPage([&](TFormDataBase&, TFormEDStatus& page) {
        // Written straight into the record, so this is the stored number 6, which the edit would
        // show as 7. It is set before the selection so that the page loads it.
        zev::DBStatus().GetById(2)->BattlerAnimation = 6;
        Select(page, 1);
        struct Case {
            int counter, set;
        };
        // The cases sit on both sides of each change: the set shown is counter / 16, taken modulo
        // the three sets. Counter 15 gives 0, 16 gives 1, 47 gives 2, and 48 / 16 = 3 wraps to set
        // 0. They must stay in ascending order, since the loop only ticks forward.
        for (const Case c :
             {Case{0, 0}, Case{15, 0}, Case{16, 1}, Case{31, 1}, Case{32, 2}, Case{47, 2}, Case{48, 0}}) {
            SCOPED_TRACE(c.counter);
            while (page.Counter < c.counter) page.Timer1Timer();
            EXPECT_EQ(shown(page), Rgb(colours[c.set]));
        }
        // Pose 7 has no file in set 1: reaching it restarts at set 0.
        page.Component<zev::TDialEdit>("DialEdit11")->SetValue(8);
        while (page.Counter < 15) page.Timer1Timer();
        // Tick 16 would move to set 1. As that set has no file for the pose, the counter goes back
        // to 0 instead of reaching 16, and set 0 is shown again.
        page.Timer1Timer();
        EXPECT_EQ(page.Counter, 0);
        EXPECT_EQ(shown(page), Rgb(colours[0]));
    });
}

TEST_F(StatusPage, ColoursAreSampledFromTheSystemGraphic) {
    // Each sample point holds its own palette entry, every other pixel entry 0.
    zev::TBitmap system(160, 80, zev::TPixelFormat::pf8bit);
    system.Palette.resize(256);
    // The factors wrap in a byte, but 255 - i differs for each index, so no two entries are alike.
    // Entry 100, used by colour 0, is red 700 mod 256 = 188, green 155, blue 300 mod 256 = 44.
    for (int i = 0; i < 256; ++i) system.Palette[size_t(i)] = {uint8_t(i * 7), uint8_t(255 - i), uint8_t(i * 3), 0};
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 160; ++x) system.ScanLine(y)[x] = 0;
    // Colour k is read at ConditionColourPoint(k), the same function the test uses to place index
    // 100 + k. A sample taken elsewhere hits index 0, which is pure green and matches none of the
    // twenty.
    for (int k = 0; k < 20; ++k) {
        const zev::TColourPoint p = zev::ConditionColourPoint(k);
        system.ScanLine(p.Y)[p.X] = uint8_t(100 + k);
    }
    // The file and the system record's name must both be in place before the page opens.
    SaveBitmap(system, Project / "System" / "Sys.png");
    zev::DBSystem().SystemName = "Sys";
    OnPage([&](TFormDataBase&, TFormEDStatus& page) {
        // A wrong count ends the step here, before the loop asks for colours of lines that do not
        // exist.
        ASSERT_EQ(page.ColorPicker1->count(), 20);
        for (int k = 0; k < 20; ++k) {
            const zev::TPaletteEntry e = system.Palette[size_t(100 + k)];
            EXPECT_EQ(page.ColorPicker1->ItemColor(k), QColor(e.Red, e.Green, e.Blue)) << k;
        }
    });
}

// Damaged stored values load without a box, show as far as they can, and are kept
// until the user edits; selecting every entry writes nothing.
TEST_F(StatusPage, DamagedValuesAreShownAndKept) {
    // Entry 2 gets values outside what the controls can show, while entries 1 and 3 stay as Reset
    // made them. This lets the row changes below go between damaged and intact records.
    auto& r = *zev::DBStatus().GetById(2);
    r.Colour = 25;
    r.BattlerAnimation = 40;
    r.ParamChange = 7;
    r.HpChangeKind = -3;
    r.StatusKind = 9;
    r.Restriction = 8;
    auto stored = [] { return StreamBytes(zev::DBStatus()); };
    OnPage([&](TFormDataBase& w, TFormEDStatus& page) {
        const auto before = stored();
        // The damaged entry is loaded, left and loaded again, so a write on leaving a row would
        // show up too. The walk ends on it because the checks below read its controls.
        for (int row : {1, 0, 2, 1}) Select(page, row);
        EXPECT_EQ(page.ColorPicker1->currentIndex(), -1);
        EXPECT_EQ(page.Component<QComboBox>("ComboBox1")->currentIndex(), -1);
        EXPECT_EQ(page.Component<QComboBox>("ComboBox2")->currentIndex(), -1);
        // The stored 40 would read 41, but the edit stops at 32. The clamped number must stay in
        // the control: the stream comparison at the end fails if it reaches the record.
        EXPECT_EQ(Text(page, "DialEdit11"), QStringLiteral("32"));
        for (const char* radio :
             {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6"})
            EXPECT_FALSE(page.Component<QRadioButton>(radio)->isChecked()) << radio;
        // An unknown mode changes nothing: the HP groups and parameter checks are off.
        EXPECT_FALSE(On(page, "DialEdit14"));
        EXPECT_FALSE(On(page, "CheckBox1"));
        EXPECT_TRUE(Boxes.Texts().empty());
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        EXPECT_EQ(stored(), before);
    });
}

// With 5000 sets, loading their strips up front would be slow and heavy. After two selections the
// cache still holds a single strip, so neither opening the page nor changing the condition loads
// the other sets.
TEST_F(StatusPage, ManyBattlerSetsLoadOnlyTheStripShown) {
    zev::DBAnimation2().Reset(5000);
    OnPage([](TFormDataBase&, TFormEDStatus& page) {
        Select(page, 1);
        Select(page, 2);
        EXPECT_EQ(page.Strips().size(), 1u);
    });
}

} // namespace
} // namespace zevtest
