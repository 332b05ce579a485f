// The general forms of a declaration: rules over two values with negation, the forms
// of a parameter row (low byte read, flag written as 0 or 1), the hook before OK and
// OK waiting for a text, through small declared dialogs put in place of a command for
// the test.
#include "events/EvCmdTestSupport.h"

#include "events/commands/EvCmdDecl.h"

#include "controls/DashBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zevtest;

namespace {

using namespace bind;

// The first argument of a clause is the index of a value and the ones after it are what that value
// is compared with. Each row spells out one shape of rule, so a failure names the shape in its
// message.
TEST(EvWhen, ClausesNegationsAndTheirConjunction) {
    struct TCase {
        const char* Rule;
        TWhen When;
        std::vector<int32_t> Values;
        bool Holds;
    };
    // Worked row: WhenNot(0, 0).AndNot(1, 0, 2) on {1, 1} holds, because value 0 is not 0 and
    // value 1 is neither 0 nor 2; on {1, 2} the second clause fails. An empty rule holds for
    // whatever values it is given, and And on an empty rule leaves the first clause without
    // effect. The -1 is compared as an ordinary value.
    const TCase cases[] = {
        {"always", TWhen{}, {7, 7}, true},
        {"one of", When(0, 1, 3), {3, 0}, true},
        {"one of", When(0, 1, 3), {2, 0}, false},
        {"none of", WhenNot(0, 1, 3), {2, 0}, true},
        {"none of", WhenNot(0, 1, 3), {1, 0}, false},
        {"both", When(0, 0).And(1, 0), {0, 0}, true},
        {"both", When(0, 0).And(1, 0), {0, 1}, false},
        {"both", When(0, 0).And(1, 0), {1, 0}, false},
        {"and not", When(0, 0).AndNot(1, 1), {0, 0}, true},
        {"and not", When(0, 0).AndNot(1, 1), {0, 1}, false},
        {"and not", When(0, 0).AndNot(1, 1), {1, 0}, false},
        {"not, and not", WhenNot(0, 0).AndNot(1, 0, 2), {1, 1}, true},
        {"not, and not", WhenNot(0, 0).AndNot(1, 0, 2), {1, 2}, false},
        {"not, and not", WhenNot(0, 0).AndNot(1, 0, 2), {0, 1}, false},
        {"not, and", WhenNot(0, 5).And(1, -1), {4, -1}, true},
        {"not, and", WhenNot(0, 5).And(1, -1), {5, -1}, false},
        {"second alone", TWhen{}.And(1, 0), {5, 0}, true},
        {"second alone", TWhen{}.And(1, 0), {5, 1}, false},
    };
    // The message prints two values, so a row added to the table needs at least two.
    for (const TCase& c : cases)
        EXPECT_EQ(c.When.Holds(c.Values), c.Holds) << c.Rule << " " << c.Values[0] << "," << c.Values[1];
}

// Code 10460 has six parameters: p0 operation, p1 kind, p2 amount (operation 0 and kind
// not 1), p3 amount read as it is but written as a flag, p4 unused, p5 a flag in a byte.
enum { Operation, Kind, Amount, Loose, Flag, ValueCount };
// In the order of the enum above. The amount starts at 1 and not 0, so an amount that is skipped
// in writing (0 in the line) can be told from a start value that was written (1).
constexpr TEvValue kValues[] = {{.Start = 0}, {.Start = 0}, {.Start = 1}, {.Start = 0}, {.Start = 0}};
// A value added to the enum without a start value stops the build here.
static_assert(std::size(kValues) == ValueCount);
// clang-format off
constexpr TEvControl kControls[] = {
    {TKind::RadioButton, "RadioButtonA1", "A1", {8, 8, 60, 18}, nullptr, {.Bind = Radio, .Value = Operation, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA2", "A2", {80, 8, 60, 18}, nullptr,
     {.Bind = Radio, .Value = Operation, .Tag = 1, .Flags = efRefresh}},
    {TKind::DialEdit, "DialEdit1", "1..999", {8, 40, 80, 20}, nullptr,
     {.Bind = Dial, .Value = Amount, .Enabled = When(Operation, 0).AndNot(Kind, 1)}},
    {TKind::CheckBox, "CheckBox1", "Flag", {8, 70, 80, 18}, nullptr,
     {.Bind = Check, .Value = Flag, .Enabled = WhenNot(Operation, 0).And(Kind, 0, 2)}},
};
// Each row is parameter, value, rule, form. A row whose rule fails leaves its value as it was.
// LowByte cuts p5 down to 8 bits: 256 becomes 0 and 0x1FF becomes 255. p3 has no form, so -7 stays
// -7 in the value.
constexpr TEvParam kReading[] = {
    {0, Operation}, {1, Kind}, {2, Amount, When(Operation, 0).AndNot(Kind, 1)}, {3, Loose}, {5, Flag, {}, LowByte}};
// The same pairs as in reading, but with Bool on the two flags: a value other than 0 goes out as
// 1, so -7 in p3 is written as 1. The amount carries the same rule both ways; with different rules
// an amount could be written that was never read from the line.
constexpr TEvParam kWriting[] = {
    {0, Operation}, {1, Kind}, {2, Amount, When(Operation, 0).AndNot(Kind, 1)}, {3, Loose, {}, Bool}, {5, Flag, {}, Bool}};
// clang-format on
constexpr TEvCmdDecl kDecl{10460, {"Forms", 200, 140}, kValues, kControls, kReading, kWriting};

// Limits the amount to 50 before OK, as a dialog limits what its controls let through.
class TFormsDialog final : public TFormEvCmdDecl {
public:
    // The declaration is fixed here, so the factory below needs to hand over nothing but the
    // owner.
    explicit TFormsDialog(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {}

protected:
    // Works on the values and not on the control, after the dialog is confirmed and before the
    // line is written. It is an upper limit and looks at no rule: with kind 1 it still runs, on an
    // amount that is then not written.
    void BeforeOk() override { Values[Amount] = std::min(Values[Amount], 50); }
};

// Opens the small dialog under code 10460 and hands back the parameters it writes, so that the
// tests can be tables of lines in and lines out.
class EvCmdDeclForms : public TEvCmdTest {
protected:
    // Lives as long as the fixture, which GoogleTest builds anew for each test, so the replacement
    // does not reach into other tests.
    TScopedEvCmdFactory Factory{10460, [](QWidget* owner) { return std::make_unique<TFormsDialog>(owner); }};

    // Opens the line, checks the controls' enabling, confirms; answers the line written.
    std::vector<int32_t> Confirm(const std::vector<int32_t>& params, bool amountOn, bool flagOn) {
        // The script has to be ready before Run, because its step is what looks at the open dialog
        // and closes it.
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            // Control takes the position in kControls: 2 is the amount's dial edit and 3 the
            // flag's check box. A control inserted before them shifts both numbers.
            EXPECT_EQ(f.Control(2)->isEnabled(), amountOn);
            EXPECT_EQ(f.Control(3)->isEnabled(), flagOn);
            return ClickOk(f);
        });
        TNoxEventScriptList lines = Script({{10460, 2, params, ""}});
        EXPECT_TRUE(Run(10460, lines));
        const std::vector<TEvLine> out = Lines(lines);
        // With no line or several lines the answer is empty, which matches no expected row, so the
        // caller's comparison fails instead of reading past the end.
        return out.size() == 1 ? out[0].Params : std::vector<int32_t>{};
    }
};

// Each row goes the whole way: reading by kReading, enabling by the controls' rules, the hook,
// then writing by kWriting.
TEST_F(EvCmdDeclForms, RulesFormsAndTheHookReadAndWriteTheLine) {
    struct TCase {
        std::vector<int32_t> In;
        bool AmountOn, FlagOn;
        std::vector<int32_t> Out;
    };
    // For {0, 2, 400, ...} the rule holds, 400 is read, the hook cuts it to 50 and 50 is written.
    // For {1, 0, 40, ...} the amount's rule fails on operation 1, so p2 comes out as 0.
    const TCase cases[] = {
        // The amount is read and written for operation 0 unless kind 1; the hook limits it.
        {{0, 0, 40, 0, 0, 0}, true, false, {0, 0, 40, 0, 0, 0}},
        {{0, 2, 400, 0, 0, 0}, true, false, {0, 2, 50, 0, 0, 0}},
        // Kind 1: the amount is neither read nor written.
        {{0, 1, 40, 0, 0, 0}, false, false, {0, 1, 0, 0, 0, 0}},
        // Operation 1: the flag's rule holds for kinds 0 and 2 only.
        {{1, 0, 40, 0, 0, 1}, false, true, {1, 0, 0, 0, 0, 1}},
        {{1, 1, 40, 0, 0, 1}, false, false, {1, 1, 0, 0, 0, 1}},
        // The flag is the byte's low 8 bits, written as 0 or 1; p3 is read whole and
        // written as a flag.
        {{1, 2, 0, 0, 0, 256}, false, true, {1, 2, 0, 0, 0, 0}},
        {{1, 2, 0, 0, 0, 0x1FF}, false, true, {1, 2, 0, 0, 0, 1}},
        {{1, 2, 0, -7, 0, 2}, false, true, {1, 2, 0, 1, 0, 1}},
        {{1, 2, 0, 0, 0, -256}, false, true, {1, 2, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        // Confirm has checks of its own, and the trace lets a failure in there name the line it
        // was given.
        SCOPED_TRACE(::testing::PrintToString(c.In));
        EXPECT_EQ(Confirm(c.In, c.AmountOn, c.FlagOn), c.Out);
        // A confirmed dialog leaves its values for the next one. Clearing them keeps a row
        // independent of the rows before it.
        ResetAllLastUsed();
    }
}

// If the values were remembered before the hook ran, the second dialog would show 700 although 50
// was written.
TEST_F(EvCmdDeclForms, TheHookRunsBeforeTheValuesAreRemembered) {
    EXPECT_EQ(Confirm({0, 0, 700, 0, 0, 0}, true, false), (std::vector<int32_t>{0, 0, 50, 0, 0, 0}));
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        EXPECT_EQ(f.Values[Amount], 50);
        return ClickCancel(f);
    });
    // An empty list stands for a new command, which has no line to read and so shows the
    // remembered values.
    TNoxEventScriptList lines;
    // Run answers false because the script cancels the dialog.
    EXPECT_FALSE(Run(10460, lines));
}

// The first clause is valid in each bad rule, so a check that looked no further than the first
// clause would let them through.
TEST(EvCmdDeclCheck, ASecondClauseNamingNoValueIsRefused) {
    static constexpr TEvControl badRule[] = {
        {TKind::CheckBox,
         "CheckBox1",
         "",
         {0, 0, 10, 10},
         nullptr,
         {.Bind = Check, .Value = Flag, .Enabled = When(Operation, 0).AndNot(9, 1)}}};
    // ValueCount is 5 while the values run from 0 to 4, so this is the first index past the end.
    // The row serves below both as a reading row and as a writing row.
    static constexpr TEvParam badRow[] = {{5, Flag, When(Operation, 1).And(ValueCount, 0)}};
    // Each declaration swaps one part of kDecl for a bad one: first the controls, then the reading
    // rows, then the writing rows.
    EXPECT_THROW(CheckEvCmdDecl({10460, {"x", 10, 10}, kValues, badRule, kReading, kWriting}), EDeclarationError);
    EXPECT_THROW(CheckEvCmdDecl({10460, {"x", 10, 10}, kValues, kControls, badRow, kWriting}), EDeclarationError);
    EXPECT_THROW(CheckEvCmdDecl({10460, {"x", 10, 10}, kValues, kControls, kReading, badRow}), EDeclarationError);
    // The unchanged parts pass together, which ties the refusals above to the swapped part.
    EXPECT_NO_THROW(CheckEvCmdDecl(kDecl));
}

// Both controls bind the same value with the same flag and differ in being a check box or a dial
// edit, whose caption "0..9" gives a range to clamp to.
TEST(EvCmdDeclCheck, AClampOnShowOffADialEditIsRefused) {
    static constexpr TEvControl clampedCheck[] = {{TKind::CheckBox,
                                                   "CheckBox1",
                                                   "",
                                                   {0, 0, 10, 10},
                                                   nullptr,
                                                   {.Bind = Check, .Value = Flag, .Flags = efClampShown}}};
    static constexpr TEvControl clampedDial[] = {{TKind::DialEdit,
                                                  "DialEdit1",
                                                  "0..9",
                                                  {0, 0, 10, 10},
                                                  nullptr,
                                                  {.Bind = Dial, .Value = Flag, .Flags = efClampShown}}};
    EXPECT_THROW(CheckEvCmdDecl({10460, {"x", 10, 10}, kValues, clampedCheck, kReading, kWriting}), EDeclarationError);
    EXPECT_NO_THROW(CheckEvCmdDecl({10460, {"x", 10, 10}, kValues, clampedDial, kReading, kWriting}));
}

} // namespace

namespace {

// A line of six parameters with a text (code 11720 stands in): p0 a kind, p1 a mode,
// p5 an option read only when the line has it; the text belongs to kind 5 mode 1.
enum { TextKind, TextMode, Option, TextValueCount };
constexpr TEvValue kTextValues[] = {{.Start = 0}, {.Start = 0}, {.Start = 0}};
// Keeps the start values in step with the enum, as for the first dialog.
static_assert(std::size(kTextValues) == TextValueCount);
constexpr TEvControl kTextControls[] = {
    {TKind::CheckBox, "CheckBox1", "Option", {8, 8, 80, 18}, nullptr, {.Bind = Check, .Value = Option}},
};
// IfPresent skips the row when the line is too short, so the option keeps the value it had. The
// other two rows have no such form: on a line without parameters the kind and the mode are read as
// 0 and not taken from the last dialog.
constexpr TEvParam kTextReading[] = {{0, TextKind}, {1, TextMode}, {5, Option, {}, IfPresent}};
// The option is written without a condition, so a short line grows: {5, 1} comes back as {5, 1, 0,
// 0, 0, 1} when the remembered option is 1. p2 to p4 have no row and go out as 0.
constexpr TEvParam kTextWriting[] = {{0, TextKind}, {1, TextMode}, {5, Option}};
// The rule in the last part governs the text in both directions. When it fails, the text of the
// line is not loaded and an empty text is written, while the dialog keeps its working text.
constexpr TEvCmdDecl kTextDecl{11720,
                               {"Text", 200, 80},
                               kTextValues,
                               kTextControls,
                               kTextReading,
                               kTextWriting,
                               {.Name = "Text", .When = When(TextKind, 5).And(TextMode, 1)}};

class EvCmdDeclText : public TEvCmdTest {
protected:
    TScopedEvCmdFactory Factory{11720,
                                [](QWidget* owner) { return std::make_unique<TFormEvCmdDecl>(owner, kTextDecl); }};
};

// One run after the other, the remembered values carried from each OK to the next.
TEST_F(EvCmdDeclText, TheTextFollowsItsRuleAndAShortLineKeepsTheRememberedOption) {
    struct TCase {
        const char* What;
        std::vector<TEvLine> In; // empty: a new command
        std::string ShownText;   // the working text once loaded
        bool ShownOption;
        std::vector<int32_t> OutParams;
        std::string OutText;
    };
    // The order of the rows matters, as nothing is cleared between them. Row 1 leaves the option
    // at 1, which the short line of row 2 then shows; row 3 sets it to 0 and leaves the text "新",
    // which rows 4 to 7 still show because their lines' own text is not read.
    const TCase cases[] = {
        {"the rule holds: read and written",
         {{11720, 0, {5, 1, 0, 0, 0, 1}, Cp("勇者")}},
         Cp("勇者"),
         true,
         {5, 1, 0, 0, 0, 1},
         Cp("勇者")},
        {"a short line keeps the remembered option",
         {{11720, 0, {5, 1}, Cp("新")}},
         Cp("新"),
         true,
         {5, 1, 0, 0, 0, 1},
         Cp("新")},
        {"a line that has the option reads it",
         {{11720, 0, {5, 1, 0, 0, 0, 0}, Cp("新")}},
         Cp("新"),
         false,
         {5, 1, 0, 0, 0, 0},
         Cp("新")},
        {"the rule fails: the text is neither read nor written",
         {{11720, 0, {5, 2, 0, 0, 0, 1}, Cp("别")}},
         Cp("新"),
         true,
         {5, 2, 0, 0, 0, 1},
         ""},
        {"kind without the text", {{11720, 0, {4, 1, 0, 0, 0, 1}, Cp("别")}}, Cp("新"), true, {4, 1, 0, 0, 0, 1}, ""},
        {"a new command starts from the remembered text", {}, Cp("新"), true, {4, 1, 0, 0, 0, 1}, ""},
        {"a line without parameters keeps only the option",
         {{11720, 0, {}, Cp("别")}},
         Cp("新"),
         true,
         {0, 0, 0, 0, 0, 1},
         ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            EXPECT_EQ(f.Text, c.ShownText);
            // Compared as a flag, so the row states whether the option is on and not which number
            // it holds.
            EXPECT_EQ(f.Values[Option] != 0, c.ShownOption);
            return ClickOk(f);
        });
        TNoxEventScriptList lines = Script(c.In);
        // Stops the test at the first run that fails, since the later rows rest on what this one
        // leaves behind.
        ASSERT_TRUE(Run(11720, lines));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11720, 0, c.OutParams, c.OutText}}));
    }
}

// A text's rule is held to the same range as the rules of rows and controls. The copy differs from
// kTextDecl in that rule alone, and TextValueCount is one past the last index.
TEST(EvCmdDeclCheck, ATextRuleNamingNoValueIsRefused) {
    TEvCmdDecl bad = kTextDecl;
    bad.Text.When = When(TextKind, 5).And(TextValueCount, 1);
    EXPECT_THROW(CheckEvCmdDecl(bad), EDeclarationError);
    EXPECT_NO_THROW(CheckEvCmdDecl(kTextDecl));
}

} // namespace

namespace {

// A row keyed on the line's length (code 11110 stands in, 16 parameters): the lower
// half from p6, and from p14 only when the line has p15 too.
enum { Lower, LowerValueCount };
constexpr TEvValue kLowerValues[] = {{.Start = 0}};
static_assert(std::size(kLowerValues) == LowerValueCount);
// Two rows fill the same value and the later one wins, so the p14 row has to stand second. Its
// last field names the parameter whose presence is asked: with 15 parameters p14 exists but p15
// does not, so the value from p6 stays.
constexpr TEvParam kLowerReading[] = {{6, Lower}, {14, Lower, {}, IfPresent, 15}};
// The value goes back to p14 whichever row supplied it, which lets the test read the outcome from
// one place.
constexpr TEvParam kLowerWriting[] = {{14, Lower}};
constexpr TEvCmdDecl kLowerDecl{11110, {"Lower", 120, 60}, kLowerValues, {}, kLowerReading, kLowerWriting};

class EvCmdDeclPresent : public TEvCmdTest {
protected:
    TScopedEvCmdFactory Factory{11110,
                                [](QWidget* owner) { return std::make_unique<TFormEvCmdDecl>(owner, kLowerDecl); }};
};

TEST_F(EvCmdDeclPresent, ARowAsksForTheParameterItNames) {
    struct TCase {
        size_t Count; // the line's parameters: p6 = 3, p14 = 7, the rest 0
        int32_t Lower;
    };
    // 16 and 17 parameters include p15 and give 7; 15 and 7 give the 3 from p6. With 6 there is no
    // p6 either, and the result is 0 although the run before left 3: a missing parameter without
    // IfPresent reads as 0.
    const TCase cases[] = {{16, 7}, {17, 7}, {15, 3}, {7, 3}, {6, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Count);
        std::vector<int32_t> params(c.Count, 0);
        // The vector has exactly Count elements, so both writes need their guard: at 6 the index 6
        // is already past the end, and at 15 the index 14 is the last one.
        if (c.Count > 6) params[6] = 3;
        if (c.Count > 14) params[14] = 7;
        TModalScript script;
        script.Then(&ClickOk);
        TNoxEventScriptList lines = Script({{11110, 0, params, ""}});
        ASSERT_TRUE(Run(11110, lines));
        const std::vector<TEvLine> out = Lines(lines);
        ASSERT_EQ(out.size(), 1u);
        // at() throws on a line written too short, where an index would read past its end.
        EXPECT_EQ(out[0].Params.at(14), c.Lower);
    }
}

// The first row names p15 without IfPresent. The second is the very row that is accepted in
// kLowerReading, refused here because it stands among the writing rows.
TEST(EvCmdDeclCheck, APresenceAskedOutsideAnIfPresentReadingRowIsRefused) {
    static constexpr TEvParam plainRow[] = {{14, Lower, {}, 0, 15}};
    EXPECT_THROW(CheckEvCmdDecl({11110, {"x", 10, 10}, kLowerValues, {}, plainRow, kLowerWriting}), EDeclarationError);
    static constexpr TEvParam writingRow[] = {{14, Lower, {}, IfPresent, 15}};
    EXPECT_THROW(CheckEvCmdDecl({11110, {"x", 10, 10}, kLowerValues, {}, kLowerReading, writingRow}),
                 EDeclarationError);
    EXPECT_NO_THROW(CheckEvCmdDecl(kLowerDecl));
}

// A text box, a combo of words stored from 1 and a help button of its own caption, on
// code 10710 (nine parameters and a text): p0 the layout, p1 a plain value.
namespace boxes {
// The layout counts from 1, and the combo's tag of 1 is what turns a value into a row: layout 2 is
// shown as row 1, and row 0 is stored as 1. The start value 1 is therefore the first word.
enum { Layout, Plain, ValueCount };
constexpr TEvValue kValues[] = {{.Start = 1}, {.Start = 0}};
static_assert(std::size(kValues) == ValueCount);
// Counts the picker's runs. The handler is a plain function with no state of its own, so the count
// sits outside it and has to be set to 0 before each run.
int gPicks = 0;
// The picker of the text box: appends "+" to the text.
void Pick(TFormEvCmdDecl& dialog) {
    ++gPicks;
    // Changes the dialog's text and leaves the box alone; the dialog shows the text again once the
    // handler returns.
    dialog.Text += "+";
}
// clang-format off
constexpr TEvControl kControls[] = {
    {TKind::DashBox, "DashBox1", "", {8, 8, 120, 20}, nullptr, {.Bind = TextBox, .Handler = &Pick}},
    {TKind::ComboBox, "ComboBox1", "高中型\n低下型", {8, 40, 120, 20}, nullptr, {.Bind = WordCombo, .Value = Layout, .Tag = 1}},
};
// One table serves for reading and for writing, since neither row has a rule or a form.
constexpr TEvParam kParams[] = {{0, Layout}, {1, Plain}};
// clang-format on
constexpr TEvCmdDecl kDecl{
    10710, {"Boxes", 200, 120, "确定(&O)", "帮助(H)"}, kValues, kControls, kParams, kParams, {.Name = "Name"}};
} // namespace boxes

class EvCmdDeclBoxes : public TEvCmdTest {
protected:
    TScopedEvCmdFactory Factory{10710,
                                [](QWidget* owner) { return std::make_unique<TFormEvCmdDecl>(owner, boxes::kDecl); }};
};

TEST_F(EvCmdDeclBoxes, TheTextBoxRunsItsPickerAndTheWordsCountFromTheTag) {
    struct TCase {
        int32_t Layout;
        int Row;     // shown
        int Choose;  // the row chosen, -1: none
        bool Pick;   // the text box clicked
        int32_t Out; // written layout
        const char* Text;
    };
    // In the last row -4 shows no word, then row 1 is chosen and 1 + 1 = 2 is written. In the two
    // rows before it nothing is chosen, and the unknown layout survives OK.
    const TCase cases[] = {
        {1, 0, -1, false, 1, "old"},
        {2, 1, -1, true, 2, "old+"},
        {2, 1, 0, false, 1, "old"},
        {1, 0, 1, true, 2, "old+"},
        // Values outside the rows select nothing and are written as read.
        {0, -1, -1, false, 0, "old"},
        {3, -1, -1, false, 3, "old"},
        {-4, -1, 1, false, 2, "old"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Layout);
        boxes::gPicks = 0;
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            auto* box = Find<TDashBox>(f, "DashBox1");
            auto* combo = Find<QComboBox>(f, "ComboBox1");
            EXPECT_EQ(box->Text(), QStringLiteral("old"));
            EXPECT_EQ(combo->currentIndex(), c.Row);
            if (c.Choose >= 0) {
                combo->setCurrentIndex(c.Choose);
                // Qt emits activated for a user's choice and not for setCurrentIndex, so the
                // signal is sent by hand to stand for the choice.
                Q_EMIT combo->activated(c.Choose);
            }
            if (c.Pick) {
                Q_EMIT box->OnClick();
                EXPECT_EQ(box->Text(), QStringLiteral("old+")); // shown again after the picker
            }
            EXPECT_EQ(Find<QAbstractButton>(f, "ButtonHelp")->text(), QStringLiteral("帮助(H)"));
            return ClickOk(f);
        });
        TNoxEventScriptList lines = Script({{10710, 0, {c.Layout, 7, 0, 0, 0, 0, 0, 0, 0}, "old"}});
        ASSERT_TRUE(Run(10710, lines));
        const std::vector<TEvLine> out = Lines(lines);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].Params[0], c.Out);
        EXPECT_EQ(out[0].Params[1], 7);
        EXPECT_EQ(out[0].Text, c.Text);
        // Catches a picker that runs without a click, or twice for one.
        EXPECT_EQ(boxes::gPicks, c.Pick ? 1 : 0);
        ResetAllLastUsed();
    }
}

// Three ways to go wrong: a text box without a handler, the text box binding on a plain edit, and
// a good text box in a declaration that has no text.
TEST(EvCmdDeclCheck, ATextBoxNeedsItsPickerAndAText) {
    namespace b = boxes;
    static constexpr TEvControl noPicker[] = {
        {TKind::DashBox, "DashBox1", "", {0, 0, 10, 10}, nullptr, {.Bind = TextBox}}};
    static constexpr TEvControl notABox[] = {
        {TKind::Edit, "Edit1", "", {0, 0, 10, 10}, nullptr, {.Bind = TextBox, .Handler = &b::Pick}}};
    // Shared by the first two bad declarations, so that they are refused for their control and not
    // for a missing text.
    const TEvText text{.Name = "Name"};
    EXPECT_NO_THROW(CheckEvCmdDecl(b::kDecl));
    EXPECT_THROW(CheckEvCmdDecl({10710, {"x", 10, 10}, b::kValues, noPicker, b::kParams, b::kParams, text}),
                 EDeclarationError);
    EXPECT_THROW(CheckEvCmdDecl({10710, {"x", 10, 10}, b::kValues, notABox, b::kParams, b::kParams, text}),
                 EDeclarationError);
    EXPECT_THROW(CheckEvCmdDecl({10710, {"x", 10, 10}, b::kValues, b::kControls, b::kParams, b::kParams}),
                 EDeclarationError);
}

// The captions differ in the "&" alone, which Qt takes as the mark of a shortcut key. The dialogs
// are built directly and not run, as the caption is set on construction.
TEST(EvCmdDeclHead, TheHelpButtonReadsTheDefaultCaptionUnlessTheHeadNamesOne) {
    TFormEvCmdDecl plain(nullptr, kDecl);
    EXPECT_EQ(Find<QAbstractButton>(plain, "ButtonHelp")->text(), QStringLiteral("帮助(&H)"));
    TFormEvCmdDecl own(nullptr, boxes::kDecl);
    EXPECT_EQ(Find<QAbstractButton>(own, "ButtonHelp")->text(), QStringLiteral("帮助(H)"));
}

} // namespace

namespace {

// Code 11110 carries a text: a file name typed into an edit, which OK may wait for.
enum { FileNumber, FileValueCount };
constexpr TEvValue kFileValues[] = {{.Start = 1}};
static_assert(std::size(kFileValues) == FileValueCount);
constexpr TEvControl kFileControls[] = {
    {TKind::Edit, "Edit1", "", {8, 8, 120, 20}, nullptr, {.Bind = TextEdit, .Value = 0}},
};
constexpr TEvParam kNumber[] = {{0, FileNumber}};
// The last field is what makes OK wait for a text; kTextOptional below is the same declaration
// without it.
constexpr TEvCmdDecl kNeedsText{11110,   {"Text", 200, 80}, kFileValues, kFileControls, kNumber,
                                kNumber, {.Name = "File"},  nullptr,     true};
constexpr TEvCmdDecl kTextOptional{11110,   {"Text", 200, 80}, kFileValues,     kFileControls,
                                   kNumber, kNumber,           {.Name = "File"}};

class EvCmdDeclOkNeedsText : public TEvCmdTest {
protected:
    // The factory reads this pointer when a dialog is opened, not when the fixture is built, so a
    // test can change the declaration between two runs.
    const TEvCmdDecl* Decl = &kNeedsText;
    TScopedEvCmdFactory Factory{11110,
                                [this](QWidget* owner) { return std::make_unique<TFormEvCmdDecl>(owner, *Decl); }};
};

TEST_F(EvCmdDeclOkNeedsText, OkIsEnabledWhileTheTextIsNotEmpty) {
    struct TCase {
        const char* Name;
        const TEvCmdDecl* Decl;
        std::vector<TEvLine> In; // empty: a new command
        bool OkAtShow;
        const char* Typed; // then typed into the edit (null: nothing)
        bool OkAfter;
    };
    // Typed has three meanings: a word replaces the text, "" deletes it and null leaves the edit
    // untouched. The last row deletes from an empty edit and OK stays enabled, because that
    // declaration does not ask for a text.
    const TCase cases[] = {
        {"a new command has no text", &kNeedsText, {}, false, "emblem", true},
        {"a line's text", &kNeedsText, {{11110, 0, {3}, "window"}}, true, "", false},
        {"a line without text", &kNeedsText, {{11110, 0, {3}, ""}}, false, nullptr, false},
        {"without the rule", &kTextOptional, {}, true, "", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Has to be set before Run, which opens the dialog from it.
        Decl = c.Decl;
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            auto* ok = Find<QPushButton>(f, "ButtonOk");
            EXPECT_EQ(ok->isEnabled(), c.OkAtShow);
            if (c.Typed) {
                auto* edit = Find<QLineEdit>(f, "Edit1");
                // With the whole text selected, the typed keys replace it and a single Delete
                // empties it.
                edit->selectAll();
                if (*c.Typed) QTest::keyClicks(edit, QString::fromUtf8(c.Typed));
                else QTest::keyClick(edit, Qt::Key_Delete);
                // Lets events still waiting in the queue be handled before the button is looked at
                // again.
                QCoreApplication::processEvents();
            }
            EXPECT_EQ(ok->isEnabled(), c.OkAfter);
            // A refresh keeps the rule.
            f.UpdateControls();
            EXPECT_EQ(ok->isEnabled(), c.OkAfter);
            return ClickCancel(f);
        });
        TNoxEventScriptList lines = Script(c.In);
        // Each dialog is cancelled, which works whether OK is enabled or not, so no line is
        // written.
        EXPECT_FALSE(Run(11110, lines));
        ResetAllLastUsed();
    }
}

} // namespace
