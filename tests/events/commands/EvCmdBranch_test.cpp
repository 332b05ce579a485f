// The two conditional branches: new branches, round trips of every kind with their
// bodies, the else option on re-edit, the fields of each kind, the actor condition
// sub-dialog, the troop's members, damaged lines and help.
#include "events/EvCmdTestSupport.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "events/EvCmdList2.h"
#include "events/PaletteRun.h"
#include "events/commands/EvCmdDecl.h"
#include "events/commands/EvCmdIf2.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace zev;
using namespace zevtest;

namespace {

using TLines = std::vector<TEvLine>;

// Chooses row `row` of a combo box as the user does.
void Choose(QDialog& d, const char* combo, int row) {
    // The index is set first and the signal sent by hand afterwards, because Qt emits activated
    // only for real user input and the dialog's handlers may wait for it.
    auto* box = Find<QComboBox>(d, combo);
    box->setCurrentIndex(row);
    Q_EMIT box->activated(row);
}

QStringList Rows(QDialog& d, const char* combo) {
    QStringList rows;
    auto* box = Find<QComboBox>(d, combo);
    for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
    return rows;
}

// The names of the eleven kind radio buttons of the map branch, by kind.
const char* const kMapKindRadios[] = {"RadioButtonAA", "RadioButtonAB", "RadioButtonAC", "RadioButtonAD",
                                      "RadioButtonAE", "RadioButtonAF", "RadioButtonAG", "RadioButtonAH",
                                      "RadioButtonAI", "RadioButtonAJ", "RadioButtonAK"};

// Base for both branch codes: 12010 runs against an event on a map, 13310 against a troop. Its
// helpers take the context as an argument, so a test can also re-edit a line where the ids it
// knows are not listed.
class EvCmdBranch : public TEvCmdTest {
protected:
    // Takes the context of the event under edit, because the list of event targets shows that
    // event under its working name.
    TEventContext MapContext() { return World.EditedEventContext(); }
    TEventContext TroopContext() { return World.TroopContext(); }

    // Runs the dialog of the code on the lines with one step; answers the lines written
    // (empty after Cancel).
    TLines Edit(int code, const TLines& in, const std::function<int(QDialog&)>& step, const TEventContext& context) {
        // The step is queued before Run, which blocks in the modal dialog until the step ends it.
        // The list passed in is also the one the result is read from.
        TModalScript script;
        script.Then(step);
        TNoxEventScriptList lines = Script(in);
        // An empty answer thus means that the dialog was not confirmed. Tests that read out[0]
        // assert first that the answer is not empty, since indexing an empty vector is undefined.
        if (!Run(code, lines, context)) return {};
        EXPECT_EQ(script.Pending(), 0u);
        return Lines(lines);
    }
    // Codes other than 12010 get the troop, which suits 13310, the only other code used here.
    TEventContext ContextOf(int code) { return code == 12010 ? MapContext() : TroopContext(); }
};

// Shows the start shape of both branches. A line of code 10 without text ends a body, one indent
// deeper than its branch, and the last parameter is the else flag: 12010 starts with the flag set
// and has an else body, 13310 starts with it clear and has none.
TEST_F(EvCmdBranch, NewBranchesConfirmedAtOnce) {
    const struct {
        int Code;
        TLines Out;
    } cases[] = {
        {12010,
         {{12010, 0, {0, 1, 0, 0, 0, 1}, ""},
          {10, 1, {}, ""},
          {22010, 0, {}, ""},
          {10, 1, {}, ""},
          {22011, 0, {}, ""}}},
        {13310, {{13310, 0, {0, 1, 0, 0, 0, 0}, ""}, {10, 1, {}, ""}, {23311, 0, {}, ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Edit(c.Code, {}, ClickOk, ContextOf(c.Code)), c.Out) << c.Code;
}

// A block at indent 3 confirmed unchanged gives its lines back at indent 0, and put
// back in its place the script's bytes are the same.
TEST_F(EvCmdBranch, EveryKindRoundTripsWithItsBodies) {
    // Builds a branch at indent 0 with one command in its then-body and, if asked, an else part
    // with an empty body. withElse has to agree with the last parameter of the head, because the
    // dialog adds or drops the else part by that flag and the lines would not come back unchanged.
    const auto block = [](int code, std::vector<int32_t> params, const std::string& text, bool withElse) {
        const int32_t elseCode = code == 12010 ? 22010 : 23310, endCode = code == 12010 ? 22011 : 23311;
        TLines lines = {{code, 0, std::move(params), text}, {10110, 1, {}, Cp("体")}, {10, 1, {}, ""}};
        if (withElse) lines.insert(lines.end(), {{elseCode, 0, {}, ""}, {10, 1, {}, ""}});
        lines.push_back({endCode, 0, {}, ""});
        return lines;
    };
    // Covers the kinds of both codes with ordinary values first, among them the limits 5999 (99
    // minutes 59 seconds) and 999999. The damaged ones go just past such limits: 6000 does not fit
    // the fields and may be shown clamped, yet an untouched OK has to write 6000 again.
    std::vector<TLines> cases = {
        block(12010, {0, 7, 1, 0, 0, 1}, "", true),
        block(12010, {1, 2, 0, -500, 3, 0}, "", false),
        block(12010, {1, 2, 1, 4, 5, 1}, "", true),
        block(12010, {2, 150, 1, 0, 0, 1}, "", true),
        block(12010, {3, 999999, 1, 0, 0, 0}, "", false),
        block(12010, {4, 3, 1, 0, 0, 1}, "", true),
        block(12010, {5, 2, 1, 0, 0, 1}, Cp("勇者"), true),
        block(12010, {5, 2, 6, 1, 0, 1}, "", true),
        block(12010, {6, 5, 3, 0, 0, 1}, "", true),
        block(12010, {6, 10004, 2, 0, 0, 0}, "", false),
        block(12010, {7, 2, 0, 0, 0, 1}, "", true),
        block(12010, {8, 0, 0, 0, 0, 1}, "", true),
        block(12010, {9, 0, 0, 0, 0, 0}, "", false),
        block(12010, {10, 5999, 1, 0, 0, 1}, "", true),
        // Damaged values: shown clamped or unselected, written as read.
        block(12010, {2, 6000, 3, 0, 0, 1}, "", true),
        block(12010, {10, -5, 1, 0, 0, 1}, "", true),
        block(12010, {3, 5000000, -1, 0, 0, 1}, "", true),
        block(12010, {0, 7, 5, 0, 0, 1}, "", true),
        block(12010, {1, 2, 0, 1000000, 6, 1}, "", true),
        block(12010, {4, 0, 2, 0, 0, 1}, "", true),
        block(12010, {6, 10005, 9, 0, 0, 1}, "", true),
        block(12010, {7, 3, 0, 0, 0, 1}, "", true),
        block(13310, {5, -1, 0, 0, 0, 0}, "", false),
        block(13310, {0, 9, 1, 0, 0, 1}, "", true),
        block(13310, {1, 3, 1, 2, 4, 0}, "", false),
        block(13310, {1, 3, 0, -7, 5, 1}, "", true),
        block(13310, {2, 2, 0, 0, 0, 0}, "", false),
        block(13310, {3, 2, 0, 0, 0, 1}, "", true),
        block(13310, {4, 1, 0, 0, 0, 0}, "", false),
        block(13310, {5, 2, 2, 0, 0, 1}, "", true),
    };
    // Nested: the then-body holds a branch and a loop, the else-body two commands.
    cases.push_back({{12010, 0, {0, 3, 0, 0, 0, 1}, ""},
                     {12010, 1, {8, 0, 0, 0, 0, 0}, ""},
                     {10110, 2, {}, Cp("里")},
                     {10, 2, {}, ""},
                     {22011, 1, {}, ""},
                     {12210, 1, {}, ""},
                     {10, 2, {}, ""},
                     {22210, 1, {}, ""},
                     {10, 1, {}, ""},
                     {22010, 0, {}, ""},
                     {10110, 1, {}, Cp("否")},
                     {12110, 1, {4}, ""},
                     {10, 1, {}, ""},
                     {22011, 0, {}, ""}});
    for (const TLines& lines : cases) {
        SCOPED_TRACE(::testing::PrintToString(lines[0]));
        const int code = lines[0].Code;
        TLines page = lines;
        // Moves the block to indent 3 and adds a closing line after it, so that the block stands
        // in a page as it would in a nested body. The closing line is not handed to the dialog.
        for (TEvLine& l : page) l.Indent += 3;
        page.push_back({10, 3, {}, ""});
        const TNoxEventScriptList script = Script(page);
        const TLines out = Edit(code, TLines(page.begin(), page.end() - 1), ClickOk, ContextOf(code));
        EXPECT_EQ(out, lines);
        // Starts from the closing line alone and inserts the written block in front of it. The
        // bytes can match only if the insertion takes the lines from indent 0 back to indent 3.
        TNoxEventScriptList rebuilt = Script({page.back()});
        rebuilt.InsertLines(0, Script(out), 0);
        EXPECT_EQ(ScriptBytes(rebuilt), ScriptBytes(script));
        // Confirming stores the values as the start of later dialogs; without the reset one case
        // could influence the next.
        ResetAllLastUsed();
    }
}

// Each code is tested in both directions. Taking the option away removes the else line together
// with its body "b"; adding it creates an else part that holds nothing but the closing line of
// code 10. The then-body "a" stays in both, and the block moves from indent 2 to 0.
TEST_F(EvCmdBranch, TheElseOptionDropsOrAddsTheElseBranchKeepingTheThenBody) {
    const struct {
        int Code;
        TLines In;
        TLines Out;
    } cases[] = {
        {12010,
         {{12010, 2, {0, 1, 0, 0, 0, 1}, ""},
          {10110, 3, {}, "a"},
          {10, 3, {}, ""},
          {22010, 2, {}, ""},
          {10110, 3, {}, "b"},
          {10, 3, {}, ""},
          {22011, 2, {}, ""}},
         {{12010, 0, {0, 1, 0, 0, 0, 0}, ""}, {10110, 1, {}, "a"}, {10, 1, {}, ""}, {22011, 0, {}, ""}}},
        {12010,
         {{12010, 2, {0, 1, 0, 0, 0, 0}, ""}, {10110, 3, {}, "a"}, {10, 3, {}, ""}, {22011, 2, {}, ""}},
         {{12010, 0, {0, 1, 0, 0, 0, 1}, ""},
          {10110, 1, {}, "a"},
          {10, 1, {}, ""},
          {22010, 0, {}, ""},
          {10, 1, {}, ""},
          {22011, 0, {}, ""}}},
        {13310,
         {{13310, 2, {0, 1, 0, 0, 0, 1}, ""},
          {10110, 3, {}, "a"},
          {10, 3, {}, ""},
          {23310, 2, {}, ""},
          {10110, 3, {}, "b"},
          {10, 3, {}, ""},
          {23311, 2, {}, ""}},
         {{13310, 0, {0, 1, 0, 0, 0, 0}, ""}, {10110, 1, {}, "a"}, {10, 1, {}, ""}, {23311, 0, {}, ""}}},
        {13310,
         {{13310, 2, {0, 1, 0, 0, 0, 0}, ""}, {10110, 3, {}, "a"}, {10, 3, {}, ""}, {23311, 2, {}, ""}},
         {{13310, 0, {0, 1, 0, 0, 0, 1}, ""},
          {10110, 1, {}, "a"},
          {10, 1, {}, ""},
          {23310, 0, {}, ""},
          {10, 1, {}, ""},
          {23311, 0, {}, ""}}},
    };
    for (const auto& c : cases) {
        const TLines out = Edit(
            c.Code, c.In,
            [](QDialog& d) {
                // A click toggles, so the same step clears the option where the flag is 1 and sets
                // it where it is 0.
                Find<QCheckBox>(d, "CheckBox1")->click();
                return ClickOk(d);
            },
            ContextOf(c.Code));
        EXPECT_EQ(out, c.Out) << c.Code;
    }
}

// A flag of 2 read from a damaged file shows the option set; it is written as 1, so
// the else branch and its body stay.
TEST_F(EvCmdBranch, AnElseFlagOtherThanOneKeepsTheElseBranch) {
    // Both codes go through the same check, with their own else and end codes.
    for (const auto& [code, elseCode, endCode] : {std::tuple{12010, 22010, 22011}, std::tuple{13310, 23310, 23311}}) {
        const TLines in = {{code, 0, {0, 1, 0, 0, 0, 2}, ""},
                           {10, 1, {}, ""},
                           {elseCode, 0, {}, ""},
                           {10110, 1, {}, "b"},
                           {10, 1, {}, ""},
                           {endCode, 0, {}, ""}};
        TLines expected = in;
        // The flag is the one value expected to change, from 2 to 1; the else line and its body
        // "b" must come back as they were.
        expected[0].Params[5] = 1;
        const TLines out = Edit(
            code, in,
            [](QDialog& d) {
                EXPECT_TRUE(Find<QCheckBox>(d, "CheckBox1")->isChecked());
                return ClickOk(d);
            },
            ContextOf(code));
        EXPECT_EQ(out, expected) << code;
    }
}

TEST_F(EvCmdBranch, MapKindsKeepTheirOwnFields) {
    // Switch 7, then gold 500 "以下", then the switch again: the switch id stays.
    TLines out = Edit(
        12010, {{12010, 0, {0, 7, 0, 0, 0, 1}, ""}, {10, 1, {}, ""}, {22011, 0, {}, ""}},
        [](QDialog& d) {
            // Brings the first page to the front, where the radios used below lie.
            Find<QTabWidget>(d, "PageControl1")->setCurrentIndex(0);
            Find<QRadioButton>(d, "RadioButtonAD")->click();
            Find<TDialEdit>(d, "DialEditAD1")->SetValue(500);
            Choose(d, "ComboBoxAD1", 1);
            // Going back to the switch kind must show the 7 read from the line, although another
            // kind was edited in between. The gold values are not written, as the parameters
            // checked below show.
            Find<QRadioButton>(d, "RadioButtonAA")->click();
            EXPECT_EQ(Find<TDashBox>(d, "DashBoxAA1")->Text(), QStringLiteral("0007"));
            return ClickOk(d);
        },
        MapContext());
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].Params, (std::vector<int32_t>{0, 7, 0, 0, 0, 1}));
    // A new branch now offers 500 and row 1 as soon as the gold kind is chosen. They were entered
    // in the previous dialog but never written to its line, so OK remembers the fields of a kind
    // that was not selected as well.
    out = Edit(
        12010, {},
        [](QDialog& d) {
            Find<QRadioButton>(d, "RadioButtonAD")->click();
            return ClickOk(d);
        },
        MapContext());
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].Params, (std::vector<int32_t>{3, 500, 1, 0, 0, 1}));

    // The variable's operand: a variable writes p2 = 1 and p3 its id; a number the number.
    out = Edit(
        12010, {{12010, 0, {1, 2, 0, 35, 4, 0}, ""}, {10, 1, {}, ""}, {22011, 0, {}, ""}},
        [](QDialog& d) {
            // Parameter p2 is 0, so the operand is a number: its edit holds 35 and the variable's
            // box is greyed.
            EXPECT_TRUE(Find<TDialEdit>(d, "DialEditABA1")->isEnabled());
            EXPECT_FALSE(Find<TDashBox>(d, "DashBoxABB1")->isEnabled());
            Find<QRadioButton>(d, "RadioButtonABB")->click();
            // The operand radios must form a group separate from the kind radios; in one exclusive
            // group, choosing the operand would uncheck the kind and the branch would lose it.
            EXPECT_TRUE(Find<QRadioButton>(d, "RadioButtonAB")->isChecked());
            EXPECT_FALSE(Find<TDialEdit>(d, "DialEditABA1")->isEnabled());
            return ClickOk(d);
        },
        MapContext());
    ASSERT_FALSE(out.empty());
    // The 35 does not carry over: p2 becomes 1 and p3 is the start id 1 of the variable box, not
    // the number typed for the other operand.
    EXPECT_EQ(out[0].Params, (std::vector<int32_t>{1, 2, 1, 1, 4, 0}));

    // Timer 2 at 150 seconds "以下" shows 2 and 30 in its own fields.
    out = Edit(
        12010, {{12010, 0, {10, 150, 1, 0, 0, 0}, ""}, {10, 1, {}, ""}, {22011, 0, {}, ""}},
        [](QDialog& d) {
            // The parameter holds seconds and the dialog splits them: 150 is 2 * 60 + 30. Kind 10
            // has fields of its own, so those of kind 2 stay greyed.
            EXPECT_EQ(Find<TDialEdit>(d, "DialEditAK1")->Value(), 2);
            EXPECT_EQ(Find<TDialEdit>(d, "DialEditAK2")->Value(), 30);
            EXPECT_EQ(Find<QComboBox>(d, "ComboBoxAK1")->currentText(), QString::fromUtf8("以下"));
            EXPECT_FALSE(Find<TDialEdit>(d, "DialEditAC1")->isEnabled());
            return ClickOk(d);
        },
        MapContext());
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].Params, (std::vector<int32_t>{10, 150, 1, 0, 0, 0}));
}

TEST_F(EvCmdBranch, EventTargetsComeFromTheMapWithTheEditedEventsWorkingName) {
    TLines out = Edit(
        12010, {{12010, 0, {6, 12, 1, 0, 0, 0}, ""}, {10, 1, {}, ""}, {22011, 0, {}, ""}},
        [](QDialog& d) {
            // Five fixed targets come first, then the events of the map. The stored target 12
            // matches none of them, so the first row is shown and its id 10001 is written, while
            // p2 keeps its 1.
            const QStringList rows = Rows(d, "ComboBoxAG1");
            EXPECT_EQ(rows,
                      (QStringList{QString::fromUtf8("主角"), QString::fromUtf8("小型船"), QString::fromUtf8("大型船"),
                                   QString::fromUtf8("飞行船"), QString::fromUtf8("这个事件"),
                                   QString::fromUtf8("新名字"), QString::fromUtf8("宝箱")}));
            EXPECT_EQ(Find<QComboBox>(d, "ComboBoxAG1")->currentText(), QString::fromUtf8("主角"));
            return ClickOk(d);
        },
        MapContext());
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].Params, (std::vector<int32_t>{6, 10001, 1, 0, 0, 0}));
}

// The page of the kind's radio button; a kind of neither page shows page 1, checks no
// radio button and writes p1..p4 as 0.
TEST_F(EvCmdBranch, TheKindsPageIsShown) {
    // Kinds 0 to 3 and 10 lie on the first page, 4 to 9 on the second. 10 is the odd one: a page
    // chosen by a simple limit on the kind would put it in the wrong place.
    const struct {
        int32_t Kind;
        int Page;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}, {9, 1}, {10, 0}, {12, 0}, {-1, 0}};
    for (const auto& c : cases) {
        const TLines out = Edit(
            12010, {{12010, 0, {c.Kind, 4, 1, 2, 3, 0}, ""}, {10, 1, {}, ""}, {22011, 0, {}, ""}},
            [&](QDialog& d) {
                EXPECT_EQ(Find<QTabWidget>(d, "PageControl1")->currentIndex(), c.Page) << c.Kind;
                // For 12 and -1 the comparison is false in all eleven rounds, so the same loop
                // also proves that no radio is checked for a damaged kind.
                for (int kind = 0; kind < 11; ++kind)
                    EXPECT_EQ(Find<QRadioButton>(d, kMapKindRadios[kind])->isChecked(), kind == c.Kind)
                        << c.Kind << " " << kind;
                const bool damaged = c.Kind < 0 || c.Kind > 10;
                for (const char* control : {"DashBoxAA1", "DashBoxAB1", "DialEditAC1", "DialEditAD1", "ComboBoxAE1",
                                            "DashBoxAF1", "ComboBoxAG1", "ComboBoxAH1", "DialEditAK1"})
                    if (damaged) EXPECT_FALSE(Find<QWidget>(d, control)->isEnabled()) << control;
                return ClickOk(d);
            },
            MapContext());
        ASSERT_FALSE(out.empty());
        // The kind itself is kept: {12, 4, 1, 2, 3, 0} comes back as {12, 0, 0, 0, 0, 0}. With no
        // kind selected there are no fields to take p1 to p4 from.
        if (c.Kind < 0 || c.Kind > 10) EXPECT_EQ(out[0].Params, (std::vector<int32_t>{c.Kind, 0, 0, 0, 0, 0}));
    }
}

// The actor condition's sub-dialog, run from DashBoxAF1 inside the branch dialog.
class EvCmdBranchActor : public EvCmdBranch {
protected:
    // Opens a new branch on the actor kind, runs the sub-dialog with `condition` and
    // confirms the branch; answers its first line.
    TEvLine Branch(const std::function<int(TFormEvCmdIf2&)>& condition, QString* summary = nullptr) {
        // Two steps are queued in the order in which the dialogs open. ButtonClick in the first
        // step opens the sub-dialog, so the second step runs nested inside the first, and the
        // summary is read only after the sub-dialog has closed. With the steps swapped, the branch
        // dialog would meet the step meant for the sub-dialog.
        TModalScript script;
        script.Then([&](QDialog& d) {
            Find<QRadioButton>(d, "RadioButtonAF")->click();
            Find<TDashBox>(d, "DashBoxAF1")->ButtonClick();
            if (summary) *summary = Find<TDashBox>(d, "DashBoxAF1")->Text();
            return ClickOk(d);
        });
        script.Then<TFormEvCmdIf2>(condition);
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(12010, lines, MapContext()));
        EXPECT_EQ(script.Pending(), 0u);
        // Guards the access to the first line, so a failed run gives an empty line to compare
        // rather than a read past the end.
        return lines.Count() ? Lines(lines)[0] : TEvLine{};
    }
};

TEST_F(EvCmdBranchActor, TheSubDialogGivesTheModeItsValueAndTheName) {
    QString summary;
    // A first run starts in mode 0 with the name edit greyed. Choosing mode 1 enables the name
    // edit but not the level edit, and the branch then carries mode 1 in p2, 0 in p3 and the name
    // as the text of its line.
    TEvLine head = Branch(
        [](TFormEvCmdIf2& f) {
            EXPECT_TRUE(f.RadioButtons[0]->isChecked());
            EXPECT_FALSE(f.OverEdit1->isEnabled());
            f.RadioButtons[1]->click();
            EXPECT_TRUE(f.OverEdit1->isEnabled());
            EXPECT_FALSE(f.DialEdit1->isEnabled());
            f.OverEdit1->setText(QString::fromUtf8("勇者"));
            return ClickOk(f);
        },
        &summary);
    EXPECT_EQ(head, (TEvLine{12010, 0, {5, 1, 1, 0, 0, 1}, Cp("勇者")}));
    EXPECT_EQ(summary, QString::fromUtf8("的名字是勇者"));

    // This run begins with the mode and name confirmed before. Mode 2 uses p3 for the level 10,
    // and the name must disappear from the line, since it belongs to mode 1 alone.
    head = Branch(
        [](TFormEvCmdIf2& f) {
            EXPECT_TRUE(f.RadioButtons[1]->isChecked());
            EXPECT_EQ(f.OverEdit1->text(), QString::fromUtf8("勇者"));
            f.RadioButtons[2]->click();
            f.DialEdit1->SetValue(10);
            return ClickOk(f);
        },
        &summary);
    EXPECT_EQ(head, (TEvLine{12010, 0, {5, 1, 2, 10, 0, 1}, ""}));
    EXPECT_EQ(summary, QString::fromUtf8("的等级为10以上"));

    // The next run starts from each mode's remembered value; Cancel changes nothing.
    head = Branch(
        [](TFormEvCmdIf2& f) {
            // The branch dialog is still confirmed after the sub-dialog was cancelled, so its line
            // shows what Cancel left in place: mode 2 and level 10. Neither the switch to mode 1
            // nor the text "x" may show up in it.
            EXPECT_EQ(f.DialEdit1->Value(), 10);
            f.RadioButtons[1]->click();
            EXPECT_EQ(f.OverEdit1->text(), QString::fromUtf8("勇者"));
            f.OverEdit1->setText(QStringLiteral("x"));
            return ClickCancel(f);
        },
        &summary);
    EXPECT_EQ(head, (TEvLine{12010, 0, {5, 1, 2, 10, 0, 1}, ""}));
    EXPECT_EQ(summary, QString::fromUtf8("的等级为10以上"));
}

TEST_F(EvCmdBranchActor, SkillItemAndConditionIdsFollowTheTableComboRule) {
    // An id within the table shows row id - 1, so 3 gives row 2. An id beyond the table, such as
    // 50 or 99, falls back to row 0 and is written as 1. An id below 1 selects no row and is
    // written as read, as 0 and -2 show.
    const struct {
        int32_t Mode, Value;
        const char* Combo;
        int Row; // the row shown; -1: none
        int32_t Written;
    } cases[] = {
        {4, 1, "ComboBox1", 0, 1}, {4, 50, "ComboBox1", 0, 1}, {4, 0, "ComboBox1", -1, 0},
        {5, 3, "ComboBox2", 2, 3}, {5, 99, "ComboBox2", 0, 1}, {6, -2, "ComboBox3", -1, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Mode << " " << c.Value);
        TModalScript script;
        script.Then<TFormEvCmdIf2>([&](TFormEvCmdIf2& f) {
            EXPECT_EQ(Find<QComboBox>(f, c.Combo)->currentIndex(), c.Row);
            return ClickOk(f);
        });
        // The sub-dialog is run directly here: mode, value and name go in by reference and come
        // back changed. The name starts as "n" to prove that modes 4 to 6 clear it.
        int32_t mode = c.Mode, value = c.Value;
        std::string name = "n";
        EXPECT_TRUE(RunActorCondition(Owner, mode, value, name));
        EXPECT_EQ(value, c.Written);
        EXPECT_EQ(name, "");
    }
}

TEST_F(EvCmdBranchActor, ADamagedModeSelectsNothingAndWritesNoValue) {
    TModalScript script;
    script.Then<TFormEvCmdIf2>([](TFormEvCmdIf2& f) {
        // Mode 9 has no radio, so none may be checked, and the edits and lists of all modes have
        // to be greyed.
        for (QRadioButton* radio : f.RadioButtons) EXPECT_FALSE(radio->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{f.OverEdit1, f.DialEdit1, f.DialEdit2, f.ComboBox1,
                                                          f.ComboBox2, f.ComboBox3})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        return ClickOk(f);
    });
    // The mode comes back as read, but value and name are reset: 7 becomes 0 and "n" becomes
    // empty, because no selected mode supplies them.
    int32_t mode = 9, value = 7;
    std::string name = "n";
    EXPECT_TRUE(RunActorCondition(Owner, mode, value, name));
    EXPECT_EQ(mode, 9);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(name, "");
}

// Adds nothing to the base; it gives the battle branch a suite name of its own.
class EvCmdBattleBranch : public EvCmdBranch {};

TEST_F(EvCmdBattleBranch, MembersAndCommandsComeFromTheTroopAndTheBattleSettings) {
    TLines out = Edit(
        13310, {},
        [](QDialog& d) {
            // The member kind has to be chosen first, as its list is greyed under the other kinds.
            // Row 2, labelled "3:", is then written as index 2 in p1.
            Find<QRadioButton>(d, "RadioButtonAD")->click();
            EXPECT_EQ(Rows(d, "ComboBoxAD1"),
                      (QStringList{QString::fromUtf8("1:史莱姆"), QString::fromUtf8("2:蝙蝠"), QStringLiteral("3:")}));
            Choose(d, "ComboBoxAD1", 2);
            EXPECT_EQ(Rows(d, "ComboBoxAF2"), (QStringList{QString::fromUtf8("攻击"), QString::fromUtf8("特技")}));
            return ClickOk(d);
        },
        TroopContext());
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].Params, (std::vector<int32_t>{3, 2, 0, 0, 0, 0}));

    // A member index beyond the troop, or below 0, shows the first member and writes 0;
    // a troop without members lists none and writes 0.
    TNoxMonGroupItem two, none;
    two.Members.Append().MonsterId = 1;
    two.Members.Append().MonsterId = 2;
    const struct {
        TNoxMonGroupItem* Troop;
        int32_t Kind, Member;
        int Row;
    } cases[] = {{&two, 3, 4, 0}, {&two, 4, -1, 0}, {&none, 3, 2, -1}, {&none, 4, 0, -1}};
    for (const auto& c : cases) {
        // Kinds 3 and 4 both store a member index, but each has a list of its own, so the check
        // must look at the one of the stored kind.
        const char* combo = c.Kind == 3 ? "ComboBoxAD1" : "ComboBoxAE1";
        out = Edit(13310, {{13310, 0, {c.Kind, c.Member, 0, 0, 0, 0}, ""}, {10, 1, {}, ""}, {23311, 0, {}, ""}},
                   [&](QDialog& d) {
                       EXPECT_EQ(Find<QComboBox>(d, combo)->count(), c.Troop->Members.Count());
                       EXPECT_EQ(Find<QComboBox>(d, combo)->currentIndex(), c.Row);
                       return ClickOk(d);
                   },
                   {.Troop = c.Troop});
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0].Params, (std::vector<int32_t>{c.Kind, 0, 0, 0, 0, 0})) << c.Kind << " " << c.Member;
    }

    // A kind outside 0..5 checks no kind button and writes p1..p4 as 0.
    out = Edit(
        13310,
        {{13310, 0, {6, 2, 1, 5, 3, 1}, ""}, {10, 1, {}, ""}, {23310, 0, {}, ""}, {10, 1, {}, ""}, {23311, 0, {}, ""}},
        [](QDialog& d) {
            for (const char* radio :
                 {"RadioButtonAA", "RadioButtonAB", "RadioButtonAC", "RadioButtonAD", "RadioButtonAE", "RadioButtonAF"})
                EXPECT_FALSE(Find<QRadioButton>(d, radio)->isChecked()) << radio;
            EXPECT_FALSE(Find<QComboBox>(d, "ComboBoxAF2")->isEnabled());
            return ClickOk(d);
        },
        TroopContext());
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].Params, (std::vector<int32_t>{6, 0, 0, 0, 0, 1}));
}

// A kind's combo of ids that is disabled while another kind is edited keeps the value
// remembered from the last confirmed branch (event 5 of the map branch, the third
// member of the battle branch), also where the list lacks it: a common event without
// the map's events, a troop of two.
TEST_F(EvCmdBranch, ADisabledComboKeepsTheRememberedId) {
    // The cases hold only a pointer to this troop, so it must live until the loop below has ended.
    TNoxMonGroupItem two;
    two.Members.Append().MonsterId = 1;
    two.Members.Append().MonsterId = 2;
    struct TCase {
        const char* What;
        int Code;
        const char* KindRadio;
        const char* Combo;
        int Row;               // the row chosen first and expected again
        int32_t Id;            // its id, written as p1
        TLines Switch;         // an existing switch branch re-edited between the two
        TEventContext Between; // where it is re-edited
    };
    // Kind 0 with id 7: a kind that leaves the tested list greyed, and that must itself come back
    // unchanged.
    const TLines mapSwitch = {{12010, 0, {0, 7, 0, 0, 0, 0}, ""}, {10, 1, {}, ""}, {22011, 0, {}, ""}};
    const TLines battleSwitch = {{13310, 0, {0, 7, 0, 0, 0, 0}, ""}, {10, 1, {}, ""}, {23311, 0, {}, ""}};
    // In the map cases row 6 stands for event 5, because five fixed targets come before the
    // events; in the battle cases the row is the member index itself. The empty context stands for
    // a common event, which has no map events to list.
    const TCase cases[] = {
        {"map branch, same event", 12010, "RadioButtonAG", "ComboBoxAG1", 6, 5, mapSwitch, MapContext()},
        {"map branch, a common event between", 12010, "RadioButtonAG", "ComboBoxAG1", 6, 5, mapSwitch, {}},
        {"battle branch, same troop", 13310, "RadioButtonAD", "ComboBoxAD1", 2, 2, battleSwitch, TroopContext()},
        {"battle branch, a troop of two between",
         13310,
         "RadioButtonAD",
         "ComboBoxAD1",
         2,
         2,
         battleSwitch,
         {.Troop = &two}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // First step of three: choosing a row and confirming it stores its id as the remembered
        // value.
        TLines out = Edit(
            c.Code, {},
            [&](QDialog& d) {
                Find<QRadioButton>(d, c.KindRadio)->click();
                Choose(d, c.Combo, c.Row);
                return ClickOk(d);
            },
            ContextOf(c.Code));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0].Params[1], c.Id);
        // The greyed list shows no row, its index being -1. OK must skip it: storing what it shows
        // would replace the remembered id, and the next dialog would no longer find its row.
        out = Edit(
            c.Code, c.Switch,
            [&](QDialog& d) {
                EXPECT_FALSE(Find<QComboBox>(d, c.Combo)->isEnabled());
                EXPECT_EQ(Find<QComboBox>(d, c.Combo)->currentIndex(), -1);
                return ClickOk(d);
            },
            c.Between);
        EXPECT_EQ(out, c.Switch);
        // The new branch runs in the usual context again, where the id has a row, and must show it
        // as soon as the kind is chosen.
        out = Edit(
            c.Code, {},
            [&](QDialog& d) {
                Find<QRadioButton>(d, c.KindRadio)->click();
                EXPECT_EQ(Find<QComboBox>(d, c.Combo)->currentIndex(), c.Row);
                return ClickOk(d);
            },
            ContextOf(c.Code));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0].Params[1], c.Id);
        // Each case needs an empty memory, or the id could come from the case before it.
        ResetAllLastUsed();
    }
}

TEST_F(EvCmdBranch, HelpOpensTheCodesTopic) {
    // One recorder spans both dialogs, so the expected list also fixes the order and shows that
    // each click opened a single topic.
    THelpRecorder help;
    for (int code : {12010, 13310})
        Edit(
            code, {},
            [](QDialog& d) {
                Find<QPushButton>(d, "ButtonHelp")->click();
                return ClickCancel(d);
            },
            ContextOf(code));
    EXPECT_EQ(help.Topics(), (std::vector<int>{12010, 13310}));
}

// The palettes' re-edit paths: the map palette on a block copied from indent 3, the
// battle palette's EditCommand with the troop's members listed.
TEST_F(EvCmdBranch, ThePalettesReEditTheBranchesInPlace) {
    // The then-body holds a branch of the same code, so the re-edit has to keep the inner lines
    // and still find the outer else and end lines.
    const TLines block = {{12010, 3, {4, 3, 1, 0, 0, 1}, ""},
                          {12010, 4, {9, 0, 0, 0, 0, 0}, ""},
                          {10, 5, {}, ""},
                          {22011, 4, {}, ""},
                          {10, 4, {}, ""},
                          {22010, 3, {}, ""},
                          {10110, 4, {}, "b"},
                          {10, 4, {}, ""},
                          {22011, 3, {}, ""}};
    TLines page = {{10110, 3, {}, "a"}};
    page.insert(page.end(), block.begin(), block.end());
    page.push_back({10, 3, {}, ""});
    const TNoxEventScriptList script = Script(page);
    // Only the block is handed over, without the lines around it. The palette returns its result
    // in the same list, moved to indent 0.
    TNoxEventScriptList lines = Script(block);
    bool dbChanged = false;
    {
        TModalScript modal;
        modal.Then(ClickOk);
        EXPECT_TRUE(RunMapPalette({&Owner, 0, 0, MapContext()}, true, lines, dbChanged));
        EXPECT_EQ(modal.Pending(), 0u);
    }
    // Stops the test here if the list is empty, as the next line reads its first entry.
    ASSERT_GT(lines.Count(), 0);
    EXPECT_EQ(lines.Lines(0).Indent, 0);
    // Puts the two outer lines together again and inserts the result between them; equal bytes
    // prove that the untouched block fits back into its old place.
    TNoxEventScriptList rebuilt = Script({page.front(), page.back()});
    rebuilt.InsertLines(1, lines, 0);
    EXPECT_EQ(ScriptBytes(rebuilt), ScriptBytes(script));

    TFormEvCmdList2 palette;
    // The member rows come from the troop in this context, so it must be set before EditCommand.
    palette.Context = TroopContext();
    palette.Script = Script({{13310, 2, {3, 1, 0, 0, 0, 0}, ""}, {10, 3, {}, ""}, {23311, 2, {}, ""}});
    TModalScript modal;
    modal.Then([](QDialog& d) {
        // The step accepts a plain QDialog, so the class name is checked to make sure that the
        // battle branch's dialog was opened and not another one.
        EXPECT_STREQ(d.metaObject()->className(), "zev::TFormEvCmd13310");
        EXPECT_EQ(Rows(d, "ComboBoxAD1").size(), 3);
        EXPECT_EQ(Find<QComboBox>(d, "ComboBoxAD1")->currentIndex(), 1);
        return ClickOk(d);
    });
    EXPECT_TRUE(palette.EditCommand());
    EXPECT_EQ(Lines(palette.Script), (TLines{{13310, 0, {3, 1, 0, 0, 0, 0}, ""}, {10, 1, {}, ""}, {23311, 0, {}, ""}}));
}

} // namespace
