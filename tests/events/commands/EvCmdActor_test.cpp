// The actor commands (level, skills, equipment, HP, MP, conditions, recovery,
// experience, parameters, damage) through Execute: what a new command writes, lines
// given back unchanged, the shared target group, the choices each dialog greys, the
// limits, damaged values, help.
#include "events/EvCmdTestSupport.h"

#include "ZEV_RT/DataBaseUtils.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "events/EvCmdList.h"
#include "events/EvCmdList2.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/EvCmdCatalog.h"
#include "platform/Cp936.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace zev;
using namespace zevtest;

namespace {

// The target test and the palette test size a parameter list from the catalog and then set its
// first two entries as target kind and target id, so a code belongs here only if its parameters
// begin with that pair.
constexpr int kActorCodes[] = {10410, 10420, 10430, 10440, 10450, 10460, 10470, 10480, 10490, 10500};

// The world of the item and member dialogs, with 10 skills, 10 conditions and 20
// variables (variable 15 named).
class EvCmdActor : public TEvCmdTest {
protected:
    // The table sizes set the edges that TableIdsOutsideTheTable relies on: with 10 skills and 10
    // conditions, skill 11 and condition 12 lie above their tables. A larger table would make
    // those ids valid and change the expected rows. Variable 15's name goes in as code page 936
    // bytes, the form its caption is later decoded from.
    EvCmdActor() {
        TNoxDataBase& db = DataBase.DataBase();
        TNoxDataBase::ResetTable(db.Skill, 10);
        for (int id = 1; id <= 10; ++id) db.Skill.GetOrAdd(id).Name = "Skill" + std::to_string(id);
        TNoxDataBase::ResetTable(db.Status, 10);
        for (int id = 1; id <= 10; ++id) db.Status.GetOrAdd(id).Name = "State" + std::to_string(id);
        TNoxDataBase::ResetTable(db.Variable, 20);
        db.Variable.GetOrAdd(15).Name = Cp("钥匙");
    }

    // Opens the line at indent 2, runs Step on the dialog, answers the lines written.
    template <class TStep>
    std::vector<TEvLine> Edit(int code, const std::vector<int32_t>& params, TStep step) {
        // The step is queued before Run, because Run opens the dialog modally and needs an answer
        // before it can return. Run's result is dropped, so a step may cancel as well as confirm,
        // and the caller judges by the lines alone.
        TModalScript script;
        script.Then<TFormEvCmdDecl>(step);
        // The line goes in at indent 2, while a confirmed one comes back at indent 0, which is why
        // results are compared with Line.
        TNoxEventScriptList lines = Script({{code, 2, params, ""}});
        Run(code, lines);
        return Lines(lines);
    }
    // Touches no control, so any difference between params and the answer comes from how the
    // dialog reads, limits and writes a line.
    std::vector<TEvLine> Confirmed(int code, const std::vector<int32_t>& params) {
        return Edit(code, params, [](TFormEvCmdDecl& f) { return ClickOk(f); });
    }
    static std::vector<TEvLine> Line(int code, std::vector<int32_t> params) {
        return {{code, 0, std::move(params), ""}};
    }
};

template <class T>
T* Get(QWidget& form, const char* name) {
    return Find<T>(form, name);
}

// Stands in for a user's pick. In Qt, setCurrentIndex alone does not send activated, which is kept
// for user action, so a handler connected to that signal would not run without the explicit emit.
// Rows count from 0, so row 5 of a table list stands for id 6.
void Choose(QComboBox* combo, int row) {
    combo->setCurrentIndex(row);
    Q_EMIT combo->activated(row);
}

// An empty list makes the command a new one. Each code occurs once, because dialogs remember
// confirmed values and a second case for a code could start from those of the first. The leading
// 0, 0 is the party as target, with no id.
TEST_F(EvCmdActor, NewCommandsConfirmedAtOnceWriteTheirStartValues) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
    };
    const TCase cases[] = {
        {10410, {0, 0, 0, 0, 1, 0}},
        {10420, {0, 0, 0, 0, 1, 0}},
        {10430, {0, 0, 0, 0, 0, 1}},
        {10440, {0, 0, 0, 0, 1}},
        {10450, {0, 0, 0, 0, 1}},
        {10460, {0, 0, 0, 0, 1, 0}},
        {10470, {0, 0, 0, 0, 1}},
        {10480, {0, 0, 0, 1}},
        {10490, {0, 0}},
        {10500, {0, 0, 1, 100, 0, 5, 0, 0}},
    };
    for (const TCase& c : cases) {
        TModalScript script;
        script.Then(&ClickOk);
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(c.Code, lines)) << c.Code;
        EXPECT_EQ(Lines(lines), Line(c.Code, c.Params)) << c.Code;
    }
}

// The first parameter is 0 for the party, 1 for a fixed actor and 2 for a variable, and the second
// is the id that goes with it. In {2, 4, 1, 5, 1, 9} for 10430 the target is variable 4, the
// operation is 1, 5 is the row of the parameter in ComboBox2, and the 1 before the 9 makes that 9
// a variable's id instead of a number.
TEST_F(EvCmdActor, EveryModeAndKindComesBackUnchanged) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
    };
    const TCase cases[] = {
        {10410, {1, 3, 1, 0, 500, 1}},
        {10410, {2, 7, 0, 1, 4, 0}},
        {10420, {0, 0, 0, 0, 5, 1}},
        {10420, {1, 2, 1, 1, 3, 0}},
        {10430, {1, 2, 0, 0, 0, 5000}},
        {10430, {2, 4, 1, 5, 1, 9}},
        {10430, {0, 0, 1, 3, 0, 999}},
        {10440, {1, 3, 0, 0, 7}},
        {10440, {2, 5, 1, 1, 6}},
        {10450, {1, 2, 0, 0, 4}},
        {10450, {2, 3, 0, 1, 7}},
        {10450, {0, 0, 1, 3, 0}},
        {10450, {1, 5, 1, 5, 0}},
        {10460, {0, 0, 1, 0, 100, 1}},
        {10460, {2, 6, 0, 1, 2, 0}},
        {10470, {1, 5, 0, 0, 999}},
        {10470, {0, 0, 1, 1, 3}},
        {10480, {1, 4, 0, 7}},
        {10480, {2, 9, 1, 2}},
        {10490, {0, 0}},
        {10490, {1, 5}},
        {10490, {2, 8}},
        {10500, {0, 0, 500, 50, 20, 3, 1, 4}},
        {10500, {1, 2, 1, 100, 0, 10, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        const std::vector<TEvLine> out = Confirmed(c.Code, c.Params);
        EXPECT_EQ(out, Line(c.Code, c.Params));
        // The lines are also compared in serialised form. Since out is at indent 0, Script shifts
        // it by 2 to match the line that was given.
        EXPECT_EQ(ScriptBytes(Script(out, 2)), ScriptBytes(Script({{c.Code, 2, c.Params, ""}})));
    }
}

TEST_F(EvCmdActor, AVariableTargetShowsTheVariableAndGreysTheActorList) {
    const QString caption = FromCp936(VariableCaption(15));
    // Stops the test here if the fixture's name or the caption form (four digits, colon, name)
    // changes; the loop would otherwise report the same failure for each code.
    ASSERT_EQ(caption, QStringLiteral("0015:钥匙"));
    for (int code : kActorCodes) {
        SCOPED_TRACE(code);
        std::vector<int32_t> params(size_t(FindEvCmd(code)->ParamCount), 0);
        params[0] = 2;
        params[1] = 15;
        // The step cancels, so the zeros after the target are never written and need not make
        // sense for the command.
        Edit(code, params, [&](TFormEvCmdDecl& f) {
            EXPECT_TRUE(Get<QRadioButton>(f, "RadioButtonA3")->isChecked());
            EXPECT_EQ(Get<TDashBox>(f, "DashBox1")->Text(), caption);
            EXPECT_TRUE(Get<QLabel>(f, "Label1")->isEnabled());
            EXPECT_FALSE(Get<QComboBox>(f, "ComboBox1")->isEnabled());
            EXPECT_EQ(Get<QComboBox>(f, "ComboBox1")->currentIndex(), -1);
            return ClickCancel(f);
        });
    }
}

// Actor 3 is row 2. Choosing the party clears the list to -1 but the dialog keeps the actor, so
// going back to RadioButtonA2 brings row 2 again. The last click leaves the party chosen, and the
// written id must then be 0, not the kept 3.
TEST_F(EvCmdActor, ThePartyWritesNoActorAndTheActorComesBackOnSwitchingAgain) {
    const std::vector<TEvLine> out = Edit(10410, {1, 3, 0, 0, 10, 0}, [](TFormEvCmdDecl& f) {
        auto* actors = Get<QComboBox>(f, "ComboBox1");
        EXPECT_EQ(actors->currentIndex(), 2);
        Get<QRadioButton>(f, "RadioButtonA1")->click();
        EXPECT_EQ(actors->currentIndex(), -1);
        Get<QRadioButton>(f, "RadioButtonA2")->click();
        EXPECT_EQ(actors->currentIndex(), 2);
        Get<QRadioButton>(f, "RadioButtonA1")->click();
        return ClickOk(f);
    });
    EXPECT_EQ(out, Line(10410, {0, 0, 0, 0, 10, 0}));
}

TEST_F(EvCmdActor, AnOptionGreyedByTheOperationIsStillWritten) {
    struct TCase {
        int Code;
        const char* Operation; // the radio clicked after ticking the box
        bool OnAfter;
        std::vector<int32_t> Params;
    };
    // Level and experience: the message only while raising; HP: knock-out only while lowering.
    const TCase cases[] = {
        {10420, "RadioButtonB2", false, {0, 0, 1, 0, 1, 1}},
        {10410, "RadioButtonB2", false, {0, 0, 1, 0, 1, 1}},
        {10460, "RadioButtonB1", false, {0, 0, 0, 0, 1, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            auto* box = Get<QCheckBox>(f, "CheckBox1");
            // HP starts on raising, where the knock-out box is greyed, so RadioButtonB2 has to
            // come first to make the box clickable; level and experience start with it enabled.
            // The later click on c.Operation moves to the side that greys the box. For 10460 that
            // is back to RadioButtonB1, giving operation 0 with the option still 1.
            if (!box->isEnabled()) Get<QRadioButton>(f, "RadioButtonB2")->click();
            EXPECT_TRUE(box->isEnabled());
            box->click();
            Get<QRadioButton>(f, c.Operation)->click();
            EXPECT_EQ(box->isEnabled(), c.OnAfter);
            EXPECT_TRUE(box->isChecked());
            return ClickOk(f);
        });
        TNoxEventScriptList lines;
        EXPECT_TRUE(Run(c.Code, lines));
        EXPECT_EQ(Lines(lines), Line(c.Code, c.Params));
    }
}

// The fourth parameter of 10450 depends on the operation in the third. With operation 0 it tells
// whether the item is fixed (0) or taken from a variable (1), and the fifth holds the id. With
// operation 1 it is the slot and the fifth is 0. Switching the operation must therefore not carry
// one meaning into the other.
TEST_F(EvCmdActor, EquipmentGreysTheItemOrTheSlotByTheOperation) {
    // An item confirmed once is the one remembered.
    EXPECT_EQ(Edit(10450, {0, 0, 0, 0, 1},
                   [](TFormEvCmdDecl& f) {
                       Choose(Get<QComboBox>(f, "ComboBox2"), 5);
                       return ClickOk(f);
                   }),
              Line(10450, {0, 0, 0, 0, 6}));
    const std::vector<TEvLine> out = Edit(10450, {0, 0, 1, 3, 0}, [](TFormEvCmdDecl& f) {
        auto* items = Get<QComboBox>(f, "ComboBox2");
        // The number in a radio's name is not the slot's value: slot 3 is RadioButtonD5, and
        // RadioButtonD1 is written as 5.
        EXPECT_TRUE(Get<QRadioButton>(f, "RadioButtonD5")->isChecked());
        EXPECT_EQ(Get<QRadioButton>(f, "RadioButtonD5")->text(), QStringLiteral("头盔"));
        EXPECT_TRUE(Get<QWidget>(f, "GroupBox5")->isEnabled());
        EXPECT_FALSE(Get<QWidget>(f, "GroupBox4")->isEnabled());
        EXPECT_FALSE(Get<QRadioButton>(f, "RadioButtonC1")->isEnabled());
        EXPECT_FALSE(items->isEnabled());
        EXPECT_EQ(items->currentIndex(), -1);
        Get<QRadioButton>(f, "RadioButtonB1")->click();
        EXPECT_TRUE(items->isEnabled());
        // The line held item 0, so row 5 can only come from item 6, confirmed in the dialog
        // before.
        EXPECT_EQ(items->currentIndex(), 5);
        EXPECT_FALSE(Get<QWidget>(f, "GroupBox5")->isEnabled());
        EXPECT_TRUE(Get<QRadioButton>(f, "RadioButtonD5")->isChecked());
        return ClickOk(f);
    });
    // RadioButtonD5 is still checked in its greyed group, yet its 3 is not written: the fourth
    // parameter is 0 for a fixed item.
    EXPECT_EQ(out, Line(10450, {0, 0, 0, 0, 6}));
}

TEST_F(EvCmdActor, ANewEquipmentCommandShowsAllSlotsGreyed) {
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        EXPECT_TRUE(Get<QRadioButton>(f, "RadioButtonD1")->isChecked());
        EXPECT_FALSE(Get<QWidget>(f, "GroupBox5")->isEnabled());
        // The radio is greyed through its group, since disabling a Qt widget disables its children
        // too. It stays checked, so clearing equipment writes slot value 5 without a further
        // click.
        EXPECT_FALSE(Get<QRadioButton>(f, "RadioButtonD1")->isEnabled());
        Get<QRadioButton>(f, "RadioButtonB2")->click();
        EXPECT_TRUE(Get<QRadioButton>(f, "RadioButtonD1")->isEnabled());
        return ClickOk(f);
    });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(10450, lines));
    EXPECT_EQ(Lines(lines), Line(10450, {0, 0, 1, 5, 0}));
}

// Only the lowest eight bits count, and a ticked box is written as a plain 1. 256 is 0x100, whose
// low byte is 0, so the box is clear and 0 is written; 0x102 has low byte 2, so the box is ticked
// and 1 is written. The confirmation at the start would expose a missing parameter being filled
// from the remembered 1.
TEST_F(EvCmdActor, KnockOutIsTheLowByteOfItsParameter) {
    // Knock-out allowed once is remembered...
    EXPECT_EQ(Confirmed(10460, {0, 0, 1, 0, 5, 1}), Line(10460, {0, 0, 1, 0, 5, 1}));
    struct TCase {
        std::vector<int32_t> In;
        bool Ticked;
        std::vector<int32_t> Out;
    };
    // ...but a line without it, or with a byte of 0 under higher bits, reads 0.
    const TCase cases[] = {
        {{0, 0, 1, 0, 5}, false, {0, 0, 1, 0, 5, 0}},
        {{0, 0, 1, 0, 5, 256}, false, {0, 0, 1, 0, 5, 0}},
        {{0, 0, 1, 0, 5, 0x102}, true, {0, 0, 1, 0, 5, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.In));
        const std::vector<TEvLine> out = Edit(10460, c.In, [&](TFormEvCmdDecl& f) {
            EXPECT_EQ(Get<QCheckBox>(f, "CheckBox1")->isChecked(), c.Ticked);
            return ClickOk(f);
        });
        EXPECT_EQ(out, Line(10460, c.Out));
    }
}

TEST_F(EvCmdActor, AParameterNumberCarriedToAnotherKindIsLimitedOnOk) {
    const std::vector<TEvLine> out = Edit(10430, {0, 0, 0, 0, 0, 1}, [](TFormEvCmdDecl& f) {
        auto* dial = Get<TDialEdit>(f, "DialEdit1");
        dial->setText(QStringLiteral("5000"));
        EXPECT_EQ(dial->text(), QStringLiteral("5000"));
        Choose(Get<QComboBox>(f, "ComboBox2"), 2);
        EXPECT_EQ(Get<QComboBox>(f, "ComboBox2")->currentText(), QStringLiteral("攻击力"));
        // The limit follows the kind as soon as it is chosen: 5000 fits row 0 but is cut to 999 in
        // row 2, and the dial shows that before OK is clicked.
        EXPECT_EQ(dial->MaxValue(), 999);
        EXPECT_EQ(dial->text(), QStringLiteral("999"));
        return ClickOk(f);
    });
    EXPECT_EQ(out, Line(10430, {0, 0, 0, 2, 0, 999}));
    // A variable's id is not a number.
    EXPECT_EQ(Confirmed(10430, {0, 0, 0, 2, 1, 1500}), Line(10430, {0, 0, 0, 2, 1, 1500}));
    // Maximum HP takes numbers up to 9999 again.
    Edit(10430, {0, 0, 0, 0, 0, 5000}, [](TFormEvCmdDecl& f) {
        EXPECT_EQ(Get<TDialEdit>(f, "DialEdit1")->text(), QStringLiteral("5000"));
        return ClickCancel(f);
    });
}

// The three missing values become 0 and not a new command's start values, so the number is 0 here
// although a new 10410 starts with 1.
TEST_F(EvCmdActor, AnOlderExperienceLineReadsItsMissingParametersAsZero) {
    EXPECT_EQ(Confirmed(10410, {1, 2, 1}), Line(10410, {1, 2, 1, 0, 0, 0}));
}

// The seventh parameter is the option and the eighth its variable. The three dialogs build on each
// other through the remembered variable, so their order matters: the second confirms a 0 in the
// eighth place, and that must not replace the remembered 6.
TEST_F(EvCmdActor, DamageWritesTheVariableOnlyWithItsOption) {
    // Variable 6 confirmed once...
    EXPECT_EQ(Confirmed(10500, {0, 0, 1, 100, 0, 5, 1, 6}), Line(10500, {0, 0, 1, 100, 0, 5, 1, 6}));
    // ...a line without the option writes none and keeps 6 remembered...
    const std::vector<int32_t> plain = {0, 0, 1, 100, 0, 5, 0, 0};
    EXPECT_EQ(Edit(10500, plain,
                   [](TFormEvCmdDecl& f) {
                       EXPECT_FALSE(Get<TDashBox>(f, "DashBox2")->isEnabled());
                       EXPECT_TRUE(Get<TDashBox>(f, "DashBox2")->Text().isEmpty());
                       return ClickOk(f);
                   }),
              Line(10500, plain));
    // ...and setting the option shows it.
    const std::vector<TEvLine> out = Edit(10500, plain, [](TFormEvCmdDecl& f) {
        Get<QCheckBox>(f, "CheckBox1")->click();
        // Variable 6 has no name in this world, so the box shows its four digits alone, without
        // the colon seen for variable 15.
        EXPECT_EQ(Get<TDashBox>(f, "DashBox2")->Text(), QStringLiteral("0006"));
        return ClickOk(f);
    });
    EXPECT_EQ(out, Line(10500, {0, 0, 1, 100, 0, 5, 1, 6}));
}

// The two sides of the range are handled differently. Skill -3 clears the list and comes back as
// -3, while skill 11 of 10 becomes the first entry, not the nearest one. Actor 6 and item 21 are
// measured against tables that the base fixture fills.
TEST_F(EvCmdActor, TableIdsOutsideTheTable) {
    struct TCase {
        int Code;
        const char* Combo;
        std::vector<int32_t> In;
        int Row; // the row shown
        std::vector<int32_t> Out;
    };
    const TCase cases[] = {
        // An id of 0 or below shows nothing and is written back; one above the table
        // shows the first entry and is written as 1.
        {10440, "ComboBox2", {0, 0, 0, 0, 0}, -1, {0, 0, 0, 0, 0}},
        {10440, "ComboBox2", {0, 0, 0, 0, -3}, -1, {0, 0, 0, 0, -3}},
        {10440, "ComboBox2", {0, 0, 0, 0, 11}, 0, {0, 0, 0, 0, 1}},
        {10480, "ComboBox2", {0, 0, 0, 12}, 0, {0, 0, 0, 1}},
        {10480, "ComboBox2", {0, 0, 1, -2}, -1, {0, 0, 1, -2}},
        {10450, "ComboBox2", {0, 0, 0, 0, 21}, 0, {0, 0, 0, 0, 1}},
        {10490, "ComboBox1", {1, 6}, 0, {1, 1}},
        {10490, "ComboBox1", {1, 0}, -1, {1, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.In));
        const std::vector<TEvLine> out = Edit(c.Code, c.In, [&](TFormEvCmdDecl& f) {
            EXPECT_EQ(Get<QComboBox>(f, c.Combo)->currentIndex(), c.Row);
            return ClickOk(f);
        });
        EXPECT_EQ(out, Line(c.Code, c.Out));
    }
}

// An unknown selector is kept but the value that depends on it is dropped: target kind 7 with id 3
// gives {7, 0}, and number source 5 with number 40 gives 5, 0 while the message option stays 1. An
// empty Unchecked or Greyed list means that only the written line is judged.
TEST_F(EvCmdActor, DamagedChoicesCheckNothingAndAreWrittenAsRead) {
    struct TCase {
        int Code;
        std::vector<int32_t> In;
        std::vector<const char*> Unchecked; // radios of the damaged choice
        std::vector<const char*> Greyed;    // controls of that choice
        std::vector<int32_t> Out;
    };
    const TCase cases[] = {
        {10490, {7, 3}, {"RadioButtonA1", "RadioButtonA2", "RadioButtonA3"}, {"ComboBox1", "DashBox1"}, {7, 0}},
        {10450,
         {0, 0, 1, 9, 0},
         {"RadioButtonD1", "RadioButtonD2", "RadioButtonD5", "RadioButtonD6"},
         {},
         {0, 0, 1, 9, 0}},
        {10450, {0, 0, 7, 0, 3}, {"RadioButtonB1", "RadioButtonB2"}, {"ComboBox2", "GroupBox5"}, {0, 0, 7, 0, 0}},
        {10420, {0, 0, 0, 5, 40, 1}, {"RadioButtonC1", "RadioButtonC2"}, {"DialEdit1", "DashBox2"}, {0, 0, 0, 5, 0, 1}},
        {10500, {0, 0, 1, 100, 0, 5, 2, 9}, {}, {}, {0, 0, 1, 100, 0, 5, 2, 9}},
        // Numbers are shown within their limits and written as read.
        {10420, {0, 0, 0, 0, 500, 0}, {}, {}, {0, 0, 0, 0, 500, 0}},
        {10470, {0, 0, 0, 0, -40}, {}, {}, {0, 0, 0, 0, -40}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.In));
        const std::vector<TEvLine> out = Edit(c.Code, c.In, [&](TFormEvCmdDecl& f) {
            for (const char* name : c.Unchecked) EXPECT_FALSE(Get<QRadioButton>(f, name)->isChecked()) << name;
            for (const char* name : c.Greyed) EXPECT_FALSE(Get<QWidget>(f, name)->isEnabled()) << name;
            return ClickOk(f);
        });
        EXPECT_EQ(out, Line(c.Code, c.Out));
    }
    // A shown number is clamped.
    Edit(10420, {0, 0, 0, 0, 500, 0}, [](TFormEvCmdDecl& f) {
        // The dial shows 98 for a stored 500, yet the case above gets 500 back, so showing a
        // limited number must not change the stored one.
        EXPECT_EQ(Get<TDialEdit>(f, "DialEdit1")->text(), QStringLiteral("98"));
        return ClickCancel(f);
    });
}

TEST_F(EvCmdActor, ThePalettesReEditTheirActorCommands) {
    // The map palette offers every actor command; the battle palette the seven that
    // change actors, not experience, parameters or damage.
    for (int code : kActorCodes) {
        SCOPED_TRACE(code);
        std::vector<int32_t> params(size_t(FindEvCmd(code)->ParamCount), 0);
        params[0] = 1;
        params[1] = 4;
        const bool inBattle = code != 10410 && code != 10430 && code != 10500;
        {
            // The inner block ends the map palette and its script before the battle palette starts
            // with its own.
            TModalScript modal;
            modal.Then(&ClickOk);
            TFormEvCmdList palette;
            palette.Script = Script({{code, 1, params, ""}});
            EXPECT_TRUE(palette.EditCommand());
            EXPECT_EQ(Lines(palette.Script), Line(code, params));
        }
        TModalScript modal;
        // For a command the battle palette lacks no step is queued, because EditCommand must
        // answer false without opening a dialog.
        if (inBattle) modal.Then(&ClickOk);
        TFormEvCmdList2 palette;
        palette.Script = Script({{code, 1, params, ""}});
        EXPECT_EQ(palette.EditCommand(), inBattle);
        // The indent shows whether the line was rewritten: an untouched line keeps its indent of
        // 1, an edited one is back at 0.
        const std::vector<TEvLine> untouched = {{code, 1, params, ""}};
        EXPECT_EQ(Lines(palette.Script), inBattle ? Line(code, params) : untouched);
    }
}

TEST_F(EvCmdActor, HelpOpensTheTopicOfTheCommand) {
    for (int code : kActorCodes) {
        // A recorder for each code keeps the topics apart, so the list must hold exactly one
        // entry. The dialog has to outlive the help click, since the step still cancels it
        // afterwards.
        THelpRecorder help;
        TModalScript script;
        script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
            Get<QPushButton>(f, "ButtonHelp")->click();
            return ClickCancel(f);
        });
        TNoxEventScriptList lines;
        EXPECT_FALSE(Run(code, lines));
        EXPECT_EQ(help.Topics(), std::vector<int>{code});
    }
}

} // namespace
