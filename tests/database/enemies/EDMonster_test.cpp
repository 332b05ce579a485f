// The enemy page through the database window on its tab: a cleared enemy and its one
// action, the action list's operations and limits, the action dialog run from a row,
// the ranks, the drop item and critical rate, the picture and its picker, and a walk
// over the enemies that writes nothing.
#include "database/DataBaseFixture.h"

#include "database/enemies/EDMonster.h"
#include "database/enemies/EDMonsterAct.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/EntryRowList.h"
#include "controls/FakeGroupBox.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/SmartListBox.h"
#include "events/pickers/SelMonster.h"
#include "events/pickers/SelSwitch.h"
#include "platform/Clipboard.h"
#include "platform/Cp936.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Skill.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_Switch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDMonster;
using zev::TFormEDMonsterAct;
using zev::TRowCommand;

// The clipboard format of a single action record. The tests put an action there, and read one
// back, with the same number the page uses.
constexpr int kActionFormat = 569;
// The background is the colour of index 0 in the test picture and the body that of index 1.
const zev::TPaletteEntry kBackground{0, 0, 90, 0}, kBody{240, 20, 20, 0};

// The tables are kept tiny, so that "beyond the table" is easy to reach: two items, two skills,
// two conditions, five switches, three enemies.
class MonsterPage : public TDataBaseFixture {
protected:
    // Enemy 1 gets three actions with ratings unlike one another, so a list of ratings shows both
    // which actions are left and their order. Enemies 2 and 3 keep the action that a fresh record
    // starts with.
    MonsterPage() {
        zev::DataBaseMemory().Tab = 4;
        zev::DBItem().Reset(2);
        // Names are stored in code page 936 while the source text is UTF-8, so a Chinese name is
        // converted before it goes into the record.
        zev::DBItem().GetById(1)->Name = zev::Utf8ToCp936("药草");
        zev::DBSkill().Reset(2);
        zev::DBStatus().Reset(2);
        zev::DBSwitch().Reset(5);
        zev::DBSwitch().GetById(4)->Name = "Gate";
        zev::DBMonster().Reset(3);
        Enemy(1).Name = "Slime";
        Enemy(2).Name = "Bat";
        SetActions(Enemy(1), {11, 22, 33});
    }
    static zev::TNoxMonsterItem& Enemy(int id) { return *zev::DBMonster().GetById(id); }
    // The enemy's actions: one basic attack per rating given.
    static void SetActions(zev::TNoxMonsterItem& enemy, const std::vector<int>& ratings) {
        enemy.Actions.Clear();
        for (int rating : ratings) enemy.Actions.Append().Priority = rating;
    }
    // Reduces the actions to their ratings, which is enough to follow inserts, cuts and edits by
    // value.
    static std::vector<int> Ratings(const zev::TNoxMonsterItem& enemy) {
        std::vector<int> out;
        for (long k = 0; k < enemy.Actions.Count(); ++k) out.push_back(enemy.Actions[int(k)].Priority);
        return out;
    }
    // The step runs while the page is open. Cancel leaves the tables in memory as edited, so a
    // test may check the records after this returns; for the same reason tests that loop set the
    // enemy up again each time.
    void OnPage(const std::function<void(TFormDataBase&, TFormEDMonster&)>& step, int result = zev::mrCancel) {
        RunPage<TFormEDMonster>(step, result);
    }
    static QString Cell(TFormEDMonster& page, int row, int column) {
        return page.ListView1->topLevelItem(row)->text(column);
    }
    // The menu's items are brought up to date just when the menu is about to show. Since it is
    // never shown here, UpdateMenu has to run first, or the answer would belong to an earlier row.
    static bool ItemOn(TFormEDMonster& page, TRowCommand command) {
        page.ListView1->UpdateMenu();
        return page.ListView1->MenuAction(command)->isEnabled();
    }
};

// The list has one row more than the enemy has actions: the empty last row, where a new action is
// entered. Row counts in the other tests follow the same rule.
TEST_F(MonsterPage, AClearedEnemyShowsItsDefaultsAndOneAction) {
    OnPage([](TFormDataBase& w, TFormEDMonster& page) {
        Select(page, 0);
        page.Menu_DataClearClick();
        EXPECT_EQ(page.ListView1->topLevelItemCount(), 2); // the action and the empty row
        EXPECT_EQ(Cell(page, 0, 0), QStringLiteral("正常攻击"));
        EXPECT_EQ(Cell(page, 0, 1), QStringLiteral("平常"));
        EXPECT_EQ(Cell(page, 0, 2), QStringLiteral("50"));
        EXPECT_TRUE(Cell(page, 1, 0).isEmpty());
        // Compared with the record rather than with a number, so the test holds whatever the
        // default for a cleared enemy is.
        EXPECT_EQ(page.Component<QLineEdit>("DialEdit1")->text(), QString::number(Enemy(1).MaxHp));
        EXPECT_EQ(page.ComboBox1->currentText(), QStringLiteral("(无)"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// Each case acts on one row of the actions 11, 22, 33 and names the ratings and the selected row
// expected afterwards. Row 3 is the empty row.
TEST_F(MonsterPage, ActionListOperations) {
    struct TCase {
        const char* What;
        int Row;
        bool Block; // an action rated 99 on the clipboard
        std::function<void(TFormEDMonster&)> Act;
        std::vector<int> After;
        int Selected;
    };
    // The returned function keeps its own copy of the key and modifiers, because it runs long
    // after this call has ended.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        return [k, mods](TFormEDMonster& page) { QTest::keyClick(page.ListView1, k, mods); };
    };
    const TCase cases[] = {
        {"paste on row 0 inserts before it", 0, true, key(Qt::Key_V, Qt::ControlModifier), {99, 11, 22, 33}, 0},
        {"paste on the empty row appends", 3, true, key(Qt::Key_V, Qt::ControlModifier), {11, 22, 33, 99}, 3},
        {"清空 on the last action selects the empty row", 2, false, key(Qt::Key_Delete), {11, 22}, 2},
        {"删除 cuts", 1, false, key(Qt::Key_X, Qt::ControlModifier), {11, 33}, 1},
        {"the menu's paste", 1, true, [](TFormEDMonster& p) { p.Menu_ActItemPasteClick(); }, {11, 99, 22, 33}, 1},
        {"no block: paste does nothing", 0, false, key(Qt::Key_V, Qt::ControlModifier), {11, 22, 33}, 0},
        {"copy changes nothing", 0, false, key(Qt::Key_C, Qt::ControlModifier), {11, 22, 33}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The actions and the clipboard are set afresh, since both would carry over from the case
        // before. A cut, for instance, leaves a block that would make the "no block" case paste
        // something.
        SetActions(Enemy(1), {11, 22, 33});
        Board.Board().Clear();
        if (c.Block) {
            zev::TNoxMonsterActItem pasted;
            pasted.Priority = 99;
            pasted.CopyToClipboard(kActionFormat);
        }
        OnPage([&](TFormDataBase& w, TFormEDMonster& page) {
            Select(page, 0);
            page.ListView1->SelectRow(c.Row);
            // With row 1 selected and the rating 99 on the clipboard, the paste gives 11, 99, 22,
            // 33: the new action takes the selected row and stays selected, and the old one moves
            // down.
            c.Act(page);
            EXPECT_EQ(Ratings(Enemy(1)), c.After);
            EXPECT_EQ(page.ListView1->Selected(), c.Selected);
            EXPECT_EQ(page.ListView1->topLevelItemCount(), int(c.After.size()) + 1);
            // Apply turns on just when the list differs from the start, so a copy or a paste with
            // no block on the clipboard must leave it off.
            EXPECT_EQ(w.ButtonApply->isEnabled(), c.After != std::vector<int>({11, 22, 33}));
        });
    }
    // A cut leaves the action on the clipboard as one record block of the format.
    SetActions(Enemy(1), {11, 22, 33});
    Board.Board().Clear();
    OnPage([](TFormDataBase&, TFormEDMonster& page) {
        Select(page, 0);
        page.ListView1->SelectRow(1);
        page.Menu_ActItemCutClick();
    });
    zev::TNoxMonsterActItem cut;
    ASSERT_TRUE(cut.PasteFromClipboard(kActionFormat));
    // Row 1 held the rating 22, so the block on the clipboard is the action that was cut and not a
    // neighbour.
    EXPECT_EQ(cut.Priority, 22);
}

// At 500 actions whatever would make the list longer is refused, while changing an existing action
// still works.
TEST_F(MonsterPage, FiveHundredActionsRefuseANewOneButStillEdit) {
    SetActions(Enemy(1), std::vector<int>(500, 40));
    zev::TNoxMonsterActItem pasted;
    // A valid block waits on the clipboard, so a disabled Paste can be due to the limit alone.
    pasted.CopyToClipboard(kActionFormat);
    OnPage([](TFormDataBase& w, TFormEDMonster& page) {
        Select(page, 0);
        EXPECT_EQ(page.ListView1->topLevelItemCount(), 501);
        // Rows 0 to 499 are the actions, so row 500 is the empty one, where Edit would mean
        // adding.
        page.ListView1->SelectRow(500);
        EXPECT_FALSE(ItemOn(page, TRowCommand::Edit));
        EXPECT_FALSE(ItemOn(page, TRowCommand::Paste));
        QTest::keyClick(page.ListView1, Qt::Key_Return); // nothing opens
        QTest::keyClick(page.ListView1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Enemy(1).Actions.Count(), 500);
        page.ListView1->SelectRow(7);
        EXPECT_TRUE(ItemOn(page, TRowCommand::Edit));
        // Paste stays off on a filled row too, because it inserts before that row and does not
        // replace it.
        EXPECT_FALSE(ItemOn(page, TRowCommand::Paste));
        TModalScript modal;
        modal.Then<TFormEDMonsterAct>([](TFormEDMonsterAct& d) {
            zevtest::Find<zev::TDialEdit>(d, "DialEdit3")->SetValue(77);
            return ClickOk(d);
        });
        // The dialog's result replaces action 7 in place, so the count stays at 500.
        page.Menu_ActItemEditClick();
        EXPECT_EQ(Enemy(1).Actions[7].Priority, 77);
        EXPECT_EQ(page.ListView1->Selected(), 7);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(MonsterPage, EditingARowRunsTheDialogOnItsAction) {
    OnPage([](TFormDataBase& w, TFormEDMonster& page) {
        Select(page, 0);
        page.ListView1->SelectRow(1);
        // Answers are queued here and used up in order, one for each dialog that opens. A dialog
        // runs inside the call that opens it, so its answer has to be waiting before that call.
        TModalScript modal;
        // Cancel changes nothing.
        modal.Then<TFormEDMonsterAct>([](TFormEDMonsterAct& d) {
            // The dialog works on its own copy of the action, here the one from row 1. That is why
            // a changed rating can be dropped by Cancel.
            EXPECT_EQ(d.Action.Priority, 22);
            zevtest::Find<zev::TDialEdit>(d, "DialEdit3")->SetValue(5);
            return ClickCancel(d);
        });
        page.ListView1DblClick();
        EXPECT_EQ(Ratings(Enemy(1)), (std::vector<int>{11, 22, 33}));
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        // OK writes the working action back and selects its row.
        modal.Then<TFormEDMonsterAct>([](TFormEDMonsterAct& d) {
            zevtest::Find<zev::TDialEdit>(d, "DialEdit3")->SetValue(64);
            return ClickOk(d);
        });
        page.Menu_ActItemEditClick();
        EXPECT_EQ(Ratings(Enemy(1)), (std::vector<int>{11, 64, 33}));
        EXPECT_EQ(page.ListView1->Selected(), 1);
        EXPECT_EQ(Cell(page, 1, 2), QStringLiteral("64"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // The empty row appends a new action.
        page.ListView1->SelectRow(3);
        modal.Then<TFormEDMonsterAct>([](TFormEDMonsterAct& d) { return ClickOk(d); });
        page.Menu_ActItemEditClick();
        EXPECT_EQ(Enemy(1).Actions.Count(), 4);
        EXPECT_EQ(page.ListView1->Selected(), 3);
        // Nothing left in the queue proves that each expected dialog did open; otherwise the
        // checks inside the answers would have been skipped unnoticed.
        EXPECT_EQ(modal.Pending(), 0u);
    });
}

// Renaming a switch in the picker changes the database at once, apart from the action being
// edited. The flag therefore travels from the picker to the dialog and on to the page, even though
// both are cancelled.
TEST_F(MonsterPage, ACancelAfterThePickerRenamedSwitchesStillEnablesApply) {
    // Kind 1 is the switch condition, which shows the box whose button opens the picker.
    Enemy(1).Actions[0].ConditionKind = 1;
    OnPage([](TFormDataBase& w, TFormEDMonster& page) {
        Select(page, 0);
        page.ListView1->SelectRow(0);
        TModalScript modal;
        // The answer for the picker is queued from within the dialog's own answer, because the
        // picker opens while the dialog is still running.
        modal.Then<TFormEDMonsterAct>([&modal](TFormEDMonsterAct& d) {
            modal.Then<zev::TFormSelSwitch>([](zev::TFormSelSwitch& picker) {
                // Stands in for a rename: setting the flag is enough, since the dialog passes it
                // on without looking at the names.
                picker.DbChanged = true;
                return int(zev::mrCancel);
            });
            d.DashBox3->findChild<QAbstractButton*>()->click();
            EXPECT_TRUE(d.DbChanged);
            return ClickCancel(d);
        });
        page.Menu_ActItemEditClick();
        EXPECT_EQ(modal.Pending(), 0u);
        // The action itself is unchanged, so the enabled Apply can come from the flag alone.
        EXPECT_EQ(Enemy(1).Actions[0].ConditionSwitch, 1);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// Stored ranks may be fewer or more than the table has entries. Missing ones are shown with a
// default, and the array takes the size of the table when a mark is clicked, not when it is shown.
TEST_F(MonsterPage, RanksResizeToTheTablesAndLaterEntriesReadTheirDefaults) {
    OnPage([](TFormDataBase&, TFormEDMonster& page) {
        Select(page, 0);
        // Nothing stored: conditions read B (1), attributes C (2).
        EXPECT_EQ(page.MarkListBox1->GetMark(1), 1);
        EXPECT_EQ(page.MarkListBox2->GetMark(4), 2);
        page.MarkListBox1->ClickMark(0, true);
        // Clicking the first mark moved it from 1 to 2 and stored both conditions, the second with
        // its default 1. The attributes were not touched, so their array stays empty.
        EXPECT_EQ(Enemy(1).StateRanks.Count(), 2);
        EXPECT_EQ(Enemy(1).GetStateRank(1), 2);
        EXPECT_EQ(Enemy(1).GetStateRank(2), 1);
        EXPECT_EQ(Enemy(1).AttribRanks.Count(), 0);
        // With false the mark steps the other way, from 2 down to 1. Row 2 is attribute 3, and all
        // five attributes are now stored.
        page.MarkListBox2->ClickMark(2, false);
        EXPECT_EQ(Enemy(1).AttribRanks.Count(), 5);
        EXPECT_EQ(Enemy(1).GetAttribRank(3), 1);
        EXPECT_EQ(Enemy(1).GetAttribRank(5), 2);
    });
    // Conditions added later read B until marked; a longer array shows up to the table.
    Enemy(2).StateRanks.Resize(2, 1);
    // The index counts from 1, so this is the rank of the first condition, shown on row 0 below.
    Enemy(2).StateRanks.Set(1, 4);
    Enemy(2).AttribRanks.Resize(9, 0);
    // The table grows to four conditions while enemy 2 still stores two, so rows 2 and 3 have to
    // fall back on the default.
    zev::DBStatus().Reset(4);
    OnPage([](TFormDataBase& w, TFormEDMonster& page) {
        Select(page, 1);
        EXPECT_EQ(page.MarkListBox1->count(), 4);
        EXPECT_EQ(page.MarkListBox1->GetMark(0), 4);
        EXPECT_EQ(page.MarkListBox1->GetMark(3), 1);
        EXPECT_EQ(page.MarkListBox2->GetMark(4), 0);
        // Showing arrays of the wrong length must not mend them, or just looking at an enemy would
        // count as a change.
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        page.MarkListBox2->ClickMark(0, true);
        // The click cuts the nine stored attribute ranks down to the five the table has.
        EXPECT_EQ(Enemy(2).AttribRanks.Count(), 5);
    });
}

// A drop item above the table and one below zero are treated differently: 7 is shown as none and
// set to 0 in the record, while -3 matches no line and is kept.
TEST_F(MonsterPage, DropItemAndCriticalRateEnableTheirRatesAndKeepThem) {
    Enemy(1).DropItem = 7; // beyond the two items
    Enemy(1).DropChance = 40;
    Enemy(2).DropItem = -3;
    Enemy(2).CanCritical = 1;
    Enemy(2).CriticalRate = 12;
    OnPage([](TFormDataBase& w, TFormEDMonster& page) {
        Select(page, 0);
        EXPECT_EQ(page.ComboBox1->currentText(), QStringLiteral("(无)"));
        EXPECT_EQ(Enemy(1).DropItem, 0);
        // Setting the item to 0 came from showing the enemy and not from the user, so Apply stays
        // off.
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        EXPECT_FALSE(page.DialEdit9->isEnabled());
        // A disabled rate keeps its number, both on the page and in the record, so choosing an
        // item again brings the 40 back.
        EXPECT_EQ(page.DialEdit9->text(), QStringLiteral("40"));
        Choose(page.ComboBox1, 1);
        EXPECT_EQ(Enemy(1).DropItem, 1);
        EXPECT_TRUE(page.DialEdit9->isEnabled());
        EXPECT_TRUE(page.Label9->isEnabled());
        EXPECT_EQ(Enemy(1).DropChance, 40);
        // A value below every line shows none and is kept.
        Select(page, 1);
        EXPECT_EQ(page.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(Enemy(2).DropItem, -3);
        EXPECT_TRUE(page.DialEdit10->isEnabled());
        // Unticking turns the critical rate off but leaves its value of 12, by the same rule as
        // the drop chance.
        page.Component<QCheckBox>("CheckBox1")->click();
        EXPECT_FALSE(page.DialEdit10->isEnabled());
        EXPECT_FALSE(page.Label11->isEnabled());
        EXPECT_EQ(page.DialEdit10->text(), QStringLiteral("12"));
        EXPECT_EQ(Enemy(2).CriticalRate, 12);
        EXPECT_EQ(Enemy(2).CanCritical, 0);
    });
}

TEST_F(MonsterPage, ThePictureIsCentredOverItsBackgroundAndThePickerSetsIt) {
    // A 20 x 10 picture: the body (index 1) inside a one-pixel border of index 0.
    WritePicture(Project / "Monster" / "Slime.png", 20, 10, kBody, 1, kBackground);
    Enemy(1).PictureName = "Slime";
    OnPage([](TFormDataBase& w, TFormEDMonster& page) {
        Select(page, 0);
        // Draws at once instead of waiting for a paint event, so the board can be read on the next
        // line. The same call is needed after each change below.
        page.DrawArea();
        const zev::TCindralBoard& b = page.Board;
        ASSERT_EQ(b.Width(), page.MonsterArea->width());
        ASSERT_EQ(b.Height(), page.MonsterArea->height());
        // The picture is 20 x 10, so half of what is left over on each side is where it starts.
        // Offsets inside the picture are added to this corner.
        const int left = (b.Width() - 20) / 2, top = (b.Height() - 10) / 2;
        // The whole area is filled with the picture's own colour of index 0, so the corner has
        // that colour although the picture does not reach it.
        EXPECT_EQ(b.ScanLine(0)[0], Rgb(kBackground));
        EXPECT_EQ(b.ScanLine(top + 5)[left + 10], Rgb(kBody));
        // The border is one pixel wide, so the body starts at (1, 1) within the picture. This pins
        // the position exactly, where a pixel in the middle would allow for a shift.
        EXPECT_EQ(b.ScanLine(top + 1)[left + 1], Rgb(kBody));
        EXPECT_EQ(b.ScanLine(top)[left + 1], Rgb(kBackground));     // the border is not drawn
        EXPECT_EQ(b.ScanLine(top + 1)[left - 1], Rgb(kBackground)); // left of the sheet
        // Copied before the next drawing overwrites it, to compare with the translucent result.
        const uint16_t opaque = b.ScanLine(top + 5)[left + 10];
        // "半透明" blends the body at 160 over the background.
        page.Component<QCheckBox>("CheckBox3")->click();
        page.DrawArea();
        const uint16_t blended = page.Board.ScanLine(top + 5)[left + 10];
        EXPECT_NE(blended, opaque);
        EXPECT_NE(blended, Rgb(kBackground));
        EXPECT_EQ(Enemy(1).Translucent, 1);
        // The picker (button or double click) takes the name and hue on OK.
        TModalScript modal;
        modal.Then<zev::TFormSelMonster>([](zev::TFormSelMonster& picker) {
            picker.FileName = "Bat";
            picker.Hue = 120;
            return int(zev::mrOk);
        });
        // The new name and hue reach the record when the picker returns OK. The double click
        // further down opens the same picker, this time answered with Cancel.
        page.Component<QPushButton>("BitBtn1")->click();
        EXPECT_EQ(Enemy(1).PictureName, "Bat");
        EXPECT_EQ(Enemy(1).Hue, 120);
        modal.Then<zev::TFormSelMonster>([](zev::TFormSelMonster&) { return int(zev::mrCancel); });
        QTest::mouseDClick(page.MonsterArea, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(modal.Pending(), 0u);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // A missing picture: a black area.
        page.DrawArea();
        // The name is now "Bat", for which this test wrote no picture. The area turns black and
        // does not keep the last picture or its background.
        EXPECT_EQ(page.Board.ScanLine(top + 5)[left + 10], 0);
    });
}

TEST_F(MonsterPage, WalkingOverTheEnemiesWritesNothing) {
    // These references all point to entries that exist, so showing them has nothing to correct. A
    // drop item of 7 would not do here, as the page sets that to 0.
    Enemy(2).DropItem = 2;
    Enemy(2).Actions[0].ActionKind = 2;
    Enemy(2).Actions[0].TransformInto = 1;
    Save();
    const Bytes before = SavedFile();
    // The records are also compared in memory, which catches a change made without turning Apply
    // on and names the enemy it happened to.
    std::vector<zev::TBytes> records;
    for (int id = 1; id <= 3; ++id) records.push_back(StreamBytes(Enemy(id)));
    OnPage(
        [&](TFormDataBase& w, TFormEDMonster& page) {
            for (int row = 0; row < 3; ++row) Select(page, row);
            for (int id = 1; id <= 3; ++id) EXPECT_EQ(StreamBytes(Enemy(id)), records[size_t(id - 1)]) << id;
            EXPECT_FALSE(w.ButtonApply->isEnabled());
        },
        zev::mrOk);
    EXPECT_EQ(SavedFile(), before);
}

TEST_F(MonsterPage, CopyAndPasteAnEnemyGivesAnEqualRecord) {
    Enemy(1).Gold = 321;
    // Stored ranks give the record an array besides its actions, so the copy has to carry lists as
    // well as plain fields.
    Enemy(1).SetStateRankCount(2);
    OnPage([](TFormDataBase&, TFormEDMonster& page) {
        Select(page, 0);
        page.Menu_DataCopyClick();
        Select(page, 2);
        page.Menu_DataPasteClick();
        zev::TMemoryStream a, b;
        Enemy(1).SaveToStream(a);
        zev::TNoxMonsterItem& pasted = Enemy(3);
        // The id is part of the saved bytes and rightly differs after a paste. It is borrowed for
        // the comparison and put back at once, because enemy 3 is still on the open page.
        pasted.Id = 1; // compare the records, not their ids
        pasted.SaveToStream(b);
        pasted.Id = 3;
        EXPECT_EQ(a.Bytes(), b.Bytes());
        EXPECT_EQ(Ratings(Enemy(3)), (std::vector<int>{11, 22, 33}));
        // Three pasted actions and the empty row, so the page shows the new record and not the one
        // it had before.
        EXPECT_EQ(page.ListView1->topLevelItemCount(), 4);
    });
}

TEST_F(MonsterPage, F4AndF5MoveThroughTheEnemies) {
    OnPage([](TFormDataBase& w, TFormEDMonster& page) {
        Select(page, 0);
        QApplication::setActiveWindow(&w);
        // The focus is looked up for each key, since moving to another enemy may change it; with
        // no focus the window gets the key. Handling the pending events afterwards lets the move
        // finish before the checks.
        const auto key = [&w](Qt::Key k) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, k);
            QCoreApplication::processEvents();
        };
        key(Qt::Key_F5);
        EXPECT_EQ(page.CurrentIndex(), 1);
        EXPECT_EQ(page.Component<QLineEdit>("OverEdit1")->text(), QStringLiteral("Bat"));
        key(Qt::Key_F4);
        EXPECT_EQ(page.CurrentIndex(), 0);
    });
}

// An enemy can come with more actions than the limit of 500. The page shows them all and drops
// none; it just refuses to add.
TEST_F(MonsterPage, MoreActionsThanTheLimitAreShownAndNoneIsAdded) {
    SetActions(Enemy(1), std::vector<int>(503, 40));
    zev::TNoxMonsterActItem pasted;
    pasted.CopyToClipboard(kActionFormat);
    OnPage([](TFormDataBase& w, TFormEDMonster& page) {
        Select(page, 0);
        EXPECT_EQ(page.ListView1->topLevelItemCount(), 504);
        page.ListView1->SelectRow(503);
        EXPECT_FALSE(ItemOn(page, TRowCommand::Edit));
        EXPECT_FALSE(ItemOn(page, TRowCommand::Paste));
        // Row 502 is the last real action. Copying and deleting do not lengthen the list, so they
        // work above the limit as well.
        page.ListView1->SelectRow(502);
        EXPECT_TRUE(ItemOn(page, TRowCommand::Copy));
        QTest::keyClick(page.ListView1, Qt::Key_Delete);
        // One is removed and 502 remain: the list is not cut down to the limit.
        EXPECT_EQ(Enemy(1).Actions.Count(), 502);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

// The action pattern dialog, opened by "编辑模式" on a row of enemy 1 (the empty row: 3).
class MonsterActDialog : public MonsterPage {
protected:
    // Runs the dialog on the row; the step works it and answers its result.
    void Edit(int row, const std::function<int(TFormEDMonsterAct&)>& step) {
        // The step must close the dialog itself and return its result. The page is then closed
        // with Cancel, but an action taken over by OK stays in memory, so tests check it after
        // this returns.
        OnPage([&](TFormDataBase&, TFormEDMonster& page) {
            Select(page, 0);
            page.ListView1->SelectRow(row);
            TModalScript modal;
            modal.Then<TFormEDMonsterAct>(step);
            page.Menu_ActItemEditClick();
            EXPECT_EQ(modal.Pending(), 0u);
        });
    }
    // A fresh reference into the actions of enemy 1. Taking it anew after an edit avoids holding
    // on to one from before the list changed.
    static zev::TNoxMonsterActItem& Action(int index) { return Enemy(1).Actions[index]; }
    static void ChooseType(TFormEDMonsterAct& d, int type) { Choose(d.ComboBox4, type); }
};

// Choosing another type puts the lowest and highest value of that type into the action, so numbers
// from the old type do not linger in the new one.
TEST_F(MonsterActDialog, ATypeChangeTakesTheBoundsOfItsRange) {
    Edit(0, [](TFormEDMonsterAct& d) {
        struct TCase {
            int Type;
            int32_t A, B;
        };
        // The order matters: each entry differs from the type before it. Type 3 gives 1 to 8, type
        // 2 gives 0 and 0, type 6 gives 1 to 99.
        for (const TCase& c : {TCase{3, 1, 8}, TCase{2, 0, 0}, TCase{6, 1, 99}}) {
            SCOPED_TRACE(c.Type);
            ChooseType(d, c.Type);
            EXPECT_EQ(d.Action.ConditionKind, c.Type);
            EXPECT_EQ(d.Action.ConditionMin, c.A);
            EXPECT_EQ(d.Action.ConditionMax, c.B);
            EXPECT_TRUE(d.DialEdit1->isVisible());
        }
        EXPECT_EQ(d.Label1->text(), QStringLiteral("以上"));
        // The same type again changes nothing.
        d.DialEdit1->SetValue(5);
        ChooseType(d, 6);
        // The 5 just entered survives. Had choosing the same type counted as a change, it would be
        // back at 1.
        EXPECT_EQ(d.Action.ConditionMin, 5);
        EXPECT_EQ(d.Action.ConditionMax, 99);
        // The switch type shows its box and hides the values.
        ChooseType(d, 1);
        EXPECT_TRUE(d.DashBox3->isVisible());
        EXPECT_FALSE(d.DialEdit1->isVisible());
        EXPECT_EQ(d.Label2->text(), QStringLiteral("为 ON"));
        return ClickCancel(d);
    });
}

TEST_F(MonsterActDialog, ARangeBelowItsLowerBoundRefusesOk) {
    Edit(0, [this](TFormEDMonsterAct& d) {
        // Type 4 has a lower and an upper value, so 80 to 20 is a range that runs backwards.
        ChooseType(d, 4);
        d.DialEdit1->SetValue(80);
        d.DialEdit2->SetValue(20);
        // The button is clicked directly because the dialog must stay open: the refusal shows a
        // message and gives control back to the step.
        d.ButtonOk->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"行动条件值范围错误。"}));
        // Turns 0x+0 is taken.
        ChooseType(d, 2);
        // Changing to type 2 replaced 80 and 20 by 0 and 0, so nothing runs backwards any more and
        // OK is accepted.
        return ClickOk(d);
    });
    EXPECT_EQ(Action(0).ConditionKind, 2);
    EXPECT_EQ(Action(0).ConditionMin, 0);
    EXPECT_EQ(Action(0).ConditionMax, 0);
    // Still the one message from the refused attempt, so the accepted OK was silent.
    EXPECT_EQ(Boxes.Texts().size(), 1u);
}

TEST_F(MonsterActDialog, AStoredValueOutsideItsRangeIsWrittenBackClamped) {
    // The own HP condition runs from 0 to 100, so 120 is out of range while 100 just fits.
    Action(1).ConditionKind = 4;
    Action(1).ConditionMin = 120;
    Action(1).ConditionMax = 100;
    Edit(1, [](TFormEDMonsterAct& d) {
        EXPECT_EQ(d.DialEdit1->text(), QStringLiteral("100"));
        // The clamped 100 is already in the dialog's working copy, before any key is pressed. The
        // enemy's record still has 120, and Cancel leaves it that way.
        EXPECT_EQ(d.Action.ConditionMin, 100);
        EXPECT_EQ(d.GroupBox4->Caption(), QStringLiteral("自已的HP值"));
        return ClickCancel(d);
    });
    EXPECT_EQ(Action(1).ConditionMin, 120); // only OK stores it
}

// The dialog remembers its working action after it closes, whichever button closed it, and offers
// that as the start for the empty row.
TEST_F(MonsterActDialog, TheLastWorkingActionStartsTheNextNewOneEvenAfterCancel) {
    zev::DBMonster().GetById(3)->Name = "Dragon";
    Edit(0, [](TFormEDMonsterAct& d) {
        d.RadioButton3->click();
        Choose(d.ComboBox3, 2);
        EXPECT_EQ(d.Action.TransformInto, 3);
        return ClickCancel(d);
    });
    Edit(3, [](TFormEDMonsterAct& d) {
        EXPECT_TRUE(d.RadioButton3->isChecked());
        // Just the list that belongs to the chosen kind is enabled, so the remembered kind shows
        // in the lists as well as in the radio button.
        EXPECT_TRUE(d.ComboBox3->isEnabled());
        EXPECT_FALSE(d.ComboBox1->isEnabled());
        EXPECT_EQ(d.ComboBox3->currentText(), QStringLiteral("Dragon"));
        return ClickCancel(d);
    });
    // Both runs were cancelled, so the remembered action was offered but never added.
    EXPECT_EQ(Enemy(1).Actions.Count(), 3);
}

// An action has three switch ids, one for turning on, one for turning off and one for its
// condition. A box that is disabled or points to no switch shows no text, but the id behind it is
// kept.
TEST_F(MonsterActDialog, SwitchBoxes) {
    Action(0).SwitchOnAfter = 1;
    Action(0).SwitchOnId = 4;
    Action(0).ConditionKind = 1;
    Action(0).ConditionSwitch = 9; // no such switch: an empty box, the id kept
    Edit(0, [](TFormEDMonsterAct& d) {
        EXPECT_EQ(d.DashBox1->Text(), QStringLiteral("0004:Gate"));
        EXPECT_TRUE(d.DashBox3->Text().isEmpty());
        EXPECT_EQ(d.Action.ConditionSwitch, 9);
        // The action does not turn a switch off, so this box starts out disabled.
        EXPECT_FALSE(d.DashBox2->isEnabled());
        // Unticked, the ON box is disabled and emptied; the id stays.
        d.CheckBox1->click();
        EXPECT_FALSE(d.DashBox1->isEnabled());
        EXPECT_TRUE(d.DashBox1->Text().isEmpty());
        EXPECT_EQ(d.Action.SwitchOnId, 4);
        // The condition switch's picker opens centred on the dialog.
        TModalScript picker;
        picker.Then<zev::TFormSelSwitch>([&d](zev::TFormSelSwitch& p) {
            // The distance is the sum of the horizontal and vertical offsets between the two
            // centres; up to 8 pixels are allowed for the window frames and rounding.
            EXPECT_LE((p.frameGeometry().center() - d.frameGeometry().center()).manhattanLength(), 8);
            p.SelectedId = 4;
            return int(zev::mrOk);
        });
        d.DashBox3->findChild<QAbstractButton*>()->click();
        EXPECT_EQ(d.Action.ConditionSwitch, 4);
        EXPECT_EQ(d.DashBox3->Text(), QStringLiteral("0004:Gate"));
        // The picker chose a switch but reported no change to the database, so the flag stays
        // down. Choosing alone is an edit of the action.
        EXPECT_FALSE(d.DbChanged);
        return ClickOk(d);
    });
    EXPECT_EQ(Action(0).ConditionSwitch, 4);
    // Unticking is stored as 0 while the id 4 stays, so ticking the box again later would find the
    // same switch.
    EXPECT_EQ(Action(0).SwitchOnAfter, 0);
    EXPECT_EQ(Action(0).SwitchOnId, 4);
}

// Each case damages one action, looks at what the dialog shows, and then presses OK without
// editing. What OK stores tells which values are corrected by being shown and which are kept.
TEST_F(MonsterActDialog, DamagedValuesShowWithoutWritingUntilEdited) {
    // Set changes the stored action before the dialog opens, Check looks at the open dialog, and
    // AfterOk looks at the stored action once it has closed.
    struct TCase {
        const char* What;
        std::function<void(zev::TNoxMonsterActItem&)> Set;
        std::function<void(TFormEDMonsterAct&)> Check;
        std::function<void(const zev::TNoxMonsterActItem&)> AfterOk;
    };
    const TCase cases[] = {
        {"a kind of no radio: the first checked, every list disabled, the kind kept",
         [](zev::TNoxMonsterActItem& a) { a.ActionKind = 5; },
         [](TFormEDMonsterAct& d) {
             // With kind 5 the first button is checked for want of a better one, but the record is
             // not changed to match. The disabled lists show that no real kind is in force.
             EXPECT_TRUE(d.RadioButton1->isChecked());
             for (QComboBox* combo : {d.ComboBox1, d.ComboBox2, d.ComboBox3}) EXPECT_FALSE(combo->isEnabled());
         },
         [](const zev::TNoxMonsterActItem& a) { EXPECT_EQ(a.ActionKind, 5); }},
        {"a skill beyond the table: line 0, id 1", [](zev::TNoxMonsterActItem& a) { a.ActionKind = 1, a.SkillId = 9; },
         [](TFormEDMonsterAct& d) {
             // The table has two skills, so 9 falls back to the first line, and the list writes
             // the id of that line into the action.
             EXPECT_EQ(d.ComboBox2->currentIndex(), 0);
             EXPECT_EQ(d.Action.SkillId, 1);
         },
         [](const zev::TNoxMonsterActItem& a) { EXPECT_EQ(a.SkillId, 1); }},
        {"a skill below 1: no line, kept", [](zev::TNoxMonsterActItem& a) { a.ActionKind = 1, a.SkillId = -2; },
         [](TFormEDMonsterAct& d) { EXPECT_EQ(d.ComboBox2->currentIndex(), -1); },
         [](const zev::TNoxMonsterActItem& a) { EXPECT_EQ(a.SkillId, -2); }},
        {"a basic action beyond the list: 0", [](zev::TNoxMonsterActItem& a) { a.BasicAction = 12; },
         [](TFormEDMonsterAct& d) { EXPECT_EQ(d.ComboBox1->currentIndex(), 0); },
         [](const zev::TNoxMonsterActItem& a) { EXPECT_EQ(a.BasicAction, 0); }},
        {"a type of no line: nothing shown, type and values kept",
         [](zev::TNoxMonsterActItem& a) { a.ConditionKind = 9, a.ConditionMin = 500, a.ConditionMax = -3; },
         [](TFormEDMonsterAct& d) {
             EXPECT_EQ(d.ComboBox4->currentIndex(), -1);
             for (QWidget* w : {static_cast<QWidget*>(d.DialEdit1), static_cast<QWidget*>(d.Label2),
                                static_cast<QWidget*>(d.DashBox3)})
                 EXPECT_FALSE(w->isVisible());
             // Minimum 500 and maximum -3 run backwards, yet OK is accepted below: with a type
             // that has no line, the range is neither shown nor checked.
             EXPECT_EQ(d.Action.ConditionMin, 500);
         },
         [](const zev::TNoxMonsterActItem& a) {
             EXPECT_EQ(a.ConditionKind, 9);
             EXPECT_EQ(a.ConditionMin, 500);
             EXPECT_EQ(a.ConditionMax, -3);
         }},
        // A value is written back only when showing it changes its edit's text (the
        // layout has shown the type's bounds, the rating edit its 1).
        {"own HP from -5: the edit's 0 stays, -5 kept",
         [](zev::TNoxMonsterActItem& a) { a.ConditionKind = 4, a.ConditionMin = -5, a.ConditionMax = 50; },
         [](TFormEDMonsterAct& d) {
             // The lower edit already shows the bound 0 when -5 arrives. Clamped to 0, it leaves
             // the text as it was, so nothing is written back and the action keeps -5.
             EXPECT_EQ(d.DialEdit1->text(), QStringLiteral("0"));
             EXPECT_EQ(d.DialEdit2->text(), QStringLiteral("50"));
             EXPECT_EQ(d.Action.ConditionMin, -5);
         },
         [](const zev::TNoxMonsterActItem& a) {
             EXPECT_EQ(a.ConditionMin, -5);
             EXPECT_EQ(a.ConditionMax, 50);
         }},
        {"enemies up to 12: the edit's 8 stays, 12 kept",
         [](zev::TNoxMonsterActItem& a) { a.ConditionKind = 3, a.ConditionMin = 2, a.ConditionMax = 12; },
         [](TFormEDMonsterAct& d) {
             // The same on the upper side: the edit stands at the bound 8, and 12 clamps to 8 as
             // well.
             EXPECT_EQ(d.DialEdit2->text(), QStringLiteral("8"));
             EXPECT_EQ(d.Action.ConditionMax, 12);
         },
         [](const zev::TNoxMonsterActItem& a) {
             EXPECT_EQ(a.ConditionMin, 2);
             EXPECT_EQ(a.ConditionMax, 12);
         }},
        {"own MP from 130: the edit's 0 becomes 100, written back",
         [](zev::TNoxMonsterActItem& a) { a.ConditionKind = 5, a.ConditionMin = 130, a.ConditionMax = 100; },
         [](TFormEDMonsterAct& d) {
             // Here the text does change, from the bound 0 to the clamped 100, and the change
             // carries 100 into the action.
             EXPECT_EQ(d.DialEdit1->text(), QStringLiteral("100"));
             EXPECT_EQ(d.Action.ConditionMin, 100);
         },
         [](const zev::TNoxMonsterActItem& a) { EXPECT_EQ(a.ConditionMin, 100); }},
        {"a rating of 0: the edit's 1 stays, 0 kept", [](zev::TNoxMonsterActItem& a) { a.Priority = 0; },
         [](TFormEDMonsterAct& d) {
             // The rating edit starts at 1, its lowest value, so a stored 0 is clamped to what is
             // already shown. The rating of 150 in the next case changes the text to 100 and is
             // written back.
             EXPECT_EQ(d.DialEdit3->text(), QStringLiteral("1"));
             EXPECT_EQ(d.Action.Priority, 0);
         },
         [](const zev::TNoxMonsterActItem& a) { EXPECT_EQ(a.Priority, 0); }},
        {"a rating of 150: shown 100, written back", [](zev::TNoxMonsterActItem& a) { a.Priority = 150; },
         [](TFormEDMonsterAct& d) {
             EXPECT_EQ(d.DialEdit3->text(), QStringLiteral("100"));
             EXPECT_EQ(d.Action.Priority, 100);
         },
         [](const zev::TNoxMonsterActItem& a) { EXPECT_EQ(a.Priority, 100); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The list is built anew, because the case before has stored its damaged action through
        // OK.
        SetActions(Enemy(1), {11, 22, 33});
        c.Set(Action(0));
        Edit(0, [&](TFormEDMonsterAct& d) {
            c.Check(d);
            // Odd values are taken without a message when the dialog opens, whether or not they
            // were corrected.
            EXPECT_TRUE(Boxes.Texts().empty());
            return ClickOk(d);
        });
        // Checked after the page has closed as well, on the enemy's own record and not on the
        // dialog's copy.
        c.AfterOk(Action(0));
    }
}

TEST_F(MonsterActDialog, OkOnAnUnchangedActionKeepsItsBytes) {
    // A reference into the list, still good after OK because an edited row is written in place and
    // the list does not grow.
    auto& a = Action(1);
    a.ActionKind = 2;
    a.TransformInto = 2;
    // Type 3 runs from 1 to 8, so 2 to 5 fits and nothing is clamped. Together with an existing
    // enemy and an existing switch, this gives the dialog no value to correct.
    a.ConditionKind = 3;
    a.ConditionMin = 2;
    a.ConditionMax = 5;
    a.SwitchOffAfter = 1;
    a.SwitchOffId = 4;
    // Streams the action anew at each call, so the second call sees what OK has stored. Comparing
    // bytes covers the whole record, including fields this test never names.
    const auto bytes = [&a] { return StreamBytes(a); };
    const zev::TBytes before = bytes();
    Edit(1, [](TFormEDMonsterAct& d) { return ClickOk(d); });
    EXPECT_EQ(bytes(), before);
}

} // namespace
} // namespace zevtest
