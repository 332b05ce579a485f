// The binding core: each kind shows a value and reads it back, the enable rules
// (emptied or plainly disabled), showing only where the value differs and never as
// a change, id boxes' pickers, and refusing a control of the wrong class.
#include "controls/ColorPicker.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FieldBinding.h"
#include "controls/FormBuilder.h"
#include "controls/MarkListBox.h"
#include "controls/Slider.h"

#include "ZEV_RT/Catalog.h"

#include "controls/ControlTestUtil.h"
#include "platform_qt/support/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zev {
namespace {

// The id box's picker of the tests: answers what the test asks and offers 42.
TPickResult gPickAnswer;
// The count runs on across tests, so a test that checks it sets it to 0 first.
int gPicks = 0;
TPickerPlace gPickPlace; // where the last picker was asked to open
std::string TestCaption(int32_t id) { return "#" + std::to_string(id); }
// The id is written only when the prepared answer is Ok, so a cancelled pick hands back the id it
// was given. The place is noted in either case.
TPickResult TestPick(QWidget&, int32_t& id, const TPickerPlace& place) {
    ++gPicks;
    gPickPlace = place;
    if (gPickAnswer.Ok) id = 42;
    return gPickAnswer;
}
// Bindings keep the address of this object, so it has to outlive every form that uses it.
const TIdBox kTestBox{&TestCaption, &TestPick};

// The index is the combo row and the element is the value it stands for: row 1 is 3 and row 2 is
// 4. Since the values are not in row order, a mix-up of row and value shows in the results.
constexpr int32_t kEntries[] = {5, 3, 4};

// A timer rule of the tests: minutes and seconds of a value in seconds.
const TTimerRule kTestTimer{[](int32_t s) { return s / 60; }, [](int32_t s) { return s % 60; },
                            [](int32_t s, int32_t m) { return m * 60 + s % 60; },
                            [](int32_t s, int32_t n) { return s - s % 60 + n; }};
// The rule splits 125 seconds into 2 minutes and 5 seconds. Writing one part keeps the other: 3
// minutes give 3 * 60 + 5 = 185, and 7 seconds give 125 - 5 + 7 = 127.
TBinding TimerPart(TBindKind kind) {
    TBinding b{kind};
    b.Timer = &kTestTimer;
    return b;
}

// A form of one control of each kind, each bound to its own value.
struct TBoundForm {
    TFormNoxBase Form;
    TFieldBinder Binder{Form};
    // One slot per field. The accessors index this vector at each call, so a test may assign a
    // whole new vector as long as it keeps one element per field.
    std::vector<int32_t> Values;
    // All text fields of a form share this one string, unlike the numbers.
    std::string Text;
    std::vector<int> Reads; // the fields whose change was read, in order

    // Connect: each field's change is read and noted in Reads.
    explicit TBoundForm(const std::vector<std::pair<TBinding, TKind>>& fields, bool connect = true)
        : Values(fields.size()) {
        std::vector<TRowSpec> rows;
        std::vector<std::string> names;
        // The names are completed before the rows are built because each row keeps a c_str pointer
        // into this vector. Adding a name later could move the strings and leave those pointers
        // dangling.
        for (size_t i = 0; i < fields.size(); ++i) names.push_back("C" + std::to_string(i));
        // These captions set the ranges the expected values rest on: a dial runs from 0 to 10, a
        // combo has three rows, a slider runs from 0 to 20, and a picker has three colours.
        const char* captions[] = {"", "0..10", "a\nb\nc", "0..20", "255\n65280\n16711680"};
        for (size_t i = 0; i < fields.size(); ++i) {
            const TKind kind = fields[i].second;
            const char* caption = kind == TKind::DialEdit      ? captions[1]
                                  : kind == TKind::ComboBox    ? captions[2]
                                  : kind == TKind::Slider      ? captions[3]
                                  : kind == TKind::ColorPicker ? captions[4]
                                                               : "";
            rows.push_back({kind, names[i].c_str(), caption, QRect(0, int(i) * 22, 120, 20), 0, nullptr, nullptr});
        }
        BuildFormRows(Form, {"Bound", 200, 400}, rows);
        for (size_t i = 0; i < fields.size(); ++i) {
            // The control is looked up by the name given in its row, so the names C0, C1 and so on
            // must stay unique within the form.
            QWidget* control = Form.findChild<QWidget*>(QString::fromStdString(names[i]));
            const TBinding& b = fields[i].first;
            // Bind returns the field's number. Fields are bound in the order of the argument list,
            // so the first is field 0, which is how the tests address them. The accessors capture
            // this, so the form must stay at one address while it is bound.
            const int field =
                b.Kind == TBindKind::Text || b.Kind == TBindKind::TextBox
                    ? Binder.Bind(control, b,
                                  TTextAccess{[this] { return Text; }, [this](const std::string& v) { Text = v; }})
                    : Binder.Bind(control, b,
                                  TIntAccess{[this, i] { return Values[i]; }, [this, i](int32_t v) { Values[i] = v; }});
            // Passing false for connect leaves the field without a callback, so a test can attach
            // its own.
            if (connect) Binder.Connect(field, [this, field](const TFieldRead&) { Reads.push_back(field); });
        }
    }
    template <class W>
    W* At(int field) {
        // The result is null when the field's control is not a W, so W has to match the kind the
        // form was built with.
        return qobject_cast<W*>(Binder.Control(field));
    }
};

// What a control shows, as one text (UTF-8).
std::string Shown(QWidget* w) {
    // The first matching class decides the text. A colour picker has no branch of its own: it is
    // read as a combo box, so its index is what appears. A control of no listed class gives "?",
    // which no case expects.
    if (auto* radio = qobject_cast<QRadioButton*>(w)) return radio->isChecked() ? "on" : "off";
    if (auto* check = qobject_cast<QCheckBox*>(w)) return check->isChecked() ? "on" : "off";
    if (auto* combo = qobject_cast<QComboBox*>(w)) return std::to_string(combo->currentIndex());
    if (auto* box = qobject_cast<TDashBox*>(w)) return box->Text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
    if (auto* slider = qobject_cast<TSlider*>(w)) return std::to_string(slider->Position());
    return "?";
}

// Each case stores a value, shows it once and then compares both the control and the value.
// Comparing the value too is what separates a control that merely displays a limit from a binding
// that also stores the corrected value.
TEST(FieldBinding, EachKindShowsItsValue) {
    struct TCase {
        const char* What;
        TBinding Binding;
        TKind Control;
        int32_t Value;
        const char* Shows;
        int32_t After; // the value after showing
    };
    // The second member of a binding depends on its kind. For a check it is a bit mask: 0x0B has
    // bit 8 set and bit 4 clear. For a word combo it is the value of row 0, so value 1 with base 1
    // gives row 0. For a slider it is the scale, 179 / 10 = 17. For a dial it is added on show, 4
    // + 1 = 5; with bfClampShown, 31 + 1 is cut to 10 and 10 - 1 = 9 is stored.
    const TCase cases[] = {
        {"radio standing for the value", {TBindKind::Radio, 2}, TKind::RadioButton, 2, "on", 2},
        {"radio standing for another", {TBindKind::Radio, 2}, TKind::RadioButton, 1, "off", 1},
        {"dial within its limits", {TBindKind::Dial}, TKind::DialEdit, 7, "7", 7},
        {"dial above its limits: shown clamped, kept", {TBindKind::Dial}, TKind::DialEdit, 99, "10", 99},
        {"check of a value", {TBindKind::Check}, TKind::CheckBox, 3, "on", 3},
        {"check of zero", {TBindKind::Check}, TKind::CheckBox, 0, "off", 0},
        {"check of a flag set", {TBindKind::Check, 4}, TKind::CheckBox, 0x0B, "off", 0x0B},
        {"check of a set flag", {TBindKind::Check, 8}, TKind::CheckBox, 0x0B, "on", 0x0B},
        {"words from row 0", {TBindKind::WordCombo}, TKind::ComboBox, 2, "2", 2},
        {"words from 1", {TBindKind::WordCombo, 1}, TKind::ComboBox, 1, "0", 1},
        {"a word beyond the list", {TBindKind::WordCombo}, TKind::ComboBox, 3, "-1", 3},
        {"a word below the list", {TBindKind::WordCombo, 1}, TKind::ComboBox, 0, "-1", 0},
        {"entries' values", {TBindKind::WordCombo, 0, 0, nullptr, nullptr, kEntries}, TKind::ComboBox, 4, "2", 4},
        {"a value no entry stands for",
         {TBindKind::WordCombo, 0, 0, nullptr, nullptr, kEntries},
         TKind::ComboBox,
         9,
         "-1",
         9},
        {"table id", {TBindKind::TableCombo}, TKind::ComboBox, 3, "2", 3},
        {"table id the table lacks falls back to 1", {TBindKind::TableCombo}, TKind::ComboBox, 9, "0", 1},
        {"table id 0 shows none", {TBindKind::TableCombo}, TKind::ComboBox, 0, "-1", 0},
        {"missing id kept", {TBindKind::TableCombo, 0, bfKeepMissingId}, TKind::ComboBox, 9, "0", 9},
        {"id 0 kept", {TBindKind::TableCombo, 0, bfKeepMissingId}, TKind::ComboBox, 0, "0", 0},
        {"page option: table id shown", {TBindKind::TableCombo, 0, bfShowOnly}, TKind::ComboBox, 2, "1", 2},
        {"page option: missing table id shows none, kept",
         {TBindKind::TableCombo, 0, bfShowOnly},
         TKind::ComboBox,
         9,
         "-1",
         9},
        {"page option: no entry's value shows none",
         {TBindKind::WordCombo, 0, bfShowOnly, nullptr, nullptr, kEntries},
         TKind::ComboBox,
         9,
         "-1",
         9},
        {"id box", {TBindKind::IdBox, 0, 0, nullptr, &kTestBox}, TKind::DashBox, 17, "#17", 17},
        {"minutes of a time", TimerPart(TBindKind::Minutes), TKind::DialEdit, 125, "2", 125},
        {"seconds of a time", TimerPart(TBindKind::Seconds), TKind::DialEdit, 125, "5", 125},
        {"minutes past the limit: shown clamped, kept", TimerPart(TBindKind::Minutes), TKind::DialEdit, 6000, "10",
         6000},
        {"dial clamping on show, within its limits", {TBindKind::Dial, 0, bfClampShown}, TKind::DialEdit, 4, "4", 4},
        {"dial clamping on show, above", {TBindKind::Dial, 0, bfClampShown}, TKind::DialEdit, 99, "10", 10},
        {"dial clamping on show, below", {TBindKind::Dial, 0, bfClampShown}, TKind::DialEdit, -3, "0", 0},
        {"slider one to one", {TBindKind::Slider}, TKind::Slider, 7, "7", 7},
        {"slider of scale 1", {TBindKind::Slider, 1}, TKind::Slider, 7, "7", 7},
        {"slider of scale 10: value div 10", {TBindKind::Slider, 10}, TKind::Slider, 179, "17", 179},
        {"slider past its maximum: shown clamped, kept", {TBindKind::Slider, 10}, TKind::Slider, 250, "20", 250},
        {"slider of a small negative: toward zero", {TBindKind::Slider, 10}, TKind::Slider, -5, "0", -5},
        {"slider of the lowest value", {TBindKind::Slider}, TKind::Slider, INT32_MIN, "0", INT32_MIN},
        {"dial with an offset", {TBindKind::Dial, 1}, TKind::DialEdit, 4, "5", 4},
        {"dial with an offset, the shown value at the limit", {TBindKind::Dial, 1}, TKind::DialEdit, 9, "10", 9},
        {"dial with an offset, beyond: shown clamped, kept", {TBindKind::Dial, 1}, TKind::DialEdit, 10, "10", 10},
        {"dial with an offset clamping on show: value - offset stored",
         {TBindKind::Dial, 1, bfClampShown},
         TKind::DialEdit,
         31,
         "10",
         9},
        {"dial with an offset on the lowest value", {TBindKind::Dial, -1}, TKind::DialEdit, INT32_MIN, "0", INT32_MIN},
        {"colour index", {TBindKind::ColorPicker}, TKind::ColorPicker, 2, "2", 2},
        {"colour index 0", {TBindKind::ColorPicker}, TKind::ColorPicker, 0, "0", 0},
        {"colour index beyond the colours: none, kept", {TBindKind::ColorPicker}, TKind::ColorPicker, 3, "-1", 3},
        {"colour index below 0: none, kept", {TBindKind::ColorPicker}, TKind::ColorPicker, -1, "-1", -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh form for each case keeps one case's control state and recorded reads out of the
        // next.
        TBoundForm f({{c.Binding, c.Control}});
        f.Values[0] = c.Value;
        f.Binder.ShowAll();
        EXPECT_EQ(Shown(f.Binder.Control(0)), c.Shows);
        EXPECT_EQ(f.Values[0], c.After);
        EXPECT_TRUE(f.Reads.empty()); // showing is no change
    }
}

// The opposite direction: the control is worked as a user would, and the value must follow through
// exactly one read.
TEST(FieldBinding, EachKindReadsTheUsersChoice) {
    struct TCase {
        const char* What;
        TBinding Binding;
        TKind Control;
        int32_t Before;
        // Acts on the control alone. The value may change only through the binder's own
        // connection.
        std::function<void(QWidget*)> Act;
        int32_t After;
    };
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex. The helper
    // therefore sets the row and emits the signal itself, which together look like a user's
    // choice.
    const auto pick = [](int index) {
        return [index](QWidget* w) {
            auto* combo = static_cast<QComboBox*>(w);
            combo->setCurrentIndex(index);
            Q_EMIT combo->activated(index);
        };
    };
    // click() toggles the button and emits its signals as a mouse click does, and does so for
    // radio buttons and check boxes alike.
    const auto toggle = [](QWidget* w) { static_cast<QAbstractButton*>(w)->click(); };
    // A flag check changes only its own bit: 0x09 with bit 4 set becomes 0x0D, and with bit 8
    // cleared becomes 0x01. A check without a mask stores 1 or 0, so the 5 it started with is not
    // restored later. The show formulas are undone on reading: slider position 13 at scale 10
    // stores 130, and a dial at 6 with offset 1 stores 5.
    const TCase cases[] = {
        {"radio chosen", {TBindKind::Radio, 3}, TKind::RadioButton, 0, toggle, 3},
        {"dial typed",
         {TBindKind::Dial},
         TKind::DialEdit,
         0,
         [](QWidget* w) { static_cast<TDialEdit*>(w)->setText(QStringLiteral("6")); },
         6},
        {"check on", {TBindKind::Check}, TKind::CheckBox, 0, toggle, 1},
        {"check off", {TBindKind::Check}, TKind::CheckBox, 5, toggle, 0},
        {"flag set", {TBindKind::Check, 4}, TKind::CheckBox, 0x09, toggle, 0x0D},
        {"flag cleared", {TBindKind::Check, 8}, TKind::CheckBox, 0x09, toggle, 0x01},
        {"word", {TBindKind::WordCombo}, TKind::ComboBox, 0, pick(2), 2},
        {"word from 1", {TBindKind::WordCombo, 1}, TKind::ComboBox, 0, pick(2), 3},
        {"entry's value", {TBindKind::WordCombo, 0, 0, nullptr, nullptr, kEntries}, TKind::ComboBox, 0, pick(1), 3},
        {"table id", {TBindKind::TableCombo}, TKind::ComboBox, 0, pick(1), 2},
        {"minutes typed: the seconds kept", TimerPart(TBindKind::Minutes), TKind::DialEdit, 125,
         [](QWidget* w) { static_cast<TDialEdit*>(w)->setText(QStringLiteral("3")); }, 185},
        {"seconds typed: the minutes kept", TimerPart(TBindKind::Seconds), TKind::DialEdit, 125,
         [](QWidget* w) { static_cast<TDialEdit*>(w)->setText(QStringLiteral("7")); }, 127},
        {"slider moved, one to one",
         {TBindKind::Slider},
         TKind::Slider,
         0,
         [](QWidget* w) { static_cast<TSlider*>(w)->SetPosition(13); },
         13},
        {"slider moved, scale 10",
         {TBindKind::Slider, 10},
         TKind::Slider,
         0,
         [](QWidget* w) { static_cast<TSlider*>(w)->SetPosition(13); },
         130},
        {"dial with an offset typed: the value - offset",
         {TBindKind::Dial, 1},
         TKind::DialEdit,
         0,
         [](QWidget* w) { static_cast<TDialEdit*>(w)->setText(QStringLiteral("6")); },
         5},
        {"colour chosen", {TBindKind::ColorPicker}, TKind::ColorPicker, 7, pick(1), 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TBoundForm f({{c.Binding, c.Control}});
        f.Values[0] = c.Before;
        // The control must first show the starting value, since a toggle depends on it: from 5 the
        // check is on, and the click turns it off.
        f.Binder.ShowAll();
        c.Act(f.Binder.Control(0));
        EXPECT_EQ(f.Values[0], c.After);
        // One action gives one read. A second entry would mean that the binder had taken its own
        // update for input.
        EXPECT_EQ(f.Reads, std::vector<int>{0});
    }
}

TEST(FieldBinding, RadioGroupChecksNoneForAValueNoButtonStandsFor) {
    TBoundForm f({{{TBindKind::Radio, 0}, TKind::RadioButton}, {{TBindKind::Radio, 1}, TKind::RadioButton}});
    // The two buttons have separate slots here, so both slots are given the same value to act as
    // one shared choice.
    f.Values = {1, 1};
    f.Binder.ShowAll();
    EXPECT_EQ(Shown(f.Binder.Control(1)), "on");
    // Qt ignores setChecked(false) on the checked button of an exclusive group. Showing a value
    // that no button stands for therefore needs more than unchecking, and the group must be
    // exclusive again afterwards.
    f.Values = {7, 7};
    f.Binder.ShowAll();
    EXPECT_EQ(Shown(f.Binder.Control(0)), "off");
    EXPECT_EQ(Shown(f.Binder.Control(1)), "off");
    // The group stays exclusive: choosing one button leaves the other unchecked.
    f.At<QRadioButton>(0)->click();
    // The second click must clear the first button, which happens only if the group's
    // exclusiveness came back after none was checked.
    f.At<QRadioButton>(1)->click();
    EXPECT_EQ(Shown(f.Binder.Control(0)), "off");
    EXPECT_EQ(f.Values[1], 1);
}

TEST(FieldBinding, ATextBoxShowsTheTextAndLeavesItToTheFormsPicker) {
    TBoundForm f({{{TBindKind::TextBox}, TKind::DashBox}});
    auto* box = f.At<TDashBox>(0);
    // The bytes are code page 936. The binding decodes them for display, so the box holds the two
    // characters and not four bytes' worth of text.
    f.Text = "\xC4\xE3\xBA\xC3";
    f.Binder.ShowAll();
    EXPECT_EQ(box->Text(), QString::fromUtf8("你好"));
    // Reading such a field reports nothing written and leaves the string alone, because the text
    // is supplied by the form's own picker and not by the box.
    const TFieldRead read = f.Binder.Read(0);
    EXPECT_FALSE(read.Written);
    EXPECT_EQ(f.Text, "\xC4\xE3\xBA\xC3");
    f.Text = "field";
    f.Binder.Show(0);
    EXPECT_EQ(box->Text(), QStringLiteral("field"));
}

TEST(FieldBinding, TextKeepsItsByteLimitAndIsShownOnlyWhenItDiffers) {
    // For a text field the second member is the limit in bytes. A character of code page 936 may
    // take two, so a limit of 4 holds two Chinese characters or four ASCII ones.
    TBoundForm f({{{TBindKind::Text, 4}, TKind::Edit}});
    auto* edit = f.At<TOverEdit>(0);
    EXPECT_EQ(edit->MaxLength(), 4);
    f.Text = "\xC4\xE3\xBA\xC3"; // two characters of code page 936, four bytes
    f.Binder.ShowAll();
    EXPECT_EQ(edit->text(), QString::fromUtf8("你好"));
    // The same value shown again leaves the user's caret where it is.
    edit->deselect();
    // A caret in the middle serves as the probe: QLineEdit::setText moves the caret to the end, so
    // it stays at 1 only if the text was not set again.
    edit->setCursorPosition(1);
    f.Binder.ShowAll();
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_FALSE(edit->hasSelectedText());
    // The program's text is never cut; the user's text goes back as code page 936.
    edit->setText(QStringLiteral("ab"));
    // Setting the text reaches the binder as a change, as typing does, so the string is written
    // without a separate call to Read.
    EXPECT_EQ(f.Text, "ab");
    EXPECT_EQ(f.Reads, std::vector<int>{0});
}

TEST(FieldBinding, EnableRuleEmptiesOrPlainlyDisablesAndKeepsTheValue) {
    // The fields cover the different ways a failing rule can look: emptied, plainly disabled, a
    // radio that keeps its mark, an emptied id box, and a label that is bound with no value at
    // all.
    TBoundForm f({{{TBindKind::Dial}, TKind::DialEdit},
                  {{TBindKind::Dial, 0, bfPlainEnable}, TKind::DialEdit},
                  {{TBindKind::Radio, 1}, TKind::RadioButton},
                  {{TBindKind::IdBox, 0, 0, nullptr, &kTestBox}, TKind::DashBox},
                  {{TBindKind::None}, TKind::Label}});
    bool on = false;
    // The rules capture the flag by reference and are asked again at each show. Changing the flag
    // alone does nothing until the next ShowAll.
    for (int i = 0; i < f.Binder.Count(); ++i) f.Binder.SetRule(i, [&on] { return on; });
    f.Values = {4, 5, 1, 9, 0};
    f.Binder.ShowAll();
    for (int i = 0; i < f.Binder.Count(); ++i) EXPECT_FALSE(f.Binder.Control(i)->isEnabled()) << i;
    EXPECT_EQ(Shown(f.Binder.Control(0)), "");   // emptied
    EXPECT_EQ(Shown(f.Binder.Control(1)), "5");  // still showing
    EXPECT_EQ(Shown(f.Binder.Control(2)), "on"); // a radio shows its value whatever its rule
    EXPECT_EQ(Shown(f.Binder.Control(3)), "");   // emptied
    // Emptying a control is the binder's own doing and must not be read back, or the 4 and the 9
    // would be lost while their fields are disabled.
    EXPECT_EQ(f.Values, (std::vector<int32_t>{4, 5, 1, 9, 0}));
    on = true;
    f.Binder.ShowAll();
    for (int i = 0; i < f.Binder.Count(); ++i) EXPECT_TRUE(f.Binder.Control(i)->isEnabled()) << i;
    // Because the values were kept, enabling the fields is enough to bring the texts back.
    EXPECT_EQ(Shown(f.Binder.Control(0)), "4");
    EXPECT_EQ(Shown(f.Binder.Control(3)), "#9");
    EXPECT_TRUE(f.Reads.empty());
}

// A hidden field goes out of view while its rule fails, stays enabled and still
// shows its value, so that two controls on one value can take turns in one place.
TEST(FieldBinding, HiddenRuleHidesInsteadOfDisablingAndKeepsShowing) {
    // The first three fields carry bfHidden; the fourth does not and serves as the contrast under
    // the same rule.
    TBoundForm f({{{TBindKind::Dial, 0, bfHidden}, TKind::DialEdit},
                  {{TBindKind::WordCombo, 0, bfHidden}, TKind::ComboBox},
                  {{TBindKind::None, 0, bfHidden}, TKind::Label},
                  {{TBindKind::Dial}, TKind::DialEdit}});
    bool on = false;
    for (int i = 0; i < f.Binder.Count(); ++i) f.Binder.SetRule(i, [&on] { return on; });
    f.Values = {4, 2, 0, 6};
    f.Binder.ShowAll();
    for (int i = 0; i < 3; ++i) {
        // isHidden tells whether the control itself was hidden, and so gives a usable answer even
        // when the form is not on screen, where isVisible would be false for every control.
        EXPECT_TRUE(f.Binder.Control(i)->isHidden()) << i;
        EXPECT_TRUE(f.Binder.Control(i)->isEnabled()) << i;
    }
    EXPECT_EQ(Shown(f.Binder.Control(0)), "4");
    EXPECT_EQ(Shown(f.Binder.Control(1)), "2");
    // A field without the flag is disabled and emptied as before, never hidden.
    EXPECT_FALSE(f.Binder.Control(3)->isHidden());
    EXPECT_FALSE(f.Binder.Control(3)->isEnabled());
    on = true;
    // The values change together with the rule, so the controls must both come into view and take
    // the new values in the same show.
    f.Values = {7, 1, 0, 6};
    f.Binder.ShowAll();
    for (int i = 0; i < f.Binder.Count(); ++i) {
        EXPECT_FALSE(f.Binder.Control(i)->isHidden()) << i;
        EXPECT_TRUE(f.Binder.Control(i)->isEnabled()) << i;
    }
    EXPECT_EQ(Shown(f.Binder.Control(0)), "7");
    EXPECT_EQ(Shown(f.Binder.Control(1)), "1");
    EXPECT_TRUE(f.Reads.empty());
}

// The answer has two independent parts. Ok decides whether the id is taken, and DbChanged tells
// that the picker altered names, which can be true of a cancelled pick as well.
TEST(FieldBinding, IdBoxRunsItsPickerAndTakesTheIdOnlyOnOk) {
    struct TCase {
        const char* What;
        TPickResult Answer;
        int32_t After;
        const char* Shows;
    };
    const TCase cases[] = {
        {"confirmed", {true, false}, 42, "#42"},
        {"cancelled", {false, false}, 8, "#8"},
        {"cancelled after changing names", {false, true}, 8, "#8"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The form is left unconnected so that the test can keep the whole read result and not
        // just the field's number.
        TBoundForm f({{{TBindKind::IdBox, 0, 0, nullptr, &kTestBox}, TKind::DashBox}}, false);
        TFieldRead read;
        // The callback runs for a cancelled pick too, with Written false. Showing the field inside
        // it is what a page does after a read.
        f.Binder.Connect(0, [&](const TFieldRead& r) {
            read = r;
            f.Binder.Show(0);
        });
        f.Values[0] = 8;
        f.Binder.ShowAll();
        // The picker takes its answer from this global, so it must be set before the button is
        // pressed: the pick runs to its end inside ButtonClick.
        gPickAnswer = c.Answer;
        gPicks = 0;
        f.At<TDashBox>(0)->ButtonClick();
        EXPECT_EQ(gPicks, 1);
        EXPECT_EQ(f.Values[0], c.After);
        // Written follows Ok even when the database changed: after a cancelled renaming it is
        // false while DbChanged is true, and the id stays 8.
        EXPECT_EQ(read.Written, c.Answer.Ok);
        EXPECT_EQ(read.DbChanged, c.Answer.DbChanged);
        EXPECT_EQ(Shown(f.Binder.Control(0)), c.Shows);
    }
}

// The binding's placement reaches the picker; the picker's database change reaches
// the binder's callback (before the field's own callback) whatever its result, and
// the box shows its id again by itself.
TEST(FieldBinding, IdBoxOpensItsPickerAtItsPlaceAndReportsADatabaseChange) {
    // Calls holds the expected callbacks in order, so a missing database report and one that
    // arrives after the read both fail.
    struct TCase {
        const char* What;
        TPickerPlace Place;
        TPickResult Answer;
        std::vector<std::string> Calls;
        const char* Shows;
    };
    const TCase cases[] = {
        {"centred, confirmed", {}, {true, false}, {"read"}, "#42"},
        {"near, cancelled after renaming", {true, 412, 48}, {false, true}, {"db", "read"}, "#8"},
        {"near, confirmed after renaming", {true, 7, 9}, {true, true}, {"db", "read"}, "#42"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TBinding binding{.Kind = TBindKind::IdBox, .Box = &kTestBox, .Place = c.Place};
        TBoundForm f({{binding, TKind::DashBox}}, false);
        std::vector<std::string> calls;
        // This callback belongs to the binder as a whole, not to one field, which is why it is set
        // without a field number.
        f.Binder.SetDbChanged([&] { calls.push_back("db"); });
        f.Binder.Connect(0, [&](const TFieldRead&) { calls.push_back("read"); });
        f.Values[0] = 8;
        f.Binder.ShowAll();
        gPickAnswer = c.Answer;
        // The placement is set beforehand to one that no case uses. If the picker were not asked,
        // or were asked without the binding's place, the comparison below would fail.
        gPickPlace = {true, -1, -1};
        f.At<TDashBox>(0)->ButtonClick();
        EXPECT_EQ(gPickPlace.Near, c.Place.Near);
        EXPECT_EQ(gPickPlace.Left, c.Place.Left);
        EXPECT_EQ(gPickPlace.Top, c.Place.Top);
        EXPECT_EQ(calls, c.Calls);
        // Neither callback shows the field here, so a new caption can only come from the binder
        // itself.
        EXPECT_EQ(Shown(f.Binder.Control(0)), c.Shows);
    }
}

// A combo of ids: rows a, b, c stand for 5, 3, 4; the fallback is 3 (Tag).
TEST(FieldBinding, IdComboShowsTheRowOfItsIdAndFallsBackOnlyEnabled) {
    struct TCase {
        const char* What;
        bool Enabled;
        int32_t Value;
        const char* Shows;
        int32_t After;
    };
    // Id 4 is found in row 2. Id 9 is in no row, so the fallback 3 is stored and its row 1 is
    // shown. A disabled field selects nothing and skips the fallback, so 9 stays 9.
    const TCase cases[] = {
        {"an id of a row", true, 4, "2", 4},
        {"an id of no row", true, 9, "1", 3},
        {"an id below every row", true, -1, "1", 3},
        {"disabled, an id of a row", false, 4, "-1", 4},
        {"disabled, an id of no row", false, 9, "-1", 9},
        {"disabled, an id below every row", false, -1, "-1", -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TBoundForm f({{{TBindKind::IdCombo, 3}, TKind::ComboBox}});
        // The ids are given per field after binding and before the first show, since the search
        // for a row runs over this list. The number of ids matches the combo's three lines.
        f.Binder.SetIdRows(0, {5, 3, 4});
        // The rule refers to the loop's current case, which is alive for as long as this form is.
        f.Binder.SetRule(0, [&c] { return c.Enabled; });
        f.Values[0] = c.Value;
        f.Binder.ShowAll();
        EXPECT_EQ(Shown(f.Binder.Control(0)), c.Shows);
        EXPECT_EQ(f.Values[0], c.After);
        EXPECT_TRUE(f.Reads.empty());
    }
    // With bfAlwaysFallBack the fallback applies disabled too; the combo stays empty.
    {
        TBoundForm f({{{TBindKind::IdCombo, 3, bfAlwaysFallBack}, TKind::ComboBox}});
        f.Binder.SetIdRows(0, {5, 3, 4});
        f.Binder.SetRule(0, [] { return false; });
        f.Values[0] = 9;
        f.Binder.ShowAll();
        EXPECT_EQ(Shown(f.Binder.Control(0)), "-1");
        // The flag makes the show write 3 over the 9 although the user sees an empty combo. The
        // stored value and the display differ on purpose in this state.
        EXPECT_EQ(f.Values[0], 3);
    }
    // The page option writes nothing: above every id the fallback's row, below or
    // between the ids none, the value kept either way.
    const TCase pageCases[] = {
        {"page option: an id of a row", true, 4, "2", 4},
        {"page option: above every row", true, 9, "1", 9},
        {"page option: below every row", true, -1, "-1", -1},
        {"page option: disabled", false, 9, "-1", 9},
    };
    // The same table is used with bfShowOnly. For id 9 the combo shows row 1, the row of the
    // fallback 3, while the value remains 9; in the enabled cases without the flag the 9 would
    // have been replaced.
    for (const TCase& c : pageCases) {
        SCOPED_TRACE(c.What);
        TBoundForm f({{{TBindKind::IdCombo, 3, bfShowOnly}, TKind::ComboBox}});
        f.Binder.SetIdRows(0, {5, 3, 4});
        f.Binder.SetRule(0, [&c] { return c.Enabled; });
        f.Values[0] = c.Value;
        f.Binder.ShowAll();
        EXPECT_EQ(Shown(f.Binder.Control(0)), c.Shows);
        EXPECT_EQ(f.Values[0], c.After);
        EXPECT_TRUE(f.Reads.empty());
    }
    // The user's row gives its id.
    TBoundForm f({{{TBindKind::IdCombo, 3}, TKind::ComboBox}});
    // The value starts at 0, which is in no row, so the first show already applies the fallback.
    // The user's choice below then replaces it.
    f.Binder.SetIdRows(0, {5, 3, 4});
    f.Binder.ShowAll();
    auto* combo = f.At<QComboBox>(0);
    combo->setCurrentIndex(2);
    // The signal carries the row, and the binder translates it through the id list: row 2 stands
    // for 4.
    Q_EMIT combo->activated(2);
    EXPECT_EQ(f.Values[0], 4);
    // The routine alone: a fallback that no row carries either selects nothing.
    EXPECT_EQ(ShowIdCombo(*combo, std::vector<int32_t>{5, 3, 4}, 8, 10001, true), 10001);
    // The return value is the id to store, so the routine hands back 10001 even though the combo
    // has no row to select for it.
    EXPECT_EQ(combo->currentIndex(), -1);
    // Disabled, it only empties the combo: the value stays.
    combo->setCurrentIndex(0);
    EXPECT_EQ(ShowIdCombo(*combo, std::vector<int32_t>{5, 3, 4}, 8, 10001, false), 8);
    // Row 0 was selected just before, so the empty combo here is the work of the disabled call.
    EXPECT_EQ(combo->currentIndex(), -1);
}

TEST(FieldBinding, ChangesWhileUpdatingAreNotRead) {
    TBoundForm f({{{TBindKind::Check}, TKind::CheckBox}});
    {
        // The form counts as updating while this guard lives. The inner braces end it before the
        // checks, so the change happens wholly within the guarded span.
        TUpdating updating(f.Form);
        f.At<QCheckBox>(0)->setChecked(true);
    }
    // The box is now checked while its value is still 0: a change made during an update is
    // dropped, not put off until the update ends.
    EXPECT_EQ(f.Values[0], 0);
    EXPECT_TRUE(f.Reads.empty());
}

// A page or dialog shows every field again after each change it reads. Typed keys
// must survive that: the focused edit's text is left alone while it reads as the
// stored value (a partial number, one below the minimum), and only a value the
// program really changes is shown (and selected) again.
TEST(FieldBinding, TypingSurvivesAReShowOfEveryFieldAfterEachKey) {
    TBoundForm f({{{TBindKind::Dial}, TKind::DialEdit},
                  {TimerPart(TBindKind::Minutes), TKind::DialEdit},
                  {{TBindKind::Dial}, TKind::DialEdit}},
                 false);
    // Each read shows all the fields again, including the one being typed in, which is the
    // situation the test is about.
    for (int field = 0; field < 3; ++field) f.Binder.Connect(field, [&f](const TFieldRead&) { f.Binder.ShowAll(); });
    auto* dial = f.At<TDialEdit>(0);
    // The builder's caption gave the dials a range of 0 to 10. The limit is raised so that 432 can
    // be typed without being clamped.
    dial->SetMaxValue(999);
    f.At<TDialEdit>(1)->SetMaxValue(999);
    // A minimum above 0 makes the first key a value out of range: "2" has to remain in the edit
    // although it lies below 10.
    f.At<TDialEdit>(2)->SetMinValue(10);
    f.At<TDialEdit>(2)->SetMaxValue(500);
    f.Binder.ShowAll();
    // Typed keys need an active window with keyboard focus, so the test stops here if the form
    // cannot get it.
    ASSERT_TRUE(zevtest::ShowActive(f.Form));
    const struct {
        int Field;
        const char* Typed;
        int32_t Stored;
    } cases[] = {
        {0, "432", 432},
        {1, "15", 15 * 60}, // minutes of a value in seconds
        {2, "250", 250},    // "2" and "25" read as the minimum 10 while typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto* edit = f.At<TDialEdit>(c.Field);
        // The keys arrive one at a time, each followed by a full show. If a show rewrote or
        // selected the text, the next key would land in the wrong place or replace what was typed.
        zevtest::UserType(*edit, QString::fromLatin1(c.Typed));
        EXPECT_EQ(edit->text().toStdString(), c.Typed);
        EXPECT_EQ(f.Values[size_t(c.Field)], c.Stored);
    }
    // A value the program changes is shown, and selected in the focused edit.
    dial->setFocus();
    // The value is changed behind the binder, so the edit's 432 no longer matches it. This
    // difference is what permits the focused text to be replaced.
    f.Values[0] = 77;
    f.Binder.ShowAll();
    EXPECT_EQ(dial->text(), QStringLiteral("77"));
    EXPECT_EQ(dial->selectedText(), QStringLiteral("77"));
}

TEST(FieldBinding, EveryKindTakesTheBuildersControlOfItsKindAndRefusesAnother) {
    // None and Flags are left out: None is bound to a label elsewhere in these tests, and Flags
    // needs an access of another type than the form above supplies.
    const TBindKind kinds[] = {TBindKind::Radio,      TBindKind::Dial,    TBindKind::Check,  TBindKind::TableCombo,
                               TBindKind::WordCombo,  TBindKind::IdBox,   TBindKind::Text,   TBindKind::IdCombo,
                               TBindKind::Minutes,    TBindKind::Seconds, TBindKind::Slider, TBindKind::TextBox,
                               TBindKind::ColorPicker};
    for (TBindKind kind : kinds) {
        SCOPED_TRACE(int(kind));
        // Only an id box is given a picker. The timer rule is set for every kind to keep the loop
        // uniform, and the minutes and seconds fields are the ones that depend on it.
        TBinding binding{kind, 0, 0, nullptr, kind == TBindKind::IdBox ? &kTestBox : nullptr};
        binding.Timer = &kTestTimer;
        // The binding happens in the form's constructor, so building a temporary form is the whole
        // test. ControlKindOf names the control to build for the kind.
        EXPECT_NO_THROW(TBoundForm({{binding, ControlKindOf(kind)}}));
        // A label is no control of any kind.
        EXPECT_THROW(TBoundForm({{binding, TKind::Label}}), EInvalidCast);
    }
    // A check box is not a radio button, nor a dial edit an over-edit, nor a plain
    // combo box a colour picker.
    EXPECT_THROW(TBoundForm({{{TBindKind::ColorPicker}, TKind::ComboBox}}), EInvalidCast);
    EXPECT_THROW(TBoundForm({{{TBindKind::Radio}, TKind::CheckBox}}), EInvalidCast);
    // The wrong class is refused when the field is bound, so a mistake in a form's table appears
    // on opening it and not at the first show or read.
    EXPECT_THROW(TBoundForm({{{TBindKind::Text}, TKind::DialEdit}}), EInvalidCast);
}

// A slider (0..20, scale 10) and a dial edit (0..200) bound to one value, paired.
struct TPairedForm {
    // The form precedes the binder because the binder is constructed from it.
    TFormNoxBase Form;
    TFieldBinder Binder{Form};
    int32_t Value = 0;
    // Counts calls of the setter, even those that store an equal value, so an unwanted second
    // write shows where the value alone would not reveal it.
    int Writes = 0;
    std::vector<int> Reads; // the fields whose change was read
    TSlider* Slider = nullptr;
    TDialEdit* Dial = nullptr;

    explicit TPairedForm(unsigned dialFlags = 0) {
        // Into fills the two pointers while the form is built, so the Bind calls have to come
        // after this.
        BuildFormRows(
            Form, {"Paired", 200, 60},
            {{TKind::Slider, "Slider1", "0..20,1", QRect(0, 0, 150, 24), 0, nullptr, nullptr, Into(Slider)},
             {TKind::DialEdit, "DialEdit1", "0..200,10", QRect(0, 30, 80, 20), 0, nullptr, nullptr, Into(Dial)}});
        // Both fields receive the same accessor, which makes them two views of one value.
        const TIntAccess access{[this] { return Value; },
                                [this](int32_t v) {
                                    Value = v;
                                    ++Writes;
                                }};
        // The scale joins the two ranges: positions 0 to 20 times 10 cover the dial's 0 to 200.
        const int slider = Binder.Bind(Slider, {TBindKind::Slider, 10}, access);
        const int dial = Binder.Bind(Dial, {TBindKind::Dial, 0, dialFlags}, access);
        // The order of arguments is fixed, slider first and dial second. Each then shows the
        // other's change.
        Binder.PairSliderAndDial(slider, dial);
        for (int field : {slider, dial})
            Binder.Connect(field, [this, field](const TFieldRead&) { Reads.push_back(field); });
    }
};

// The partner must follow the change without answering it. If the slider's move were read, typing
// 87 would come back as 8 * 10 = 80 and overwrite the user's number.
TEST(FieldBinding, APairedSliderAndDialShowEachOthersChangeWithoutReadingIt) {
    struct TCase {
        const char* What;
        std::function<void(TPairedForm&)> Act;
        int Position;
        const char* DialShows;
        int32_t Value;
        int Read; // the one field read: 0 the slider, 1 the dial edit
    };
    // Moving the slider stores position times 10, so 17 gives 170. Typing goes the other way by
    // whole division: 87 puts the slider at 8 and 9 puts it at 0, while the value keeps the digits
    // that the slider cannot show.
    const TCase cases[] = {
        {"slider moved", [](TPairedForm& f) { f.Slider->SetPosition(17); }, 17, "170", 170, 0},
        {"dial typed", [](TPairedForm& f) { f.Dial->setText(QStringLiteral("87")); }, 8, "87", 87, 1},
        {"dial typed below a step", [](TPairedForm& f) { f.Dial->setText(QStringLiteral("9")); }, 0, "9", 9, 1},
        {"slider to its minimum", [](TPairedForm& f) { f.Slider->SetPosition(0); }, 0, "0", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TPairedForm f;
        f.Value = 100;
        f.Binder.ShowAll();
        // 100 / 10 = 10 is the common start. It differs from every expected position, so each case
        // has to move the slider.
        ASSERT_EQ(f.Slider->Position(), 10);
        c.Act(f);
        EXPECT_EQ(f.Slider->Position(), c.Position);
        EXPECT_EQ(f.Dial->text().toStdString(), c.DialShows);
        EXPECT_EQ(f.Value, c.Value);
        EXPECT_EQ(f.Writes, 1); // the partner's own change wrote nothing
        EXPECT_EQ(f.Reads, std::vector<int>{c.Read});
    }
    // Only a slider and a dial edit pair.
    TPairedForm f;
    // The fields exist but are given in the wrong order, the dial in the slider's place, and the
    // call refuses them.
    EXPECT_THROW(f.Binder.PairSliderAndDial(1, 0), EAssertionFailed);
}

// Here the correction comes from showing and not from the user: the value is written, yet no field
// is reported as read.
TEST(FieldBinding, AClampOnShowStoresTheEditsValueAndMovesItsPartner) {
    struct TCase {
        unsigned Flags;
        int32_t Value;
        int32_t After;
        int Writes;
    };
    // 250 is stored as 200 and -5 as 0, each with one write. 150 is already in range and causes
    // none, so showing a valid value never touches it.
    const TCase cases[] = {
        {bfClampShown, 250, 200, 1},
        {bfClampShown, -5, 0, 1},
        {bfClampShown, 150, 150, 0},
        {0, 250, 250, 0}, // without the flag the value waits for the user
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value);
        TPairedForm f(c.Flags);
        f.Value = c.Value;
        f.Binder.ShowAll();
        EXPECT_EQ(f.Value, c.After);
        EXPECT_EQ(f.Writes, c.Writes);
        // The slider is limited for display in either case. With 250 kept, 250 / 10 = 25 is shown
        // as 20; with 200 stored the position is 20 as well.
        EXPECT_EQ(f.Slider->Position(), std::clamp(c.After / 10, 0, 20));
        EXPECT_TRUE(f.Reads.empty());
    }
}

// Two mark lists of three lines over one flag array (default 1 outside it), mirrored,
// and a combo box and a dial edit over one value, mirrored.
struct TFlagsForm {
    TFormNoxBase Form;
    TFieldBinder Binder{Form};
    // The 1 is the value that reads beyond the end of the array yield, so a line without a stored
    // byte counts as marked.
    TByteArray Array{1};
    // Turning this off makes the accessor return null, which is how the binding learns that there
    // is nothing to show or write.
    bool HasArray = true;
    int32_t Value = 0;
    int Writes = 0;
    std::vector<int> Reads;
    TMarkListBox* List1 = nullptr;
    TMarkListBox* List2 = nullptr;
    QComboBox* Combo = nullptr;
    TDialEdit* Dial = nullptr;

    TFlagsForm() {
        BuildFormRows(
            Form, {"Flags", 300, 200},
            {{TKind::MarkListBox, "List1", "a\nb\nc", QRect(0, 0, 100, 60), 0, nullptr, nullptr, Into(List1)},
             {TKind::MarkListBox, "List2", "a\nb\nc", QRect(100, 0, 100, 60), 0, nullptr, nullptr, Into(List2)},
             {TKind::ComboBox, "Combo", "x\ny\nz", QRect(0, 70, 100, 20), 0, nullptr, nullptr, Into(Combo)},
             {TKind::DialEdit, "Dial", "0..10", QRect(0, 100, 80, 20), 0, nullptr, nullptr, Into(Dial)}});
        // The accessor is asked anew each time, so the array may come and go while the fields stay
        // bound.
        const TFlagsAccess flags{[this] { return HasArray ? &Array : nullptr; }};
        const TIntAccess value{[this] { return Value; },
                               [this](int32_t v) {
                                   Value = v;
                                   ++Writes;
                               }};
        // The order of binding fixes the numbers used in the expected reads: 0 and 1 for the
        // lists, 2 for the combo, 3 for the dial.
        const int l1 = Binder.Bind(List1, {TBindKind::Flags}, flags);
        const int l2 = Binder.Bind(List2, {TBindKind::Flags}, flags);
        const int combo = Binder.Bind(Combo, {TBindKind::WordCombo}, value);
        const int dial = Binder.Bind(Dial, {TBindKind::Dial}, value);
        // Unlike the slider and dial pairing, mirroring asks for no particular kinds; it joins two
        // lists here and a combo with a dial below.
        Binder.Mirror(l1, l2);
        Binder.Mirror(combo, dial);
        for (int field : {l1, l2, combo, dial})
            Binder.Connect(field, [this, field](const TFieldRead&) { Reads.push_back(field); });
    }
    static std::vector<bool> Marks(TMarkListBox& list) {
        std::vector<bool> marks;
        for (int i = 0; i < list.count(); ++i) marks.push_back(list.GetChecked(i));
        return marks;
    }
    std::vector<int> Bytes() const {
        std::vector<int> bytes;
        // Only stored bytes are collected. Reading past Count would give the default and hide
        // whether the array had really grown or been cut.
        for (long i = 0; i < Array.Count(); ++i) bytes.push_back(Array.GetAt(i));
        return bytes;
    }
};

// A click does not write one byte. The array is sized to the number of lines and each byte is set
// from its mark, so the result has three elements whatever its length was before.
TEST(FieldBinding, AFlagListShowsFlagIPlusOneAndAMarkClickWritesEveryLine) {
    struct TCase {
        const char* What;
        std::vector<int> Stored; // the array before (its default outside: 1)
        int Clicked;             // the line whose mark the user clicks
        std::vector<bool> Shown; // before the click
        std::vector<int> After;  // the array after the click
    };
    const TCase cases[] = {
        {"empty array: every line its default", {}, 1, {true, true, true}, {1, 0, 1}},
        {"shorter: grown to the lines, the rest from the marks", {0}, 2, {false, true, true}, {0, 1, 0}},
        {"longer: cut to the lines", {1, 0, 1, 1, 0}, 0, {true, false, true}, {0, 0, 1}},
        {"any nonzero byte is a mark", {7, 0, 0}, 1, {true, false, false}, {1, 1, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TFlagsForm f;
        // The array starts empty, so it is sized before the bytes are set one by one. For the
        // empty case both steps leave it at length 0.
        f.Array.Resize(int32_t(c.Stored.size()), 0);
        for (size_t i = 0; i < c.Stored.size(); ++i) f.Array.SetAt(long(i), uint8_t(c.Stored[i]));
        f.Binder.ShowAll();
        EXPECT_EQ(TFlagsForm::Marks(*f.List1), c.Shown);
        // The comparison includes the length: a short array stays short until the user clicks.
        EXPECT_EQ(f.Bytes(), c.Stored); // showing writes nothing
        EXPECT_TRUE(f.Reads.empty());
        EXPECT_EQ(f.List1->Mode(), TMarkMode::mmCheck);
        f.List1->ClickMark(c.Clicked, true);
        // The clicked line is flipped and the other lines are taken from their marks, the
        // defaulted ones included, which from then on are stored bytes.
        EXPECT_EQ(f.Bytes(), c.After);
        EXPECT_EQ(f.Reads, std::vector<int>{0});
        // The mirror shows the change without reading it.
        std::vector<bool> marks;
        for (int b : c.After) marks.push_back(b != 0);
        EXPECT_EQ(TFlagsForm::Marks(*f.List2), marks);
    }
    // No array to show: the marks clear, and a click writes nothing.
    TFlagsForm f;
    // One mark is set directly first, so the show has something to clear.
    f.List1->SetChecked(0, true);
    f.HasArray = false;
    f.Binder.ShowAll();
    EXPECT_EQ(TFlagsForm::Marks(*f.List1), (std::vector<bool>{false, false, false}));
    // The click still reaches the binding, which finds a null array and leaves the real one empty.
    f.List1->ClickMark(0, true);
    EXPECT_EQ(f.Array.Count(), 0);
    // A flag list takes a flag access only, and only a mark list.
    EXPECT_THROW(f.Binder.Bind(f.List1, {TBindKind::Flags}, TIntAccess{[] { return 0; }, [](int32_t) {}}),
                 EAssertionFailed);
    // The access is the right one here and the control is wrong, which is reported by another
    // exception than the wrong access above.
    EXPECT_THROW(f.Binder.Bind(f.Combo, {TBindKind::Flags}, TFlagsAccess{[] { return nullptr; }}), EInvalidCast);
}

TEST(FieldBinding, AFlagListOfATableIsFilledWithItsNames) {
    // The table function is a lambda without captures and can only reach the table because it is
    // static.
    static TCatalogOf<TCatalogItem> table;
    table.Reset(2);
    table.Items(0)->Name = "one";
    table.Items(1)->Name = "two";
    TFlagsForm f;
    // List1 is already bound, without a table, by the form's constructor. This adds a further
    // field for the same control, and it is this one that supplies the names.
    f.Binder.Bind(f.List1, {.Kind = TBindKind::Flags, .Table = []() -> TCatalog& { return table; }},
                  TFlagsAccess{[&f] { return &f.Array; }});
    // Filling is a step of its own, apart from ShowAll. It replaces the three caption lines with
    // the two names of the table.
    f.Binder.FillTables();
    // The count is asserted because the next line dereferences item(1), which is null in a shorter
    // list.
    ASSERT_EQ(f.List1->count(), 2);
    EXPECT_EQ(f.List1->item(1)->text(), QStringLiteral("two"));
    EXPECT_EQ(f.List2->count(), 3); // a list without a table keeps its lines
}

TEST(FieldBinding, MirroredFieldsOfAnyKindsShowEachOthersChangeWithoutReadingIt) {
    struct TCase {
        const char* What;
        std::function<void(TFlagsForm&)> Act;
        int ComboShows;
        const char* DialShows;
        int Read; // the one field read: 2 the combo, 3 the dial
    };
    // Typing 9 puts the combo at -1, as it has only rows 0 to 2. The value stays 9: the emptied
    // combo is not read back as a choice.
    const TCase cases[] = {
        {"combo chosen",
         [](TFlagsForm& f) {
             f.Combo->setCurrentIndex(2);
             Q_EMIT f.Combo->activated(2);
         },
         2, "2", 2},
        {"dial typed", [](TFlagsForm& f) { f.Dial->setText(QStringLiteral("1")); }, 1, "1", 3},
        {"dial beyond the combo's lines", [](TFlagsForm& f) { f.Dial->setText(QStringLiteral("9")); }, -1, "9", 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TFlagsForm f;
        f.Binder.ShowAll();
        c.Act(f);
        EXPECT_EQ(f.Combo->currentIndex(), c.ComboShows);
        EXPECT_EQ(f.Dial->text().toStdString(), c.DialShows);
        // One write shows that only the field the user touched stored the value. The mirror was
        // brought up to date by showing alone.
        EXPECT_EQ(f.Writes, 1);
        EXPECT_EQ(f.Reads, std::vector<int>{c.Read});
    }
    TFlagsForm f;
    // A field cannot be its own mirror, so equal numbers are refused at the call.
    EXPECT_THROW(f.Binder.Mirror(1, 1), EAssertionFailed);
}

} // namespace
} // namespace zev
