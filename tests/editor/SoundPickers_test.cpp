// The sound and music pickers on a sound object without a device: a project and a
// resource package with a few sound and MIDI files, the pickers run modally
// through the test script and driven by their components.
#include "ZEV_RT/RuntimeData.h"
#include "controls/IconListBox.h"
#include "controls/ImageButton.h"
#include "controls/Slider.h"
#include "editor/AudioSliders.h"
#include "editor/NowPlaying.h"
#include "editor/SelMusic.h"
#include "editor/SelSound.h"
#include "platform_qt/support/QtTestSupport.h"
#include "sound/Sonavel.h"
#include "sound/SoundTestSupport.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

#include <functional>

using namespace zev;
using namespace soundtest;

namespace {

void Fill(TNoxMusic& music, const char* name, int fadeIn, int volume, int tempo, int balance) {
    music.Name = name;
    music.FadeIn = fadeIn;
    music.Volume = volume;
    music.Tempo = tempo;
    music.Balance = balance;
}

// Holds a project and a package in a temporary folder and a sound system on a manual clock. Time
// passes for the MIDI player only through RunTo, so fades can be checked at exact moments.
class Pickers : public testing::Test {
protected:
    Pickers() : Log(std::make_shared<TMidiLog>()) {
        for (const char* folder : {"project/Sound", "project/Music", "package/Sound", "package/Music"})
            std::filesystem::create_directories(Dir / folder);
        Write("project/Sound/hit.wav", Wave());
        Write("project/Sound/chime.wav", Wave());
        Write("package/Sound/bell.wav", Wave());
        Write("project/Music/theme.mid", Song());
        Write("project/Music/march.mid", Song());
        Write("package/Music/anthem.mid", Song());
        OldFolder = ProjectFolder();
        SetProjectFolder((Dir / "project/").string());
        SetQrbPath((Dir / "package").string());
        // The factory must be in place before SoundSystemOpen so that the test engine is used. It
        // refers to Clock and Log of this object, which is why the destructor clears it.
        SetSoundEngineFactory([this] { return MakeTestEngine(Clock, Log); });
        SoundSystemOpen();
        SoundOpenWaveDevice();
        // The now-playing record is global, so it is reset here and in the destructor to keep one
        // test's music out of the next.
        ResetNowPlayingMusic();
    }
    // The body runs before the members are destroyed, so the engine is closed while Clock, Log and
    // the folder still exist.
    ~Pickers() override {
        ResetNowPlayingMusic();
        SoundSystemClose();
        SetSoundEngineFactory({});
        SetQrbPath("");
        SetProjectFolder(OldFolder);
    }
    static TBytes Wave() { return MakePcm16Wave(1, 22050, Tone(4000, 1, 22050, 440)); }
    // A program change, then one note of key 60 switched on and off.
    static TBytes Song() { return MakeSmf(0, 96, {{{0, {0xC0, 0}}, {96, {0x90, 60, 100}}, {960, {0x80, 60, 0}}}}); }
    void Write(const char* name, const TBytes& bytes) { zevtest::WriteFile(Dir / name, bytes); }
    std::string Path(const char* name) const { return (Dir / name).string(); }

    // Null until a picker has started music, and null again after Stop, so tests check it before
    // use.
    TMidiPlayer* Midi() { return SoundSystem()->Midi(); }
    // One timer period of the MIDI player per millisecond up to t.
    void RunTo(uint32_t t) {
        // The time is absolute: a second call goes on from where the first ended, and a time
        // already passed does nothing. The player is fetched for each tick and may be null.
        while (Clock.Now < t) {
            ++Clock.Now;
            if (Midi()) Midi()->Tick();
        }
    }

    // Runs the picker modally; Step works on the open form and answers its result.
    template <class TForm>
    int Run(TForm& form, std::function<int(TForm&)> step) {
        zevtest::TModalScript script;
        script.Then<TForm>(step);
        const int result = form.ShowModal();
        // A step left over would mean the form never opened for it, and the checks inside the step
        // would have been skipped unnoticed.
        EXPECT_EQ(script.Pending(), 0u);
        return result;
    }
    // The click closes the dialog at once, so the result can be read straight after it. Taking the
    // common base class lets both pickers use these helpers.
    static int ClickOk(TFormSelAudio& f) {
        f.ButtonOk->click();
        return f.result();
    }
    static int ClickCancel(TFormSelAudio& f) {
        f.ButtonCancel->click();
        return f.result();
    }
    static QString Selected(TFormSelAudio& f) {
        return f.IconListBox1->currentItem() ? f.IconListBox1->currentItem()->text() : QString();
    }
    // Selects through a real mouse click, so the picker's own handling of a choice runs. A failed
    // assertion leaves only this helper, and the calling step goes on.
    static void Choose(TFormSelAudio& f, const QString& line) {
        const auto items = f.IconListBox1->findItems(line, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << line.toStdString();
        // visualItemRect gives viewport coordinates, so the click is sent to the viewport and not
        // to the list box.
        QTest::mouseClick(f.IconListBox1->viewport(), Qt::LeftButton, {},
                          f.IconListBox1->visualItemRect(items[0]).center());
        ASSERT_EQ(Selected(f), line);
    }
    // The music picker opened on Music, its music started with Play.
    void StartMusic(const char* name, int fadeIn, int volume, int tempo, int balance) {
        // The form is destroyed on return, but the player belongs to the sound system and keeps
        // running.
        TFormSelMusic form;
        Fill(form.Music, name, fadeIn, volume, tempo, balance);
        Run<TFormSelMusic>(form, [](TFormSelMusic& f) {
            f.ImageButton1->click();
            return ClickOk(f);
        });
    }

    zevtest::TTempFolder Dir;
    TManualClock Clock;
    std::shared_ptr<TMidiLog> Log;
    TMessageBoxResponder Boxes;
    std::string OldFolder;
};

// Each slider opens at (value - offset) / scale, cut to 0..10. Tempo 75 gives (75 - 50) / 10 = 2,
// and moving there from 0 writes back 2 x 10 + 50 = 70. Tempo 40 gives -1, cut to 0; the slider
// does not move and 40 stays.
TEST_F(Pickers, SlidersShowTheRecordAndOnlyAMovedSliderWritesBack) {
    struct Case {
        int Volume, Tempo, Balance;
        // Expected slider positions in the order volume, tempo, balance; the three fields after
        // them are the record's values once the picker has closed.
        int Positions[3];
        int Volume2, Tempo2, Balance2;
    } cases[] = {
        {95, 75, 50, {9, 2, 5}, 90, 70, 50},
        {5, 40, 0, {0, 0, 0}, 5, 40, 0}, // sliders that stay at 0 keep the exact values
        {100, 150, 100, {10, 10, 10}, 100, 150, 100},
        {250, 300, 73, {10, 10, 7}, 100, 150, 70}, // beyond the range: the slider's end
        // The ends of the int range from damaged lines: the slider's ends, the values
        // kept while no slider moves.
        {INT_MIN, INT_MIN, INT_MIN, {0, 0, 0}, INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, INT_MAX, INT_MAX, {10, 10, 10}, 100, 150, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Volume);
        TFormSelSound form;
        form.Sound.Name = "hit";
        form.Sound.Volume = c.Volume;
        form.Sound.Tempo = c.Tempo;
        form.Sound.Balance = c.Balance;
        EXPECT_EQ(Run<TFormSelSound>(form,
                                     [&](TFormSelSound& f) {
                                         EXPECT_EQ(f.SliderOf(TAudioField::Volume)->Position(), c.Positions[0]);
                                         EXPECT_EQ(f.SliderOf(TAudioField::Tempo)->Position(), c.Positions[1]);
                                         EXPECT_EQ(f.SliderOf(TAudioField::Balance)->Position(), c.Positions[2]);
                                         return ClickOk(f);
                                     }),
                  mrOk);
        EXPECT_EQ(form.Sound.Name, "hit");
        EXPECT_EQ(form.Sound.Volume, c.Volume2);
        EXPECT_EQ(form.Sound.Tempo, c.Tempo2);
        EXPECT_EQ(form.Sound.Balance, c.Balance2);
    }
}

TEST(AudioSliders, PositionsOfExtremeValuesAreExactQuotients) {
    // (value - Offset) div Scale, truncated toward zero, without overflow.
    const struct {
        const TAudioSlider* Slider;
        int Value, Position;
    } cases[] = {
        {&kTempoSlider, INT_MIN, -214748369},
        {&kTempoSlider, INT_MIN + 49, -214748364},
        {&kTempoSlider, INT_MAX, 214748359},
        {&kTempoSlider, 49, 0},
        {&kTempoSlider, 40, -1},
        {&kVolumeSlider, INT_MIN, -214748364},
        {&kVolumeSlider, INT_MAX, 214748364},
        {&kFadeInSlider, INT_MIN, -2147483},
        {&kFadeInSlider, INT_MAX, 2147483},
        {&kBalanceSlider, -9, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(AudioSliderPosition(*c.Slider, c.Value), c.Position) << c.Value;
}

TEST_F(Pickers, TheFormsAndTheirSliderMapping) {
    TFormSelSound sound;
    EXPECT_EQ(sound.windowTitle(), QStringLiteral("音效"));
    EXPECT_EQ(sound.size(), QSize(401, 345));
    EXPECT_EQ(sound.ImageButton1->text(), QStringLiteral("放播"));
    EXPECT_EQ(sound.ImageButton2->text(), QStringLiteral("停止"));
    EXPECT_EQ(sound.IconListBox1->size(), QSize(193, 276));
    // A sound has no fade-in, so callers of SliderOf must expect null for that field.
    EXPECT_EQ(sound.SliderOf(TAudioField::FadeIn), nullptr);
    // With a default button, Enter would close the dialog; in the list it has to play the selected
    // line instead.
    EXPECT_FALSE(sound.ButtonOk->isDefault());
    EXPECT_EQ(sound.Sound.Name, "(OFF)");
    EXPECT_EQ(sound.Sound.Volume, 100);
    EXPECT_EQ(sound.Sound.Tempo, 100);
    EXPECT_EQ(sound.Sound.Balance, 50);

    TFormSelMusic music;
    EXPECT_EQ(music.windowTitle(), QStringLiteral("背景音乐"));
    EXPECT_EQ(music.ImageButton1->text(), QStringLiteral("播放"));
    EXPECT_FALSE(music.ButtonOk->isDefault());
    // Each slider writes position x scale + offset into its field.
    Fill(music.Music, "theme", 0, 0, 0, 0);
    // The sliders write 7 x 1000, 3 x 10, 10 x 10 + 50 and 1 x 10. Cancel does not take the values
    // back: the form's record stays changed, and the caller has to go by the result.
    Run<TFormSelMusic>(music, [](TFormSelMusic& f) {
        f.SliderOf(TAudioField::FadeIn)->SetPosition(7);
        f.SliderOf(TAudioField::Volume)->SetPosition(3);
        f.SliderOf(TAudioField::Tempo)->SetPosition(10);
        f.SliderOf(TAudioField::Balance)->SetPosition(1);
        return ClickCancel(f);
    });
    EXPECT_EQ(music.Music.FadeIn, 7000);
    EXPECT_EQ(music.Music.Volume, 30);
    EXPECT_EQ(music.Music.Tempo, 150);
    EXPECT_EQ(music.Music.Balance, 10);
}

// Opening the picker and pressing OK is enough to round the record: tempo 75 becomes 70 and a
// fade-in of 2500 becomes 2000.
TEST_F(Pickers, MusicTempoOf75OpensAt2AndGives70) {
    TFormSelMusic form;
    Fill(form.Music, "march", 2500, 100, 75, 50);
    EXPECT_EQ(Run<TFormSelMusic>(form,
                                 [](TFormSelMusic& f) {
                                     EXPECT_EQ(f.SliderOf(TAudioField::Tempo)->Position(), 2);
                                     EXPECT_EQ(f.SliderOf(TAudioField::FadeIn)->Position(), 2);
                                     return ClickOk(f);
                                 }),
              mrOk);
    EXPECT_EQ(form.Music.Tempo, 70);
    EXPECT_EQ(form.Music.FadeIn, 2000);
}

// A name that matches takes on the spelling of the file, so "CHIME" comes back as "chime". A name
// found nowhere selects "(OFF)" and is lost when OK is pressed.
TEST_F(Pickers, TheListAndTheSelectionByName) {
    struct Case {
        const char* Name;
        const char* Line;
        const char* Result;
    } cases[] = {
        {"chime", "chime", "chime"},    {"CHIME", "chime", "chime"}, // names match regardless of letter case
        {"bell", "bell <QRB>", "bell"},                              // only in the package
        {"nowhere", "(OFF)", "(OFF)"},                               // found nowhere
        {"", "(OFF)", "(OFF)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormSelSound form;
        form.Sound.Name = c.Name;
        Run<TFormSelSound>(form, [&](TFormSelSound& f) {
            QStringList lines;
            for (int i = 0; i < f.IconListBox1->count(); ++i) lines << f.IconListBox1->item(i)->text();
            // "(OFF)" comes first, then the project's files in name order, then those of the
            // package with their mark.
            EXPECT_EQ(lines, QStringList({QStringLiteral("(OFF)"), QStringLiteral("chime"), QStringLiteral("hit"),
                                          QStringLiteral("bell <QRB>")}));
            EXPECT_EQ(Selected(f), QString::fromUtf8(c.Line));
            return ClickOk(f);
        });
        EXPECT_EQ(form.Sound.Name, c.Result);
    }
}

TEST_F(Pickers, ChoosingTakesTheBareNameAndDoesNotPlay) {
    TFormSelSound form;
    Run<TFormSelSound>(form, [this](TFormSelSound& f) {
        Choose(f, QStringLiteral("bell <QRB>"));
        EXPECT_EQ(f.Sound.Name, "bell");
        Choose(f, QStringLiteral("hit"));
        EXPECT_EQ(f.Sound.Name, "hit");
        // No slot holds the file, so choosing a line has not even loaded it.
        EXPECT_EQ(SoundSystem()->FindSlot(Path("project/Sound/hit.wav")), -1);
        return ClickCancel(f);
    });
}

TEST_F(Pickers, TheSelectionOpensAsTheSeventhVisibleLine) {
    for (int i = 10; i < 40; ++i) Write(("project/Sound/s" + std::to_string(i) + ".wav").c_str(), Wave());
    // The first visible line; -1: the list's end, where the last line stays at the bottom.
    struct Case {
        const char* Name;
        int Top;
    } cases[] = {{"s30", 23 - 6}, {"s12", 0}, {"s13", 0}, {"s15", 2}, {"s39", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormSelSound form;
        form.Sound.Name = c.Name;
        Run<TFormSelSound>(form, [&](TFormSelSound& f) {
            EXPECT_EQ(Selected(f), QString::fromUtf8(c.Name));
            const QScrollBar* bar = f.IconListBox1->verticalScrollBar();
            // The list scrolls by whole items, so the bar's value is the index of the first
            // visible line.
            EXPECT_EQ(bar->value(), c.Top < 0 ? bar->maximum() : c.Top);
            return ClickCancel(f);
        });
    }
}

// FindSlot looks a file up by its full path and gives a negative number if no slot holds it, so
// the path also proves which of the two folders was used.
TEST_F(Pickers, SoundPlaysIntoASlotAndOffStops) {
    const std::string hit = Path("project/Sound/hit.wav");
    const std::string bell = Path("package/Sound/bell.wav");
    TFormSelSound form;
    form.Sound.Name = "hit";
    Run<TFormSelSound>(form, [&](TFormSelSound& f) {
        f.ImageButton1->click();
        const int slot = SoundSystem()->FindSlot(hit);
        EXPECT_GE(slot, 0);
        EXPECT_TRUE(SoundSystem()->Wave()->GetSlot(slot).IsPlaying());
        // A double click on a package line plays the package's file.
        Choose(f, QStringLiteral("bell <QRB>"));
        const auto line = f.IconListBox1->visualItemRect(f.IconListBox1->currentItem()).center();
        QTest::mouseDClick(f.IconListBox1->viewport(), Qt::LeftButton, {}, line);
        EXPECT_GE(SoundSystem()->FindSlot(bell), 0);
        // Play with "(OFF)" stops every effect instead.
        Choose(f, QStringLiteral("(OFF)"));
        f.ImageButton1->click();
        // Looks at every slot, since both hit and bell have been started by now.
        for (int i = 0; i < TAudioSonavel::SlotCount; ++i)
            EXPECT_FALSE(SoundSystem()->Wave()->GetSlot(i).IsPlaying()) << i;
        return ClickCancel(f);
    });
}

TEST_F(Pickers, EnterInTheListPlaysAndKeepsThePickerOpen) {
    TFormSelSound form;
    form.Sound.Name = "chime";
    Run<TFormSelSound>(form, [&](TFormSelSound& f) {
        // The key goes to the list as if the user had moved there; result 0 with the form still
        // visible shows that Enter did not finish the dialog.
        f.IconListBox1->setFocus();
        QTest::keyClick(f.IconListBox1, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.result(), 0);
        EXPECT_GE(SoundSystem()->FindSlot(Path("project/Sound/chime.wav")), 0);
        return ClickCancel(f);
    });
}

TEST_F(Pickers, MusicPlayStartsTheFileWithTheRecordAndMakesItNowPlaying) {
    TFormSelMusic form;
    EXPECT_EQ(form.Music.Name, "(OFF)");
    Fill(form.Music, "theme", 5000, 80, 120, 30);
    Run<TFormSelMusic>(form, [&](TFormSelMusic& f) {
        EXPECT_FALSE(f.Playing());
        // Opening the picker creates no MIDI player; Play does.
        EXPECT_EQ(Midi(), nullptr);
        f.ImageButton1->click();
        EXPECT_TRUE(f.Playing());
        return ClickCancel(f);
    });
    // Closing the picker does not stop the music.
    ASSERT_NE(Midi(), nullptr);
    EXPECT_EQ(Midi()->FileName(), Path("project/Music/theme.mid"));
    EXPECT_TRUE(Midi()->Playing());
    EXPECT_EQ(Midi()->Volume(), 80);
    EXPECT_EQ(Midi()->TempoPercent(), 120);
    EXPECT_EQ(Midi()->Balance(), 30);
    EXPECT_LT(Midi()->FadeLevel(), 100); // fading in over five seconds
    // The fade-in lasts 5000 ms, so 5400 is past its end with some margin.
    RunTo(5400);
    EXPECT_EQ(Midi()->FadeLevel(), 100);
    const TNoxMusic& now = NowPlayingMusic();
    EXPECT_EQ(now.Name, "theme");
    EXPECT_EQ(now.FadeIn, 5000);
    EXPECT_EQ(now.Volume, 80);
    EXPECT_EQ(now.Tempo, 120);
    EXPECT_EQ(now.Balance, 30);
}

// Stop with Shift held fades the music out in place of closing the player. The now-playing record
// is kept, so the next picker opens on it.
TEST_F(Pickers, ShiftStopFadesOutAndANewPickerStillShowsTheMusic) {
    StartMusic("march", 0, 70, 100, 50);
    ASSERT_NE(Midi(), nullptr);
    TFormSelMusic form;
    Run<TFormSelMusic>(form, [](TFormSelMusic& f) {
        QTest::mouseClick(f.ImageButton2, Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseClick(f.ButtonCancel, Qt::LeftButton); // Shift released
        return f.result();
    });
    ASSERT_NE(Midi(), nullptr);
    EXPECT_TRUE(Midi()->Playing());
    // The fade-out takes about five seconds: at 2600 ms it must be partly done, at 5200 ms
    // complete.
    RunTo(2600);
    EXPECT_GT(Midi()->FadeLevel(), 0);
    EXPECT_LT(Midi()->FadeLevel(), 100);
    RunTo(5200);
    EXPECT_EQ(Midi()->FadeLevel(), 0);
    EXPECT_TRUE(Midi()->Playing()); // faded, still running
    EXPECT_EQ(NowPlayingMusic().Name, "march");

    TFormSelMusic again;
    // The constructor already copies the now-playing record, so the name is there before the form
    // is shown.
    EXPECT_EQ(again.Music.Name, "march");
    Run<TFormSelMusic>(again, [](TFormSelMusic& f) {
        EXPECT_EQ(Selected(f), QStringLiteral("march"));
        EXPECT_TRUE(f.Playing());
        EXPECT_EQ(f.SliderOf(TAudioField::Volume)->Position(), 7);
        return ClickCancel(f);
    });
}

// Plain Stop removes the player and puts the now-playing record back to its defaults, in contrast
// to Stop with Shift, which leaves both.
TEST_F(Pickers, StopClosesTheMidiDeviceAndResetsNowPlaying) {
    StartMusic("theme", 3000, 60, 90, 20);
    ASSERT_NE(Midi(), nullptr);
    TFormSelMusic form;
    Run<TFormSelMusic>(form, [](TFormSelMusic& f) {
        QTest::mouseClick(f.ImageButton2, Qt::LeftButton);
        EXPECT_TRUE(f.Playing()); // the flag stays
        return ClickCancel(f);
    });
    EXPECT_EQ(Midi(), nullptr);
    const TNoxMusic& now = NowPlayingMusic();
    EXPECT_EQ(now.Name, "(OFF)");
    EXPECT_EQ(now.FadeIn, 0);
    EXPECT_EQ(now.Volume, 100);
    EXPECT_EQ(now.Tempo, 100);
    EXPECT_EQ(now.Balance, 50);
}

// With "(OFF)" selected, Play acts like Stop and removes the player.
TEST_F(Pickers, MusicPlayWithOffStops) {
    StartMusic("theme", 0, 100, 100, 50);
    TFormSelMusic form;
    Run<TFormSelMusic>(form, [](TFormSelMusic& f) {
        Choose(f, QStringLiteral("(OFF)"));
        f.ImageButton1->click();
        return ClickCancel(f);
    });
    EXPECT_EQ(Midi(), nullptr);
    EXPECT_EQ(NowPlayingMusic().Name, "(OFF)");
}

// A view-only picker has no visible OK button. It opens on the music now playing, and its sliders
// change the running player at once as well as the now-playing record.
TEST_F(Pickers, TheListeningToolActsOnThePlayingMusic) {
    StartMusic("anthem", 0, 80, 100, 50);
    ASSERT_NE(Midi(), nullptr);
    EXPECT_EQ(Midi()->FileName(), Path("package/Music/anthem.mid"));
    TFormSelMusic form;
    form.ViewOnly = true;
    Run<TFormSelMusic>(form, [this](TFormSelMusic& f) {
        EXPECT_FALSE(f.ButtonOk->isVisible());
        EXPECT_EQ(f.ButtonCancel->text(), QStringLiteral("关闭(&C)"));
        EXPECT_EQ(Selected(f), QStringLiteral("anthem <QRB>"));
        EXPECT_EQ(f.SliderOf(TAudioField::Volume)->Position(), 8);
        f.SliderOf(TAudioField::Volume)->setFocus();
        // One key press is one step: the slider goes from 8 to 7, which makes volume 70.
        QTest::keyClick(f.SliderOf(TAudioField::Volume), Qt::Key_Left);
        EXPECT_EQ(Midi()->Volume(), 70);
        f.SliderOf(TAudioField::Tempo)->SetPosition(8);
        // Position 8 is 8 x 10 + 50 = 130 percent.
        EXPECT_EQ(Midi()->TempoPercent(), 130);
        f.SliderOf(TAudioField::Balance)->SetPosition(0);
        EXPECT_EQ(Midi()->Balance(), 0);
        f.SliderOf(TAudioField::FadeIn)->SetPosition(3);
        return ClickCancel(f);
    });
    const TNoxMusic& now = NowPlayingMusic();
    EXPECT_EQ(now.Volume, 70);
    EXPECT_EQ(now.Tempo, 130);
    EXPECT_EQ(now.Balance, 0);
    EXPECT_EQ(now.FadeIn, 3000);
    EXPECT_TRUE(Midi()->Playing());
}

TEST_F(Pickers, SlidersOfAPickerNotPlayingLeaveTheMusicAlone) {
    StartMusic("theme", 0, 80, 100, 50);
    TFormSelMusic form;
    // The form is given another music than the one running, so Playing() is false and its sliders
    // must not reach the player. Position 2 still puts volume 20 into the now-playing record,
    // while the player stays at 80.
    Fill(form.Music, "march", 0, 40, 100, 50);
    Run<TFormSelMusic>(form, [](TFormSelMusic& f) {
        EXPECT_FALSE(f.Playing());
        f.SliderOf(TAudioField::Volume)->SetPosition(2);
        return ClickCancel(f);
    });
    EXPECT_EQ(Midi()->Volume(), 80);
    EXPECT_EQ(NowPlayingMusic().Volume, 20); // the record follows every slider
}

TEST_F(Pickers, AMusicNameNotFoundStopsThePlayingMusicAndOpensNothing) {
    StartMusic("theme", 0, 80, 100, 50);
    // The file has to exist while the picker builds its list, or "gone" would open as "(OFF)". It
    // is removed just before Play, so the lookup fails only then.
    Write("project/Music/gone.mid", Song());
    TFormSelMusic form;
    Fill(form.Music, "gone", 0, 100, 100, 50);
    Run<TFormSelMusic>(form, [this](TFormSelMusic& f) {
        std::filesystem::remove(Dir / "project/Music/gone.mid");
        f.ImageButton1->click();
        return ClickCancel(f);
    });
    // The player object stays but no longer plays, unlike after Stop, where Midi() is null.
    ASSERT_NE(Midi(), nullptr);
    EXPECT_FALSE(Midi()->Playing());
}

} // namespace
