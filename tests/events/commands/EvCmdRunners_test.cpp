// The runners: the music and sound commands run their pickers in place of a window.
#include "events/EvCmdTestSupport.h"

#include "ZEV_RT/RuntimeData.h"
#include "controls/Slider.h"
#include "editor/NowPlaying.h"
#include "editor/SelMusic.h"
#include "editor/SelSound.h"
#include "support/TestSupport.h"

#include <QPushButton>

using namespace zev;
using namespace zevtest;

namespace {

// Opens the sound picker (11550) and the music picker (11510) by running their commands and
// compares the script lines left behind. The fixture points the project at a temporary folder with
// a few files to pick. Each test queues its answers in a TModalScript before calling Run, and the
// picker's OK or Cancel decides Run's result. A picker starts from the line given, from the last
// sound confirmed or from NowPlayingMusic, so the order of runs within a test counts.
constexpr auto Ok = &ClickOk;
constexpr auto Cancel = &ClickCancel;

class EvCmdRunners : public TEvCmdTest {
protected:
    // The old folder is read in the initializer list, before the body replaces it with
    // SetProjectFolder.
    EvCmdRunners() : OldFolder(ProjectFolder()) {
        std::filesystem::create_directories(Folder / "Sound");
        std::filesystem::create_directories(Folder / "Music");
        WriteFile(Folder / "Sound/bell.wav", std::vector<uint8_t>{0});
        WriteFile(Folder / "Sound/hit.wav", std::vector<uint8_t>{0});
        WriteFile(Folder / "Music/town.mid", std::vector<uint8_t>{0});
        SetProjectFolder(Folder.Dir());
    }
    // This body runs before the members are destroyed, so the project no longer points at the
    // temporary folder when Folder goes.
    ~EvCmdRunners() override { SetProjectFolder(OldFolder); }
    TTempFolder Folder;
    std::string OldFolder;
};

TEST_F(EvCmdRunners, TheSoundCommandRunsThePickerFromTheLineAndRemembersItsChoice) {
    // The parameters are volume, tempo and balance in that order.
    const std::vector<TEvLine> given = {{11550, 2, {80, 120, 30}, "bell"}};
    {
        TModalScript script;
        script.Then<TFormSelSound>([](TFormSelSound& picker) {
            EXPECT_EQ(picker.windowTitle(), QStringLiteral("演奏音效"));
            EXPECT_EQ(picker.Sound.Name, "bell");
            EXPECT_EQ(picker.Sound.Volume, 80);
            EXPECT_EQ(picker.Sound.Tempo, 120);
            EXPECT_EQ(picker.Sound.Balance, 30);
            return Cancel(picker);
        });
        TNoxEventScriptList lines = Script(given);
        EXPECT_FALSE(Run(11550, lines));
        EXPECT_EQ(ScriptBytes(lines), ScriptBytes(Script(given)));
    }
    {
        TModalScript script;
        script.Then<TFormSelSound>([](TFormSelSound& picker) {
            // The slider counts in tens: position 5 is written as volume 50, while tempo and
            // balance keep the line's values.
            picker.SliderOf(TAudioField::Volume)->SetPosition(5);
            return Ok(picker);
        });
        TNoxEventScriptList lines = Script(given);
        EXPECT_TRUE(Run(11550, lines));
        EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11550, 0, {50, 120, 30}, "bell"}}));
    }
    // A new sound command starts from it.
    TModalScript script;
    script.Then<TFormSelSound>([](TFormSelSound& picker) {
        EXPECT_EQ(picker.Sound.Name, "bell");
        EXPECT_EQ(picker.Sound.Volume, 50);
        return Ok(picker);
    });
    TNoxEventScriptList fresh;
    EXPECT_TRUE(Run(11550, fresh));
    EXPECT_EQ(Lines(fresh), (std::vector<TEvLine>{{11550, 0, {50, 120, 30}, "bell"}}));
}

TEST_F(EvCmdRunners, ANewSoundCommandStartsSilent) {
    TModalScript script;
    script.Then<TFormSelSound>([](TFormSelSound& picker) { return Ok(picker); });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(11550, lines));
    // This result needs a state with no sound remembered; a choice left over from another test
    // would show up here.
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11550, 0, {100, 100, 50}, "(OFF)"}}));
}

TEST_F(EvCmdRunners, TheMusicCommandStartsFromTheMusicNowPlayingOrFromItsLine) {
    // This is a reference to the shared state, so the assignments change what the command reads.
    TNoxMusic& playing = NowPlayingMusic();
    playing.Name = "town";
    playing.FadeIn = 2000;
    playing.Volume = 70;
    TModalScript script;
    // Both answers are queued up front: the first Run takes one, the second Run the other.
    script
        .Then<TFormSelMusic>([](TFormSelMusic& picker) {
            EXPECT_EQ(picker.windowTitle(), QStringLiteral("演奏背景音乐"));
            EXPECT_EQ(picker.Music.Name, "town");
            EXPECT_EQ(picker.Music.Volume, 70);
            return Ok(picker);
        })
        .Then<TFormSelMusic>([](TFormSelMusic& picker) {
            EXPECT_EQ(picker.Music.Name, "(OFF)");
            EXPECT_EQ(picker.Music.Tempo, 80);
            return Cancel(picker);
        });
    TNoxEventScriptList lines;
    EXPECT_TRUE(Run(11510, lines));
    // Fade-in comes first, then volume, tempo and balance.
    EXPECT_EQ(Lines(lines), (std::vector<TEvLine>{{11510, 0, {2000, 70, 100, 50}, "town"}}));
    const std::vector<TEvLine> given = {{11510, 0, {0, 100, 80, 50}, "(OFF)"}};
    TNoxEventScriptList edited = Script(given);
    EXPECT_FALSE(Run(11510, edited));
    EXPECT_EQ(ScriptBytes(edited), ScriptBytes(Script(given)));
}

} // namespace
