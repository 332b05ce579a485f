// The key-input command through Execute: lines of every length read and written as
// 14 parameters, the remembered values, and the option and second variable that
// follow "等待按键".
#include "events/EvCmdTestSupport.h"

#include "controls/DashBox.h"
#include "events/commands/EvCmdDecl.h"

#include <QCheckBox>
#include <QPushButton>

using namespace zev;
using namespace zevtest;

namespace {

// The tests edit a line at indent 2 and compare it with one built at indent 0, so each match also
// shows that the indent was reset.
class EvCmdKeyInput : public TEvCmdTest {
protected:
    // Run's result is not passed on, since callers close the dialog by OK or by Cancel and look at
    // the lines alone.
    std::vector<TEvLine> Edit(std::vector<int32_t> params, std::function<int(QDialog&)> step) {
        TModalScript script;
        script.Then(std::move(step));
        TNoxEventScriptList lines = Script({{11610, 2, std::move(params), ""}});
        Run(11610, lines);
        // A step left over would mean that the dialog was not opened and the checks inside the
        // step had not run.
        EXPECT_EQ(script.Pending(), 0u);
        return Lines(lines);
    }
    static std::vector<TEvLine> Line(std::vector<int32_t> params) { return {{11610, 0, std::move(params), ""}}; }
};

// Short lines are not simply padded. In the line of ten, the last five values 1, 1, 0, 1, 0 move
// to places 10 to 14, and 0, 0, 1, 0 fill the gap before them. The line of eight keeps its places
// and gets 0 and five ones behind it.
TEST_F(EvCmdKeyInput, LinesOfEveryLengthAreWrittenWithFourteenParameters) {
    const struct {
        std::vector<int32_t> Given, Written;
    } cases[] = {
        {{4, 1, 0, 1, 0, 1, 1, 6, 1, 0, 1, 1, 0, 0}, {4, 1, 0, 1, 0, 1, 1, 6, 1, 0, 1, 1, 0, 0}},
        {{3, 0, 1, 0, 1, 1, 1, 0, 1, 0}, {3, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0}},
        {{3, 1, 0, 1, 1}, {3, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {{2, 1, 1, 0, 0, 1, 1, 5}, {2, 1, 1, 0, 0, 1, 1, 5, 0, 1, 1, 1, 1, 1}},
        {{5, 0, 1}, {5, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1}},
        // Flags other than 0 and 1 show ticked and are written as read.
        {{7, 2, 1, -1, 9, 3, 4, 8, 5, 6, 7, 8, 9, 10}, {7, 2, 1, -1, 9, 3, 4, 8, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Given.size() << " parameters");
        // OK remembers its values, so without the reset one case could start from what the case
        // before it confirmed.
        ResetAllLastUsed();
        EXPECT_EQ(Edit(c.Given, ClickOk), Line(c.Written));
    }
}

// The second value is the wait and the ninth the option. In the last row the option is 1 but the
// wait is 0, so both controls are disabled, yet OK writes the line as given: disabling a control
// does not clear its value.
TEST_F(EvCmdKeyInput, WaitingRulesTheOptionAndTheSecondVariable) {
    const struct {
        std::vector<int32_t> Given;
        bool OptionEnabled, SecondEnabled;
        const char* Second;
    } cases[] = {
        {{1, 1, 1, 1, 1, 0, 0, 4, 1, 1, 1, 1, 1, 1}, true, true, nullptr},
        {{1, 1, 1, 1, 1, 0, 0, 4, 0, 1, 1, 1, 1, 1}, true, false, ""},
        {{1, 0, 1, 1, 1, 0, 0, 4, 1, 1, 1, 1, 1, 1}, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Given[1] << c.Given[8]);
        EXPECT_EQ(Edit(c.Given,
                       [&c](QDialog& d) {
                           EXPECT_EQ(Find<QCheckBox>(d, "CheckBox2")->isEnabled(), c.OptionEnabled);
                           auto* second = Find<TDashBox>(d, "DashBox2");
                           EXPECT_EQ(second->isEnabled(), c.SecondEnabled);
                           // A null Second asks just for some text, so the row does not depend on
                           // how the variable is named.
                           if (c.Second) EXPECT_EQ(second->Text(), QString::fromUtf8(c.Second));
                           else EXPECT_FALSE(second->Text().isEmpty());
                           return ClickOk(d);
                       }),
                  Line(c.Given));
    }
    // Unticking the wait disables both at once.
    Edit({1, 1, 1, 1, 1, 0, 0, 4, 1, 1, 1, 1, 1, 1}, [](QDialog& d) {
        Find<QCheckBox>(d, "CheckBox1")->click();
        EXPECT_FALSE(Find<QCheckBox>(d, "CheckBox2")->isEnabled());
        EXPECT_FALSE(Find<TDashBox>(d, "DashBox2")->isEnabled());
        EXPECT_TRUE(Find<TDashBox>(d, "DashBox2")->Text().isEmpty());
        return ClickCancel(d);
    });
}

TEST_F(EvCmdKeyInput, EveryValueIsRememberedFromTheLastOk) {
    TModalScript first;
    first.Then([](QDialog& d) {
        Find<QCheckBox>(d, "CheckBox11")->click(); // symbols
        Find<QCheckBox>(d, "CheckBox3")->click();  // down off
        return ClickOk(d);
    });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(11610, lines));
    // The two clicks show as the seventh value turned to 1 and the eleventh to 0.
    EXPECT_EQ(Lines(lines), Line({1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1}));
    TModalScript next;
    next.Then([](QDialog& d) {
        EXPECT_TRUE(Find<QCheckBox>(d, "CheckBox11")->isChecked());
        EXPECT_FALSE(Find<QCheckBox>(d, "CheckBox3")->isChecked());
        return ClickOk(d);
    });
    TNoxEventScriptList again;
    EXPECT_TRUE(Run(11610, again));
    // The second command is confirmed untouched, so equal lines prove that values without a check
    // of their own were remembered too.
    EXPECT_EQ(Lines(again), Lines(lines));
}

} // namespace
