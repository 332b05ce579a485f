// The switch, variable and timer operations through Execute: what a new command
// writes, every kind of line read and written back unchanged, the remembered values,
// the variable operation's map and battle contexts, damaged lines, the pickers, the
// palettes and help.
#include "events/EvCmdTestSupport.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "events/EvCmdList.h"
#include "events/EvCmdList2.h"
#include "events/commands/EvCmdDecl.h"
#include "events/pickers/SelVariable.h"
#include "platform/qt/QtText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <climits>
#include <functional>

using namespace zev;
using namespace zevtest;

namespace {

// Aliases for the two handlers that close a dialog. They can be handed to a script as a whole
// step, or called at the end of a longer handler, whose return value is then theirs.
constexpr auto Ok = &ClickOk;
constexpr auto Cancel = &ClickCancel;

using SwitchVariableDialogs = TEvCmdTest;

// The user's choice of a row of a combo box.
void Choose(QDialog& d, const char* combo, int row) {
    auto* c = Find<QComboBox>(d, combo);
    // QComboBox sends activated only when a user picks a row, never from setCurrentIndex, so the
    // signal is emitted by hand. A dialog that listens to activated would otherwise miss the
    // choice.
    c->setCurrentIndex(row);
    Q_EMIT c->activated(row);
}

// Finds the edit by its object name and returns what it shows, not the value behind it. The two
// can differ: a stored 5000 may show as 100.
QString Text(QDialog& d, const char* dial) { return Find<TDialEdit>(d, dial)->text(); }
bool Checked(QDialog& d, const char* radio) { return Find<QRadioButton>(d, radio)->isChecked(); }

// An empty list stands for a new command. Confirming must insert exactly one line at indent 0, so
// the expected parameters pin down the start values and the parameter count of each command.
TEST_F(SwitchVariableDialogs, NewCommandsConfirmedAtOnceWriteTheirStartValues) {
    const struct {
        int Code;
        std::vector<int32_t> Params;
    } cases[] = {{10210, {0, 1, 1, 0}}, {10220, {0, 1, 1, 0, 0, 0, 0}}, {10230, {0, 0, 0, 0, 0, 0}}};
    for (const auto& c : cases) {
        // The script and the list are made anew for each case, so no step and no line carries over
        // from one command to the next.
        TModalScript script;
        script.Then(Ok);
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(c.Code, lines, World.EditedEventContext())) << c.Code;
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{c.Code, 0, c.Params, ""}})) << c.Code;
    }
}

// Each line, read at indent 2 and confirmed unchanged, comes back at indent 0 and is
// the same bytes once inserted at indent 2 again.
TEST_F(SwitchVariableDialogs, EveryKindOfLineComesBackUnchanged) {
    // The context is part of the case because some operand kinds exist in one context only: kind 6
    // is tested in the map and kind 8 in battle.
    enum TWhere { InMap, InBattle };
    const struct {
        int Code;
        TWhere Where;
        std::vector<int32_t> Params;
    } cases[] = {
        {10210, InMap, {0, 7, 7, 1}},
        {10210, InMap, {1, 3, 8, 2}},
        {10210, InMap, {2, 4, 0, 0}},
        {10210, InBattle, {1, 9, 2, 0}}, // a first id above the last as entered
        {10220, InMap, {0, 2, 2, 1, 0, -9999999, 0}},
        {10220, InMap, {1, 2, 5, 2, 1, 3, 0}},
        {10220, InMap, {2, 4, 0, 3, 2, 6, 0}},
        {10220, InMap, {0, 1, 1, 4, 3, -5, 999999}},
        {10220, InMap, {0, 1, 1, 5, 4, 20, 1}},
        {10220, InMap, {0, 1, 1, 0, 5, 5, 14}},
        {10220, InMap, {0, 1, 1, 0, 6, 3, 5}},
        {10220, InMap, {0, 1, 1, 0, 6, 10005, 0}},
        {10220, InMap, {0, 1, 1, 0, 7, 9, 0}},
        {10220, InMap, {0, 1, 1, 0, 7, 3, 0}},
        {10220, InBattle, {0, 1, 1, 0, 8, 2, 7}},
        {10220, InBattle, {2, 3, 0, 1, 5, 2, 3}},
        {10230, InMap, {0, 0, 150, 0, 0, 1}},
        {10230, InMap, {0, 1, 7, 0, 1, 0}},
        {10230, InMap, {1, 0, 95, 1, 1, 0}},
        {10230, InMap, {1, 1, 4, 0, 1, 1}},
        {10230, InMap, {2, 0, 5999, 1, 0, 1}},
        {10230, InMap, {2, 1, 2, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces, which the preprocessor does not treat as grouping. The expected vectors in
        // the EXPECT_EQ calls are wrapped for the same reason.
        SCOPED_TRACE((testing::Message() << TEvLine{c.Code, 2, c.Params, ""}));
        // Run edits its list in place, so the original is built a second time and kept apart for
        // the byte comparison at the end.
        const TNoxEventScriptList given = Script({{c.Code, 2, c.Params, ""}});
        TNoxEventScriptList lines = Script({{c.Code, 2, c.Params, ""}});
        TModalScript script;
        script.Then(Ok);
        EXPECT_TRUE(Run(c.Code, lines, c.Where == InMap ? World.EditedEventContext() : World.TroopContext()));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{c.Code, 0, c.Params, ""}}));
        ASSERT_EQ(lines.Count(), 1);
        // The dialog writes indent 0. With the 2 put back, any remaining difference in the bytes
        // comes from something the comparison of code, indent and parameters did not catch.
        lines.Lines(0).Indent = 2;
        EXPECT_EQ(ScriptBytes(lines), ScriptBytes(given));
    }
}

// The line asks for switches 1 to 5000, more than the table holds. The edits show the end clipped
// to their maximum, but as nobody types into them the 5000 must survive the confirmation.
TEST_F(SwitchVariableDialogs, ARangeShowsWithinTheSwitchesAndIsWrittenAsStored) {
    struct TCase {
        int Switches;
        const char *First, *Last;
    };
    // A damaged database without switches still gives the range edits a maximum of 1.
    for (const TCase& c : {TCase{100, "1", "100"}, TCase{0, "1", "1"}}) {
        // The table is resized before each dialog runs. With 100 switches the last id shows as
        // 100; with 0 the maximum is max(0, 1) = 1, so both edits show 1.
        TNoxDataBase::ResetTable(DataBase.DataBase().Switch, c.Switches);
        TModalScript script;
        script.Then([&](QDialog& d) {
            EXPECT_EQ(Text(d, "DialEdit1"), QString::fromUtf8(c.First));
            EXPECT_EQ(Text(d, "DialEdit2"), QString::fromUtf8(c.Last));
            EXPECT_EQ(Find<TDialEdit>(d, "DialEdit2")->MaxValue(), std::max(c.Switches, 1));
            // Changing only the operation, from 0 to 1, proves that the line was really rewritten
            // and that the out of range end was kept in the rewriting.
            Find<QRadioButton>(d, "RadioButtonB2")->click();
            return Ok(d);
        });
        TNoxEventScriptList lines = Script({{10210, 0, {1, 1, 5000, 0}, ""}});
        EXPECT_TRUE(Run(10210, lines));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10210, 0, {1, 1, 5000, 1}, ""}})) << c.Switches;
    }
}

// Steps queue up in one script and each dialog takes the next one. The first confirms a range, the
// second changes it and cancels, and the third must still open on what the first confirmed.
TEST_F(SwitchVariableDialogs, OkRemembersTheSwitchRangeCancelDoesNot) {
    TNoxDataBase::ResetTable(DataBase.DataBase().Switch, 20);
    TModalScript script;
    script.Then([](QDialog& d) {
        EXPECT_TRUE(Checked(d, "RadioButtonA1"));
        EXPECT_EQ(Find<TDashBox>(d, "DashBox1")->Text(), QStringLiteral("0001"));
        // Leaving the single switch mode empties its box, which the check on DashBox1 below relies
        // on. The range typed here is the one the later steps expect to find.
        Find<QRadioButton>(d, "RadioButtonA2")->click();
        Find<TDialEdit>(d, "DialEdit1")->setText(QStringLiteral("3"));
        Find<TDialEdit>(d, "DialEdit2")->setText(QStringLiteral("7"));
        Find<QRadioButton>(d, "RadioButtonB3")->click();
        EXPECT_TRUE(Find<TDashBox>(d, "DashBox1")->Text().isEmpty());
        return Ok(d);
    });
    // Shared by the second and third steps, so the state before the cancelled dialog and the state
    // after it are held to the same expectations.
    const auto opensOnTheRange = [](QDialog& d) {
        EXPECT_TRUE(Checked(d, "RadioButtonA2"));
        EXPECT_EQ(Text(d, "DialEdit1"), QStringLiteral("3"));
        EXPECT_EQ(Text(d, "DialEdit2"), QStringLiteral("7"));
        EXPECT_TRUE(Checked(d, "RadioButtonB3"));
    };
    script.Then([&](QDialog& d) {
        opensOnTheRange(d);
        // These clicks must differ from the remembered mode and operation. Otherwise the third
        // step could not tell a dropped change from a remembered one.
        Find<QRadioButton>(d, "RadioButtonA3")->click();
        Find<QRadioButton>(d, "RadioButtonB1")->click();
        return Cancel(d);
    });
    script.Then([&](QDialog& d) {
        opensOnTheRange(d);
        return Ok(d);
    });
    // One pass per queued step, in the same order as the steps. Each pass starts from an empty
    // list, so the values shown come from memory and not from a line. The confirmed passes write
    // mode 1, switches 3 to 7 and operation 2.
    for (bool confirmed : {true, false, true}) {
        TNoxEventScriptList lines;
        EXPECT_EQ(Run(10210, lines), confirmed);
        if (confirmed) {
            EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10210, 0, {1, 3, 7, 2}, ""}}));
        }
    }
    // A one-switch line gives the range its switch.
    script.Then([](QDialog& d) {
        // An existing line takes precedence over the remembered range: the dialog shows switch 12,
        // not 3 to 7. Switching to range mode then starts both ends at 12, and the line is written
        // as {1, 12, 12, 1}.
        EXPECT_EQ(Find<TDashBox>(d, "DashBox1")->Text(), QStringLiteral("0012"));
        EXPECT_FALSE(Find<TDialEdit>(d, "DialEdit1")->isEnabled());
        Find<QRadioButton>(d, "RadioButtonA2")->click();
        EXPECT_EQ(Text(d, "DialEdit1"), QStringLiteral("12"));
        EXPECT_EQ(Text(d, "DialEdit2"), QStringLiteral("12"));
        EXPECT_TRUE(Find<QLabel>(d, "Label2")->isEnabled());
        EXPECT_FALSE(Find<QLabel>(d, "Label3")->isEnabled());
        return Ok(d);
    });
    TNoxEventScriptList lines = Script({{10210, 0, {0, 12, 12, 1}, ""}});
    EXPECT_TRUE(Run(10210, lines));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10210, 0, {1, 12, 12, 1}, ""}}));
}

// What a variable line shows in its context, a choice made there, and what is written.
TEST_F(SwitchVariableDialogs, TheOperandRowsOfEachContext) {
    enum TWhere { InEditedEvent, InBattle };
    // In is the line as read and Out the line after Ok. With Choose at -1 nothing is touched, so a
    // difference between the two is the dialog's own fallback: item 30 is not in the table, Item1
    // shows instead, and 1 is written.
    const struct {
        const char* What;
        TWhere Where;
        std::vector<int32_t> In;
        const char* Radio; // checked
        const char* Combo; // its selected row's text
        const char* Shown;
        // Rows are not stored values. In the first case the row at index 2 carries the value 9 and
        // the row at index 3 carries 2, so choosing row 3 writes 2. In the map's character row,
        // index 6 writes event id 5.
        int Choose; // a row of Combo chosen, or -1
        std::vector<int32_t> Out;
    } cases[] = {
        {"the second timer listed third",
         InEditedEvent,
         {0, 1, 1, 0, 7, 9, 0},
         "RadioButtonC8",
         "ComboBoxC8",
         "计时器2剩馀秒数",
         3,
         {0, 1, 1, 0, 7, 2, 0}},
        {"an item the table lacks",
         InEditedEvent,
         {0, 1, 1, 0, 4, 30, 1},
         "RadioButtonC5",
         "ComboBoxC5A",
         "Item1",
         -1,
         {0, 1, 1, 0, 4, 1, 1}},
        {"an actor the table lacks",
         InEditedEvent,
         {0, 1, 1, 0, 5, 6, 2},
         "RadioButtonC6",
         "ComboBoxC6A",
         "Actor1",
         -1,
         {0, 1, 1, 0, 5, 1, 2}},
        {"an event the map lacks",
         InEditedEvent,
         {0, 1, 1, 0, 6, 42, 3},
         "RadioButtonC7",
         "ComboBoxC7A",
         "主角",
         -1,
         {0, 1, 1, 0, 6, 10001, 3}},
        {"the edited event by its working name",
         InEditedEvent,
         {0, 1, 1, 0, 6, 3, 0},
         "RadioButtonC7",
         "ComboBoxC7A",
         "新名字",
         6,
         {0, 1, 1, 0, 6, 5, 0}},
        {"an enemy operand in a map event",
         InEditedEvent,
         {0, 1, 1, 0, 8, 1, 2},
         "RadioButtonC1",
         "ComboBoxC7A",
         "",
         -1,
         {0, 1, 1, 0, 0, 0, 0}},
        {"a character operand in a battle event",
         InBattle,
         {0, 1, 1, 0, 6, 10005, 1},
         "RadioButtonC1",
         "ComboBoxC7A",
         "",
         -1,
         {0, 1, 1, 0, 0, 0, 0}},
        {"the third member",
         InBattle,
         {0, 1, 1, 0, 8, 2, 4},
         "RadioButtonC7",
         "ComboBoxC7A",
         "3:",
         0,
         {0, 1, 1, 0, 8, 0, 4}},
        {"a member the troop lacks",
         InBattle,
         {0, 1, 1, 0, 8, 7, 1},
         "RadioButtonC7",
         "ComboBoxC7A",
         "1:史莱姆",
         -1,
         {0, 1, 1, 0, 8, 0, 1}},
        {"a member below the first",
         InBattle,
         {0, 1, 1, 0, 8, -1, 7},
         "RadioButtonC7",
         "ComboBoxC7B",
         "敏捷性",
         -1,
         {0, 1, 1, 0, 8, 0, 7}},
        {"an enemy's attribute chosen",
         InBattle,
         {0, 1, 1, 0, 8, 1, 0},
         "RadioButtonC7",
         "ComboBoxC7B",
         "HP",
         2,
         {0, 1, 1, 0, 8, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TModalScript script;
        // Capturing by reference is fine here, since the handler runs inside Run, while the case
        // and the script are still in scope.
        script.Then([&](QDialog& d) {
            // An operand kind the context does not offer falls back to RadioButtonC1 with zero
            // parameters, and ComboBoxC7A has no current text. Kind 8 does this in a map event and
            // kind 6 in a battle event.
            EXPECT_TRUE(Checked(d, c.Radio));
            EXPECT_EQ(Find<QComboBox>(d, c.Combo)->currentText(), QString::fromUtf8(c.Shown));
            if (c.Choose >= 0) Choose(d, c.Combo, c.Choose);
            return Ok(d);
        });
        TNoxEventScriptList lines = Script({{10220, 0, c.In, ""}});
        EXPECT_TRUE(Run(10220, lines, c.Where == InBattle ? World.TroopContext() : World.EditedEventContext()));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10220, 0, c.Out, ""}}));
    }
}

TEST_F(SwitchVariableDialogs, TheCharacterRowListsTheMapOrTheTroop) {
    struct TCase {
        TEventContext Context;
        const char* Caption;
        std::vector<const char*> Rows, Attributes;
    };
    // The first two contexts differ in one row: the edited event appears under its working name,
    // while the plain map context gives the other name. The default context is treated as a
    // battle, so it gets the enemy caption and attributes even though it has no members to list.
    const TCase cases[] = {
        {World.EditedEventContext(),
         "主角",
         {"主角", "小型船", "大型船", "飞型船", "这个事件", "新名字", "宝箱"},
         {"地图ID", "X座标", "Y座标", "面向", "画面X座标", "画面Y座标"}},
        {World.MapContext(),
         "主角",
         {"主角", "小型船", "大型船", "飞型船", "这个事件", "门卫", "宝箱"},
         {"地图ID", "X座标", "Y座标", "面向", "画面X座标", "画面Y座标"}},
        {World.TroopContext(),
         "敌人角色",
         {"1:史莱姆", "2:蝙蝠", "3:"},
         {"HP", "MP", "最大HP", "最大MP", "攻击力", "防御力", "精神力", "敏捷性"}},
        // A battle event without its troop lists nothing.
        {{}, "敌人角色", {}, {"HP", "MP", "最大HP", "最大MP", "攻击力", "防御力", "精神力", "敏捷性"}},
    };
    // Rows are gathered as UTF-8 std::string, so whole lists compare in order and a failure prints
    // the rows.
    const auto items = [](QComboBox* combo) {
        std::vector<std::string> rows;
        for (int i = 0; i < combo->count(); ++i) rows.push_back(combo->itemText(i).toStdString());
        return rows;
    };
    // Comparing const char* elements would compare addresses, so the expected texts are turned
    // into strings first.
    const auto utf8 = [](const std::vector<const char*>& texts) {
        return std::vector<std::string>(texts.begin(), texts.end());
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        TModalScript script;
        script.Then([&](QDialog& d) {
            EXPECT_EQ(Find<QRadioButton>(d, "RadioButtonC7")->text(), QString::fromUtf8(c.Caption));
            EXPECT_EQ(items(Find<QComboBox>(d, "ComboBoxC7A")), utf8(c.Rows));
            EXPECT_EQ(items(Find<QComboBox>(d, "ComboBoxC7B")), utf8(c.Attributes));
            // Cancelling keeps these dialogs from leaving remembered values to the next case, and
            // explains why Run is expected to return false.
            return Cancel(d);
        });
        TNoxEventScriptList lines;
        EXPECT_FALSE(Run(10220, lines, c.Context));
    }
}

TEST_F(SwitchVariableDialogs, ChoosingTheCharacterRowInABattleEventTakesAnEnemy) {
    TModalScript script;
    script.Then([](QDialog& d) {
        // The character combo is disabled until its radio button is chosen, so the click has to
        // come before the two choices.
        EXPECT_FALSE(Find<QComboBox>(d, "ComboBoxC7A")->isEnabled());
        Find<QRadioButton>(d, "RadioButtonC7")->click();
        EXPECT_TRUE(Find<QComboBox>(d, "ComboBoxC7A")->isEnabled());
        EXPECT_TRUE(Find<QLabel>(d, "Label8")->isEnabled());
        // Row 1 is the second member, stored as 1 because members count from 0, and attribute row
        // 5 is stored as 5. With operand kind 8 the line ends in 8, 1, 5.
        Choose(d, "ComboBoxC7A", 1);
        Choose(d, "ComboBoxC7B", 5);
        return Ok(d);
    });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(10220, lines, World.TroopContext()));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10220, 0, {0, 1, 1, 0, 8, 1, 5}, ""}}));
    // Remembered: the enemy kind opens as the constant in a map event.
    script.Then([](QDialog& d) {
        EXPECT_TRUE(Checked(d, "RadioButtonC1"));
        return Ok(d);
    });
    // The list must be emptied first: with a line in it the dialog would read that line, and the
    // remembered values would not be tested.
    lines.Clear();
    EXPECT_TRUE(Run(10220, lines, World.MapContext()));
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10220, 0, {0, 1, 1, 0, 0, 0, 0}, ""}}));
}

// Values no control stands for: nothing checked or selected, and written as read
// (a parameter only an unknown kind would select is 0).
TEST_F(SwitchVariableDialogs, DamagedValuesSelectNothingAndAreWrittenAsRead) {
    // Two outcomes are told apart. A bad mode or operand kind keeps its own value but zeroes the
    // parameters that hang on it, so {7, 5, 6, 1} becomes {7, 0, 0, 1}. A bad value inside a known
    // kind is kept whole, so an other value of -4 is written as -4.
    const struct {
        const char* What;
        int Code;
        std::vector<int32_t> In;
        std::vector<const char*> Unchecked;
        const char* Combo; // shows no row
        std::vector<int32_t> Out;
    } cases[] = {
        {"switch mode 7",
         10210,
         {7, 5, 6, 1},
         {"RadioButtonA1", "RadioButtonA2", "RadioButtonA3"},
         nullptr,
         {7, 0, 0, 1}},
        {"switch operation -1",
         10210,
         {0, 2, 2, -1},
         {"RadioButtonB1", "RadioButtonB2", "RadioButtonB3"},
         nullptr,
         {0, 2, 2, -1}},
        {"variable mode 7",
         10220,
         {7, 5, 6, 1, 0, 4, 0},
         {"RadioButtonA1", "RadioButtonA2", "RadioButtonA3"},
         nullptr,
         {7, 0, 0, 1, 0, 4, 0}},
        {"operand kind 12",
         10220,
         {0, 1, 1, 0, 12, 4, 5},
         {"RadioButtonC1", "RadioButtonC7", "RadioButtonC8"},
         nullptr,
         {0, 1, 1, 0, 12, 0, 0}},
        {"other value 12", 10220, {0, 1, 1, 0, 7, 12, 0}, {}, "ComboBoxC8", {0, 1, 1, 0, 7, 12, 0}},
        {"other value -4", 10220, {0, 1, 1, 0, 7, -4, 0}, {}, "ComboBoxC8", {0, 1, 1, 0, 7, -4, 0}},
        {"character attribute 9", 10220, {0, 1, 1, 0, 6, 5, 9}, {}, "ComboBoxC7B", {0, 1, 1, 0, 6, 5, 9}},
        {"actor attribute 15", 10220, {0, 1, 1, 0, 5, 2, 15}, {}, "ComboBoxC6B", {0, 1, 1, 0, 5, 2, 15}},
        {"item 0", 10220, {0, 1, 1, 0, 4, 0, 1}, {}, "ComboBoxC5A", {0, 1, 1, 0, 4, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TModalScript script;
        script.Then([&](QDialog& d) {
            for (const char* radio : c.Unchecked) EXPECT_FALSE(Checked(d, radio)) << radio;
            if (c.Combo) {
                // An index of -1 means no row is selected. Item 0 ends here, unlike item 30 in the
                // operand test, which falls back to the first row.
                EXPECT_EQ(Find<QComboBox>(d, c.Combo)->currentIndex(), -1);
            }
            // A mode no radio stands for enables none of the target's controls.
            for (const char* control : {"DashBox1", "DialEdit1", "DialEdit2", "DashBox2"}) {
                // The switch and variable dialogs use the same names for these controls, so one
                // list serves both mode 7 cases. The other cases skip the check.
                if (c.In[0] == 7) {
                    EXPECT_FALSE(Find<QWidget>(d, control)->isEnabled()) << control;
                }
            }
            return Ok(d);
        });
        TNoxEventScriptList lines = Script({{c.Code, 0, c.In, ""}});
        EXPECT_TRUE(Run(c.Code, lines, World.EditedEventContext()));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{c.Code, 0, c.Out, ""}}));
    }
}

// The timer's two edits show one value held in seconds; each changes only its part,
// and a value outside the edits' limits is written as stored until one is changed.
TEST_F(SwitchVariableDialogs, TheTimersMinutesAndSecondsShowOneValue) {
    const struct {
        const char* What;
        std::vector<int32_t> In;
        const char *Minutes, *Seconds;
        // May be empty, for a case that is confirmed without any input.
        std::function<void(QDialog&)> Act;
        std::vector<int32_t> Out;
    } cases[] = {
        {"2 min 30 s entered",
         {0, 0, 0, 0, 0, 0},
         "0",
         "0",
         [](QDialog& d) {
             // Each text set updates the one held value: the minutes take it from 0 to 120, then
             // the seconds take it to 150.
             Find<TDialEdit>(d, "DialEdit1")->setText(QStringLiteral("2"));
             Find<TDialEdit>(d, "DialEdit2")->setText(QStringLiteral("30"));
         },
         {0, 0, 150, 0, 0, 0}},
        {"95 shown", {0, 0, 95, 0, 0, 1}, "1", "35", {}, {0, 0, 95, 0, 0, 1}},
        {"started, keeping the time",
         {0, 0, 95, 0, 0, 0},
         "1",
         "35",
         [](QDialog& d) {
             // Choosing the second mode empties the time edits and disables the first mode's
             // options, yet the held 95 is still written. Only the mode and the newly enabled
             // check box change the line.
             Find<QRadioButton>(d, "RadioButtonA2")->click();
             EXPECT_TRUE(Find<TDialEdit>(d, "DialEdit1")->text().isEmpty());
             EXPECT_FALSE(Find<QRadioButton>(d, "RadioButtonB1")->isEnabled());
             EXPECT_TRUE(Find<QWidget>(d, "CheckBox2")->isEnabled());
             Find<QAbstractButton>(d, "CheckBox2")->click();
         },
         {1, 0, 95, 0, 1, 0}},
        {"seconds past the minutes' limit", {0, 0, 100000, 0, 0, 0}, "99", "40", {}, {0, 0, 100000, 0, 0, 0}},
        {"its seconds changed",
         {0, 0, 100000, 0, 0, 0},
         "99",
         "40",
         [](QDialog& d) { Find<TDialEdit>(d, "DialEdit2")->setText(QStringLiteral("5")); },
         {0, 0, 99965, 0, 0, 0}},
        {"negative seconds", {0, 0, -5, 0, 0, 0}, "0", "0", {}, {0, 0, -5, 0, 0, 0}},
        {"the greatest seconds",
         {0, 0, INT32_MAX, 0, 0, 0},
         "99",
         "7",
         [](QDialog& d) { Find<TDialEdit>(d, "DialEdit2")->setText(QStringLiteral("0")); },
         {0, 0, INT32_MAX - 7, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TModalScript script;
        script.Then([&](QDialog& d) {
            EXPECT_EQ(Text(d, "DialEdit1"), QString::fromUtf8(c.Minutes));
            EXPECT_EQ(Text(d, "DialEdit2"), QString::fromUtf8(c.Seconds));
            // Calling an empty std::function throws, hence the test before the call.
            if (c.Act) c.Act(d);
            return Ok(d);
        });
        TNoxEventScriptList lines = Script({{10230, 0, c.In, ""}});
        EXPECT_TRUE(Run(10230, lines));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{10230, 0, c.Out, ""}}));
    }
}

// A declared combo of ids: its rows asked from the context when the dialog shows, a
// value no row carries falling back to the row's Tag, the chosen row's id written.
namespace member {
using namespace bind;
// Member is the index of the working value in kValues. The control and the parameter table both
// refer to the value by it, so the order here must match that array.
enum { Member, ValueCount };
constexpr TEvValue kValues[] = {{.Start = 0}};
constexpr TEvControl kControls[] = {
    {TKind::ComboBox,
     "ComboBox1",
     "",
     {8, 8, 150, 20},
     nullptr,
     {.Bind = IdCombo, .Value = Member, .Tag = 0, .Rows = &MemberRows}},
};
// Ties parameter 0 of the line to the working value. The declaration below takes this table twice,
// so the parameter lists it is given cannot differ.
constexpr TEvParam kParams[] = {{0, Member}};
constexpr TEvCmdDecl kDecl{10230, {"member", 200, 80}, kValues, kControls, kParams, kParams};
} // namespace member

TEST_F(SwitchVariableDialogs, ADeclaredComboOfIdsTakesItsRowsFromTheContext) {
    const struct {
        const char* What;
        bool Troop;
        int32_t In;
        const char* Shown;
        int Choose;
        int32_t Out;
    } cases[] = {
        {"a member of the troop", true, 2, "3:", -1, 2},
        {"a member the troop lacks", true, 7, "1:史莱姆", -1, 0},
        {"another member chosen", true, 0, "1:史莱姆", 1, 1},
        {"no troop, no rows", false, 7, "", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TModalScript script;
        script.Then([&](QDialog& d) {
            // The three rows come from the troop in the context. Without a troop there are none,
            // and the stored 7 falls back to the Tag, so 0 is written.
            EXPECT_EQ(Find<QComboBox>(d, "ComboBox1")->count(), c.Troop ? 3 : 0);
            EXPECT_EQ(Find<QComboBox>(d, "ComboBox1")->currentText(), QString::fromUtf8(c.Shown));
            if (c.Choose >= 0) Choose(d, "ComboBox1", c.Choose);
            return Ok(d);
        });
        // Run takes a command code, so it cannot be given this declaration. The dialog is built
        // directly, and Script and Context must be set before Execute, because the rows depend on
        // the context.
        TFormEvCmdDecl dialog(&Owner, member::kDecl);
        TNoxEventScriptList lines = Script({{10230, 0, {c.In}, ""}});
        dialog.Script = &lines;
        dialog.Context = c.Troop ? World.TroopContext() : World.MapContext();
        EXPECT_TRUE(dialog.Execute());
        EXPECT_EQ(lines.Lines(0).GetParam(0), c.Out);
    }
}

TEST_F(SwitchVariableDialogs, TheDeclarationCheckRefusesCombosOfIdsAndTimerEditsThatCannotWork) {
    using namespace bind;
    // A single working value, so 0 is the only valid index. The case that binds to .Value = 1
    // points past the end.
    constexpr TEvValue values[] = {{.Start = 0}};
    const struct {
        const char* What;
        TEvControl Row;
    } cases[] = {
        {"a combo of ids without rows",
         {TKind::ComboBox, "C", "", {0, 0, 9, 9}, nullptr, {.Bind = IdCombo, .Value = 0}}},
        {"a combo of ids on a dial edit",
         {TKind::DialEdit, "C", "0..9", {0, 0, 9, 9}, nullptr, {.Bind = IdCombo, .Value = 0, .Rows = &MemberRows}}},
        {"minutes on a combo box", {TKind::ComboBox, "C", "", {0, 0, 9, 9}, nullptr, {.Bind = Minutes, .Value = 0}}},
        {"seconds without the rule",
         {TKind::DialEdit, "C", "0..59", {0, 0, 9, 9}, nullptr, {.Bind = {TBindKind::Seconds}, .Value = 0}}},
        {"minutes of no working value",
         {TKind::DialEdit, "C", "0..99", {0, 0, 9, 9}, nullptr, {.Bind = Minutes, .Value = 1}}},
        {"a row without a name",
         {TKind::DialEdit, nullptr, "0..99", {0, 0, 9, 9}, nullptr, {.Bind = Minutes, .Value = 0}}},
    };
    for (const auto& c : cases) {
        // Each bad row is checked alone, so one broken row cannot hide that another was accepted.
        const TEvControl rows[] = {c.Row};
        EXPECT_THROW(CheckEvCmdDecl({10230, {"x", 10, 10}, values, rows, {}, {}}), EDeclarationError) << c.What;
    }
    // The counterpart of the refused rows: the same kinds of binding, properly declared, must
    // pass. It also shows that two controls may share one working value.
    const TEvControl good[] = {
        {TKind::DialEdit, "M", "0..99", {0, 0, 9, 9}, nullptr, {.Bind = Minutes, .Value = 0}},
        {TKind::ComboBox, "C", "", {0, 0, 9, 9}, nullptr, {.Bind = IdCombo, .Value = 0, .Rows = &CharacterRows}}};
    EXPECT_NO_THROW(CheckEvCmdDecl({10230, {"x", 10, 10}, values, good, {}, {}}));
}

TEST_F(SwitchVariableDialogs, APickerThatRenamedAVariableIsReportedAfterCancel) {
    TModalScript script;
    script
        .Then([](QDialog& d) {
            Find<QRadioButton>(d, "RadioButtonC2")->click();
            // ButtonClick opens the picker and returns only after it closes. The script's second
            // step therefore runs inside this call, and the box can be checked for the new name
            // straight afterwards.
            Find<TDashBox>(d, "DashBoxC2")->ButtonClick();
            EXPECT_EQ(Find<TDashBox>(d, "DashBoxC2")->Text(), QStringLiteral("0001:金币"));
            return Cancel(d);
        })
        .Then<TFormSelVariable>([](TFormSelVariable& picker) {
            picker.OverEdit1->setText(QStringLiteral("金币"));
            // Apply stores the name at once, so cancelling the picker on the next statement does
            // not take it back.
            picker.ButtonApply->click();
            return Cancel(picker);
        });
    TNoxEventScriptList lines;
    EXPECT_FALSE(Run(10220, lines, World.EditedEventContext()));
    // The rename changed the database although both dialogs were cancelled, so it has to be
    // reported even when no line is written.
    EXPECT_TRUE(DbChanged);
    EXPECT_EQ(lines.Count(), 0);
}

TEST_F(SwitchVariableDialogs, ThePalettesHandTheirContextToTheVariableDialog) {
    TModalScript script;
    // Filled by the handler and checked after EditCommand returns. The one handler serves both
    // palettes, whose expected texts differ.
    QString shown;
    const auto characterRow = [&](QDialog& d) {
        shown = Find<QComboBox>(d, "ComboBoxC7A")->currentText();
        // The same row means different things in each context: index 1 writes 10002 for a map
        // event and member 1 for a battle event.
        Choose(d, "ComboBoxC7A", 1);
        return Ok(d);
    };
    {
        TFormEvCmdList palette;
        palette.Context = World.EditedEventContext();
        // The operand is event 3, the edited one. Its working name can only show if the palette
        // passes its own context on to the dialog it opens.
        palette.Script = Script({{10220, 1, {0, 1, 1, 0, 6, 3, 0}, ""}});
        script.Then(characterRow);
        EXPECT_TRUE(palette.EditCommand());
        EXPECT_EQ(shown, QStringLiteral("新名字"));
        EXPECT_EQ(Lines(palette.Script), (std::vector<TEvLine>{{10220, 0, {0, 1, 1, 0, 6, 10002, 0}, ""}}));
    }
    TFormEvCmdList2 palette;
    // The battle palette has to pass the troop on. Without it, kind 8 would have no member rows to
    // show or choose from.
    palette.Context = World.TroopContext();
    palette.Script = Script({{10220, 1, {0, 1, 1, 0, 8, 0, 0}, ""}});
    script.Then(characterRow);
    EXPECT_TRUE(palette.EditCommand());
    EXPECT_EQ(shown, QStringLiteral("1:史莱姆"));
    EXPECT_EQ(Lines(palette.Script), (std::vector<TEvLine>{{10220, 0, {0, 1, 1, 0, 8, 1, 0}, ""}}));
}

TEST_F(SwitchVariableDialogs, HelpOpensTheTopicOfTheCommand) {
    // Declared outside the loop so that it gathers the topics of all three dialogs in the order
    // they were opened.
    THelpRecorder help;
    const std::vector<int> codes = {10210, 10220, 10230};
    for (int code : codes) {
        TModalScript script;
        script.Then([](QDialog& d) {
            // Help is asked for while the dialog is still open, and must leave it open for the
            // Cancel that follows.
            Find<QPushButton>(d, "ButtonHelp")->click();
            return Cancel(d);
        });
        TNoxEventScriptList lines;
        EXPECT_FALSE(Run(code, lines));
    }
    // The topic number is the command code itself. Comparing whole lists also catches a topic
    // opened twice or out of order.
    EXPECT_EQ(help.Topics(), codes);
}

} // namespace
