// The picture commands: show (11110), move (11120) and erase (11130) through the
// registry and Execute, on a project with a Picture folder and a resource package.
// Their lines round-trip, one remembered picture set serves all three, older and
// damaged lines read as the commands always read them, and the file and the further
// display properties come from their pickers.
#include "events/EvCmdTestSupport.h"

#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/IconListBox.h"
#include "controls/Slider.h"
#include "editor/SelPicture.h"
#include "events/commands/EvCmdDecl.h"
#include "events/commands/EvPictureEx.h"
#include "platform/qt/QtText.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <climits>
#include <functional>

using namespace zev;
using namespace zevtest;

namespace {

constexpr auto Ok = &ClickOk;
constexpr auto Cancel = &ClickCancel;

// The fixture gives the pickers one picture in the project and another that is in the package
// alone. Both folder settings are shared state: the old project folder is read before the
// constructor's body replaces it, and the destructor puts it back.
class EvCmdPicture : public TEvCmdTest {
protected:
    EvCmdPicture() : OldFolder(ProjectFolder()) {
        std::filesystem::create_directories(Folder / "project/Picture");
        std::filesystem::create_directories(Folder / "package/Picture");
        // One byte is enough for these files, since the tests list and choose them by name.
        WriteFile(Folder / "project/Picture/emblem.png", std::vector<uint8_t>{0});
        WriteFile(Folder / "package/Picture/window.png", std::vector<uint8_t>{0});
        SetProjectFolder(Folder.Dir() + "project/");
        SetQrbPath((Folder / "package").string());
    }
    ~EvCmdPicture() override {
        SetQrbPath("");
        SetProjectFolder(OldFolder);
    }

    // Runs the dialog of the code on the lines with one step; answers the line written
    // (none after Cancel).
    std::vector<TEvLine> Confirm(int code, const std::vector<TEvLine>& in,
                                 std::function<int(TFormEvCmdDecl&)> step = Ok) {
        // An empty answer stands for a refused or cancelled dialog, so a test can tell a Cancel
        // from a line that came back unchanged. The step defaults to a plain OK.
        TModalScript script;
        script.Then<TFormEvCmdDecl>(std::move(step));
        TNoxEventScriptList lines = Script(in);
        if (!Run(code, lines)) return {};
        return Lines(lines);
    }

    TTempFolder Folder;
    std::string OldFolder;
};

// Tests of a show read this button's state to learn whether the dialog accepts its file name.
QPushButton* OkButton(TFormEvCmdDecl& f) { return Find<QPushButton>(f, "ButtonOk"); }

TEST_F(EvCmdPicture, LinesComeBackAsTheyWentInWrittenAtIndentZero) {
    // Between them the rows cover both ways to give the place, each of the effects 0, 1 and 2, and
    // a file name that matches no picture in either folder. The name must still come back as it
    // is.
    const std::vector<TEvLine> cases[] = {
        {{11110, 0, {7, 1, 12, 13, 1, 250, 40, 0, 120, 80, 100, 0, 2, 6, 55, 0}, "emblem"}},
        {{11110, 0, {3, 0, -640, 720, 0, 0, 100, 1, 0, 200, 0, 200, 1, 9, 0, 0}, "../x"}},
        {{11120, 0, {7, 0, -300, 500, 0, 90, 10, 0, 100, 100, 100, 100, 1, 3, 200, 0, 25}, ""}},
        {{11120, 0, {50, 1, 4, 5, 0, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 1, 100}, ""}},
        {{11130, 0, {50}, ""}},
    };
    for (const auto& line : cases) {
        for (int indent : {0, 2}) {
            SCOPED_TRACE(::testing::PrintToString(line[0]) + " at indent " + std::to_string(indent));
            // The indent is changed on a copy, because the original at indent 0 is also the
            // expected result.
            std::vector<TEvLine> in = line;
            in[0].Indent = indent;
            EXPECT_EQ(Confirm(line[0].Code, in), line);
            // The confirmed values would otherwise stay behind as the remembered set for the next
            // run.
            ResetAllLastUsed();
        }
    }
}

// The show is cancelled, so it leaves nothing behind, and the move and the erase after it still
// start from the initial set: picture 1 at (160, 120) and 100 percent.
TEST_F(EvCmdPicture, ANewShowWaitsForAFileAndStartsFromTheInitialSet) {
    const auto fresh = [](TFormEvCmdDecl& f) {
        EXPECT_FALSE(OkButton(f)->isEnabled());
        EXPECT_EQ(Find<TDialEdit>(f, "DialEdit1")->text(), QStringLiteral("1"));
        EXPECT_EQ(Find<TDashBox>(f, "DashBox1")->Text(), QString());
        EXPECT_TRUE(Find<QRadioButton>(f, "RadioButton1")->isChecked());
        EXPECT_EQ(Find<TDialEdit>(f, "DialEdit2")->text(), QStringLiteral("160"));
        EXPECT_EQ(Find<TDialEdit>(f, "DialEdit3")->text(), QStringLiteral("120"));
        EXPECT_FALSE(Find<TDashBox>(f, "DashBox2")->isEnabled());
        EXPECT_EQ(Find<TDialEdit>(f, "DialEdit4")->text(), QStringLiteral("100"));
        EXPECT_TRUE(Find<QRadioButton>(f, "RadioButton3")->isChecked());
        EXPECT_EQ(Find<TDashBox>(f, "DashBox4")->Text(), QStringLiteral("色调(R100,G100,B100,S100)"));
        return Cancel(f);
    };
    EXPECT_EQ(Confirm(11110, {}, fresh), std::vector<TEvLine>{});
    // The move and the erase need no file.
    EXPECT_EQ(
        Confirm(11120, {}),
        (std::vector<TEvLine>{{11120, 0, {1, 0, 160, 120, 0, 100, 0, 0, 100, 100, 100, 100, 0, 0, 10, 1, 0}, ""}}));
    EXPECT_EQ(Confirm(11130, {}), (std::vector<TEvLine>{{11130, 0, {1}, ""}}));
}

// The three picks cover a chosen entry, the entry preselected when there is no name yet, and a
// Cancel. The package entry is listed as "window <QRB>" but taken as "window".
TEST_F(EvCmdPicture, ThePickerGivesTheFileAndItsCancelLeavesIt) {
    struct TCase {
        const char* What;
        std::function<int(TFormSelPicture&)> Pick;
        bool OkAfter;
        const char* File;
    };
    const TCase cases[] = {
        {"a package picture, taken bare",
         [](TFormSelPicture& p) {
             EXPECT_EQ(p.windowTitle(), QStringLiteral("附加图片"));
             EXPECT_EQ(p.Entries(), (std::vector<std::string>{"emblem", "window <QRB>"}));
             p.IconListBox1->setCurrentRow(1);
             p.IconListBox1Click();
             return ClickOk(p);
         },
         true, "window"},
        {"the first entry for no name", Ok, true, "emblem"},
        {"cancelled", Cancel, false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            // This opens the picker, which uses the second step below and closes before the call
            // returns. The state of OK can then be checked at once.
            Find<TDashBox>(f, "DashBox1")->ButtonClick();
            EXPECT_EQ(OkButton(f)->isEnabled(), c.OkAfter);
            EXPECT_EQ(Find<TDashBox>(f, "DashBox1")->Text().toStdString(), c.File);
            // After a cancelled pick there is still no file and OK stays disabled, so the dialog
            // can be left by Cancel alone.
            return c.OkAfter ? Ok(f) : Cancel(f);
        });
        script.Then<TFormSelPicture>(c.Pick);
        TNoxEventScriptList lines;
        EXPECT_EQ(Run(11110, lines), c.OkAfter);
        if (c.OkAfter) {
            EXPECT_EQ(Lines(lines).at(0).Text, c.File);
        }
        // A confirmed file is remembered for the next new show, which would then no longer start
        // without a name.
        ResetAllLastUsed();
    }
}

TEST_F(EvCmdPicture, AnEmptyPictureFolderLeavesOkDisabled) {
    // The list joins both folders, so both files have to go before it is empty.
    std::filesystem::remove(Folder / "project/Picture/emblem.png");
    std::filesystem::remove(Folder / "package/Picture/window.png");
    TModalScript script;
    script.Then<TFormEvCmdDecl>([](TFormEvCmdDecl& f) {
        Find<TDashBox>(f, "DashBox1")->ButtonClick();
        EXPECT_FALSE(OkButton(f)->isEnabled());
        return Cancel(f);
    });
    script.Then<TFormSelPicture>([](TFormSelPicture& p) {
        EXPECT_EQ(p.IconListBox1->count(), 0);
        // OK in a picker without entries yields no name, and the show's own OK must stay disabled
        // after it.
        return ClickOk(p);
    });
    TNoxEventScriptList lines;
    EXPECT_FALSE(Run(11110, lines));
}

// There is no reset in this test: each run starts from what the confirmed ones before it left, so
// the order of the calls is part of the test.
TEST_F(EvCmdPicture, OneSetServesTheShowTheMoveAndTheErase) {
    // Shown: picture 12 at (-20, 300), 150 %, moving with the map, rotation at 7.
    Confirm(11110, {{11110, 0, {12, 0, -20, 300, 1, 150, 30, 1, 90, 80, 70, 60, 1, 7, 40, 0}, "emblem"}});
    // The shared values move across by meaning, not by place. The 40 that a show holds at [14] is
    // written by a move at [16]. The show's flags at [4] and [7] become 0, and the move's own 10
    // and 1 at [14] and [15] are still its start values.
    EXPECT_EQ(
        Confirm(11120, {}),
        (std::vector<TEvLine>{{11120, 0, {12, 0, -20, 300, 0, 150, 30, 0, 90, 80, 70, 60, 1, 7, 10, 1, 40}, ""}}));
    EXPECT_EQ(Confirm(11130, {}), (std::vector<TEvLine>{{11130, 0, {12}, ""}}));
    // The erase's number is the set's too; the show keeps its file.
    Confirm(11130, {{11130, 0, {31}, ""}});
    // Number 31 comes from the erase just confirmed. The rest, with both flags and the file, is
    // what the first show left.
    EXPECT_EQ(
        Confirm(11110, {}),
        (std::vector<TEvLine>{{11110, 0, {31, 0, -20, 300, 1, 150, 30, 1, 90, 80, 70, 60, 1, 7, 40, 0}, "emblem"}}));
    // A move changes what a new show starts from, but not the file or the show's own.
    Confirm(11120, {{11120, 0, {5, 1, 8, 9, 0, 60, 0, 0, 100, 100, 100, 100, 2, 3, 20, 0, 15}, ""}});
    // Number 5, the variables 8 and 9, 60 percent, the colours and the effect come from the move,
    // and its [16] of 15 lands at the show's [14]. The flags at [4] and [7] remain 1 from the
    // show, since the 0 in the move's line is not taken over.
    EXPECT_EQ(Confirm(11110, {}),
              (std::vector<TEvLine>{{11110, 0, {5, 1, 8, 9, 1, 60, 0, 1, 100, 100, 100, 100, 2, 3, 15, 0}, "emblem"}}));
    // The move keeps its own time; a Cancel remembers nothing.
    EXPECT_EQ(Confirm(11120, {}).at(0).Params[14], 20);
    // The cancelled 44 must not be stored, so the next erase still offers 5 from the move.
    Confirm(11130, {{11130, 0, {44}, ""}}, Cancel);
    EXPECT_EQ(Confirm(11130, {}), (std::vector<TEvLine>{{11130, 0, {5}, ""}}));
}

TEST_F(EvCmdPicture, OlderAndDamagedLinesReadAsTheyAlwaysWere) {
    struct TCase {
        const char* What;
        TEvLine In;
        std::vector<int32_t> Out;
    };
    // Two rows show the rule for the lower half. A show of 15 parameters is not whole, so its 77
    // at [14] is ignored and the 40 from [6] is used for both halves. A move of 16 lacks [16] and
    // likewise takes the 25 from [6], while its time at [14] is read as usual.
    const TCase cases[] = {
        // The lower half: from [14] (show) or [16] (move) only when the line is whole.
        {"a show of 15 takes the lower half from the upper",
         {11110, 0, {7, 0, 1, 2, 0, 100, 40, 1, 100, 100, 100, 100, 0, 0, 77}, "a"},
         {7, 0, 1, 2, 0, 100, 40, 1, 100, 100, 100, 100, 0, 0, 40, 0}},
        {"a show of 8: what it lacks reads 0",
         {11110, 0, {7, 0, 1, 2, 0, 100, 35, 0}, "a"},
         {7, 0, 1, 2, 0, 100, 35, 0, 0, 0, 0, 0, 0, 0, 35, 0}},
        {"a move of 16",
         {11120, 0, {7, 0, 1, 2, 0, 100, 25, 0, 100, 100, 100, 100, 0, 0, 30, 1}, ""},
         {7, 0, 1, 2, 0, 100, 25, 0, 100, 100, 100, 100, 0, 0, 30, 1, 25}},
        // [13] belongs to the effect [12] names; the other keeps its remembered 5.
        {"a wave of 4",
         {11110, 0, {7, 0, 1, 2, 0, 100, 0, 1, 100, 100, 100, 100, 2, 4, 0, 0}, "a"},
         {7, 0, 1, 2, 0, 100, 0, 1, 100, 100, 100, 100, 2, 4, 0, 0}},
        {"a damaged effect keeps itself and writes no speed",
         {11110, 0, {7, 0, 1, 2, 0, 100, 0, 1, 100, 100, 100, 100, 7, 4, 0, 0}, "a"},
         {7, 0, 1, 2, 0, 100, 0, 1, 100, 100, 100, 100, 7, 0, 0, 0}},
        // Values past their edits are written back unchanged.
        {"past the limits",
         {11110, 0, {0, 0, 2000, -900, 0, 3000, 101, 1, INT32_MAX, -1, 250, 0, 0, 0, 999, 0}, "a"},
         {0, 0, 2000, -900, 0, 3000, 101, 1, INT32_MAX, -1, 250, 0, 0, 0, 999, 0}},
        {"a number past 50", {11130, 0, {99}, ""}, {99}},
        // A mode that is neither reads no place and writes 0 there.
        {"a damaged position mode",
         {11120, 0, {7, 4, 30, 40, 0, 100, 0, 0, 100, 100, 100, 100, 0, 0, 10, 1, 0}, ""},
         {7, 4, 0, 0, 0, 100, 0, 0, 100, 100, 100, 100, 0, 0, 10, 1, 0}},
        // The flags the move never has are written 0.
        {"a move with the show's flags",
         {11120, 0, {7, 0, 1, 2, 1, 100, 0, 1, 100, 100, 100, 100, 0, 0, 10, 1, 0}, ""},
         {7, 0, 1, 2, 0, 100, 0, 0, 100, 100, 100, 100, 0, 0, 10, 1, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<TEvLine> out = Confirm(c.In.Code, {c.In});
        // This has to be an ASSERT, because the lines below read the first element.
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].Params, c.Out);
        EXPECT_EQ(out[0].Text, c.In.Text);
        // The row is recognised by its description, so changing that text in the table without
        // changing it here would silently drop these two checks.
        if (std::string(c.What) == "a wave of 4") {
            // The 4 from the line went to the wave alone. The rotation speed still holds its start
            // value of 5, which shows that the two numbers are stored apart. The check has to come
            // before the reset below.
            EXPECT_EQ(LastPicture().WaveStrength.Value, 4);
            EXPECT_EQ(LastPicture().RotationSpeed.Value, 5);
        }
        ResetAllLastUsed();
    }
}

TEST_F(EvCmdPicture, ThePlaceIsGivenByValuesOrByVariables) {
    const std::vector<TEvLine> line = {{11110, 0, {7, 1, 3, 4, 0, 100, 0, 1, 100, 100, 100, 100, 0, 0, 0, 0}, "a"}};
    // The step starts on a line that gives the place by variables 3 and 4 and switches it to
    // values, looking at both rows before and after.
    const auto out = Confirm(11110, line, [](TFormEvCmdDecl& f) {
        // By variables: the value row greyed and emptied, the variables named.
        EXPECT_FALSE(Find<TDialEdit>(f, "DialEdit2")->isEnabled());
        EXPECT_EQ(Find<TDialEdit>(f, "DialEdit2")->text(), QString());
        EXPECT_EQ(Find<TDashBox>(f, "DashBox2")->Text(), FromCp936(VariableCaption(3)));
        EXPECT_EQ(Find<TDashBox>(f, "DashBox3")->Text(), FromCp936(VariableCaption(4)));
        // Back to values: the remembered place, the variables' boxes emptied.
        Find<QRadioButton>(f, "RadioButton1")->click();
        // The number comes from the remembered set. The line's own 3 is a variable number and must
        // not turn up here as a coordinate.
        EXPECT_EQ(Find<TDialEdit>(f, "DialEdit2")->text(), QStringLiteral("160"));
        EXPECT_FALSE(Find<TDashBox>(f, "DashBox2")->isEnabled());
        EXPECT_EQ(Find<TDashBox>(f, "DashBox2")->Text(), QString());
        return Ok(f);
    });
    // Mode, x and y change from 1, 3, 4 to 0, 160, 120, and every other parameter is as it was in
    // the line.
    EXPECT_EQ(out.at(0).Params, (std::vector<int32_t>{7, 0, 160, 120, 0, 100, 0, 1, 100, 100, 100, 100, 0, 0, 0, 0}));
    // The variables read stay remembered for the next place by variables.
    EXPECT_EQ(LastPicture().XVariable.Value, 3);
}

TEST_F(EvCmdPicture, ThePropertiesBoxExchangesTheToneAndTheEffect) {
    struct TCase {
        const char* What;
        std::function<int(TFormEvPictureEx&)> Step;
        const char* BoxText;
        std::vector<int32_t> Look; // [8]..[13] written
    };
    // Each row starts from red 120 and a rotation of 6. Slider position 3 stands for red 30, so
    // the sliders count in tens. Ticking the second box replaces the rotation by a wave with its
    // own strength of 5. Unticking the first box leaves no effect, and both the effect and its
    // strength are written as 0. After Cancel neither change may reach the box or the line.
    const TCase cases[] = {
        {"cancelled",
         [](TFormEvPictureEx& p) {
             p.CheckBox2->click();
             p.Sliders[0]->SetPosition(3);
             return ClickCancel(p);
         },
         "色调(R120,G080,B100,S000)，旋转绘画速度6",
         {120, 80, 100, 0, 1, 6}},
        {"a wave and a tone taken",
         [](TFormEvPictureEx& p) {
             p.CheckBox2->click();
             p.Sliders[0]->SetPosition(3);
             return ClickOk(p);
         },
         "色调(R030,G080,B100,S000)，波形绘画强度5",
         {30, 80, 100, 0, 2, 5}},
        {"the effect removed",
         [](TFormEvPictureEx& p) {
             p.CheckBox1->click();
             return ClickOk(p);
         },
         "色调(R120,G080,B100,S000)",
         {120, 80, 100, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TModalScript script;
        script.Then<TFormEvCmdDecl>([&](TFormEvCmdDecl& f) {
            // The properties window opens inside this call and runs the second step, so the
            // caption checked next is already the one after its OK or Cancel.
            Find<TDashBox>(f, "DashBox4")->ButtonClick();
            EXPECT_EQ(Find<TDashBox>(f, "DashBox4")->Text(), zev::Utf8(c.BoxText));
            return Ok(f);
        });
        script.Then<TFormEvPictureEx>([&](TFormEvPictureEx& p) {
            // The seven values come in as the line holds them.
            EXPECT_EQ(p.Red, 120);
            EXPECT_EQ(p.Green, 80);
            EXPECT_EQ(p.Effect, 1);
            EXPECT_EQ(p.RotationSpeed, 6);
            // The line does not contain this 5: its [12] names the rotation, so [13] gives the
            // speed. The strength is filled in from the remembered set.
            EXPECT_EQ(p.WaveStrength, 5);
            return c.Step(p);
        });
        TNoxEventScriptList lines =
            Script({{11110, 0, {7, 0, 1, 2, 0, 100, 0, 1, 120, 80, 100, 0, 1, 6, 0, 0}, "emblem"}});
        ASSERT_TRUE(Run(11110, lines));
        const std::vector<int32_t> params = Lines(lines).at(0).Params;
        // The slice runs from [8] up to but not including [14]: the four colour values, the effect
        // and its strength.
        EXPECT_EQ(std::vector<int32_t>(params.begin() + 8, params.begin() + 14), c.Look);
        // Without this the wave or the changed red of one row would be the remembered set of the
        // next, and the strength of 5 expected above could no longer be relied on.
        ResetAllLastUsed();
    }
}

TEST_F(EvCmdPicture, HelpOpensTheTopicOfEachCommand) {
    for (int code : {11110, 11120, 11130}) {
        THelpRecorder help;
        // The answer is dropped on purpose: the step ends in Cancel and the recorded topic is what
        // counts.
        Confirm(code, {}, [](TFormEvCmdDecl& f) {
            Find<QPushButton>(f, "ButtonHelp")->click();
            return Cancel(f);
        });
        EXPECT_EQ(help.Topics(), std::vector<int>{code});
    }
}

} // namespace
