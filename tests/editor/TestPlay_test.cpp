// Test play with a stand-in runtime (a small shell script): the command line, the
// words and the working folder the runtime gets, the sound object closed while it
// runs and opened again afterwards, the failure box, the launcher prefix, and the
// wait window that cannot be closed until its process has ended.
#include "editor/TestPlay.h"

#include "editor/NowPlaying.h"
#include "editor/ProcessWait.h"
#include "platform_qt/support/QtTestSupport.h"
#include "sound/Sonavel.h"
#include "sound/SoundTestSupport.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;
using namespace zev;
using namespace zevtest;
using namespace soundtest;

namespace {

// Exercises test play from the command text up to a whole run. The first two tests call the
// functions that build the command and start no process. The fixture then opens sound on a
// counting test engine and puts a shell script where the runtime belongs, and RunTestPlay starts
// it for real. Results come back through files the script writes, the count of engines made and
// the recorded message boxes. The last tests drive the wait window alone, with a process that the
// test itself can end.
TEST(TestPlayCommand, RendersTheQuotedProgramAndThreeWords) {
    const struct {
        bool ShowTitle, FullScreen;
        const char* Line;
    } cases[] = {
        {false, false, "\"/games/p1/ZEV_RT.exe\" TestPlay HideTitle Window"},
        {true, true, "\"/games/p1/ZEV_RT.exe\" TestPlay ShowTitle FullScreen"},
        {false, true, "\"/games/p1/ZEV_RT.exe\" TestPlay HideTitle FullScreen"},
        {true, false, "\"/games/p1/ZEV_RT.exe\" TestPlay ShowTitle Window"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TestPlayCommandLine("/games/p1/", c.ShowTitle, c.FullScreen), c.Line);
        const std::vector<std::string> words = TestPlayArguments(c.ShowTitle, c.FullScreen);
        std::string joined;
        for (const std::string& word : words) joined += " " + word;
        // Each word is joined with a leading space, so "TestPlay", "HideTitle", "Window" added to
        // the quoted program must give the full line again. This keeps the text form and the list
        // form in step.
        EXPECT_EQ("\"/games/p1/ZEV_RT.exe\"" + joined, c.Line) << "the words are the line's";
    }
}

TEST(TestPlayCommand, PutsTheLauncherWordsInFront) {
    const std::vector<std::string> words = TestPlayArguments(false, false);
    {
        TScopedEnv launcher("ZEV_RT_LAUNCHER", std::nullopt);
        const TRuntimeCommand command = RuntimeCommand("/games/p1/", words);
        EXPECT_EQ(command.Program, "/games/p1/ZEV_RT.exe");
        EXPECT_EQ(command.Arguments, words);
    }
    {
        TScopedEnv launcher("ZEV_RT_LAUNCHER", "\"/opt/my launcher\" --quiet \"a b\"");
        const TRuntimeCommand command = RuntimeCommand("/games/p1/", words);
        EXPECT_EQ(command.Program, "/opt/my launcher");
        // Quotes group text with spaces into one word and are then dropped. The first launcher
        // word becomes the program, its own options follow, and the runtime's path comes before
        // the runtime's three words.
        EXPECT_EQ(command.Arguments, (std::vector<std::string>{"--quiet", "a b", "/games/p1/ZEV_RT.exe", "TestPlay",
                                                               "HideTitle", "Window"}));
    }
}

// A project folder whose runtime writes its words and its working folder into the
// project, and a sound object on the test engine.
struct TestPlay : ::testing::Test {
    TTempFolder Project;
    std::string Folder = Project.Dir();
    QWidget Main;
    TMessageBoxResponder Boxes;
    TScopedEnv Launcher{"ZEV_RT_LAUNCHER", std::nullopt};
    TManualClock Clock;
    std::shared_ptr<TMidiLog> Log = std::make_shared<TMidiLog>();
    int Engines = 0;

    TestPlay() {
        // The factory must be in place before the sound system opens, so that this opening already
        // goes to the test engine and is counted as the first. It captures this, so it may not
        // outlive the fixture.
        SetSoundEngineFactory([this] {
            ++Engines;
            return MakeTestEngine(Clock, Log);
        });
        SoundSystemOpen();
        SoundOpenWaveDevice();
        ResetNowPlayingMusic();
        // A name other than "(OFF)", so that ExpectSoundReopened can tell that the run has reset
        // it.
        NowPlayingMusic().Name = "theme";
        Main.resize(640, 480);
    }
    ~TestPlay() override {
        // The sound is closed first, while Clock and Log still exist, and the factory that points
        // into this fixture is removed after that. Members are destroyed only once this body is
        // done.
        SoundSystemClose();
        SetSoundEngineFactory({});
        ResetNowPlayingMusic();
    }
    void WriteRuntime(unsigned mode) {
        // The script prints one word per line and writes to relative names, so finding args.txt in
        // the project already shows which working folder it had. The mode decides whether the file
        // can be started directly: 0755 can, 0644 cannot.
        WriteText(Project / "ZEV_RT.exe", "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\npwd > cwd.txt\n");
        fs::permissions(Project / "ZEV_RT.exe", fs::perms(mode));
    }
    void ExpectSoundReopened() {
        // This guards the dereference below. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_NE(SoundSystem(), nullptr);
        EXPECT_NE(SoundSystem()->Wave(), nullptr) << "the wave device is open";
        EXPECT_EQ(Engines, 2) << "closed once and opened again";
        EXPECT_EQ(NowPlayingMusic().Name, "(OFF)");
    }
};

TEST_F(TestPlay, StartsTheRuntimeInTheProjectAndWaitsWithoutSound) {
    WriteRuntime(0755);
    TModalScript script;
    script.Then<TFormProcessWait>([this](TFormProcessWait& f) {
        EXPECT_EQ(SoundSystem(), nullptr) << "the runtime has the sound device";
        EXPECT_EQ(f.windowTitle(), QStringLiteral("测试游戏"));
        EXPECT_EQ(f.parentWidget(), &Main);
        EXPECT_NE(f.Process, nullptr);
        QSignalSpy finished(&f, &QDialog::finished);
        // Waiting on the spy runs an event loop, which lets the window's timer tick and notice the
        // end of the process. The handler then hands back the result the window set for itself.
        EXPECT_TRUE(finished.wait(60000)) << "the wait ends with the runtime";
        return f.result();
    });
    EXPECT_TRUE(RunTestPlay(Main, Folder, true, false));
    EXPECT_EQ(ReadText(Project / "args.txt"), "TestPlay\nShowTitle\nWindow\n");
    // The script's pwd ends its output with a newline, which is cut off here. The expected side is
    // made canonical because the temporary folder may be reached through a symbolic link.
    EXPECT_EQ(fs::path(ReadText(Project / "cwd.txt").substr(0, ReadText(Project / "cwd.txt").size() - 1)),
              fs::canonical(Project.Path()));
    ExpectSoundReopened();
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(TestPlay, TheRealWaitWindowClosesWhenTheRuntimeEnds) {
    WriteRuntime(0755);
    // A bound far beyond any real run: a wait that never ends fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the wait window did not close";
        // Ending the active dialog lets RunTestPlay return, so the test can finish after the
        // failure is recorded.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(mrCancel);
    });
    guard.start(60000);
    EXPECT_TRUE(RunTestPlay(Main, Folder, false, true));
    EXPECT_EQ(ReadText(Project / "args.txt"), "TestPlay\nHideTitle\nFullScreen\n");
    ExpectSoundReopened();
}

TEST_F(TestPlay, AFailedStartShowsTheBoxAndReopensTheSound) {
    for (int missing = 0; missing < 2; ++missing) {
        SCOPED_TRACE(missing ? "missing" : "not executable");
        // The engine opened earlier is left out of the count, so 1 below means exactly one opening
        // in this pass. The first pass has a file without execute permission; the second deletes
        // that same file.
        Engines = 0;
        Boxes.ClearShown();
        if (missing) fs::remove(Project / "ZEV_RT.exe");
        else WriteRuntime(0644);
        TModalScript script; // no wait window may run
        EXPECT_FALSE(RunTestPlay(Main, Folder, false, false));
        ASSERT_EQ(Boxes.Shown().size(), 1u);
        EXPECT_EQ(Boxes.Texts()[0], "游戏程序制作失败，无法执行游戏测试。");
        EXPECT_EQ(Boxes.Shown()[0].Flags, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_EQ(Boxes.Shown()[0].Owner, static_cast<TOwnerWindow>(&Main));
        ASSERT_NE(SoundSystem(), nullptr);
        EXPECT_NE(SoundSystem()->Wave(), nullptr);
        EXPECT_EQ(Engines, 1);
        EXPECT_FALSE(fs::exists(Project / "args.txt"));
    }
}

TEST_F(TestPlay, TheLauncherStartsARuntimeThatIsNoProgramItself) {
    WriteRuntime(0644);
    // The shell reads the script as a plain file, so mode 0644 is enough. The script's path is the
    // shell's first argument, and the three words after it arrive as the script's own.
    TScopedEnv launcher("ZEV_RT_LAUNCHER", "/bin/sh");
    TModalScript script;
    script.Then<TFormProcessWait>([](TFormProcessWait& f) {
        QSignalSpy finished(&f, &QDialog::finished);
        EXPECT_TRUE(finished.wait(60000));
        return f.result();
    });
    EXPECT_TRUE(RunTestPlay(Main, Folder, false, false));
    EXPECT_EQ(ReadText(Project / "args.txt"), "TestPlay\nHideTitle\nWindow\n");
    EXPECT_TRUE(Boxes.Shown().empty());
}

// --- The wait window ------------------------------------------------------------------------

TEST(ProcessWait, StaysOpenUntilItsProcessEnds) {
    QWidget main;
    QProcess cat;
    // Without arguments cat copies its input until that ends, so it keeps running for as long as
    // the test leaves the write channel open.
    cat.start(QStringLiteral("/bin/cat"), {});
    ASSERT_TRUE(cat.waitForStarted(60000));
    TFormProcessWait form(&main);
    form.Process = &cat;
    EXPECT_EQ(form.ProcessHandle(), &cat);
    EXPECT_EQ(form.size(), QSize(120, 48));
    EXPECT_EQ(zevtest::Find<QLabel>(form, "Panel1")->text(), QStringLiteral("执行中..."));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.Timer1->interval(), 50);
    TModalScript script;
    script.Then<TFormProcessWait>([&](TFormProcessWait& f) {
        f.close();
        EXPECT_TRUE(f.isVisible()) << "the close command";
        f.reject();
        EXPECT_TRUE(f.isVisible()) << "Escape";
        QTest::keyClick(&f, Qt::Key_F4, Qt::AltModifier);
        EXPECT_TRUE(f.isVisible()) << "Alt+F4";
        EXPECT_FALSE(f.FormCloseQuery());
        // The spy is connected before the input is closed, so the finished signal cannot slip past
        // it.
        QSignalSpy finished(&f, &QDialog::finished);
        cat.closeWriteChannel(); // cat ends at the end of its input
        EXPECT_TRUE(finished.wait(60000));
        return f.result();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

// Process is left unset, so there is nothing to wait for and the modal run has to end by itself
// with mrOk.
TEST(ProcessWait, WithoutAProcessEndsAtTheFirstTick) {
    TFormProcessWait form;
    EXPECT_EQ(form.ShowModal(), mrOk); // the real modal run
}

} // namespace
