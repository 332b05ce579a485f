#include "editor/Startup.h"

#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/NoxBase.h"
#include "editor/DataModule1.h"
#include "editor/MainUnit.h"
#include "editor/Splash.h"
#include "editor/StartupApplication.h"
#include "platform/Application.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/qt/InstanceActivation.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TestProbe.h"
#include "platform/qt/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

namespace zev {

namespace {

TFormFindResult* gFormFindResult = nullptr;

void Report(const TStartupParts& parts, TStartupStep step) {
    if (parts.OnStep) parts.OnStep(step);
}

// A refusal box: the product title, OK only, no icon, no owner.
void Refuse(const char* text) { ShowMessageBoxPort({kProductTitle, text, MB_OK, nullptr}); }

// The application object and the platform's Qt half, which goes first.
struct TEditorApplicationHolder {
    std::unique_ptr<TEditorApplication> Application;
    std::unique_ptr<TQtPlatform> Platform;
    ~TEditorApplicationHolder() { Platform.reset(); }
};

// Only the main window decides when the editor ends: the splash, the hidden search
// window and the other windows must not end the loop when they close last.
class TQuitOnLastWindowOff {
public:
    TQuitOnLastWindowOff() : FOld(QGuiApplication::quitOnLastWindowClosed()) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    ~TQuitOnLastWindowOff() { QGuiApplication::setQuitOnLastWindowClosed(FOld); }
    TQuitOnLastWindowOff(const TQuitOnLastWindowOff&) = delete;
    TQuitOnLastWindowOff& operator=(const TQuitOnLastWindowOff&) = delete;

private:
    bool FOld;
};

// Ends the loop once the main window has closed (a close that the window refuses
// leaves it open and the loop running) or was destroyed. The window's close handler
// may run a loop of its own (the save question) before it hides the window, so the
// check is made again when the window hides, whatever ran in between.
class TMainWindowWatch : public QObject {
public:
    explicit TMainWindowWatch(QWidget& window) : FWindow(&window) {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, this, [] { QCoreApplication::exit(0); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == FWindow && (event->type() == QEvent::Close || event->type() == QEvent::Hide))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (FWindow && !FWindow->isVisible()) QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> FWindow;
};

// The registered splash of the run, unregistered and freed when the run ends.
class TRunSplash {
public:
    TRunSplash() : FOld(SetFormSplash(&FSplash)) {}
    ~TRunSplash() { SetFormSplash(FOld); }
    TRunSplash(const TRunSplash&) = delete;
    TRunSplash& operator=(const TRunSplash&) = delete;
    TFormSplash& Splash() { return FSplash; }

private:
    TFormSplash FSplash;
    TFormSplash* FOld;
};

// The hidden search window of the run, a child window of the main window placed
// at its top-left corner plus (20, 20), handed to the editor's main window.
class TRunSearchWindow {
public:
    explicit TRunSearchWindow(QWidget& mainWindow)
        : FWindow(&mainWindow), FMain(qobject_cast<TFormNoxMain*>(&mainWindow)) {
        const TWindowRect main = WindowRectOf(&mainWindow);
        MoveWindow(&FWindow, main.Left + 20, main.Top + 20);
        gFormFindResult = &FWindow;
        if (FMain) FMain->SetFindResultForm(&FWindow);
    }
    ~TRunSearchWindow() {
        gFormFindResult = nullptr; // first: the main window looks it up again
        if (FMain) FMain->SetFindResultForm(nullptr);
    }
    TRunSearchWindow(const TRunSearchWindow&) = delete;
    TRunSearchWindow& operator=(const TRunSearchWindow&) = delete;

private:
    TFormFindResult FWindow;
    TFormNoxMain* FMain;
};

// Everything after the application object. Answers the exit status.
int RunChecksAndWindows(const TStartupParts& parts) {
    Report(parts, TStartupStep::Probe1);
    const std::string folder = parts.RuntimeFolder();
    TInstanceLock lock(folder);
    if (lock.HeldElsewhere()) {
        // Nobody listens while the running editor is still creating its windows:
        // then this start ends without asking.
        RequestActivation(folder);
        return 0;
    }

    Report(parts, TStartupStep::DisplayTest);
    if (!IsDisplayAccepted(parts.Display())) {
        Refuse(kDisplayRefusal);
        return 1;
    }
    Report(parts, TStartupStep::PackageTest);
    if (parts.QrbPath().empty()) {
        Refuse(kPackageRefusal);
        return 1;
    }
    Report(parts, TStartupStep::ArchiverTest);
    if (!parts.ArchiverLoaded()) {
        Refuse(kArchiverRefusal);
        return 1;
    }

    Report(parts, TStartupStep::Probe2);
    if (!lock.TryAcquire()) return 0;

    Report(parts, TStartupStep::Title);
    SetApplicationTitle(kProductTitle);

    Report(parts, TStartupStep::Splash);
    TRunSplash splash;
    splash.Splash().show();
    splash.Splash().repaint();

    Report(parts, TStartupStep::MainWindow);
    std::unique_ptr<QWidget> mainWindow = parts.MainWindow();
    QWidget& main = *mainWindow;
    auto channel = std::make_unique<TActivationServer>(folder, [&main] { ActivateWindow(main); });
    std::unique_ptr<TTestProbe> probe = TestProbeFromEnvironment();

    Report(parts, TStartupStep::DataModule);
    auto dataModule = std::make_unique<TDataModule1>();

    Report(parts, TStartupStep::SearchWindow);
    auto search = std::make_unique<TRunSearchWindow>(main);

    Report(parts, TStartupStep::MessageLoop);
    const int status = parts.MessageLoop(main);

    // The windows go in the reverse order of their creation.
    search.reset();
    dataModule.reset();
    probe.reset();
    channel.reset();
    mainWindow.reset();
    Report(parts, TStartupStep::Release);
    lock.Release();
    return status;
}

} // namespace

TDisplayDescription PrimaryScreenDescription() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {1, 0, 0, 0};
    return {1, screen->depth(), screen->geometry().width(), screen->geometry().height()};
}

bool IsDisplayAccepted(const TDisplayDescription& display) {
    return int64_t(display.Planes) * display.BitsPerPixel >= 16 && display.Width >= 800 && display.Height >= 600;
}

std::shared_ptr<void> MakeEditorApplication(int& argc, char** argv) {
    auto holder = std::make_shared<TEditorApplicationHolder>();
    holder->Application = std::make_unique<TEditorApplication>(argc, argv);
    holder->Platform = std::make_unique<TQtPlatform>(*holder->Application);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));
    return holder;
}

int RunMessageLoop(QWidget& mainWindow) {
    TMainWindowWatch watch(mainWindow);
    return QApplication::exec();
}

TStartupParts EditorStartupParts(std::function<std::unique_ptr<QWidget>()> mainWindow) {
    TStartupParts parts;
    parts.LoadArchiver = HelperUtilsStartup;
    parts.MakeApplication = MakeEditorApplication;
    parts.Display = PrimaryScreenDescription;
    parts.QrbPath = GetQrbPath;
    parts.ArchiverLoaded = [] { return UnlhaLibrary() != nullptr; };
    parts.RuntimeFolder = InstanceRuntimeFolder;
    parts.MainWindow = std::move(mainWindow);
    parts.MessageLoop = RunMessageLoop;
    return parts;
}

int RunEditorStartup(int& argc, char** argv, const TStartupParts& parts) {
    Report(parts, TStartupStep::LoadArchiver);
    if (parts.LoadArchiver) parts.LoadArchiver();
    Report(parts, TStartupStep::Application);
    const std::shared_ptr<void> application = parts.MakeApplication ? parts.MakeApplication(argc, argv) : nullptr;
    TQuitOnLastWindowOff quitOnMainWindowOnly;
    try {
        return RunChecksAndWindows(parts);
    } catch (const std::exception& e) {
        // A failure while creating the windows: shown, and the program ends.
        HandleException(nullptr, e);
        return 1;
    }
}

TFormFindResult* FormFindResult() { return gFormFindResult; }

} // namespace zev
