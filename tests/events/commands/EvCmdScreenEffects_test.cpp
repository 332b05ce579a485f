// The screen effect commands (erase and show the screen, tint, flash, shake,
// scroll, weather, hero transparency) through Execute: what a new command writes,
// lines given back unchanged, the remembered and shared values, the slider and dial
// edit pairs, the clamping on show, the enabling, the previews, damaged lines, the
// palettes and help.
#include "events/EvCmdTestSupport.h"

#include "ZEV_RT/ColorBar.h"
#include "controls/DialEdits.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"
#include "events/EvCmdList.h"
#include "events/EvCmdList2.h"
#include "events/commands/EvCmdDecl.h"
#include "events/core/EvCmdCatalog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace zev;
using namespace zevtest;

namespace {

// The nine commands under test; the palette and help tests run through this list, so a new screen
// command has to be added here to be covered there.
constexpr int kScreenCodes[] = {11010, 11020, 11030, 11040, 11050, 11060, 11070, 11310, 11320};

template <class T>
T* Get(QWidget& form, const char* name) {
    return Find<T>(form, name);
}

// Qt emits activated only when the user picks a row, not from setCurrentIndex, so the signal is
// sent by hand. Without it a handler connected to activated would not run and the dialog could
// miss the choice.
void Choose(QComboBox* combo, int row) {
    combo->setCurrentIndex(row);
    Q_EMIT combo->activated(row);
}

// Edit drives one whole run of a command: it queues the step for the modal dialog, calls Run and
// hands back the resulting lines. New is the same with no line to open, and Line builds the
// expected answer. The step must end the dialog itself and return its answer, as ClickOk and
// ClickCancel do.
class EvCmdScreen : public TEvCmdTest {
protected:
    // The map event editor's context on event 3 of a map with events 3 and 5.
    TEventContext Context = World.EditedEventContext();

    // Opens the line (none: a new command) at indent 2, runs Step on the dialog,
    // answers the lines written (empty after Cancel).
    std::vector<TEvLine> Edit(int code, const std::vector<int32_t>* params, std::function<int(TFormEvCmdDecl&)> step) {
        TModalScript script;
        script.Then<TFormEvCmdDecl>(step);
        // A null pointer, not an empty vector, stands for a new command: it gives an empty script,
        // while any vector gives a line to re-edit.
        TNoxEventScriptList lines = params ? Script({{code, 2, *params, ""}}) : TNoxEventScriptList();
        if (!Run(code, lines, Context)) return {};
        return Lines(lines);
    }
    std::vector<TEvLine> Edit(int code, const std::vector<int32_t>& params, std::function<int(TFormEvCmdDecl&)> step) {
        return Edit(code, &params, std::move(step));
    }
    // Without a step the dialog is confirmed at once, so the answer shows what it opened with.
    // That confirmation is also remembered for the next new command of the same code.
    std::vector<TEvLine> New(int code, std::function<int(TFormEvCmdDecl&)> step = &ClickOk) {
        return Edit(code, nullptr, std::move(step));
    }
    // The expected line is at indent 0 even though Edit opens its line at indent 2: a confirmed
    // command comes back without the indent of the line it replaces.
    static std::vector<TEvLine> Line(int code, std::vector<int32_t> params) {
        return {{code, 0, std::move(params), ""}};
    }
};

TEST_F(EvCmdScreen, NewCommandsConfirmedAtOnceWriteTheirStartValues) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
    };
    // Each confirmation here stores values that other commands share, but the cases agree on them:
    // every wait is 1 and both transitions are -1. The order of the cases therefore does not
    // matter.
    const TCase cases[] = {
        {11010, {-1}},
        {11020, {-1}},
        {11030, {100, 100, 100, 100, 10, 1}},
        {11040, {31, 31, 31, 31, 5, 1, 0}},
        {11050, {5, 5, 2, 1, 0}},
        {11060, {0, 0, 1, 4, 1}},
        {11070, {0, 1}},
        {11310, {0}},
        {11320, {10001, 31, 31, 31, 31, 10, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(New(c.Code), Line(c.Code, c.Params));
    }
    // The first tint shows its sliders in the middle and the wait ticked.
    New(11030, [](TFormEvCmdDecl& f) {
        // A tint slider moves in tens, so the start value 100 stands at position 10.
        for (const char* name : {"Slider1", "Slider2", "Slider3", "Slider4"})
            EXPECT_EQ(Get<TSlider>(f, name)->Position(), 10) << name;
        EXPECT_TRUE(Get<QCheckBox>(f, "CheckBox1")->isChecked());
        return ClickCancel(f);
    });
}

TEST_F(EvCmdScreen, EveryLineComesBackUnchanged) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
    };
    // The values differ from the start values almost everywhere, so a parameter that is dropped,
    // swapped or replaced by a remembered one shows up. The first case leaves the wait at 0 and
    // the next line still has to give its own 1.
    const TCase cases[] = {
        {11030, {150, 60, 100, 40, 35, 0}},
        {11040, {3, 17, 29, 20, 15, 1, 1}},
        {11050, {7, 2, 40, 0, 1}},
        {11010, {-1}},
        {11020, {17}},
        {11060, {2, 3, 55, 6, 0}},
        {11060, {1, 2, 9, 3, 1}},
        {11070, {3, 2}},
        {11070, {0, 2}},
        {11310, {1}},
        {11320, {3, 4, 31, 10, 22, 700, 0}},
        {11320, {10005, 0, 0, 0, 0, 0, 1}},
    };
    for (const TCase& c : cases)
        for (int indent : {0, 2}) {
            // Both indents expect the same result, since the line written is at indent 0 either
            // way.
            SCOPED_TRACE(::testing::Message() << c.Code << " at " << indent);
            TModalScript script;
            script.Then(&ClickOk);
            TNoxEventScriptList lines = Script({{c.Code, indent, c.Params, ""}});
            ASSERT_TRUE(Run(c.Code, lines, Context));
            EXPECT_EQ(Lines(lines), Line(c.Code, c.Params));
        }
}

TEST_F(EvCmdScreen, AConfirmedChangeIsRememberedAndACancelledOneIsNot) {
    // Buttons count from 1 and values from 0: A2 stands for weather 1 and B3 for strength 2. The
    // lambda ends in Cancel, so neither may survive.
    const auto rain = [](TFormEvCmdDecl& f) {
        Get<QRadioButton>(f, "RadioButtonA2")->click();
        Get<QRadioButton>(f, "RadioButtonB3")->click();
        return ClickCancel(f);
    };
    EXPECT_TRUE(New(11070, rain).empty());
    // Still the start values {0, 1}. Confirming them stores the same pair again, so the next step
    // begins from a known state.
    EXPECT_EQ(New(11070), Line(11070, {0, 1}));
    New(11070, [](TFormEvCmdDecl& f) {
        Get<QRadioButton>(f, "RadioButtonA2")->click();
        Get<QRadioButton>(f, "RadioButtonB3")->click();
        return ClickOk(f);
    });
    // The same two clicks as before, this time followed by OK, so the next new command opens on
    // {1, 2}.
    EXPECT_EQ(New(11070), Line(11070, {1, 2}));
    // A re-edit confirmed is remembered too.
    Edit(11060, {3, 1, 12, 2, 1}, &ClickOk);
    // The first four values differ from the start line {0, 0, 1, 4, 1}, so they can only come from
    // the re-edit just confirmed.
    EXPECT_EQ(New(11060), Line(11060, {3, 1, 12, 2, 1}));
}

TEST_F(EvCmdScreen, TheWaitOptionAndTheTransitionAreSharedValues) {
    // Unticked in the flash dialog: the tint, shake and scroll dialogs open unticked.
    New(11040, [](TFormEvCmdDecl& f) {
        // A click toggles, so this unticks the box only because the wait starts out ticked.
        Get<QCheckBox>(f, "CheckBox1")->click();
        return ClickOk(f);
    });
    for (int code : {11030, 11050, 11060}) {
        SCOPED_TRACE(code);
        // These dialogs are cancelled, so they store nothing themselves and the unticked box each
        // one shows can only come from the flash.
        New(code, [](TFormEvCmdDecl& f) {
            EXPECT_FALSE(Get<QCheckBox>(f, "CheckBox1")->isChecked());
            return ClickCancel(f);
        });
    }
    EXPECT_EQ(New(11320), Line(11320, {10001, 31, 31, 31, 31, 10, 0}));
    // Ticked again in the character flash: the tint and the scroll open ticked.
    New(11320, [](TFormEvCmdDecl& f) {
        // The character flash was last confirmed with the wait at 0, so this click ticks the box.
        Get<QCheckBox>(f, "CheckBox1")->click();
        return ClickOk(f);
    });
    // The tint and the scroll were only cancelled so far in this test, so everything but the wait
    // is still at its start value.
    EXPECT_EQ(New(11030), Line(11030, {100, 100, 100, 100, 10, 1}));
    EXPECT_EQ(New(11060), Line(11060, {0, 0, 1, 4, 1}));
    // "从上卷动" (10) confirmed in the show dialog: the erase dialog opens on "向下卷动".
    New(11020, [](TFormEvCmdDecl& f) {
        auto* combo = Get<QComboBox>(f, "ComboBox1");
        // The first row stands for -1, so a row is the transition value plus one: value 10 is at
        // row 11.
        EXPECT_EQ(combo->itemText(11), QString::fromUtf8("从上卷动"));
        Choose(combo, 11);
        return ClickOk(f);
    });
    New(11010, [](TFormEvCmdDecl& f) {
        auto* combo = Get<QComboBox>(f, "ComboBox1");
        // With -1 in the first row, 21 rows cover the transitions -1 to 19.
        EXPECT_EQ(combo->count(), 21);
        // The two dialogs share the value, not the text: row 11 carries another wording here than
        // in the show dialog.
        EXPECT_EQ(combo->currentIndex(), 11);
        EXPECT_EQ(combo->currentText(), QString::fromUtf8("向下卷动"));
        EXPECT_EQ(combo->maxVisibleItems(), 7);
        return ClickCancel(f);
    });
}

// The slider and dial edit pairs: the change of one shows in the other, and the
// value written is the pair's.
TEST_F(EvCmdScreen, SlidersAndDialEditsMoveTogether) {
    // One edit of a pair and its outcome: Act changes one side, Slider and Dial name the two
    // controls with what each must show, and Param is the index of the written value. For 11320
    // that index is one higher than the control's place, because parameter 0 is the target:
    // DialEdit4 writes parameter 4.
    struct TCase {
        int Code;
        const char* What;
        std::function<void(TFormEvCmdDecl&)> Act;
        const char* Slider;
        int Position;
        const char* Dial;
        const char* Shows;
        size_t Param;
        int32_t Written;
    };
    // Tint sliders count in tens and the edits in units. Typing 155 puts the slider at 15, rounded
    // down, yet 155 is written: the slider following the edit must not push its rounded 150 back.
    // Sliding to 17 does set the edit to 170. The flash pairs run one to one.
    const TCase cases[] = {
        {11030, "type 87", [](TFormEvCmdDecl& f) { Get<TDialEdit>(f, "DialEdit3")->setText(QStringLiteral("87")); },
         "Slider3", 8, "DialEdit3", "87", 2, 87},
        {11030, "type 155", [](TFormEvCmdDecl& f) { Get<TDialEdit>(f, "DialEdit1")->setText(QStringLiteral("155")); },
         "Slider1", 15, "DialEdit1", "155", 0, 155},
        {11030, "slide to 17", [](TFormEvCmdDecl& f) { Get<TSlider>(f, "Slider1")->SetPosition(17); }, "Slider1", 17,
         "DialEdit1", "170", 0, 170},
        {11030, "slide to 3", [](TFormEvCmdDecl& f) { Get<TSlider>(f, "Slider2")->SetPosition(3); }, "Slider2", 3,
         "DialEdit2", "30", 1, 30},
        {11040, "slide to 9", [](TFormEvCmdDecl& f) { Get<TSlider>(f, "Slider2")->SetPosition(9); }, "Slider2", 9,
         "DialEdit2", "9", 1, 9},
        {11040, "type 12", [](TFormEvCmdDecl& f) { Get<TDialEdit>(f, "DialEdit4")->setText(QStringLiteral("12")); },
         "Slider4", 12, "DialEdit4", "12", 3, 12},
        {11320, "type 5", [](TFormEvCmdDecl& f) { Get<TDialEdit>(f, "DialEdit4")->setText(QStringLiteral("5")); },
         "Slider4", 5, "DialEdit4", "5", 4, 5},
        {11320, "slide to 16", [](TFormEvCmdDecl& f) { Get<TSlider>(f, "Slider2")->SetPosition(16); }, "Slider2", 16,
         "DialEdit2", "16", 2, 16},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Code << " " << c.What);
        const std::vector<TEvLine> out = New(c.Code, [&](TFormEvCmdDecl& f) {
            c.Act(f);
            EXPECT_EQ(Get<TSlider>(f, c.Slider)->Position(), c.Position);
            EXPECT_EQ(Get<TDialEdit>(f, c.Dial)->text().toStdString(), c.Shows);
            return ClickOk(f);
        });
        // Stops the test if nothing was written, as the next line indexes the first entry.
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].Params[c.Param], c.Written);
        // Confirming stored the changed value; without the reset the next case would open on it
        // rather than on the start values.
        ResetAllLastUsed();
    }
}

TEST_F(EvCmdScreen, ColoursAreClampedWhenShownAndOtherValuesKeepTheLines) {
    struct TCase {
        int Code;
        std::vector<int32_t> In, Out;
    };
    // Tint values are held to 0 to 200 and flash values to 0 to 31, so {250, -5} becomes {200, 0}
    // and {99, -3} becomes {31, 0}. Times, distances and shake values outside the usual range pass
    // through as they are, such as the 5000 in the first case.
    const TCase cases[] = {
        {11030, {250, -5, 100, 100, 5000, 1}, {200, 0, 100, 100, 5000, 1}},
        {11040, {40, 0, 0, 31, 1200, 1, 0}, {31, 0, 0, 31, 1200, 1, 0}},
        {11040, {-1, 32, 5, 31, 5, 1, 1}, {0, 31, 5, 31, 5, 1, 1}},
        {11050, {12, 0, 5000, 1, 0}, {12, 0, 5000, 1, 0}},
        {11060, {2, 0, 300, 4, 1}, {2, 0, 300, 4, 1}},
        {11320, {5, 99, -3, 31, 40, 4000, 1}, {5, 31, 0, 31, 31, 4000, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.In));
        // No control is touched: opening the line and pressing OK is enough to write the clamped
        // colours.
        EXPECT_EQ(Edit(c.Code, c.In, &ClickOk), Line(c.Code, c.Out));
    }
    // The shake sliders show the values within their limits.
    Edit(11050, {12, 0, 5000, 1, 0}, [](TFormEvCmdDecl& f) {
        // The sliders stop at 9 and 1 for the values 12 and 0, while the same line confirmed above
        // still writes 12 and 0. The slider position is thus not what an untouched shake line is
        // written from.
        EXPECT_EQ(Get<TSlider>(f, "Slider1")->Position(), 9);
        EXPECT_EQ(Get<TSlider>(f, "Slider2")->Position(), 1);
        return ClickCancel(f);
    });
}

// A flash line of six parameters or a shake line of four keeps the mode last
// confirmed, and is written whole.
TEST_F(EvCmdScreen, AnOldLineWithoutTheModeKeepsTheModeLastConfirmed) {
    struct TCase {
        int Code;
        const char* Mode;
        std::vector<int32_t> Old, Out;
    };
    // In both commands the mode is the last parameter, so each old line is the full one with its
    // end cut off. The modes are 1 for the flash and 2 for the shake, both unlike the start mode
    // 0.
    const TCase cases[] = {
        {11040, "RadioButton2", {3, 17, 29, 20, 15, 1}, {3, 17, 29, 20, 15, 1, 1}},
        {11050, "RadioButton3", {7, 2, 40, 0}, {7, 2, 40, 0, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        // Before any mode is confirmed, the old line opens on the start mode 0.
        std::vector<int32_t> first = c.Out;
        first.back() = 0;
        // Besides checking the start mode, this shows that a short line is written back at full
        // length.
        EXPECT_EQ(Edit(c.Code, c.Old, &ClickOk), Line(c.Code, first));
        New(c.Code, [&](TFormEvCmdDecl& f) {
            Get<QRadioButton>(f, c.Mode)->click();
            return ClickOk(f);
        });
        EXPECT_EQ(Edit(c.Code, c.Old,
                       [&](TFormEvCmdDecl& f) {
                           EXPECT_TRUE(Get<QRadioButton>(f, c.Mode)->isChecked());
                           return ClickOk(f);
                       }),
                  Line(c.Code, c.Out));
        // A line that has the mode reads it.
        EXPECT_EQ(Edit(c.Code, first, &ClickOk), Line(c.Code, first));
    }
}

TEST_F(EvCmdScreen, StoppingTheFlashGreysTheRowsPlainlyAndOkWritesTheHeldValues) {
    const char* rows[] = {"GroupBox1",   "GroupBox2", "ScrollFrame1", "Slider1",   "Slider4",  "StaticText1",
                          "StaticText4", "Label1",    "Label2",       "DialEdit1", "DialEdit4"};
    struct TCase {
        const char* Mode;
        bool RowsOn, TimeOn, WaitOn;
    };
    // The modes shrink the form step by step: the first leaves all of it on, the second takes away
    // the wait, and the third also takes away the colours and the time.
    const TCase cases[] = {
        {"RadioButton1", true, true, true},
        {"RadioButton2", true, true, false},
        {"RadioButton3", false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Mode);
        const std::vector<TEvLine> out = Edit(11040, {3, 17, 29, 20, 15, 1, 0}, [&](TFormEvCmdDecl& f) {
            Get<QRadioButton>(f, c.Mode)->click();
            for (const char* row : rows) EXPECT_EQ(Get<QWidget>(f, row)->isEnabled(), c.RowsOn) << row;
            EXPECT_EQ(Get<TDialEdit>(f, "DialEdit5")->isEnabled(), c.TimeOn);
            EXPECT_EQ(Get<QLabel>(f, "Label3")->isEnabled(), c.TimeOn);
            EXPECT_EQ(Get<QCheckBox>(f, "CheckBox1")->isEnabled(), c.WaitOn);
            // Plain: the greyed edits still show their values.
            EXPECT_EQ(Get<TDialEdit>(f, "DialEdit2")->text(), QStringLiteral("17"));
            EXPECT_EQ(Get<TDialEdit>(f, "DialEdit5")->text(), QStringLiteral("15"));
            return ClickOk(f);
        });
        ASSERT_EQ(out.size(), 1u);
        // The mode is filled in from the result itself, so the comparison covers the six values
        // before it. They must be written as held even when their controls are greyed.
        EXPECT_EQ(out[0].Params, (std::vector<int32_t>{3, 17, 29, 20, 15, 1, out[0].Params[6]}));
    }
}

TEST_F(EvCmdScreen, ShakeModesGreyTimeAndWaitAndStoppingTheSliders) {
    struct TCase {
        const char* Mode;
        int32_t Written;
        bool TimeOn, SlidersOn;
    };
    // Here the second mode greys the time together with the wait, unlike the flash, where the
    // second mode keeps the time. Only the third greys the sliders.
    const TCase cases[] = {
        {"RadioButton1", 0, true, true},
        {"RadioButton2", 1, false, true},
        {"RadioButton3", 2, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Mode);
        const std::vector<TEvLine> out = Edit(11050, {7, 2, 40, 1, 0}, [&](TFormEvCmdDecl& f) {
            Get<QRadioButton>(f, c.Mode)->click();
            for (const char* name : {"DialEdit1", "Label3", "CheckBox1"})
                EXPECT_EQ(Get<QWidget>(f, name)->isEnabled(), c.TimeOn) << name;
            for (const char* name : {"GroupBox1", "GroupBox2", "Slider1", "Slider2", "StaticText1", "StaticText6"})
                EXPECT_EQ(Get<QWidget>(f, name)->isEnabled(), c.SlidersOn) << name;
            // A greyed time edit still shows its 40, and the line below expects it written along
            // with the wait of 1.
            EXPECT_EQ(Get<TDialEdit>(f, "DialEdit1")->text(), QStringLiteral("40"));
            return ClickOk(f);
        });
        EXPECT_EQ(out, Line(11050, {7, 2, 40, 1, c.Written}));
    }
}

TEST_F(EvCmdScreen, ScrollEnablesByOperationAndWritesEveryValue) {
    struct TCase {
        int32_t Operation;
        bool DirectionOn, DistanceOn, SpeedOn, OptionOn;
    };
    // Operations 0 and 1 need no further values. Operation 2 uses all four groups, and 3 only the
    // speed and the wait.
    const TCase cases[] = {
        {0, false, false, false, false},
        {1, false, false, false, false},
        {2, true, true, true, true},
        {3, false, false, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Operation);
        const std::vector<int32_t> line = {c.Operation, 3, 55, 6, 0};
        EXPECT_EQ(Edit(11060, line,
                       [&](TFormEvCmdDecl& f) {
                           for (const char* name : {"GroupBoxB", "RadioButtonB1", "RadioButtonB4"})
                               EXPECT_EQ(Get<QWidget>(f, name)->isEnabled(), c.DirectionOn) << name;
                           EXPECT_EQ(Get<QWidget>(f, "GroupBoxC")->isEnabled(), c.DistanceOn);
                           EXPECT_EQ(Get<QWidget>(f, "GroupBoxD")->isEnabled(), c.SpeedOn);
                           EXPECT_EQ(Get<QWidget>(f, "GroupBoxE")->isEnabled(), c.OptionOn);
                           auto* distance = Get<TDialEdit>(f, "DialEdit1");
                           auto* speed = Get<QComboBox>(f, "ComboBox1");
                           EXPECT_EQ(distance->isEnabled(), c.DistanceOn);
                           // Unlike the flash and shake edits, a disabled distance is blank and a
                           // disabled speed list has no row selected. Both values are still
                           // written, so OK must not take them from the blank controls.
                           EXPECT_EQ(distance->text(), c.DistanceOn ? QStringLiteral("55") : QString());
                           EXPECT_EQ(speed->isEnabled(), c.SpeedOn);
                           // Speeds count from 1 and rows from 0, so speed 6 is row 5.
                           EXPECT_EQ(speed->currentIndex(), c.SpeedOn ? 5 : -1);
                           EXPECT_EQ(Get<QCheckBox>(f, "CheckBox1")->isEnabled(), c.OptionOn);
                           // The direction 3 is the button "左", second on the form.
                           EXPECT_TRUE(Get<QRadioButton>(f, "RadioButtonB2")->isChecked());
                           return ClickOk(f);
                       }),
                  Line(11060, line));
    }
    // "下" is the fourth button and writes 2.
    EXPECT_EQ(Edit(11060, {2, 0, 1, 4, 1},
                   [](TFormEvCmdDecl& f) {
                       // The buttons do not stand in value order: the second writes 3 and the
                       // fourth writes 2. The direction cannot be computed from the button's
                       // number.
                       Get<QRadioButton>(f, "RadioButtonB4")->click();
                       return ClickOk(f);
                   }),
              Line(11060, {2, 2, 1, 4, 1}));
}

TEST_F(EvCmdScreen, WeatherGreysTheStrengthOnlyWithoutWeather) {
    for (int32_t weather : {0, 1, 4}) {
        SCOPED_TRACE(weather);
        Edit(11070, {weather, 2}, [&](TFormEvCmdDecl& f) {
            EXPECT_EQ(Get<QWidget>(f, "GroupBoxB")->isEnabled(), weather != 0);
            EXPECT_EQ(Get<QRadioButton>(f, "RadioButtonB3")->isEnabled(), weather != 0);
            // B3 stands for strength 2 and stays checked even when weather 0 greys the group.
            EXPECT_TRUE(Get<QRadioButton>(f, "RadioButtonB3")->isChecked());
            return ClickCancel(f);
        });
    }
}

TEST_F(EvCmdScreen, ThePreviewsShowTheToneAndTheFlashColour) {
    // The tint's sample after DialEdit1 200 is the colour bar of that tone.
    TColorBar bar;
    bar.SetTone(200, 100, 100, 100);
    // The expected picture has the 16-bit format that DrawTo writes, and the bar is drawn straight
    // into the image's own memory. The line length is passed in bytes because QImage may pad its
    // rows.
    QImage expected(TColorBar::BoardWidth, TColorBar::BoardHeight, QImage::Format_RGB16);
    bar.DrawTo({reinterpret_cast<uint16_t*>(expected.bits()), ptrdiff_t(expected.bytesPerLine()), expected.width(),
                expected.height()});
    New(11030, [&](TFormEvCmdDecl& f) {
        Get<TDialEdit>(f, "DialEdit1")->setText(QStringLiteral("200"));
        auto* frame = Get<TScrollFrame>(f, "ScrollFrame1");
        // QImage equality also depends on the format, so the grabbed widget is brought to the same
        // 16-bit format first.
        const QImage shown = frame->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB16);
        EXPECT_EQ(shown.size(), QSize(360, 16));
        // Cuts the board down to the visible area, as images of different sizes never compare
        // equal.
        EXPECT_EQ(shown, expected.copy(0, 0, shown.width(), shown.height()));
        // Another tone paints another sample.
        Get<TDialEdit>(f, "DialEdit1")->setText(QStringLiteral("0"));
        EXPECT_NE(frame->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB16), shown);
        return ClickCancel(f);
    });
    // The flash frame's own colour, and the character flash's swatch, are 8 times the
    // slider positions; the strength does not enter.
    struct TCase {
        int Code;
        int R, G, B;
        QColor Colour;
    };
    // The position times 8 gives the channel: 20, 5, 31 becomes 160, 40, 248. Full strength of a
    // channel is therefore 248, not 255.
    const TCase cases[] = {{11040, 20, 5, 31, QColor(160, 40, 248)},
                           {11320, 4, 31, 10, QColor(32, 248, 80)},
                           {11320, 31, 16, 0, QColor(248, 128, 0)}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        New(c.Code, [&](TFormEvCmdDecl& f) {
            Get<TSlider>(f, "Slider1")->SetPosition(c.R);
            Get<TSlider>(f, "Slider2")->SetPosition(c.G);
            Get<TSlider>(f, "Slider3")->SetPosition(c.B);
            // The fourth slider is the strength; it is moved off its start value 31 to show that
            // the colour does not follow it.
            Get<TSlider>(f, "Slider4")->SetPosition(3);
            EXPECT_EQ(Get<TScrollFrame>(f, "ScrollFrame1")->Color(), c.Colour);
            return ClickCancel(f);
        });
    }
}

TEST_F(EvCmdScreen, DamagedChoicesSelectNothingAndAreWrittenAsRead) {
    struct TCase {
        int Code;
        std::vector<int32_t> Params;
        std::vector<const char*> Unchecked; // radios none of which is checked
        const char* Combo;                  // a list that selects nothing, or null
    };
    // Each line holds at least one choice no control stands for: transitions 25 and -2 lie outside
    // -1 to 19, and speed 9 has no row. OK must write such a value back instead of replacing it
    // with a default or the -1 of an empty selection.
    const TCase cases[] = {
        {11010, {25}, {}, "ComboBox1"},
        {11020, {-2}, {}, "ComboBox1"},
        {11040, {1, 2, 3, 4, 5, 1, 7}, {"RadioButton1", "RadioButton2", "RadioButton3"}, nullptr},
        {11050, {5, 5, 2, 1, -1}, {"RadioButton1", "RadioButton2", "RadioButton3"}, nullptr},
        {11060, {2, 7, 5, 9, 1}, {"RadioButtonB1", "RadioButtonB2", "RadioButtonB3", "RadioButtonB4"}, "ComboBox1"},
        {11060, {9, 0, 5, 4, 1}, {"RadioButtonA1", "RadioButtonA2", "RadioButtonA3", "RadioButtonA4"}, nullptr},
        {11070, {9, 1}, {"RadioButtonA1", "RadioButtonA5"}, nullptr},
        {11310, {5}, {"RadioButtonA1", "RadioButtonA2"}, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Code << " " << ::testing::PrintToString(c.Params));
        EXPECT_EQ(Edit(c.Code, c.Params,
                       [&](TFormEvCmdDecl& f) {
                           for (const char* name : c.Unchecked)
                               EXPECT_FALSE(Get<QRadioButton>(f, name)->isChecked()) << name;
                           if (c.Combo) {
                               EXPECT_EQ(Get<QComboBox>(f, c.Combo)->currentIndex(), -1);
                           }
                           return ClickOk(f);
                       }),
                  Line(c.Code, c.Params));
    }
    // A weather no button stands for still enables the strength.
    Edit(11070, {9, 1}, [](TFormEvCmdDecl& f) {
        EXPECT_TRUE(Get<QWidget>(f, "GroupBoxB")->isEnabled());
        return ClickCancel(f);
    });
}

// The list holds five fixed targets and then the map's events 3 and 5 at rows 5 and 6, seven rows
// in all. Unlike the damaged choices above, a target missing from the list is not kept but
// replaced by the hero, 10001.
TEST_F(EvCmdScreen, TheCharacterFlashListsTheTargetsAndFallsBackToTheHero) {
    Edit(11320, {5, 31, 31, 31, 31, 10, 1}, [](TFormEvCmdDecl& f) {
        auto* combo = Get<QComboBox>(f, "ComboBox1");
        EXPECT_EQ(combo->count(), 7);
        EXPECT_EQ(combo->itemText(3), QString::fromUtf8("飞行船"));
        EXPECT_EQ(combo->currentIndex(), 6);
        return ClickCancel(f);
    });
    // An event the map no longer holds, and a damaged id, are written as the hero.
    for (int32_t target : {4, 10006, -1})
        EXPECT_EQ(Edit(11320, {target, 31, 31, 31, 31, 10, 1}, &ClickOk), Line(11320, {10001, 31, 31, 31, 31, 10, 1}));
    // Choosing the edited event writes its id.
    EXPECT_EQ(Edit(11320, {10001, 31, 31, 31, 31, 10, 1},
                   [](TFormEvCmdDecl& f) {
                       Choose(Get<QComboBox>(f, "ComboBox1"), 5);
                       return ClickOk(f);
                   }),
              Line(11320, {3, 31, 31, 31, 31, 10, 1}));
}

TEST_F(EvCmdScreen, ThePalettesReEditTheirCommands) {
    // The map palette offers all of them; the battle palette tint, flash and shake.
    for (int code : kScreenCodes) {
        SCOPED_TRACE(code);
        // One is a valid value for every parameter here except the character flash's target, so
        // the lines can be confirmed without clamping or fallback.
        std::vector<int32_t> params(size_t(FindEvCmd(code)->ParamCount), 1);
        if (code == 11320) params[0] = 10001; // the palette has no map: the targets are the fixed five
        const bool inBattle = code == 11030 || code == 11040 || code == 11050;
        {
            // The inner block ends the first script and palette before the second pair is set up.
            TModalScript modal;
            modal.Then(&ClickOk);
            TFormEvCmdList palette;
            palette.Script = Script({{code, 1, params, ""}});
            EXPECT_TRUE(palette.EditCommand());
            EXPECT_EQ(Lines(palette.Script), Line(code, params));
        }
        TModalScript modal;
        // A step is queued only for the commands that open a dialog; for the others EditCommand
        // must return false without showing one.
        if (inBattle) modal.Then(&ClickOk);
        TFormEvCmdList2 palette;
        palette.Script = Script({{code, 1, params, ""}});
        EXPECT_EQ(palette.EditCommand(), inBattle);
        // A refused line keeps its indent 1, whereas a confirmed one comes back at indent 0.
        const std::vector<TEvLine> untouched = {{code, 1, params, ""}};
        EXPECT_EQ(Lines(palette.Script), inBattle ? Line(code, params) : untouched);
    }
}

TEST_F(EvCmdScreen, HelpOpensTheTopicOfTheCommand) {
    for (int code : kScreenCodes) {
        // A fresh recorder for each command, so the topics compared below hold this dialog's
        // request alone.
        THelpRecorder help;
        EXPECT_TRUE(New(code, [](TFormEvCmdDecl& f) {
                        // Help must leave the dialog open, since the Cancel that follows is what
                        // ends it, and no line may be written.
                        Get<QPushButton>(f, "ButtonHelp")->click();
                        return ClickCancel(f);
                    }).empty());
        EXPECT_EQ(help.Topics(), std::vector<int>{code});
    }
}

} // namespace
