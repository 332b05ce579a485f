// The battle command dialog: it edits a working copy of the battle settings'
// commands, which OK puts in place of the commands and Cancel drops; its list keys and
// menu act on the copy; F4 and F5 go round the ends.
#include "database/DataBaseFixture.h"

#include "database/actors/SelBattleCMD.h"

#include "controls/DataMultiCopy.h"
#include "controls/DialEdits.h"
#include "controls/SmartListBox.h"
#include "platform/Clipboard.h"
#include "platform/Cp936.h"

#include "ZEV_RT/ND_Battle.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zevtest {
namespace {

using zev::TFormSelBattleCMD;

// Three commands, with names held as CP936 bytes, form the starting state. Each run makes a new
// dialog, so whatever passes from one run to the next goes through the commands or through
// DataBaseMemory.
class SelBattleCMD : public TDataBaseFixture {
protected:
    SelBattleCMD() {
        auto& commands = zev::DBBattle().Commands;
        commands.Reset(3);
        const std::pair<const char*, int> rows[] = {
            {"攻击", zev::bckAttack}, {"魔法", zev::bckSkills}, {"逃走", zev::bckEscape}};
        for (int i = 0; i < 3; ++i) {
            commands[i].Name = zev::Utf8ToCp936(rows[i].first);
            commands[i].Kind = rows[i].second;
        }
    }
    // The commands as one byte stream, so a comparison notices a change in any saved field, not
    // just in the name and kind.
    static zev::TBytes Stored() { return StreamBytes(zev::DBBattle().Commands); }
    // Runs the dialog with a step; answers the result.
    int RunDialog(const std::function<int(TFormSelBattleCMD&)>& step) {
        TFormSelBattleCMD dialog(&Owner);
        return RunModally<TFormSelBattleCMD>(dialog, step);
    }
};

TEST_F(SelBattleCMD, ShowsTheEntryAndOkUnchangedKeepsEveryByte) {
    const zev::TBytes before = Stored();
    const int result = RunDialog([](TFormSelBattleCMD& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("战斗指令"));
        Select(d, 2);
        // The label counts from 1 and pads to four digits: row 2 gives 0003.
        EXPECT_EQ(d.Label1->text(), QStringLiteral("0003:"));
        EXPECT_EQ(zevtest::Find<QLineEdit>(d, "OverEdit1")->text(), QString::fromUtf8("逃走"));
        EXPECT_EQ(zevtest::Find<QComboBox>(d, "ComboBox")->currentIndex(), int(zev::bckEscape));
        // Selecting a row fills the edit and the combo box, and that filling must not count as an
        // edit.
        EXPECT_FALSE(d.Changed);
        return ClickOk(d);
    });
    EXPECT_EQ(result, zev::mrOk);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(zev::DataBaseMemory().BattleCommand.ItemIndex, 2);
}

TEST_F(SelBattleCMD, EditsReachTheCommandsOnlyThroughOk) {
    // Cancel goes first, so the OK pass still starts from the unedited commands.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        const zev::TBytes before = Stored();
        // Set again in each pass, because an accepted dialog overwrites the remembered row.
        zev::DataBaseMemory().BattleCommand = {0, 1};
        bool changed = false;
        RunDialog([&](TFormSelBattleCMD& d) {
            EXPECT_EQ(d.DataList->currentRow(), 1); // the remembered position
            auto* name = zevtest::Find<QLineEdit>(d, "OverEdit1");
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("ABCDEFGHIJKL")); // 12 bytes typed: 10 are taken
            zevtest::Find<QComboBox>(d, "ComboBox")->setCurrentIndex(zev::bckItems);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // the signal is raised by hand.
            zevtest::Find<QComboBox>(d, "ComboBox")->activated(zev::bckItems); // the user's choice
            // Leaving row 1 before closing shows that its edits are held in the working copy and
            // not just in the controls. It also makes 0 the row that OK remembers.
            Select(d, 0);
            changed = d.Changed;
            return ok ? ClickOk(d) : ClickCancel(d);
        });
        EXPECT_TRUE(changed);
        if (!ok) {
            EXPECT_EQ(Stored(), before);
            EXPECT_EQ(zev::DataBaseMemory().BattleCommand.ItemIndex, 1); // Cancel stores nothing
            continue;
        }
        const auto& second = zev::DBBattle().Commands[1];
        EXPECT_EQ(second.Name, "ABCDEFGHIJ");
        EXPECT_EQ(second.Kind, zev::bckItems);
        EXPECT_EQ(zev::DataBaseMemory().BattleCommand.ItemIndex, 0);
    }
}

TEST_F(SelBattleCMD, F4AndF5GoRoundTheEnds) {
    RunDialog([](TFormSelBattleCMD& d) {
        Select(d, 2);
        // With three rows, the step after row 2 is row 0, and the step before row 0 is row 2.
        // Moving alone leaves Changed off.
        d.SelectNext();
        EXPECT_EQ(d.DataList->currentRow(), 0);
        EXPECT_EQ(d.Label1->text(), QStringLiteral("0001:"));
        d.SelectPrevious();
        EXPECT_EQ(d.DataList->currentRow(), 2);
        EXPECT_FALSE(d.Changed);
        return ClickCancel(d);
    });
}

TEST_F(SelBattleCMD, TheMenuActsOnTheCopy) {
    const zev::TBytes before = Stored();
    RunDialog([&before](TFormSelBattleCMD& d) {
        Select(d, 0);
        QTest::keyClick(d.DataList, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(zev::Clipboard().Has(589));
        EXPECT_FALSE(d.Changed); // copying changes nothing
        Select(d, 2);
        QTest::keyClick(d.DataList, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.Table().Items(2)->Name, zev::Utf8ToCp936("攻击"));
        EXPECT_TRUE(d.Changed);
        QTest::keyClick(d.DataList, Qt::Key_Delete);
        // Delete empties the entry but keeps its row, so index 2 can still be read.
        EXPECT_EQ(d.Table().Items(2)->Name, "");
        MultiCopy(d, 1, 2);
        Select(d, 2);
        QTest::keyClick(d.DataList, Qt::Key_V, Qt::ControlModifier);
        // Two entries pasted at row 2 of three need rows 2 and 3, so the table is lengthened by
        // one.
        EXPECT_EQ(d.Table().Count(), 4); // the copy grew
        EXPECT_EQ(d.DataList->count(), 4);
        // Checked while the dialog is still open: the edits so far have not touched the real
        // commands.
        EXPECT_EQ(Stored(), before);
        return ClickCancel(d);
    });
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(zev::DBBattle().Commands.Count(), 3);
}

} // namespace
} // namespace zevtest
