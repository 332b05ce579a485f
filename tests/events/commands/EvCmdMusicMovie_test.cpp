// The fade-out and movie commands and the movie picker through Execute: the fade
// time on its slider, the two preview buttons on the sound test engine, the movie
// file with its size and place, the picker's list.
#include "events/EvCmdTestSupport.h"

#include "ZEV_RT/RuntimeData.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/IconListBox.h"
#include "controls/ImageButton.h"
#include "controls/Slider.h"
#include "editor/NowPlaying.h"
#include "events/EvCmdList.h"
#include "events/EvCmdList2.h"
#include "events/pickers/SelMovie.h"
#include "sound/AudioSonavel.h"
#include "sound/MidiPlay.h"
#include "sound/Sonavel.h"
#include "sound/SoundTestSupport.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <filesystem>

using namespace zev;
using namespace zevtest;

namespace {

// A project and a package with music and movies, and the sound test engine.
class EvCmdMusicMovie : public TEvCmdTest {
protected:
    // The order matters: files are written before the folders are announced, and the engine
    // factory is set before the sound system opens, so that opening it builds the test engine.
    EvCmdMusicMovie() : Log(std::make_shared<soundtest::TMidiLog>()) {
        for (const char* folder : {"project/Music", "project/Movie", "package/Movie"})
            std::filesystem::create_directories(Dir / folder);
        // The messages are a program change, a note on and a note off for note 60, which gives the
        // replay test a real tune to play.
        WriteFile(Dir / "project/Music/theme.mid",
                  soundtest::MakeSmf(0, 96, {{{0, {0xC0, 0}}, {96, {0x90, 60, 100}}, {960, {0x80, 60, 0}}}}));
        // Bounce lies in both folders, intro in the project alone and credits in the package
        // alone. The picker must list Bounce once and mark just credits. The contents do not
        // matter to these tests, which list and choose names.
        for (const char* movie : {"project/Movie/Bounce.avi", "project/Movie/intro.mpg", "package/Movie/Bounce.avi",
                                  "package/Movie/credits.avi"})
            WriteFile(Dir / movie, TBytes{1, 2, 3});
        // The project folder is shared state outside the fixture, so the old value is kept before
        // it is replaced and is put back by the destructor.
        OldFolder = ProjectFolder();
        SetProjectFolder((Dir / "project/").string());
        SetQrbPath((Dir / "package").string());
        SetSoundEngineFactory([this] { return soundtest::MakeTestEngine(Clock, Log); });
        SoundSystemOpen();
    }
    // The sound system closes first, while the clock and the log that its engine uses still exist.
    // The factory is cleared as well because it captured this fixture and must not outlive it.
    ~EvCmdMusicMovie() override {
        SoundSystemClose();
        SetSoundEngineFactory({});
        SetQrbPath("");
        SetProjectFolder(OldFolder);
    }

    // Run's answer is not looked at, so after a Cancel the caller gets the list as it then stands.
    // The check for pending steps is what proves that a dialog did open and that the step ran.
    std::vector<TEvLine> Edit(int code, std::vector<TEvLine> given, std::function<int(QDialog&)> step) {
        TModalScript script;
        script.Then(std::move(step));
        TNoxEventScriptList lines = Script(given);
        Run(code, lines);
        EXPECT_EQ(script.Pending(), 0u);
        return Lines(lines);
    }

    // One timer period of the MIDI player per millisecond for Ms milliseconds.
    void RunFor(TMidiPlayer* midi, uint32_t ms) {
        for (uint32_t i = 0; i < ms; ++i) {
            // The clock moves on before the tick, so each tick sees its own millisecond.
            ++Clock.Now;
            midi->Tick();
        }
    }

    TTempFolder Dir;
    std::string OldFolder;
    // Time stands still for the engine unless a test advances this clock, which makes the fade
    // levels repeatable.
    soundtest::TManualClock Clock;
    std::shared_ptr<soundtest::TMidiLog> Log;
};

// The slider shows the stored milliseconds divided by 1000, without the rest and held within 0 to
// 20: 2500 shows 2, 99999 shows 20 and -7 shows 0. The stored number itself is written back until
// the slider is moved. Moving it from 2 to 3 writes 3000.
TEST_F(EvCmdMusicMovie, TheFadeTimeIsWholeSecondsOnItsSlider) {
    const struct {
        std::vector<int32_t> Given;
        int Position;
        int MoveTo; // -1: not moved
        int32_t Written;
    } cases[] = {
        {{}, 5, -1, 5000},     // a new command
        {{}, 5, 20, 20000},    // the slider at its end
        {{2500}, 2, -1, 2500}, // not a multiple of 1000: kept until moved
        {{2500}, 2, 3, 3000},     {{20000}, 20, -1, 20000},
        {{99999}, 20, -1, 99999}, // outside 0..20000: the slider at its end
        {{-7}, 0, -1, -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Given.empty() ? -1 : c.Given[0]) << " to " << c.MoveTo);
        // Both rows for a new command expect the start value of 5 seconds, which a time confirmed
        // by an earlier row would replace.
        ResetAllLastUsed();
        std::vector<TEvLine> given;
        // An empty Given leaves the list empty, which is how a new command is told from the
        // editing of an existing line.
        if (!c.Given.empty()) given.push_back({11520, 2, c.Given, ""});
        EXPECT_EQ(Edit(11520, given,
                       [&c](QDialog& d) {
                           auto* slider = Find<TSlider>(d, "Slider1");
                           EXPECT_EQ(slider->Position(), c.Position);
                           // The slider is left alone for -1. Setting it to the position it
                           // already has would not test the same thing as not touching it.
                           if (c.MoveTo >= 0) slider->SetPosition(c.MoveTo);
                           return ClickOk(d);
                       }),
                  (std::vector<TEvLine>{{11520, 0, {c.Written}, ""}}));
    }
    // The time confirmed last is the next new command's.
    EXPECT_EQ(Edit(11520, {}, ClickOk), (std::vector<TEvLine>{{11520, 0, {-7}, ""}}));
}

TEST_F(EvCmdMusicMovie, ThePreviewButtonsReplayAndFadeTheMusicNowPlaying) {
    // This is a reference to the shared record of the music now playing, so the assignments below
    // are what the dialog's replay button finds.
    TNoxMusic& now = NowPlayingMusic();
    now.Name = "theme", now.FadeIn = 800, now.Volume = 90, now.Tempo = 110, now.Balance = 40;
    Edit(11520, {{11520, 0, {3000}, ""}}, [this](QDialog& d) {
        Find<TImageButton>(d, "ImageButton1")->click();
        TMidiPlayer* midi = SoundSystem()->Midi();
        EXPECT_NE(midi, nullptr);
        // An EXPECT does not stop the step, and ASSERT cannot be used in a lambda that returns a
        // value. Leaving by hand keeps the lines below from using a null player.
        if (!midi) return ClickCancel(d);
        EXPECT_TRUE(midi->Playing());
        EXPECT_NE(midi->FileName().find("theme.mid"), std::string::npos);
        EXPECT_EQ(midi->Volume(), 90);
        EXPECT_EQ(midi->TempoPercent(), 110);
        EXPECT_EQ(midi->Balance(), 40);
        EXPECT_LT(midi->FadeLevel(), 100); // fading in over 800 ms
        // A thousand milliseconds are more than the fade-in of 800, so the level must have reached
        // its full 100.
        RunFor(midi, 1000);
        EXPECT_EQ(midi->FadeLevel(), 100);
        // The second button fades out over the 3000 ms held in the edited line. After 1500 ms the
        // level has to lie strictly between the two ends, and no exact value is demanded.
        Find<TImageButton>(d, "ImageButton2")->click();
        RunFor(midi, 1500);
        EXPECT_GT(midi->FadeLevel(), 0); // half way through three seconds
        EXPECT_LT(midi->FadeLevel(), 100);
        return ClickCancel(d);
    });
    // Nothing playing: the replay plays nothing.
    SoundSystemClose();
    // Closing and opening again builds a new engine through the factory, so the theme from the
    // first half cannot still be playing. The record of the music is cleared separately, since it
    // is not part of the engine.
    SoundSystemOpen();
    ResetNowPlayingMusic();
    Edit(11520, {}, [](QDialog& d) {
        Find<TImageButton>(d, "ImageButton1")->click();
        // Either outcome counts as silence: no MIDI player was made, or there is one and it is
        // idle.
        EXPECT_TRUE(SoundSystem()->Midi() == nullptr || !SoundSystem()->Midi()->Playing());
        return ClickCancel(d);
    });
}

TEST_F(EvCmdMusicMovie, ANewMovieNeedsAFileAndStartsFullSizeAtTheCorner) {
    TModalScript script;
    // ButtonClick in the first step opens the picker, which runs the second step and closes before
    // the first goes on. The checks after it therefore see the chosen file.
    script
        .Then([](QDialog& d) {
            EXPECT_FALSE(Find<QPushButton>(d, "ButtonOk")->isEnabled());
            EXPECT_EQ(Find<TDialEdit>(d, "DialEdit1")->GetValue(), 320);
            EXPECT_EQ(Find<TDialEdit>(d, "DialEdit2")->GetValue(), 240);
            EXPECT_TRUE(Find<QRadioButton>(d, "RadioButton1")->isChecked());
            EXPECT_EQ(Find<TDialEdit>(d, "DialEdit3")->GetValue(), 0);
            EXPECT_FALSE(Find<TDashBox>(d, "DashBox2")->isEnabled());
            Find<TDashBox>(d, "DashBox1")->ButtonClick();
            EXPECT_TRUE(Find<QPushButton>(d, "ButtonOk")->isEnabled());
            EXPECT_EQ(Find<TDashBox>(d, "DashBox1")->Text(), QStringLiteral("credits"));
            // The second radio gives the place by variables, so the number field is disabled and
            // the variable box takes over.
            Find<QRadioButton>(d, "RadioButton2")->click();
            EXPECT_FALSE(Find<TDialEdit>(d, "DialEdit3")->isEnabled());
            EXPECT_TRUE(Find<TDashBox>(d, "DashBox2")->isEnabled());
            return ClickOk(d);
        })
        .Then<TFormSelMovie>([](TFormSelMovie& f) {
            // Project files first, package-only ones marked; a missing name: the first.
            EXPECT_EQ(f.Entries(), (std::vector<std::string>{"Bounce", "intro", "credits <QRB>"}));
            EXPECT_EQ(f.IconListBox1->ItemIndex(), 0);
            // The row is set from code and the click handler is then called directly, which is
            // what brings FileName up to date.
            f.IconListBox1->SetItemIndex(2);
            f.IconListBox1Click();
            EXPECT_EQ(f.FileName, "credits");
            return ClickOk(f);
        });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(11560, lines));
    // The leading 1 is the place by variables, followed by the two variable numbers, left at 1,
    // and the untouched size. The name is stored without the picker's mark.
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11560, 0, {1, 1, 1, 320, 240}, "credits"}}));
}

TEST_F(EvCmdMusicMovie, MovieLinesComeBackUnchanged) {
    // The last row is the telling one: its numbers are outside what the fields can show, and OK
    // must still write 999, -3, 0 and 500, not the clamped values on display.
    const std::vector<int32_t> cases[] = {
        {1, 7, 8, 160, 120}, {0, 10, 20, 5, 5}, {0, 999, -3, 0, 500}, // sizes and places outside: shown clamped
    };
    for (const auto& params : cases) {
        for (const int indent : {0, 2}) {
            SCOPED_TRACE(testing::Message() << params[0] << " " << params[3] << " at " << indent);
            EXPECT_EQ(Edit(11560, {{11560, indent, params, "Bounce"}}, ClickOk),
                      (std::vector<TEvLine>{{11560, 0, params, "Bounce"}}));
        }
    }
}

TEST_F(EvCmdMusicMovie, ThePickerShowsItsSelectionAsTheFifthRow) {
    // Sixty more files, m100 to m159, make the list long enough that it has to scroll to reach the
    // selection.
    for (int i = 0; i < 60; ++i) WriteFile(Dir / "project/Movie" / ("m" + std::to_string(100 + i) + ".avi"), TBytes{1});
    TFormSelMovie picker(&Owner);
    picker.FileName = "m120";
    EXPECT_EQ(RunModally<TFormSelMovie>(picker,
                                        [](TFormSelMovie& f) {
                                            const int index = f.IconListBox1->ItemIndex();
                                            EXPECT_EQ(f.Entries()[size_t(index)], "m120");
                                            // The top row is four above the selected one, which
                                            // puts the selection fifth from the top.
                                            EXPECT_EQ(f.IconListBox1->verticalScrollBar()->value(), index - 4);
                                            return ClickOk(f);
                                        }),
              mrOk);
    EXPECT_EQ(picker.FileName, "m120");
    // A name the package alone has comes back without its mark.
    picker.FileName = "credits";
    // The same picker object runs a second time, so it has to take up the changed FileName on each
    // run and find the marked entry that belongs to the bare name.
    EXPECT_EQ(RunModally<TFormSelMovie>(picker, [](TFormSelMovie& f) { return ClickOk(f); }), mrOk);
    EXPECT_EQ(picker.FileName, "credits");
}

// The map palette re-edits every command of these families, the battle palette its
// three music and sound commands; OK unchanged gives the line back at indent 0.
TEST_F(EvCmdMusicMovie, ThePalettesReEditTheirLinesUnchanged) {
    const struct {
        bool Battle;
        TEvLine Line;
    } cases[] = {
        {false, {10630, 1, {1, 2, 0}, "travellers"}},
        {false, {10690, 1, {3, 19}, ""}},
        {false, {11520, 1, {4000}, ""}},
        {false, {11560, 1, {0, 5, 5, 100, 80}, "Bounce"}},
        {false, {11610, 1, {2, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1}, ""}},
        {true, {11510, 1, {0, 100, 100, 50}, "theme"}},
        {true, {11520, 1, {4000}, ""}},
        {true, {11550, 1, {100, 100, 50}, "(OFF)"}},
    };
    // Each line goes in at indent 1 and is expected at 0 with everything else equal. The palette
    // is never shown: EditCommand opens the dialog for the line in Script by itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Battle ? "battle " : "map ") << c.Line);
        TModalScript script;
        script.Then([](QDialog& d) {
            Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
        TEvLine want = c.Line;
        want.Indent = 0;
        if (c.Battle) {
            TFormEvCmdList2 palette;
            palette.Script = Script({c.Line});
            EXPECT_TRUE(palette.EditCommand());
            EXPECT_EQ(Lines(palette.Script), std::vector<TEvLine>{want});
        } else {
            TFormEvCmdList palette;
            palette.Script = Script({c.Line});
            EXPECT_TRUE(palette.EditCommand());
            EXPECT_EQ(Lines(palette.Script), std::vector<TEvLine>{want});
        }
        // A used-up step shows that the line really passed through its dialog.
        EXPECT_EQ(script.Pending(), 0u);
    }
}

TEST_F(EvCmdMusicMovie, HelpOpensTheTopicOfTheCode) {
    for (const int code : {11520, 11560, 11610}) {
        THelpRecorder help;
        // The one step presses help and cancels, so a single recorded topic equal to the code is
        // the whole expected effect.
        Edit(code, {}, [](QDialog& d) {
            Find<QPushButton>(d, "ButtonHelp")->click();
            return ClickCancel(d);
        });
        EXPECT_EQ(help.Topics(), std::vector<int>{code});
    }
}

} // namespace
