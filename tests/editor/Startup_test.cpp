// The start-up routine run in process with injected parts: the order of its steps,
// the refusals (only the first failing check, nothing after it), the single
// instance with its activation, and the end of the run.
#include "editor/Startup.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/Action.h"
#include "controls/NoxBase.h"
#include "controls/SharedImages.h"
#include "editor/MainUnit.h"
#include "editor/Splash.h"
#include "platform/Application.h"
#include "platform/InstanceLock.h"
#include "platform_qt/support/QtTestSupport.h"
#include "sound/Sonavel.h"
#include "sound/SoundTestSupport.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <utility>

using namespace zev;
using namespace zevtest;
using S = TStartupStep;

namespace {

// The main window of the tests: like the editor's, it installs the database.
class TStubMainWindow : public TFormNoxBase {
    TScopedGlobalDataBase FDataBase;
};

const std::vector<S> kAllSteps = {S::LoadArchiver, S::Application,  S::Probe1,      S::DisplayTest, S::PackageTest,
                                  S::ArchiverTest, S::Probe2,       S::Title,       S::Splash,      S::MainWindow,
                                  S::DataModule,   S::SearchWindow, S::MessageLoop, S::Release};

// The parts of a run on the test's application object: a good display, a package
// folder and a loaded archiver unless a test says otherwise, a plain main window
// and a message loop that the test gives.
class StartupRun : public ::testing::Test {
protected:
    StartupRun() {
        Parts = EditorStartupParts([this] { return MakeMainWindow(); });
        Parts.LoadArchiver = [this] { ++ArchiverLoads; };
        Parts.MakeApplication = [](int&, char**) { return std::shared_ptr<void>(); };
        Parts.Display = [this] { return Display; };
        Parts.QrbPath = [this] { return Qrb; };
        Parts.ArchiverLoaded = [this] { return Archiver; };
        Parts.MessageLoop = [this](QWidget& main) {
            if (Loop) Loop(main);
            return 0;
        };
        Parts.OnStep = [this](S step) { Steps.push_back(step); };
    }

    std::unique_ptr<QWidget> MakeMainWindow() {
        ++MainWindows;
        if (BeforeMainWindow) BeforeMainWindow();
        auto window = std::make_unique<TStubMainWindow>();
        window->setGeometry(100, 80, 800, 600);
        window->show();
        Main = window.get();
        return window;
    }

    int Run() {
        int argc = 1;
        char name[] = "ZevLumo";
        char* argv[] = {name, nullptr};
        return RunEditorStartup(argc, argv, Parts);
    }

    TDisplayDescription Display{1, 16, 800, 600};
    std::string Qrb = "/qrb/";
    bool Archiver = true;
    TStartupParts Parts;
    std::function<void(QWidget&)> Loop;
    std::function<void()> BeforeMainWindow;
    std::vector<S> Steps;
    int ArchiverLoads = 0;
    int MainWindows = 0;
    QPointer<QWidget> Main;
    TMessageBoxResponder Boxes;
};

} // namespace

TEST_F(StartupRun, RunsEveryStepInOrderAndEndsCleanly) {
    TInstanceLock other(InstanceRuntimeFolder());
    SetApplicationTitle("");
    Loop = [&](QWidget& main) {
        // The state the message loop starts in.
        EXPECT_EQ(ApplicationTitle(), "ZEV 灵构 Lumo");
        ASSERT_NE(FormSplash(), nullptr);
        EXPECT_TRUE(FormSplash()->isVisible());
        EXPECT_NE(SharedImageList(), nullptr); // the data module lives
        TFormFindResult* search = FormFindResult();
        ASSERT_NE(search, nullptr);
        EXPECT_FALSE(search->isVisible());
        EXPECT_EQ(search->frameGeometry().topLeft(), main.frameGeometry().topLeft() + QPoint(20, 20));
        EXPECT_TRUE(other.HeldElsewhere()); // the lock is held
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Steps, kAllSteps);
    EXPECT_EQ(ArchiverLoads, 1);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{});
    EXPECT_TRUE(Main.isNull()); // the windows are gone ...
    EXPECT_EQ(FormSplash(), nullptr);
    EXPECT_EQ(FormFindResult(), nullptr);
    EXPECT_EQ(SharedImageList(), nullptr);
    EXPECT_FALSE(other.HeldElsewhere()); // ... and the lock is released
}

struct TCheckCase {
    TDisplayDescription Display;
    const char* Qrb;
    bool Archiver;
    const char* Refusal; // null: the editor starts
    S LastStep;
};

void PrintTo(const TCheckCase& c, std::ostream* out) {
    *out << c.Display.Planes << "x" << c.Display.BitsPerPixel << " bits " << c.Display.Width << "x" << c.Display.Height
         << (*c.Qrb ? " package" : " no package") << (c.Archiver ? " archiver" : " no archiver");
}

class StartupChecks : public StartupRun, public ::testing::WithParamInterface<TCheckCase> {};

TEST_P(StartupChecks, OnlyTheFirstFailingCheckIsReportedAndNothingAfterItRuns) {
    const TCheckCase& c = GetParam();
    Display = c.Display;
    Qrb = c.Qrb;
    Archiver = c.Archiver;
    const int status = Run();
    if (!c.Refusal) {
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(Boxes.Shown().empty());
        EXPECT_EQ(Steps, kAllSteps);
        return;
    }
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    const TMessageBoxRequest& box = Boxes.Shown()[0];
    EXPECT_EQ(box.Text, c.Refusal);
    EXPECT_EQ(box.Caption, "ZEV 灵构 Lumo");
    EXPECT_EQ(box.Flags, MB_OK); // OK only, no icon
    EXPECT_EQ(box.Owner, nullptr);
    ASSERT_FALSE(Steps.empty());
    EXPECT_EQ(Steps.back(), c.LastStep);
    EXPECT_EQ(MainWindows, 0);
    EXPECT_EQ(FormSplash(), nullptr);
    EXPECT_FALSE(TInstanceLock(InstanceRuntimeFolder()).HeldElsewhere());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, StartupChecks,
    ::testing::Values(TCheckCase{{1, 16, 800, 600}, "q", true, nullptr, S::Release},
                      TCheckCase{{2, 8, 800, 600}, "q", true, nullptr, S::Release}, // planes x bits
                      TCheckCase{{1, 8, 1920, 1080}, "q", true, kDisplayRefusal, S::DisplayTest},
                      TCheckCase{{1, 32, 799, 600}, "q", true, kDisplayRefusal, S::DisplayTest},
                      TCheckCase{{1, 32, 800, 599}, "q", true, kDisplayRefusal, S::DisplayTest},
                      TCheckCase{{1, 8, 640, 480}, "", false, kDisplayRefusal, S::DisplayTest},
                      TCheckCase{{1, 32, 1024, 768}, "", false, kPackageRefusal, S::PackageTest},
                      TCheckCase{{1, 32, 1024, 768}, "q", false, kArchiverRefusal, S::ArchiverTest}));

TEST_F(StartupRun, TheRefusalTextsAreTheProgramsOwn) {
    EXPECT_STREQ(kDisplayRefusal, "请以分辨率为 800 x 600 图像以上的高彩色度模式启动");
    EXPECT_STREQ(kPackageRefusal, "找不到安装 ZEV 灵构 Lumo 的 QRB 资料，请重新安裝。");
    EXPECT_STREQ(kArchiverRefusal, "找不到 Unlha32.dll");
}

TEST_F(StartupRun, ASecondStartActivatesTheRunningEditorAndEndsSilently) {
    Loop = [&](QWidget& main) {
        main.showMinimized();
        ASSERT_TRUE(main.isMinimized());
        const std::vector<S> firstSteps = Steps;
        Steps.clear();
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(Steps, (std::vector<S>{S::LoadArchiver, S::Application, S::Probe1}));
        EXPECT_TRUE(Boxes.Shown().empty());
        EXPECT_EQ(MainWindows, 1);
        // The running editor restores its window when the request arrives.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !main.isMinimized(); }));
        EXPECT_TRUE(main.isVisible());
        Steps = firstSteps;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Steps, kAllSteps);
}

TEST_F(StartupRun, ASecondStartWhileTheFirstIsCreatingEndsSilently) {
    int secondStatus = -1;
    std::vector<S> secondSteps;
    bool started = false;
    BeforeMainWindow = [&] {
        if (std::exchange(started, true)) return;
        // Lock held, nobody listening yet.
        std::vector<S> firstSteps = std::move(Steps);
        Steps.clear();
        secondStatus = Run();
        secondSteps = std::move(Steps);
        Steps = std::move(firstSteps);
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(secondStatus, 0);
    EXPECT_EQ(secondSteps, (std::vector<S>{S::LoadArchiver, S::Application, S::Probe1}));
    EXPECT_EQ(MainWindows, 1);
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Steps, kAllSteps);
}

TEST_F(StartupRun, AFailureWhileCreatingTheMainWindowIsShownAndEndsTheRun) {
    Parts.MainWindow = []() -> std::unique_ptr<QWidget> { throw std::runtime_error("no main window"); };
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"no main window"});
    EXPECT_EQ(Steps.back(), S::MainWindow);
    EXPECT_EQ(FormSplash(), nullptr);
    EXPECT_FALSE(TInstanceLock(InstanceRuntimeFolder()).HeldElsewhere());
}

TEST_F(StartupRun, TheEditorsMainWindowGetsTheSearchWindowAndItsPictures) {
    soundtest::TManualClock clock;
    SetSoundEngineFactory([&] { return soundtest::MakeTestEngine(clock, std::make_shared<soundtest::TMidiLog>()); });
    SetOpenedProjectFolder("");
    Parts.MainWindow = [] { return std::make_unique<TFormNoxMain>(); };
    Loop = [&](QWidget& window) {
        auto& main = static_cast<TFormNoxMain&>(window);
        EXPECT_TRUE(main.isVisible());
        // The folder of the maps' working copies exists before any map is flushed.
        EXPECT_TRUE(std::filesystem::is_directory(MapTempFolder()));
        ASSERT_NE(FormFindResult(), nullptr);
        EXPECT_EQ(main.FindResultForm, FormFindResult());
        EXPECT_EQ(FormFindResult()->MapTree, main.MapTree);
        // The data module came after the window: its pictures are on the actions now.
        EXPECT_FALSE(main.Action_ProjectOpen->icon().isNull());
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Steps, kAllSteps);
    EXPECT_TRUE(Boxes.Shown().empty());
    SetSoundEngineFactory({});
}

TEST(StartupDisplay, ThePrimaryScreenIsDescribed) {
    const TDisplayDescription d = PrimaryScreenDescription();
    EXPECT_EQ(d.Planes, 1);
    EXPECT_GE(d.BitsPerPixel, 16); // the offscreen screen
    EXPECT_GE(d.Width, 800);
    EXPECT_GE(d.Height, 600);
    EXPECT_TRUE(IsDisplayAccepted(d));
}

namespace {

// A window whose first close is refused, like a main window whose user cancels.
class TRefusingWindow : public QWidget {
public:
    int Closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (++Closes == 1) event->ignore();
    }
};

// A window whose close asks a question first: a loop of its own runs the queued
// events before the answer, while the window is still shown, and then it closes.
class TAskingWindow : public QWidget {
public:
    bool Asked = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        QEventLoop question;
        QTimer::singleShot(30, &question, &QEventLoop::quit);
        question.exec();
        Asked = true;
        event->accept();
    }
};

} // namespace

TEST(StartupLoop, TheLoopEndsWhenTheMainWindowHasClosed) {
    TRefusingWindow window;
    window.show();
    QWidget other; // another window that stays open does not keep the loop running
    other.show();
    bool ranAfterRefusal = false;
    QTimer::singleShot(0, &window, [&] {
        window.close(); // refused: the loop goes on
        QTimer::singleShot(0, &window, [&] {
            ranAfterRefusal = true;
            window.close();
        });
    });
    EXPECT_EQ(RunMessageLoop(window), 0);
    EXPECT_TRUE(ranAfterRefusal);
    EXPECT_EQ(window.Closes, 2);
    EXPECT_FALSE(window.isVisible());
}

TEST(StartupLoop, TheLoopEndsWhenTheMainWindowClosesAfterAQuestion) {
    TAskingWindow window;
    window.show();
    QTimer::singleShot(0, &window, [&] { window.close(); });
    // A loop that is still running long after the close ends with another status.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    stuck.start(3000);
    EXPECT_EQ(RunMessageLoop(window), 0);
    EXPECT_TRUE(window.Asked);
    EXPECT_FALSE(window.isVisible());
}
