// The declared dialogs of this round through Execute: what a new command writes, what
// is remembered and when, a line's values kept unclamped, the combo boxes' fallback,
// enabling that empties or keeps, the variable picker's exchange, help.
#include "events/EvCmdTestSupport.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/SmartListBox.h"
#include "controls/TablePicker.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/EvCmdCatalog.h"
#include "events/pickers/SelVariable.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zevtest;

namespace {

// Held as function pointers, these two serve both as a whole script step, as in script.Then(Ok),
// and as the last call of a longer step, as in return Ok(f).
constexpr auto Ok = &ClickOk;
constexpr auto Cancel = &ClickCancel;

using EvCmdDialogs = TEvCmdTest;

// Chooses variable Id in the variable picker and confirms it.
int PickVariable(TFormSelVariable& picker, int id) {
    // Ids start at 1 and list rows at 0, so variable 7 sits in row 6.
    picker.DataList->setCurrentRow(id - 1);
    // Setting the current row from code emits no click signal in Qt, so the click handler is
    // called by hand before the picker is confirmed.
    picker.DataListClick();
    Find<QPushButton>(picker, "ButtonOk")->click();
    // The button's click runs its handlers before it returns, so the result read here is the one
    // the confirmation has set.
    return picker.result();
}

// Run on an empty list makes a new command. OK with nothing touched writes one line at indent 0,
// for example 10, 0 for 11410. The number of values is also held against the catalogue, so a
// parameter added on one side alone shows up here.
TEST_F(EvCmdDialogs, NewCommandsConfirmedAtOnceWriteTheirStartValues) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
    };
    for (const TCase& c :
         {TCase{10310, {0, 0, 1}}, TCase{10320, {0, 0, 1, 0, 1}}, TCase{10330, {0, 0, 1}}, TCase{11410, {10, 0}}}) {
        TModalScript script;
        script.Then(Ok);
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(c.Code, lines)) << c.Code;
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{c.Code, 0, c.Params, ""}})) << c.Code;
        EXPECT_EQ(int(c.Params.size()), FindEvCmd(c.Code)->ParamCount) << c.Code;
    }
}

// The codes come from the list of dialogs and not from a fixed table, so a newly declared command
// is covered without a change here.
TEST_F(EvCmdDialogs, EveryDeclaredDialogWritesTheCataloguesParameterCount) {
    for (int code : EvCmdDialogCodes()) {
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, &Owner);
        auto* declared = dynamic_cast<TFormEvCmdDecl*>(dialog.get());
        // The cast gives null for a dialog that is not built from a declaration. Such a dialog is
        // skipped, as is a declared one with a picker.
        if (!declared || declared->Decl().Picker) continue;
        TModalScript script;
        script.Then(Ok);
        TNoxEventScriptList lines;
        // A dialog whose OK waits for a text is given a line that has one.
        if (declared->Decl().OkNeedsText) lines = Script({{code, 0, {}, "x"}});
        // Execute is called on the dialog itself here, not through Run, so its list has to be set
        // first. The dialog holds a pointer to the local list, which must stay alive during the
        // call.
        declared->Script = &lines;
        ASSERT_TRUE(declared->Execute()) << code;
        // A block command adds its companions after its line.
        if (FindEvCmd(code)->Block) ASSERT_GE(lines.Count(), 1) << code;
        else ASSERT_EQ(lines.Count(), 1) << code;
        EXPECT_EQ(lines.Lines(0).ParamCount(), FindEvCmd(code)->ParamCount) << code;
    }
}

// Three runs of a new 10310 share the remembered values: the first confirms 1, 1, 7, the second
// changes a choice and cancels, and the third confirms untouched. If Cancel remembered its change,
// the third line would begin with 0.
TEST_F(EvCmdDialogs, OkRemembersTheValuesForTheNextNewCommandCancelDoesNot) {
    {
        TModalScript script;
        // The second step is played inside the first. ButtonClick opens the variable picker, which
        // takes the next step of the script, and returns once the picker has closed, so the text
        // can be checked on the following line.
        script
            .Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
                Find<QRadioButton>(f, "RadioButtonA2")->click();
                Find<QRadioButton>(f, "RadioButtonB2")->click();
                Find<TDashBox>(f, "DashBox1")->ButtonClick();
                EXPECT_EQ(Find<TDashBox>(f, "DashBox1")->Text(), QStringLiteral("0007"));
                return Ok(f);
            })
            .Then<TFormSelVariable>([](TFormSelVariable& picker) { return PickVariable(picker, 7); });
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(10310, lines));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10310, 0, {1, 1, 7}, ""}}));
    }
    {
        // Opens with those; a change cancelled is not remembered.
        TModalScript script;
        script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            EXPECT_TRUE(Find<QRadioButton>(f, "RadioButtonA2")->isChecked());
            EXPECT_TRUE(Find<QRadioButton>(f, "RadioButtonB2")->isChecked());
            // With the amount taken from a variable the number field is disabled and shows
            // nothing, not a stale number.
            EXPECT_FALSE(Find<TDialEdit>(f, "DialEdit1")->isEnabled());
            EXPECT_TRUE(Find<TDialEdit>(f, "DialEdit1")->text().isEmpty());
            Find<QRadioButton>(f, "RadioButtonA1")->click();
            return Cancel(f);
        });
        TNoxEventScriptList lines;
        EXPECT_FALSE(Run(10310, lines));
        EXPECT_EQ(lines.Count(), 0);
    }
    {
        TModalScript script;
        script.Then(Ok);
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(10310, lines));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10310, 0, {1, 1, 7}, ""}}));
    }
}

// One script serves both runs: its first step confirms the edited line and its second answers the
// new command. The new command opens with 55 and the second choice, which come from the edited
// line and not from the start values 10 and 0.
TEST_F(EvCmdDialogs, OkOnAReEditRemembersItsValues) {
    TModalScript script;
    script.Then(Ok).Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        EXPECT_TRUE(Find<QRadioButton>(f, "RadioButton2")->isChecked());
        EXPECT_EQ(Find<TDialEdit>(f, "DialEdit1")->text(), QStringLiteral("55"));
        return Ok(f);
    });
    TNoxEventScriptList edited = Script({{11410, 2, {55, 1}, ""}});
    EXPECT_TRUE(Run(11410, edited));
    TNoxEventScriptList fresh;
    EXPECT_TRUE(Run(11410, fresh));
    EXPECT_EQ(Lines(fresh), (std::vector<TEvLine>{{11410, 0, {55, 1}, ""}}));
}

// The given line has indent 3. Cancel has to leave even that as it was, so the scripts are
// compared byte by byte, while OK writes the same parameters at indent 0.
TEST_F(EvCmdDialogs, CancelLeavesTheLinesAsTheyWereAndOkWritesAtIndentZero) {
    const std::vector<TEvLine> given = {{10310, 3, {1, 0, 250}, ""}};
    {
        TModalScript script;
        script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            // A real change is made before the cancel; without it the comparison would also pass
            // if Cancel wrote the controls back.
            Find<QRadioButton>(f, "RadioButtonA1")->click();
            return Cancel(f);
        });
        TNoxEventScriptList lines = Script(given);
        EXPECT_FALSE(Run(10310, lines));
        EXPECT_EQ(ScriptBytes(lines), ScriptBytes(Script(given)));
    }
    TModalScript script;
    script.Then(Ok);
    TNoxEventScriptList lines = Script(given);
    EXPECT_TRUE(Run(10310, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10310, 0, {1, 0, 250}, ""}}));
    // The caller inserts the lines at the selected line of indent 3.
    TNoxEventScriptList page = Script({{12410, 3, {}, ""}, {0, 0, {}, ""}});
    // The line goes in with indent 0 and comes out with 3, the indent of the page's line at that
    // place, so the dialog need not know how deep the command stands.
    page.InsertLines(0, lines, 0);
    EXPECT_EQ(page.Lines(0).Indent, 3);
    EXPECT_EQ(page.Lines(0).Code, 10310);
}

// The field can show no more than 999999, but OK on an untouched field writes the 5000000 that was
// read. Opening and confirming a line must not alter a value merely because its control cannot
// show it.
TEST_F(EvCmdDialogs, AValueOfTheLineStaysUnclampedUntilItsControlChanges) {
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        EXPECT_EQ(Find<TDialEdit>(f, "DialEdit1")->text(), QStringLiteral("999999"));
        return Ok(f);
    });
    TNoxEventScriptList lines = Script({{10310, 0, {0, 0, 5000000}, ""}});
    EXPECT_TRUE(Run(10310, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10310, 0, {0, 0, 5000000}, ""}}));
}

// The combo box has 20 entries and the line asks for item 30, so index 0 is selected. Unlike an
// oversized number, the missing item is not kept: OK writes 1, the id of the first entry, and
// leaves the other parameters alone.
TEST_F(EvCmdDialogs, AnItemTheTableLacksFallsBackToTheFirst) {
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        auto* combo = Find<QComboBox>(f, "ComboBox1");
        EXPECT_EQ(combo->count(), 20);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(combo->currentText(), QStringLiteral("Item1"));
        return Ok(f);
    });
    TNoxEventScriptList lines = Script({{10320, 0, {0, 0, 30, 0, 2}, ""}});
    EXPECT_TRUE(Run(10320, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10320, 0, {0, 0, 1, 0, 2}, ""}}));
}

TEST_F(EvCmdDialogs, TheChoiceNotTakenKeepsItsRememberedValueAndShowsItAgain) {
    TModalScript script;
    // A new item command with item 4 and amount 12 confirmed...
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        auto* combo = Find<QComboBox>(f, "ComboBox1");
        combo->setCurrentIndex(3);
        // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the
        // signal is sent by hand. Index 3 stands for item 4, which is what the line then holds.
        Q_EMIT combo->activated(3);
        auto* dial = Find<TDialEdit>(f, "DialEdit1");
        dial->setText(QStringLiteral("12"));
        return Ok(f);
    });
    // ...then a line taking the item from variable 5.
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        auto* combo = Find<QComboBox>(f, "ComboBox1");
        auto* dial = Find<TDialEdit>(f, "DialEdit1");
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(Find<TDashBox>(f, "DashBox1")->Text(), QStringLiteral("0005"));
        EXPECT_TRUE(Find<QLabel>(f, "Label1")->isEnabled());
        // Going back to a fixed item brings up index 3 from the earlier command and empties the
        // variable box, since its choice is no longer taken.
        Find<QRadioButton>(f, "RadioButtonB1")->click();
        EXPECT_EQ(combo->currentIndex(), 3);
        EXPECT_TRUE(Find<TDashBox>(f, "DashBox1")->Text().isEmpty());
        // The amount to a variable empties the dial; back to a number shows it again.
        Find<QRadioButton>(f, "RadioButtonC2")->click();
        EXPECT_TRUE(dial->text().isEmpty());
        Find<QRadioButton>(f, "RadioButtonC1")->click();
        // The amount returns as 3, the value of this line, and not as the 12 remembered from the
        // first command: a remembered value fills in just where the line has none of its own.
        EXPECT_EQ(dial->text(), QStringLiteral("3"));
        return Ok(f);
    });
    TNoxEventScriptList first;
    EXPECT_TRUE(Run(10320, first));
    EXPECT_EQ(Lines(first), (std::vector<TEvLine>{{10320, 0, {0, 0, 4, 0, 12}, ""}}));
    TNoxEventScriptList lines = Script({{10320, 0, {1, 1, 5, 0, 3}, ""}});
    EXPECT_TRUE(Run(10320, lines));
    // Compared with the line read, the second value went from 1 to 0 and the third from variable 5
    // to item 4; the operation and the amount are untouched.
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10320, 0, {1, 0, 4, 0, 3}, ""}}));
}

// The third parameter is an id counted from 1, so actor 3 is entry 2 of the combo box.
TEST_F(EvCmdDialogs, AMemberLineSelectsItsActor) {
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        EXPECT_EQ(Find<QComboBox>(f, "ComboBox1")->currentIndex(), 2);
        EXPECT_TRUE(Find<QRadioButton>(f, "RadioButtonA2")->isChecked());
        return Ok(f);
    });
    TNoxEventScriptList lines = Script({{10330, 0, {1, 0, 3}, ""}});
    EXPECT_TRUE(Run(10330, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10330, 0, {1, 0, 3}, ""}}));
}

// The line read has one parameter, 30. The missing second one is taken as the first choice, and OK
// writes both, giving 30, 1 after the second choice is clicked. This field keeps its number when
// disabled, where the amount of 10310 is emptied.
TEST_F(EvCmdDialogs, WaitingForAKeyGreysTheTimeButKeepsShowingIt) {
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        auto* dial = Find<TDialEdit>(f, "DialEdit1");
        EXPECT_TRUE(Find<QRadioButton>(f, "RadioButton1")->isChecked());
        EXPECT_EQ(dial->text(), QStringLiteral("30"));
        Find<QRadioButton>(f, "RadioButton2")->click();
        EXPECT_FALSE(dial->isEnabled());
        EXPECT_FALSE(Find<QLabel>(f, "Label1")->isEnabled());
        EXPECT_EQ(dial->text(), QStringLiteral("30"));
        return Ok(f);
    });
    // A new command opened afterwards starts on the key choice, as the edit was confirmed.
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        EXPECT_TRUE(Find<QRadioButton>(f, "RadioButton2")->isChecked());
        return Cancel(f);
    });
    TNoxEventScriptList lines = Script({{11410, 0, {30}, ""}});
    EXPECT_TRUE(Run(11410, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11410, 0, {30, 1}, ""}}));
    TNoxEventScriptList fresh;
    EXPECT_FALSE(Run(11410, fresh));
}

// A name applied in the picker goes into the database at once and is not undone by cancelling
// either dialog. The caller still has to learn of it, so DbChanged is set although Run returns
// false and the lines keep their bytes.
TEST_F(EvCmdDialogs, APickerThatChangedTheDatabaseIsReportedAfterCancel) {
    TModalScript script;
    script
        .Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            Find<QRadioButton>(f, "RadioButtonB2")->click();
            Find<TDashBox>(f, "DashBox1")->ButtonClick();
            EXPECT_TRUE(f.DbChanged);
            // The picker was cancelled with row 4 selected, so the box stays on variable 1 and not
            // 5, but its text is refreshed with the new name.
            EXPECT_EQ(Find<TDashBox>(f, "DashBox1")->Text(), QStringLiteral("0001:金币"));
            return Cancel(f);
        })
        .Then<TFormSelVariable>([](TFormSelVariable& picker) {
            picker.OverEdit1->setText(QStringLiteral("金币"));
            picker.ButtonApply->click();
            picker.DataList->setCurrentRow(4);
            picker.DataListClick();
            return Cancel(picker);
        });
    const std::vector<TEvLine> given = {{10310, 0, {0, 0, 9}, ""}};
    TNoxEventScriptList lines = Script(given);
    EXPECT_FALSE(Run(10310, lines));
    EXPECT_TRUE(DbChanged);
    EXPECT_EQ(ScriptBytes(lines), ScriptBytes(Script(given)));
    // Names are stored in code page 936, so the expected text is converted before comparing.
    EXPECT_EQ(DBVariable().Find(1)->Name, ToCp936(QStringLiteral("金币")));
}

// The topic is the command's code, and it is recorded twice: once for the button and once for F1
// pressed in a child control.
TEST_F(EvCmdDialogs, HelpOpensTheTopicOfTheCommand) {
    THelpRecorder help;
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        Find<QPushButton>(f, "ButtonHelp")->click();
        // The window is made active and waited for first, as key handling in Qt can depend on the
        // active window.
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(Find<TDialEdit>(f, "DialEdit1"), Qt::Key_F1);
        return Cancel(f);
    });
    TNoxEventScriptList lines;
    EXPECT_FALSE(Run(10310, lines));
    EXPECT_EQ(help.Topics(), (std::vector<int>{10310, 10310}));
}

} // namespace
