// The sweep of the database window: on every tab (the item and skill pages on an
// entry of every kind, every sub-page of every page), every visible, enabled control
// is changed as a user changes it, the page shows its values again (the next entry and
// back, or another tab and back for a page without entries) and the control must
// still show what the user gave it; then OK, and the window opened again must show
// what it showed before. A table per page lists only its exceptions.
#include "database/items-skills/SkillWorld.h"

#include "database/EntryListPage.h"
#include "database/animation/EDAnimation3.h"
#include "database/animation/EDAnimation4.h"
#include "database/core/ItemSkillRules.h"
#include "database/enemies/EDMonGroupTrigger.h"
#include "database/enemies/EDMonsterAct.h"
#include "database/terrain/EDChipSet.h"

#include "events/commands/EvPictureEx.h"

#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "controls/support/ControlSweep.h"
#include "platform_qt/support/UserInput.h"

#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Ground.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Job.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Status.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using namespace Qt::StringLiterals;

// The skill world with every table filled: a skill of every kind, an item of every
// kind, two entries in every other list.
class TSweepWorld : public TSkillWorld {
protected:
    TSweepWorld() {
        zev::DBSkill().Reset(6);
        for (int id = 1; id <= 6; ++id) {
            Skill(id).Name = "Skill" + std::to_string(id);
            Skill(id).SkillType = id - 1;
            zev::TopUpCBAData(Skill(id).BattleAnimations, 2);
        }
        zev::DBItem().Reset(11);
        for (int id = 1; id <= 11; ++id) {
            zev::DBItem().GetById(id)->Name = "Item" + std::to_string(id);
            zev::DBItem().GetById(id)->ItemType = uint8_t(id - 1);
        }
        zev::DBJob().Reset(2);
        zev::DBMonster().Reset(2);
        zev::DBStatus().Reset(3);
        zev::DBGround().Reset(2);
        zev::DBChipSet().Reset(2);
        zev::DBCommonEvent().Reset(2);
        Save();
    }
};

struct TPageCase {
    int Tab;
    std::vector<int> Rows; // the entries swept, each on its own
    std::vector<TSweepRule> Rules = {};
    friend void PrintTo(const TPageCase& c, std::ostream* os) { *os << zev::DataBaseTabs()[size_t(c.Tab)].ClassName; }
};

const std::vector<TPageCase>& Pages() {
    using R = TSweepRule;
    static const std::vector<TPageCase> pages = {
        {0, {0}},
        {1, {0}},
        // The kind rebuilds the page's panels: every kind has its own entry.
        {2, {0, 1, 2, 3, 4, 5}, {{"ComboBox1", R::Last}}},
        {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{"ComboBox1", R::Last}}},
        {4, {0}},
        {5, {0}},
        {6, {0}},
        {7, {0}},
        {8, {0}},
        {9, {0}},
        {10, {0}},
        // A special battle's rate is kept within what the other set kinds leave of 100.
        {11, {0}, {{"DialEdit7", R::Expect, u"60"_s, u"60"_s}, {"DialEdit8", R::Expect, u"87"_s, u"40"_s}}},
        {12, {0}},
        {13, {}},
        {14, {}},
        {15, {}},
        {16, {0}},
    };
    return pages;
}

class DataBaseSweep : public TSweepWorld, public ::testing::WithParamInterface<TPageCase> {
protected:
    // The window on the case's tab with the entry at row selected (none: a page
    // without entries), as a sweep sees it.
    TSweepWindow Window(TFormDataBase& w, int row) {
        const TPageCase& c = GetParam();
        const zev::TPageRow& tab = zev::DataBaseTabs()[size_t(c.Tab)];
        auto* list = dynamic_cast<zev::TEntryListPage*>(w.Page());
        if (list && row >= 0) Select(*list, row);
        std::function<void()> reshow;
        if (list && row >= 0)
            reshow = [&w, row] {
                auto& page = dynamic_cast<zev::TEntryListPage&>(*w.Page());
                Select(page, row == 0 ? 1 : row - 1);
                Select(page, row);
            };
        else
            reshow = [&w, t = c.Tab] {
                // The window's loop deletes a released page before the next click.
                UserClickTab(*w.TabControl, t == 0 ? 1 : t - 1);
                Flush();
                UserClickTab(*w.TabControl, t);
                Flush();
            };
        return {QStringLiteral("%1 (%2), entry %3")
                    .arg(QString::fromUtf8(tab.Caption), QString::fromUtf8(tab.ClassName))
                    .arg(row),
                [&w]() -> QWidget& { return *w.Page(); }, reshow, c.Rules};
    }
};

TEST_P(DataBaseSweep, EveryControlKeepsWhatTheUserGaveIt) {
    const TPageCase& c = GetParam();
    std::vector<int> rows = c.Rows;
    if (rows.empty()) rows.push_back(-1);
    for (const int row : rows) {
        SCOPED_TRACE(row);
        zev::DataBaseMemory().Tab = c.Tab;
        TSnapshot before;
        Run([&](TFormDataBase& w) {
            TSweep sweep(Window(w, row));
            sweep.Run();
            EXPECT_FALSE(sweep.Done().empty());
            before = Snapshot(*w.Page());
            UserClick(*w.ButtonOk);
            return int(zev::mrOk);
        });
        // The database as saved, shown again.
        Run([&](TFormDataBase& w) {
            const TSnapshot after = Snapshot(Window(w, row).Root());
            EXPECT_EQ(after.size(), before.size());
            for (size_t i = 0; i < std::min(after.size(), before.size()); ++i)
                EXPECT_EQ((after[i].first + QLatin1Char(' ') + after[i].second).toStdString(),
                          (before[i].first + QLatin1Char(' ') + before[i].second).toStdString())
                    << "after OK and opening again";
            return int(zev::mrCancel);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Tabs, DataBaseSweep, ::testing::ValuesIn(Pages()), [](const auto& info) {
    return std::string(zev::DataBaseTabs()[size_t(info.param.Tab)].ClassName).substr(1);
});

// The drawing areas: one click on a chip set palette, in a mode, changes the chip's
// flags as one click does.
class DataBaseDrawingAreas : public TSweepWorld {};

TEST_F(DataBaseDrawingAreas, OneClickOnAPaletteIsOneChange) {
    struct TCase {
        const char* What;
        int Tab, Mode; // the palette tab and its mode button
        int Chip;
        QPoint At; // within the chip's 32 x 32 cell
        Qt::MouseButton Button;
        int Before, After;
    };
    const TCase cases[] = {
        {"lower passage", 0, 1, 10, {16, 16}, Qt::RightButton, 15 | 128, 48 | 128},
        {"lower sides", 0, 2, 10, {16, 2}, Qt::LeftButton, 15 | 128, 7 | 128},
        {"upper counter", 1, 2, 7, {16, 16}, Qt::LeftButton, 15, 15 | 64},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto& chips = *zev::DBChipSet().GetById(1);
        if (c.Tab == 0) chips.SetLowerFlags(c.Chip, c.Before);
        else chips.SetUpperFlags(c.Chip, c.Before);
        Save();
        zev::DataBaseMemory().Tab = 12;
        RunPage<zev::TFormEDChipSet>([&](TFormDataBase&, zev::TFormEDChipSet& page) {
            UserClickTab(*page.PageControl1, c.Tab);
            UserClick(*(c.Tab == 0 ? page.SpeedButtonA : page.SpeedButtonB)[size_t(c.Mode)]);
            QWidget& palette = *page.ScrollFrame[size_t(c.Tab)]->viewport();
            UserClick(palette, QPoint((c.Chip % 6) * 32, (c.Chip / 6) * 32) + c.At, c.Button);
            EXPECT_EQ(c.Tab == 0 ? chips.GetLowerFlags(c.Chip) : chips.GetUpperFlags(c.Chip), c.After);
        });
    }
}

} // namespace
} // namespace zevtest

namespace zevtest {
namespace {

// The record dialogs declared as rows: every visible, enabled control changed as a
// user changes it; each change is checked at once and after OK and opening the dialog
// again on the record OK left.
class RecordDialogSweep : public TSweepWorld {
protected:
    // Carry sets up a dialog opened anew from the one OK closed (null: the first).
    template <class TDialog>
    void Sweep(const QString& name, const std::function<void(const TDialog*, TDialog&)>& carry,
               std::vector<TSweepRule> rules = {}) {
        std::unique_ptr<TDialog> dialog;
        const auto open = [&] {
            auto next = std::make_unique<TDialog>(&Owner);
            carry(dialog.get(), *next);
            dialog = std::move(next);
            dialog->show();
            dialog->activateWindow();
            QApplication::setActiveWindow(dialog.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        };
        open();
        const auto reopen = [&] {
            UserClick(*dialog->template findChild<QPushButton*>(u"ButtonOk"_s));
            open();
        };
        TSweep sweep({name, [&]() -> QWidget& { return *dialog; }, reopen, std::move(rules)});
        sweep.Run();
        EXPECT_FALSE(sweep.Done().empty());
    }
};

TEST_F(RecordDialogSweep, EveryControlKeepsWhatTheUserGaveIt) {
    using zev::TFormEDAnimationCell;
    using zev::TFormEDAnimationTiming;
    using zev::TFormEDMonGroupBattleEventTrigger;
    using zev::TFormEDMonsterAct;
    using zev::TFormEvPictureEx;
    Sweep<TFormEDMonsterAct>(u"TFormEDMonsterAct"_s, [](const TFormEDMonsterAct* from, TFormEDMonsterAct& to) {
        if (from) to.Action.Assign(from->Action);
    });
    // Every condition set at first, so that every control is on; then again with every
    // condition kept set, so that each condition's values are typed.
    const auto trigger = [](const TFormEDMonGroupBattleEventTrigger* from, TFormEDMonGroupBattleEventTrigger& to) {
        if (from) to.Trigger.Assign(from->Trigger);
        else to.Trigger.SetFlags(0x3FF);
    };
    Sweep<TFormEDMonGroupBattleEventTrigger>(u"TFormEDMonGroupBattleEventTrigger"_s, trigger);
    std::vector<TSweepRule> keepSet;
    for (const char* box : {"CheckBoxA", "CheckBoxB", "CheckBoxC", "CheckBoxD", "CheckBoxE", "CheckBoxF", "CheckBoxG",
                            "CheckBoxH", "CheckBoxI", "CheckBoxJ"})
        keepSet.push_back({box, TSweepRule::Skip, {}, {}, "kept set: its values are swept"});
    Sweep<TFormEDMonGroupBattleEventTrigger>(u"TFormEDMonGroupBattleEventTrigger"_s, trigger, keepSet);
    Sweep<TFormEDAnimationTiming>(u"TFormEDAnimationTiming"_s,
                                  [](const TFormEDAnimationTiming* from, TFormEDAnimationTiming& to) {
                                      to.FrameCount = 20;
                                      if (from) to.Row.Assign(from->Row);
                                  });
    Sweep<TFormEDAnimationCell>(u"TFormEDAnimationCell"_s,
                                [](const TFormEDAnimationCell* from, TFormEDAnimationCell& to) {
                                    if (from) to.Cell.Assign(from->Cell);
                                });
    // The picture effects: the opener copies the values in and out.
    Sweep<TFormEvPictureEx>(u"TFormEvPictureEx"_s, [](const TFormEvPictureEx* from, TFormEvPictureEx& to) {
        if (!from) return;
        to.Red = from->Red, to.Green = from->Green, to.Blue = from->Blue, to.Saturation = from->Saturation;
        to.Effect = from->Effect, to.RotationSpeed = from->RotationSpeed, to.WaveStrength = from->WaveStrength;
    });
}

} // namespace
} // namespace zevtest
